#include "datastorage/MaskOutline.h"

#include "datastorage/DataStorageLog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Orbel {
namespace DataStorage {

using Rect = Detail::RectT<int>;

bool MaskOutline::build(const DataChannel& mask, const Rect& rect, int threshold, std::vector<Segment>& segments)
{
  Rect r = rect;
  if (!r.isEmpty())
    r = r.intersected(Rect(0, 0, mask.width(), mask.height()));
  segments.clear();
  if (mask.type() != ElementTypes::UInt8) {
    qCCritical(dsLogCategory(), "MaskOutline: the mask has elements of type %d, not 8-bit", mask.type());
    return false;
  }
  if (r.isEmpty())
    return true;
  if (segments.capacity() < 1024)
    segments.reserve(1024);
  MaskOutline tracer(mask, r, threshold, segments);
  tracer.traceRows();
  return true;
}

MaskOutline::MaskOutline(const DataChannel& mask, const Rect& rect, int threshold, std::vector<Segment>& segments)
  : mask_(mask), rect_(rect), threshold_(unsigned(threshold) & 0xFFu), segments_(segments)
{
}

MaskOutline::~MaskOutline() = default;

void MaskOutline::traceRows()
{
  // One element of context on every side where the channel has one, so the
  // edges on the rectangle's own border see both of their elements.
  xs_ = std::max(0, rect_.left - 1);
  xe_ = std::min(mask_.width(), rect_.right + 1);
  ys_ = std::max(0, rect_.top - 1);
  ye_ = std::min(mask_.height(), rect_.bottom + 1);

  const std::size_t reserve = std::size_t(std::max(3, (xe_ - xs_) / 3));
  rows_.assign(MaxRows, std::vector<int>());
  for (auto& row : rows_)
    row.reserve(reserve);
  rowState_.assign(MaxRows, -1);
  openEdges_.assign(std::size_t(xe_ - xs_ + 1), -1);

  // List 0 is an empty row above the first scanned one.
  rows_[0] = {0, xe_ + 1};
  int first = 1;
  for (int y = ys_; y < ye_;) {
    const int bandEnd = std::min(ye_, ((y >> DataChannel::TileShift) + 1) << DataChannel::TileShift);
    readBand(y, bandEnd, first);
    int n = first + (bandEnd - y);
    const bool last = bandEnd == ye_;
    if (last) {
      // An empty row below the last scanned one closes the outline.
      rows_[std::size_t(n)].assign({0, xe_ + 1});
      ++n;
    }
    // Every row with both neighbours read; list k holds row y - first + k.
    for (int k = 1; k <= n - 2; ++k)
      processRow(k, y - first + k);
    if (!last) {
      // The band's last row still needs the next band's first as its lower
      // neighbour, and is itself the upper neighbour of its last-but-one.
      std::swap(rows_[0], rows_[std::size_t(n - 2)]);
      std::swap(rows_[1], rows_[std::size_t(n - 1)]);
      first = 2;
    }
    y = bandEnd;
  }
}

void MaskOutline::readBand(int y0, int y1, int first)
{
  const int count = y1 - y0;
  for (int k = first; k < first + count; ++k) {
    rows_[std::size_t(k)].clear();
    rows_[std::size_t(k)].push_back(0);
    rowState_[std::size_t(k)] = -1;
  }

  const int ty = y0 >> DataChannel::TileShift;
  DataChannel::TileReadOnly cursor(&mask_);
  for (int tx = xs_ >> DataChannel::TileShift; tx <= (xe_ - 1) >> DataChannel::TileShift; ++tx) {
    cursor.switchToTile(tx, ty);
    const unsigned char* data = cursor.data();
    if (!data)
      qFatal("MaskOutline: no tile %d,%d in a channel of %dx%d", tx, ty, mask_.width(),
              mask_.height());
    const int cx0 = std::max(xs_, tx << DataChannel::TileShift);
    const int cx1 = std::min(xe_, (tx + 1) << DataChannel::TileShift);

    if (cursor.tile()->state() == DataChannel::StateUniform) {
      // A constant tile changes a row's state at most at its first column.
      unsigned char value = 0;
      cursor.uniformValue(&value);
      const int state = value > threshold_ ? 1 : -1;
      for (int k = first; k < first + count; ++k) {
        if (rowState_[std::size_t(k)] != state) {
          rows_[std::size_t(k)].push_back(cx0);
          rowState_[std::size_t(k)] = state;
        }
      }
      continue;
    }

    for (int k = first, y = y0; y < y1; ++k, ++y) {
      const unsigned char* line = data + ((y & (DataChannel::TileSize - 1)) << DataChannel::TileShift);
      std::vector<int>& row = rows_[std::size_t(k)];
      bool inside = rowState_[std::size_t(k)] > 0;
      for (int x = cx0; x < cx1; ++x) {
        if ((line[x & (DataChannel::TileSize - 1)] > threshold_) != inside) {
          row.push_back(x);
          inside = !inside;
        }
      }
      rowState_[std::size_t(k)] = inside ? 1 : -1;
    }
  }

  for (int k = first; k < first + count; ++k) {
    std::vector<int>& row = rows_[std::size_t(k)];
    if (rowState_[std::size_t(k)] > 0) {
      row.push_back(xe_);
      rowState_[std::size_t(k)] = -1;
    }
    row.push_back(xe_ + 1);
  }
}

void MaskOutline::processRow(int k, int y)
{
  const std::vector<int>& row = rows_[std::size_t(k)];
  const std::vector<int>& above = rows_[std::size_t(k - 1)];
  const std::vector<int>& below = rows_[std::size_t(k + 1)];
  std::size_t gapAbove = 0;
  std::size_t gapBelow = 0;
  // Runs are the pairs from the second entry on; the last entry is the sentinel.
  for (std::size_t i = 1; i + 2 < row.size(); i += 2) {
    addRunEdges(row[i], row[i + 1], above, gapAbove, y, 1);
    addRunEdges(row[i], row[i + 1], below, gapBelow, y + 1, 0);
  }
}

void MaskOutline::addRunEdges(int a, int b, const std::vector<int>& neighbour, std::size_t& gap, int y, int d)
{
  // Gaps are the pairs from the first entry on. A gap that ends before this
  // run's end cannot reach the next run, so the walk resumes past it.
  while (gap + 1 < neighbour.size()) {
    const int g0 = neighbour[gap];
    const int g1 = neighbour[gap + 1];
    if (g0 >= b)
      break;
    const int p0 = std::max(a, g0);
    const int p1 = std::min(b, g1);
    if (p0 < p1)
      addPiece(p0, p1, y, d);
    if (g1 > b)
      break;
    gap += 2;
  }
}

void MaskOutline::addPiece(int p0, int p1, int y, int d)
{
  // Pieces reach each column in increasing y, so the ends of a column's
  // vertical edges come in pairs: the first opens one, the next closes it.
  int& open0 = openEdges_[std::size_t(p0 - xs_)];
  if (open0 >= 0) {
    addSegment(p0, open0, p0, y, d);
    open0 = -1;
  } else {
    open0 = y;
  }
  int& open1 = openEdges_[std::size_t(p1 - xs_)];
  if (open1 >= 0) {
    addSegment(p1, open1, p1, y, 1 - d);
    open1 = -1;
  } else {
    open1 = y;
  }
  addSegment(p0, y, p1, y, 1 - d);
}

void MaskOutline::addSegment(int x0, int y0, int x1, int y1, int flags)
{
  if (y0 == y1)
    flags |= Horizontal;
  if (rect_.left > x0) {
    x0 = rect_.left;
    if (rect_.left >= x1)
      return;
  }
  if (rect_.top > y0) {
    y0 = rect_.top;
    if (rect_.top >= y1)
      return;
  }
  if (rect_.right < x1) {
    x1 = rect_.right;
    if (rect_.right <= x0)
      return;
  }
  if (rect_.bottom < y1) {
    y1 = rect_.bottom;
    if (rect_.bottom <= y0)
      return;
  }
  segments_.push_back(Segment{x0, y0, x1, y1, flags});
}

namespace {

struct EndPoint
{
  int y;
  int x;
  int k;
};

bool endPointBefore(const EndPoint& a, const EndPoint& b)
{
  if (a.y != b.y)
    return a.y < b.y;
  if (a.x != b.x)
    return a.x < b.x;
  return a.k < b.k;
}

} // namespace

int MaskOutline::joinPolylines(std::vector<Segment>& segments, std::vector<Point>& points)
{
  points.clear();
  if (segments.empty())
    return 0;

  const int n = int(segments.size());
  std::vector<EndPoint> index;
  index.reserve(std::size_t(n) * 2);
  for (int k = 0; k < n; ++k) {
    Segment& s = segments[std::size_t(k)];
    s.flags &= ~JoinMark;
    index.push_back(EndPoint{s.y0, s.x0, k});
    index.push_back(EndPoint{s.y1, s.x1, k});
  }
  std::sort(index.begin(), index.end(), endPointBefore);

  int polylines = 0;
  for (int start = 0; start < n; ++start) {
    Segment& s = segments[std::size_t(start)];
    if (s.flags & JoinMark)
      continue;
    s.flags |= JoinMark;
    const std::size_t header = points.size();
    points.push_back(Point{HeaderX, 0, HeaderFlags});
    points.push_back(Point{s.x0, s.y0, s.flags});
    int x = s.x1;
    int y = s.y1;
    int lastFlags = s.flags;
    for (;;) {
      auto it = std::lower_bound(index.begin(), index.end(), EndPoint{y, x, -1}, endPointBefore);
      Segment* next = nullptr;
      for (; it != index.end() && it->y == y && it->x == x; ++it) {
        Segment& candidate = segments[std::size_t(it->k)];
        if (!(candidate.flags & JoinMark)) {
          next = &candidate;
          break;
        }
      }
      if (!next)
        break;
      next->flags |= JoinMark;
      points.push_back(Point{x, y, next->flags});
      lastFlags = next->flags;
      if (next->x0 == x && next->y0 == y) {
        x = next->x1;
        y = next->y1;
      } else {
        x = next->x0;
        y = next->y0;
      }
    }
    points.push_back(Point{x, y, lastFlags});
    points[header].y = int(points.size());
    moveInside(points, header + 1, points.size() - 1);
    ++polylines;
  }
  return polylines;
}

void MaskOutline::moveInside(std::vector<Point>& points, std::size_t first, std::size_t last)
{
  // A segment with the inside above or left of it moves up or left by one,
  // both of its points with it; a corner point so takes the moves of both
  // of its segments. The start of a closed outline is the corner of its
  // last segment too, so it ends where it starts after the move.
  const bool closed = points[first].x == points[last].x && points[first].y == points[last].y;
  const int firstFlags = points[first].flags;
  const int lastFlags = points[last - 1].flags;
  for (std::size_t i = first; i < last; ++i) {
    if (!(points[i].flags & InsideBefore))
      continue;
    if (points[i].flags & Horizontal) {
      --points[i].y;
      --points[i + 1].y;
    } else {
      --points[i].x;
      --points[i + 1].x;
    }
  }
  if (!closed)
    return;
  if (lastFlags & InsideBefore) {
    if (lastFlags & Horizontal)
      --points[first].y;
    else
      --points[first].x;
  }
  if (firstFlags & InsideBefore) {
    if (firstFlags & Horizontal)
      --points[last].y;
    else
      --points[last].x;
  }
}

int MaskOutline::simplify(std::vector<Point>& out, const std::vector<Point>& points, int count)
{
  int done = 0;
  std::size_t h = 0;
  while (h < points.size() && (count <= 0 || done < count)) {
    const Point& header = points[h];
    if (header.x != HeaderX || header.flags != HeaderFlags || header.y <= int(h) ||
        std::size_t(header.y) > points.size()) {
      qCCritical(dsLogCategory(), "MaskOutline::simplify: no polyline header at record %d", int(h));
      break;
    }
    const int f = int(h) + 1;
    const int l = header.y - 1;
    const std::size_t outHeader = out.size();
    out.push_back(Point{HeaderX, 0, HeaderFlags});
    if (l > f)
      simplifySpan(out, points, f, l);
    if (l >= f)
      out.push_back(points[std::size_t(l)]);
    out[outHeader].y = int(out.size());
    ++done;
    h = std::size_t(header.y);
  }
  if (count > 0 && done < count)
    qCCritical(dsLogCategory(), "MaskOutline::simplify: %d polylines asked for, %d found", count, done);
  return done;
}

void MaskOutline::simplifySpan(std::vector<Point>& out, const std::vector<Point>& points, int i, int j)
{
  // Products in 64 bits: coordinates of large channels overflow 32.
  while (j - i > 1) {
    const Point& a = points[std::size_t(i)];
    const Point& b = points[std::size_t(j)];
    bool near = true;
    if (a.x == b.x && a.y == b.y) {
      // A closed span has no chord: keep it only as one point when it
      // stays around that point.
      for (int m = i + 1; m < j && near; ++m) {
        const std::int64_t px = std::int64_t(points[std::size_t(m)].x) - a.x;
        const std::int64_t py = std::int64_t(points[std::size_t(m)].y) - a.y;
        near = px * px + py * py <= 1;
      }
    } else {
      const std::int64_t dx = std::int64_t(b.x) - a.x;
      const std::int64_t dy = std::int64_t(b.y) - a.y;
      const std::int64_t limit = std::int64_t(std::sqrt(double(dx * dx + dy * dy)) + 0.5);
      for (int m = i + 1; m < j && near; ++m) {
        const Point& p = points[std::size_t(m)];
        const std::int64_t cross = dx * (std::int64_t(a.y) - p.y) + (std::int64_t(p.x) - a.x) * dy;
        near = std::llabs(cross) <= limit;
      }
    }
    if (near) {
      out.push_back(a);
      return;
    }
    const int m = i + (j - i) / 2;
    simplifySpan(out, points, i, m);
    i = m;
  }
  out.push_back(points[std::size_t(i)]);
}

} // namespace DataStorage
} // namespace Orbel
