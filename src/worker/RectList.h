#pragma once
// The region type of the program: non-empty, non-overlapping integer
// rectangles in a kept order, with a lazily computed bounding rectangle.

#include "worker/RectT.h"

#include <vector>

namespace Orbel {

class RectList
{
public:
  using Rect = Detail::RectT<int>;

  RectList() = default;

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

  bool isEmpty() const { return rects.empty(); }
  void swap(RectList& other) noexcept;

  // The members, the cache and its stale mark: region code elsewhere works
  // on them directly and keeps the invariants above.
  std::vector<Rect> rects;
  Rect boundsCache{0, 0, 0, 0};
  bool stale = false;

private:
  static Rect computeBounds(const std::vector<Rect>& rects);
};

inline void swap(RectList& a, RectList& b) noexcept { a.swap(b); }

} // namespace Orbel
