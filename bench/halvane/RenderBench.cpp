// The tiled light renderer on a 4000 x 3000 effect of several element kinds
// (a Blob, a Ring and a Polygon whose glows together cover the image) at one
// thread and at all threads, with the speed-up; beside it the same tiles
// through an OpenMP parallel loop (dynamic schedule, one tile row per
// iteration), which shows what the fixed bands cost. Then one Blob on
// 4096 x 4096 on one thread beside pixman drawing a three-stop radial
// gradient with PIXMAN_OP_SCREEN into a PIXMAN_rgba_float image.
//
// Each kind's issue adds its kinds to effectOfKinds(). Each kind also runs
// alone (BM_RenderKind), beside pixman drawing the same shapes.
//
// BM_RenderPass times the whole pass after a parameter change (light render
// and composition; then the composition alone) at one and eight threads on
// 3 and 24 megapixels, the first pass of a filter and one after an earlier
// pass; BM_CachePass the cache pass (the source converted into float sRGB)
// and BM_RenderAfterStroke the render after a star-dust stroke in Pass
// Through (the light drawn again over the stroke's area, then composed),
// both at one and eight threads on 24 megapixels;
// BM_RenderSplitBalance shows how evenly a work split can spread the render
// over eight threads, from each tile's measured cost, whatever the load.

#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/render/EnginePasses.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/LensGlareElements.h"
#include "filters/halvane/elements/LensSpotElement.h"
#include "filters/halvane/elements/ParticlesElement.h"
#include "filters/halvane/elements/PhotonSpikeBallElement.h"
#include "filters/halvane/elements/PolySpikeBallElement.h"
#include "filters/halvane/elements/StripeElements.h"
#include "filters/halvane/render/StrokeWalker.h"
#include "worker/ProgressData.h"
#include "worker/RectList.h"

#include <benchmark/benchmark.h>
#include <omp.h>
#include <pixman.h>

#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <time.h>

namespace {

using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::DataStorage::PixelPlane;
using Rect = Orbel::Detail::RectT<int>;

// The renderer logs a line per run and band; keep the output readable.
struct QuietLog {
  QuietLog() : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(previous); }
  QtMessageHandler previous;
};

PixelPlane::ptr_t floatTarget(int w, int h) {
  return PixelPlane::ptr_t(new PixelPlane(Orbel::DataStorage::ChannelSets::RGBA,
                                          Orbel::DataStorage::ElementTypes::Float32, QSize(w, h)));
}

LightElement element(int kind, double position, double scale) {
  LightElement e;
  e.kind = kind;
  InitElement(kind, &e);
  e.position = position;
  e.scaleX = e.scaleY = scale;
  return e;
}

// Focus at the centre, light at three quarters of the width.
LightEffect effectOfKinds() {
  LightEffect fx;
  fx.focusPos = {0.5, 0.5};
  fx.lightPos = {0.75, 0.5};
  fx.elements.append(element(0, 1.0, 1.6));  // Blob at (3000, 1500)
  fx.elements.append(element(1, -1.0, 1.6)); // Ring at (1000, 1500)
  fx.elements.append(element(2, 0.0, 1.2));  // Polygon at the centre
  fx.elements.append(element(8, 0.0, 1.0));  // PhotonSpikeBall at the centre
  fx.elements.append(element(9, 0.5, 1.0));  // Rays at (2500, 1500)
  fx.elements.append(element(3, -0.5, 1.0)); // Stripe at (1500, 1500)
  fx.elements.append(element(4, 0.5, 1.0));  // PolyStripe at (2500, 1500)
  fx.elements.append(element(5, -1.0, 0.7)); // Particles at (1000, 1500)
  fx.elements.append(element(6, 0.0, 1.0));  // SpikeBall at the centre
  fx.elements.append(element(7, -0.5, 0.8)); // PolySpikeBall at (1500, 1500)
  fx.elements.append(element(10, 1.0, 1.0)); // LensHalo round the light
  fx.elements.append(element(11, 0.0, 1.0)); // LensSpot, LensBlick and LensEllipse
  fx.elements.append(element(12, 0.0, 1.0)); // along the light line from the focus
  fx.elements.append(element(13, 0.0, 1.0));
  return fx;
}

// One element of a kind at its defaults, centred on the image.
LightEffect effectOfOneKind(int kind) {
  LightEffect fx;
  fx.focusPos = {0.5, 0.5};
  fx.lightPos = {0.75, 0.5};
  fx.elements.append(element(kind, 0.0, 1.0));
  return fx;
}

constexpr int kWidth = 4000, kHeight = 3000;
double g_singleThreadSeconds = 0.0;

void megapixels(benchmark::State& state, double pixels) {
  state.counters["Mpix"] =
      benchmark::Counter(double(state.iterations()) * pixels / 1e6, benchmark::Counter::kIsRate);
}

void BM_RenderKinds(benchmark::State& state) {
  const bool threads = state.range(0) != 0;
  QuietLog quiet;
  const LightEffect fx = effectOfKinds();
  PixelPlane::ptr_t target = floatTarget(kWidth, kHeight);
  Orbel::RectList changed;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CoreRender(threads, false, &fx, &fx.elements, Rect(0, 0, kWidth, kHeight), target.get(), &changed,
               nullptr);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  megapixels(state, double(kWidth) * kHeight);
  const double perRun = seconds / double(state.iterations());
  state.counters["threads"] = threads ? QThread::idealThreadCount() : 1;
  if (!threads)
    g_singleThreadSeconds = perRun;
  else if (g_singleThreadSeconds > 0.0)
    state.counters["speedup"] = g_singleThreadSeconds / perRun;
}

// One kind alone (range 0: the kind code) at one thread and at all threads.
void BM_RenderKind(benchmark::State& state) {
  const bool threads = state.range(1) != 0;
  QuietLog quiet;
  const LightEffect fx = effectOfOneKind(int(state.range(0)));
  PixelPlane::ptr_t target = floatTarget(kWidth, kHeight);
  Orbel::RectList changed;
  for (auto _ : state)
    CoreRender(threads, false, &fx, &fx.elements, Rect(0, 0, kWidth, kHeight), target.get(), &changed,
               nullptr);
  megapixels(state, double(kWidth) * kHeight);
  state.counters["threads"] = threads ? QThread::idealThreadCount() : 1;
}

// The same frames and tiles, one tile row per OpenMP iteration.
void BM_RenderKindsOpenMP(benchmark::State& state) {
  QuietLog quiet;
  const LightEffect fx = effectOfKinds();
  PixelPlane::ptr_t target = floatTarget(kWidth, kHeight);
  const int rows = (kHeight + 63) / 64;
  for (auto _ : state) {
    std::vector<ElementFrame> frames;
    BuildElementFrames(fx, fx.elements, kWidth, kHeight, frames);
    PrepareElementFrames(fx.elements, frames);
#pragma omp parallel for schedule(dynamic, 1)
    for (int row = 0; row < rows; ++row) {
      const Rect band(0, row * 64, kWidth, std::min(kHeight, row * 64 + 64));
      CoreRect(false, &fx.elements, &frames, &band, target.get(), nullptr);
    }
    ReleaseElementFrames(frames);
  }
  megapixels(state, double(kWidth) * kHeight);
  state.counters["threads"] = omp_get_max_threads();
}

// The pass a user waits on after a parameter change: the light layer of
// the 14-element effect rendered again and composed over an opaque
// background (Normal, background shown), as the work thread runs it with
// its progress record. Range 0: the document's width (height three
// quarters of it); range 1: the thread count of the renderer and of the
// tile-parallel pixel paths. The one-thread row of a size comes first; the
// threaded row prints the speed-up over it. peakMiB is the process's peak
// resident set so far (rows run from small to large).
// A smooth opaque background, so that no tile is uniform.
void fillBackground(PixelPlane& plane) {
  const Orbel::DataStorage::PixelFormat rgba(Orbel::DataStorage::ChannelSets::RGBA,
                                             Orbel::DataStorage::ElementTypes::Float32);
  const int w = plane.width(), h = plane.height();
  std::vector<float> strip(size_t(w) * 64 * 4);
  for (int y0 = 0; y0 < h; y0 += 64) {
    const int y1 = std::min(h, y0 + 64);
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < w; ++x) {
        float* p = &strip[(size_t(y - y0) * w + x) * 4];
        p[0] = float(x) / w;
        p[1] = float(y) / h;
        p[2] = 0.5f + 0.5f * std::sin(0.01f * float(x + y));
        p[3] = 1.0f;
      }
    Orbel::DataStorage::setPixelData(&plane, Rect(0, y0, w, y1), strip.data(), uint32_t(w) * 16, rgba);
  }
}

// A filter after its cache pass: the background filled, the layers empty.
std::unique_ptr<HalvaneFields> passFilter(int width, int height) {
  auto filter = std::make_unique<HalvaneFields>();
  const Orbel::DataStorage::PixelFormat rgba(Orbel::DataStorage::ChannelSets::RGBA,
                                             Orbel::DataStorage::ElementTypes::Float32);
  filter->cachePlane = PixelPlane(rgba, QSize(width, height));
  fillBackground(filter->cachePlane);
  filter->resultPlane = filter->underPlane = filter->lightPlane = filter->dustPlane =
      PixelPlane(rgba, QSize(width, height));
  filter->maskChannel = Orbel::DataStorage::DataChannel(QSize(width, height), Orbel::DataStorage::ElementTypes::Float32);
  filter->cacheValid = true;
  return filter;
}

// Wall time, the whole process's CPU time (every thread) and its page
// faults of the timed runs. Faults are counted because fresh memory is what
// a loaded machine's timings hide: each is kernel time on the faulting
// thread, and threads faulting together wait on one another.
struct PassTimer {
  double wall = 0.0, cpu = 0.0, faults = 0.0;
  std::chrono::steady_clock::time_point wallStart;
  double cpuStart = 0.0, faultsStart = 0.0;
  static rusage processUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
  }
  static double cpuOf(const rusage& usage) {
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  }
  void start() {
    const rusage usage = processUsage();
    cpuStart = cpuOf(usage);
    faultsStart = double(usage.ru_minflt + usage.ru_majflt);
    wallStart = std::chrono::steady_clock::now();
  }
  void stop() {
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const rusage usage = processUsage();
    cpu += cpuOf(usage) - cpuStart;
    faults += double(usage.ru_minflt + usage.ru_majflt) - faultsStart;
  }
};

// The speed-up (wall time) of a threaded row over the one-thread row of the
// same key (that row runs first); the cores the run kept busy on average
// (CPU over wall time: below the thread count when the machine's other load
// took the cores) and its CPU time over the one-thread row's (the work the
// threads add); the process's peak resident set so far.
struct PerRun {
  double wall, cpu;
};
std::map<int, PerRun> g_single;
void threadCounters(benchmark::State& state, int key, int threads, const PassTimer& timer, double planeBytes) {
  const double runs = double(state.iterations());
  const PerRun mine{timer.wall / runs, timer.cpu / runs};
  state.counters["threads"] = threads;
  state.counters["cpuMs"] = mine.cpu * 1e3;
  state.counters["busyCores"] = mine.wall > 0.0 ? mine.cpu / mine.wall : 0.0;
  state.counters["faults"] = timer.faults / runs;
  if (threads == 1) {
    g_single[key] = mine;
  } else if (g_single.count(key)) {
    state.counters["speedup"] = g_single[key].wall / mine.wall;
    state.counters["cpuRatio"] = mine.cpu / g_single[key].cpu;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peakMiB"] = double(usage.ru_maxrss) / 1024.0;
  state.counters["planeMiB"] = planeBytes / (1024.0 * 1024.0);
}

// Range 2: 1 renders the light layer again each run (a change of the
// light), 0 only recomposes it (a change of the layer opacity). Range 3
// (light rows): 1 runs one pass before the timed ones, so that the light
// and result planes hold the tiles of an earlier effect, as after any
// change but the first.
void BM_RenderPass(benchmark::State& state) {
  const int width = int(state.range(0)), height = width * 3 / 4;
  const int threads = int(state.range(1));
  const bool light = state.range(2) != 0;
  const bool earlier = state.range(3) != 0;
  QuietLog quiet;
  SetRenderThreadCountForTests(threads);
  Orbel::DataStorage::setTileWorkers(unsigned(threads));

  std::unique_ptr<HalvaneFields> filter = passFilter(width, height);
  LightEffect fx = effectOfKinds();
  const Rect whole(0, 0, width, height);
  if (!light) {
    fx.layerOpacity = 0.8;
    RunRenderPass(*filter, fx, whole, nullptr);
  } else if (earlier) {
    fx.rootAngle = 10.0;
    RunRenderPass(*filter, fx, whole, nullptr);
    fx.rootAngle = 0.0;
  }

  PassTimer timer;
  for (auto _ : state) {
    if (light) {
      filter->renderedEffect = LightEffect(); // every run draws the light layer again
    } else {
      fx.layerOpacity = fx.layerOpacity == 0.8 ? 0.7 : 0.8;
    }
    Orbel::DataStorage::ProgressData progress;
    timer.start();
    if (!RunRenderPass(*filter, fx, whole, &progress))
      state.SkipWithError("the pass failed");
    timer.stop();
  }
  SetRenderThreadCountForTests(0);
  Orbel::DataStorage::setTileWorkers(0);

  megapixels(state, double(width) * height);
  threadCounters(state, width * 4 + (light ? 1 : 0) + (earlier ? 2 : 0), threads, timer,
                 double(width) * height * 16);
}

// An 8-bit RGBA source in sRGB with a smooth, nowhere uniform picture and a
// varying alpha.
Orbel::DataStorage::DataPyramid sourceOf(int width, int height) {
  const Orbel::DataStorage::PixelFormat rgba8(Orbel::DataStorage::ChannelSets::RGBA,
                                              Orbel::DataStorage::ElementTypes::UInt8);
  Orbel::DataStorage::cManagerCMM_Profile* profiles = Orbel::DataStorage::cManagerCMM_Profile::instance();
  PixelPlane plane(rgba8, QSize(width, height),
                   profiles->GetProfile(profiles->DefaultProfileName(Orbel::DataStorage::ColorModelRGB)));
  std::vector<uint8_t> strip(size_t(width) * 64 * 4);
  for (int y0 = 0; y0 < height; y0 += 64) {
    const int y1 = std::min(height, y0 + 64);
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < width; ++x) {
        uint8_t* p = &strip[(size_t(y - y0) * width + x) * 4];
        p[0] = uint8_t(x * 255 / width);
        p[1] = uint8_t(y * 255 / height);
        p[2] = uint8_t((x + y) & 255);
        p[3] = uint8_t(128 + ((x ^ y) & 127));
      }
    Orbel::DataStorage::setPixelData(&plane, Rect(0, y0, width, y1), strip.data(), uint32_t(width) * 4, rgba8);
  }
  return Orbel::DataStorage::DataPyramid(plane);
}

// The cache pass: the planes made afresh and the source converted into
// float sRGB, at one thread (range 1: 1) or on the jobs pool.
void BM_CachePass(benchmark::State& state) {
  const int width = int(state.range(0)), height = width * 3 / 4;
  const int threads = int(state.range(1));
  QuietLog quiet;
  Orbel::DataStorage::DataPyramid source = sourceOf(width, height);
  Orbel::DataStorage::setTileWorkers(unsigned(threads));
  auto filter = std::make_unique<HalvaneFields>();
  filter->sourcePyramid = &source;
  PassTimer timer;
  for (auto _ : state) {
    filter->cacheValid = false;
    Orbel::DataStorage::ProgressData progress;
    timer.start();
    if (!RunCachePass(*filter, &progress))
      state.SkipWithError("the pass failed");
    timer.stop();
  }
  Orbel::DataStorage::setTileWorkers(0);
  megapixels(state, double(width) * height);
  threadCounters(state, -width, threads, timer, double(width) * height * 16);
}

// The render after a star-dust stroke in Pass Through: the stroke put onto
// the star dust, the light drawn again over them and the background, and
// the result composed, over a 2048 x 1536 stroke area in the middle of the
// document, as the work thread runs it after a batch of stroke jobs.
void BM_RenderAfterStroke(benchmark::State& state) {
  const int width = int(state.range(0)), height = width * 3 / 4;
  const int threads = int(state.range(1));
  QuietLog quiet;
  SetRenderThreadCountForTests(threads);
  Orbel::DataStorage::setTileWorkers(unsigned(threads));

  std::unique_ptr<HalvaneFields> filter = passFilter(width, height);
  filter->currentEffect = effectOfKinds();
  filter->currentEffect.layerMode = 7;
  filter->postEffect();
  RunRenderPass(*filter, Rect(0, 0, width, height), nullptr);

  const Orbel::DataStorage::PixelFormat rgba(Orbel::DataStorage::ChannelSets::RGBA,
                                             Orbel::DataStorage::ElementTypes::Float32);
  const Rect area(width / 2 - 1024, height / 2 - 768, width / 2 + 1024, height / 2 + 768);
  filter->strokeBasePlane = filter->dustPlane;
  filter->dustStrokePlane = PixelPlane(rgba, QSize(width, height));
  const float dab[4] = {0.9f, 0.8f, 0.3f, 0.6f};
  filter->dustStrokePlane.fill(Rect(area.left + 256, area.top + 256, area.right - 256, area.bottom - 256), dab, rgba);
  filter->strokeParams[1] = {{5, 1.0}, {6, true}, {7, true}, {8, 7}, {9, 1.0}, {10, 1}, {11, 1.0}};
  ToolStrokeJob job;
  job.toolKind = kToolStarDust;
  job.strokeNumber = 1;

  PassTimer timer;
  for (auto _ : state) {
    filter->strokeBounds = area;
    timer.start();
    RenderAfterStroke(*filter, job);
    timer.stop();
  }
  SetRenderThreadCountForTests(0);
  Orbel::DataStorage::setTileWorkers(0);
  megapixels(state, double(area.width()) * area.height());
  threadCounters(state, -1 - width, threads, timer, double(width) * height * 16);
}

// How evenly a work split spreads the 14-element effect's 4000 x 3000
// render over 8 threads, whatever the machine's load: every tile's cost is
// measured alone (thread CPU time, one thread), then the tiles are dealt
// out as the landed renderer did (8 fixed bands along the longer extent)
// and as it does now (the next tile in row order to the first thread that
// is free). Each speed-up is the total cost over the busiest thread's: the
// most 8 idle cores could give with that split.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void BM_RenderSplitBalance(benchmark::State& state) {
  constexpr int kThreads = 8;
  QuietLog quiet;
  const LightEffect fx = effectOfKinds();
  PixelPlane::ptr_t target = floatTarget(kWidth, kHeight);
  const int cols = (kWidth + 63) / 64, rows = (kHeight + 63) / 64;
  std::vector<double> cost(size_t(cols) * rows);
  for (auto _ : state) {
    std::vector<ElementFrame> frames;
    BuildElementFrames(fx, fx.elements, kWidth, kHeight, frames);
    PrepareElementFrames(fx.elements, frames);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const Rect tile = Rect(c * 64, r * 64, c * 64 + 64, r * 64 + 64).intersected(Rect(0, 0, kWidth, kHeight));
        const double start = threadSeconds();
        CoreRect(false, &fx.elements, &frames, &tile, target.get(), nullptr);
        cost[size_t(r) * cols + c] = threadSeconds() - start;
      }
    ReleaseElementFrames(frames);
  }
  double total = 0.0;
  for (double t : cost)
    total += t;

  // Fixed bands: the first n % threads bands one tile wider.
  const bool alongColumns = cols >= rows;
  const int n = alongColumns ? cols : rows, q = n / kThreads, m = n % kThreads;
  double busiestBand = 0.0;
  for (int b = 0, first = 0; b < kThreads; ++b) {
    const int count = q + (b < m ? 1 : 0);
    double band = 0.0;
    for (int i = first; i < first + count; ++i)
      for (int j = 0; j < (alongColumns ? rows : cols); ++j)
        band += alongColumns ? cost[size_t(j) * cols + i] : cost[size_t(i) * cols + j];
    busiestBand = std::max(busiestBand, band);
    first += count;
  }
  // Tiles as threads come free.
  std::vector<double> freeAt(kThreads, 0.0);
  for (double t : cost) {
    auto next = std::min_element(freeAt.begin(), freeAt.end());
    *next += t;
  }
  const double busiestThread = *std::max_element(freeAt.begin(), freeAt.end());

  state.counters["oneThreadMs"] = total * 1e3;
  state.counters["bandsSpeedup"] = total / busiestBand;
  state.counters["tilesSpeedup"] = total / busiestThread;
}

constexpr int kSide = 4096;

void BM_OneBlob(benchmark::State& state) {
  QuietLog quiet;
  LightEffect fx;
  fx.focusPos = {0.5, 0.5};
  fx.lightPos = {0.5, 0.5};
  fx.elements.append(element(0, 0.0, 1.0)); // core radius 724, aureole to the corners
  PixelPlane::ptr_t target = floatTarget(kSide, kSide);
  Orbel::RectList changed;
  for (auto _ : state)
    CoreRender(false, false, &fx, &fx.elements, Rect(0, 0, kSide, kSide), target.get(), &changed,
               nullptr);
  megapixels(state, double(kSide) * kSide);
}

void BM_PixmanRadialScreen(benchmark::State& state) {
  const pixman_point_fixed_t centre = {pixman_int_to_fixed(kSide / 2), pixman_int_to_fixed(kSide / 2)};
  const pixman_gradient_stop_t stops[3] = {
      {pixman_double_to_fixed(0.0), {0xffff, 0xffff, 0xffff, 0xffff}},
      {pixman_double_to_fixed(0.35), {0xffff, 0x7f7f, 0x0000, 0xffff}},
      {pixman_double_to_fixed(1.0), {0x0000, 0x0000, 0x0000, 0x0000}},
  };
  pixman_image_t* gradient = pixman_image_create_radial_gradient(
      &centre, &centre, 0, pixman_int_to_fixed(kSide / 2 * 1.414), stops, 3);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_rgba_float, kSide, kSide, nullptr, kSide * 16);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SCREEN, gradient, nullptr, dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(gradient);
  pixman_image_unref(dst);
  megapixels(state, double(kSide) * kSide);
}

// The light explosion's wedges, the rays' glow bands (each ray a quad as
// wide as its glow, from the centre to its tip), the stripe's and the
// beams' bands (as wide as the glow they evaluate), the particles' widened
// tracks and the spike ball's one-pixel rays as anti-aliased trapezoids added into an a8 image: the
// coverage work without the falloffs, one thread.
using Polygon = std::vector<std::pair<double, double>>;

// A convex polygon as trapezoids between the heights of its corners.
void appendTrapezoids(const Polygon& poly, std::vector<pixman_trapezoid_t>& traps) {
  std::vector<double> ys;
  for (const auto& p : poly)
    ys.push_back(p.second);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  const auto fixedPoint = [](const std::pair<double, double>& p) {
    return pixman_point_fixed_t{pixman_double_to_fixed(p.first), pixman_double_to_fixed(p.second)};
  };
  for (size_t k = 0; k + 1 < ys.size(); ++k) {
    const double y0 = ys[k], y1 = ys[k + 1], mid = (y0 + y1) / 2;
    std::vector<std::pair<double, size_t>> edges; // x at mid, first corner
    for (size_t i = 0; i < poly.size(); ++i) {
      const auto& a = poly[i];
      const auto& b = poly[(i + 1) % poly.size()];
      if ((a.second <= mid) == (b.second <= mid))
        continue;
      edges.emplace_back(a.first + (mid - a.second) * (b.first - a.first) / (b.second - a.second), i);
    }
    if (edges.size() != 2)
      continue;
    std::sort(edges.begin(), edges.end());
    pixman_trapezoid_t t;
    t.top = pixman_double_to_fixed(y0);
    t.bottom = pixman_double_to_fixed(y1);
    const size_t l = edges[0].second, r = edges[1].second;
    t.left = {fixedPoint(poly[l]), fixedPoint(poly[(l + 1) % poly.size()])};
    t.right = {fixedPoint(poly[r]), fixedPoint(poly[(r + 1) % poly.size()])};
    traps.push_back(t);
  }
}

std::vector<pixman_trapezoid_t> kindTrapezoids(int kind) {
  const LightEffect fx = effectOfOneKind(kind);
  std::vector<ElementFrame> frames;
  BuildElementFrames(fx, fx.elements, kWidth, kHeight, frames);
  PrepareElementFrames(fx.elements, frames);
  const ElementFrame& f = frames[0];
  const Orbel::DAffineTransform image = toImage(f.toLocal);
  const auto toPixels = [&image](double x, double y) {
    const auto p = image.map(x, y);
    return std::make_pair(p.x, p.y);
  };
  std::vector<pixman_trapezoid_t> traps;
  const QVariantMap& params = fx.elements[0].params;
  // A band of half-width w on each side of the local segment a-b.
  const auto band = [&](double ax, double ay, double bx, double by, double w) {
    const double len = std::hypot(bx - ax, by - ay), px = -(by - ay) / len * w, py = (bx - ax) / len * w;
    appendTrapezoids({toPixels(ax + px, ay + py), toPixels(bx + px, by + py), toPixels(bx - px, by - py),
                      toPixels(ax - px, ay - py)},
                     traps);
  };
  if (kind == 3) {
    const double U = f.unit, S = params["Aureole Width"].toInt() * 0.1 * U / 100;
    // Where the falloff exp(-(d / S)^p) drops below the cut 1e-4.
    band(-U, 0, U, 0, std::pow(std::log(1e4), 1.0 / params["Aureole Power"].toDouble()) * S);
  } else if (kind == 4) {
    const auto* beams = static_cast<const s_preparePolyStripe*>(f.prepared);
    const float reach = PolyStripeReach(f.localBounds, StripeAureoleWidth(params, float(f.unit)),
                                        float(params["Aureole Power"].toDouble()));
    for (size_t i = 0; i < beams->weight.size(); ++i) {
      const double c = beams->dirCos[i], s = beams->dirSin[i];
      band(c * beams->lengthNeg[i], s * beams->lengthNeg[i], c * beams->lengthPos[i], s * beams->lengthPos[i],
           reach);
    }
  } else if (kind == 5) {
    const auto* tracks = static_cast<const s_prepareParticles*>(f.prepared);
    const double w = ParticleHalfWidth(params);
    for (size_t i = 0; i < tracks->weight.size(); ++i) {
      const double hx = tracks->start[i].first, hy = tracks->start[i].second;
      const double jx = tracks->end[i].first, jy = tracks->end[i].second, G = tracks->length[i];
      if (!(G > 0.0) || !std::isfinite(jx) || !std::isfinite(jy))
        continue;
      const double dx = (jx - hx) / G * w, dy = (jy - hy) / G * w;
      band(hx - dx, hy - dy, jx + dx, jy + dy, w);
    }
  } else if (kind == 6) {
    // Each ray one pixel wide from the centre to its tip.
    const int nR = params["Ray Count"].toInt(), nI = params["Inner Count"].toInt();
    const double U = f.unit, rayStep = 6.283185307179586 / nR;
    const double fan = params["Ray Width"].toInt() / 100.0 * rayStep / nI;
    for (int j = 0; j < nR; ++j)
      for (int m = 0; m < nI; ++m) {
        const double angle = m * fan + j * rayStep;
        band(0, 0, std::cos(angle) * U, std::sin(angle) * U, 0.5);
      }
  } else if (kind == 8) {
    const auto* beams = static_cast<const s_preparePhotonSpikeBall*>(f.prepared);
    const double g = params["Center"].toInt();
    for (size_t i = 0; i < beams->length.size(); ++i) {
      const double c = beams->dirCos[i], s = beams->dirSin[i], len = beams->length[i];
      const double wp = beams->widthPos[i], wn = beams->widthNeg[i];
      appendTrapezoids({toPixels(-s * g, c * g), toPixels(c * len - s * wp, s * len + c * wp),
                        toPixels(c * len + s * wn, s * len - c * wn), toPixels(s * g, -c * g)},
                       traps);
    }
  } else {
    const int RC = params["Ray Count"].toInt(), IC = params["Inner Count"].toInt();
    const double L = f.unit * 0.6, aw = params["Aureole Width"].toInt() * 0.3 * L / 100;
    const double step = 6.283185307179586 / RC, sub = params["Ray Width"].toInt() / 100.0 * step / IC;
    for (int i = 0; i < RC; ++i)
      for (int j = 0; j < IC; ++j) {
        const double theta = j * sub + i * step, c = std::cos(theta), s = std::sin(theta);
        appendTrapezoids({toPixels(-s * aw, c * aw), toPixels(c * L - s * aw, s * L + c * aw),
                          toPixels(c * L + s * aw, s * L - c * aw), toPixels(s * aw, -c * aw)},
                         traps);
      }
  }
  ReleaseElementFrames(frames);
  return traps;
}

void BM_PixmanTrapezoids(benchmark::State& state) {
  const std::vector<pixman_trapezoid_t> traps = kindTrapezoids(int(state.range(0)));
  const pixman_color_t white = {0xffff, 0xffff, 0xffff, 0xffff};
  pixman_image_t* src = pixman_image_create_solid_fill(&white);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8, kWidth, kHeight, nullptr, 0);
  for (auto _ : state) {
    pixman_composite_trapezoids(PIXMAN_OP_ADD, src, dst, PIXMAN_a8, 0, 0, 0, 0, int(traps.size()),
                                traps.data());
    benchmark::ClobberMemory();
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  megapixels(state, double(kWidth) * kHeight);
  state.counters["trapezoids"] = double(traps.size());
}

// The star burst's kites (as far out as their soft edges reach) as two
// anti-aliased triangles each, added into an a8 image: the coverage work
// without the profile, one thread.
std::vector<pixman_triangle_t> starBurstTriangles() {
  const LightEffect fx = effectOfOneKind(7);
  std::vector<ElementFrame> frames;
  BuildElementFrames(fx, fx.elements, kWidth, kHeight, frames);
  PrepareElementFrames(fx.elements, frames);
  const ElementFrame& f = frames[0];
  const Orbel::DAffineTransform image = toImage(f.toLocal);
  const auto fixedPixel = [&image](double u, double v) {
    const auto p = image.map(u, v);
    return pixman_point_fixed_t{pixman_double_to_fixed(p.x), pixman_double_to_fixed(p.y)};
  };
  const auto* spikes = static_cast<const s_preparePolySpikeBall*>(f.prepared);
  const double k = (fx.elements[0].params["Thick"].toInt() / -100.0 + 1.1) * 4;
  const double edge = 2.4938 / k; // where SpikeEdgeProfile reaches 0, in half-widths
  std::vector<pixman_triangle_t> tris;
  for (size_t j = 0; j < spikes->length.size(); ++j) {
    const double c = spikes->dirCos[j], s = spikes->dirSin[j], len = spikes->length[j];
    const double e = 0.15 * len, next = -spikes->widthNext[j] * edge, prev = spikes->widthPrev[j] * edge;
    const pixman_point_fixed_t centre = fixedPixel(0, 0), tip = fixedPixel(c * len, s * len);
    tris.push_back({centre, fixedPixel(c * e - s * next, s * e + c * next), tip});
    tris.push_back({centre, fixedPixel(c * e + s * prev, s * e - c * prev), tip});
  }
  ReleaseElementFrames(frames);
  return tris;
}

void BM_PixmanTriangles(benchmark::State& state) {
  const std::vector<pixman_triangle_t> tris = starBurstTriangles();
  const pixman_color_t white = {0xffff, 0xffff, 0xffff, 0xffff};
  pixman_image_t* src = pixman_image_create_solid_fill(&white);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8, kWidth, kHeight, nullptr, 0);
  for (auto _ : state) {
    pixman_composite_triangles(PIXMAN_OP_ADD, src, dst, PIXMAN_a8, 0, 0, 0, 0, int(tris.size()), tris.data());
    benchmark::ClobberMemory();
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  megapixels(state, double(kWidth) * kHeight);
  state.counters["triangles"] = double(tris.size());
}

// The lens kinds' rings and spots as pixman radial gradients (transparent,
// rising to the ring or rim, falling to the edge) composited with
// PIXMAN_OP_SCREEN into PIXMAN_rgba_float over each item's box: the halo
// one ring, the others one gradient per item at its radius (ovals drawn
// round).
struct LensDisc {
  double cx, cy, inner, peak, outer; // pixels
};

std::vector<LensDisc> lensDiscs(int kind) {
  const LightEffect fx = effectOfOneKind(kind);
  std::vector<ElementFrame> frames;
  BuildElementFrames(fx, fx.elements, kWidth, kHeight, frames);
  PrepareElementFrames(fx.elements, frames);
  const ElementFrame& f = frames[0];
  std::vector<LensDisc> discs;
  const auto centreOf = [](const Orbel::DAffineTransform& toLocal) { return toImage(toLocal).map(0.0, 0.0); };
  if (kind == 10) {
    const auto c = centreOf(f.toLocal);
    const double R = f.unit, r0 = R / 5.317362;
    discs.push_back({c.x, c.y, r0 / 2, r0, R});
  } else if (kind == 11) {
    const auto* spots = static_cast<const s_prepareLensSpot*>(f.prepared);
    for (size_t i = 0; i < spots->radius.size(); ++i) {
      const auto c = centreOf(spots->toLocal[i]);
      discs.push_back({c.x, c.y, 0.0, 0.85 * spots->radius[i], 2.0 * spots->radius[i]});
    }
  } else {
    const auto* items = static_cast<const s_prepareLensItems*>(f.prepared);
    for (size_t i = 0; i < items->radius.size(); ++i) {
      const auto c = centreOf(items->toLocal[i]);
      const double r = items->radius[i] * (kind == 12 ? f.scaleX : 1.0);
      discs.push_back({c.x, c.y, 0.0, kind == 12 ? r : 0.0, 3.0 * r});
    }
  }
  ReleaseElementFrames(frames);
  return discs;
}

void BM_PixmanLensGradients(benchmark::State& state) {
  const std::vector<LensDisc> discs = lensDiscs(int(state.range(0)));
  std::vector<pixman_image_t*> gradients;
  for (const LensDisc& d : discs) {
    const pixman_point_fixed_t centre = {pixman_double_to_fixed(d.cx), pixman_double_to_fixed(d.cy)};
    const pixman_gradient_stop_t stops[3] = {
        {pixman_double_to_fixed(d.inner / d.outer), {0xffff, 0x0000, 0x0000, 0x0000}},
        {pixman_double_to_fixed(std::max(d.inner, d.peak) / d.outer), {0x0000, 0xffff, 0x0000, 0x3333}},
        {pixman_double_to_fixed(1.0), {0x0000, 0x0000, 0xffff, 0x0000}},
    };
    gradients.push_back(pixman_image_create_radial_gradient(&centre, &centre, 0,
                                                            pixman_double_to_fixed(d.outer), stops, 3));
  }
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_rgba_float, kWidth, kHeight, nullptr, kWidth * 16);
  for (auto _ : state) {
    for (size_t i = 0; i < discs.size(); ++i) {
      const LensDisc& d = discs[i];
      const int x0 = std::max(0, int(d.cx - d.outer)), y0 = std::max(0, int(d.cy - d.outer));
      const int x1 = std::min(kWidth, int(d.cx + d.outer) + 1), y1 = std::min(kHeight, int(d.cy + d.outer) + 1);
      if (x1 > x0 && y1 > y0)
        pixman_image_composite32(PIXMAN_OP_SCREEN, gradients[i], nullptr, dst, x0, y0, 0, 0, x0, y0, x1 - x0,
                                 y1 - y0);
    }
    benchmark::ClobberMemory();
  }
  for (pixman_image_t* g : gradients)
    pixman_image_unref(g);
  pixman_image_unref(dst);
  megapixels(state, double(kWidth) * kHeight);
  state.counters["items"] = double(discs.size());
}

BENCHMARK(BM_RenderKinds)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// 3 MP, then 24 MP (5656 x 4242); the whole pass, then the composition alone.
BENCHMARK(BM_RenderPass)
    ->ArgNames({"width", "threads", "light", "earlier"})
    ->Args({2000, 1, 1, 0})
    ->Args({2000, 8, 1, 0})
    ->Args({2000, 1, 0, 0})
    ->Args({2000, 8, 0, 0})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderPass)
    ->ArgNames({"width", "threads", "light", "earlier"})
    ->Args({5656, 1, 1, 0})
    ->Args({5656, 8, 1, 0})
    ->Args({5656, 1, 1, 1})
    ->Args({5656, 8, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderPass)
    ->ArgNames({"width", "threads", "light", "earlier"})
    ->Args({5656, 1, 0, 0})
    ->Args({5656, 8, 0, 0})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CachePass)
    ->ArgNames({"width", "threads"})
    ->Args({5656, 1})
    ->Args({5656, 8})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderAfterStroke)
    ->ArgNames({"width", "threads"})
    ->Args({5656, 1})
    ->Args({5656, 8})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderSplitBalance)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderKind)
    ->ArgNames({"kind", "threads"})
    ->ArgsProduct({{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PixmanLensGradients)->ArgName("kind")->DenseRange(10, 13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanTrapezoids)
    ->ArgName("kind")
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(8)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderKindsOpenMP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneBlob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanRadialScreen)->Unit(benchmark::kMillisecond);

} // namespace
