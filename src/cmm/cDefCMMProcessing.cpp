#include "cmm/cDefCMMProcessing.h"

#include "cmm/CmmLog.h"
#include "cmm/StoredOrder.h"

#include <cstring>

namespace Orbel::DataStorage {

namespace Detail {

namespace {

// --- one stored value against its 16-bit form --------------------------------
// `j` is the logical index: the Lab rules apply to L, a and b only.

// x times 65535 (or 65280) in single precision, rounded half away from zero
// and limited to 16 bits; NaN gives 0.
inline uint16_t floatTo16(float x, float scale)
{
  const float p = x * scale;
  if (!(p > 0.0f))
    return 0;
  const float r = p + 0.5f;
  return r >= 65535.0f ? uint16_t(65535) : uint16_t(r);
}

struct U8
{
  using T = uint8_t;
  static uint16_t in(T x, int) { return uint16_t(x * 257u); }
  static T out(uint16_t v, int) { return T((v + 127u) / 257u); }
};

struct U16
{
  using T = uint16_t;
  static uint16_t in(T x, int) { return x; }
  static T out(uint16_t v, int) { return v; }
};

struct F32
{
  using T = float;
  static constexpr float kOut = 1.0f / 65535.0f;
  static uint16_t in(T x, int) { return floatTo16(x, 65535.0f); }
  static T out(uint16_t v, int) { return float(v) * kOut; }
};

struct Lab8
{
  using T = uint8_t;
  static uint16_t in(T x, int j) { return j < 3 ? uint16_t(x * 256u) : U8::in(x, j); }
  // Transform values above 65408 would shift to 256: they keep 255.
  static T out(uint16_t v, int j)
  {
    if (j >= 3)
      return U8::out(v, j);
    const unsigned s = (v + 127u) >> 8;
    return T(s > 255u ? 255u : s);
  }
};

struct Lab16
{
  using T = uint16_t;
  static uint16_t in(T x, int j) { return j < 3 ? uint16_t((x * 256u + 128u) / 257u) : x; }
  static T out(uint16_t v, int j)
  {
    if (j >= 3)
      return v;
    const unsigned w = v > 65280u ? 65280u : v;
    return T((w * 257u + 128u) >> 8);
  }
};

struct LabF32
{
  using T = float;
  static constexpr float kOut = 1.0f / 65280.0f;
  // Values beyond the 16-bit range are limited to it, NaN gives 0.
  static uint16_t in(T x, int j) { return j < 3 ? floatTo16(x, 65280.0f) : F32::in(x, j); }
  static T out(uint16_t v, int j)
  {
    if (j >= 3)
      return F32::out(v, j);
    return v > 65280u ? 1.0f : float(v) * kOut;
  }
};

// --- stored order: StoredOrder.h ---------------------------------------------
using CMM::Detail::Order;
using CMM::Detail::Plain;
using CMM::Detail::Reversed;
using CMM::Detail::LastFirst;
using CMM::Detail::ReversedLastKept;
using CMM::Detail::storedIndex;
using CMM::Detail::readSample;
using CMM::Detail::writeSample;

template <class S, int order>
const uint8_t* unpackPlain(const uint8_t* source, uint16_t* values, int n)
{
  for (int j = 0; j < n; ++j)
    values[j] = S::in(readSample<S>(source, storedIndex<order>(j, n)), j);
  return source + (n > 0 ? n : 0) * sizeof(typename S::T);
}

// The gray value in slots 0 to 2, the extra values from slot 3.
template <class S, int order>
const uint8_t* unpackGray(const uint8_t* source, uint16_t* values, int n)
{
  if (n > 0)
    values[0] = values[1] = values[2] = S::in(readSample<S>(source, storedIndex<order>(0, n)), 0);
  for (int j = 1; j < n; ++j)
    values[2 + j] = S::in(readSample<S>(source, storedIndex<order>(j, n)), j);
  return source + (n > 0 ? n : 0) * sizeof(typename S::T);
}

template <class S, int order>
uint8_t* packPlain(const uint16_t* values, uint8_t* destination, int n)
{
  for (int j = 0; j < n; ++j)
    writeSample<S>(destination, storedIndex<order>(j, n), S::out(values[j], j));
  return destination + (n > 0 ? n : 0) * sizeof(typename S::T);
}

template <class S>
CMM::Detail::UnpackFn unpackByOrder(int order)
{
  switch (order) {
  case Plain: return &unpackPlain<S, Plain>;
  case Reversed: return &unpackPlain<S, Reversed>;
  case LastFirst: return &unpackPlain<S, LastFirst>;
  default: return &unpackPlain<S, ReversedLastKept>;
  }
}

template <class S>
CMM::Detail::PackFn packByOrder(int order)
{
  switch (order) {
  case Plain: return &packPlain<S, Plain>;
  case Reversed: return &packPlain<S, Reversed>;
  case LastFirst: return &packPlain<S, LastFirst>;
  default: return &packPlain<S, ReversedLastKept>;
  }
}

// Lab, gray (one colour value without bit 11) or plain.
template <class S, class L>
CMM::Detail::UnpackFn unpackFor(const CMM::cColorFormat& f, int order)
{
  if (f.colorSpace() == 4)
    return unpackByOrder<L>(order);
  if (f.colorChannels() == 1 && order == Plain)
    return &unpackGray<S, Plain>;
  if (f.colorChannels() == 1 && order == Reversed)
    return &unpackGray<S, Reversed>;
  // A single colour value with bit 11 is read as stored, without order.
  return unpackByOrder<S>(f.colorChannels() == 1 ? int(Plain) : order);
}

template <class S, class L>
CMM::Detail::PackFn packFor(const CMM::cColorFormat& f, int order)
{
  return f.colorSpace() == 4 ? packByOrder<L>(order) : packByOrder<S>(order);
}

int orderOf(const CMM::cColorFormat& f)
{
  return (f.reversed() ? Reversed : Plain) | (f.lastFirst() ? LastFirst : Plain);
}

void logBytes(const CMM::cColorFormat& f)
{
  if (f.colorSpace() == 4)
    qCCritical(CMM::cmmLog(), "Unsupported bytes size: %d", f.bytes());
  else
    qCCritical(CMM::cmmLog(), "Unsupported bytes size:%d", f.bytes());
}

} // namespace

CMM::Detail::UnpackFn chooseUnpack(uint32_t word)
{
  const CMM::cColorFormat f(word);
  switch (f.bytes()) {
  case 0: return unpackFor<F32, LabF32>(f, orderOf(f));
  case 1: return unpackFor<U8, Lab8>(f, orderOf(f));
  case 2: return unpackFor<U16, Lab16>(f, orderOf(f));
  default: logBytes(f); return nullptr;
  }
}

CMM::Detail::PackFn choosePack(uint32_t word)
{
  const CMM::cColorFormat f(word);
  switch (f.bytes()) {
  case 0: return packFor<F32, LabF32>(f, orderOf(f));
  case 1: return packFor<U8, Lab8>(f, orderOf(f));
  case 2: return packFor<U16, Lab16>(f, orderOf(f));
  default: logBytes(f); return nullptr;
  }
}

sInputConv::sInputConv(uint32_t word) : sCommonConv(word), unpack(chooseUnpack(word)) {}

sOutputConv::sOutputConv(uint32_t word) : sCommonConv(word), pack(choosePack(word)) {}

} // namespace Detail

cDefCMMProcessing::cDefCMMProcessing(const CMM::cXForm::ptr_t& transform)
  : tDynamicProcessor(transform->inputFormat, transform->outputFormat)
{
  xform = transform;
}

void cDefCMMProcessing::process(const void* source, void* destination, int32_t count) const
{
  run(xform.get(), source, destination, count);
}

CMM::cProcessing::ptr_t makeCmmProcessor(const CMM::cXForm::ptr_t& xform)
{
  if (!xform->pixelRoute) {
    qCCritical(CMM::cmmLog(), "XForm not valid\n");
    return {};
  }
  constexpr uint32_t unsupported = (1u << 12) | (1u << 13);
  if ((xform->inputFormat & unsupported) || (xform->outputFormat & unsupported)) {
    qCCritical(CMM::cmmLog(), "Pixel format not supported\n");
    return {};
  }
  // The compiled-in processors for the common pairs come later; until then
  // every pair goes through the dynamic processor, which computes the same
  // pixels.
  return CMM::cProcessing::ptr_t(new cDefCMMProcessing(xform));
}

} // namespace Orbel::DataStorage
