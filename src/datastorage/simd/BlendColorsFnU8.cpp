// The three-channel pass of the 8-bit normal blend.

#include "datastorage/simd/BlendColorsFn.h"

#include "datastorage/simd/BlendFnsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

namespace {

constexpr int kColors = BlendColorsFn::kColors;

// Ordinary stores: the pass usually writes in place on x1, into lines it
// has just read.
template<bool Aligned, TopAlpha Mode, bool Union>
void colorRows(int width, int rows, const VF& pl, std::uint8_t* const* dst, const std::uint8_t* const* x1,
               const std::uint8_t* a1, const std::uint8_t* const* x2, const std::uint8_t* a2, std::uint8_t* alpha)
{
  using M = Mem<Aligned>;
  std::uint8_t* d[kColors];
  const std::uint8_t* s1[kColors];
  const std::uint8_t* s2[kColors];
  for (int c = 0; c < kColors; ++c) {
    d[c] = dst[c];
    s1[c] = x1[c];
    s2[c] = x2[c];
  }
  for (int row = rows; row > 0; --row) {
    for (int i = 0; i < width; i += kGroup)
      ByteOver::colorsGroup<Mode, Union, M>(pl, i, d, s1, a1, s2, a2, alpha);
    for (int c = 0; c < kColors; ++c) {
      d[c] += kRowStep;
      s1[c] += kRowStep;
      s2[c] += kRowStep;
    }
    a1 += kRowStep;
    a2 += kRowStep;
    if constexpr (Union)
      alpha += kRowStep;
  }
}

template<TopAlpha Mode, bool Union>
void colorBlock(const TileBlock* block, const VF& pl, std::uint8_t* const* dst, const std::uint8_t* const* x1,
                const std::uint8_t* a1, const std::uint8_t* const* x2, const std::uint8_t* a2, std::uint8_t* alpha)
{
  if (allAligned16(x1[0], x1[1], x1[2], a1, x2[0], x2[1], x2[2], a2))
    colorRows<true, Mode, Union>(block->width, block->rows, pl, dst, x1, a1, x2, a2, alpha);
  else
    colorRows<false, Mode, Union>(block->width, block->rows, pl, dst, x1, a1, x2, a2, alpha);
}

template<TopAlpha Mode>
void colorBlock(const TileBlock* block, const VF& pl, std::uint8_t* const* dst, const std::uint8_t* const* x1,
                const std::uint8_t* a1, const std::uint8_t* const* x2, const std::uint8_t* a2, std::uint8_t* alpha)
{
  if (alpha)
    colorBlock<Mode, true>(block, pl, dst, x1, a1, x2, a2, alpha);
  else
    colorBlock<Mode, false>(block, pl, dst, x1, a1, x2, a2, alpha);
}

} // namespace

bool BlendColorsFn::admits(float opacity)
{
  return ByteOver::admits(opacity);
}

void BlendColorsFn::apply(const TileBlock* block, float opacity, std::uint8_t* const* dst,
                          const std::uint8_t* const* x1, const std::uint8_t* a1, const std::uint8_t* const* x2,
                          const std::uint8_t* a2, std::uint8_t* alpha)
{
  if (block->width <= 0 || block->rows <= 0)
    return;
  const VF pl = splat(opacity);
  // At 1 the product with the opacity changes nothing: leave it out.
  if (opacity == 1.0f)
    colorBlock<TopAlpha::Plane>(block, pl, dst, x1, a1, x2, a2, alpha);
  else
    colorBlock<TopAlpha::PlaneTimesOpacity>(block, pl, dst, x1, a1, x2, a2, alpha);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
