// A 4096 x 4096 RGBA plane of 8-bit channels read and written as interleaved
// BGRA rows (getPixelData / setPixelData, on the jobs pool and one tile row
// per call on the caller alone) beside LittleCMS 2's null transform between
// planar RGBA and chunky BGRA with alpha copied (cmsFLAGS_COPY_ALPHA), one
// thread against one thread; filled and copied channel by channel (the
// one-pixel shift also as one plane copy of all four channels) beside
// pixman_fill and pixman_blt on a 32-bit image of the same size.
//
// The planes hold random data, so no tile is uniform unless a fill made it.
// Fills of whole tiles and aligned copies of whole tiles only point tiles at
// the pool or at the source (the "...SharesTiles" rows); the rows that write
// elements cover the same rectangles as their pixman peers. The copy's join
// kernel is also measured alone over the same blocks, and in the cache.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileJoin.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>
#include <pixman.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;
using Point = Orbel::Detail::PointT<int>;

constexpr int kSide = 4096;
constexpr std::size_t kPixels = std::size_t(kSide) * kSide;
constexpr std::size_t kBytes = kPixels * 4;
const ChannelId kRGBA[] = {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Alpha};

struct Freer
{
  void operator()(unsigned char* p) const { std::free(p); }
};
using Block = std::unique_ptr<unsigned char, Freer>;

Block allocate(std::size_t bytes, unsigned seed)
{
  Block b(static_cast<unsigned char*>(std::aligned_alloc(64, bytes)));
  std::mt19937 rng(seed);
  for (std::size_t i = 0; i < bytes; i += 4) {
    const std::uint32_t r = rng();
    std::memcpy(b.get() + i, &r, 4);
  }
  return b;
}

PixelPlane::ptr_t randomPlane(unsigned seed)
{
  PixelPlane::ptr_t p(new PixelPlane(ChannelSets::RGBA, -1, QSize(kSide, kSide)));
  Block data = allocate(kBytes, seed);
  setPixelData(p.get(), Rect(0, 0, kSide, kSide), data.get(), 0, PixelFormat::makeBGRA8());
  return p;
}

void counters(benchmark::State& state, std::size_t bytes = kBytes)
{
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels));
}

// --- interleaved rows ------------------------------------------------------

void BM_GetPixelData(benchmark::State& state)
{
  const PixelPlane::ptr_t plane = randomPlane(1);
  Block out = allocate(kBytes, 2);
  const PixelFormat bgra = PixelFormat::makeBGRA8();
  for (auto _ : state) {
    getPixelData(plane.get(), Rect(0, 0, kSide, kSide), out.get(), 0, bgra);
    benchmark::ClobberMemory();
  }
  counters(state);
}

// LittleCMS's null transform between the two layouts, alpha copied; null
// when it cannot be made.
struct LcmsNull
{
  LcmsNull(cmsUInt32Number inFormat, cmsUInt32Number outFormat)
    : profile(cmsCreate_sRGBProfile()),
      xform(cmsCreateTransform(profile, inFormat, profile, outFormat, INTENT_PERCEPTUAL,
                               cmsFLAGS_NULLTRANSFORM | cmsFLAGS_COPY_ALPHA))
  {
  }
  ~LcmsNull()
  {
    if (xform)
      cmsDeleteTransform(xform);
    cmsCloseProfile(profile);
  }
  // Planes span the whole image, so the image is one line of all pixels.
  void run(const unsigned char* in, unsigned char* out, bool planarIn) const
  {
    const cmsUInt32Number plane = cmsUInt32Number(kPixels);
    if (planarIn)
      cmsDoTransformLineStride(xform, in, out, plane, 1, plane, plane * 4, plane, 0);
    else
      cmsDoTransformLineStride(xform, in, out, plane, 1, plane * 4, plane, 0, plane);
  }
  cmsHPROFILE profile;
  cmsHTRANSFORM xform;
};

double secondsOf(const std::function<void()>& work)
{
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One tile row per call, so each call runs on the caller alone, with the
// peer's one-thread conversion of the same bytes timed in the same run: the
// counter "vs_lcms" is LittleCMS's time over ours (above 1: we are faster).
void oneThreadAgainstLcms(benchmark::State& state, bool get)
{
  const PixelPlane::ptr_t plane = randomPlane(1);
  Block chunky = allocate(kBytes, 2);
  Block planar = allocate(kBytes, 3);
  const PixelFormat bgra = PixelFormat::makeBGRA8();
  const LcmsNull peer(get ? TYPE_RGBA_8_PLANAR : TYPE_BGRA_8, get ? TYPE_BGRA_8 : TYPE_RGBA_8_PLANAR);
  if (!peer.xform) {
    state.SkipWithError("no null transform");
    return;
  }
  double ours = 0.0, theirs = 0.0;
  for (auto _ : state) {
    const double t = secondsOf([&] {
      for (int top = 0; top < kSide; top += 64) {
        unsigned char* rows = chunky.get() + std::size_t(top) * kSide * 4;
        if (get)
          getPixelData(plane.get(), Rect(0, top, kSide, top + 64), rows, 0, bgra);
        else
          setPixelData(plane.get(), Rect(0, top, kSide, top + 64), rows, 0, bgra);
      }
      benchmark::ClobberMemory();
    });
    state.SetIterationTime(t);
    ours += t;
    theirs += secondsOf([&] {
      if (get)
        peer.run(planar.get(), chunky.get(), true);
      else
        peer.run(chunky.get(), planar.get(), false);
      benchmark::ClobberMemory();
    });
  }
  counters(state);
  state.counters["lcms_ms"] = benchmark::Counter(1000.0 * theirs / double(state.iterations()));
  state.counters["vs_lcms"] = benchmark::Counter(ours > 0.0 ? theirs / ours : 0.0);
}

void BM_GetPixelDataOneThread(benchmark::State& state)
{
  oneThreadAgainstLcms(state, true);
}

void BM_SetPixelData(benchmark::State& state)
{
  const PixelPlane::ptr_t plane = randomPlane(1);
  Block in = allocate(kBytes, 3);
  const PixelFormat bgra = PixelFormat::makeBGRA8();
  for (auto _ : state) {
    setPixelData(plane.get(), Rect(0, 0, kSide, kSide), in.get(), 0, bgra);
    benchmark::ClobberMemory();
  }
  counters(state);
}

void BM_SetPixelDataOneThread(benchmark::State& state)
{
  oneThreadAgainstLcms(state, false);
}

// LittleCMS formatters only: no colour work between the two layouts.
void lcmsNull(benchmark::State& state, cmsUInt32Number inFormat, cmsUInt32Number outFormat, bool planarIn)
{
  const LcmsNull peer(inFormat, outFormat);
  if (!peer.xform) {
    state.SkipWithError("no null transform");
    return;
  }
  Block in = allocate(kBytes, 4);
  Block out = allocate(kBytes, 5);
  for (auto _ : state) {
    peer.run(in.get(), out.get(), planarIn);
    benchmark::ClobberMemory();
  }
  counters(state);
}

void BM_LcmsPlanarToChunky(benchmark::State& state)
{
  lcmsNull(state, TYPE_RGBA_8_PLANAR, TYPE_BGRA_8, true);
}

void BM_LcmsChunkyToPlanar(benchmark::State& state)
{
  lcmsNull(state, TYPE_BGRA_8, TYPE_RGBA_8_PLANAR, false);
}

// --- fills -----------------------------------------------------------------

void fillPlane(benchmark::State& state, const Rect& rect)
{
  const PixelPlane::ptr_t plane = randomPlane(6);
  std::uint8_t value = 0;
  for (auto _ : state) {
    value ^= 0x5A; // tiles that hold the value already would be skipped
    for (ChannelId id : kRGBA)
      plane->writableChannel(id)->fill(rect, &value);
    benchmark::ClobberMemory();
  }
  counters(state, std::size_t(rect.width()) * std::size_t(rect.height()) * 4);
}

// Whole tiles become the pool's tile of the value: nothing is written.
void BM_FillWholeTilesSharesTiles(benchmark::State& state)
{
  fillPlane(state, Rect(0, 0, kSide, kSide));
}

// Inset by one pixel: the edge tiles are written element by element.
void BM_FillUnaligned(benchmark::State& state)
{
  fillPlane(state, Rect(1, 1, kSide - 1, kSide - 1));
}

// Bands of 63 rows, one per tile row: no tile is covered whole, so every
// tile is written element by element (63 of its 64 rows), as pixman_fill
// writes the same bands below.
constexpr int kBandRows = 63;

void BM_FillWritesElements(benchmark::State& state)
{
  const PixelPlane::ptr_t plane = randomPlane(6);
  std::uint8_t value = 0;
  for (auto _ : state) {
    value ^= 0x5A;
    for (ChannelId id : kRGBA) {
      DataChannel* channel = plane->writableChannel(id);
      for (int top = 0; top < kSide; top += 64)
        channel->fill(Rect(0, top, kSide, top + kBandRows), &value);
    }
    benchmark::ClobberMemory();
  }
  counters(state, std::size_t(kSide) * kSide / 64 * kBandRows * 4);
}

void BM_PixmanFill(benchmark::State& state)
{
  Block bits = allocate(kBytes, 7);
  std::uint32_t value = 0;
  for (auto _ : state) {
    value ^= 0x5A5A5A5A;
    pixman_fill(reinterpret_cast<std::uint32_t*>(bits.get()), kSide, 32, 0, 0, kSide, kSide, value);
    benchmark::ClobberMemory();
  }
  counters(state);
}

void BM_PixmanFillBands(benchmark::State& state)
{
  Block bits = allocate(kBytes, 7);
  std::uint32_t value = 0;
  for (auto _ : state) {
    value ^= 0x5A5A5A5A;
    for (int top = 0; top < kSide; top += 64)
      pixman_fill(reinterpret_cast<std::uint32_t*>(bits.get()), kSide, 32, 0, top, kSide, kBandRows, value);
    benchmark::ClobberMemory();
  }
  counters(state, std::size_t(kSide) * kSide / 64 * kBandRows * 4);
}

// --- copies ----------------------------------------------------------------

void copyPlane(benchmark::State& state, int dx)
{
  const PixelPlane::ptr_t source = randomPlane(8);
  const PixelPlane::ptr_t target = randomPlane(9);
  const Rect rect(0, 0, kSide - dx, kSide);
  for (auto _ : state) {
    for (ChannelId id : kRGBA)
      target->writableChannel(id)->copyFrom(*source->channel(id), rect, Point(dx, 0));
    benchmark::ClobberMemory();
  }
  counters(state, std::size_t(rect.width()) * kSide * 4);
}

// Whole aligned tiles: shared, not copied.
void BM_CopyAlignedSharesTiles(benchmark::State& state)
{
  copyPlane(state, 0);
}

// Shifted by one pixel, so no tile is shared: every element is written from
// two source tiles. pixman_blt shifts the same bytes in the same run; the
// counter "vs_pixman" is pixman's time over ours (1: as fast).
template<class Copy>
void shiftedOnePixel(benchmark::State& state, Copy&& copy)
{
  constexpr int dx = 1;
  const PixelPlane::ptr_t source = randomPlane(8);
  const PixelPlane::ptr_t target = randomPlane(9);
  Block src = allocate(kBytes, 10);
  Block dst = allocate(kBytes, 11);
  const Rect rect(0, 0, kSide - dx, kSide);
  double ours = 0.0, theirs = 0.0;
  for (auto _ : state) {
    const double t = secondsOf([&] {
      copy(*target, *source, rect, Point(dx, 0));
      benchmark::ClobberMemory();
    });
    state.SetIterationTime(t);
    ours += t;
    theirs += secondsOf([&] {
      pixman_blt(reinterpret_cast<std::uint32_t*>(src.get()), reinterpret_cast<std::uint32_t*>(dst.get()), kSide,
                 kSide, 32, 32, 0, 0, dx, 0, kSide - dx, kSide);
      benchmark::ClobberMemory();
    });
  }
  counters(state, std::size_t(rect.width()) * kSide * 4);
  state.counters["pixman_ms"] = benchmark::Counter(1000.0 * theirs / double(state.iterations()));
  state.counters["vs_pixman"] = benchmark::Counter(ours > 0.0 ? theirs / ours : 0.0);
}

// The plane copied in one call, all four channels together.
void BM_CopyPlaneShiftedOnePixel(benchmark::State& state)
{
  shiftedOnePixel(state, [](PixelPlane& target, const PixelPlane& source, const Rect& rect, const Point& to) {
    target.copyFrom(source, ChannelSets::RGBA, rect, to);
  });
}

// The same copy one channel after the other.
void BM_CopyShiftedOnePixelPerChannel(benchmark::State& state)
{
  shiftedOnePixel(state, [](PixelPlane& target, const PixelPlane& source, const Rect& rect, const Point& to) {
    for (ChannelId id : kRGBA)
      target.writableChannel(id)->copyFrom(*source.channel(id), rect, to);
  });
}

// Aligned bands of 63 rows: every tile is copied element by element, the
// bytes pixman_blt copies in the same bands below.
void BM_CopyWritesElements(benchmark::State& state)
{
  const PixelPlane::ptr_t source = randomPlane(8);
  const PixelPlane::ptr_t target = randomPlane(9);
  for (auto _ : state) {
    for (ChannelId id : kRGBA) {
      DataChannel* channel = target->writableChannel(id);
      const DataChannel& from = *source->channel(id);
      for (int top = 0; top < kSide; top += 64)
        channel->copyFrom(from, Rect(0, top, kSide, top + kBandRows), Point(0, top));
    }
    benchmark::ClobberMemory();
  }
  counters(state, std::size_t(kSide) * kSide / 64 * kBandRows * 4);
}

// The join kernel alone: the calls BM_CopyWritesElements makes of it, over
// the same blocks in the same order with the same reads ahead, and nothing
// looked up, held or tested. Its time is that row's floor; the same calls
// over the first kCachedTiles tiles of a band, again and again, are the
// kernel in the cache.
struct JoinCall
{
  unsigned char* destination;
  TileJoin::JoinSources sources;
};

std::vector<JoinCall> bandJoins(const PixelPlane& source, PixelPlane& target, int tiles)
{
  std::vector<JoinCall> calls;
  for (ChannelId id : kRGBA) {
    DataChannel& to = *target.writableChannel(id);
    const DataChannel& from = *source.channel(id);
    for (int ty = 0; ty < to.tilesPerColumn(); ++ty) {
      std::vector<unsigned char*> d(static_cast<std::size_t>(tiles));
      std::vector<const unsigned char*> s(static_cast<std::size_t>(tiles));
      for (int tx = 0; tx < tiles; ++tx) {
        // The target's tiles are its own: the cursors write them in place.
        const DataChannel::TileReadWrite w(&to, to.tileNumber(tx, ty));
        const DataChannel::TileReadOnly r(&from, from.tileNumber(tx, ty));
        d[std::size_t(tx)] = w.data();
        s[std::size_t(tx)] = r.data();
      }
      for (int tx = 0; tx < tiles; ++tx) {
        JoinCall c{d[std::size_t(tx)], {}};
        c.sources.tile[0] = s[std::size_t(tx)];
        c.sources.endRow = kBandRows;
        if (tx + TileJoin::kAhead < tiles) {
          c.sources.ahead[0] = s[std::size_t(tx + TileJoin::kAhead)];
          c.sources.aheadDestination = d[std::size_t(tx + TileJoin::kAhead)];
        }
        calls.push_back(c);
      }
    }
  }
  return calls;
}

void joinKernel(benchmark::State& state, int tiles)
{
  const PixelPlane::ptr_t source = randomPlane(8);
  const PixelPlane::ptr_t target = randomPlane(9);
  std::vector<JoinCall> calls = bandJoins(*source, *target, tiles);
  if (tiles < kSide / 64)
    calls.resize(std::size_t(tiles)); // one band of one channel
  const TileJoin::JoinPlan plan = TileJoin::planFor(1, 0, 0);
  const TileJoin::JoinTileFn join = TileJoin::kernelFor(plan);
  const std::size_t total = std::size_t(kSide / 64) * std::size_t(kSide / 64) * 4;
  for (auto _ : state) {
    for (std::size_t done = 0; done < total;)
      for (const JoinCall& c : calls) {
        join(c.destination, c.sources, plan);
        ++done;
      }
    benchmark::ClobberMemory();
  }
  counters(state, std::size_t(kSide) * kSide / 64 * kBandRows * 4);
}

void BM_JoinKernelBands(benchmark::State& state)
{
  joinKernel(state, kSide / 64);
}

constexpr int kCachedTiles = 32; // 256 KiB of source and target blocks

void BM_JoinKernelBandsInCache(benchmark::State& state)
{
  joinKernel(state, kCachedTiles);
}

void BM_PixmanBltBands(benchmark::State& state)
{
  Block src = allocate(kBytes, 10);
  Block dst = allocate(kBytes, 11);
  for (auto _ : state) {
    for (int top = 0; top < kSide; top += 64)
      pixman_blt(reinterpret_cast<std::uint32_t*>(src.get()), reinterpret_cast<std::uint32_t*>(dst.get()), kSide,
                 kSide, 32, 32, 0, top, 0, top, kSide, kBandRows);
    benchmark::ClobberMemory();
  }
  counters(state, std::size_t(kSide) * kSide / 64 * kBandRows * 4);
}

void pixmanCopy(benchmark::State& state, int dx)
{
  Block src = allocate(kBytes, 10);
  Block dst = allocate(kBytes, 11);
  for (auto _ : state) {
    pixman_blt(reinterpret_cast<std::uint32_t*>(src.get()), reinterpret_cast<std::uint32_t*>(dst.get()), kSide, kSide,
               32, 32, 0, 0, dx, 0, kSide - dx, kSide);
    benchmark::ClobberMemory();
  }
  counters(state, std::size_t(kSide - dx) * kSide * 4);
}

void BM_PixmanBlt(benchmark::State& state)
{
  pixmanCopy(state, 0);
}

void BM_PixmanBltShiftedOnePixel(benchmark::State& state)
{
  pixmanCopy(state, 1);
}

} // namespace

BENCHMARK(BM_GetPixelData)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GetPixelDataOneThread)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_LcmsPlanarToChunky)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetPixelData)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetPixelDataOneThread)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_LcmsChunkyToPlanar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FillWholeTilesSharesTiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FillUnaligned)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FillWritesElements)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixmanFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixmanFillBands)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyAlignedSharesTiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyWritesElements)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixmanBlt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixmanBltBands)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JoinKernelBands)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JoinKernelBandsInCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyPlaneShiftedOnePixel)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_CopyShiftedOnePixelPerChannel)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_PixmanBltShiftedOnePixel)->Unit(benchmark::kMillisecond)->UseRealTime();
