#pragma once
// Nearest-neighbour resampling of a channel rectangle onto another channel
// at any scale: how a pyramid level finer than the active one is rebuilt
// from the next coarser level, and how thumbnails are brought near their
// size.

#include "worker/RectT.h"

namespace Orbel {
namespace DataStorage {

class DataChannel;

// Maps the rectangle `src` of the source onto the rectangle `dst` of the
// destination (both unclipped, each in its own channel's pixels), sampling
// at element centres: destination column x reads source column
// src.left + round((x - dst.left + 0.5) * src.width / dst.width - 0.5),
// rounded half away from zero in single precision, rows alike. Elements are
// copied bit for bit. Only destination elements inside dst and inside the
// destination channel whose sample lies inside both src and the source
// channel change; destination areas whose source footprint is constant
// become fills (whole tiles the pool's tiles). Both channels must hold the
// same element type, -1 to -4; otherwise false with nothing written.
bool resampleChannel(DataChannel& destination, const DataChannel& source, const Detail::RectT<int>& dst,
                     const Detail::RectT<int>& src);

} // namespace DataStorage
} // namespace Orbel
