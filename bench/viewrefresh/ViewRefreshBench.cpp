// A 6000 x 4000 8-bit Red, Green, Blue, Alpha image in sRGB shown on an
// AdobeRGB (1998) screen, refreshed whole after a change of everything:
// - Convert: the texture source converts every tile of level 0 into the
//   screen's B, G, R, A through its cache (the view's tile conversion);
// - Derive: level 1 derived from level 0, every channel (the pyramid's
//   level derivation).
// Each on one thread (the peer: the same work without the jobs pool) and on
// 8 threads of the pool; the pixels are the same either way (tests check).

#include "cmm/BuiltinProfiles.h"
#include "cmm/cProfile.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "gpu/TextureGrid.h"

#include "../support/NoisePlane.h"
#include "../support/RatioReporter.h"

#include <QByteArray>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using namespace Orbel;
using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;
using Entry = Orbel::GPU::cTextureGrid::sCacheEntry;

const QSize kSize(6000, 4000);

const PixelPlane& image()
{
  static const PixelPlane plane = [] {
    PixelPlane p(ChannelSets::RGBA, ElementTypes::UInt8, kSize, CMM::CreateSRGBProfile());
    HalvaneBench::fillWithNoise(p, 0x9E3779B97F4A7C15ull);
    return p;
  }();
  return plane;
}

CMM::cProfile::ptr_t screenProfile()
{
  QFile f(QStringLiteral(HALVANE_CMM_FIXTURES "/colord-AdobeRGB1998.icc"));
  const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  CMM::cProfile::ptr_t p(new CMM::cProfile);
  return !bytes.isEmpty() && p->LoadFromMemory(bytes.constData(), bytes.size()) ? p : CMM::cProfile::ptr_t();
}

void convert(benchmark::State& state)
{
  setTileWorkers(unsigned(state.range(0)));
  DataPyramid pyramid(image());
  const CMM::cProfile::ptr_t screen = screenProfile();
  const Entry::ptr_t held(new Entry(&pyramid));
  Entry& entry = *held;
  entry.Setup(1, ChannelSets::RGBModel, screen);
  if (!screen || entry.mode != 1) {
    state.SkipWithError("no converted cache for the pair");
    return;
  }
  RectList whole;
  whole.add(Rect(0, 0, kSize.width(), kSize.height()));
  for (auto _ : state) {
    state.PauseTiming();
    entry.Setup(1, ChannelSets::RGBModel, screen); // everything dirty again
    state.ResumeTiming();
    entry.Prepare(0, whole);
  }
  setTileWorkers(0);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSize.width() * kSize.height());
}

void derive(benchmark::State& state)
{
  setTileWorkers(unsigned(state.range(0)));
  std::unique_ptr<DataPyramid> pyramid;
  for (auto _ : state) {
    state.PauseTiming();
    pyramid.reset(new DataPyramid(image())); // shares level 0; nothing derived
    DataPyramid::Level& level = pyramid->level(1);
    state.ResumeTiming();
    for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Alpha})
      level.refresh(level.rect(), id);
  }
  setTileWorkers(0);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSize.width() * kSize.height());
}

} // namespace

BENCHMARK(convert)->Name("ViewRefresh24MP/Convert/threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(derive)->Name("ViewRefresh24MP/Derive/threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
  return HalvaneBench::runWithRatios(argc, argv,
                                     {{"convert, 8 threads / 1 thread", "ViewRefresh24MP/Convert/threads/8/real_time",
                                       "ViewRefresh24MP/Convert/threads/1/real_time", true},
                                      {"derive, 8 threads / 1 thread", "ViewRefresh24MP/Derive/threads/8/real_time",
                                       "ViewRefresh24MP/Derive/threads/1/real_time", true}});
}
