// Profiles written by LittleCMS, read by both: header fields, texts, XYZ
// and curve tags must agree with what LittleCMS itself reads back.

#include "IccBuilder.h"
#include "MessageCapture.h"
#include "ProfileFixtures.h"
#include "oracle/TransformProfiles.h"

#include "cmm/TagTypes.h"
#include "cmm/cLUT.h"
#include "cmm/ToneCurve.h"
#include "cmm/cProfile.h"
#include "oracle/LcmsOracle.h"

#include <QByteArray>
#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace file_LcmsProfileReadTest {

using namespace CmmOracle;
using CmmTest::Sig;
using Orbel::CMM::cProfile;
using Orbel::CMM::sCIEXYZ;
using Orbel::CMM::sToneCurve;

namespace {

// Both readers on the same bytes.
struct BothRead
{
  explicit BothRead(const QByteArray& bytes)
    : lcms(cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size())))
  {
    loaded = ours.LoadFromMemory(bytes.constData(), bytes.size());
  }
  cmsHPROFILE h() const { return lcms.get(); }

  LcmsProfile lcms;
  cProfile ours;
  bool loaded = false;
};

double Solve3Component(const double m[3][3], const double w[3], int c)
{
  const auto det = [](const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
           + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  double a[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a[i][j] = j == c ? w[i] : m[i][j];
  return det(a) / det(m);
}

void ExpectHeadersAgree(const BothRead& r)
{
  const cProfile& p = r.ours;
  EXPECT_EQ(p.deviceClass, uint32_t(cmsGetDeviceClass(r.h())));
  EXPECT_EQ(p.colorSpace, uint32_t(cmsGetColorSpace(r.h())));
  EXPECT_EQ(p.pcs, uint32_t(cmsGetPCS(r.h())));
  EXPECT_EQ(p.version, cmsGetEncodedICCversion(r.h()));
  EXPECT_EQ(p.renderingIntent, cmsGetHeaderRenderingIntent(r.h()));
  EXPECT_EQ(p.headerFlags, cmsGetHeaderFlags(r.h()));
  EXPECT_EQ(p.manufacturer, cmsGetHeaderManufacturer(r.h()));
  EXPECT_EQ(p.model, cmsGetHeaderModel(r.h()));
  EXPECT_EQ(p.creator, cmsGetHeaderCreator(r.h()));
  cmsUInt64Number attributes = 0;
  cmsGetHeaderAttributes(r.h(), &attributes);
  // LittleCMS keeps the first header word in the high half.
  EXPECT_EQ(p.attributes, uint32_t(attributes >> 32));
  cmsUInt8Number id[16];
  cmsGetHeaderProfileID(r.h(), id);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(p.profileId[i], id[i]);
  struct tm created = {};
  ASSERT_TRUE(cmsGetHeaderCreationDateTime(r.h(), &created));
  EXPECT_EQ(p.created, QDateTime(QDate(created.tm_year + 1900, created.tm_mon + 1, created.tm_mday),
                                 QTime(created.tm_hour, created.tm_min, created.tm_sec), Qt::LocalTime));
  EXPECT_EQ(Orbel::CMM::HasMatrixShaperTags(p), bool(cmsIsMatrixShaper(r.h())));
}

QString LcmsText(cmsHPROFILE h, cmsInfoType info)
{
  wchar_t buffer[512] = {};
  cmsGetProfileInfo(h, info, "en", "US", buffer, 512);
  return QString::fromWCharArray(buffer);
}

// Our tone curve against LittleCMS's evaluation of its own reading: our
// table holds the curve at i / (n - 1).
void ExpectCurveAgrees(const sToneCurve* ours, const cmsToneCurve* theirs, const char* name, double tolerance)
{
  ASSERT_NE(ours, nullptr) << name;
  ASSERT_NE(theirs, nullptr) << name;
  const size_t n = ours->table.size();
  ASSERT_GE(n, 2u) << name;
  if (ours->type == 0) {
    // A stored table: the same 16-bit entries as LittleCMS read.
    const cmsUInt16Number* table = cmsGetToneCurveEstimatedTable(theirs);
    ASSERT_EQ(n, cmsGetToneCurveEstimatedTableEntries(theirs)) << name;
    EXPECT_EQ(ours->table, std::vector<uint16_t>(table, table + n)) << name;
    return;
  }
  for (size_t i = 0; i < n; i += std::max<size_t>(1, n / 300)) {
    const double expected = cmsEvalToneCurveFloat(theirs, cmsFloat32Number(double(i) / double(n - 1))) * 65535.0;
    EXPECT_NEAR(ours->table[i], expected, tolerance) << name << " entry " << i;
  }
}

void ExpectXYZAgrees(const sCIEXYZ* ours, const void* theirs, const char* name)
{
  ASSERT_NE(ours, nullptr) << name;
  ASSERT_NE(theirs, nullptr) << name;
  const auto* xyz = static_cast<const cmsCIEXYZ*>(theirs);
  EXPECT_NEAR(ours->X, xyz->X, 1e-6) << name;
  EXPECT_NEAR(ours->Y, xyz->Y, 1e-6) << name;
  EXPECT_NEAR(ours->Z, xyz->Z, 1e-6) << name;
}

} // namespace

TEST(LcmsProfileRead, SRGBVersion4)
{
  LcmsProfile srgb(cmsCreate_sRGBProfile());
  const BothRead r(CmmOracle::LcmsProfileBytes(srgb.get()));
  ASSERT_TRUE(r.loaded);
  ASSERT_NE(r.h(), nullptr);
  ASSERT_TRUE(r.ours.isVersion4());
  ExpectHeadersAgree(r);

  EXPECT_EQ(*r.ours.TextTag(Sig("desc")), LcmsText(r.h(), cmsInfoDescription));
  EXPECT_EQ(*r.ours.TextTag(Sig("cprt")), LcmsText(r.h(), cmsInfoCopyright));
  EXPECT_FALSE(r.ours.TextTag(Sig("desc"))->isEmpty());

  for (auto [sig, lcmsSig] : {std::pair{Sig("rXYZ"), cmsSigRedColorantTag},
                              std::pair{Sig("gXYZ"), cmsSigGreenColorantTag},
                              std::pair{Sig("bXYZ"), cmsSigBlueColorantTag},
                              std::pair{Sig("wtpt"), cmsSigMediaWhitePointTag}})
    ExpectXYZAgrees(r.ours.XYZTag(sig), cmsReadTag(r.h(), lcmsSig), "colorant");

  // Version 4 keeps the white adapted to D50; ours is taken back through
  // the inverse of "chad" (solved in double precision here).
  const auto* chad = static_cast<const cmsFloat64Number*>(cmsReadTag(r.h(), cmsSigChromaticAdaptationTag));
  const auto* white = static_cast<const cmsCIEXYZ*>(cmsReadTag(r.h(), cmsSigMediaWhitePointTag));
  ASSERT_NE(chad, nullptr);
  ASSERT_NE(white, nullptr);
  const double m[3][3] = {{chad[0], chad[1], chad[2]}, {chad[3], chad[4], chad[5]}, {chad[6], chad[7], chad[8]}};
  const double w[3] = {white->X, white->Y, white->Z};
  EXPECT_NEAR(r.ours.mediaWhitePoint.X, Solve3Component(m, w, 0), 2e-5);
  EXPECT_NEAR(r.ours.mediaWhitePoint.Y, Solve3Component(m, w, 1), 2e-5);
  EXPECT_NEAR(r.ours.mediaWhitePoint.Z, Solve3Component(m, w, 2), 2e-5);
  // ... which is D65 for sRGB.
  EXPECT_NEAR(r.ours.mediaWhitePoint.X, 0.9505, 2e-3);
  EXPECT_NEAR(r.ours.mediaWhitePoint.Z, 1.089, 2e-3);

  for (auto [sig, lcmsSig] : {std::pair{Sig("rTRC"), cmsSigRedTRCTag}, std::pair{Sig("gTRC"), cmsSigGreenTRCTag},
                              std::pair{Sig("bTRC"), cmsSigBlueTRCTag}}) {
    const sToneCurve* curve = r.ours.CurveTag(sig);
    ExpectCurveAgrees(curve, static_cast<const cmsToneCurve*>(cmsReadTag(r.h(), lcmsSig)), "sRGB TRC", 1.0);
    EXPECT_EQ(curve->type, 4); // ICC function 3
  }

  if (const auto* primaries = static_cast<const cmsCIExyYTRIPLE*>(cmsReadTag(r.h(), cmsSigChromaticityTag))) {
    const Orbel::CMM::sCIExyYTriple* ours = r.ours.ChromaticityTag(Sig("chrm"));
    ASSERT_NE(ours, nullptr);
    EXPECT_NEAR((*ours)[0].x, primaries->Red.x, 1e-6);
    EXPECT_NEAR((*ours)[1].y, primaries->Green.y, 1e-6);
    EXPECT_NEAR((*ours)[2].x, primaries->Blue.x, 1e-6);
  }
}

TEST(LcmsProfileRead, SRGBVersion2)
{
  LcmsProfile srgb(cmsCreate_sRGBProfile());
  cmsSetProfileVersion(srgb.get(), 2.1);
  const QByteArray bytes = CmmOracle::LcmsProfileBytes(srgb.get());
  const BothRead r(bytes);
  ASSERT_TRUE(r.loaded);
  ASSERT_FALSE(r.ours.isVersion4());
  ExpectHeadersAgree(r);
  EXPECT_EQ(*r.ours.TextTag(Sig("desc")), LcmsText(r.h(), cmsInfoDescription));
  EXPECT_EQ(*r.ours.TextTag(Sig("cprt")), LcmsText(r.h(), cmsInfoCopyright));
  // Version 2: the media white is the tag as stored.
  ExpectXYZAgrees(&r.ours.mediaWhitePoint, cmsReadTag(r.h(), cmsSigMediaWhitePointTag), "white");
  ExpectCurveAgrees(r.ours.CurveTag(Sig("gTRC")),
                    static_cast<const cmsToneCurve*>(cmsReadTag(r.h(), cmsSigGreenTRCTag)), "v2 TRC", 1.0);
}

TEST(LcmsProfileRead, GrayVersion2WithGamma)
{
  LcmsCurve gamma(cmsBuildGamma(nullptr, 2.2));
  LcmsProfile gray(cmsCreateGrayProfile(cmsD50_xyY(), gamma.get()));
  cmsSetProfileVersion(gray.get(), 2.1);
  const BothRead r(CmmOracle::LcmsProfileBytes(gray.get()));
  ASSERT_TRUE(r.loaded);
  ExpectHeadersAgree(r);
  EXPECT_EQ(r.ours.colorSpace, Sig("GRAY"));
  const sToneCurve* curve = r.ours.CurveTag(Sig("kTRC"));
  ASSERT_NE(curve, nullptr);
  // A single-entry "curv": the 8.8 gamma, sampled to 4096 entries.
  EXPECT_EQ(curve->type, 1);
  EXPECT_EQ(curve->table.size(), 4096u);
  ExpectCurveAgrees(curve, static_cast<const cmsToneCurve*>(cmsReadTag(r.h(), cmsSigGrayTRCTag)), "gamma", 1.0);
  EXPECT_EQ(*r.ours.TextTag(Sig("desc")), LcmsText(r.h(), cmsInfoDescription));
}

TEST(LcmsProfileRead, MoreTagTypesVersion4)
{
  LcmsProfile srgb(cmsCreate_sRGBProfile());
  cmsHPROFILE h = srgb.get();

  // A copyright in three languages.
  cmsMLU* mlu = cmsMLUalloc(nullptr, 3);
  cmsMLUsetWide(mlu, "de", "DE", L"Urheberrecht");
  cmsMLUsetWide(mlu, "en", "GB", L"Copyright (GB)");
  cmsMLUsetWide(mlu, "en", "US", L"Copyright (US) \u00e9");
  ASSERT_TRUE(cmsWriteTag(h, cmsSigCopyrightTag, mlu));
  cmsMLUfree(mlu);

  struct tm calibrated = {};
  calibrated.tm_year = 2019 - 1900;
  calibrated.tm_mon = 11;
  calibrated.tm_mday = 31;
  calibrated.tm_hour = 23;
  calibrated.tm_min = 59;
  calibrated.tm_sec = 58;
  ASSERT_TRUE(cmsWriteTag(h, cmsSigCalibrationDateTimeTag, &calibrated));

  cmsTechnologySignature technology = cmsSigFilmScanner;
  ASSERT_TRUE(cmsWriteTag(h, cmsSigTechnologyTag, &technology));

  cmsCIEXYZ black = {0.0034, 0.0036, 0.0030};
  ASSERT_TRUE(cmsWriteTag(h, cmsSigMediaBlackPointTag, &black));

  std::vector<cmsUInt16Number> table(256);
  for (int i = 0; i < 256; ++i)
    table[i] = cmsUInt16Number(std::lround(std::pow(i / 255.0, 1.8) * 65535.0));
  LcmsCurve tabulated(cmsBuildTabulatedToneCurve16(nullptr, 256, table.data()));
  ASSERT_TRUE(cmsWriteTag(h, cmsSigRedTRCTag, tabulated.get()));

  const BothRead r(CmmOracle::LcmsProfileBytes(h));
  ASSERT_TRUE(r.loaded);
  ExpectHeadersAgree(r);

  EXPECT_EQ(*r.ours.TextTag(Sig("cprt")), LcmsText(r.h(), cmsInfoCopyright));
  EXPECT_EQ(*r.ours.TextTag(Sig("cprt")), QString::fromWCharArray(L"Copyright (US) \u00e9"));

  const auto* theirDate = static_cast<const struct tm*>(cmsReadTag(r.h(), cmsSigCalibrationDateTimeTag));
  ASSERT_NE(theirDate, nullptr);
  const QDateTime* ourDate = r.ours.DateTimeTag(Sig("calt"));
  ASSERT_NE(ourDate, nullptr);
  EXPECT_EQ(*ourDate, QDateTime(QDate(theirDate->tm_year + 1900, theirDate->tm_mon + 1, theirDate->tm_mday),
                                QTime(theirDate->tm_hour, theirDate->tm_min, theirDate->tm_sec), Qt::LocalTime));
  EXPECT_EQ(ourDate->date().year(), 2019);

  // The technology tag is not interpreted: its raw bytes are kept.
  const auto it = r.ours.tags.find(Sig("tech"));
  ASSERT_NE(it, r.ours.tags.end());
  const auto* block = static_cast<const Orbel::CMM::sUnknownTag*>(it->second);
  ASSERT_EQ(block->size, 12u);
  const uint8_t* b = block->bytes();
  EXPECT_EQ((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3], Sig("sig "));
  EXPECT_EQ((uint32_t(b[8]) << 24) | (uint32_t(b[9]) << 16) | (uint32_t(b[10]) << 8) | b[11],
            uint32_t(*static_cast<const cmsTechnologySignature*>(cmsReadTag(r.h(), cmsSigTechnologyTag))));

  const sToneCurve* red = r.ours.CurveTag(Sig("rTRC"));
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->table, std::vector<uint16_t>(table.begin(), table.end()));
  EXPECT_EQ(red->type, 0);

  // Version 4: the black point comes back through the inverse of "chad".
  const auto* chad = static_cast<const cmsFloat64Number*>(cmsReadTag(r.h(), cmsSigChromaticAdaptationTag));
  const auto* stored = static_cast<const cmsCIEXYZ*>(cmsReadTag(r.h(), cmsSigMediaBlackPointTag));
  ASSERT_NE(chad, nullptr);
  ASSERT_NE(stored, nullptr);
  const double m[3][3] = {{chad[0], chad[1], chad[2]}, {chad[3], chad[4], chad[5]}, {chad[6], chad[7], chad[8]}};
  const double v[3] = {stored->X, stored->Y, stored->Z};
  EXPECT_NEAR(r.ours.mediaBlackPoint.X, Solve3Component(m, v, 0), 1e-6);
  EXPECT_NEAR(r.ours.mediaBlackPoint.Y, Solve3Component(m, v, 1), 1e-6);
  EXPECT_NEAR(r.ours.mediaBlackPoint.Z, Solve3Component(m, v, 2), 1e-6);
}

// --- real profiles (tests/cmm/fixtures) ------------------------------------------

// Headers and the English description as LittleCMS reads them.
TEST(RealProfiles, HeadersAndDescriptionsAgreeWithLcms)
{
  for (const CmmTest::ProfileFixture& f : CmmTest::profileFixtures()) {
    if (!f.loads)
      continue;
    SCOPED_TRACE(f.file);
    const QByteArray bytes = CmmTest::fixtureBytes(f.file);
    ASSERT_FALSE(bytes.isEmpty());
    const BothRead r(bytes);
    ASSERT_TRUE(r.loaded);
    ASSERT_TRUE(r.lcms);
    ExpectHeadersAgree(r);
    const QString* desc = r.ours.TextTag(Sig("desc"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(*desc, LcmsText(r.h(), cmsInfoDescription));
    EXPECT_FALSE(desc->isEmpty());
  }
}

// Every LUT tag of the real profiles, evaluated by us and by LittleCMS from
// the same bytes: within one code. Version 4 Lab ends differ in encoding
// (ours works in version 2 at its Lab ends): inputs go to each side in its
// own encoding and LittleCMS's Lab outputs are rescaled.
TEST(RealProfiles, LutTagsEvaluateAsLcmsReadsThem)
{
  const cmsTagSignature lutTags[] = {cmsSigAToB0Tag, cmsSigAToB1Tag, cmsSigAToB2Tag, cmsSigBToA0Tag,
                                     cmsSigBToA1Tag, cmsSigBToA2Tag, cmsSigGamutTag,  cmsSigPreview0Tag,
                                     cmsSigPreview1Tag, cmsSigPreview2Tag};
  int compared = 0;
  for (const CmmTest::ProfileFixture& f : CmmTest::profileFixtures()) {
    if (!f.loads)
      continue;
    const BothRead r(CmmTest::fixtureBytes(f.file));
    ASSERT_TRUE(r.loaded) << f.file;
    for (cmsTagSignature tag : lutTags) {
      const auto* theirs = static_cast<const cmsPipeline*>(cmsReadTag(r.h(), tag));
      const Orbel::CMM::cLUT* lut = r.ours.LUTTag(uint32_t(tag));
      EXPECT_EQ(theirs != nullptr, lut != nullptr) << f.file << " " << std::hex << tag;
      if (!theirs || !lut)
        continue;
      const char code[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), '\0'};
      const std::string name = std::string(f.file) + " " + code;
      SCOPED_TRACE(name);
      ASSERT_TRUE(lut->IsUsable());
      const int in = int(cmsPipelineInputChannels(theirs));
      const int out = int(cmsPipelineOutputChannels(theirs));
      ASSERT_EQ(in, lut->inputChannels);
      ASSERT_EQ(out, lut->outputChannels);
      // LittleCMS interpolates three-input grids tetrahedrally.
      Orbel::CMM::cLUT tetrahedral(*lut);
      tetrahedral.SetTetrahedral(true);
      const bool v4LabIn = (lut->flags & Orbel::CMM::cLUT::InputV2ToV4) != 0;
      const bool v4LabOut = (lut->flags & Orbel::CMM::cLUT::OutputV4ToV2) != 0;
      Sampler sampler(1901);
      Worst worst;
      for (int s = 0; s < 20000; ++s) {
        uint16_t ours[16], theirIn[16], result[16], expected[16];
        for (int i = 0; i < in; ++i)
          ours[i] = theirIn[i] = s < 256 ? uint16_t(s * 257) : sampler.edgeCode();
        if (v4LabIn) {
          for (int i = 0; i < 3; ++i) {
            ours[i] = std::min<uint16_t>(ours[i], 0xFF00);
            theirIn[i] = uint16_t(std::lround(ours[i] * 65535.0 / 65280.0));
          }
        }
        tetrahedral.Evaluate(ours, result);
        cmsPipelineEval16(theirIn, expected, theirs);
        for (int k = 0; k < out; ++k) {
          const double reference = v4LabOut && k < 3 ? expected[k] * 65280.0 / 65535.0 : expected[k];
          worst.add(std::fabs(result[k] - reference));
        }
      }
      RecordProperty(name, worst.text());
      EXPECT_LE(worst.value, 1.0) << worst.text();
      ++compared;
    }
  }
  EXPECT_GE(compared, 2) << "the fixtures hold LUT tags";
}

// A real profile with a malformed tag ("B2A0" of an unknown type): LittleCMS
// cannot read the tag, and our reader refuses the profile and says why.
TEST(RealProfiles, MalformedTagIsRefusedLikeLcms)
{
  for (const CmmTest::ProfileFixture& f : CmmTest::profileFixtures()) {
    if (f.loads)
      continue;
    SCOPED_TRACE(f.file);
    const QByteArray bytes = CmmTest::fixtureBytes(f.file);
    ASSERT_FALSE(bytes.isEmpty());
    CmmTest::MessageCapture capture;
    const BothRead r(bytes);
    EXPECT_FALSE(r.loaded);
    bool told = false;
    for (const CmmTest::CapturedMessage& m : capture.messages())
      told = told || (m.type == QtCriticalMsg && m.category == "lib.cmm");
    EXPECT_TRUE(told);
    ASSERT_TRUE(r.lcms);
    EXPECT_EQ(cmsReadTag(r.h(), cmsSigBToA0Tag), nullptr);
    // Through a file path too.
    cProfile fromFile;
    EXPECT_FALSE(fromFile.LoadFromFile(CmmTest::fixturePath(f.file)));
  }
}

// The compiled-in press profile's LUT tags (lut16 A-to-B, lut8 B-to-A and
// gamut tags, Lab connection space), evaluated by us and by LittleCMS from
// the same bytes. An 8-bit table with Lab input is indexed by the 8-bit Lab
// encoding (L* 100 at 255, a* and b* 0 at 128), which is LittleCMS's
// version 4 Lab: our version 2 input x reaches it as x * 65535 / 65280. That
// value falls between two codes, and one input code moves these tables'
// outputs by up to 32 codes, so ours must be within one code of LittleCMS at
// the lower or upper neighbour of each channel.
TEST(RealProfiles, CompiledPressProfileLutTagsEvaluateAsLcmsReadsThem)
{
  const cmsTagSignature lutTags[] = {cmsSigAToB0Tag, cmsSigAToB1Tag, cmsSigAToB2Tag, cmsSigBToA0Tag,
                                     cmsSigBToA1Tag, cmsSigBToA2Tag, cmsSigGamutTag};
  const BothRead r(CompiledCmykBytes());
  ASSERT_TRUE(r.loaded);
  ASSERT_TRUE(r.lcms);
  for (cmsTagSignature tag : lutTags) {
    const auto* theirs = static_cast<const cmsPipeline*>(cmsReadTag(r.h(), tag));
    const Orbel::CMM::cLUT* lut = r.ours.LUTTag(uint32_t(tag));
    ASSERT_TRUE(theirs && lut) << std::hex << tag;
    const char code[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), '\0'};
    SCOPED_TRACE(code);
    ASSERT_TRUE(lut->IsUsable());
    const int in = int(cmsPipelineInputChannels(theirs));
    const int out = int(cmsPipelineOutputChannels(theirs));
    ASSERT_EQ(in, lut->inputChannels);
    ASSERT_EQ(out, lut->outputChannels);
    const bool lab8In = lut->tagType == Sig("mft1");
    EXPECT_EQ(lab8In, tag == cmsSigBToA0Tag || tag == cmsSigBToA1Tag || tag == cmsSigBToA2Tag || tag == cmsSigGamutTag);
    // LittleCMS interpolates three-input grids tetrahedrally.
    Orbel::CMM::cLUT tetrahedral(*lut);
    tetrahedral.SetTetrahedral(true);
    Sampler sampler(1902);
    Worst worst;
    for (int s = 0; s < 20000; ++s) {
      uint16_t ours[16] = {}, result[16] = {};
      for (int i = 0; i < in; ++i)
        ours[i] = s < 256 ? uint16_t(s * 257) : sampler.edgeCode();
      uint16_t low[16] = {}, high[16] = {};
      for (int i = 0; i < in; ++i) {
        low[i] = high[i] = ours[i];
        if (lab8In && i < 3) {
          ours[i] = std::min<uint16_t>(ours[i], 0xFF00);
          const double v4 = ours[i] * 65535.0 / 65280.0;
          low[i] = uint16_t(std::floor(v4));
          high[i] = uint16_t(std::ceil(v4));
        }
      }
      tetrahedral.Evaluate(ours, result);
      double nearest[16];
      std::fill(std::begin(nearest), std::end(nearest), 1e9);
      for (int corner = 0; corner < (lab8In ? 8 : 1); ++corner) {
        uint16_t theirIn[16], expected[16];
        for (int i = 0; i < in; ++i)
          theirIn[i] = i < 3 && (corner >> i & 1) ? high[i] : low[i];
        cmsPipelineEval16(theirIn, expected, theirs);
        for (int k = 0; k < out; ++k)
          nearest[k] = std::min(nearest[k], std::fabs(double(result[k]) - double(expected[k])));
      }
      for (int k = 0; k < out; ++k)
        worst.add(nearest[k]);
    }
    RecordProperty(code, worst.text());
    EXPECT_LE(worst.value, 1.0) << worst.text();
  }
}

}  // namespace file_LcmsProfileReadTest
