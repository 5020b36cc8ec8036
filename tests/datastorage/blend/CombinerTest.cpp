// The separable blend-mode template, told on Darken: the factory and the
// starting state, the opacity and its triviality, the classification of
// uniform pieces, the choice between the kernel and the scalar loops, every
// instance against a double-precision oracle, and a NaN opacity that keeps
// the base.

#include "BlendModeTestSupport.h"
#include "datastorage/UniformTilePool.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessing_darken.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

namespace file_CombinerTest {

using namespace BlendModeTest;
using DataStorageTest::LogCapture;

namespace {

const float kNaNf = std::numeric_limits<float>::quiet_NaN();

static_assert(std::is_same<decltype(&createDataProcessing_darken), CompositingFactory>::value,
              "createDataProcessing_darken has the compositing factories' signature");

TEST(CombinerFactory, EveryCombinationGivesItsInstanceWithTheStartingState)
{
  expectFactoryGivesEveryInstance<DataProcessing_darken>(
      &createDataProcessing_darken,
      [](const BaseDataProcessing& op, ElementType d, ElementType x1, ElementType x2, ElementType a2) {
        EXPECT_FALSE(op.isTrivial());
        const int want[] = {d, x1, x1, x2, a2};
        for (int i = 0; i < 5; ++i)
          EXPECT_EQ(op.argType(i), want[i]) << i;
        EXPECT_EQ(op.argType(5), 0);
        EXPECT_EQ(op.argType(6), 0);
        EXPECT_EQ(op.argType(-1), 0);
      });
}

TEST(CombinerFactory, UnsupportedCodeGivesNullAfterTheMessage)
{
  LogCapture log;
  EXPECT_FALSE(createDataProcessing_darken(-1, -1, -1, -1, -4));
  EXPECT_FALSE(createDataProcessing_darken(5, -2, -2, -3, -1));
  EXPECT_EQ(log.messages(), (QStringList{"critical: ( -1, -1, -1 ) unsupported parameters type\n",
                                         "critical: ( 5, -2, -3 ) unsupported parameters type\n"}));
  QLoggingCategory::setFilterRules(QStringLiteral("lib.ds.critical=false"));
  EXPECT_FALSE(createDataProcessing_darken(-1, -1, -1, -1, -4));
  QLoggingCategory::setFilterRules(QString());
  EXPECT_EQ(log.messages().size(), 2);
}

TEST(CombinerFactoryDeathTest, BaseColourAndAlphaOfDifferentTypesStop)
{
  EXPECT_DEATH(createDataProcessing_darken(-1, -1, -2, -1, -1), "Assert x1 channelType same as a1 channelType");
  // Tested before the codes themselves.
  EXPECT_DEATH(createDataProcessing_darken(9, -3, 7, -1, -1), "Assert x1 channelType same as a1 channelType");
}

struct OpacityRow
{
  const char* name;
  float value;
  float opacity; // compared bit for bit
};

class CombinerOpacity : public testing::TestWithParam<OpacityRow>
{
};

TEST_P(CombinerOpacity, RawValueKeptOpacityLimited)
{
  const OpacityRow r = GetParam();
  DataProcessing_darken<F32, F32, F32, F32, F32> op;
  op.setParameter(r.value);
  if (std::isnan(r.value))
    EXPECT_TRUE(std::isnan(op.rawParameter()));
  else
    EXPECT_EQ(std::signbit(op.rawParameter()), std::signbit(r.value));
  EXPECT_TRUE(op.rawParameter() == r.value || std::isnan(r.value));
  EXPECT_EQ(op.opacity(), r.opacity);
  EXPECT_EQ(std::signbit(op.opacity()), false) << "opacity " << op.opacity();
  EXPECT_EQ(op.isTrivial(), r.opacity == 0.0f);
  if (r.opacity == 0.0f) {
    // Settled whatever the inputs hold.
    const float v = 0.5f;
    EXPECT_EQ(op.classify(nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(op.classify(&v, &v, &v, &v), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, CombinerOpacity,
                         testing::Values(OpacityRow{"AboveOne", 1.5f, 1.0f},
                                         OpacityRow{"Infinity", std::numeric_limits<float>::infinity(), 1.0f},
                                         OpacityRow{"Half", 0.5f, 0.5f},
                                         OpacityRow{"JustBelowOne", 0.99999994f, 0.99999994f},
                                         OpacityRow{"Negative", -0.2f, 0.0f},
                                         OpacityRow{"NegativeZero", -0.0f, 0.0f},
                                         OpacityRow{"NaNCountsAsZero", kNaNf, 0.0f}),
                         [](const testing::TestParamInfo<OpacityRow>& info) { return std::string(info.param.name); });

// The zero test reads only a2's value, in a2's own type.
TEST(CombinerClassify, BlendAlphaZeroInItsOwnTypeAndUniformPieces)
{
  DataProcessing_darken<U8, U8, U8, U16, F32> fl;
  const std::uint8_t x1 = 7, a1 = 9;
  const std::uint16_t x2 = 3;
  const float zero = 0.0f, negZero = -0.0f, half = 0.5f;
  EXPECT_EQ(fl.classify(nullptr, nullptr, nullptr, &negZero), 1);
  EXPECT_EQ(fl.classify(nullptr, nullptr, nullptr, &zero), 1);
  EXPECT_EQ(fl.classify(nullptr, nullptr, nullptr, &kNaNf), 0);
  EXPECT_EQ(fl.classify(&x1, &a1, &x2, &kNaNf), -1);
  EXPECT_EQ(fl.classify(&x1, &a1, &x2, &half), -1);
  EXPECT_EQ(fl.classify(nullptr, &a1, &x2, &half), 0);
  EXPECT_EQ(fl.classify(&x1, &a1, nullptr, &half), 0);
  EXPECT_EQ(fl.classify(&x1, &a1, &x2, nullptr), 0);

  DataProcessing_darken<U8, U8, U8, U8, U16> word;
  const std::uint16_t w256 = 256, w0 = 0;
  EXPECT_EQ(word.classify(nullptr, nullptr, nullptr, &w256), 0);
  EXPECT_EQ(word.classify(nullptr, nullptr, nullptr, &w0), 1);

  DataProcessing_darken<U16, U16, U16, U8, U8> byte;
  const std::uint8_t b0 = 0, b1 = 1;
  EXPECT_EQ(byte.classify(nullptr, nullptr, nullptr, &b0), 1);
  EXPECT_EQ(byte.classify(nullptr, nullptr, nullptr, &b1), 0);
}

// A kernel tag that records its calls, to see which path process takes and
// what it hands the kernel.
struct RecordingFn
{
  struct Call
  {
    TileBlock block;
    bool inverted;
    const void* planes[5];
    float opacity;
  };
  static std::vector<Call>& calls()
  {
    static std::vector<Call> c;
    return c;
  }

  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void apply(const TileBlock* block, bool inverted, element_t<Dst>* dst, const element_t<X1>* x1,
                    const element_t<A1>* a1, float opacity, const element_t<X2>* x2, const element_t<A2>* a2)
  {
    calls().push_back({*block, inverted, {dst, x1, a1, x2, a2}, opacity});
  }
};

TEST(CombinerDispatch, KernelTakesWidePiecesOfSixteensElseTheScalarLoops)
{
  using Op = DataProcessing_combiner_fn<internalFuncDarken, RecordingFn, U8, U16, U16, F32, U8>;
  using NoKernel = DataProcessing_combiner_fn<internalFuncDarken, Simd::VoidFn, U8, U8, U8, U8, U8>;
  static_assert(Op::hasKernel && !NoKernel::hasKernel && DataProcessing_darken<U8, U8, U8, U8, U8>::hasKernel,
                "kernel tags");
  Op op;
  op.setParameter(1.5f);
  op.setInverted(true);
  std::vector<std::uint8_t> d(4096, 0xA5), a2(4096, 255);
  std::vector<std::uint16_t> x1(4096, 65535), a1(4096, 65535);
  std::vector<float> x2(4096, 0.0f);
  struct Case
  {
    TileBlock block;
    bool kernel;
  };
  const bool simd = cpuSimdLevel() > 0;
  for (const Case c : {Case{{1, 1}, false}, Case{{16, 1}, simd}, Case{{32, 2}, simd}, Case{{48, 64}, simd},
                       Case{{4096, 1}, simd}, Case{{24, 1}, false}, Case{{17, 3}, false}, Case{{0, 1}, false},
                       Case{{16, 0}, simd}}) {
    RecordingFn::calls().clear();
    std::fill(d.begin(), d.end(), 0xA5);
    op.process(d.data(), x1.data(), a1.data(), x2.data(), a2.data(), &c.block, 0);
    ASSERT_EQ(RecordingFn::calls().size(), c.kernel ? 1u : 0u) << c.block.width << " x " << c.block.rows;
    if (c.kernel) {
      const RecordingFn::Call& k = RecordingFn::calls()[0];
      EXPECT_EQ(k.block.width, c.block.width);
      EXPECT_EQ(k.block.rows, c.block.rows);
      EXPECT_TRUE(k.inverted);
      EXPECT_EQ(k.opacity, 1.0f) << "the clamped opacity, never the raw value";
      const void* want[] = {d.data(), x1.data(), a1.data(), x2.data(), a2.data()};
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(k.planes[i], want[i]) << "plane " << i;
      EXPECT_EQ(d[0], 0xA5);
    } else {
      // The scalar loops wrote exactly the block (inverted: max(1.0, 0.0) is white).
      for (int i = 0; i < 4096; ++i) {
        const bool inside = i % 64 < c.block.width && i / 64 < c.block.rows && c.block.width <= 64;
        const bool insideRow = c.block.rows == 1 && i < c.block.width;
        ASSERT_EQ(d[std::size_t(i)], inside || insideRow ? 255 : 0xA5) << i;
      }
    }
  }
  DataStorageTest::ScalarForced forced(true);
  RecordingFn::calls().clear();
  const TileBlock wide{64, 4};
  op.process(d.data(), x1.data(), a1.data(), x2.data(), a2.data(), &wide, 0);
  EXPECT_TRUE(RecordingFn::calls().empty()) << "the forced scalar path";
}

// The definition in double precision: unit values, the union alpha, the
// numerator S + A1 x A2' x min(X1, X2) and the quotient, or x1 where both
// alphas vanish; results rounded half up and saturated.
double toDst(ElementType d, double q)
{
  if (d == F32)
    return q;
  return std::min(fullScaleOf(d), std::max(0.0, std::floor(q * fullScaleOf(d) + 0.5)));
}

// x1, a1, x2 and a2 as unit values.
double darkenOracle(ElementType d, double x1, double a1, double x2, double a2, double op, bool inverted)
{
  const double A1 = a1, A2 = a2 * op, F = A1 + A2 - A1 * A2;
  const double c1 = inverted ? 1.0 - x1 : x1, c2 = inverted ? 1.0 - x2 : x2;
  double r;
  if (F == 0.0) {
    r = toDst(d, c1);
  } else {
    const double N = (1 - A1) * c2 * A2 + (1 - A2) * c1 * A1 + A1 * A2 * std::min(c1, c2);
    r = N >= F ? fullScaleOf(d) : toDst(d, N / F);
  }
  return inverted ? fullScaleOf(d) - r : r;
}

// Every instance, both flags, several opacities, blocks of several rows:
// each element within one step of its destination's scale of the oracle
// (the oracle rounds once, the loops after every float operation).
TEST(CombinerInstances, EveryInstanceFollowsTheDefinition)
{
  expectEveryInstanceFollows<DataProcessing_darken>(&darkenOracle, 1000,
                                                    {TileBlock{64, 64}, TileBlock{13, 5}, TileBlock{4096, 1}}, 2e-6);
}

// A NaN opacity leaves the base: the operation is trivial and every piece
// takes x1, also where the computed path would have given full scale.
TEST(CombinerOpacityDriver, NaNOpacityKeepsTheBase)
{
  const QSize size(128, 64);
  DataChannel x1(size, U8), a1(size, U8), x2(size, U8), a2(size, U8), d(size, U8);
  for (DataChannel* c : {&x1, &a1, &x2, &a2}) {
    std::mt19937 rng(unsigned(c->width() + reinterpret_cast<std::uintptr_t>(c) % 97));
    for (int n = 0; n < c->tileCount(); ++n) {
      DataChannel::TileReadWrite w(c, n);
      for (int i = 0; i < 4096; ++i)
        w.data()[i] = std::uint8_t(rng());
    }
  }
  const std::uint8_t zero = 0;
  a1.fill(Rect(0, 0, 64, 64), &zero); // both alphas 0 in the first tile
  a2.fill(Rect(0, 0, 64, 64), &zero);
  BaseDataProcessing::ptr_t op = createDataProcessing_darken(U8, U8, U8, U8, U8);
  op->setParameter(kNaNf);
  EXPECT_TRUE(op->isTrivial());
  DataChannelTarget t;
  t.channel = &d;
  t.region.add(Rect(0, 0, 128, 64));
  applyProcessing5(op.get(), t, {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) {
      DataChannel::TileReadOnly rd(&d, d.tileNumber(x >> 6, 0)), r1(&x1, x1.tileNumber(x >> 6, 0));
      ASSERT_EQ(rd.data()[d.elementOffset(x, y)], r1.data()[x1.elementOffset(x, y)]) << x << ", " << y;
    }
}


// A computed whole tile whose elements all came out equal becomes the
// pool's tile of that value, on the kernel (whose aligned stores stream
// past the cache) and on the scalar loops, into every destination type: a
// transparent base under an opaque uniform blend colour gives that colour
// over a base colour that varies.
TEST(CombinerDriver, ComputedUniformTileBecomesThePoolTile)
{
  const QSize size(128, 64);
  DataChannel x1(size, U8), a1(size, U8), x2(size, U8), a2(size, U8);
  std::mt19937 rng(5);
  for (int n = 0; n < x1.tileCount(); ++n) {
    DataChannel::TileReadWrite w(&x1, n);
    for (int i = 0; i < 4096; ++i)
      w.data()[i] = std::uint8_t(rng());
  }
  const std::uint8_t v100 = 100, v255 = 255;
  x2.fill(Rect(0, 0, 128, 64), &v100);
  a2.fill(Rect(0, 0, 128, 64), &v255);
  for (const bool forced : {false, true})
    for (const ElementType type : {U8, U16, F32}) {
      SCOPED_TRACE(testing::Message() << "type " << type << (forced ? ", scalar loops" : ", kernel"));
      DataStorageTest::ScalarForced scope(forced);
      DataChannel d(size, type);
      BaseDataProcessing::ptr_t op = createDataProcessing_darken(type, U8, U8, U8, U8);
      DataChannelTarget t;
      t.channel = &d;
      t.region.add(Rect(0, 0, 128, 64));
      applyProcessing5(op.get(), t, {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
      std::uint32_t value = 0;
      {
        DataChannel::TileReadOnly r(&d, 0);
        std::memcpy(&value, r.data(), std::size_t(d.elementSize()));
      }
      std::uint32_t expected = 100;
      if (type == U16)
        expected = 100 * 257;
      else if (type == F32) {
        const float f = 100.0f * (1.0f / 255.0f);
        std::memcpy(&expected, &f, 4);
      }
      EXPECT_EQ(value, expected);
      for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(d.isTileUniform(n)) << n;
        DataChannel::TileRef pooled;
        UniformTilePool::instance()->assign(pooled, d.elementSize(), &value);
        EXPECT_EQ(DataChannel::TileReadOnly(&d, n).tile(), pooled.get()) << n;
      }
    }
}

} // namespace

// The branch-free limit of the blend values (Linear burn, Linear light, Lab
// plus) against the comparisons it replaces, on every float bit pattern:
// the same bits, NaNs and -0.0 included.
TEST(CombinerLimits, UnitLimitEqualsTheComparisonsOnEveryFloat)
{
  std::uint64_t differing = 0;
  std::uint32_t first = 0;
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; ++bits) {
    float v;
    const std::uint32_t b32 = std::uint32_t(bits);
    std::memcpy(&v, &b32, 4);
    const float want = v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
    const float got = unitLimit(v);
    if (std::memcmp(&want, &got, 4) != 0 && differing++ == 0)
      first = b32;
  }
  EXPECT_EQ(differing, 0u) << "first at bits " << std::hex << first;
}

}  // namespace file_CombinerTest
