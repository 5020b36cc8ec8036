#include "worker/RectList.h"

#include "worker/Logger.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace Orbel {

namespace Detail {

int subtractRect(const RectT<int>& a, const RectT<int>& b, RectT<int>* out)
{
  if (a.isEmpty() || a == b)
    return 0;
  // Nothing to take away: a stays whole. (Answering nothing here would make
  // every caller lose the region it subtracts an empty rectangle from.)
  if (b.isEmpty()) {
    out[0] = a;
    return 1;
  }
  const RectT<int> inter = a.intersected(b);
  if (inter.isEmpty()) {
    out[0] = a;
    return 1;
  }
  int n = 0;
  if (a.top < b.top)
    out[n++] = RectT<int>(a.left, a.top, a.right, inter.top);
  if (inter.left != a.left)
    out[n++] = RectT<int>(a.left, inter.top, inter.left, inter.bottom);
  if (inter.right != a.right)
    out[n++] = RectT<int>(inter.right, inter.top, a.right, inter.bottom);
  if (inter.bottom != a.bottom)
    out[n++] = RectT<int>(a.left, inter.bottom, a.right, a.bottom);
  return n;
}

void splitAlignedRects(const RectT<int>& piece, RectT<int>* out, int& count, const RectT<int>& bounds,
                       const RectT<int>* ia, const PointT<int>* offsets, int inputs)
{
  // The top-left cell: the piece cut by the tile of every input that holds
  // its top-left corner.
  RectT<int> s = piece;
  for (int i = 0; i < inputs && !s.isEmpty(); ++i) {
    const int cx = (s.left + offsets[i].x) & ~63;
    const int cy = (s.top + offsets[i].y) & ~63;
    const RectT<int> cell(std::max(cx, ia[i].left), std::max(cy, ia[i].top), std::min(cx + 64, ia[i].right),
                          std::min(cy + 64, ia[i].bottom));
    s = s.intersected(cell.translated(-offsets[i].x, -offsets[i].y));
  }
  if (!s.isEmpty())
    s = s.intersected(bounds);
  out[count++] = s;
  // An empty cell means the piece left the inputs' area: nothing more to cut
  // (subtracting it would hand the whole piece back and never end).
  if (s.isEmpty())
    return;
  // What is left: the rest of the cell's row band, then the band below.
  RectT<int> rest[4];
  const int m = subtractRect(piece, s, rest);
  for (int k = 0; k < m; ++k)
    splitAlignedRects(rest[k], out, count, bounds, ia, offsets, inputs);
}

} // namespace Detail

namespace {

using Rect = RectList::Rect;

// Members looked at, in passes over the list, before add() indexes them.
constexpr std::size_t kIndexAfter = 16;

// Whether add() acts on member m when it meets rectangle r: they overlap, or
// they share a whole edge and can be joined.
bool meets(const Rect& r, const Rect& m)
{
  if (!r.intersected(m).isEmpty())
    return true;
  return (m.top == r.top && m.bottom == r.bottom && (m.right == r.left || m.left == r.right)) ||
         (m.left == r.left && m.right == r.right && (m.bottom == r.top || m.top == r.bottom));
}

// The members of a list indexed for an add that cuts a rectangle into many
// pieces. Every member has a key that grows with its place in the list
// (erasing keeps the others' order, a new member goes last), so "the first
// member in list order" is the one of least key. What the index uses:
// - A piece lies inside the rectangle it was cut from, and the members
//   before the one that cut it did not overlap that rectangle; members do
//   not overlap each other, so the same holds for everything joined to the
//   piece later. Those members can only share an edge with it: four exact
//   lookups (a non-empty member is the only one with its three edges).
// - Any other member that meets a rectangle has its left edge within the
//   widest member's width of the rectangle's left edge: looked for by left
//   edge, in step with a walk through the list in order, whichever ends
//   first.
// Empty members, which no edge lookup places, are tested for every piece.
class MemberIndex
{
public:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  explicit MemberIndex(const std::vector<Rect>& rects)
  {
    for (const Rect& m : rects)
      insert(m);
  }

  std::uint32_t keyAt(std::size_t i) const { return i < keys_.size() ? keys_[i] : kNone; }

  // The list position of the first member at or after position from that r
  // meets (rects.size() when none), r being a piece of a rectangle cut by
  // the member of key cutKey (0: not a piece).
  std::size_t firstMeeting(const std::vector<Rect>& rects, const Rect& r, std::size_t from,
                           std::uint32_t cutKey) const
  {
    const std::uint32_t fromKey = keyAt(from);
    if (fromKey == kNone)
      return rects.size();
    std::uint32_t best = kNone;
    const auto consider = [&](std::uint32_t key) {
      if (key >= fromKey && key < best && meets(r, byKey_[key]))
        best = key;
    };
    for (std::uint32_t key : empty_)
      consider(key);
    if (fromKey < cutKey) {
      for (const Edges& e : {Edges{r.top, r.bottom, r.left}, Edges{r.top, r.bottom, r.right}})
        for (const auto& map : {&byRight_, &byLeftEdge_}) {
          const auto it = map->find(e);
          if (it != map->end() && it->second < cutKey)
            consider(it->second);
        }
      for (const Edges& e : {Edges{r.left, r.right, r.top}, Edges{r.left, r.right, r.bottom}})
        for (const auto& map : {&byBottom_, &byTop_}) {
          const auto it = map->find(e);
          if (it != map->end() && it->second < cutKey)
            consider(it->second);
        }
    }
    // The rest, from the later of the two keys: the list in order and the
    // members by left edge in step.
    const std::uint32_t restKey = std::max(fromKey, cutKey);
    std::size_t i = position(restKey);
    const std::int64_t low = std::max<std::int64_t>(std::int64_t(r.left) - widest_, INT_MIN);
    auto it = byLeft_.lower_bound({int(low), 0});
    std::uint32_t nearest = kNone;
    for (;;) {
      if (i < rects.size()) {
        if (keys_[i] >= best)
          break;
        if (meets(r, rects[i])) {
          nearest = keys_[i];
          break;
        }
        ++i;
      } else {
        break; // every member from restKey on was looked at
      }
      if (it != byLeft_.end() && it->first <= r.right) {
        if (it->second >= restKey && it->second < nearest && meets(r, byKey_[it->second]))
          nearest = it->second;
        ++it;
      } else {
        break; // every member that could meet r was looked at
      }
    }
    best = std::min(best, nearest);
    return best == kNone ? rects.size() : position(best);
  }

  // Mirror rects.erase(begin + i) and rects.push_back(m).
  void erase(std::size_t i)
  {
    const std::uint32_t key = keys_[i];
    const Rect& m = byKey_[key];
    if (m.isEmpty()) {
      empty_.erase(std::find(empty_.begin(), empty_.end(), key));
    } else {
      byLeft_.erase({m.left, key});
      dropEdge(byRight_, Edges{m.top, m.bottom, m.right}, key);
      dropEdge(byLeftEdge_, Edges{m.top, m.bottom, m.left}, key);
      dropEdge(byBottom_, Edges{m.left, m.right, m.bottom}, key);
      dropEdge(byTop_, Edges{m.left, m.right, m.top}, key);
    }
    keys_.erase(keys_.begin() + std::ptrdiff_t(i));
  }
  void append(const Rect& m) { insert(m); }

private:
  using Edges = std::tuple<int, int, int>;

  static void dropEdge(std::map<Edges, std::uint32_t>& map, const Edges& edges, std::uint32_t key)
  {
    const auto it = map.find(edges);
    if (it != map.end() && it->second == key)
      map.erase(it);
  }

  std::size_t position(std::uint32_t key) const
  {
    return std::size_t(std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
  }

  void insert(const Rect& m)
  {
    const auto key = std::uint32_t(byKey_.size());
    byKey_.push_back(m);
    keys_.push_back(key);
    if (m.isEmpty()) {
      empty_.push_back(key);
      return;
    }
    byLeft_.insert({m.left, key});
    // Members keyed by a side and the two edges across it: the one that
    // ends where r begins, and so on.
    byRight_[Edges{m.top, m.bottom, m.right}] = key;
    byLeftEdge_[Edges{m.top, m.bottom, m.left}] = key;
    byBottom_[Edges{m.left, m.right, m.bottom}] = key;
    byTop_[Edges{m.left, m.right, m.top}] = key;
    widest_ = std::max(widest_, std::int64_t(m.right) - m.left);
  }

  std::vector<Rect> byKey_;         // every member ever indexed, by key
  std::vector<std::uint32_t> keys_; // the key at each list position
  std::set<std::pair<int, std::uint32_t>> byLeft_;
  std::map<Edges, std::uint32_t> byRight_, byLeftEdge_, byBottom_, byTop_;
  std::vector<std::uint32_t> empty_;
  std::int64_t widest_ = 0;
};

} // namespace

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
  // The parts of a rectangle outside a member it meets are added one after
  // the other, each completely (with the parts it splits off in turn) before
  // the next: a stack of pending rectangles, last pushed first, keeps that
  // order without recursing once per member crossed. Each part remembers
  // the member that cut it off (its key, once the list is indexed).
  struct Pending
  {
    Rect rect;
    std::uint32_t cutKey;
  };
  std::vector<Pending> pending{{rect, 0}};
  bool changed = false;
  // Once the members looked at outnumber a few passes over the list (a
  // rectangle cut into many pieces), the rest of the add finds members
  // through an index: the members found, and so the result, are the same.
  std::optional<MemberIndex> index;
  std::size_t looked = 0;
  const auto firstMeeting = [&](const Rect& r, std::size_t from, std::uint32_t cutKey) {
    if (index)
      return index->firstMeeting(rects, r, from, cutKey);
    std::size_t i = from;
    while (i < rects.size() && !meets(r, rects[i]))
      ++i;
    looked += i - from + 1;
    if (looked > kIndexAfter * (rects.size() + 64))
      index.emplace(rects);
    return i;
  };
  const auto eraseMember = [&](std::size_t i) {
    if (index)
      index->erase(i);
    rects.erase(rects.begin() + std::ptrdiff_t(i));
  };

  while (!pending.empty()) {
    Rect r = pending.back().rect;
    const std::uint32_t cutKey = pending.back().cutKey;
    pending.pop_back();
    bool placed = true;
    std::size_t i = 0;
    while ((i = firstMeeting(r, i, cutKey)) < rects.size()) {
      const Rect m = rects[i];
      const Rect inter = r.intersected(m);
      if (!inter.isEmpty()) {
        const Rect united = r.bounding(m);
        if (united == m) {
          placed = false; // already covered
          break;
        }
        if (united == r) {
          eraseMember(i); // swallowed by r
          continue;
        }
        // The parts of r outside m, to be added in this order: the band
        // above, the pieces left and right, the band below.
        const std::uint32_t key = index ? index->keyAt(i) : 0;
        if (r.bottom != inter.bottom)
          pending.push_back({Rect(r.left, inter.bottom, r.right, r.bottom), key});
        if (r.right != inter.right)
          pending.push_back({Rect(inter.right, inter.top, r.right, inter.bottom), key});
        if (r.left != inter.left)
          pending.push_back({Rect(r.left, inter.top, inter.left, inter.bottom), key});
        if (r.top != inter.top)
          pending.push_back({Rect(r.left, r.top, r.right, inter.top), key});
        placed = false;
        break;
      }
      // Joined along a whole edge: the grown rectangle may now meet earlier
      // members.
      r = r.bounding(m);
      eraseMember(i);
      i = 0;
    }
    if (placed) {
      rects.push_back(r);
      if (index)
        index->append(r);
      changed = true;
    }
  }
  return changed;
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

bool RectList::subtract(const Rect& rect)
{
  if (rects.empty() || rect.isEmpty())
    return false;
  bool changed = false;
  // Backwards, so the pieces appended at the end are never visited again.
  for (std::size_t k = rects.size(); k-- > 0;) {
    const Rect s = rects[k];
    const Rect inter = s.intersected(rect);
    if (inter.isEmpty())
      continue;
    changed = true;
    if (inter == s) {
      rects.erase(rects.begin() + std::ptrdiff_t(k));
      continue;
    }
    Rect pieces[4];
    const int n = Detail::subtractRect(s, rect, pieces);
    rects[k] = pieces[0];
    for (int j = 1; j < n; ++j)
      rects.push_back(pieces[j]);
  }
  if (changed)
    stale = true;
  return changed;
}

void RectList::subtract(const RectList& other)
{
  if (rects.empty() || other.rects.empty())
    return;
  if (&other == this) {
    rects.clear();
    boundsCache = Rect(0, 0, 0, 0);
    stale = false;
    return;
  }
  for (const Rect& r : other.rects)
    subtract(r);
}

void RectList::shrink(int dl, int dt, int dr, int db)
{
  if (rects.empty())
    return;
  if (rects.size() == 1) {
    // Callers keep the rectangle non-empty.
    Rect& r = rects.front();
    r = Rect(r.left + dl, r.top + dt, r.right + dr, r.bottom + db);
    boundsCache = r;
    stale = false;
    return;
  }
  if (dl > 0 || dt > 0 || dr < 0 || db < 0) {
    const Rect b = bounds();
    clip(Rect(b.left + dl, b.top + dt, b.right + dr, b.bottom + db));
    dl = std::min(dl, 0);
    dt = std::min(dt, 0);
    dr = std::max(dr, 0);
    db = std::max(db, 0);
  }
  if (dr > 0 || db > 0 || dl < 0 || dt < 0) {
    RectList grown;
    for (const Rect& r : rects)
      grown.add(Rect(r.left + dl, r.top + dt, r.right + dr, r.bottom + db));
    grown.stale = true;
    swap(grown);
  }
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

namespace {

// v AND -g, and (v + g - 1) AND -g, in 64 bits: near INT_MAX the rounded-up
// edge would wrap to a negative number and the rectangle vanish, so it is
// held at INT_MAX instead (still containing the edge it came from).
int snapDown(int v, int g)
{
  return int(std::int64_t(v) & -std::int64_t(g));
}

int snapUp(int v, int g)
{
  const std::int64_t up = (std::int64_t(v) + g - 1) & -std::int64_t(g);
  return int(std::min<std::int64_t>(up, std::numeric_limits<int>::max()));
}

} // namespace

void RectList::coarsen(int granularity, bool clip)
{
  if (rects.empty())
    return;
  if (granularity <= 0) {
    qCCritical(kernelLog(), "RectList::coarsen: granularity %d is not positive", granularity);
    return;
  }
  const Rect old = bounds();
  RectList snapped;
  for (const Rect& r : rects) {
    if (r.isEmpty())
      continue;
    Rect s(snapDown(r.left, granularity), snapDown(r.top, granularity), snapUp(r.right, granularity),
           snapUp(r.bottom, granularity));
    if (clip && !s.isEmpty())
      s = s.intersected(old);
    snapped.add(s);
  }
  swap(snapped);
}

bool RectList::intersects(const Rect& rect) const
{
  if (rects.empty() || rect.isEmpty())
    return false;
  // The cached bounds answer most misses at once; stale bounds would cost a
  // scan of their own, so then the members are asked directly.
  if (!stale && boundsCache.intersected(rect).isEmpty())
    return false;
  for (const Rect& m : rects)
    if (!m.intersected(rect).isEmpty())
      return true;
  return false;
}

void RectList::swap(RectList& other) noexcept
{
  rects.swap(other.rects);
  std::swap(boundsCache, other.boundsCache);
  std::swap(stale, other.stale);
}

bool RectList::merge(const RectList& other)
{
  if (&other == this || other.rects.empty())
    return false;
  if (rects.empty()) {
    assign(other);
    return true;
  }
  bool added = false;
  for (const Rect& r : other.rects)
    added |= add(r);
  return added;
}

void RectList::assign(const RectList& other)
{
  if (&other == this)
    return;
  rects = other.rects;
  boundsCache = other.boundsCache;
  stale = other.stale;
}

void RectList::translate(int dx, int dy)
{
  for (Rect& r : rects)
    r = r.translated(dx, dy);
  if (!stale && !rects.empty())
    boundsCache = boundsCache.translated(dx, dy);
}

void RectList::intersect(const RectList& other)
{
  if (&other == this || rects.empty())
    return;
  if (other.rects.empty()) {
    clip(Rect());
    return;
  }
  if (other.rects.size() == 1) {
    clip(other.rects.front());
    return;
  }
  if (rects.size() == 1) {
    const Rect only = rects.front();
    RectList result(other);
    result.clip(only);
    swap(result);
    return;
  }
  RectList result;
  for (const Rect& cut : other.rects) {
    RectList piece(*this);
    piece.clip(cut);
    for (const Rect& r : piece.rects)
      result.add(r);
  }
  swap(result);
}

RectList RectList::intersectionOf(const RectList& a, const RectList& b)
{
  RectList result(a);
  result.intersect(b);
  return result;
}

} // namespace Orbel
