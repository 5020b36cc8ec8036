// A 6000 x 4000 image after a render and at Apply, every step on recycled
// planes (each iteration writes over the last one's tiles):
// - StrokeCommit: the float Red, Green, Blue, Alpha result converted into
//   the 8-bit layer over the whole image, as after a slider's release, on 1
//   and 8 tile workers; the peer a one-thread memcpy of the result's bytes;
// - Untouched: the marks of the pixels the effect left alone (the working
//   image against the result, every tile its own, a lit disc changed, the
//   light's coverage; and in Pass Through, by the samples alone); the peer
//   a one-thread memcmp of the same bytes;
// - Keep: the host's own 8-bit samples copied back outside the disc; the
//   peer a memcpy of the host image's bytes;
// - HostEnd: the simulator's image read out and written as a raw file in a
//   memory-backed folder (the peer: memcpy and a write of the same bytes
//   there), and as a PNG (the peer: Qt's PNG writer on the ready picture,
//   at the same compression).

#include "WriteBackPaths.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/elements/LightElement.h"
#include "filters/halvane/render/UntouchedPixels.h"
#include "host/HostImage.h"
#include "host/HostImageFile.h"
#include "plugin/HostImage.h"
#include "worker/RectList.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Orbel;
using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;
namespace Halvane = Orbel::Document::Filters::ns_Halvane;

constexpr int kW = 6000, kH = 4000;
const QSize kSize(kW, kH);
constexpr std::size_t kPixels = std::size_t(kW) * kH;

std::uint64_t noise(std::uint64_t& s)
{
  s ^= s << 13;
  s ^= s >> 7;
  s ^= s << 17;
  return s;
}

bool inDisc(int x, int y)
{
  const long dx = x - kW / 2, dy = y - kH / 2;
  return dx * dx + dy * dy < long(kH / 3) * (kH / 3);
}

// Floats in 0..1 in every tile of the channels, and the same bits in `copy`
// (its own tiles) but `changed` inside the disc.
void fillFloats(PixelPlane& plane, PixelPlane* copy, float changed, std::uint64_t seed)
{
  const ChannelSet ids = plane.channels();
  for (int id = ids.first(); id >= 0; id = ids.next(id)) {
    DataChannel& c = *plane.writableChannel(id);
    DataChannel* d = copy ? copy->writableChannel(id) : nullptr;
    for (int n = 0; n < c.tileCount(); ++n) {
      const Rect valid = c.tileValidRect(n);
      DataChannel::TileReadWrite w(&c, n);
      auto* v = reinterpret_cast<float*>(w.data());
      for (int i = 0; i < DataChannel::TileElements; ++i)
        v[i] = float(noise(seed) >> 40) / float(1 << 24);
      if (!d)
        continue;
      DataChannel::TileReadWrite e(d, n);
      auto* u = reinterpret_cast<float*>(e.data());
      for (int i = 0; i < DataChannel::TileElements; ++i) {
        const int x = valid.left + (i & 63), y = valid.top + (i >> 6);
        u[i] = inDisc(x, y) ? changed : v[i];
      }
    }
  }
}

Halvane::HalvaneFields& fields()
{
  static std::unique_ptr<Halvane::HalvaneFields> f = [] {
    auto p = std::make_unique<Halvane::HalvaneFields>();
    p->cachePlane = PixelPlane(ChannelSets::RGBA, ElementTypes::Float32, kSize);
    p->resultPlane = PixelPlane(ChannelSets::RGBA, ElementTypes::Float32, kSize);
    fillFloats(p->cachePlane, &p->resultPlane, 0.75f, 0x9E3779B97F4A7C15ull);
    // The light covers the disc; the star dust is empty.
    PixelPlane lightCoverage(ChannelSet(1u << ChannelIds::Alpha), ElementTypes::Float32, kSize);
    PixelPlane disc(ChannelSet(1u << ChannelIds::Alpha), ElementTypes::Float32, kSize);
    fillFloats(lightCoverage, &disc, 0.5f, 7);
    const float zero = 0.0f;
    DataChannel* a = disc.writableChannel(ChannelIds::Alpha);
    for (int n = 0; n < a->tileCount(); ++n) {
      const Rect valid = a->tileValidRect(n);
      DataChannel::TileReadWrite w(a, n);
      auto* v = reinterpret_cast<float*>(w.data());
      for (int i = 0; i < DataChannel::TileElements; ++i)
        if (!inDisc(valid.left + (i & 63), valid.top + (i >> 6)))
          v[i] = zero;
    }
    p->lightPlane = disc;
    p->dustPlane = PixelPlane(ChannelSet(1u << ChannelIds::Alpha), ElementTypes::Float32, kSize);
    p->renderedEffect.showBackground = true;
    p->renderedEffect.layerMode = Halvane::kBlendNormal;
    return p;
  }();
  return *f;
}

struct Workers
{
  explicit Workers(unsigned n) { setTileWorkers(n); }
  ~Workers() { setTileWorkers(0); }
};

void strokeCommit(benchmark::State& state)
{
  const PixelPlane& result = fields().resultPlane;
  PixelPlane layer(ChannelSets::RGBA, ElementTypes::UInt8, kSize);
  RectList whole;
  whole.add(Rect(0, 0, kW, kH));
  Workers set(unsigned(state.range(0)));
  HalvaneBench::commitConversion(layer, result, whole); // the layer's tiles made once
  for (auto _ : state)
    HalvaneBench::commitConversion(layer, result, whole);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels));
}

// Flat buffers of the result's bytes for the peers, made and touched by
// each peer before its timing.
std::vector<unsigned char>& flat(int which)
{
  static std::vector<unsigned char> buffers[2] = {std::vector<unsigned char>(kPixels * 16, 0x3c),
                                                  std::vector<unsigned char>(kPixels * 16, 0x3c)};
  return buffers[which];
}

void memcpyPeer(benchmark::State& state)
{
  unsigned char *from = flat(0).data(), *to = flat(1).data();
  for (auto _ : state) {
    std::memcpy(to, from, flat(0).size());
    benchmark::ClobberMemory();
  }
}

void untouched(benchmark::State& state)
{
  Halvane::HalvaneFields& f = fields();
  Workers set(unsigned(state.range(0)));
  for (auto _ : state) {
    DataChannel marks = Halvane::UntouchedPixels(f);
    benchmark::DoNotOptimize(marks);
  }
}

// The same in Pass Through, where the light layer's alpha is no coverage:
// every tile's samples compared, the disc's marks built.
void untouchedSamplesAlone(benchmark::State& state)
{
  Halvane::HalvaneFields& f = fields();
  Workers set(unsigned(state.range(0)));
  f.renderedEffect.layerMode = Halvane::kBlendPassThrough;
  for (auto _ : state) {
    DataChannel marks = Halvane::UntouchedPixels(f);
    benchmark::DoNotOptimize(marks);
  }
  f.renderedEffect.layerMode = Halvane::kBlendNormal;
}

void memcmpPeer(benchmark::State& state)
{
  const unsigned char *a = flat(0).data(), *b = flat(1).data();
  for (auto _ : state)
    benchmark::DoNotOptimize(std::memcmp(a, b, flat(0).size()));
}

// The host image in 8-bit RGB and the marks of the disc.
struct KeepInputs
{
  PixelPlane original{ChannelSet(0x1cu), ElementTypes::UInt8, kSize};
  PixelPlane converted{ChannelSet(0x1cu), ElementTypes::UInt8, kSize};
  DataChannel marks;
  KeepInputs()
  {
    std::uint64_t s = 11;
    for (PixelPlane* p : {&original, &converted}) {
      const ChannelSet ids = p->channels();
      for (int id = ids.first(); id >= 0; id = ids.next(id)) {
        DataChannel& c = *p->writableChannel(id);
        for (int n = 0; n < c.tileCount(); ++n) {
          DataChannel::TileReadWrite w(&c, n);
          for (int i = 0; i < DataChannel::TileElements; i += 8) {
            const std::uint64_t v = noise(s);
            std::memcpy(w.data() + i, &v, 8);
          }
        }
      }
    }
    marks = Halvane::UntouchedPixels(fields());
  }
};

KeepInputs& keepInputs()
{
  static KeepInputs k;
  return k;
}

void keep(benchmark::State& state)
{
  KeepInputs& k = keepInputs();
  Workers set(unsigned(state.range(0)));
  PixelPlane plane = k.converted;
  for (auto _ : state) {
    state.PauseTiming();
    plane = k.converted; // the converted image before each copy, its tiles shared
    state.ResumeTiming();
    Orbel::Plugin::keepUntouchedSamples(plane, k.original, k.marks);
  }
}

void keepPeer(benchmark::State& state)
{
  const std::size_t bytes = kPixels * 3;
  unsigned char *from = flat(0).data(), *to = flat(1).data();
  for (auto _ : state) {
    std::memcpy(to, from, bytes);
    benchmark::ClobberMemory();
  }
}

std::string memoryFolder()
{
  static const std::string dir = [] {
    char templ[] = "/dev/shm/halvane-writeback-XXXXXX";
    if (const char* made = ::mkdtemp(templ))
      return std::string(made);
    char other[] = "/tmp/halvane-writeback-XXXXXX";
    return std::string(::mkdtemp(other));
  }();
  return dir;
}

Orbel::HostSim::HostImage& hostPixels()
{
  static Orbel::HostSim::HostImage image = [] {
    Orbel::HostSim::HostImage i(kW, kH, 3, 3);
    i.fill([](int x, int y, int p) { return (std::uint32_t(x) * 7919u + std::uint32_t(y) * 10477u + p) & 0xffu; });
    return i;
  }();
  return image;
}

// The read-out and the file, its format by the name's ending.
void hostEnd(benchmark::State& state, const char* name)
{
  Orbel::HostSim::HostImageData file;
  file.allocate(kW, kH, 3, false, false);
  const std::string path = memoryFolder() + "/" + name;
  for (auto _ : state) {
    HalvaneBench::hostReadOut(hostPixels(), file);
    std::string error;
    if (!Orbel::HostSim::writeImageFile(path, file, error))
      state.SkipWithError(error.c_str());
  }
  ::unlink(path.c_str());
}

void hostEndRawPeer(benchmark::State& state)
{
  const std::size_t bytes = kPixels * 3;
  const std::string path = memoryFolder() + "/peer.raw";
  unsigned char *from = flat(0).data(), *to = flat(1).data();
  for (auto _ : state) {
    std::memcpy(to, from, bytes);
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(to), qint64(bytes)) != qint64(bytes))
      state.SkipWithError("write");
  }
  ::unlink(path.c_str());
}

void hostEndPngPeer(benchmark::State& state)
{
  QImage picture(kW, kH, QImage::Format_RGB888);
  for (int y = 0; y < kH; ++y) {
    uchar* line = picture.scanLine(y);
    for (int x = 0; x < kW; ++x)
      for (int p = 0; p < 3; ++p)
        line[3 * x + p] = uchar((std::uint32_t(x) * 7919u + std::uint32_t(y) * 10477u + unsigned(p)) & 0xffu);
  }
  const QString path = QString::fromStdString(memoryFolder() + "/peer.png");
  for (auto _ : state) {
    QImageWriter writer(path, "png");
    writer.setCompression(1);
    if (!writer.write(picture))
      state.SkipWithError("write");
  }
  QFile::remove(path);
}

} // namespace

BENCHMARK(strokeCommit)->Name("WriteBack24MP/StrokeCommit/threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(memcpyPeer)->Name("WriteBack24MP/MemcpyPeer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(untouched)->Name("WriteBack24MP/Untouched/threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(untouchedSamplesAlone)
  ->Name("WriteBack24MP/UntouchedSamplesAlone/threads")
  ->Arg(1)
  ->Arg(8)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime();
BENCHMARK(memcmpPeer)->Name("WriteBack24MP/MemcmpPeer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(keep)->Name("WriteBack24MP/Keep/threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(keepPeer)->Name("WriteBack24MP/KeepMemcpyPeer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(hostEnd, raw, "out.raw")->Name("HostEnd24MP/Raw")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(hostEndRawPeer)->Name("HostEnd24MP/RawPeer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(hostEnd, png, "out.png")->Name("HostEnd24MP/Png")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(hostEndPngPeer)->Name("HostEnd24MP/PngPeer")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
