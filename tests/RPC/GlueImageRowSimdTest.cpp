// The row conversions of the host image exchange with the SSE2 converters on
// and with the scalar path forced: every pair, every 8- and 16-bit input and
// a sweep of floats that hits every rounding boundary, in rows that leave
// 0 to 15 elements after the last group of 16, aligned and not. The
// expected values are computed here from the formulas' definitions in
// double precision, not with the code's helpers.

#include "RPC/GlueImage.h"
#include "datastorage/CpuSimdLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace file_GlueImageRowSimdTest {

using namespace Orbel::Glue;

namespace {

constexpr int U8 = -1, U16 = -2, F32 = -3;

int bytesOf(int type) { return type == U8 ? 1 : type == U16 ? 2 : 4; }

class ScalarForced
{
public:
  explicit ScalarForced(bool forced) : m_previous(Orbel::DataStorage::isScalarPathForced())
  {
    Orbel::DataStorage::setScalarPathForced(forced);
  }
  ~ScalarForced() { Orbel::DataStorage::setScalarPathForced(m_previous); }

private:
  bool m_previous;
};

std::uint32_t floatBits(float f)
{
  std::uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}

// The single-precision constants the formulas multiply by.
const float c8 = float(1.0 / 255.0);
const float c16 = float(1.0 / 65535.0);

// v * full as one single-precision multiply: the double product of a float
// and a 16-bit integer is exact, so rounding it once to float is the float
// product.
float scaled(float v, int full) { return float(double(v) * full); }

// Group rule: nearest integer of the float product, halves to even,
// saturated to 0..full (NaN 0).
std::uint32_t roundEvenSaturated(float v, int full)
{
  const float p = scaled(v, full);
  if (std::isnan(p) || p <= 0.0f)
    return 0;
  if (p >= float(full))
    return std::uint32_t(full);
  return std::uint32_t(std::nearbyint(double(p)));
}

// Scalar rule: the product plus 0.5 in single precision, truncated,
// saturated to 0..full (NaN 0).
std::uint32_t addHalfTruncSaturated(float v, int full)
{
  const float q = float(double(scaled(v, full)) + 0.5);
  if (std::isnan(q) || q < 1.0f)
    return 0;
  if (q >= float(full))
    return std::uint32_t(full);
  return std::uint32_t(std::trunc(double(q)));
}

// One conversion pair as the exchange runs it: loading (host to channel)
// or writing (channel to host).
struct PairRow
{
  const char* name;
  bool load;
  int srcType, dstType;
};

// Every pair that has an SSE2 body.
const PairRow kSimdPairs[] = {
    {"LoadHost8ToU16", true, U8, U16},     {"LoadHost8ToFloat", true, U8, F32},
    {"LoadHostFloatToU8", true, F32, U8},  {"LoadHostFloatToU16", true, F32, U16},
    {"PutU16ToHost8", false, U16, U8},     {"PutFloatToHost8", false, F32, U8},
    {"PutU8ToHostFloat", false, U8, F32},  {"PutU16ToHostFloat", false, U16, F32},
    {"LoadHost16ToU16", true, U16, U16},   {"PutU16ToHost16", false, U16, U16},
};

// The expected destination bits of one source sample, in a group of 16
// converted by SSE2 or by the scalar formula.
std::uint32_t expected(const PairRow& p, std::uint32_t srcBits, bool inGroup)
{
  if (p.srcType == U8 && p.dstType == U16)
    return srcBits * 257u;
  if (p.srcType == U8 && p.dstType == F32)
    return floatBits(float(double(srcBits) * double(c8)));
  if (p.srcType == U16 && p.dstType == U8)
    return (srcBits + 127u) / 257u;
  if (p.srcType == U16 && p.dstType == F32)
    return floatBits(float(double(srcBits) * double(c16)));
  // The host's 16-bit samples: 0..32768, anything above reads as 32768;
  // rounded to nearest both ways.
  if (p.srcType == U16 && p.dstType == U16 && p.load)
    return std::uint32_t((std::uint64_t(std::min<std::uint32_t>(srcBits, 32768u)) * 65535u + 16384u) >> 15);
  if (p.srcType == U16 && p.dstType == U16)
    return std::uint32_t((std::uint64_t(srcBits) * 32768u + 32767u) / 65535u);
  float v;
  std::memcpy(&v, &srcBits, 4);
  const int full = p.dstType == U8 ? 255 : 65535;
  return inGroup ? roundEvenSaturated(v, full) : addHalfTruncSaturated(v, full);
}

std::uint32_t load(const unsigned char* p, int bytes)
{
  if (bytes == 1)
    return *p;
  if (bytes == 2) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
  }
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

void store(unsigned char* p, int bytes, std::uint32_t v)
{
  if (bytes == 1)
    *p = std::uint8_t(v);
  else if (bytes == 2) {
    const auto s = std::uint16_t(v);
    std::memcpy(p, &s, 2);
  } else {
    std::memcpy(p, &v, 4);
  }
}

// Every input of an integer source; floats: the codes, the rounding
// boundaries of both depths with their neighbours, random values in 0..1
// and the values outside 0..1 that saturate.
std::vector<std::uint32_t> inputs(int srcType)
{
  std::vector<std::uint32_t> v;
  if (srcType == U8) {
    for (std::uint32_t i = 0; i < 256; ++i)
      v.push_back(i);
    return v;
  }
  if (srcType == U16) {
    for (std::uint32_t i = 0; i < 65536; ++i)
      v.push_back(i);
    return v;
  }
  auto addAround = [&v](double x, int ulps) {
    float f = float(x);
    for (int i = 0; i < ulps; ++i)
      f = std::nextafter(f, -1.0f);
    for (int i = -ulps; i <= ulps; ++i, f = std::nextafter(f, 2.0f))
      v.push_back(floatBits(f));
  };
  for (int k = 0; k <= 255; ++k) {
    addAround(k / 255.0, 1);
    addAround((k + 0.5) / 255.0, 3);
  }
  for (int k = 0; k <= 65535; ++k) {
    v.push_back(floatBits(float(k) * c16));
    addAround((k + 0.5) / 65535.0, 1);
  }
  // The float whose product with 255 is exactly 0.5 and the one just below
  // it, where adding 0.5 in single precision rounds up.
  v.push_back(floatBits(0.5f / 255.0f));
  v.push_back(floatBits(0.49999997f / 255.0f));
  std::mt19937 random(12);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int i = 0; i < 20000; ++i)
    v.push_back(floatBits(unit(random)));
  const float inf = std::numeric_limits<float>::infinity();
  for (float f : {-inf, -1.0f, -0.1f, -1e-30f, -0.0f, 1e-45f, 1e-38f, 1.0000001f, 1.5f, 2.0f, 1e30f, inf,
                  std::numeric_limits<float>::quiet_NaN()})
    v.push_back(floatBits(f));
  return v;
}

class RowConversion : public testing::TestWithParam<PairRow>
{
};

} // namespace

// Rows of every length that meets the converters differently (one element,
// a group less or more by one, a tile row, every remainder 0..15 after
// three groups, long rows of 4096 + r) walk over all inputs, each input
// landing in groups and remainders. Each length runs with both rows aligned
// and with both one element off, so the converters' unaligned form runs
// too. Each element must have its own path's value: with SSE2, elements in
// whole groups follow the group rule and the remainder the scalar formula;
// with the scalar path forced, all follow the formula.
TEST_P(RowConversion, BothPathsGiveTheFormulaForEveryInput)
{
  const PairRow& p = GetParam();
  const bool haveSimd = Orbel::DataStorage::cpuSimdLevel() >= 1;
  const std::vector<std::uint32_t> in = inputs(p.srcType);
  const int sb = bytesOf(p.srcType), db = bytesOf(p.dstType);
  for (bool forced : {false, true}) {
    ScalarForced scalar(forced);
    const bool simd = haveSimd && !forced;
    std::vector<int> lengths = {1, 15, 16, 17, 63, 64};
    for (int r = 0; r < 16; ++r) {
      lengths.push_back(48 + r);
      lengths.push_back(4096 + r);
    }
    for (int length : lengths)
      for (int offset : {0, 1}) {
        const bool longRow = length >= 4096;
        const int groupEnd = simd ? length / 16 * 16 : 0;
        const std::size_t r = std::size_t(length % 16);
        std::vector<unsigned char> src(std::size_t(length + offset) * sb + 16);
        std::vector<unsigned char> dst(std::size_t(length + offset) * db + 16);
        int wrong = 0;
        std::string first;
        // Shift the start with r so that every input also meets every
        // position of a row.
        for (std::size_t start = r; start < in.size() + r; start += std::size_t(length)) {
          for (int i = 0; i < length; ++i)
            store(src.data() + std::size_t(i + offset) * sb, sb, in[(start + std::size_t(i)) % in.size()]);
          std::memset(dst.data(), 0xA5, dst.size());
          unsigned char* d = dst.data() + std::size_t(offset) * db;
          const unsigned char* s = src.data() + std::size_t(offset) * sb;
          ASSERT_TRUE(p.load ? convertRowFromHost(d, s, p.dstType, p.srcType, length)
                             : convertRowToHost(d, s, p.dstType, p.srcType, length));
          for (int i = 0; i < length; ++i) {
            const std::uint32_t x = in[(start + std::size_t(i)) % in.size()];
            const std::uint32_t want = expected(p, x, i < groupEnd);
            const std::uint32_t got = load(d + std::size_t(i) * db, db);
            if (got != want && wrong++ == 0)
              first = "input bits " + std::to_string(x) + " at " + std::to_string(i) + ": " + std::to_string(got) +
                      ", want " + std::to_string(want);
          }
          // Nothing after the row is touched.
          for (std::size_t k = std::size_t(length + offset) * db; k < dst.size(); ++k)
            ASSERT_EQ(dst[k], 0xA5) << "written past the row of " << length;
          if (longRow && start > 4 * std::size_t(length))
            break; // long rows: a few are enough
        }
        EXPECT_EQ(wrong, 0) << (forced ? "scalar" : "simd") << ", length " << length << ", offset " << offset << ": "
                            << first;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(SimdPairs, RowConversion, testing::ValuesIn(kSimdPairs),
                         [](const testing::TestParamInfo<PairRow>& i) { return std::string(i.param.name); });

// Where the two rounding rules are meant to differ, each path keeps its
// own: the float whose product with 255 is exactly 0.5 stays 0 inside a
// group of 16 and becomes 1 in the remainder. The integer pairs and the
// float pairs everywhere else agree, so a row's result does not depend on
// where a sample falls.
TEST(GlueImageRowSimd, ExactHalvesRoundToEvenInGroupsAndUpInTheRemainder)
{
  if (Orbel::DataStorage::cpuSimdLevel() < 1)
    GTEST_SKIP() << "no SSE2";
  std::vector<float> row(17, 0.5f / 255.0f);
  ASSERT_EQ(float(double(row[0]) * 255.0), 0.5f);
  std::vector<std::uint8_t> out(17, 99);
  ASSERT_TRUE(convertRowFromHost(out.data(), row.data(), U8, F32, 17));
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(out[i], 0) << i;
  EXPECT_EQ(out[16], 1);
  std::fill(out.begin(), out.end(), 99);
  ASSERT_TRUE(convertRowToHost(out.data(), row.data(), U8, F32, 17));
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[16], 1);

  // 1.5 / 65535 times 65535 is 1.5: even 2 in a group, 2 by adding 0.5;
  // 2.5 / 65535: 2 in a group, 3 in the remainder.
  std::vector<float> half16(17, float(2.5 / 65535.0));
  ASSERT_EQ(float(double(half16[0]) * 65535.0), 2.5f);
  std::vector<std::uint16_t> out16(17, 99);
  ASSERT_TRUE(convertRowFromHost(out16.data(), half16.data(), U16, F32, 17));
  EXPECT_EQ(out16[0], 2);
  EXPECT_EQ(out16[16], 3);
}

}  // namespace file_GlueImageRowSimdTest
