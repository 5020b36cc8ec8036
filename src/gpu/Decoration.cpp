#include "gpu/Decoration.h"

#include "gpu/FastViewport.h"
#include "gpu/ViewRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Orbel::GPU {

namespace {

using Rect = Detail::RectT<int>;

// Clears the three low bits; plus adds 8 without leaving the int range.
int decorationAlignDown8(int v, int plus = 0)
{
  return int(std::min<int64_t>(int64_t(v & ~7) + plus, std::numeric_limits<int>::max()));
}

} // namespace

Decoration::Decoration() = default;

Decoration::~Decoration() = default;

void Decoration::Reset(int32_t kind, bool visible, int32_t priority, float opacity)
{
  m_flags = ViewBoundsStale | GeometryStale | (visible ? Visible : 0);
  m_priority = priority;
  m_bounds = DRect();
  m_pen = DecoPen();
  m_pen.kind = kind;
  m_pen.opacity = opacity;
  m_shapes.clear();
  m_transform = DAffineTransform();
}

void Decoration::AddDots(const DPoint* points, size_t count, bool visible, int32_t id)
{
  Append(std::make_unique<cShapeDots>(this, id, visible, m_pen, points, count));
}

void Decoration::AddLine(bool visible, int32_t id, double x1, double y1, double x2, double y2)
{
  Append(std::make_unique<cShapeLine>(this, id, visible, m_pen, x1, y1, x2, y2));
}

void Decoration::AddLines(const DPoint* points, size_t count, bool visible, int32_t id)
{
  Append(std::make_unique<cShapeLines>(this, id, visible, m_pen, points, count));
}

void Decoration::AddArea(bool filled, bool visible, int32_t id, double x1, double y1, double x2, double y2)
{
  Append(std::make_unique<cShapeArea>(this, id, visible, m_pen, filled, x1, y1, x2, y2));
}

void Decoration::AddPie(const DPoint& centre, bool filled, bool visible, int32_t id, double radius, double aspect,
                        double startAngle, double endAngle)
{
  Append(std::make_unique<cShapePie>(this, id, visible, m_pen, centre, filled, radius, aspect, startAngle, endAngle));
}

void Decoration::AddImage(const DataStorage::PixelPlane& plane, const Rect& rect, const DPoint& offset, bool visible,
                          int32_t id)
{
  Append(std::make_unique<cShapeImage>(this, id, visible, m_pen, plane, rect, offset));
}

bool Decoration::AnyShapeVisible() const
{
  for (const auto& shape : m_shapes) {
    if (shape->visible)
      return true;
  }
  return false;
}

void Decoration::UniteShapeBounds()
{
  m_bounds = DRect();
  for (const auto& shape : m_shapes) {
    const DRect b = shape->Bounds();
    if (b.isEmpty())
      continue;
    m_bounds = m_bounds.isEmpty() ? b : m_bounds.bounding(b);
  }
}

void Decoration::UpdateBounds()
{
  m_flags &= ~HasVisibleShapes;
  if (IsVisible()) {
    if (m_shapes.empty()) {
      m_bounds = DRect();
      return;
    }
    if (AnyShapeVisible())
      m_flags |= HasVisibleShapes;
  }
  UniteShapeBounds();
}

cDecoShape* Decoration::FindShape(int32_t id, int32_t shapeKind) const
{
  if (id == 0)
    return nullptr;
  for (const auto& shape : m_shapes) {
    if (shape->id == id && (shapeKind == 0 || shape->Kind() == shapeKind))
      return shape.get();
  }
  return nullptr;
}

void Decoration::SetShapeVisible(int32_t id, bool visible)
{
  cDecoShape* shape = FindShape(id, 0);
  if (!shape || shape->visible == visible)
    return;
  shape->visible = visible;
  MarkStale();
}

void Decoration::SetShapeOpacity(int32_t id, float opacity)
{
  if (cDecoShape* shape = FindShape(id, 0))
    shape->opacity = opacity;
}

void Decoration::SetShapeColor(int32_t id, const QColor& colour)
{
  if (cDecoShape* shape = FindShape(id, 0))
    shape->colour = colour;
}

void Decoration::SetShapeStipple(int32_t id, int32_t stipple)
{
  if (cDecoShape* shape = FindShape(id, 0))
    shape->stipple = stipple;
}

void Decoration::SetLine(int32_t id, double x1, double y1, double x2, double y2)
{
  if (auto* shape = static_cast<cShapeLine*>(FindShape(id, cDecoShape::Line))) {
    shape->Set(x1, y1, x2, y2);
    MarkStale();
  }
}

void Decoration::SetLines(int32_t id, const DPoint* points, size_t count)
{
  if (auto* shape = static_cast<cShapeLines*>(FindShape(id, cDecoShape::Lines))) {
    shape->Set(points, count);
    MarkStale();
  }
}

void Decoration::SetArea(int32_t id, bool filled, double x1, double y1, double x2, double y2)
{
  if (auto* shape = static_cast<cShapeArea*>(FindShape(id, cDecoShape::Area))) {
    shape->Set(filled, x1, y1, x2, y2);
    MarkStale();
  }
}

void Decoration::SetPie(int32_t id, const DPoint& centre, bool filled, double radius, double aspect,
                        double startAngle, double endAngle)
{
  if (auto* shape = static_cast<cShapePie*>(FindShape(id, cDecoShape::Pie))) {
    shape->Set(centre, filled, radius, aspect, startAngle, endAngle);
    MarkStale();
  }
}

void Decoration::SetImage(int32_t id, const DataStorage::PixelPlane& plane, const Rect& rect, const DPoint& offset)
{
  if (auto* shape = static_cast<cShapeImage*>(FindShape(id, cDecoShape::Image))) {
    shape->Set(plane, rect, offset);
    MarkStale();
  }
}

void Decoration::EndUpdate()
{
  m_flags &= ~(Updating | HasVisibleShapes);
  if (IsVisible() && AnyShapeVisible())
    m_flags |= HasVisibleShapes;
  // viewBounds stays stale: Prepare maps the new bounds.
  if (m_flags & ViewBoundsStale)
    UniteShapeBounds();
  if (m_flags & Connected)
    emit Repaint(m_paintedRect.isEmpty());
}

void Decoration::SetVisible(bool visible)
{
  if (visible == IsVisible())
    return;
  if (visible) {
    m_flags |= Visible;
    if (AnyShapeVisible())
      m_flags |= HasVisibleShapes;
  } else {
    m_flags &= ~(Visible | HasVisibleShapes);
  }
  m_flags |= ViewBoundsStale;
  if ((m_flags & Connected) && !(m_flags & Updating))
    emit Repaint(true);
}

void Decoration::SetTransform(const DAffineTransform& transform)
{
  m_transform = transform;
  MarkStale();
  if ((m_flags & Connected) && (m_flags & HasVisibleShapes) && !(m_flags & Updating))
    emit Repaint(false);
}

void Decoration::SetConnected(bool connected)
{
  m_flags = connected ? m_flags | Connected : m_flags & ~Connected;
}

void Decoration::RefreshViewBounds()
{
  m_flags &= ~ViewBoundsStale;
  m_viewBounds = m_bounds.isEmpty() ? DRect() : DAffineTransform::MapRect(m_transform, m_bounds);
}

DRect Decoration::ViewBounds()
{
  if (m_flags & ViewBoundsStale)
    RefreshViewBounds();
  return m_viewBounds;
}

std::vector<int32_t> Decoration::HitTest(const DPoint& viewPoint, bool edgesOnly)
{
  std::vector<int32_t> ids;
  if (!(m_flags & HasVisibleShapes))
    return ids;
  const DRect vb = ViewBounds();
  if (vb.isEmpty() || !(vb.left <= viewPoint.x && viewPoint.x < vb.right && vb.top <= viewPoint.y &&
                        viewPoint.y < vb.bottom))
    return ids;
  const Detail::PointT<double> p = m_transform.inverted().map(viewPoint.x, viewPoint.y);
  for (const auto& shape : m_shapes)
    shape->HitTest(DPoint{p.x, p.y}, edgesOnly, ids);
  return ids;
}

bool Decoration::InvalidateProfileDependent()
{
  bool any = false;
  for (const auto& shape : m_shapes)
    any = shape->InvalidateProfileDependent() || any;
  if (any)
    MarkStale();
  return any;
}

bool Decoration::Prepare(FastViewport* viewport, RectList& changedRects, const Rect& paintRect, bool,
                         int32_t& animatedCount)
{
  bool showing = (m_flags & HasVisibleShapes) != 0;
  if (showing) {
    if (m_flags & ViewBoundsStale)
      RefreshViewBounds();
    showing = !m_viewBounds.isEmpty();
  }
  if (!showing) {
    // What was painted last time is erased.
    if (m_paintedRect.isEmpty())
      return false;
    const Rect r = m_paintedRect.intersected(paintRect);
    if (r.isEmpty())
      return false;
    changedRects.add(r);
    m_paintedRect = Rect();
    return true;
  }

  if (m_flags & GeometryStale) {
    bool moreFrames = false;
    for (const auto& shape : m_shapes) {
      if (shape->Kind() == cDecoShape::Image)
        moreFrames = static_cast<cShapeImage*>(shape.get())->Prepare(viewport, paintRect) || moreFrames;
      else
        shape->Project();
    }
    if (moreFrames)
      viewport->Repaint(1);
    else
      m_flags &= ~GeometryStale;
  }
  if (m_flags & ViewBoundsStale)
    RefreshViewBounds();

  // Margins are added in double, so bounds far out saturate instead of wrapping.
  const Rect n(toInt(std::floor(m_viewBounds.left) - 1), toInt(std::floor(m_viewBounds.top) - 1),
               toInt(std::ceil(m_viewBounds.right)), toInt(std::ceil(m_viewBounds.bottom)));
  Rect aligned;
  if (paintRect.right > n.left && paintRect.bottom > n.top && paintRect.left <= n.right &&
      paintRect.top <= n.bottom) {
    aligned = Rect(decorationAlignDown8(n.left), decorationAlignDown8(n.top), decorationAlignDown8(n.right, 8), decorationAlignDown8(n.bottom, 8));
    if (m_paintedRect.isEmpty())
      m_paintedRect = aligned;
    else if (!aligned.isEmpty())
      m_paintedRect = m_paintedRect.bounding(aligned);
    for (const auto& shape : m_shapes) {
      if (shape->kind == 8)
        ++animatedCount;
    }
  }
  bool result = false;
  if (!m_paintedRect.isEmpty()) {
    m_paintedRect = m_paintedRect.intersected(paintRect);
    if (!m_paintedRect.isEmpty()) {
      changedRects.add(m_paintedRect);
      result = true;
    }
  }
  result = result || !aligned.isEmpty();
  m_paintedRect = aligned;
  return result;
}

bool Decoration::Intersects(const RectList& rectList)
{
  if (!(m_flags & HasVisibleShapes))
    return false;
  if (m_flags & ViewBoundsStale)
    RefreshViewBounds();
  if (m_viewBounds.isEmpty())
    return false;
  return rectList.intersects(Rect(toInt(std::floor(m_viewBounds.left) - 1), toInt(std::floor(m_viewBounds.top) - 1),
                                  toInt(std::ceil(m_viewBounds.right) + 1), toInt(std::ceil(m_viewBounds.bottom) + 1)));
}

void Decoration::Draw(FastViewport* viewport, const RectList& rectList)
{
  for (const auto& shape : m_shapes)
    shape->Draw(viewport, rectList);
}

bool Decoration::HasGPUResources()
{
  for (const auto& shape : m_shapes) {
    if (shape->HasGPUResources())
      return true;
  }
  return false;
}

void Decoration::CleanupGPU(FastViewport* viewport)
{
  for (const auto& shape : m_shapes)
    shape->ReleaseGPU(viewport);
  MarkStale();
  m_paintedRect = Rect();
}

} // namespace Orbel::GPU
