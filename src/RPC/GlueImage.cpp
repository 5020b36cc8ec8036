#include "RPC/GlueImage.h"

#include "RPC/GlueAPI.h"
#include "RPC/PISuites.h"
#include "RPC/RectHolder.h"
#include "cmm/ColorModel.h"
#include "cmm/ColorSpace.h"
#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/ConvertSamples.h"
#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "datastorage/TileWorkers.h"
#include "datastorage/simd/ConvertDepthSimd.h"
#include "platform/SystemInfo.h"
#include "worker/ParallelFor.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace Orbel {
namespace Glue {

namespace {

using Rect = Detail::RectT<int>;

const QLoggingCategory& lcPlugin()
{
  static const QLoggingCategory category("lib.adobeplugin");
  return category;
}

using DataStorage::Samples::floatToU16;
using DataStorage::Samples::floatToU8;
using DataStorage::Samples::kU16ToFloat;
using DataStorage::Samples::kU8ToFloat;

constexpr int kU8 = -1, kU16 = -2, kF32 = -3;

bool knownType(int t) { return t == kU8 || t == kU16 || t == kF32; }

// Host float samples above 1 go to a 16-bit host as full scale, negative
// ones (and NaN) as 0.
std::uint16_t floatToHost16(float v)
{
  if (!(v > 0.0f))
    return 0;
  if (v >= 1.0f)
    return std::uint16_t(kHost16Full);
  return std::uint16_t(v * 32768.0f);
}

// One row of count samples from one type into another. The pair is
// resolved once per channel, so a tile's 64 rows cost one call each and no
// type dispatch.
using RowFn = void (*)(void* dst, const void* src, int count);

// Element i of a row that may lie at any address: host rows read where
// the host's stream put them start at the pad's odd payload offset.
template<class T>
T elementAt(const void* row, int i)
{
  T v;
  std::memcpy(&v, static_cast<const unsigned char*>(row) + std::size_t(i) * sizeof(T), sizeof(T));
  return v;
}

template<class T>
void setElementAt(void* row, int i, T v)
{
  std::memcpy(static_cast<unsigned char*>(row) + std::size_t(i) * sizeof(T), &v, sizeof(T));
}

template<class D, class S, D (*F)(S)>
void scalarRow(void* dst, const void* src, int count)
{
  for (int i = 0; i < count; ++i)
    setElementAt<D>(dst, i, F(elementAt<S>(src, i)));
}

// The pairs with an SSE2 converter: whole groups of 16 go through it, the
// rest through the scalar formula. The converters and the formulas agree
// on every in-range sample but exact halves of float to integer, which the
// converter rounds to even and the formula up.
template<class D, class S, std::size_t (*Simd)(std::size_t, D*, const S*), D (*F)(S)>
void simdRow(void* dst, const void* src, int count)
{
  for (int i = int(Simd(std::size_t(count), static_cast<D*>(dst), static_cast<const S*>(src))); i < count; ++i)
    setElementAt<D>(dst, i, F(elementAt<S>(src, i)));
}

std::uint8_t u16ToU8(std::uint16_t v) { return std::uint8_t((v + 127u) / 257u); }
std::uint16_t u8ToU16(std::uint8_t v) { return std::uint16_t(v * 257u); }
float u8ToFloat(std::uint8_t v) { return float(v) * kU8ToFloat; }
float u16ToFloat(std::uint16_t v) { return float(v) * kU16ToFloat; }
std::uint8_t host16ToU8Fn(std::uint16_t h) { return host16ToU8(h); }
std::uint16_t host16ToU16Fn(std::uint16_t h) { return host16ToU16(h); }
std::uint16_t u16ToHost16Fn(std::uint16_t v) { return u16ToHost16(v); }
std::uint16_t u8ToHost16Fn(std::uint8_t v) { return u8ToHost16(v); }
float host16ToFloat(std::uint16_t h) { return float(h > kHost16Full ? kHost16Full : h) * (1.0f / 32768.0f); }
std::uint8_t floatToU8Fn(float v) { return floatToU8(v); }
std::uint16_t floatToU16Fn(float v) { return floatToU16(v); }

void copyRow8(void* dst, const void* src, int count) { std::memcpy(dst, src, std::size_t(count)); }
void copyRow32(void* dst, const void* src, int count) { std::memcpy(dst, src, std::size_t(count) * 4); }

// The row function of a pair of known types, SSE2 bodies where the probe
// allows them.
RowFn fromHostRow(int dstType, int hostType, bool simd)
{
  using namespace DataStorage;
  switch (hostType) {
  case kU8:
    if (dstType == kU8)
      return &copyRow8;
    if (dstType == kU16)
      return simd ? &simdRow<std::uint16_t, std::uint8_t, &convertU8ToU16Simd, &u8ToU16>
                  : &scalarRow<std::uint16_t, std::uint8_t, &u8ToU16>;
    return simd ? &simdRow<float, std::uint8_t, &convertU8ToFloatSimd, &u8ToFloat>
                : &scalarRow<float, std::uint8_t, &u8ToFloat>;
  case kU16:
    if (dstType == kU8)
      return &scalarRow<std::uint8_t, std::uint16_t, &host16ToU8Fn>;
    if (dstType == kU16)
      return simd ? &simdRow<std::uint16_t, std::uint16_t, &convertHost16ToU16Simd, &host16ToU16Fn>
                  : &scalarRow<std::uint16_t, std::uint16_t, &host16ToU16Fn>;
    return &scalarRow<float, std::uint16_t, &host16ToFloat>;
  default: // float
    if (dstType == kU8)
      return simd ? &simdRow<std::uint8_t, float, &convertFloatToU8Simd, &floatToU8Fn>
                  : &scalarRow<std::uint8_t, float, &floatToU8Fn>;
    if (dstType == kU16)
      return simd ? &simdRow<std::uint16_t, float, &convertFloatToU16Simd, &floatToU16Fn>
                  : &scalarRow<std::uint16_t, float, &floatToU16Fn>;
    return &copyRow32;
  }
}

RowFn toHostRow(int hostType, int srcType, bool simd)
{
  using namespace DataStorage;
  switch (srcType) {
  case kU8:
    if (hostType == kU8)
      return &copyRow8;
    if (hostType == kU16)
      return &scalarRow<std::uint16_t, std::uint8_t, &u8ToHost16Fn>;
    return simd ? &simdRow<float, std::uint8_t, &convertU8ToFloatSimd, &u8ToFloat>
                : &scalarRow<float, std::uint8_t, &u8ToFloat>;
  case kU16:
    if (hostType == kU8)
      return simd ? &simdRow<std::uint8_t, std::uint16_t, &convertU16ToU8Simd, &u16ToU8>
                  : &scalarRow<std::uint8_t, std::uint16_t, &u16ToU8>;
    if (hostType == kU16)
      return simd ? &simdRow<std::uint16_t, std::uint16_t, &convertU16ToHost16Simd, &u16ToHost16Fn>
                  : &scalarRow<std::uint16_t, std::uint16_t, &u16ToHost16Fn>;
    return simd ? &simdRow<float, std::uint16_t, &convertU16ToFloatSimd, &u16ToFloat>
                : &scalarRow<float, std::uint16_t, &u16ToFloat>;
  default: // float
    if (hostType == kU8)
      return simd ? &simdRow<std::uint8_t, float, &convertFloatToU8Simd, &floatToU8Fn>
                  : &scalarRow<std::uint8_t, float, &floatToU8Fn>;
    if (hostType == kU16)
      return &scalarRow<std::uint16_t, float, &floatToHost16>;
    return &copyRow32;
  }
}

bool checkTypes(int hostType, int ourType)
{
  if (!knownType(hostType)) {
    qCCritical(lcPlugin()) << "Unknown host channel type:" << hostType;
    return false;
  }
  if (!knownType(ourType)) {
    qCCritical(lcPlugin()) << "Unknown orbel channel type:" << ourType;
    return false;
  }
  return true;
}

bool simdAllowed() { return DataStorage::cpuSimdLevel() >= 1; }

// Rows of the host's band a tile row's conversion asks for ahead of itself.
// The band's rows lie a whole image row apart, beyond what the processor
// fetches ahead by itself.
constexpr int kAhead = 8;

int hostElementBytes(int type) { return type == kU8 ? 1 : type == kU16 ? 2 : 4; }

// One tile row of the host's band, line by line, `rows` rows of `stride`
// bytes after p. Only a hint: the address is computed as a number, because
// near the band's end the row asked for may lie past it, and a prefetch of
// any address never faults.
void prefetchRow(const void* p, std::ptrdiff_t rows, std::ptrdiff_t stride, int bytes, bool forWrite)
{
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(p) + std::uintptr_t(rows * stride);
  for (int k = 0; k < bytes; k += 64) {
    const void* line = reinterpret_cast<const void*>(at + std::uintptr_t(k));
    if (forWrite)
      __builtin_prefetch(line, 1);
    else
      __builtin_prefetch(line, 0);
  }
}

} // namespace

HostModeInfo hostModeInfo(int mode)
{
  using M = HostColorModel;
  switch (mode) {
  case 1: return {0x2, kU8, 8, 1, M::Gray};
  case 3: return {0x1C, kU8, 8, 3, M::RGB};
  case 4: return {0x1E0, kU8, 8, 4, M::CMYK};
  case 9: return {0xE00, kU8, 8, 3, M::Lab};
  case 10: return {0x2, kU16, 16, 1, M::Gray};
  case 11: return {0x1C, kU16, 16, 3, M::RGB};
  case 12: return {0xE00, kU16, 16, 3, M::Lab};
  case 13: return {0x1E0, kU16, 16, 4, M::CMYK};
  case 16: return {0x1C, kF32, 32, 3, M::None};
  case 17: return {0x2, kF32, 32, 1, M::None};
  default: return {};
  }
}

bool isSupportedHostMode(int mode)
{
  return mode >= 1 && mode <= 17 && (kSupportedHostModes >> (mode - 1)) & 1u;
}

bool convertRowFromHost(void* dst, const void* hostRow, int dstType, int hostType, int count)
{
  if (!checkTypes(hostType, dstType))
    return false;
  if (count > 0)
    fromHostRow(dstType, hostType, simdAllowed())(dst, hostRow, count);
  return true;
}

bool convertRowToHost(void* hostRow, const void* src, int hostType, int srcType, int count)
{
  if (!checkTypes(hostType, srcType))
    return false;
  if (count > 0)
    toHostRow(hostType, srcType, simdAllowed())(hostRow, src, count);
  return true;
}

namespace {

bool invertRow(void* row, int type, int count, std::uint32_t full16)
{
  switch (type) {
  case kU8: {
    auto* p = static_cast<std::uint8_t*>(row);
    for (int i = 0; i < count; ++i)
      p[i] = std::uint8_t(255 - p[i]);
    return true;
  }
  case kU16:
    for (int i = 0; i < count; ++i) { // a host sample above full scale reads as full
      const std::uint32_t v = elementAt<std::uint16_t>(row, i);
      setElementAt(row, i, std::uint16_t(full16 - (v > full16 ? full16 : v)));
    }
    return true;
  case kF32:
    for (int i = 0; i < count; ++i)
      setElementAt(row, i, 1.0f - elementAt<float>(row, i));
    return true;
  default:
    qCCritical(lcPlugin()) << "Unknown orbel channel type:" << type;
    return false;
  }
}

} // namespace

bool invertHostRow(void* row, int elementType, int count) { return invertRow(row, elementType, count, 65535u); }

bool invertRowForHost(void* hostRow, int hostElementType, int count)
{
  return invertRow(hostRow, hostElementType, count, kHost16Full);
}

std::int16_t hostPlaneIndex(int channelId, int colorPlanes, bool sideHasTransparency)
{
  switch (channelId) {
  case 1: case 2: case 5: case 9: return 0;
  case 3: case 6: case 10: return 1;
  case 4: case 7: case 11: return 2;
  case 8: return 3;
  case 13: return std::int16_t(colorPlanes);
  case 14: return std::int16_t(colorPlanes + (sideHasTransparency ? 1 : 0));
  default:
    qFatal("Unsupported channel: %d for host plane", channelId);
  }
}

namespace HostCalls {
std::mutex& mutex()
{
  // Never destroyed before the last host call of the process: a function
  // static lives until exit.
  static std::mutex m;
  return m;
}
} // namespace HostCalls

// --- the running selector's host image ---

namespace {

constexpr std::int16_t kParamErr = -50;

bool bigDocument(const FilterRecord& r) { return r.bigDocumentData != nullptr; }

// Sets a rectangle of the record: the 32-bit field in a big document (the
// 16-bit one then stays zero, as coordinates above 32767 do not fit it).
void setRecordRect(FilterRecord& r, PIRect FilterRecord::*small, PIRect32 BigDocumentStruct::*big, const Rect& rc)
{
  if (bigDocument(r)) {
    r.*small = PIRect{0, 0, 0, 0};
    r.bigDocumentData->*big = PIRect32{rc.top, rc.left, rc.bottom, rc.right};
  } else {
    r.*small = PIRect{std::int16_t(rc.top), std::int16_t(rc.left), std::int16_t(rc.bottom), std::int16_t(rc.right)};
  }
}

void clearRecordRect(FilterRecord& r, PIRect FilterRecord::*small, PIRect32 BigDocumentStruct::*big)
{
  r.*small = PIRect{0, 0, 0, 0};
  if (bigDocument(r))
    r.bigDocumentData->*big = PIRect32{0, 0, 0, 0};
}

// Only 8-bit, 16-bit and float channels convert to and from host samples;
// checked once, before the record or the host is touched.
bool convertibleChannel(const DataStorage::DataChannel& channel)
{
  if (knownType(channel.type()))
    return true;
  qCCritical(lcPlugin()) << "Unknown orbel channel type:" << channel.type();
  return false;
}

// Clips to the image; false when nothing of it is left.
bool clipToImage(Rect& rc)
{
  if (rc.right > rc.left && rc.bottom > rc.top) {
    const Rect image = hostImageRect();
    rc.left = std::max(rc.left, 0);
    rc.top = std::max(rc.top, 0);
    rc.right = std::min(rc.right, image.right);
    rc.bottom = std::min(rc.bottom, image.bottom);
  }
  return std::int64_t(rc.right) - rc.left >= 1 && std::int64_t(rc.bottom) - rc.top >= 1;
}



} // namespace

Rect hostImageRect()
{
  const FilterRecord& r = *filterRecord;
  if (bigDocument(r))
    return Rect{0, 0, r.bigDocumentData->wholeSize32.h, r.bigDocumentData->wholeSize32.v};
  return Rect{0, 0, r.wholeSize.h, r.wholeSize.v};
}

bool hostHasTransparency() { return filterRecord->inTransparencyMask != 0; }
bool hostOutputWithoutTransparency() { return filterRecord->outTransparencyMask == 0; }

namespace HostCalls {
std::int16_t advanceState()
{
  std::lock_guard<std::mutex> lock(mutex());
  if (!filterRecord || !filterRecord->advanceState)
    return kParamErr;
  return filterRecord->advanceState();
}
} // namespace HostCalls

namespace {

// A band is shared among threads in pieces of a tile row: runs of at least
// this many tiles, since each piece costs a channel of its own and a swap
// under the target's slot lock. A band of fewer than two such runs is
// quicker converted on the caller alone.
constexpr int kMinPieceTiles = 8;
// Pieces a band is cut into per thread, so that a thread that wakes late,
// or whose core lies farther from the band's bytes, takes fewer of them
// instead of holding up the band's end.
constexpr int kPiecesPerThread = 3;

// How a band of whole tile rows is shared: `perRow` pieces of each tile
// row, `cols` tiles each (the row's last one may be narrower), numbered row
// by row; one thread means the caller converts the band alone.
struct BandPieces
{
  int perRow = 1, cols = 0;
  unsigned count = 0, threads = 1;

  int row(unsigned piece) const { return int(piece) / perRow; }
  int firstColumn(unsigned piece) const { return int(piece) % perRow * cols; }
};

// The threads a band may use: the tile workers, but no more than the
// processors this process may run on (the pool has one thread per
// processor of the machine, and more threads than cores would leave
// pieces waiting for a core while others are done).
unsigned bandWorkers()
{
  return std::min(DataStorage::tileWorkerCount(), unsigned(std::max(Platform::usableProcessorCount(), 1)));
}

BandPieces bandPieces(int rows, int cols, unsigned workers)
{
  BandPieces p;
  p.cols = cols;
  p.count = unsigned(std::max(rows, 0));
  if (workers < 2 || rows < 1 || cols < 1 || std::int64_t(rows) * cols < 2 * kMinPieceTiles)
    return p;
  const std::int64_t wanted = (std::int64_t(workers) * kPiecesPerThread + rows - 1) / rows;
  p.perRow = int(std::clamp<std::int64_t>(wanted, 1, std::max(cols / kMinPieceTiles, 1)));
  p.cols = (cols + p.perRow - 1) / p.perRow;
  p.perRow = (cols + p.cols - 1) / p.cols;
  p.count = unsigned(rows) * unsigned(p.perRow);
  p.threads = p.count < 2 ? 1 : takesThreads(p.count, 1, workers);
  return p;
}

// The two write cursors of a channel being loaded. A whole tile is written
// entirely: its cursor skips copying the zero tile it replaces. Edge tiles
// keep zeros outside the image.
struct Cursors
{
  using Cursor = DataStorage::DataChannel::TileReadWrite;
  explicit Cursors(DataStorage::DataChannel& c)
    : whole(&c, -1, DataStorage::DataChannel::QuickTest, DataStorage::DataChannel::Access::Overwrite), edge(&c)
  {
  }
  void finish()
  {
    whole.finish();
    edge.finish();
  }
  Cursor whole, edge;
};

// Host rows of one channel into its tiles: a tile at a time, or a run of a
// tile row's tiles together, host row by host row.
class HostTileRows
{
public:
  HostTileRows(const DataStorage::DataChannel& channel, int hostType, bool invert, int w, int h)
    : m_convert(fromHostRow(channel.type(), hostType, simdAllowed())), m_type(channel.type()),
      m_es(channel.elementSize()), m_hostBytes(hostElementBytes(hostType)), m_invert(invert), m_w(w), m_h(h),
      m_stream(simdAllowed())
  {
  }

  int hostBytes() const { return m_hostBytes; }

  // Tile n of the cursors' channel, tw x th samples from `in`, host rows
  // rowBytes apart; `more` when the next tile's rows follow at 64 samples.
  // For a band that does not hold whole tile rows.
  void convertTile(Cursors& cursors, int n, const unsigned char* in, std::ptrdiff_t rowBytes, int tw, int th,
                   bool more) const
  {
    Cursors::Cursor& cursor = tw == 64 && th == 64 ? cursors.whole : cursors.edge;
    cursor.switchTo(n);
    const int hostTileRowBytes = 64 * m_hostBytes;
    for (int y = 0; y < th; ++y) {
      unsigned char* row = cursor.data() + std::size_t(y) * 64 * std::size_t(m_es);
      const unsigned char* hostRow = in + std::ptrdiff_t(y) * rowBytes;
      if (y + kAhead < th)
        prefetchRow(hostRow, kAhead, rowBytes, hostTileRowBytes, false);
      else if (more) // the next tile's first rows
        prefetchRow(in + hostTileRowBytes, y + kAhead - th, rowBytes, hostTileRowBytes, false);
      convertRow(row, hostRow, tw);
    }
  }

  // Tile row i of the area, its columns j0..j1, into `target`'s tiles from
  // `first` on (one tile row of it), from the host rows at `in` (the
  // samples of column j0). Host row by host row across all of the run's
  // tiles, so that the band is read in order; the rows of whole tiles are
  // streamed into their blocks, which need no reading in first, but for
  // each tile's first and last rows, which its finish reads for the
  // uniform test. Write cursors of one walk, no pin per tile.
  void convertTileRow(DataStorage::DataChannel& target, int first, int i, int j0, int j1, const unsigned char* in,
                      std::ptrdiff_t rowBytes) const
  {
    using Cursor = DataStorage::DataChannel::TileReadWrite;
    const int n = j1 - j0, th = std::min(64, m_h - 64 * i);
    DataStorage::DataChannel::TileWalk walk;
    walk.openWriting(&target);
    const std::unique_ptr<std::optional<Cursor>[]> cursors(new std::optional<Cursor>[std::size_t(n)]);
    std::vector<unsigned char*> blocks(static_cast<std::size_t>(n));
    std::vector<int> widths(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      const int tw = std::min(64, m_w - 64 * (j0 + k));
      // A whole tile is written entirely: its cursor skips copying the zero
      // tile it replaces. Edge tiles keep zeros outside the image.
      cursors[std::size_t(k)].emplace(walk, first + k, DataStorage::DataChannel::QuickTest,
                                      tw == 64 && th == 64 ? DataStorage::DataChannel::Access::Overwrite
                                                           : DataStorage::DataChannel::Access::Update);
      blocks[std::size_t(k)] = cursors[std::size_t(k)]->data();
      widths[std::size_t(k)] = tw;
    }
    const std::size_t tileRowBytes = 64 * std::size_t(m_es);
    // A whole tile's row converted (and inverted) here first, in the cache.
    alignas(16) unsigned char staged[64 * sizeof(float)];
    for (int y = 0; y < th; ++y) {
      const unsigned char* hostRow = in + std::ptrdiff_t(y) * rowBytes;
      const bool streamed = m_stream && th == 64 && y != 0 && y != 63;
      for (int k = 0; k < n; ++k) {
        unsigned char* row = blocks[std::size_t(k)] + std::size_t(y) * tileRowBytes;
        const unsigned char* from = hostRow + std::ptrdiff_t(64 * k) * m_hostBytes;
        if (streamed && widths[std::size_t(k)] == 64) {
          convertRow(staged, from, 64);
          DataStorage::copyStreaming(tileRowBytes, row, staged);
        } else {
          convertRow(row, from, widths[std::size_t(k)]);
        }
      }
    }
    if (m_stream)
      DataStorage::streamingStoresDone();
  }

  // Tiles j0..j1 of tile row i of `target` from the host rows at `in`
  // (the samples of tile j0). Written into a channel of their own and
  // swapped in under one hold of the target's slot lock: threads writing
  // through the one channel would take turns on that lock for every tile.
  void convertPiece(DataStorage::DataChannel& target, int i, int j0, int j1, const unsigned char* in,
                    std::ptrdiff_t rowBytes) const
  {
    const int th = std::min(64, m_h - 64 * i);
    DataStorage::DataChannel part(QSize(std::min(64 * j1, m_w) - 64 * j0, th), target.type());
    convertTileRow(part, 0, i, j0, j1, in, rowBytes);
    target.swapTiles(target.tileNumber(j0, i), part, 0, part.tilesPerRow());
  }

private:
  void convertRow(unsigned char* row, const unsigned char* hostRow, int count) const
  {
    m_convert(row, hostRow, count);
    if (m_invert)
      invertHostRow(row, m_type, count);
  }

  const RowFn m_convert;
  const int m_type, m_es, m_hostBytes;
  const bool m_invert;
  const int m_w, m_h;
  const bool m_stream;
};

} // namespace

bool loadPlane(DataStorage::DataChannel& channel, int channelId, const Rect& request)
{
  if (!convertibleChannel(channel))
    return false;
  FilterRecord& r = *filterRecord;
  const HostModeInfo mode = hostModeInfo(r.imageMode);
  if (!mode.elementType) {
    qCCritical(lcPlugin()).noquote() << QStringLiteral("Unknown host channel type: %1 bits").arg(mode.bitDepth);
    return false;
  }
  clearRecordRect(r, &FilterRecord::maskRect, &BigDocumentStruct::maskRect32);
  clearRecordRect(r, &FilterRecord::outRect, &BigDocumentStruct::outRect32);
  const std::int16_t plane = hostPlaneIndex(channelId, mode.colorPlanes, r.inTransparencyMask != 0);
  r.inLoPlane = r.inHiPlane = plane;

  Rect rc = request;
  if (!clipToImage(rc))
    return false;
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  DataStorage::DataChannel fresh(QSize(w, h), channel.type());
  if ((channelId == 13 && r.inTransparencyMask == 0) || (channelId == 14 && r.inLayerMasks == 0)) {
    // Opaque and unmasked: the host has no such plane to ask for.
    unsigned char full[4];
    const std::uint8_t f8 = 255;
    const std::uint16_t f16 = 65535;
    const float f32 = 1.0f;
    std::memcpy(full, channel.type() == -1 ? static_cast<const void*>(&f8)
                      : channel.type() == -2 ? static_cast<const void*>(&f16) : static_cast<const void*>(&f32),
                std::size_t(channel.elementSize()));
    fresh.fill(Detail::RectT<int>(0, 0, w, h), full);
  } else {
    const int rows = (h + 63) / 64, cols = (w + 63) / 64;
    const HostTileRows rowsIn(channel, mode.elementType, isProcessColorChannel(channelId), w, h);
    Cursors cursors(fresh);
    // Each band is read once, before the next request: converted where the
    // host's stream put it.
    const BandsInPad inPad(RPC_InRect);
    const RectHolder& held = rectData[RPC_InRect];
    const auto tileRect = [&](int i, int j) {
      return Rect{rc.left + 64 * j, rc.top + 64 * i, rc.left + std::min(64 * j + 64, w),
                  rc.top + std::min(64 * i + 64, h)};
    };
    // The tiles of the channel, in request order, below this one are
    // converted already: a band whose tile rows a request brought in whole
    // is converted before the next request, a tile row at a time (in pieces
    // on the tile workers where there are several). The host is still asked
    // for every tile, in the same order; those requests find the band held.
    int converted = 0;
    const unsigned workers = bandWorkers();
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < cols; ++j) {
        const Rect tile = tileRect(i, j);
        setRecordRect(r, &FilterRecord::inRect, &BigDocumentStruct::inRect32, tile);
        if (HostCalls::advanceState() != 0)
          return false;
        const int k = i * cols + j;
        if (k < converted)
          continue;
        const auto* in = static_cast<const unsigned char*>(r.inData);
        // Whole tile rows of the held band from this one on, this one
        // included only when the band holds all of it: a band of one tile
        // row is shared among threads as well.
        int last = i - 1;
        if (j == 0 && r.inColumnBytes == rowsIn.hostBytes())
          while (last + 1 < rows && held.haveData(Rect{rc.left, tileRect(last + 1, 0).top, rc.left + w,
                                                        tileRect(last + 1, 0).bottom},
                                                   plane, plane))
            ++last;
        if (last < i) {
          rowsIn.convertTile(cursors, i * fresh.tilesPerRow() + j, in, r.inRowBytes, tile.right - tile.left,
                             tile.bottom - tile.top, j + 1 < cols);
          continue;
        }
        cursors.finish();
        const std::ptrdiff_t rowBytes = r.inRowBytes;
        const BandPieces pieces = bandPieces(last - i + 1, cols, workers);
        if (pieces.threads < 2) {
          for (int t = i; t <= last; ++t)
            rowsIn.convertTileRow(fresh, t * fresh.tilesPerRow(), t, 0, cols,
                                  in + std::ptrdiff_t(64) * (t - i) * rowBytes, rowBytes);
        } else {
          ParallelTakes(pieces.count, 1, pieces.threads, [&](unsigned, Takes& takes) {
            for (unsigned t, end; takes.next(t, end);) {
              const int row = pieces.row(t), j0 = pieces.firstColumn(t);
              rowsIn.convertPiece(fresh, i + row, j0, std::min(j0 + pieces.cols, cols),
                                  in + std::ptrdiff_t(64) * row * rowBytes +
                                    std::ptrdiff_t(64) * j0 * rowsIn.hostBytes(),
                                  rowBytes);
            }
          });
        }
        converted = (last + 1) * cols;
      }
    cursors.finish();
  }
  channel.swap(fresh);
  qCDebug(lcPlugin) << "loadPlane: done";
  return true;
}

namespace {

// A channel's tiles in the host's layout: each tile converted (and, for the
// process colours, inverted) into host rows. putChannel writes a tile where
// the record points; as the source of a band that it writes whole, it lays
// the band out when the band goes back to the host, on the tile workers.
// Tiles are read through walks of the channel, without a pin each.
class ChannelTiles final : public BandSource
{
public:
  ChannelTiles(const DataStorage::DataChannel& channel, const Rect& area, int plane, int hostType, bool invert)
    : BandSource(area, plane), m_channel(channel), m_reader(channel),
      m_convert(toHostRow(hostType, channel.type(), simdAllowed())), m_hostType(hostType),
      m_hostBytes(hostElementBytes(hostType)), m_es(channel.elementSize()), m_invert(invert),
      m_rows((area.bottom - area.top + 63) / 64), m_cols((area.right - area.left + 63) / 64)
  {
  }

  int rows() const { return m_rows; }
  int cols() const { return m_cols; }

  // Tile (i, j) with its first sample at `out`, host rows rowBytes apart.
  void put(int i, int j, unsigned char* out, std::ptrdiff_t rowBytes) const { put(m_reader, i, j, out, rowBytes); }

  // The band spans the area's width and whole tile rows of it (covers()).
  // On the tile workers each thread lays out pieces of tile rows, whole
  // tiles each, so that no host sample is written by two threads, through
  // a walk of its own.
  void layOut(const Rect& band, unsigned char* to, std::ptrdiff_t rowBytes) const override
  {
    const int top = area().top;
    const int i0 = (band.top - top) / 64, i1 = (band.bottom - top + 63) / 64;
    if (i1 <= i0)
      return;
    const auto tileOut = [&](int i, int j) {
      return to + std::ptrdiff_t(top + 64 * i - band.top) * rowBytes + std::ptrdiff_t(64 * j) * m_hostBytes;
    };
    const BandPieces pieces = bandPieces(i1 - i0, m_cols, bandWorkers());
    if (pieces.threads < 2) {
      for (int i = i0; i < i1; ++i)
        for (int j = 0; j < m_cols; ++j)
          put(i, j, tileOut(i, j), rowBytes);
      return;
    }
    ParallelTakes(pieces.count, 1, pieces.threads, [&](unsigned, Takes& takes) {
      Reader reader(m_channel);
      for (unsigned k, end; takes.next(k, end);) {
        const int i = i0 + pieces.row(k), j0 = pieces.firstColumn(k);
        for (int j = j0; j < std::min(j0 + pieces.cols, m_cols); ++j)
          put(reader, i, j, tileOut(i, j), rowBytes);
      }
    });
  }

private:
  // A thread's walk of the channel and the repeated value of a pooled tile.
  struct Reader
  {
    explicit Reader(const DataStorage::DataChannel& c) { walk.open(&c); }
    DataStorage::DataChannel::TileWalk walk;
    std::vector<unsigned char> uniform;
  };

  void put(Reader& rd, int i, int j, unsigned char* out, std::ptrdiff_t rowBytes) const
  {
    const Rect& a = area();
    const int tw = std::min(64, a.right - a.left - 64 * j), th = std::min(64, a.bottom - a.top - 64 * i);
    DataStorage::DataChannel::Tile* tile = rd.walk.tile(m_channel.tileNumber(j, i));
    const unsigned char* src = tile->data();
    if (!src) { // a pooled tile without data: its value repeated
      rd.uniform.resize(std::size_t(64) * std::size_t(m_es));
      tile->uniformValue(rd.uniform.data());
      for (int k = 1; k < 64; ++k)
        std::memcpy(rd.uniform.data() + k * m_es, rd.uniform.data(), std::size_t(m_es));
    }
    // The next tile lies anywhere in memory: its rows are asked for while
    // this tile's are converted.
    const bool prefetch = j + 1 < m_cols;
    const unsigned char* nextData = nullptr;
    if (prefetch || i + 1 < m_rows)
      nextData = rd.walk.tile(prefetch ? m_channel.tileNumber(j + 1, i) : m_channel.tileNumber(0, i + 1))->data();
    const std::ptrdiff_t tileRowBytes = 64 * m_es;
    const int hostTileRowBytes = 64 * m_hostBytes;
    for (int y = 0; y < th; ++y) {
      if (nextData)
        prefetchRow(nextData, y, tileRowBytes, int(tileRowBytes), false);
      unsigned char* hostRow = out + std::ptrdiff_t(y) * rowBytes;
      if (y + kAhead < th)
        prefetchRow(hostRow, kAhead, rowBytes, hostTileRowBytes, true);
      else if (prefetch)
        prefetchRow(out + hostTileRowBytes, y + kAhead - th, rowBytes, hostTileRowBytes, true);
      const unsigned char* row = src ? src + std::size_t(y) * std::size_t(tileRowBytes) : rd.uniform.data();
      m_convert(hostRow, row, tw);
      if (m_invert)
        invertRowForHost(hostRow, m_hostType, tw);
    }
  }

  const DataStorage::DataChannel& m_channel;
  mutable Reader m_reader;
  const RowFn m_convert;
  const int m_hostType, m_hostBytes, m_es;
  const bool m_invert;
  const int m_rows, m_cols;
};

} // namespace

bool putChannel(const DataStorage::DataChannel& channel, int channelId, const Rect& request)
{
  if (!convertibleChannel(channel))
    return false;
  FilterRecord& r = *filterRecord;
  if ((channelId == 13 && r.outTransparencyMask == 0) || (channelId == 14 && r.outLayerMasks == 0))
    return true;
  const HostModeInfo mode = hostModeInfo(r.imageMode);
  if (!mode.elementType) {
    qCCritical(lcPlugin()).noquote() << QStringLiteral("Unknown host bit depth: %1").arg(mode.bitDepth);
    return false;
  }
  clearRecordRect(r, &FilterRecord::maskRect, &BigDocumentStruct::maskRect32);
  clearRecordRect(r, &FilterRecord::inRect, &BigDocumentStruct::inRect32);
  const std::int16_t plane = hostPlaneIndex(channelId, mode.colorPlanes, r.outTransparencyMask != 0);
  r.outLoPlane = r.outHiPlane = plane;

  Rect rc = request;
  if (!clipToImage(rc))
    return false;
  int w = std::min(rc.right - rc.left, channel.width()), h = std::min(rc.bottom - rc.top, channel.height());
  if (w < 1 || h < 1)
    return false;
  const ChannelTiles tiles(channel, Rect{rc.left, rc.top, rc.left + w, rc.top + h}, plane, mode.elementType,
                           isProcessColorChannel(channelId));
  // Bands that these tiles write whole are laid out from them as they go
  // back, not tile by tile into a copy of the host's band.
  const BandSourceScope whole(tiles);
  const RectHolder& held = rectData[RPC_OutRect];
  for (int i = 0; i < tiles.rows(); ++i)
    for (int j = 0; j < tiles.cols(); ++j) {
      const Rect tile{rc.left + 64 * j, rc.top + 64 * i, rc.left + std::min(64 * j + 64, w),
                      rc.top + std::min(64 * i + 64, h)};
      setRecordRect(r, &FilterRecord::outRect, &BigDocumentStruct::outRect32, tile);
      if (HostCalls::advanceState() != 0)
        return false;
      if (held.source() != &tiles)
        tiles.put(i, j, static_cast<unsigned char*>(r.outData), r.outRowBytes);
    }
  qDebug() << "putChannel: done";
  return true;
}

// --- pixel format, title and the handle calls ---

DataStorage::PixelFormat hostPixelFormat(bool withAlpha)
{
  const HostModeInfo mode = hostModeInfo(filterRecord->imageMode);
  if (!mode.elementType) {
    qCCritical(lcPlugin(), "Unknown host bit depth: %d", mode.bitDepth);
    return DataStorage::PixelFormat();
  }
  std::uint32_t set = mode.channels;
  if (withAlpha || filterRecord->inTransparencyMask != 0)
    set |= 0x2000u;
  return DataStorage::PixelFormat(DataStorage::ChannelSet(set), mode.elementType);
}

namespace HostCalls {

void disposeHandle(PIHandle handle)
{
  std::lock_guard<std::mutex> lock(mutex());
  filterRecord->handleProcs->disposeProc(handle);
}

std::int32_t getHandleSize(PIHandle handle)
{
  std::lock_guard<std::mutex> lock(mutex());
  return filterRecord->handleProcs->getSizeProc(handle);
}

char* lockHandle(PIHandle handle, bool moveHigh)
{
  std::lock_guard<std::mutex> lock(mutex());
  return filterRecord->handleProcs->lockProc(handle, moveHigh);
}

void unlockHandle(PIHandle handle)
{
  std::lock_guard<std::mutex> lock(mutex());
  filterRecord->handleProcs->unlockProc(handle);
}

} // namespace HostCalls

QString hostDocumentTitle()
{
  const FilterRecord& r = *filterRecord;
  if (!r.propertyProcs || !r.propertyProcs->getPropertyProc)
    return QString();
  PIHandle handle = nullptr;
  // '8BIM', 'titl'
  r.propertyProcs->getPropertyProc(0x3842494d, 0x7469746c, 0, nullptr, &handle);
  if (!handle || !r.handleProcs)
    return QString();
  QString title;
  const std::int32_t size = HostCalls::getHandleSize(handle);
  if (size > 0) {
    if (const char* text = HostCalls::lockHandle(handle, false))
      title = QString::fromUtf8(text, size);
    HostCalls::unlockHandle(handle);
  }
  HostCalls::disposeHandle(handle);
  return title;
}

// --- the colour profile ---

namespace {

DataStorage::ColorModel colorModelOf(HostColorModel model)
{
  switch (model) {
  case HostColorModel::Gray:
    return DataStorage::ColorModelGray;
  case HostColorModel::RGB:
    return DataStorage::ColorModelRGB;
  case HostColorModel::CMYK:
    return DataStorage::ColorModelCMYK;
  case HostColorModel::Lab:
    return DataStorage::ColorModelLab;
  case HostColorModel::None:
    break;
  }
  return DataStorage::ColorModelNone;
}

CMM::cProfile::ptr_t builtinProfile(const QString& name)
{
  DataStorage::cManagerCMM_Profile* manager = DataStorage::cManagerCMM_Profile::instance();
  return manager ? manager->GetProfile(name) : nullptr;
}

// Whether the profile is one of the host's generic stand-ins for a mode
// without a profile of its own, or of another colour space.
bool isHostPlaceholder(const CMM::cProfile& profile, DataStorage::ColorModel model)
{
  using CMM::IccSignature;
  // Without a description only the colour space can tell.
  const QString* description = profile.TextTag(IccSignature("desc"));
  const auto describedAs = [description](const char* text) {
    return description && *description == QLatin1String(text);
  };
  switch (model) {
  case DataStorage::ColorModelGray:
    return describedAs("Gray D50 virtual profile") || profile.colorSpace != IccSignature("GRAY");
  case DataStorage::ColorModelRGB:
    return (description && description->startsWith(QLatin1String("sRGB")))
           || profile.colorSpace != IccSignature("RGB ");
  case DataStorage::ColorModelCMYK:
    return describedAs("CMYK virtual profile") || profile.colorSpace != IccSignature("CMYK");
  case DataStorage::ColorModelLab:
    return describedAs("Lab D50 identity") || profile.colorSpace != IccSignature("Lab ");
  default:
    return false;
  }
}

} // namespace

CMM::cProfile::ptr_t hostColorProfile(HostProfileCache& cache)
{
  std::lock_guard<std::mutex> lock(cache.mutex);
  if (cache.profile)
    return cache.profile;

  const FilterRecord& r = *filterRecord;
  if (r.iCCprofileData && r.iCCprofileSize > 0 && r.handleProcs) {
    // The record's size is the host's claim; the handle's own size is what
    // the locked block holds, and no byte beyond it is read.
    const std::int32_t held = std::min(r.iCCprofileSize, HostCalls::getHandleSize(r.iCCprofileData));
    if (held > 0) {
      if (const char* block = HostCalls::lockHandle(r.iCCprofileData, false)) {
        // A block that does not parse is dropped (the reader says why).
        CMM::cProfile::ptr_t embedded(new CMM::cProfile);
        if (embedded->LoadFromMemory(block, held))
          cache.profile = embedded;
      }
      HostCalls::unlockHandle(r.iCCprofileData);
    }
  }

  const DataStorage::ColorModel model = colorModelOf(hostModeInfo(r.imageMode).model);
  // An RGB document without a profile stays unmanaged.
  if (model == DataStorage::ColorModelRGB && !cache.profile)
    return nullptr;

  DataStorage::cManagerCMM_Profile* manager = DataStorage::cManagerCMM_Profile::instance();
  const QString defaultName = manager ? manager->DefaultProfileName(model) : QString();
  if (!cache.profile
      || (model != DataStorage::ColorModelNone
          && DataStorage::colorModelFromSignature(cache.profile->colorSpace) != model))
    cache.profile = builtinProfile(defaultName);

  if (cache.profile && model != DataStorage::ColorModelNone && isHostPlaceholder(*cache.profile, model))
    cache.profile = builtinProfile(defaultName);
  return cache.profile;
}

CMM::cProfile::ptr_t hostColorProfile()
{
  static HostProfileCache cache;
  return hostColorProfile(cache);
}

} // namespace Glue
} // namespace Orbel
