// White points and chromatic adaptation: the daylight locus, white names and
// Robertson temperatures, Bradford adaptation and primaries, each against
// lcms2 where it computes the same thing.

#include "cmm/ChromaticAdaptation.h"
#include "cmm/WhitePoint.h"
#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace file_WhitePointTest {

using namespace Orbel::CMM;
using CmmOracle::Sampler;
using CmmOracle::ToLcms;
using CmmOracle::Worst;

namespace {

sCIExyY Daylight(uint32_t kelvin)
{
  sCIExyY white;
  EXPECT_TRUE(WhitePointFromTemp(kelvin, white)) << kelvin;
  return white;
}

// The two daylight-locus formulas in double precision.
double LocusX(double t, bool upper)
{
  return upper ? -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 247.48 / t + 0.23704
               : -4.607e9 / (t * t * t) + 2.9678e6 / (t * t) + 99.11 / t + 0.244063;
}

} // namespace

TEST(WhitePoint, DaylightLocusEdges)
{
  const sCIExyY d65 = Daylight(6504);
  EXPECT_NEAR(d65.x, 0.3127, 1e-4);
  EXPECT_NEAR(d65.y, 0.3291, 1e-4);
  EXPECT_EQ(d65.Y, 1.0f);
  EXPECT_NEAR(Daylight(7000).x, LocusX(7000, false), 1e-6);
  EXPECT_NEAR(Daylight(7001).x, LocusX(7001, true), 1e-6);
  EXPECT_NEAR(Daylight(4000).x, LocusX(4000, false), 1e-6);
  EXPECT_NEAR(Daylight(25000).x, LocusX(25000, true), 1e-6);

  for (uint32_t kelvin : {0u, 3999u, 25001u, 100000u}) {
    CmmTest::MessageCapture capture;
    sCIExyY untouched{0.1f, 0.2f, 0.3f};
    EXPECT_FALSE(WhitePointFromTemp(kelvin, untouched)) << kelvin;
    EXPECT_EQ(untouched.x, 0.1f);
    EXPECT_EQ(untouched.y, 0.2f);
    EXPECT_EQ(untouched.Y, 0.3f);
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "WhitePointFromTemp: invalid temperature\n")) << kelvin;
  }
}

TEST(WhitePointOracle, DaylightLocusAgreesWithLcms)
{
  Worst worst;
  for (uint32_t kelvin = 4000; kelvin <= 25000; ++kelvin) {
    const sCIExyY ours = Daylight(kelvin);
    cmsCIExyY theirs;
    ASSERT_TRUE(cmsWhitePointFromTemp(&theirs, kelvin));
    worst.add(std::fabs(ours.x - theirs.x));
    worst.add(std::fabs(ours.y - theirs.y));
  }
  RecordProperty("worst", worst.text());
  // About twice the measured worst case, 1.6e-7 (single against double
  // precision).
  EXPECT_LE(worst.value, 3e-7);
}

TEST(WhitePoint, Names)
{
  const sCIExyY d91 = Daylight(9300);
  const sCIExyY d65 = Daylight(6504);
  const sCIExyY d40 = Daylight(4000);
  const struct
  {
    const char* name;
    sCIExyY white;
    const char* expected;
  } rows[] = {
      {"D50", {0.3457f, 0.3585f, 1.0f}, "D50"},
      {"D65 of the table", {0.3127f, 0.3290f, 1.0f}, "D65 (daylight)"},
      {"daylight at 6504 K", d65, "D65 (daylight)"},
      {"illuminant A", {0.44757f, 0.40745f, 1.0f}, "CIE illuminant A"},
      {"illuminant C", {0.3101f, 0.3162f, 1.0f}, "CIE illuminant C"},
      {"9300 K: neighbours overlap, the first wins", d91, "D91"},
      {"the first D entry", d40, "D40"},
      {"Planckian 3000 K", {0.4369f, 0.4041f, 1.0f}, "3001K"},
      {"x = y = 0.3", {0.3f, 0.3f, 1.0f}, "7738K"},
      {"beyond the last line", {0.6f, 0.38f, 1.0f}, ""},
  };
  for (const auto& row : rows)
    EXPECT_EQ(WhitePointName(row.white), QString::fromLatin1(row.expected)) << row.name;
}

TEST(WhitePoint, PlanckianTemperaturesNextToThe325MiredLine)
{
  // Planckian chromaticities (four decimals) on both sides of 325 mired. The
  // line's u is 0.24792; Wyszecki and Stiles print 0.24702, a misprint that
  // lcms2 carries (it puts 3000 K at 2987 K). These rows pin the line.
  const struct
  {
    sCIExyY white;
    double kelvin;
  } rows[] = {{{0.4369f, 0.4041f, 1.0f}, 3000.0}, {{0.4234f, 0.3990f, 1.0f}, 3200.0}, {{0.4053f, 0.3907f, 1.0f}, 3500.0}};
  for (const auto& row : rows) {
    const QString name = WhitePointName(row.white);
    ASSERT_TRUE(name.endsWith(QLatin1Char('K'))) << name.toStdString();
    EXPECT_NEAR(name.chopped(1).toDouble(), row.kelvin, 3.0) << row.kelvin;
  }
}

TEST(WhitePointOracle, RobertsonTemperaturesAgreeWithLcms)
{
  // A grid over the chromaticities around the Planckian locus from about
  // 1600 K to infinity, so that every isotemperature line brackets some point.
  Worst worst;
  int compared = 0;
  for (double x = 0.235; x <= 0.57; x += 0.0025) {
    for (double y = 0.22; y <= 0.43; y += 0.0025) {
      const QString name = WhitePointName({float(x), float(y), 1.0f});
      if (!name.endsWith(QLatin1Char('K')))
        continue; // a named white, or no temperature
      const cmsCIExyY white{float(x), float(y), 1.0};
      double theirs = 0.0;
      ASSERT_TRUE(cmsTempFromWhitePoint(&theirs, &white)) << x << " " << y;
      bool ok = false;
      const double ours = name.chopped(1).toDouble(&ok);
      ASSERT_TRUE(ok) << name.toStdString();
      // Between 300 and 350 mired lcms2 uses the misprinted 325 mired line
      // (see PlanckianTemperaturesNextToThe325MiredLine).
      const auto nearMisprint = [](double kelvin) { return kelvin > 1e6 / 355.0 && kelvin < 1e6 / 295.0; };
      if (nearMisprint(ours) || nearMisprint(theirs))
        continue;
      ++compared;
      worst.add(std::fabs(ours - theirs));
    }
  }
  RecordProperty("worst", worst.text());
  EXPECT_GT(compared, 7000);
  // Ours is rounded to whole kelvin.
  EXPECT_LE(worst.value, 1.0);
}

TEST(ChromaticAdaptation, IdentityAndSingularCone)
{
  sMatrix3 m;
  ASSERT_TRUE(ChromaticAdaptationMatrix(m, kD50White, kD50White));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(m[i][j], i == j ? 1.0f : 0.0f, 1e-6f) << i << j;

  const sMatrix3 singular{{{1, 2, 3}, {2, 4, 6}, {0, 0, 1}}};
  sMatrix3 untouched = sMatrix3::identity();
  untouched[0][1] = 7.0f;
  EXPECT_FALSE(ChromaticAdaptationMatrix(untouched, kD50White, {0.95f, 1.0f, 1.09f}, &singular));
  EXPECT_EQ(untouched[0][1], 7.0f);
  EXPECT_EQ(untouched[1][1], 1.0f);
}

TEST(ChromaticAdaptationOracle, AdaptXYZAgreesWithLcms)
{
  Sampler sampler(1430);
  Worst worst;
  for (int n = 0; n < 20000; ++n) {
    const sCIExyY from = Daylight(uint32_t(sampler.integer(4000, 25000)));
    const sCIExyY to = Daylight(uint32_t(sampler.integer(4000, 25000)));
    const sCIEXYZ source = xyYToXYZ(from), destination = xyYToXYZ(to);
    const sCIEXYZ value = sampler.xyz(1.0f);
    sCIEXYZ ours;
    ASSERT_TRUE(AdaptXYZ(ours, source, destination, value));
    cmsCIEXYZ theirs;
    const cmsCIEXYZ s = ToLcms(source), d = ToLcms(destination), v = ToLcms(value);
    ASSERT_TRUE(cmsAdaptToIlluminant(&theirs, &s, &d, &v));
    worst.add(std::fabs(ours.X - theirs.X));
    worst.add(std::fabs(ours.Y - theirs.Y));
    worst.add(std::fabs(ours.Z - theirs.Z));
  }
  RecordProperty("worst", worst.text());
  // About twice the measured worst case, 7.5e-7.
  EXPECT_LE(worst.value, 1.5e-6);
}

TEST(ChromaticAdaptation, CollinearPrimariesAreRefused)
{
  const sCIExyY primaries[3] = {{0.3f, 0.3f, 1}, {0.4f, 0.4f, 1}, {0.5f, 0.5f, 1}};
  sMatrix3 m;
  EXPECT_FALSE(PrimariesToXYZMatrix(m, {0.3127f, 0.3290f, 1}, primaries));
}

TEST(ChromaticAdaptationOracle, PrimariesAgreeWithLcmsColorants)
{
  const struct
  {
    const char* name;
    sCIExyY primaries[3];
  } spaces[] = {
      {"sRGB", {{0.64f, 0.33f, 1}, {0.30f, 0.60f, 1}, {0.15f, 0.06f, 1}}},
      {"Adobe RGB", {{0.64f, 0.33f, 1}, {0.21f, 0.71f, 1}, {0.15f, 0.06f, 1}}},
      {"wide gamut", {{0.7347f, 0.2653f, 1}, {0.1596f, 0.8404f, 1}, {0.0366f, 0.0001f, 1}}},
  };
  const sCIExyY whites[] = {{0.3127f, 0.3290f, 1.0f}, {0.3457f, 0.3585f, 1.0f}, Daylight(9300), Daylight(5500)};
  Worst worst;
  for (const auto& space : spaces) {
    for (const sCIExyY& white : whites) {
      sMatrix3 ours;
      ASSERT_TRUE(PrimariesToXYZMatrix(ours, white, space.primaries)) << space.name;
      ASSERT_TRUE(AdaptPrimariesToD50(ours, white)) << space.name;

      const cmsCIExyY lcmsWhite = ToLcms(white);
      const cmsCIExyYTRIPLE lcmsPrimaries{ToLcms(space.primaries[0]), ToLcms(space.primaries[1]),
                                          ToLcms(space.primaries[2])};
      cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
      cmsToneCurve* curves[3] = {linear, linear, linear};
      const CmmOracle::LcmsProfile profile(cmsCreateRGBProfile(&lcmsWhite, &lcmsPrimaries, curves));
      cmsFreeToneCurve(linear);
      ASSERT_TRUE(profile);
      const cmsTagSignature tags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
      for (int j = 0; j < 3; ++j) {
        const auto* column = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile.get(), tags[j]));
        ASSERT_TRUE(column);
        worst.add(std::fabs(ours[0][j] - column->X));
        worst.add(std::fabs(ours[1][j] - column->Y));
        worst.add(std::fabs(ours[2][j] - column->Z));
      }
    }
  }
  RecordProperty("worst", worst.text());
  // About twice the measured worst case, 1.5e-7.
  EXPECT_LE(worst.value, 3e-7);
}

}  // namespace file_WhitePointTest
