// Converting 16 Mi samples between element types: ConvertSamples with its
// SSE2 converters, the same with the scalar path forced, LittleCMS 2's null
// transform between the matching gray formats, and memcpy of as many bytes.

#include "datastorage/ConvertSamples.h"
#include "datastorage/CpuSimdLevel.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace Orbel::DataStorage;

constexpr std::size_t kSamples = std::size_t(16) << 20;

struct Aligned
{
  void operator()(unsigned char* p) const { std::free(p); }
};
using Block = std::unique_ptr<unsigned char, Aligned>;

// Touched once, so page faults stay out of the timed loop.
Block allocate(std::size_t bytes)
{
  const std::size_t rounded = (bytes + 63) / 64 * 64;
  Block b(static_cast<unsigned char*>(std::aligned_alloc(64, rounded)));
  std::memset(b.get(), 0, rounded);
  return b;
}

// Samples within 0..1 (or the integer range), so every path converts real data.
Block sourceSamples(ElementType type)
{
  Block b = allocate(kSamples * std::size_t(elementSize(type)));
  std::mt19937 rng(7);
  for (std::size_t i = 0; i < kSamples; ++i) {
    const std::uint32_t r = rng();
    switch (type) {
    case -1: b.get()[i] = std::uint8_t(r); break;
    case -2: { std::uint16_t v = std::uint16_t(r); std::memcpy(b.get() + 2 * i, &v, 2); break; }
    case -3: { float v = float(r >> 8) / float(1 << 24); std::memcpy(b.get() + 4 * i, &v, 4); break; }
    default: { double v = double(r) / 4294967296.0; std::memcpy(b.get() + 8 * i, &v, 8); break; }
    }
  }
  return b;
}

const char* name(ElementType t)
{
  return t == -1 ? "U8" : t == -2 ? "U16" : t == -3 ? "Float" : "Double";
}

cmsUInt32Number lcmsFormat(ElementType t)
{
  return t == -1 ? TYPE_GRAY_8 : t == -2 ? TYPE_GRAY_16 : t == -3 ? TYPE_GRAY_FLT : TYPE_GRAY_DBL;
}

void setCounters(benchmark::State& state, std::size_t bytesPerSample)
{
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kSamples));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kSamples * bytesPerSample));
}

void ours(benchmark::State& state, ElementType dst, ElementType src, bool scalar)
{
  Block in = sourceSamples(src);
  Block out = allocate(kSamples * std::size_t(elementSize(dst)));
  setScalarPathForced(scalar);
  for (auto _ : state) {
    ConvertSamples(out.get(), in.get(), dst, src, kSamples);
    benchmark::DoNotOptimize(out.get());
    benchmark::ClobberMemory();
  }
  setScalarPathForced(false);
  setCounters(state, std::size_t(elementSize(src) + elementSize(dst)));
}

void littleCms(benchmark::State& state, ElementType dst, ElementType src)
{
  cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
  cmsHPROFILE gray = cmsCreateGrayProfile(cmsD50_xyY(), linear);
  cmsHTRANSFORM xform = cmsCreateTransform(gray, lcmsFormat(src), gray, lcmsFormat(dst), INTENT_PERCEPTUAL,
                                           cmsFLAGS_NULLTRANSFORM);
  cmsFreeToneCurve(linear);
  if (!xform) {
    cmsCloseProfile(gray);
    state.SkipWithError("LittleCMS refused the null transform");
    return;
  }
  Block in = sourceSamples(src);
  Block out = allocate(kSamples * std::size_t(elementSize(dst)));
  for (auto _ : state) {
    cmsDoTransform(xform, in.get(), out.get(), cmsUInt32Number(kSamples));
    benchmark::DoNotOptimize(out.get());
    benchmark::ClobberMemory();
  }
  cmsDeleteTransform(xform);
  cmsCloseProfile(gray);
  setCounters(state, std::size_t(elementSize(src) + elementSize(dst)));
}

// A raw copy of the larger side's bytes: the floor any conversion compares to.
void rawCopy(benchmark::State& state, ElementType dst, ElementType src)
{
  const std::size_t bytes = kSamples * std::size_t(std::max(elementSize(src), elementSize(dst)));
  Block in = allocate(bytes);
  Block out = allocate(bytes);
  std::memset(in.get(), 1, bytes);
  for (auto _ : state) {
    std::memcpy(out.get(), in.get(), bytes);
    benchmark::DoNotOptimize(out.get());
    benchmark::ClobberMemory();
  }
  setCounters(state, 2 * std::size_t(std::max(elementSize(src), elementSize(dst))));
}

bool hasSimd(ElementType dst, ElementType src)
{
  return dst >= -3 && src >= -3;
}

const int kRegistered = [] {
  for (ElementType src = -1; src >= -4; --src)
    for (ElementType dst = -1; dst >= -4; --dst) {
      if (src == dst)
        continue;
      const std::string pair = std::string(name(src)) + "to" + name(dst);
      benchmark::RegisterBenchmark(("ConvertSamples/" + pair).c_str(), ours, dst, src, false)
        ->Unit(benchmark::kMillisecond);
      if (hasSimd(dst, src))
        benchmark::RegisterBenchmark(("ConvertSamplesScalar/" + pair).c_str(), ours, dst, src, true)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("LittleCMS_NullTransform/" + pair).c_str(), littleCms, dst, src)
        ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("memcpy/" + pair).c_str(), rawCopy, dst, src)->Unit(benchmark::kMillisecond);
    }
  return 0;
}();

} // namespace
