// The two-input operations on 4096 x 4096 channels through the driver,
// beside pixman compositing the same a8 data on one thread.
//
// Multiply: two 8-bit channels into a third, beside PIXMAN_OP_IN (dst =
// A x dst, in place; the destination is refilled with B outside the timing
// before each run) and PIXMAN_OP_SRC through an a8 mask (dst = A x B into a
// third image, the same reads and writes as ours). pixman's IN rounds
// exactly as our 8-bit product, so the bytes are compared once. The 16-bit
// and float instances, and the 8-bit one with the scalar loop forced, are
// reported beside.
//
// Alpha blend: the union of an alpha A with B at opacity 0.7 (and 1), beside
// PIXMAN_OP_OVER of B onto A through a solid 0.7 mask (and without a mask):
// the same union, pixman in place on A (refilled outside the timing).

#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/simd/ReadAhead.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kSide = 4096;

std::vector<std::uint8_t> randomBytes(unsigned seed)
{
  std::vector<std::uint8_t> v(std::size_t(kSide) * kSide);
  std::mt19937 rng(seed);
  for (auto& b : v)
    b = std::uint8_t(rng());
  return v;
}

const std::vector<std::uint8_t>& bytesA()
{
  static const std::vector<std::uint8_t> v = randomBytes(1);
  return v;
}

const std::vector<std::uint8_t>& bytesB()
{
  static const std::vector<std::uint8_t> v = randomBytes(2);
  return v;
}

// A channel of the type holding the bytes on its own scale (v x 257 for
// 16-bit, v / 255 for float).
DataChannel::ptr_t channelOf(const std::vector<std::uint8_t>& bytes, ElementType type)
{
  DataChannel::ptr_t c(new DataChannel(QSize(kSide, kSide), type));
  for (int n = 0; n < c->tileCount(); ++n) {
    const int tx = n % c->tilesPerRow(), ty = n / c->tilesPerRow();
    DataChannel::TileReadWrite w(c.get(), n);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const std::uint8_t v = bytes[std::size_t(ty * 64 + y) * kSide + std::size_t(tx * 64 + x)];
        const int i = y * 64 + x;
        if (type == -1)
          w.data()[i] = v;
        else if (type == -2)
          reinterpret_cast<std::uint16_t*>(w.data())[i] = std::uint16_t(v * 257);
        else
          reinterpret_cast<float*>(w.data())[i] = float(v) * (1.0f / 255.0f);
      }
  }
  return c;
}

// Runs op over A and B of the type into a third channel, timed when a state
// is given.
DataChannel::ptr_t runChannels(BaseDataProcessing* op, ElementType type, benchmark::State* state)
{
  DataChannel::ptr_t a = channelOf(bytesA(), type);
  DataChannel::ptr_t b = channelOf(bytesB(), type);
  DataChannel::ptr_t dst(new DataChannel(QSize(kSide, kSide), type));
  DataChannelTarget target;
  target.channel = dst.get();
  target.region.add(Rect(0, 0, kSide, kSide));
  auto run = [&] { applyProcessing3(op, target, {a.get(), 0, 0}, {b.get(), 0, 0}); };
  if (!state) {
    run();
    return dst;
  }
  for (auto _ : *state)
    run();
  state->SetBytesProcessed(std::int64_t(state->iterations()) * kSide * kSide * elementSize(type) * 3);
  return dst;
}

DataChannel::ptr_t multiplyChannels(ElementType type, benchmark::State* state)
{
  return runChannels(createDataProcessing_mul(type, type, type).get(), type, state);
}

struct PixmanImages
{
  PixmanImages()
  {
    a = pixman_image_create_bits(PIXMAN_a8, kSide, kSide, nullptr, kSide);
    b = pixman_image_create_bits(PIXMAN_a8, kSide, kSide, nullptr, kSide);
    dst = pixman_image_create_bits(PIXMAN_a8, kSide, kSide, nullptr, kSide);
    std::memcpy(pixman_image_get_data(a), bytesA().data(), bytesA().size());
    std::memcpy(pixman_image_get_data(b), bytesB().data(), bytesB().size());
  }
  ~PixmanImages()
  {
    pixman_image_unref(a);
    pixman_image_unref(b);
    pixman_image_unref(dst);
  }
  void resetDestinationToB() { std::memcpy(pixman_image_get_data(dst), bytesB().data(), bytesB().size()); }
  void resetDestinationToA() { std::memcpy(pixman_image_get_data(dst), bytesA().data(), bytesA().size()); }
  pixman_image_t* a;
  pixman_image_t* b;
  pixman_image_t* dst;
};

// Once: our 8-bit product against pixman's IN, byte for byte.
bool bytesEqualPixmanIn()
{
  DataChannel::ptr_t ours = multiplyChannels(-1, nullptr);
  PixmanImages p;
  p.resetDestinationToB();
  pixman_image_composite32(PIXMAN_OP_IN, p.a, nullptr, p.dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
  const auto* theirs = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(p.dst));
  for (int n = 0; n < ours->tileCount(); ++n) {
    const int tx = n % ours->tilesPerRow(), ty = n / ours->tilesPerRow();
    DataChannel::TileReadOnly r(ours.get(), n);
    for (int y = 0; y < 64; ++y)
      if (std::memcmp(r.data() + y * 64, theirs + std::size_t(ty * 64 + y) * kSide + std::size_t(tx * 64), 64) != 0)
        return false;
  }
  return true;
}

void BM_MultiplyU8(benchmark::State& state)
{
  static const bool equal = bytesEqualPixmanIn();
  if (!equal) {
    state.SkipWithError("the 8-bit product differs from pixman's IN");
    return;
  }
  multiplyChannels(-1, &state);
}

void BM_MultiplyU8ScalarLoop(benchmark::State& state)
{
  setScalarPathForced(true);
  multiplyChannels(-1, &state);
  setScalarPathForced(false);
}

void BM_MultiplyU16(benchmark::State& state)
{
  multiplyChannels(-2, &state);
}

void BM_MultiplyFloat(benchmark::State& state)
{
  multiplyChannels(-3, &state);
}

// The 8-bit product's kernel alone, on the blocks the walk hands it (one
// row of 4096 elements per tile), their addresses taken before the timing:
// over every tile of A, B and the destination (the same memory traffic as
// the walk, none of its bookkeeping), or over one tile of each again and
// again (the arithmetic alone, in the first-level cache). Over every tile
// the kernel is told each input's next block, as the walk tells it. What
// the walk's row costs beyond these is the walk's.
void multiplyKernelAlone(benchmark::State& state, bool inCache)
{
  DataChannel::ptr_t a = channelOf(bytesA(), -1);
  DataChannel::ptr_t b = channelOf(bytesB(), -1);
  DataChannel::ptr_t dst = channelOf(bytesB(), -1);
  const int count = dst->tileCount();
  std::vector<DataChannel::TileReadOnly> ra, rb;
  std::vector<DataChannel::TileReadWrite> w;
  ra.reserve(std::size_t(count));
  rb.reserve(std::size_t(count));
  w.reserve(std::size_t(count));
  for (int n = 0; n < count; ++n) {
    ra.emplace_back(a.get(), n);
    rb.emplace_back(b.get(), n);
    w.emplace_back(dst.get(), n);
  }
  BaseDataProcessing::ptr_t op = createDataProcessing_mul(-1, -1, -1);
  const TileBlock block{4096, 1};
  for (auto _ : state)
    for (int n = 0; n < count; ++n) {
      const std::size_t m = inCache ? 0 : std::size_t(n);
      Simd::ReadAheadScope ahead;
      if (!inCache && n + 1 < count) {
        ahead.add(ra[m].data(), ra[m + 1].data(), 4096);
        ahead.add(rb[m].data(), rb[m + 1].data(), 4096);
      }
      op->process(w[m].data(), ra[m].data(), rb[m].data(), &block, int(m));
    }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kSide * kSide * 3);
}

void BM_MultiplyU8KernelAlone(benchmark::State& state)
{
  multiplyKernelAlone(state, false);
}

void BM_MultiplyU8KernelInCache(benchmark::State& state)
{
  multiplyKernelAlone(state, true);
}

// The walk's row with its inputs in the cache: every slot of A and of B
// shares that channel's first tile (its elements differ, so every tile is
// computed), the destination is as in BM_MultiplyU8. Beside that row it
// shows what reading the inputs from memory costs inside the walk.
void BM_MultiplyU8WalkInputsInCache(benchmark::State& state)
{
  DataChannel::ptr_t a0 = channelOf(bytesA(), -1);
  DataChannel::ptr_t b0 = channelOf(bytesB(), -1);
  DataChannel::ptr_t a(new DataChannel(QSize(kSide, kSide), -1));
  DataChannel::ptr_t b(new DataChannel(QSize(kSide, kSide), -1));
  for (int n = 0; n < a->tileCount(); ++n) {
    a->shareTile(n, *a0, 0);
    b->shareTile(n, *b0, 0);
  }
  DataChannel::ptr_t dst(new DataChannel(QSize(kSide, kSide), -1));
  DataChannelTarget target;
  target.channel = dst.get();
  target.region.add(Rect(0, 0, kSide, kSide));
  BaseDataProcessing::ptr_t op = createDataProcessing_mul(-1, -1, -1);
  for (auto _ : state)
    applyProcessing3(op.get(), target, {a.get(), 0, 0}, {b.get(), 0, 0});
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kSide * kSide * 3);
}

void BM_PixmanInA8(benchmark::State& state)
{
  PixmanImages p;
  for (auto _ : state) {
    state.PauseTiming();
    p.resetDestinationToB();
    state.ResumeTiming();
    pixman_image_composite32(PIXMAN_OP_IN, p.a, nullptr, p.dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kSide * kSide * 3);
}

void BM_PixmanSrcThroughMaskA8(benchmark::State& state)
{
  PixmanImages p;
  for (auto _ : state)
    pixman_image_composite32(PIXMAN_OP_SRC, p.a, p.b, p.dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kSide * kSide * 3);
}

void alphaBlend(benchmark::State& state, float opacity)
{
  BaseDataProcessing::ptr_t op = createDataProcessing_alpha_blend(-1, -1, -1);
  op->setParameter(opacity);
  runChannels(op.get(), -1, &state);
}

void BM_AlphaBlendU8Opacity07(benchmark::State& state)
{
  alphaBlend(state, 0.7f);
}

void BM_AlphaBlendU8Opacity1(benchmark::State& state)
{
  alphaBlend(state, 1.0f);
}

// B over A (held in the destination) through an optional solid mask.
void pixmanOver(benchmark::State& state, pixman_image_t* mask)
{
  PixmanImages p;
  for (auto _ : state) {
    state.PauseTiming();
    p.resetDestinationToA();
    state.ResumeTiming();
    pixman_image_composite32(PIXMAN_OP_OVER, p.b, mask, p.dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kSide * kSide * 3);
}

void BM_PixmanOverSolidMask07(benchmark::State& state)
{
  const pixman_color_t color = {0, 0, 0, std::uint16_t(0.7 * 65535.0 + 0.5)};
  pixman_image_t* mask = pixman_image_create_solid_fill(&color);
  pixmanOver(state, mask);
  pixman_image_unref(mask);
}

void BM_PixmanOver(benchmark::State& state)
{
  pixmanOver(state, nullptr);
}

} // namespace

BENCHMARK(BM_AlphaBlendU8Opacity07)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverSolidMask07)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlphaBlendU8Opacity1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiplyU8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanInA8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiplyU8KernelAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiplyU8KernelInCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiplyU8WalkInputsInCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanSrcThroughMaskA8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiplyU8ScalarLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiplyU16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiplyFloat)->Unit(benchmark::kMillisecond);
