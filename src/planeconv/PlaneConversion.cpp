#include "planeconv/PlaneConversion.h"

#include "datastorage/ColorExchange.h"
#include "datastorage/PixelFormatFromColorFormat.h"
#include "datastorage/RectPlacement.h"
#include "worker/PixelFill.h"

#include <cstring>
#include <memory>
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
using WriteCursors = CursorArray<DataChannel::TileReadWrite>;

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

// Opens a cursor per channel on the tile and answers how many of the
// format's entries are uniform there: padding needs no element.
int openSharedTile(DataChannel::TileReadOnly* cursors, const DataChannel::ptr_t* channels, int n,
                   const PixelFormat& format, int tileNumber)
{
  int uniform = format.count - n;
  for (int k = 0; k < n; ++k) {
    if (channels[k]->isTileUniform(tileNumber))
      ++uniform;
    cursors[k].attach(channels[k].get());
    cursors[k].switchTo(tileNumber);
  }
  return uniform;
}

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

// The plane's tiles under clipped: f(tileNumber, piece) for each, piece the
// part of the tile inside clipped.
template <class F>
void forEachTilePiece(const PixelPlane& plane, const Rect& clipped, F&& f)
{
  for (int ty = clipped.top / kTile; ty <= (clipped.bottom - 1) / kTile; ++ty)
    for (int tx = clipped.left / kTile; tx <= (clipped.right - 1) / kTile; ++tx)
      f(ty * plane.tilesPerRow() + tx,
        Rect(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile).intersected(clipped));
}

// The tile walk shared by planes and levels. openSource(cursors, tileNumber,
// piece) opens a read cursor per input entry on the source tile and answers
// how many of them are uniform.
template <class OpenSource>
void convertTiles(PixelPlane& destination, const RectPlacement& place, const PixelFormat& in,
                  const PixelFormat& out, const CMM::cProcessing& processor, int sourceTilesPerRow,
                  OpenSource&& openSource)
{
  const int dx = place.to.left - place.from.left;
  const int dy = place.to.top - place.from.top;
  auto* inRow = static_cast<unsigned char*>(scratchRowIn(std::size_t(in.pixelSize) * DataChannel::TileElements));
  auto* outRow = static_cast<unsigned char*>(scratchRowOut(std::size_t(out.pixelSize) * DataChannel::TileElements));
  ReadCursors readers;
  WriteCursors writers;
  const Rect& from = place.from;

  for (int sty = from.top / kTile; sty <= (from.bottom - 1) / kTile; ++sty) {
    for (int stx = from.left / kTile; stx <= (from.right - 1) / kTile; ++stx) {
      const Rect piece = Rect(stx * kTile, sty * kTile, stx * kTile + kTile, sty * kTile + kTile).intersected(from);
      const int uniform = openSource(readers.c.data(), sty * sourceTilesPerRow + stx, piece);
      const Rect target = piece.translated(dx, dy);

      if (uniform == in.count) {
        // One pixel stands for the whole piece; the fills make whole
        // destination tiles the pool's tiles.
        interleaveRow(inRow, readers.c.data(), in, 0, 1);
        processor.process(inRow, outRow, 1);
        writers.close(); // a fill may replace a tile a writer still pins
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
          openChannelWriters(writers.c.data(), destination, out, dty * destination.tilesPerRow() + dtx,
                             DataChannel::QuickTest);
          const int sx = part.left - dx;
          const int sy = part.top - dy;
          if (part.width() == kTile) {
            // Whole tile rows on both sides: one run for the block.
            const int n = part.height() * kTile;
            interleaveRow(inRow, readers.c.data(), in, (sy & (kTile - 1)) * kTile, n);
            processor.process(inRow, outRow, n);
            deinterleaveRow(writers.c.data(), outRow, out, (part.top & (kTile - 1)) * kTile, n);
            continue;
          }
          const int w = part.width();
          for (int r = 0; r < part.height(); ++r) {
            interleaveRow(inRow, readers.c.data(), in, ((sy + r) & (kTile - 1)) * kTile + (sx & (kTile - 1)), w);
            processor.process(inRow, outRow, w);
            deinterleaveRow(writers.c.data(), outRow, out,
                            ((part.top + r) & (kTile - 1)) * kTile + (part.left & (kTile - 1)), w);
          }
        }
      }
    }
  }
  writers.close();
  readers.close();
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

void interleaveRow(void* buffer, const DataChannel::TileReadOnly* cursors, const PixelFormat& format, int offset,
                   int count)
{
  const int width = commonWidth(format);
  if (!width || count <= 0)
    return;
  int k = 0;
  for (int e = 0; e < format.count; ++e) {
    if (format.channels[e].id == ChannelIds::None)
      continue;
    const unsigned char* tile = cursors[k++].data();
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

void deinterleaveRow(DataChannel::TileReadWrite* cursors, const void* buffer, const PixelFormat& format, int offset,
                     int count)
{
  const int width = commonWidth(format);
  if (!width || count <= 0)
    return;
  int k = 0;
  for (int e = 0; e < format.count; ++e) {
    if (format.channels[e].id == ChannelIds::None)
      continue;
    unsigned char* tile = cursors[k++].data();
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
  const int n = sharedChannels(source, in, channels);
  convertTiles(destination, place, in, out, processor, source.tilesPerRow(),
               [&](DataChannel::TileReadOnly* cursors, int tileNumber, const Rect&) {
                 return openSharedTile(cursors, channels, n, in, tileNumber);
               });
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
  convertTiles(destination, place, in, out, processor, source.tilesPerRow(),
               [&](DataChannel::TileReadOnly* cursors, int tileNumber, const Rect& piece) {
                 return source.tileOf(cursors, in, piece, tileNumber);
               });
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
  const int n = sharedChannels(plane, in, channels);
  std::vector<unsigned char> scratch(std::size_t(in.pixelSize) * kTile, 0);
  std::vector<unsigned char> pixel(std::size_t(outSize), 0);
  ReadCursors readers;

  forEachTilePiece(plane, c.clipped, [&](int tileNumber, const Rect& piece) {
    const int uniform = openSharedTile(readers.c.data(), channels, n, in, tileNumber);
    auto* row = static_cast<unsigned char*>(buffer) + bufferOffset(piece, rect, step, outSize);
    if (uniform == in.count) {
      interleaveRow(scratch.data(), readers.c.data(), in, 0, 1);
      processor.process(scratch.data(), pixel.data(), 1);
      fillPixelRect(row, pixel.data(), outSize, piece.width(), piece.height(), step);
      return;
    }
    int offset = (piece.top & (kTile - 1)) * kTile + (piece.left & (kTile - 1));
    for (int y = piece.top; y < piece.bottom; ++y, row += step, offset += kTile) {
      interleaveRow(scratch.data(), readers.c.data(), in, offset, piece.width());
      processor.process(scratch.data(), row, piece.width());
    }
  });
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
  WriteCursors writers;

  forEachTilePiece(plane, c.clipped, [&](int tileNumber, const Rect& piece) {
    openChannelWriters(writers.c.data(), plane, out, tileNumber, DataChannel::FullTest);
    const auto* row = static_cast<const unsigned char*>(buffer) + bufferOffset(piece, rect, step, inSize);
    int offset = (piece.top & (kTile - 1)) * kTile + (piece.left & (kTile - 1));
    for (int y = piece.top; y < piece.bottom; ++y, row += step, offset += kTile) {
      processor.process(row, scratch.data(), piece.width());
      deinterleaveRow(writers.c.data(), scratch.data(), out, offset, piece.width());
    }
  });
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
