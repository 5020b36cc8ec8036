#include "filters/halvane/render/UntouchedPixels.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "worker/ParallelFor.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using DataStorage::DataChannel;
namespace Ids = DataStorage::ChannelIds;
namespace Types = DataStorage::ElementTypes;

// A float alpha channel of the size, or null.
const DataChannel* alphaOf(const DataStorage::PixelPlane& plane, const QSize& size)
{
  if (plane.size() != size || plane.channelType(Ids::Alpha) != Types::Float32)
    return nullptr;
  return plane.channel(Ids::Alpha);
}

using TileMarks = std::array<std::uint8_t, DataChannel::TileElements>;
using ComparedPair = std::pair<const DataChannel*, const DataChannel*>;
constexpr int kMarkRow = DataChannel::TileSize;

// 0xff in each byte whose two 32-bit elements hold the same bits, for 16
// elements: the bits are compared, so +0 and -0 differ and equal NaN
// patterns match, as a byte compare of the samples decides.
inline __m128i sameBits16(const unsigned char* a, const unsigned char* b)
{
  const auto* pa = reinterpret_cast<const __m128i*>(a);
  const auto* pb = reinterpret_cast<const __m128i*>(b);
  const __m128i e0 = _mm_cmpeq_epi32(_mm_loadu_si128(pa), _mm_loadu_si128(pb));
  const __m128i e1 = _mm_cmpeq_epi32(_mm_loadu_si128(pa + 1), _mm_loadu_si128(pb + 1));
  const __m128i e2 = _mm_cmpeq_epi32(_mm_loadu_si128(pa + 2), _mm_loadu_si128(pb + 2));
  const __m128i e3 = _mm_cmpeq_epi32(_mm_loadu_si128(pa + 3), _mm_loadu_si128(pb + 3));
  return _mm_packs_epi16(_mm_packs_epi32(e0, e1), _mm_packs_epi32(e2, e3));
}

// 0xff in each byte where both float alphas compare equal to 0 (-0 too).
inline __m128i bothClear16(const float* a, const float* b)
{
  const __m128 zero = _mm_setzero_ps();
  __m128i q[4];
  for (int k = 0; k < 4; ++k)
    q[k] = _mm_castps_si128(_mm_and_ps(_mm_cmpeq_ps(_mm_loadu_ps(a + 4 * k), zero),
                                       _mm_cmpeq_ps(_mm_loadu_ps(b + 4 * k), zero)));
  return _mm_packs_epi16(_mm_packs_epi32(q[0], q[1]), _mm_packs_epi32(q[2], q[3]));
}

// Clears the marks of the valid area's elements whose bits differ between
// the two tiles, from row `from` of the valid area on; marks outside it are
// left as they are.
void clearChanged(TileMarks& own, const unsigned char* before, const unsigned char* after, int bytes,
                  const Orbel::Detail::RectT<int>& valid, int from)
{
  // Valid areas start at a tile's left edge.
  const int width = valid.width();
  if (bytes != 4) {
    for (int y = from; y < valid.bottom; ++y)
      for (int i = (y & (kMarkRow - 1)) * kMarkRow, end = i + width; i < end; ++i)
        if (std::memcmp(before + i * bytes, after + i * bytes, std::size_t(bytes)) != 0)
          own[std::size_t(i)] = 0;
    return;
  }
  // Elements past the valid width keep their marks through `keep`.
  alignas(16) std::uint8_t keep[kMarkRow] = {};
  std::memset(keep + width, 0xff, std::size_t(kMarkRow - width));
  const int groups = (width + 15) / 16;
  for (int y = from; y < valid.bottom; ++y) {
    const int row = (y & (kMarkRow - 1)) * kMarkRow;
    for (int g = 0; g < groups; ++g) {
      const int i = row + 16 * g;
      auto* marks = reinterpret_cast<__m128i*>(own.data() + i);
      const __m128i same = _mm_or_si128(sameBits16(before + 4 * i, after + 4 * i),
                                        _mm_load_si128(reinterpret_cast<const __m128i*>(keep + 16 * g)));
      _mm_storeu_si128(marks, _mm_and_si128(_mm_loadu_si128(marks), same));
    }
  }
}

// The first row of the valid area where the two tiles' bits differ, or
// valid.bottom when they hold the same bits there. Most tiles the effect
// left alone are equal throughout: one compare of the whole tile settles
// them at the speed of the C library's wide loop.
int firstChangedRow(const unsigned char* before, const unsigned char* after, int bytes,
                    const Orbel::Detail::RectT<int>& valid)
{
  const std::size_t rowBytes = std::size_t(kMarkRow) * std::size_t(bytes);
  const std::size_t used = std::size_t(valid.width()) * std::size_t(bytes);
  const int top = valid.top & ~(kMarkRow - 1);
  if (valid.width() == kMarkRow && valid.height() == kMarkRow &&
      std::memcmp(before, after, rowBytes * std::size_t(kMarkRow)) == 0)
    return valid.bottom;
  for (int y = valid.top; y < valid.bottom; ++y) {
    const std::size_t at = std::size_t(y - top) * rowBytes;
    if (std::memcmp(before + at, after + at, used) != 0)
      return y;
  }
  return valid.bottom;
}

// Whether the tile's elements are all one byte value, and which.
bool uniformMarks(const TileMarks& own, std::uint8_t& value)
{
  const __m128i first = _mm_set1_epi8(char(own[0]));
  __m128i same = _mm_set1_epi8(-1);
  for (std::size_t i = 0; i < own.size(); i += 16) {
    const __m128i marks = _mm_loadu_si128(reinterpret_cast<const __m128i*>(own.data() + i));
    same = _mm_and_si128(same, _mm_cmpeq_epi8(marks, first));
  }
  value = own[0];
  return _mm_movemask_epi8(same) == 0xffff;
}

// The tiles of one take lie along one tile row, so that each input
// channel's tiles of it are held by one block read (a cursor per tile
// would take each channel's slot lock and change a count per tile, which
// costs more than comparing a tile the light left alone).
constexpr int kTilesPerTake = 8;

// One thread's readers of the inputs.
class TakeReader
{
public:
  TakeReader(const std::vector<ComparedPair>& compared, const DataChannel* light, const DataChannel* dust)
    : light_(light), dust_(dust), lightBlock_(light), dustBlock_(dust), lightTile_(light), dustTile_(dust)
  {
    for (const ComparedPair& pair : compared)
      pairs_.push_back(std::make_unique<PairReader>(pair));
  }

  // The samples' tiles are held only once a tile of the take needs them:
  // a take the light left alone reads nothing but the layers' records.
  void open(int tileX, int tileY, int across)
  {
    tileX_ = tileX, tileY_ = tileY, across_ = across;
    pairsOpen_ = false;
    if (light_ && dust_) {
      lightBlock_.open(tileX, tileY, across, 1);
      dustBlock_.open(tileX, tileY, across, 1);
    }
  }

  // Marks tile (tileX, tileY), number n, of the channel.
  void mark(DataChannel& untouched, int tileX, int tileY, int n, TileMarks& own);

private:
  struct PairReader
  {
    explicit PairReader(const ComparedPair& pair)
      : bytes(pair.first->elementSize()), before(pair.first), after(pair.second), beforeTile(pair.first),
        afterTile(pair.second)
    {
    }
    const int bytes;
    DataChannel::TileBlockRead before, after;
    // The elements of a constant tile, where they must be read.
    DataChannel::TileReadOnly beforeTile, afterTile;
  };

  // The tile's elements: from the block, or for a constant tile through the
  // cursor, which gives the pool tile that holds its value.
  static const unsigned char* elements(const DataChannel::TileBlockRead& block, DataChannel::TileReadOnly& cursor,
                                       int tileX, int tileY, int n)
  {
    if (const unsigned char* data = block.data(tileX, tileY))
      return data;
    cursor.switchTo(n);
    return cursor.data();
  }
  // Whether a constant alpha tile's value is 0 (+0 or -0).
  static bool clearValue(const DataChannel::TileBlockRead& block, int tileX, int tileY)
  {
    float value;
    std::memcpy(&value, block.value(tileX, tileY), sizeof value);
    return value == 0.0f;
  }

  void openPairs()
  {
    if (pairsOpen_)
      return;
    pairsOpen_ = true;
    for (auto& pair : pairs_) {
      pair->before.open(tileX_, tileY_, across_, 1);
      pair->after.open(tileX_, tileY_, across_, 1);
    }
  }

  const DataChannel* light_;
  const DataChannel* dust_;
  int tileX_ = 0, tileY_ = 0, across_ = 0;
  bool pairsOpen_ = false;
  std::vector<std::unique_ptr<PairReader>> pairs_;
  DataChannel::TileBlockRead lightBlock_, dustBlock_;
  DataChannel::TileReadOnly lightTile_, dustTile_;
};

void TakeReader::mark(DataChannel& untouched, int tileX, int tileY, int n, TileMarks& own)
{
  static const std::uint8_t kOwn = 255;
  const bool lightConstant = light_ && dust_ && !lightBlock_.data(tileX, tileY);
  const bool dustConstant = light_ && dust_ && !dustBlock_.data(tileX, tileY);
  // Neither layer covers any of the tile: every mark is set, whatever the
  // samples hold.
  if (lightConstant && dustConstant && clearValue(lightBlock_, tileX, tileY) && clearValue(dustBlock_, tileX, tileY)) {
    untouched.setTileUniform(n, &kOwn);
    return;
  }
  openPairs();
  const Orbel::Detail::RectT<int> valid = untouched.tileValidRect(n);
  bool filled = false;
  for (auto& pair : pairs_) {
    const unsigned char* before = pair->before.data(tileX, tileY);
    const unsigned char* after = pair->after.data(tileX, tileY);
    if (before == after &&
        (before || std::memcmp(pair->before.value(tileX, tileY), pair->after.value(tileX, tileY),
                               std::size_t(pair->bytes)) == 0))
      continue; // one tile, or one value: the same bits
    before = elements(pair->before, pair->beforeTile, tileX, tileY, n);
    after = elements(pair->after, pair->afterTile, tileX, tileY, n);
    const int from = firstChangedRow(before, after, pair->bytes, valid);
    if (from == valid.bottom)
      continue;
    if (!filled) {
      own.fill(255);
      filled = true;
    }
    clearChanged(own, before, after, pair->bytes, valid, from);
  }
  if (!filled) {
    untouched.setTileUniform(n, &kOwn); // no sample changed
    return;
  }
  // Where neither layer covers a pixel, its mark is set again; a layer
  // whose tile is constant and not 0 covers every pixel of it.
  if (light_ && dust_ && !(lightConstant && !clearValue(lightBlock_, tileX, tileY)) &&
      !(dustConstant && !clearValue(dustBlock_, tileX, tileY))) {
    const auto* lightAlpha = reinterpret_cast<const float*>(elements(lightBlock_, lightTile_, tileX, tileY, n));
    const auto* dustAlpha = reinterpret_cast<const float*>(elements(dustBlock_, dustTile_, tileX, tileY, n));
    for (int i = 0; i < DataChannel::TileElements; i += 16) {
      auto* marks = reinterpret_cast<__m128i*>(own.data() + i);
      _mm_storeu_si128(marks, _mm_or_si128(_mm_loadu_si128(marks), bothClear16(lightAlpha + i, dustAlpha + i)));
    }
  }
  std::uint8_t value;
  if (uniformMarks(own, value)) {
    untouched.setTileUniform(n, &value);
    return;
  }
  DataChannel::TileReadWrite out(&untouched, n, DataChannel::QuickTest, DataChannel::Access::Overwrite);
  std::memcpy(out.data(), own.data(), own.size());
}

} // namespace

DataChannel UntouchedPixels(const HalvaneFields& filter)
{
  const QSize size = filter.cachePlane.size();
  DataChannel untouched(size, Types::UInt8);
  const DataStorage::ChannelSet ids = filter.cachePlane.channels();
  if (size.isEmpty() || filter.resultPlane.size() != size || filter.resultPlane.channels() != ids || ids == 0)
    return untouched;
  std::vector<ComparedPair> compared;
  for (int id = ids.first(); id >= 0; id = ids.next(id)) {
    if (filter.cachePlane.channelType(id) != filter.resultPlane.channelType(id))
      return untouched;
    compared.emplace_back(filter.cachePlane.channel(id), filter.resultPlane.channel(id));
  }
  // Outside Pass Through the light layer is the light alone, so its alpha
  // is its coverage; in Pass Through it holds what lies under the light too.
  const LightEffect& effect = filter.renderedEffect;
  const bool byCoverage = effect.showBackground && effect.layerMode != kBlendPassThrough;
  const DataChannel* light = byCoverage ? alphaOf(filter.lightPlane, size) : nullptr;
  const DataChannel* dust = byCoverage ? alphaOf(filter.dustPlane, size) : nullptr;

  // Tiles are independent: each is marked by one thread, whichever takes
  // it. A take is a run of tiles along a tile row.
  const int across = untouched.tilesPerRow();
  const unsigned perRow = unsigned((across + kTilesPerTake - 1) / kTilesPerTake);
  const unsigned takeCount = perRow * unsigned(untouched.tilesPerColumn());
  const unsigned threads = takesThreads(takeCount, 1, DataStorage::tileWorkerCount());
  ParallelTakes(takeCount, 1, threads, [&](unsigned, Takes& takes) {
    TileMarks own;
    TakeReader reader(compared, light, dust);
    for (unsigned take, end; takes.next(take, end);) {
      const int tileY = int(take / perRow), x0 = int(take % perRow) * kTilesPerTake;
      const int x1 = std::min(x0 + kTilesPerTake, across);
      reader.open(x0, tileY, x1 - x0);
      for (int tileX = x0; tileX < x1; ++tileX)
        reader.mark(untouched, tileX, tileY, untouched.tileNumber(tileX, tileY), own);
    }
  });
  return untouched;
}

} // namespace Orbel::Document::Filters::ns_Halvane
