#pragma once
// Halving a rectangle of one channel into another channel of the same element
// type: how a pyramid level coarser than the active one is rebuilt from the
// next finer level.
//
// Both functions take the destination rectangle `dst` and the source
// rectangle `src`, each in its own channel's pixels, and require
// dst == {src.left / 2, src.top / 2, (src.right + 1) / 2, (src.bottom + 1) / 2}.
// src starts on even coordinates and lies inside the source channel, dst
// inside the destination; an odd right or bottom edge (the image border)
// leaves 2 x 1, 1 x 2 or 1 x 1 blocks. Constant source tiles are written as
// their value without reading elements. Element types -1 to -4 only; any
// other type, a broken precondition or channels of different types give
// false with nothing written.

#include "worker/RectT.h"

namespace Orbel {
namespace DataStorage {

class DataChannel;

// Each destination element is the mean of its 2 x 2 source block (of the
// part of it inside src): integers round half up, floats sum in row order
// and scale by 0.25 (0.5 for a pair); a lone corner element is copied.
bool downsampleAverage(DataChannel& destination, const DataChannel& source, const Detail::RectT<int>& dst,
                       const Detail::RectT<int>& src);

// Each destination element is one element of its block, copied bit for bit,
// so indices are never blended: for values below 65536 the block's top-right
// element (the right one of a row pair, the lower one of a column pair).
bool downsamplePick(DataChannel& destination, const DataChannel& source, const Detail::RectT<int>& dst,
                    const Detail::RectT<int>& src);

// downsampleAverage (average set) or downsamplePick into a channel that
// holds only part of the destination: destination tile (x, y) is tile
// (x - originX, y - originY) of `part`. How a large rectangle is halved in
// pieces, each into a small channel of its own, before its tiles are shared
// into the destination. Streaming, the averaged 8-bit tiles are stored past
// the cache (for a part too large to be read from it soon); the same values.
bool downsampleIntoPart(DataChannel& part, const DataChannel& source, const Detail::RectT<int>& dst,
                        const Detail::RectT<int>& src, bool average, int originX, int originY,
                        bool streaming = false);

} // namespace DataStorage
} // namespace Orbel
