#include "worker/RectListIndex.h"

#include <algorithm>
#include <climits>

namespace Orbel::Detail {

namespace {

// The smallest s with 2^s >= v, for v >= 1 (at most 32 for a rectangle of
// int edges).
int ceilLog2(std::int64_t v)
{
  int s = 0;
  while ((std::int64_t(1) << s) < v)
    ++s;
  return s;
}

} // namespace

// --- the hash table ---

std::size_t RectListIndex::Table::home(std::int32_t x, std::int32_t y, std::uint32_t tag) const
{
  // Neighbours along x in one row land in neighbouring slots: the pieces of
  // one add walk along rows of members, so their lookups and insertions
  // stay in a few cache lines instead of one miss each.
  std::uint64_t h = std::uint64_t(std::uint32_t(x) >> kRunShift) * 0x9E3779B97F4A7C15ull;
  h ^= (std::uint64_t(std::uint32_t(y)) | (std::uint64_t(tag) << 32)) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 31;
  return (std::size_t(h) + (std::uint32_t(x) & ((1u << kRunShift) - 1))) & (slots_.size() - 1);
}

std::uint32_t RectListIndex::Table::find(std::int32_t x, std::int32_t y, std::uint32_t tag) const
{
  if (slots_.empty())
    return kNone;
  for (std::size_t i = home(x, y, tag);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& s = slots_[i];
    if (s.tag == 0)
      return kNone;
    if (s.tag == tag && s.x == x && s.y == y)
      return s.value;
  }
}

void RectListIndex::Table::put(std::int32_t x, std::int32_t y, std::uint32_t tag, std::uint32_t value)
{
  // At most half full: the searches of the cells a piece may meet mostly
  // miss, and a miss probes to the end of its run.
  if (2 * (used_ + 1) > slots_.size())
    grow();
  for (std::size_t i = home(x, y, tag);; i = (i + 1) & (slots_.size() - 1)) {
    Slot& s = slots_[i];
    if (s.tag == 0) {
      s = Slot{x, y, tag, value};
      ++used_;
      return;
    }
    if (s.tag == tag && s.x == x && s.y == y) {
      s.value = value;
      return;
    }
  }
}

void RectListIndex::Table::erase(std::int32_t x, std::int32_t y, std::uint32_t tag, std::uint32_t value)
{
  if (slots_.empty())
    return;
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = home(x, y, tag);
  for (;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.tag == 0)
      return;
    if (s.tag == tag && s.x == x && s.y == y)
      break;
  }
  if (slots_[i].value != value)
    return;
  // Backward shift: every later entry of the run that may move into the
  // hole does, so lookups never need markers of removed entries.
  for (std::size_t j = (i + 1) & mask;; j = (j + 1) & mask) {
    const Slot& s = slots_[j];
    if (s.tag == 0)
      break;
    const std::size_t k = home(s.x, s.y, s.tag);
    // The entry at j stays when its home lies cyclically in (i, j].
    if (i <= j ? (i < k && k <= j) : (i < k || k <= j))
      continue;
    slots_[i] = s;
    i = j;
  }
  slots_[i] = Slot{};
  --used_;
}

void RectListIndex::Table::grow()
{
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 1024 : 2 * old.size(), Slot{});
  used_ = 0;
  for (const Slot& s : old)
    if (s.tag != 0)
      put(s.x, s.y, s.tag, s.value);
}

// --- the members by cell ---

// The members a rectangle may meet, cell by cell of every size class in
// use: one table lookup or one member per step, so that a caller can walk
// it in step with another search and stop at whichever ends first. A
// member of width up to 2^a and height up to 2^b meets r only when its
// left edge lies in [r.left - 2^a, r.right] and its top in
// [r.top - 2^b, r.bottom].
class RectListIndex::CellWalk
{
public:
  static constexpr std::uint32_t kEmptyStep = kNone - 1;

  CellWalk(const RectListIndex& index, const Rect& r) : index_(index), r_(r) {}

  // The next member key, kEmptyStep after a cell without members, kNone at
  // the end.
  std::uint32_t next()
  {
    if (chain_ != kNone) {
      const std::uint32_t key = chain_;
      chain_ = index_.members_[key].next;
      return key;
    }
    if (!inClass_ || ++cx_ > x1_) {
      if (inClass_ && ++cy_ <= y1_) {
        cx_ = x0_;
      } else if (!enterNextClass()) {
        return kNone;
      }
    }
    if (!index_.occupancy_.mayHold(cx_, cy_, tag_)) {
      // The rest of this row's part of the block is empty too: one step.
      cx_ = std::min(x1_, cx_ | ((std::int64_t(1) << Occupancy::kBlockShift) - 1));
      return kEmptyStep;
    }
    chain_ = index_.table_.find(std::int32_t(cx_), std::int32_t(cy_), tag_);
    return kEmptyStep;
  }

private:
  bool enterNextClass()
  {
    inClass_ = false;
    while (classPos_ < index_.classes_.size()) {
      const std::uint32_t c = index_.classes_[classPos_++];
      if (index_.classCount_[c] == 0)
        continue;
      const int a = int(c) / kClassSides;
      const int b = int(c) % kClassSides;
      const int ca = std::max(a, b - 3);
      const int cb = std::max(b, a - 3);
      x0_ = std::max<std::int64_t>((std::int64_t(r_.left) - (std::int64_t(1) << a)) >> ca, std::int64_t(INT_MIN) >> ca);
      x1_ = std::int64_t(r_.right) >> ca;
      y0_ = std::max<std::int64_t>((std::int64_t(r_.top) - (std::int64_t(1) << b)) >> cb, std::int64_t(INT_MIN) >> cb);
      y1_ = std::int64_t(r_.bottom) >> cb;
      tag_ = kFirstCellTag + c;
      cx_ = x0_;
      cy_ = y0_;
      inClass_ = true;
      return true;
    }
    return false;
  }

  const RectListIndex& index_;
  const Rect r_;
  std::size_t classPos_ = 0;
  bool inClass_ = false;
  std::uint32_t tag_ = 0;
  std::int64_t x0_ = 0, x1_ = -1, y0_ = 0, y1_ = -1, cx_ = 0, cy_ = 0;
  std::uint32_t chain_ = kNone;
};

// --- the occupied blocks of cells ---

void RectListIndex::Occupancy::add(std::int64_t cx, std::int64_t cy, std::uint32_t tag)
{
  std::uint8_t& c = counts_[slot(cx, cy, tag)];
  if (c != 255)
    ++c;
}

void RectListIndex::Occupancy::remove(std::int64_t cx, std::int64_t cy, std::uint32_t tag)
{
  std::uint8_t& c = counts_[slot(cx, cy, tag)];
  if (c != 255)
    --c;
}

// About eight counts per member held by cells, so that few blocks share a
// count; counted afresh from the members.
void RectListIndex::rebuildOccupancy()
{
  std::size_t size = 4096;
  while (size < 8 * (cellMembers_ + 1))
    size *= 2;
  occupancy_.reset(size);
  for (std::uint32_t key : keys_) {
    const Member& m = members_[key];
    if (!m.rect.isEmpty())
      occupancy_.add(m.cellX, m.cellY, kFirstCellTag + m.sizeClass);
  }
}

// --- the index ---

// List members looked at per cell of the walk (a power of two): the work
// stays within a constant of the shorter search.
static constexpr std::size_t kListStepsPerCell = 8;

RectListIndex::RectListIndex(const std::vector<Rect>& rects) : classCount_(kClassSides * kClassSides, 0)
{
  keys_.reserve(rects.size());
  for (const Rect& m : rects)
    append(m);
  noteList(rects);
}

bool RectListIndex::describes(const std::vector<Rect>& rects) const
{
  return rects.size() == size_ && rects.data() == data_ &&
         (rects.empty() || rects.back() == members_[keys_.back()].rect);
}

void RectListIndex::noteList(const std::vector<Rect>& rects)
{
  data_ = rects.data();
  size_ = rects.size();
}

std::size_t RectListIndex::position(std::uint32_t key) const
{
  if (key < identity_)
    return key;
  return std::size_t(std::lower_bound(keys_.begin() + std::ptrdiff_t(identity_), keys_.end(), key) - keys_.begin());
}

void RectListIndex::insert(std::uint32_t key)
{
  Member& m = members_[key];
  const Rect& r = m.rect;
  if (r.isEmpty()) {
    empty_.push_back(key);
    return;
  }
  table_.put(r.left, r.top, kTopLeft, key);
  table_.put(r.right, r.bottom, kBottomRight, key);
  const int a = ceilLog2(std::int64_t(r.right) - r.left);
  const int b = ceilLog2(std::int64_t(r.bottom) - r.top);
  const auto c = std::uint32_t(a * kClassSides + b);
  if (classCount_[c]++ == 0 && std::find(classes_.begin(), classes_.end(), c) == classes_.end())
    classes_.push_back(c);
  m.sizeClass = c;
  m.cellX = std::int32_t(std::int64_t(r.left) >> std::max(a, b - 3));
  m.cellY = std::int32_t(std::int64_t(r.top) >> std::max(b, a - 3));
  const std::uint32_t head = table_.find(m.cellX, m.cellY, kFirstCellTag + c);
  m.prev = kNone;
  m.next = head;
  if (head != kNone)
    members_[head].prev = key;
  table_.put(m.cellX, m.cellY, kFirstCellTag + c, key);
  ++cellMembers_;
  // The new member counts in the rebuilt array (it holds its cell already).
  if (8 * cellMembers_ > 2 * occupancy_.size())
    rebuildOccupancy();
  else
    occupancy_.add(m.cellX, m.cellY, kFirstCellTag + c);
}

void RectListIndex::append(const Rect& m)
{
  const auto key = std::uint32_t(members_.size());
  Member member;
  member.rect = m;
  members_.push_back(member);
  if (identity_ == keys_.size() && key == identity_)
    ++identity_;
  keys_.push_back(key);
  insert(key);
}

void RectListIndex::erase(std::size_t pos)
{
  const std::uint32_t key = keys_[pos];
  Member& m = members_[key];
  if (m.rect.isEmpty()) {
    empty_.erase(std::find(empty_.begin(), empty_.end(), key));
  } else {
    table_.erase(m.rect.left, m.rect.top, kTopLeft, key);
    table_.erase(m.rect.right, m.rect.bottom, kBottomRight, key);
    const std::uint32_t tag = kFirstCellTag + m.sizeClass;
    if (m.prev != kNone)
      members_[m.prev].next = m.next;
    else if (m.next != kNone)
      table_.put(m.cellX, m.cellY, tag, m.next);
    else
      table_.erase(m.cellX, m.cellY, tag, key);
    if (m.next != kNone)
      members_[m.next].prev = m.prev;
    m.next = m.prev = kNone;
    --classCount_[m.sizeClass];
    occupancy_.remove(m.cellX, m.cellY, tag);
    --cellMembers_;
  }
  keys_.erase(keys_.begin() + std::ptrdiff_t(pos));
  identity_ = std::min(identity_, pos);
}

std::size_t RectListIndex::firstMeeting(const std::vector<Rect>& rects, const Rect& r, std::size_t from,
                                        std::uint32_t cutKey) const
{
  const std::uint32_t fromKey = keyAt(from);
  if (fromKey == kNone)
    return rects.size();
  std::uint32_t best = kNone;
  const auto consider = [&](std::uint32_t key, std::uint32_t below) {
    if (key != kNone && key >= fromKey && key < below && key < best && rectsMeet(r, members_[key].rect))
      best = key;
  };
  for (std::uint32_t key : empty_)
    consider(key, kNone);
  // A piece lies inside the rectangle it was cut from, and the members
  // before the one that cut it did not meet that rectangle; members do not
  // overlap each other, so the same holds for everything joined to the
  // piece later. Those members can only share a whole edge with it, and a
  // corner names the one member that could: the neighbour on the left ends
  // at r's bottom-left corner, the one above at r's top-right corner, the
  // one on the right and the one below start at r's top-right and
  // bottom-left corners.
  if (fromKey < cutKey) {
    consider(table_.find(r.left, r.bottom, kBottomRight), cutKey);
    consider(table_.find(r.right, r.top, kBottomRight), cutKey);
    consider(table_.find(r.right, r.top, kTopLeft), cutKey);
    consider(table_.find(r.left, r.bottom, kTopLeft), cutKey);
  }
  // The rest, from the later of the two keys: the list in order and the
  // members by cell in step, whichever ends first.
  const std::uint32_t restKey = std::max(fromKey, cutKey);
  std::size_t i = position(restKey);
  CellWalk walk(*this, r);
  std::uint32_t nearest = kNone;
  std::size_t steps = 0;
  for (;;) {
    if (i >= rects.size())
      break; // every member from restKey on was looked at
    const std::uint32_t key = keys_[i];
    if (key >= best || key >= nearest)
      break;
    if (rectsMeet(r, rects[i])) {
      nearest = key;
      break;
    }
    ++i;
    // The cells are walked at a fraction of the list's pace: a piece's
    // first meeting member mostly lies a few dozen places after the member
    // that cut it, long before the walk of every cell could end.
    if ((++steps & (kListStepsPerCell - 1)) != 0)
      continue;
    const std::uint32_t found = walk.next();
    if (found == kNone)
      break; // every member that could meet r was looked at
    if (found != CellWalk::kEmptyStep && found >= restKey && found < nearest && rectsMeet(r, members_[found].rect))
      nearest = found;
  }
  best = std::min(best, nearest);
  return best == kNone ? rects.size() : position(best);
}

} // namespace Orbel::Detail
