// The interpolation kernels over a 4096 x 4096 image of four 8-bit
// channels, beside pixman doing the same work on one thread: an opaque
// x8r8g8b8 source composited OVER an a8r8g8b8 destination through an a8
// mask (LerpMaskFn) or a solid mask (LerpConstFn) is, per channel, dst =
// dst + (src - dst) x mask. Ours runs each channel plane in place, one
// full-width row of 4096 per kernel call (the source's alpha plane is 255,
// as x8r8g8b8 reads). pixman rounds twice (source IN mask, then OVER), ours
// once, so the results may differ by one; the largest difference is
// reported as a counter. The 16-bit and float members, the mask-and-opacity
// family and the forced scalar twin are reported beside.
//
// The same work through the operations and the driver, over four 8-bit
// channels of 4096 x 4096 in place (destination = colour A): the weight-plane
// interpolation in mask mode (weight 1) beside pixman's OVER through the a8
// mask, and the interpolation by a constant at 0.5 beside pixman's OVER
// through a solid mask of 128.

#include "datastorage/DataChannel.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/DataProcessing_ipol3.h"
#include "datastorage/simd/LerpConstFn.h"
#include "datastorage/simd/LerpMaskFn.h"
#include "datastorage/simd/LerpMaskOpacityFn.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using namespace Orbel::DataStorage::Simd;

constexpr int kSide = 4096;
constexpr std::size_t kPixels = std::size_t(kSide) * kSide;
constexpr std::uint8_t kSolid = 179; // the solid mask, about 0.7

std::vector<std::uint8_t> randomBytes(unsigned seed)
{
  std::vector<std::uint8_t> v(kPixels);
  std::mt19937 rng(seed);
  for (auto& b : v)
    b = std::uint8_t(rng());
  return v;
}

// Channel c of the source and destination images (0 alpha, 1-3 colour), and
// the mask.
const std::vector<std::uint8_t>& sourceBytes(int c)
{
  static const std::vector<std::uint8_t> v[4] = {std::vector<std::uint8_t>(kPixels, 255), randomBytes(11),
                                                 randomBytes(12), randomBytes(13)};
  return v[c];
}
const std::vector<std::uint8_t>& destinationBytes(int c)
{
  static const std::vector<std::uint8_t> v[4] = {randomBytes(20), randomBytes(21), randomBytes(22), randomBytes(23)};
  return v[c];
}
const std::vector<std::uint8_t>& maskBytes()
{
  static const std::vector<std::uint8_t> v = randomBytes(30);
  return v;
}

// 16-byte aligned planes of one element type (8-bit values on its scale).
template<class T>
struct AlignedPlane
{
  explicit AlignedPlane(const std::vector<std::uint8_t>& bytes)
    : data(static_cast<T*>(std::aligned_alloc(64, kPixels * sizeof(T))))
  {
    for (std::size_t i = 0; i < kPixels; ++i) {
      if constexpr (sizeof(T) == 1)
        data[i] = bytes[i];
      else if constexpr (sizeof(T) == 2)
        data[i] = T(bytes[i] * 257);
      else
        data[i] = float(bytes[i]) * (1.0f / 255.0f);
    }
  }
  ~AlignedPlane() { std::free(data); }
  AlignedPlane(const AlignedPlane&) = delete;
  AlignedPlane& operator=(const AlignedPlane&) = delete;
  T* row(int y) const { return data + std::size_t(y) * kSide; }
  T* data;
};

template<class T>
struct Image
{
  Image(bool destination)
  {
    for (int c = 0; c < 4; ++c)
      planes[c].reset(new AlignedPlane<T>(destination ? destinationBytes(c) : sourceBytes(c)));
  }
  std::unique_ptr<AlignedPlane<T>> planes[4];
};

enum class Kind
{
  Mask,
  Const,
  MaskOpacity
};

// One pass over the four channels with the kernel (or its scalar twin).
template<ElementType T, Kind K, bool Scalar = false>
void lerpImage(const Image<element_t<T>>& dst, const Image<element_t<T>>& src, const AlignedPlane<element_t<T>>& mask,
               element_t<T> weight)
{
  const TileBlock row{kSide, 1};
  for (int c = 0; c < 4; ++c) {
    for (int y = 0; y < kSide; ++y) {
      element_t<T>* d = dst.planes[c]->row(y);
      const element_t<T>* s = src.planes[c]->row(y);
      const element_t<T>* m = mask.row(y);
      if constexpr (K == Kind::Mask) {
        if (Scalar)
          LerpMaskFn::scalar<T, T, T, T>(&row, d, d, s, m);
        else
          LerpMaskFn::apply<T, T, T, T>(&row, d, d, s, m);
      } else if constexpr (K == Kind::Const) {
        LerpConstFn::apply<T, T, T, T>(&row, weight, d, d, s);
      } else {
        LerpMaskOpacityFn::apply<T, T, T, T>(&row, weight, d, d, s, m);
      }
    }
  }
}

template<ElementType T, Kind K, bool Scalar = false>
void runLerp(benchmark::State& state)
{
  using E = element_t<T>;
  const Image<E> dst(true), src(false);
  const AlignedPlane<E> mask(maskBytes());
  const E weight = T == -1 ? E(kSolid) : T == -2 ? E(kSolid * 257) : E(float(kSolid) / 255.0f);
  for (auto _ : state)
    lerpImage<T, K, Scalar>(dst, src, mask, weight);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4 * std::int64_t(sizeof(E)));
}

struct PixmanImages
{
  PixmanImages()
  {
    src = pixman_image_create_bits(PIXMAN_x8r8g8b8, kSide, kSide, nullptr, kSide * 4);
    dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, nullptr, kSide * 4);
    mask = pixman_image_create_bits(PIXMAN_a8, kSide, kSide, nullptr, kSide);
    const pixman_color_t solidColour = {0, 0, 0, std::uint16_t(kSolid * 257)};
    solid = pixman_image_create_solid_fill(&solidColour);
    const pixman_color_t halfColour = {0, 0, 0, std::uint16_t(128 * 257)};
    half = pixman_image_create_solid_fill(&halfColour);
    auto* s = pixman_image_get_data(src);
    auto* d = pixman_image_get_data(dst);
    for (std::size_t i = 0; i < kPixels; ++i) {
      s[i] = pack(sourceBytes, i);
      d[i] = pack(destinationBytes, i);
    }
    std::copy(maskBytes().begin(), maskBytes().end(), reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask)));
  }
  ~PixmanImages()
  {
    pixman_image_unref(src);
    pixman_image_unref(dst);
    pixman_image_unref(mask);
    pixman_image_unref(solid);
    pixman_image_unref(half);
  }
  static std::uint32_t pack(const std::vector<std::uint8_t>& (*channel)(int), std::size_t i)
  {
    return std::uint32_t(channel(0)[i]) << 24 | std::uint32_t(channel(1)[i]) << 16 | std::uint32_t(channel(2)[i]) << 8 |
           channel(3)[i];
  }
  void over(pixman_image_t* m) { pixman_image_composite32(PIXMAN_OP_OVER, src, m, dst, 0, 0, 0, 0, 0, 0, kSide, kSide); }
  pixman_image_t* src;
  pixman_image_t* dst;
  pixman_image_t* mask;
  pixman_image_t* solid;
  pixman_image_t* half;
};

// Once: the largest difference of one pass of ours from one pass of pixman.
template<Kind K>
int largestDifferenceFromPixman()
{
  const Image<std::uint8_t> dst(true), src(false);
  const AlignedPlane<std::uint8_t> mask(maskBytes());
  lerpImage<-1, K>(dst, src, mask, kSolid);
  PixmanImages p;
  p.over(K == Kind::Mask ? p.mask : p.solid);
  const std::uint32_t* theirs = pixman_image_get_data(p.dst);
  int largest = 0;
  for (int c = 0; c < 4; ++c)
    for (std::size_t i = 0; i < kPixels; ++i)
      largest = std::max(largest, std::abs(int(dst.planes[c]->data[i]) - int((theirs[i] >> (24 - 8 * c)) & 0xFF)));
  return largest;
}

void BM_LerpMaskU8(benchmark::State& state)
{
  static const int difference = largestDifferenceFromPixman<Kind::Mask>();
  runLerp<-1, Kind::Mask>(state);
  state.counters["largest difference from pixman"] = difference;
}

void BM_PixmanOverThroughA8Mask(benchmark::State& state)
{
  PixmanImages p;
  for (auto _ : state)
    p.over(p.mask);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4);
}

void BM_LerpConstU8(benchmark::State& state)
{
  static const int difference = largestDifferenceFromPixman<Kind::Const>();
  runLerp<-1, Kind::Const>(state);
  state.counters["largest difference from pixman"] = difference;
}

void BM_PixmanOverThroughSolidMask(benchmark::State& state)
{
  PixmanImages p;
  for (auto _ : state)
    p.over(p.solid);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4);
}

void BM_LerpMaskU8ScalarTwin(benchmark::State& state)
{
  runLerp<-1, Kind::Mask, true>(state);
}

void BM_LerpMaskOpacityU8(benchmark::State& state)
{
  runLerp<-1, Kind::MaskOpacity>(state);
}

void BM_LerpMaskU16(benchmark::State& state)
{
  runLerp<-2, Kind::Mask>(state);
}

void BM_LerpConstU16(benchmark::State& state)
{
  runLerp<-2, Kind::Const>(state);
}

void BM_LerpMaskOpacityU16(benchmark::State& state)
{
  runLerp<-2, Kind::MaskOpacity>(state);
}

void BM_LerpMaskFloat(benchmark::State& state)
{
  runLerp<-3, Kind::Mask>(state);
}

void BM_LerpConstFloat(benchmark::State& state)
{
  runLerp<-3, Kind::Const>(state);
}

void BM_LerpMaskOpacityFloat(benchmark::State& state)
{
  runLerp<-3, Kind::MaskOpacity>(state);
}

// ---- Through the operations and the driver ----

using Rect = Orbel::Detail::RectT<int>;

DataChannel::ptr_t channelOf(const std::vector<std::uint8_t>& bytes)
{
  DataChannel::ptr_t c(new DataChannel(QSize(kSide, kSide), ElementTypes::UInt8));
  for (int n = 0; n < c->tileCount(); ++n) {
    const int tx = n % c->tilesPerRow(), ty = n / c->tilesPerRow();
    DataChannel::TileReadWrite w(c.get(), n);
    for (int y = 0; y < 64; ++y)
      std::copy_n(bytes.begin() + std::ptrdiff_t(std::size_t(ty * 64 + y) * kSide + std::size_t(tx * 64)), 64,
                  w.data() + y * 64);
  }
  return c;
}

struct Channels
{
  Channels() : mask(channelOf(maskBytes()))
  {
    for (int c = 0; c < 4; ++c) {
      dst[c] = channelOf(destinationBytes(c));
      src[c] = channelOf(sourceBytes(c));
      target[c].channel = dst[c].get();
      target[c].region.add(Rect(0, 0, kSide, kSide));
    }
  }
  DataChannel::ptr_t dst[4], src[4], mask;
  DataChannelTarget target[4];
};

void BM_Ipol3MaskModeU8(benchmark::State& state)
{
  Channels ch;
  // A new object: weight 1, so a varying mask runs mask mode.
  auto* op = new DataProcessing_ipol3<-1, -1, -1, -1>;
  BaseDataProcessing::ptr_t holder(op);
  for (auto _ : state)
    for (int c = 0; c < 4; ++c)
      applyProcessing4(op, ch.target[c], {ch.dst[c].get(), 0, 0}, {ch.src[c].get(), 0, 0}, {ch.mask.get(), 0, 0});
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4);
}

void BM_IpolHalfU8(benchmark::State& state)
{
  Channels ch;
  BaseDataProcessing::ptr_t op = createDataProcessing_ipol(-1, -1, -1); // weight 0.5
  for (auto _ : state)
    for (int c = 0; c < 4; ++c)
      applyProcessing3(op.get(), ch.target[c], {ch.dst[c].get(), 0, 0}, {ch.src[c].get(), 0, 0});
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4);
}

void BM_PixmanOverThroughHalfSolidMask(benchmark::State& state)
{
  PixmanImages p;
  for (auto _ : state)
    p.over(p.half);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels) * 4);
}

} // namespace

BENCHMARK(BM_LerpMaskU8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ipol3MaskModeU8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverThroughA8Mask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerpConstU8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverThroughSolidMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IpolHalfU8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverThroughHalfSolidMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerpMaskU8ScalarTwin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerpMaskOpacityU8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerpMaskU16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerpConstU16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerpMaskOpacityU16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerpMaskFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerpConstFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerpMaskOpacityFloat)->Unit(benchmark::kMillisecond);
