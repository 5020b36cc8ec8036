#pragma once
// What an image window draws over its image: the guides, the document's
// resolution for the rulers and the outlines of the layers (the rectangle
// targets of snapping). The document feeds it; the window owns it.
//
// This form keeps the values the document sets and reads; drawing, rulers,
// grid and snapping come with the view overlays proper.

#include "dataview/Guide.h"
#include "worker/RectT.h"

#include <vector>

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::DataView {

class GuideTool;
class ImageWindow;

class ViewOverlays
{
public:
  // x0, y0, x1, y1 in image pixels.
  using SnapRect = Detail::RectT<double>;

  explicit ViewOverlays(ImageWindow* window);
  ViewOverlays(const ViewOverlays&) = delete;
  ViewOverlays& operator=(const ViewOverlays&) = delete;
  ~ViewOverlays();

  ImageWindow* Window() const { return m_window; }

  // Dots per inch, horizontal and vertical; (72, 72) at construction.
  DPoint Resolution() const { return m_resolution; }
  // Stores both values unless they are the stored ones (then the rulers
  // need no repaint).
  void SetResolution(DPoint dpi);

  GuideTool* GetGuideTool() const { return m_guideTool; }
  void SetGuideTool(GuideTool* tool);

  // The guide list for reading and writing; a writer calls InvalidateGuides.
  std::vector<Guide>& Guides() { return m_guides; }
  std::vector<Guide>& GuideList() { return m_guides; }
  const std::vector<Guide>& Guides() const { return m_guides; }
  // Replaces the list (unless it is this list) and redraws the guides.
  void SetGuides(const std::vector<Guide>& guides);
  void InvalidateGuides(bool clearClip);

  // Whether a snapping target selected by mask is active in the viewport;
  // none is before snapping exists.
  bool EffectiveSnapping(int mask, GPU::FastViewport* viewport) const;

  const std::vector<SnapRect>& SnapRects() const { return m_snapRects; }
  // Replaces the layer outlines (unless the list is this list).
  void SetSnapRects(const std::vector<SnapRect>& rects);

  // Times SetResolution changed the values (the rulers' repaints).
  int ResolutionUpdates() const { return m_resolutionUpdates; }
  // Times the guides were redrawn.
  int GuideUpdates() const { return m_guideUpdates; }
  // Times the layer outlines were replaced.
  int SnapRectUpdates() const { return m_snapRectUpdates; }

private:
  ImageWindow* const m_window;
  DPoint m_resolution{72, 72};
  GuideTool* m_guideTool = nullptr;
  std::vector<Guide> m_guides;
  std::vector<SnapRect> m_snapRects;
  int m_resolutionUpdates = 0;
  int m_guideUpdates = 0;
  int m_snapRectUpdates = 0;
};

} // namespace Orbel::DataView
