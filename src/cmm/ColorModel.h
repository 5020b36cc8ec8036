#pragma once
// The colour model of a value, a document or a host image, the model of a
// channel set and the model of an ICC colour-space signature.

#include <cstdint>

namespace Orbel::DataStorage {

enum ColorModel : int {
  ColorModelNone = 0, // a single channel without colour
  ColorModelGray = 1,
  ColorModelRGB = 2,
  ColorModelCMYK = 3,
  ColorModelLab = 4,
  ColorModelIndexed = 5,
};

class ChannelSet;

// The model of a set's colour channels: those lying within one model's set
// (exactly, for Gray and Indexed); None without colour channels or for a
// mix of models.
ColorModel colorModelOfChannels(ChannelSet set);

// 'GRAY' Gray, 'RGB ' RGB, 'CMYK' CMYK, 'Lab ' Lab; every other space None.
ColorModel colorModelFromSignature(uint32_t signature);

} // namespace Orbel::DataStorage
