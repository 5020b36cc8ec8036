#include "dataview/ViewOverlays.h"

#include "dataview/ImageWindow.h"
#include "dataview/Ruler.h"
#include "gpu/FastViewport.h"
#include "style/ExtendedPalette.h"
#include "style/StyleScale.h"

#include <QRect>
#include <QWidgetItem>

#include <cmath>

namespace Orbel::DataView {

namespace {

constexpr int kPenMode = 2;

} // namespace

ViewOverlays::ViewOverlays(ImageWindow* window) : m_window(window)
{
  ResetStyle(m_rulerStyle);
  m_verticalRuler = new Ruler(2, this, window);
  m_horizontalRuler = new Ruler(1, this, window);
  m_cornerWidget = new CornerWidget(this, window);
  m_verticalRuler->SetWindow(window);
  m_horizontalRuler->SetWindow(window);
  m_cornerWidget->SetWindow(window);
  SetUpDecorations(0);
  if (window->SecondViewport()) {
    SetUpDecorations(1);
    m_secondViewAttached = true;
  }
}

ViewOverlays::~ViewOverlays()
{
  // A connected decoration must leave its view before it goes.
  if (GPU::FastViewport* view = m_window->MasterViewport()) {
    for (GPU::Decoration* d : {&m_gridDeco[0], &m_pixelGridDeco[0], &m_guideDeco, &m_snapIndicator})
      if (view->IsConnected(d))
        view->DisconnectDecoration(d);
  }
  GPU::FastViewport* second = m_window->SecondViewport();
  if (second && m_secondViewAttached) {
    for (GPU::Decoration* d : {&m_gridDeco[1], &m_pixelGridDeco[1]})
      if (second->IsConnected(d))
        second->DisconnectDecoration(d);
  }
}

void ViewOverlays::SetUpDecorations(int view)
{
  GPU::FastViewport* viewport = m_window->Viewport(view);
  if (!viewport)
    return;
  auto setUp = [viewport](GPU::Decoration& d, int priority, auto addShapes) {
    d.Reset(kPenMode, false, priority, 1.0f);
    addShapes(d);
    d.UpdateBounds();
    viewport->ConnectDecoration(&d, 1, nullptr);
  };
  setUp(m_pixelGridDeco[view], 0, [](GPU::Decoration& d) {
    d.SetPenColor(Qt::black);
    d.AddLines(nullptr, 0, true, 1);
  });
  setUp(m_gridDeco[view], 2, [](GPU::Decoration& d) {
    d.SetPenColor(Qt::black);
    d.SetPenOpacity(0.8f);
    d.AddLines(nullptr, 0, true, 1);
    d.SetPenOpacity(0.4f);
    d.AddLines(nullptr, 0, true, 2);
  });
  if (view != 0)
    return;
  setUp(m_guideDeco, 2, [](GPU::Decoration& d) {
    d.SetPenColor(Qt::black);
    d.AddLines(nullptr, 0, true, 1);
  });
  setUp(m_snapIndicator, 3, [](GPU::Decoration& d) {
    d.SetPenColor(QColor(255, 0, 255));
    d.AddLines(nullptr, 0, true, 1);
  });
}

void ViewOverlays::ResetStyle(RulerStyle& style)
{
  style.background = Style::extendedColor(49, Qt::white);
  style.marks = Style::extendedColor(50, Qt::black);
  style.mouseMark = Style::extendedColor(51, QColor(136, 136, 136));
  style.units = 0;
}

double ViewOverlays::PixelsPerUnit(int units, double dpi, double imageSize)
{
  switch (units) {
  case 1:
    return dpi;
  case 2:
    return dpi / 25.4;
  case 3:
    return dpi / 2.54;
  case 4:
    return dpi / 72;
  case 5:
    return dpi / 6;
  case 6:
    return std::fabs(imageSize) <= 1e-6 ? 1.0 : imageSize * 0.01;
  default:
    return 1.0;
  }
}

void ViewOverlays::RepaintRulers()
{
  m_cornerWidget->Repaint();
  m_verticalRuler->Repaint();
  m_horizontalRuler->Repaint();
}

void ViewOverlays::SetResolution(DPoint dpi)
{
  if (dpi.x == m_resolution.x && dpi.y == m_resolution.y)
    return;
  m_resolution = dpi;
  RepaintRulers();
}

void ViewOverlays::SetColors(const RulerStyle& style)
{
  const RulerStyle& r = m_rulerStyle;
  if (style.background == r.background && style.marks == r.marks && style.mouseMark == r.mouseMark &&
      style.units == r.units)
    return;
  m_rulerStyle = style;
  RepaintRulers();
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

void ViewOverlays::InvalidateGuides(bool clearClip)
{
  if (clearClip)
    m_guideClipRect = Detail::RectT<double>(0, 0, 0, 0);
  UpdateGuides(0);
}

void ViewOverlays::SetGuidesShown(bool shown)
{
  if (shown == m_guidesShown)
    return;
  m_guidesShown = shown;
  InvalidateGuides(true);
}

void ViewOverlays::GetGuideStyle(LineStyle& style) const
{
  style.color = m_guideColor;
  style.stipple = m_guideStipple;
}

void ViewOverlays::SetSnapRects(const std::vector<SnapRect>& rects)
{
  if (&rects != &m_snapRects)
    m_snapRects = rects;
  ++m_snapRectUpdates;
}

void ViewOverlays::Update(bool rulers, bool grid, bool pixelGrid, bool guides)
{
  if (rulers)
    RepaintRulers();
  if (grid) {
    UpdateGrid(0);
    UpdateGrid(1);
  }
  if (pixelGrid) {
    UpdatePixelGrid(0);
    UpdatePixelGrid(1);
  }
  if (guides)
    UpdateGuides(0);
}

void ViewOverlays::SetRulerMarker(const QPoint& globalPos)
{
  m_verticalRuler->SetMarkerPos(globalPos);
  m_horizontalRuler->SetMarkerPos(globalPos);
}

void ViewOverlays::RetranslateRulers()
{
  m_verticalRuler->RetranslateUnits();
  m_horizontalRuler->RetranslateUnits();
}

int ViewOverlays::RulerThickness() const
{
  return int(13 * Style::scale());
}

void ViewOverlays::LayoutRulers(QRect& area)
{
  if (!m_rulersShown) {
    m_verticalRuler->hide();
    m_horizontalRuler->hide();
    m_cornerWidget->hide();
    return;
  }
  const int d = RulerThickness();
  const int left = area.left();
  const int top = area.top();
  // A widget item places no hidden widget, so they are shown first.
  m_cornerWidget->show();
  m_verticalRuler->show();
  m_horizontalRuler->show();
  QWidgetItem(m_cornerWidget).setGeometry(QRect(QPoint(left, top), QPoint(left + d - 2, top + d - 2)));
  QWidgetItem(m_horizontalRuler)
    .setGeometry(QRect(QPoint(left + d - 1, top), QPoint(area.right() - 2, top + d - 1)));
  area.setTop(top + d);
  QWidgetItem(m_verticalRuler)
    .setGeometry(QRect(QPoint(left, area.top() - 1), QPoint(left + d - 1, area.bottom() - 2)));
  area.setLeft(left + d);
  Update(true, true, true, true);
}

void ViewOverlays::UpdateGrid(int view)
{
  if (view == 0 || m_secondViewAttached)
    ++m_gridUpdates[view];
}

void ViewOverlays::UpdatePixelGrid(int view)
{
  if (view == 0 || m_secondViewAttached)
    ++m_pixelGridUpdates[view];
}

void ViewOverlays::UpdateGuides(int)
{
  ++m_guideUpdates;
}

} // namespace Orbel::DataView
