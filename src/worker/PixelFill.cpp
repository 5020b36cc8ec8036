#include "worker/PixelFill.h"

#include <cstdint>
#include <cstring>
#include <emmintrin.h>

namespace Orbel {

namespace {

// Values of 2, 4, 8 and 16 bytes divide 16: replicate the value into one
// vector and store it 16 bytes at a time; the tail is the pattern's head.
void fillRepeated(unsigned char* d, const void* value, int valueSize, std::ptrdiff_t count)
{
  alignas(16) unsigned char pattern[16];
  for (int i = 0; i < 16; i += valueSize)
    std::memcpy(pattern + i, value, std::size_t(valueSize));
  const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern));

  std::size_t bytes = std::size_t(count) * std::size_t(valueSize);
  while (bytes >= 64) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 32), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 48), v);
    d += 64;
    bytes -= 64;
  }
  while (bytes >= 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
    d += 16;
    bytes -= 16;
  }
  // Every 16-byte block starts on a value boundary, so the rest is the
  // pattern's first bytes.
  std::memcpy(d, pattern, bytes);
}

template<int N>
void fillStridedFixed(unsigned char* d, const void* value, int width, std::ptrdiff_t pixelStep)
{
  unsigned char v[N];
  std::memcpy(v, value, N);
  for (int x = 0; x < width; ++x, d += pixelStep)
    std::memcpy(d, v, N);
}

void fillStridedRow(unsigned char* d, const void* value, int valueSize, int width, std::ptrdiff_t pixelStep)
{
  switch (valueSize) {
  case 1: fillStridedFixed<1>(d, value, width, pixelStep); return;
  case 2: fillStridedFixed<2>(d, value, width, pixelStep); return;
  case 4: fillStridedFixed<4>(d, value, width, pixelStep); return;
  case 8: fillStridedFixed<8>(d, value, width, pixelStep); return;
  default:
    for (int x = 0; x < width; ++x, d += pixelStep)
      std::memcpy(d, value, std::size_t(valueSize));
  }
}

} // namespace

void fillPixelRow(void* destination, const void* value, int valueSize, std::ptrdiff_t count)
{
  if (count <= 0 || valueSize <= 0)
    return;
  auto* d = static_cast<unsigned char*>(destination);
  switch (valueSize) {
  case 1:
    std::memset(d, *static_cast<const unsigned char*>(value), std::size_t(count));
    return;
  case 2:
  case 4:
  case 8:
  case 16:
    fillRepeated(d, value, valueSize, count);
    return;
  default:
    for (std::ptrdiff_t i = 0; i < count; ++i, d += valueSize)
      std::memcpy(d, value, std::size_t(valueSize));
  }
}

void fillPixelRect(void* destination, const void* value, int valueSize, int width, int height,
                   std::ptrdiff_t rowStep)
{
  if (width <= 0 || height <= 0)
    return;
  if (rowStep == std::ptrdiff_t(valueSize) * width) {
    fillPixelRow(destination, value, valueSize, std::ptrdiff_t(width) * height);
    return;
  }
  auto* row = static_cast<unsigned char*>(destination);
  for (int y = 0; y < height; ++y, row += rowStep)
    fillPixelRow(row, value, valueSize, width);
}

void fillPixelRectStrided(void* destination, const void* value, int valueSize, int width, int height,
                          std::ptrdiff_t pixelStep, std::ptrdiff_t rowStep)
{
  if (pixelStep == valueSize) {
    fillPixelRect(destination, value, valueSize, width, height, rowStep);
    return;
  }
  if (width <= 0 || height <= 0 || valueSize <= 0)
    return;
  auto* row = static_cast<unsigned char*>(destination);
  for (int y = 0; y < height; ++y, row += rowStep)
    fillStridedRow(row, value, valueSize, width, pixelStep);
}

} // namespace Orbel
