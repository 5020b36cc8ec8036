#pragma once
// A layer held as R, G, B, A byte planes, and the same pixels premultiplied
// into pixman's a8r8g8b8 words: the peer's input in the compositing benchmarks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace HalvaneBench {

using Layer = std::array<std::vector<std::uint8_t>, 4>;

inline std::vector<std::uint32_t> premultiplied(const Layer& l)
{
  const std::size_t count = l[3].size();
  std::vector<std::uint32_t> px(count);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned a = l[3][i];
    auto pre = [a](unsigned c) { return (c * a + 127) / 255; };
    px[i] = (a << 24) | (pre(l[0][i]) << 16) | (pre(l[1][i]) << 8) | pre(l[2][i]);
  }
  return px;
}

// Random colours over alphas from 1 to 254, so that neither layer is opaque
// or transparent anywhere.
inline Layer randomLayer(std::size_t count, unsigned seed)
{
  Layer l;
  std::mt19937 rng(seed);
  for (std::size_t k = 0; k < 4; ++k) {
    l[k].resize(count);
    for (auto& v : l[k])
      v = k < 3 ? std::uint8_t(rng()) : std::uint8_t(1 + rng() % 254);
  }
  return l;
}

} // namespace HalvaneBench
