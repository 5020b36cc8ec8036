#include "gpu/DecoShapes.h"

#include "cmm/ColorModel.h"
#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/PixelPlane.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/ViewRounding.h"
#include "worker/QuadMapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orbel::GPU {

namespace {

using Rect = Detail::RectT<int>;
using DataStorage::ChannelSet;

constexpr double kHitTolerance = 3.5;
constexpr double kLineSlack = 1.75;
// A full turn less 0.05: arcs shorter than that are cut by their chord.
constexpr double kNearlyFullTurn = 6.233185307179586;
constexpr double kDecoWiden = double(9.999999747378752e-6f);
constexpr double kDecoSame = 1e-6;
constexpr double kDegrees = 57.295780181884766;

double nearestHalfAway(double v)
{
  return v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5);
}

double segmentDistance(const DPoint& p, const DPoint& a, const DPoint& b)
{
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  DPoint q = a;
  if (t > 1)
    q = b;
  else if (t >= 0)
    q = DPoint{a.x + t * dx, a.y + t * dy};
  return std::hypot(p.x - q.x, p.y - q.y);
}

DRect pointBounds(const std::vector<DPoint>& points, double width)
{
  if (points.empty())
    return DRect();
  double l = points[0].x, t = points[0].y, r = l, b = t;
  for (const DPoint& p : points) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  const double h = width / 2;
  return DRect(l - h, t - h, r + 1 + h, b + 1 + h);
}

// The built-in profile of a plane without one, by its exact colour model.
CMM::cProfile::ptr_t defaultProfileOf(const DataStorage::PixelPlane& plane)
{
  DataStorage::ColorModel model = DataStorage::ColorModelNone;
  switch (plane.channels(ChannelSet(0x1ffeu)).bits()) {
  case 0x2:
    model = DataStorage::ColorModelGray;
    break;
  case 0x1c:
    model = DataStorage::ColorModelRGB;
    break;
  case 0x1e0:
    model = DataStorage::ColorModelCMYK;
    break;
  case 0xe00:
    model = DataStorage::ColorModelLab;
    break;
  case 0x1000:
    model = DataStorage::ColorModelIndexed;
    break;
  default:
    return CMM::cProfile::ptr_t();
  }
  auto* manager = DataStorage::cManagerCMM_Profile::instance();
  if (!manager)
    return CMM::cProfile::ptr_t();
  return manager->GetProfile(manager->DefaultProfileName(model));
}

// The rectangle cut to the plane when it is not empty.
Rect clippedToPlane(const Rect& r, const DataStorage::PixelPlane& plane)
{
  if (r.isEmpty())
    return r;
  return Rect(std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, plane.width()),
              std::min(r.bottom, plane.height()));
}

} // namespace

cDecoShape::cDecoShape(Decoration* d, int32_t id_, bool visible_, const DecoPen& pen)
    : decoration(d), id(id_), visible(visible_), kind(pen.kind), opacity(pen.opacity), colour(pen.colour),
      stipple(pen.stipple), width(pen.width)
{
}

QColor cDecoShape::Faded() const
{
  QColor c = colour;
  c.setAlphaF(std::clamp(c.alphaF() * double(opacity), 0.0, 1.0));
  return c;
}

OGL::PointF cDecoShape::Map(double x, double y, bool rounded) const
{
  const Detail::PointT<double> p = decoration->Transform().map(x, y);
  if (rounded)
    return OGL::PointF{float(nearestHalfAway(p.x)), float(nearestHalfAway(p.y))};
  return OGL::PointF{float(p.x), float(p.y)};
}

void cDecoShape::DrawPolyline(FastViewport* viewport, const OGL::PointF* points, int count, bool strip,
                              float lineWidth) const
{
  GPUWidget* target = viewport->Widget();
  switch (kind) {
  case 2:
  case 7:
    OGL::DrawLines(target, points, count, strip, Faded(), uint32_t(stipple), lineWidth);
    break;
  case 8:
    OGL::DrawAnimatedLines(target, points, count, strip, &viewport->OutlineTexture(), colour);
    break;
  case 9:
    OGL::DrawContrastLines(target, points, count, strip, uint32_t(stipple), lineWidth);
    break;
  default:
    break;
  }
}

// Dots.

cShapeDots::cShapeDots(Decoration* d, int32_t id_, bool visible_, const DecoPen& pen, const DPoint* pts, size_t count)
    : cDecoShape(d, id_, visible_, pen)
{
  if (pts && count > 0)
    points.assign(pts, pts + count);
}

DRect cShapeDots::Bounds() const
{
  return visible ? pointBounds(points, width) : DRect();
}

void cShapeDots::HitTest(const DPoint& p, bool, std::vector<int32_t>& ids) const
{
  if (!Hittable())
    return;
  const double reach = width / 2 + kHitTolerance;
  for (const DPoint& q : points) {
    if (std::hypot(p.x - q.x, p.y - q.y) <= reach) {
      ids.push_back(id);
      return;
    }
  }
}

void cShapeDots::Project()
{
  viewPoints.clear();
  for (const DPoint& p : points)
    viewPoints.push_back(Map(p.x, p.y, true));
}

void cShapeDots::Draw(FastViewport* viewport, const RectList&)
{
  if (!visible || viewPoints.empty())
    return;
  if (kind == 2 || kind == 7)
    OGL::DrawPoints(viewport->Widget(), viewPoints.data(), int(viewPoints.size()), Faded());
  else if (kind == 9)
    OGL::DrawContrastPoints(viewport->Widget(), viewPoints.data(), int(viewPoints.size()));
}

// Line.

cShapeLine::cShapeLine(Decoration* d, int32_t id_, bool visible_, const DecoPen& pen, double ax, double ay, double bx,
                       double by)
    : cDecoShape(d, id_, visible_, pen), x1(ax), y1(ay), x2(bx), y2(by)
{
}

void cShapeLine::Set(double ax, double ay, double bx, double by)
{
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
}

DRect cShapeLine::Bounds() const
{
  if (!visible)
    return DRect();
  const double h = width / 2;
  return DRect(std::min(x1, x2) - h, std::min(y1, y2) - h, std::max(x1, x2) + 1 + h, std::max(y1, y2) + 1 + h);
}

void cShapeLine::HitTest(const DPoint& p, bool, std::vector<int32_t>& ids) const
{
  if (!Hittable() || (x1 == x2 && y1 == y2))
    return;
  if (segmentDistance(p, DPoint{x1, y1}, DPoint{x2, y2}) <= std::max(width / 2 + kLineSlack, kHitTolerance))
    ids.push_back(id);
}

void cShapeLine::Project()
{
  if (std::fabs(x1 - x2) <= kDecoSame && std::fabs(y1 - y2) <= kDecoSame)
    return;
  viewPoints[0] = Map(x1, y1, true);
  viewPoints[1] = Map(x2, y2, true);
}

void cShapeLine::Draw(FastViewport* viewport, const RectList&)
{
  if (!visible || (x1 == x2 && y1 == y2))
    return;
  DrawPolyline(viewport, viewPoints, 2, true, float(width));
}

// Lines.

cShapeLines::cShapeLines(Decoration* d, int32_t id_, bool visible_, const DecoPen& pen, const DPoint* pts,
                         size_t count)
    : cDecoShape(d, id_, visible_, pen)
{
  Set(pts, count);
}

void cShapeLines::Set(const DPoint* pts, size_t count)
{
  points.clear();
  if (pts && count > 0)
    points.assign(pts, pts + count);
}

DRect cShapeLines::Bounds() const
{
  return visible ? pointBounds(points, width) : DRect();
}

void cShapeLines::HitTest(const DPoint& p, bool, std::vector<int32_t>& ids) const
{
  if (!Hittable() || points.size() < 2)
    return;
  const double reach = std::max(width / 2 + kLineSlack, kHitTolerance);
  for (size_t k = 0; 2 * k + 1 < points.size(); ++k) {
    const DPoint& a = points[2 * k];
    const DPoint& b = points[2 * k + 1];
    if (a.x == b.x && a.y == b.y)
      continue;
    if (segmentDistance(p, a, b) <= reach) {
      ids.push_back(id);
      return;
    }
  }
}

void cShapeLines::Project()
{
  viewPoints.clear();
  for (const DPoint& p : points)
    viewPoints.push_back(Map(p.x, p.y, true));
}

void cShapeLines::Draw(FastViewport* viewport, const RectList&)
{
  // Pairs only: an odd last point has no partner.
  const int count = int(viewPoints.size() & ~size_t(1));
  if (!visible || count < 2)
    return;
  DrawPolyline(viewport, viewPoints.data(), count, false, float(width));
}

// Area.

cShapeArea::cShapeArea(Decoration* d, int32_t id_, bool visible_, const DecoPen& pen, bool filled_, double ax,
                       double ay, double bx, double by)
    : cDecoShape(d, id_, visible_, pen)
{
  Set(filled_, ax, ay, bx, by);
}

void cShapeArea::Set(bool filled_, double ax, double ay, double bx, double by)
{
  filled = filled_;
  left = ax;
  top = ay;
  right = bx + 1;
  bottom = by + 1;
}

DRect cShapeArea::Bounds() const
{
  return visible ? DRect(left, top, right, bottom) : DRect();
}

void cShapeArea::HitTest(const DPoint& p, bool edgesOnly, std::vector<int32_t>& ids) const
{
  if (!Hittable() || left >= right || top >= bottom)
    return;
  bool hit = false;
  if (edgesOnly) {
    const DPoint c[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    for (int i = 0; i < 4 && !hit; ++i)
      hit = segmentDistance(p, c[i], c[(i + 1) % 4]) <= kHitTolerance;
  } else {
    hit = left <= p.x && p.x < right && top <= p.y && p.y < bottom;
  }
  if (hit)
    ids.push_back(id);
}

void cShapeArea::Project()
{
  if (!visible || left >= right || top >= bottom)
    return;
  OGL::PointF* p = viewPoints;
  p[0] = Map(left, top, true);
  p[1] = Map(right, top, true);
  p[2] = Map(right, bottom, true);
  p[3] = Map(left, bottom, true);
  if (!filled) {
    // The outline runs over the last view pixels inside the rectangle: the
    // far corners, as the first edge's direction tells, come in one pixel.
    const double vx = double(p[1].x) - p[0].x, vy = double(p[1].y) - p[0].y;
    const double angle = (vx == 0 && vy == 0) ? 0 : std::atan2(vy, vx) * kDegrees;
    const int e = toInt(nearestHalfAway(angle));
    int xOnly, both, yOnly;
    if (e >= 0 && e <= 89) {
      xOnly = 1, both = 2, yOnly = 3;
    } else if (e >= 90 && e <= 179) {
      xOnly = 2, both = 3, yOnly = 0;
    } else if (e >= -90 && e <= -1) {
      xOnly = 0, both = 1, yOnly = 2;
    } else {
      xOnly = 3, both = 0, yOnly = 1;
    }
    p[xOnly].x -= 1;
    p[both].x -= 1;
    p[both].y -= 1;
    p[yOnly].y -= 1;
  }
  p[4] = p[0];
}

void cShapeArea::Draw(FastViewport* viewport, const RectList&)
{
  if (!visible || left >= right || top >= bottom)
    return;
  if (filled && (kind == 2 || kind == 7)) {
    OGL::FillQuad(viewport->Widget(), viewPoints, Faded());
    return;
  }
  DrawPolyline(viewport, viewPoints, 5, true, 1.0f);
}

// Pie.

cShapePie::cShapePie(Decoration* d, int32_t id_, bool visible_, const DecoPen& pen, const DPoint& c, bool filled_,
                     double r, double a, double s, double e)
    : cDecoShape(d, id_, visible_, pen)
{
  Set(c, filled_, r, a, s, e);
}

void cShapePie::Set(const DPoint& c, bool filled_, double r, double a, double s, double e)
{
  centre = c;
  filled = filled_;
  radius = r;
  aspect = a;
  startAngle = s;
  endAngle = e;
  pointCount = 0;
}

DRect cShapePie::Bounds() const
{
  if (!visible || radius <= 0)
    return DRect();
  DRect b(centre.x - radius, centre.y - radius * aspect, centre.x + radius, centre.y + radius * aspect);
  if (b.left == b.right)
    b.right += kDecoWiden;
  if (b.top == b.bottom)
    b.bottom += kDecoWiden;
  return b;
}

void cShapePie::HitTest(const DPoint& p, bool edgesOnly, std::vector<int32_t>& ids) const
{
  if (!Hittable() || radius <= 0 || startAngle >= endAngle)
    return;
  const double dy = (p.y - centre.y) / aspect;
  const double d = std::sqrt((p.x - centre.x) * (p.x - centre.x) + dy * dy);
  if (edgesOnly) {
    if (radius - kHitTolerance <= d && d <= radius + kHitTolerance)
      ids.push_back(id);
    return;
  }
  if (d > radius)
    return;
  if (endAngle - startAngle < kNearlyFullTurn) {
    // Inside the arc's part of the ellipse: on the middle's side of the chord.
    auto arcPoint = [&](double t) {
      return DPoint{centre.x + radius * std::cos(t), centre.y - radius * aspect * std::sin(t)};
    };
    const DPoint a = arcPoint(startAngle), b = arcPoint(endAngle), m = arcPoint((startAngle + endAngle) / 2);
    auto side = [&](const DPoint& q) { return (a.y - b.y) * q.x + a.x * (b.y - q.y) + b.x * (q.y - a.y); };
    if ((side(p) >= 0) != (side(m) >= 0))
      return;
  }
  ids.push_back(id);
}

void cShapePie::Project()
{
  if (!Drawable()) {
    pointCount = 0;
    return;
  }
  const Detail::PointT<double> o = decoration->Transform().map(0, 0);
  const Detail::PointT<double> x = decoration->Transform().map(1, 0);
  const double k = std::hypot(x.x - o.x, x.y - o.y);
  const double t = std::floor(std::sqrt(std::fabs(radius * k) / 600.0) * 250.0 + 0.5);
  int n = t < 250 ? int(t) : 250;
  if (n < 7)
    n = 6;
  const double step = (endAngle - startAngle) / n;
  double theta = startAngle;
  for (int i = 0; i <= n; ++i) {
    viewPoints[i] = Map(centre.x + radius * std::cos(theta), centre.y - radius * aspect * std::sin(theta), false);
    theta += step;
  }
  pointCount = n + 1;
  const OGL::PointF first = viewPoints[0], last = viewPoints[n];
  if (nearestHalfAway(last.x) != nearestHalfAway(first.x) || nearestHalfAway(last.y) != nearestHalfAway(first.y)) {
    // Closed by the chord.
    viewPoints[n + 1] = first;
    ++pointCount;
  }
  viewCentre = Map(centre.x, centre.y, true);
}

void cShapePie::Draw(FastViewport* viewport, const RectList&)
{
  if (!Drawable() || pointCount == 0)
    return;
  if (filled && (kind == 2 || kind == 7)) {
    OGL::FillFan(viewport->Widget(), viewCentre, viewPoints, int(pointCount), Faded());
    return;
  }
  DrawPolyline(viewport, viewPoints, int(pointCount), true, 1.0f);
}

// Image.

cShapeImage::cShapeImage(Decoration* d, int32_t id_, bool visible_, const DecoPen& pen,
                         const DataStorage::PixelPlane& plane, const Rect& rect, const DPoint& offset_)
    : cDecoShape(d, id_, visible_, pen), offset(offset_)
{
  if (plane.width() <= 0 || plane.height() <= 0)
    return;
  Load(plane, rect);
}

void cShapeImage::Set(const DataStorage::PixelPlane& plane, const Rect& rect, const DPoint& offset_)
{
  imageRect = DRect(0, 0, plane.width(), plane.height());
  offset = offset_;
  if (plane.width() <= 0 || plane.height() <= 0) {
    pyramid.setPlane(plane);
    grid.InvalidateAll(FastViewport::NextGeneration());
    outline.MarkDirty();
    return;
  }
  if (kind == 8) {
    pyramid.assign(DataStorage::DataPyramid());
    outline.MarkDirty();
  }
  Load(plane, rect);
}

void cShapeImage::Load(const DataStorage::PixelPlane& plane, const Rect& rect)
{
  imageRect = DRect(0, 0, plane.width(), plane.height());
  const Rect whole(0, 0, plane.width(), plane.height());
  if (kind == 8) {
    if (rect == whole) {
      outline.BuildFromPlane(plane);
      return;
    }
    const Rect r = clippedToPlane(rect, plane);
    const QSize size = r.isEmpty() ? QSize(0, 0) : QSize(r.width(), r.height());
    DataStorage::DataPyramid part(plane.pixelFormat(ChannelSet(0x1fffeu)), size, plane.profile());
    if (part.levelCount() > 0)
      part.setData(plane, plane.channels(ChannelSet(0x1fffeu)), r, Detail::PointT<int>(0, 0));
    outline.BuildFromSource(part);
    imageRect = part.levelCount() > 0
                    ? DRect(0, 0, part.level(0).size().width(), part.level(0).size().height())
                    : DRect();
    return;
  }

  CMM::cProfile::ptr_t profile = plane.profile();
  if (!profile)
    profile = defaultProfileOf(plane);
  if (rect == whole) {
    pyramid.setPlane(plane);
    if (!pyramid.profile() && profile)
      pyramid.setProfile(profile);
  } else {
    const Rect r = clippedToPlane(rect, plane);
    const QSize size = r.isEmpty() ? QSize(0, 0) : QSize(r.width(), r.height());
    if (plane.palette()) {
      DataStorage::DataPyramid part(plane.palette(), size, profile);
      pyramid.swap(part);
    } else {
      DataStorage::DataPyramid part(plane.pixelFormat(ChannelSet(0x1fffeu)), size, profile);
      pyramid.swap(part);
    }
    if (pyramid.levelCount() > 0) {
      pyramid.setData(plane, plane.channels(ChannelSet(0x1fffeu)), r, Detail::PointT<int>(0, 0));
      imageRect = DRect(0, 0, pyramid.level(0).size().width(), pyramid.level(0).size().height());
    } else {
      imageRect = DRect();
    }
  }
  grid.InvalidateAll(FastViewport::NextGeneration());
}

bool cShapeImage::Showing() const
{
  return pyramid.levelCount() > 0 || kind != 8 || !outline.Polylines().empty();
}

DRect cShapeImage::Bounds() const
{
  if (!visible || !Showing())
    return DRect();
  return DRect(imageRect.left - offset.x, imageRect.top - offset.y, imageRect.right - offset.x,
               imageRect.bottom - offset.y);
}

void cShapeImage::HitTest(const DPoint& p, bool, std::vector<int32_t>& ids) const
{
  if (!Hittable() || !Showing())
    return;
  const double x = p.x + offset.x, y = p.y + offset.y;
  if (imageRect.left <= x && x < imageRect.right && imageRect.top <= y && y < imageRect.bottom)
    ids.push_back(id);
}

bool cShapeImage::InvalidateProfileDependent()
{
  if (kind == 8 || grid.IsProfileIndependent())
    return false;
  grid.InvalidateAll(FastViewport::NextGeneration());
  return true;
}

DAffineTransform cShapeImage::ImageToView() const
{
  DAffineTransform shift;
  shift.m31 = -offset.x;
  shift.m32 = -offset.y;
  return DAffineTransform::Multiply(shift, decoration->Transform());
}

bool cShapeImage::Prepare(FastViewport* viewport, const Rect& paintRect)
{
  if (!visible || !Showing())
    return false;
  pending = true;
  const DAffineTransform t = ImageToView();
  DAffineTransform inverse;
  if (!t.invert(inverse))
    return false;
  const DRect seen = MapIntRect(inverse, paintRect).intersected(imageRect);
  if (seen.isEmpty())
    return false;

  if (kind == 8) {
    const Rect r(toInt(std::floor(seen.left)), toInt(std::floor(seen.top)), toInt(std::ceil(seen.right)),
                 toInt(std::ceil(seen.bottom)));
    RectList scratch;
    outline.BuildView(r, paintRect, t);
    outline.CollectDirty(scratch, paintRect);
    pending = false;
    return false;
  }

  if (pyramid.levelCount() == 0)
    return false;
  if (!grid.SetSource(&pyramid, pyramid.level(0).channels(ChannelSet(0x1fffeu)), viewport->MonitorProfile()))
    return false;
  double sx = 0, sy = 0;
  transformUnitScales(t, sx, sy);
  double zoom = std::max(std::fabs(sx), std::fabs(sy));
  const int level = pyramid.levelForZoom(zoom);
  const double factor = std::ldexp(1.0, level);
  const QSize levelSize = pyramid.level(level).size();
  const Rect levelRect(std::max(toInt(std::floor(seen.left / factor)), 0),
                       std::max(toInt(std::floor(seen.top / factor)), 0),
                       std::min(toInt(std::ceil(seen.right / factor)), levelSize.width()),
                       std::min(toInt(std::ceil(seen.bottom / factor)), levelSize.height()));
  if (levelRect.isEmpty())
    return false;
  DAffineTransform levelToView = t;
  if (level >= 1) {
    DAffineTransform up;
    up.m11 = up.m22 = factor;
    levelToView = DAffineTransform::Multiply(up, t);
  }
  const DPoint scale{sx * factor, sy * factor};
  constexpr int kCell = cTextureGrid::kTileSize;
  Rect tiles(levelRect.left / kCell, levelRect.top / kCell, (levelRect.right + kCell - 1) / kCell,
             (levelRect.bottom + kCell - 1) / kCell);
  if (tiles.right == tiles.left)
    tiles.right = tiles.left + 1;
  if (tiles.bottom == tiles.top)
    tiles.bottom = tiles.top + 1;

  const int smoothing = pyramid.smoothing();
  int minMode = 0;
  const bool turned = std::fabs(t.m12) > kDecoSame || std::fabs(t.m21) > kDecoSame;
  if ((zoom < 1.0 || turned) && smoothing != 0)
    minMode = pyramid.palette() ? int(pyramid.palette()->flags) : 1;
  const int magMode = (smoothing >> 1) & 1;
  const int32_t waiting = grid.Update(tiles, level, scale, levelToView, minMode, magMode, false);
  pending = false;
  return waiting != 0;
}

void cShapeImage::Draw(FastViewport* viewport, const RectList& rectList)
{
  if (!visible || pending || !Showing())
    return;
  if (kind == 8) {
    outline.Draw(viewport, rectList);
    return;
  }
  if (!grid.HasSource() || grid.levelRect.isEmpty() || kind <= 0 || kind > 9)
    return;
  grid.DrawCells(viewport, kind, opacity, rectList);
}

} // namespace Orbel::GPU
