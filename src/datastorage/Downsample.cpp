#include "datastorage/Downsample.h"

#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/simd/HalveSimd.h"
#include "worker/PixelFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <type_traits>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = Detail::RectT<int>;
constexpr int kTile = DataChannel::TileSize;
constexpr int kShift = DataChannel::TileShift;

// Element arithmetic of the averaging filter, one struct per element type,
// with the kernel that does a row's whole blocks (0: none, all scalar).
struct AverageU8
{
  using T = std::uint8_t;
  static T f4(T a, T b, T c, T d) { return T((unsigned(a) + b + c + d + 2) / 4); }
  static T f2(T p, T q) { return T((unsigned(p) + q + 1) / 2); }
  static int rows(int n, T* out, const T* top, const T* bottom) { return halveRowU8Simd(n, out, top, bottom); }
  static bool tile(int pairs, T* out, const T* src, const T* ahead, int streamFrom, int streamTo)
  {
    halveTileU8Simd(pairs, out, src, ahead, streamFrom, streamTo);
    return true;
  }
};

// Filters without a kernel for whole tile widths go row pair by row pair.
struct RowsOnly
{
  template<class T>
  static bool tile(int, T*, const T*, const T*, int, int)
  {
    return false;
  }
};

struct AverageU16 : RowsOnly
{
  using T = std::uint16_t;
  static T f4(T a, T b, T c, T d) { return T((unsigned(a) + b + c + d + 2) / 4); }
  static T f2(T p, T q) { return T((unsigned(p) + q + 1) / 2); }
  static int rows(int n, T* out, const T* top, const T* bottom) { return halveRowU16Simd(n, out, top, bottom); }
};

template<class F>
struct AverageFloat : RowsOnly
{
  using T = F;
  // Summed in this order, one rounding per step, as every other path does.
  static T f4(T a, T b, T c, T d) { return (((a + b) + c) + d) * T(0.25); }
  static T f2(T p, T q) { return (p + q) * T(0.5); }
  static int rows(int n, T* out, const T* top, const T* bottom)
  {
    if constexpr (std::is_same<T, float>::value)
      return halveRowF32Simd(n, out, top, bottom);
    (void)n, (void)out, (void)top, (void)bottom;
    return 0;
  }
};

// The value of an element as the picking rule sees it: truncated toward
// zero, the low 32 bits of that integer. Exact for every finite value (no
// out-of-range cast); NaN and infinities count as 0.
inline std::uint32_t low32(double v)
{
  if (!(std::fabs(v) < 4294967296.0)) {
    if (!std::isfinite(v))
      return 0;
    v = std::fmod(v, 4294967296.0); // exact, keeps the sign
  }
  return std::uint32_t(std::int64_t(v));
}

// Element access of the picking filter: raw bits are moved, the rule reads
// the numeric value.
struct PickU8
{
  using T = std::uint8_t;
  static std::uint32_t key(T v) { return v; }
};

struct PickU16
{
  using T = std::uint16_t;
  static std::uint32_t key(T v) { return v; }
};

struct PickF32
{
  using T = std::uint32_t;
  static std::uint32_t key(T bits)
  {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return low32(double(v));
  }
};

struct PickF64
{
  using T = std::uint64_t;
  static std::uint32_t key(T bits)
  {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return low32(v);
  }
};

template<class Access>
struct Pick : RowsOnly
{
  using T = typename Access::T;
  static T f4(T a, T b, T c, T d)
  {
    const std::uint32_t k = (((Access::key(a) ^ Access::key(b) ^ Access::key(c) ^ Access::key(d)) >> 16) & 3u) ^ 1u;
    const T block[4] = {a, b, c, d};
    return block[k];
  }
  static T f2(T p, T q) { return ((Access::key(p) ^ Access::key(q)) & 0x10000u) == 0 ? q : p; }
  static int rows(int, T*, const T*, const T*) { return 0; }
};

// Element (x, y) of a tile (coordinates taken modulo the tile size).
template<class T>
inline T* at(unsigned char* tile, int x, int y)
{
  return reinterpret_cast<T*>(tile) + (std::size_t(y & 63) << kShift) + std::size_t(x & 63);
}

template<class T>
inline const T* at(const unsigned char* tile, int x, int y)
{
  return reinterpret_cast<const T*>(tile) + (std::size_t(y & 63) << kShift) + std::size_t(x & 63);
}

// Halves the part {xmin, ymin, xmax, ymax} of one source tile (xmin and ymin
// even) into the destination tile that holds its quarter, row pair by row
// pair; the kernel (when allowed) takes each row's whole blocks and the
// filter's own functions the rest.
//
// The tile read next (null: none) is fetched into the cache meanwhile, its
// rows alongside the same rows of this one: tiles are separate blocks, so
// the processor's own prefetch stops at each tile's end.
//
// Streaming, the kernel stores past the cache every destination row but the
// tile's first and last, which finishing the tile reads back at once.
template<class Op>
void halveTile(const unsigned char* src, unsigned char* dst, int xmin, int ymin, int xmax, int ymax, bool kernel,
               const unsigned char* next, bool streaming)
{
  using T = typename Op::T;
  const int blocks = ((xmax & ~1) - xmin) / 2;
  const bool oddRight = (xmax & 1) != 0;
  constexpr int rowBytes = kTile * int(sizeof(T));
  int y = ymin;
  // A whole tile width at once where the filter has a kernel for it.
  const int firstRow = (ymin / 2) & (kTile - 1);
  const int streamFrom = streaming ? std::max(0, 1 - firstRow) : 0;
  const int streamTo = streaming ? kTile - 1 - firstRow : 0;
  if (kernel && blocks == kTile / 2 && ymax - ymin >= 2 &&
      Op::tile((ymax - ymin) / 2, at<T>(dst, xmin / 2, ymin / 2), at<T>(src, xmin, ymin),
               next ? at<T>(next, xmin, ymin) : nullptr, streamFrom, streamTo))
    y = ymax & ~1;
  for (; y < (ymax & ~1); y += 2) {
    if (next)
      for (int b = (y & 63) * rowBytes; b < ((y & 63) + 2) * rowBytes; b += 64)
        __builtin_prefetch(next + b);
    const T* top = at<T>(src, xmin, y);
    const T* bottom = at<T>(src, xmin, y + 1);
    T* out = at<T>(dst, xmin / 2, y / 2);
    int i = kernel ? Op::rows(blocks, out, top, bottom) : 0;
    for (; i < blocks; ++i)
      out[i] = Op::f4(top[2 * i], top[2 * i + 1], bottom[2 * i], bottom[2 * i + 1]);
    if (oddRight)
      out[blocks] = Op::f2(top[2 * blocks], bottom[2 * blocks]);
  }
  if (ymax & 1) {
    const T* row = at<T>(src, xmin, ymax - 1);
    T* out = at<T>(dst, xmin / 2, (ymax - 1) / 2);
    for (int i = 0; i < blocks; ++i)
      out[i] = Op::f2(row[2 * i], row[2 * i + 1]);
    if (oddRight)
      out[blocks] = row[2 * blocks];
  }
}

// The source tiles of a rectangle grouped by the destination tile they
// halve into: its quarters in row order, destination tiles row by row. Each
// quarter is written by its own source tile alone, so any order gives the
// same elements; this one opens and finishes every destination tile once.
struct QuarterWalk
{
  int tx0, ty0, tx1, ty1; // source tile range, exclusive ends
  int dx, dy, quarter;

  QuarterWalk(int x0, int y0, int x1, int y1)
    : tx0(x0), ty0(y0), tx1(x1), ty1(y1), dx(x0 / 2), dy(y0 / 2), quarter(0)
  {
    if (!inside())
      step();
  }
  int tx() const { return 2 * dx + (quarter & 1); }
  int ty() const { return 2 * dy + (quarter >> 1); }
  bool done() const { return 2 * dy >= ty1; }
  void step()
  {
    do {
      if (++quarter == 4) {
        quarter = 0;
        if (2 * ++dx >= tx1) {
          dx = tx0 / 2;
          ++dy;
        }
      }
    } while (!done() && !inside());
  }

private:
  bool inside() const { return tx() >= tx0 && tx() < tx1 && ty() >= ty0 && ty() < ty1; }
};

// Destination tile (x, y) is the channel's tile (x - originX, y - originY).
// The destination is finished with the quick uniform test only: the next
// reader runs the full one.
template<class Op>
void halve(DataChannel& destination, const DataChannel& source, const Rect& src, int originX, int originY,
           bool streaming)
{
  const int size = source.elementSize();
  const int tx0 = src.left >> kShift;
  const int ty0 = src.top >> kShift;
  const int tx1 = (src.right + kTile - 1) >> kShift;
  const int ty1 = (src.bottom + kTile - 1) >> kShift;
  // Destination tiles that lie inside the halved rectangle are filled
  // whole: their old elements need not be copied first. Those it covers in
  // part (at its edges) keep theirs.
  const Rect dst(src.left / 2, src.top / 2, (src.right + 1) / 2, (src.bottom + 1) / 2);
  // Each row of destination tiles is written through a walk of its own,
  // and its source tiles (two rows) read through another: a slot lock at
  // each end of the row, where a cursor per tile would take it and change
  // the tile's counts between two tiles' halvings.
  DataChannel::TileWalk written;
  written.openWriting(&destination);
  DataChannel::TileReadWrite filling(written, -1, DataChannel::QuickTest, DataChannel::Access::Overwrite);
  DataChannel::TileReadWrite updating(written, -1, DataChannel::QuickTest, DataChannel::Access::Update);
  const auto inside = [&](int dx, int dy) {
    return dx * kTile >= dst.left && dx * kTile + kTile <= dst.right && dy * kTile >= dst.top &&
           dy * kTile + kTile <= dst.bottom;
  };
  // The source tiles of a row of destination tiles are held together, and
  // those of the next row before the row's last tile is halved, so that
  // every tile's successor is prefetched while it is halved.
  DataChannel::TileWalk rows[2];
  int rowsOf[2] = {-1, -1}; // the destination tile row each holds
  const auto openRow = [&](int dy) -> const DataChannel::TileWalk& {
    const int k = dy & 1;
    if (rowsOf[k] != dy) {
      const int sy0 = std::max(ty0, 2 * dy), sy1 = std::min(ty1, 2 * dy + 2);
      rows[k].open(&source);
      // The records are asked for together: the walk reads each in turn.
      rows[k].prefetch(tx0, sy0, tx1 - tx0, sy1 - sy0);
      rowsOf[k] = dy;
    }
    return rows[k];
  };
  // A source tile's elements, null when it is constant (its value then in
  // value).
  const auto elements = [&](const DataChannel::TileWalk& row, int tx, int ty, unsigned char* value) {
    DataChannel::Tile* t = row.tile(source.tileNumber(tx, ty));
    if (t->storedState() == DataChannel::StateData)
      return static_cast<const unsigned char*>(t->data());
    if (value)
      t->uniformValue(value);
    return static_cast<const unsigned char*>(nullptr);
  };
  int touchedRow = -1;
  const bool kernel = cpuSimdLevel() > 0;
  unsigned char value[256];
  for (QuarterWalk walk(tx0, ty0, tx1, ty1); !walk.done();) {
    const int tx = walk.tx(), ty = walk.ty();
    if (walk.dy != touchedRow) {
      // A row of destination tiles begins: the last row's tiles are
      // finished and its walk closed, and the new row's records are read
      // at once.
      if (touchedRow >= 0) {
        filling.finish();
        updating.finish();
        written.openWriting(&destination);
      }
      touchedRow = walk.dy;
      const int dx0 = tx0 / 2, across = (tx1 - 1) / 2 - dx0 + 1;
      destination.touchTiles(dx0 - originX, walk.dy - originY, across, 1);
    }
    const DataChannel::TileWalk& reader = openRow(walk.dy);
    DataChannel::TileReadWrite& writer = inside(walk.dx, walk.dy) ? filling : updating;
    const int d = destination.tileNumber(walk.dx - originX, walk.dy - originY);
    if (writer.tileNumber() != d)
      writer.switchTo(d);
    const int xmin = std::max(src.left, tx * kTile);
    const int xmax = std::min(src.right, tx * kTile + kTile);
    const int ymin = std::max(src.top, ty * kTile);
    const int ymax = std::min(src.bottom, ty * kTile + kTile);
    const unsigned char* data = elements(reader, tx, ty, value);
    // On to the next tile: the one this halving asks for ahead.
    walk.step();
    if (!data) {
      // The mean of a constant is the constant, and so is any pick.
      fillPixelRect(writer.data() + destination.elementOffset(xmin / 2, ymin / 2), value, size,
                    (xmax + 1) / 2 - xmin / 2, (ymax + 1) / 2 - ymin / 2, std::ptrdiff_t(kTile) * size);
      continue;
    }
    const unsigned char* next = walk.done() ? nullptr : elements(openRow(walk.dy), walk.tx(), walk.ty(), nullptr);
    halveTile<Op>(data, writer.data(), xmin, ymin, xmax, ymax, kernel, next, streaming);
  }
  // Streamed rows are ordered before whatever hands the destination to
  // another thread (the last tiles' finishes may pool them).
  if (streaming && kernel)
    _mm_sfence();
  filling.finish();
  updating.finish();
  written.close();
  rows[0].close();
  rows[1].close();
}

bool checkArguments(const char* name, const DataChannel& destination, const DataChannel& source, const Rect& dst,
                    const Rect& src, int originX, int originY)
{
  // 64-bit, so that no edge near INT_MAX overflows.
  const bool halved = dst.left == src.left / 2 && dst.top == src.top / 2 &&
                      dst.right == (std::int64_t(src.right) + 1) / 2 && dst.bottom == (std::int64_t(src.bottom) + 1) / 2;
  if (!halved) {
    qCCritical(dsLogCategory(), "%s: destination {%d, %d, %d, %d} is not the halved source {%d, %d, %d, %d}", name,
               dst.left, dst.top, dst.right, dst.bottom, src.left, src.top, src.right, src.bottom);
    return false;
  }
  const ElementType type = source.type();
  if (type > ElementTypes::UInt8 || type < ElementTypes::Float64) {
    qCCritical(dsLogCategory(), "%s: unsupported element type %d", name, type);
    return false;
  }
  // A wider destination element would be written past its tile's block.
  if (destination.type() != type) {
    qCCritical(dsLogCategory(), "%s: destination type %d differs from source type %d", name, destination.type(),
               type);
    return false;
  }
  if (src.isEmpty())
    return true;
  // Blocks start on even coordinates, and every tile visited must exist.
  const std::int64_t left = std::int64_t(originX) * kTile, top = std::int64_t(originY) * kTile;
  if (src.left < 0 || src.top < 0 || (src.left & 1) || (src.top & 1) || src.right > source.width() ||
      src.bottom > source.height() || dst.left < left || dst.top < top ||
      dst.right - left > destination.width() || dst.bottom - top > destination.height()) {
    qCCritical(dsLogCategory(),
               "%s: source {%d, %d, %d, %d} of a %dx%d channel into a %dx%d channel: outside or not on even "
               "coordinates",
               name, src.left, src.top, src.right, src.bottom, source.width(), source.height(), destination.width(),
               destination.height());
    return false;
  }
  return true;
}

// Both filters, for every element type.
bool halveChecked(const char* name, DataChannel& destination, const DataChannel& source, const Rect& dst,
                  const Rect& src, bool average, int originX, int originY, bool streaming = false)
{
  if (!checkArguments(name, destination, source, dst, src, originX, originY))
    return false;
  if (src.isEmpty())
    return true;
  switch (source.type()) {
  case ElementTypes::UInt8:
    average ? halve<AverageU8>(destination, source, src, originX, originY, streaming)
            : halve<Pick<PickU8>>(destination, source, src, originX, originY, streaming);
    break;
  case ElementTypes::UInt16:
    average ? halve<AverageU16>(destination, source, src, originX, originY, streaming)
            : halve<Pick<PickU16>>(destination, source, src, originX, originY, streaming);
    break;
  case ElementTypes::Float32:
    average ? halve<AverageFloat<float>>(destination, source, src, originX, originY, streaming)
            : halve<Pick<PickF32>>(destination, source, src, originX, originY, streaming);
    break;
  default:
    average ? halve<AverageFloat<double>>(destination, source, src, originX, originY, streaming)
            : halve<Pick<PickF64>>(destination, source, src, originX, originY, streaming);
    break;
  }
  return true;
}

} // namespace

bool downsampleAverage(DataChannel& destination, const DataChannel& source, const Rect& dst, const Rect& src)
{
  return halveChecked("downsampleAverage", destination, source, dst, src, true, 0, 0);
}

bool downsamplePick(DataChannel& destination, const DataChannel& source, const Rect& dst, const Rect& src)
{
  return halveChecked("downsamplePick", destination, source, dst, src, false, 0, 0);
}

bool downsampleIntoPart(DataChannel& part, const DataChannel& source, const Rect& dst, const Rect& src, bool average,
                        int originX, int originY, bool streaming)
{
  return halveChecked("downsampleIntoPart", part, source, dst, src, average, originX, originY, streaming);
}

} // namespace DataStorage
} // namespace Orbel
