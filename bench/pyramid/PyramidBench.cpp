// Levels 1 and 3 of an 8192 x 8192 8-bit Red, Green, Blue, Alpha pyramid
// read through Level::getData into interleaved Blue, Green, Red, Alpha rows:
// cold (every tile derived on the way: level 3 goes through levels 1 and 2)
// and warm (derived already, only interleaved), beside pixman scaling the
// same image, interleaved as a8r8g8b8, by 1/2 and 1/8 with its bilinear
// filter. One thread on both sides.
//
// Level 1 derived from level 0 on one thread at 1 to 64 megapixels, beside a
// memory pass of the same bytes (read the four channels, write a quarter of
// them) on the same kind of pages: the derivation should cost the same per
// megapixel at every size, whatever the caches hold.

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "datastorage/simd/HalveSimd.h"
#include "platform/PageMemory.h"

#include "../support/NoisePlane.h"
#include "../support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>
#include <memory>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kSide = 8192;

// The pyramid derives on the calling thread alone, as pixman scales.
struct OneThread
{
  OneThread() { setTileWorkers(1); }
  ~OneThread() { setTileWorkers(0); }
};

const PixelPlane& image()
{
  static const PixelPlane plane = [] {
    PixelPlane p(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kSide, kSide));
    HalvaneBench::fillWithNoise(p, 0x9E3779B97F4A7C15ull);
    return p;
  }();
  return plane;
}

void read(benchmark::State& state, int level, bool cold)
{
  const OneThread alone;
  const PixelPlane& plane = image();
  const int side = kSide >> level;
  std::vector<unsigned char> buffer(std::size_t(side) * std::size_t(side) * 4);
  const PixelFormat bgra = PixelFormat::makeBGRA8();
  std::unique_ptr<DataPyramid> pyramid(new DataPyramid(plane));
  if (!cold)
    pyramid->level(level).getData(Rect(0, 0, side, side), buffer.data(), 0, bgra);
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      pyramid.reset(new DataPyramid(plane)); // shares level 0; nothing derived
      state.ResumeTiming();
    }
    pyramid->level(level).getData(Rect(0, 0, side, side), buffer.data(), 0, bgra);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * side * side * 4);
}

void BM_PyramidLevel1Cold(benchmark::State& state) { read(state, 1, true); }
void BM_PyramidLevel1Warm(benchmark::State& state) { read(state, 1, false); }
void BM_PyramidLevel3Cold(benchmark::State& state) { read(state, 3, true); }
void BM_PyramidLevel3Warm(benchmark::State& state) { read(state, 3, false); }

// The same pixels interleaved once (outside the timing) for pixman.
std::uint32_t* interleaved()
{
  static std::uint32_t* bits = [] {
    auto* b = static_cast<std::uint32_t*>(std::aligned_alloc(64, std::size_t(kSide) * kSide * 4));
    DataPyramid pyramid(image());
    pyramid.level(0).getData(Rect(0, 0, kSide, kSide), b, 0, PixelFormat::makeBGRA8());
    return b;
  }();
  return bits;
}

void pixmanScale(benchmark::State& state, int level)
{
  const int side = kSide >> level;
  std::vector<std::uint32_t> out(std::size_t(side) * std::size_t(side));
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, interleaved(), kSide * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, side, side, out.data(), side * 4);
  pixman_transform_t t;
  pixman_transform_init_scale(&t, pixman_int_to_fixed(1 << level), pixman_int_to_fixed(1 << level));
  pixman_image_set_transform(src, &t);
  pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, side, side);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * side * side * 4);
}

void BM_PixmanBilinearHalf(benchmark::State& state) { pixmanScale(state, 1); }
void BM_PixmanBilinearEighth(benchmark::State& state) { pixmanScale(state, 3); }

// Width and height of the image of a size in megapixels (1, 4, 16, 32, 64):
// square, or twice as wide.
QSize sizeOf(int megapixels)
{
  int side = 1024;
  while (4 * std::int64_t(side) * side <= std::int64_t(megapixels) << 20)
    side *= 2;
  return std::int64_t(side) * side == std::int64_t(megapixels) << 20 ? QSize(side, side) : QSize(2 * side, side);
}

const PixelPlane& imageOf(int megapixels)
{
  // One image at a time: 64 megapixels of four channels is 256 MiB.
  static std::unique_ptr<PixelPlane> plane;
  static int held = 0;
  if (held != megapixels) {
    plane.reset();
    plane.reset(new PixelPlane(ChannelSets::RGBA, ElementTypes::UInt8, sizeOf(megapixels)));
    HalvaneBench::fillWithNoise(*plane, 0x9E3779B97F4A7C15ull + std::uint64_t(megapixels));
    held = megapixels;
  }
  return *plane;
}

const ChannelId kRgba[] = {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Alpha};

// Each pass a new pyramid over the same level 0, the last one's tiles freed
// before (untimed): the derived tiles land on recycled memory.
void BM_DeriveLevel1(benchmark::State& state)
{
  const OneThread alone;
  const int megapixels = int(state.range(0));
  const PixelPlane& plane = imageOf(megapixels);
  std::unique_ptr<DataPyramid> pyramid;
  for (auto _ : state) {
    state.PauseTiming();
    pyramid.reset();
    pyramid.reset(new DataPyramid(plane));
    DataPyramid::Level& level = pyramid->level(1);
    state.ResumeTiming();
    for (ChannelId id : kRgba)
      level.refresh(level.rect(), id);
  }
  state.counters["msPerMP"] =
    benchmark::Counter(double(megapixels) * 1e-3, benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

constexpr std::size_t kRegion = std::size_t(2) << 20;

// Times pass(source, target, bytes) over the bytes level 1 is made from at
// the state's size, into a quarter of them, through buffers on 2 MiB
// regions that ask for huge pages, as the tiles' are.
template<class Pass>
void overLevel1Bytes(benchmark::State& state, Pass pass)
{
  const int megapixels = int(state.range(0));
  const std::size_t read = (std::size_t(megapixels) << 20) * 4;
  const auto mapped = [](std::size_t bytes) { return (bytes + kRegion - 1) & ~(kRegion - 1); };
  auto* source = static_cast<std::uint8_t*>(Orbel::Platform::mapAlignedPages(mapped(read), kRegion));
  auto* target = static_cast<std::uint8_t*>(Orbel::Platform::mapAlignedPages(mapped(read / 4), kRegion));
  std::memset(source, 0x5a, read);
  std::memset(target, 0, read / 4);
  for (auto _ : state) {
    pass(source, target, read);
    benchmark::ClobberMemory();
  }
  Orbel::Platform::unmapPages(source, mapped(read));
  Orbel::Platform::unmapPages(target, mapped(read / 4));
  state.counters["msPerMP"] =
    benchmark::Counter(double(megapixels) * 1e-3, benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

// The derivation's traffic without its work.
void BM_MemoryPassOfLevel1(benchmark::State& state)
{
  overLevel1Bytes(state, [](const std::uint8_t* source, std::uint8_t* target, std::size_t read) {
    for (std::size_t i = 0; i < read; i += 64) {
      const auto* in = reinterpret_cast<const __m128i*>(source + i);
      const __m128i m = _mm_avg_epu8(_mm_avg_epu8(_mm_load_si128(in), _mm_load_si128(in + 1)),
                                     _mm_avg_epu8(_mm_load_si128(in + 2), _mm_load_si128(in + 3)));
      _mm_store_si128(reinterpret_cast<__m128i*>(target + i / 4), m);
    }
  });
}

// The derivation's own kernel over the same bytes without the tiles'
// bookkeeping: the source as 64 x 64 tiles one after another, each halved
// into its quarter of an output tile, the next tile asked for alongside as
// the derivation does. Where the image fits the caches the kernel's
// arithmetic, not the memory, sets the pace; the derivation's time over
// this one is what its tiles, cursors and locks cost.
void BM_HalvingKernelOfLevel1(benchmark::State& state)
{
  overLevel1Bytes(state, [](const std::uint8_t* source, std::uint8_t* target, std::size_t read) {
    constexpr std::size_t kTileBytes = 64 * 64;
    const std::size_t tiles = read / kTileBytes;
    for (std::size_t t = 0; t < tiles; ++t) {
      const std::size_t q = t % 4;
      std::uint8_t* out = target + (t / 4) * kTileBytes + (q / 2) * 32 * 64 + (q % 2) * 32;
      Orbel::DataStorage::halveTileU8Simd(32, out, source + t * kTileBytes,
                                          t + 1 < tiles ? source + (t + 1) * kTileBytes : nullptr);
    }
  });
}

void megapixelArgs(benchmark::internal::Benchmark* b)
{
  for (int mp : {1, 4, 16, 32, 64})
    b->Arg(mp);
  b->ArgName("mp")->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_PyramidLevel1Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidLevel1Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanBilinearHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidLevel3Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidLevel3Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanBilinearEighth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeriveLevel1)->Apply(megapixelArgs);
BENCHMARK(BM_MemoryPassOfLevel1)->Apply(megapixelArgs);
BENCHMARK(BM_HalvingKernelOfLevel1)->Apply(megapixelArgs);

int main(int argc, char** argv)
{
  return HalvaneBench::runWithRatios(argc, argv,
                                     {{"level 1 cold / pixman bilinear 1/2", "BM_PyramidLevel1Cold", "BM_PixmanBilinearHalf"},
                                      {"level 1 warm / pixman bilinear 1/2", "BM_PyramidLevel1Warm", "BM_PixmanBilinearHalf"},
                                      {"level 3 cold / pixman bilinear 1/8", "BM_PyramidLevel3Cold",
                                       "BM_PixmanBilinearEighth"},
                                      {"level 3 warm / pixman bilinear 1/8", "BM_PyramidLevel3Warm",
                                       "BM_PixmanBilinearEighth"},
                                      {"level 1, 1 MP / memory pass", "BM_DeriveLevel1/mp:1", "BM_MemoryPassOfLevel1/mp:1"},
                                      {"level 1, 4 MP / memory pass", "BM_DeriveLevel1/mp:4", "BM_MemoryPassOfLevel1/mp:4"},
                                      {"level 1, 16 MP / memory pass", "BM_DeriveLevel1/mp:16",
                                       "BM_MemoryPassOfLevel1/mp:16"},
                                      {"level 1, 32 MP / memory pass", "BM_DeriveLevel1/mp:32",
                                       "BM_MemoryPassOfLevel1/mp:32"},
                                      {"level 1, 64 MP / memory pass", "BM_DeriveLevel1/mp:64",
                                       "BM_MemoryPassOfLevel1/mp:64"},
                                      {"level 1, 1 MP / its kernel alone", "BM_DeriveLevel1/mp:1",
                                       "BM_HalvingKernelOfLevel1/mp:1"},
                                      {"level 1, 4 MP / its kernel alone", "BM_DeriveLevel1/mp:4",
                                       "BM_HalvingKernelOfLevel1/mp:4"},
                                      {"level 1, 16 MP / its kernel alone", "BM_DeriveLevel1/mp:16",
                                       "BM_HalvingKernelOfLevel1/mp:16"},
                                      {"level 1, 32 MP / its kernel alone", "BM_DeriveLevel1/mp:32",
                                       "BM_HalvingKernelOfLevel1/mp:32"},
                                      {"level 1, 64 MP / its kernel alone", "BM_DeriveLevel1/mp:64",
                                       "BM_HalvingKernelOfLevel1/mp:64"}});
}
