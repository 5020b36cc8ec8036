#pragma once
// The compiled-in pixel processors: one class per pair of format words, with
// every decision that depends on the two words (channel counts and places,
// widening and narrowing, the alpha rule, the stored order) fixed when it is
// compiled, so the pixel loop tests nothing of the format. They give the same
// pixels as the dynamic processor, whose sample rules they share.
//
// Instances exist for the canonical words (colour space, its own channel
// count, no or one extra channel as alpha, no order bits): 8-bit and 16-bit
// into 8-bit and 16-bit, float into float, and the screen pairs into 8-bit
// B, G, R, A (396441) and B, G, R (394265). They are compiled in four units,
// one per source depth and one for the screen pairs.

#include "cmm/StoredOrder.h"
#include "cmm/StoredSampleRules.h"
#include "cmm/StoredSampleVectors.h"
#include "cmm/cColorFormat.h"
#include "cmm/cDefCMMProcessing.h"
#include "cmm/cProcessing.h"
#include "cmm/cXForm.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Orbel::DataStorage {

namespace Detail {

template <uint32_t F>
struct tCommonConv : CMM::tColorFormat<F>
{
  using Format = CMM::tColorFormat<F>;
  static_assert(Format::kBytes <= 2, "8-bit, 16-bit or float samples");
  static_assert(Format::kExtraChannels <= 1, "no extra channel or alpha alone");
  static_assert((Format::kColorSpace == 5) == (Format::kColorChannels == 1), "one colour value is gray");

  // Rules for every value of the pixel: Lab's apply to L, a and b only.
  using Rules = typename SampleRules<Format::kBytes, Format::kColorSpace == 4>::type;
  using Sample = typename Rules::T;

  static constexpr bool kHasAlpha = Format::kExtraChannels == 1;
  static constexpr int kStored = Format::kChannels;
  static constexpr size_t kPixelBytes = size_t(kStored) * sizeof(Sample);
  static constexpr int kOrder = (Format::kReversed ? CMM::Detail::Reversed : CMM::Detail::Plain) |
                                (Format::kLastFirst ? CMM::Detail::LastFirst : CMM::Detail::Plain);
  // Where logical value j (colour values, then alpha) lies in the pixel.
  static constexpr int storedIndex(int j) { return CMM::Detail::storedIndex<kOrder>(j, kStored); }
};

template <uint32_t F>
struct tInputConv : tCommonConv<F>, InputConvDo
{
  using C = tCommonConv<F>;
  static constexpr int kColors = C::Format::kColorChannels;
  // Alpha follows the colour values, never before slot 3.
  static constexpr int kAlphaSlot = kColors > 3 ? kColors : 3;
  // Float pixels of four or five values in stored order: the first four in
  // one vector step.
  static constexpr bool kFourAtOnce =
    C::Format::kBytes == 0 && C::kStored >= 4 && C::kOrder == CMM::Detail::Plain;

  // A gray value fills slots 0 to 2.
  static void read(const uint8_t* pixel, uint16_t* values)
  {
    using R = typename C::Rules;
    if constexpr (kFourAtOnce) {
      // Colour values and alpha (RGB, Lab) or the four inks (CMYK) lie in
      // slots 0 to 3 as stored.
      constexpr float lab = C::Format::kColorSpace == 4 ? 65280.0f : 65535.0f;
      floatsTo16(pixel, values, _mm_setr_ps(lab, lab, lab, kColors == 3 ? 65535.0f : lab));
      if constexpr (C::kStored == 5)
        values[kAlphaSlot] = R::in(CMM::Detail::readSample<R>(pixel, 4), 4);
      return;
    }
    readColors(pixel, values, std::make_integer_sequence<int, kColors>());
    if constexpr (kColors == 1)
      values[1] = values[2] = values[0];
    if constexpr (C::kHasAlpha)
      values[kAlphaSlot] = R::in(CMM::Detail::readSample<R>(pixel, C::storedIndex(kColors)), kColors);
  }

private:
  // Written out per value: each stored place is a constant.
  template <int... J>
  static void readColors(const uint8_t* pixel, uint16_t* values, std::integer_sequence<int, J...>)
  {
    using R = typename C::Rules;
    ((values[J] = R::in(CMM::Detail::readSample<R>(pixel, C::storedIndex(J)), J)), ...);
  }
};

template <uint32_t F>
struct tOutputConv : tCommonConv<F>, OutputConvDo
{
  using C = tCommonConv<F>;
  static constexpr int kColors = C::Format::kColorChannels;
  // Alpha follows the colour values directly.
  static constexpr int kAlphaSlot = kColors;

  static constexpr bool kFourAtOnce =
    C::Format::kBytes == 0 && C::kStored >= 4 && C::kOrder == CMM::Detail::Plain;

  static void write(const uint16_t* values, uint8_t* pixel)
  {
    if constexpr (kFourAtOnce) {
      using R = typename C::Rules;
      constexpr bool lab = C::Format::kColorSpace == 4;
      const float k = lab ? LabF32::kOut : F32::kOut;
      floatsFrom16(values, pixel, _mm_setr_ps(k, k, k, kColors == 3 ? F32::kOut : k),
                   _mm_setr_epi32(lab ? -1 : 0, lab ? -1 : 0, lab ? -1 : 0, 0));
      if constexpr (C::kStored == 5)
        CMM::Detail::writeSample<R>(pixel, 4, R::out(values[4], 4));
      return;
    }
    writeValues(values, pixel, std::make_integer_sequence<int, C::kStored>());
  }

private:
  template <int... J>
  static void writeValues(const uint16_t* values, uint8_t* pixel, std::integer_sequence<int, J...>)
  {
    using R = typename C::Rules;
    (CMM::Detail::writeSample<R>(pixel, C::storedIndex(J), R::out(values[J], J)), ...);
  }
};

} // namespace Detail

template <uint32_t In, uint32_t Out>
class tDefCMMProcessing final
  : public CMM::cProcessing,
    public CMM::tStaticProcessor<Detail::tInputConv<In>, Detail::tOutputConv<Out>>
{
public:
  // Holds one count on the transform, which must have a route.
  explicit tDefCMMProcessing(const CMM::cXForm::ptr_t& transform) { xform = transform; }

  void process(const void* source, void* destination, int32_t count) const override
  {
    this->run(source, destination, count, xform.get());
  }
};

// The canonical words of one depth, each as M(A, word).
#define HALVANE_CMM_WORDS_8(M, A)                                                                                      \
  M(A, 393241u) M(A, 393369u) M(A, 262169u) M(A, 262297u) M(A, 327689u) M(A, 327817u) M(A, 524321u) M(A, 524449u)
#define HALVANE_CMM_WORDS_16(M, A)                                                                                     \
  M(A, 393242u) M(A, 393370u) M(A, 262170u) M(A, 262298u) M(A, 327690u) M(A, 327818u) M(A, 524322u) M(A, 524450u)
#define HALVANE_CMM_WORDS_FLOAT(M, A)                                                                                  \
  M(A, 393240u) M(A, 393368u) M(A, 262168u) M(A, 262296u) M(A, 327688u) M(A, 327816u) M(A, 524320u) M(A, 524448u)
#define HALVANE_CMM_WORDS_8_16(M, A) HALVANE_CMM_WORDS_8(M, A) HALVANE_CMM_WORDS_16(M, A)
// The same words as inputs, each as M(word): a list cannot be walked inside
// its own expansion.
#define HALVANE_CMM_INPUTS_8(M) M(393241u) M(393369u) M(262169u) M(262297u) M(327689u) M(327817u) M(524321u) M(524449u)
#define HALVANE_CMM_INPUTS_16(M) M(393242u) M(393370u) M(262170u) M(262298u) M(327690u) M(327818u) M(524322u) M(524450u)
#define HALVANE_CMM_INPUTS_FLOAT(M)                                                                                    \
  M(393240u) M(393368u) M(262168u) M(262296u) M(327688u) M(327816u) M(524320u) M(524448u)

// The screen pairs, each as M(In, Out): every input with alpha into B, G, R,
// A (B, G, R, A itself among them), every input without alpha into B, G, R.
#define HALVANE_CMM_SCREEN_PAIRS(M)                                                                                    \
  M(396441u, 396441u) M(393369u, 396441u) M(262297u, 396441u) M(327817u, 396441u) M(524449u, 396441u)                  \
  M(393370u, 396441u) M(262298u, 396441u) M(327818u, 396441u) M(524450u, 396441u) M(393368u, 396441u)                  \
  M(262296u, 396441u) M(327816u, 396441u) M(524448u, 396441u) M(393241u, 394265u) M(262169u, 394265u)                  \
  M(327689u, 394265u) M(524321u, 394265u) M(393242u, 394265u) M(262170u, 394265u) M(327690u, 394265u)                  \
  M(524322u, 394265u) M(393240u, 394265u) M(262168u, 394265u) M(327688u, 394265u) M(524320u, 394265u)

// Instances are compiled once, in their source depth's unit.
#define HALVANE_CMM_STATIC_EXTERN(In, Out) extern template class tDefCMMProcessing<In, Out>;
#define HALVANE_CMM_STATIC_INSTANCE(In, Out) template class tDefCMMProcessing<In, Out>;
#define HALVANE_CMM_STATIC_EXTERN_FROM(In) HALVANE_CMM_WORDS_8_16(HALVANE_CMM_STATIC_EXTERN, In)
#define HALVANE_CMM_STATIC_EXTERN_FROM_FLOAT(In) HALVANE_CMM_WORDS_FLOAT(HALVANE_CMM_STATIC_EXTERN, In)

HALVANE_CMM_INPUTS_8(HALVANE_CMM_STATIC_EXTERN_FROM)
HALVANE_CMM_INPUTS_16(HALVANE_CMM_STATIC_EXTERN_FROM)
HALVANE_CMM_INPUTS_FLOAT(HALVANE_CMM_STATIC_EXTERN_FROM_FLOAT)
HALVANE_CMM_SCREEN_PAIRS(HALVANE_CMM_STATIC_EXTERN)

// Dispatch inside a unit: `case Out` of one input word, `case In` over them.
#define HALVANE_CMM_NEW_CASE(In, Out)                                                                                  \
  case Out:                                                                                                            \
    return new tDefCMMProcessing<In, Out>(xform);
#define HALVANE_CMM_FROM_CASE(In)                                                                                      \
  case In:                                                                                                             \
    return newFrom<In>(out, xform);

namespace Detail {

// A new compiled-in processor for the pair, or null when the pair has none in
// that source depth's unit. The words must be canonical.
CMM::cProcessing* newStaticFrom8(uint32_t in, uint32_t out, const CMM::cXForm::ptr_t& xform);
CMM::cProcessing* newStaticFrom16(uint32_t in, uint32_t out, const CMM::cXForm::ptr_t& xform);
CMM::cProcessing* newStaticFromFloat(uint32_t in, uint32_t out, const CMM::cXForm::ptr_t& xform);
CMM::cProcessing* newScreenProcessor(uint32_t in, uint32_t out, const CMM::cXForm::ptr_t& xform);

} // namespace Detail

// The screen processor for a transform into the view's 8-bit screen format,
// chosen by the transform's input word alone: depth (1 8-bit, 2 16-bit, any
// other float), colour space and whether it has extra channels; 8-bit RGB
// with extra channels and the reversed-order bit is read as B, G, R, A. Null
// for another colour space, for a transform without a route and for a
// transform whose output word is not the screen format so chosen (B, G, R, A
// with extra channels, B, G, R without), which the processor would overrun.
CMM::cProcessing::ptr_t makeScreenProcessor(const CMM::cXForm::ptr_t& xform);

} // namespace Orbel::DataStorage
