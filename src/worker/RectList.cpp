#include "worker/RectList.h"

#include "worker/Logger.h"
#include "worker/RectListBuffers.h"
#include "worker/RectListIndex.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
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
using Detail::RectListIndex;

// Members looked at by adds without an index, in passes over the list,
// before the list is indexed: building the index costs a few passes, so a
// list pays for it only once its adds have scanned it many times over.
constexpr std::size_t kIndexAfter = 16;
// Members a list holds before it is indexed at all: a scan passes over four
// distant members at once, and below this many a scan to the end costs no
// more than the index's search.
constexpr std::size_t kIndexMembers = 2048;
// Members from which a scan passes over them in groups of four.
constexpr std::size_t kScanInLanes = 16;

// Whether member m, which overlaps r, is a column across r: from r's top
// or above to r's bottom or below, taller than r, and not as wide as r.
bool crossesAsColumn(const Rect& m, const Rect& r)
{
  return m.top <= r.top && m.bottom >= r.bottom && (m.top != r.top || m.bottom != r.bottom) &&
         (m.left > r.left || m.right < r.right);
}

// The member of a list slot or of an index entry.
const Rect& rectOf(const Rect& m)
{
  return m;
}
template <class E>
const Rect& rectOf(const E& e)
{
  return e.rect;
}

} // namespace

RectList::RectList() = default;

RectList::~RectList()
{
  Detail::SpareBuffers::keep(rects);
}

RectList::RectList(const RectList& other)
  : rects(other.rects), boundsCache(other.boundsCache), stale(other.stale), scanned_(other.scanned_)
{
  if (other.index_) {
    index_ = std::make_unique<RectListIndex>(*other.index_);
    index_->noteList(rects);
  }
}

RectList::RectList(RectList&& other) noexcept
  : rects(std::move(other.rects)), boundsCache(other.boundsCache), stale(other.stale),
    index_(std::move(other.index_)), scanned_(other.scanned_)
{
  other.rects.clear();
  other.scanned_ = 0;
}

RectList& RectList::operator=(const RectList& other)
{
  if (&other != this) {
    RectList copy(other);
    swap(copy);
  }
  return *this;
}

RectList& RectList::operator=(RectList&& other) noexcept
{
  if (&other != this) {
    RectList taken(std::move(other));
    swap(taken);
  }
  return *this;
}

void RectList::membersEdited()
{
  index_.reset();
  scanned_ = 0;
}

bool RectList::indexCurrent()
{
  if (index_ && !index_->describes(rects))
    index_.reset();
  else if (index_ && index_->wasteful())
    index_ = std::make_unique<RectListIndex>(rects);
  return index_ != nullptr;
}

bool RectList::add(const Rect& rect)
{
  if (rect.isEmpty())
    return false;
  if (rects.empty()) {
    membersEdited();
    boundsCache = rect;
    stale = false;
    rects.push_back(rect);
    return true;
  }

  stale = true;
  indexCurrent();
  // The parts of a rectangle outside a member it meets are added one after
  // the other, each completely (with the parts it splits off in turn) before
  // the next: a stack of pending rectangles, last pushed first, keeps that
  // order without recursing once per member crossed. Each part remembers
  // the member that cut it off (its key, once the list is indexed) and the
  // edges along which a member before that one may share a whole edge with
  // it.
  struct Pending
  {
    Rect rect;
    std::uint32_t cutKey;
    unsigned edges;
  };
  std::vector<Pending> pending;
  pending.reserve(16);
  pending.push_back({rect, 0, RectListIndex::kAllEdges});
  bool changed = false;
  // Set when the sweep between columns gave up on a piece: a later piece
  // would mostly meet the same member that stopped it.
  bool sweepFailed = false;
  // Once adds have looked at many members, the list finds them through an
  // index from then on: the members found, and so the result, are the
  // same.
  const auto firstMeeting = [&](const Rect& r, std::size_t from, std::uint32_t cutKey, unsigned edges) {
    if (index_)
      return index_->firstMeeting(rects, r, from, cutKey, edges);
    std::size_t i = from;
    if (from + kScanInLanes <= rects.size())
      i += Detail::firstMeetingOf(rects.data() + from, rects.size() - from, r);
    else
      while (i < rects.size() && !Detail::rectsMeet(r, rects[i]))
        ++i;
    scanned_ += i - from + 1;
    if (rects.size() >= kIndexMembers && scanned_ > kIndexAfter * (rects.size() + 64)) {
      index_ = std::make_unique<RectListIndex>(rects);
      scanned_ = 0;
    }
    return i;
  };
  const auto eraseMember = [&](std::size_t i) {
    if (index_)
      index_->erase(i, rects[i]);
    rects.erase(rects.begin() + std::ptrdiff_t(i));
  };

  while (!pending.empty()) {
    Rect r = pending.back().rect;
    const std::uint32_t cutKey = pending.back().cutKey;
    unsigned edges = pending.back().edges;
    pending.pop_back();
    bool placed = true;
    std::size_t i = 0;
    while ((i = firstMeeting(r, i, cutKey, edges)) < rects.size()) {
      const Rect m = rects[i];
      const Rect inter = r.intersected(m);
      if (!inter.isEmpty()) {
        // A sweep pays where r spans several columns; a narrower r is cut
        // member by member (its pieces may sweep in turn).
        if (!sweepFailed && crossesAsColumn(m, r) &&
            std::int64_t(r.right) - r.left >= 4 * (std::int64_t(m.right) - m.left)) {
          bool added = false;
          if (addBetweenColumns(r, added)) {
            changed |= added;
            placed = false;
            break;
          }
          sweepFailed = true;
        }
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
        // above, the pieces left and right, the band below. An edge of a
        // part along m, or along a whole edge of r, has no neighbour before
        // m: it would overlap m, or have met r.
        const std::uint32_t key = index_ ? index_->keyAt(i) : 0;
        using E = RectListIndex::Edges;
        const unsigned sides =
            (inter.top == r.top ? E::kTopEdge : 0u) | (inter.bottom == r.bottom ? E::kBottomEdge : 0u);
        const bool fullHeight = sides == (E::kTopEdge | E::kBottomEdge);
        if (r.bottom != inter.bottom)
          pending.push_back({Rect(r.left, inter.bottom, r.right, r.bottom), key, E::kLeftEdge | E::kRightEdge});
        if (r.right != inter.right)
          pending.push_back({Rect(inter.right, inter.top, r.right, inter.bottom), key,
                             sides | (fullHeight ? 0u : E::kRightEdge)});
        if (r.left != inter.left)
          pending.push_back({Rect(r.left, inter.top, inter.left, inter.bottom), key,
                             sides | (fullHeight ? 0u : E::kLeftEdge)});
        if (r.top != inter.top)
          pending.push_back({Rect(r.left, r.top, r.right, inter.top), key, E::kLeftEdge | E::kRightEdge});
        placed = false;
        break;
      }
      // Joined along a whole edge: the grown rectangle may now meet earlier
      // members, along any of its edges.
      r = r.bounding(m);
      edges = RectListIndex::kAllEdges;
      eraseMember(i);
      i = 0;
    }
    if (placed) {
      if (rects.size() == rects.capacity())
        Detail::SpareBuffers::reserve(rects, 2 * rects.size() + 1);
      rects.push_back(r);
      if (index_)
        index_->append(r);
      changed = true;
    }
  }
  if (index_)
    index_->noteList(rects);
  return changed;
}

// When every member that overlaps r or touches it is a column across r,
// the rule cuts r at its first column in list order into the part left of
// it and the part right of it, and each part again at its own first
// column. No part is joined to a column (their heights differ) nor to
// another part (a column lies between them), and none meets anything else,
// so what the rule places are the gaps between the columns, appended from
// left to right whatever the columns' order in the list: found here in one
// sweep over the columns by left edge.
bool RectList::addBetweenColumns(const Rect& r, bool& changed)
{
  // Members near r: true to go on, false when one is neither a column nor
  // out of every gap's reach.
  const auto admits = [&r](const Rect& m) {
    if (m.left > r.right || m.right < r.left || m.top > r.bottom || m.bottom < r.top)
      return true; // apart
    if (m.left == r.right || m.right == r.left)
      return m.top != r.top || m.bottom != r.bottom; // beside r: joins a gap only at r's height
    return crossesAsColumn(m, r);
  };
  // Of the members admitted, those that overlap r are its columns.
  const auto isColumn = [&r](const Rect& m) { return !r.intersected(m).isEmpty(); };
  const std::size_t n0 = rects.size();
  const auto forEachNear = [&](auto&& f) {
    if (index_)
      return !index_->hasEmptyMembers() && index_->forEachNear(r, f);
    scanned_ += n0;
    // By position and by value: f appends, and the storage may move.
    for (std::size_t i = 0; i < n0; ++i) {
      const Rect m = rects[i];
      if (m.isEmpty() || !f(m))
        return false;
    }
    return true;
  };

  const auto append = [this](const Rect& g) {
    if (rects.size() == rects.capacity())
      Detail::SpareBuffers::reserve(rects, 2 * rects.size() + 1);
    rects.push_back(g);
  };

  // One walk that checks each member and, while the columns come in order
  // along r, writes the gap before each column behind the members; a member
  // that stops the sweep takes the gaps back out. The gaps wait in a short
  // block on the stack and go behind the members a block at a time: a
  // vector grown gap by gap would be reloaded and stored on every member.
  constexpr std::size_t kBlock = 128;
  Rect block[kBlock];
  std::size_t held = 0;
  const auto flush = [&]() __attribute__((noinline)) {
    if (rects.size() + held > rects.capacity())
      Detail::SpareBuffers::reserve(rects, std::max(2 * rects.size() + 1, rects.size() + held));
    rects.insert(rects.end(), block, block + held);
    held = 0;
  };
  const int top = r.top, bottom = r.bottom, right = r.right;
  int gapLeft = r.left;
  // Past the first column: the least left edge of the next column in order
  // (the last column's right edge).
  constexpr std::int64_t kNoColumn = std::numeric_limits<std::int64_t>::max();
  std::int64_t nextLeft = kNoColumn;
  bool inOrder = true; // along r, not overlapping
  // The widest gap, for the index (which would otherwise read the gaps
  // once more to find it).
  std::int64_t widest = 0;
  // A member that is not plainly the next column, with the full checks:
  // 1 to go on, 0 when its run needs no more (the index's members by left
  // edge lie beyond r from it on), -1 when it stops the sweep.
  const auto other = [&](const Rect& m) __attribute__((noinline)) {
    if (index_ && m.left > r.right)
      return 0;
    if ((!index_ && m.isEmpty()) || !admits(m))
      return -1;
    if (isColumn(m)) {
      if (nextLeft != kNoColumn && m.left < nextLeft) {
        inOrder = false;
        return -1;
      }
      nextLeft = m.right;
      if (m.left > gapLeft) {
        widest = std::max(widest, std::int64_t(m.left) - gapLeft);
        block[held++] = Rect(gapLeft, top, m.left, bottom);
        if (held == kBlock)
          flush();
      }
      gapLeft = m.right;
    }
    return 1;
  };
  // The members of a run in turn, the walk's state in locals: most are the
  // next column, taken by one test that passes only a member the full
  // checks would take as the next column in order (non-empty, right of
  // the last column, left of r's right edge, across r's rows and taller).
  const auto sweepRun = [&](const auto* first, const auto* last) {
    // Copies: what other() and flush() see by reference lives in memory.
    const int t = top, bt = bottom, rt = right;
    const std::uint64_t topWord = std::uint64_t(std::uint32_t(t)) << 32,
                        bottomWord = std::uint64_t(std::uint32_t(bt)) << 32;
    int gl = gapLeft;
    std::int64_t nl = nextLeft, wide = widest;
    std::size_t h = held;
    for (const auto* p = first; p != last; ++p) {
      const int ml = rectOf(*p).left, mt = rectOf(*p).top, mr = rectOf(*p).right, mb = rectOf(*p).bottom;
      if (__builtin_expect((std::int64_t(ml) >= nl) & (ml < rt) & (ml < mr) & (mt <= t) & (mb >= bt) &
                               ((mt != t) | (mb != bt)),
                           1)) {
        if (ml > gl) {
          wide = std::max(wide, std::int64_t(ml) - gl);
          // As two words: (left, top) and (right, bottom) lie side by side
          // (x86-64, little-endian).
          static_assert(sizeof(Rect) == 2 * sizeof(std::uint64_t), "four ints, no padding");
          const std::uint64_t lt = std::uint32_t(gl) | topWord, rb = std::uint32_t(ml) | bottomWord;
          char* g = reinterpret_cast<char*>(&block[h++]);
          std::memcpy(g, &lt, sizeof lt);
          std::memcpy(g + sizeof lt, &rb, sizeof rb);
          if (__builtin_expect(h == kBlock, 0)) {
            held = h;
            flush();
            h = 0;
          }
        }
        gl = mr;
        nl = mr;
        continue;
      }
      gapLeft = gl;
      nextLeft = nl;
      widest = wide;
      held = h;
      // The member in place: nothing here moves the storage it lies in.
      const int go = other(rectOf(*p));
      if (go <= 0)
        return go == 0;
      gl = gapLeft;
      nl = nextLeft;
      wide = widest;
      h = held;
    }
    gapLeft = gl;
    nextLeft = nl;
    widest = wide;
    held = h;
    return true;
  };
  bool swept;
  if (index_) {
    swept = !index_->hasEmptyMembers() && index_->forEachRunNear(r, sweepRun);
  } else {
    scanned_ += n0;
    // A stretch at a time, each with room for every gap it may flush, so
    // that the storage it reads stays where it is.
    swept = true;
    for (std::size_t i = 0; swept && i < n0;) {
      const std::size_t end = std::min(n0, i + 4 * kBlock);
      const std::size_t room = rects.size() + kBlock + (end - i);
      if (room > rects.capacity())
        Detail::SpareBuffers::reserve(rects, std::max(2 * rects.size() + 1, room));
      swept = sweepRun(rects.data() + i, rects.data() + end);
      i = end;
    }
  }
  if (!swept) {
    held = 0;
    widest = 0;
    rects.resize(n0);
    if (inOrder)
      return false;
    // Columns out of order: gathered past the members' end instead, sorted,
    // and rewritten into the gaps in place: the gaps before a column never
    // need more slots than the columns before it, plus one.
    append(r);
    if (!forEachNear([&](const Rect& m) {
          if (!admits(m))
            return false;
          if (isColumn(m))
            append(m);
          return true;
        })) {
      rects.resize(n0);
      return false;
    }
    std::sort(rects.begin() + std::ptrdiff_t(n0 + 1), rects.end(),
              [](const Rect& a, const Rect& b) { return a.left < b.left; });
    std::size_t out = n0;
    gapLeft = r.left;
    for (std::size_t k = n0 + 1; k < rects.size(); ++k) {
      const Rect c = rects[k];
      if (k > n0 + 1 && c.left < gapLeft) {
        // Overlapping members: not a region the rule could have made.
        rects.resize(n0);
        return false;
      }
      if (c.left > gapLeft) {
        widest = std::max(widest, std::int64_t(c.left) - gapLeft);
        rects[out++] = Rect(gapLeft, r.top, c.left, r.bottom);
      }
      gapLeft = c.right;
    }
    rects.resize(out);
  }
  flush();
  if (gapLeft < r.right) {
    widest = std::max(widest, std::int64_t(r.right) - gapLeft);
    append(Rect(gapLeft, r.top, r.right, r.bottom));
  }
  if (index_)
    index_->appendRun(rects.data() + n0, rects.size() - n0, widest);
  changed = rects.size() > n0;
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
  if (changed) {
    stale = true;
    membersEdited();
  }
  return changed;
}

void RectList::subtract(const RectList& other)
{
  if (rects.empty() || other.rects.empty())
    return;
  if (&other == this) {
    rects.clear();
    membersEdited();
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
    membersEdited();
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
    membersEdited();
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
  index_.swap(other.index_);
  std::swap(scanned_, other.scanned_);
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
  *this = other;
}

void RectList::translate(int dx, int dy)
{
  for (Rect& r : rects)
    r = r.translated(dx, dy);
  membersEdited();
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
