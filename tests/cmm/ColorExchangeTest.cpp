// The colour value: constructors, pixel format, the copy into pixels of the
// same model, the pixel constructor and equality.

#include "datastorage/ColorExchange.h"
#include "datastorage/ColorFormatFromPixelFormat.h"
#include "cmm/cManagerCMM_Profile.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace file_ColorExchangeTest {

using namespace Orbel::DataStorage;
namespace Ids = ChannelIds;

namespace {

PixelFormat formatOf(std::initializer_list<PixelFormat::Pair> pairs)
{
  std::vector<PixelFormat::Pair> list(pairs);
  list.push_back({-1, 0});
  return PixelFormat(list.data());
}

} // namespace

TEST(ColorExchangeTest, ConstructorsAndFormats)
{
  const ColorExchange black(ColorModelRGB);
  EXPECT_EQ(black.channel, 0);
  EXPECT_FALSE(black.profile);
  const float expected[5] = {0, 0, 0, 1, 0};
  EXPECT_EQ(std::memcmp(black.values, expected, sizeof expected), 0);

  const ColorExchange fromQt(QColor(255, 0, 51, 128));
  EXPECT_EQ(fromQt.colorModel, ColorModelRGB);
  EXPECT_EQ(fromQt.values[0], 1.0f);
  EXPECT_EQ(fromQt.values[2], float(51.0 / 255.0));
  EXPECT_EQ(fromQt.values[3], float(128.0 / 255.0));
  EXPECT_EQ(fromQt.values[4], 0.0f);

  EXPECT_EQ(ColorExchange(ColorModelGray).pixelFormat(), PixelFormat(ChannelSet(0x2002), ElementTypes::Float32));
  EXPECT_EQ(ColorExchange(ColorModelCMYK).pixelFormat(), PixelFormat(ChannelSet(0x21e0), ElementTypes::Float32));
  EXPECT_EQ(ColorExchange(ColorModelLab).pixelFormat(), PixelFormat(ChannelSet(0x2e00), ElementTypes::Float32));
  EXPECT_EQ(ColorExchange(ColorModelIndexed).pixelFormat(), PixelFormat(ChannelSet(0x1000), ElementTypes::Float32));
  ColorExchange mask(ColorModelNone);
  mask.channel = Ids::Mask;
  EXPECT_EQ(mask.pixelFormat(), PixelFormat(ChannelSet(1u << Ids::Mask), ElementTypes::Float32));

  ColorExchange a(QColor(10, 20, 30));
  ColorExchange b(ColorModelGray);
  b.profile = DefaultProfile(ColorModelGray);
  ASSERT_TRUE(b.profile);
  a.swap(b);
  EXPECT_EQ(a.colorModel, ColorModelGray);
  EXPECT_TRUE(a.profile);
  EXPECT_EQ(b.colorModel, ColorModelRGB);
  EXPECT_FALSE(b.profile);
  EXPECT_EQ(b.values[1], float(20.0 / 255.0));
}

TEST(ColorExchangeTest, PixelConstructor)
{
  // Red and Alpha only: green and blue 0.
  const uint8_t ra[2] = {255, 51};
  const ColorExchange c(formatOf({{Ids::Red, -1}, {Ids::Alpha, -1}}), {}, ra);
  EXPECT_EQ(c.colorModel, ColorModelRGB);
  EXPECT_EQ(c.values[0], 1.0f);
  EXPECT_EQ(c.values[1], 0.0f);
  EXPECT_EQ(c.values[2], 0.0f);
  EXPECT_EQ(c.values[3], 51.0f * (1.0f / 255.0f));

  // 16-bit Lab without alpha: alpha 1.
  const uint16_t lab[3] = {65535, 0, 32768};
  const ColorExchange l(PixelFormat(ChannelSets::LabModel, ElementTypes::UInt16), {}, lab);
  EXPECT_EQ(l.colorModel, ColorModelLab);
  EXPECT_EQ(l.values[0], 1.0f);
  EXPECT_EQ(l.values[2], 32768.0f * (1.0f / 65535.0f));
  EXPECT_EQ(l.values[3], 1.0f);

  // A mask channel alone: model 0 on that channel; none of 13-16: 32.
  const float m = 0.25f;
  const ColorExchange mask(formatOf({{Ids::Mask, -3}}), DefaultProfile(ColorModelRGB), &m);
  EXPECT_EQ(mask.colorModel, ColorModelNone);
  EXPECT_EQ(mask.channel, Ids::Mask);
  EXPECT_FALSE(mask.profile);
  EXPECT_EQ(mask.values[0], 0.25f);
  EXPECT_EQ(mask.values[1], 1.0f);
  EXPECT_EQ(ColorExchange(formatOf({{20, -1}}), {}, nullptr).channel, 32);

  // Mixed colour sets have no model; a null pixel gives opaque zeros.
  EXPECT_EQ(ColorExchange(formatOf({{Ids::Gray, -1}, {Ids::Red, -1}}), {}, nullptr).colorModel, ColorModelNone);
  const ColorExchange empty(PixelFormat(ChannelSets::CMYKModel, ElementTypes::UInt8), {}, nullptr);
  EXPECT_EQ(empty.colorModel, ColorModelCMYK);
  EXPECT_EQ(empty.values[3], 1.0f);
}

struct CopyRow
{
  const char* name;
  ElementType type;
  double full;
};

class ColorExchangeCopy : public testing::TestWithParam<CopyRow>
{
};

// Same model, no profiles: channels copied by id, absent ones 0 (colour) or
// full (alpha-like), rounding v x full + 0.5 truncated.
TEST_P(ColorExchangeCopy, ByChannelId)
{
  const CopyRow row = GetParam();
  ColorExchange c(ColorModelRGB);
  c.values[0] = 1.0f;
  c.values[1] = 0.3f;
  c.values[2] = 0.0f;
  c.values[3] = 0.5f;
  const PixelFormat target = formatOf({{Ids::Blue, row.type}, {Ids::Red, row.type}, {Ids::Mask, row.type}});
  unsigned char pixel[32];
  std::memset(pixel, 0xAB, sizeof pixel);
  c.toPixel(target, {}, pixel);
  const auto readIn = [&](const PixelFormat& f, int i) {
    double v = 0;
    if (row.type == ElementTypes::UInt8)
      v = pixel[f.offsets[i]];
    if (row.type == ElementTypes::UInt16) {
      uint16_t e;
      std::memcpy(&e, pixel + f.offsets[i], 2);
      v = e;
    }
    if (row.type == ElementTypes::Float32) {
      float e;
      std::memcpy(&e, pixel + f.offsets[i], 4);
      v = e;
    }
    return v;
  };
  const auto read = [&](int i) { return readIn(target, i); };
  const auto rounded = [&](double v) { return row.type == ElementTypes::Float32 ? double(float(v)) : std::floor(v * row.full + 0.5); };
  EXPECT_EQ(read(target.indexOf(Ids::Red)), rounded(1.0));
  EXPECT_EQ(read(target.indexOf(Ids::Blue)), 0.0);
  EXPECT_EQ(read(target.indexOf(Ids::Mask)), row.type == ElementTypes::Float32 ? 1.0 : row.full);

  const PixelFormat rgba = PixelFormat(ChannelSets::RGBA, row.type);
  c.toPixel(rgba, {}, pixel);
  const auto readRgba = [&](int i) { return readIn(rgba, i); };
  if (row.type != ElementTypes::Float32) {
    EXPECT_EQ(readRgba(1), std::floor(double(0.3f * float(row.full) + 0.5f)));
    EXPECT_EQ(readRgba(3), std::floor(0.5 * row.full + 0.5));
  } else {
    EXPECT_EQ(readRgba(1), double(0.3f));
  }
}

INSTANTIATE_TEST_SUITE_P(Types, ColorExchangeCopy,
                         testing::Values(CopyRow{"U8", ElementTypes::UInt8, 255.0},
                                         CopyRow{"U16", ElementTypes::UInt16, 65535.0},
                                         CopyRow{"Float", ElementTypes::Float32, 1.0}),
                         [](const testing::TestParamInfo<CopyRow>& info) { return info.param.name; });

TEST(ColorExchangeTest, CopyWritesNothingForDoubleAndSingleChannelRules)
{
  const ColorExchange white{QColor(Qt::white)};
  double pixel[4] = {-1, -1, -1, -1};
  white.toPixel(PixelFormat(ChannelSets::RGBA, ElementTypes::Float64), {}, pixel);
  for (double v : pixel)
    EXPECT_EQ(v, -1.0);

  // A single-channel value: into Gray with the extras full, or into the
  // extras of a target without colour.
  ColorExchange mask(ColorModelNone);
  mask.channel = Ids::Mask;
  mask.values[0] = 0.2f;
  uint8_t ga[2] = {7, 7};
  mask.toPixel(formatOf({{Ids::Gray, -1}, {Ids::Alpha, -1}}), {}, ga);
  EXPECT_EQ(ga[0], 51);
  EXPECT_EQ(ga[1], 255);
  uint8_t extras[2] = {7, 7};
  mask.toPixel(formatOf({{Ids::Alpha, -1}, {Ids::Selection, -1}}), {}, extras);
  EXPECT_EQ(extras[0], 51);
  EXPECT_EQ(extras[1], 51);
}

TEST(ColorExchangeTest, Equality)
{
  ColorExchange a(QColor(10, 20, 30, 40));
  ColorExchange b = a;
  EXPECT_TRUE(a.isEqual(b, false));
  b.values[3] = 0.5f;
  EXPECT_FALSE(a.isEqual(b, false));
  EXPECT_TRUE(a.isEqual(b, true));
  // The fifth value does not count for RGB.
  b = a;
  b.values[4] = 0.7f;
  EXPECT_TRUE(a.isEqual(b, false));
  b.values[0] = std::nanf("");
  EXPECT_FALSE(b.isEqual(b, false));

  ColorExchange i1(ColorModelIndexed);
  EXPECT_FALSE(i1.isEqual(i1, false));

  // A missing profile stands for the model's default, not for any other.
  ColorExchange g1(ColorModelGray);
  ColorExchange g2 = g1;
  g2.profile = DefaultProfile(ColorModelGray);
  EXPECT_TRUE(g1.isEqual(g2, false));
  EXPECT_TRUE(g2.isEqual(g1, false));
  g2.profile = DefaultProfile(ColorModelRGB);
  EXPECT_FALSE(g1.isEqual(g2, false));
  ColorExchange g3 = g1;
  g3.profile = DefaultProfile(ColorModelLab);
  EXPECT_FALSE(g2.isEqual(g3, false));

  ColorExchange m1(ColorModelNone);
  ColorExchange m2(ColorModelNone);
  m1.channel = 13;
  m2.channel = 14;
  EXPECT_FALSE(m1.isEqual(m2, false));
}

TEST(ColorExchangeTest, ConversionBuilderGivesDefaultsAndNothingToDo)
{
  Orbel::CMM::cProfile::ptr_t source;
  Orbel::CMM::cProfile::ptr_t target;
  const PixelFormat rgba(ChannelSets::RGBA, ElementTypes::Float32);
  const PixelFormat rgb8(ChannelSets::RGBModel, ElementTypes::UInt8);
  EXPECT_FALSE(createColorConversion(rgba, source, rgb8, target, -1, -1, 0x40));
  EXPECT_FALSE(source); // same model and profile: untouched
  target = DefaultProfile(ColorModelRGB);
  EXPECT_FALSE(createColorConversion(rgba, source, rgb8, target, -1, -1, 0x40));
  EXPECT_EQ(source, DefaultProfile(ColorModelRGB));
}

struct WordRow
{
  const char* name;
  std::vector<PixelFormat::Pair> pairs;
  uint32_t word;
};

class ColorFormatWord : public testing::TestWithParam<WordRow>
{
};

TEST_P(ColorFormatWord, OfPixelFormat)
{
  std::vector<PixelFormat::Pair> list = GetParam().pairs;
  list.push_back({-1, 0});
  EXPECT_EQ(colorFormatFromPixelFormat(PixelFormat(list.data())), GetParam().word);
}

namespace {
constexpr uint32_t kBit10 = 1u << 10;
constexpr uint32_t kBit11 = 1u << 11;
} // namespace

INSTANTIATE_TEST_SUITE_P(
  Rows, ColorFormatWord,
  testing::Values(WordRow{"RGBA8", {{2, -1}, {3, -1}, {4, -1}, {13, -1}}, 393369},
                  WordRow{"BGRA8", {{4, -1}, {3, -1}, {2, -1}, {13, -1}}, 396441},
                  WordRow{"BGR8", {{4, -1}, {3, -1}, {2, -1}}, 394265},
                  WordRow{"ARGB8", {{13, -1}, {2, -1}, {3, -1}, {4, -1}}, 393369 | kBit11},
                  WordRow{"ABGR8", {{13, -1}, {4, -1}, {3, -1}, {2, -1}}, 393369 | kBit10},
                  WordRow{"LabA16", {{9, -2}, {10, -2}, {11, -2}, {13, -2}}, 262298},
                  WordRow{"CMYKFloat", {{5, -3}, {6, -3}, {7, -3}, {8, -3}}, 524320},
                  WordRow{"KYMC8", {{8, -1}, {7, -1}, {6, -1}, {5, -1}}, 524321 | kBit10},
                  WordRow{"GrayA8", {{1, -1}, {13, -1}}, 327817},
                  WordRow{"AGray8", {{13, -1}, {1, -1}}, 327817 | kBit11},
                  WordRow{"FloatBGR", {{4, -3}, {3, -3}, {2, -3}}, 393240 | kBit10},
                  WordRow{"RGBAMask8", {{2, -1}, {3, -1}, {4, -1}, {13, -1}, {14, -1}}, 393241 | 2u << 7},
                  WordRow{"ExtrasBothSides", {{13, -1}, {2, -1}, {3, -1}, {4, -1}, {14, -1}}, 0},
                  WordRow{"SplitColours", {{2, -1}, {13, -1}, {3, -1}, {4, -1}}, 0},
                  WordRow{"BRG", {{4, -1}, {2, -1}, {3, -1}}, 0},
                  WordRow{"IndexedAlpha", {{12, -1}, {13, -1}}, 0},
                  WordRow{"GrayAndRGB", {{1, -1}, {2, -1}, {3, -1}, {4, -1}}, 0},
                  WordRow{"Double", {{2, -4}, {3, -4}, {4, -4}}, 0},
                  WordRow{"Empty", {}, 0}),
  [](const testing::TestParamInfo<WordRow>& info) { return info.param.name; });

TEST(ColorExchangeTest, MixedTypesHaveNoWord)
{
  const PixelFormat mixed = formatOf({{2, -2}, {3, -2}, {4, -2}, {13, -1}});
  EXPECT_EQ(colorFormatFromPixelFormat(mixed), 0u);
}

// Another model converts through the default profiles: sRGB white, black
// and mid grey into Gray 2.2, single colours and a pixel run.
TEST(ColorExchangeTest, OtherModelsConvert)
{
  const PixelFormat gray8 = formatOf({{Ids::Gray, -1}, {Ids::Alpha, -1}});
  uint8_t pixel[2] = {7, 7};
  ColorExchange(QColor(255, 255, 255, 128)).toPixel(gray8, {}, pixel);
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[1], 128); // the alpha passes by the transform
  ColorExchange(QColor(0, 0, 0)).toPixel(gray8, {}, pixel);
  EXPECT_EQ(pixel[0], 0);
  ColorExchange(QColor(128, 128, 128)).toPixel(gray8, {}, pixel);
  EXPECT_GT(pixel[0], 64);
  EXPECT_LT(pixel[0], 192);

  Orbel::CMM::cProfile::ptr_t source;
  Orbel::CMM::cProfile::ptr_t target;
  auto processor = createColorConversion(PixelFormat(ChannelSets::RGBA, ElementTypes::Float32), source, gray8,
                                         target, -1, -1, 0x40);
  ASSERT_TRUE(processor);
  EXPECT_EQ(source, DefaultProfile(ColorModelRGB));
  EXPECT_EQ(target, DefaultProfile(ColorModelGray));
  // No word for a double target: nothing to convert with.
  source = target = {};
  EXPECT_FALSE(createColorConversion(PixelFormat(ChannelSets::RGBA, ElementTypes::Float32), source,
                                     PixelFormat(ChannelSets::GrayModel, ElementTypes::Float64), target, -1, -1,
                                     0x40));
}

TEST(ColorExchangeValue, LabFromCIELabAndItsFloatPixels)
{
  const ColorExchange lab(Orbel::CMM::sCIELab{50.0f, 0.0f, 0.0f});
  EXPECT_EQ(lab.colorModel, ColorModelLab);
  EXPECT_FALSE(lab.profile);
  EXPECT_EQ(lab.values[0], 0.5f);
  EXPECT_NEAR(lab.values[1], 0.5000076, 5e-8);
  EXPECT_NEAR(lab.values[2], 0.5000076, 5e-8);
  EXPECT_EQ(lab.values[3], 1.0f);

  // A float Lab pixel holds a and b as 65280ths: neutral is 128 / 255 there.
  const PixelFormat floatLab(ChannelSets::LabModel | ChannelSets::Alpha, ElementTypes::Float32);
  float pixel[4] = {};
  lab.toPixel(floatLab, {}, pixel);
  EXPECT_EQ(pixel[0], 0.5f);
  EXPECT_NEAR(pixel[1], 128.0 / 255.0, 1e-7);
  EXPECT_NEAR(pixel[2], 128.0 / 255.0, 1e-7);
  const ColorExchange back(floatLab, {}, pixel);
  EXPECT_NEAR(back.values[1], lab.values[1], 1e-7);
  EXPECT_NEAR(back.values[2], lab.values[2], 1e-7);

  ColorExchange other(ColorModelLab);
  lab.convertTo(other);
  EXPECT_NEAR(other.values[1], lab.values[1], 1e-7);
  EXPECT_EQ(other.values[3], 1.0f);
}

TEST(ColorExchangeValue, ToQColor)
{
  const QColor red(255, 0, 0);
  EXPECT_EQ(ColorExchange(red).toQColor({}).rgba(), red.rgba());

  ColorExchange gray(ColorModelGray);
  gray.values[0] = 0.4f;
  gray.values[1] = 0.6f;
  const QColor g = gray.toQColor({});
  EXPECT_EQ(g.red(), 102);
  EXPECT_EQ(g.blue(), 102);
  EXPECT_EQ(g.alpha(), 153);

  ColorExchange mask(ColorModelNone);
  mask.channel = Ids::Mask;
  mask.values[0] = 0.2f;
  EXPECT_EQ(mask.toQColor({}).rgba(), QColor(51, 51, 51, 255).rgba());

  // Values beyond 0..1 (edited settings) give a valid colour at the ends.
  ColorExchange wild(ColorModelRGB);
  wild.values[0] = 1.7f;
  wild.values[1] = -0.2f;
  wild.values[2] = std::nanf("");
  const QColor w = wild.toQColor({});
  EXPECT_TRUE(w.isValid());
  EXPECT_EQ(w.rgba(), QColor(255, 0, 0, 255).rgba());

  // Another model converts into the default RGB profile.
  ColorExchange white(ColorModelCMYK);
  white.values[3] = 0.0f;
  white.values[4] = 1.0f;
  const QColor paper = white.toQColor({});
  EXPECT_GT(paper.red(), 200);
  EXPECT_EQ(paper.alpha(), 255);
}

TEST(ColorExchangeValue, ConvertTo)
{
  ColorExchange white(QColor(255, 255, 255));
  ColorExchange gray(ColorModelGray);
  gray.values[1] = 0.25f;
  white.convertTo(gray);
  EXPECT_NEAR(gray.values[0], 1.0f, 1e-4);
  EXPECT_EQ(gray.values[1], 1.0f);

  ColorExchange a(ColorModelNone), b(ColorModelNone);
  a.channel = Ids::Mask;
  a.values[0] = 0.3f;
  b.channel = Ids::Alpha;
  a.convertTo(b);
  EXPECT_EQ(b.values[0], 0.3f);
  EXPECT_EQ(b.channel, Ids::Alpha);
}

// Values outside 0..1 (hand-edited settings, overshooting conversions) are
// limited when they become integers; NaN gives 0.
struct SaturateRow
{
  const char* name;
  float value;
  int at8;
  int at16;
};

class ColorExchangeSaturates : public testing::TestWithParam<SaturateRow>
{
};

TEST_P(ColorExchangeSaturates, IntoIntegerPixels)
{
  const SaturateRow row = GetParam();
  ColorExchange c(ColorModelRGB);
  c.values[0] = row.value;
  c.values[3] = row.value;
  uint8_t p8[4];
  c.toPixel(PixelFormat(ChannelSets::RGBA, ElementTypes::UInt8), {}, p8);
  EXPECT_EQ(p8[0], row.at8);
  EXPECT_EQ(p8[3], row.at8);
  uint16_t p16[4];
  c.toPixel(PixelFormat(ChannelSets::RGBA, ElementTypes::UInt16), {}, p16);
  EXPECT_EQ(p16[0], row.at16);
  EXPECT_EQ(p16[3], row.at16);
}

INSTANTIATE_TEST_SUITE_P(Values, ColorExchangeSaturates,
                         testing::Values(SaturateRow{"Above", 1.7f, 255, 65535}, SaturateRow{"Below", -0.2f, 0, 0},
                                         SaturateRow{"NaN", std::nanf(""), 0, 0},
                                         SaturateRow{"Half", 0.5f, 128, 32768}),
                         [](const testing::TestParamInfo<SaturateRow>& info) { return std::string(info.param.name); });

}  // namespace file_ColorExchangeTest
