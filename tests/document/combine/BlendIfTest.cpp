// Blend If: the worked values of the rule, classify, settings, equality, and
// Apply on gray, RGB, CMYK and Lab planes at every element type against an
// evaluation of the rule pixel by pixel.

#include "CombinerTestSupport.h"

#include "document/combine/BlendIfOps.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace file_BlendIfTest {

using namespace CombinerTest;
using namespace Orbel::DataStorage;
using Orbel::Document::LayerCombinerFilter;
using Range = LayerCombinerFilter::BlendIfRange;
namespace D = Orbel::Document::Detail;

namespace {

// The rule on stored values, in 64-bit integers or float, bounds already
// in the element type.
double expectedResult(ElementType type, double m, double v, const double b[4])
{
  if (v < b[0] || v > b[3])
    return 0;
  if (type == -3) {
    const float fm = float(m), fv = float(v);
    const float bb[4] = {float(b[0]), float(b[1]), float(b[2]), float(b[3])};
    if (bb[0] != bb[1] && fv <= bb[1])
      return fm * ((fv - bb[0]) / (bb[1] - bb[0]));
    if (bb[2] != bb[3] && fv >= bb[2])
      return fm * (1.0f - (fv - bb[2]) / (bb[3] - bb[2]));
    return fm;
  }
  const long long full = type == -1 ? 255 : 65535;
  const long long im = (long long)m, iv = (long long)v;
  const long long ib[4] = {(long long)b[0], (long long)b[1], (long long)b[2], (long long)b[3]};
  if (ib[0] != ib[1] && iv <= ib[1]) {
    const long long q = (iv - ib[0]) * full / (ib[1] - ib[0]);
    return double((q * im + full / 2) / full);
  }
  if (ib[2] != ib[3] && iv >= ib[2]) {
    const long long q = (iv - ib[2]) * full / (ib[3] - ib[2]);
    return double(((full - q) * im + full / 2) / full);
  }
  return m;
}

void boundsOf(ElementType type, const Range& r, double out[4])
{
  const int v[4] = {r.MinBeg, r.MinEnd, r.MaxBeg, r.MaxEnd};
  for (int i = 0; i < 4; ++i)
    out[i] = type == -1 ? v[i] : type == -2 ? v[i] * 257.0 : double(float(v[i]) * 0.0039215689f);
}

TEST(BlendIfRule, WorkedValues)
{
  const struct
  {
    Range r;
    int v, m, expected;
  } rows[] = {
    {{50, 50, 200, 200}, 50, 200, 200},  {{50, 50, 200, 200}, 200, 200, 200}, {{50, 50, 200, 200}, 49, 200, 0},
    {{50, 50, 200, 200}, 201, 200, 0},   {{0, 100, 255, 255}, 0, 255, 0},     {{0, 100, 255, 255}, 50, 255, 127},
    {{0, 100, 255, 255}, 100, 255, 255}, {{0, 0, 200, 255}, 200, 255, 255},   {{0, 0, 200, 255}, 227, 255, 130},
    {{0, 0, 200, 255}, 255, 255, 0},     {{0, 200, 100, 255}, 150, 255, 191},
  };
  for (const auto& row : rows) {
    const D::DP_BlendIf<-1> op(row.r.MinBeg, row.r.MinEnd, row.r.MaxBeg, row.r.MaxEnd);
    EXPECT_EQ(op.result(std::uint8_t(row.m), std::uint32_t(row.v)), row.expected)
      << int(row.r.MinBeg) << "," << int(row.r.MinEnd) << "," << int(row.r.MaxBeg) << "," << int(row.r.MaxEnd)
      << " v " << row.v;
  }
  // Every value and mask of a few 8-bit ranges against the rule.
  for (const Range& r : {Range{10, 90, 160, 240}, Range{0, 200, 100, 255}, Range{90, 30, 250, 5}}) {
    const D::DP_BlendIf<-1> op(r.MinBeg, r.MinEnd, r.MaxBeg, r.MaxEnd);
    double b[4];
    boundsOf(-1, r, b);
    for (int v = 0; v < 256; ++v)
      for (int m = 0; m < 256; m += 17)
        ASSERT_EQ(op.result(std::uint8_t(m), std::uint32_t(v)), expectedResult(-1, m, v, b)) << v << " " << m;
  }
}

TEST(BlendIfRule, Classify)
{
  D::DP_BlendIf_CMYK<-3> op(0.1f, 0.2f, 0.8f, 0.9f);
  const float zero = 0.0f, half = 0.5f;
  EXPECT_EQ(op.classify(&zero, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(op.classify(&half, &half, &half, &half, &half), -1);
  EXPECT_EQ(op.classify(&half, &half, nullptr, &half, &half), 0);
  EXPECT_EQ(op.classify(nullptr, &half, &half, &half, &half), 0);
  D::DP_BlendIf<-2> gray(0, 0, 65535, 65535);
  const std::uint16_t z16 = 0;
  EXPECT_EQ(gray.classify(&z16, nullptr), 1);
  EXPECT_EQ(gray.argType(0), -2);
  EXPECT_EQ(gray.argType(2), -2);
}

TEST(LayerCombinerFilter, SettingsEqualityAndCopies)
{
  LayerCombinerFilter f;
  EXPECT_TRUE(f.ThisLayer.isIdentity());
  EXPECT_TRUE(f.UnderlyingLayer.isIdentity());
  f.ThisLayer = {1, 2, 3, 4};
  f.UnderlyingLayer = {10, 20, 200, 250};
  Orbel::SettingsMap store;
  Orbel::SettingsGroupRW root(&store, QStringLiteral("Params"));
  f.WriteParameters(root);
  const struct
  {
    const char* key;
    int value;
  } keys[] = {{"ThisLayer/MinBeg", 1},         {"ThisLayer/MinEnd", 2},          {"ThisLayer/MaxBeg", 3},
              {"ThisLayer/MaxEnd", 4},         {"UnderlyingLayer/MinBeg", 10},   {"UnderlyingLayer/MinEnd", 20},
              {"UnderlyingLayer/MaxBeg", 200}, {"UnderlyingLayer/MaxEnd", 250}};
  for (const auto& k : keys)
    EXPECT_EQ(store.value(QStringLiteral("Params/CombinerFilter/") + k.key), QVariant(k.value)) << k.key;

  Orbel::ptr_t<LayerCombinerFilter> copy = f.Clone();
  EXPECT_TRUE(*copy == f);
  EXPECT_EQ(copy->refCount(), 1);
  copy->UnderlyingLayer.MaxEnd = 251;
  EXPECT_FALSE(*copy == f);
}

using RangePair = std::pair<Range, Range>;

// A plane of the model with random elements: some tiles uniform, tested
// values often near the bounds' scale.
PixelPlane::ptr_t testedPlane(ChannelSet set, ElementType type, QSize size, std::mt19937& rng)
{
  PixelPlane::ptr_t p = new PixelPlane(set, type, size);
  fillRandom(*p, rng);
  return p;
}

double testedValue(const PixelPlane& p, ChannelSet colors, int x, int y)
{
  const ElementType type = p.channelType(0);
  auto e = [&](ChannelId id) { return element(p.channel(id), x, y); };
  if (colors == ChannelSets::GrayModel)
    return e(ChannelIds::Gray);
  if (colors == ChannelSets::LabModel)
    return e(ChannelIds::L);
  if (colors == ChannelSets::RGBModel) {
    if (type == -3)
      return double((float(e(ChannelIds::Red)) + float(e(ChannelIds::Green)) + float(e(ChannelIds::Blue))) / 3.0f);
    return std::floor((e(ChannelIds::Red) + e(ChannelIds::Green) + e(ChannelIds::Blue)) / 3.0);
  }
  if (type == -3) {
    const float v = float(e(ChannelIds::Black)) +
                    (float(e(ChannelIds::Cyan)) + float(e(ChannelIds::Magenta)) + float(e(ChannelIds::Yellow))) / -3.0f;
    return std::clamp(v, 0.0f, 1.0f);
  }
  const long long v = (long long)e(ChannelIds::Black) -
                      ((long long)(e(ChannelIds::Cyan) + e(ChannelIds::Magenta) + e(ChannelIds::Yellow))) / 3;
  return double(std::max(0LL, v));
}

TEST(LayerCombinerFilter, ApplyFollowsTheRuleForEveryModelAndType)
{
  const ChannelSet models[] = {ChannelSets::GrayModel, ChannelSets::RGBModel, ChannelSets::CMYKModel,
                               ChannelSets::LabModel};
  const RangePair ranges[] = {
    {{30, 100, 180, 230}, {0, 0, 255, 255}},   // this layer only
    {{0, 0, 255, 255}, {0, 60, 200, 255}},     // underlying only
    {{40, 40, 220, 220}, {10, 120, 130, 250}}, // hard cuts, then soft edges
    {{0, 200, 100, 255}, {90, 30, 250, 5}},    // overlapping edges; bounds out of order
  };
  std::mt19937 rng(99);
  const QSize size(100, 70);
  const Point layerOrigin(3, 2);
  const RectList region = regionOf({{0, 0, 90, 70}, {95, 10, 100, 20}});
  for (ChannelSet colors : models)
    for (ElementType type : {-1, -2, -3})
      for (const RangePair& rp : ranges) {
        const PixelPlane::ptr_t layer = testedPlane(ChannelSet(colors | ChannelSets::Alpha), type, size, rng);
        const PixelPlane::ptr_t under = testedPlane(colors, type, size, rng);
        DataChannel* mask = layer->writableChannel(ChannelIds::Alpha);
        // A tile of zeros and one uniform tile of full alpha.
        mask->fill({64, 0, 100, 64}, nullptr);
        const DataChannel before(*mask);
        LayerCombinerFilter f;
        f.ThisLayer = rp.first;
        f.UnderlyingLayer = rp.second;
        f.Apply(mask, &region, layer.get(), layerOrigin, under.get(), Point(0, 0));

        double b1[4], b2[4];
        boundsOf(type, rp.first, b1);
        boundsOf(type, rp.second, b2);
        int bad = 0;
        for (int y = 0; y < size.height(); ++y)
          for (int x = 0; x < size.width(); ++x) {
            double m = element(&before, x, y);
            const bool inRegion = (x < 90) || (y >= 10 && y < 20);
            if (inRegion) {
              if (!rp.first.isIdentity() && x >= layerOrigin.x && y >= layerOrigin.y)
                m = expectedResult(type, m, testedValue(*layer, colors, x - layerOrigin.x, y - layerOrigin.y), b1);
              if (!rp.second.isIdentity())
                m = expectedResult(type, m, testedValue(*under, colors, x, y), b2);
            }
            const double got = element(mask, x, y);
            if (got != m && ++bad <= 5)
              ADD_FAILURE() << "model " << colors.bits() << " type " << int(type) << " at " << x << "," << y << ": "
                            << got << " against " << m;
          }
        EXPECT_EQ(bad, 0);
      }
}

TEST(LayerCombinerFilter, ApplyLeavesOtherPlanesAlone)
{
  std::mt19937 rng(5);
  const RectList region = regionOf({{0, 0, 40, 40}});
  LayerCombinerFilter f;
  f.ThisLayer = {100, 100, 120, 120};
  for (ChannelSet set : {ChannelSet(ChannelSets::IndexedModel), ChannelSet(ChannelSets::RGBModel | 0x2)}) {
    PixelPlane::ptr_t layer = testedPlane(ChannelSet(set | ChannelSets::Alpha), -1, QSize(40, 40), rng);
    DataChannel* mask = layer->writableChannel(ChannelIds::Alpha);
    const DataChannel before(*mask);
    f.Apply(mask, &region, layer.get(), Point(0, 0), layer.get(), Point(0, 0));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(element(mask, x, y), element(&before, x, y)) << set.bits();
  }

  // Identity ranges: nothing runs. An underlying plane lacking a tested
  // channel skips only its pass.
  PixelPlane::ptr_t layer = testedPlane(ChannelSets::RGBA, -2, QSize(40, 40), rng);
  PixelPlane::ptr_t partial = testedPlane(0x0c, -2, QSize(40, 40), rng);
  DataChannel* mask = layer->writableChannel(ChannelIds::Alpha);
  const DataChannel before(*mask);
  LayerCombinerFilter identity;
  identity.Apply(mask, &region, layer.get(), Point(0, 0), layer.get(), Point(0, 0));
  LayerCombinerFilter underOnly;
  underOnly.UnderlyingLayer = {0, 0, 1, 2};
  underOnly.Apply(mask, &region, layer.get(), Point(0, 0), partial.get(), Point(0, 0));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(element(mask, x, y), element(&before, x, y));
}

TEST(LayerCombinerFilter, SecondPassCannotReviveAZero)
{
  PixelPlane::ptr_t layer = uniformPlane(ChannelSet(ChannelSets::GrayModel | ChannelSets::Alpha), -1, 4, 1, 1.0);
  PixelPlane::ptr_t under = uniformPlane(ChannelSets::GrayModel, -1, 4, 1, 0.5);
  setElement(layer->writableChannel(ChannelIds::Gray), 0, 0, 10);
  LayerCombinerFilter f;
  f.ThisLayer = {50, 50, 255, 255};
  f.UnderlyingLayer = {0, 0, 255, 255};
  f.UnderlyingLayer.MaxEnd = 254; // not the identity, and passes 128
  const RectList region = regionOf({{0, 0, 4, 1}});
  f.Apply(layer->writableChannel(ChannelIds::Alpha), &region, layer.get(), Point(0, 0), under.get(), Point(0, 0));
  EXPECT_EQ(element(layer->channel(ChannelIds::Alpha), 0, 0), 0);
  EXPECT_EQ(element(layer->channel(ChannelIds::Alpha), 1, 0), 255);
}

} // namespace

}  // namespace file_BlendIfTest
