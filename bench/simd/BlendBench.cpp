// The normal blend's compositing kernel with an opacity over a 4096 x 4096
// image of four 8-bit channels, beside pixman doing the same work on one
// thread: a top layer laid over a base layer at opacity 0.7 (and at 0.5 and
// 1, where the layer combiner's common cases fall), both with alphas that
// vary everywhere. At opacity 1 ours runs BlendAlphaFn and the alpha union
// without opacity, and pixman has no mask. Ours runs each colour channel through
// BlendAlphaOpacityFn <-1, -1, -1, -1, -1> (base colour and alpha, top
// colour and alpha) and then the alpha through the alpha union with the
// opacity, in place on the base, one full-width row of 4096 per kernel
// call; pixman composites the same pixels, premultiplied a8r8g8b8, with
// PIXMAN_OP_OVER through a solid 0.7 mask, in place on the base. The base is
// refilled outside the timing before every pass of either. The BlendColors
// rows run the three colour channels and the alpha union through
// BlendColorsFn's one pass instead (the layer combiner's route). The scalar
// twins and the 16-bit and float members (with their alpha unions) are
// reported beside.
//
// Two rows move the same bytes with no compositing at all, to show how much
// of either side's time the memory traffic alone takes: our eight planes
// read and four written in place, 16 bytes a step as the pass does, and
// pixman's two a8r8g8b8 images read and the base written in place. Each is
// the floor of its layout on this machine, whatever the arithmetic.

#include "datastorage/simd/AlphaUnionFn.h"
#include "datastorage/simd/AlphaUnionOpacityFn.h"
#include "datastorage/simd/BlendAlphaFn.h"
#include "datastorage/simd/BlendAlphaOpacityFn.h"
#include "datastorage/simd/BlendColorsFn.h"

#include <benchmark/benchmark.h>
#include <emmintrin.h>
#include <pixman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using namespace Orbel::DataStorage::Simd;

constexpr int kSide = 4096;
constexpr std::size_t kPixels = std::size_t(kSide) * kSide;
constexpr float kOpacity = 0.7f;

std::vector<std::uint8_t> randomBytes(unsigned seed)
{
  std::vector<std::uint8_t> v(kPixels);
  std::mt19937 rng(seed);
  for (auto& b : v)
    b = std::uint8_t(rng());
  return v;
}

// Channel c (0-2 colour, 3 alpha) of the base or the top layer.
const std::vector<std::uint8_t>& layerBytes(bool top, int c)
{
  static const std::vector<std::uint8_t> base[4] = {randomBytes(1), randomBytes(2), randomBytes(3), randomBytes(4)};
  static const std::vector<std::uint8_t> over[4] = {randomBytes(5), randomBytes(6), randomBytes(7), randomBytes(8)};
  return top ? over[c] : base[c];
}

// A 64-byte aligned plane of one element type (the 8-bit values on its
// scale).
template<class T>
struct Plane
{
  Plane() : data(static_cast<T*>(std::aligned_alloc(64, kPixels * sizeof(T)))) {}
  explicit Plane(const std::vector<std::uint8_t>& bytes) : Plane() { fill(bytes); }
  ~Plane() { std::free(data); }
  Plane(const Plane&) = delete;
  Plane& operator=(const Plane&) = delete;
  void fill(const std::vector<std::uint8_t>& bytes)
  {
    for (std::size_t i = 0; i < kPixels; ++i) {
      if constexpr (sizeof(T) == 1)
        data[i] = bytes[i];
      else if constexpr (sizeof(T) == 2)
        data[i] = T(bytes[i] * 257);
      else
        data[i] = float(bytes[i]) * (1.0f / 255.0f);
    }
  }
  T* row(int y) const { return data + std::size_t(y) * kSide; }
  T* data;
};

template<class T>
struct Layer
{
  explicit Layer(bool top)
  {
    for (int c = 0; c < 4; ++c)
      planes[c].reset(new Plane<T>(layerBytes(top, c)));
  }
  std::unique_ptr<Plane<T>> planes[4];
};

// How the colour channels go: one kernel call per channel, the scalar
// twins, or the three-channel pass (8-bit only).
enum class Colours
{
  Kernel,
  Scalar,
  Together
};

// One pass: the three colour channels, then the alpha, each row in place on
// the base.
template<ElementType T, Colours How>
void blendImage(const Layer<element_t<T>>& base, const Layer<element_t<T>>& top, float opacity)
{
  constexpr bool Scalar = How == Colours::Scalar;
  const TileBlock row{kSide, 1};
  for (int y = 0; y < kSide; ++y) {
    const element_t<T>* a1 = base.planes[3]->row(y);
    const element_t<T>* a2 = top.planes[3]->row(y);
    if constexpr (How == Colours::Together) {
      std::uint8_t* d[] = {base.planes[0]->row(y), base.planes[1]->row(y), base.planes[2]->row(y)};
      const std::uint8_t* x1[] = {d[0], d[1], d[2]};
      const std::uint8_t* x2[] = {top.planes[0]->row(y), top.planes[1]->row(y), top.planes[2]->row(y)};
      BlendColorsFn::apply(&row, opacity, d, x1, a1, x2, a2, base.planes[3]->row(y));
      continue;
    } else {
      for (int c = 0; c < 3; ++c) {
        element_t<T>* d = base.planes[c]->row(y);
        const element_t<T>* x2 = top.planes[c]->row(y);
        if (Scalar)
          BlendAlphaOpacityFn::scalar<T, T, T, T, T>(&row, d, d, a1, x2, a2, opacity);
        else if (opacity == 1.0f)
          BlendAlphaFn::apply<T, T, T, T, T>(&row, d, d, a1, x2, a2);
        else
          BlendAlphaOpacityFn::apply<T, T, T, T, T>(&row, d, d, a1, x2, a2, opacity);
      }
    }
    element_t<T>* da = base.planes[3]->row(y);
    if (Scalar)
      AlphaUnionOpacityFn::scalar<T, T, T>(&row, da, da, a2, opacity);
    else if (opacity == 1.0f)
      AlphaUnionFn::apply<T, T, T>(&row, da, da, a2);
    else
      AlphaUnionOpacityFn::apply<T, T, T>(&row, da, da, a2, opacity);
  }
}

template<ElementType T, Colours How = Colours::Kernel>
void runBlend(benchmark::State& state, float opacity = kOpacity)
{
  using E = element_t<T>;
  const Layer<E> base(false), top(true);
  for (auto _ : state) {
    state.PauseTiming();
    for (int c = 0; c < 4; ++c)
      base.planes[c]->fill(layerBytes(false, c));
    state.ResumeTiming();
    blendImage<T, How>(base, top, opacity);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4 * std::int64_t(sizeof(E)));
}

// The layer as premultiplied a8r8g8b8.
std::vector<std::uint32_t> premultiplied(bool top)
{
  std::vector<std::uint32_t> px(kPixels);
  for (std::size_t i = 0; i < kPixels; ++i) {
    const unsigned a = layerBytes(top, 3)[i];
    auto pre = [a](unsigned c) { return (c * a + 127) / 255; };
    px[i] = (a << 24) | (pre(layerBytes(top, 0)[i]) << 16) | (pre(layerBytes(top, 1)[i]) << 8) |
            pre(layerBytes(top, 2)[i]);
  }
  return px;
}

void BM_BlendAlphaOpacityU8(benchmark::State& state)
{
  runBlend<-1>(state);
}

// pixman's OVER of the top layer on the base, through a solid mask of the
// opacity below 1.
void pixmanOver(benchmark::State& state, float opacity)
{
  const std::vector<std::uint32_t> basePixels = premultiplied(false);
  std::vector<std::uint32_t> topPixels = premultiplied(true);
  std::vector<std::uint32_t> dstPixels(kPixels);
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, topPixels.data(), kSide * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, dstPixels.data(), kSide * 4);
  const pixman_color_t colour = {0, 0, 0, std::uint16_t(opacity * 65535.0f + 0.5f)};
  pixman_image_t* mask = opacity < 1.0f ? pixman_image_create_solid_fill(&colour) : nullptr;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(dstPixels.data(), basePixels.data(), kPixels * 4);
    state.ResumeTiming();
    pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
  }
  if (mask)
    pixman_image_unref(mask);
  pixman_image_unref(src);
  pixman_image_unref(dst);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4);
}

void BM_PixmanOverAlphaLayerThroughSolidMask(benchmark::State& state)
{
  pixmanOver(state, kOpacity);
}

void BM_BlendAlphaU8Opacity1(benchmark::State& state)
{
  runBlend<-1>(state, 1.0f);
}

void BM_PixmanOverAlphaLayer(benchmark::State& state)
{
  pixmanOver(state, 1.0f);
}

void BM_BlendAlphaOpacityU8Opacity05(benchmark::State& state)
{
  runBlend<-1>(state, 0.5f);
}

void BM_PixmanOverAlphaLayerThroughSolidMask05(benchmark::State& state)
{
  pixmanOver(state, 0.5f);
}

void BM_BlendColorsU8Opacity1(benchmark::State& state)
{
  runBlend<-1, Colours::Together>(state, 1.0f);
}

void BM_BlendColorsU8Opacity05(benchmark::State& state)
{
  runBlend<-1, Colours::Together>(state, 0.5f);
}

// One byte-wise average per 16 bytes stored: the loads and stores cannot be
// dropped, and nothing else is done.
inline __m128i movedBytes(const std::uint8_t* a, const std::uint8_t* b)
{
  return _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)),
                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)));
}

// The three-channel pass's traffic: the base's four planes and the top's
// four read, the base's four written in place, row by row.
void BM_PlanesMovedWithoutCompositingU8(benchmark::State& state)
{
  const Layer<std::uint8_t> base(false), top(true);
  for (auto _ : state) {
    state.PauseTiming();
    for (int c = 0; c < 4; ++c)
      base.planes[c]->fill(layerBytes(false, c));
    state.ResumeTiming();
    for (int y = 0; y < kSide; ++y) {
      std::uint8_t* d[4];
      const std::uint8_t* t[4];
      for (int c = 0; c < 4; ++c) {
        d[c] = base.planes[c]->row(y);
        t[c] = top.planes[c]->row(y);
      }
      for (int i = 0; i < kSide; i += 16)
        for (int c = 0; c < 4; ++c)
          _mm_storeu_si128(reinterpret_cast<__m128i*>(d[c] + i), movedBytes(d[c] + i, t[c] + i));
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4);
}

// pixman's traffic for OVER without a mask: both a8r8g8b8 images read, the
// base written in place.
void BM_PixmanLayoutMovedWithoutCompositing(benchmark::State& state)
{
  const std::vector<std::uint32_t> basePixels = premultiplied(false);
  const std::vector<std::uint32_t> topPixels = premultiplied(true);
  std::vector<std::uint32_t> dstPixels(kPixels);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(dstPixels.data(), basePixels.data(), kPixels * 4);
    state.ResumeTiming();
    auto* d = reinterpret_cast<std::uint8_t*>(dstPixels.data());
    const auto* t = reinterpret_cast<const std::uint8_t*>(topPixels.data());
    for (std::size_t i = 0; i < kPixels * 4; i += 16)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), movedBytes(d + i, t + i));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4);
}

void BM_BlendAlphaOpacityU8ScalarTwin(benchmark::State& state)
{
  runBlend<-1, Colours::Scalar>(state);
}

void BM_BlendAlphaOpacityU16(benchmark::State& state)
{
  runBlend<-2>(state);
}

void BM_BlendAlphaOpacityFloat(benchmark::State& state)
{
  runBlend<-3>(state);
}

} // namespace

BENCHMARK(BM_BlendAlphaOpacityU8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverAlphaLayerThroughSolidMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendAlphaU8Opacity1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverAlphaLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendAlphaOpacityU8Opacity05)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverAlphaLayerThroughSolidMask05)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendColorsU8Opacity1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverAlphaLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendColorsU8Opacity05)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverAlphaLayerThroughSolidMask05)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanesMovedWithoutCompositingU8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanLayoutMovedWithoutCompositing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverAlphaLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendAlphaOpacityU8ScalarTwin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendAlphaOpacityU16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendAlphaOpacityFloat)->Unit(benchmark::kMillisecond);
