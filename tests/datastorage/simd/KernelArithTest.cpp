// The arithmetic building blocks in their scalar and kernel forms, against
// integer and double-precision oracles written from their definitions:
// exhaustive where the space allows (D over every 16-bit value, P8 over
// every pair), dense with every edge elsewhere (P16, the division by 65535).

#include "datastorage/simd/KernelFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace file_KernelArithTest {

using namespace Orbel::DataStorage;
using namespace Orbel::DataStorage::Simd;
using std::uint16_t;
using std::uint32_t;
using std::uint8_t;

namespace {

std::uint32_t bitsOf(float f)
{
  std::uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}

// The single-precision value nearest to x (x given in double).
float nearestFloat(double x)
{
  return float(x);
}

// Lane groups from arrays and back, through the frame's unaligned memory form.
template<class T>
lanes_t<T> load16(const T* p)
{
  return Mem<false>::load(p);
}

template<class T, class L>
std::vector<T> store16(const L& lanes)
{
  std::vector<T> out(16);
  Mem<false>::store(out.data(), lanes);
  return out;
}

// Oracle rounding of a float into 0..full: the single-precision product with
// full, then either + 0.5 in single precision and floor (scalar loops) or the
// nearest integer with ties to even (kernels); saturated, NaN giving 0.
int oracleScaled(float v, int full, bool kernel)
{
  const float p = v * float(full);
  double r;
  if (kernel)
    r = std::nearbyint(double(p));
  else
    r = std::floor(double(p + 0.5f));
  if (std::isnan(r) || r < 0)
    return 0;
  return r > full ? full : int(r);
}

} // namespace

TEST(KernelArith, ConversionConstantsAreTheNearestFloatsAndMapFullScaleToOne)
{
  EXPECT_EQ(bitsOf(Arith::f255), 0x3B808081u);
  EXPECT_EQ(bitsOf(Arith::f65535), 0x37800080u);
  EXPECT_EQ(Arith::f255, nearestFloat(1.0 / 255.0));
  EXPECT_EQ(Arith::f65535, nearestFloat(1.0 / 65535.0));
  EXPECT_EQ(255.0f * Arith::f255, 1.0f);
  EXPECT_EQ(65535.0f * Arith::f65535, 1.0f);
  // A multiplication, not a division: 3 x f255 is one unit in the last place
  // above the float nearest 3/255.
  EXPECT_EQ(bitsOf(ElementArith<float>::from(uint8_t(3))), 0x3C40C0C2u);
  EXPECT_EQ(bitsOf(ElementArith<float>::from(uint8_t(3))), bitsOf(nearestFloat(3.0 / 255.0)) + 1);
}

TEST(KernelArith, NarrowingDEqualsTruncatedDivisionForEvery16BitValue)
{
  std::vector<uint16_t> all(65536);
  for (uint32_t v = 0; v < 65536; ++v)
    all[v] = uint16_t(v);
  for (uint32_t start = 0; start < 65536; start += 16) {
    const std::vector<uint8_t> kernel = store16<uint8_t>(ElementArith<V8>::from(load16(all.data() + start)));
    for (uint32_t k = 0; k < 16; ++k) {
      const uint32_t v = start + k;
      const unsigned expected = (v + 127) / 257;
      ASSERT_EQ(kernel[k], expected) << "kernel D(" << v << ")";
      ASSERT_EQ(Arith::D(uint16_t(v)), expected) << "scalar D(" << v << ")";
    }
  }
  // Truncating, not rounding to nearest: 257k + 129 gives k.
  EXPECT_EQ(Arith::D(128), 0);
  EXPECT_EQ(Arith::D(129), 0);
  EXPECT_EQ(Arith::D(130), 1);
  EXPECT_EQ(Arith::D(65407), 254);
  EXPECT_EQ(Arith::D(65408), 255);
  EXPECT_EQ(Arith::D(65535), 255);
}

TEST(KernelArith, ProductP8IsTheRoundedQuotientForEveryPair)
{
  // Each vector holds one x against 16 consecutive y, so even and odd lanes
  // both meet every pair.
  for (int x = 0; x < 256; ++x) {
    std::vector<uint8_t> xs(16, uint8_t(x));
    for (int y0 = 0; y0 < 256; y0 += 16) {
      std::vector<uint8_t> ys(16);
      for (int k = 0; k < 16; ++k)
        ys[k] = uint8_t(y0 + k);
      const std::vector<uint8_t> kernel =
          store16<uint8_t>(ElementArith<V8>::mul(load16(xs.data()), load16(ys.data())));
      for (int k = 0; k < 16; ++k) {
        const int y = y0 + k;
        const long expected = std::lround(double(x) * y / 255.0);
        ASSERT_EQ(kernel[k], expected) << x << " x " << y << " (kernel)";
        ASSERT_EQ(Arith::P8(uint8_t(x), uint8_t(y)), expected) << x << " x " << y << " (scalar)";
      }
    }
  }
}

TEST(KernelArith, ProductP16IsTheRoundedQuotientOverEveryEdgeAndRandomPairs)
{
  const uint16_t edges[] = {0, 1, 2, 127, 128, 255, 256, 257, 32767, 32768, 32769, 65278, 65279, 65534, 65535};
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  for (uint16_t y : edges)
    for (uint32_t x = 0; x < 65536; ++x)
      pairs.push_back({uint16_t(x), y});
  std::mt19937 rng(2024);
  for (int i = 0; i < 1 << 20; ++i)
    pairs.push_back({uint16_t(rng()), uint16_t(rng())});
  for (std::size_t start = 0; start + 16 <= pairs.size(); start += 16) {
    uint16_t xs[16], ys[16];
    for (int k = 0; k < 16; ++k) {
      xs[k] = pairs[start + k].first;
      ys[k] = pairs[start + k].second;
    }
    const std::vector<uint16_t> kernel = store16<uint16_t>(ElementArith<V16>::mul(load16(xs), load16(ys)));
    for (int k = 0; k < 16; ++k) {
      const long long expected = std::llround(double(xs[k]) * ys[k] / 65535.0);
      ASSERT_EQ(kernel[k], expected) << xs[k] << " x " << ys[k] << " (kernel)";
      ASSERT_EQ(Arith::P16(xs[k], ys[k]), expected) << xs[k] << " x " << ys[k] << " (scalar)";
    }
  }
}

TEST(KernelArith, DivisionBy65535IsExactOverEverySumTheKernelsForm)
{
  // Sums reach 65535 x 65535 + 32767; the idiom holds up to 2^32 - 65537.
  const uint64_t top = 4294901759u;
  std::vector<uint32_t> sums;
  for (uint32_t s = 0; s < (1u << 22); ++s)
    sums.push_back(s);
  for (uint64_t k = 0; k * 65535 <= top + 65535; ++k)
    for (int64_t d : {-2, -1, 0, 1, 2, 32766, 32767, 32768, 65533, 65534})
      if (int64_t(k * 65535) + d >= 0 && uint64_t(int64_t(k * 65535) + d) <= top)
        sums.push_back(uint32_t(int64_t(k * 65535) + d));
  for (uint64_t s = top - (1u << 20); s <= top; ++s)
    sums.push_back(uint32_t(s));
  std::mt19937 rng(7);
  for (int i = 0; i < 1 << 20; ++i)
    sums.push_back(uint32_t(rng() % (top + 1)));
  while (sums.size() % 4)
    sums.push_back(0);
  for (std::size_t i = 0; i < sums.size(); i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums.data() + i));
    uint32_t q[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(q), div65535(s));
    for (int k = 0; k < 4; ++k)
      ASSERT_EQ(q[k], sums[i + k] / 65535u) << "s = " << sums[i + k];
  }
}

TEST(KernelArith, FloatIntoIntegersRoundsHalfUpInScalarLoopsAndToEvenInKernels)
{
  // v x 255 is exactly 2.5 in single precision.
  const float v = nearestFloat(2.5 / 255.0);
  ASSERT_EQ(v * 255.0f, 2.5f);
  EXPECT_EQ(Arith::F8(v), 3);
  EXPECT_EQ(Arith::R8(v), 2);
  const float w = nearestFloat(1.5 / 255.0);
  EXPECT_EQ(Arith::F8(w), 2);
  EXPECT_EQ(Arith::R8(w), 2);

  // Every float the kernels see takes the same rounding in the lane form as
  // in Arith::R8/R16; the scalar loops' F8/F16 differ only at exact halves.
  std::vector<float> values;
  for (int k = 0; k <= 255 * 4; ++k) {
    const float f = nearestFloat(k / (255.0 * 4));
    values.insert(values.end(), {f, std::nextafter(f, 0.0f), std::nextafter(f, 2.0f)});
  }
  for (int k = 0; k < 65536 * 2; k += 7)
    values.push_back(nearestFloat(k / (65535.0 * 2)));
  const float inf = std::numeric_limits<float>::infinity();
  values.insert(values.end(), {1.5f, 2.0f, 200.0f, -0.5f, -0.1f, -0.001f, -0.0f, 1.0019607543945312f,
                               std::nanf(""), -std::nanf(""), inf, -inf, 1e30f, -1e30f});
  while (values.size() % 16)
    values.push_back(0.0f);
  for (std::size_t i = 0; i < values.size(); i += 16) {
    const VF lanes = load16(values.data() + i);
    const std::vector<uint8_t> k8 = store16<uint8_t>(ElementArith<V8>::from(lanes));
    const std::vector<uint16_t> k16 = store16<uint16_t>(ElementArith<V16>::from(lanes));
    for (int k = 0; k < 16; ++k) {
      const float f = values[i + k];
      ASSERT_EQ(k8[k], oracleScaled(f, 255, true)) << f;
      ASSERT_EQ(Arith::R8(f), oracleScaled(f, 255, true)) << f;
      ASSERT_EQ(Arith::F8(f), oracleScaled(f, 255, false)) << f;
      ASSERT_EQ(k16[k], oracleScaled(f, 65535, true)) << f;
      ASSERT_EQ(Arith::R16(f), oracleScaled(f, 65535, true)) << f;
      ASSERT_EQ(Arith::F16(f), oracleScaled(f, 65535, false)) << f;
    }
  }
}

TEST(KernelArith, OutOfRangeFloatsSaturateInsteadOfWrapping)
{
  struct Row
  {
    float v;
    int u8;
    int u16;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Row rows[] = {{1.5f, 255, 65535},     {2.0f, 255, 65535}, {-0.1f, 0, 0},    {-0.5f, 0, 0},
                      {-0.001f, 0, 0},        {std::nanf(""), 0, 0}, {inf, 255, 65535}, {-inf, 0, 0},
                      {1.0019607543945312f, 255, 65535}};
  for (const Row& r : rows) {
    EXPECT_EQ(Arith::F8(r.v), r.u8) << r.v;
    EXPECT_EQ(Arith::R8(r.v), r.u8) << r.v;
    EXPECT_EQ(Arith::F16(r.v), r.u16) << r.v;
    EXPECT_EQ(Arith::R16(r.v), r.u16) << r.v;
  }
}

TEST(KernelArith, IntegerConversionsOfTheLanesMatchTheScalarFormsForEveryValue)
{
  for (int start = 0; start < 256; start += 16) {
    uint8_t in[16];
    for (int k = 0; k < 16; ++k)
      in[k] = uint8_t(start + k);
    const V8 lanes = load16(in);
    const std::vector<uint16_t> to16 = store16<uint16_t>(ElementArith<V16>::from(lanes));
    const std::vector<float> toF = store16<float>(ElementArith<VF>::from(lanes));
    for (int k = 0; k < 16; ++k) {
      ASSERT_EQ(to16[k], in[k] * 257);
      ASSERT_EQ(bitsOf(toF[k]), bitsOf(float(in[k]) * Arith::f255));
      ASSERT_EQ(ElementArith<uint8_t>::from(toF[k]), in[k]) << "back from float";
    }
  }
  for (int start = 0; start < 65536; start += 16) {
    uint16_t in[16];
    for (int k = 0; k < 16; ++k)
      in[k] = uint16_t(start + k);
    const std::vector<float> toF = store16<float>(ElementArith<VF>::from(load16(in)));
    for (int k = 0; k < 16; ++k) {
      ASSERT_EQ(bitsOf(toF[k]), bitsOf(float(in[k]) * Arith::f65535));
      ASSERT_EQ(ElementArith<uint16_t>::from(toF[k]), in[k]) << "back from float";
    }
  }
  EXPECT_EQ(ElementArith<float>::from(uint8_t(255)), 1.0f);
  EXPECT_EQ(ElementArith<float>::from(uint16_t(65535)), 1.0f);
}

TEST(KernelArith, InterpolationStepAgreesWithTheRoundedBlendInEveryWorkingType)
{
  // 8-bit: every (a, b) at weights with every edge.
  for (int m : {0, 1, 127, 128, 129, 254, 255}) {
    for (int a = 0; a < 256; ++a) {
      uint8_t as[16], bs[16], ms[16];
      for (int b0 = 0; b0 < 256; b0 += 16) {
        for (int k = 0; k < 16; ++k) {
          as[k] = uint8_t(a);
          bs[k] = uint8_t(b0 + k);
          ms[k] = uint8_t(m);
        }
        const std::vector<uint8_t> kernel =
            store16<uint8_t>(ElementArith<V8>::lerp(load16(as), load16(bs), load16(ms)));
        for (int k = 0; k < 16; ++k) {
          const long expected = std::lround((double(bs[k]) * m + double(a) * (255 - m)) / 255.0);
          ASSERT_EQ(kernel[k], expected) << a << ", " << int(bs[k]) << " at " << m;
          ASSERT_EQ(ElementArith<uint8_t>::lerp(uint8_t(a), bs[k], uint8_t(m)), expected);
        }
      }
    }
  }
  // 16-bit: random triples and the edges.
  std::mt19937 rng(99);
  for (int i = 0; i < 1 << 16; ++i) {
    uint16_t as[16], bs[16], ms[16];
    for (int k = 0; k < 16; ++k) {
      as[k] = uint16_t(i < 16 ? 65535 : rng());
      bs[k] = uint16_t(i < 8 ? 0 : rng());
      ms[k] = uint16_t(i < 4 ? 32768 : rng());
    }
    const std::vector<uint16_t> kernel =
        store16<uint16_t>(ElementArith<V16>::lerp(load16(as), load16(bs), load16(ms)));
    for (int k = 0; k < 16; ++k) {
      const long long expected = std::llround((double(bs[k]) * ms[k] + double(as[k]) * (65535 - ms[k])) / 65535.0);
      ASSERT_EQ(kernel[k], expected);
      ASSERT_EQ(ElementArith<uint16_t>::lerp(as[k], bs[k], ms[k]), expected);
    }
  }
  EXPECT_EQ(ElementArith<uint8_t>::lerp(255, 0, 128), 127);
  EXPECT_EQ(ElementArith<uint16_t>::lerp(0, 65535, 32768), 32768);
  EXPECT_EQ(ElementArith<uint16_t>::lerp(65535, 0, 32768), 32767);
  // Float: b x m + (1 - m) x a, each step rounded; extrapolates outside 0..1.
  EXPECT_EQ(ElementArith<float>::lerp(0.0f, 1.0f, 2.0f), 2.0f);
  float as[16], bs[16], ms[16];
  for (int k = 0; k < 16; ++k) {
    as[k] = 0.1f * k;
    bs[k] = 1.0f - 0.03f * k;
    ms[k] = 0.0625f * k;
  }
  const std::vector<float> kernel = store16<float>(ElementArith<VF>::lerp(load16(as), load16(bs), load16(ms)));
  for (int k = 0; k < 16; ++k) {
    const float bm = bs[k] * ms[k];
    const float inv = 1.0f - ms[k];
    const float ia = inv * as[k];
    EXPECT_EQ(bitsOf(kernel[k]), bitsOf(bm + ia));
  }
}

TEST(KernelArith, WorkingTypeFollowsTheInputsAlone)
{
  EXPECT_EQ((workingType<-1, -1>()), -1);
  EXPECT_EQ((workingType<-1, -3>()), -1);
  EXPECT_EQ((workingType<-3, -1>()), -1);
  EXPECT_EQ((workingType<-1, -2>()), -2);
  EXPECT_EQ((workingType<-3, -2>()), -2);
  EXPECT_EQ((workingType<-3, -3>()), -3);
  EXPECT_EQ((workingType<-3, -3, -1>()), -1);
  EXPECT_EQ((workingType<-3, -3, -2>()), -2);
}

}  // namespace file_KernelArithTest
