#include "dataview/SnappingBase.h"

#include "dataview/AbstractTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"

#include <algorithm>

namespace Orbel::DataView {

SnappingBase::~SnappingBase() = default;

void SnappingBase::ResetSnapping()
{
  snapped[0] = snapped[1] = 0;
  nudgeX = nudgeY = 0;
}

void SnappingBase::HideSnapIndicator()
{
  if (snapWindow)
    snapWindow->Overlays()->HideSnapIndicator();
}

void SnappingBase::NudgeSnap(int wheelDelta)
{
  if (snapped[0] + snapped[1] != 1)
    return;
  double& nudge = snapped[0] ? nudgeX : nudgeY;
  nudge = std::clamp(nudge + wheelDelta / 120.0, -5.0, 5.0);
}

DPoint SnappingBase::Snap(DPoint& p)
{
  if (!snapWindow)
    return DPoint{0, 0};
  ViewOverlays* overlays = snapWindow->Overlays();
  // The modifier bits come from the tool alone.
  int toolMask = 0x3FF;
  if (auto* tool = dynamic_cast<AbstractTool*>(this))
    toolMask = tool->SnapMask();
  const int mask = (overlays->SnapMask() | 0x380) & toolMask;
  const DPoint d = overlays->Snap(p, snapped, mask);
  nudgeX *= snapped[0];
  nudgeY *= snapped[1];
  return DPoint{d.x - nudgeX, d.y - nudgeY};
}

} // namespace Orbel::DataView
