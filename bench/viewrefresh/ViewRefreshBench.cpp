// A 6000 x 4000 8-bit Red, Green, Blue, Alpha image in sRGB shown on an
// AdobeRGB (1998) screen, refreshed whole after a change of everything:
// - Convert: the texture source converts every tile of level 0 into the
//   screen's B, G, R, A through its cache (the view's tile conversion);
// - Derive: level 1 derived from level 0, every channel (the pyramid's
//   level derivation);
// - Derive all levels: every level derived again, every channel, after a
//   change of the whole of level 0, as the views refresh their pyramid
//   after an edit (the derived tiles before the change are replaced, so
//   the memory is recycled as in a long session).
// Each on one thread (the peer: the same work without the jobs pool) and on
// 8 threads of the pool; the pixels are the same either way (tests check).
// - Memory pass: the derivation's traffic without its work, through plain
//   buffers on the same pool and the same kind of pages as the tiles (read
//   the four source channels' bytes, write a quarter of them): how far
//   memory lets a pass of these bytes scale here.

#include "cmm/BuiltinProfiles.h"
#include "cmm/cProfile.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "gpu/TextureGrid.h"
#include "platform/PageMemory.h"
#include "worker/ParallelFor.h"

#include "../support/NoisePlane.h"
#include "../support/RatioReporter.h"

#include <QByteArray>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <memory>

namespace {

using namespace Orbel;
using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;
using Entry = Orbel::GPU::cTextureGrid::sCacheEntry;

const QSize kSize(6000, 4000);
const ChannelId kChannels[] = {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Alpha};

const PixelPlane& image()
{
  static const PixelPlane plane = [] {
    PixelPlane p(ChannelSets::RGBA, ElementTypes::UInt8, kSize, CMM::CreateSRGBProfile());
    HalvaneBench::fillWithNoise(p, 0x9E3779B97F4A7C15ull);
    return p;
  }();
  return plane;
}

CMM::cProfile::ptr_t screenProfile()
{
  QFile f(QStringLiteral(HALVANE_CMM_FIXTURES "/colord-AdobeRGB1998.icc"));
  const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  CMM::cProfile::ptr_t p(new CMM::cProfile);
  return !bytes.isEmpty() && p->LoadFromMemory(bytes.constData(), bytes.size()) ? p : CMM::cProfile::ptr_t();
}

void convert(benchmark::State& state)
{
  setTileWorkers(unsigned(state.range(0)));
  DataPyramid pyramid(image());
  const CMM::cProfile::ptr_t screen = screenProfile();
  const Entry::ptr_t held(new Entry(&pyramid));
  Entry& entry = *held;
  entry.Setup(1, ChannelSets::RGBModel, screen);
  if (!screen || entry.mode != 1) {
    state.SkipWithError("no converted cache for the pair");
    return;
  }
  RectList whole;
  whole.add(Rect(0, 0, kSize.width(), kSize.height()));
  for (auto _ : state) {
    state.PauseTiming();
    entry.Setup(1, ChannelSets::RGBModel, screen); // everything dirty again
    state.ResumeTiming();
    entry.Prepare(0, whole);
  }
  setTileWorkers(0);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSize.width() * kSize.height());
}

void derive(benchmark::State& state)
{
  setTileWorkers(unsigned(state.range(0)));
  std::unique_ptr<DataPyramid> pyramid;
  for (auto _ : state) {
    state.PauseTiming();
    pyramid.reset(new DataPyramid(image())); // shares level 0; nothing derived
    DataPyramid::Level& level = pyramid->level(1);
    state.ResumeTiming();
    for (ChannelId id : kChannels)
      level.refresh(level.rect(), id);
  }
  setTileWorkers(0);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSize.width() * kSize.height());
}

// The coarsest level first, as a view zoomed out all the way (or the
// navigator) reads it: every level on the way is derived for it; then the
// others, found current.
void refreshAll(DataPyramid& pyramid)
{
  DataPyramid::Level& coarsest = pyramid.level(pyramid.levelCount() - 1);
  for (ChannelId id : kChannels)
    coarsest.refresh(coarsest.rect(), id);
  for (int i = 1; i < pyramid.levelCount() - 1; ++i) {
    DataPyramid::Level& level = pyramid.level(i);
    for (ChannelId id : kChannels)
      level.refresh(level.rect(), id);
  }
}

void deriveAll(benchmark::State& state)
{
  setTileWorkers(unsigned(state.range(0)));
  DataPyramid pyramid(image());
  refreshAll(pyramid);
  DataPyramid::Level& base = pyramid.level(0);
  for (auto _ : state) {
    state.PauseTiming();
    base.markUpdated(base.rect(), ChannelIds::Red); // marks every channel
    state.ResumeTiming();
    refreshAll(pyramid);
  }
  setTileWorkers(0);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSize.width() * kSize.height());
}

constexpr std::size_t kRegion = std::size_t(2) << 20;

std::size_t hugeRegion(std::size_t bytes)
{
  return (bytes + kRegion - 1) & ~(kRegion - 1);
}

void memoryPass(benchmark::State& state)
{
  const std::size_t read = std::size_t(kSize.width()) * std::size_t(kSize.height()) * 4;
  const std::size_t chunk = 1 << 16; // a tile row of one channel, roughly
  // On the same kind of pages as the tiles (2 MiB regions that ask for huge
  // pages): a pass over heap pages would also measure the address
  // translation misses that the derivation does not have, and they hide
  // better on 8 threads than on one.
  static unsigned char* const source = [&] {
    auto* p = static_cast<unsigned char*>(Platform::mapAlignedPages(hugeRegion(read), kRegion));
    std::memset(p, 0x5a, read);
    return p;
  }();
  static unsigned char* const target = [&] {
    auto* p = static_cast<unsigned char*>(Platform::mapAlignedPages(hugeRegion(read / 4), kRegion));
    std::memset(p, 0, read / 4);
    return p;
  }();
  const unsigned chunks = unsigned(read / chunk);
  for (auto _ : state)
    ParallelFor(
      0, chunks,
      [](unsigned b, unsigned e) {
        for (std::size_t i = std::size_t(b) * chunk; i < std::size_t(e) * chunk; i += 64) {
          const auto* in = reinterpret_cast<const __m128i*>(source + i);
          const __m128i m = _mm_avg_epu8(_mm_avg_epu8(_mm_load_si128(in), _mm_load_si128(in + 1)),
                                         _mm_avg_epu8(_mm_load_si128(in + 2), _mm_load_si128(in + 3)));
          _mm_store_si128(reinterpret_cast<__m128i*>(target + i / 4), m);
        }
      },
      1, unsigned(state.range(0)));
  benchmark::ClobberMemory();
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSize.width() * kSize.height());
}

} // namespace

BENCHMARK(convert)->Name("ViewRefresh24MP/Convert/threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(derive)->Name("ViewRefresh24MP/Derive/threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(deriveAll)
  ->Name("ViewRefresh24MP/DeriveAllLevels/threads")
  ->Arg(1)
  ->Arg(8)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime();
BENCHMARK(memoryPass)
  ->Name("ViewRefresh24MP/MemoryPass/threads")
  ->Arg(1)
  ->Arg(8)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime();

int main(int argc, char** argv)
{
  return HalvaneBench::runWithRatios(argc, argv,
                                     {{"convert, 8 threads / 1 thread", "ViewRefresh24MP/Convert/threads/8/real_time",
                                       "ViewRefresh24MP/Convert/threads/1/real_time", true},
                                      {"derive, 8 threads / 1 thread", "ViewRefresh24MP/Derive/threads/8/real_time",
                                       "ViewRefresh24MP/Derive/threads/1/real_time", true},
                                      {"derive all levels, 8 threads / 1 thread",
                                       "ViewRefresh24MP/DeriveAllLevels/threads/8/real_time",
                                       "ViewRefresh24MP/DeriveAllLevels/threads/1/real_time", true},
                                      {"memory pass, 8 threads / 1 thread",
                                       "ViewRefresh24MP/MemoryPass/threads/8/real_time",
                                       "ViewRefresh24MP/MemoryPass/threads/1/real_time", true},
                                      {"derive / memory pass, 1 thread", "ViewRefresh24MP/Derive/threads/1/real_time",
                                       "ViewRefresh24MP/MemoryPass/threads/1/real_time", true},
                                      {"derive / memory pass, 8 threads", "ViewRefresh24MP/Derive/threads/8/real_time",
                                       "ViewRefresh24MP/MemoryPass/threads/8/real_time", true}});
}
