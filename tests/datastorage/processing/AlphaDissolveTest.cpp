// The alpha dissolve operation: the threshold hash against the published
// thresholds, the scaled alpha per source type, classify, the coordinates of
// a piece of whole tile rows, and the fixed pattern through the driver.

#include "BasicOpsOracle.h"
#include "ProcessingTestSupport.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/DataProcessing_alpha_dissolve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace file_AlphaDissolveTest {

using namespace ProcessingTest;

namespace {

// The threshold written from its definition in 64-bit arithmetic, reduced to
// 32 bits where the definition wraps, as an oracle for the hash.
int oracleThreshold(std::int64_t seed, std::int64_t tile, std::int64_t i, std::int64_t b)
{
  auto wrap = [](std::int64_t v) { return std::int64_t(std::int32_t(std::uint32_t(std::uint64_t(v)))); };
  const std::int64_t d = wrap(seed * (23 * tile + 23));
  const std::int64_t h1 = (b + i) % 67 + 1;
  const std::int64_t e = wrap(wrap(wrap(h1 * 214013 + d + 2531011) * (i + 1)) * 16807);
  const std::int64_t h2 = wrap(wrap(wrap(d + wrap((i + 1) * 69069) + 5) * h1) * 16807);
  const std::int64_t mixed = wrap((e % 31 + h2 % 13) * wrap(e + h2));
  return int(std::uint64_t(mixed) & 0xFFFF);
}

std::uint32_t mixOf(int seed, int tile)
{
  return std::uint32_t(seed) * (23u * std::uint32_t(tile) + 23u);
}

} // namespace

TEST(AlphaDissolve, ThresholdsOfTheKnownBlocks)
{
  // Seed 1, tile 0, a 4 x 2 block: row countdown 2, then 1.
  const int first[] = {16548, 42840, 10928, 51968};
  const int second[] = {55198, 21972, 38710, 39672};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Detail::dissolveThreshold(mixOf(1, 0), std::uint32_t(i), 2), first[i]) << i;
    EXPECT_EQ(Detail::dissolveThreshold(mixOf(1, 0), std::uint32_t(i), 1), second[i]) << i;
  }
  const int tile5[] = {16407, 64121, 64275, 9483};
  const int seed7[] = {29260, 32912, 19172, 17444};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Detail::dissolveThreshold(mixOf(1, 5), std::uint32_t(i), 1), tile5[i]) << i;
    EXPECT_EQ(Detail::dissolveThreshold(mixOf(7, 0), std::uint32_t(i), 1), seed7[i]) << i;
  }
  // Everywhere else: the oracle, including wrapping seeds and far columns.
  for (int seed : {1, 7, -3, 2147483647})
    for (int tile : {0, 1, 63, 100000})
      for (int i : {0, 1, 66, 67, 133, 4095})
        for (int b : {1, 2, 64})
          ASSERT_EQ(Detail::dissolveThreshold(mixOf(seed, tile), std::uint32_t(i), std::uint32_t(b)),
                    oracleThreshold(seed, tile, i, b))
              << seed << " " << tile << " " << i << " " << b;
}

TEST(AlphaDissolve, KnownBlockOutputs)
{
  auto op = createDataProcessing_alpha_dissolve(-1, -1, 0);
  std::uint8_t src[128], dst[128] = {};
  const TileBlock block{4, 2};
  std::fill(std::begin(src), std::end(src), std::uint8_t(128));
  op->setParameter(1.0f);
  op->process(dst, src, &block, 0);
  const std::uint8_t full[] = {255, 0, 255, 0, 0, 255, 0, 0};
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(dst[(k / 4) * 64 + k % 4], full[k]) << k;
  // Opacity 200 and source 100: c = 78 x 257 = 20046.
  std::fill(std::begin(src), std::end(src), std::uint8_t(100));
  op->setParameter(200.0f / 255.0f);
  op->process(dst, src, &block, 0);
  const std::uint8_t part[] = {255, 0, 255, 0, 0, 0, 0, 0};
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(dst[(k / 4) * 64 + k % 4], part[k]) << k;
}

TEST(AlphaDissolve, WholeTileRowsComeAsOneRowWithCountdownOne)
{
  // A 64 x 3 piece arrives as 192 x 1: its element (5, 2) uses i = 133, b = 1.
  auto op = createDataProcessing_alpha_dissolve(-2, -2, 0);
  op->setParameter(1.0f);
  std::vector<std::uint16_t> src(192), dst(192);
  const int t = Detail::dissolveThreshold(mixOf(1, 9), 133, 1);
  for (std::uint16_t v : {std::uint16_t(t - 1), std::uint16_t(t)}) {
    src[133] = v;
    const TileBlock block{192, 1};
    op->process(dst.data(), src.data(), &block, 9);
    EXPECT_EQ(dst[133], v >= t ? 65535 : 0) << "source " << v << ", threshold " << t;
  }
}

TEST(AlphaDissolve, ScaledAlphaPerSourceType)
{
  // An element is on exactly when its scaled alpha c reaches the threshold:
  // a 1 x 1 block at tile 0 with seed 1 has the threshold 55198.
  const int t = Detail::dissolveThreshold(mixOf(1, 0), 0, 1);
  ASSERT_EQ(t, 55198);
  struct Row
  {
    ElementType src;
    float opacity;
    double value;
    bool on;
  };
  // 8-bit: 215 x 257 = 55255 (on), 214 x 257 = 54998 (off); at opacity 0.9
  // (o8 230) P8(230, 240) = 216 -> 55512 on, P8(230, 238) = 215 -> on, 237 ->
  // 214 off. 16-bit: 55198 on, 55197 off. Float: F16(v) and F16(v x o).
  const Row rows[] = {{-1, 1.0f, 215, true},          {-1, 1.0f, 214, false},
                      {-1, 0.9f, 238, true},          {-1, 0.9f, 237, false},
                      {-2, 1.0f, 55198, true},        {-2, 1.0f, 55197, false},
                      {-2, 0.5f, 65535, false},       {-3, 1.0f, 55198.0 / 65535.0, true},
                      {-3, 1.0f, 55197.0 / 65535.0, false}, {-3, 0.5f, 1.0, false},
                      {-3, 1.0f, 1.5, true},          {-3, 1.0f, std::nan(""), false}};
  for (const Row& r : rows) {
    auto op = createDataProcessing_alpha_dissolve(-3, r.src, 0);
    op->setParameter(r.opacity);
    std::uint32_t src = 0;
    float dst = -1.0f;
    BasicOpsOracle::writeElement(r.src, &src, 0, r.value);
    const TileBlock one{1, 1};
    op->process(&dst, &src, &one, 0);
    EXPECT_EQ(dst, r.on ? 1.0f : 0.0f) << r.src << " " << r.opacity << " " << r.value;
  }
}

TEST(AlphaDissolve, ParameterAndClassify)
{
  auto op8 = createDataProcessing_alpha_dissolve(-1, -1, 0);
  auto& d8 = dynamic_cast<DataProcessing_alpha_dissolve<-1, -1>&>(*op8);
  op8->setParameter(0.5f);
  EXPECT_EQ(d8.opacity(), 128);
  EXPECT_FALSE(op8->isTrivial());
  const std::uint8_t zero = 0, full = 255, mid = 77;
  EXPECT_EQ(op8->classify(&zero), 1);
  EXPECT_EQ(op8->classify(&full), 0);
  EXPECT_EQ(op8->classify(&mid), 0);
  EXPECT_EQ(op8->classify(nullptr), 0);
  op8->setParameter(1.5f);
  EXPECT_EQ(d8.opacity(), 255);
  EXPECT_EQ(op8->classify(&full), 1);
  op8->setParameter(-0.2f);
  EXPECT_EQ(d8.opacity(), 0);
  EXPECT_TRUE(op8->isTrivial());
  EXPECT_EQ(op8->classify(&mid), -1);
  EXPECT_EQ(op8->classify(nullptr), -1);
  op8->setParameter(std::nanf(""));
  EXPECT_EQ(d8.opacity(), 0);

  auto op16 = createDataProcessing_alpha_dissolve(-1, -2, 0);
  op16->setParameter(0.5f);
  EXPECT_EQ((dynamic_cast<DataProcessing_alpha_dissolve<-1, -2>&>(*op16).opacity()), 32768);
  auto opF = createDataProcessing_alpha_dissolve(-1, -3, 0);
  auto& dF = dynamic_cast<DataProcessing_alpha_dissolve<-1, -3>&>(*opF);
  opF->setParameter(0.25f);
  EXPECT_EQ(dF.opacity(), 0.25f);
  opF->setParameter(3.0f);
  EXPECT_EQ(dF.opacity(), 1.0f);
  const float negZero = -0.0f, one = 1.0f;
  EXPECT_EQ(opF->classify(&negZero), 1);
  EXPECT_EQ(opF->classify(&one), 1);
}

TEST(AlphaDissolveDriver, FixedPatternPerSeedAndTransparentOutside)
{
  DataChannel src(QSize(100, 80), -1);
  fillRandom(src, 21);
  const std::uint8_t zero = 0;
  src.fill(Rect(64, 0, 100, 64), &zero);
  auto run = [&](int seed, float opacity) {
    DataChannel dst(QSize(120, 90), -1);
    const std::uint8_t seven = 7;
    dst.fill(Rect(0, 0, 120, 90), &seven);
    auto op = createDataProcessing_alpha_dissolve(-1, -1, seed);
    op->setParameter(opacity);
    applyProcessing2(op.get(), target(&dst, {Rect(0, 0, 120, 90)}, true, 0), {&src, 0, 0});
    std::vector<std::uint8_t> out;
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 120; ++x)
        out.push_back(at<std::uint8_t>(dst, x, y));
    return out;
  };
  const std::vector<std::uint8_t> first = run(0, 0.8f);
  EXPECT_EQ(run(1, 0.8f), first) << "seed 0 keeps the default seed 1";
  EXPECT_NE(run(12345, 0.8f), first);
  int on = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) {
      const std::uint8_t v = first[std::size_t(y * 120 + x)];
      ASSERT_TRUE(v == 0 || v == 255) << x << ", " << y;
      if (x >= 100 || y >= 80 || (x >= 64 && y < 64)) {
        ASSERT_EQ(v, 0) << "outside the source or under its zero tile: " << x << ", " << y;
      }
      on += v == 255;
    }
  EXPECT_GT(on, 0);
  // Opacity 0: nothing is opaque.
  for (std::uint8_t v : run(1, 0.0f))
    ASSERT_EQ(v, 0);
}

}  // namespace file_AlphaDissolveTest
