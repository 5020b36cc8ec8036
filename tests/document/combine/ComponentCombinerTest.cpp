// Hue, Saturation, Color and Luminosity: worked colours per model (8-bit and 16-bit
// codes, opaque planes at full opacity), the blend's Black on CMYK, Lab
// copies at the blend's offset, and the gray fall-back.

#include "CombinerTestSupport.h"

#include "document/combine/WorkingPlaneCache.h"

#include <gtest/gtest.h>

namespace file_ComponentCombinerTest {

using namespace CombinerTest;
using namespace Orbel::DataStorage;
using Orbel::Document::CombinerFunction;
using Orbel::Document::LayerCombiner;
using Orbel::Document::WorkingPlaneCache;

namespace {

constexpr ChannelSet kRGBA = ChannelSets::RGBA;
constexpr ChannelSet kCMYKA = ChannelSets::CMYKModel | ChannelSets::Alpha;
constexpr ChannelSet kLabA = ChannelSets::LabModel | ChannelSets::Alpha;
constexpr ChannelSet kAll = ChannelSets::ColorChannels | ChannelSets::Alpha;

const CombinerFunction kHue = LayerCombiner::HueCombine;
const CombinerFunction kSaturation = LayerCombiner::SaturationCombine;
const CombinerFunction kColor = LayerCombiner::ColorCombine;
const CombinerFunction kLuminosity = LayerCombiner::LuminosityCombine;

struct Row
{
  const char* name;
  CombinerFunction fn;
  ChannelSet set;
  ElementType type;
  int base[4];
  int blend[4];
  int expected[4];
};

// CMYK rows list Cyan, Magenta, Yellow, Black; the result's Black is the
// blend's.
const Row kRows[] = {
  {"hue: red under blue", kHue, kRGBA, -1, {255, 0, 0}, {0, 0, 255}, {53, 53, 255}},
  {"hue: red under green", kHue, kRGBA, -1, {255, 0, 0}, {0, 255, 0}, {0, 130, 0}},
  {"hue: blue under red", kHue, kRGBA, -1, {0, 0, 255}, {255, 0, 0}, {97, 0, 0}},
  {"hue: green under magenta", kHue, kRGBA, -1, {0, 255, 0}, {255, 0, 255}, {255, 76, 255}},
  {"hue: a grey blend gives the base's luminance", kHue, kRGBA, -1, {255, 0, 0}, {128, 128, 128}, {76, 76, 76}},
  {"hue: white stays", kHue, kRGBA, -1, {255, 255, 255}, {0, 0, 255}, {255, 255, 255}},
  {"hue: black stays", kHue, kRGBA, -1, {0, 0, 0}, {0, 200, 30}, {0, 0, 0}},
  {"hue: 16-bit red under blue", kHue, kRGBA, -2, {65535, 0, 0}, {0, 0, 65535}, {13684, 13684, 65535}},
  {"hue: inks", kHue, kCMYKA, -1, {0, 255, 255, 40}, {255, 255, 0, 200}, {202, 202, 0, 200}},
  {"hue: inks, other blacks", kHue, kCMYKA, -1, {0, 255, 255, 255}, {255, 255, 0, 0}, {202, 202, 0, 0}},
  {"hue: Lab turns the base's chroma", kHue, kLabA, -1, {128, 200, 128}, {77, 128, 200}, {128, 128, 200}},
  {"hue: Lab blend just off neutral", kHue, kLabA, -1, {200, 60, 220}, {128, 129, 128}, {200, 236, 164}},
  {"hue: Lab neutral blend keeps its own a and b", kHue, kLabA, -1, {200, 60, 220}, {128, 128, 128},
   {200, 128, 128}},
  {"hue: Lab neutral base turned by a code", kHue, kLabA, -1, {128, 128, 128}, {10, 200, 60}, {128, 128, 127}},

  {"saturation: grey blend removes chroma", kSaturation, kRGBA, -1, {255, 0, 0}, {128, 128, 128}, {76, 76, 76}},
  {"saturation: 16-bit grey blend", kSaturation, kRGBA, -2, {65535, 0, 0}, {32768, 32768, 32768},
   {19595, 19595, 19595}},
  {"saturation: grey base stays", kSaturation, kRGBA, -1, {128, 128, 128}, {255, 0, 0}, {128, 128, 128}},
  {"saturation: white stays", kSaturation, kRGBA, -1, {255, 255, 255}, {255, 0, 0}, {255, 255, 255}},
  {"saturation: black stays", kSaturation, kRGBA, -1, {0, 0, 0}, {255, 0, 0}, {0, 0, 0}},
  {"saturation: orange under blue", kSaturation, kRGBA, -1, {200, 150, 50}, {20, 40, 220}, {220, 148, 5}},
  {"saturation: blue bound", kSaturation, kRGBA, -1, {100, 120, 140}, {255, 0, 0}, {21, 138, 255}},
  {"saturation: red bound", kSaturation, kRGBA, -1, {128, 60, 60}, {255, 0, 0}, {255, 6, 6}},
  {"saturation: blue and red bounds", kSaturation, kRGBA, -1, {200, 100, 60}, {255, 0, 0}, {255, 81, 12}},
  {"saturation: inks", kSaturation, kCMYKA, -1, {0, 255, 255, 10}, {128, 128, 128, 90}, {179, 179, 179, 90}},
  {"saturation: Lab neutral base stays", kSaturation, kLabA, -1, {128, 128, 128}, {128, 255, 0}, {128, 128, 128}},
  {"saturation: Lab A clamped", kSaturation, kLabA, -1, {128, 129, 128}, {128, 255, 0}, {128, 255, 185}},
  {"saturation: Lab neutral blend", kSaturation, kLabA, -1, {128, 200, 128}, {128, 128, 128}, {128, 128, 128}},

  {"color: red under blue", kColor, kRGBA, -1, {255, 0, 0}, {0, 0, 255}, {53, 53, 255}},
  {"color: red under green", kColor, kRGBA, -1, {255, 0, 0}, {0, 255, 0}, {0, 130, 0}},
  {"color: grey under red", kColor, kRGBA, -1, {128, 128, 128}, {255, 0, 0}, {255, 74, 74}},
  {"color: tan under blue", kColor, kRGBA, -1, {200, 150, 100}, {30, 60, 220}, {134, 153, 255}},
  {"color: grey blend", kColor, kRGBA, -1, {255, 0, 0}, {128, 128, 128}, {76, 76, 76}},
  {"color: white stays", kColor, kRGBA, -1, {255, 255, 255}, {0, 0, 255}, {255, 255, 255}},
  {"color: black stays", kColor, kRGBA, -1, {0, 0, 0}, {0, 0, 255}, {0, 0, 0}},
  {"color: 16-bit red under blue", kColor, kRGBA, -2, {65535, 0, 0}, {0, 0, 65535}, {13684, 13684, 65535}},
  {"color: inks", kColor, kCMYKA, -1, {0, 255, 255, 0}, {255, 255, 0, 77}, {202, 202, 0, 77}},
  {"color: Lab takes L from the base, a and b from the blend", kColor, kLabA, -1, {200, 60, 220}, {77, 128, 200},
   {200, 128, 200}},

  {"luminosity: red under blue", kLuminosity, kRGBA, -1, {255, 0, 0}, {0, 0, 255}, {97, 0, 0}},
  {"luminosity: blue under yellow", kLuminosity, kRGBA, -1, {0, 0, 255}, {255, 255, 0}, {222, 222, 255}},
  {"luminosity: tan under blue", kLuminosity, kRGBA, -1, {200, 150, 100}, {30, 60, 220}, {110, 60, 10}},
  {"luminosity: grey base takes the blend's luma", kLuminosity, kRGBA, -1, {128, 128, 128}, {255, 0, 0},
   {76, 76, 76}},
  {"luminosity: black blend gives black", kLuminosity, kRGBA, -1, {200, 50, 90}, {0, 0, 0}, {0, 0, 0}},
  {"luminosity: white blend gives white", kLuminosity, kRGBA, -1, {200, 50, 90}, {255, 255, 255}, {255, 255, 255}},
  {"luminosity: the base's own colour comes back", kLuminosity, kRGBA, -1, {200, 150, 100}, {200, 150, 100},
   {200, 150, 100}},
  {"luminosity: 16-bit red under blue", kLuminosity, kRGBA, -2, {65535, 0, 0}, {0, 0, 65535}, {24986, 0, 0}},
  {"luminosity: 16-bit grey base", kLuminosity, kRGBA, -2, {30000, 30000, 30000}, {0, 65535, 0},
   {38469, 38469, 38469}},
  {"luminosity: inks", kLuminosity, kCMYKA, -1, {0, 255, 255, 40}, {255, 255, 0, 200}, {158, 255, 255, 200}},
  {"luminosity: Lab takes L from the blend, a and b from the base", kLuminosity, kLabA, -1, {200, 60, 220},
   {77, 128, 200}, {77, 60, 220}},
};

TEST(ComponentCombiners, WorkedColours)
{
  for (const Row& row : kRows) {
    PixelPlane::ptr_t base = uniformPlane(row.set, row.type, 2, 2, 1.0);
    PixelPlane::ptr_t blend = uniformPlane(row.set, row.type, 2, 2, 1.0);
    const ChannelSet colors = ChannelSet(row.set & ChannelSets::ColorChannels);
    int i = 0;
    for (ChannelId id = colors.first(); id >= 0; id = colors.next(id), ++i) {
      setElement(base->writableChannel(id), 1, 0, row.base[i]);
      setElement(blend->writableChannel(id), 1, 0, row.blend[i]);
    }
    WorkingPlaneCache cache;
    combine(row.fn, *base, regionOf({{0, 0, 2, 2}}), kAll, *blend, 1.0f, {0, 0}, {0, 0}, &cache);
    i = 0;
    for (ChannelId id = colors.first(); id >= 0; id = colors.next(id), ++i)
      EXPECT_EQ(element(base->channel(id), 1, 0), row.expected[i]) << row.name << ", channel " << id;
  }
}

TEST(ComponentCombiners, GrayCompositesAsNormal)
{
  std::mt19937 rng(41);
  const ChannelSet grayA = ChannelSets::GrayModel | ChannelSets::Alpha;
  PixelPlane base(grayA, -1, QSize(50, 40));
  PixelPlane blend(grayA, -1, QSize(50, 40));
  fillRandom(base, rng);
  fillRandom(blend, rng);
  const RectList region = regionOf({{0, 0, 50, 40}});
  PixelPlane normal(base);
  combine(LayerCombiner::NormalCombine, normal, region, kAll, blend, 0.6f, {2, 3}, {2, 3});
  for (CombinerFunction fn : {kHue, kSaturation, kColor, kLuminosity}) {
    PixelPlane dst(base);
    WorkingPlaneCache cache;
    combine(fn, dst, region, kAll, blend, 0.6f, {2, 3}, {2, 3}, &cache);
    expectSamePlanes(dst, normal, "gray");
    EXPECT_TRUE(cache.planes.empty());
  }
}

TEST(ComponentCombiners, CopiesFollowTheBlendOffset)
{
  // Color on Lab: L from the base in place, A and B from the blend pixel
  // one up and one to the left; pixels the blend misses stay.
  PixelPlane::ptr_t base = uniformPlane(kLabA, -1, 4, 4, 1.0);
  PixelPlane::ptr_t blend = uniformPlane(kLabA, -1, 3, 3, 1.0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      setElement(base->writableChannel(ChannelIds::L), x, y, 10 * x + y);
      setElement(base->writableChannel(ChannelIds::A), x, y, 100 + x);
      setElement(base->writableChannel(ChannelIds::B), x, y, 150 + y);
    }
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      setElement(blend->writableChannel(ChannelIds::L), x, y, 250);
      setElement(blend->writableChannel(ChannelIds::A), x, y, 20 * x + y);
      setElement(blend->writableChannel(ChannelIds::B), x, y, 200 - x - y);
    }
  WorkingPlaneCache cache;
  combine(kColor, *base, regionOf({{0, 0, 4, 4}}), kAll, *blend, 1.0f, {1, 1}, {1, 1}, &cache);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool covered = x >= 1 && y >= 1;
      EXPECT_EQ(element(base->channel(ChannelIds::L), x, y), 10 * x + y) << x << "," << y;
      EXPECT_EQ(element(base->channel(ChannelIds::A), x, y), covered ? 20 * (x - 1) + (y - 1) : 100 + x)
        << x << "," << y;
      EXPECT_EQ(element(base->channel(ChannelIds::B), x, y), covered ? 200 - (x - 1) - (y - 1) : 150 + y)
        << x << "," << y;
    }

  // Hue on CMYK with the blend at (1, 0): the blend's Black lands one to the
  // right, and the inks come from the same blend pixel.
  PixelPlane::ptr_t inks = uniformPlane(kCMYKA, -1, 3, 1, 1.0);
  PixelPlane::ptr_t top = uniformPlane(kCMYKA, -1, 2, 1, 1.0);
  const int b[4] = {0, 255, 255, 40};
  const int t[4] = {255, 255, 0, 200};
  for (int i = 0; i < 4; ++i) {
    setElement(inks->writableChannel(ChannelIds::Cyan + i), 2, 0, b[i]);
    setElement(top->writableChannel(ChannelIds::Cyan + i), 1, 0, t[i]);
  }
  combine(kHue, *inks, regionOf({{0, 0, 3, 1}}), kAll, *top, 1.0f, {1, 0}, {1, 0}, &cache);
  const int expected[4] = {202, 202, 0, 200};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(element(inks->channel(ChannelIds::Cyan + i), 2, 0), expected[i]) << i;
    EXPECT_EQ(element(inks->channel(ChannelIds::Cyan + i), 0, 0), 255) << i;
  }
}

TEST(ComponentCombiners, InksWithoutAColourPassStillTakeTheBlendsBlack)
{
  // A CMYK base whose channels differ in type (a 16-bit extra channel) has
  // no common type: no colour pass, but Black still comes from the blend.
  for (CombinerFunction fn : {kHue, kSaturation, kColor, kLuminosity}) {
    PixelPlane::ptr_t base = uniformPlane(kCMYKA, -1, 3, 3, 0.5);
    base->writableChannel(ChannelIds::Alpha)->fill({0, 0, 3, 3}, "\xff");
    base->addChannel(ChannelIds::Extra, -2);
    ASSERT_EQ(base->channelType(0), 0);
    PixelPlane::ptr_t blend = uniformPlane(kCMYKA, -1, 3, 3, 1.0);
    setElement(blend->writableChannel(ChannelIds::Black), 1, 1, 99);
    WorkingPlaneCache cache;
    combine(fn, *base, regionOf({{0, 0, 3, 3}}), kAll, *blend, 1.0f, {0, 0}, {0, 0}, &cache);
    EXPECT_EQ(element(base->channel(ChannelIds::Black), 1, 1), 99);
    EXPECT_EQ(element(base->channel(ChannelIds::Black), 0, 0), 255);
    // The fresh working plane's zeros are the result colour of the inks.
    EXPECT_EQ(element(base->channel(ChannelIds::Cyan), 1, 1), 0);
  }
}

} // namespace

}  // namespace file_ComponentCombinerTest
