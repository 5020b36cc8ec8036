#pragma once
// Colour-conversion processors: a run of stored pixels of one CMM format
// word is converted into pixels of another through a colour transform. The
// transform maps one pixel of 16-bit slots to another; the processor reads
// and writes the stored pixels around it and carries the extra channels
// (alpha and the like) past it.

#include "cmm/CmmLog.h"
#include "cmm/cRoute8.h"
#include "cmm/cXForm.h"
#include "worker/RefCounted.h"

#include <algorithm>
#include <cstdint>

namespace Orbel::CMM {

class cProcessing : public RefCounted<MultiThreadedLocks>
{
public:
  using ptr_t = Orbel::ptr_t<cProcessing>;

  cProcessing(const cProcessing&) = delete;
  cProcessing& operator=(const cProcessing&) = delete;
  ~cProcessing() override = default;

  // Converts `count` contiguous pixels at `source` into `count` contiguous
  // pixels at `destination`; a count below 1 converts nothing.
  virtual void process(const void* source, void* destination, int32_t count) const = 0;

  // The transform whose format words describe the processor's buffers.
  const cXForm* transform() const { return ownerXForm ? ownerXForm : xform.get(); }

  // A transform the processor runs without holding a count on it: its owner
  // keeps it alive for the processor's whole life.
  cXForm* ownerXForm = nullptr;
  // A transform the processor keeps alive; released with the processor.
  cXForm::ptr_t xform;

protected:
  cProcessing() = default;
};

// The pixel loop over a pair of converters chosen at run time, the input
// converter first. I has `unpack`, O has `pack`; both describe their format
// word (colour and extra channels) and name the slot of their first extra
// channel.
template <class I, class O>
class tDynamicProcessor : public I, public O
{
public:
  // Slots of one pixel on either side of the transform.
  static constexpr int kSlots = 16;

  tDynamicProcessor(uint32_t inputFormat, uint32_t outputFormat) : I(inputFormat), O(outputFormat) {}

  const I& inputConverter() const { return *this; }
  const O& outputConverter() const { return *this; }

  // Every pixel unpacked, evaluated and packed, even where `run` takes the
  // 8-bit tables: the exact route they are measured against.
  void runEachPixel(const cXForm* xform, const void* source, void* destination, int32_t count) const
  {
    const I& in = inputConverter();
    const O& out = outputConverter();
    const int ei = in.extraChannels();
    const int eo = out.extraChannels();
    const int ki = in.firstExtraSlot();
    const int ko = out.firstExtraSlot();

    // Running without a route or a converter would call a null function, and
    // a format beyond the slots would write past them: convert nothing.
    if (!xform || !xform->pixelRoute || !in.unpack || !out.pack) {
      qCCritical(cmmLog(), "Pixel processor without a transform route or a pixel converter\n");
      return;
    }
    if (ki + std::max(ei, eo) > kSlots || ko + eo > kSlots) {
      qCCritical(cmmLog(), "Pixel formats 0x%x -> 0x%x exceed the transform's %d slots\n", unsigned(in.format),
                 unsigned(out.format), kSlots);
      return;
    }

    uint16_t inputSlots[kSlots] = {};
    uint16_t outputSlots[kSlots] = {};
    // Extra channels the output has and the input lacks come out opaque; the
    // input converter never writes these slots.
    for (int slot = ki + ei; slot < ki + eo; ++slot)
      inputSlots[slot] = 65535;
    if (count < 1)
      return;

    const int ni = in.colorChannels() + ei;
    const int no = out.colorChannels() + eo;
    const cXForm::Route route = xform->pixelRoute;
    const uint8_t* src = static_cast<const uint8_t*>(source);
    uint8_t* dst = static_cast<uint8_t*>(destination);
    for (int32_t i = 0; i < count; ++i) {
      src = in.unpack(src, inputSlots, ni);
      route(*xform, inputSlots, outputSlots);
      // The extra channels bypass the transform; surplus ones are dropped.
      for (int k = 0; k < eo; ++k)
        outputSlots[ko + k] = inputSlots[ki + k];
      dst = out.pack(outputSlots, dst, no);
    }
  }

protected:
  // 8-bit three-colour pixels through a tetrahedral link go through its
  // 8-bit tables (cRoute8), which the transform keeps, made on the first
  // run that converts such pixels through it (a transform being built
  // samples itself in 16 bits, which leaves them alone). Every other pixel
  // is unpacked, evaluated and packed: no cache of the last pixel, so a
  // route with side effects (a sampler) sees every one.
  void run(const cXForm* xform, const void* source, void* destination, int32_t count) const
  {
    if (count > 0 && xform && cRoute8::admits(*xform))
      if (const cRoute8* tables = xform->route8.get(*xform)) {
        tables->run(source, destination, count);
        return;
      }
    runEachPixel(xform, source, destination, count);
  }
};

// The pixel loop over a pair of converters fixed at compile time, the input
// converter first. I has `read` and O has `write`, one stored pixel each of
// `kPixelBytes`; both say whether they carry alpha and in which slot. Every
// pixel is read whole before its destination is written, so a destination
// pixel no larger than the source pixel may be converted in place.
template <class I, class O>
class tStaticProcessor : public I, public O
{
public:
  // Slots of one pixel on either side of the transform, as the dynamic loop
  // gives them: a route may write four values whatever the output space.
  static constexpr int kSlots = 16;

protected:
  static void run(const void* source, void* destination, int32_t count, const cXForm* xform)
  {
    if (count < 1)
      return;
    uint16_t inputSlots[kSlots] = {};
    uint16_t outputSlots[kSlots] = {};
    if constexpr (O::kHasAlpha && !I::kHasAlpha)
      inputSlots[I::kAlphaSlot] = 65535;
    const cXForm::Route route = xform->pixelRoute;
    const uint8_t* src = static_cast<const uint8_t*>(source);
    uint8_t* dst = static_cast<uint8_t*>(destination);
    for (int32_t i = 0; i < count; ++i) {
      I::read(src, inputSlots);
      route(*xform, inputSlots, outputSlots);
      // Alpha bypasses the transform and wins over anything it left there.
      if constexpr (O::kHasAlpha)
        outputSlots[O::kAlphaSlot] = inputSlots[I::kAlphaSlot];
      O::write(outputSlots, dst);
      src += I::kPixelBytes;
      dst += O::kPixelBytes;
    }
  }
};

} // namespace Orbel::CMM
