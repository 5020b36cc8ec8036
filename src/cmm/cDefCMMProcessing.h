#pragma once
// The pixel processors that pixel storage, colour values and the view use to
// convert runs of pixels between two format words, and their factory.
//
// The dynamic processor picks one unpack and one pack function for the
// transform's two words when it is built and calls them for every pixel. Its
// converters read Lab as stored by pixel storage (float L, a, b as fractions
// of 65280), unlike the engine's own formatters, which read Lab in its units.

#include "cmm/cColorFormat.h"
#include "cmm/cProcessing.h"
#include "cmm/cXForm.h"

#include <cstdint>

namespace Orbel::DataStorage {

namespace Detail {

// Base classes shared with the compiled-in converters.
struct InputConvDo
{
};
struct OutputConvDo
{
};

struct sCommonConv : CMM::cColorFormat
{
  sCommonConv() = default;
  explicit sCommonConv(uint32_t word) : CMM::cColorFormat(word) {}
};

struct sInputConv : sCommonConv, InputConvDo
{
  // Null function (logged) for a byte size of 3 to 7.
  explicit sInputConv(uint32_t word);

  // Colour values from slot 0, a single colour value in slots 0 to 2; the
  // extra values from slot max(colour channels, 3).
  int firstExtraSlot() const { return colorChannels() > 3 ? colorChannels() : 3; }

  CMM::Detail::UnpackFn unpack = nullptr;
};

struct sOutputConv : sCommonConv, OutputConvDo
{
  // Null function (logged) for a byte size of 3 to 7.
  explicit sOutputConv(uint32_t word);

  // The extra values follow the colour values directly.
  int firstExtraSlot() const { return colorChannels(); }

  CMM::Detail::PackFn pack = nullptr;
};

// The unpack function of an input word and the pack function of an output
// word (null, with "Unsupported bytes size" on "lib.cmm", for bytes 3 to 7).
CMM::Detail::UnpackFn chooseUnpack(uint32_t word);
CMM::Detail::PackFn choosePack(uint32_t word);

} // namespace Detail

class cDefCMMProcessing final : public CMM::cProcessing,
                                public CMM::tDynamicProcessor<Detail::sInputConv, Detail::sOutputConv>
{
public:
  // Holds one count on the transform, which must not be null.
  explicit cDefCMMProcessing(const CMM::cXForm::ptr_t& transform);

  void process(const void* source, void* destination, int32_t count) const override;
};

// A new processor for the transform (not null), or null with "XForm not
// valid" for a transform without a pixel route and "Pixel format not
// supported" for a word with bit 12 or 13.
CMM::cProcessing::ptr_t makeCmmProcessor(const CMM::cXForm::ptr_t& xform);

} // namespace Orbel::DataStorage
