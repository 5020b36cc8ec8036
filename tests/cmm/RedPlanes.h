#pragma once
// The exhaustive 8-bit RGB tests' work items: the 65,536 B, G, R, A pixels
// of one red value's green-blue plane, with alphas that vary from pixel to
// pixel.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace CmmTest {

constexpr size_t kRedPlanePixels = 65536;

inline std::vector<uint8_t> bgraPlaneOfRed(int red)
{
  std::vector<uint8_t> src(kRedPlanePixels * 4);
  for (uint32_t i = 0; i < kRedPlanePixels; ++i) {
    const uint32_t v = uint32_t(red) << 16 | i;
    src[i * 4 + 0] = uint8_t(v);
    src[i * 4 + 1] = uint8_t(v >> 8);
    src[i * 4 + 2] = uint8_t(v >> 16);
    src[i * 4 + 3] = uint8_t(v * 7u + (v >> 11));
  }
  return src;
}

} // namespace CmmTest
