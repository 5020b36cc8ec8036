// Colour transforms beside LittleCMS 2 with the same profiles (each engine
// builds sRGB and a wide D65 RGB of gamma 2.2 by the same recipe, and reads
// the compiled-in press profile from the same bytes), one thread each:
// - 16 Mi 8-bit B, G, R, A pixels, sRGB to the wide RGB, precalculated, the
//   alpha carried over on both sides (lcms2 with its own optimisation),
//   through the internal processor, through the view's screen processor and
//   through the processor over the link's tables; making the screen
//   processor; one 64 x 64 tile, and 1 MP, through a transform made for it
//   (the internal processor's 8-bit tables made on that first run, or
//   every pixel through the route), beside lcms2 making its transform for
//   it;
// - 4 Mi 16-bit pixels RGB to CMYK and CMYK to RGB, precalculated;
// - one float Lab pixel to 16-bit RGB without precalculation (latency);
// - building RGB to RGB, and RGB to CMYK with black point compensation.

#include "cmm/BuiltinProfiles.h"
#include "cmm/CreateTransform.h"
#include "cmm/ProfileResources.h"
#include "cmm/ToneCurve.h"
#include "cmm/WhitePoint.h"
#include "cmm/cInternalProcessing.h"
#include "cmm/cLink8.h"
#include "cmm/cProfile.h"
#include "cmm/cXForm.h"
#include "cmm/tDefCMMProcessing.h"
#include "cmm/tLink8Processing.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

using namespace Orbel::CMM;

namespace {

constexpr uint32_t kBgra8 = 0x60C99;
constexpr uint32_t kRgb16 = 0x6001A;
constexpr uint32_t kCmyk16 = 0x80022;
constexpr uint32_t kLabFloat = 0x40018;

constexpr size_t kBgraPixels = size_t(16) << 20;
constexpr size_t kDeepPixels = size_t(4) << 20;

// The wide RGB: Adobe RGB (1998) primaries on the 6504 K daylight white with
// a gamma of 563/256.
const sCIExyY kWidePrimaries[3] = {{0.64f, 0.33f, 1.0f}, {0.21f, 0.71f, 1.0f}, {0.15f, 0.06f, 1.0f}};
constexpr float kWideGamma = 2.19921875f;

struct Profiles
{
  cProfile::ptr_t srgb;
  cProfile::ptr_t wide;
  cProfile::ptr_t cmyk;
  cmsHPROFILE lcmsSrgb = nullptr;
  cmsHPROFILE lcmsWide = nullptr;
  cmsHPROFILE lcmsCmyk = nullptr;
  cmsHPROFILE lcmsLab = nullptr;
  cProfile::ptr_t lab;
};

const Profiles& TheProfiles()
{
  static const Profiles p = [] {
    Profiles q;
    q.srgb = CreateSRGBProfile();
    q.lcmsSrgb = cmsCreate_sRGBProfile();
    cmsSetProfileVersion(q.lcmsSrgb, 2.1); // ours is a version 2 profile

    sCIExyY white;
    WhitePointFromTemp(6504, white);
    const sToneCurve curve = BuildParametricCurve(4096, 1, &kWideGamma);
    const sToneCurve curves[3] = {curve, curve, curve};
    q.wide = CreateRGBProfile(&white, kWidePrimaries, curves);
    cmsCIExyY lcmsWhite;
    cmsWhitePointFromTemp(&lcmsWhite, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, kWideGamma);
    cmsToneCurve* lcmsCurves[3] = {gamma, gamma, gamma};
    q.lcmsWide = cmsCreateRGBProfile(&lcmsWhite, &primaries, lcmsCurves);
    cmsSetProfileVersion(q.lcmsWide, 2.1);
    cmsFreeToneCurve(gamma);

    InitProfileResources();
    QFile file(QStringLiteral(":/profile/cmyk.icc"));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    q.cmyk = CreateCMYKProfile();
    q.lcmsCmyk = cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));

    const sCIExyY d50 = XYZToxyY(kD50White);
    q.lab = CreateLabProfile(&d50);
    q.lcmsLab = cmsCreateLab2Profile(nullptr);
    cmsSetAdaptationState(0.0);
    return q;
  }();
  return p;
}

template <typename T>
const std::vector<T>& RandomSamples(size_t count, uint32_t seed)
{
  static std::vector<T> samples;
  if (samples.size() != count) {
    samples.resize(count);
    std::mt19937 engine(seed);
    std::uniform_int_distribution<uint32_t> value(0, uint32_t(T(~T(0))));
    for (T& v : samples)
      v = T(value(engine));
  }
  return samples;
}

void OursBgra(benchmark::State& state)
{
  const Profiles& p = TheProfiles();
  cXForm x;
  CreateTransform(x, p.srgb, kBgra8, p.wide, kBgra8, 0, 0);
  if (!x.isValid()) {
    state.SkipWithError("no transform");
    return;
  }
  const cInternalProcessing processor(x);
  const std::vector<uint8_t>& source = RandomSamples<uint8_t>(kBgraPixels * 4, 3201);
  std::vector<uint8_t> destination(source.size());
  for (auto _ : state) {
    processor.process(source.data(), destination.data(), int32_t(kBgraPixels));
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kBgraPixels));

  // How far lcms2's optimised answer lies.
  cmsHTRANSFORM t = cmsCreateTransform(p.lcmsSrgb, TYPE_BGRA_8, p.lcmsWide, TYPE_BGRA_8, INTENT_PERCEPTUAL,
                                       cmsFLAGS_COPY_ALPHA);
  std::vector<uint8_t> theirs(destination.size());
  cmsDoTransform(t, source.data(), theirs.data(), cmsUInt32Number(kBgraPixels));
  cmsDeleteTransform(t);
  int worst = 0;
  for (size_t i = 0; i < theirs.size(); ++i)
    worst = std::max(worst, std::abs(int(theirs[i]) - int(destination[i])));
  state.counters["codes_from_lcms2"] = worst;
}

// The view's screen processor, or the one over the link's tables.
void OursScreenBgra(benchmark::State& state, bool linkTables)
{
  const Profiles& p = TheProfiles();
  cXForm::ptr_t x(new cXForm);
  CreateTransform(*x, p.srgb, kBgra8, p.wide, kBgra8, 0, 0);
  cProcessing::ptr_t processor;
  if (x->isValid() && !linkTables)
    processor = Orbel::DataStorage::makeScreenProcessor(x);
  if (x->isValid() && linkTables)
    if (std::unique_ptr<const cLink8> link = cLink8::make(*x))
      processor = cProcessing::ptr_t(new Orbel::DataStorage::tLink8Processing<kBgra8, kBgra8>(x, std::move(link)));
  if (!processor) {
    state.SkipWithError("no screen processor");
    return;
  }
  const std::vector<uint8_t>& source = RandomSamples<uint8_t>(kBgraPixels * 4, 3201);
  std::vector<uint8_t> destination(source.size());
  for (auto _ : state) {
    processor->process(source.data(), destination.data(), int32_t(kBgraPixels));
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kBgraPixels));
}

// Making the view's screen processor for a transform (its tables).
void OursScreenMake(benchmark::State& state)
{
  const Profiles& p = TheProfiles();
  cXForm::ptr_t x(new cXForm);
  CreateTransform(*x, p.srgb, kBgra8, p.wide, kBgra8, 0, 0);
  if (!x->isValid()) {
    state.SkipWithError("no transform");
    return;
  }
  for (auto _ : state) {
    cProcessing::ptr_t processor = Orbel::DataStorage::makeScreenProcessor(x);
    benchmark::DoNotOptimize(processor.get());
  }
}

void LcmsBgra(benchmark::State& state)
{
  const Profiles& p = TheProfiles();
  cmsHTRANSFORM t = cmsCreateTransform(p.lcmsSrgb, TYPE_BGRA_8, p.lcmsWide, TYPE_BGRA_8, INTENT_PERCEPTUAL,
                                       cmsFLAGS_COPY_ALPHA);
  const std::vector<uint8_t>& source = RandomSamples<uint8_t>(kBgraPixels * 4, 3201);
  std::vector<uint8_t> destination(source.size());
  for (auto _ : state) {
    cmsDoTransform(t, source.data(), destination.data(), cmsUInt32Number(kBgraPixels));
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kBgraPixels));
  cmsDeleteTransform(t);
}

// 16-bit RGB to CMYK (toCmyk) or CMYK to RGB, precalculated.
void OursDeep(benchmark::State& state, bool toCmyk)
{
  const Profiles& p = TheProfiles();
  cXForm x;
  if (toCmyk)
    CreateTransform(x, p.srgb, kRgb16, p.cmyk, kCmyk16, 0, 0);
  else
    CreateTransform(x, p.cmyk, kCmyk16, p.srgb, kRgb16, 0, 0);
  if (!x.isValid()) {
    state.SkipWithError("no transform");
    return;
  }
  const cInternalProcessing processor(x);
  const std::vector<uint16_t>& source = RandomSamples<uint16_t>(kDeepPixels * (toCmyk ? 3 : 4), toCmyk ? 3202 : 3203);
  std::vector<uint16_t> destination(kDeepPixels * (toCmyk ? 4 : 3));
  for (auto _ : state) {
    processor.process(source.data(), destination.data(), int32_t(kDeepPixels));
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kDeepPixels));
}

void LcmsDeep(benchmark::State& state, bool toCmyk)
{
  const Profiles& p = TheProfiles();
  cmsHTRANSFORM t = toCmyk ? cmsCreateTransform(p.lcmsSrgb, TYPE_RGB_16, p.lcmsCmyk, TYPE_CMYK_16, 0, 0)
                           : cmsCreateTransform(p.lcmsCmyk, TYPE_CMYK_16, p.lcmsSrgb, TYPE_RGB_16, 0, 0);
  const std::vector<uint16_t>& source = RandomSamples<uint16_t>(kDeepPixels * (toCmyk ? 3 : 4), toCmyk ? 3202 : 3203);
  std::vector<uint16_t> destination(kDeepPixels * (toCmyk ? 4 : 3));
  for (auto _ : state) {
    cmsDoTransform(t, source.data(), destination.data(), cmsUInt32Number(kDeepPixels));
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kDeepPixels));
  cmsDeleteTransform(t);
}

void OursLabPixel(benchmark::State& state)
{
  const Profiles& p = TheProfiles();
  cXForm x;
  CreateTransform(x, p.lab, kLabFloat, p.srgb, kRgb16, 1, XFORM_NO_PRECALC);
  const cInternalProcessing processor(x);
  float lab[3] = {50.0f, 20.0f, -30.0f};
  uint16_t rgb[3];
  for (auto _ : state) {
    benchmark::DoNotOptimize(lab);
    processor.process(lab, rgb, 1);
    benchmark::DoNotOptimize(rgb);
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
}

void LcmsLabPixel(benchmark::State& state)
{
  const Profiles& p = TheProfiles();
  cmsHTRANSFORM t = cmsCreateTransform(p.lcmsLab, TYPE_Lab_FLT, p.lcmsSrgb, TYPE_RGB_16, 1,
                                       cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE);
  float lab[3] = {50.0f, 20.0f, -30.0f};
  uint16_t rgb[3];
  for (auto _ : state) {
    benchmark::DoNotOptimize(lab);
    cmsDoTransform(t, lab, rgb, 1);
    benchmark::DoNotOptimize(rgb);
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
  cmsDeleteTransform(t);
}

// A fresh transform and `pixels` pixels (a 64 x 64 tile, or 1 MP) through
// it.
void OursFirst(benchmark::State& state, bool eachPixel, int32_t pixels)
{
  const Profiles& p = TheProfiles();
  const std::vector<uint8_t>& source = RandomSamples<uint8_t>(kBgraPixels * 4, 3201);
  std::vector<uint8_t> destination(size_t(pixels) * 4);
  for (auto _ : state) {
    cXForm x;
    CreateTransform(x, p.srgb, kBgra8, p.wide, kBgra8, 0, 0);
    const cInternalProcessing processor(x);
    if (eachPixel)
      processor.runEachPixel(&x, source.data(), destination.data(), pixels);
    else
      processor.process(source.data(), destination.data(), pixels);
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
}

void LcmsFirst(benchmark::State& state, int32_t pixels)
{
  const Profiles& p = TheProfiles();
  const std::vector<uint8_t>& source = RandomSamples<uint8_t>(kBgraPixels * 4, 3201);
  std::vector<uint8_t> destination(size_t(pixels) * 4);
  for (auto _ : state) {
    cmsHTRANSFORM t = cmsCreateTransform(p.lcmsSrgb, TYPE_BGRA_8, p.lcmsWide, TYPE_BGRA_8, INTENT_PERCEPTUAL,
                                         cmsFLAGS_COPY_ALPHA);
    cmsDoTransform(t, source.data(), destination.data(), cmsUInt32Number(pixels));
    cmsDeleteTransform(t);
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
}

void OursCreate(benchmark::State& state, bool toCmyk)
{
  const Profiles& p = TheProfiles();
  for (auto _ : state) {
    cXForm x;
    if (toCmyk)
      CreateTransform(x, p.srgb, kRgb16, p.cmyk, kCmyk16, 1, XFORM_BLACK_POINT_COMP);
    else
      CreateTransform(x, p.srgb, kRgb16, p.wide, kRgb16, 0, 0);
    benchmark::DoNotOptimize(x.pixelRoute);
  }
}

void LcmsCreate(benchmark::State& state, bool toCmyk)
{
  const Profiles& p = TheProfiles();
  for (auto _ : state) {
    cmsHTRANSFORM t = toCmyk ? cmsCreateTransform(p.lcmsSrgb, TYPE_RGB_16, p.lcmsCmyk, TYPE_CMYK_16, 1,
                                                  cmsFLAGS_BLACKPOINTCOMPENSATION)
                             : cmsCreateTransform(p.lcmsSrgb, TYPE_RGB_16, p.lcmsWide, TYPE_RGB_16, 0, 0);
    benchmark::DoNotOptimize(t);
    cmsDeleteTransform(t);
  }
}

} // namespace

BENCHMARK(OursBgra)->Name("Transform/BGRA8_sRGB_to_WideRGB/Ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursScreenBgra, screen, false)
  ->Name("Transform/BGRA8_sRGB_to_WideRGB/OursScreen")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursScreenBgra, link, true)
  ->Name("Transform/BGRA8_sRGB_to_WideRGB/OursLinkTables")
  ->Unit(benchmark::kMillisecond);
BENCHMARK(OursScreenMake)->Name("Transform/ScreenProcessor_sRGB_to_WideRGB/OursMake")->Unit(benchmark::kMicrosecond);
BENCHMARK(LcmsBgra)->Name("Transform/BGRA8_sRGB_to_WideRGB/Lcms")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursFirst, tile, false, 4096)
  ->Name("Transform/FirstTile_sRGB_to_WideRGB/Ours")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursFirst, tileEachPixel, true, 4096)
  ->Name("Transform/FirstTile_sRGB_to_WideRGB/OursEachPixel")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LcmsFirst, tile, 4096)->Name("Transform/FirstTile_sRGB_to_WideRGB/Lcms")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursFirst, megapixel, false, 1 << 20)
  ->Name("Transform/FirstMegapixel_sRGB_to_WideRGB/Ours")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursFirst, megapixelEachPixel, true, 1 << 20)
  ->Name("Transform/FirstMegapixel_sRGB_to_WideRGB/OursEachPixel")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LcmsFirst, megapixel, 1 << 20)
  ->Name("Transform/FirstMegapixel_sRGB_to_WideRGB/Lcms")
  ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursDeep, RGB16_to_CMYK16, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LcmsDeep, RGB16_to_CMYK16, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursDeep, CMYK16_to_RGB16, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LcmsDeep, CMYK16_to_RGB16, false)->Unit(benchmark::kMillisecond);
BENCHMARK(OursLabPixel)->Name("Transform/LabFloatPixel_to_RGB16_staged/Ours");
BENCHMARK(LcmsLabPixel)->Name("Transform/LabFloatPixel_to_RGB16_staged/Lcms");
BENCHMARK_CAPTURE(OursCreate, RGB_to_WideRGB, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LcmsCreate, RGB_to_WideRGB, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OursCreate, RGB_to_CMYK_BPC, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LcmsCreate, RGB_to_CMYK_BPC, true)->Unit(benchmark::kMicrosecond);
