// The default black-to-white gradient rendered Linear and Radial into a
// 4096 x 4096 RGBA plane of 8-bit channels, over the jobs pool and on one
// thread, beside pixman's linear and radial gradient images composited with
// PIXMAN_OP_SRC into an a8r8g8b8 image of the same size (one thread, all
// four channels written). Dither off, then on, which adds one draw per
// channel of every pixel between the stops. After the rows, a table gives
// each of our rows beside pixman's of the same kind and the ratio, pixman's
// time over ours.
//
// pixman interpolates straight between its stops; the renderer's default
// smoothness of 100 runs the smoothstep curve, so the pixels differ.

#include "datastorage/PixelPlane.h"
#include "gradient/Gradient.h"
#include "gradient/GradientGeometry.h"
#include "gradient/GradientRender.h"
#include "worker/ProgressData.h"
#include "worker/RectList.h"

#include "../support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kSide = 4096;
constexpr std::int64_t kPixels = std::int64_t(kSide) * kSide;

sGradientGeometry geometryOf(int kind, bool dither)
{
  // Across the plane for Linear, centred with the half side as radius for
  // Radial: the geometry gradientPoints gives for the whole plane at angle 0.
  sGradientFill fill;
  fill.kind = kind;
  fill.dither = dither;
  sGradientGeometry g;
  gradientPoints(g, fill, Rect(0, 0, kSide, kSide));
  return g;
}

// The walks of our rows: the tiles over the jobs pool (what the product
// runs); the same walk on the calling thread alone (a progress record keeps
// the tiles in order there), like for like with pixman's one thread; the
// plain walk, every pixel evaluated on its own, as the renderer once did.
enum class Walk { Pool, OneThread, Plain };

const char* kindName(int kind)
{
  return kind == int(GradientKind::Linear) ? "linear" : "radial";
}

const char* walkName(Walk walk)
{
  return walk == Walk::Pool ? "jobs pool" : walk == Walk::OneThread ? "one thread" : "plain walk";
}

std::string oursName(int kind, bool dither, Walk walk)
{
  return std::string("gradient/") + kindName(kind) + (dither ? " dither/" : "/") + walkName(walk);
}

std::string pixmanName(int kind)
{
  return std::string("pixman/") + kindName(kind);
}

void BM_Gradient(benchmark::State& state, int kind, bool dither, Walk walk)
{
  PixelPlane plane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kSide, kSide));
  const sGradient gradient;
  const sGradientGeometry geometry = geometryOf(kind, dither);
  Orbel::RectList region;
  region.add(Rect(0, 0, kSide, kSide));
  GradientDetail::setPlainGradientWalkForced(walk == Walk::Plain);
  // Once before timing, so that the plane's tiles exist, as pixman's
  // destination does: the rows time the rendering, not the first touch of
  // 64 MiB.
  renderGradient(&plane, gradient, geometry, region, nullptr, 0, nullptr);
  for (auto _ : state) {
    ProgressData progress;
    renderGradient(&plane, gradient, geometry, region, nullptr, 0, walk == Walk::OneThread ? &progress : nullptr);
    benchmark::ClobberMemory();
  }
  GradientDetail::setPlainGradientWalkForced(false);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kPixels);
}

// The first render into a new plane over the jobs pool: every tile of
// every channel is still the pool's shared zero tile, so each write cursor
// copies it first, on all threads at once. Against pixman's linear row.
void BM_GradientFirstRender(benchmark::State& state)
{
  const sGradientGeometry geometry = geometryOf(int(GradientKind::Linear), false);
  const sGradient gradient;
  Orbel::RectList region;
  region.add(Rect(0, 0, kSide, kSide));
  for (auto _ : state) {
    state.PauseTiming();
    auto plane = std::make_unique<PixelPlane>(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kSide, kSide));
    state.ResumeTiming();
    renderGradient(plane.get(), gradient, geometry, region, nullptr, 0, nullptr);
    benchmark::ClobberMemory();
    state.PauseTiming();
    plane.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kPixels);
}

void BM_PixmanGradient(benchmark::State& state, int kind)
{
  const sGradientGeometry g = geometryOf(kind, false);
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(kPixels));
  pixman_image_t* dst =
    pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, bits.data(), kSide * int(sizeof(std::uint32_t)));
  const pixman_gradient_stop_t stops[2] = {{pixman_int_to_fixed(0), {0, 0, 0, 0xffff}},
                                           {pixman_int_to_fixed(1), {0xffff, 0xffff, 0xffff, 0xffff}}};
  pixman_image_t* src = nullptr;
  if (kind == int(GradientKind::Linear)) {
    const pixman_point_fixed_t p1 = {pixman_double_to_fixed(g.startX), pixman_double_to_fixed(g.startY)};
    const pixman_point_fixed_t p2 = {pixman_double_to_fixed(g.endX), pixman_double_to_fixed(g.endY)};
    src = pixman_image_create_linear_gradient(&p1, &p2, stops, 2);
  } else {
    const pixman_point_fixed_t c = {pixman_double_to_fixed(g.startX), pixman_double_to_fixed(g.startY)};
    const double r = g.endX - g.startX;
    src = pixman_image_create_radial_gradient(&c, &c, 0, pixman_double_to_fixed(r), stops, 2);
  }
  pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kPixels);
}

// pixman's time over ours for every row of ours beside pixman's row of the
// same kind. One-thread rows compare CPU time (pin the process to one
// core); rows on the jobs pool compare wall time against pixman's one
// thread.
std::vector<HalvaneBench::RatioRow> ratioRows()
{
  std::vector<HalvaneBench::RatioRow> rows;
  const auto row = [&rows](const std::string& ours, int kind, bool wall) {
    rows.push_back({ours, ours + "/real_time", pixmanName(kind) + "/real_time", wall});
  };
  for (const int kind : {int(GradientKind::Linear), int(GradientKind::Radial)})
    for (const bool dither : {false, true})
      for (const Walk walk : {Walk::OneThread, Walk::Pool, Walk::Plain})
        row(oursName(kind, dither, walk), kind, walk == Walk::Pool);
  row("gradient/linear/new plane, jobs pool", int(GradientKind::Linear), true);
  return rows;
}

} // namespace

int main(int argc, char** argv)
{
  for (const int kind : {int(GradientKind::Linear), int(GradientKind::Radial)}) {
    for (const bool dither : {false, true})
      for (const Walk walk : {Walk::OneThread, Walk::Pool, Walk::Plain})
        benchmark::RegisterBenchmark(oursName(kind, dither, walk).c_str(), BM_Gradient, kind, dither, walk)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pixmanName(kind).c_str(), BM_PixmanGradient, kind)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("gradient/linear/new plane, jobs pool", BM_GradientFirstRender)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
  return HalvaneBench::runWithRatios(argc, argv, ratioRows());
}
