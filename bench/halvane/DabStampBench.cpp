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
//
// Each row of ours also runs pixman's stroke as many times in the same run
// and prints the ratio (xPixman: pixman's thread CPU time over ours).

#include "datastorage/DataChannel.h"
#include "filters/halvane/stardust/BrushStamp.h"
#include "filters/halvane/render/HalvaneFields.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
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

// pixman's stroke: the same dabs through an a8 mask of the kernel's top
// byte onto an a8 destination, PIXMAN_OP_OVER.
class PixmanStroke {
public:
  PixmanStroke() : points_(path()), dstBits_(size_t(kSide) * kSide / 4) {
    BrushStamp stamp;
    BuildDabKernel(stamp, kHardness * kRadius, kRadius);
    n_ = stamp.kernelWidth;
    const int maskStride = (n_ + 3) & ~3;
    maskBits_.resize(size_t(maskStride) * n_ / 4 + 1);
    auto* maskBytes = reinterpret_cast<uint8_t*>(maskBits_.data());
    for (int y = 0; y < n_; ++y)
      for (int x = 0; x < n_; ++x)
        maskBytes[size_t(y) * maskStride + x] = uint8_t(stamp.kernel[size_t(y) * n_ + x] >> 8);
    mask_ = pixman_image_create_bits(PIXMAN_a8, n_, n_, maskBits_.data(), maskStride);
    const pixman_color_t white = {0xffff, 0xffff, 0xffff, 0xffff};
    solid_ = pixman_image_create_solid_fill(&white);
  }
  ~PixmanStroke() {
    pixman_image_unref(solid_);
    pixman_image_unref(mask_);
  }
  PixmanStroke(const PixmanStroke&) = delete;
  PixmanStroke& operator=(const PixmanStroke&) = delete;

  // A cleared destination, not part of the stroke.
  void clear() {
    std::fill(dstBits_.begin(), dstBits_.end(), 0u);
    dst_ = pixman_image_create_bits(PIXMAN_a8, kSide, kSide, dstBits_.data(), kSide);
  }
  void stroke() {
    for (const Point& p : points_)
      pixman_image_composite32(PIXMAN_OP_OVER, solid_, mask_, dst_, 0, 0, 0, 0, int(std::floor(p.x)) - n_ / 2,
                               int(std::floor(p.y)) - n_ / 2, n_, n_);
    benchmark::DoNotOptimize(dstBits_.data());
  }
  void release() { pixman_image_unref(dst_); }

private:
  std::vector<Point> points_;
  int n_ = 0;
  std::vector<uint32_t> maskBits_;
  std::vector<uint32_t> dstBits_;
  pixman_image_t* mask_ = nullptr;
  pixman_image_t* solid_ = nullptr;
  pixman_image_t* dst_ = nullptr;
};

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void BM_StampMaskDab(benchmark::State& state) {
  const int commitEvery = int(state.range(0));
  const std::vector<Point> points = path();
  double ours = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    HalvaneFields filter;
    Orbel::DataStorage::DataChannel coverage(QSize(kSide, kSide), -2);
    state.ResumeTiming();
    const double start = threadSeconds();
    int sinceCommit = 0;
    for (const Point& p : points) {
      StampMaskDab(filter, coverage, p.x, p.y, kRadius, kHardness);
      if (++sinceCommit == commitEvery) {
        filter.strokeRegion = Orbel::RectList();
        sinceCommit = 0;
      }
    }
    ours += threadSeconds() - start;
    benchmark::DoNotOptimize(filter.strokeBounds);
  }
  state.counters["dabs"] = benchmark::Counter(double(kDabs) * double(state.iterations()), benchmark::Counter::kIsRate);
  // pixman's stroke in the same run, as many times (thread CPU time):
  // xPixman is its time over ours.
  PixmanStroke peer;
  double pixman = 0.0;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
    peer.clear();
    const double start = threadSeconds();
    peer.stroke();
    pixman += threadSeconds() - start;
    peer.release();
  }
  state.counters["oursMs"] = 1e3 * ours / double(state.iterations());
  state.counters["pixmanMs"] = 1e3 * pixman / double(state.iterations());
  state.counters["xPixman"] = pixman / ours;
}

void BM_PixmanOverA8(benchmark::State& state) {
  PixmanStroke peer;
  for (auto _ : state) {
    state.PauseTiming();
    peer.clear();
    state.ResumeTiming();
    peer.stroke();
    state.PauseTiming();
    peer.release();
    state.ResumeTiming();
  }
  state.counters["dabs"] = benchmark::Counter(double(kDabs) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_StampMaskDab)->ArgName("commitEvery")->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampMaskDab)->Name("BM_StampMaskDab/WholeStroke")->Arg(kDabs + 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverA8)->Unit(benchmark::kMillisecond);
