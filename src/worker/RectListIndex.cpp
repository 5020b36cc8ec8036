#include "worker/RectListIndex.h"

#include <emmintrin.h>

#include <algorithm>
#include <climits>
#include <tuple>

namespace Orbel::Detail {

namespace {

// The smallest s with 2^s >= v, for v >= 1 (at most 32 for a rectangle of
// int edges).
int ceilLog2(std::int64_t v)
{
  return v <= 1 ? 0 : 64 - __builtin_clzll(std::uint64_t(v - 1));
}

} // namespace

// --- the plain scan ---

std::size_t firstMeetingOf(const RectT<int>* rects, std::size_t n, const RectT<int>& r)
{
  static_assert(sizeof(RectT<int>) == 16, "left, top, right, bottom: one lane group");
  // A member is passed over when it lies apart from r (left of r's right
  // edge and so on, each lane one side) and is not empty: rectsMeet's first
  // answer. Every other member gets rectsMeet itself.
  const __m128i high = _mm_setr_epi32(r.right, r.bottom, INT_MAX, INT_MAX);
  const __m128i low = _mm_setr_epi32(INT_MIN, INT_MIN, r.left, r.top);
  const auto passed = [&](const RectT<int>* m) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m));
    const __m128i apart = _mm_or_si128(_mm_cmpgt_epi32(v, high), _mm_cmplt_epi32(v, low));
    // Lanes 0 and 1: right > left and bottom > top.
    const __m128i filled = _mm_cmpgt_epi32(_mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)), v);
    return _mm_movemask_epi8(apart) != 0 && (_mm_movemask_epi8(filled) & 0xFF) == 0xFF;
  };
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    if (passed(rects + i) && passed(rects + i + 1) && passed(rects + i + 2) && passed(rects + i + 3))
      continue;
    for (std::size_t k = i; k < i + 4; ++k)
      if (rectsMeet(r, rects[k]))
        return k;
  }
  for (; i < n; ++i)
    if (rectsMeet(r, rects[i]))
      return i;
  return n;
}

// --- one row ---

std::size_t RectListIndex::Row::lowerBound(std::int64_t x) const
{
  const auto leftBelow = [](const Entry& e, std::int64_t v) { return e.rect.left < v; };
  if (gapBegin_ > 0 && buf_[gapBegin_ - 1].rect.left >= x) {
    // Before the gap: double the step down from it until an entry lies
    // left of x, then halve between the last two probes.
    std::size_t hi = gapBegin_ - 1;
    std::size_t lo = 0;
    for (std::size_t step = 1; hi >= step; step *= 2) {
      if (buf_[hi - step].rect.left < x) {
        lo = hi - step + 1;
        break;
      }
      hi -= step;
    }
    return std::size_t(std::lower_bound(buf_.begin() + std::ptrdiff_t(lo), buf_.begin() + std::ptrdiff_t(hi), x,
                                        leftBelow) -
                       buf_.begin());
  }
  if (gapEnd_ < buf_.size() && buf_[gapEnd_].rect.left < x) {
    // After the gap, the same way up.
    std::size_t lo = gapEnd_;
    std::size_t hi = buf_.size();
    for (std::size_t step = 1; lo + step < buf_.size(); step *= 2) {
      if (buf_[lo + step].rect.left >= x) {
        hi = lo + step;
        break;
      }
      lo += step;
    }
    const auto found =
        std::lower_bound(buf_.begin() + std::ptrdiff_t(lo + 1), buf_.begin() + std::ptrdiff_t(hi), x, leftBelow);
    return std::size_t(found - buf_.begin()) - (gapEnd_ - gapBegin_);
  }
  return gapBegin_;
}

void RectListIndex::Row::moveGap(std::size_t i)
{
  if (i < gapBegin_) {
    const std::size_t n = gapBegin_ - i;
    std::copy_backward(buf_.begin() + std::ptrdiff_t(i), buf_.begin() + std::ptrdiff_t(gapBegin_),
                       buf_.begin() + std::ptrdiff_t(gapEnd_));
    gapBegin_ = i;
    gapEnd_ -= n;
  } else if (i > gapBegin_) {
    const std::size_t n = i - gapBegin_;
    std::copy(buf_.begin() + std::ptrdiff_t(gapEnd_), buf_.begin() + std::ptrdiff_t(gapEnd_ + n),
              buf_.begin() + std::ptrdiff_t(gapBegin_));
    gapBegin_ = i;
    gapEnd_ += n;
  }
}

void RectListIndex::Row::insert(const Entry& e)
{
  const std::size_t i = lowerBound(e.rect.left);
  if (gapBegin_ == gapEnd_) {
    // Full: twice the room, the gap where the entry goes.
    const std::size_t n = size();
    const std::size_t room = std::max<std::size_t>(8, 2 * n);
    std::vector<Entry> grown;
    SpareBuffers::take(grown, room); // else the resize allocates
    grown.resize(room);
    std::copy(buf_.begin(), buf_.begin() + std::ptrdiff_t(i), grown.begin());
    std::copy(buf_.begin() + std::ptrdiff_t(i), buf_.end(), grown.end() - std::ptrdiff_t(n - i));
    buf_.swap(grown);
    SpareBuffers::keep(grown);
    gapBegin_ = i;
    gapEnd_ = buf_.size() - (n - i);
  } else {
    moveGap(i);
  }
  buf_[gapBegin_++] = e;
  maxWidth = std::max(maxWidth, std::int64_t(e.rect.right) - e.rect.left);
}

RectListIndex::Row::Row(std::int32_t id, const Rect* run, std::size_t n, std::uint32_t firstKey,
                        std::int64_t widest)
  : id(id), maxWidth(widest), gapBegin_(n), gapEnd_(n)
{
  SpareBuffers::reserve(buf_, n); // written once, not zeroed first
  // Built by one range insert: entries pushed one by one may alias the run
  // for the compiler, which then reloads the run and the vector's ends on
  // every entry.
  buf_.insert(buf_.end(), RunEntries(run, firstKey), RunEntries(run + n, firstKey + std::uint32_t(n)));
}

bool RectListIndex::Row::erase(const Rect& m, std::uint32_t key)
{
  std::size_t i = lowerBound(m.left);
  while (i < size() && at(i).key != key)
    ++i;
  if (i == size())
    return false;
  moveGap(i);
  ++gapEnd_;
  return true;
}

RectListIndex::Row& RectListIndex::HeightClass::rowFor(std::int32_t id)
{
  const std::size_t i = rowAtOrAfter(id);
  if (i < rows.size() && rows[i].id == id)
    return rows[i];
  return *rows.insert(rows.begin() + std::ptrdiff_t(i), Row(id));
}

// --- the rows a rectangle may meet ---

// The entries that may meet a rectangle, row after row of every height
// class in use, one entry or one move to another row per step, so that a
// caller can walk it in step with another search and stop at whichever
// ends first.
class RectListIndex::Walk
{
public:
  enum Step
  {
    kEntry,
    kMoved,
    kEnd
  };

  Walk(const RectListIndex& index, const Rect& r) : index_(index), r_(r), classesLeft_(index.usedClasses_) {}

  Step next(const Entry*& e)
  {
    if (row_ != nullptr && i_ < n_) {
      const Entry& entry = row_->at(i_);
      if (entry.rect.left <= r_.right) {
        ++i_;
        e = &entry;
        return kEntry;
      }
    }
    while (!nextRow()) {
      if (classesLeft_ == 0)
        return kEnd;
      enterClass(__builtin_ctzll(classesLeft_));
    }
    return kMoved;
  }

private:
  void enterClass(int b)
  {
    classesLeft_ &= classesLeft_ - 1;
    heightClass_ = &index_.classes_[std::size_t(b)];
    rowPos_ = heightClass_->rowAtOrAfter((std::int64_t(r_.top) - (std::int64_t(1) << b)) >> b);
    lastRow_ = std::int64_t(r_.bottom) >> b;
    row_ = nullptr;
  }

  // Steps to the next row of the class within reach; false at the end.
  bool nextRow()
  {
    if (heightClass_ == nullptr)
      return false;
    if (row_ != nullptr)
      ++rowPos_;
    if (rowPos_ >= heightClass_->rows.size() || heightClass_->rows[rowPos_].id > lastRow_) {
      heightClass_ = nullptr;
      row_ = nullptr;
      return false;
    }
    row_ = &heightClass_->rows[rowPos_];
    i_ = row_->lowerBound(std::int64_t(r_.left) - row_->maxWidth);
    n_ = row_->size();
    return true;
  }

  const RectListIndex& index_;
  const Rect r_;
  std::uint64_t classesLeft_;
  const HeightClass* heightClass_ = nullptr;
  std::size_t rowPos_ = 0;
  std::int64_t lastRow_ = 0;
  const Row* row_ = nullptr;
  std::size_t i_ = 0;
  std::size_t n_ = 0;
};

// --- the index ---

int RectListIndex::heightClass(const Rect& m)
{
  return ceilLog2(std::int64_t(m.bottom) - m.top);
}

RectListIndex::RectListIndex(const std::vector<Rect>& rects)
{
  // Sorted once by class, row and left edge, so that every row is filled
  // in one go.
  std::vector<std::tuple<int, std::int32_t, int, std::uint32_t>> order;
  order.reserve(rects.size());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const auto key = std::uint32_t(i);
    const Rect& m = rects[i];
    if (m.isEmpty()) {
      empty_.push_back({m, key});
      continue;
    }
    const int b = heightClass(m);
    order.emplace_back(b, rowId(m.top, b), m.left, key);
  }
  std::sort(order.begin(), order.end());
  for (const auto& [b, id, left, key] : order) {
    (void)left;
    usedClasses_ |= std::uint64_t(1) << b;
    HeightClass& c = classes_[std::size_t(b)];
    c.rowFor(id).insert({rects[key], key});
    c.maxWidth = std::max(c.maxWidth, std::int64_t(rects[key].right) - rects[key].left);
  }
  nextKey_ = std::uint32_t(rects.size());
  identity_ = rects.size();
  noteList(rects);
}

bool RectListIndex::describes(const std::vector<Rect>& rects) const
{
  return rects.size() == size_ && rects.data() == data_ && rects.size() == members() &&
         (rects.empty() || rects.back() == last_);
}

void RectListIndex::noteList(const std::vector<Rect>& rects)
{
  data_ = rects.data();
  size_ = rects.size();
  if (!rects.empty())
    last_ = rects.back();
}

std::size_t RectListIndex::position(std::uint32_t key) const
{
  if (key < identity_)
    return key;
  return identity_ + std::size_t(std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
}

void RectListIndex::insert(const Entry& e)
{
  if (e.rect.isEmpty()) {
    empty_.push_back(e);
    return;
  }
  const int b = heightClass(e.rect);
  usedClasses_ |= std::uint64_t(1) << b;
  HeightClass& c = classes_[std::size_t(b)];
  c.rowFor(rowId(e.rect.top, b)).insert(e);
  c.maxWidth = std::max(c.maxWidth, std::int64_t(e.rect.right) - e.rect.left);
}

void RectListIndex::append(const Rect& m)
{
  const std::uint32_t key = nextKey_++;
  if (keys_.empty() && key == identity_)
    ++identity_;
  else
    keys_.push_back(key);
  insert({m, key});
}

void RectListIndex::appendRun(const Rect* run, std::size_t n, std::int64_t widest)
{
  if (n == 0)
    return;
  // A long run goes into a row of its own beside the band's rows, so that
  // appending it reads and moves no other entry; a short one, or one in a
  // band that has as many rows as it may, goes member by member.
  const Rect& first = run[0];
  const int b = heightClass(first);
  const std::int32_t id = rowId(first.top, b);
  const HeightClass& band = classes_[std::size_t(b)];
  if (n < 16 || band.rowAtOrAfter(std::int64_t(id) + 1) - band.rowAtOrAfter(id) >= kRowsPerBand) {
    for (std::size_t i = 0; i < n; ++i)
      append(run[i]);
    return;
  }
  const std::uint32_t firstKey = nextKey_;
  if (keys_.empty() && firstKey == identity_) {
    identity_ += n;
  } else {
    for (std::size_t i = 0; i < n; ++i)
      keys_.push_back(firstKey + std::uint32_t(i));
  }
  nextKey_ += std::uint32_t(n);
  usedClasses_ |= std::uint64_t(1) << b;
  HeightClass& c = classes_[std::size_t(b)];
  const std::size_t end = c.rowAtOrAfter(std::int64_t(id) + 1);
  const Row& row = *c.rows.insert(c.rows.begin() + std::ptrdiff_t(end), Row(id, run, n, firstKey, widest));
  c.maxWidth = std::max(c.maxWidth, row.maxWidth);
}

void RectListIndex::erase(std::size_t pos, const Rect& m)
{
  const std::uint32_t key = keyAt(pos);
  if (m.isEmpty()) {
    empty_.erase(std::find_if(empty_.begin(), empty_.end(), [key](const Entry& e) { return e.key == key; }));
  } else {
    const int b = heightClass(m);
    HeightClass& c = classes_[std::size_t(b)];
    // An emptied row stays (until the index is built afresh): rows of a
    // stroke empty and fill again as pieces join.
    const std::int32_t id = rowId(m.top, b);
    for (std::size_t i = c.rowAtOrAfter(id); i < c.rows.size() && c.rows[i].id == id; ++i)
      if (c.rows[i].erase(m, key))
        break;
  }
  if (pos < identity_) {
    // The positions after it keep their keys, which no longer equal them.
    std::vector<std::uint32_t> tail;
    tail.reserve(identity_ - pos - 1 + keys_.size());
    for (std::size_t k = pos + 1; k < identity_; ++k)
      tail.push_back(std::uint32_t(k));
    tail.insert(tail.end(), keys_.begin(), keys_.end());
    keys_.swap(tail);
    identity_ = pos;
  } else {
    keys_.erase(keys_.begin() + std::ptrdiff_t(pos - identity_));
  }
}

void RectListIndex::scanRow(const Row& row, const Rect& r, std::int64_t left, std::int64_t right,
                            std::uint32_t fromKey, std::uint32_t& best)
{
  for (std::size_t i = row.lowerBound(left), n = row.size(); i < n; ++i) {
    const Entry& e = row.at(i);
    if (e.rect.left > right)
      break;
    if (e.key >= fromKey && e.key < best && rectsMeet(r, e.rect))
      best = e.key;
  }
}

void RectListIndex::edgeNeighbours(const Rect& r, unsigned edges, std::uint32_t fromKey, std::uint32_t& best) const
{
  // Beside r: r's own height, so r's class and the row of r's top; the
  // neighbour on the left ends at r.left, the one on the right starts at
  // r.right.
  if ((edges & (kLeftEdge | kRightEdge)) != 0 && (usedClasses_ >> heightClass(r) & 1) != 0) {
    const int b = heightClass(r);
    const HeightClass& c = classes_[std::size_t(b)];
    const std::int32_t id = rowId(r.top, b);
    for (std::size_t i = c.rowAtOrAfter(id); i < c.rows.size() && c.rows[i].id == id; ++i) {
      const Row& row = c.rows[i];
      if ((edges & kLeftEdge) != 0) {
        // Leftward from r.left, up to the first member on r's top row: a
        // member in between on that row would overlap the neighbour, so
        // that one is the neighbour or there is none (in each of the
        // band's rows).
        for (std::size_t k = row.lowerBound(r.left); k-- > 0;) {
          const Entry& e = row.at(k);
          if (e.rect.top > r.top || e.rect.bottom <= r.top)
            continue;
          if (e.key >= fromKey && e.key < best && rectsMeet(r, e.rect))
            best = e.key;
          break;
        }
      }
      if ((edges & kRightEdge) != 0)
        scanRow(row, r, r.right, r.right, fromKey, best);
    }
  }
  // Above and below: any height, r's width, starting at r.left; the one
  // above ends at r.top, the one below starts at r.bottom.
  if ((edges & (kTopEdge | kBottomEdge)) == 0)
    return;
  const std::int64_t width = std::int64_t(r.right) - r.left;
  for (std::uint64_t left = usedClasses_; left != 0; left &= left - 1) {
    const int b = __builtin_ctzll(left);
    const HeightClass& c = classes_[std::size_t(b)];
    if (c.maxWidth < width)
      continue;
    if ((edges & kTopEdge) != 0) {
      const std::int64_t last = (std::int64_t(r.top) - 1) >> b;
      for (std::size_t i = c.rowAtOrAfter((std::int64_t(r.top) - (std::int64_t(1) << b)) >> b);
           i < c.rows.size() && c.rows[i].id <= last; ++i)
        scanRow(c.rows[i], r, r.left, r.left, fromKey, best);
    }
    if ((edges & kBottomEdge) != 0) {
      const std::int64_t id = std::int64_t(r.bottom) >> b;
      for (std::size_t i = c.rowAtOrAfter(id); i < c.rows.size() && c.rows[i].id == id; ++i)
        scanRow(c.rows[i], r, r.left, r.left, fromKey, best);
    }
  }
}

std::size_t RectListIndex::firstMeeting(const std::vector<Rect>& rects, const Rect& r, std::size_t from,
                                        std::uint32_t cutKey, unsigned edges) const
{
  const std::uint32_t fromKey = keyAt(from);
  if (fromKey == kNone)
    return rects.size();
  std::uint32_t best = kNone;
  for (const Entry& e : empty_)
    if (e.key >= fromKey && e.key < best && rectsMeet(r, e.rect))
      best = e.key;
  // Two searches in step, whichever ends first: the list in order from the
  // later of the two keys (a piece's first member mostly lies a few places
  // after the one that cut it), and the rows within reach of r, which hold
  // every member that meets it.
  const std::uint32_t restKey = std::max(fromKey, cutKey);
  std::size_t i = position(restKey);
  Walk walk(*this, r);
  for (;;) {
    if (i >= rects.size())
      break;
    const std::uint32_t key = keyAt(i);
    if (key >= best)
      break;
    if (rectsMeet(r, rects[i])) {
      best = key;
      break;
    }
    ++i;
    const Entry* e = nullptr;
    const Walk::Step step = walk.next(e);
    if (step == Walk::kEnd)
      return best == kNone ? rects.size() : position(best);
    if (step == Walk::kEntry && e->key >= fromKey && e->key < best && rectsMeet(r, e->rect))
      best = e->key;
  }
  // The list was searched from restKey on. A piece lies inside the
  // rectangle it was cut from, and the members before the one that cut it
  // did not meet that rectangle; members do not overlap each other, so the
  // same holds for everything joined to the piece later. Those members can
  // only share a whole edge with it, one member per edge.
  if (fromKey < cutKey)
    edgeNeighbours(r, edges, fromKey, best);
  return best == kNone ? rects.size() : position(best);
}

} // namespace Orbel::Detail
