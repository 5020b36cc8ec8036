// Multiply through the driver: the factory, the table of pixels with their
// expected results on each path (one pixel per row, in small channels of the
// row's types), the kernel against the scalar loops on random rows of every
// instance, a kept pixel alone and in an all-transparent group, and the
// destination being the base colour channel itself, as the light-effect
// engine composites onto its base image.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_multiply.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

namespace file_blend_MultiplyTest {

using namespace BlendModeTest;

namespace {

constexpr auto M = &createDataProcessing_multiply;

static_assert(std::is_same<decltype(&createDataProcessing_multiply), CompositingFactory>::value,
              "createDataProcessing_multiply has the compositing factories' signature");

// The factory gives the Multiply instance of every combination (not another
// mode's), in the starting state, and refuses what the other compositing
// factories refuse.
TEST(MultiplyFactory, EveryCombinationGivesItsMultiplyInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_multiply>(&createDataProcessing_multiply);
  expectRefused(&createDataProcessing_multiply, -1, -1, -1, -1, -4,
                "critical: ( -1, -1, -1 ) unsupported parameters type\n");
}

TEST(MultiplyFactoryDeathTest, BaseColourAndAlphaOfDifferentTypesStop)
{
  EXPECT_DEATH(createDataProcessing_multiply(-1, -1, -2, -1, -1), "Assert x1 channelType same as a1 channelType");
}

HALVANE_BLEND_MODE_TABLE(MultiplyTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, MultiplyTable, testing::Values(
    Row{"Opaque", M, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 78, Path::Both},
    Row{"Opaque_HalfOpacity", M, U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 139, Path::Both},
    Row{"Opaque_Inverted", M, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 222, Path::Both},
    Row{"HalfAlphas", M, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 126, Path::Both},
    Row{"Opaque_Halves", M, U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 64, Path::Both},
    Row{"Opaque_NearWhite", M, U8, U8, U8, U8, 254, 255, 254, 255, 1.0f, false, 253, Path::Both},
    Row{"Opaque_NearBlack", M, U8, U8, U8, U8, 1, 255, 1, 255, 1.0f, false, 0, Path::Both},
    Row{"Opaque_White", M, U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 255, Path::Both},
    Row{"WhiteBase_ShowsBlend", M, U8, U8, U8, U8, 255, 255, 77, 255, 1.0f, false, 77, Path::Both},
    Row{"BlackBase_GivesBlack", M, U8, U8, U8, U8, 0, 255, 77, 255, 1.0f, false, 0, Path::Both},
    Row{"TransparentBase_ShowsBlend", M, U8, U8, U8, U8, 200, 0, 77, 255, 1.0f, false, 77, Path::Both},
    Row{"TransparentBlend_KeepsBase", M, U8, U8, U8, U8, 200, 255, 77, 0, 1.0f, false, 200, Path::Both},
    Row{"BothTransparent_KeepsBase", M, U8, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 200, Path::Both},
    // (N / F) x 255 exactly 0.5: the scalar loops round half up, the kernel to even.
    Row{"TieAtHalf_Scalar", M, U8, U8, U8, U8, 1, 255, 0, 255, 0.5f, false, 1, Path::Scalar},
    Row{"TieAtHalf_Kernel", M, U8, U8, U8, U8, 1, 255, 0, 255, 0.5f, false, 0, Path::Kernel},
    Row{"TieInverted_Scalar", M, U8, U8, U8, U8, 254, 255, 255, 255, 0.5f, Inv, 254, Path::Scalar},
    Row{"TieInverted_Kernel", M, U8, U8, U8, U8, 254, 255, 255, 255, 0.5f, Inv, 255, Path::Kernel},
    // Float samples are not clamped before compositing; the result saturates.
    Row{"FloatNegativeBlend", M, U8, F32, F32, F32, 0.8, 1.0, -0.5, 1.0, 1.0f, false, 0, Path::Both},
    Row{"FloatBaseAboveOne", M, U8, F32, F32, F32, 1.5, 1.0, 0.5, 1.0, 1.0f, false, 191, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, MultiplyTable, testing::Values(
    Row{"U16_Opaque", M, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, false, 18311, Path::Both},
    Row{"U16_HalfOpacity", M, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 0.5f, false, 29155, Path::Both},
    Row{"U16_HalfBaseAlpha", M, U16, U16, U16, U16, 40000, 32768, 30000, 65535, 1.0f, false, 24155, Path::Both},
    Row{"U16_Inverted", M, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, Inv, 51689, Path::Both},
    Row{"U16_WhiteBlendKeepsBase", M, U16, U16, U16, U16, 40000, 65535, 65535, 65535, 1.0f, false, 40000, Path::Both},
    Row{"U16_TransparentBase", M, U16, U16, U16, U16, 12345, 0, 30000, 32768, 0.5f, false, 30000, Path::Both},
    // (N / F) x 65535 = 16370.5 exactly.
    Row{"U16_Tie_Scalar", M, U16, U16, U16, U16, 21827, 65535, 49152, 65535, 1.0f, false, 16371, Path::Scalar},
    Row{"U16_Tie_Kernel", M, U16, U16, U16, U16, 21827, 65535, 49152, 65535, 1.0f, false, 16370, Path::Kernel},
    Row{"U8_Opaque", M, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 20157, Path::Both},
    Row{"U8_Halves", M, U16, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 16513, Path::Both},
    Row{"U8_Halves_Inverted", M, U16, U8, U8, U8, 128, 255, 128, 255, 1.0f, Inv, 49279, Path::Both},
    Row{"U8_Halves_HalfOpacity", M, U16, U8, U8, U8, 128, 255, 128, 255, 0.5f, false, 24704, Path::Both},
    // 32702.5 exactly.
    Row{"U8_Tie_Scalar", M, U16, U8, U8, U8, 169, 255, 192, 255, 1.0f, false, 32703, Path::Scalar},
    Row{"U8_Tie_Kernel", M, U16, U8, U8, U8, 169, 255, 192, 255, 1.0f, false, 32702, Path::Kernel},
    Row{"Float_Halves", M, U16, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 16384, Path::Both},
    Row{"Float_Halves_Inverted", M, U16, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, Inv, 49151, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, MultiplyTable, testing::Values(
    Row{"U8_Opaque", M, F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 0.307574064, Path::Both},
    Row{"U8_Opaque_HalfOpacity", M, F32, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 0.545943916, Path::Both},
    Row{"U8_Opaque_Inverted", M, F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 0.868896544, Path::Both},
    Row{"U8_BothTransparent", M, F32, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 0.784313798, Path::Both},
    Row{"U8_BothTransparent_Inverted", M, F32, U8, U8, U8, 200, 0, 100, 0, 1.0f, Inv, 0.784313679, Path::Both},
    // The mode term is the product of the premultiplied colours, not
    // (A1 x A2') x (X1 x X2) (0.0478473455 here).
    Row{"ProductOfPremultipliedColours", M, F32, U8, U8, U8, 2, 200, 55, 255, 1.0f, false, 0.0478473492, Path::Both},
    Row{"Float_HalfBaseAlpha_HalfOpacity", M, F32, F32, F32, F32, 0.5, 0.5, 0.5, 1.0, 0.5f, false, 0.416666657, Path::Both},
    Row{"Float_HalfAlphas", M, F32, F32, F32, F32, 0.5, 0.5, 0.5, 0.5, 1.0f, false, 0.416666657, Path::Both},
    Row{"Float_Opaque", M, F32, F32, F32, F32, 0.8, 1.0, 0.5, 1.0, 1.0f, false, 0.4, Path::Both},
    Row{"Float_White_Inverted", M, F32, F32, F32, F32, 1.0, 1.0, 1.0, 1.0, 1.0f, Inv, 1.0, Path::Both},
    // Float samples outside 0..1 are stored as they come out.
    Row{"Float_NegativeBlend", M, F32, F32, F32, F32, 0.8, 1.0, -0.5, 1.0, 1.0f, false, -0.4, Path::Both},
    Row{"Float_BaseAboveOne", M, F32, F32, F32, F32, 1.5, 1.0, 0.5, 1.0, 1.0f, false, 0.75, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula with
// B(X1, X2) = X1 x X2.
TEST(MultiplyPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_multiply>([](double u, double v) { return u * v; }, 4612);
}

// A pixel whose alphas are both 0 keeps its base colour, inverted or not,
// whether it is the only such lane of its group or the whole group of 16
// is transparent (the kernel stores such a group without computing it).
TEST(MultiplyKept, LoneLaneAndTransparentGroupAlike)
{
  for (const bool inverted : {false, true}) {
    const float want = inverted ? 0.784313679f : 0.784313798f;
    for (const bool lone : {true, false}) {
      DataStorageTest::ScalarForced kernel(false);
      DataProcessing_multiply<F32, U8, U8, U8, U8> op;
      op.setInverted(inverted);
      std::uint8_t x1[16], a1[16], x2[16], a2[16];
      float dst[16];
      for (int i = 0; i < 16; ++i) {
        const bool pixel = !lone || i == 5;
        x1[i] = pixel ? 200 : std::uint8_t(i * 11);
        x2[i] = pixel ? 100 : std::uint8_t(i * 7);
        a1[i] = pixel ? 0 : 255;
        a2[i] = pixel ? 0 : std::uint8_t(i * 16);
      }
      const TileBlock block{16, 1};
      op.process(dst, x1, a1, x2, a2, &block, 0);
      EXPECT_EQ(dst[5], want) << (lone ? "lone lane" : "transparent group") << (inverted ? ", inverted" : "");
    }
  }
}

// Random samples in a channel of the size, some tiles uniform (the driver
// then classifies instead of processing).
DataChannel randomChannel(ElementType type, const QSize& size, std::mt19937& rng, bool alpha)
{
  DataChannel c(size, type);
  for (int n = 0; n < c.tileCount(); ++n) {
    const unsigned kind = rng() % 6;
    if (alpha && kind == 0)
      continue; // uniformly 0
    DataChannel::TileReadWrite w(&c, n);
    for (int i = 0; i < DataChannel::TileElements; ++i) {
      // A uniform tile of one value, else a value per element; alphas get 0
      // and full scale often, so transparent groups and opaque pixels occur.
      const unsigned r = kind == 1 ? 77u : unsigned(rng());
      const unsigned pick = alpha ? r % 4 : 3;
      unsigned char* p = w.data() + std::size_t(i) * std::size_t(c.elementSize());
      if (type == F32) {
        const float v = pick == 0 ? 0.0f : pick == 1 ? 1.0f : float(r % 10001u) / 10000.0f;
        std::memcpy(p, &v, 4);
      } else if (type == U16) {
        const std::uint16_t v = pick == 0 ? 0 : pick == 1 ? 65535 : std::uint16_t(r);
        std::memcpy(p, &v, 2);
      } else {
        *p = pick == 0 ? 0 : pick == 1 ? 255 : std::uint8_t(r);
      }
    }
  }
  return c;
}

std::vector<DataChannel::Tile*> tilesOf(const DataChannel& c)
{
  std::vector<DataChannel::Tile*> tiles;
  for (int n = 0; n < c.tileCount(); ++n)
    tiles.push_back(DataChannel::TileReadOnly(&c, n).tile());
  return tiles;
}

// The light-effect engine composites onto its base image: the destination
// is the x1 channel itself. Over whole, edge and uniform tiles (kernel,
// scalar loops and classification alike) that gives what a separate
// destination gets; at opacity 0 every tile stays the very tile it was.
TEST(MultiplyInPlace, DestinationOnTheBaseColourChannel)
{
  const QSize size(64 * 3 + 24, 64 + 17);
  const Rect all(0, 0, size.width(), size.height());
  std::mt19937 rng(4601);
  for (const ElementType t : {U8, U16, F32}) {
    const DataChannel x1 = randomChannel(t, size, rng, false), a1 = randomChannel(t, size, rng, true),
                      x2 = randomChannel(U8, size, rng, false), a2 = randomChannel(U8, size, rng, true);
    for (const float opacity : {1.0f, 0.6f}) {
      BaseDataProcessing::ptr_t op = createDataProcessing_multiply(t, t, t, U8, U8);
      op->setParameter(opacity);
      DataChannel separate(size, t);
      DataChannelTarget to;
      to.channel = &separate;
      to.region.add(all);
      applyProcessing5(op.get(), to, {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});

      DataChannel base(x1);
      to.channel = &base;
      applyProcessing5(op.get(), to, {&base, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
      for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
          const int n = base.tileNumber(x >> 6, y >> 6);
          DataChannel::TileReadOnly got(&base, n), want(&separate, n);
          ASSERT_EQ(std::memcmp(got.data() + base.elementOffset(x, y), want.data() + base.elementOffset(x, y),
                                std::size_t(base.elementSize())),
                    0)
              << "type " << t << " opacity " << opacity << " at " << x << ", " << y;
        }
    }

    // Opacity 0: nothing is written, so no tile is copied away from the
    // channel that still shares it.
    BaseDataProcessing::ptr_t op = createDataProcessing_multiply(t, t, t, U8, U8);
    op->setParameter(0.0f);
    DataChannel base(x1);
    DataChannelTarget to;
    to.channel = &base;
    to.region.add(all);
    applyProcessing5(op.get(), to, {&base, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
    EXPECT_EQ(tilesOf(base), tilesOf(x1)) << "type " << t;
  }
}

} // namespace

}  // namespace file_blend_MultiplyTest
