#include "datastorage/ResampleChannel.h"

#include "datastorage/DataChannel.h"
#include "datastorage/DataStorageLog.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = Detail::RectT<int>;
constexpr int kTile = DataChannel::TileSize;
constexpr int kShift = DataChannel::TileShift;

// The source index of destination offset i (from the destination
// rectangle's edge), relative to the source rectangle's edge: the centre of
// element i mapped back, rounded half away from zero. Single precision
// throughout, so that every caller samples the same elements.
inline std::int64_t sampleOffset(std::int64_t i, float scale)
{
  const float v = (float(i) + 0.5f) * scale - 0.5f;
  const float r = v + (v < 0.0f ? -0.5f : 0.5f);
  // |r| stays near the source rectangle's size, far inside the 64-bit range.
  return std::int64_t(r);
}

struct Geometry
{
  Rect dst;  // as passed
  Rect src;  // as passed
  Rect d;    // dst clipped to the destination
  Rect s;    // src clipped to the source: every sample read lies inside
  std::int64_t dstWidth, dstHeight, srcWidth, srcHeight;
  float sx, sy;
};

// The destination tile's columns: where each one samples, and which read
// cursor serves it (one per source tile column, so a tile of the source is
// switched to once per destination tile).
struct Columns
{
  int count = 0;
  int offset[kTile];  // element offset of the sample inside its source tile row
  int cursor[kTile];  // index into the read cursors; -1: outside the source
  int tileColumn[kTile];
  int cursors = 0;
  bool fast = false; // every column inside, one source tile column
};

void buildColumns(Columns& c, const Geometry& g, const Rect& t)
{
  c.count = t.width();
  c.cursors = 0;
  std::int64_t first = 0, last = 0;
  for (int i = 0; i < c.count; ++i) {
    const std::int64_t cx = g.src.left + sampleOffset(std::int64_t(t.left) + i - g.dst.left, g.sx);
    if (i == 0)
      first = cx;
    last = cx;
    if (cx < g.s.left || cx >= g.s.right) {
      c.cursor[i] = -1;
      continue;
    }
    const int column = int(cx >> kShift);
    if (c.cursors == 0 || c.tileColumn[c.cursors - 1] != column)
      c.tileColumn[c.cursors++] = column;
    c.cursor[i] = c.cursors - 1;
    c.offset[i] = int(cx & (kTile - 1));
  }
  c.fast = first >= g.s.left && last < g.s.right && (first >> kShift) == (last >> kShift);
}

template<class T>
inline void copyElement(unsigned char* to, const unsigned char* from)
{
  std::memcpy(to, from, sizeof(T));
}

// One element width, one copy loop: T is only the element's storage.
template<class T>
void resample(DataChannel& destination, const DataChannel& source, const Geometry& g)
{
  constexpr std::size_t size = sizeof(T);
  // Each destination tile row with a tile to sample is written through a
  // walk and its source read through another: a slot lock at each end of
  // the row, no lock or pin per tile. Rows of fills alone hold nothing.
  DataChannel::TileWalk written, read;
  std::optional<DataChannel::TileReadWrite> writer;
  // The source tile each column cursor k read last (its number and
  // elements), while the walk holds it: a tile serves many rows in turn.
  int heldTile[kTile];
  const unsigned char* heldData[kTile];
  const auto sourceRow = [&](int k, int column, int row) {
    const int n = source.tileNumber(column, row);
    if (heldTile[k] != n) {
      heldTile[k] = n;
      heldData[k] = read.tile(n)->data();
    }
    return heldData[k];
  };
  const unsigned char* rows[kTile];
  Columns columns;
  unsigned char value[8];
  const int tx0 = g.d.left >> kShift, tx1 = (g.d.right + kTile - 1) >> kShift;
  const int ty0 = g.d.top >> kShift, ty1 = (g.d.bottom + kTile - 1) >> kShift;
  for (int ty = ty0; ty < ty1; ++ty) {
    for (int tx = tx0; tx < tx1; ++tx) {
      const Rect t = Rect(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile).intersected(g.d);
      if (t.isEmpty())
        continue;
      // The source area the tile's samples come from (rounded outward).
      const std::int64_t fx0 = g.src.left + (std::int64_t(t.left) - g.dst.left) * g.srcWidth / g.dstWidth;
      const std::int64_t fy0 = g.src.top + (std::int64_t(t.top) - g.dst.top) * g.srcHeight / g.dstHeight;
      const std::int64_t fx1 =
        g.src.left + ((std::int64_t(t.right) - g.dst.left) * g.srcWidth + g.dstWidth - 1) / g.dstWidth;
      const std::int64_t fy1 =
        g.src.top + ((std::int64_t(t.bottom) - g.dst.top) * g.srcHeight + g.dstHeight - 1) / g.dstHeight;
      if (fx1 <= 0 || fy1 <= 0 || fx0 >= source.width() || fy0 >= source.height() || fx0 >= fx1 || fy0 >= fy1)
        continue;
      if (fx0 >= 0 && fy0 >= 0 && fx1 <= source.width() && fy1 <= source.height() &&
          source.isUniform(Rect(int(fx0), int(fy0), int(fx1), int(fy1)), value)) {
        destination.fill(t, value);
        continue;
      }
      if (!written.isOpen()) {
        written.openWriting(&destination);
        read.open(&source);
        std::fill_n(heldTile, kTile, -1);
        if (!writer)
          writer.emplace(written, -1, DataChannel::FullTest);
      }
      writer->switchTo(destination.tileNumber(tx, ty));
      unsigned char* out = writer->data();
      buildColumns(columns, g, t);
      for (int y = t.top; y < t.bottom; ++y) {
        const std::int64_t cy = g.src.top + sampleOffset(std::int64_t(y) - g.dst.top, g.sy);
        if (cy < g.s.top || cy >= g.s.bottom)
          continue;
        const int tileRow = int(cy >> kShift);
        const std::size_t inRow = std::size_t(cy & (kTile - 1)) << kShift;
        unsigned char* to = out + ((std::size_t(y & (kTile - 1)) << kShift) + std::size_t(t.left & (kTile - 1))) * size;
        if (columns.fast) {
          const unsigned char* from = sourceRow(0, columns.tileColumn[0], tileRow) + inRow * size;
          for (int i = 0; i < columns.count; ++i)
            copyElement<T>(to + std::size_t(i) * size, from + std::size_t(columns.offset[i]) * size);
          continue;
        }
        for (int k = 0; k < columns.cursors; ++k)
          rows[k] = sourceRow(k, columns.tileColumn[k], tileRow) + inRow * size;
        for (int i = 0; i < columns.count; ++i)
          if (columns.cursor[i] >= 0)
            copyElement<T>(to + std::size_t(i) * size, rows[columns.cursor[i]] + std::size_t(columns.offset[i]) * size);
      }
    }
    if (written.isOpen()) {
      // The row's last tile is finished, with the full uniform test,
      // before its walks close.
      writer->finish();
      written.close();
      read.close();
    }
  }
}

} // namespace

bool resampleChannel(DataChannel& destination, const DataChannel& source, const Rect& dst, const Rect& src)
{
  const ElementType type = source.type();
  if (type > ElementTypes::UInt8 || type < ElementTypes::Float64) {
    qCCritical(dsLogCategory(), "resampleChannel: unsupported element type %d", type);
    return false;
  }
  // Elements are copied raw: a different width would write past a tile.
  if (destination.type() != type) {
    qCCritical(dsLogCategory(), "resampleChannel: destination type %d differs from source type %d",
               destination.type(), type);
    return false;
  }
  Geometry g;
  g.dst = dst;
  g.src = src;
  g.d = dst.intersected(Rect(0, 0, destination.width(), destination.height()));
  g.s = src.intersected(Rect(0, 0, source.width(), source.height()));
  // No destination element to change, or no source element to read.
  if (destination.width() < 1 || destination.height() < 1 || g.d.isEmpty() || g.s.isEmpty())
    return true;
  g.dstWidth = std::int64_t(dst.right) - dst.left;
  g.dstHeight = std::int64_t(dst.bottom) - dst.top;
  g.srcWidth = std::int64_t(src.right) - src.left;
  g.srcHeight = std::int64_t(src.bottom) - src.top;
  g.sx = float(g.srcWidth) / float(g.dstWidth);
  g.sy = float(g.srcHeight) / float(g.dstHeight);
  switch (type) {
  case ElementTypes::UInt8: resample<std::uint8_t>(destination, source, g); break;
  case ElementTypes::UInt16: resample<std::uint16_t>(destination, source, g); break;
  case ElementTypes::Float32: resample<std::uint32_t>(destination, source, g); break;
  default: resample<std::uint64_t>(destination, source, g); break;
  }
  return true;
}

} // namespace DataStorage
} // namespace Orbel
