// A 4096 x 4096 8-bit Red, Green, Blue, Alpha plane copied by channel set
// to an unaligned point and filled over an unaligned rectangle, beside
// pixman_blt and pixman_fill of the same bytes as a8r8g8b8; the aligned copy
// (whole tiles shared, no pixel moved) is reported apart. Then a 4-level
// PlanePyramid (4096 down to 512) refreshed after a full invalidate, beside
// three chained pixman half-scale bilinear composites over the same sizes.
// One thread on both sides.

#include "datastorage/PixelPlane.h"
#include "datastorage/PlanePyramid.h"

#include "../support/NoisePlane.h"
#include "../support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;
using Point = Orbel::Detail::PointT<int>;

constexpr int kSide = 4096;
constexpr int kPart = 4000; // the copied and filled square
const Point kTo(37, 21);

PixelPlane randomPlane(int side, std::uint64_t seed)
{
  PixelPlane p(ChannelSets::RGBA, ElementTypes::UInt8, QSize(side, side));
  HalvaneBench::fillWithNoise(p, seed);
  return p;
}

std::vector<std::uint32_t> randomPixels(std::size_t count, std::uint64_t seed)
{
  std::vector<std::uint32_t> v(count);
  HalvaneBench::Noise noise{seed};
  for (std::uint32_t& x : v)
    x = std::uint32_t(noise.next());
  return v;
}

void bytes(benchmark::State& state, std::int64_t pixels)
{
  state.SetBytesProcessed(std::int64_t(state.iterations()) * pixels * 4);
}

void BM_PlaneCopyUnaligned(benchmark::State& state)
{
  const PixelPlane source = randomPlane(kSide, 1);
  PixelPlane target = randomPlane(kSide, 2);
  for (auto _ : state)
    target.copyFrom(source, ChannelSets::RGBA, Rect(0, 0, kPart, kPart), kTo);
  bytes(state, std::int64_t(kPart) * kPart);
}

void BM_PlaneCopyAlignedSharesTiles(benchmark::State& state)
{
  const PixelPlane source = randomPlane(kSide, 1);
  PixelPlane target = randomPlane(kSide, 2);
  // Not the whole plane (that is one assignment): channel by channel, every
  // tile shared.
  for (auto _ : state)
    target.copyFrom(source, ChannelSets::RGBA, Rect(0, 0, kSide, kSide - 64), Point(0, 0));
  bytes(state, std::int64_t(kSide) * (kSide - 64));
}

void BM_PixmanBlt(benchmark::State& state)
{
  std::vector<std::uint32_t> source = randomPixels(std::size_t(kSide) * kSide, 1);
  std::vector<std::uint32_t> target = randomPixels(std::size_t(kSide) * kSide, 2);
  for (auto _ : state) {
    pixman_blt(source.data(), target.data(), kSide, kSide, 32, 32, 0, 0, kTo.x, kTo.y, kPart, kPart);
    benchmark::ClobberMemory();
  }
  bytes(state, std::int64_t(kPart) * kPart);
}

void BM_PlaneFillUnaligned(benchmark::State& state)
{
  PixelPlane target = randomPlane(kSide, 3);
  const std::uint8_t bgra[4] = {10, 20, 30, 40};
  const PixelFormat format = PixelFormat::makeBGRA8();
  std::uint8_t k = 0;
  for (auto _ : state) {
    const std::uint8_t pixel[4] = {bgra[0], bgra[1], bgra[2], std::uint8_t(bgra[3] + (k++ & 1))};
    target.fill(Rect(kTo.x, kTo.y, kTo.x + kPart, kTo.y + kPart), pixel, format);
  }
  bytes(state, std::int64_t(kPart) * kPart);
}

void BM_PixmanFill(benchmark::State& state)
{
  std::vector<std::uint32_t> target = randomPixels(std::size_t(kSide) * kSide, 3);
  std::uint32_t k = 0;
  for (auto _ : state) {
    pixman_fill(target.data(), kSide, 32, kTo.x, kTo.y, kPart, kPart, 0x281e140au + (k++ & 1));
    benchmark::ClobberMemory();
  }
  bytes(state, std::int64_t(kPart) * kPart);
}

void BM_PlanePyramidRefresh(benchmark::State& state)
{
  PlanePyramid pyramid(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kSide, kSide), nullptr, 512);
  HalvaneBench::fillWithNoise(pyramid.level(0).plane, 4);
  PlanePyramid::Level& top = pyramid.level(pyramid.levelCount() - 1);
  for (auto _ : state) {
    pyramid.invalidateAll(ChannelSets::RGBA);
    top.refresh(top.rect(), ChannelSets::RGBA);
  }
  state.counters["levels"] = pyramid.levelCount();
  bytes(state, std::int64_t(kSide) * kSide);
}

void BM_PixmanBilinearHalfChain(benchmark::State& state)
{
  std::vector<std::vector<std::uint32_t>> levels;
  levels.push_back(randomPixels(std::size_t(kSide) * kSide, 4));
  for (int side = kSide / 2; side >= 512; side /= 2)
    levels.emplace_back(std::size_t(side) * side);
  std::vector<pixman_image_t*> images;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int side = kSide >> i;
    images.push_back(pixman_image_create_bits(PIXMAN_a8r8g8b8, side, side, levels[i].data(), side * 4));
  }
  pixman_transform_t half;
  pixman_transform_init_scale(&half, pixman_int_to_fixed(2), pixman_int_to_fixed(2));
  for (std::size_t i = 0; i + 1 < images.size(); ++i) {
    pixman_image_set_transform(images[i], &half);
    pixman_image_set_filter(images[i], PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i + 1 < images.size(); ++i) {
      const int side = kSide >> (i + 1);
      pixman_image_composite32(PIXMAN_OP_SRC, images[i], nullptr, images[i + 1], 0, 0, 0, 0, 0, 0, side, side);
    }
    benchmark::ClobberMemory();
  }
  for (pixman_image_t* image : images)
    pixman_image_unref(image);
  bytes(state, std::int64_t(kSide) * kSide);
}

} // namespace

BENCHMARK(BM_PlaneCopyUnaligned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanBlt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneCopyAlignedSharesTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneFillUnaligned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanePyramidRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanBilinearHalfChain)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  return HalvaneBench::runWithRatios(
    argc, argv,
    {{"unaligned copy / pixman_blt", "BM_PlaneCopyUnaligned", "BM_PixmanBlt"},
     {"unaligned fill / pixman_fill", "BM_PlaneFillUnaligned", "BM_PixmanFill"},
     {"plane pyramid refresh / 3 pixman half-scales", "BM_PlanePyramidRefresh", "BM_PixmanBilinearHalfChain"}});
}
