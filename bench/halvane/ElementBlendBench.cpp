// The element blend functions over a 4096 x 4096 float RGBA buffer (four
// planes, as the renderer's tile buffers hold them), one call per pixel with
// a per-pixel intensity, then one run call per row of 4096 pixels (every
// pixel lit) as the kinds blend a tile row, and the aureole falloff on both power paths feeding
// BlendNormal; beside pixman's PIXMAN_OP_OVER and PIXMAN_OP_SCREEN on
// PIXMAN_rgba_float images of the same size. All on one thread; every run
// reads and writes the four channels of every pixel.

#include "filters/halvane/elements/ElementBlend.h"
#include "filters/halvane/elements/ElementRaster.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace Orbel::Document::Filters::ns_Halvane;

constexpr int kSide = 4096;
constexpr std::size_t kPixels = std::size_t(kSide) * kSide;

std::vector<float> randomPlane(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<float> v(kPixels);
  for (float& f : v)
    f = unit(rng);
  return v;
}

// Straight colour and alpha in four planes, an intensity per pixel, and the
// context an element's render function would hand to its blend function.
struct Target {
  std::vector<float> r = randomPlane(1), g = randomPlane(2), b = randomPlane(3), a = randomPlane(4);
  std::vector<float> x = randomPlane(5);
  ElementFrame frame;
  ElementRenderContext ctx;

  Target() {
    frame.opacity = 0.8;
    ctx.frame = &frame;
    ctx.red = r.data();
    ctx.green = g.data();
    ctx.blue = b.data();
    ctx.alpha = a.data();
    const float glow[3] = {1.0f, 0.5f, 0.0f}, heat[3] = {1.0f, 1.0f, 1.0f};
    for (int c = 0; c < 3; ++c) {
      ctx.baseColour[c] = glow[c];
      ctx.hotColour[c] = heat[c];
    }
  }
};

void megapixels(benchmark::State& state) {
  state.counters["Mpix"] = benchmark::Counter(double(state.iterations()) * double(kPixels) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void BM_ElementBlend(benchmark::State& state, ElementBlendFn fn) {
  Target t;
  const int n = static_cast<int>(kPixels);
  for (auto _ : state) {
    for (int i = 0; i < n; ++i)
      fn(&t.ctx, i, false, t.x[static_cast<std::size_t>(i)]);
    benchmark::ClobberMemory();
  }
  megapixels(state);
}

// One BlendRun call per row, every pixel lit.
void BM_ElementBlendRun(benchmark::State& state, ElementBlendFn fn) {
  Target t;
  const std::vector<int32_t> lit(kSide, -1);
  for (auto _ : state) {
    for (int y = 0; y < kSide; ++y)
      BlendRun(fn, &t.ctx, y * kSide, kSide, false, t.x.data() + std::size_t(y) * kSide, lit.data());
    benchmark::ClobberMemory();
  }
  megapixels(state);
}

// The intensity plane read as a distance of 0..4 aureole widths.
void BM_AureoleFalloff(benchmark::State& state, double power) {
  Target t;
  const AureolePower p(power);
  const int n = static_cast<int>(kPixels);
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      const float v = AureoleFalloff(t.x[static_cast<std::size_t>(i)] * 4.0f, p);
      if (FalloffDraws(v))
        BlendNormal(&t.ctx, i, false, v);
    }
    benchmark::ClobberMemory();
  }
  megapixels(state);
}

pixman_image_t* randomFloatImage(unsigned seed) {
  pixman_image_t* img = pixman_image_create_bits(PIXMAN_rgba_float, kSide, kSide, nullptr, kSide * 16);
  float* data = reinterpret_cast<float*>(pixman_image_get_data(img));
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (std::size_t i = 0; i < kPixels; ++i) {
    const float alpha = unit(rng);
    for (int c = 0; c < 3; ++c)
      data[4 * i + c] = unit(rng) * alpha; // premultiplied
    data[4 * i + 3] = alpha;
  }
  return img;
}

void BM_PixmanFloat(benchmark::State& state, pixman_op_t op) {
  pixman_image_t* src = randomFloatImage(6);
  pixman_image_t* dst = randomFloatImage(7);
  for (auto _ : state) {
    pixman_image_composite32(op, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  megapixels(state);
}

BENCHMARK_CAPTURE(BM_ElementBlend, Normal, BlendNormal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ElementBlend, Plus, BlendPlus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ElementBlend, PlusComposite, BlendPlusComposite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ElementBlend, Multiply, BlendMultiply)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ElementBlend, Screen, BlendScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ElementBlend, Overlay, BlendOverlay)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ElementBlend, Lighten, BlendLighten)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ElementBlendRun, Normal, BlendNormal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ElementBlendRun, Screen, BlendScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AureoleFalloff, IntegerPower2, 2.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AureoleFalloff, Powf1_5, 1.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PixmanFloat, Over, PIXMAN_OP_OVER)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PixmanFloat, Screen, PIXMAN_OP_SCREEN)->Unit(benchmark::kMillisecond);

} // namespace
