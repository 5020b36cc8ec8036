#pragma once
// Outlines of 8-bit masks (selections, layer masks) for drawing.
//
// Three stages the caller runs in turn: build traces the boundary between
// inside and outside elements as axis-aligned segments on the element grid,
// joinPolylines chains them into polylines moved onto the inside boundary
// elements, and simplify thins those for drawing at small scales. Tracing
// walks the channel tile by tile in bands of tile rows and keeps run lists of
// at most 67 rows, so its memory follows the width, never the height.

#include "datastorage/DataChannel.h"
#include "worker/RectT.h"

#include <cstdint>
#include <vector>

namespace Orbel {
namespace DataStorage {

class MaskOutline
{
public:
  // One boundary segment on the element grid; the corner (x, y) is the
  // top-left corner of element (x, y). Horizontal ones run left to right,
  // vertical ones top to bottom.
  struct Segment
  {
    std::int32_t x0;
    std::int32_t y0;
    std::int32_t x1;
    std::int32_t y1;
    std::int32_t flags;
  };

  // One record of a point list: a polyline header or a point. A point
  // carries the flags of the segment that leaves it (JoinMark included);
  // the last point repeats those of the last segment.
  struct Point
  {
    std::int32_t x;
    std::int32_t y;
    std::int32_t flags;
  };

  enum : std::int32_t
  {
    // Inside lies on the side of decreasing coordinate (above, left).
    InsideBefore = 1,
    // The segment is horizontal.
    Horizontal = 2,
    // Set by joinPolylines on a segment it has used.
    JoinMark = 1 << 30,
    // A header record: x, and flags; its y is the index just past the
    // polyline's last point.
    HeaderX = -777,
    HeaderFlags = INT32_MIN
  };

  static constexpr int MaxRows = 67;

  // Traces the mask's outline within the rectangle (clamped to the channel)
  // into `segments`, which is emptied first. Elements above the threshold
  // (its low 8 bits) are inside. Segments are clipped to the rectangle.
  // False, with a critical message and no segments, for a mask whose
  // elements are not 8-bit.
  static bool build(const DataChannel& mask, const Detail::RectT<int>& rect, int threshold,
                    std::vector<Segment>& segments);

  // Chains the segments into polylines (`points` is emptied first); marks
  // every segment with JoinMark. Returns the number of polylines.
  static int joinPolylines(std::vector<Segment>& segments, std::vector<Point>& points);

  // Appends to `out` a thinned copy of the polylines of `points` (as
  // joinPolylines makes them); count 0 or less counts them by following the
  // headers. Returns the number of polylines copied.
  static int simplify(std::vector<Point>& out, const std::vector<Point>& points, int count);

private:
  MaskOutline(const DataChannel& mask, const Detail::RectT<int>& rect, int threshold,
              std::vector<Segment>& segments);
  ~MaskOutline();
  MaskOutline(const MaskOutline&) = delete;
  MaskOutline& operator=(const MaskOutline&) = delete;

  void traceRows();
  // Reads rows [y0, y1) of one band into the lists from `first` on.
  void readBand(int y0, int y1, int first);
  // Emits the boundary of the row of list k against its neighbours.
  void processRow(int k, int y);
  // The boundary pieces of run [a, b) against the gaps of a neighbouring row.
  void addRunEdges(int a, int b, const std::vector<int>& neighbour, std::size_t& gap, int y, int d);
  // One horizontal boundary piece: the vertical edges it opens or closes on
  // its end columns, then the piece itself.
  void addPiece(int p0, int p1, int y, int d);
  void addSegment(int x0, int y0, int x1, int y1, int flags);

  // Moves the points first..last of one polyline onto the inside elements.
  static void moveInside(std::vector<Point>& points, std::size_t first, std::size_t last);
  static void simplifySpan(std::vector<Point>& out, const std::vector<Point>& points, int i, int j);

  const DataChannel& mask_;
  Detail::RectT<int> rect_;
  unsigned threshold_;
  std::vector<Segment>& segments_;
  int xs_ = 0;
  int xe_ = 0;
  int ys_ = 0;
  int ye_ = 0;
  std::vector<std::vector<int>> rows_;
  std::vector<int> rowState_;
  // Per column from xs: the y at which an open vertical edge started, or -1.
  std::vector<int> openEdges_;
};

} // namespace DataStorage
} // namespace Orbel
