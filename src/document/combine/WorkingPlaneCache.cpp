#include "document/combine/WorkingPlaneCache.h"

#include <algorithm>

namespace Orbel::Document {

using namespace DataStorage;

namespace {

QString keySuffix(ElementType type)
{
  switch (type) {
  case -1:
    return QStringLiteral("_8bit");
  case -2:
    return QStringLiteral("_16bit");
  case -3:
    return QStringLiteral("_Float");
  default:
    return QString();
  }
}

} // namespace

PixelPlane* GetWorkingPlane(WorkingPlaneCache& cache, const QString& name, ElementType elementType,
                            const QSize& size, ChannelSet channels, bool exactSize)
{
  PixelPlane::ptr_t& slot = cache.planes[name + keySuffix(elementType)];
  if (!slot)
    slot = new PixelPlane(channels, elementType, size);

  PixelPlane* plane = slot.get();
  if (exactSize) {
    if (plane->size() != size)
      plane->resize(size, false);
  } else if (size.width() > plane->width() || size.height() > plane->height()) {
    plane->resize(QSize(std::max(size.width(), plane->width()), std::max(size.height(), plane->height())), false);
  }

  for (ChannelId id = channels.first(); id >= 0; id = channels.next(id))
    if (!plane->hasChannel(id))
      plane->addChannel(id, elementType);
  return plane;
}

} // namespace Orbel::Document
