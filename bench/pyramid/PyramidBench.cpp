// Levels 1 and 3 of an 8192 x 8192 8-bit Red, Green, Blue, Alpha pyramid
// read through Level::getData into interleaved Blue, Green, Red, Alpha rows:
// cold (every tile derived on the way: level 3 goes through levels 1 and 2)
// and warm (derived already, only interleaved), beside pixman scaling the
// same image, interleaved as a8r8g8b8, by 1/2 and 1/8 with its bilinear
// filter. One thread on both sides.

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"

#include "../support/NoisePlane.h"
#include "../support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kSide = 8192;

// The pyramid derives on the calling thread alone, as pixman scales.
struct OneThread
{
  OneThread() { setTileWorkers(1); }
  ~OneThread() { setTileWorkers(0); }
};

const PixelPlane& image()
{
  static const PixelPlane plane = [] {
    PixelPlane p(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kSide, kSide));
    HalvaneBench::fillWithNoise(p, 0x9E3779B97F4A7C15ull);
    return p;
  }();
  return plane;
}

void read(benchmark::State& state, int level, bool cold)
{
  const OneThread alone;
  const PixelPlane& plane = image();
  const int side = kSide >> level;
  std::vector<unsigned char> buffer(std::size_t(side) * std::size_t(side) * 4);
  const PixelFormat bgra = PixelFormat::makeBGRA8();
  std::unique_ptr<DataPyramid> pyramid(new DataPyramid(plane));
  if (!cold)
    pyramid->level(level).getData(Rect(0, 0, side, side), buffer.data(), 0, bgra);
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      pyramid.reset(new DataPyramid(plane)); // shares level 0; nothing derived
      state.ResumeTiming();
    }
    pyramid->level(level).getData(Rect(0, 0, side, side), buffer.data(), 0, bgra);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * side * side * 4);
}

void BM_PyramidLevel1Cold(benchmark::State& state) { read(state, 1, true); }
void BM_PyramidLevel1Warm(benchmark::State& state) { read(state, 1, false); }
void BM_PyramidLevel3Cold(benchmark::State& state) { read(state, 3, true); }
void BM_PyramidLevel3Warm(benchmark::State& state) { read(state, 3, false); }

// The same pixels interleaved once (outside the timing) for pixman.
std::uint32_t* interleaved()
{
  static std::uint32_t* bits = [] {
    auto* b = static_cast<std::uint32_t*>(std::aligned_alloc(64, std::size_t(kSide) * kSide * 4));
    DataPyramid pyramid(image());
    pyramid.level(0).getData(Rect(0, 0, kSide, kSide), b, 0, PixelFormat::makeBGRA8());
    return b;
  }();
  return bits;
}

void pixmanScale(benchmark::State& state, int level)
{
  const int side = kSide >> level;
  std::vector<std::uint32_t> out(std::size_t(side) * std::size_t(side));
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, interleaved(), kSide * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, side, side, out.data(), side * 4);
  pixman_transform_t t;
  pixman_transform_init_scale(&t, pixman_int_to_fixed(1 << level), pixman_int_to_fixed(1 << level));
  pixman_image_set_transform(src, &t);
  pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, side, side);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * side * side * 4);
}

void BM_PixmanBilinearHalf(benchmark::State& state) { pixmanScale(state, 1); }
void BM_PixmanBilinearEighth(benchmark::State& state) { pixmanScale(state, 3); }

} // namespace

BENCHMARK(BM_PyramidLevel1Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidLevel1Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanBilinearHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidLevel3Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidLevel3Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanBilinearEighth)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  return HalvaneBench::runWithRatios(argc, argv,
                                     {{"level 1 cold / pixman bilinear 1/2", "BM_PyramidLevel1Cold", "BM_PixmanBilinearHalf"},
                                      {"level 1 warm / pixman bilinear 1/2", "BM_PyramidLevel1Warm", "BM_PixmanBilinearHalf"},
                                      {"level 3 cold / pixman bilinear 1/8", "BM_PyramidLevel3Cold",
                                       "BM_PixmanBilinearEighth"},
                                      {"level 3 warm / pixman bilinear 1/8", "BM_PyramidLevel3Warm",
                                       "BM_PixmanBilinearEighth"}});
}
