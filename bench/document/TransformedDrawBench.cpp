// A 4096 x 4096 8-bit Red, Green, Blue, Alpha raster layer covering the
// document drawn through a 30 degree rotation about its centre into a new
// layer, beside pixman's transformed composite of the same image
// (a8r8g8b8, PIXMAN_OP_SRC) over the same destination rectangle through the
// same matrix, one thread each: nearest sampling beside pixman's nearest
// filter, bilinear beside its bilinear filter, bicubic beside its separable
// convolution with the cubic kernel.

#include "datastorage/PixelPlane.h"
#include "document/layers/RasterLayer.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace Orbel;
using namespace Orbel::DataStorage;
using Orbel::Document::LayerGeometry;
using Orbel::Document::RasterLayer;
using Orbel::Document::Rect;

constexpr int kSide = 4096;
const QSize kDocument(kSide, kSide);

std::uint64_t next(std::uint64_t& s)
{
  s ^= s << 13;
  s ^= s >> 7;
  s ^= s << 17;
  return s;
}

PixelPlane::ptr_t noisyPlane()
{
  auto plane = make_ptr<PixelPlane>(ChannelSets::RGBA, ElementTypes::UInt8, QSize(kSide, kSide));
  std::uint64_t s = 88172645463325252ull;
  for (ChannelId id = plane->channels().first(); id != -1; id = plane->channels().next(id)) {
    DataChannel* c = plane->writableChannel(id);
    for (int n = 0; n < c->tileCount(); ++n) {
      DataChannel::TileReadWrite w(c, n);
      auto* words = reinterpret_cast<std::uint64_t*>(w.data());
      for (int i = 0; i < DataChannel::TileElements / 8; ++i)
        words[i] = next(s) | 0x0101010101010101ull; // no zero Alpha
    }
  }
  return plane;
}

LayerGeometry rotation()
{
  LayerGeometry g;
  g.angle = 30;
  g.Place(QPoint(0, 0), kDocument);
  return g;
}

// Draw modes: bit 1 alone nearest, bits 1 and 11 bilinear, none bicubic.
void BM_DrawTransformedRotate30(benchmark::State& state)
{
  const int mode = int(state.range(0));
  RasterLayer::ptr_t source = make_ptr<RasterLayer>();
  source->SetPlane(noisyPlane());
  source->GetBounds();
  const LayerGeometry t = rotation();
  std::int64_t pixels = 0;
  for (auto _ : state) {
    RasterLayer::ptr_t target = make_ptr<RasterLayer>();
    target->DrawTransformed(*source, t, kDocument, nullptr, mode, nullptr);
    benchmark::DoNotOptimize(&target->Plane());
    state.PauseTiming();
    pixels = std::int64_t(target->GetBounds().width()) * target->GetBounds().height();
    target.reset(); // freed outside the timing
    state.ResumeTiming();
  }
  state.counters["content"] = double(pixels);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSide * kSide);
}

void BM_PixmanTransformed(benchmark::State& state)
{
  const int filter = int(state.range(0));
  // The same source pixels, interleaved as a8r8g8b8.
  const PixelPlane::ptr_t plane = noisyPlane();
  std::vector<std::uint32_t> bits(std::size_t(kSide) * kSide);
  {
    std::vector<std::uint8_t> c[4];
    const ChannelId ids[4] = {ChannelIds::Alpha, ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue};
    for (int k = 0; k < 4; ++k) {
      c[k].resize(bits.size());
      getData(*plane->channel(ids[k]), Rect(0, 0, kSide, kSide), c[k].data(), kSide);
    }
    for (std::size_t i = 0; i < bits.size(); ++i)
      bits[i] = std::uint32_t(c[0][i]) << 24 | std::uint32_t(c[1][i]) << 16 | std::uint32_t(c[2][i]) << 8 | c[3][i];
  }
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, bits.data(), kSide * 4);

  // Destination rectangle, store and sampling matrix of the layer drawing.
  LayerGeometry own;
  own.Place(QPoint(0, 0), kDocument);
  Document::TransformedTarget target;
  Document::PlanTransformedTarget(own, rotation(), Rect(0, 0, kSide, kSide), kDocument, false, target);
  const Rect placed = target.placed();
  const DAffineTransform& m = target.sampling;
  pixman_transform_t tr;
  const double rows[3][3] = {{m.m11, m.m21, m.m31}, {m.m12, m.m22, m.m32}, {m.m13, m.m23, m.m33}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      tr.matrix[i][j] = pixman_double_to_fixed(rows[i][j]);
  pixman_image_set_transform(src, &tr);
  if (filter == 0) {
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
  } else if (filter == 1) {
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  } else {
    int n = 0;
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &n, pixman_double_to_fixed(1), pixman_double_to_fixed(1), PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_IMPULSE,
      PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_CUBIC, 4, 4);
    pixman_image_set_filter(src, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n);
    free(params);
  }

  for (auto _ : state) {
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, target.size.width(), target.size.height(),
                                                   nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, placed.left, placed.top, 0, 0, placed.left, placed.top,
                             placed.width(), placed.height());
    benchmark::DoNotOptimize(pixman_image_get_data(dst));
    state.PauseTiming();
    pixman_image_unref(dst);
    state.ResumeTiming();
  }
  pixman_image_unref(src);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kSide * kSide);
}

} // namespace

BENCHMARK(BM_DrawTransformedRotate30)->ArgName("mode")->Arg(2)->Arg(2 | 0x800)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanTransformed)->ArgName("filter")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
