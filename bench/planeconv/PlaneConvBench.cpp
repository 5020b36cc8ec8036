// Thumbnails: the 256 thumbnail of an 8000 x 6000 8-bit RGBA plane beside
// QImage::scaled(256, 192, KeepAspectRatio, SmoothTransformation) of the
// same pixels as an ARGB32 image.
// Converted reads: getConvertedData of a 4096 x 4096 8-bit RGBA plane
// through a processor that copies each run (R, G, B, A to R, G, B, A)
// beside LittleCMS's null transform from the same pixels held as four
// planes to interleaved RGBA (alpha copied): the same bytes read and
// written, one thread each.

#include "planeconv/PlaneConversion.h"
#include "planeconv/PlaneImage.h"

#include "datastorage/PixelData.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <QImage>

#include <cstring>
#include <vector>

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

namespace {

constexpr uint32_t kRgba8 = 393369;

// Varied pixels (no tile is constant), reproducible.
std::vector<uint32_t> pattern(int w, int h)
{
  std::vector<uint32_t> pixels(std::size_t(w) * h);
  uint32_t state = 12345;
  for (auto& p : pixels) {
    state = state * 1664525u + 1013904223u;
    p = state;
  }
  return pixels;
}

void Thumbnail_Plane(benchmark::State& state)
{
  const int w = 8000, h = 6000;
  PixelPlane plane(PixelFormat::makeBGRA8(), QSize(w, h));
  {
    const auto pixels = pattern(w, h);
    setPixelData(&plane, Rect(0, 0, w, h), pixels.data(), 0, PixelFormat::makeBGRA8());
  }
  for (auto _ : state) {
    QImage image;
    MakeThumbnail(plane, 256, image);
    benchmark::DoNotOptimize(image.constBits());
    if (image.size() != QSize(256, 192))
      state.SkipWithError("wrong thumbnail size");
  }
}
BENCHMARK(Thumbnail_Plane)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void Thumbnail_QImageScaled(benchmark::State& state)
{
  const int w = 8000, h = 6000;
  QImage source(w, h, QImage::Format_ARGB32);
  {
    const auto pixels = pattern(w, h);
    for (int y = 0; y < h; ++y)
      std::memcpy(source.scanLine(y), &pixels[std::size_t(y) * w], std::size_t(w) * 4);
  }
  for (auto _ : state) {
    const QImage image = source.scaled(256, 192, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(Thumbnail_QImageScaled)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Copies each run as it is: the plane side of the work alone.
class CopyingProcessor : public Orbel::CMM::cProcessing
{
public:
  CopyingProcessor()
  {
    xform = Orbel::CMM::cXForm::ptr_t(new Orbel::CMM::cXForm);
    xform->inputFormat = kRgba8;
    xform->outputFormat = kRgba8;
  }
  void process(const void* source, void* destination, int32_t count) const override
  {
    if (count > 0)
      std::memcpy(destination, source, std::size_t(count) * 4);
  }
};

constexpr int kSide = 4096;

const std::vector<uint32_t>& sidePixels()
{
  static const std::vector<uint32_t> pixels = pattern(kSide, kSide);
  return pixels;
}

void ConvertedRead_Plane(benchmark::State& state)
{
  const PixelFormat rgba(ChannelSets::RGBA, ElementTypes::UInt8);
  PixelPlane plane(rgba, QSize(kSide, kSide));
  setPixelData(&plane, Rect(0, 0, kSide, kSide), sidePixels().data(), 0, rgba);
  Orbel::ptr_t<CopyingProcessor> processor(new CopyingProcessor);
  std::vector<uint32_t> out(std::size_t(kSide) * kSide);
  for (auto _ : state) {
    getConvertedData(plane, Rect(0, 0, kSide, kSide), out.data(), 0, *processor);
    benchmark::DoNotOptimize(out.data());
  }
  if (out != sidePixels())
    state.SkipWithError("the converted read differs from the plane's pixels");
  state.SetBytesProcessed(int64_t(state.iterations()) * kSide * kSide * 4);
}
BENCHMARK(ConvertedRead_Plane)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void ConvertedRead_LcmsPlanarNull(benchmark::State& state)
{
  // The same pixels as four planes of bytes.
  const std::size_t n = std::size_t(kSide) * kSide;
  std::vector<uint8_t> planar(n * 4);
  const auto& pixels = sidePixels();
  for (std::size_t i = 0; i < n; ++i)
    for (int c = 0; c < 4; ++c)
      planar[std::size_t(c) * n + i] = uint8_t(pixels[i] >> (8 * c));
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHTRANSFORM transform = cmsCreateTransform(srgb, TYPE_RGBA_8_PLANAR, srgb, TYPE_RGBA_8, INTENT_PERCEPTUAL,
                                               cmsFLAGS_NULLTRANSFORM | cmsFLAGS_COPY_ALPHA);
  cmsCloseProfile(srgb);
  if (!transform) {
    state.SkipWithError("lcms2 refused the null transform");
    return;
  }
  std::vector<uint32_t> out(n);
  for (auto _ : state) {
    cmsDoTransformLineStride(transform, planar.data(), out.data(), kSide, kSide, kSide, kSide * 4,
                             cmsUInt32Number(n), cmsUInt32Number(n) * 4);
    benchmark::DoNotOptimize(out.data());
  }
  cmsDeleteTransform(transform);
  if (out != pixels)
    state.SkipWithError("lcms2's output differs from the plane's pixels");
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n) * 4);
}
BENCHMARK(ConvertedRead_LcmsPlanarNull)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
