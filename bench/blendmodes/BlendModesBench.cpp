// The separable blend modes on one 4096 x 4096 8-bit RGBA layer over
// another, both of random colours and random partial alphas (1..254, so no
// tile is uniform and every piece is computed), as the layer combiner does
// it: each colour channel through the mode (base colour and alpha, top
// colour and alpha), then the alpha through the alpha blend, into new
// channels, on the calling thread. Beside it pixman's operator of the same
// name on the same pixels, premultiplied, in a8r8g8b8 images (the base
// refilled outside the timing): the same pixels and channels, alpha
// included, one thread each.
//
// Each mode also runs on its forced scalar loops, into 16-bit and float
// destinations (from the same 8-bit planes), at opacity 0.7, and on float
// planes into a float destination (the kernels' three row loops: 8-bit
// planes at opacity 1, integer alphas at any opacity, float alphas). The run
// ends with each mode's throughput as a multiple of its pixman operator's.
//
// A mode that its user composites in place (the light-effect engine's
// elements) runs in place: the base layer's channels, in the destination's
// type and in tiles of their own (refilled outside the timing), are the
// destination and the base colour and alpha, the alpha last. A mode without
// a pixman operator of its own is measured against the named yardstick of
// its cost class; further pixman operators may be reported for information.

#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include "../support/PixmanComposite.h"
#include "../support/PremultipliedLayer.h"
#include "../support/MedianTimes.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kSide = 4096;
constexpr std::size_t kCount = std::size_t(kSide) * kSide;

// A mode, its factory and the pixman operator it is measured against. A new
// mode adds its row.
struct Mode
{
  const char* name;
  CompositingFactory factory;
  pixman_op_t peer;
  const char* peerName;
  bool inPlace;
};

const Mode kModes[] = {
    {"Darken", &createDataProcessing_darken, PIXMAN_OP_DARKEN, "PIXMAN_OP_DARKEN", false},
    {"Multiply", &createDataProcessing_multiply, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", false},
    // pixman has no unclipped plus (its ADD sums with another alpha): its
    // PDF multiply is the yardstick of the same cost, ADD is shown beside.
    {"PlusNoclip", &createDataProcessing_plus_noclip, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", true},
    {"Overlay", &createDataProcessing_overlay, PIXMAN_OP_OVERLAY, "PIXMAN_OP_OVERLAY", false},
    // pixman has no linear burn: its PDF multiply is the yardstick.
    {"LinearBurn", &createDataProcessing_linear_burn, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", false},
    {"Lighten", &createDataProcessing_lighten, PIXMAN_OP_LIGHTEN, "PIXMAN_OP_LIGHTEN", false},
    {"Screen", &createDataProcessing_screen, PIXMAN_OP_SCREEN, "PIXMAN_OP_SCREEN", true},
    {"ColorBurn", &createDataProcessing_color_burn, PIXMAN_OP_COLOR_BURN, "PIXMAN_OP_COLOR_BURN", false},
    {"ColorDodge", &createDataProcessing_color_dodge, PIXMAN_OP_COLOR_DODGE, "PIXMAN_OP_COLOR_DODGE", false},
    // pixman has no linear light: its PDF multiply is the yardstick.
    {"LinearLight", &createDataProcessing_linear_light, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", false},
    {"SoftLight", &createDataProcessing_soft_light, PIXMAN_OP_SOFT_LIGHT, "PIXMAN_OP_SOFT_LIGHT", false},
    // pixman has no clipped plus of colours alone (its ADD sums the alphas
    // too): its PDF multiply is the yardstick, ADD is shown beside. In place,
    // as the light-effect engine composites with it.
    {"Plus", &createDataProcessing_plus, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", true},
    // pixman has no Lab plus: its PDF multiply is the yardstick.
    {"PlusAb", &createDataProcessing_plus_ab, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", false},
    {"HardLight", &createDataProcessing_hard_light, PIXMAN_OP_HARD_LIGHT, "PIXMAN_OP_HARD_LIGHT", false},
    // pixman has no vivid light, pin light or hard mix: its PDF multiply is
    // the yardstick.
    {"VividLight", &createDataProcessing_vivid_light, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", false},
    {"PinLight", &createDataProcessing_pin_light, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", false},
    {"HardMix", &createDataProcessing_hard_mix, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", false},
    // pixman has no subtract: its PDF multiply is the yardstick.
    {"Subtract", &createDataProcessing_subtract, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", false},
    // pixman has no divide: its PDF multiply is the yardstick.
    {"Divide", &createDataProcessing_divide, PIXMAN_OP_MULTIPLY, "PIXMAN_OP_MULTIPLY", false},
    {"Difference", &createDataProcessing_difference, PIXMAN_OP_DIFFERENCE, "PIXMAN_OP_DIFFERENCE", false},
    {"Exclusion", &createDataProcessing_exclusion, PIXMAN_OP_EXCLUSION, "PIXMAN_OP_EXCLUSION", false},
};

// pixman operators reported for information, without a ratio.
const std::pair<pixman_op_t, const char*> kInformational[] = {{PIXMAN_OP_ADD, "PIXMAN_OP_ADD"}};

using HalvaneBench::Layer;
using HalvaneBench::premultiplied;

const Layer& layer(int which)
{
  static const Layer base = HalvaneBench::randomLayer(kCount, 45), top = HalvaneBench::randomLayer(kCount, 46);
  return which == 0 ? base : top;
}

DataChannel::ptr_t channelOf(const std::vector<std::uint8_t>& bytes)
{
  DataChannel::ptr_t c(new DataChannel(QSize(kSide, kSide), ElementTypes::UInt8));
  for (int n = 0; n < c->tileCount(); ++n) {
    const int tx = n % c->tilesPerRow(), ty = n / c->tilesPerRow();
    DataChannel::TileReadWrite w(c.get(), n);
    for (int y = 0; y < 64; ++y)
      std::memcpy(w.data() + y * 64, &bytes[std::size_t(ty * 64 + y) * kSide + std::size_t(tx * 64)], 64);
  }
  return c;
}

// A copy of the channel in tiles of its own (a sharing copy would copy each
// tile on its first write, inside the timing).
DataChannel::ptr_t ownCopy(const DataChannel& c)
{
  DataChannel::ptr_t copy(new DataChannel(QSize(c.width(), c.height()), c.type()));
  for (int n = 0; n < c.tileCount(); ++n) {
    DataChannel::TileReadOnly from(&c, n);
    DataChannel::TileReadWrite to(copy.get(), n);
    std::memcpy(to.data(), from.data(), std::size_t(64 * 64 * c.elementSize()));
  }
  return copy;
}

// The layers' planes are 8-bit, or float (srcType) with the same values.
void ours(benchmark::State& state, const Mode& mode, ElementType dstType, bool scalar, float opacity,
          ElementType srcType)
{
  std::array<DataChannel::ptr_t, 4> b, t, d;
  for (std::size_t k = 0; k < 4; ++k) {
    b[k] = channelOf(layer(0)[k]);
    t[k] = channelOf(layer(1)[k]);
    if (srcType != ElementTypes::UInt8)
      t[k] = DataChannel::ptr_t(new DataChannel(*t[k], srcType));
    // In place the base is the destination, so it comes in that type.
    const ElementType base = mode.inPlace ? dstType : srcType;
    if (base != ElementTypes::UInt8)
      b[k] = DataChannel::ptr_t(new DataChannel(*b[k], base));
  }
  const ElementType baseType = mode.inPlace ? dstType : srcType;
  BaseDataProcessing::ptr_t colour = mode.factory(dstType, baseType, baseType, srcType, srcType);
  BaseDataProcessing::ptr_t alpha = createDataProcessing_alpha_blend(dstType, baseType, srcType);
  colour->setParameter(opacity);
  alpha->setParameter(opacity);
  setScalarPathForced(scalar);
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t k = 0; k < 4; ++k)
      d[k] = mode.inPlace ? ownCopy(*b[k]) : DataChannel::ptr_t(new DataChannel(QSize(kSide, kSide), dstType));
    state.ResumeTiming();
    const std::array<DataChannel::ptr_t, 4>& base = mode.inPlace ? d : b;
    for (std::size_t k = 0; k < 4; ++k) {
      DataChannelTarget target;
      target.channel = d[k].get();
      target.region.add(Rect(0, 0, kSide, kSide));
      if (k < 3)
        applyProcessing5(colour.get(), target, {base[k].get(), 0, 0}, {base[3].get(), 0, 0}, {t[k].get(), 0, 0},
                         {t[3].get(), 0, 0});
      else
        applyProcessing3(alpha.get(), target, {base[3].get(), 0, 0}, {t[3].get(), 0, 0});
    }
  }
  setScalarPathForced(false);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount));
}

void pixman(benchmark::State& state, pixman_op_t op)
{
  HalvaneBench::pixmanComposite(state, op, layer(0), layer(1), kSide);
}

std::string oursName(const Mode& m, const char* dst, bool scalar)
{
  return std::string(m.name) + "/" + dst + (scalar ? "/scalar" : "");
}

// Keeps each run's time per iteration for the closing ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
  std::map<std::string, double> times;

  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const
  {
    std::printf("\nThroughput as a multiple of the pixman operator's (8-bit planes, one thread):\n");
    for (const Mode& m : kModes) {
      const auto peer = times.find(std::string("pixman/") + m.peerName);
      if (peer == times.end())
        continue;
      for (const bool scalar : {false, true}) {
        const auto own = times.find(oursName(m, "u8", scalar));
        if (own != times.end())
          std::printf("  %-10s %-7s %5.2f x %s\n", m.name, scalar ? "scalar" : "kernel", peer->second / own->second,
                      m.peerName);
      }
    }
  }
};

} // namespace

int main(int argc, char** argv)
{
  // Each pixman operator runs once, also when several modes measure
  // themselves against it.
  std::set<std::string> peers;
  auto registerPixman = [&peers](pixman_op_t op, const char* name) {
    const std::string full = std::string("pixman/") + name;
    if (peers.insert(full).second)
      benchmark::RegisterBenchmark(full.c_str(), pixman, op)->Unit(benchmark::kMillisecond);
  };
  for (const Mode& m : kModes) {
    benchmark::RegisterBenchmark(oursName(m, "u8", false).c_str(), ours, m, ElementTypes::UInt8, false, 1.0f,
                                 ElementTypes::UInt8)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(oursName(m, "u8", true).c_str(), ours, m, ElementTypes::UInt8, true, 1.0f,
                                 ElementTypes::UInt8)
        ->Unit(benchmark::kMillisecond);
    registerPixman(m.peer, m.peerName);
    benchmark::RegisterBenchmark(oursName(m, "u16", false).c_str(), ours, m, ElementTypes::UInt16, false, 1.0f,
                                 ElementTypes::UInt8)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(oursName(m, "f32", false).c_str(), ours, m, ElementTypes::Float32, false, 1.0f,
                                 ElementTypes::UInt8)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(oursName(m, "u8/op0.7", false).c_str(), ours, m, ElementTypes::UInt8, false, 0.7f,
                                 ElementTypes::UInt8)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(oursName(m, "f32/f32in", false).c_str(), ours, m, ElementTypes::Float32, false,
                                 1.0f, ElementTypes::Float32)
        ->Unit(benchmark::kMillisecond);
  }
  for (const auto& [op, name] : kInformational)
    registerPixman(op, name);
  RatioReporter reporter;
  return HalvaneBench::runReporting(argc, argv, reporter, [&reporter] { reporter.printRatios(); });
}
