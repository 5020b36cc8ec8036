// 16 Mi pixels of 8-bit B, G, R, A to 16-bit R, G, B through the engine's
// pixel processor with an identity route, beside LittleCMS 2 running the
// same formats as a null transform: both read the stored pixels, drop the
// alpha and write the 16-bit samples. One thread each.

#include "cmm/cInternalProcessing.h"
#include "cmm/cXForm.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using namespace Orbel::CMM;

namespace {

constexpr size_t kPixels = size_t(16) << 20;
constexpr uint32_t kBgra8 = 0x60C99;
constexpr uint32_t kRgb16 = 0x6001A;

const std::vector<uint8_t>& Source()
{
  static std::vector<uint8_t> pixels;
  if (pixels.empty()) {
    pixels.resize(kPixels * 4);
    std::mt19937 engine(2802);
    std::uniform_int_distribution<int> sample(0, 255);
    for (uint8_t& v : pixels)
      v = uint8_t(sample(engine));
  }
  return pixels;
}

void IdentityRoute(const cXForm&, const uint16_t* input, uint16_t* output)
{
  output[0] = input[0];
  output[1] = input[1];
  output[2] = input[2];
}

void Ours(benchmark::State& state)
{
  cXForm xform;
  xform.inputFormat = kBgra8;
  xform.outputFormat = kRgb16;
  xform.pixelRoute = &IdentityRoute;
  const cInternalProcessing processor(xform);
  const std::vector<uint8_t>& source = Source();
  std::vector<uint16_t> destination(kPixels * 3);
  for (auto _ : state) {
    processor.process(source.data(), destination.data(), int32_t(kPixels));
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPixels));
}

void Lcms(benchmark::State& state)
{
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHTRANSFORM transform =
      cmsCreateTransform(srgb, TYPE_BGRA_8, srgb, TYPE_RGB_16, INTENT_PERCEPTUAL, cmsFLAGS_NULLTRANSFORM);
  cmsCloseProfile(srgb);
  if (!transform) {
    state.SkipWithError("lcms2 refused the null transform");
    return;
  }
  const std::vector<uint8_t>& source = Source();
  std::vector<uint16_t> destination(kPixels * 3);

  // Same work: the first pixels must come out as ours do.
  {
    cXForm xform;
    xform.inputFormat = kBgra8;
    xform.outputFormat = kRgb16;
    xform.pixelRoute = &IdentityRoute;
    std::vector<uint16_t> ours(4096 * 3), theirs(4096 * 3);
    cInternalProcessing(xform).process(source.data(), ours.data(), 4096);
    cmsDoTransform(transform, source.data(), theirs.data(), 4096);
    if (ours != theirs) {
      state.SkipWithError("lcms2 and the processor disagree");
      cmsDeleteTransform(transform);
      return;
    }
  }

  for (auto _ : state) {
    cmsDoTransform(transform, source.data(), destination.data(), cmsUInt32Number(kPixels));
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPixels));
  cmsDeleteTransform(transform);
}

} // namespace

BENCHMARK(Ours)->Name("Processor/BGRA8toRGB16/Ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Lcms)->Name("Processor/BGRA8toRGB16/Lcms")->Unit(benchmark::kMillisecond);
