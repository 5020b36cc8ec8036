#pragma once
// The colour model of a value, a document or a host image, and the model of
// an ICC colour-space signature (the model of a channel set is with the
// channel sets).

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

// 'GRAY' Gray, 'RGB ' RGB, 'CMYK' CMYK, 'Lab ' Lab; every other space None.
ColorModel colorModelFromSignature(uint32_t signature);

} // namespace Orbel::DataStorage
