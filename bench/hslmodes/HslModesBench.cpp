// The six modes that compute from all colour channels of a pixel (Hue,
// Saturation, Color, Luminosity, Darker Color, Lighter Color), as the layer
// combiner runs them: one 2048 x 2048 8-bit RGBA layer over another, both of
// random colours and random partial alphas (1..254), at full opacity, on the
// calling thread, the colour pass and the compositing of every colour
// channel and of the alpha included. Beside the first four pixman's
// PIXMAN_OP_HSL_* operator on the same pixels, premultiplied, in a8r8g8b8
// images, alpha included: the names match but the formulas differ (ours
// works on full-range YCbCr luma and chroma, pixman's on the PDF's HSL
// luminosity and saturation), which each peer row's name says. pixman has no
// darker or lighter colour; those two rows stand alone.
// The run ends with each mode's throughput as a multiple of its peer's.

#include "document/combine/LayerCombiner.h"
#include "document/combine/WorkingPlaneCache.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "worker/RectList.h"

#include "../support/MedianTimes.h"
#include "../support/PixmanComposite.h"
#include "../support/PremultipliedLayer.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

using namespace Orbel::DataStorage;
using Orbel::RectList;
using Orbel::Document::CombinerFunction;
using Orbel::Document::LayerCombiner;
using Orbel::Document::WorkingPlaneCache;
using Point = Orbel::Detail::PointT<int>;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kSide = 2048;
constexpr std::size_t kCount = std::size_t(kSide) * kSide;
const std::string kFormulasDiffer = "/formulas_differ";

struct Mode
{
  const char* name;
  CombinerFunction fn;
  pixman_op_t peer; // PIXMAN_OP_CLEAR for none
  const char* peerName;
};

const Mode kModes[] = {
    {"Hue", &LayerCombiner::HueCombine, PIXMAN_OP_HSL_HUE, "PIXMAN_OP_HSL_HUE"},
    {"Saturation", &LayerCombiner::SaturationCombine, PIXMAN_OP_HSL_SATURATION, "PIXMAN_OP_HSL_SATURATION"},
    {"Color", &LayerCombiner::ColorCombine, PIXMAN_OP_HSL_COLOR, "PIXMAN_OP_HSL_COLOR"},
    {"Luminosity", &LayerCombiner::LuminosityCombine, PIXMAN_OP_HSL_LUMINOSITY, "PIXMAN_OP_HSL_LUMINOSITY"},
    {"DarkerColor", &LayerCombiner::DarkerColorCombine, PIXMAN_OP_CLEAR, nullptr},
    {"LighterColor", &LayerCombiner::LighterColorCombine, PIXMAN_OP_CLEAR, nullptr},
};

using HalvaneBench::Layer;
using HalvaneBench::premultiplied;

const Layer& layer(int which)
{
  static const Layer base = HalvaneBench::randomLayer(kCount, 69), top = HalvaneBench::randomLayer(kCount, 70);
  return which == 0 ? base : top;
}

// The layer as an RGBA plane, every tile its own.
PixelPlane::ptr_t planeOf(const Layer& l)
{
  PixelPlane::ptr_t p = new PixelPlane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kSide, kSide));
  const ChannelId ids[4] = {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Alpha};
  for (int k = 0; k < 4; ++k) {
    DataChannel* c = p->writableChannel(ids[k]);
    for (int n = 0; n < c->tileCount(); ++n) {
      const int tx = n % c->tilesPerRow(), ty = n / c->tilesPerRow();
      DataChannel::TileReadWrite w(c, n);
      for (int y = 0; y < 64; ++y)
        std::memcpy(w.data() + y * 64, &l[std::size_t(k)][std::size_t(ty * 64 + y) * kSide + std::size_t(tx * 64)],
                    64);
    }
  }
  return p;
}

void ours(benchmark::State& state, const Mode& mode)
{
  const PixelPlane::ptr_t blend = planeOf(layer(1));
  WorkingPlaneCache cache;
  RectList region;
  region.add(Rect(0, 0, kSide, kSide));
  const ChannelSet channels = ChannelSets::RGBA;
  const Point origin(0, 0);
  for (auto _ : state) {
    state.PauseTiming();
    PixelPlane::ptr_t dst = planeOf(layer(0));
    state.ResumeTiming();
    mode.fn(dst.get(), &region, &channels, dst.get(), dst->channel(ChannelIds::Alpha), blend.get(), 1.0f,
            blend->channel(ChannelIds::Alpha), &origin, &origin, &cache);
  }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount));
}

void pixman(benchmark::State& state, pixman_op_t op)
{
  HalvaneBench::pixmanComposite(state, op, layer(0), layer(1), kSide);
}

std::string peerRow(const Mode& m)
{
  return std::string("pixman/") + m.peerName + kFormulasDiffer;
}

// Both sides run on one thread, and CPU time is the steadier on a loaded
// machine.
void printRatios(const HalvaneBench::MedianTimesReporter& reporter)
{
  std::printf("\nThroughput as a multiple of the pixman operator's (8-bit planes, one thread, CPU time; the "
              "formulas differ):\n");
  for (const Mode& m : kModes) {
    if (!m.peerName)
      continue;
    const double* peer = reporter.time(peerRow(m));
    const double* own = reporter.time(std::string("HSL/") + m.name + "/u8");
    if (peer && own)
      std::printf("  %-12s %5.2f x %s\n", m.name, *peer / *own, m.peerName);
  }
}

} // namespace

int main(int argc, char** argv)
{
  for (const Mode& m : kModes) {
    benchmark::RegisterBenchmark((std::string("HSL/") + m.name + "/u8").c_str(), ours, m)
        ->Unit(benchmark::kMillisecond);
    if (m.peerName)
      benchmark::RegisterBenchmark(peerRow(m).c_str(), pixman, m.peer)->Unit(benchmark::kMillisecond);
  }
  HalvaneBench::MedianTimesReporter reporter(HalvaneBench::MedianTimesReporter::Clock::Cpu);
  return HalvaneBench::runReporting(argc, argv, reporter, [&reporter] { printRatios(reporter); });
}
