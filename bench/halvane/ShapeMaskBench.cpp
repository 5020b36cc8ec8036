// The star-dust mask post-passes and the mask pair the first dab of a stroke
// waits for.
//
// Blur: gaussianBlurRecursive and gaussianBlurDirect over a 600 x 600 grid
// of doubles at sigma 1 and 5, beside pixman compositing a 600 x 600 a8
// image through PIXMAN_FILTER_CONVOLUTION with the same kernel (its outer
// product: pixman's filter is two-dimensional). One channel on one thread
// each; pixman reads and writes bytes where the blur works on doubles.
//
// Pair: ShapeMaskCache with the cache off builds the small and the full mask
// at BaseSize 100 for the ring 2 heart, rose and wide rose; the counter
// "msPerPair" is set beside the budget of 200 ms.

#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/stardust/MaskFilter.h"
#include "filters/halvane/stardust/ShapeMask.h"
#include "filters/halvane/stardust/ShapeMaskCache.h"
#include "worker/GaussianKernel.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace Orbel::Document::Filters::ns_Halvane;

constexpr int kSide = 600;

std::vector<double> randomGrid() {
  std::vector<double> g(std::size_t(kSide) * kSide);
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  for (double& v : g)
    v = dist(rng);
  return g;
}

void BM_BlurRecursive(benchmark::State& state) {
  const float sigma = float(state.range(0));
  const std::vector<double> src = randomGrid();
  std::vector<double> dst(src.size());
  std::vector<float> scratch(src.size());
  const bool run = true;
  for (auto _ : state) {
    gaussianBlurRecursive(kSide, kSide, src.data(), kSide, dst.data(), kSide, sigma, run, scratch.data(), nullptr,
                          false, -1);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSide * kSide);
}

void BM_BlurDirect(benchmark::State& state) {
  const float sigma = float(state.range(0));
  const std::vector<double> src = randomGrid();
  std::vector<double> dst(src.size());
  std::vector<float> scratch(src.size());
  std::vector<float> kernel;
  Orbel::makeGaussianKernel(kernel, 255, sigma);
  const bool run = true;
  for (auto _ : state) {
    gaussianBlurDirect(kSide, kSide, src.data(), kSide, dst.data(), kSide, run, scratch.data(), kernel, nullptr, -1);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSide * kSide);
}

void BM_PixmanConvolution(benchmark::State& state) {
  const float sigma = float(state.range(0));
  std::vector<float> kernel;
  Orbel::makeGaussianKernel(kernel, 255, sigma);
  const int n = int(kernel.size());
  std::vector<pixman_fixed_t> params(std::size_t(2 + n * n));
  params[0] = pixman_int_to_fixed(n);
  params[1] = pixman_int_to_fixed(n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      params[std::size_t(2 + y * n + x)] = pixman_double_to_fixed(double(kernel[std::size_t(y)]) * kernel[std::size_t(x)]);

  const int stride = (kSide + 3) & ~3;
  std::vector<std::uint32_t> srcBits(std::size_t(stride) * kSide / 4), dstBits(srcBits.size());
  std::mt19937 rng(5);
  for (std::uint32_t& v : srcBits)
    v = rng();
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8, kSide, kSide, srcBits.data(), stride);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8, kSide, kSide, dstBits.data(), stride);
  pixman_image_set_filter(src, PIXMAN_FILTER_CONVOLUTION, params.data(), int(params.size()));
  pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
    benchmark::DoNotOptimize(dstBits.data());
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSide * kSide);
}

void BM_MaskPair(benchmark::State& state) {
  // The generators log a line per mask.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  HalvaneFields filter;
  StarDustParams params;
  params.BaseSize = 100;
  params.DustType = int(state.range(0));
  params.HeartRing = kRingGlow;
  params.HeartCreamy = 0.5;
  params.HeartPattern = 4;
  params.HeartCurves = 0.0;
  Orbel::MatrixDynamic<double> small, full;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ShapeMaskCache(filter, params, small, full, false);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(full.data);
  }
  state.counters["msPerPair"] = 1000.0 * seconds / double(state.iterations());
  state.counters["budgetMs"] = 200.0;
  state.counters["fullSide"] = full.width;
}

} // namespace

BENCHMARK(BM_BlurRecursive)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlurDirect)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanConvolution)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskPair)
    ->ArgName("dustType")
    ->Arg(kDustHeart)
    ->Arg(kDustRose)
    ->Arg(kDustRoseWide)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
