#pragma once
// A selection or mask shown as a moving dashed outline. The mask is traced
// once into closed polylines of element edges (again only when its source
// changes), a thinned copy serves views below half size, and each view
// projects the polylines into at most 50 drawable groups with their view
// rectangles, so a frame tests and draws a bounded number of pieces.

#include "datastorage/ChannelSet.h"
#include "datastorage/MaskOutline.h"
#include "gpu/DrawItem.h"
#include "gpu/GLPrimitives.h"

#include <cstdint>
#include <vector>

namespace Orbel::DataStorage {
class DataChannel;
class PixelPlane;
} // namespace Orbel::DataStorage

namespace Orbel::GPU {

class cMaskOutlineView
{
public:
  using Rect = Detail::RectT<int>;
  using Point = DataStorage::MaskOutline::Point;

  struct Polyline
  {
    int32_t first = 0;
    int32_t count = 0;
    Rect bounds;
  };
  struct Group
  {
    // 1 when the group has geometry.
    int32_t flags = 0;
    Rect viewRect;
    // Separate segments (pairs of view points) or one line strip.
    std::vector<OGL::PointF> segments;
    std::vector<OGL::PointF> strip;
  };

  static constexpr int kMaxGroups = 50;

  // The outline is traced again before its next use; what it showed last
  // goes to the stale rectangles.
  void MarkDirty();
  void Clear();

  // Trace the mask channel of level 0 of the pyramid (or of the plane);
  // nothing to do while not dirty.
  bool BuildFromSource(DataStorage::DataPyramid& source);
  bool BuildFromPlane(const DataStorage::PixelPlane& plane);
  // Traces the channel at threshold 127 (converted to 8 bits first); no
  // channel is an empty outline. False when nothing was traced.
  bool BuildFromChannel(const DataStorage::DataChannel* channel);

  // Rebuilds the groups for the view when the visible rectangle, the scale
  // or the rounded image origin changed.
  void BuildView(const Rect& visibleImageRect, const Rect& paintRect, const DAffineTransform& t);
  // Moves the stale rectangles, clipped to paintRect, into changedRects.
  bool TakeStale(RectList& changedRects, const Rect& paintRect);
  // TakeStale, then every group meeting paintRect.
  bool CollectDirty(RectList& changedRects, const Rect& paintRect);
  // The traced outline's extent in image pixels; empty while dirty.
  DRect Bounds() const;

  // The groups meeting the region, white over the viewport's stripes.
  void Draw(FastViewport* viewport, const RectList& rectList) const;

  bool IsDirty() const { return m_dirty; }
  bool IsSimplified() const { return m_simplified != 0; }
  const std::vector<Polyline>& Polylines() const { return m_polylines; }
  const std::vector<Group>& Groups() const { return m_groups; }
  const std::vector<Point>& Points() const { return m_points; }
  int PolylineCount() const { return m_polylineCount; }

private:
  void ComputePolylines(const std::vector<Point>& points, int count);
  const std::vector<Point>& ActivePoints() const { return m_simplified ? m_simplifiedPoints : m_points; }

  bool m_dirty = true;
  Rect m_viewImageRect;
  double m_viewScaleX = -1;
  double m_viewScaleY = -1;
  int32_t m_viewOriginX = 0;
  int32_t m_viewOriginY = 0;
  std::vector<Polyline> m_polylines;
  std::vector<Group> m_groups;
  int32_t m_simplified = 0;
  int32_t m_polylineCount = 0;
  int32_t m_simplifiedCount = 0;
  std::vector<Point> m_points;
  std::vector<Point> m_simplifiedPoints;
  RectList m_stale;
};

// The draw item of a selection source (kind 8).
class SelectionDI : public DrawItemWO
{
public:
  SelectionDI(FastViewport* viewport, DataStorage::DataPyramid* source, const DPoint* offset);
  ~SelectionDI() override;

  bool Prepare(FastViewport* viewport, RectList& changedRects, const Detail::RectT<int>& paintRect,
               bool animationTick, int32_t& animatedCount) override;
  bool Intersects(const RectList& rectList) override;
  void Draw(FastViewport* viewport, const RectList& rectList) override;
  bool HasGPUResources() override { return false; }
  void CleanupGPU(FastViewport*) override {}
  ClipperItem* Clipper() override { return nullptr; }

  DataStorage::DataPyramid* Source() override { return m_source; }
  DPoint Offset() override { return m_offset; }
  void SetOffset(const DPoint& offset) override { m_offset = offset; }
  int32_t Kind() override { return 8; }
  void SetKind(int32_t) override {}
  float Opacity() override { return 1.0f; }
  void SetOpacity(float) override {}
  bool IsVisible() override { return m_visible; }
  void SetVisible(bool visible) override { m_visible = visible; }
  DataStorage::ChannelSet Channels() override { return m_channels; }
  void SetChannels(DataStorage::ChannelSet channels) override { m_channels = channels; }
  bool IsProfileIndependent() override { return true; }
  void InvalidateAll(int32_t) override { m_outline.MarkDirty(); }
  void InvalidateUpdated(int32_t) override { m_outline.MarkDirty(); }

  // The outline's extent in image pixels (empty until traced).
  DRect OutlineBounds() const { return m_outline.Bounds(); }
  const cMaskOutlineView& Outline() const { return m_outline; }
  bool IsPending() const { return m_pending; }

private:
  DataStorage::DataPyramid* m_source;
  DataStorage::ChannelSet m_channels;
  DPoint m_offset{0, 0};
  bool m_visible = true;
  bool m_pending = true;
  cMaskOutlineView m_outline;
};

} // namespace Orbel::GPU
