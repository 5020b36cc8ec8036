#pragma once
// The member index that a long RectList keeps beside its members, so that
// RectList::add finds the members a rectangle meets without walking the
// whole list for every piece it cuts. It lives as long as the list and is
// updated by every erase and append of an add; any other change of the
// members drops it.

#include "worker/RectT.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orbel::Detail {

// Whether RectList::add acts on member m when it meets rectangle r: they
// overlap, or they share a whole edge and can be joined.
inline bool rectsMeet(const RectT<int>& r, const RectT<int>& m)
{
  if (!r.intersected(m).isEmpty())
    return true;
  return (m.top == r.top && m.bottom == r.bottom && (m.right == r.left || m.left == r.right)) ||
         (m.left == r.left && m.right == r.right && (m.bottom == r.top || m.top == r.bottom));
}

class RectListIndex
{
public:
  using Rect = RectT<int>;
  static constexpr std::uint32_t kNone = 0xffffffffu;

  explicit RectListIndex(const std::vector<Rect>& rects);

  // Whether the index still describes the list: the same buffer and count,
  // and the same last member, as when the index last saw it.
  bool describes(const std::vector<Rect>& rects) const;
  // Records the list's buffer after the list was copied or changed through
  // the index.
  void noteList(const std::vector<Rect>& rects);
  // Keys ever handed out against members held: a list that erased and
  // appended much is better indexed afresh.
  bool wasteful() const { return members_.size() > 2 * keys_.size() + 1024 || members_.size() >= kNone - 1; }

  // Every member has a key that grows with its place in the list (erasing
  // keeps the others' order, a new member goes last), so "the first member
  // in list order" is the one of least key.
  std::uint32_t keyAt(std::size_t position) const { return position < keys_.size() ? keys_[position] : kNone; }

  // The position of the first member at or after position from that r
  // meets (rects.size() when none), r being a piece of a rectangle cut off
  // by the member of key cutKey (0: not a piece).
  std::size_t firstMeeting(const std::vector<Rect>& rects, const Rect& r, std::size_t from,
                           std::uint32_t cutKey) const;

  // Mirror rects.erase(begin + position) and rects.push_back(m).
  void erase(std::size_t position);
  void append(const Rect& m);

private:
  // Open addressing over (x, y, tag) with linear probing; tag 0 marks a
  // free slot. Tags 1 and 2 are the top-left and bottom-right corners of
  // the members, larger tags the cells of a size class.
  class Table
  {
  public:
    std::uint32_t find(std::int32_t x, std::int32_t y, std::uint32_t tag) const;
    void put(std::int32_t x, std::int32_t y, std::uint32_t tag, std::uint32_t value);
    // Removes the entry when it holds the value.
    void erase(std::int32_t x, std::int32_t y, std::uint32_t tag, std::uint32_t value);

  private:
    struct Slot
    {
      std::int32_t x = 0;
      std::int32_t y = 0;
      std::uint32_t tag = 0;
      std::uint32_t value = 0;
    };
    static constexpr unsigned kRunShift = 4;
    std::size_t home(std::int32_t x, std::int32_t y, std::uint32_t tag) const;
    void grow();
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
  };

  struct Member
  {
    Rect rect;
    // The chain of the members of one cell, by key.
    std::uint32_t next = kNone;
    std::uint32_t prev = kNone;
    std::uint32_t sizeClass = 0;
    std::int32_t cellX = 0;
    std::int32_t cellY = 0;
  };

  class CellWalk;

  // The members by key in blocks of fixed size: an add that doubles a long
  // list appends without moving what is stored (a vector would copy every
  // member and touch twice the memory on each growth).
  class Members
  {
  public:
    static constexpr unsigned kShift = 12;
    static constexpr std::uint32_t kBlock = 1u << kShift;
    Member& operator[](std::uint32_t key) { return blocks_[key >> kShift][key & (kBlock - 1)]; }
    const Member& operator[](std::uint32_t key) const { return blocks_[key >> kShift][key & (kBlock - 1)]; }
    std::size_t size() const { return blocks_.empty() ? 0 : (blocks_.size() - 1) * kBlock + blocks_.back().size(); }
    Members() = default;
    // A copy leaves room in its last block, as the original had.
    Members(const Members& other) : blocks_(other.blocks_)
    {
      if (!blocks_.empty())
        blocks_.back().reserve(kBlock);
    }
    Members& operator=(const Members& other)
    {
      Members copy(other);
      blocks_.swap(copy.blocks_);
      return *this;
    }
    Members(Members&&) noexcept = default;
    Members& operator=(Members&&) noexcept = default;
    void push_back(const Member& m)
    {
      if (blocks_.empty() || blocks_.back().size() == kBlock) {
        blocks_.emplace_back();
        blocks_.back().reserve(kBlock);
      }
      blocks_.back().push_back(m);
    }

  private:
    std::vector<std::vector<Member>> blocks_;
  };

  static constexpr std::uint32_t kTopLeft = 1, kBottomRight = 2, kFirstCellTag = 3;
  static constexpr int kClassSides = 33;

  // Which blocks of 8 x 8 cells of a size class may hold members: a count
  // per hashed block, so that a walk passes over the empty cells of a
  // block with one look at a small array instead of a table lookup each
  // (most cells a piece may meet are empty). Counts that reach 255 stay
  // there until the array is rebuilt; a shared count only makes a block
  // look occupied.
  class Occupancy
  {
  public:
    static constexpr unsigned kBlockShift = 3;
    bool mayHold(std::int64_t cx, std::int64_t cy, std::uint32_t tag) const
    {
      return counts_.empty() || counts_[slot(cx, cy, tag)] != 0;
    }
    void add(std::int64_t cx, std::int64_t cy, std::uint32_t tag);
    void remove(std::int64_t cx, std::int64_t cy, std::uint32_t tag);
    std::size_t size() const { return counts_.size(); }
    void reset(std::size_t size) { counts_.assign(size, 0); }

  private:
    std::size_t slot(std::int64_t cx, std::int64_t cy, std::uint32_t tag) const
    {
      std::uint64_t h = std::uint64_t(std::uint32_t(std::int32_t(cx) >> kBlockShift)) * 0x9E3779B97F4A7C15ull;
      h ^= (std::uint64_t(std::uint32_t(std::int32_t(cy) >> kBlockShift)) | (std::uint64_t(tag) << 32)) *
           0xC2B2AE3D27D4EB4Full;
      h ^= h >> 29;
      return std::size_t(h) & (counts_.size() - 1);
    }
    std::vector<std::uint8_t> counts_;
  };

  std::size_t position(std::uint32_t key) const;
  void insert(std::uint32_t key);
  void rebuildOccupancy();

  Members members_;                 // every member ever indexed, by key
  std::vector<std::uint32_t> keys_; // the key at each list position
  std::size_t identity_ = 0;        // keys_[i] == i for every i below it
  Table table_;
  std::vector<std::uint32_t> classCount_; // members per size class
  std::vector<std::uint32_t> classes_;    // the size classes ever used
  std::vector<std::uint32_t> empty_;      // empty members: no cell holds them
  Occupancy occupancy_;
  std::size_t cellMembers_ = 0; // members held by cells
  const Rect* data_ = nullptr;
  std::size_t size_ = 0;
};

} // namespace Orbel::Detail
