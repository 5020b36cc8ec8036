#include "cmm/cDefCMMProcessing.h"

#include "cmm/CmmLog.h"
#include "cmm/StoredOrder.h"
#include "cmm/StoredSampleRules.h"
#include "cmm/tDefCMMProcessing.h"

#include <cstring>

namespace Orbel::DataStorage {

namespace Detail {

namespace {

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

namespace {

// Colour space with its own channel count, no or one extra channel, 8-bit,
// 16-bit or float, and no other bit.
bool isCanonicalWord(uint32_t word)
{
  const CMM::cColorFormat f(word);
  int channels = 0;
  switch (f.colorSpace()) {
  case 4: channels = 3; break;
  case 5: channels = 1; break;
  case 6: channels = 3; break;
  case 8: channels = 4; break;
  default: return false;
  }
  if (f.extraChannels() > 1 || f.bytes() > 2)
    return false;
  const uint32_t canonical = (uint32_t(f.colorSpace()) << 16) | (uint32_t(channels) << 3) |
                             (uint32_t(f.extraChannels()) << 7) | uint32_t(f.bytes());
  return word == canonical;
}

} // namespace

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
  // Words with order bits go to the dynamic processor, as does every pair
  // without a compiled-in instance (mixed float and integer depths, more than
  // one extra channel, other colour spaces or channel counts).
  const uint32_t in = xform->inputFormat;
  const uint32_t out = xform->outputFormat;
  CMM::cProcessing* p = nullptr;
  if (isCanonicalWord(in) && isCanonicalWord(out)) {
    switch (in & 7u) {
    case 1: p = Detail::newStaticFrom8(in, out, xform); break;
    case 2: p = Detail::newStaticFrom16(in, out, xform); break;
    case 0: p = Detail::newStaticFromFloat(in, out, xform); break;
    default: break;
    }
  }
  return CMM::cProcessing::ptr_t(p ? p : new cDefCMMProcessing(xform));
}

} // namespace Orbel::DataStorage
