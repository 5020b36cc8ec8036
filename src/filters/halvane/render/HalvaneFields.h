#pragma once
// The light-effect filter's state that the render engine reads and writes.
// It is plain data: the engine's functions take it wherever they need "the
// filter", so they can run and be tested without the filter object that
// owns it. Each render area adds its own block of fields.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/elements/LightElement.h"
#include "filters/halvane/stardust/StarDustFields.h"
#include "filters/halvane/stardust/StrokeHistory.h"
#include "worker/RectList.h"
#include "worker/RectT.h"

#include <QMap>
#include <QSize>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Orbel::Document {
class WorkJobContext;
}

namespace Orbel::DataStorage {
class DataPyramid;
}

namespace Orbel::Document::Filters::ns_Halvane {

// The star-dust brush's own blocks come first, in its base.
struct HalvaneFields : StarDustFields {
  // Tool strokes: each stroke's option snapshot by stroke number (written by
  // the interface thread at the pen press, read by the work thread, both
  // under the mutex), the distance walked since the last dab, the 16-bit
  // coverage the soft dabs accumulate into, and the work context whose
  // enabled flag stops a walk (none: nothing cancels it).
  QMap<int, QMap<int, QVariant>> strokeParams;
  std::mutex strokeParamsMutex;
  float spacingCarry = 0.0f;
  DataStorage::DataChannel strokeCoverage{QSize(), DataStorage::ElementTypes::UInt16};
  const WorkJobContext* workContext = nullptr;

  // The effect being edited (interface thread only) and the one last
  // rendered (the render pass's change test).
  LightEffect currentEffect;
  LightEffect renderedEffect;

  // The hand-over to the work thread: the interface thread posts a copy of
  // currentEffect before it queues a render, the work thread renders a copy
  // of the posted one. The element list is shared between the copies; an
  // edit detaches it.
  void postEffect()
  {
    std::lock_guard<std::mutex> lock(postedEffectMutex);
    postedEffectRecord = currentEffect;
  }
  LightEffect postedEffect() const
  {
    std::lock_guard<std::mutex> lock(postedEffectMutex);
    return postedEffectRecord;
  }

  // The source layer (level 0 full size; not owned) and whether its alpha is
  // anything but opaque; the working planes, float Red, Green, Blue and
  // Alpha of the image size: the source in sRGB (cachePlane), the result the
  // view shows, what lies under the light in Pass Through, the light layer,
  // the star-dust layer and, while a stroke runs, the state before it
  // (strokeBasePlane; a mask stroke keeps the old mask in its Alpha). The
  // protective mask is a float channel, 1 where painted. cacheValid says
  // the planes were made from the current source.
  std::atomic<bool> cacheValid{false};
  DataStorage::DataPyramid* sourcePyramid = nullptr;
  bool sourceHasTransparency = false;
  DataStorage::PixelPlane cachePlane;
  DataStorage::PixelPlane resultPlane;
  DataStorage::PixelPlane underPlane;
  DataStorage::PixelPlane lightPlane;
  DataStorage::PixelPlane dustPlane;
  DataStorage::PixelPlane strokeBasePlane;
  DataStorage::DataChannel maskChannel{QSize(), DataStorage::ElementTypes::Float32};

  // Undo and redo of star-dust and mask strokes.
  StrokeHistory<DataStorage::PixelPlane> dustHistory;
  StrokeHistory<DataStorage::DataChannel> maskHistory;

private:
  mutable std::mutex postedEffectMutex;
  LightEffect postedEffectRecord;
};

} // namespace Orbel::Document::Filters::ns_Halvane
