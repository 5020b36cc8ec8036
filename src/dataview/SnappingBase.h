#pragma once
// What every view tool keeps for snapping: the window it snaps in. The
// snap state and the snapping operations come with snapping.

namespace Orbel::DataView {

class ImageWindow;

class SnappingBase
{
public:
  SnappingBase() = default;
  SnappingBase(const SnappingBase&) = delete;
  SnappingBase& operator=(const SnappingBase&) = delete;
  virtual ~SnappingBase();

  // Set and cleared with the tool's own window pointer.
  ImageWindow* snapWindow = nullptr;
};

} // namespace Orbel::DataView
