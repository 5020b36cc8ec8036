#include "plugin/HostImage.h"

#include "RPC/GlueImage.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataPyramid.h"

namespace Orbel {
namespace Plugin {

using DataStorage::ChannelId;
using DataStorage::PixelFormat;
using DataStorage::PixelPlane;

bool getFromHost(PixelPlane& plane, const Detail::RectT<int>& rect, bool withTransparency)
{
  const PixelFormat format = Glue::hostPixelFormat(withTransparency);
  if (format.isEmpty())
    return false;
  const Detail::RectT<int> whole = Glue::hostImageRect();
  const Detail::RectT<int> area = rect.isEmpty() ? whole : rect.intersected(whole);
  if (area.isEmpty())
    return false;

  PixelPlane fresh(format, QSize(area.width(), area.height()), Glue::hostColorProfile());
  plane.swap(fresh);
  // The format's entries are in ascending id order.
  for (int i = 0; i < format.count; ++i) {
    const ChannelId id = format.channels[i].id;
    DataStorage::DataChannel* channel = plane.writableChannel(id);
    if (!channel || !Glue::loadPlane(*channel, id, area))
      return false;
  }
  return true;
}

bool putImageToHost(const PixelPlane& plane, const Detail::RectT<int>& rect)
{
  const DataStorage::ChannelSet ids = plane.channels(DataStorage::ChannelSets::All);
  for (ChannelId id = 1; id <= DataStorage::ChannelIds::Last; ++id) {
    if (!(ids >> id & 1u))
      continue;
    if (!Glue::putChannel(*plane.channel(id), id, rect))
      return false;
  }
  return true;
}

bool writeResultToHost(DataStorage::DataPyramid& result)
{
  const PixelFormat format = Glue::hostPixelFormat(false);
  if (format.isEmpty())
    return false;
  const Detail::RectT<int> whole = Glue::hostImageRect();
  // A composite that is missing or not the host's size would overwrite the
  // host's image with blank or shifted pixels: nothing is written then.
  const QSize size = result.size();
  if (result.levelCount() == 0 || size != QSize(whole.width(), whole.height()))
    return false;
  PixelPlane plane(format, size, Glue::hostColorProfile());
  plane.convertFromPyramid(result, PixelPlane::Rect(0, 0, size.width(), size.height()), PixelPlane::Point(0, 0));
  return putImageToHost(plane, whole);
}

} // namespace Plugin
} // namespace Orbel
