#include "dataview/ViewOverlays.h"

namespace Orbel::DataView {

ViewOverlays::ViewOverlays(ImageWindow* window) : m_window(window) {}

ViewOverlays::~ViewOverlays() = default;

void ViewOverlays::SetResolution(DPoint dpi)
{
  if (dpi.x == m_resolution.x && dpi.y == m_resolution.y)
    return;
  m_resolution = dpi;
  ++m_resolutionUpdates;
}

bool ViewOverlays::EffectiveSnapping(int, GPU::FastViewport*) const
{
  return false;
}

void ViewOverlays::SetGuideTool(GuideTool* tool)
{
  m_guideTool = tool;
}

void ViewOverlays::SetGuides(const std::vector<Guide>& guides)
{
  if (&guides != &m_guides)
    m_guides = guides;
  InvalidateGuides(true);
}

void ViewOverlays::InvalidateGuides(bool)
{
  ++m_guideUpdates;
}

void ViewOverlays::SetSnapRects(const std::vector<SnapRect>& rects)
{
  if (&rects != &m_snapRects)
    m_snapRects = rects;
  ++m_snapRectUpdates;
}

} // namespace Orbel::DataView
