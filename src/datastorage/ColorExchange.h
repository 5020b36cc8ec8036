#pragma once
// The colour value that widgets, tools, gradients and documents hand to each
// other: a colour model, an optional profile (null: the model's default) and
// up to four channel values plus alpha, all floats from 0 to 1.

#include "cmm/CIE.h"
#include "cmm/ColorModel.h"
#include "cmm/cProcessing.h"
#include "cmm/cProfile.h"
#include "datastorage/PixelFormat.h"

#include <cstdint>

class QColor;

namespace Orbel::DataStorage {

class ColorExchange
{
public:
  // channel 0, no profile, values (0, 0, 0, 1, 0): an RGB value is opaque black.
  explicit ColorExchange(ColorModel model = ColorModelRGB);
  // RGB, no profile, the colour's red, green, blue and alpha fractions.
  explicit ColorExchange(const QColor& color);
  // Lab, no profile, L / 100 and a, b as (v + 128) / 255.99609375, opaque.
  explicit ColorExchange(const CMM::sCIELab& lab);
  // The colour of one pixel of the format (null data: values 0, alpha 1).
  ColorExchange(const PixelFormat& format, const CMM::cProfile::ptr_t& profile, const void* pixel);
  ColorExchange(const ColorExchange& other) = default;
  ColorExchange& operator=(const ColorExchange& other) = default;

  void swap(ColorExchange& other);

  // The float format of the value's own channels in ascending id order,
  // which is the order of `values`.
  PixelFormat pixelFormat() const;

  // Writes the colour as one pixel of the target format in the target
  // profile (null: the target model's default).
  void toPixel(const PixelFormat& targetFormat, const CMM::cProfile::ptr_t& targetProfile,
               void* destination) const;

  // The colour as red, green, blue and alpha in the target profile (null:
  // the default RGB profile); components limited to 0..1.
  QColor toQColor(const CMM::cProfile::ptr_t& targetProfile) const;

  // Writes this colour into `other`'s values, in its model, channel and
  // profile.
  void convertTo(ColorExchange& other) const;

  // Same model and channel, the model's values exactly equal (alpha left out
  // on request) and the same profile, a missing one standing for the
  // model's default. Indexed colours are never equal.
  bool isEqual(const ColorExchange& other, bool ignoreAlpha) const;

  ColorModel colorModel = ColorModelRGB;
  // For model 0 the id of the single channel (32 when a pixel had no
  // extra channel); 0 otherwise.
  int32_t channel = 0;
  CMM::cProfile::ptr_t profile;
  // Lab: L / 100 and a, b as (v + 128) / 255.99609375, so 65535 times a
  // value is its 16-bit encoding. Float Lab pixels hold a and b as fractions
  // of 65280 instead: the value rescales them where it meets one.
  float values[5] = {0.0f, 0.0f, 0.0f, 1.0f, 0.0f};
};

// The model of a set's colour channels: those lying within one model's set
// (exactly, for Gray and Indexed); None without colour channels or for a
// mix of models.
ColorModel colorModelOfChannels(ChannelSet set);

// The profile manager's default profile of the model (null for model 0, or
// once the manager is gone).
CMM::cProfile::ptr_t DefaultProfile(ColorModel model);

// The processor that converts pixels of the source format and profile into
// the target's, or null when nothing is to convert (same model and profile,
// a side without a colour model) or no conversion can be made (a layout
// without a format word, no transform between the profiles). A side with a
// model and no profile receives the model's default profile. Intent and
// proof intent -1 mean perceptual and absolute colorimetric, flags -1 none.
CMM::cProcessing::ptr_t createColorConversion(const PixelFormat& sourceFormat, CMM::cProfile::ptr_t& sourceProfile,
                                              const PixelFormat& targetFormat, CMM::cProfile::ptr_t& targetProfile,
                                              int intent, int proofIntent, uint32_t flags);

} // namespace Orbel::DataStorage
