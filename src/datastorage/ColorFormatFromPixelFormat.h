#pragma once
// The CMM format word of a pixel format: colour space, colour and extra
// channel counts, bytes per sample and the two order bits.

#include "datastorage/PixelFormat.h"

#include <cstdint>

namespace Orbel::DataStorage {

// The word, or 0 when the layout has none: no single colour space's
// channels (Gray, RGB, CMYK, Lab) standing together forward or reversed,
// extras not gathered on one side, an element type other than 8-bit,
// 16-bit or float, or mixed element types (with a critical message on
// "lib.cmm").
uint32_t colorFormatFromPixelFormat(const PixelFormat& format);

} // namespace Orbel::DataStorage
