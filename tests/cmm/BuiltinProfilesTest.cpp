// The built-in profile recipes: the header fields and tags each sets, the
// description texts, the sRGB colorants and curve against LittleCMS, the
// gamma-2.0 gray curve against its formula, and the compiled-in CMYK profile.

#include "cmm/BuiltinProfiles.h"
#include "cmm/ColorSpace.h"
#include "cmm/ToneCurve.h"
#include "cmm/WhitePoint.h"
#include "cmm/cLUT.h"
#include "worker/ProductInfo.h"

#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace file_BuiltinProfilesTest {

using namespace Orbel::CMM;

namespace {

const sCIExyY kD50xyY{0.345702915f, 0.358538597f, 1.0f};

sCIExyY daylight6504()
{
  sCIExyY white;
  EXPECT_TRUE(WhitePointFromTemp(6504, white));
  return white;
}

// Any four-character tag name, also from a variable.
uint32_t Sig(const char* tag)
{
  return (uint32_t(uint8_t(tag[0])) << 24) | (uint32_t(uint8_t(tag[1])) << 16) | (uint32_t(uint8_t(tag[2])) << 8)
         | uint32_t(uint8_t(tag[3]));
}

QString text(const cProfile& p, const char* tag)
{
  const QString* t = p.TextTag(Sig(tag));
  return t ? *t : QStringLiteral("<none>");
}

const cLUT* lutTag(const cProfile& p, const char* tag)
{
  return p.LUTTag(Sig(tag));
}

void expectIdentityLut(const cProfile& p, const char* tag)
{
  SCOPED_TRACE(tag);
  const cLUT* lut = lutTag(p, tag);
  ASSERT_NE(lut, nullptr);
  EXPECT_EQ(lut->inputChannels, 3);
  EXPECT_EQ(lut->outputChannels, 3);
  EXPECT_EQ(lut->flags & ~cLUT::kEncodingBits, 0u) << "no stage";
  EXPECT_TRUE(lut->grid.empty());
  const uint16_t in[3] = {0, 0x8000, 0xFFFF};
  uint16_t out[3] = {1, 1, 1};
  lut->Evaluate(in, out);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0x8000);
  EXPECT_EQ(out[2], 0xFFFF);
}

void expectXYZ(const sCIEXYZ* v, double X, double Y, double Z, double tolerance)
{
  ASSERT_NE(v, nullptr);
  EXPECT_NEAR(v->X, X, tolerance);
  EXPECT_NEAR(v->Y, Y, tolerance);
  EXPECT_NEAR(v->Z, Z, tolerance);
}

} // namespace

TEST(BuiltinProfiles, RGBTagsFollowTheArguments)
{
  const sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.30f, 0.60f, 1.0f}, {0.15f, 0.06f, 1.0f}};
  const float gamma[1] = {1.8f};
  const sToneCurve curve = BuildParametricCurve(256, 1, gamma);
  const sToneCurve curves[3] = {curve, BuildParametricCurve(16, 1, gamma), curve};
  const uint32_t colorants[] = {IccSignature("rXYZ"), IccSignature("gXYZ"), IccSignature("bXYZ")};
  const uint32_t trcs[] = {IccSignature("rTRC"), IccSignature("gTRC"), IccSignature("bTRC")};

  {
    SCOPED_TRACE("white only");
    const auto p = CreateRGBProfile(&kD50xyY, nullptr, nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->refCount(), 1);
    EXPECT_EQ(p->deviceClass, IccSignature("mntr"));
    EXPECT_EQ(p->colorSpace, IccSignature("RGB "));
    EXPECT_EQ(p->pcs, IccSignature("XYZ "));
    EXPECT_EQ(text(*p, "desc"), QStringLiteral("RGB D50 virtual profile"));
    EXPECT_EQ(text(*p, "dmdd"), QStringLiteral("RGB built-in"));
    EXPECT_TRUE(text(*p, "cprt").startsWith(QStringLiteral("http://")));
    EXPECT_EQ(text(*p, "cprt"), Orbel::makerWebSite());
    expectXYZ(p->XYZTag(IccSignature("wtpt")), 0.9642, 1.0, 0.8249, 1e-4);
    for (uint32_t s : colorants)
      EXPECT_FALSE(p->HasTag(s));
    EXPECT_FALSE(p->HasTag(IccSignature("chrm")));
    EXPECT_FALSE(p->HasTag(IccSignature("rTRC")));
  }
  {
    SCOPED_TRACE("primaries only");
    const auto p = CreateRGBProfile(nullptr, primaries, nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(text(*p, "desc"), QStringLiteral("RGB virtual profile"));
    EXPECT_FALSE(p->HasTag(IccSignature("wtpt")));
    for (uint32_t s : colorants)
      EXPECT_FALSE(p->HasTag(s));
    const sCIExyYTriple* chrm = p->ChromaticityTag(IccSignature("chrm"));
    ASSERT_NE(chrm, nullptr);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ((*chrm)[i].x, primaries[i].x);
      EXPECT_EQ((*chrm)[i].y, primaries[i].y);
    }
  }
  {
    SCOPED_TRACE("curves: each channel its own copy");
    const auto p = CreateRGBProfile(nullptr, nullptr, curves);
    ASSERT_TRUE(p);
    for (int i = 0; i < 3; ++i) {
      const sToneCurve* c = p->CurveTag(trcs[i]);
      ASSERT_NE(c, nullptr);
      EXPECT_NE(c, &curves[i]);
      EXPECT_EQ(c->table, curves[i].table);
    }
    EXPECT_FALSE(p->HasTag(IccSignature("chrm")));
  }
  {
    SCOPED_TRACE("collinear primaries");
    const sCIExyY line[3] = {{0.2f, 0.2f, 1.0f}, {0.3f, 0.3f, 1.0f}, {0.4f, 0.4f, 1.0f}};
    EXPECT_FALSE(CreateRGBProfile(&kD50xyY, line, nullptr));
  }
}

TEST(BuiltinProfiles, SRGBAgainstLittleCMS)
{
  const auto p = CreateSRGBProfile();
  ASSERT_TRUE(p);
  EXPECT_EQ(text(*p, "desc"), QStringLiteral("sRGB IEC61966-2.1"));
  EXPECT_EQ(text(*p, "dmdd"), QStringLiteral("sRGB built-in"));
  EXPECT_EQ(p->deviceClass, IccSignature("mntr"));

  // The media white is the 6504 K daylight white, not the rounded D65.
  const sCIExyY white = daylight6504();
  const double wx = white.x, wy = white.y;
  expectXYZ(p->XYZTag(IccSignature("wtpt")), wx / wy, 1.0, (1.0 - wx - wy) / wy, 1e-5);
  EXPECT_NE(white.x, 0.3127f);

  // Colorants: they add up to D50 (to float precision), and each matches
  // LittleCMS's sRGB, whose white is the rounded D65 (x 0.3127, y 0.3290),
  // to 1e-3: the two whites differ by about 1e-5 in x and y.
  const sCIEXYZ* r = p->XYZTag(IccSignature("rXYZ"));
  const sCIEXYZ* g = p->XYZTag(IccSignature("gXYZ"));
  const sCIEXYZ* b = p->XYZTag(IccSignature("bXYZ"));
  ASSERT_TRUE(r && g && b);
  EXPECT_NEAR(r->X + g->X + b->X, 0.9642, 2e-6 * 4);
  EXPECT_NEAR(r->Y + g->Y + b->Y, 1.0, 2e-6 * 4);
  EXPECT_NEAR(r->Z + g->Z + b->Z, 0.8249, 2e-6 * 4);
  CmmOracle::LcmsProfile srgb(cmsCreate_sRGBProfile());
  ASSERT_TRUE(srgb);
  const struct
  {
    cmsTagSignature tag;
    const sCIEXYZ* ours;
  } colorants[] = {{cmsSigRedColorantTag, r}, {cmsSigGreenColorantTag, g}, {cmsSigBlueColorantTag, b}};
  for (const auto& c : colorants) {
    const auto* lcms = static_cast<const cmsCIEXYZ*>(cmsReadTag(srgb.get(), c.tag));
    ASSERT_NE(lcms, nullptr);
    expectXYZ(c.ours, lcms->X, lcms->Y, lcms->Z, 1e-3);
  }

  // The curve: 1024 entries of the IEC 61966-2.1 function; LittleCMS
  // evaluates its own sRGB curve in double. Within one 16-bit code.
  const auto* lcmsCurve = static_cast<const cmsToneCurve*>(cmsReadTag(srgb.get(), cmsSigRedTRCTag));
  ASSERT_NE(lcmsCurve, nullptr);
  const uint32_t trcs[] = {IccSignature("rTRC"), IccSignature("gTRC"), IccSignature("bTRC")};
  const sToneCurve* red = p->CurveTag(trcs[0]);
  ASSERT_NE(red, nullptr);
  ASSERT_EQ(red->table.size(), 1024u);
  for (uint32_t s : {trcs[1], trcs[2]}) {
    ASSERT_NE(p->CurveTag(s), nullptr);
    EXPECT_NE(p->CurveTag(s), red);
    EXPECT_EQ(p->CurveTag(s)->table, red->table);
  }
  int worst = 0;
  for (int i = 0; i < 1024; ++i) {
    const double expected = cmsEvalToneCurveFloat(lcmsCurve, cmsFloat32Number(i / 1023.0)) * 65535.0;
    worst = std::max(worst, int(std::lround(std::fabs(red->table[size_t(i)] - expected))));
  }
  EXPECT_LE(worst, 1);
  const sCIExyYTriple* chrm = p->ChromaticityTag(IccSignature("chrm"));
  ASSERT_NE(chrm, nullptr);
  EXPECT_FLOAT_EQ((*chrm)[0].x, 0.64f);
  EXPECT_FLOAT_EQ((*chrm)[2].y, 0.06f);
}

TEST(BuiltinProfiles, GrayProfilesAndTheGamma2Curve)
{
  const sToneCurve curve = Gray22Curve();
  const auto p = CreateGrayProfile(&kD50xyY, &curve);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->deviceClass, IccSignature("mntr"));
  EXPECT_EQ(p->colorSpace, IccSignature("GRAY"));
  EXPECT_EQ(p->pcs, IccSignature("XYZ "));
  EXPECT_EQ(text(*p, "desc"), QStringLiteral("Gray D50 virtual profile"));
  EXPECT_EQ(text(*p, "dmdd"), QStringLiteral("Gray built-in"));
  EXPECT_FALSE(p->HasTag(IccSignature("cprt")));
  expectXYZ(p->XYZTag(IccSignature("wtpt")), 0.9642, 1.0, 0.8249, 1e-4);

  // Gamma 2.0 despite the name: entry i is 65535 (i / 255)^2 rounded, the
  // same LittleCMS gives for its gamma-2.0 curve.
  const sToneCurve* k = p->CurveTag(IccSignature("kTRC"));
  ASSERT_NE(k, nullptr);
  ASSERT_EQ(k->table.size(), 256u);
  CmmOracle::LcmsCurve lcmsGamma(cmsBuildGamma(nullptr, 2.0));
  for (int i = 0; i < 256; ++i) {
    const double x = i / 255.0;
    EXPECT_EQ(k->table[size_t(i)], uint16_t(std::lround(65535.0 * x * x))) << "entry " << i;
    EXPECT_NEAR(k->table[size_t(i)], cmsEvalToneCurveFloat(lcmsGamma.get(), cmsFloat32Number(x)) * 65535.0, 0.5 + 1e-3)
        << "entry " << i;
  }

  const auto bare = CreateGrayProfile(nullptr, nullptr);
  ASSERT_TRUE(bare);
  EXPECT_EQ(text(*bare, "desc"), QStringLiteral("Gray virtual profile"));
  EXPECT_FALSE(bare->HasTag(IccSignature("wtpt")));
  EXPECT_FALSE(bare->HasTag(IccSignature("kTRC")));
}

TEST(BuiltinProfiles, LabAndXYZIdentities)
{
  const auto labD50 = CreateLabProfile(&kD50xyY);
  ASSERT_TRUE(labD50);
  EXPECT_EQ(labD50->deviceClass, IccSignature("abst"));
  EXPECT_EQ(labD50->colorSpace, IccSignature("Lab "));
  EXPECT_EQ(labD50->pcs, IccSignature("Lab "));
  EXPECT_EQ(text(*labD50, "desc"), QStringLiteral("Lab D50 identity"));
  EXPECT_EQ(text(*labD50, "dmdd"), QStringLiteral("Lab built-in"));
  EXPECT_EQ(text(*labD50, "cprt"), Orbel::makerWebSite());
  expectIdentityLut(*labD50, "A2B0");
  expectIdentityLut(*labD50, "B2A0");
  EXPECT_NE(lutTag(*labD50, "A2B0"), lutTag(*labD50, "B2A0")) << "each tag its own copy";
  EXPECT_FALSE(labD50->HasTag(IccSignature("pre0")));

  const sCIExyY d65 = daylight6504();
  const auto labD65 = CreateLabProfile(&d65);
  ASSERT_TRUE(labD65);
  EXPECT_EQ(text(*labD65, "desc"), QStringLiteral("Lab D65 (daylight) identity"));
  expectXYZ(&labD65->mediaWhitePoint, d65.x / d65.y, 1.0, (1.0 - d65.x - d65.y) / d65.y, 1e-5);

  const auto labBare = CreateLabProfile(nullptr);
  ASSERT_TRUE(labBare);
  EXPECT_EQ(text(*labBare, "desc"), QStringLiteral("Lab identity"));
  EXPECT_FALSE(labBare->HasTag(IccSignature("wtpt")));
  EXPECT_EQ(labBare->mediaWhitePoint.X, kD50White.X);
  EXPECT_EQ(labBare->mediaWhitePoint.Y, kD50White.Y);
  EXPECT_EQ(labBare->mediaWhitePoint.Z, kD50White.Z);

  const auto xyz = CreateXYZProfile();
  ASSERT_TRUE(xyz);
  EXPECT_EQ(xyz->deviceClass, IccSignature("abst"));
  EXPECT_EQ(xyz->colorSpace, IccSignature("XYZ "));
  EXPECT_EQ(xyz->pcs, IccSignature("XYZ "));
  EXPECT_EQ(text(*xyz, "desc"), QStringLiteral("XYZ identity"));
  EXPECT_EQ(text(*xyz, "dmdd"), QStringLiteral("XYZ built-in"));
  expectXYZ(xyz->XYZTag(IccSignature("wtpt")), 0.9642, 1.0, 0.8249, 1e-4);
  for (const char* tag : {"A2B0", "B2A0", "pre0"})
    expectIdentityLut(*xyz, tag);
}

TEST(BuiltinProfiles, CompiledInCMYK)
{
  const auto p = CreateCMYKProfile();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->refCount(), 1);
  EXPECT_EQ(p->deviceClass, IccSignature("prtr"));
  EXPECT_EQ(p->colorSpace, IccSignature("CMYK"));
  EXPECT_EQ(p->pcs, IccSignature("Lab "));
  EXPECT_LT(p->version, 0x03000000u);
  // The file's own description stays; the file has no "dmdd", which the
  // recipe adds.
  EXPECT_EQ(text(*p, "desc"), QStringLiteral("Halvane CMYK (coated offset model)"));
  EXPECT_EQ(text(*p, "dmdd"), QStringLiteral("CMYK built-in"));
  for (const auto* tag : {"A2B0", "A2B1", "A2B2", "B2A0", "B2A1", "B2A2", "gamt"}) {
    SCOPED_TRACE(tag);
    const cLUT* lut = lutTag(*p, tag);
    ASSERT_NE(lut, nullptr);
    EXPECT_TRUE(lut->IsUsable());
  }
  EXPECT_NE(CreateCMYKProfile(), p) << "a new profile per call";
}

}  // namespace file_BuiltinProfilesTest
