#pragma once
// Alpha dissolve: a soft alpha plane turned into the hard, fixed
// pseudo-random pattern of the Dissolve blend mode. An element comes out
// full scale when its alpha times the opacity, on a 16-bit scale, reaches a
// 16-bit threshold hashed from its column i within the piece, its row
// countdown b within the piece (rows, rows - 1, ..., 1), the destination
// tile number and the seed; otherwise 0. A piece of whole tile rows comes as
// one row, so there b is 1 and i runs to 64 x rows - 1: that is part of the
// pattern. Scalar only.

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Orbel {
namespace DataStorage {

// The seed every dissolve instance keeps, reachable without knowing the
// instance's types.
class DissolveSeed
{
public:
  int seed() const { return seed_; }
  void setSeed(int seed) { seed_ = seed; }

protected:
  int seed_ = 1;
};

namespace Detail {

// The threshold of element i with row countdown b under the tile's mix
// d = seed x (23 x tile + 23). Products and sums wrap in 32 bits; the
// remainders are taken on the signed values and truncate toward zero.
inline std::uint16_t dissolveThreshold(std::uint32_t d, std::uint32_t i, std::uint32_t b)
{
  const std::uint32_t h1 = (b + i) % 67u + 1u;
  const std::uint32_t e = ((h1 * 214013u + d + 2531011u) * (i + 1u)) * 16807u;
  const std::uint32_t h2 = ((d + (i + 1u) * 69069u + 5u) * h1) * 16807u;
  const std::int32_t se = std::int32_t(e);
  const std::int32_t sh2 = std::int32_t(h2);
  const std::uint32_t mix = std::uint32_t(se % 31 + sh2 % 13);
  return std::uint16_t(mix * (e + h2));
}

} // namespace Detail

template<ElementType Dst, ElementType Src>
class DataProcessing_alpha_dissolve : public tDataProcessing<Dst, Src>, public DissolveSeed
{
  using TD = element_t<Dst>;
  using TS = element_t<Src>;

public:
  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  DataProcessing_alpha_dissolve() : tDataProcessing<Dst, Src>(0.0f) {}

  // The opacity in the source's precision: min(p, 1) x full + 0.5 truncated
  // for integer sources, min(p, 1) for float; 0 below 0 and for NaN.
  void setParameter(float value) override
  {
    this->rawParameter_ = value;
    const float p = std::isnan(value) || value < 0.0f ? 0.0f : std::min(value, 1.0f);
    opacity_ = ElementArith<TS>::from(p);
  }

  bool isTrivial() const override { return ElementArith<TS>::isZero(opacity_); }

  int classify(const void* u) override
  {
    if (u) {
      const TS v = uniformValue<Src>(u);
      if (ElementArith<TS>::isZero(v))
        return 1;
      if (ElementArith<TS>::isUnit(v) && ElementArith<TS>::isUnit(opacity_))
        return 1;
    }
    return ElementArith<TS>::isZero(opacity_) ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
  }

  void process(void* d, const void* s, const TileBlock* block, int tileNumber) override
  {
    auto* dst = static_cast<TD*>(d);
    const auto* src = static_cast<const TS*>(s);
    const std::uint32_t mix = std::uint32_t(seed_) * (23u * std::uint32_t(tileNumber) + 23u);
    for (int r = 0; r < block->rows; ++r) {
      const std::uint32_t countdown = std::uint32_t(block->rows - r);
      for (int i = 0; i < block->width; ++i) {
        const std::uint16_t c = scaledAlpha(src[i]);
        const bool on = c != 0 && c >= Detail::dissolveThreshold(mix, std::uint32_t(i), countdown);
        dst[i] = on ? ElementArith<TD>::unit : ElementArith<TD>::zero;
      }
      dst += Simd::kRowStep;
      src += Simd::kRowStep;
    }
  }

  TS opacity() const { return opacity_; }

private:
  // The source alpha times the opacity on the 16-bit scale.
  std::uint16_t scaledAlpha(TS v) const
  {
    const bool full = ElementArith<TS>::isUnit(opacity_);
    if constexpr (Src == ElementTypes::UInt8)
      return Arith::widen(full ? v : Arith::P8(opacity_, v));
    else if constexpr (Src == ElementTypes::UInt16)
      return full ? v : Arith::P16(opacity_, v);
    else
      return Arith::F16(full ? v : v * opacity_);
  }

  TS opacity_ = 0;
};

#define HALVANE_ALPHA_DISSOLVE_EXTERN(D, S) extern template class DataProcessing_alpha_dissolve<D, S>;
HALVANE_ALPHA_DISSOLVE_EXTERN(-1, -1)
HALVANE_ALPHA_DISSOLVE_EXTERN(-1, -2)
HALVANE_ALPHA_DISSOLVE_EXTERN(-1, -3)
HALVANE_ALPHA_DISSOLVE_EXTERN(-2, -1)
HALVANE_ALPHA_DISSOLVE_EXTERN(-2, -2)
HALVANE_ALPHA_DISSOLVE_EXTERN(-2, -3)
HALVANE_ALPHA_DISSOLVE_EXTERN(-3, -1)
HALVANE_ALPHA_DISSOLVE_EXTERN(-3, -2)
HALVANE_ALPHA_DISSOLVE_EXTERN(-3, -3)
#undef HALVANE_ALPHA_DISSOLVE_EXTERN

} // namespace DataStorage
} // namespace Orbel
