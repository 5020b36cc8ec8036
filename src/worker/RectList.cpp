#include "worker/RectList.h"

#include <algorithm>
#include <utility>

namespace Orbel {

bool RectList::add(const Rect& rect)
{
  if (rect.isEmpty())
    return false;
  if (rects.empty()) {
    boundsCache = rect;
    stale = false;
    rects.push_back(rect);
    return true;
  }

  stale = true;
  Rect r = rect;
  std::size_t i = 0;
  while (i < rects.size()) {
    const Rect m = rects[i];
    const Rect inter = r.intersected(m);
    if (!inter.isEmpty()) {
      const Rect united = r.bounding(m);
      if (united == m)
        return false; // already covered
      if (united == r) {
        rects.erase(rects.begin() + std::ptrdiff_t(i)); // swallowed by r
        continue;
      }
      // Add the parts of r outside m: the band above, the pieces left and
      // right, the band below.
      bool changed = false;
      if (r.top != inter.top)
        changed |= add(Rect(r.left, r.top, r.right, inter.top));
      if (r.left != inter.left)
        changed |= add(Rect(r.left, inter.top, inter.left, inter.bottom));
      if (r.right != inter.right)
        changed |= add(Rect(inter.right, inter.top, r.right, inter.bottom));
      if (r.bottom != inter.bottom)
        changed |= add(Rect(r.left, inter.bottom, r.right, r.bottom));
      return changed;
    }

    if (m.top == r.top && m.bottom == r.bottom && (m.right == r.left || m.left == r.right)) {
      r.left = std::min(r.left, m.left);
      r.right = std::max(r.right, m.right);
      rects.erase(rects.begin() + std::ptrdiff_t(i));
      i = 0; // the grown rectangle may now meet earlier members
      continue;
    }
    if (m.left == r.left && m.right == r.right && (m.bottom == r.top || m.top == r.bottom)) {
      r.top = std::min(r.top, m.top);
      r.bottom = std::max(r.bottom, m.bottom);
      rects.erase(rects.begin() + std::ptrdiff_t(i));
      i = 0;
      continue;
    }
    ++i;
  }
  rects.push_back(r);
  return true;
}

RectList::Rect RectList::computeBounds(const std::vector<Rect>& rects)
{
  if (rects.empty())
    return Rect(0, 0, 0, 0);
  Rect b = rects.front();
  for (std::size_t i = 1; i < rects.size(); ++i) {
    const Rect& m = rects[i];
    if (m.isEmpty())
      continue;
    b = b.isEmpty() ? m : b.bounding(m);
  }
  return b;
}

const RectList::Rect& RectList::bounds()
{
  if (stale) {
    stale = false;
    boundsCache = computeBounds(rects);
  }
  return boundsCache;
}

RectList::Rect RectList::bounds() const
{
  return stale ? computeBounds(rects) : boundsCache;
}

void RectList::reset(const Rect& rect)
{
  RectList fresh;
  fresh.add(rect);
  swap(fresh);
}

void RectList::clip(const Rect& rect)
{
  if (rects.empty())
    return;
  if (rect.isEmpty()) {
    rects.clear();
    boundsCache = Rect(0, 0, 0, 0);
    stale = false;
    return;
  }
  // Rebuilt from the last member to the first through add(), so pieces
  // merge as add() merges them.
  RectList clipped;
  for (std::size_t k = rects.size(); k-- > 0;) {
    if (rects[k].isEmpty())
      continue;
    const Rect inter = rects[k].intersected(rect);
    if (!inter.isEmpty())
      clipped.add(inter);
  }
  swap(clipped);
}

void RectList::swap(RectList& other) noexcept
{
  rects.swap(other.rects);
  std::swap(boundsCache, other.boundsCache);
  std::swap(stale, other.stale);
}

} // namespace Orbel
