#include "plugin/HostImage.h"

#include "RPC/GlueAPI.h"
#include "RPC/GlueImage.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/TileWorkers.h"
#include "platform/SystemInfo.h"
#include "worker/ParallelFor.h"
#include "worker/ProductInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>
#include <QMessageBox>

#include <emmintrin.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace Orbel {
namespace Plugin {

using DataStorage::ChannelId;
using DataStorage::DataChannel;
using DataStorage::PixelFormat;
using DataStorage::PixelPlane;

namespace {

// Four float channels: the effect's and the view's planes per pixel.
constexpr std::uint64_t kWorkingBytesPerPixel = 16;

std::uint64_t hostPixelCount()
{
  const Detail::RectT<int> whole = Glue::hostImageRect();
  const std::int64_t w = std::int64_t(whole.right) - whole.left;
  const std::int64_t h = std::int64_t(whole.bottom) - whole.top;
  return w > 0 && h > 0 ? std::uint64_t(w) * std::uint64_t(h) : 0;
}

} // namespace

std::uint64_t hostImageBytesNeeded()
{
  if (!Glue::filterRecord || !Glue::isSupportedHostMode(Glue::filterRecord->imageMode))
    return 0;
  const PixelFormat format = Glue::hostPixelFormat(true);
  const std::uint64_t pixels = hostPixelCount();
  // Up to 2^62 pixels from the record's fields: the product saturates.
  const std::uint64_t perPixel = 2 * std::uint64_t(format.pixelSize) + kWorkingBytesPerPixel;
  if (pixels > UINT64_MAX / perPixel)
    return UINT64_MAX;
  return pixels * perPixel;
}

void showHostError(QWidget* parent, const QString& text)
{
  if (!Platform::hasInteractiveDisplay()) {
    std::fprintf(stderr, "%s: %s\n", productName().toUtf8().constData(), text.toUtf8().constData());
    return;
  }
  QMessageBox::critical(parent, productName(), text, QMessageBox::Ok);
}

QString hostImageTooLarge(std::uint64_t available)
{
  const std::uint64_t needed = hostImageBytesNeeded();
  if (needed == 0 || available == 0 || needed <= available)
    return QString();
  const Detail::RectT<int> whole = Glue::hostImageRect();
  const auto mib = [](std::uint64_t bytes) { return QString::number(qulonglong(bytes >> 20)); };
  return QCoreApplication::translate("PluginUI",
                                     "The image is too large for the memory of this computer: %1 x %2 pixels "
                                     "need about %3 MB, %4 MB are available.")
      .arg(qint64(whole.right) - whole.left)
      .arg(qint64(whole.bottom) - whole.top)
      .arg(mib(needed), mib(available));
}

bool getFromHost(PixelPlane& plane, const Detail::RectT<int>& rect, bool withTransparency)
{
  const PixelFormat format = Glue::hostPixelFormat(withTransparency);
  if (format.isEmpty())
    return false;
  const Detail::RectT<int> whole = Glue::hostImageRect();
  const Detail::RectT<int> area = rect.isEmpty() ? whole : rect.intersected(whole);
  if (area.isEmpty())
    return false;

  PixelPlane fresh(format, QSize(area.width(), area.height()), Glue::hostColorProfile());
  plane.swap(fresh);
  // The format's entries are in ascending id order.
  for (int i = 0; i < format.count; ++i) {
    const ChannelId id = format.channels[i].id;
    DataStorage::DataChannel* channel = plane.writableChannel(id);
    if (!channel || !Glue::loadPlane(*channel, id, area))
      return false;
  }
  return true;
}

bool putImageToHost(const PixelPlane& plane, const Detail::RectT<int>& rect)
{
  const DataStorage::ChannelSet ids = plane.channels(DataStorage::ChannelSets::All);
  for (ChannelId id = 1; id <= DataStorage::ChannelIds::Last; ++id) {
    if (!(ids >> id & 1u))
      continue;
    if (!Glue::putChannel(*plane.channel(id), id, rect))
      return false;
  }
  return true;
}

namespace {

constexpr int kTileSide = DataChannel::TileSize;

// One bit per element of a tile row of marks, set where the mark is not 0,
// from the row's first `width` marks.
std::uint64_t markedBits(const unsigned char* row, int width)
{
  const __m128i zero = _mm_setzero_si128();
  std::uint64_t clear = 0;
  for (int g = 0; g < kTileSide / 16; ++g) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 16 * g));
    clear |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)))) << (16 * g);
  }
  const std::uint64_t inside = width >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << width) - 1;
  return ~clear & inside;
}

// A run of kept elements inside a tile: its first element and its length.
struct KeptRun
{
  int at, length;
};

// The runs of set bits of a tile row's marks, in order.
int runsOfRow(std::uint64_t bits, int rowStart, KeptRun* runs)
{
  int count = 0;
  while (bits) {
    const int first = __builtin_ctzll(bits);
    const std::uint64_t rest = ~(bits >> first);
    const int length = rest ? __builtin_ctzll(rest) : 64 - first;
    runs[count++] = KeptRun{rowStart + first, length};
    bits = length + first >= 64 ? 0 : bits & (~std::uint64_t(0) << (first + length));
  }
  return count;
}

using KeptPair = std::pair<DataChannel*, const DataChannel*>;

// What a tile of marks asks for.
enum class TileKeep : unsigned char
{
  None,
  Whole, // every valid mark set: the original's tile is shared
  Copied // runs copied here
};

TileKeep keepTile(int n, const DataChannel& untouched, const std::vector<KeptPair>& kept, std::vector<KeptRun>& runs)
{
  const Detail::RectT<int> valid = untouched.tileValidRect(n);
  const int width = valid.width();
  const std::uint64_t all = width >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << width) - 1;
  DataChannel::TileReadOnly marks(&untouched, n);
  const unsigned char* own = marks.data();
  runs.clear();
  bool whole = true;
  KeptRun row[32];
  // Valid areas start at a tile's left edge.
  for (int y = valid.top; y < valid.bottom; ++y) {
    const int start = (y & (kTileSide - 1)) * kTileSide;
    const std::uint64_t bits = markedBits(own + start, width);
    whole = whole && bits == all;
    runs.insert(runs.end(), row, row + runsOfRow(bits, start, row));
  }
  if (runs.empty())
    return TileKeep::None;
  if (whole)
    return TileKeep::Whole;
  for (const auto& pair : kept) {
    DataChannel::TileReadOnly from(pair.second, n);
    DataChannel::TileReadWrite to(pair.first, n);
    const std::size_t bytes = std::size_t(pair.first->elementSize());
    for (const KeptRun& r : runs)
      std::memcpy(to.data() + std::size_t(r.at) * bytes, from.data() + std::size_t(r.at) * bytes,
                  std::size_t(r.length) * bytes);
  }
  return TileKeep::Copied;
}

} // namespace

void keepUntouchedSamples(PixelPlane& converted, const PixelPlane& original, const DataChannel& untouched)
{
  const QSize size = converted.size();
  const DataStorage::ChannelSet host = converted.channels();
  if (size.isEmpty() || original.size() != size || untouched.size() != size ||
      untouched.type() != DataStorage::ElementTypes::UInt8 || original.channels() != host || host == 0)
    return;
  std::vector<KeptPair> kept;
  for (ChannelId id = host.first(); id >= 0; id = host.next(id)) {
    if (converted.channelType(id) != original.channelType(id))
      return;
    kept.emplace_back(converted.writableChannel(id), original.channel(id));
  }

  // The channels were made writable above, on this thread: the tiles are
  // independent then, each copied by the thread that takes it. Whole tiles
  // are shared afterwards in runs, one hold of the slot locks per run
  // instead of one per tile and thread.
  constexpr unsigned kTilesPerTake = 8;
  const unsigned tiles = unsigned(untouched.tileCount());
  std::vector<TileKeep> what(tiles, TileKeep::None);
  const unsigned threads = takesThreads(tiles, kTilesPerTake, DataStorage::tileWorkerCount());
  ParallelTakes(tiles, kTilesPerTake, threads, [&](unsigned, Takes& takes) {
    std::vector<KeptRun> runs;
    runs.reserve(std::size_t(DataChannel::TileElements) / 2);
    for (unsigned n, end; takes.next(n, end);)
      for (; n < end; ++n)
        what[n] = keepTile(int(n), untouched, kept, runs);
  });
  for (unsigned n = 0; n < tiles;) {
    unsigned end = n;
    while (end < tiles && what[end] == TileKeep::Whole)
      ++end;
    if (end == n) {
      ++n;
      continue;
    }
    for (const auto& pair : kept)
      pair.first->shareTiles(int(n), *pair.second, int(n), int(end - n));
    n = end;
  }
}

bool writeResultToHost(DataStorage::DataPyramid& result, const UntouchedPixels& untouched)
{
  const PixelFormat format = Glue::hostPixelFormat(false);
  if (format.isEmpty())
    return false;
  const Detail::RectT<int> whole = Glue::hostImageRect();
  // A composite that is missing or not the host's size would overwrite the
  // host's image with blank or shifted pixels: nothing is written then.
  const QSize size = result.size();
  if (result.levelCount() == 0 || size != QSize(whole.width(), whole.height()))
    return false;
  PixelPlane plane(format, size, Glue::hostColorProfile());
  plane.convertFromPyramid(result, PixelPlane::Rect(0, 0, size.width(), size.height()), PixelPlane::Point(0, 0));
  if (untouched.hostImage && untouched.untouched)
    keepUntouchedSamples(plane, *untouched.hostImage, *untouched.untouched);
  return putImageToHost(plane, whole);
}

void showHostWait(bool waiting)
{
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!application || QThread::currentThread() != application->thread())
    return;
  // The platform sends a changed cursor to the display at once, so it shows
  // while the main thread still waits.
  if (waiting)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

} // namespace Plugin
} // namespace Orbel
