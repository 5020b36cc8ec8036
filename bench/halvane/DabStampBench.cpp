// 10,000 soft dabs (radius 50, hardness 0.5) along a wave across a
// 4096 x 4096 unsigned 16-bit coverage channel, beside pixman compositing a
// solid through an a8 mask of the same dab (the kernel's top byte) onto an
// a8 destination of the same size with PIXMAN_OP_OVER: the same union rule
// in 8 bits, whole-pixel positions. One thread each; the counter is dabs
// per second.
//
// The filter hands strokeRegion on and empties it when it commits a pen
// event's area; the main case does that every 8 dabs. "WholeStroke" keeps
// all 10,000 areas in the list: the areas are cut to each dab's rectangle,
// so they seldom merge and every add walks a longer list.

#include "datastorage/DataChannel.h"
#include "filters/halvane/BrushStamp.h"
#include "filters/halvane/HalvaneFields.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace Orbel::Document::Filters::ns_Halvane;

constexpr int kSide = 4096;
constexpr int kDabs = 10000;
constexpr float kRadius = 50.0f;
constexpr float kHardness = 0.5f;

struct Point {
  float x, y;
};

std::vector<Point> path() {
  std::vector<Point> p(kDabs);
  for (int i = 0; i < kDabs; ++i) {
    const double t = double(i) / kDabs;
    p[size_t(i)] = {float(100.0 + 3896.0 * t), float(2048.0 + 1500.0 * std::sin(t * 6.283185307179586 * 3.0))};
  }
  return p;
}

void BM_StampMaskDab(benchmark::State& state) {
  const int commitEvery = int(state.range(0));
  const std::vector<Point> points = path();
  for (auto _ : state) {
    state.PauseTiming();
    HalvaneFields filter;
    Orbel::DataStorage::DataChannel coverage(QSize(kSide, kSide), -2);
    state.ResumeTiming();
    int sinceCommit = 0;
    for (const Point& p : points) {
      StampMaskDab(filter, coverage, p.x, p.y, kRadius, kHardness);
      if (++sinceCommit == commitEvery) {
        filter.strokeRegion = Orbel::RectList();
        sinceCommit = 0;
      }
    }
    benchmark::DoNotOptimize(filter.strokeBounds);
  }
  state.counters["dabs"] = benchmark::Counter(double(kDabs) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PixmanOverA8(benchmark::State& state) {
  const std::vector<Point> points = path();
  BrushStamp stamp;
  BuildDabKernel(stamp, kHardness * kRadius, kRadius);
  const int n = stamp.kernelWidth;
  const int maskStride = (n + 3) & ~3;
  std::vector<uint32_t> maskBits(size_t(maskStride) * n / 4 + 1);
  auto* maskBytes = reinterpret_cast<uint8_t*>(maskBits.data());
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      maskBytes[size_t(y) * maskStride + x] = uint8_t(stamp.kernel[size_t(y) * n + x] >> 8);
  pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, n, n, maskBits.data(), maskStride);
  const pixman_color_t white = {0xffff, 0xffff, 0xffff, 0xffff};
  pixman_image_t* solid = pixman_image_create_solid_fill(&white);
  std::vector<uint32_t> dstBits(size_t(kSide) * kSide / 4);
  for (auto _ : state) {
    state.PauseTiming();
    std::fill(dstBits.begin(), dstBits.end(), 0u);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8, kSide, kSide, dstBits.data(), kSide);
    state.ResumeTiming();
    for (const Point& p : points)
      pixman_image_composite32(PIXMAN_OP_OVER, solid, mask, dst, 0, 0, 0, 0, int(std::floor(p.x)) - n / 2,
                               int(std::floor(p.y)) - n / 2, n, n);
    benchmark::DoNotOptimize(dstBits.data());
    state.PauseTiming();
    pixman_image_unref(dst);
    state.ResumeTiming();
  }
  pixman_image_unref(solid);
  pixman_image_unref(mask);
  state.counters["dabs"] = benchmark::Counter(double(kDabs) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_StampMaskDab)->ArgName("commitEvery")->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampMaskDab)->Name("BM_StampMaskDab/WholeStroke")->Arg(kDabs + 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverA8)->Unit(benchmark::kMillisecond);
