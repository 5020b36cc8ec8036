// 16 Mi random 16-bit pixels through a 33-point RGB grid (tetrahedral) and a
// 17-point CMYK grid, beside LittleCMS 2 running the same grids as 16-bit
// device-link transforms (no one-pixel cache). One thread each.

#include "cmm/Interpolation.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using namespace Orbel::CMM;

namespace {

constexpr size_t kPixels = size_t(16) << 20;

struct GridCase
{
  int nInputs;
  int nSamples;
  int nOutputs;
  cmsColorSpaceSignature inputSpace;
  cmsUInt32Number inputType;
};

const GridCase kRGB{3, 33, 3, cmsSigRgbData, TYPE_RGB_16};
const GridCase kCMYK{4, 17, 3, cmsSigCmykData, TYPE_CMYK_16};

// A smooth grid, like a profile's: sines of the node coordinates.
std::vector<uint16_t> MakeGrid(const GridCase& c)
{
  size_t nodes = 1;
  for (int i = 0; i < c.nInputs; ++i)
    nodes *= size_t(c.nSamples);
  std::vector<uint16_t> grid(nodes * size_t(c.nOutputs));
  for (size_t node = 0; node < nodes; ++node) {
    size_t rest = node;
    double s = 0.0;
    for (int i = 0; i < c.nInputs; ++i) {
      s += std::sin((rest % size_t(c.nSamples)) * (1.0 + i) / c.nSamples);
      rest /= size_t(c.nSamples);
    }
    for (int k = 0; k < c.nOutputs; ++k)
      grid[node * size_t(c.nOutputs) + size_t(k)] = uint16_t(std::lround(32767.5 + 32767.5 * std::sin(s + k)));
  }
  return grid;
}

const std::vector<uint16_t>& RandomPixels(int channels)
{
  static std::vector<uint16_t> rgb, cmyk;
  std::vector<uint16_t>& pixels = channels == 3 ? rgb : cmyk;
  if (pixels.empty()) {
    pixels.resize(kPixels * size_t(channels));
    std::mt19937 engine(1440);
    std::uniform_int_distribution<int> code(0, 65535);
    for (uint16_t& v : pixels)
      v = uint16_t(code(engine));
  }
  return pixels;
}

void Ours(benchmark::State& state, const GridCase& c)
{
  const std::vector<uint16_t> grid = MakeGrid(c);
  sInterpParams params;
  SetInterpParams(params, c.nSamples, c.nInputs, c.nOutputs, true);
  const InterpFunction kernel = ChooseInterpolation(params);
  const std::vector<uint16_t>& in = RandomPixels(c.nInputs);
  std::vector<uint16_t> out(kPixels * size_t(c.nOutputs));
  for (auto _ : state) {
    const uint16_t* src = in.data();
    uint16_t* dst = out.data();
    for (size_t i = 0; i < kPixels; ++i, src += c.nInputs, dst += c.nOutputs)
      kernel(params, src, dst, grid.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPixels));
}

void Lcms(benchmark::State& state, const GridCase& c)
{
  const std::vector<uint16_t> grid = MakeGrid(c);
  cmsHPROFILE link = cmsCreateProfilePlaceholder(nullptr);
  cmsSetProfileVersion(link, 4.3);
  cmsSetDeviceClass(link, cmsSigLinkClass);
  cmsSetColorSpace(link, c.inputSpace);
  cmsSetPCS(link, cmsSigRgbData);
  cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, cmsUInt32Number(c.nInputs), cmsUInt32Number(c.nOutputs));
  cmsPipelineInsertStage(pipeline, cmsAT_END,
                         cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(c.nSamples), cmsUInt32Number(c.nInputs),
                                                cmsUInt32Number(c.nOutputs), grid.data()));
  cmsWriteTag(link, cmsSigAToB0Tag, pipeline);
  cmsPipelineFree(pipeline);
  cmsHTRANSFORM transform =
      cmsCreateTransform(link, c.inputType, nullptr, TYPE_RGB_16, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
  if (!transform) {
    state.SkipWithError("lcms2 refused the device link");
    cmsCloseProfile(link);
    return;
  }
  const std::vector<uint16_t>& in = RandomPixels(c.nInputs);
  std::vector<uint16_t> out(kPixels * size_t(c.nOutputs));
  for (auto _ : state) {
    cmsDoTransform(transform, in.data(), out.data(), cmsUInt32Number(kPixels));
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPixels));
  cmsDeleteTransform(transform);
  cmsCloseProfile(link);
}

} // namespace

BENCHMARK_CAPTURE(Ours, RGB33Tetrahedral, kRGB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lcms, RGB33Tetrahedral, kRGB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, CMYK17, kCMYK)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lcms, CMYK17, kCMYK)->Unit(benchmark::kMillisecond);
