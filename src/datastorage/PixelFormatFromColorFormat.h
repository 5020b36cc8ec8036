#pragma once
// The pixel layout a CMM format word describes, as the pixel storage names
// it: how plane conversions lay out the rows they hand to a processor.

#include "datastorage/PixelFormat.h"

#include <cstdint>

namespace Orbel::DataStorage {

// One entry per channel of the word's colour space (plus Alpha for exactly
// one extra channel), all of the word's element type, stored in the order
// the order bits give; no padding. An empty format for a word with the
// flavour bit (with a critical message on "lib.cmm"), a bytes field of 3 or
// more, or a colour space without channels here.
PixelFormat pixelFormatFromColorFormat(uint32_t word);

} // namespace Orbel::DataStorage
