// The three-channel pass of the 8-bit normal blend.

#include "datastorage/simd/BlendColorsFn.h"

#include "datastorage/simd/BlendFnsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

namespace {

constexpr int kColors = BlendColorsFn::kColors;

// kernelRowLoop's order for three destinations: the four groups of a 64-byte
// line are all computed, in every channel, before any is stored, and the
// block's first and last lines go through the cache.
template<bool Aligned, TopAlpha Mode>
void colorRows(int width, int rows, const VF& pl, std::uint8_t* const* dst, const std::uint8_t* const* x1,
               const std::uint8_t* a1, const std::uint8_t* const* x2, const std::uint8_t* a2)
{
  using M = Mem<Aligned>;
  constexpr int line = 64;
  constexpr int perLine = line / kGroup;
  std::uint8_t* d[kColors];
  const std::uint8_t* s1[kColors];
  const std::uint8_t* s2[kColors];
  for (int c = 0; c < kColors; ++c) {
    d[c] = dst[c];
    s1[c] = x1[c];
    s2[c] = x2[c];
  }
  for (int row = rows - 1; row >= 0; --row) {
    const int lastLine = row == 0 ? width - line : -1;
    int i = 0;
    for (; i + line <= width; i += line) {
      V8 r[perLine][kColors];
      for (int k = 0; k < perLine; ++k)
        ByteOver::colorsGroup<Mode, M>(pl, r[k], i + k * kGroup, s1, a1, s2, a2);
      const bool cached = Aligned && ((row == rows - 1 && i == 0) || i == lastLine);
      for (int c = 0; c < kColors; ++c)
        for (int k = 0; k < perLine; ++k) {
          if (cached)
            Mem<false>::store(d[c] + i + k * kGroup, r[k][c]);
          else
            M::store(d[c] + i + k * kGroup, r[k][c]);
        }
    }
    for (; i < width; i += kGroup) {
      V8 r[kColors];
      ByteOver::colorsGroup<Mode, M>(pl, r, i, s1, a1, s2, a2);
      for (int c = 0; c < kColors; ++c)
        M::store(d[c] + i, r[c]);
    }
    for (int c = 0; c < kColors; ++c) {
      d[c] += kRowStep;
      s1[c] += kRowStep;
      s2[c] += kRowStep;
    }
    a1 += kRowStep;
    a2 += kRowStep;
  }
}

template<TopAlpha Mode>
void colorBlock(const TileBlock* block, const VF& pl, std::uint8_t* const* dst, const std::uint8_t* const* x1,
                const std::uint8_t* a1, const std::uint8_t* const* x2, const std::uint8_t* a2)
{
  if (allAligned16(dst[0], dst[1], dst[2], x1[0], x1[1], x1[2], a1, x2[0], x2[1], x2[2], a2)) {
    colorRows<true, Mode>(block->width, block->rows, pl, dst, x1, a1, x2, a2);
    _mm_sfence();
  } else {
    colorRows<false, Mode>(block->width, block->rows, pl, dst, x1, a1, x2, a2);
  }
}

} // namespace

bool BlendColorsFn::admits(float opacity)
{
  return ByteOver::admits(opacity);
}

void BlendColorsFn::apply(const TileBlock* block, float opacity, std::uint8_t* const* dst,
                          const std::uint8_t* const* x1, const std::uint8_t* a1, const std::uint8_t* const* x2,
                          const std::uint8_t* a2)
{
  if (block->width <= 0 || block->rows <= 0)
    return;
  const VF pl = splat(opacity);
  // At 1 the product with the opacity changes nothing: leave it out.
  if (opacity == 1.0f)
    colorBlock<TopAlpha::Plane>(block, pl, dst, x1, a1, x2, a2);
  else
    colorBlock<TopAlpha::PlaneTimesOpacity>(block, pl, dst, x1, a1, x2, a2);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
