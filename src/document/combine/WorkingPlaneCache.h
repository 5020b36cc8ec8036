#pragma once
// Named scratch planes kept between compositing calls, so the non-separable
// blend modes and other compositing steps reuse their float working planes
// instead of allocating one per layer. The owner (whoever calls the
// combiner functions) keeps one cache per thread of compositing: there is
// no lock.

#include "datastorage/ChannelSet.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelPlane.h"

#include <QSize>
#include <QString>

#include <map>

namespace Orbel::Document {

class WorkingPlaneCache
{
public:
  using Map = std::map<QString, DataStorage::PixelPlane::ptr_t>;

  // One reference per entry; entries stay until the cache goes.
  Map planes;
};

// The plane stored under name plus the suffix of the element type ("_8bit",
// "_16bit", "_Float"; none for other codes), made with a zero channel of
// that type for each id of channels when absent. With exactSize the plane
// takes exactly the size, otherwise it only grows; a resize drops the
// content. Ids of channels that the plane lacks are added as zero channels;
// channels it has stay, whatever their type. The pointer is borrowed from
// the cache.
DataStorage::PixelPlane* GetWorkingPlane(WorkingPlaneCache& cache, const QString& name,
                                         DataStorage::ElementType elementType, const QSize& size,
                                         DataStorage::ChannelSet channels, bool exactSize);

} // namespace Orbel::Document
