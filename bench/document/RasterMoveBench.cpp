// A 4096 x 4096 8-bit Red, Green, Blue, Alpha raster layer covering the
// document moved by (10, 0) (every pixel copied to an unaligned place) and by
// (64, 0) (whole tiles shared), beside memcpy of the same 64 MiB. One thread.

#include "datastorage/PixelPlane.h"
#include "document/layers/RasterLayer.h"

#include <benchmark/benchmark.h>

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
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
