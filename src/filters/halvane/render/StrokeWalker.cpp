#include "filters/halvane/render/StrokeWalker.h"

#include "document/jobs/WorkJobContext.h"
#include "filters/halvane/stardust/BrushStamp.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/stardust/StarDustBrush.h"
#include "filters/halvane/stardust/StarDustParams.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

// Without a work context nothing can cancel the walk.
bool workEnabled(const HalvaneFields& filter) {
  return !filter.workContext || filter.workContext->IsEnabled();
}

} // namespace

void StrokeSegment(HalvaneFields& filter, const ToolStrokeJob& previous, const ToolStrokeJob& current) {
  WalkStrokeSegment(filter, previous, current, StampBrushDab);
}

void WalkStrokeSegment(HalvaneFields& filter, const ToolStrokeJob& previous, const ToolStrokeJob& current,
                       const DabStamp& stamp) {
  if (previous.x == current.x && previous.y == current.y)
    return;
  const float step = std::max(0.5f, static_cast<float>(current.size) * current.spacing);
  const double dx = current.x - previous.x;
  const double dy = current.y - previous.y;
  const float dist = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  float acc = filter.spacingCarry + dist;
  if (acc < step) {
    filter.spacingCarry = acc;
    return;
  }
  // Start behind the previous position by the distance already walked, so
  // the first new dab lies one step after the last dab along the path.
  const double dirX = dx / static_cast<double>(dist);
  const double dirY = dy / static_cast<double>(dist);
  double px = previous.x - static_cast<double>(filter.spacingCarry) * dirX;
  double py = previous.y - static_cast<double>(filter.spacingCarry) * dirY;
  ToolStrokeJob dab = current;
  do {
    if (!workEnabled(filter))
      return;
    acc -= step;
    px += static_cast<double>(step) * dirX;
    py += static_cast<double>(step) * dirY;
    dab.x = px;
    dab.y = py;
    stamp(filter, dab);
  } while (acc >= step);
  filter.spacingCarry = acc;
}

void StampBrushDab(HalvaneFields& filter, const ToolStrokeJob& job) {
  const float x = static_cast<float>(job.x);
  const float y = static_cast<float>(job.y);
  const float radius = static_cast<float>(job.size) * 0.5f;
  switch (job.toolKind) {
  case kToolEraser:
  case kToolMaskBrush:
  case kToolMaskEraser:
    StampMaskDab(filter, filter.strokeCoverage, x, y, radius, job.hardness);
    break;
  case kToolStarDust: {
    StarDustParams params;
    {
      // The interface thread writes a new stroke's snapshot under this lock;
      // the particles are drawn after it is released.
      std::lock_guard<std::mutex> lock(filter.strokeParamsMutex);
      const auto it = filter.strokeParams.constFind(job.strokeNumber);
      params = StarDustParams::fromSnapshot(it == filter.strokeParams.constEnd() ? QMap<int, QVariant>() : *it);
    }
    brushDustDraw(filter, params, filter.dustStrokePlane, x, y, radius);
    break;
  }
  default:
    break;
  }
}

} // namespace Orbel::Document::Filters::ns_Halvane
