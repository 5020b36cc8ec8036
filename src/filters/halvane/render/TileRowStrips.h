#pragma once
// Work over a rectangle cut into strips of whole tile rows, spread over the
// jobs pool. Strips hold disjoint tiles of every channel of the image size,
// so passes that read and write each channel only within their own strip
// never meet, and the pixels do not depend on which thread took a strip.

#include "worker/RectT.h"

#include <functional>

namespace Orbel {
class RectList;
}

namespace Orbel::DataStorage {
class PixelPlane;
class ProgressData;
} // namespace Orbel::DataStorage

namespace Orbel::Document::Filters::ns_Halvane {

// Runs pass(strip) for every strip of the rectangle (its part of one tile
// row), on at most DataStorage::tileWorkers() threads, each taking the next
// strip as it comes free: the light gathers in a few places, so equal
// shares would leave threads idle. With a record, its total becomes the
// strip count, every strip counts one step, and the cancel flag is polled
// before each strip.
void RunInTileRowStrips(const Orbel::Detail::RectT<int>& rect, DataStorage::ProgressData* progress,
                        const std::function<void(const Orbel::Detail::RectT<int>& strip)>& pass);

// destination.convertRegionsFrom(source, regions, offset), one tile row of
// the destination per job on the tile workers: the same calls on the same
// tile pieces, so the same bytes as the conversion in one piece.
void ConvertRegionsInTileRows(DataStorage::PixelPlane& destination, const DataStorage::PixelPlane& source,
                              const RectList& regions, const Orbel::Detail::PointT<int>& offset);

} // namespace Orbel::Document::Filters::ns_Halvane
