#include "planeconv/PlaneConversion.h"

#include "datastorage/ColorExchange.h"
#include "datastorage/PixelFormatFromColorFormat.h"
#include "datastorage/RectPlacement.h"
#include "worker/PixelFill.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = Detail::RectT<int>;
using Point = Detail::PointT<int>;
constexpr int kTile = DataChannel::TileSize;
constexpr std::size_t kScratchStart = 65536;

Rect planeRect(const PixelPlane& plane) { return Rect(0, 0, plane.width(), plane.height()); }

// Buffer geometry in 64 bits: a caller's rectangle may reach far outside
// the plane, where int differences would wrap.
std::ptrdiff_t rectWidth(const Rect& rect) { return std::ptrdiff_t(rect.right) - rect.left; }
std::ptrdiff_t bufferOffset(const Rect& piece, const Rect& rect, std::ptrdiff_t step, int pixelSize)
{
  return (std::ptrdiff_t(piece.top) - rect.top) * step + (std::ptrdiff_t(piece.left) - rect.left) * pixelSize;
}

// ---------------------------------------------------------------------------
// Scratch rows

struct ScratchRow
{
  std::unique_ptr<unsigned char[]> data;
  std::size_t capacity = 0;

  void* get(std::size_t length, bool zero)
  {
    if (!data) {
      capacity = std::max(kScratchStart, length);
      data.reset(new unsigned char[capacity]);
    } else if (length > capacity) {
      data.reset(); // the old content is not kept: free before allocating
      data.reset(new unsigned char[length]);
      capacity = length;
    }
    if (zero && length)
      std::memset(data.get(), 0, length);
    return data.get();
  }
};

struct ScratchRows
{
  ScratchRow in;
  ScratchRow out;
};

ScratchRows& scratchRows()
{
  thread_local ScratchRows rows;
  return rows;
}

// ---------------------------------------------------------------------------
// Cursor arrays: closed when the operation ends, also on the early returns.

template <class Cursor>
struct CursorArray
{
  std::vector<Cursor> c;
  CursorArray() : c(PixelFormat::MaxEntries, Cursor(nullptr)) {}
  ~CursorArray() { close(); }
  void close()
  {
    for (auto& cursor : c)
      cursor.attach(nullptr);
  }
};

using ReadCursors = CursorArray<DataChannel::TileReadOnly>;

// The input and output layouts of a processor; false when either is empty.
bool processorFormats(const CMM::cProcessing& processor, PixelFormat& in, PixelFormat& out)
{
  const CMM::cXForm* xform = processor.transform();
  if (!xform)
    return false;
  in = pixelFormatFromColorFormat(xform->inputFormat);
  out = pixelFormatFromColorFormat(xform->outputFormat);
  return !in.isEmpty() && !out.isEmpty();
}

bool planeHolds(const PixelPlane& plane, const PixelFormat& format)
{
  for (int e = 0; e < format.count; ++e)
    if (format.channels[e].id != ChannelIds::None && !plane.hasChannel(format.channels[e].id))
      return false;
  return true;
}

// The sample of the entry that serves the id in a pixel of the format.
const unsigned char* sampleOf(const unsigned char* pixel, const PixelFormat& format, ChannelId id)
{
  return pixel + format.offsets[format.indexOf(id)];
}

// Counted references to the plane's channels of the format's entries,
// padding left out; answers how many.
int sharedChannels(const PixelPlane& plane, const PixelFormat& format, DataChannel::ptr_t* channels)
{
  int n = 0;
  for (int e = 0; e < format.count; ++e)
    if (format.channels[e].id != ChannelIds::None)
      channels[n++] = plane.sharedChannel(format.channels[e].id);
  return n;
}

constexpr int kRecordsAhead = DataChannel::TileWalk::RecordsAhead;

// The channels of a plane's entries (padding left out) read by walks, a
// tile row at a time: a slot lock at each end of the row, no lock or pin
// per tile.
struct WalkedSource
{
  const DataChannel::ptr_t* channels;
  int n;
  const PixelFormat& format;
  DataChannel::TileWalk walks[PixelFormat::MaxEntries];

  // Holds the channels for tile row ty, whose columns tx0 to tx1 (exclusive)
  // are read.
  void row(int tx0, int tx1, int ty)
  {
    for (int k = 0; k < n; ++k) {
      walks[k].open(channels[k].get());
      walks[k].prefetch(tx0, ty, std::min(kRecordsAhead, tx1 - tx0), 1);
    }
  }
  // Each channel's elements of tile (tx, ty) of the row held, in data;
  // answers how many of the format's entries are uniform there: padding
  // needs no element.
  int tile(int tx, int ty, int tileNumber, const unsigned char** data) const
  {
    int uniform = format.count - n;
    for (int k = 0; k < n; ++k) {
      walks[k].prefetch(tx + kRecordsAhead, ty, 1, 1);
      const DataChannel::Tile* t = walks[k].tile(tileNumber);
      if (t->storedState() != DataChannel::StateData)
        ++uniform;
      data[k] = t->data();
    }
    return uniform;
  }
  void close()
  {
    for (int k = 0; k < n; ++k)
      walks[k].close();
  }
};

// Write cursors on a plane's channels of the format's entries (the k-th
// non-padding entry at k), made on walks held for a run of tiles.
struct WalkedWriters
{
  DataChannel::TileWalk walks[PixelFormat::MaxEntries];
  // Declared after the walks, so that they go first.
  std::optional<DataChannel::TileReadWrite> cursors[PixelFormat::MaxEntries];
  unsigned char* data[PixelFormat::MaxEntries] = {};
  int count = 0;

  WalkedWriters() = default;
  WalkedWriters(const WalkedWriters&) = delete;
  WalkedWriters& operator=(const WalkedWriters&) = delete;
  ~WalkedWriters() { close(); }

  // Holds the channels (made writable first: copy on write) with the
  // uniform test of the mode on each finish.
  void open(PixelPlane& plane, const PixelFormat& format, int mode)
  {
    close();
    for (int e = 0; e < format.count; ++e) {
      const ChannelId id = format.channels[e].id;
      if (id == ChannelIds::None)
        continue;
      walks[count].openWriting(plane.writableChannel(id));
      cursors[count].emplace(walks[count], -1, mode);
      ++count;
    }
  }
  void switchTo(int tileNumber)
  {
    for (int k = 0; k < count; ++k) {
      cursors[k]->switchTo(tileNumber);
      data[k] = cursors[k]->data();
    }
  }
  // Finishes the tiles held; the walks stay open.
  void finish()
  {
    for (int k = 0; k < count; ++k) {
      cursors[k]->finish();
      data[k] = nullptr;
    }
  }
  void close()
  {
    finish();
    for (int k = 0; k < count; ++k) {
      cursors[k].reset();
      walks[k].close();
    }
    count = 0;
  }
};

// A conversion between the plane and a caller's buffer over rect: the part
// on the plane, the plane side's layout (the processor's input when reading
// the plane, its output when writing it), the buffer's pixel size and row
// step. False when there is nothing to convert.
struct BufferConversion
{
  Rect clipped;
  PixelFormat planeFormat;
  int bufferPixelSize = 0;
  std::ptrdiff_t step = 0;
};

bool bufferConversion(const PixelPlane& plane, const Rect& rect, std::uint32_t stride,
                      const CMM::cProcessing& processor, bool readingPlane, BufferConversion& c)
{
  c.clipped = rect.intersected(planeRect(plane));
  const CMM::cXForm* xform = processor.transform();
  if (c.clipped.isEmpty() || !xform)
    return false;
  c.planeFormat = pixelFormatFromColorFormat(readingPlane ? xform->inputFormat : xform->outputFormat);
  c.bufferPixelSize = colorFormatPixelSize(readingPlane ? xform->outputFormat : xform->inputFormat);
  if (c.planeFormat.isEmpty() || c.bufferPixelSize <= 0 || !planeHolds(plane, c.planeFormat))
    return false;
  c.step = stride ? std::ptrdiff_t(stride) : rectWidth(rect) * c.bufferPixelSize;
  return true;
}

// The plane's tiles under clipped, row by row: rowStart(tx0, tx1, ty) as a
// tile row begins (columns tx0 to tx1, exclusive), then f(tx, ty, piece)
// for each of its tiles, piece the part of the tile inside clipped.
template <class RowStart, class F>
void forEachTileRow(const Rect& clipped, RowStart&& rowStart, F&& f)
{
  const int tx0 = clipped.left / kTile, tx1 = (clipped.right - 1) / kTile + 1;
  for (int ty = clipped.top / kTile; ty <= (clipped.bottom - 1) / kTile; ++ty) {
    rowStart(tx0, tx1, ty);
    for (int tx = tx0; tx < tx1; ++tx)
      f(tx, ty, Rect(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile).intersected(clipped));
  }
}

void gatherRow(void* buffer, const unsigned char* const* tiles, const PixelFormat& format, int offset, int count);
void scatterRow(unsigned char* const* tiles, const void* buffer, const PixelFormat& format, int offset, int count);

// The tile walk shared by planes and levels. The source holds the source
// tiles a row at a time: row(tx0, tx1, ty), then tile(tx, ty, piece, data)
// gives each input entry's elements (the k-th non-padding entry at k) and
// answers how many entries are uniform; close() at the end. The
// destination's channels are held by writing walks for each source row.
template <class Source>
void convertTiles(PixelPlane& destination, const RectPlacement& place, const PixelFormat& in,
                  const PixelFormat& out, const CMM::cProcessing& processor, Source& source)
{
  const int dx = place.to.left - place.from.left;
  const int dy = place.to.top - place.from.top;
  auto* inRow = static_cast<unsigned char*>(scratchRowIn(std::size_t(in.pixelSize) * DataChannel::TileElements));
  auto* outRow = static_cast<unsigned char*>(scratchRowOut(std::size_t(out.pixelSize) * DataChannel::TileElements));
  WalkedWriters writers;
  const unsigned char* tiles[PixelFormat::MaxEntries] = {};
  const Rect& from = place.from;
  const int stx0 = from.left / kTile, stx1 = (from.right - 1) / kTile + 1;

  for (int sty = from.top / kTile; sty <= (from.bottom - 1) / kTile; ++sty) {
    source.row(stx0, stx1, sty);
    writers.open(destination, out, DataChannel::QuickTest);
    for (int stx = stx0; stx < stx1; ++stx) {
      const Rect piece = Rect(stx * kTile, sty * kTile, stx * kTile + kTile, sty * kTile + kTile).intersected(from);
      const int uniform = source.tile(stx, sty, piece, tiles);
      const Rect target = piece.translated(dx, dy);

      if (uniform == in.count) {
        // One pixel stands for the whole piece; the fills make whole
        // destination tiles the pool's tiles.
        gatherRow(inRow, tiles, in, 0, 1);
        processor.process(inRow, outRow, 1);
        writers.finish(); // a fill may replace a tile a writer is on
        for (int e = 0; e < out.count; ++e) {
          const ChannelId id = out.channels[e].id;
          if (id != ChannelIds::None)
            destination.writableChannel(id)->fill(target, sampleOf(outRow, out, id));
        }
        continue;
      }

      for (int dty = target.top / kTile; dty <= (target.bottom - 1) / kTile; ++dty) {
        for (int dtx = target.left / kTile; dtx <= (target.right - 1) / kTile; ++dtx) {
          const Rect part =
            Rect(dtx * kTile, dty * kTile, dtx * kTile + kTile, dty * kTile + kTile).intersected(target);
          writers.switchTo(dty * destination.tilesPerRow() + dtx);
          const int sx = part.left - dx;
          const int sy = part.top - dy;
          if (part.width() == kTile) {
            // Whole tile rows on both sides: one run for the block.
            const int n = part.height() * kTile;
            gatherRow(inRow, tiles, in, (sy & (kTile - 1)) * kTile, n);
            processor.process(inRow, outRow, n);
            scatterRow(writers.data, outRow, out, (part.top & (kTile - 1)) * kTile, n);
            continue;
          }
          const int w = part.width();
          for (int r = 0; r < part.height(); ++r) {
            gatherRow(inRow, tiles, in, ((sy + r) & (kTile - 1)) * kTile + (sx & (kTile - 1)), w);
            processor.process(inRow, outRow, w);
            scatterRow(writers.data, outRow, out,
                       ((part.top + r) & (kTile - 1)) * kTile + (part.left & (kTile - 1)), w);
          }
        }
      }
    }
    // The row's tiles are finished and its walks closed before the next.
    writers.close();
  }
  source.close();
}

template <class T>
void gather(unsigned char* buffer, const unsigned char* tile, int offset, int count, int pixelSize)
{
  const T* s = reinterpret_cast<const T*>(tile) + offset;
  for (int i = 0; i < count; ++i, buffer += pixelSize)
    std::memcpy(buffer, s + i, sizeof(T));
}

template <class T>
void scatter(unsigned char* tile, const unsigned char* buffer, int offset, int count, int pixelSize)
{
  T* d = reinterpret_cast<T*>(tile) + offset;
  for (int i = 0; i < count; ++i, buffer += pixelSize)
    std::memcpy(d + i, buffer, sizeof(T));
}

int commonWidth(const PixelFormat& format)
{
  switch (format.commonType) {
  case ElementTypes::Float32: return 4;
  case ElementTypes::UInt16: return 2;
  case ElementTypes::UInt8: return 1;
  default: return 0;
  }
}

} // namespace

// ---------------------------------------------------------------------------

void* scratchRowIn(std::size_t length, bool zero) { return scratchRows().in.get(length, zero); }
void* scratchRowOut(std::size_t length, bool zero) { return scratchRows().out.get(length, zero); }
std::size_t scratchRowInCapacity() { return scratchRows().in.capacity; }
std::size_t scratchRowOutCapacity() { return scratchRows().out.capacity; }

int colorFormatPixelSize(std::uint32_t word)
{
  const int bytes = int(word & 7u);
  return (bytes == 0 ? 4 : bytes) * int(((word >> 3) & 15u) + ((word >> 7) & 7u));
}

namespace {

void gatherRow(void* buffer, const unsigned char* const* tiles, const PixelFormat& format, int offset, int count)
{
  const int width = commonWidth(format);
  if (!width || count <= 0)
    return;
  int k = 0;
  for (int e = 0; e < format.count; ++e) {
    if (format.channels[e].id == ChannelIds::None)
      continue;
    const unsigned char* tile = tiles[k++];
    if (!tile)
      continue;
    auto* out = static_cast<unsigned char*>(buffer) + format.offsets[e];
    switch (width) {
    case 1: gather<std::uint8_t>(out, tile, offset, count, format.pixelSize); break;
    case 2: gather<std::uint16_t>(out, tile, offset, count, format.pixelSize); break;
    default: gather<std::uint32_t>(out, tile, offset, count, format.pixelSize); break;
    }
  }
}

void scatterRow(unsigned char* const* tiles, const void* buffer, const PixelFormat& format, int offset, int count)
{
  const int width = commonWidth(format);
  if (!width || count <= 0)
    return;
  int k = 0;
  for (int e = 0; e < format.count; ++e) {
    if (format.channels[e].id == ChannelIds::None)
      continue;
    unsigned char* tile = tiles[k++];
    if (!tile)
      continue;
    const auto* in = static_cast<const unsigned char*>(buffer) + format.offsets[e];
    switch (width) {
    case 1: scatter<std::uint8_t>(tile, in, offset, count, format.pixelSize); break;
    case 2: scatter<std::uint16_t>(tile, in, offset, count, format.pixelSize); break;
    default: scatter<std::uint32_t>(tile, in, offset, count, format.pixelSize); break;
    }
  }
}

// The elements of the cursors (the k-th non-padding entry's at k).
template <class Cursor, class Data>
void cursorData(Data* data, const Cursor* cursors, const PixelFormat& format)
{
  int k = 0;
  for (int e = 0; e < format.count; ++e)
    if (format.channels[e].id != ChannelIds::None) {
      data[k] = cursors[k].data();
      ++k;
    }
}

} // namespace

void interleaveRow(void* buffer, const DataChannel::TileReadOnly* cursors, const PixelFormat& format, int offset,
                   int count)
{
  const unsigned char* tiles[PixelFormat::MaxEntries];
  cursorData(tiles, cursors, format);
  gatherRow(buffer, tiles, format, offset, count);
}

void deinterleaveRow(DataChannel::TileReadWrite* cursors, const void* buffer, const PixelFormat& format, int offset,
                     int count)
{
  unsigned char* tiles[PixelFormat::MaxEntries];
  cursorData(tiles, cursors, format);
  scatterRow(tiles, buffer, format, offset, count);
}

void openChannelWriters(DataChannel::TileReadWrite* cursors, PixelPlane& plane, const PixelFormat& format,
                        int tileNumber, int mode)
{
  int k = 0;
  for (int e = 0; e < format.count; ++e) {
    const ChannelId id = format.channels[e].id;
    if (id == ChannelIds::None)
      continue;
    // Assigning closes the cursor that held the place, finishing its tile.
    cursors[k++] = DataChannel::TileReadWrite(plane.writableChannel(id), tileNumber, mode);
  }
}

ProcessingPtr makePlaneProcessing(const PixelPlane& source, const PixelPlane& destination)
{
  const PixelFormat from = source.pixelFormat(ChannelSets::ColorChannels);
  const PixelFormat to = destination.pixelFormat(ChannelSets::ColorChannels);
  CMM::cProfile::ptr_t fromProfile = source.profile();
  CMM::cProfile::ptr_t toProfile = destination.profile();
  return createColorConversion(from, fromProfile, to, toProfile, -1, -1, std::uint32_t(-1));
}

ProcessingPtr makeLevelProcessing(DataPyramid::Level& source, const PixelPlane& destination)
{
  const PixelFormat from = source.pixelFormat(ChannelSets::ColorChannels);
  const PixelFormat to = destination.pixelFormat(ChannelSets::ColorChannels);
  CMM::cProfile::ptr_t fromProfile = source.profile();
  CMM::cProfile::ptr_t toProfile = destination.profile();
  return createColorConversion(from, fromProfile, to, toProfile, -1, -1, std::uint32_t(-1));
}

void convertPlaneRect(PixelPlane& destination, const PixelPlane& source, const CMM::cProcessing& processor,
                      const Rect& rect, const Point& to)
{
  const RectPlacement place = placeRect(rect, std::int64_t(to.x) - rect.left, std::int64_t(to.y) - rect.top,
                                        planeRect(source), planeRect(destination));
  PixelFormat in, out;
  if (place.isEmpty() || !processorFormats(processor, in, out))
    return;
  if (!planeHolds(source, in) || !planeHolds(destination, out))
    return;
  // Counted references: converting within one plane then reads the
  // channels as they were, whatever the writes do to the slots.
  DataChannel::ptr_t channels[PixelFormat::MaxEntries];
  WalkedSource walked{channels, sharedChannels(source, in, channels), in, {}};
  struct PlaneTiles
  {
    WalkedSource& walked;
    int tilesPerRow;
    void row(int tx0, int tx1, int ty) { walked.row(tx0, tx1, ty); }
    int tile(int tx, int ty, const Rect&, const unsigned char** data) const
    {
      return walked.tile(tx, ty, ty * tilesPerRow + tx, data);
    }
    void close() { walked.close(); }
  } tiles{walked, source.tilesPerRow()};
  convertTiles(destination, place, in, out, processor, tiles);
}

void convertLevelRect(PixelPlane& destination, DataPyramid::Level& source, const CMM::cProcessing& processor,
                      const Rect& rect, const Point& to)
{
  const RectPlacement place = placeRect(rect, std::int64_t(to.x) - rect.left, std::int64_t(to.y) - rect.top,
                                        source.rect(), planeRect(destination));
  PixelFormat in, out;
  if (place.isEmpty() || !processorFormats(processor, in, out))
    return;
  for (int e = 0; e < in.count; ++e)
    if (in.channels[e].id != ChannelIds::None && !source.hasChannel(in.channels[e].id))
      return;
  if (!planeHolds(destination, out))
    return;
  // A level brings its tiles up to date as they are opened, by cursor.
  ReadCursors readers;
  struct LevelTiles
  {
    DataPyramid::Level& level;
    const PixelFormat& in;
    ReadCursors& readers;
    void row(int, int, int) {}
    int tile(int tx, int ty, const Rect& piece, const unsigned char** data)
    {
      const int uniform = level.tileOf(readers.c.data(), in, piece, ty * level.tilesPerRow() + tx);
      cursorData(data, readers.c.data(), in);
      return uniform;
    }
    void close() { readers.close(); }
  } tiles{source, in, readers};
  convertTiles(destination, place, in, out, processor, tiles);
}

void getConvertedData(const PixelPlane& plane, const Rect& rect, void* buffer, std::uint32_t stride,
                      const CMM::cProcessing& processor)
{
  BufferConversion c;
  if (!bufferConversion(plane, rect, stride, processor, true, c))
    return;
  const PixelFormat& in = c.planeFormat;
  const int outSize = c.bufferPixelSize;
  const std::ptrdiff_t step = c.step;

  DataChannel::ptr_t channels[PixelFormat::MaxEntries];
  WalkedSource walked{channels, sharedChannels(plane, in, channels), in, {}};
  std::vector<unsigned char> scratch(std::size_t(in.pixelSize) * kTile, 0);
  std::vector<unsigned char> pixel(std::size_t(outSize), 0);
  const unsigned char* tiles[PixelFormat::MaxEntries] = {};

  forEachTileRow(
    c.clipped, [&](int tx0, int tx1, int ty) { walked.row(tx0, tx1, ty); },
    [&](int tx, int ty, const Rect& piece) {
      const int uniform = walked.tile(tx, ty, ty * plane.tilesPerRow() + tx, tiles);
      auto* row = static_cast<unsigned char*>(buffer) + bufferOffset(piece, rect, step, outSize);
      if (uniform == in.count) {
        gatherRow(scratch.data(), tiles, in, 0, 1);
        processor.process(scratch.data(), pixel.data(), 1);
        fillPixelRect(row, pixel.data(), outSize, piece.width(), piece.height(), step);
        return;
      }
      int offset = (piece.top & (kTile - 1)) * kTile + (piece.left & (kTile - 1));
      for (int y = piece.top; y < piece.bottom; ++y, row += step, offset += kTile) {
        gatherRow(scratch.data(), tiles, in, offset, piece.width());
        processor.process(scratch.data(), row, piece.width());
      }
    });
  walked.close();
}

void setConvertedData(PixelPlane& plane, const Rect& rect, const void* buffer, std::uint32_t stride,
                      const CMM::cProcessing& processor)
{
  BufferConversion c;
  if (!bufferConversion(plane, rect, stride, processor, false, c))
    return;
  const PixelFormat& out = c.planeFormat;
  const int inSize = c.bufferPixelSize;
  const std::ptrdiff_t step = c.step;
  std::vector<unsigned char> scratch(std::size_t(out.pixelSize) * kTile, 0);
  WalkedWriters writers;

  forEachTileRow(
    c.clipped, [&](int, int, int) { writers.open(plane, out, DataChannel::FullTest); },
    [&](int tx, int ty, const Rect& piece) {
      writers.switchTo(ty * plane.tilesPerRow() + tx);
      const auto* row = static_cast<const unsigned char*>(buffer) + bufferOffset(piece, rect, step, inSize);
      int offset = (piece.top & (kTile - 1)) * kTile + (piece.left & (kTile - 1));
      for (int y = piece.top; y < piece.bottom; ++y, row += step, offset += kTile) {
        processor.process(row, scratch.data(), piece.width());
        scatterRow(writers.data, scratch.data(), out, offset, piece.width());
      }
    });
  writers.close();
}

// ---------------------------------------------------------------------------
// The plane's copies with conversion

void PixelPlane::convertFrom(const PixelPlane& source, const Rect& rect, const Point& to)
{
  ChannelSet set;
  if (const ProcessingPtr processor = makePlaneProcessing(source, *this)) {
    convertPlaneRect(*this, source, *processor, rect, to);
    set = source.channels(ChannelSets::AllButColor);
  } else {
    set = source.channels(ChannelSets::All);
  }
  if (!set.isEmpty())
    copyFrom(source, set, rect, to);
}

void PixelPlane::convertFromLevel(DataPyramid::Level& level, const Rect& rect, const Point& to)
{
  ChannelSet set;
  if (const ProcessingPtr processor = makeLevelProcessing(level, *this)) {
    convertLevelRect(*this, level, *processor, rect, to);
    set = level.channels(ChannelSets::AllButColor);
  } else {
    set = level.channels(ChannelSets::ColorAndExtra);
  }
  if (!set.isEmpty())
    copyFromLevel(level, set, rect, to);
}

void PixelPlane::convertFromPyramid(DataPyramid& pyramid, const Rect& rect, const Point& to)
{
  if (pyramid.levelCount() > 0)
    convertFromLevel(pyramid.level(0), rect, to);
}

void PixelPlane::convertRegionsFrom(const PixelPlane& source, const RectList& regions, const Point& offset)
{
  ChannelSet set;
  if (const ProcessingPtr processor = makePlaneProcessing(source, *this)) {
    for (const Rect& r : regions.rects)
      convertPlaneRect(*this, source, *processor, r, Point(r.left + offset.x, r.top + offset.y));
    set = source.channels(ChannelSets::AllButColor);
  } else {
    set = source.channels(ChannelSets::All);
  }
  if (!set.isEmpty())
    copyRegionsFrom(source, set, regions, offset);
}

} // namespace DataStorage
} // namespace Orbel
