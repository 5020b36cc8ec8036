// The separable modes against pixman's PDF operators, a second reading of
// the compositing formula: float planes over a grid of colour pairs at
// several alpha pairs, and every opaque 8-bit pair, on the kernel and on the
// scalar loops.

#include "BlendModeTestSupport.h"
#include "oracle/PixmanBlendOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace file_PixmanOracleTest {

using namespace BlendModeTest;

namespace {

struct ModeRow
{
  const char* name;
  CompositingFactory factory;
  pixman_op_t op;
  // The modes that divide by a difference of colours (1 - X) lose the last
  // bits of that difference where it is small, on both sides.
  double floatTolerance = 2.5e-7;
  // pixman's a8r8g8b8 burn and dodge round their integer quotient otherwise
  // than our float one, and its soft light rounds its byte its own way (a
  // quarter of the pairs): there an opaque byte may lie one step from
  // pixman's, and is then the nearest to 255 B(X1, X2) in double precision.
  double (*integerQuotientBlend)(double, double) = nullptr;
};

void PrintTo(const ModeRow& m, std::ostream* os)
{
  *os << m.name;
}

const ModeRow kModes[] = {
    {"Multiply", &createDataProcessing_multiply, PIXMAN_OP_MULTIPLY},
    {"Darken", &createDataProcessing_darken, PIXMAN_OP_DARKEN},
    {"Overlay", &createDataProcessing_overlay, PIXMAN_OP_OVERLAY},
    {"Lighten", &createDataProcessing_lighten, PIXMAN_OP_LIGHTEN},
    {"Screen", &createDataProcessing_screen, PIXMAN_OP_SCREEN},
    {"ColorBurn", &createDataProcessing_color_burn, PIXMAN_OP_COLOR_BURN, 2.5e-7, &colorBurnBlend},
    {"ColorDodge", &createDataProcessing_color_dodge, PIXMAN_OP_COLOR_DODGE, 3e-6, &colorDodgeBlend},
    {"SoftLight", &createDataProcessing_soft_light, PIXMAN_OP_SOFT_LIGHT, 2.5e-7, &softLightBlend},
    {"HardLight", &createDataProcessing_hard_light, PIXMAN_OP_HARD_LIGHT},
    {"Difference", &createDataProcessing_difference, PIXMAN_OP_DIFFERENCE},
    {"Exclusion", &createDataProcessing_exclusion, PIXMAN_OP_EXCLUSION},
};

const char* pathName(bool scalar)
{
  return scalar ? "scalar loops" : "kernel";
}

class PixmanOracle : public testing::TestWithParam<ModeRow>
{
};

// All colour pairs i / 255, j / 255 on float planes at (a1, a2) = (1, 1),
// (0.5, 0.5) and (1, 0.3): the stored colour within the mode's tolerance of
// pixman's PIXMAN_rgba_float composite divided by its alpha. The two group
// their sums differently and pixman does not stop at full scale, so they
// may differ in the last bits; the worst case measured, for the modes
// without a quotient of colours and both paths, is one float step above 1.0
// (1.2e-7, at (1, 0.3)). Color dodge's worst is 1.5e-6, at a blend colour of
// 254 / 255, where the divisor 1 - X2 keeps few bits.
TEST_P(PixmanOracle, FloatPlanesAgreeToTheLastBits)
{
  const ModeRow mode = GetParam();
  const float alphaPairs[][2] = {{1.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.3f}};
  for (const auto& alphas : alphaPairs) {
    std::vector<float> x1(65536), x2(65536), a1(65536, alphas[0]), a2(65536, alphas[1]);
    std::vector<BlendOracle::UnitPixel> pixels(65536);
    for (int i = 0; i < 65536; ++i) {
      x1[std::size_t(i)] = float(i >> 8) / 255.0f;
      x2[std::size_t(i)] = float(i & 255) / 255.0f;
      pixels[std::size_t(i)] = {x1[std::size_t(i)], alphas[0], x2[std::size_t(i)], alphas[1]};
    }
    const std::vector<float> want = BlendOracle::compositeFloat(mode.op, pixels);
    for (const bool scalar : {false, true}) {
      DataStorageTest::ScalarForced forced(scalar);
      BaseDataProcessing::ptr_t op = mode.factory(-3, -3, -3, -3, -3);
      const std::vector<float> got = compositePairs<float>(*op, x1, a1, x2, a2);
      double worst = 0.0;
      int worstAt = 0;
      for (int i = 0; i < 65536; ++i) {
        const double d = std::fabs(double(got[std::size_t(i)]) - double(want[std::size_t(i)]));
        if (!(d <= worst))
          worst = d, worstAt = i;
      }
      EXPECT_LE(worst, mode.floatTolerance)
          << mode.name << " (a1, a2) = (" << alphas[0] << ", " << alphas[1] << "), " << pathName(scalar)
          << ": at (" << (worstAt >> 8) << ", " << (worstAt & 255) << ") stored " << got[std::size_t(worstAt)]
          << ", pixman " << want[std::size_t(worstAt)];
    }
  }
}

// Every pair of opaque 8-bit colours into 8 bits equals pixman's a8r8g8b8
// composite exactly: for opaque pixels the modes' results never lie near a
// half step, so no rounding rule can tell the two apart. pixman's burn and
// dodge round an integer quotient of their own and its soft light its byte,
// so there ours is pixman's byte or one step from it, and then the
// formula's nearest.
TEST_P(PixmanOracle, OpaqueBytesEqualPixmanForEveryPair)
{
  const ModeRow mode = GetParam();
  const std::vector<std::uint8_t> x1 = pairHigh(), x2 = pairLow(), opaque = pairsOf(255);
  const std::vector<std::uint8_t> want = BlendOracle::compositeOpaque8(mode.op, x1, x2);
  for (const bool scalar : {false, true}) {
    DataStorageTest::ScalarForced forced(scalar);
    BaseDataProcessing::ptr_t op = mode.factory(-1, -1, -1, -1, -1);
    const std::vector<std::uint8_t> got = compositePairs<std::uint8_t>(*op, x1, opaque, x2, opaque);
    int faults = 0, nearer = 0;
    for (int i = 0; i < 65536 && faults < 5; ++i) {
      const int g = got[std::size_t(i)], w = want[std::size_t(i)];
      if (g == w)
        continue;
      if (mode.integerQuotientBlend && std::abs(g - w) == 1 &&
          std::fabs(g - 255.0 * mode.integerQuotientBlend((i >> 8) / 255.0, (i & 255) / 255.0)) <= 0.5 + 1e-6) {
        ++nearer;
        continue;
      }
      ++faults;
      ADD_FAILURE() << mode.name << ", " << pathName(scalar) << ": (" << (i >> 8) << ", " << (i & 255)
                    << ") stored " << g << ", pixman " << w;
    }
    RecordProperty(scalar ? "nearerThanPixmanScalar" : "nearerThanPixmanKernel", nearer);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PixmanOracle, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<ModeRow>& info) { return std::string(info.param.name); });

} // namespace

}  // namespace file_PixmanOracleTest
