// 16 Mi pixels of the view's screen format (8-bit B, G, R, A, word 396441)
// from colord sRGB to AdobeRGB1998 through the view's compiled-in screen
// processor on the transform createColorConversion builds, beside LittleCMS
// 2's TYPE_BGRA_8 transform with its defaults and cmsFLAGS_COPY_ALPHA on the
// same profile bytes; through the processor over the precalculated link's
// tables (what the screen factory gives pairs that are not matrix-shapers);
// and through the dynamic processor createColorConversion hands out for the
// word, which has order bits. The same conversion to a wide RGB profile of
// LUT tags (made with LittleCMS; both engines read its bytes) through the
// view's screen processor and lcms2. One thread each.
// 4 Mi float R, G, B, A pixels (word 393368) between the same profiles through
// the compiled-in processor createColorConversion hands out and through the
// dynamic processor on the same transform, beside lcms2's TYPE_RGBA_FLT
// transform with cmsFLAGS_COPY_ALPHA (which evaluates in float throughout).

#include "datastorage/ColorExchange.h"
#include "cmm/cDefCMMProcessing.h"
#include "cmm/cProfile.h"
#include "cmm/tDefCMMProcessing.h"
#include "cmm/tLink8Processing.h"

#include "../../tests/cmm/oracle/WideLutProfile.h"

#include <QByteArray>
#include <QFile>

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using namespace Orbel::DataStorage;
using Orbel::CMM::cProfile;

namespace {

constexpr size_t kPixels = size_t(16) << 20;

QByteArray ReadBytes(const char* file)
{
  QFile f(QStringLiteral(HALVANE_CMM_FIXTURES "/") + QLatin1String(file));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

cProfile::ptr_t Ours(const QByteArray& bytes)
{
  cProfile::ptr_t p(new cProfile);
  return !bytes.isEmpty() && p->LoadFromMemory(bytes.constData(), bytes.size()) ? p : cProfile::ptr_t();
}

const std::vector<uint8_t>& Source()
{
  static const std::vector<uint8_t> pixels = [] {
    std::vector<uint8_t> v(kPixels * 4);
    std::mt19937 engine(396441);
    std::uniform_int_distribution<uint32_t> value(0, 255);
    for (uint8_t& s : v)
      s = uint8_t(value(engine));
    return v;
  }();
  return pixels;
}

PixelFormat ScreenFormat()
{
  const ChannelId order[4] = {ChannelIds::Blue, ChannelIds::Green, ChannelIds::Red, ChannelIds::Alpha};
  return PixelFormat(order, 4, ElementTypes::UInt8);
}

enum class Screen
{
  Factory, // the view's screen processor
  Link,    // the processor over the link's tables, the factory's choice for other pairs
  Dynamic  // the processor createColorConversion hands out
};

// The screen's profile: a matrix-shaper (AdobeRGB), or a wide RGB of LUT
// tags that both engines read from the same bytes.
enum class Monitor
{
  Adobe,
  WideLut
};

QByteArray MonitorBytes(Monitor monitor)
{
  static const QByteArray lut = CmmOracle::wideLutProfileBytes();
  return monitor == Monitor::Adobe ? ReadBytes("colord-AdobeRGB1998.icc") : lut;
}

void OursBgra8(benchmark::State& state, Screen kind, Monitor monitor)
{
  const bool screenProcessor = kind != Screen::Dynamic;
  cProfile::ptr_t srgb = Ours(ReadBytes("colord-sRGB.icc"));
  cProfile::ptr_t adobe = Ours(MonitorBytes(monitor));
  if (!srgb || !adobe) {
    state.SkipWithError("profiles not readable");
    return;
  }
  const PixelFormat screen = ScreenFormat();
  auto processor = createColorConversion(screen, srgb, screen, adobe, -1, -1, uint32_t(-1));
  if (!processor || processor->transform()->inputFormat != 396441u) {
    state.SkipWithError("no processor for the screen format");
    return;
  }
  // The view makes its own screen processor on the conversion's transform.
  if (kind == Screen::Factory)
    processor = makeScreenProcessor(processor->xform);
  if (kind == Screen::Link) {
    std::unique_ptr<const Orbel::CMM::cLink8> link = Orbel::CMM::cLink8::make(*processor->xform);
    processor = link ? Orbel::CMM::cProcessing::ptr_t(new tLink8Processing<396441u, 396441u>(processor->xform, std::move(link)))
                     : Orbel::CMM::cProcessing::ptr_t();
  }
  if (!processor || screenProcessor == (dynamic_cast<const cDefCMMProcessing*>(processor.get()) != nullptr)) {
    state.SkipWithError("not the processor this row measures");
    return;
  }
  const std::vector<uint8_t>& src = Source();
  std::vector<uint8_t> dst(src.size());
  for (auto _ : state) {
    processor->process(src.data(), dst.data(), int32_t(kPixels));
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPixels));
}

void LcmsBgra8(benchmark::State& state, Monitor monitor)
{
  const QByteArray s = ReadBytes("colord-sRGB.icc");
  const QByteArray a = MonitorBytes(monitor);
  cmsHPROFILE srgb = cmsOpenProfileFromMem(s.constData(), cmsUInt32Number(s.size()));
  cmsHPROFILE adobe = cmsOpenProfileFromMem(a.constData(), cmsUInt32Number(a.size()));
  cmsHTRANSFORM t = srgb && adobe ? cmsCreateTransform(srgb, TYPE_BGRA_8, adobe, TYPE_BGRA_8, INTENT_PERCEPTUAL,
                                                       cmsFLAGS_COPY_ALPHA)
                                  : nullptr;
  if (!t) {
    state.SkipWithError("lcms2 transform not built");
  } else {
    const std::vector<uint8_t>& src = Source();
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
      cmsDoTransform(t, src.data(), dst.data(), cmsUInt32Number(kPixels));
      benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPixels));
    cmsDeleteTransform(t);
  }
  if (srgb)
    cmsCloseProfile(srgb);
  if (adobe)
    cmsCloseProfile(adobe);
}

constexpr size_t kFloatPixels = size_t(4) << 20;

const std::vector<float>& FloatSource()
{
  static const std::vector<float> pixels = [] {
    std::vector<float> v(kFloatPixels * 4);
    std::mt19937 engine(393368);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    for (float& s : v)
      s = value(engine);
    return v;
  }();
  return pixels;
}

void OursFloatRgba(benchmark::State& state, bool compiledIn)
{
  cProfile::ptr_t srgb = Ours(ReadBytes("colord-sRGB.icc"));
  cProfile::ptr_t adobe = Ours(ReadBytes("colord-AdobeRGB1998.icc"));
  if (!srgb || !adobe) {
    state.SkipWithError("profiles not readable");
    return;
  }
  const PixelFormat rgba(ChannelSets::RGBA, ElementTypes::Float32);
  Orbel::CMM::cProcessing::ptr_t processor = createColorConversion(rgba, srgb, rgba, adobe, -1, -1, uint32_t(-1));
  if (!processor || processor->transform()->inputFormat != 393368u ||
      dynamic_cast<const cDefCMMProcessing*>(processor.get()) != nullptr) {
    state.SkipWithError("no compiled-in processor for float RGBA");
    return;
  }
  if (!compiledIn)
    processor = Orbel::CMM::cProcessing::ptr_t(new cDefCMMProcessing(processor->xform));
  const std::vector<float>& src = FloatSource();
  std::vector<float> dst(src.size());
  for (auto _ : state) {
    processor->process(src.data(), dst.data(), int32_t(kFloatPixels));
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kFloatPixels));
}

void LcmsFloatRgba(benchmark::State& state)
{
  const QByteArray s = ReadBytes("colord-sRGB.icc");
  const QByteArray a = ReadBytes("colord-AdobeRGB1998.icc");
  cmsHPROFILE srgb = cmsOpenProfileFromMem(s.constData(), cmsUInt32Number(s.size()));
  cmsHPROFILE adobe = cmsOpenProfileFromMem(a.constData(), cmsUInt32Number(a.size()));
  cmsHTRANSFORM t = srgb && adobe ? cmsCreateTransform(srgb, TYPE_RGBA_FLT, adobe, TYPE_RGBA_FLT, INTENT_PERCEPTUAL,
                                                       cmsFLAGS_COPY_ALPHA)
                                  : nullptr;
  if (!t) {
    state.SkipWithError("lcms2 transform not built");
  } else {
    const std::vector<float>& src = FloatSource();
    std::vector<float> dst(src.size());
    for (auto _ : state) {
      cmsDoTransform(t, src.data(), dst.data(), cmsUInt32Number(kFloatPixels));
      benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kFloatPixels));
    cmsDeleteTransform(t);
  }
  if (srgb)
    cmsCloseProfile(srgb);
  if (adobe)
    cmsCloseProfile(adobe);
}

} // namespace

BENCHMARK_CAPTURE(OursBgra8, screen, Screen::Factory, Monitor::Adobe)
  ->Name("ColorConversion/ScreenBGRA8/ours")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursBgra8, link, Screen::Link, Monitor::Adobe)
  ->Name("ColorConversion/ScreenBGRA8/ours-link")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursBgra8, dynamic, Screen::Dynamic, Monitor::Adobe)
  ->Name("ColorConversion/ScreenBGRA8/ours-dynamic")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LcmsBgra8, adobe, Monitor::Adobe)->Name("ColorConversion/ScreenBGRA8/lcms2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursBgra8, lutScreen, Screen::Factory, Monitor::WideLut)
  ->Name("ColorConversion/ScreenBGRA8WideLut/ours")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LcmsBgra8, lut, Monitor::WideLut)
  ->Name("ColorConversion/ScreenBGRA8WideLut/lcms2")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursFloatRgba, compiled, true)->Name("ColorConversion/FloatRGBA/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursFloatRgba, dynamic, false)
  ->Name("ColorConversion/FloatRGBA/ours-dynamic")
  ->Unit(benchmark::kMillisecond);
BENCHMARK(LcmsFloatRgba)->Name("ColorConversion/FloatRGBA/lcms2")->Unit(benchmark::kMillisecond);
