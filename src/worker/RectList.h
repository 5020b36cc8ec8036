#pragma once
// The region type of the program: non-empty, non-overlapping integer
// rectangles in a kept order, with a lazily computed bounding rectangle.

#include "worker/RectT.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Orbel {

namespace Detail {

// Writes the parts of a outside b into out (room for 4) and returns their
// count: the band above b across a's width, the pieces left and right of b
// on b's rows, the band below b across a's width, each only when not empty.
// An empty b leaves a whole (one piece); an empty a, or a b that covers a,
// leaves nothing.
int subtractRect(const RectT<int>& a, const RectT<int>& b, RectT<int>* out);

class RectListIndex;

} // namespace Detail

class RectList
{
public:
  using Rect = Detail::RectT<int>;

  RectList();
  // A copy takes the member index along: it is part of the list's state.
  RectList(const RectList& other);
  RectList(RectList&& other) noexcept;
  RectList& operator=(const RectList& other);
  RectList& operator=(RectList&& other) noexcept;
  ~RectList();

  // Adds the rectangle's area; false when nothing changed (an empty
  // rectangle or one already covered). Overlapping parts are cut away and
  // neighbours with a common edge of equal length are joined, so the order
  // of the members depends on the order of the adds.
  bool add(const Rect& rect);
  // The bounding rectangle, (0, 0, 0, 0) for an empty region; recomputed
  // only when a change left it stale.
  const Rect& bounds();
  // For shared read-only lists: never writes the cache.
  Rect bounds() const;
  // Makes the region exactly the rectangle (empty for an empty one).
  void reset(const Rect& rect);
  // Intersects every member with the rectangle, dropping what falls
  // outside; an empty rectangle empties the list.
  void clip(const Rect& rect);

  // Removes the rectangle's area; false when no member changed. Members are
  // walked from the last to the first: a member cut by the rectangle keeps
  // its first remaining piece in its place, the other pieces go to the end.
  bool subtract(const Rect& rect);
  // Removes every member of the other list, in its order; a list minus
  // itself is empty.
  void subtract(const RectList& other);
  // Moves the region's left, top, right and bottom edges by the amounts
  // (positive dl and dt, negative dr and db move inward). A region of
  // several members is clipped to its bounding rectangle moved inward, not
  // shrunk member by member; outward amounts grow each member.
  void shrink(int dl, int dt, int dr, int db);
  // Rebuilds the list from its members snapped outward with the masks of
  // the granularity (left and top AND -g, right and bottom (v + g - 1) AND
  // -g), each added in order, so neighbours merge. Any g > 0 gives a
  // rectangle that contains the member; for a power of two that is the
  // enclosing cells of a g grid. With clip, each snapped rectangle is cut
  // back to the bounds the list had before.
  void coarsen(int granularity, bool clip);
  // Whether some member overlaps the rectangle on both axes (touching edges
  // do not count); false for an empty list or rectangle.
  bool intersects(const Rect& rect) const;

  bool isEmpty() const { return rects.empty(); }
  void swap(RectList& other) noexcept;

  // Adds every member of the other list in its order; an empty list takes
  // the other's members, bounds and stale mark as they are. True when
  // something was added (never for the list itself or an empty other).
  bool merge(const RectList& other);
  // Becomes a copy of the other list: members, bounds and stale mark.
  void assign(const RectList& other);

  // Moves every member, and the bounds unless they are stale, by the
  // offset.
  void translate(int dx, int dy);
  // Keeps the area common to both lists: an empty other empties this list,
  // one rectangle clips it; a list of one rectangle becomes the other list
  // clipped to it; otherwise the result gathers this list clipped to each
  // member of the other in turn.
  void intersect(const RectList& other);
  // A new list: a intersected with b.
  static RectList intersectionOf(const RectList& a, const RectList& b);

  // Code that rewrites members in place, rather than through these
  // operations, calls this before the next add: it drops the member index
  // that a long list keeps. (An add notices a list that was refilled, grew
  // or shrank by itself.)
  void membersEdited();

  // The members, the cache and its stale mark: region code elsewhere works
  // on them directly and keeps the invariants above.
  std::vector<Rect> rects;
  Rect boundsCache{0, 0, 0, 0};
  bool stale = false;

private:
  static Rect computeBounds(const std::vector<Rect>& rects);
  // Whether the index describes the members; drops one that does not, and
  // builds afresh one that holds many more keys than members.
  bool indexCurrent();
  // The add of r when every member near it is a column across it (see
  // RectList.cpp): false, with the list as it was, when some member is
  // not.
  bool addBetweenColumns(const Rect& r, bool& changed);

  // Built once adds have looked at many members, then kept up to date by
  // every add (see RectListIndex.h); null for short lists.
  std::unique_ptr<Detail::RectListIndex> index_;
  // Members looked at by adds without an index since the list last had one.
  std::size_t scanned_ = 0;
};

inline void swap(RectList& a, RectList& b) noexcept { a.swap(b); }

namespace Detail {

// Cuts a piece of a destination tile into sub-pieces that each lie inside
// one tile of every input, for the pixel-operation drivers with 1 to 5
// inputs (named after the drivers' plane count, 2 to 6). Input i reads
// ia[i] (its own coordinates); a destination point plus offsets[i] is the
// input point. The sub-pieces go to out[count], out[count + 1], ... in rows
// from the top, each row from the left, all within bounds; out needs room
// for (inputs + 1)^2 entries. Empty entries may be written: callers skip
// them.
void splitAlignedRects(const RectT<int>& piece, RectT<int>* out, int& count, const RectT<int>& bounds,
                       const RectT<int>* ia, const PointT<int>* offsets, int inputs);

inline void splitAlignedRects2(const RectT<int>& piece, RectT<int>* out, int& count, const RectT<int>& bounds,
                               const RectT<int> (&ia)[1], const PointT<int> (&offsets)[1])
{
  splitAlignedRects(piece, out, count, bounds, ia, offsets, 1);
}
inline void splitAlignedRects3(const RectT<int>& piece, RectT<int>* out, int& count, const RectT<int>& bounds,
                               const RectT<int> (&ia)[2], const PointT<int> (&offsets)[2])
{
  splitAlignedRects(piece, out, count, bounds, ia, offsets, 2);
}
inline void splitAlignedRects4(const RectT<int>& piece, RectT<int>* out, int& count, const RectT<int>& bounds,
                               const RectT<int> (&ia)[3], const PointT<int> (&offsets)[3])
{
  splitAlignedRects(piece, out, count, bounds, ia, offsets, 3);
}
inline void splitAlignedRects5(const RectT<int>& piece, RectT<int>* out, int& count, const RectT<int>& bounds,
                               const RectT<int> (&ia)[4], const PointT<int> (&offsets)[4])
{
  splitAlignedRects(piece, out, count, bounds, ia, offsets, 4);
}
inline void splitAlignedRects6(const RectT<int>& piece, RectT<int>* out, int& count, const RectT<int>& bounds,
                               const RectT<int> (&ia)[5], const PointT<int> (&offsets)[5])
{
  splitAlignedRects(piece, out, count, bounds, ia, offsets, 5);
}

} // namespace Detail

} // namespace Orbel
