#include "cmm/cColorFormat.h"

#include "cmm/CmmLog.h"
#include "cmm/StoredOrder.h"

#include <cstring>

namespace Orbel::CMM {

namespace {

// --- sample conversions ---------------------------------------------------
// Each takes the logical channel index so that the Lab conversion can tell
// L, a/b and extra channels apart; the others ignore it.

struct Sample8
{
  using T = uint8_t;
  static uint16_t in(T s, int) { return uint16_t(s * 257u); }
  static T out(uint16_t v, int) { return T((v + 127u) / 257u); }
};

struct Sample16
{
  using T = uint16_t;
  static uint16_t in(T s, int) { return s; }
  static T out(uint16_t v, int) { return v; }
};

struct SampleFloat
{
  using T = float;
  // The single-precision value nearest 1/65535.
  static constexpr float kToFloat = 1.0f / 65535.0f;

  static uint16_t in(T s, int)
  {
    const float product = s * 65535.0f;
    // Also catches NaN; a negative product would round to a value below 0.
    if (!(product > 0.0f))
      return 0;
    const float rounded = product + 0.5f;
    if (rounded >= 65535.0f)
      return 65535;
    return uint16_t(rounded);
  }
  static T out(uint16_t v, int) { return float(v) * kToFloat; }
};

// Float L*, a*, b* in their own units against the 16-bit version 2 encoding;
// extra channels follow the plain float rule.
struct SampleLabFloat
{
  using T = float;

  static uint16_t in(T s, int channel)
  {
    if (channel == 0) {
      if (!(s >= 0.0f)) // below 0, or NaN
        return 0;
      const float l = s < 100.0f ? s : 100.0f;
      return uint16_t(l * 652.8f + 0.5f);
    }
    if (channel <= 2) {
      if (!(s >= -128.0f))
        return 0;
      const float x = s < 127.9961f ? s : 127.9961f;
      return uint16_t((x + 128.0f) * 256.0f + 0.5f);
    }
    return SampleFloat::in(s, channel);
  }

  static T out(uint16_t v, int channel)
  {
    if (channel == 0)
      return float(v) * 0.0015318628f; // 100 / 65280
    if (channel <= 2)
      return float(v) * 0.00390625f - 128.0f;
    return SampleFloat::out(v, channel);
  }
};

// --- channel orders: StoredOrder.h ------------------------------------------
using Detail::Order;
using Detail::Plain;
using Detail::Reversed;
using Detail::LastFirst;
using Detail::ReversedLastKept;
using Detail::storedIndex;
using Detail::readSample;
using Detail::writeSample;

// --- the functions --------------------------------------------------------
// `single`: one colour channel, replicated into slots 0 to 2 on unpacking and
// taken from slot 0 on packing; extra channel k sits in slot 3 + k.

template <class S, int order, bool single>
inline const uint8_t* unpackPixel(const uint8_t* source, uint16_t* values, int n)
{
  if constexpr (single) {
    if (n > 0)
      values[0] = values[1] = values[2] = S::in(readSample<S>(source, storedIndex<order>(0, n)), 0);
    for (int j = 1; j < n; ++j)
      values[2 + j] = S::in(readSample<S>(source, storedIndex<order>(j, n)), j);
  } else {
    for (int j = 0; j < n; ++j)
      values[j] = S::in(readSample<S>(source, storedIndex<order>(j, n)), j);
  }
  return source + (n > 0 ? n : 0) * sizeof(typename S::T);
}

template <class S, int order, bool single>
inline uint8_t* packPixel(const uint16_t* values, uint8_t* destination, int n)
{
  if constexpr (single) {
    if (n > 0)
      writeSample<S>(destination, storedIndex<order>(0, n), S::out(values[0], 0));
    for (int j = 1; j < n; ++j)
      writeSample<S>(destination, storedIndex<order>(j, n), S::out(values[2 + j], j));
  } else {
    for (int j = 0; j < n; ++j)
      writeSample<S>(destination, storedIndex<order>(j, n), S::out(values[j], j));
  }
  return destination + (n > 0 ? n : 0) * sizeof(typename S::T);
}

struct Functions
{
  Detail::UnpackFn unpack;
  Detail::PackFn pack;
};

// The common channel counts get their own copies, in which the count is a
// constant the compiler unrolls; a call with another count takes the general
// loop, so every function still honours its n.
template <class S, int order, bool single, int N>
const uint8_t* unpackFixed(const uint8_t* source, uint16_t* values, int n)
{
  return n == N ? unpackPixel<S, order, single>(source, values, N) : unpackPixel<S, order, single>(source, values, n);
}

template <class S, int order, bool single, int N>
uint8_t* packFixed(const uint16_t* values, uint8_t* destination, int n)
{
  return n == N ? packPixel<S, order, single>(values, destination, N) : packPixel<S, order, single>(values, destination, n);
}

template <class S, int order, bool single>
Functions functionsOf(int channels)
{
  switch (channels) {
  case 1: return {&unpackFixed<S, order, single, 1>, &packFixed<S, order, single, 1>};
  case 2: return {&unpackFixed<S, order, single, 2>, &packFixed<S, order, single, 2>};
  case 3: return {&unpackFixed<S, order, single, 3>, &packFixed<S, order, single, 3>};
  case 4: return {&unpackFixed<S, order, single, 4>, &packFixed<S, order, single, 4>};
  case 5: return {&unpackFixed<S, order, single, 5>, &packFixed<S, order, single, 5>};
  default: return {&unpackPixel<S, order, single>, &packPixel<S, order, single>};
  }
}

template <class S, bool single>
Functions byOrder(int order, int channels)
{
  switch (order) {
  case Plain: return functionsOf<S, Plain, single>(channels);
  case Reversed: return functionsOf<S, Reversed, single>(channels);
  case LastFirst: return functionsOf<S, LastFirst, single>(channels);
  default: return functionsOf<S, ReversedLastKept, single>(channels);
  }
}

template <class S>
Functions bySamples(const cColorFormat& f, int order)
{
  // A single colour channel with "last first" follows the same order rules as
  // every other layout (gray with a leading alpha), keeping the slot layout.
  return f.colorChannels() == 1 ? byOrder<S, true>(order, f.channels()) : byOrder<S, false>(order, f.channels());
}

Functions choose(uint32_t word)
{
  const cColorFormat f(word);
  const int order = (f.reversed() ? Reversed : Plain) | (f.lastFirst() ? LastFirst : Plain);
  switch (f.bytes()) {
  case 0:
    if (f.colorSpace() == 4)
      return byOrder<SampleLabFloat, false>(order, f.channels());
    return bySamples<SampleFloat>(f, order);
  case 1: return bySamples<Sample8>(f, order);
  case 2: return bySamples<Sample16>(f, order);
  default:
    // Written only when the category's critical messages are enabled.
    qCCritical(cmmLog(), "Unsupported bytes size: %d", f.bytes());
    return {nullptr, nullptr};
  }
}

} // namespace

Detail::UnpackFn ChooseInputFormatter(uint32_t format)
{
  return choose(format).unpack;
}

Detail::PackFn ChooseOutputFormatter(uint32_t format)
{
  return choose(format).pack;
}

namespace Detail {

sInputConv::sInputConv(uint32_t word) : sCommonConv(word), unpack(ChooseInputFormatter(word)) {}

sOutputConv::sOutputConv(uint32_t word) : sCommonConv(word), pack(ChooseOutputFormatter(word)) {}

} // namespace Detail

} // namespace Orbel::CMM
