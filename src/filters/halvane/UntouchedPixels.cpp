#include "filters/halvane/UntouchedPixels.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/Halvane.h"
#include "datastorage/TileWorkers.h"
#include "filters/halvane/HalvaneFields.h"
#include "worker/ParallelFor.h"

#include <emmintrin.h>

#include <array>
#include <cstdint>
#include <cstring>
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
// the two tiles; marks outside it are left as they are.
void clearChanged(TileMarks& own, const unsigned char* before, const unsigned char* after, int bytes,
                  const Orbel::Detail::RectT<int>& valid)
{
  // Valid areas start at a tile's left edge.
  const int width = valid.width();
  if (bytes != 4) {
    for (int y = valid.top; y < valid.bottom; ++y)
      for (int i = (y & (kMarkRow - 1)) * kMarkRow, end = i + width; i < end; ++i)
        if (std::memcmp(before + i * bytes, after + i * bytes, std::size_t(bytes)) != 0)
          own[std::size_t(i)] = 0;
    return;
  }
  // Elements past the valid width keep their marks through `keep`.
  alignas(16) std::uint8_t keep[kMarkRow] = {};
  std::memset(keep + width, 0xff, std::size_t(kMarkRow - width));
  const int groups = (width + 15) / 16;
  for (int y = valid.top; y < valid.bottom; ++y) {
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

void markTile(DataChannel& untouched, int n, const std::vector<ComparedPair>& compared, const DataChannel* light,
              const DataChannel* dust, TileMarks& own)
{
  const Orbel::Detail::RectT<int> valid = untouched.tileValidRect(n);
  own.fill(255);
  for (const auto& pair : compared) {
    DataChannel::TileReadOnly before(pair.first, n), after(pair.second, n);
    if (before.tile() == after.tile())
      continue; // one tile, the same bits
    clearChanged(own, before.data(), after.data(), pair.first->elementSize(), valid);
  }
  if (light && dust) {
    DataChannel::TileReadOnly lightTile(light, n), dustTile(dust, n);
    const auto* lightAlpha = reinterpret_cast<const float*>(lightTile.data());
    const auto* dustAlpha = reinterpret_cast<const float*>(dustTile.data());
    for (int i = 0; i < DataChannel::TileElements; i += 16) {
      auto* marks = reinterpret_cast<__m128i*>(own.data() + i);
      _mm_storeu_si128(marks, _mm_or_si128(_mm_loadu_si128(marks), bothClear16(lightAlpha + i, dustAlpha + i)));
    }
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

  // Tiles are independent: each is marked by one thread, whichever takes it.
  constexpr unsigned kTilesPerTake = 8;
  const unsigned tiles = unsigned(untouched.tileCount());
  const unsigned threads = takesThreads(tiles, kTilesPerTake, DataStorage::tileWorkerCount());
  ParallelTakes(tiles, kTilesPerTake, threads, [&](unsigned, Takes& takes) {
    TileMarks own;
    for (unsigned n, end; takes.next(n, end);)
      for (; n < end; ++n)
        markTile(untouched, int(n), compared, light, dust, own);
  });
  return untouched;
}

} // namespace Orbel::Document::Filters::ns_Halvane

namespace Orbel::Document::Filters {

DataStorage::DataChannel Halvane::UntouchedPixels() const
{
  return ns_Halvane::UntouchedPixels(fields);
}

} // namespace Orbel::Document::Filters
