#include "gpu/SelectionOutline.h"

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "gpu/FastViewport.h"
#include "gpu/ViewRounding.h"
#include "worker/QuadMapper.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orbel::GPU {

namespace {

using Rect = Detail::RectT<int>;
using DataStorage::ChannelSet;
using DataStorage::MaskOutline;

// A mapped rectangle widened outward to whole view pixels.
Rect outwardRect(const DRect& r)
{
  return Rect(toInt(std::floor(r.left)), toInt(std::floor(r.top)), toInt(std::ceil(r.right)),
              toInt(std::ceil(r.bottom)));
}

// The channel an outline follows among those present: Gray; the only one;
// the lowest extra channel when there are several; else the lowest.
int chooseMaskChannel(ChannelSet present)
{
  if (present.isEmpty())
    return -1;
  if (present.contains(1))
    return 1;
  if (present.count() == 1)
    return present.first();
  const ChannelSet extras(present.bits() & 0x1e000u);
  if (extras.count() >= 2)
    return extras.first();
  return present.first();
}

constexpr double kOutlineSame = double(9.999999974752427e-7f);

} // namespace

void cMaskOutlineView::MarkDirty()
{
  m_dirty = true;
  Clear();
}

void cMaskOutlineView::Clear()
{
  for (const Group& g : m_groups) {
    if (!g.viewRect.isEmpty())
      m_stale.add(g.viewRect);
  }
  m_viewImageRect = Rect();
  m_groups.clear();
  m_polylines.clear();
  m_simplified = 0;
  m_polylineCount = 0;
  m_simplifiedCount = 0;
  m_points.clear();
  m_simplifiedPoints.clear();
}

bool cMaskOutlineView::BuildFromSource(DataStorage::DataPyramid& source)
{
  if (!m_dirty)
    return true;
  int id = -1;
  if (source.levelCount() > 0)
    id = chooseMaskChannel(source.level(0).channels(ChannelSet(0x1fffeu)));
  if (id < 0)
    return BuildFromChannel(nullptr);
  const DataStorage::DataChannel::ptr_t channel = source.channel(id);
  return BuildFromChannel(channel.get());
}

bool cMaskOutlineView::BuildFromPlane(const DataStorage::PixelPlane& plane)
{
  if (!m_dirty)
    return true;
  const int id = chooseMaskChannel(plane.channels(ChannelSet(0x7ffffffeu)));
  return BuildFromChannel(id < 0 ? nullptr : plane.channel(id));
}

bool cMaskOutlineView::BuildFromChannel(const DataStorage::DataChannel* channel)
{
  if (!m_dirty)
    return true;
  Clear();
  m_dirty = false;
  if (!channel)
    return true;
  // Tracing reads 8-bit elements only.
  DataStorage::DataChannel converted;
  if (channel->type() != DataStorage::ElementTypes::UInt8) {
    converted = DataStorage::DataChannel(*channel, DataStorage::ElementTypes::UInt8);
    channel = &converted;
  }
  std::vector<MaskOutline::Segment> segments;
  MaskOutline::build(*channel, Rect(0, 0, channel->width(), channel->height()), 127, segments);
  if (segments.empty())
    return false;
  m_polylineCount = MaskOutline::joinPolylines(segments, m_points);
  ComputePolylines(m_points, m_polylineCount);
  return !m_polylines.empty();
}

void cMaskOutlineView::ComputePolylines(const std::vector<Point>& points, int count)
{
  m_polylines.assign(size_t(std::max(count, 0)), Polyline());
  size_t header = 0;
  for (Polyline& line : m_polylines) {
    if (header >= points.size())
      break;
    const size_t next = std::min(size_t(std::max(points[header].y, 0)), points.size());
    line.first = int32_t(header + 1);
    line.count = next > header ? int32_t(next - header - 1) : 0;
    if (line.count > 0) {
      Rect b(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
             std::numeric_limits<int>::min());
      for (size_t i = header + 1; i < next; ++i) {
        b.left = std::min(b.left, points[i].x);
        b.top = std::min(b.top, points[i].y);
        b.right = std::max(b.right, points[i].x + 1);
        b.bottom = std::max(b.bottom, points[i].y + 1);
      }
      line.bounds = b;
    }
    // A header that does not lead on ends the walk rather than looping.
    if (next <= header)
      break;
    header = next;
  }
}

void cMaskOutlineView::BuildView(const Rect& visibleImageRect, const Rect&, const DAffineTransform& t)
{
  double sx = 0, sy = 0;
  transformUnitScales(t, sx, sy);
  const Detail::PointT<double> originD = t.map(0, 0);
  const int32_t ox = roundHalfAway(originD.x);
  const int32_t oy = roundHalfAway(originD.y);
  if (visibleImageRect == m_viewImageRect && std::fabs(sx - m_viewScaleX) <= kOutlineSame &&
      std::fabs(sy - m_viewScaleY) <= kOutlineSame && ox == m_viewOriginX && oy == m_viewOriginY)
    return;
  m_viewImageRect = visibleImageRect;
  m_viewScaleX = sx;
  m_viewScaleY = sy;
  m_viewOriginX = ox;
  m_viewOriginY = oy;

  // Far edges move by s - 1 view pixels, so the dashes run over the last
  // view pixels inside the mask at any zoom.
  const double s = std::max(std::fabs(sx), std::fabs(sy));
  double d = 1.0 - 1.0 / s;
  if (s <= 1.0 && std::fabs(s - 1.0) <= kOutlineSame)
    d = 0;

  if (s < 0.5 && !m_simplified) {
    m_simplified = 1;
    if (m_simplifiedPoints.empty())
      m_simplifiedCount = MaskOutline::simplify(m_simplifiedPoints, m_points, m_polylineCount);
    ComputePolylines(m_simplifiedPoints, m_simplifiedCount);
  } else if (s >= 0.5 && m_simplified) {
    m_simplified = 0;
    ComputePolylines(m_points, m_polylineCount);
  }
  const std::vector<Point>& points = ActivePoints();
  const size_t n = m_polylines.size();

  // The view points of one polyline, far edges shifted, in order.
  auto project = [&](const Polyline& line, auto&& sink) {
    int32_t previous = 0;
    for (int32_t k = 0; k < line.count; ++k) {
      const Point& p = points[size_t(line.first + k)];
      const int32_t f = p.flags & 3;
      const int32_t pf = previous & 3;
      const double x = (f == 1 || pf == 1) ? p.x + d : p.x;
      const double y = (f == 3 || pf == 3) ? p.y + d : p.y;
      const Detail::PointT<double> v = t.map(x, y);
      sink(OGL::PointF{float(v.x), float(v.y)});
      previous = p.flags;
    }
  };

  if (n < size_t(kMaxGroups)) {
    m_groups.resize(n);
    for (size_t i = 0; i < n; ++i) {
      Group& g = m_groups[i];
      g.flags = 0;
      g.viewRect = Rect();
      g.segments.clear();
      g.strip.clear();
      const Polyline& line = m_polylines[i];
      if (line.count < 2)
        continue;
      const Rect clipped = line.bounds.intersected(visibleImageRect);
      if (clipped.isEmpty())
        continue;
      g.strip.reserve(size_t(line.count));
      project(line, [&](OGL::PointF p) { g.strip.push_back(p); });
      g.flags = 1;
      g.viewRect = outwardRect(MapIntRect(t, clipped));
    }
    return;
  }

  m_groups.resize(size_t(kMaxGroups));
  const size_t per = size_t(std::ceil(float(n) / float(kMaxGroups)));
  for (size_t gi = 0; gi < size_t(kMaxGroups); ++gi) {
    Group& g = m_groups[gi];
    g.flags = 0;
    g.viewRect = Rect();
    g.segments.clear();
    g.strip.clear();
    g.segments.reserve(30 * per);
    for (size_t li = gi * per; li < gi * per + per && li < n; ++li) {
      const Polyline& line = m_polylines[li];
      if (line.count < 2)
        continue;
      const Rect clipped = line.bounds.intersected(visibleImageRect);
      if (clipped.isEmpty())
        continue;
      bool first = true;
      OGL::PointF last;
      project(line, [&](OGL::PointF p) {
        if (!first) {
          g.segments.push_back(last);
          g.segments.push_back(p);
        }
        first = false;
        last = p;
      });
      const Rect mapped = outwardRect(MapIntRect(t, clipped));
      if (g.viewRect.isEmpty())
        g.viewRect = mapped;
      else if (!mapped.isEmpty())
        g.viewRect = g.viewRect.bounding(mapped);
    }
    g.flags = g.segments.empty() ? 0 : 1;
  }
}

bool cMaskOutlineView::TakeStale(RectList& changedRects, const Rect& paintRect)
{
  if (m_stale.isEmpty())
    return false;
  m_stale.clip(paintRect);
  if (m_stale.isEmpty())
    return false;
  if (changedRects.isEmpty()) {
    changedRects.assign(m_stale);
  } else {
    for (const Rect& r : m_stale.rects)
      changedRects.add(r);
  }
  m_stale = RectList();
  return true;
}

bool cMaskOutlineView::CollectDirty(RectList& changedRects, const Rect& paintRect)
{
  bool r = TakeStale(changedRects, paintRect);
  for (const Group& g : m_groups) {
    if (g.viewRect.isEmpty())
      continue;
    const Rect piece = g.viewRect.intersected(paintRect);
    if (piece.isEmpty())
      continue;
    changedRects.add(piece);
    r = true;
  }
  return r;
}

DRect cMaskOutlineView::Bounds() const
{
  if (m_dirty)
    return DRect();
  Rect u;
  for (const Polyline& line : m_polylines) {
    if (line.count < 2 || line.bounds.isEmpty())
      continue;
    u = u.isEmpty() ? line.bounds : u.bounding(line.bounds);
  }
  return DRect(u.left, u.top, u.right, u.bottom);
}

void cMaskOutlineView::Draw(FastViewport* viewport, const RectList& rectList) const
{
  GPUWidget* target = viewport->Widget();
  OGL::Texture* stripes = &viewport->OutlineTexture();
  const QColor white(Qt::white);
  for (const Group& g : m_groups) {
    if (g.flags == 0 || !rectList.intersects(g.viewRect))
      continue;
    if (!g.segments.empty())
      OGL::DrawAnimatedLines(target, g.segments.data(), int(g.segments.size()), false, stripes, white);
    if (!g.strip.empty())
      OGL::DrawAnimatedLines(target, g.strip.data(), int(g.strip.size()), true, stripes, white);
  }
}

SelectionDI::SelectionDI(FastViewport*, DataStorage::DataPyramid* source, const DPoint* offset) : m_source(source)
{
  if (source && source->levelCount() > 0)
    m_channels = source->level(0).channels(ChannelSet(0x1fffeu));
  if (offset)
    m_offset = *offset;
}

SelectionDI::~SelectionDI() = default;

bool SelectionDI::Prepare(FastViewport* viewport, RectList& changedRects, const Rect& paintRect, bool,
                          int32_t& animatedCount)
{
  if (!m_visible || !m_source || m_source->levelCount() == 0)
    return m_outline.TakeStale(changedRects, paintRect);
  m_pending = true;
  const DRect r = viewport->VisibleImageRect(m_source, true);
  if (r.isEmpty())
    return m_outline.TakeStale(changedRects, paintRect);
  if (!m_outline.BuildFromSource(*m_source))
    return m_outline.TakeStale(changedRects, paintRect);
  Rect ri(roundHalfAway(r.left), roundHalfAway(r.top), roundHalfAway(r.right), roundHalfAway(r.bottom));
  if (!ri.isEmpty()) {
    const QSize size = m_source->level(0).size();
    ri = ri.intersected(Rect(0, 0, size.width(), size.height()));
  }
  if (ri.isEmpty())
    return m_outline.TakeStale(changedRects, paintRect);

  const DPoint scale = viewport->Scale();
  const DPoint origin = viewport->ImageToView(DPoint{0, 0}, m_source);
  DAffineTransform t;
  t.m11 = scale.x;
  t.m22 = scale.y;
  t.m31 = origin.x;
  t.m32 = origin.y;
  m_outline.BuildView(ri, paintRect, t);
  if (m_outline.CollectDirty(changedRects, paintRect)) {
    m_pending = false;
    ++animatedCount;
  }
  return true;
}

bool SelectionDI::Intersects(const RectList&)
{
  return m_visible && !m_pending && m_source && m_source->levelCount() > 0;
}

void SelectionDI::Draw(FastViewport* viewport, const RectList& rectList)
{
  m_outline.Draw(viewport, rectList);
}

} // namespace Orbel::GPU
