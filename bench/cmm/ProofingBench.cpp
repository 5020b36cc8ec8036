// A precalculated soft-proof and gamut-check transform beside LittleCMS 2's
// proofing transform: colord's sRGB to itself with the compiled-in press
// profile as proof, 16 Mi 8-bit RGB pixels, one thread each, alarm colour
// 0x8FFF on both sides. Both engines read the same profile bytes.

#include "cmm/CreateTransform.h"
#include "cmm/ProfileResources.h"
#include "cmm/cInternalProcessing.h"
#include "cmm/cProfile.h"
#include "cmm/cXForm.h"

#include <QByteArray>
#include <QFile>

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

using namespace Orbel::CMM;

namespace {

constexpr uint32_t kRgb8 = 0x60019;
constexpr size_t kPixels = size_t(16) << 20;
constexpr uint32_t kFlags = XFORM_SOFT_PROOF | XFORM_GAMUT_CHECK;

QByteArray ReadBytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ProofProfiles
{
  cProfile::ptr_t srgb;
  cProfile::ptr_t cmyk;
  cmsHPROFILE lcmsSrgb = nullptr;
  cmsHPROFILE lcmsCmyk = nullptr;
  bool ok = false;
};

const ProofProfiles& Profiles()
{
  static const ProofProfiles p = [] {
    ProofProfiles q;
    InitProfileResources();
    const QByteArray srgb = ReadBytes(QStringLiteral(HALVANE_CMM_FIXTURES "/colord-sRGB.icc"));
    const QByteArray cmyk = ReadBytes(QStringLiteral(":/profile/cmyk.icc"));
    q.srgb = cProfile::ptr_t(new cProfile);
    q.cmyk = cProfile::ptr_t(new cProfile);
    q.ok = !srgb.isEmpty() && !cmyk.isEmpty() && q.srgb->LoadFromMemory(srgb.constData(), srgb.size())
           && q.cmyk->LoadFromMemory(cmyk.constData(), cmyk.size());
    q.lcmsSrgb = cmsOpenProfileFromMem(srgb.constData(), cmsUInt32Number(srgb.size()));
    q.lcmsCmyk = cmsOpenProfileFromMem(cmyk.constData(), cmsUInt32Number(cmyk.size()));
    q.ok = q.ok && q.lcmsSrgb && q.lcmsCmyk;
    cmsSetAdaptationState(0.0);
    cmsUInt16Number alarm[cmsMAXCHANNELS] = {0x8FFF, 0x8FFF, 0x8FFF};
    cmsSetAlarmCodes(alarm);
    return q;
  }();
  return p;
}

const std::vector<uint8_t>& Source()
{
  static const std::vector<uint8_t> samples = [] {
    std::vector<uint8_t> v(kPixels * 3);
    std::mt19937 engine(3210);
    std::uniform_int_distribution<uint32_t> value(0, 255);
    for (uint8_t& s : v)
      s = uint8_t(value(engine));
    return v;
  }();
  return samples;
}

cmsHTRANSFORM LcmsProofing(const ProofProfiles& p)
{
  return cmsCreateProofingTransform(p.lcmsSrgb, TYPE_RGB_8, p.lcmsSrgb, TYPE_RGB_8, p.lcmsCmyk, INTENT_PERCEPTUAL,
                                    INTENT_RELATIVE_COLORIMETRIC,
                                    cmsFLAGS_NOCACHE | cmsFLAGS_SOFTPROOFING | cmsFLAGS_GAMUTCHECK);
}

void OursSoftProofGamutCheck(benchmark::State& state)
{
  const ProofProfiles& p = Profiles();
  if (!p.ok) {
    state.SkipWithError("profiles not read");
    return;
  }
  cXForm x;
  CreateTransform(x, p.srgb, kRgb8, p.srgb, kRgb8, 0, kFlags, p.cmyk, 1);
  if (!x.isValid() || !x.linkGamutLut.IsUsable()) {
    state.SkipWithError("no transform");
    return;
  }
  const cInternalProcessing processor(x);
  const std::vector<uint8_t>& source = Source();
  std::vector<uint8_t> destination(source.size());
  for (auto _ : state) {
    processor.process(source.data(), destination.data(), int32_t(kPixels));
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPixels));

  // How often the two engines' alarms agree (alarm 0x8FFF is 143 or 144 in 8 bits).
  cmsHTRANSFORM t = LcmsProofing(p);
  std::vector<uint8_t> theirs(destination.size());
  cmsDoTransform(t, source.data(), theirs.data(), cmsUInt32Number(kPixels));
  cmsDeleteTransform(t);
  const auto alarm = [](const uint8_t* px) {
    return std::all_of(px, px + 3, [](uint8_t v) { return v == 143 || v == 144; });
  };
  size_t same = 0;
  for (size_t i = 0; i < kPixels; ++i)
    same += alarm(&destination[i * 3]) == alarm(&theirs[i * 3]);
  state.counters["alarms_alike"] = double(same) / double(kPixels);
}

void LcmsSoftProofGamutCheck(benchmark::State& state)
{
  const ProofProfiles& p = Profiles();
  if (!p.ok) {
    state.SkipWithError("profiles not read");
    return;
  }
  cmsHTRANSFORM t = LcmsProofing(p);
  const std::vector<uint8_t>& source = Source();
  std::vector<uint8_t> destination(source.size());
  for (auto _ : state) {
    cmsDoTransform(t, source.data(), destination.data(), cmsUInt32Number(kPixels));
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPixels));
  cmsDeleteTransform(t);
}

} // namespace

BENCHMARK(OursSoftProofGamutCheck)->Name("Proofing/SoftProofGamutCheckRGB8/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(LcmsSoftProofGamutCheck)->Name("Proofing/SoftProofGamutCheckRGB8/lcms2")->Unit(benchmark::kMillisecond);
