// The tiled light renderer on a 4000 x 3000 effect of several element kinds
// (a Blob, a Ring and a Polygon whose glows together cover the image) at one
// thread and at all threads, with the speed-up; beside it the same tiles
// through an OpenMP parallel loop (dynamic schedule, one tile row per
// iteration), which shows what the fixed bands cost. Then one Blob on
// 4096 x 4096 on one thread beside pixman drawing a three-stop radial
// gradient with PIXMAN_OP_SCREEN into a PIXMAN_rgba_float image.
//
// Each kind's issue adds its kinds to effectOfKinds().

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/CoreRender.h"
#include "filters/halvane/ElementKinds.h"
#include "worker/RectList.h"

#include <benchmark/benchmark.h>
#include <omp.h>
#include <pixman.h>

#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace {

using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::DataStorage::PixelPlane;
using Rect = Orbel::Detail::RectT<int>;

// The renderer logs a line per run and band; keep the output readable.
struct QuietLog {
  QuietLog() : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(previous); }
  QtMessageHandler previous;
};

PixelPlane::ptr_t floatTarget(int w, int h) {
  return PixelPlane::ptr_t(new PixelPlane(Orbel::DataStorage::ChannelSets::RGBA,
                                          Orbel::DataStorage::ElementTypes::Float32, QSize(w, h)));
}

LightElement element(int kind, double position, double scale) {
  LightElement e;
  e.kind = kind;
  InitElement(kind, &e);
  e.position = position;
  e.scaleX = e.scaleY = scale;
  return e;
}

// Focus at the centre, light at three quarters of the width.
LightEffect effectOfKinds() {
  LightEffect fx;
  fx.focusPos = {0.5, 0.5};
  fx.lightPos = {0.75, 0.5};
  fx.elements.append(element(0, 1.0, 1.6));  // Blob at (3000, 1500)
  fx.elements.append(element(1, -1.0, 1.6)); // Ring at (1000, 1500)
  fx.elements.append(element(2, 0.0, 1.2));  // Polygon at the centre
  return fx;
}

constexpr int kWidth = 4000, kHeight = 3000;
double g_singleThreadSeconds = 0.0;

void megapixels(benchmark::State& state, double pixels) {
  state.counters["Mpix"] =
      benchmark::Counter(double(state.iterations()) * pixels / 1e6, benchmark::Counter::kIsRate);
}

void BM_RenderKinds(benchmark::State& state) {
  const bool threads = state.range(0) != 0;
  QuietLog quiet;
  const LightEffect fx = effectOfKinds();
  PixelPlane::ptr_t target = floatTarget(kWidth, kHeight);
  Orbel::RectList changed;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CoreRender(threads, false, &fx, &fx.elements, Rect(0, 0, kWidth, kHeight), target.get(), &changed,
               nullptr);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  megapixels(state, double(kWidth) * kHeight);
  const double perRun = seconds / double(state.iterations());
  state.counters["threads"] = threads ? QThread::idealThreadCount() : 1;
  if (!threads)
    g_singleThreadSeconds = perRun;
  else if (g_singleThreadSeconds > 0.0)
    state.counters["speedup"] = g_singleThreadSeconds / perRun;
}

// The same frames and tiles, one tile row per OpenMP iteration.
void BM_RenderKindsOpenMP(benchmark::State& state) {
  QuietLog quiet;
  const LightEffect fx = effectOfKinds();
  PixelPlane::ptr_t target = floatTarget(kWidth, kHeight);
  const int rows = (kHeight + 63) / 64;
  for (auto _ : state) {
    std::vector<ElementFrame> frames;
    BuildElementFrames(fx, fx.elements, kWidth, kHeight, frames);
    PrepareElementFrames(fx.elements, frames);
#pragma omp parallel for schedule(dynamic, 1)
    for (int row = 0; row < rows; ++row) {
      const Rect band(0, row * 64, kWidth, std::min(kHeight, row * 64 + 64));
      CoreRect(false, &fx.elements, &frames, &band, target.get(), nullptr);
    }
    ReleaseElementFrames(frames);
  }
  megapixels(state, double(kWidth) * kHeight);
  state.counters["threads"] = omp_get_max_threads();
}

constexpr int kSide = 4096;

void BM_OneBlob(benchmark::State& state) {
  QuietLog quiet;
  LightEffect fx;
  fx.focusPos = {0.5, 0.5};
  fx.lightPos = {0.5, 0.5};
  fx.elements.append(element(0, 0.0, 1.0)); // core radius 724, aureole to the corners
  PixelPlane::ptr_t target = floatTarget(kSide, kSide);
  Orbel::RectList changed;
  for (auto _ : state)
    CoreRender(false, false, &fx, &fx.elements, Rect(0, 0, kSide, kSide), target.get(), &changed,
               nullptr);
  megapixels(state, double(kSide) * kSide);
}

void BM_PixmanRadialScreen(benchmark::State& state) {
  const pixman_point_fixed_t centre = {pixman_int_to_fixed(kSide / 2), pixman_int_to_fixed(kSide / 2)};
  const pixman_gradient_stop_t stops[3] = {
      {pixman_double_to_fixed(0.0), {0xffff, 0xffff, 0xffff, 0xffff}},
      {pixman_double_to_fixed(0.35), {0xffff, 0x7f7f, 0x0000, 0xffff}},
      {pixman_double_to_fixed(1.0), {0x0000, 0x0000, 0x0000, 0x0000}},
  };
  pixman_image_t* gradient = pixman_image_create_radial_gradient(
      &centre, &centre, 0, pixman_int_to_fixed(kSide / 2 * 1.414), stops, 3);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_rgba_float, kSide, kSide, nullptr, kSide * 16);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SCREEN, gradient, nullptr, dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(gradient);
  pixman_image_unref(dst);
  megapixels(state, double(kSide) * kSide);
}

BENCHMARK(BM_RenderKinds)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderKindsOpenMP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneBlob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanRadialScreen)->Unit(benchmark::kMillisecond);

} // namespace
