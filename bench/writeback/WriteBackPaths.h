#pragma once
// The two paths of the write-back benchmark that have no library function
// of the same name in every build it is compared with: the stroke commit's
// conversion and the simulator's read-out of its image.

#include "datastorage/PixelPlane.h"
#include "filters/halvane/render/TileRowStrips.h"
#include "host/HostImage.h"
#include "host/HostImageFile.h"
#include "worker/RectList.h"

namespace HalvaneBench {

inline void commitConversion(Orbel::DataStorage::PixelPlane& layer, const Orbel::DataStorage::PixelPlane& result,
                             const Orbel::RectList& region)
{
  Orbel::Document::Filters::ns_Halvane::ConvertRegionsInTileRows(layer, result, region,
                                                                 Orbel::DataStorage::PixelPlane::Point(0, 0));
}

inline void hostReadOut(const Orbel::HostSim::HostImage& pixels, Orbel::HostSim::HostImageData& file)
{
  for (int p = 0; p < file.planeCount(); ++p)
    pixels.readPlane(p, file.planes[std::size_t(p)].data());
}

} // namespace HalvaneBench
