// The thumbnail of an 8000 x 6000 8-bit Red, Green, Blue, Alpha raster layer
// at (64, 64) in a document of its size, as the thumbnail thread makes it
// (placed into a plane of the document's size, then reduced to 256 pixels on
// the longer side), beside Qt's smooth QImage::scaled of the same image to
// 256 pixels. Both may spread the work over threads (the jobs pool, Qt's
// thread pool), so both are timed in real time.

#include "datastorage/PixelPlane.h"
#include "document/snapshot/DocumentData.h"
#include "document/layers/RasterLayer.h"
#include "document/jobs/ThumbnailThread.h"
#include "planeconv/PlaneImage.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdint>

namespace {

using namespace Orbel;
using Orbel::DataStorage::PixelPlane;
using Orbel::Document::Detail::ThumbnailJob;
using Orbel::Document::Detail::ThumbnailThread;

constexpr int kWidth = 8000;
constexpr int kHeight = 6000;

// Noise with no zero alpha, so neither side meets uniform tiles or rows.
const QImage& sourceImage()
{
  static const QImage image = [] {
    QImage made(kWidth, kHeight, QImage::Format_ARGB32);
    std::uint64_t s = 88172645463325252ull;
    for (int y = 0; y < kHeight; ++y) {
      auto* row = reinterpret_cast<std::uint64_t*>(made.scanLine(y));
      for (int x = 0; x < kWidth / 2; ++x) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        row[x] = s | 0xff000000ff000000ull;
      }
    }
    return made;
  }();
  return image;
}

class Renderer : public ThumbnailThread
{
public:
  using ThumbnailThread::RenderImage;
};

void BM_ThumbnailJobPlacedLayer(benchmark::State& state)
{
  auto document = make_ptr<Document::DocumentData>();
  document->SetSize(kWidth, kHeight);
  auto layer = make_ptr<Document::RasterLayer>();
  layer->SetId(1);
  ThumbnailJob job;
  job.kind = 0;
  job.document = document;
  job.object = layer.get();
  DataStorage::PlaneFromQImage(job.source, sourceImage());
  job.offset = QPoint(64, 64);
  for (auto _ : state) {
    QImage image;
    const bool made = Renderer::RenderImage(job, image);
    benchmark::DoNotOptimize(made);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_ThumbnailJobPlacedLayer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QImageScaledSmooth(benchmark::State& state)
{
  const QImage& source = sourceImage();
  for (auto _ : state) {
    const QImage image = source.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_QImageScaledSmooth)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
