// The scene graph recompositing a 6000 x 4000 8-bit Red, Green, Blue, Alpha
// document of five full-size layers (bottom first: Normal, opaque; Normal at
// 70 %; Multiply; Screen; Overlay at 80 %; the upper four of noise colours
// and alphas) after the Multiply layer received new pixels everywhere: the
// synchronous validation the work space runs before it reads the composite,
// from collecting the change to the composite in the display pyramid. Once
// with the tile paths held to the calling thread and once on 8 threads of the
// jobs pool, in wall time, with the CPU time of all threads per recomposite
// and the cores that gave (CPU over wall time); the run ends with the
// speed-up of the second row over the first and whether both composites are
// the same, bit for bit.

// GCC 12 speculatively devirtualises the release of a counted document object
// to the counted base's own destructor, then warns that the base's address is
// not the allocation's; the real release goes through the object's own
// destructor.
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "document/snapshot/DocumentData.h"
#include "document/snapshot/Layer.h"
#include "document/combine/LayerCombiner.h"
#include "document/layers/RasterLayer.h"
#include "document/scenegraph/cSceneGraph.h"
#include "worker/RectList.h"

#include "../support/MedianTimes.h"
#include "../support/NoisePlane.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <sys/resource.h>

namespace {

using namespace Orbel;
using namespace Orbel::DataStorage;
using Orbel::Document::DocumentData;
using Orbel::Document::LayerCombiner;
using Orbel::Document::LayerGroup;
using Orbel::Document::RasterLayer;
using Orbel::Document::Detail::cSceneGraph;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kChangedId = 3;
const char* const kRowName = "SceneGraph/RecompositeFiveLayers24MP";

PixelPlane::ptr_t noisePlane(std::uint64_t seed)
{
  PixelPlane::ptr_t plane = new PixelPlane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kWidth, kHeight));
  HalvaneBench::fillWithNoise(*plane, seed);
  return plane;
}

RasterLayer::ptr_t layer(int id, int mode, float opacity, const PixelPlane::ptr_t& plane)
{
  auto l = make_ptr<RasterLayer>();
  l->SetId(id);
  l->SetChannelMask(ChannelSets::RGBA);
  auto combiner = make_ptr<LayerCombiner>();
  combiner->SetMode(mode);
  combiner->SetOpacity(opacity);
  l->SetCombiner(combiner);
  l->SetPlane(plane);
  return l;
}

struct Scene
{
  DocumentData::ptr_t doc = make_ptr<DocumentData>();
  RasterLayer::ptr_t changed;
  // The changed layer's two contents, taken in turn.
  PixelPlane::ptr_t contents[2];
  cSceneGraph graph{int(QThread::NormalPriority), false};

  Scene()
  {
    PixelPlane::ptr_t bottom = noisePlane(1);
    const unsigned char opaque = 255;
    bottom->writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, kWidth, kHeight), &opaque);
    contents[0] = noisePlane(3);
    contents[1] = noisePlane(33);
    changed = layer(kChangedId, 11, 1.0f, contents[0]);
    auto root = make_ptr<LayerGroup>();
    root->SetId(0);
    // Each insert goes on top.
    root->InsertChild(layer(1, 2, 1.0f, bottom), 0, 0);
    root->InsertChild(layer(2, 2, 0.7f, noisePlane(2)), 0, 0);
    root->InsertChild(changed, 0, 0);
    root->InsertChild(layer(4, 21, 1.0f, noisePlane(4)), 0, 0);
    root->InsertChild(layer(5, 30, 0.8f, noisePlane(5)), 0, 0);
    doc->SetSize(kWidth, kHeight);
    doc->SetChannelSet(ChannelSets::RGBA);
    doc->RootSlot() = root;
    graph.SetDocument(doc, 0, {}, 1);
    graph.Validate(2);
  }

  void changeEverywhere(int k)
  {
    changed->SetPlane(contents[k & 1]);
    RectList all;
    all.add(Rect(0, 0, kWidth, kHeight));
    graph.InvalidateLayerRegion(kChangedId, int(ChannelSets::RGBA), all);
  }

  // Of every element of the composite (valid areas of the tiles only).
  std::uint64_t hash() const
  {
    const PixelPlane& plane = graph.cache.level(0).plane;
    std::uint64_t h = 1469598103934665603ull;
    const ChannelSet set = plane.channels();
    for (ChannelId id = set.first(); id >= 0; id = set.next(id)) {
      const DataChannel* c = plane.channel(id);
      for (int n = 0; n < c->tileCount(); ++n) {
        DataChannel::TileReadOnly view(c, n);
        const Rect valid = c->tileValidRect(n);
        for (int y = valid.top; y < valid.bottom; ++y)
          for (int x = valid.left; x < valid.right; ++x) {
            h ^= view.data()[c->elementOffset(x, y)];
            h *= 1099511628211ull;
          }
      }
    }
    return h;
  }
};

// CPU time of every thread of the process.
double processSeconds()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::map<unsigned, std::uint64_t> g_hashes;
// One scene for every row and repetition (building it takes longer than a
// recomposite); gone before the application object.
std::unique_ptr<Scene> g_scene;

void BM_Recomposite(benchmark::State& state)
{
  const unsigned workers = unsigned(state.range(0));
  if (!g_scene)
    g_scene = std::make_unique<Scene>();
  Scene& scene = *g_scene;
  setTileWorkers(workers);
  int k = 0;
  const double cpuBefore = processSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  for (auto _ : state) {
    state.PauseTiming();
    scene.changeEverywhere(++k);
    state.ResumeTiming();
    scene.graph.Validate(2);
  }
  const double cpu = processSeconds() - cpuBefore;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  // What the threads got of the machine: on a loaded one, fewer cores than
  // threads.
  state.counters["cores"] = wall > 0.0 ? cpu / wall : 0.0;
  state.counters["cpu_ms"] = 1e3 * cpu / double(state.iterations());
  // Outside the timed loop: both rows end on the same content of the
  // changed layer.
  if (k & 1) {
    scene.changeEverywhere(++k);
    scene.graph.Validate(2);
  }
  g_hashes[workers] = scene.hash();
  setTileWorkers(0);
  state.counters["threads"] = workers;
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}

// The speed-up of the eight-thread row over the one-thread row, in wall
// time (medians of repetitions when there are some).
void printSpeedUp(const HalvaneBench::MedianTimesReporter& reporter)
{
  const double* one = reporter.time(std::string(kRowName) + "/1/real_time");
  const double* eight = reporter.time(std::string(kRowName) + "/8/real_time");
  if (!one || !eight)
    return;
  const bool same = g_hashes.count(1) && g_hashes.count(8) && g_hashes.at(1) == g_hashes.at(8);
  std::printf("\nScene-graph recomposite, 8 threads against 1 (wall time): %.2f x; composites %s\n", *one / *eight,
              same ? "equal" : "DIFFER");
}

} // namespace

BENCHMARK(BM_Recomposite)->Name(kRowName)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
  // The scene graph's work thread needs the application object.
  QCoreApplication app(argc, argv);
  HalvaneBench::MedianTimesReporter reporter(HalvaneBench::MedianTimesReporter::Clock::Wall);
  return HalvaneBench::runReporting(argc, argv, reporter, [&reporter] {
    g_scene.reset();
    printSpeedUp(reporter);
  });
}
