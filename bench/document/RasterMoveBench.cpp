// A 4096 x 4096 8-bit Red, Green, Blue, Alpha raster layer covering the
// document moved by (10, 0) (every pixel copied to an unaligned place) and by
// (64, 0) (whole tiles shared), beside memcpy of the same 64 MiB. One thread.
// The move's join kernel is also measured alone, over the same source blocks
// in the move's order, and in the cache.

#include "datastorage/PixelPlane.h"
#include "datastorage/TileJoin.h"
#include "document/layers/RasterLayer.h"

#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace Orbel;
using namespace Orbel::DataStorage;
using Orbel::Document::RasterLayer;
using Orbel::Document::Rect;

constexpr int kSide = 4096;

PixelPlane::ptr_t noisyPlane()
{
  auto plane = make_ptr<PixelPlane>(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kSide, kSide));
  std::uint64_t s = 88172645463325252ull;
  for (ChannelId id = plane->channels().first(); id != -1; id = plane->channels().next(id)) {
    DataChannel* c = plane->writableChannel(id);
    for (int n = 0; n < c->tileCount(); ++n) {
      DataChannel::TileReadWrite w(c, n);
      auto* words = reinterpret_cast<std::uint64_t*>(w.data());
      for (int i = 0; i < DataChannel::TileElements / 8; ++i) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        words[i] = s | 0x0101010101010101ull; // no zero Alpha: the content is the whole plane
      }
    }
  }
  return plane;
}

void moveLayer(benchmark::State& state, int dx)
{
  const PixelPlane::ptr_t source = noisyPlane();
  const QSize document(kSide, kSide);
  for (auto _ : state) {
    state.PauseTiming();
    RasterLayer::ptr_t layer = make_ptr<RasterLayer>();
    layer->SetPlane(source);
    layer->SetBounds(Rect(0, 0, kSide, kSide), true);
    state.ResumeTiming();
    layer->MoveBy(QPoint(dx, 0), document, 0);
    benchmark::DoNotOptimize(&layer->Plane());
    state.PauseTiming();
    layer.reset(); // the moved plane is freed outside the timing
    state.ResumeTiming();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kSide * kSide * 4);
}

void BM_RasterMoveBy10(benchmark::State& state)
{
  moveLayer(state, 10);
}

void BM_RasterMoveBy64SharesTiles(benchmark::State& state)
{
  moveLayer(state, 64);
}

// The kernel's calls for the move by (10, 0): each destination tile of a
// whole column (1 to 63 of a row, 63 of every 64) joined from the source
// tiles on its left and right, the channels side by side, each tile row
// fenced, reading ahead as the copy does; the destination is another
// plane's blocks, written in place. Nothing is looked up, held or tested:
// the floor of BM_RasterMoveBy10. tiles < 64: the first tiles of a row of
// one channel again and again, stored plainly, in the cache.
struct JoinCall
{
  unsigned char* destination;
  TileJoin::JoinSources sources;
};

void moveJoinKernel(benchmark::State& state, int tiles)
{
  const PixelPlane::ptr_t source = noisyPlane();
  const PixelPlane::ptr_t target = noisyPlane();
  constexpr int kDx = 10;
  constexpr int kColumns = kSide / 64;
  const bool inCache = tiles < kColumns;
  TileJoin::JoinPlan plan = TileJoin::planFor(1, kDx, 0);
  plan.stream = !inCache;
  const TileJoin::JoinTileFn join = TileJoin::kernelFor(plan);
  const int rows = inCache ? 1 : kColumns;
  const int channels = inCache ? 1 : 4;
  std::vector<JoinCall> calls;
  for (int ty = 0; ty < rows; ++ty) {
    std::vector<std::vector<const unsigned char*>> from(4);
    std::vector<std::vector<unsigned char*>> to(4);
    int k = 0;
    for (ChannelId id = source->channels().first(); id != -1 && k < channels; id = source->channels().next(id), ++k) {
      const DataChannel& s = *source->channel(id);
      DataChannel& d = *target->writableChannel(id);
      for (int tx = 0; tx < tiles; ++tx) {
        const DataChannel::TileReadOnly r(&s, s.tileNumber(tx, ty));
        const DataChannel::TileReadWrite w(&d, d.tileNumber(tx, ty));
        from[std::size_t(k)].push_back(r.data());
        to[std::size_t(k)].push_back(w.data());
      }
    }
    for (int tx = 1; tx < tiles; ++tx)
      for (int c = 0; c < channels; ++c) {
        const std::vector<const unsigned char*>& f = from[std::size_t(c)];
        JoinCall call{to[std::size_t(c)][std::size_t(tx)], {}};
        call.sources.tile[0] = f[std::size_t(tx - 1)];
        call.sources.tile[1] = f[std::size_t(tx)];
        if (tx + TileJoin::kAhead < tiles)
          call.sources.ahead[0] = f[std::size_t(tx + TileJoin::kAhead)];
        calls.push_back(call);
      }
  }
  const std::size_t perRow = std::size_t(kColumns - 1) * std::size_t(channels);
  const std::size_t total = std::size_t(kColumns - 1) * std::size_t(kColumns) * 4;
  for (auto _ : state) {
    for (std::size_t done = 0; done < total;)
      for (std::size_t i = 0; i < calls.size(); ++i) {
        join(calls[i].destination, calls[i].sources, plan);
        ++done;
        if (!inCache && (i + 1) % perRow == 0)
          _mm_sfence();
      }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(total) * DataChannel::TileElements);
}

void BM_RasterMoveJoinKernel(benchmark::State& state)
{
  moveJoinKernel(state, kSide / 64);
}

void BM_RasterMoveJoinKernelInCache(benchmark::State& state)
{
  moveJoinKernel(state, 32); // 256 KiB of source and target blocks
}

void BM_Memcpy(benchmark::State& state)
{
  const std::size_t n = std::size_t(kSide) * kSide * 4;
  std::vector<std::uint8_t> source(n, 7), target(n + 10 * 4, 0);
  for (auto _ : state) {
    std::memcpy(target.data() + 10 * 4, source.data(), n);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(n));
}

} // namespace

BENCHMARK(BM_RasterMoveBy10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterMoveBy64SharesTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterMoveJoinKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterMoveJoinKernelInCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
