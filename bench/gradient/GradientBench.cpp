// The default black-to-white gradient rendered Linear and Radial into a
// 4096 x 4096 RGBA plane of 8-bit channels, over the jobs pool and on one
// thread, beside
// pixman's linear and radial gradient images composited with PIXMAN_OP_SRC
// into an a8r8g8b8 image of the same size (one thread each, all four
// channels written). Dither off, then on, which adds one draw per channel
// of every pixel between the stops.
//
// pixman interpolates straight between its stops; the renderer's default
// smoothness of 100 runs the smoothstep curve, so the pixels differ.

#include "datastorage/PixelPlane.h"
#include "gradient/Gradient.h"
#include "gradient/GradientGeometry.h"
#include "gradient/GradientRender.h"
#include "worker/ProgressData.h"
#include "worker/RectList.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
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

// Walk 0: the tiles over the jobs pool (what the product runs); 1: the
// same walk on the calling thread alone (a progress record keeps the tiles
// in order there), like for like with pixman's one thread; 2: the plain
// walk, every pixel evaluated on its own, as the renderer once did.
void BM_Gradient(benchmark::State& state)
{
  const int kind = int(state.range(0));
  const bool dither = state.range(1) != 0;
  const int walk = int(state.range(2));
  PixelPlane plane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kSide, kSide));
  const sGradient gradient;
  const sGradientGeometry geometry = geometryOf(kind, dither);
  Orbel::RectList region;
  region.add(Rect(0, 0, kSide, kSide));
  GradientDetail::setPlainGradientWalkForced(walk == 2);
  // Once before timing, so that the plane's tiles exist, as pixman's
  // destination does: the rows time the rendering, not the first touch of
  // 64 MiB.
  renderGradient(&plane, gradient, geometry, region, nullptr, 0, nullptr);
  for (auto _ : state) {
    ProgressData progress;
    renderGradient(&plane, gradient, geometry, region, nullptr, 0, walk == 1 ? &progress : nullptr);
    benchmark::ClobberMemory();
  }
  GradientDetail::setPlainGradientWalkForced(false);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kPixels);
  std::string label = kind == int(GradientKind::Linear) ? "linear" : "radial";
  label += dither ? ", dither" : "";
  label += walk == 0 ? ", jobs pool" : walk == 1 ? ", one thread" : ", plain walk, one thread";
  state.SetLabel(label);
}
BENCHMARK(BM_Gradient)
  ->ArgsProduct({{0, 1}, {0, 1}, {0, 1, 2}})
  ->ArgNames({"kind", "dither", "walk"})
  ->UseRealTime()
  ->Unit(benchmark::kMillisecond);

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
  state.SetLabel("linear, new plane, jobs pool");
}
BENCHMARK(BM_GradientFirstRender)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PixmanGradient(benchmark::State& state)
{
  const int kind = int(state.range(0));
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
  state.SetLabel(kind == int(GradientKind::Linear) ? "pixman linear" : "pixman radial");
}
BENCHMARK(BM_PixmanGradient)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
