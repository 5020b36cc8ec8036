// Normal compositing of one 4096 x 4096 8-bit RGBA layer over another at
// opacity 0.7 (and, with alphas varying everywhere, at 0.5 and 1) through
// the drivers, as the layer combiner does it: the three colour channels
// through the normal blend (base colour and alpha, top colour and alpha)
// and the alpha through the alpha blend, all in one walk (the PerChannel
// rows: each channel through applyProcessing5, then the alpha through
// applyProcessing3), in place on the base. Beside it
// pixman's PIXMAN_OP_OVER of the same pixels (premultiplied a8r8g8b8)
// through a solid mask of the opacity (none at 1), in place on the base.
// Both bases are refilled outside the timing (ours as new channels, the way
// a document's are filled): the same four channels read and written, alpha
// included, one thread each.
//
// The FourColours rows: an ink plane's four colours and its alpha in one
// walk, beside OVER of the same bytes (5/4 as many pixels).
//
// Two layers: alphas varying everywhere (the general case in every piece),
// and mostly uniform tiles (an opaque base, the top's alpha uniform in seven
// tiles of eight and varying in the eighth), where whole pieces are settled
// from their uniform values or interpolated.

#include "datastorage/DataChannel.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include "../support/PixmanComposite.h"
#include "../support/PremultipliedLayer.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kSide = 4096;
constexpr std::size_t kCount = std::size_t(kSide) * kSide;
constexpr float kOpacity = 0.7f;

using HalvaneBench::Layer;
using HalvaneBench::premultiplied;

Layer randomLayer(unsigned seed, bool uniformAlphaTiles, bool opaque)
{
  Layer l;
  std::mt19937 rng(seed);
  for (auto& plane : l) {
    plane.resize(kCount);
    for (auto& v : plane)
      v = std::uint8_t(rng());
  }
  if (uniformAlphaTiles) {
    const std::uint8_t values[] = {255, 128, 0, 77, 255, 200, 30};
    for (int ty = 0; ty < kSide / 64; ++ty)
      for (int tx = 0; tx < kSide / 64; ++tx) {
        const int n = ty * (kSide / 64) + tx;
        if (!opaque && n % 8 == 7)
          continue; // varying
        const std::uint8_t v = opaque ? 255 : values[n % 7];
        for (int y = 0; y < 64; ++y)
          std::memset(&l[3][std::size_t(ty * 64 + y) * kSide + std::size_t(tx * 64)], v, 64);
      }
  }
  return l;
}

const Layer& layer(int which)
{
  static const Layer varyingBase = randomLayer(1, false, false);
  static const Layer varyingTop = randomLayer(2, false, false);
  static const Layer opaqueBase = randomLayer(3, true, true);
  static const Layer uniformTop = randomLayer(4, true, false);
  const Layer* all[] = {&varyingBase, &varyingTop, &opaqueBase, &uniformTop};
  return *all[which];
}

// An 8-bit channel of the bytes; tiles whose elements are all equal are
// marked uniform, as the drivers would find them in a real document.
DataChannel::ptr_t channelOf(const std::vector<std::uint8_t>& bytes)
{
  DataChannel::ptr_t c(new DataChannel(QSize(kSide, kSide), -1));
  for (int n = 0; n < c->tileCount(); ++n) {
    const int tx = n % c->tilesPerRow(), ty = n / c->tilesPerRow();
    bool uniform = true;
    const std::uint8_t first = bytes[std::size_t(ty * 64) * kSide + std::size_t(tx * 64)];
    {
      DataChannel::TileReadWrite w(c.get(), n);
      for (int y = 0; y < 64; ++y) {
        const std::uint8_t* row = &bytes[std::size_t(ty * 64 + y) * kSide + std::size_t(tx * 64)];
        std::memcpy(w.data() + y * 64, row, 64);
        for (int x = 0; x < 64 && uniform; ++x)
          uniform = row[x] == first;
      }
    }
    if (uniform)
      c->setTileUniform(n, &first);
  }
  return c;
}

// The colour channels all in one walk (as the layer combiner runs them), or
// each through its own applyProcessing5.
enum class Walk
{
  Together,
  PerChannel
};

// colours colour channels and their alpha, in place on the base: planeOf(0,
// k) the base's bytes of channel k (the alpha at k = colours), planeOf(1, k)
// the top's.
template<class PlaneOf>
void walkBlend(benchmark::State& state, int colours, PlaneOf planeOf, float opacity, Walk walk)
{
  const std::size_t n = std::size_t(colours);
  std::vector<DataChannel::ptr_t> b(n + 1), t(n + 1);
  for (std::size_t k = 0; k <= n; ++k)
    t[k] = channelOf(planeOf(1, int(k)));
  BaseDataProcessing::ptr_t colour = createDataProcessing_blend(-1, -1, -1, -1, -1);
  BaseDataProcessing::ptr_t alpha = createDataProcessing_alpha_blend(-1, -1, -1);
  colour->setParameter(opacity);
  alpha->setParameter(opacity);
  const Rect all(0, 0, kSide, kSide);
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t k = 0; k <= n; ++k)
      b[k] = channelOf(planeOf(0, int(k)));
    std::vector<DataChannelTarget> targets(n + 1);
    std::vector<DataChannelSource> x1(n), x2(n);
    for (std::size_t k = 0; k <= n; ++k) {
      targets[k].channel = b[k].get();
      targets[k].region.add(all);
    }
    for (std::size_t k = 0; k < n; ++k) {
      x1[k] = {b[k].get(), 0, 0};
      x2[k] = {t[k].get(), 0, 0};
    }
    const DataChannelSource a1{b[n].get(), 0, 0}, a2{t[n].get(), 0, 0};
    state.ResumeTiming();
    if (walk == Walk::Together) {
      applyNormalBlendColors(colour.get(), colours, targets.data(), x1.data(), a1, x2.data(), a2, alpha.get(),
                             &targets[n]);
    } else {
      for (std::size_t k = 0; k < n; ++k)
        applyProcessing5(colour.get(), targets[k], x1[k], a1, x2[k], a2);
      applyProcessing3(alpha.get(), targets[n], a1, a2);
    }
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount) * std::int64_t(n + 1));
}

void normalBlend(benchmark::State& state, int base, int top, float opacity = kOpacity, Walk walk = Walk::Together)
{
  walkBlend(
    state, 3, [base, top](int which, int k) -> const std::vector<std::uint8_t>& {
      return layer(which == 0 ? base : top)[std::size_t(k)];
    },
    opacity, walk);
}

void pixmanOver(benchmark::State& state, int base, int top, float opacity = kOpacity)
{
  const std::vector<std::uint32_t> basePixels = premultiplied(layer(base));
  std::vector<std::uint32_t> topPixels = premultiplied(layer(top));
  std::vector<std::uint32_t> dstPixels(kCount);
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, topPixels.data(), kSide * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, dstPixels.data(), kSide * 4);
  const pixman_color_t color = {0, 0, 0, std::uint16_t(opacity * 65535.0f + 0.5f)};
  pixman_image_t* mask = opacity < 1.0f ? pixman_image_create_solid_fill(&color) : nullptr;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(dstPixels.data(), basePixels.data(), kCount * 4);
    state.ResumeTiming();
    pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
  }
  if (mask)
    pixman_image_unref(mask);
  pixman_image_unref(src);
  pixman_image_unref(dst);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount) * 4);
}

// Four colour channels (an ink plane's) over one pair of alphas, all in one
// walk, at opacity 1, in place on the base. Its peer is pixman's OVER of
// the same bytes read and written: a layer of 5/4 as many a8r8g8b8 pixels
// (kSide x kSide x 5 / 4), random colours over random alphas.
const std::vector<std::uint8_t>& extraColour(int which)
{
  static const std::vector<std::uint8_t> planes[2] = {randomLayer(5, false, false)[0],
                                                      randomLayer(6, false, false)[0]};
  return planes[which];
}

void normalBlendFourColours(benchmark::State& state, float opacity)
{
  // colours 0-2 and the alpha of the varying layers, colour 3 apart
  walkBlend(
    state, 4, [](int which, int k) -> const std::vector<std::uint8_t>& {
      return k < 3 ? layer(which)[std::size_t(k)] : k == 3 ? extraColour(which) : layer(which)[3];
    },
    opacity, Walk::Together);
}

void pixmanOverFiveFourths(benchmark::State& state)
{
  const int rows = kSide * 5 / 4;
  const std::size_t count = std::size_t(kSide) * std::size_t(rows);
  HalvaneBench::pixmanComposite(state, PIXMAN_OP_OVER, HalvaneBench::randomLayer(count, 7),
                                HalvaneBench::randomLayer(count, 8), kSide, rows);
}

void BM_NormalBlendU8FourColoursOpacity1(benchmark::State& state)
{
  normalBlendFourColours(state, 1.0f);
}

void BM_NormalBlendU8FourColoursOpacity07(benchmark::State& state)
{
  normalBlendFourColours(state, kOpacity);
}

void BM_PixmanOverFiveFourths(benchmark::State& state)
{
  pixmanOverFiveFourths(state);
}

void BM_NormalBlendU8VaryingAlphas(benchmark::State& state)
{
  normalBlend(state, 0, 1);
}

void BM_PixmanOverVaryingAlphas(benchmark::State& state)
{
  pixmanOver(state, 0, 1);
}

void BM_NormalBlendU8VaryingAlphasOpacity1(benchmark::State& state)
{
  normalBlend(state, 0, 1, 1.0f);
}

void BM_PixmanOverVaryingAlphasNoMask(benchmark::State& state)
{
  pixmanOver(state, 0, 1, 1.0f);
}

void BM_NormalBlendU8VaryingAlphasOpacity05(benchmark::State& state)
{
  normalBlend(state, 0, 1, 0.5f);
}

void BM_PixmanOverVaryingAlphasMask05(benchmark::State& state)
{
  pixmanOver(state, 0, 1, 0.5f);
}

void BM_NormalBlendU8VaryingAlphasOpacity1PerChannel(benchmark::State& state)
{
  normalBlend(state, 0, 1, 1.0f, Walk::PerChannel);
}

void BM_NormalBlendU8VaryingAlphasOpacity05PerChannel(benchmark::State& state)
{
  normalBlend(state, 0, 1, 0.5f, Walk::PerChannel);
}

void BM_NormalBlendU8UniformTiles(benchmark::State& state)
{
  normalBlend(state, 2, 3);
}

void BM_PixmanOverUniformTiles(benchmark::State& state)
{
  pixmanOver(state, 2, 3);
}

} // namespace

BENCHMARK(BM_NormalBlendU8VaryingAlphas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverVaryingAlphas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphasOpacity1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverVaryingAlphasNoMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphasOpacity05)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverVaryingAlphasMask05)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphasOpacity1PerChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphasOpacity05PerChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8UniformTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverUniformTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8FourColoursOpacity1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8FourColoursOpacity07)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverFiveFourths)->Unit(benchmark::kMillisecond);
