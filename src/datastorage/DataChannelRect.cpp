// Rectangle operations of DataChannel: fill, uniform test, copy, region
// copy, difference regions, and the read into a buffer (on the jobs pool or
// on the calling thread).

#include "datastorage/DataChannel.h"
#include "datastorage/DataChannelRead.h"
#include "datastorage/TileJoin.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/CpuSimdLevel.h"
#include "worker/ParallelFor.h"
#include "worker/PixelFill.h"

#include <emmintrin.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = Detail::RectT<int>;

constexpr int kMaxElement = 256;
const unsigned char kZero[kMaxElement] = {};

// Tile columns [x0, x1) and rows [y0, y1) that a rectangle touches; a range
// whose ends coincide (an empty rectangle) is widened to that one tile.
struct TileRange
{
  int x0, x1, y0, y1;
  // Rounded up in 64 bits: an edge near INT_MAX would wrap.
  explicit TileRange(const Rect& r)
    : x0(r.left >> DataChannel::TileShift), x1(int((qint64(r.right) + 63) >> DataChannel::TileShift)),
      y0(r.top >> DataChannel::TileShift), y1(int((qint64(r.bottom) + 63) >> DataChannel::TileShift))
  {
    if (x1 == x0)
      ++x1;
    if (y1 == y0)
      ++y1;
  }
  int columns() const { return x1 - x0; }
  int rows() const { return y1 - y0; }
};

Rect tileRect(int tx, int ty)
{
  return Rect(tx * DataChannel::TileSize, ty * DataChannel::TileSize, tx * DataChannel::TileSize + 64,
              ty * DataChannel::TileSize + 64);
}

bool contains(const Rect& outer, const Rect& inner)
{
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

template<class T>
bool sameAsFirst(const unsigned char* tile, const Rect& part, const unsigned char* reference)
{
  T ref;
  std::memcpy(&ref, reference, sizeof(T));
  for (int y = part.top; y < part.bottom; ++y) {
    const unsigned char* row = tile + ((std::size_t(y & 63) << DataChannel::TileShift) + std::size_t(part.left & 63)) * sizeof(T);
    for (int x = 0; x < part.width(); ++x) {
      T v;
      std::memcpy(&v, row + std::size_t(x) * sizeof(T), sizeof(T));
      if (v != ref)
        return false;
    }
  }
  return true;
}

bool partMatches(const unsigned char* tile, const Rect& part, const unsigned char* reference, int size)
{
  switch (size) {
  case 1: return sameAsFirst<std::uint8_t>(tile, part, reference);
  case 2: return sameAsFirst<std::uint16_t>(tile, part, reference);
  case 4: return sameAsFirst<std::uint32_t>(tile, part, reference);
  default: break;
  }
  const std::size_t n = std::size_t(size);
  for (int y = part.top; y < part.bottom; ++y) {
    const unsigned char* row = tile + ((std::size_t(y & 63) << DataChannel::TileShift) + std::size_t(part.left & 63)) * n;
    for (int x = 0; x < part.width(); ++x)
      if (std::memcmp(row + std::size_t(x) * n, reference, n) != 0)
        return false;
  }
  return true;
}

// Copies n bytes between blocks that do not overlap, for the short rows of
// tile pieces: 16 and 8 bytes at a time with the last step overlapping the
// previous one, so no row pays for a library call.
inline void copyRowBytes(unsigned char* d, const unsigned char* s, std::size_t n)
{
  struct Chunk
  {
    unsigned char bytes[16];
  };
  if (n >= 16) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
      Chunk c;
      std::memcpy(&c, s + i, 16);
      std::memcpy(d + i, &c, 16);
    }
    if (i < n) {
      Chunk c;
      std::memcpy(&c, s + n - 16, 16);
      std::memcpy(d + n - 16, &c, 16);
    }
    return;
  }
  if (n >= 8) {
    std::uint64_t a, b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 8, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 8, &b, 8);
    return;
  }
  if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 4, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 4, &b, 4);
    return;
  }
  for (std::size_t i = 0; i < n; ++i)
    d[i] = s[i];
}

// A rectangle of elements of one type from tile to tile.
void copyTileRows(unsigned char* d, const unsigned char* s, std::size_t rowBytes, int rows, std::ptrdiff_t dstRow,
                  std::ptrdiff_t srcRow)
{
  // Every row of a piece is asked for at once: a tile is a short stream of
  // its own that the processor's prefetchers would only learn halfway.
  for (int y = 0; y < rows; ++y) {
    __builtin_prefetch(s + y * srcRow);
    __builtin_prefetch(d + y * dstRow, 1);
  }
  for (int y = 0; y < rows; ++y, d += dstRow, s += srcRow)
    copyRowBytes(d, s, rowBytes);
}

// Destination tiles of a same-type copy along a tile row whose columns lie
// whole inside the destination, each joined (joinTile) through one write
// cursor from source tiles that hold data. The caller holds the source
// tiles of the row's columns (upper and lower, as the rows read them); the
// rows of the column that the tile kAhead places further on reads first
// are prefetched.
class TileJoiner
{
public:
  using Tile = DataChannel::Tile;
  using JoinPlan = TileJoin::JoinPlan;
  using JoinSources = TileJoin::JoinSources;
  using JoinTileFn = TileJoin::JoinTileFn;

  TileJoiner(DataChannel& destination, int dx, int dy) : destination_(destination), dx_(dx)
  {
    const int fx = -dx & (DataChannel::TileSize - 1);
    const int fy = -dy & (DataChannel::TileSize - 1);
    twoColumns_ = fx != 0;
    twoRows_ = fy != 0;
    plan_ = TileJoin::planFor(destination.elementSize(), dx, dy);
    join_ = TileJoin::kernelFor(plan_);
  }

  bool twoRows() const { return twoRows_; }
  // The source tile column of the destination tile column's first element.
  int column(int tx) const { return (tx * DataChannel::TileSize - dx_) >> DataChannel::TileShift; }
  // The last source tile column the destination tile column reads.
  int lastColumn(int tx) const { return column(tx) + (twoColumns_ ? 1 : 0); }

  // Whether destination rows [firstRow, endRow) read the upper source
  // tiles, and the lower ones.
  bool readsUpper(int firstRow) const { return firstRow < plan_.upperRows; }
  bool readsLower(int endRow) const { return twoRows_ && endRow > plan_.upperRows; }

  // Starts the rows [firstRow, endRow) of the destination tiles [tx0, tx1)
  // of tile row ty, whose columns lie whole inside the destination
  // rectangle; upper[i] and lower[i] are the source tiles of column
  // column(tx0) + i (each array only when those rows read it), held by the
  // caller's walk until the row is done, as the destination is by walk.
  void beginRow(int ty, int firstRow, int endRow, int tx0, int tx1, Tile* const* upper, Tile* const* lower,
                const DataChannel::TileWalk& walk)
  {
    walk_ = &walk;
    ty_ = ty;
    tx1_ = tx1;
    c0_ = column(tx0);
    upper_ = upper;
    lower_ = lower;
    useUpper_ = readsUpper(firstRow);
    useLower_ = readsLower(endRow);
    firstRow_ = firstRow;
    endRow_ = endRow;
    // Every element of a whole tile is written: a shared tile need not be
    // copied first.
    const bool whole = firstRow == 0 && endRow == DataChannel::TileSize;
    access_ = whole ? DataChannel::Access::Overwrite : DataChannel::Access::Update;
  }

  static constexpr int kAhead = TileJoin::kAhead;

  // Whether destination rows are streamed past the cache (the caller
  // fences before it lets go of the destination).
  void setStreaming(bool on) { plan_.stream = on; }
  bool streams() const { return plan_.stream; }

  // Copies destination tile tx of the row begun; a tile with a uniform
  // source tile is left to fallback(tx). aheadDestination: the block that
  // the tile kAhead further on will be written in place into, when known.
  template<class Fallback>
  void copyTile(int tx, unsigned char* aheadDestination, Fallback&& fallback)
  {
    const int c = column(tx);
    if (!holdsData(c) || (twoColumns_ && !holdsData(c + 1))) {
      fallback(tx);
      return;
    }
    JoinSources src;
    src.firstRow = firstRow_;
    src.endRow = endRow_;
    src.tile[0] = tileOf(upper_, useUpper_, c);
    src.tile[2] = tileOf(lower_, useLower_, c);
    if (twoColumns_) {
      src.tile[1] = tileOf(upper_, useUpper_, c + 1);
      src.tile[3] = tileOf(lower_, useLower_, c + 1);
    }
    if (tx + kAhead < tx1_) {
      const int a = lastColumn(tx + kAhead);
      if (holdsData(a)) {
        src.ahead[0] = tileOf(upper_, useUpper_, a);
        src.ahead[1] = tileOf(lower_, useLower_, a);
      }
    }
    src.aheadDestination = aheadDestination;
    DataChannel::TileReadWrite writer(*walk_, destination_.tileNumber(tx, ty_), DataChannel::QuickTest, access_);
    if (join_(writer.data(), src, plan_))
      writer.setEndsDiffer();
  }

private:
  bool holdsData(int c) const
  {
    return (!useUpper_ || upper_[c - c0_]->storedState() == DataChannel::StateData) &&
           (!useLower_ || lower_[c - c0_]->storedState() == DataChannel::StateData);
  }
  const unsigned char* tileOf(Tile* const* held, bool used, int c) const
  {
    return used ? held[c - c0_]->data() : nullptr;
  }

  DataChannel& destination_;
  const int dx_;
  bool twoColumns_ = false, twoRows_ = false;
  JoinPlan plan_;
  JoinTileFn join_ = nullptr;
  // The row begun.
  int ty_ = 0, tx1_ = 0, c0_ = 0, firstRow_ = 0, endRow_ = 0;
  Tile* const* upper_ = nullptr;
  Tile* const* lower_ = nullptr;
  const DataChannel::TileWalk* walk_ = nullptr;
  bool useUpper_ = false, useLower_ = false;
  DataChannel::Access access_ = DataChannel::Access::Update;
};

} // namespace

void DataChannel::fill(const Rect& rect, const void* value)
{
  const unsigned char* v = value ? static_cast<const unsigned char*>(value) : kZero;
  if (rect.isEmpty())
    return;
  const Rect r = rect.intersected(Rect(0, 0, width(), height()));
  if (r.isEmpty())
    return;
  const std::size_t size = std::size_t(elementSize_);
  const TileRange range(r);
  unsigned char current[kMaxElement];
  for (int ty = range.y0; ty < range.y1; ++ty)
    for (int tx = range.x0; tx < range.x1; ++tx) {
      const int n = tileNumber(tx, ty);
      lockSlots();
      if (tx + int(RecordsAhead) < range.x1)
        prefetchRecord(std::size_t(n) + RecordsAhead);
      resolvePending(n);
      Tile* t = slots_[std::size_t(n)].get();
      const bool uniform = t->storedState() != StateData;
      if (uniform)
        t->uniformValue(current);
      unlockSlots();
      if (uniform && std::memcmp(current, v, size) == 0)
        continue;
      const Rect valid = tileValidRect(n);
      const Rect part = valid.intersected(r);
      if (part == valid) {
        setTileUniform(n, v);
        continue;
      }
      TileReadWrite cursor(this, n, QuickTest);
      fillPixelRect(cursor.data() + elementOffset(part.left, part.top), v, elementSize_, part.width(),
                    part.height(), std::ptrdiff_t(TileSize) * elementSize_);
    }
}

bool DataChannel::isUniform(void* out) const
{
  return isUniform(Rect(0, 0, width(), height()), out);
}

bool DataChannel::isUniform(const Rect& rect, void* out) const
{
  const std::size_t size = std::size_t(elementSize_);
  Rect r = rect;
  if (!r.isEmpty())
    r = r.intersected(Rect(0, 0, width(), height()));
  const TileRange range(r);
  unsigned char reference[kMaxElement];
  unsigned char value[kMaxElement];
  bool haveReference = false;
  for (int ty = range.y0; ty < range.y1; ++ty)
    for (int tx = range.x0; tx < range.x1; ++tx) {
      // Beyond the grid (a channel without tiles, an empty rectangle outside
      // the channel): nothing there to compare.
      if (tx < 0 || ty < 0 || tx >= tilesPerRow_ || ty >= tilesPerColumn_)
        continue;
      const int n = tileNumber(tx, ty);
      lockSlots();
      resolvePending(n);
      Tile* t = slots_[std::size_t(n)].get();
      const bool uniform = t->storedState() != StateData;
      if (uniform)
        t->uniformValue(haveReference ? value : reference);
      unlockSlots();
      if (uniform) {
        if (haveReference && std::memcmp(value, reference, size) != 0)
          return false;
        haveReference = true;
        continue;
      }
      const Rect valid = tileValidRect(n);
      // A finished data tile holds two values within its valid part.
      if (!r.isEmpty() && contains(r, valid))
        return false;
      const Rect part = valid.intersected(r);
      TileReadOnly reader(this, n);
      if (!reader.data())
        continue;
      if (!haveReference) {
        std::memcpy(reference, reader.data() + elementOffset(part.left, part.top), size);
        haveReference = true;
      }
      if (!part.isEmpty() && !partMatches(reader.data(), part, reference, elementSize_))
        return false;
    }
  if (out) {
    if (haveReference)
      std::memcpy(out, reference, size);
    else
      std::memset(out, 0, size);
  }
  return true;
}

// One channel's part of a rectangle copy: the destination rectangle cut to
// both channels, the shift, and for same-type copies the tile joiner with
// the source tile rows it holds. Driven destination tile by destination
// tile (beginRow, then copyTile along the row), so that several channels'
// copies can be walked together.
class DataChannel::RectCopy
{
public:
  RectCopy(DataChannel& destination, const DataChannel& source, const Rect& rect, const Detail::PointT<int>& to)
    : destination_(destination), source_(source)
  {
    if (rect.isEmpty())
      return;
    const Rect clipped = rect.intersected(Rect(0, 0, source.width(), source.height()));
    if (clipped.isEmpty())
      return;
    // The shift and the shifted rectangle in 64 bits: far offsets must land
    // outside the channel, not wrap back into it. Once the destination is
    // known not to be empty, the shift fits an int.
    const qint64 dx64 = qint64(to.x) - rect.left;
    const qint64 dy64 = qint64(to.y) - rect.top;
    const qint64 left = std::max<qint64>(clipped.left + dx64, 0);
    const qint64 top = std::max<qint64>(clipped.top + dy64, 0);
    const qint64 right = std::min<qint64>(clipped.right + dx64, destination.width());
    const qint64 bottom = std::min<qint64>(clipped.bottom + dy64, destination.height());
    if (left >= right || top >= bottom)
      return;
    empty_ = false;
    dx_ = int(dx64);
    dy_ = int(dy64);
    dst_ = Rect{int(left), int(top), int(right), int(bottom)};
    sameSize_ = source.elementSize_ == destination.elementSize_;
    // A pair that does not convert leaves its pieces as they were, so only
    // a converting copy writes every element of a whole piece.
    writesWhole_ = source.type_ == destination.type_ || canConvertSamples(destination.type_, source.type_);
    // Whole destination tiles then match whole source tiles.
    aligned_ = (dx_ & (TileSize - 1)) == 0 && (dy_ & (TileSize - 1)) == 0;
    // Destination tiles of a same-type copy whose columns lie whole inside
    // the destination are joined row by row from their source tiles (at an
    // aligned shift only those cut by the top or bottom edge: whole ones are
    // shared); the others go piece by piece.
    if (source.type_ == destination.type_ && cpuSimdLevel() > 0)
      joiner_.emplace(destination, dx_, dy_);
    // Tiles of whole columns: [wholeFrom, wholeTo).
    wholeFrom_ = int((qint64(dst_.left) + TileSize - 1) >> TileShift);
    wholeTo_ = dst_.right >> TileShift;
  }

  bool isEmpty() const { return empty_; }
  std::size_t destinationBytes() const
  {
    return std::size_t(dst_.width()) * std::size_t(dst_.height()) * std::size_t(destination_.elementSize_);
  }
  // Whether the joined rows are streamed past the cache (see JoinPlan).
  void setStreaming(bool on)
  {
    if (joiner_)
      joiner_->setStreaming(on);
  }
  // The destination rectangle (when not empty).
  const Rect& destination() const { return dst_; }
  // Where the elements of the source tile under the middle of the
  // destination rectangle lie, and how many bytes a tile holds.
  std::uintptr_t sourceAddress() const
  {
    const qint64 x = (qint64(dst_.left) + dst_.right) / 2 - dx_;
    const qint64 y = (qint64(dst_.top) + dst_.bottom) / 2 - dy_;
    const int m = source_.tileNumber(int(x >> TileShift), int(y >> TileShift));
    source_.lockSlots();
    source_.resolvePending(m);
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(source_.slots_[std::size_t(m)]->data());
    source_.unlockSlots();
    return a;
  }
  std::uintptr_t sourceTileBytes() const { return std::uintptr_t(TileElements) * std::uintptr_t(source_.elementSize_); }

  // Destination tile row ty, the source and destination held by walks
  // until endRow.
  void beginRow(int ty)
  {
    ty_ = ty;
    sourceWalk_.open(&source_);
    destinationWalk_.openWriting(&destination_);
    const qint64 y = qint64(ty) * TileSize;
    const int firstRow = int(std::max<qint64>(dst_.top - y, 0));
    const int endRow = int(std::min<qint64>(dst_.bottom - y, TileSize));
    const bool wholeRows = firstRow == 0 && endRow == TileSize;
    // Whole tiles that are not shared with the source are overwritten.
    if (wholeRows && writesWhole_ && !(aligned_ && sameSize_) && wholeFrom_ < wholeTo_)
      freshenRow();
    joinRow_ = joiner_ && wholeFrom_ < wholeTo_ && !(aligned_ && wholeRows);
    if (!joinRow_)
      return;
    // Every joined row spans the same source columns.
    const int c0 = joiner_->column(wholeFrom_);
    const int c1 = joiner_->lastColumn(wholeTo_ - 1);
    const int sy = int((y - dy_) >> TileShift);
    if (joiner_->readsUpper(firstRow))
      readRow(sy, c0, c1, upperRow_);
    if (joiner_->readsLower(endRow))
      readRow(sy + 1, c0, c1, lowerRow_);
    joiner_->beginRow(ty, firstRow, endRow, wholeFrom_, wholeTo_, upperRow_.data(), lowerRow_.data(),
                      destinationWalk_);
  }

  void endRow()
  {
    // Streamed stores are ordered with nothing else: they must be seen
    // before the tiles are let go of (another thread may read them next).
    if (joiner_ && joiner_->streams())
      _mm_sfence();
    sourceWalk_.close();
    destinationWalk_.close();
  }

  // Destination tile tx of the row begun, written through one cursor: every
  // destination tile is written in one pass, its rows front to back.
  void copyTile(int tx)
  {
    // The record a tile's opening reads, asked for a few tiles ahead.
    destinationWalk_.prefetch(tx + kRecordsAhead, ty_, 1, 1);
    if (joinRow_ && tx >= wholeFrom_ && tx < wholeTo_) {
      joiner_->copyTile(tx, aheadBlock(tx + TileJoiner::kAhead),
                        [&](int t) { copyPiece(t, tileRect(t, ty_).intersected(dst_)); });
      return;
    }
    const Rect piece = tileRect(tx, ty_).intersected(dst_);
    if (piece.isEmpty())
      return;
    if (aligned_ && sameSize_ && piece.width() == TileSize && piece.height() == TileSize) {
      const Rect from = piece.translated(-dx_, -dy_);
      destination_.shareTile(destination_.tileNumber(tx, ty_), source_,
                             source_.tileNumber(from.left >> TileShift, from.top >> TileShift));
      return;
    }
    copyPiece(tx, piece);
  }

private:
  // One piece of destination tile tx from the up to four source tiles it
  // overlaps, part by part: uniform parts become fills, other types convert.
  // A piece of the whole tile replaces every element, so a tile shared
  // with others (the zero tile of a new channel) is not copied first.
  void copyPiece(int tx, const Rect& piece)
  {
    const DataChannel::Access access = writesWhole_ && piece.width() == TileSize && piece.height() == TileSize
                                         ? DataChannel::Access::Overwrite
                                         : DataChannel::Access::Update;
    DataChannel& out = destination_;
    const int n = out.tileNumber(tx, ty_);
    const Rect from = piece.translated(-dx_, -dy_);
    const ElementType srcType = source_.type_;
    const int srcSize = source_.elementSize_;
    const std::ptrdiff_t dstRow = std::ptrdiff_t(TileSize) * out.elementSize_;
    const std::ptrdiff_t srcRow = std::ptrdiff_t(TileSize) * srcSize;
    unsigned char in[kMaxElement];
    unsigned char converted[kMaxElement];
    std::optional<TileReadWrite> writer;
    const TileRange sources(from);
    for (int sy = sources.y0; sy < sources.y1; ++sy)
      for (int sx = sources.x0; sx < sources.x1; ++sx) {
        const Rect part = tileRect(sx, sy).intersected(from);
        if (part.isEmpty())
          continue;
        if (!writer)
          writer.emplace(destinationWalk_, n, QuickTest, access);
        unsigned char* d = writer->data() + out.elementOffset(part.left + dx_, part.top + dy_);
        Tile* t = sourceWalk_.tile(source_.tileNumber(sx, sy));
        if (t->storedState() != StateData) {
          t->uniformValue(in);
          const unsigned char* v = in;
          if (srcType != out.type_) {
            // A pair that does not convert is reported there; the part
            // then stays as the cursor found it.
            if (!ConvertSamples(converted, in, out.type_, srcType, 1))
              continue;
            v = converted;
          }
          fillPixelRect(d, v, out.elementSize_, part.width(), part.height(), dstRow);
        } else {
          const unsigned char* s = t->data() + source_.elementOffset(part.left, part.top);
          if (srcType == out.type_)
            copyTileRows(d, s, std::size_t(part.width()) * std::size_t(srcSize), part.height(), dstRow, srcRow);
          else
            ConvertSamplesStrided(d, s, out.type_, srcType, part.width(), part.height(), out.elementSize_, srcSize,
                                  dstRow, srcRow);
        }
      }
  }

  // The block of destination tile tx of the row, when it holds data of
  // this channel's own (a joined tile then writes it in place) and the
  // joined rows are stored plainly; else null.
  unsigned char* aheadBlock(int tx) const
  {
    if (tx >= wholeTo_ || joiner_->streams())
      return nullptr;
    // Read without the lock, as the walk reads its slots: only a prefetch
    // follows.
    const Tile* t = destination_.slots_[std::size_t(destination_.tileNumber(tx, ty_))].get();
    return t->storedState() == StateData && t->references() == 1 ? t->data() : nullptr;
  }

  // Gives the slots of the row's whole tiles that hold a tile shared with
  // others (a new channel's zero tile) a fresh tile each, for the cursors
  // that overwrite them next to write in place: one hold of the slot lock
  // and one change of each old tile's count for the row, where a cursor's
  // own overwrite takes the lock and changes the count per tile, each
  // locked change waiting for the last tile's stores to leave the core.
  void freshenRow()
  {
    DataChannel& ch = destination_;
    const std::size_t first = std::size_t(ch.tileNumber(wholeFrom_, ty_));
    const std::size_t count = std::size_t(wholeTo_ - wholeFrom_);
    std::vector<TileRef>& fresh = fresh_;
    fresh.clear();
    // Looked at without the lock first, to make the tiles outside it; the
    // look under the lock decides. A fresh tile's one reference is set
    // plainly: nobody else sees it yet.
    for (std::size_t i = 0; i < count; ++i)
      if (ch.slots_[first + i]->references() > 1) {
        fresh.emplace_back();
        Tile* t = new Tile(ch.elementSize_);
        t->holdUnpublished(false);
        fresh.back() = TileRef(t, TileRef::Adopt());
      }
    if (fresh.empty())
      return;
    std::vector<TileRef>& replaced = replaced_;
    {
      SlotLock lock(ch);
      std::size_t used = 0;
      for (std::size_t i = 0; i < count && used < fresh.size() && first + i < ch.slots_.size(); ++i)
        if (ch.slots_[first + i]->references() > 1)
          replaced.push_back(ch.replaceSlot(first + i, std::move(fresh[used++])));
    }
    // Tiles made for slots that became the channel's own meanwhile.
    fresh.clear();
    // Outside the lock, a run of one tile (the pool's, mostly) at once.
    for (std::size_t i = 0; i < replaced.size();) {
      Tile* t = replaced[i].release();
      std::size_t j = i + 1;
      for (; j < replaced.size() && replaced[j].get() == t; ++j)
        replaced[j].release();
      if (t)
        t->dropReferences(int(j - i));
      i = j;
    }
    replaced.clear();
  }

  // The joined tiles' source tiles of row sy, columns [c0, c1], read
  // through the row's walk (their records asked for together first: each
  // read would wait on its miss in turn).
  void readRow(int sy, int c0, int c1, std::vector<Tile*>& row)
  {
    row.resize(std::size_t(c1 - c0 + 1));
    sourceWalk_.prefetch(c0, sy, c1 - c0 + 1, 1);
    for (int c = c0; c <= c1; ++c)
      row[std::size_t(c - c0)] = sourceWalk_.tile(source_.tileNumber(c, sy));
  }

  static constexpr int kRecordsAhead = DataChannel::TileWalk::RecordsAhead;

  DataChannel& destination_;
  const DataChannel& source_;
  bool empty_ = true;
  int dx_ = 0, dy_ = 0;
  Rect dst_;
  bool sameSize_ = false, aligned_ = false, writesWhole_ = false;
  std::optional<TileJoiner> joiner_;
  int wholeFrom_ = 0, wholeTo_ = 0;
  // The row begun.
  int ty_ = 0;
  bool joinRow_ = false;
  std::vector<Tile*> upperRow_, lowerRow_;
  std::vector<TileRef> fresh_, replaced_;
  TileWalk sourceWalk_, destinationWalk_;
};

namespace {

std::atomic<std::size_t> g_streamedCopyBytes{0};

// A core's own cache (the second level), or 1 MiB where the system does not
// say: a copy larger than that has lost its first tiles from the cache by
// its end.
std::size_t ownCacheBytes()
{
  static const std::size_t bytes = [] {
    const long l2 = sysconf(_SC_LEVEL2_CACHE_SIZE);
    return l2 >= (64l << 10) && l2 <= (64l << 20) ? std::size_t(l2) : std::size_t(1) << 20;
  }();
  return bytes;
}

} // namespace

std::size_t DataChannel::streamedCopyBytes()
{
  const std::size_t set = g_streamedCopyBytes.load(std::memory_order_relaxed);
  return set ? set : ownCacheBytes();
}

void DataChannel::setStreamedCopyBytes(std::size_t bytes)
{
  g_streamedCopyBytes.store(bytes, std::memory_order_relaxed);
}

void DataChannel::copyFrom(const DataChannel& source, const Rect& rect, const Detail::PointT<int>& to)
{
  const CopyPair pair{this, &source};
  copyChannelsFrom(&pair, 1, rect, to);
}

void DataChannel::copyChannelsFrom(const CopyPair* pairs, int count, const Rect& rect, const Detail::PointT<int>& to,
                                   Walk walk)
{
  // A source that is also a destination is read from a snapshot that
  // shares every tile: the write cursors then copy the tiles they change,
  // so no piece reads what an earlier piece of the same copy wrote.
  std::deque<DataChannel> snapshots;
  std::vector<RectCopy> copies;
  copies.reserve(std::size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const DataChannel* source = pairs[i].source;
    for (int j = 0; j < count; ++j)
      if (source == pairs[j].destination) {
        snapshots.emplace_back(*source);
        source = &snapshots.back();
        break;
      }
    copies.emplace_back(*pairs[i].destination, *source, rect, to);
    if (copies.back().isEmpty())
      copies.pop_back();
  }
  // Channels filled together (a plane written pixel by pixel) hold the
  // tiles of one position side by side; channels filled one after the
  // other hold their own tiles side by side. Each is copied fastest in the
  // order its tiles lie: copies whose destination rectangles agree and
  // whose source tiles lie next to each other (looked at in the middle of
  // the rectangle) are walked together, in address order, each destination
  // tile position copied for all of them before the next; any other copy
  // is walked alone.
  std::vector<std::pair<std::uintptr_t, RectCopy*>> order;
  order.reserve(copies.size());
  for (RectCopy& c : copies)
    order.emplace_back(walk == Walk::AsLaidOut ? c.sourceAddress() : 0, &c);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::size_t streamed = streamedCopyBytes();
  auto walkTogether = [streamed](RectCopy* const* group, std::size_t n) {
    std::size_t bytes = 0;
    for (std::size_t k = 0; k < n; ++k)
      bytes += group[k]->destinationBytes();
    for (std::size_t k = 0; k < n; ++k)
      group[k]->setStreaming(bytes >= streamed);
    const TileRange range(group[0]->destination());
    for (int ty = range.y0; ty < range.y1; ++ty) {
      for (std::size_t k = 0; k < n; ++k)
        group[k]->beginRow(ty);
      for (int tx = range.x0; tx < range.x1; ++tx)
        for (std::size_t k = 0; k < n; ++k)
          group[k]->copyTile(tx);
      for (std::size_t k = 0; k < n; ++k)
        group[k]->endRow();
    }
  };
  std::vector<bool> done(order.size(), false);
  std::vector<RectCopy*> group;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (done[i])
      continue;
    group.assign(1, order[i].second);
    std::uintptr_t last = order[i].first;
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      if (done[j] || order[j].second->destination() != group.front()->destination())
        continue;
      // Within two tiles of the last member.
      if (walk == Walk::AsLaidOut && order[j].first - last > 2 * group.back()->sourceTileBytes())
        break;
      group.push_back(order[j].second);
      last = order[j].first;
      done[j] = true;
    }
    walkTogether(group.data(), group.size());
  }
}

void DataChannel::copyRegionsFrom(const RectList& regions, const DataChannel& source,
                                  const Detail::PointT<int>& offset)
{
  for (const Rect& member : regions.rects) {
    if (member.isEmpty())
      continue;
    // In 64 bits: a far offset must not wrap a member back into the source.
    const qint64 left = std::max<qint64>(qint64(member.left) - offset.x, 0);
    const qint64 top = std::max<qint64>(qint64(member.top) - offset.y, 0);
    const qint64 right = std::min<qint64>(qint64(member.right) - offset.x, source.width());
    const qint64 bottom = std::min<qint64>(qint64(member.bottom) - offset.y, source.height());
    if (left >= right || top >= bottom)
      continue;
    const Rect r{int(left), int(top), int(right), int(bottom)};
    // Back in destination coordinates: between the member's and the
    // offset's own values, so within int.
    copyFrom(source, r, Detail::PointT<int>(int(left + offset.x), int(top + offset.y)));
  }
}

void DataChannel::collectDifferences(const DataChannel& other, RectList& regions) const
{
  if (&other == this)
    return;
  const Rect whole(0, 0, width(), height());
  if (size_ != other.size_) {
    regions.add(whole);
    return;
  }
  if (regions.rects.size() == 1 && regions.bounds() == whole)
    return;
  lockPair(other);
  for (int ty = 0; ty < tilesPerColumn_; ++ty)
    for (int tx = 0; tx < tilesPerRow_; ++tx) {
      const int n = tileNumber(tx, ty);
      resolvePending(n);
      other.resolvePending(n);
      if (slots_[std::size_t(n)].get() != other.slots_[std::size_t(n)].get())
        regions.add(tileRect(tx, ty));
    }
  regions.clip(whole);
  unlockPair(other);
}

namespace {

// getData's copy on up to maxWorkers threads.
void readRect(const DataChannel& channel, const Rect& rect, void* buffer, std::uint32_t stride, unsigned maxWorkers)
{
  // The rectangle should lie inside the channel; whatever lies outside is
  // not read (the buffer stays addressed from the rectangle as passed).
  const Rect r = rect.intersected(Rect(0, 0, channel.width(), channel.height()));
  if (r.isEmpty())
    return;
  const TileRange range(r);
  const unsigned columns = unsigned(range.columns());
  const unsigned count = columns * unsigned(range.rows());
  const std::size_t size = std::size_t(channel.elementSize());
  auto* out = static_cast<unsigned char*>(buffer);
  ParallelFor(
    0, count,
    [&](unsigned begin, unsigned end) {
      DataChannel::TileReadOnly reader(&channel);
      for (unsigned i = begin; i < end; ++i) {
        const int tx = range.x0 + int(i % columns);
        const int ty = range.y0 + int(i / columns);
        reader.switchTo(channel.tileNumber(tx, ty));
        if (!reader.data())
          continue;
        const int x0 = std::max(r.left, tx * DataChannel::TileSize);
        const int x1 = std::min(r.right, tx * DataChannel::TileSize + DataChannel::TileSize);
        const int y0 = std::max(r.top, ty * DataChannel::TileSize);
        const int y1 = std::min(r.bottom, ty * DataChannel::TileSize + DataChannel::TileSize);
        const std::size_t bytes = std::size_t(x1 - x0) * size;
        for (int y = y0; y < y1; ++y)
          std::memcpy(out + std::size_t(y - rect.top) * stride + std::size_t(x0 - rect.left) * size,
                      reader.data() + channel.elementOffset(x0, y), bytes);
      }
    },
    1, maxWorkers);
}

} // namespace

void getData(const DataChannel& channel, const Rect& rect, void* buffer, std::uint32_t stride)
{
  readRect(channel, rect, buffer, stride, 3);
}

void getDataHere(const DataChannel& channel, const Rect& rect, void* buffer, std::uint32_t stride)
{
  readRect(channel, rect, buffer, stride, 1);
}

} // namespace DataStorage
} // namespace Orbel
