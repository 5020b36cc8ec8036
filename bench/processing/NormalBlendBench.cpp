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
// The U16 and F32 rows: three 16-bit or float colours and their alpha
// (2048 x 2048, alphas varying everywhere) in one walk, and each channel
// through its own walk (PerChannel). pixman 0.42 has no 16-bit format: the
// 16-bit peer is a plain loop of premultiplied OVER on interleaved 16-bit
// RGBA, (d (65535 - sa) + 32767) / 65535 + s per element, compiled at -O2
// like us; the float peer is pixman's OVER on PIXMAN_rgba_float. Both
// read and write the same bytes as ours, one thread each.
//
// Two layers: alphas varying everywhere (the general case in every piece),
// and mostly uniform tiles (an opaque base, the top's alpha uniform in seven
// tiles of eight and varying in the eighth), where whole pieces are settled
// from their uniform values or interpolated.

#include "datastorage/DataChannel.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/simd/BlendColorsFn.h"
#include "datastorage/simd/ReadAhead.h"

#include "../support/PixmanComposite.h"
#include "../support/PremultipliedLayer.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <type_traits>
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

// A channel of the values (side x side, of type code); tiles whose elements
// are all equal are marked uniform, as the drivers would find them in a
// real document.
template<class T>
DataChannel::ptr_t channelOf(const std::vector<T>& values, int side = kSide, ElementType code = ElementTypes::UInt8)
{
  DataChannel::ptr_t c(new DataChannel(QSize(side, side), code));
  for (int n = 0; n < c->tileCount(); ++n) {
    const int tx = n % c->tilesPerRow(), ty = n / c->tilesPerRow();
    bool uniform = true;
    const T first = values[std::size_t(ty * 64) * std::size_t(side) + std::size_t(tx * 64)];
    {
      DataChannel::TileReadWrite w(c.get(), n);
      for (int y = 0; y < 64; ++y) {
        const T* row = &values[std::size_t(ty * 64 + y) * std::size_t(side) + std::size_t(tx * 64)];
        std::memcpy(w.data() + y * 64 * int(sizeof(T)), row, 64 * sizeof(T));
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
// each through its own applyProcessing5, or (KernelOnly, 8-bit at opacity
// 1 only) no walk: the colours kernel called on each tile's blocks of the
// same channels in the walk's order, in place, the blocks found outside the
// timing. What the walk's row adds to that is its bookkeeping; what that
// adds to the kernel's own pace in the cache is waiting on memory.
enum class Walk
{
  Together,
  PerChannel,
  KernelOnly
};

// Every tile's block of each channel, in tile order, through a cursor of
// type Cursor: TileReadWrite for the base (read and written in place),
// TileReadOnly for the top.
template<class Cursor>
auto tileBlocks(const std::vector<DataChannel::ptr_t>& channels)
{
  std::vector<decltype(Cursor(channels[0].get(), 0).data())> blocks;
  const int tiles = channels[0]->tileCount();
  blocks.reserve(std::size_t(tiles) * channels.size());
  for (int n = 0; n < tiles; ++n)
    for (const DataChannel::ptr_t& c : channels)
      blocks.push_back(Cursor(c.get(), n).data());
  return blocks;
}

// The colours kernel on every tile, in place on the base (its alpha takes
// the union), as the walk hands it each whole tile, with the same tile's
// blocks in the next tile of its row named for reading ahead.
void kernelOverTiles(int colours, int tilesPerRow, const std::vector<unsigned char*>& base,
                     const std::vector<const unsigned char*>& top)
{
  const std::size_t stride = std::size_t(colours) + 1;
  const std::size_t bytes = DataChannel::TileElements;
  const TileBlock block{DataChannel::TileElements, 1};
  for (std::size_t at = 0; at < base.size(); at += stride) {
    Simd::ReadAheadScope ahead;
    if ((at / stride + 1) % std::size_t(tilesPerRow) != 0)
      for (std::size_t c = 0; c < stride; ++c) {
        ahead.add(base[at + c], base[at + stride + c], bytes);
        ahead.add(top[at + c], top[at + stride + c], bytes);
      }
    std::uint8_t* dst[4];
    const std::uint8_t* x1[4];
    const std::uint8_t* x2[4];
    for (int c = 0; c < colours; ++c) {
      dst[c] = base[at + std::size_t(c)];
      x1[c] = dst[c];
      x2[c] = top[at + std::size_t(c)];
    }
    std::uint8_t* alpha = base[at + std::size_t(colours)];
    Simd::BlendColorsFn::apply(&block, 1.0f, colours, dst, x1, alpha, x2, top[at + std::size_t(colours)], alpha);
  }
}

// colours colour channels and their alpha, in place on the base: planeOf(0,
// k) the base's bytes of channel k (the alpha at k = colours), planeOf(1, k)
// the top's.
template<class PlaneOf>
void walkBlend(benchmark::State& state, int colours, PlaneOf planeOf, float opacity, Walk walk, int side = kSide,
               ElementType code = ElementTypes::UInt8)
{
  const std::size_t n = std::size_t(colours);
  std::vector<DataChannel::ptr_t> b(n + 1), t(n + 1);
  for (std::size_t k = 0; k <= n; ++k)
    t[k] = channelOf(planeOf(1, int(k)), side, code);
  BaseDataProcessing::ptr_t colour = createDataProcessing_blend(code, code, code, code, code);
  BaseDataProcessing::ptr_t alpha = createDataProcessing_alpha_blend(code, code, code);
  colour->setParameter(opacity);
  alpha->setParameter(opacity);
  const Rect all(0, 0, side, side);
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t k = 0; k <= n; ++k)
      b[k] = channelOf(planeOf(0, int(k)), side, code);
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
    std::vector<unsigned char*> baseAt;
    std::vector<const unsigned char*> topAt;
    if (walk == Walk::KernelOnly) {
      baseAt = tileBlocks<DataChannel::TileReadWrite>(b);
      topAt = tileBlocks<DataChannel::TileReadOnly>(t);
    }
    state.ResumeTiming();
    if (walk == Walk::KernelOnly) {
      kernelOverTiles(colours, b[0]->tilesPerRow(), baseAt, topAt);
    } else if (walk == Walk::Together) {
      applyNormalBlendColors(colour.get(), colours, targets.data(), x1.data(), a1, x2.data(), a2, alpha.get(),
                             &targets[n]);
    } else {
      for (std::size_t k = 0; k < n; ++k)
        applyProcessing5(colour.get(), targets[k], x1[k], a1, x2[k], a2);
      applyProcessing3(alpha.get(), targets[n], a1, a2);
    }
  }
  const std::int64_t bytes = std::int64_t(side) * side * t[0]->elementSize();
  state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes * std::int64_t(n + 1));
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

void BM_NormalBlendU8FourColoursKernelOnly(benchmark::State& state)
{
  walkBlend(
    state, 4, [](int which, int k) -> const std::vector<std::uint8_t>& {
      return k < 3 ? layer(which)[std::size_t(k)] : k == 3 ? extraColour(which) : layer(which)[3];
    },
    1.0f, Walk::KernelOnly);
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

void BM_NormalBlendU8VaryingAlphasKernelOnly(benchmark::State& state)
{
  normalBlend(state, 0, 1, 1.0f, Walk::KernelOnly);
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

// The three-colour walk of the varying layers at opacity 1 over the top-left
// side x side square (state.range(0)), its time per tile as a counter: at
// the small sides every plane stays in the caches between the refill and
// the walk, so what the row adds there beside the kernel's own pace
// (BM_BlendColorsKernelInCacheColours/colours:3) is the walk's bookkeeping,
// and what the large sides add on top is waiting on memory.
const Layer& croppedLayer(int which, int side)
{
  static std::map<int, Layer> made[2];
  const auto found = made[which].find(side);
  if (found != made[which].end())
    return found->second;
  const Layer& whole = layer(which);
  Layer l;
  for (std::size_t k = 0; k < l.size(); ++k) {
    l[k].resize(std::size_t(side) * std::size_t(side));
    for (int y = 0; y < side; ++y)
      std::memcpy(&l[k][std::size_t(y) * std::size_t(side)], &whole[k][std::size_t(y) * kSide], std::size_t(side));
  }
  return made[which].emplace(side, std::move(l)).first->second;
}

void BM_NormalBlendU8WalkBySide(benchmark::State& state)
{
  const int side = int(state.range(0));
  walkBlend(
    state, 3, [side](int which, int k) -> const std::vector<std::uint8_t>& {
      return croppedLayer(which, side)[std::size_t(k)];
    },
    1.0f, Walk::Together, side);
  const double tiles = double(side / 64) * double(side / 64);
  state.counters["per_tile"] =
    benchmark::Counter(double(state.iterations()) * tiles, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// ---- 16-bit and float planes ----

constexpr int kWideSide = 2048;
constexpr std::size_t kWideCount = std::size_t(kWideSide) * kWideSide;

template<class T>
using WideLayer = std::array<std::vector<T>, 4>; // r, g, b, a

template<class T>
T wideValue(std::uint32_t v)
{
  if constexpr (std::is_same_v<T, float>)
    return float(v >> 8) * (1.0f / 16777215.0f);
  else
    return T(v >> 16);
}

template<class T>
WideLayer<T> randomWideLayer(unsigned seed)
{
  WideLayer<T> l;
  std::mt19937 rng(seed);
  for (auto& plane : l) {
    plane.resize(kWideCount);
    for (auto& v : plane)
      v = wideValue<T>(std::uint32_t(rng()));
  }
  return l;
}

template<class T>
const WideLayer<T>& wideLayer(int which)
{
  static const WideLayer<T> layers[2] = {randomWideLayer<T>(11), randomWideLayer<T>(12)};
  return layers[which];
}

template<class T>
void wideBlend(benchmark::State& state, ElementType code, float opacity, Walk walk)
{
  walkBlend(
    state, 3, [](int which, int k) -> const std::vector<T>& { return wideLayer<T>(which)[std::size_t(k)]; },
    opacity, walk, kWideSide, code);
}

// A layer premultiplied and interleaved r, g, b, a.
template<class T>
std::vector<T> interleavedPremultiplied(const WideLayer<T>& l)
{
  std::vector<T> out(kWideCount * 4);
  for (std::size_t i = 0; i < kWideCount; ++i) {
    const T a = l[3][i];
    for (std::size_t k = 0; k < 3; ++k) {
      if constexpr (std::is_same_v<T, float>)
        out[4 * i + k] = l[k][i] * a;
      else
        out[4 * i + k] = T((std::uint32_t(l[k][i]) * a + 32767) / 65535);
    }
    out[4 * i + 3] = a;
  }
  return out;
}

[[gnu::noinline]] void plainOver16(std::uint16_t* d, const std::uint16_t* s, std::size_t pixels)
{
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint32_t inv = 65535u - s[4 * i + 3];
    for (std::size_t k = 0; k < 4; ++k)
      d[4 * i + k] = std::uint16_t((d[4 * i + k] * inv + 32767u) / 65535u + s[4 * i + k]);
  }
}

void BM_NormalBlendU16Opacity1(benchmark::State& state)
{
  wideBlend<std::uint16_t>(state, ElementTypes::UInt16, 1.0f, Walk::Together);
}

void BM_NormalBlendU16Opacity1PerChannel(benchmark::State& state)
{
  wideBlend<std::uint16_t>(state, ElementTypes::UInt16, 1.0f, Walk::PerChannel);
}

void BM_NormalBlendU16Opacity07(benchmark::State& state)
{
  wideBlend<std::uint16_t>(state, ElementTypes::UInt16, kOpacity, Walk::Together);
}

void BM_PlainOverU16(benchmark::State& state)
{
  const std::vector<std::uint16_t> base = interleavedPremultiplied(wideLayer<std::uint16_t>(0));
  const std::vector<std::uint16_t> top = interleavedPremultiplied(wideLayer<std::uint16_t>(1));
  std::vector<std::uint16_t> dst(base.size());
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(dst.data(), base.data(), base.size() * 2);
    state.ResumeTiming();
    plainOver16(dst.data(), top.data(), kWideCount);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kWideCount) * 8);
}

void BM_NormalBlendF32Opacity1(benchmark::State& state)
{
  wideBlend<float>(state, ElementTypes::Float32, 1.0f, Walk::Together);
}

void BM_NormalBlendF32Opacity1PerChannel(benchmark::State& state)
{
  wideBlend<float>(state, ElementTypes::Float32, 1.0f, Walk::PerChannel);
}

void BM_NormalBlendF32Opacity07(benchmark::State& state)
{
  wideBlend<float>(state, ElementTypes::Float32, kOpacity, Walk::Together);
}

void BM_PixmanOverFloat(benchmark::State& state)
{
  const std::vector<float> base = interleavedPremultiplied(wideLayer<float>(0));
  std::vector<float> top = interleavedPremultiplied(wideLayer<float>(1));
  std::vector<float> dstPixels(base.size());
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_rgba_float, kWideSide, kWideSide,
                                                 reinterpret_cast<std::uint32_t*>(top.data()), kWideSide * 16);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_rgba_float, kWideSide, kWideSide,
                                                 reinterpret_cast<std::uint32_t*>(dstPixels.data()), kWideSide * 16);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(dstPixels.data(), base.data(), base.size() * 4);
    state.ResumeTiming();
    pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kWideSide, kWideSide);
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kWideCount) * 16);
}

} // namespace

BENCHMARK(BM_NormalBlendU16Opacity1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU16Opacity1PerChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU16Opacity07)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainOverU16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendF32Opacity1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendF32Opacity1PerChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendF32Opacity07)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverVaryingAlphas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphasOpacity1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverVaryingAlphasNoMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphasKernelOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphasOpacity05)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverVaryingAlphasMask05)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphasOpacity1PerChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8VaryingAlphasOpacity05PerChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8UniformTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverUniformTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8FourColoursOpacity1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8FourColoursKernelOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8FourColoursOpacity07)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverFiveFourths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalBlendU8WalkBySide)->ArgName("side")->RangeMultiplier(2)->Range(128, 4096)->Unit(
  benchmark::kMicrosecond);
