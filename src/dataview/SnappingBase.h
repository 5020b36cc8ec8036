#pragma once
// What every view tool keeps for snapping while it drags a point: the
// window it snaps in, which axes the last snap caught and the wheel's nudge
// of a snapped coordinate. The search itself belongs to the window's
// overlays.

#include "worker/RectT.h"

namespace Orbel::DataView {

class ImageWindow;

// Snapping targets and modifiers.
enum SnapFlags : int {
  SnapImage = 0x001,
  SnapGrid = 0x002,
  SnapSelection = 0x004,
  SnapGuides = 0x008,
  SnapRects = 0x020,
  SnapPoints = 0x040,
  // Modifiers, always the tool's own.
  SnapCenters = 0x080,
  SnapNoX = 0x100,
  SnapNoY = 0x200,
};

class SnappingBase
{
public:
  SnappingBase() = default;
  SnappingBase(const SnappingBase&) = delete;
  SnappingBase& operator=(const SnappingBase&) = delete;
  virtual ~SnappingBase();

  // At the start of a drag.
  void ResetSnapping();
  // At the end or cancel of a drag.
  void HideSnapIndicator();
  // Only while exactly one axis is snapped: moves that coordinate off its
  // target by a pixel per 120 wheel units, never more than 5 pixels.
  void NudgeSnap(int wheelDelta);
  // The offset that moves p onto the nearest target within reach (the
  // caller adds it); (0, 0) when not attached.
  DPoint Snap(DPoint& p);

  // Set and cleared with the tool's own window pointer.
  ImageWindow* snapWindow = nullptr;
  // snapped[0] x, snapped[1] y: 1 when the last snap caught that axis.
  int snapped[2] = {0, 0};
  double nudgeX = 0;
  double nudgeY = 0;
};

} // namespace Orbel::DataView
