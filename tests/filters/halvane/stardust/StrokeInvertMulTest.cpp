#include "filters/halvane/stardust/DataProcessing_invert_mul.h"

#include "datastorage/DataChannel.h"
#include "datastorage/processing/ApplyProcessing.h"
// The general inverted multiply lives in Orbel::DataStorage under the same
// name: both are visible here and never meet in a lookup.
#include "datastorage/processing/DataProcessing_invert_mul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace file_StrokeInvertMulTest {

using Orbel::RectList;
using Orbel::DataStorage::DataChannel;
using Rect = Orbel::Detail::RectT<int>;
using StrokeInvertMul = Orbel::Document::Filters::DataProcessing_invert_mul<float, unsigned short>;

namespace {

// The rule as written: t = trunc(B k) in float; (65535 - t) A / 65535.
float expected(float a, uint16_t b, float k) {
  const int t = int(float(b) * k);
  return float(65535 - t) * a / 65535.0f;
}

template <typename T>
std::vector<T> read(const DataChannel& c) {
  std::vector<T> v(size_t(c.width()) * c.height());
  Orbel::DataStorage::getData(c, Rect(0, 0, c.width(), c.height()), v.data(), uint32_t(c.width() * sizeof(T)));
  return v;
}

// Fills tile n with values from gen(x, y) through a write cursor.
template <typename T, typename Gen>
void writeTile(DataChannel& c, int tx, int ty, Gen gen) {
  DataChannel::TileReadWrite w(&c, c.tileNumber(tx, ty));
  T* data = reinterpret_cast<T*>(w.data());
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      data[y * 64 + x] = gen(tx * 64 + x, ty * 64 + y);
}

} // namespace

TEST(StrokeInvertMul, PlaneTypesAndStrength) {
  StrokeInvertMul op(0.25f);
  EXPECT_EQ(op.strength, 0.25f);
  EXPECT_EQ(op.rawParameter(), 0.0f);
  EXPECT_EQ(op.argType(0), -3);
  EXPECT_EQ(op.argType(1), -3);
  EXPECT_EQ(op.argType(2), -2);
  EXPECT_EQ(op.argType(3), 0);
  EXPECT_EQ(op.argType(-1), 0);
  EXPECT_FALSE(op.isTrivial());
}

TEST(StrokeInvertMul, ClassifySettlesUniformPieces) {
  const float a0 = 0.0f, aNeg0 = -0.0f, a5 = 0.5f;
  const uint16_t b0 = 0, bFull = 65535, bSome = 300;
  struct Row {
    const char* name;
    float k;
    const void* a;
    const void* b;
    int want;
  };
  const Row rows[] = {
      {"both uniform", 0.3f, &a5, &bSome, -1},
      {"both uniform, A zero", 1.0f, &a0, &bFull, -1},
      {"A uniform at 0", 0.3f, &a0, nullptr, 1},
      {"A uniform at -0", 0.3f, &aNeg0, nullptr, 1},
      {"B uniform at 0", 0.3f, nullptr, &b0, 1},
      {"B full at strength 1", 1.0f, nullptr, &bFull, -1},
      {"B full below strength 1", 0.99999994f, nullptr, &bFull, 0},
      {"B uniform, neither 0 nor full", 1.0f, nullptr, &bSome, 0},
      {"A uniform, not 0", 1.0f, &a5, nullptr, 0},
      {"nothing uniform", 1.0f, nullptr, nullptr, 0},
  };
  for (const Row& r : rows) {
    StrokeInvertMul op(r.k);
    EXPECT_EQ(op.classify(r.a, r.b), r.want) << r.name;
  }
}

TEST(StrokeInvertMul, ElementValues) {
  struct Row {
    const char* name;
    float a;
    uint16_t b;
    float k;
    float want;
  };
  const Row rows[] = {
      {"full coverage at strength 1", 0.7f, 65535, 1.0f, 0.0f},
      {"no coverage", 0.7f, 0, 1.0f, 0.7f},
      // t = 19660
      {"strength 0.3", 0.8f, 65535, 0.3f, 0.56000608f},
      {"one code at strength 1", 0.7f, 1, 1.0f, float(65534.0f * 0.7f) / 65535.0f},
      // t = 400
      {"40000 at 0.01", 0.9f, 40000, 0.01f, float(65135.0f * 0.9f) / 65535.0f},
      {"half strength", 1.0f, 65535, 0.5f, 32768.0f / 65535.0f},
  };
  for (const Row& r : rows)
    EXPECT_EQ(StrokeInvertMul::element(r.a, r.b, r.k), r.want) << r.name;
  EXPECT_NE(StrokeInvertMul::element(0.7f, 1, 1.0f), 0.7f) << "one code of coverage takes a little out";

  float dst[2 * 64] = {};
  float a[2 * 64];
  uint16_t b[2 * 64];
  for (int i = 0; i < 128; ++i) {
    a[i] = float(i) / 127.0f;
    b[i] = uint16_t(i * 511);
  }
  StrokeInvertMul op(0.6f);
  const Orbel::DataStorage::TileBlock block{5, 2};
  op.process(dst, a, b, &block, 0);
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 64; ++i)
      EXPECT_EQ(dst[r * 64 + i], i < 5 ? expected(a[r * 64 + i], b[r * 64 + i], 0.6f) : 0.0f) << r << "," << i;
}

TEST(StrokeInvertMul, ApplyOverARegionEqualsTheRulePerElement) {
  const int W = 300, H = 200; // 5 x 4 tiles, partial at the right and bottom
  for (float k : {1.0f, 0.3f}) {
    DataChannel A(QSize(W, H), -3), B(QSize(W, H), -2), dst(QSize(W, H), -3);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A: uniform 0, uniform 0.8 and random tiles; B: uniform 0, full and
    // random tiles, so that every classify case meets every other.
    for (int ty = 0; ty < 4; ++ty)
      for (int tx = 0; tx < 5; ++tx) {
        const Rect t(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64);
        const float av[] = {0.0f, 0.8f};
        if ((tx + ty) % 3 == 2)
          writeTile<float>(A, tx, ty, [&](int, int) { return unit(rng); });
        else
          A.fill(t, &av[(tx + ty) % 3]);
        const uint16_t bv[] = {0, 65535};
        if (tx % 3 == 2)
          writeTile<uint16_t>(B, tx, ty, [&](int, int) { return uint16_t(rng() % 65536); });
        else
          B.fill(t, &bv[tx % 3]);
      }
    const float before = 0.25f;
    dst.fill(Rect(0, 0, W, H), &before);

    Orbel::DataStorage::DataChannelTarget target;
    target.channel = &dst;
    target.region.add(Rect(10, 0, 290, 130));
    target.region.add(Rect(40, 140, 300, 200));
    StrokeInvertMul op(k);
    Orbel::DataStorage::applyProcessing3(&op, target, {&A, 0, 0}, {&B, 0, 0});

    const std::vector<float> a = read<float>(A), out = read<float>(dst);
    const std::vector<uint16_t> b = read<uint16_t>(B);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const size_t i = size_t(y) * W + x;
        const bool inside = target.region.intersects(Rect(x, y, x + 1, y + 1));
        const float want = inside ? expected(a[i], b[i], k) : before;
        ASSERT_EQ(out[i], want) << "k " << k << " at " << x << "," << y;
      }
    // Settled without per-element work: full coverage over A = 0.8 is one
    // computed value; at strength 1 over a varied A, uniform 0.
    float value = -1.0f;
    ASSERT_TRUE(dst.isTileUniform(dst.tileNumber(1, 0)));
    dst.tileUniformValue(dst.tileNumber(1, 0), &value);
    EXPECT_EQ(value, k == 1.0f ? 0.0f : 0.56000608f);
    if (k == 1.0f) {
      ASSERT_TRUE(dst.isTileUniform(dst.tileNumber(1, 1)));
      dst.tileUniformValue(dst.tileNumber(1, 1), &value);
      EXPECT_EQ(value, 0.0f);
    }
  }
}

}  // namespace file_StrokeInvertMulTest
