#pragma once
// The member index that a long RectList keeps beside its members, so that
// RectList::add finds the members a rectangle meets without walking the
// whole list for every piece it cuts. It lives as long as the list and is
// updated by every erase and append of an add; any other change of the
// members drops it.
//
// Members are grouped by height class (heights up to 2^b), and within a
// class by row (tops in one band 2^b high); a row holds its members sorted
// by left edge in one flat array. A member of the class meets a rectangle
// only when its top lies at most 2^b above the rectangle and its left edge
// at most the row's widest member to the left, so a search reads a few
// short runs of neighbouring entries. Each row keeps a gap where it was
// last changed: the pieces of one add mostly land next to each other, and
// an insertion beside the gap moves no more than the entries in between.
// The pieces one add leaves between members it crosses come as one run
// along a band; such a run goes into a row of its own in the band (a few
// rows per band), so that appending it reads and moves no other entry.

#include "worker/RectListBuffers.h"
#include "worker/RectT.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace Orbel::Detail {

// Whether RectList::add acts on member m when it meets rectangle r: they
// overlap, or they share a whole edge and can be joined.
inline bool rectsMeet(const RectT<int>& r, const RectT<int>& m)
{
  // Apart, not even touching: the common answer. (r is never empty; an
  // empty member, which region code may leave, takes the full test.)
  if ((m.left > r.right || m.right < r.left || m.top > r.bottom || m.bottom < r.top) && !m.isEmpty())
    return false;
  if (!r.intersected(m).isEmpty())
    return true;
  return (m.top == r.top && m.bottom == r.bottom && (m.right == r.left || m.left == r.right)) ||
         (m.left == r.left && m.right == r.right && (m.bottom == r.top || m.top == r.bottom));
}

// The position of the first of the n members at `rects` that r meets (n
// when none), as rectsMeet decides: members far from r are passed over four
// at a time by their edges alone, the others take rectsMeet. For more than
// a few members (a short list is faster tested in turn, in place).
std::size_t firstMeetingOf(const RectT<int>* rects, std::size_t n, const RectT<int>& r);

class RectListIndex
{
public:
  using Rect = RectT<int>;
  static constexpr std::uint32_t kNone = 0xffffffffu;

  // The edges of a rectangle along which a member may share a whole edge
  // with it.
  enum Edges : unsigned
  {
    kLeftEdge = 1,
    kTopEdge = 2,
    kRightEdge = 4,
    kBottomEdge = 8,
    kAllEdges = 15
  };

  explicit RectListIndex(const std::vector<Rect>& rects);

  // Whether the index still describes the list: the same buffer and count,
  // and the same last member, as when the index last saw it.
  bool describes(const std::vector<Rect>& rects) const;
  // Records the list's buffer after the list was copied or changed through
  // the index.
  void noteList(const std::vector<Rect>& rects);
  // Keys ever handed out against members held: a list that erased and
  // appended much is better indexed afresh.
  bool wasteful() const { return nextKey_ > 2 * members() + 1024 || nextKey_ >= kNone - 1; }

  // Every member has a key that grows with its place in the list (erasing
  // keeps the others' order, a new member goes last), so "the first member
  // in list order" is the one of least key.
  std::uint32_t keyAt(std::size_t position) const
  {
    return position < identity_ ? std::uint32_t(position)
                                : position < members() ? keys_[position - identity_] : kNone;
  }

  // The position of the first member at or after position from that r
  // meets (rects.size() when none). r is a piece of a rectangle cut off by
  // the member of key cutKey (0: not a piece), and no member before that
  // one overlaps r or shares a whole edge with it other than along the
  // given edges.
  std::size_t firstMeeting(const std::vector<Rect>& rects, const Rect& r, std::size_t from, std::uint32_t cutKey,
                           unsigned edges) const;

  // Mirror rects.erase(begin + position), m being that member, and
  // rects.push_back(m).
  void erase(std::size_t position, const Rect& m);
  void append(const Rect& m);
  // Mirrors pushing back the n members at run, in their order: non-empty
  // rectangles of one top and bottom, by left edge (the gaps a sweep leaves
  // between the columns it crossed), the widest of them widest wide.
  void appendRun(const Rect* run, std::size_t n, std::int64_t widest);

  // Calls f with every non-empty member that overlaps r or touches it
  // (and some further ones), in no particular order, until f returns
  // false; false when f did.
  template <class F>
  bool forEachNear(const Rect& r, F&& f) const;
  bool hasEmptyMembers() const { return !empty_.empty(); }
  // The same members as forEachNear, handed over as runs: f(first, last)
  // gets stretches of entries (each with its member as rect) by left edge,
  // and needs none past the first whose left edge lies right of r. False
  // when f returned false.
  template <class F>
  bool forEachRunNear(const Rect& r, F&& f) const;

private:
  class Row;
  template <class G>
  bool forEachRowNear(const Rect& r, G&& g) const;

  struct Entry
  {
    Rect rect;
    std::uint32_t key;
  };

  // The entries of a run of members with keys counted from the first, as
  // a forward iterator for one range insert.
  class RunEntries
  {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = Entry;

    RunEntries(const Rect* at, std::uint32_t key) : at_(at), key_(key) {}
    Entry operator*() const { return {*at_, key_}; }
    RunEntries& operator++()
    {
      ++at_;
      ++key_;
      return *this;
    }
    RunEntries operator++(int)
    {
      RunEntries before = *this;
      ++*this;
      return before;
    }
    friend difference_type operator-(const RunEntries& a, const RunEntries& b) { return a.at_ - b.at_; }
    friend bool operator==(const RunEntries& a, const RunEntries& b) { return a.at_ == b.at_; }
    friend bool operator!=(const RunEntries& a, const RunEntries& b) { return a.at_ != b.at_; }

  private:
    const Rect* at_;
    std::uint32_t key_;
  };

  // The members of one row by left edge: logical entries 0 .. size() - 1
  // in a buffer with a gap between gapBegin_ and gapEnd_.
  class Row
  {
  public:
    explicit Row(std::int32_t id) : id(id) {}
    // The n members at run, sorted by left edge, with the keys from
    // firstKey on; the widest of them widest wide.
    Row(std::int32_t id, const Rect* run, std::size_t n, std::uint32_t firstKey, std::int64_t widest);
    Row(const Row&) = default;
    Row(Row&&) noexcept = default;
    Row& operator=(const Row&) = default;
    Row& operator=(Row&&) noexcept = default;
    // A long row's buffer is kept for the next row that needs one.
    ~Row() { SpareBuffers::keep(buf_); }
    std::size_t size() const { return buf_.size() - (gapEnd_ - gapBegin_); }
    const Entry& at(std::size_t i) const { return buf_[i < gapBegin_ ? i : i + (gapEnd_ - gapBegin_)]; }
    // The first entry whose left edge is at least x (size() when none),
    // looked for outward from the gap.
    std::size_t lowerBound(std::int64_t x) const;
    void insert(const Entry& e);
    // Calls f with the entries from logical position i on, in order, until
    // f returns false; false when it did.
    template <class F>
    bool forEachFrom(std::size_t i, F&& f) const;
    // The entries from logical position i on as the runs on either side of
    // the gap: f(first, last) until it returns false; false when it did.
    template <class F>
    bool forEachRunFrom(std::size_t i, F&& f) const
    {
      const Entry* b = buf_.data();
      if (i < gapBegin_ && !f(b + i, b + gapBegin_))
        return false;
      const std::size_t from = std::max(i + (gapEnd_ - gapBegin_), gapEnd_);
      return from >= buf_.size() || f(b + from, b + buf_.size());
    }
    // False when the row does not hold the member.
    bool erase(const Rect& m, std::uint32_t key);

    std::int32_t id;
    // The widest member ever held (kept when it goes).
    std::int64_t maxWidth = 0;

  private:
    void moveGap(std::size_t i);
    std::vector<Entry> buf_;
    std::size_t gapBegin_ = 0;
    std::size_t gapEnd_ = 0;
  };

  // Rows a band of one class may have: runs beyond go member by member.
  static constexpr std::size_t kRowsPerBand = 4;

  // The rows of one height class by id (a band may have several rows).
  struct HeightClass
  {
    std::vector<Row> rows;
    std::int64_t maxWidth = 0; // the widest member ever held
    // The first row whose id is at least id.
    std::size_t rowAtOrAfter(std::int64_t id) const
    {
      std::size_t lo = 0, n = rows.size();
      while (n > 0) {
        const std::size_t half = n / 2;
        if (rows[lo + half].id < id) {
          lo += half + 1;
          n -= half + 1;
        } else {
          n = half;
        }
      }
      return lo;
    }
    Row& rowFor(std::int32_t id);
  };

  class Walk;

  static constexpr int kClasses = 33;
  static int heightClass(const Rect& m);
  static std::int32_t rowId(std::int64_t top, int b) { return std::int32_t(top >> b); }

  std::size_t position(std::uint32_t key) const;
  void insert(const Entry& e);
  // Members before cutKey that share one of the given edges of r (at most
  // one each), folded into best.
  void edgeNeighbours(const Rect& r, unsigned edges, std::uint32_t fromKey, std::uint32_t& best) const;
  // Entries of row with left edges in [left, right] that meet r and have a
  // key in [fromKey, best), folded into best.
  static void scanRow(const Row& row, const Rect& r, std::int64_t left, std::int64_t right, std::uint32_t fromKey,
                      std::uint32_t& best);

  std::size_t members() const { return identity_ + keys_.size(); }

  // Position i < identity_ has key i (a list that only grew); keys_ holds
  // the keys of the positions from identity_ on.
  std::size_t identity_ = 0;
  std::vector<std::uint32_t> keys_;
  std::uint32_t nextKey_ = 0;
  std::array<HeightClass, kClasses> classes_;
  std::uint64_t usedClasses_ = 0; // bit b: class b has rows
  std::vector<Entry> empty_;      // empty members: no row holds them
  const Rect* data_ = nullptr;
  std::size_t size_ = 0;
  Rect last_;
};

template <class F>
bool RectListIndex::Row::forEachFrom(std::size_t i, F&& f) const
{
  for (std::size_t k = i; k < gapBegin_; ++k)
    if (!f(buf_[k]))
      return false;
  for (std::size_t k = std::max(i + (gapEnd_ - gapBegin_), gapEnd_); k < buf_.size(); ++k)
    if (!f(buf_[k]))
      return false;
  return true;
}

// The rows within reach of r, as firstMeeting's walk takes them, until g
// returns false.
template <class G>
bool RectListIndex::forEachRowNear(const Rect& r, G&& g) const
{
  for (std::uint64_t left = usedClasses_; left != 0; left &= left - 1) {
    const int b = __builtin_ctzll(left);
    const HeightClass& c = classes_[std::size_t(b)];
    const std::int64_t lastRow = std::int64_t(r.bottom) >> b;
    for (std::size_t i = c.rowAtOrAfter((std::int64_t(r.top) - (std::int64_t(1) << b)) >> b);
         i < c.rows.size() && c.rows[i].id <= lastRow; ++i)
      if (!g(c.rows[i]))
        return false;
  }
  return true;
}

template <class F>
bool RectListIndex::forEachNear(const Rect& r, F&& f) const
{
  return forEachRowNear(r, [&](const Row& row) {
    bool stopped = false;
    row.forEachFrom(row.lowerBound(std::int64_t(r.left) - row.maxWidth), [&](const Entry& e) {
      if (e.rect.left > r.right)
        return false;
      stopped = !f(e.rect);
      return !stopped;
    });
    return !stopped;
  });
}

template <class F>
bool RectListIndex::forEachRunNear(const Rect& r, F&& f) const
{
  return forEachRowNear(
    r, [&](const Row& row) { return row.forEachRunFrom(row.lowerBound(std::int64_t(r.left) - row.maxWidth), f); });
}

} // namespace Orbel::Detail
