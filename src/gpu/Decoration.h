#pragma once
// An overlay that tools and windows draw over the image of a fast
// viewport: an ordered list of shapes under one transform from decoration
// coordinates (as a rule image pixels) to view pixels, and a pen that new
// shapes take their drawing kind, opacity, colour, stipple and width from.
// Connected to a viewport it takes part in every frame, reports the view
// area it covered and asks for repaints through Repaint.

#include "gpu/DecoShapes.h"
#include "gpu/DrawItem.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Orbel::GPU {

class Decoration : public QObject, public DrawItemGPU
{
  Q_OBJECT

public:
  enum Flag : int32_t {
    Connected = 1,
    Updating = 4,
    Visible = 8,
    HasVisibleShapes = 0x10,
    ViewBoundsStale = 0x20,
    GeometryStale = 0x40,
  };

  Decoration();
  ~Decoration() override;

  // Building: Reset, the Add operations with pen changes between them,
  // then UpdateBounds.
  void Reset(int32_t kind, bool visible, int32_t priority, float opacity);
  void SetPenColor(const QColor& colour) { m_pen.colour = colour; }
  void SetPenOpacity(float opacity) { m_pen.opacity = opacity; }
  void SetPenStipple(int32_t stipple) { m_pen.stipple = stipple; }
  void SetPenWidth(double width) { m_pen.width = width; }
  void AddDots(const DPoint* points, size_t count, bool visible, int32_t id);
  void AddLine(bool visible, int32_t id, double x1, double y1, double x2, double y2);
  void AddLines(const DPoint* points, size_t count, bool visible, int32_t id);
  // The pixels x1..x2, y1..y2 inclusive.
  void AddArea(bool filled, bool visible, int32_t id, double x1, double y1, double x2, double y2);
  // Angles in radians (0 .. 2 pi a full ellipse); vertical radius radius x aspect.
  void AddPie(const DPoint& centre, bool filled, bool visible, int32_t id, double radius, double aspect,
              double startAngle, double endAngle);
  // Shows rect of the plane; offset is the image pixel at the decoration's origin.
  void AddImage(const DataStorage::PixelPlane& plane, const Detail::RectT<int>& rect, const DPoint& offset,
                bool visible, int32_t id);
  void UpdateBounds();

  // Changing shapes by id (0 addresses nothing): the first shape with the
  // id (and, for geometry, of the matching kind).
  void SetShapeVisible(int32_t id, bool visible);
  void SetShapeOpacity(int32_t id, float opacity);
  void SetShapeColor(int32_t id, const QColor& colour);
  void SetShapeStipple(int32_t id, int32_t stipple);
  void SetLine(int32_t id, double x1, double y1, double x2, double y2);
  void SetLines(int32_t id, const DPoint* points, size_t count);
  void SetArea(int32_t id, bool filled, double x1, double y1, double x2, double y2);
  void SetPie(int32_t id, const DPoint& centre, bool filled, double radius, double aspect, double startAngle,
              double endAngle);
  void SetImage(int32_t id, const DataStorage::PixelPlane& plane, const Detail::RectT<int>& rect,
                const DPoint& offset);

  // Repaint requests are held back between the two; EndUpdate asks once.
  void BeginUpdate() { m_flags |= Updating; }
  void EndUpdate();
  void SetVisible(bool visible);
  bool IsVisible() const { return (m_flags & Visible) != 0; }
  // Only the viewport's ConnectDecoration and DisconnectDecoration call it.
  void SetConnected(bool connected);

  // The ids of the shapes (negative ids only) under the view point.
  std::vector<int32_t> HitTest(const DPoint& viewPoint, bool edgesOnly);
  DRect ViewBounds();
  // Shapes drop textures made for the old monitor profile; true when any did.
  bool InvalidateProfileDependent();

  int32_t flags() const { return m_flags; }
  int32_t Priority() const { return m_priority; }
  const DRect& Bounds() const { return m_bounds; }
  const DAffineTransform& Transform() const { return m_transform; }
  const Detail::RectT<int>& PaintedRect() const { return m_paintedRect; }
  const std::vector<std::unique_ptr<cDecoShape>>& Shapes() const { return m_shapes; }
  const DecoPen& Pen() const { return m_pen; }

  ClipperItem* Clipper() override { return nullptr; }
  bool Prepare(FastViewport* viewport, RectList& changedRects, const Detail::RectT<int>& paintRect,
               bool animationTick, int32_t& animatedCount) override;
  bool Intersects(const RectList& rectList) override;
  void Draw(FastViewport* viewport, const RectList& rectList) override;
  bool HasGPUResources() override;
  void CleanupGPU(FastViewport* viewport) override;

signals:
  void Repaint(bool full);

public slots:
  void SetTransform(const Orbel::DAffineTransform& transform);

private:
  void Append(std::unique_ptr<cDecoShape> shape) { m_shapes.push_back(std::move(shape)); }
  cDecoShape* FindShape(int32_t id, int32_t shapeKind) const;
  bool AnyShapeVisible() const;
  // The union of the shapes' bounds.
  void UniteShapeBounds();
  void RefreshViewBounds();
  void MarkStale() { m_flags |= ViewBoundsStale | GeometryStale; }

  int32_t m_flags = ViewBoundsStale | GeometryStale | Visible;
  int32_t m_priority = 0;
  DRect m_bounds;
  DRect m_viewBounds;
  DAffineTransform m_transform;
  std::vector<std::unique_ptr<cDecoShape>> m_shapes;
  DecoPen m_pen;
  Detail::RectT<int> m_paintedRect;
};

} // namespace Orbel::GPU
