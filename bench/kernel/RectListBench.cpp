// RectList beside pixman's regions, building the same region from the same
// rectangles in the same order. The rows of one add across many strips also
// print their ratio to pixman's union measured in the same run (xPixman,
// pixman's time over ours) and the cost over that of half as many strips
// (xHalf).

#include "worker/RectList.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

using namespace Orbel;
using Rect = RectList::Rect;

namespace {

// Kind 0: scattered rectangles of any size, overlapping often.
// Kind 1: dirty tiles, 64 x 64 on the tile grid, repeats included (what the
// pixel drivers and pyramids add).
// Kind 2: the dabs of a stroke, 41 x 41, each a fraction of its size from
// the last along a wavering line (each add cut by the dabs before it).
std::vector<Rect> makeRects(int count, int kind)
{
  std::mt19937 rng(1234 + count + kind);
  std::vector<Rect> rects;
  rects.reserve(std::size_t(count));
  if (kind == 0) {
    std::uniform_int_distribution<int> pos(0, 4000), size(1, 300);
    for (int i = 0; i < count; ++i) {
      const int l = pos(rng), t = pos(rng);
      rects.emplace_back(l, t, l + size(rng), t + size(rng));
    }
  } else if (kind == 2) {
    double x = 0, y = 500;
    for (int i = 0; i < count; ++i) {
      x += 0.4 + double(rng() % 8) * 0.1;
      y += double(int(rng() % 5) - 2) * 0.7;
      const int l = int(x), t = int(y);
      rects.emplace_back(l - 20, t - 20, l + 21, t + 21);
    }
  } else {
    std::uniform_int_distribution<int> tile(0, 31);
    for (int i = 0; i < count; ++i) {
      const int x = tile(rng) * 64, y = tile(rng) * 64;
      rects.emplace_back(x, y, x + 64, y + 64);
    }
  }
  return rects;
}

void BM_RectList_Add(benchmark::State& state)
{
  const std::vector<Rect> rects = makeRects(int(state.range(0)), int(state.range(1)));
  std::size_t members = 0;
  for (auto _ : state) {
    RectList list;
    for (const Rect& r : rects)
      list.add(r);
    benchmark::DoNotOptimize(list.bounds());
    members = list.rects.size();
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(rects.size()));
  state.counters["members"] = double(members);
}

void BM_Pixman_UnionRect(benchmark::State& state)
{
  const std::vector<Rect> rects = makeRects(int(state.range(0)), int(state.range(1)));
  int members = 0;
  for (auto _ : state) {
    pixman_region32_t region;
    pixman_region32_init(&region);
    for (const Rect& r : rects)
      pixman_region32_union_rect(&region, &region, r.left, r.top, unsigned(r.right - r.left),
                                 unsigned(r.bottom - r.top));
    benchmark::DoNotOptimize(pixman_region32_extents(&region));
    members = pixman_region32_n_rects(&region);
    pixman_region32_fini(&region);
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(rects.size()));
  state.counters["members"] = double(members);
}

// One rectangle added across a region of thin strips (1 x 100, two apart):
// each strip it crosses splits it once more.
constexpr int kStripGap = 2;
std::vector<Rect> makeStrips(int count)
{
  std::vector<Rect> strips;
  strips.reserve(std::size_t(count));
  for (int k = 0; k < count; ++k)
    strips.emplace_back(kStripGap * k, 0, kStripGap * k + 1, 100);
  return strips;
}

Rect acrossStrips(int count)
{
  return Rect(-1, 10, kStripGap * count, 90);
}

double threadSeconds()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double median(std::vector<double> v)
{
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

RectList stripList(int count)
{
  RectList strips;
  for (const Rect& r : makeStrips(count))
    strips.add(r);
  return strips;
}

struct PixmanStrips
{
  explicit PixmanStrips(int count)
  {
    pixman_region32_init(&region);
    for (const Rect& r : makeStrips(count))
      pixman_region32_union_rect(&region, &region, r.left, r.top, unsigned(r.right - r.left),
                                 unsigned(r.bottom - r.top));
  }
  ~PixmanStrips() { pixman_region32_fini(&region); }
  // One union of the strips and the rectangle into a new region; its
  // member count.
  int unite(const Rect& across) const
  {
    pixman_region32_t out;
    pixman_region32_init(&out);
    pixman_region32_union_rect(&out, const_cast<pixman_region32_t*>(&region), across.left, across.top,
                               unsigned(across.right - across.left), unsigned(across.bottom - across.top));
    benchmark::DoNotOptimize(pixman_region32_extents(&out));
    const int n = pixman_region32_n_rects(&out);
    pixman_region32_fini(&out);
    return n;
  }
  pixman_region32_t region;
};

// Thread CPU time of one add across a copy of the strips (the copy not
// timed), and of one pixman union across the same strips: medians, the
// pixman union in batches long enough for the clock.
double oursAcrossOnce(const RectList& strips, const Rect& across)
{
  RectList list(strips);
  const double start = threadSeconds();
  list.add(across);
  const double t = threadSeconds() - start;
  benchmark::DoNotOptimize(list.rects.data());
  return t;
}

// The medians for the strips and for half as many, measured in turn so
// that both find the allocator in the same state. One add of each first,
// not counted: the first add after the lists are built faults in the
// memory that every later one finds kept (2.2 ms against 0.3 ms at 60,000
// strips), as pixman's first union does within a batch of twenty.
std::pair<double, double> oursAcrossSeconds(int count)
{
  const RectList strips = stripList(count), half = stripList(count / 2);
  oursAcrossOnce(strips, acrossStrips(count));
  oursAcrossOnce(half, acrossStrips(count / 2));
  std::vector<double> full, halves;
  for (int k = 0; k < 5; ++k) {
    full.push_back(oursAcrossOnce(strips, acrossStrips(count)));
    halves.push_back(oursAcrossOnce(half, acrossStrips(count / 2)));
  }
  return {median(full), median(halves)};
}

double pixmanAcrossSeconds(const PixmanStrips& strips, const Rect& across)
{
  constexpr int kBatch = 20;
  std::vector<double> times;
  for (int k = 0; k < 5; ++k) {
    const double start = threadSeconds();
    for (int i = 0; i < kBatch; ++i)
      strips.unite(across);
    times.push_back((threadSeconds() - start) / kBatch);
  }
  return median(times);
}

void BM_RectList_AddAcrossStrips(benchmark::State& state)
{
  const int count = int(state.range(0));
  const RectList strips = stripList(count);
  const Rect across = acrossStrips(count);
  std::size_t members = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RectList list(strips);
    state.ResumeTiming();
    list.add(across);
    benchmark::DoNotOptimize(list.rects.data());
    members = list.rects.size();
  }
  state.counters["members"] = double(members);
  // The same add beside pixman's union in this run (thread CPU time), and
  // how the cost grows from half as many strips.
  const auto [ours, half] = oursAcrossSeconds(count);
  const double pixman = pixmanAcrossSeconds(PixmanStrips(count), across);
  state.counters["oursMs"] = ours * 1e3;
  state.counters["pixmanMs"] = pixman * 1e3;
  state.counters["xPixman"] = pixman / ours;
  state.counters["xHalf"] = ours / half;
}

void BM_Pixman_UnionAcrossStrips(benchmark::State& state)
{
  const int count = int(state.range(0));
  const PixmanStrips strips(count);
  const Rect across = acrossStrips(count);
  int members = 0;
  for (auto _ : state)
    members = strips.unite(across);
  state.counters["members"] = double(members);
}

void regionArgs(benchmark::internal::Benchmark* b)
{
  for (int kind : {0, 1, 2})
    for (int count : {16, 128, 1024})
      b->Args({count, kind});
  b->ArgNames({"rects", "tiles"}); // "tiles": the kind above
}

} // namespace

BENCHMARK(BM_RectList_Add)->Apply(regionArgs);
BENCHMARK(BM_Pixman_UnionRect)->Apply(regionArgs);
BENCHMARK(BM_RectList_AddAcrossStrips)->Arg(1000)->Arg(30000)->Arg(60000)->ArgName("strips")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixman_UnionAcrossStrips)->Arg(1000)->Arg(30000)->Arg(60000)->ArgName("strips")->Unit(benchmark::kMillisecond);
