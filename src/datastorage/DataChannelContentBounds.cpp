// DataChannel::contentBounds: the bounding rectangle of the non-zero
// elements. Masks and transparency are mostly empty or constant, so the
// search goes tile by tile, answers uniform tiles from their one value, and
// orders the scans (top rows, bottom rows, then what lies left and right of
// the bounds found) so that the interior of the content is never read.

#include "datastorage/DataChannel.h"

#include "datastorage/DataStorageLog.h"

#include <algorithm>
#include <cstdint>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = Detail::RectT<int>;

// Integers by inequality; floats by IEEE inequality, so NaN is content and
// -0.0 is not.
template<class T>
inline bool isContent(T v)
{
  return v != T(0);
}

// The first content index in [from, to), or `to`; two elements per step.
template<class T>
int firstContent(const T* row, int from, int to)
{
  int x = from;
  for (; x + 1 < to; x += 2)
    if (isContent(row[x]) | isContent(row[x + 1]))
      return isContent(row[x]) ? x : x + 1;
  if (x < to && isContent(row[x]))
    return x;
  return to;
}

// One past the last content index in [from, to), or `from`.
template<class T>
int lastContent(const T* row, int from, int to)
{
  int x = to;
  for (; x - 1 > from; x -= 2)
    if (isContent(row[x - 1]) | isContent(row[x - 2]))
      return isContent(row[x - 1]) ? x : x - 1;
  if (x > from && isContent(row[x - 1]))
    return x;
  return from;
}

// One tile, pinned for reading while the object lives. A uniform tile
// (the query completes a pending test) is answered by its value alone.
template<class T>
class OpenTile
{
public:
  OpenTile(const DataChannel& channel, int tx, int ty)
    : reader_(&channel, channel.tileNumber(tx, ty)), left_(tx * DataChannel::TileSize)
  {
    DataChannel::Tile* tile = reader_.tile();
    if (!tile) {
      uniform_ = true;
      return;
    }
    if (tile->state() != DataChannel::StateData) {
      T value;
      reader_.uniformValue(&value);
      uniform_ = true;
      content_ = isContent(value);
      return;
    }
    data_ = reinterpret_cast<const T*>(reader_.data());
  }

  bool uniform() const { return uniform_; }
  bool content() const { return content_; }
  // Row y of the tile, indexed by column minus the tile's left edge.
  const T* row(int y) const { return data_ + (std::size_t(y & 63) << DataChannel::TileShift); }
  int left() const { return left_; }

private:
  DataChannel::TileReadOnly reader_;
  const T* data_ = nullptr;
  int left_;
  bool uniform_ = false;
  bool content_ = false;
};

template<class T>
class BoundsSearch
{
public:
  BoundsSearch(const DataChannel& channel, const Rect& r)
    : channel_(channel), r_(r), left_(r.right), top_(r.bottom), right_(r.left), bottom_(r.top),
      tx0_(r.left >> DataChannel::TileShift), tx1_((r.right - 1) >> DataChannel::TileShift),
      ty0_(r.top >> DataChannel::TileShift), ty1_((r.bottom - 1) >> DataChannel::TileShift)
  {
  }

  Rect run()
  {
    if (!topPass())
      return Rect(r_.right, r_.bottom, r_.left, r_.top);
    bottomPass();
    if (left_ > r_.left)
      leftPass();
    if (right_ < r_.right)
      rightPass();
    return Rect(left_, top_, right_, bottom_);
  }

private:
  Rect window(int tx, int ty) const
  {
    const int x = tx * DataChannel::TileSize, y = ty * DataChannel::TileSize;
    return Rect(x, y, x + DataChannel::TileSize, y + DataChannel::TileSize).intersected(r_);
  }

  bool sidesAtEdges() const { return left_ == r_.left && right_ == r_.right; }

  void takeWindow(const Rect& w)
  {
    left_ = std::min(left_, w.left);
    right_ = std::max(right_, w.right);
  }

  // Scans row y of the window [x0, x1) and widens left and right by its
  // content. When the row is known not to move top or bottom any more,
  // only the columns outside the current [left, right) are read and the
  // answer is false; otherwise the answer is whether the row holds content.
  bool scanRow(const OpenTile<T>& tile, int y, int x0, int x1, bool sidesOnly)
  {
    const T* row = tile.row(y);
    const int base = tile.left();
    if (sidesOnly) {
      const int a = std::min(x1, left_);
      if (x0 < a) {
        const int f = firstContent(row, x0 - base, a - base) + base;
        if (f < a)
          left_ = f;
      }
      const int b = std::max(x0, right_);
      if (b < x1) {
        const int l = lastContent(row, b - base, x1 - base) + base;
        if (l > b)
          right_ = l;
      }
      return false;
    }
    const int f = firstContent(row, x0 - base, x1 - base) + base;
    if (f == x1)
      return false;
    const int l = lastContent(row, f - base, x1 - base) + base;
    left_ = std::min(left_, f);
    right_ = std::max(right_, l);
    return true;
  }

  // Tile rows from the top until one holds content: top is exact after it,
  // left and right cover that tile row.
  bool topPass()
  {
    bool found = false;
    for (int ty = ty0_; ty <= ty1_ && !found; ++ty)
      for (int tx = tx0_; tx <= tx1_; ++tx) {
        if (found && top_ == r_.top && sidesAtEdges())
          return true; // nothing left to move but the bottom
        const Rect w = window(tx, ty);
        const OpenTile<T> tile(channel_, tx, ty);
        if (tile.uniform()) {
          if (tile.content()) {
            top_ = std::min(top_, w.top);
            takeWindow(w);
            found = true;
          }
          continue;
        }
        for (int y = w.top; y < w.bottom; ++y) {
          if (found && top_ == r_.top && sidesAtEdges())
            break;
          if (scanRow(tile, y, w.left, w.right, found && y >= top_)) {
            top_ = std::min(top_, y);
            found = true;
          }
        }
      }
    return found;
  }

  // Tile rows from the bottom up to the one holding top; the tile row of
  // top holds content, so the pass always ends with bottom exact.
  void bottomPass()
  {
    const int tyTop = top_ >> DataChannel::TileShift;
    bool found = false;
    for (int ty = ty1_; ty >= tyTop && !found; --ty)
      for (int tx = tx0_; tx <= tx1_; ++tx) {
        if (found && bottom_ == r_.bottom && sidesAtEdges())
          return;
        const Rect w = window(tx, ty);
        const OpenTile<T> tile(channel_, tx, ty);
        if (tile.uniform()) {
          if (tile.content()) {
            bottom_ = std::max(bottom_, w.bottom);
            takeWindow(w);
            found = true;
          }
          continue;
        }
        // Rows above top hold nothing.
        for (int y = w.bottom - 1; y >= std::max(w.top, top_); --y) {
          if (found && bottom_ == r_.bottom && sidesAtEdges())
            break;
          if (scanRow(tile, y, w.left, w.right, found && y < bottom_)) {
            bottom_ = std::max(bottom_, y + 1);
            found = true;
          }
        }
      }
  }

  // Rows [top, bottom), columns left of the current left, tile row by tile
  // row; within a tile row the first tile that moves left ends it, since
  // tiles further right can only hold content further right.
  void leftPass()
  {
    const int tyFirst = top_ >> DataChannel::TileShift;
    const int tyLast = (bottom_ - 1) >> DataChannel::TileShift;
    for (int ty = tyFirst; ty <= tyLast && left_ > r_.left; ++ty) {
      const int txLast = (left_ - 1) >> DataChannel::TileShift;
      for (int tx = tx0_; tx <= txLast; ++tx) {
        Rect w = window(tx, ty).intersected(Rect(r_.left, top_, left_, bottom_));
        if (w.isEmpty())
          continue;
        const OpenTile<T> tile(channel_, tx, ty);
        if (tile.uniform()) {
          if (tile.content()) {
            left_ = w.left;
            break;
          }
          continue;
        }
        bool moved = false;
        for (int y = w.top; y < w.bottom && left_ > w.left; ++y) {
          const int end = std::min(w.right, left_);
          const int f = firstContent(tile.row(y), w.left - tile.left(), end - tile.left()) + tile.left();
          if (f < end) {
            left_ = f;
            moved = true;
          }
        }
        if (moved)
          break;
      }
    }
  }

  // The mirror image of leftPass.
  void rightPass()
  {
    const int tyFirst = top_ >> DataChannel::TileShift;
    const int tyLast = (bottom_ - 1) >> DataChannel::TileShift;
    for (int ty = tyFirst; ty <= tyLast && right_ < r_.right; ++ty) {
      const int txFirst = right_ >> DataChannel::TileShift;
      for (int tx = tx1_; tx >= txFirst; --tx) {
        const Rect w = window(tx, ty).intersected(Rect(right_, top_, r_.right, bottom_));
        if (w.isEmpty())
          continue;
        const OpenTile<T> tile(channel_, tx, ty);
        if (tile.uniform()) {
          if (tile.content()) {
            right_ = w.right;
            break;
          }
          continue;
        }
        bool moved = false;
        for (int y = w.top; y < w.bottom && right_ < w.right; ++y) {
          const int begin = std::max(w.left, right_);
          const int l = lastContent(tile.row(y), begin - tile.left(), w.right - tile.left()) + tile.left();
          if (l > begin) {
            right_ = l;
            moved = true;
          }
        }
        if (moved)
          break;
      }
    }
  }

  const DataChannel& channel_;
  const Rect r_;
  int left_, top_, right_, bottom_;
  const int tx0_, tx1_, ty0_, ty1_;
};

template<class T>
Rect searchBounds(const DataChannel& channel, const Rect& r)
{
  return BoundsSearch<T>(channel, r).run();
}

} // namespace

Rect DataChannel::contentBounds(const Rect& rect) const
{
  const Rect r = rect.intersected(Rect(0, 0, width(), height()));
  if (rect.isEmpty() || r.isEmpty())
    return Rect(0, 0, 0, 0);
  switch (type_) {
  case ElementTypes::UInt8: return searchBounds<std::uint8_t>(*this, r);
  case ElementTypes::UInt16: return searchBounds<std::uint16_t>(*this, r);
  case ElementTypes::Float32: return searchBounds<float>(*this, r);
  case ElementTypes::Float64: return searchBounds<double>(*this, r);
  default: break;
  }
  qCCritical(dsLogCategory(), "DataChannel::contentBounds: element type %d has no zero to compare with", int(type_));
  return Rect(0, 0, 0, 0);
}

} // namespace DataStorage
} // namespace Orbel
