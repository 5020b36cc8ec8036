#pragma once
// The screen processors for 8-bit RGB input when the transform's route is a
// tetrahedral device link: several pixels per call through the 8-bit tables,
// no route call per pixel. Through the link's own tables (cLink8) they give
// the same pixels as the compiled-in processor of the pair; through the
// joined matrix-shaper the link was sampled from (cShaper8), pixels within
// one code of those.

#include "cmm/cLink8.h"
#include "cmm/cShaper8.h"
#include "cmm/tDefCMMProcessing.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Orbel::DataStorage {

template <uint32_t In, uint32_t Out, class Route>
class tRoute8Processing final : public CMM::cProcessing
{
  using I = Detail::tCommonConv<In>;
  using O = Detail::tCommonConv<Out>;
  static_assert(I::Format::kBytes == 1 && O::Format::kBytes == 1, "8-bit samples on both sides");
  static_assert(I::Format::kColorChannels == 3 && O::Format::kColorChannels == 3, "three colour values");
  static_assert(I::Format::kColorSpace != 4, "not Lab");

public:
  // Holds one count on the transform, whose grid the link reads.
  tRoute8Processing(const CMM::cXForm::ptr_t& transform, std::unique_ptr<const Route> route)
    : route_(std::move(route))
  {
    xform = transform;
  }

  void process(const void* source, void* destination, int32_t count) const override
  {
    const uint8_t* src = static_cast<const uint8_t*>(source);
    uint8_t* dst = static_cast<uint8_t*>(destination);
    if constexpr (std::is_same_v<Route, CMM::cShaper8>) {
      // Runs of up to 256 pixels; the pixels the shaper leaves to the link
      // are listed (place and values, as the source may be the destination)
      // and converted after the run.
      uint32_t far[256];
      while (count > 0) {
        const int32_t run = count < 256 ? count : 256;
        uint32_t farCount = 0;
        for (int32_t i = 0; i < run; ++i) {
          uint8_t in[3];
          const uint8_t alpha = read(src, in);
          uint8_t out[3];
          const bool near = route_->evaluate(in[0], in[1], in[2], out);
          far[farCount] = uint32_t(i) << 24 | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
          farCount += near ? 0u : 1u;
          write(dst + size_t(i) * O::kPixelBytes, out, alpha);
          src += I::kPixelBytes;
        }
        for (uint32_t k = 0; k < farCount; ++k) {
          const uint32_t f = far[k];
          uint8_t* d = dst + size_t(f >> 24) * O::kPixelBytes;
          uint8_t out[3];
          route_->evaluateFar(uint8_t(f >> 16), uint8_t(f >> 8), uint8_t(f), out);
          d[O::storedIndex(0)] = out[0];
          d[O::storedIndex(1)] = out[1];
          d[O::storedIndex(2)] = out[2];
        }
        dst += size_t(run) * O::kPixelBytes;
        count -= run;
      }
    } else {
      // Two pixels per step, both read before either is written.
      for (; count >= 2; count -= 2) {
        uint8_t a[3], b[3];
        const uint8_t alphaA = read(src, a), alphaB = read(src + I::kPixelBytes, b);
        uint8_t outA[3], outB[3];
        route_->evaluate2(a, b, outA, outB);
        write(dst, outA, alphaA);
        write(dst + O::kPixelBytes, outB, alphaB);
        src += 2 * I::kPixelBytes;
        dst += 2 * O::kPixelBytes;
      }
      for (int32_t i = 0; i < count; ++i) {
        // Read whole before writing: a pixel may be converted in place.
        uint8_t in[3];
        const uint8_t alpha = read(src, in);
        uint8_t out[3];
        route_->evaluate(in[0], in[1], in[2], out);
        write(dst, out, alpha);
        src += I::kPixelBytes;
        dst += O::kPixelBytes;
      }
    }
  }

private:
  // The pixel's colour values, and its alpha (255 without one).
  __attribute__((always_inline)) static uint8_t read(const uint8_t* src, uint8_t* in)
  {
    in[0] = src[I::storedIndex(0)];
    in[1] = src[I::storedIndex(1)];
    in[2] = src[I::storedIndex(2)];
    if constexpr (I::kHasAlpha)
      return src[I::storedIndex(3)];
    return 255;
  }

  __attribute__((always_inline)) static void write(uint8_t* dst, const uint8_t* out, uint8_t alpha)
  {
    dst[O::storedIndex(0)] = out[0];
    dst[O::storedIndex(1)] = out[1];
    dst[O::storedIndex(2)] = out[2];
    if constexpr (O::kHasAlpha)
      dst[O::storedIndex(3)] = alpha;
  }

  std::unique_ptr<const Route> route_;
};

template <uint32_t In, uint32_t Out>
using tLink8Processing = tRoute8Processing<In, Out, CMM::cLink8>;
template <uint32_t In, uint32_t Out>
using tShaper8Processing = tRoute8Processing<In, Out, CMM::cShaper8>;

} // namespace Orbel::DataStorage
