// A 4096 x 4096 8-bit channel halved by averaging and by picking, beside
// pixman's bilinear scaling of an a8 image by one half (sample points fall
// between four pixels: a 2 x 2 mean); a 2048 x 2048 channel enlarged by two
// and a 4096 x 4096 one brought down to 300 x 300 by resampleChannel,
// beside pixman's nearest-neighbour scaling of the same sizes.
//
// The channels hold random data unless the name says "Flat": a constant
// source shows the shortcut that writes its value without reading elements.

#include "datastorage/DataChannel.h"
#include "datastorage/Downsample.h"
#include "datastorage/ResampleChannel.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kSide = 4096;

struct Freer
{
  void operator()(unsigned char* p) const { std::free(p); }
};
using Block = std::unique_ptr<unsigned char, Freer>;

Block randomBlock(std::size_t bytes, unsigned seed)
{
  Block b(static_cast<unsigned char*>(std::aligned_alloc(64, (bytes + 63) & ~std::size_t(63))));
  std::mt19937 rng(seed);
  for (std::size_t i = 0; i < bytes; ++i)
    b.get()[i] = std::uint8_t(rng());
  return b;
}

DataChannel::ptr_t randomChannel(int side, unsigned seed)
{
  DataChannel::ptr_t c(new DataChannel(QSize(side, side), -1));
  std::mt19937 rng(seed);
  for (int n = 0; n < c->tileCount(); ++n) {
    DataChannel::TileReadWrite w(c.get(), n);
    for (int i = 0; i < DataChannel::TileElements; ++i)
      w.data()[i] = std::uint8_t(rng());
  }
  return c;
}

DataChannel::ptr_t flatChannel(int side)
{
  DataChannel::ptr_t c(new DataChannel(QSize(side, side), -1));
  const std::uint8_t v = 77;
  c->fill(Rect(0, 0, side, side), &v);
  return c;
}

void counters(benchmark::State& state, std::size_t sourceElements)
{
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(sourceElements));
}

void halve(benchmark::State& state, const DataChannel::ptr_t& source, bool average)
{
  const Rect src(0, 0, kSide, kSide), dst(0, 0, kSide / 2, kSide / 2);
  for (auto _ : state) {
    DataChannel destination(QSize(kSide / 2, kSide / 2), -1);
    const bool done = average ? downsampleAverage(destination, *source, dst, src)
                              : downsamplePick(destination, *source, dst, src);
    benchmark::DoNotOptimize(done);
  }
  counters(state, std::size_t(kSide) * kSide);
}

void BM_DownsampleAverage(benchmark::State& state) { halve(state, randomChannel(kSide, 1), true); }
void BM_DownsamplePick(benchmark::State& state) { halve(state, randomChannel(kSide, 2), false); }
void BM_DownsampleAverageFlat(benchmark::State& state) { halve(state, flatChannel(kSide), true); }

void resample(benchmark::State& state, const DataChannel::ptr_t& source, int dstSide)
{
  const int side = source->width();
  for (auto _ : state) {
    DataChannel destination(QSize(dstSide, dstSide), -1);
    const bool done = resampleChannel(destination, *source, Rect(0, 0, dstSide, dstSide), Rect(0, 0, side, side));
    benchmark::DoNotOptimize(done);
  }
  counters(state, std::size_t(dstSide) * dstSide);
}

void BM_ResampleEnlargeByTwo(benchmark::State& state) { resample(state, randomChannel(kSide / 2, 3), kSide); }
void BM_ResampleToThumbnail(benchmark::State& state) { resample(state, randomChannel(kSide, 4), 300); }
void BM_ResampleEnlargeByTwoFlat(benchmark::State& state) { resample(state, flatChannel(kSide / 2), kSide); }

// pixman: the same sizes on plain a8 images; the transform maps destination
// coordinates to source coordinates.
void pixmanScale(benchmark::State& state, int srcSide, int dstSide, pixman_filter_t filter, std::size_t counted)
{
  const int srcStride = (srcSide + 3) & ~3, dstStride = (dstSide + 3) & ~3;
  Block srcBits = randomBlock(std::size_t(srcStride) * srcSide, 5);
  Block dstBits = randomBlock(std::size_t(dstStride) * dstSide, 6);
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8, srcSide, srcSide,
                                                 reinterpret_cast<std::uint32_t*>(srcBits.get()), srcStride);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8, dstSide, dstSide,
                                                 reinterpret_cast<std::uint32_t*>(dstBits.get()), dstStride);
  pixman_transform_t t;
  const double scale = double(srcSide) / dstSide;
  pixman_transform_init_scale(&t, pixman_double_to_fixed(scale), pixman_double_to_fixed(scale));
  pixman_image_set_transform(src, &t);
  pixman_image_set_filter(src, filter, nullptr, 0);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, dstSide, dstSide);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  counters(state, counted);
}

void BM_PixmanBilinearHalf(benchmark::State& state)
{
  pixmanScale(state, kSide, kSide / 2, PIXMAN_FILTER_BILINEAR, std::size_t(kSide) * kSide);
}
void BM_PixmanNearestHalf(benchmark::State& state)
{
  pixmanScale(state, kSide, kSide / 2, PIXMAN_FILTER_NEAREST, std::size_t(kSide) * kSide);
}
void BM_PixmanNearestEnlargeByTwo(benchmark::State& state)
{
  pixmanScale(state, kSide / 2, kSide, PIXMAN_FILTER_NEAREST, std::size_t(kSide) * kSide);
}
void BM_PixmanNearestToThumbnail(benchmark::State& state)
{
  pixmanScale(state, kSide, 300, PIXMAN_FILTER_NEAREST, std::size_t(300) * 300);
}

} // namespace

BENCHMARK(BM_DownsampleAverage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownsamplePick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownsampleAverageFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanBilinearHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanNearestHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleEnlargeByTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleEnlargeByTwoFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanNearestEnlargeByTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleToThumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanNearestToThumbnail)->Unit(benchmark::kMillisecond);
