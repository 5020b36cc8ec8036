// The compiled-in CMYK printer profile, checked with LittleCMS: it opens,
// carries the tags and tag types the colour engine expects, and behaves
// like a press (paper white, dark neutral black, a Lab round trip that comes
// back to the same colour).

#include "cmm/ProfileResources.h"

#include "oracle/LcmsOracle.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

namespace file_CmykResourceTest {

namespace {

QByteArray cmykResource()
{
  Orbel::CMM::InitProfileResources();
  QFile file(QStringLiteral(":/profile/cmyk.icc"));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

uint32_t be32(const QByteArray& data, int offset)
{
  const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + offset);
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

std::string fourcc(uint32_t v)
{
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// Tag signature -> the type signature at the start of its data.
std::map<std::string, std::string> tagTypes(const QByteArray& data)
{
  std::map<std::string, std::string> types;
  const uint32_t count = be32(data, 128);
  for (uint32_t i = 0; i < count; ++i) {
    const int entry = 132 + int(i) * 12;
    const uint32_t offset = be32(data, entry + 4);
    const uint32_t size = be32(data, entry + 8);
    if (offset + size > uint32_t(data.size()) || size < 8)
      continue;
    types[fourcc(be32(data, entry))] = fourcc(be32(data, int(offset)));
  }
  return types;
}

CmmOracle::LcmsProfile openResource(const QByteArray& data)
{
  return CmmOracle::LcmsProfile(cmsOpenProfileFromMem(data.constData(), cmsUInt32Number(data.size())));
}

cmsCIELab toLab(void* transform, const double cmyk[4])
{
  cmsCIELab lab{};
  cmsDoTransform(transform, cmyk, &lab, 1);
  return lab;
}

} // namespace

TEST(CmykResource, HeaderTagsAndTypes)
{
  const QByteArray data = cmykResource();
  ASSERT_GT(data.size(), 128) << "resource :/profile/cmyk.icc not found";
  EXPECT_EQ(be32(data, 0), uint32_t(data.size())) << "declared size";
  EXPECT_EQ(fourcc(be32(data, 36)), "acsp");

  const auto profile = openResource(data);
  ASSERT_TRUE(profile);
  EXPECT_EQ(cmsGetDeviceClass(profile.get()), cmsSigOutputClass);
  EXPECT_EQ(cmsGetColorSpace(profile.get()), cmsSigCmykData);
  EXPECT_EQ(cmsGetPCS(profile.get()), cmsSigLabData);
  EXPECT_GE(cmsGetProfileVersion(profile.get()), 2.0);
  EXPECT_LT(cmsGetProfileVersion(profile.get()), 3.0);

  const auto types = tagTypes(data);
  const std::map<std::string, std::string> expected = {
    {"A2B0", "mft2"}, {"A2B1", "mft2"}, {"A2B2", "mft2"}, {"B2A0", "mft1"}, {"B2A1", "mft1"},
    {"B2A2", "mft1"}, {"gamt", "mft1"}, {"desc", "desc"}, {"wtpt", "XYZ "}, {"cprt", "text"},
  };
  for (const auto& [tag, type] : expected) {
    SCOPED_TRACE(tag);
    ASSERT_EQ(types.count(tag), 1u);
    EXPECT_EQ(types.at(tag), type);
    EXPECT_TRUE(cmsIsTag(profile.get(), cmsTagSignature(be32(QByteArray::fromStdString(tag), 0))));
  }

  // LittleCMS reads every tag, and the LUTs have the press's channel counts.
  for (const auto& [tag, inputs, outputs] :
       {std::tuple{"A2B0", 4, 3}, {"A2B1", 4, 3}, {"A2B2", 4, 3}, {"B2A0", 3, 4}, {"B2A1", 3, 4},
        {"B2A2", 3, 4}, {"gamt", 3, 1}}) {
    SCOPED_TRACE(tag);
    const auto* lut = static_cast<cmsPipeline*>(
      cmsReadTag(profile.get(), cmsTagSignature(be32(QByteArray(tag), 0))));
    ASSERT_NE(lut, nullptr);
    EXPECT_EQ(int(cmsPipelineInputChannels(lut)), inputs);
    EXPECT_EQ(int(cmsPipelineOutputChannels(lut)), outputs);
  }
  char text[256] = {};
  ASSERT_GT(cmsGetProfileInfoASCII(profile.get(), cmsInfoDescription, "en", "US", text, sizeof text), 1u);
  EXPECT_GT(std::strlen(text), 0u);
  const auto* white = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile.get(), cmsSigMediaWhitePointTag));
  ASSERT_NE(white, nullptr);
  // A paper white: bright, near D50.
  EXPECT_GT(white->Y, 0.7);
  EXPECT_LE(white->Y, 1.0);
  EXPECT_NEAR(white->X / white->Y, 0.9642, 0.05);
  EXPECT_NEAR(white->Z / white->Y, 0.8249, 0.08);
}

TEST(CmykResource, PressBehaviourAndLabRoundTrip)
{
  const QByteArray data = cmykResource();
  const auto profile = openResource(data);
  ASSERT_TRUE(profile);
  // A version 2 Lab profile: with a version 4 one LittleCMS adds black point
  // compensation to the perceptual and saturation intents, which is not
  // part of the tables.
  CmmOracle::LcmsProfile lab(cmsCreateLab2Profile(nullptr));

  for (int intent : {INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC, INTENT_SATURATION}) {
    SCOPED_TRACE(intent);
    CmmOracle::LcmsTransform toLabX(cmsCreateTransform(profile.get(), TYPE_CMYK_DBL, lab.get(), TYPE_Lab_DBL,
                                                       cmsUInt32Number(intent), cmsFLAGS_NOOPTIMIZE));
    CmmOracle::LcmsTransform toCmykX(cmsCreateTransform(lab.get(), TYPE_Lab_DBL, profile.get(), TYPE_CMYK_DBL,
                                                        cmsUInt32Number(intent), cmsFLAGS_NOOPTIMIZE));
    ASSERT_TRUE(toLabX);
    ASSERT_TRUE(toCmykX);

    const double paper[4] = {0, 0, 0, 0};
    const cmsCIELab paperLab = toLab(toLabX.get(), paper);
    EXPECT_NEAR(paperLab.L, 100.0, 0.5);
    EXPECT_NEAR(paperLab.a, 0.0, 0.5);
    EXPECT_NEAR(paperLab.b, 0.0, 0.5);

    // Solid black: dark and neutral; the four-ink black darker still.
    const double black[4] = {0, 0, 0, 100};
    const cmsCIELab blackLab = toLab(toLabX.get(), black);
    EXPECT_LT(blackLab.L, 35.0);
    EXPECT_LT(std::hypot(blackLab.a, blackLab.b), 5.0);
    const double rich[4] = {75, 65, 60, 100};
    EXPECT_LT(toLab(toLabX.get(), rich).L, blackLab.L - 5.0);

    // The primaries sit in their hue quadrants.
    const double cyan[4] = {100, 0, 0, 0}, magenta[4] = {0, 100, 0, 0}, yellow[4] = {0, 0, 100, 0};
    const cmsCIELab c = toLab(toLabX.get(), cyan), m = toLab(toLabX.get(), magenta),
                    y = toLab(toLabX.get(), yellow);
    EXPECT_LT(c.a, 0.0);
    EXPECT_LT(c.b, -20.0);
    EXPECT_GT(m.a, 40.0);
    EXPECT_GT(y.b, 50.0);
    EXPECT_GT(y.L, 80.0);

    // CMYK -> Lab -> CMYK -> Lab lands on the same colour for printable
    // tints (up to 280 % ink); the ink split may differ (black generation),
    // the colour may not beyond what the 8-bit inverse grid interpolates
    // (about 2 at the gamut's edges). Bound in delta E 1976.
    CmmOracle::Worst worst;
    const double steps[] = {0, 15, 40, 70, 100};
    for (double cc : steps)
      for (double mm : steps)
        for (double yy : steps)
          for (double kk : steps) {
            if (cc + mm + yy + kk > 280)
              continue;
            const double cmyk[4] = {cc, mm, yy, kk};
            const cmsCIELab first = toLab(toLabX.get(), cmyk);
            double back[4] = {};
            cmsDoTransform(toCmykX.get(), &first, back, 1);
            for (double v : back) {
              EXPECT_GE(v, 0.0);
              EXPECT_LE(v, 100.0);
            }
            EXPECT_LE(back[0] + back[1] + back[2] + back[3], 300.5);
            const cmsCIELab second = toLab(toLabX.get(), back);
            worst.add(CmmOracle::DeltaE76(first, second));
          }
    RecordProperty("worst_delta_e_" + std::to_string(intent), worst.text());
    EXPECT_LT(worst.value, 4.0);
  }
}

TEST(CmykResource, GamutTagMarksUnprintableColours)
{
  const auto profile = openResource(cmykResource());
  ASSERT_TRUE(profile);
  const auto* gamt = static_cast<const cmsPipeline*>(cmsReadTag(profile.get(), cmsSigGamutTag));
  ASSERT_NE(gamt, nullptr);
  auto eval = [&](double L, double a, double b) {
    // lut8 Lab: L 0..100 and a, b -128..127 over 0..1.
    const float in[3] = {float(L / 100.0), float((a + 128.0) / 255.0), float((b + 128.0) / 255.0)};
    float out[1] = {};
    cmsPipelineEvalFloat(in, out, gamt);
    return out[0];
  };
  // Grid nodes inside the gamut hold 0; between them a float input may pick
  // up a trace of an outside neighbour.
  EXPECT_LT(eval(100.0, -0.5, -0.5), 0.01f) << "paper white";
  EXPECT_LT(eval(56.25, -0.5, -0.5), 0.01f) << "mid gray";
  EXPECT_GT(eval(50.0, 95.0, -95.0), 0.1f) << "a violet no ink mixes";
  EXPECT_GT(eval(96.9, -88.0, 7.0), 0.1f) << "a light saturated green";
}

}  // namespace file_CmykResourceTest
