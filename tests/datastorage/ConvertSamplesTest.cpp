// The sample conversions against oracles written from the definitions: the
// SSE2 groups round ties to even, the scalar loops add 0.5 and truncate, both
// saturate; every pair at the kernel widths with the probe forced both ways.

#include "DataStorageTestSupport.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/simd/ConvertDepthSimd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace file_ConvertSamplesTest {

namespace {

using namespace Orbel::DataStorage;
using DataStorageTest::Buffer;
using DataStorageTest::ScalarForced;

const int kWidths[] = {1, 15, 16, 17, 63, 64, 4096};

// The nearest float to a value, found without trusting the compiler's
// constant folding: compare the candidate with both neighbours.
float nearestFloat(long double x)
{
  float f = float(x);
  for (float c : {std::nextafter(f, -1.0f), std::nextafter(f, 2.0f)})
    if (std::fabs((long double)c - x) < std::fabs((long double)f - x))
      f = c;
  return f;
}

const float c8 = nearestFloat(1.0L / 255.0L);
const float c16 = nearestFloat(1.0L / 65535.0L);

// Float to integer. A float times 255 or 65535 is exact in double, so the
// single-precision steps are rounded here one at a time.
template<int Full>
int floatToIntTruncOracle(float v)
{
  if (std::isnan(v))
    return 0;
  const float product = float(double(v) * Full);
  const float sum = float(double(product) + 0.5);
  if (sum >= Full)
    return Full;
  if (sum < 0)
    return 0;
  return int(std::trunc(sum));
}

template<int Full>
int floatToIntEvenOracle(float v)
{
  if (std::isnan(v))
    return 0;
  const double product = double(float(double(v) * Full));
  const double r = std::nearbyint(product); // default mode: ties to even
  return r < 0 ? 0 : r > Full ? Full : int(r);
}

template<int Full>
int doubleToIntOracle(double v)
{
  if (std::isnan(v))
    return 0;
  const double x = std::trunc(v * Full + 0.5);
  return x < 0 ? 0 : x > Full ? Full : int(x);
}

// The value of element i of a buffer of type t, as a double (NaN stays NaN).
double readElement(const unsigned char* p, ElementType t, std::size_t i)
{
  switch (t) {
  case -1: return p[i];
  case -2: { std::uint16_t v; std::memcpy(&v, p + 2 * i, 2); return v; }
  case -3: { float v; std::memcpy(&v, p + 4 * i, 4); return v; }
  default: { double v; std::memcpy(&v, p + 8 * i, 8); return v; }
  }
}

void writeElement(unsigned char* p, ElementType t, std::size_t i, double v)
{
  switch (t) {
  case -1: p[i] = std::uint8_t(v); break;
  case -2: { std::uint16_t x = std::uint16_t(v); std::memcpy(p + 2 * i, &x, 2); break; }
  case -3: { float x = float(v); std::memcpy(p + 4 * i, &x, 4); break; }
  default: std::memcpy(p + 8 * i, &v, 8); break;
  }
}

// The expected destination value of one source value; `simd` says whether the
// element lies in an SSE2 group.
double expected(ElementType dst, ElementType src, double v, bool simd)
{
  if (dst == src)
    return v;
  switch (src) {
  case -1:
    if (dst == -2) return v * 257;
    if (dst == -3) return float(v * double(c8)); // exact product, one rounding
    return v * (1.0 / 255.0);
  case -2:
    if (dst == -1) return std::floor((v + 127) / 257);
    if (dst == -3) return float(v * double(c16));
    return v * (1.0 / 65535.0);
  case -3:
    if (dst == -1) return simd ? floatToIntEvenOracle<255>(float(v)) : floatToIntTruncOracle<255>(float(v));
    if (dst == -2)
      return simd ? floatToIntEvenOracle<65535>(float(v)) : floatToIntTruncOracle<65535>(float(v));
    return v;
  default:
    if (dst == -1) return doubleToIntOracle<255>(v);
    if (dst == -2) return doubleToIntOracle<65535>(v);
    return float(v);
  }
}

bool hasSimd(ElementType dst, ElementType src)
{
  return dst != src && dst >= -3 && src >= -3;
}

bool sameValue(double a, double b)
{
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Floats whose product with `full` is exactly k + 0.5: where the two roundings
// differ.
std::vector<double> exactHalves(int full)
{
  std::vector<double> out;
  for (int k : {0, 1, 2, 100, 127, full / 2, full - 2, full - 1}) {
    float v = float((k + 0.5) / full);
    for (int step = 0; step < 64; ++step, v = std::nextafter(v, 0.0f))
      if (float(double(v) * full) == float(k + 0.5)) {
        out.push_back(v);
        break;
      }
  }
  return out;
}

std::vector<double> edgeValues(ElementType src)
{
  switch (src) {
  case -1: return {0, 1, 2, 127, 128, 129, 254, 255};
  case -2: return {0, 1, 127, 128, 129, 130, 256, 257, 32767, 32768, 65407, 65408, 65534, 65535};
  default: {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> v = {0.0,  -0.0,   1e-30, 1.0 / 255, 0.5,  std::nextafter(1.0f, 0.0f), 1.0,
                             std::nextafter(1.0f, 2.0f), 1.5, -0.1, -1.0, 2.0, 1e10, -1e10,
                             inf,  -inf,   std::numeric_limits<double>::quiet_NaN(), 3e9 / 255, -3e9 / 255};
    for (double h : exactHalves(255))
      v.push_back(h);
    for (double h : exactHalves(65535))
      v.push_back(h);
    return v;
  }
  }
}

// Edge values spread over the run (rotated so they land both in SSE2 groups
// and in tails), the rest random, mostly in range.
std::vector<double> sourceValues(ElementType src, int width, int seed)
{
  std::mt19937 rng(seed);
  std::vector<double> edges = edgeValues(src);
  std::vector<double> out(std::size_t(width), 0.0);
  for (int i = 0; i < width; ++i) {
    if ((i + seed) % 3 == 0) {
      out[std::size_t(i)] = edges[std::size_t(i + seed) % edges.size()];
      continue;
    }
    switch (src) {
    case -1: out[std::size_t(i)] = double(rng() & 0xff); break;
    case -2: out[std::size_t(i)] = double(rng() & 0xffff); break;
    default: out[std::size_t(i)] = std::uniform_real_distribution<double>(-0.05, 1.05)(rng); break;
    }
  }
  return out;
}

struct Pair
{
  ElementType dst;
  ElementType src;
};

void PrintTo(const Pair& p, std::ostream* os)
{
  *os << p.src << " to " << p.dst;
}

std::string typeName(ElementType t)
{
  return t == -1 ? "U8" : t == -2 ? "U16" : t == -3 ? "Float" : "Double";
}

class ConvertPair : public ::testing::TestWithParam<Pair>
{
};

// Every pair, every kernel width, the probe forced both ways, aligned and
// unaligned buffers; nothing written past the run.
TEST_P(ConvertPair, MatchesOracleAtEveryWidth)
{
  const ElementType dst = GetParam().dst;
  const ElementType src = GetParam().src;
  const std::size_t ds = std::size_t(elementSize(dst));
  const std::size_t ss = std::size_t(elementSize(src));
  const std::pair<std::size_t, std::size_t> offsets[] = {{0, 0}, {1, 0}, {0, 3}};
  for (bool forced : {false, true}) {
    ScalarForced mode(forced);
    for (int width : kWidths)
      for (auto [dstOffset, srcOffset] : offsets) {
        SCOPED_TRACE(testing::Message() << "width " << width << " forced " << forced << " offsets "
                                        << dstOffset << "/" << srcOffset);
        const std::vector<double> values = sourceValues(src, width, width + int(dstOffset));
        Buffer in(std::size_t(width) * ss, srcOffset);
        for (int i = 0; i < width; ++i)
          writeElement(in.data(), src, std::size_t(i), values[std::size_t(i)]);
        Buffer out(std::size_t(width) * ds, dstOffset);
        ASSERT_TRUE(ConvertSamples(out.data(), in.data(), dst, src, std::size_t(width)));
        EXPECT_TRUE(out.tailIntact());
        const int simdEnd = (!forced && hasSimd(dst, src)) ? width / 16 * 16 : 0;
        int failures = 0;
        for (int i = 0; i < width && failures < 5; ++i) {
          const double source = readElement(in.data(), src, std::size_t(i));
          const double want = expected(dst, src, source, i < simdEnd);
          const double got = readElement(out.data(), dst, std::size_t(i));
          if (!sameValue(want, got)) {
            ++failures;
            ADD_FAILURE() << "element " << i << " source " << source << " expected " << want << " got " << got;
          }
        }
      }
  }
}

std::vector<Pair> allPairs()
{
  std::vector<Pair> pairs;
  for (ElementType d = -1; d >= -4; --d)
    for (ElementType s = -1; s >= -4; --s)
      pairs.push_back({d, s});
  return pairs;
}

INSTANTIATE_TEST_SUITE_P(AllPairs, ConvertPair, ::testing::ValuesIn(allPairs()),
                         [](const auto& info) { return typeName(info.param.src) + "to" + typeName(info.param.dst); });

// The rounding boundaries of 16 to 8 bits, (v + 127) / 257 (129 and 130,
// 65407 and 65408), and the 8-bit ends widened to 16 bits, float and double,
// by both paths.
TEST(ConvertSamples, NamedEdgeValues)
{
  for (bool forced : {false, true}) {
    ScalarForced mode(forced);
    SCOPED_TRACE(forced ? "scalar" : "probe");
    std::vector<std::uint16_t> w16 = {129, 130, 65407, 65408};
    w16.resize(16, 0);
    std::vector<std::uint8_t> w8(16);
    ASSERT_TRUE(ConvertSamples(w8.data(), w16.data(), -1, -2, 16));
    EXPECT_EQ(w8[0], 0);
    EXPECT_EQ(w8[1], 1);
    EXPECT_EQ(w8[2], 254);
    EXPECT_EQ(w8[3], 255);

    std::vector<std::uint8_t> b(16, 255);
    b[0] = 1;
    std::vector<std::uint16_t> u(16);
    ASSERT_TRUE(ConvertSamples(u.data(), b.data(), -2, -1, 16));
    EXPECT_EQ(u[0], 257);
    EXPECT_EQ(u[1], 65535);

    std::vector<float> f(16);
    ASSERT_TRUE(ConvertSamples(f.data(), b.data(), -3, -1, 16));
    EXPECT_EQ(f[1], 1.0f);
    std::vector<double> dbl(16);
    ASSERT_TRUE(ConvertSamples(dbl.data(), b.data(), -4, -1, 16));
    EXPECT_EQ(dbl[1], 1.0);
  }
}

// Inside a group ties go to even, outside they round up; out-of-range floats
// saturate on both sides instead of wrapping.
TEST(ConvertSamples, FloatTo8BitGroupAndTail)
{
  const float half = exactHalves(255).front(); // v * 255 == 0.5 exactly
  std::vector<float> src(17, half);
  src[1] = 1.5f;
  src[2] = -0.1f;
  src[3] = std::numeric_limits<float>::quiet_NaN();
  src[4] = 2.5f / 255;
  std::vector<std::uint8_t> out(17);
  {
    ScalarForced mode(false);
    ASSERT_TRUE(ConvertSamples(out.data(), src.data(), -1, -3, 17));
    EXPECT_EQ(out[0], 0);   // tie, even
    EXPECT_EQ(out[16], 1);  // tie, scalar tail rounds up
    EXPECT_EQ(out[1], 255); // 1.5 saturates
    EXPECT_EQ(out[2], 0);   // -0.1 saturates
    EXPECT_EQ(out[3], 0);   // NaN
  }
  {
    ScalarForced mode(true);
    ASSERT_TRUE(ConvertSamples(out.data(), src.data(), -1, -3, 17));
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[16], 1);
    EXPECT_EQ(out[1], 255);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 0);
  }
}

TEST(ConvertSamples, ExhaustiveIntegerPairs)
{
  std::vector<std::uint16_t> all16(65536);
  for (int v = 0; v < 65536; ++v)
    all16[std::size_t(v)] = std::uint16_t(v);
  std::vector<std::uint8_t> all8(256);
  for (int v = 0; v < 256; ++v)
    all8[std::size_t(v)] = std::uint8_t(v);
  for (bool forced : {false, true}) {
    ScalarForced mode(forced);
    std::vector<std::uint8_t> to8(65536);
    ASSERT_TRUE(ConvertSamples(to8.data(), all16.data(), -1, -2, all16.size()));
    for (int v = 0; v < 65536; ++v) {
      // The defining formula (not plain rounding: 129 / 257 gives 0).
      ASSERT_EQ(to8[std::size_t(v)], (v + 127) / 257) << v;
    }
    std::vector<std::uint16_t> to16(256);
    ASSERT_TRUE(ConvertSamples(to16.data(), all8.data(), -2, -1, 256));
    for (int v = 0; v < 256; ++v)
      ASSERT_EQ(to16[std::size_t(v)], (v << 8) | v) << v;
  }
}

TEST(ConvertSamples, RefusedPairsWriteNothingAndReport)
{
  const struct
  {
    ElementType dst, src;
  } refused[] = {{3, -1}, {-1, 3}, {3, 4}, {0, 0}, {-1, 0}, {-5, -5}, {-5, -1}};
  for (auto r : refused) {
    DataStorageTest::LogCapture log;
    std::uint8_t src[64] = {1, 2, 3};
    std::uint8_t dst[64];
    std::memset(dst, 0x5a, sizeof dst);
    EXPECT_FALSE(ConvertSamples(dst, src, r.dst, r.src, 4));
    EXPECT_FALSE(ConvertSamplesStrided(dst, src, r.dst, r.src, 2, 2, 1, 1, 2, 2));
    for (auto b : dst)
      ASSERT_EQ(b, 0x5a);
    const QString line = QStringLiteral("critical: can't convert memory for src type: %1, dst type: %2\n")
                           .arg(r.src)
                           .arg(r.dst);
    EXPECT_EQ(log.messages(), QStringList({line, line}));
  }
}

TEST(ConvertSamples, OpaqueCodesCopyBytes)
{
  const unsigned char src[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  unsigned char dst[16];
  std::memset(dst, 0, sizeof dst);
  EXPECT_TRUE(ConvertSamples(dst, src, 3, 3, 5));
  EXPECT_EQ(std::memcmp(dst, src, 15), 0);
  EXPECT_EQ(dst[15], 0);
  EXPECT_TRUE(ConvertSamples(dst, src, -1, -2, 0));
}

TEST(ConvertSamplesStrided, OneChannelOfInterleavedBytes)
{
  // Channel 2 of a 4-channel 8-bit buffer into a 16-bit plane, element by
  // element (no SSE2 run applies to a step of 4).
  const int w = 33, h = 3;
  std::vector<std::uint8_t> rgba(std::size_t(w * h * 4));
  for (std::size_t i = 0; i < rgba.size(); ++i)
    rgba[i] = std::uint8_t(i * 7);
  std::vector<std::uint16_t> plane(std::size_t(w * h), 0xdead);
  ASSERT_TRUE(ConvertSamplesStrided(plane.data(), rgba.data() + 2, -2, -1, w, h, 2, 4, w * 2, w * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(plane[std::size_t(y * w + x)], rgba[std::size_t((y * w + x) * 4 + 2)] * 257);
}

// Contiguous rows convert as one run (the SSE2 groups run across row ends);
// separate rows each get their own groups and tail.
TEST(ConvertSamplesStrided, RowsAndRunsChooseTheirGroups)
{
  const float half = exactHalves(255).front();
  const int w = 17, h = 2;
  std::vector<float> src(std::size_t(w * h), half);
  ScalarForced mode(false);

  std::vector<std::uint8_t> packed(std::size_t(w * h), 9);
  ASSERT_TRUE(ConvertSamplesStrided(packed.data(), src.data(), -1, -3, w, h, 1, 4, w, w * 4));
  for (int i = 0; i < w * h; ++i)
    EXPECT_EQ(packed[std::size_t(i)], i < 32 ? 0 : 1) << i;

  const int stride = 20;
  std::vector<std::uint8_t> rows(std::size_t(stride * h), 9);
  ASSERT_TRUE(ConvertSamplesStrided(rows.data(), src.data(), -1, -3, w, h, 1, 4, stride, w * 4));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      EXPECT_EQ(rows[std::size_t(y * stride + x)], x < 16 ? 0 : 1) << x << "," << y;
    for (int x = w; x < stride; ++x)
      EXPECT_EQ(rows[std::size_t(y * stride + x)], 9);
  }

  std::vector<std::uint8_t> stepped(std::size_t(w * h * 2), 9);
  ASSERT_TRUE(ConvertSamplesStrided(stepped.data(), src.data(), -1, -3, w, h, 2, 4, w * 2, w * 4));
  for (int i = 0; i < w * h; ++i) {
    EXPECT_EQ(stepped[std::size_t(2 * i)], 1) << i; // element by element: scalar rule
    EXPECT_EQ(stepped[std::size_t(2 * i + 1)], 9);
  }
}

TEST(ConvertSamplesStrided, EqualCodesCopyOnlyTheElements)
{
  for (ElementType t : {-1, -2, -3, -4, 3, 5}) {
    SCOPED_TRACE(t);
    const int n = elementSize(t);
    const int w = 5, h = 3;
    std::vector<unsigned char> src(std::size_t(w * h * n * 2));
    for (std::size_t i = 0; i < src.size(); ++i)
      src[i] = std::uint8_t(i + 1);
    // Stepped: every other element slot of the destination.
    std::vector<unsigned char> dst(std::size_t(w * h * n * 3), 0);
    ASSERT_TRUE(ConvertSamplesStrided(dst.data(), src.data(), t, t, w, h, 2 * n, n, 3 * w * n, 2 * w * n));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int b = 0; b < n; ++b) {
          ASSERT_EQ(dst[std::size_t(y * 3 * w * n + 2 * x * n + b)], src[std::size_t(y * 2 * w * n + x * n + b)]);
          ASSERT_EQ(dst[std::size_t(y * 3 * w * n + 2 * x * n + n + b)], 0);
        }
    // Packed rows with different strides: rows copied, the gaps untouched.
    std::vector<unsigned char> rows(std::size_t(w * h * n * 3), 0);
    ASSERT_TRUE(ConvertSamplesStrided(rows.data(), src.data(), t, t, w, h, n, n, 3 * w * n, 2 * w * n));
    for (int y = 0; y < h; ++y) {
      EXPECT_EQ(std::memcmp(&rows[std::size_t(y * 3 * w * n)], &src[std::size_t(y * 2 * w * n)], std::size_t(w * n)), 0);
      EXPECT_EQ(rows[std::size_t(y * 3 * w * n + w * n)], 0);
    }
  }
  unsigned char guard[4] = {7, 7, 7, 7};
  EXPECT_TRUE(ConvertSamplesStrided(guard, "abcd", -1, -1, 4, 0, 1, 1, 4, 4));
  EXPECT_EQ(guard[0], 7);
}

// The converters alone: whole groups only, nothing past them.
TEST(ConvertDepthSimd, ConvertWholeGroupsOnly)
{
  std::vector<std::uint8_t> src(40, 200);
  std::vector<std::uint16_t> dst(40, 1);
  EXPECT_EQ(convertU8ToU16Simd(15, dst.data(), src.data()), 0u);
  EXPECT_EQ(dst[0], 1);
  EXPECT_EQ(convertU8ToU16Simd(17, dst.data(), src.data()), 16u);
  EXPECT_EQ(dst[15], 200 * 257);
  EXPECT_EQ(dst[16], 1);
  EXPECT_EQ(convertU8ToU16Simd(40, dst.data() + 1, src.data() + 1), 32u);
  EXPECT_EQ(dst[33], 1);

  std::vector<float> f(40, 0.25f);
  std::vector<std::uint16_t> out(40, 7);
  EXPECT_EQ(convertFloatToU16Simd(33, out.data(), f.data()), 32u);
  EXPECT_EQ(out[31], 16384); // 16383.75 rounds to nearest
  EXPECT_EQ(out[32], 7);
}

} // namespace

}  // namespace file_ConvertSamplesTest
