#include "dataview/ViewOverlays.h"

#include "dataview/ImageWindow.h"
#include "dataview/MouseInfoPanel.h"
#include "dataview/Ruler.h"
#include "dataview/SnappingBase.h"
#include "gpu/FastViewport.h"
#include "style/ExtendedPalette.h"
#include "style/StyleScale.h"

#include <QRect>
#include <QWidgetItem>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Orbel::DataView {

namespace {

using DRect = Detail::RectT<double>;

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

void ViewOverlays::MoveOrigin(const QPoint& origin)
{
  m_origin = origin;
  RepaintRulers();
  UpdateGrid(0);
  UpdateGrid(1);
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

ViewOverlays::SnapHint::SnapHint() : distX(DBL_MAX), distY(DBL_MAX) {}

bool ViewOverlays::HasSnapTargets(int toolMask, GPU::FastViewport* master) const
{
  const int m = toolMask & m_snapMask;
  if (!m_snappingOn || m == 0)
    return false;
  if ((m & SnapGrid) && m_gridShown)
    return true;
  if ((m & SnapImage) && master) {
    const ISize size = master->BaseImageSize();
    if (size.width > 0 && size.height > 0)
      return true;
  }
  if ((m & SnapGuides) && m_guidesShown && !m_guides.empty())
    return true;
  if ((m & SnapFlags::SnapRects) && !m_snapRects.empty())
    return true;
  if ((m & SnapFlags::SnapPoints) && !m_snapPoints.empty())
    return true;
  if ((m & SnapSelection) && master) {
    const auto b = master->SelectionBounds();
    if (b.left < b.right && b.top < b.bottom)
      return true;
  }
  return false;
}

// One search: the point, the best point so far, the per-axis thresholds
// (shrinking to the best distance) and the hints.
struct ViewOverlays::Search
{
  using Box = Detail::RectT<double>;

  DPoint p;
  DPoint b;
  double t[2];
  int accepted[2] = {0, 0};
  int* snapped;
  int mask;
  SnapHint* hints;

  // Axis 0 is x (hint 1), axis 1 is y (hint 0).
  SnapHint& hint(int axis) { return hints[axis == 0 ? 1 : 0]; }

  void candidate(int axis, double c, const Box& box)
  {
    const double d = std::fabs(c - (axis == 0 ? p.x : p.y));
    if (d > t[axis])
      return;
    (axis == 0 ? b.x : b.y) = c;
    SnapHint& h = hint(axis);
    if (accepted[axis]++ == 0 || d < t[axis]) {
      snapped[axis] = 1;
      t[axis] = d;
      h.box = box;
      (axis == 0 ? h.distX : h.distY) = d;
      h.kind = axis == 0 ? 1 : 0;
      return;
    }
    // A tie: the indicator spans both targets.
    if (axis == 0) {
      const double lo = std::min({h.box.left, h.box.right, box.left, box.right});
      const double hi = std::max({h.box.left, h.box.right, box.left, box.right});
      h.box.left = lo;
      h.box.right = hi;
    } else {
      const double lo = std::min({h.box.top, h.box.bottom, box.top, box.bottom});
      const double hi = std::max({h.box.top, h.box.bottom, box.top, box.bottom});
      h.box.top = lo;
      h.box.bottom = hi;
    }
  }

  void rect(const Box& r)
  {
    const bool centres = (mask & SnapCenters) != 0;
    if (!(mask & SnapNoX)) {
      for (double c : {r.left, r.right})
        candidate(0, c, Box(c, r.top, c, r.bottom));
      if (centres) {
        const double c = (r.left + r.right) / 2;
        candidate(0, c, Box(c, r.top, c, r.bottom));
      }
    }
    if (!(mask & SnapNoY)) {
      for (double c : {r.top, r.bottom})
        candidate(1, c, Box(r.left, c, r.right, c));
      if (centres) {
        const double c = (r.top + r.bottom) / 2;
        candidate(1, c, Box(r.left, c, r.right, c));
      }
    }
  }

  void grid(int axis, double step, double origin)
  {
    const double v = axis == 0 ? p.x : p.y;
    double k = std::trunc((v - origin) / step);
    if (origin > v)
      k -= 1;
    for (double c : {k * step + origin, (k + 1) * step + origin})
      candidate(axis, c, axis == 0 ? Box(c, p.y, c, p.y) : Box(p.x, c, p.x, c));
  }

  void obliqueGuide(const Guide& g)
  {
    const double ux0 = g.sx1 - g.sx0;
    const double uy0 = g.sy1 - g.sy0;
    if (std::fabs(ux0) <= 1e-6 && std::fabs(uy0) <= 1e-6)
      return;
    if ((mask & SnapNoX) && (mask & SnapNoY))
      return;
    const double len = std::hypot(ux0, uy0);
    const double ux = ux0 / len;
    const double uy = uy0 / len;
    const double along = (p.x - g.sx0) * ux + (p.y - g.sy0) * uy;
    const DPoint f{g.sx0 + along * ux, g.sy0 + along * uy};
    const double S = std::hypot(f.x - p.x, f.y - p.y);
    const double Q = std::min({t[0], t[1], hints[1].distX, hints[0].distY});
    SnapHint& h = hints[2];
    if (h.distX == DBL_MAX && h.distY == DBL_MAX) {
      if (S > Q)
        return;
      snapped[0] = std::fabs(ux) > 1e-6 ? 1 : 0;
      snapped[1] = std::fabs(uy) > 1e-6 ? 1 : 0;
    } else {
      const double limit = std::min(Q, std::hypot(h.distX, h.distY));
      if (S > limit)
        return;
      if (S == limit) {
        b = f;
        return;
      }
    }
    t[0] = std::fabs(f.x - p.x);
    t[1] = std::fabs(f.y - p.y);
    h.box = Box(g.sx0, g.sy0, g.sx1, g.sy1);
    h.distX = t[0];
    h.distY = t[1];
    h.kind = 2;
    b = f;
  }
};

DPoint ViewOverlays::Snap(const DPoint& p, int snapped[2], int mask)
{
  snapped[0] = snapped[1] = 0;
  for (SnapHint& h : m_hints)
    h = SnapHint();
  GPU::FastViewport* master = m_window->MasterViewport();
  if (!master)
    return DPoint{0, 0};
  const double zoom = master->Zoom();
  Search s{p, p, {5 / zoom, 5 / zoom}, {0, 0}, snapped, mask, m_hints};
  const ISize size = master->BaseImageSize();

  if (mask & SnapImage)
    s.rect(Search::Box(0, 0, size.width, size.height));
  if ((mask & SnapGrid) && m_gridShown) {
    const double dpi[2] = {m_resolution.x, m_resolution.y};
    const double extent[2] = {double(size.width), double(size.height)};
    const double origin[2] = {double(m_origin.x()), double(m_origin.y())};
    for (int axis = 0; axis < 2; ++axis) {
      if (mask & (axis == 0 ? SnapNoX : SnapNoY))
        continue;
      const double step = PixelsPerUnit(m_gridUnits, dpi[axis], extent[axis]) * m_gridSpacing / m_gridSubdivisions;
      s.grid(axis, step, origin[axis]);
    }
  }
  if (mask & SnapFlags::SnapRects)
    for (const SnapRect& r : m_snapRects)
      s.rect(r);
  if (mask & SnapSelection) {
    const auto sel = master->SelectionBounds();
    s.rect(Search::Box(sel.left, sel.top, sel.right, sel.bottom));
  }
  if (mask & SnapFlags::SnapPoints) {
    const std::vector<DPoint>& q = m_snapPoints;
    if (q.size() == 4 && q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x) {
      s.rect(Search::Box(q[0].x, q[0].y, q[2].x, q[2].y));
    } else {
      for (const DPoint& pt : q) {
        const Search::Box box(pt.x, pt.y, pt.x, pt.y);
        if (!(mask & SnapNoX))
          s.candidate(0, pt.x, box);
        if (!(mask & SnapNoY))
          s.candidate(1, pt.y, box);
      }
    }
  }
  if ((mask & SnapGuides) && m_guidesShown) {
    for (const Guide& g : m_guides) {
      if (g.angle == kDraggedGuide)
        continue;
      const double a = std::fabs(double(g.angle));
      const Search::Box box(g.sx0, g.sy0, g.sx1, g.sy1);
      if (std::fabs(a - 90) <= 1e-6) {
        if (!(mask & SnapNoX))
          s.candidate(0, g.sx0, box);
      } else if (a <= 1e-6 || std::fabs(a - 180) <= 1e-6) {
        if (!(mask & SnapNoY))
          s.candidate(1, g.sy0, box);
      } else {
        s.obliqueGuide(g);
      }
    }
  }
  // Each indicator line reaches from its target to the snapped point.
  if (s.accepted[0]) {
    SnapHint& h = m_hints[1];
    h.box.top = std::min(h.box.top, s.b.y);
    h.box.bottom = std::max(h.box.bottom, s.b.y);
  }
  if (s.accepted[1]) {
    SnapHint& h = m_hints[0];
    h.box.left = std::min(h.box.left, s.b.x);
    h.box.right = std::max(h.box.right, s.b.x);
  }
  if (m_snappingOn)
    ShowSnapIndicator(s.t);
  return DPoint{s.b.x - p.x, s.b.y - p.y};
}

void ViewOverlays::ShowSnapIndicator(const double t[2])
{
  GPU::FastViewport* master = m_window->MasterViewport();
  const double zoom = master->Zoom();
  m_lineScratch.clear();
  auto add = [&](double x0, double y0, double x1, double y1) {
    m_lineScratch.push_back(master->ImageToView(DPoint{x0, y0}, nullptr));
    m_lineScratch.push_back(master->ImageToView(DPoint{x1, y1}, nullptr));
  };
  for (const SnapHint& h : m_hints) {
    if (h.distX == DBL_MAX && h.distY == DBL_MAX)
      continue;
    const bool onX = std::fabs(h.distX - t[0]) <= 1e-6;
    const bool onY = std::fabs(h.distY - t[1]) <= 1e-6;
    Detail::RectT<double> box = h.box;
    if (h.kind == 1 && onX) {
      // A point target gets a line of 100 screen pixels.
      if (std::fabs(box.bottom - box.top) < 5 / zoom) {
        box.top -= 50 / zoom;
        box.bottom += 50 / zoom;
      }
      add(box.left, box.top, box.right, box.bottom);
    } else if (h.kind == 0 && onY) {
      if (std::fabs(box.right - box.left) < 5 / zoom) {
        box.left -= 50 / zoom;
        box.right += 50 / zoom;
      }
      add(box.left, box.top, box.right, box.bottom);
    } else if (h.kind == 2 && onX && onY) {
      add(box.left, box.top, box.right, box.bottom);
    }
  }
  m_snapIndicator.SetVisible(true);
  m_snapIndicator.BeginUpdate();
  m_snapIndicator.SetLines(1, m_lineScratch.data(), m_lineScratch.size());
  m_snapIndicator.EndUpdate();
}

void ViewOverlays::HideSnapIndicator()
{
  m_snapIndicator.SetVisible(false);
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

MouseInfoPanel* ViewOverlays::MouseInfo(bool create)
{
  if (!m_mouseInfo && create)
    m_mouseInfo = new MouseInfoPanel(this, m_window);
  return m_mouseInfo;
}

namespace {

// View pixels per grid unit of an axis: z pixels per image pixel, extent
// the image's view size on that axis (percent).
double gridUnitPixels(int units, double dpi, double z, double extent)
{
  switch (units) {
  case 0:
    return z;
  case 1:
  case 2:
  case 3:
  case 4:
  case 5:
    return ViewOverlays::PixelsPerUnit(units, dpi, 0) * z;
  case 6:
    return std::fabs(extent) <= 1e-6 ? 1.0 : extent * 0.01;
  default:
    return 1.0;
  }
}

// The minor divisions of a major step of m view pixels (m >= 5): as many
// as asked when each is wider than 5 pixels, else the largest divisor of
// the count from its half down that still is.
int minorDivisions(double m, int s)
{
  if (m / s > 5)
    return s;
  if (s < 4)
    return 1;
  for (int d = s / 2; d >= 2; --d)
    if (s % d == 0 && m / d > 5)
      return d;
  return 1;
}

} // namespace

void ViewOverlays::GridAxis(bool vertical, double f, double origin, double start, double end, double lo,
                            double hi)
{
  // lo..hi: the view extent the lines span; start..end: the image's view
  // extent on the axis, which the lines stay inside.
  double m = f * m_gridSpacing;
  // A spacing of no length would never advance.
  if (!(m > 0) || !std::isfinite(m))
    return;
  const double o = origin + start;
  const double k = std::min(std::trunc(origin / f / m_gridSpacing), std::trunc(o / f / m_gridSpacing));
  double v = o - (k + 1) * m - 1;
  int n = 1;
  if (m >= 5) {
    n = minorDivisions(m, m_gridSubdivisions);
  } else {
    while (m < 5)
      m *= 2;
  }
  const double last = std::min(vertical ? m_gridVisibleEnd.x : m_gridVisibleEnd.y, end);
  auto line = [&](std::vector<DPoint>& list, double at) {
    if (vertical) {
      list.push_back(DPoint{at, lo});
      list.push_back(DPoint{at, hi});
    } else {
      list.push_back(DPoint{lo, at});
      list.push_back(DPoint{hi, at});
    }
  };
  for (; v < last; v += m) {
    if (v > start)
      line(m_lineScratch, v);
    for (int i = 1; i < n; ++i) {
      const double minor = v + i * m / n;
      if (start < minor && minor < end)
        line(m_minorLines, minor);
    }
  }
}

void ViewOverlays::UpdateGrid(int view)
{
  if (view != 0 && !m_secondViewAttached)
    return;
  ++m_gridUpdates[view];
  GPU::FastViewport* viewport = m_window->Viewport(view);
  if (!viewport || !viewport->IsShown())
    return;
  m_lineScratch.clear();
  m_minorLines.clear();
  const double z = viewport->Zoom();
  const ISize size = viewport->BaseImageSize();
  const Detail::RectT<int> image =
      viewport->ImageRectToViewRect(Detail::RectT<int>(0, 0, size.width, size.height), nullptr);
  const bool drawn = m_gridShown && image.left < image.right && image.top < image.bottom;
  if (drawn) {
    const DRect v = viewport->ImageRectToView(viewport->VisibleImageRect(nullptr, true), nullptr);
    m_gridVisibleEnd = DPoint{v.right, v.bottom};
    const double fy = gridUnitPixels(m_gridUnits, m_resolution.y, z, image.bottom - image.top);
    GridAxis(false, fy, m_origin.y() * z, image.top, image.bottom, v.left, v.right);
    const double fx = gridUnitPixels(m_gridUnits, m_resolution.x, z, image.right - image.left);
    GridAxis(true, fx, m_origin.x() * z, image.left, image.right, v.top, v.bottom);
  }
  GPU::Decoration& d = m_gridDeco[view];
  d.BeginUpdate();
  d.SetVisible(drawn);
  d.SetShapeColor(1, m_gridColor);
  d.SetShapeStipple(1, m_gridMajorStipple);
  d.SetLines(1, m_lineScratch.data(), m_lineScratch.size());
  d.SetShapeColor(2, m_gridColor);
  d.SetShapeStipple(2, m_gridMinorStipple);
  d.SetLines(2, m_minorLines.data(), m_minorLines.size());
  d.EndUpdate();
}

void ViewOverlays::UpdatePixelGrid(int view)
{
  if (view != 0 && !m_secondViewAttached)
    return;
  ++m_pixelGridUpdates[view];
  GPU::FastViewport* viewport = m_window->Viewport(view);
  if (!viewport || !viewport->IsShown())
    return;
  m_lineScratch.clear();
  const double z = viewport->Zoom();
  const ISize size = viewport->BaseImageSize();
  const Detail::RectT<int> image =
      viewport->ImageRectToViewRect(Detail::RectT<int>(0, 0, size.width, size.height), nullptr);
  const bool drawn = m_pixelGridShown && z >= m_pixelGridMinZoom && image.left < image.right &&
                     image.top < image.bottom;
  if (drawn) {
    const DRect visible = viewport->VisibleImageRect(nullptr, true);
    const DRect whole(std::floor(visible.left), std::floor(visible.top), std::ceil(visible.right),
                      std::ceil(visible.bottom));
    const DRect v = viewport->ImageRectToView(whole, nullptr);
    const ISize viewSize = viewport->ViewportSize();
    // Each line through the view's transform (one multiplication), so it
    // lands on the rounded view position of its pixel boundary; only the
    // visible pixels are walked, the image's bottom and right edges never.
    const DAffineTransform m = viewport->ImageToViewTransform(nullptr);
    auto lines = [&](bool columns) {
      const int first = std::max(0, int(columns ? whole.left : whole.top));
      const int last = std::min(columns ? size.width : size.height, int(columns ? whole.right : whole.bottom));
      const int limit = columns ? viewSize.width : viewSize.height;
      const double scale = columns ? m.m11 : m.m22;
      const double offset = columns ? m.m31 : m.m32;
      for (int k = first; k < last; ++k) {
        const double at = std::round(offset + scale * k);
        if (at < 0 || at >= limit)
          continue;
        if (columns) {
          m_lineScratch.push_back(DPoint{at, v.top});
          m_lineScratch.push_back(DPoint{at, v.bottom});
        } else {
          m_lineScratch.push_back(DPoint{v.left, at});
          m_lineScratch.push_back(DPoint{v.right, at});
        }
      }
    };
    lines(false);
    lines(true);
  }
  const double opacity = std::min(1.0, std::max(0.5, z * 0.5 / m_pixelGridMinZoom)) * m_pixelGridOpacity;
  GPU::Decoration& d = m_pixelGridDeco[view];
  d.BeginUpdate();
  d.SetVisible(drawn);
  d.SetShapeOpacity(1, float(opacity));
  d.SetShapeColor(1, m_pixelGridColor);
  d.SetShapeStipple(1, m_pixelGridStipple);
  d.SetLines(1, m_lineScratch.data(), m_lineScratch.size());
  d.EndUpdate();
}

void ViewOverlays::UpdateGuides(int view)
{
  // Guides are drawn on the master view only.
  if (view != 0)
    return;
  ++m_guideUpdates;
  GPU::FastViewport* viewport = m_window->Viewport(0);
  if (!viewport || !viewport->IsShown())
    return;
  const ISize viewSize = viewport->ViewportSize();
  const DRect area = viewport->ViewRectToImage(DRect(0, 0, viewSize.width, viewSize.height), nullptr);
  m_lineScratch.clear();
  if (m_guidesShown) {
    const DRect& c = m_guideClipRect;
    if (area.left != c.left || area.top != c.top || area.right != c.right || area.bottom != c.bottom) {
      m_guideClipRect = area;
      for (Guide& g : m_guides)
        SetSegment(g, ClipGuide(g, area));
    }
    for (const Guide& g : m_guides) {
      if (g.angle == kDraggedGuide)
        continue;
      const auto ends = viewport->ImageLineToView(DPoint{g.sx0, g.sy0}, DPoint{g.sx1, g.sy1}, nullptr);
      if (std::fabs(ends.first.x - ends.second.x) <= 1e-6 && std::fabs(ends.first.y - ends.second.y) <= 1e-6)
        continue;
      m_lineScratch.push_back(ends.first);
      m_lineScratch.push_back(ends.second);
    }
  }
  m_guideDeco.BeginUpdate();
  m_guideDeco.SetVisible(m_guidesShown);
  m_guideDeco.SetShapeColor(1, m_guideColor);
  m_guideDeco.SetShapeStipple(1, m_guideStipple);
  m_guideDeco.SetLines(1, m_lineScratch.data(), m_lineScratch.size());
  m_guideDeco.EndUpdate();
}

} // namespace Orbel::DataView
