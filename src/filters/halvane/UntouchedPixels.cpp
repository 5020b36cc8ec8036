#include "filters/halvane/UntouchedPixels.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/Halvane.h"
#include "filters/halvane/HalvaneFields.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using DataStorage::DataChannel;
namespace Ids = DataStorage::ChannelIds;
namespace Types = DataStorage::ElementTypes;

// A float alpha channel of the size, or null.
const DataChannel* alphaOf(const DataStorage::PixelPlane& plane, const QSize& size)
{
  if (plane.size() != size || plane.channelType(Ids::Alpha) != Types::Float32)
    return nullptr;
  return plane.channel(Ids::Alpha);
}

} // namespace

DataChannel UntouchedPixels(const HalvaneFields& filter)
{
  const QSize size = filter.cachePlane.size();
  DataChannel untouched(size, Types::UInt8);
  const DataStorage::ChannelSet ids = filter.cachePlane.channels();
  if (size.isEmpty() || filter.resultPlane.size() != size || filter.resultPlane.channels() != ids || ids == 0)
    return untouched;
  std::vector<std::pair<const DataChannel*, const DataChannel*>> compared;
  for (int id = ids.first(); id >= 0; id = ids.next(id)) {
    if (filter.cachePlane.channelType(id) != filter.resultPlane.channelType(id))
      return untouched;
    compared.emplace_back(filter.cachePlane.channel(id), filter.resultPlane.channel(id));
  }
  // Outside Pass Through the light layer is the light alone, so its alpha
  // is its coverage; in Pass Through it holds what lies under the light too.
  const LightEffect& effect = filter.renderedEffect;
  const bool byCoverage = effect.showBackground && effect.layerMode != kBlendPassThrough;
  const DataChannel* light = byCoverage ? alphaOf(filter.lightPlane, size) : nullptr;
  const DataChannel* dust = byCoverage ? alphaOf(filter.dustPlane, size) : nullptr;

  std::array<std::uint8_t, DataChannel::TileElements> own;
  for (int n = 0; n < untouched.tileCount(); ++n) {
    const Orbel::Detail::RectT<int> valid = untouched.tileValidRect(n);
    own.fill(255);
    for (const auto& pair : compared) {
      DataChannel::TileReadOnly before(pair.first, n), after(pair.second, n);
      if (before.tile() == after.tile())
        continue; // one tile, the same bits
      const int bytes = pair.first->elementSize();
      for (int y = valid.top; y < valid.bottom; ++y)
        for (int x = valid.left; x < valid.right; ++x) {
          const int at = pair.first->elementOffset(x, y);
          if (std::memcmp(before.data() + at, after.data() + at, std::size_t(bytes)) != 0)
            own[std::size_t(at / bytes)] = 0;
        }
    }
    if (light && dust) {
      DataChannel::TileReadOnly lightTile(light, n), dustTile(dust, n);
      const auto* lightAlpha = reinterpret_cast<const float*>(lightTile.data());
      const auto* dustAlpha = reinterpret_cast<const float*>(dustTile.data());
      for (int i = 0; i < DataChannel::TileElements; ++i)
        if (lightAlpha[i] == 0.0f && dustAlpha[i] == 0.0f)
          own[std::size_t(i)] = 255;
    }
    DataChannel::TileReadWrite out(&untouched, n, DataChannel::QuickTest, DataChannel::Access::Overwrite);
    std::memcpy(out.data(), own.data(), own.size());
  }
  return untouched;
}

} // namespace Orbel::Document::Filters::ns_Halvane

namespace Orbel::Document::Filters {

DataStorage::DataChannel Halvane::UntouchedPixels() const
{
  return ns_Halvane::UntouchedPixels(fields);
}

} // namespace Orbel::Document::Filters
