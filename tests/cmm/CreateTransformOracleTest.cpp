// Whole transforms against LittleCMS 2 built from the same profile bytes:
// matrix-shaper RGB pairs in 8 bits, RGB to Lab, RGB to CMYK and back
// compared in Lab, float Lab to RGB, at intents 0, 1 and 3 with and without
// black point compensation, unprecalculated against lcms2 without
// optimisation and precalculated against lcms2's grids of the same size; our
// precalculated route against our staged one; black points against lcms2's
// detection. The adaptation state is 0 on both sides.

#include "ProfileFixtures.h"
#include "oracle/LcmsOracle.h"
#include "oracle/TransformProfiles.h"

#include "cmm/BlackPoint.h"
#include "cmm/BuiltinProfiles.h"
#include "cmm/CIE.h"
#include "cmm/CreateTransform.h"
#include "cmm/ProfileResources.h"
#include "cmm/cInternalProcessing.h"
#include "cmm/cXForm.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace file_CreateTransformOracleTest {

using namespace Orbel::CMM;
using CmmOracle::LcmsProfile;
using CmmOracle::LcmsTransform;
using CmmOracle::Sampler;
using CmmOracle::Worst;
using CmmOracle::Profile;
using CmmOracle::FromBytes;
using CmmOracle::FromLcms;
using CmmOracle::Fixture;
using CmmOracle::CompiledCmyk;
using CmmOracle::CmykV4;
using CmmOracle::LabProfile;
using CmmOracle::CompiledCmykBytes;

namespace {

constexpr uint32_t kRgb8 = 0x60019;
constexpr uint32_t kBgra8 = 0x60C99;
constexpr uint32_t kRgb16 = 0x6001A;
constexpr uint32_t kCmyk16 = 0x80022;
constexpr uint32_t kLab16 = 0x4001A;
constexpr uint32_t kLabFloat = 0x40018;
constexpr uint32_t kGray16 = 0x5000A;

// lcms2's sRGB beside ours: the same recipe (6504 K daylight white, the
// Rec. 709 primaries, the IEC 61966-2.1 curve).
Profile BuiltinSrgb()
{
  LcmsProfile theirs(cmsCreate_sRGBProfile());
  cmsSetProfileVersion(theirs.get(), 2.1); // ours is a version 2 profile
  return Profile{"*sRGB", CreateSRGBProfile(), std::move(theirs)};
}

Profile LcmsSrgb(double version)
{
  cmsHPROFILE p = cmsCreate_sRGBProfile();
  cmsSetProfileVersion(p, version);
  return FromLcms(version >= 4 ? "sRGB v4" : "sRGB v2", p);
}

// A wide RGB on the D65 white (stored adapted, with its adaptation tag in
// version 4), gamma 2.2 like the Adobe RGB 1998 encoding.
Profile AdobeLike(double version)
{
  cmsCIExyY white;
  cmsWhitePointFromTemp(&white, 6504);
  const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
  CmmOracle::LcmsCurve g(cmsBuildGamma(nullptr, 2.19921875));
  cmsToneCurve* curves[3] = {g.get(), g.get(), g.get()};
  cmsHPROFILE p = cmsCreateRGBProfile(&white, &primaries, curves);
  cmsSetProfileVersion(p, version);
  return FromLcms(version >= 4 ? "Adobe-like v4" : "Adobe-like v2", p);
}

// Wide primaries on D50 with a gamma of 1.8 (a ProPhoto-like space).
Profile ProPhotoLike()
{
  const cmsCIExyYTRIPLE primaries = {{0.7347, 0.2653, 1.0}, {0.1596, 0.8404, 1.0}, {0.0366, 0.0001, 1.0}};
  CmmOracle::LcmsCurve g(cmsBuildGamma(nullptr, 1.8));
  cmsToneCurve* curves[3] = {g.get(), g.get(), g.get()};
  return FromLcms("ProPhoto-like v4", cmsCreateRGBProfile(cmsD50_xyY(), &primaries, curves));
}

Profile Gray(double gamma)
{
  CmmOracle::LcmsCurve g(cmsBuildGamma(nullptr, gamma));
  return FromLcms("gray " + std::to_string(gamma).substr(0, 3), cmsCreateGrayProfile(cmsD50_xyY(), g.get()));
}

// A gray whose connection space is Lab: its curve gives L* (as the CIE L*
// gray profiles do).
Profile GrayLightness()
{
  CmmOracle::LcmsCurve g(cmsBuildGamma(nullptr, 1.0));
  cmsHPROFILE p = cmsCreateGrayProfile(cmsD50_xyY(), g.get());
  cmsSetPCS(p, cmsSigLabData);
  return FromLcms("gray L*", p);
}

// The built-in "*Gray22" (D50, a 256-entry table of gamma 2.0, despite its
// name) beside lcms2's gray of gamma 2.0.
Profile BuiltinGray()
{
  const sCIExyY d50 = XYZToxyY(kD50White);
  const sToneCurve curve = Gray22Curve();
  CmmOracle::LcmsCurve g(cmsBuildGamma(nullptr, 2.0));
  return Profile{"*Gray22", CreateGrayProfile(&d50, &curve),
                 LcmsProfile(cmsCreateGrayProfile(cmsD50_xyY(), g.get()))};
}

// The adaptation state of lcms2 is process-wide: 0 while a test runs.
struct AdaptationStateZero
{
  AdaptationStateZero() : previous(cmsSetAdaptationState(0.0)) {}
  ~AdaptationStateZero() { cmsSetAdaptationState(previous); }
  double previous;
};

uint32_t OurFlags(bool bpc, bool precalc)
{
  return (bpc ? XFORM_BLACK_POINT_COMP : 0u) | (precalc ? 0u : XFORM_NO_PRECALC);
}

cmsUInt32Number TheirFlags(bool bpc, bool precalc, int gridPoints, uint32_t extra = 0)
{
  return cmsFLAGS_NOCACHE | (bpc ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0u)
         | (precalc ? cmsFLAGS_GRIDPOINTS(gridPoints) : cmsFLAGS_NOOPTIMIZE) | extra;
}

// Runs `count` pixels through both engines; false when either refuses.
struct Outputs
{
  bool ok = false;
  std::vector<uint8_t> ours;
  std::vector<uint8_t> theirs;
};

size_t PixelBytes(uint32_t word)
{
  const size_t sample = (word & 7u) == 0 ? 4 : (word & 7u);
  return sample * (((word >> 3) & 15u) + ((word >> 7) & 7u));
}

// Absolute colorimetric as this engine defines it, in double precision: the
// D50-relative XYZ of the input (lcms2, relative colorimetric, unoptimised)
// through M = inverse(CAMin) x S x CAMout, S = diag(CAMin Win / CAMout Wout)
// with each profile's media white W and adaptation matrix CAM, rounded into
// the 16-bit XYZ encoding (which also limits it), then to the output (lcms2,
// relative colorimetric).
// lcms2's own absolute intent scales by the raw white points and multiplies
// the adaptations the other way round, which differs wherever an adaptation
// matrix is not the identity.
using D3 = std::array<std::array<double, 3>, 3>;

D3 ToDouble(const sMatrix3& m)
{
  D3 d{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      d[i][j] = m[i][j];
  return d;
}

D3 Multiply(const D3& a, const D3& b)
{
  D3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        r[i][j] += a[i][k] * b[k][j];
  return r;
}

D3 Inverse(const D3& m)
{
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                     + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  D3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
      r[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
    }
  return r;
}

D3 AbsoluteScaling(const cProfile& in, const cProfile& out)
{
  sMatrix3 camIn;
  sMatrix3 camOut;
  in.ChromaticAdaptation(camIn);
  out.ChromaticAdaptation(camOut);
  const D3 ci = ToDouble(camIn);
  const D3 co = ToDouble(camOut);
  const double wi[3] = {in.mediaWhitePoint.X, in.mediaWhitePoint.Y, in.mediaWhitePoint.Z};
  const double wo[3] = {out.mediaWhitePoint.X, out.mediaWhitePoint.Y, out.mediaWhitePoint.Z};
  D3 s{};
  for (int k = 0; k < 3; ++k) {
    double a = 0.0;
    double b = 0.0;
    for (int j = 0; j < 3; ++j) {
      a += ci[k][j] * wi[j];
      b += co[k][j] * wo[j];
    }
    s[k][k] = a / b;
  }
  return Multiply(Multiply(Inverse(ci), s), co);
}

bool AbsoluteOracle(const Profile& in, uint32_t inFormat, const Profile& out, uint32_t outFormat,
                    const std::vector<uint8_t>& source, std::vector<uint8_t>& destination)
{
  const size_t count = source.size() / PixelBytes(inFormat);
  LcmsProfile xyz(cmsCreateXYZProfile());
  LcmsTransform toPcs(cmsCreateTransform(in.theirs.get(), CmmOracle::LcmsFormat(inFormat), xyz.get(), TYPE_XYZ_DBL,
                                         INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
  LcmsTransform fromPcs(cmsCreateTransform(xyz.get(), TYPE_XYZ_16, out.theirs.get(), CmmOracle::LcmsFormat(outFormat),
                                           INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
  if (!toPcs || !fromPcs)
    return false;
  std::vector<double> pcs(count * 3);
  cmsDoTransform(toPcs.get(), source.data(), pcs.data(), cmsUInt32Number(count));
  const D3 m = AbsoluteScaling(*in.ours, *out.ours);
  std::vector<uint16_t> codes(count * 3);
  for (size_t i = 0; i < count; ++i) {
    for (int k = 0; k < 3; ++k) {
      const double v = m[k][0] * pcs[i * 3] + m[k][1] * pcs[i * 3 + 1] + m[k][2] * pcs[i * 3 + 2];
      codes[i * 3 + size_t(k)] = uint16_t(std::lround(std::min(std::max(v * 32768.0, 0.0), 65535.0)));
    }
  }
  cmsDoTransform(fromPcs.get(), codes.data(), destination.data(), cmsUInt32Number(count));
  // Extra channels pass by.
  if (inFormat == kBgra8 && outFormat == kBgra8)
    for (size_t i = 0; i < count; ++i)
      destination[i * 4 + 3] = source[i * 4 + 3];
  return true;
}

// Compensation is implied for version 4 profiles at intents 0 and 2 when
// either profile is version 4; lcms2 implies it only for the profile it
// converts into, so the flag is made explicit for it.
bool ImpliedCompensation(const Profile& in, const Profile& out, uint32_t intent)
{
  return (intent == 0 || intent == 2) && (in.ours->isVersion4() || out.ours->isVersion4());
}

Outputs Convert(const Profile& in, uint32_t inFormat, const Profile& out, uint32_t outFormat, uint32_t intent,
                bool bpc, bool precalc, const std::vector<uint8_t>& source, cmsUInt32Number extraLcmsFlags = 0)
{
  Outputs run;
  const size_t count = source.size() / PixelBytes(inFormat);
  cXForm x;
  CreateTransform(x, in.ours, inFormat, out.ours, outFormat, intent, OurFlags(bpc, precalc));
  if (!x.isValid())
    return run;
  run.ours.assign(count * PixelBytes(outFormat), 0);
  run.theirs.assign(run.ours.size(), 0);
  cInternalProcessing(x).process(source.data(), run.ours.data(), int32_t(count));
  if (intent == 3) {
    run.ok = AbsoluteOracle(in, inFormat, out, outFormat, source, run.theirs);
    return run;
  }
  const int points = GridPointsFor(in.ours->colorSpace, 0);
  LcmsTransform t(cmsCreateTransform(in.theirs.get(), CmmOracle::LcmsFormat(inFormat), out.theirs.get(),
                                     CmmOracle::LcmsFormat(outFormat), intent,
                                     TheirFlags(bpc || ImpliedCompensation(in, out, intent), precalc, points,
                                                extraLcmsFlags)));
  if (!t)
    return run;
  cmsDoTransform(t.get(), source.data(), run.theirs.data(), cmsUInt32Number(count));
  run.ok = true;
  return run;
}

std::vector<uint8_t> Random8(Sampler& s, size_t samples)
{
  std::vector<uint8_t> v(samples);
  for (uint8_t& b : v)
    b = uint8_t(s.integer(0, 255));
  // The corners of the cube first.
  for (size_t i = 0; i < std::min<size_t>(samples, 24); ++i)
    v[i] = (i / 3) & (1u << (i % 3)) ? 255 : 0;
  return v;
}

std::vector<uint8_t> Random16(Sampler& s, size_t samples)
{
  std::vector<uint16_t> codes = s.codes(samples);
  for (size_t i = 0; i < std::min<size_t>(samples, 32); ++i)
    codes[i] = i % 2 ? 65535 : 0;
  std::vector<uint8_t> bytes(samples * 2);
  std::memcpy(bytes.data(), codes.data(), bytes.size());
  return bytes;
}

std::vector<uint16_t> Words(const std::vector<uint8_t>& bytes)
{
  std::vector<uint16_t> w(bytes.size() / 2);
  std::memcpy(w.data(), bytes.data(), bytes.size());
  return w;
}

std::string Setting(const Profile& a, const Profile& b, uint32_t intent, bool bpc, bool precalc)
{
  return a.name + " -> " + b.name + ", intent " + std::to_string(intent) + (bpc ? ", BPC" : "")
         + (precalc ? ", precalculated" : ", staged");
}

// Device values of a side converted to Lab by lcms2 (relative colorimetric,
// unoptimised), so two devices' answers are compared as colours.
std::vector<uint16_t> ToLab(const Profile& p, cmsUInt32Number format, const std::vector<uint8_t>& pixels,
                            size_t count)
{
  LcmsProfile lab(cmsCreateLab2Profile(nullptr));
  LcmsTransform t(cmsCreateTransform(p.theirs.get(), format, lab.get(), TYPE_LabV2_16,
                                     INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
  std::vector<uint16_t> out(count * 3);
  if (t)
    cmsDoTransform(t.get(), pixels.data(), out.data(), cmsUInt32Number(count));
  return out;
}

struct DeltaStats
{
  double mean = 0.0;
  double max = 0.0;
};

DeltaStats LabDifferences(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
  DeltaStats s;
  const size_t n = a.size() / 3;
  for (size_t i = 0; i < n; ++i) {
    const double d = CmmOracle::DeltaE76Lab16(&a[i * 3], &b[i * 3]);
    s.mean += d;
    s.max = std::max(s.max, d);
  }
  s.mean /= double(n ? n : 1);
  return s;
}

constexpr uint32_t kIntents[] = {0, 1, 3};

} // namespace

// Matrix-shaper pairs in 8 bits, unprecalculated: within 1 code wherever both
// outputs are at least 16. Below that the output curve of a pure gamma starts
// with an infinite slope that lcms2 follows analytically and our 16-bit
// reversed tables by interpolation: up to 4 codes there (measured 4, colord
// sRGB to Adobe RGB at intent 3).
// Precalculated, against lcms2, which evaluates 8-bit matrix-shaper pairs
// exactly rather than on a grid: 96 % of samples within 1 code; the rest
// lie where a grid cell spans a clipping edge of the output gamut or the
// steep dark end (measured 22 codes at worst, ProPhoto-like to sRGB).
TEST(CreateTransformOracle, MatrixShaperRgbPairsIn8Bits)
{
  const AdaptationStateZero state;
  std::vector<Profile> profiles;
  profiles.push_back(BuiltinSrgb());
  profiles.push_back(LcmsSrgb(4.3));
  profiles.push_back(LcmsSrgb(2.1));
  profiles.push_back(AdobeLike(2.1));
  profiles.push_back(AdobeLike(4.3));
  profiles.push_back(ProPhotoLike());
  profiles.push_back(Fixture("colord-sRGB.icc"));
  profiles.push_back(Fixture("colord-AdobeRGB1998.icc"));
  profiles.push_back(Fixture("colord-Rec709.icc"));
  for (const Profile& p : profiles)
    ASSERT_TRUE(p.ours && p.theirs) << p.name;

  Sampler sampler(3101);
  const std::vector<uint8_t> rgb = Random8(sampler, 3 * 4000);
  const std::vector<uint8_t> bgra = Random8(sampler, 4 * 4000);
  const std::pair<size_t, size_t> pairs[] = {{0, 3}, {1, 4}, {2, 5}, {3, 0}, {5, 1}, {4, 2}, {6, 7}, {7, 8}, {8, 6}};
  for (const auto& [i, o] : pairs) {
    for (uint32_t intent : kIntents) {
      for (bool bpc : {false, true}) {
        for (bool precalc : {false, true}) {
          const std::string name = Setting(profiles[i], profiles[o], intent, bpc, precalc);
          const Outputs plain = Convert(profiles[i], kRgb8, profiles[o], kRgb8, intent, bpc, precalc, rgb);
          const Outputs alpha =
              Convert(profiles[i], kBgra8, profiles[o], kBgra8, intent, bpc, precalc, bgra, cmsFLAGS_COPY_ALPHA);
          ASSERT_TRUE(plain.ok && alpha.ok) << name;
          Worst all;
          Worst lit; // both outputs at least 16
          size_t within = 0;
          size_t samples = 0;
          const auto add = [&](uint8_t a, uint8_t b) {
            const int d = std::abs(int(a) - int(b));
            all.add(d);
            if (a >= 16 && b >= 16)
              lit.add(d);
            within += d <= 1 ? 1 : 0;
            ++samples;
          };
          for (size_t k = 0; k < plain.ours.size(); ++k)
            add(plain.ours[k], plain.theirs[k]);
          for (size_t k = 0; k < alpha.ours.size(); ++k) {
            if (k % 4 == 3)
              ASSERT_EQ(alpha.ours[k], alpha.theirs[k]) << name << ": alpha of pixel " << k / 4;
            else
              add(alpha.ours[k], alpha.theirs[k]);
          }
          RecordProperty(name, all.text() + " / lit " + lit.text());
          if (!precalc) {
            EXPECT_LE(lit.value, 1.0) << name;
            EXPECT_LE(all.value, 4.0) << name;
          } else {
            EXPECT_GE(double(within) / double(samples), 0.96) << name;
            EXPECT_LE(all.value, 24.0) << name;
          }
        }
      }
    }
  }
}

// Absolute colorimetric rows are checked against AbsoluteOracle; their
// precalculated grids keep their computed white, so their worst colour moves
// further (measured 1.68 here, 2.76 for the gray profile below).
TEST(CreateTransformOracle, RgbToLab16)
{
  const AdaptationStateZero state;
  Profile lab = LabProfile();
  Profile sources[] = {BuiltinSrgb(), LcmsSrgb(4.3), AdobeLike(2.1), ProPhotoLike(), Fixture("colord-sRGB.icc"),
                       Fixture("colord-AdobeRGB1998.icc")};
  Sampler sampler(3102);
  const std::vector<uint8_t> source = Random16(sampler, 3 * 4000);
  for (const Profile& p : sources) {
    for (uint32_t intent : kIntents) {
      for (bool bpc : {false, true}) {
        for (bool precalc : {false, true}) {
          const std::string name = Setting(p, lab, intent, bpc, precalc);
          const Outputs r = Convert(p, kRgb16, lab, kLab16, intent, bpc, precalc, source);
          ASSERT_TRUE(r.ok) << name;
          const DeltaStats d = LabDifferences(Words(r.ours), Words(r.theirs));
          RecordProperty(name, std::to_string(d.mean) + " / " + std::to_string(d.max));
          EXPECT_LE(d.mean, 0.3) << name;
          EXPECT_LE(d.max, intent == 3 && precalc ? 3.0 : 1.5) << name;
        }
      }
    }
  }
}

// Gray matrix-shapers with an XYZ and a Lab connection space, to Lab and
// from 8-bit sRGB.
TEST(CreateTransformOracle, GrayProfiles)
{
  const AdaptationStateZero state;
  Profile lab = LabProfile();
  Profile srgb = BuiltinSrgb();
  Profile grays[] = {Gray(2.2), GrayLightness(), Fixture("Gray.icc")};
  Sampler sampler(3106);
  const std::vector<uint8_t> gray16 = Random16(sampler, 4000);
  const std::vector<uint8_t> rgb8 = Random8(sampler, 3 * 4000);
  constexpr uint32_t kGray8 = 0x50009;
  for (const Profile& g : grays) {
    ASSERT_TRUE(g.ours && g.theirs) << g.name;
    for (uint32_t intent : kIntents) {
      for (bool precalc : {false, true}) {
        {
          const std::string name = Setting(g, lab, intent, false, precalc);
          const Outputs r = Convert(g, kGray16, lab, kLab16, intent, false, precalc, gray16);
          ASSERT_TRUE(r.ok) << name;
          const DeltaStats d = LabDifferences(Words(r.ours), Words(r.theirs));
          RecordProperty(name, std::to_string(d.mean) + " / " + std::to_string(d.max));
          EXPECT_LE(d.mean, 0.3) << name;
          EXPECT_LE(d.max, intent == 3 && precalc ? 3.0 : 1.5) << name;
        }
        {
          const std::string name = Setting(srgb, g, intent, false, precalc);
          const Outputs r = Convert(srgb, kRgb8, g, kGray8, intent, false, precalc, rgb8);
          ASSERT_TRUE(r.ok) << name;
          Worst worst;
          for (size_t k = 0; k < r.ours.size(); ++k)
            worst.add(std::abs(int(r.ours[k]) - int(r.theirs[k])));
          RecordProperty(name, worst.text());
          EXPECT_LE(worst.value, 1.0) << name;
        }
      }
    }
  }
}

// Neutral sRGB into the built-in gray: its curve is gamma 2.0, so sRGB 128
// (Y = 0.2159) becomes 255 x sqrt(Y) = 118.5, i.e. 118, as lcms2 gives for
// the same profile (a gamma-2.2 gray would give 127). Every grey level
// against lcms2 and against the definition: within one code where the gray
// is 16 or more; below, the reversed 256-entry table interpolates the
// square root's steep start linearly (up to 4 codes, as for the RGB pairs).
TEST(CreateTransformOracle, NeutralSrgbIntoTheBuiltinGray)
{
  const AdaptationStateZero state;
  Profile srgb = BuiltinSrgb();
  Profile gray = BuiltinGray();
  ASSERT_TRUE(gray.ours && gray.theirs);
  std::vector<uint8_t> ramp(3 * 256);
  for (size_t i = 0; i < ramp.size(); ++i)
    ramp[i] = uint8_t(i / 3);
  constexpr uint32_t kGray8 = 0x50009;
  for (bool precalc : {false, true}) {
    const std::string name = Setting(srgb, gray, 0, false, precalc);
    const Outputs r = Convert(srgb, kRgb8, gray, kGray8, 0, false, precalc, ramp);
    ASSERT_TRUE(r.ok) << name;
    ASSERT_EQ(r.ours.size(), 256u) << name;
    for (int v = 0; v < 256; ++v) {
      const double c = v / 255.0;
      const double y = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
      const double bound = r.theirs[size_t(v)] >= 16 ? 1.0 : 4.0;
      EXPECT_NEAR(r.ours[size_t(v)], r.theirs[size_t(v)], bound) << name << " grey " << v;
      EXPECT_NEAR(r.ours[size_t(v)], std::round(255.0 * std::sqrt(y)), bound) << name << " grey " << v;
    }
    EXPECT_EQ(r.ours[128], 118) << name;
  }
}

// A Lab-space profile of LUT tags both ways with sRGB; its device values are
// compared in codes, sRGB's as colours. Where the profile's tables run into
// the top of a* or b*, ours keep 65535 (127.996) while lcms2's version 2 Lab
// formatter stops at 65280 (127.0): those saturated samples are left out of
// the code comparison.
TEST(CreateTransformOracle, LabLutProfile)
{
  const AdaptationStateZero state;
  Profile itu = Fixture("ITULab.icc");
  Profile srgb = Fixture("colord-sRGB.icc");
  ASSERT_TRUE(itu.ours && itu.theirs && srgb.ours && srgb.theirs);
  Sampler sampler(3107);
  constexpr size_t kCount = 3000;
  const std::vector<uint8_t> rgb = Random16(sampler, 3 * kCount);
  for (uint32_t intent : kIntents) {
    for (bool precalc : {false, true}) {
      const std::string there = Setting(srgb, itu, intent, false, precalc);
      const Outputs a = Convert(srgb, kRgb16, itu, kLab16, intent, false, precalc, rgb);
      ASSERT_TRUE(a.ok) << there;
      Worst codes;
      const std::vector<uint16_t> ours = Words(a.ours);
      const std::vector<uint16_t> theirs = Words(a.theirs);
      for (size_t k = 0; k < ours.size(); ++k)
        if (ours[k] < 65280 || theirs[k] < 65280)
          codes.add(std::abs(int(ours[k]) - int(theirs[k])));
      RecordProperty(there, codes.text());
      // Measured 48 staged and 183 precalculated (under one 8-bit step).
      EXPECT_LE(codes.value, precalc ? 256.0 : 64.0) << there;

      const std::string back = Setting(itu, srgb, intent, false, precalc);
      const Outputs b = Convert(itu, kLab16, srgb, kRgb16, intent, false, precalc, a.theirs);
      ASSERT_TRUE(b.ok) << back;
      const DeltaStats d =
          LabDifferences(ToLab(srgb, TYPE_RGB_16, b.ours, kCount), ToLab(srgb, TYPE_RGB_16, b.theirs, kCount));
      RecordProperty(back, std::to_string(d.mean) + " / " + std::to_string(d.max));
      // Measured 0.39 / 1.45 (the Lab device side of the profile's tables
      // is read with each engine's own encoding rules).
      EXPECT_LE(d.mean, 0.5) << back;
      EXPECT_LE(d.max, 1.5) << back;
    }
  }
}

// Compared as colours: each side's device values to Lab through lcms2. The
// compiled-in press profile keeps its PCS-to-device tables as 8-bit LUTs
// and the version 4 copy as lutBtoA tags: both are held to the same bounds
// (they once lay a mean 0.62 apart as an output, when the 8-bit tables were
// read half a unit of a* and b* off; now the worst is the version 2 table's
// own black point at intent 0 with compensation, 0.30 / 1.60).
TEST(CreateTransformOracle, RgbToCmykAndBackInLab)
{
  const AdaptationStateZero state;
  Profile rgbs[] = {BuiltinSrgb(), AdobeLike(2.1), Fixture("colord-AdobeRGB1998.icc")};
  Profile cmyks[] = {CompiledCmyk(), CmykV4()};
  for (const Profile& c : cmyks)
    ASSERT_TRUE(c.ours && c.theirs) << c.name;
  Sampler sampler(3103);
  constexpr size_t kCount = 3000;
  const std::vector<uint8_t> rgbSource = Random16(sampler, 3 * kCount);
  const std::vector<uint8_t> cmykSource = Random16(sampler, 4 * kCount);
  for (const Profile& rgb : rgbs) {
    for (const Profile& cmyk : cmyks) {
      for (uint32_t intent : kIntents) {
        for (bool bpc : {false, true}) {
          for (bool precalc : {false, true}) {
            // Absolute colorimetric moves colours to the edge of the press
            // gamut, and its grids keep their computed white (measured 2.53
            // staged and 4.33 precalculated, Adobe RGB to the press profile).
            const double maxBound = intent == 3 ? (precalc ? 4.5 : 2.6) : 2.0;
            {
              const std::string name = Setting(rgb, cmyk, intent, bpc, precalc);
              const Outputs r = Convert(rgb, kRgb16, cmyk, kCmyk16, intent, bpc, precalc, rgbSource);
              ASSERT_TRUE(r.ok) << name;
              const DeltaStats d = LabDifferences(ToLab(cmyk, TYPE_CMYK_16, r.ours, kCount),
                                                  ToLab(cmyk, TYPE_CMYK_16, r.theirs, kCount));
              RecordProperty(name, std::to_string(d.mean) + " / " + std::to_string(d.max));
              EXPECT_LE(d.mean, 0.5) << name;
              EXPECT_LE(d.max, maxBound) << name;
            }
            {
              const std::string name = Setting(cmyk, rgb, intent, bpc, precalc);
              const Outputs r = Convert(cmyk, kCmyk16, rgb, kRgb16, intent, bpc, precalc, cmykSource);
              ASSERT_TRUE(r.ok) << name;
              const DeltaStats d = LabDifferences(ToLab(rgb, TYPE_RGB_16, r.ours, kCount),
                                                  ToLab(rgb, TYPE_RGB_16, r.theirs, kCount));
              RecordProperty(name, std::to_string(d.mean) + " / " + std::to_string(d.max));
              EXPECT_LE(d.mean, 0.5) << name;
              EXPECT_LE(d.max, 2.0) << name;
            }
          }
        }
      }
    }
  }
}

// Colours the output can show (Lab of random device values of the target)
// whose a* and b* fit the 16-bit Lab encoding (-128 to 127.996; ProPhoto's
// greens and magentas do not). Our connection space is 16-bit: where an
// output curve is steep (a channel of a saturated colour near its toe) one
// PCS code moves the output by dozens of codes, so the codes are bounded
// loosely (measured 521, under 1 % of the range) and the colour tightly,
// through lcms2 (measured 0.31).
TEST(CreateTransformOracle, FloatLabToRgb16Staged)
{
  const AdaptationStateZero state;
  Profile lab = LabProfile();
  Profile targets[] = {BuiltinSrgb(), AdobeLike(2.1), ProPhotoLike(), Fixture("colord-sRGB.icc")};
  Sampler sampler(3104);
  constexpr size_t kCount = 4000;
  const std::vector<uint8_t> devices = Random16(sampler, 3 * kCount);
  for (const Profile& p : targets) {
    LcmsProfile lcmsLab(cmsCreateLab2Profile(nullptr));
    LcmsTransform toLab(cmsCreateTransform(p.theirs.get(), TYPE_RGB_16, lcmsLab.get(), TYPE_Lab_FLT,
                                           INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
    ASSERT_TRUE(toLab) << p.name;
    std::vector<float> labs(kCount * 3);
    cmsDoTransform(toLab.get(), devices.data(), labs.data(), cmsUInt32Number(kCount));
    std::vector<float> kept;
    for (size_t i = 0; i < kCount; ++i) {
      const float a = labs[i * 3 + 1];
      const float b = labs[i * 3 + 2];
      if (a >= -128.0f && a < 127.99f && b >= -128.0f && b < 127.99f)
        kept.insert(kept.end(), {labs[i * 3], a, b});
    }
    const size_t count = kept.size() / 3;
    ASSERT_GT(count, kCount / 2) << p.name;
    std::vector<uint8_t> source(kept.size() * 4);
    std::memcpy(source.data(), kept.data(), source.size());
    for (uint32_t intent : kIntents) {
      for (bool bpc : {false, true}) {
        const std::string name = Setting(lab, p, intent, bpc, false);
        const Outputs r = Convert(lab, kLabFloat, p, kRgb16, intent, bpc, false, source);
        ASSERT_TRUE(r.ok) << name;
        const std::vector<uint16_t> a = Words(r.ours);
        const std::vector<uint16_t> b = Words(r.theirs);
        Worst codes;
        for (size_t k = 0; k < a.size(); ++k)
          if (b[k] >= 4096)
            codes.add(std::abs(int(a[k]) - int(b[k])));
        const DeltaStats d =
            LabDifferences(ToLab(p, TYPE_RGB_16, r.ours, count), ToLab(p, TYPE_RGB_16, r.theirs, count));
        RecordProperty(name, codes.text() + " codes, " + std::to_string(d.mean) + " / " + std::to_string(d.max));
        EXPECT_LE(codes.value, 600.0) << name;
        EXPECT_LE(d.max, 0.5) << name;
      }
    }
  }
}

// Our staged route is the oracle of our precalculated one. Matrix-shaper
// pairs: 96 % of 8-bit samples within 1 code; the rest where a grid cell
// spans a clipping edge or the steep dark end (measured 25 codes at worst).
// LUT pairs: a pixel agrees when within 2 codes or 1.0 apart in Lab; 96 % of
// pixels do, and the colour moves 3.0 at worst (measured 2.15), 3.5 at
// absolute colorimetric, which pushes colours onto the press gamut's edge
// where a grid cell spans it (measured 3.22, *sRGB to the press profile).
TEST(CreateTransformOracle, PrecalculatedAgreesWithStaged)
{
  const AdaptationStateZero state;
  Sampler sampler(3105);
  const std::vector<uint8_t> rgb = Random8(sampler, 3 * 4000);
  const std::vector<uint8_t> cmyk = Random8(sampler, 4 * 4000);
  constexpr uint32_t kCmyk8 = 0x80021;
  const struct
  {
    Profile in;
    uint32_t inFormat;
    Profile out;
    uint32_t outFormat;
    bool lut;
  } rows[] = {
      {BuiltinSrgb(), kRgb8, AdobeLike(2.1), kRgb8, false},
      {ProPhotoLike(), kRgb8, LcmsSrgb(4.3), kRgb8, false},
      {BuiltinSrgb(), kRgb8, CompiledCmyk(), kCmyk8, true},
      {CompiledCmyk(), kCmyk8, AdobeLike(2.1), kRgb8, true},
      {CmykV4(), kCmyk8, BuiltinSrgb(), kRgb8, true},
  };
  for (const auto& row : rows) {
    const int channels = int((row.outFormat >> 3) & 15u);
    const cmsUInt32Number format = channels == 4 ? TYPE_CMYK_8 : TYPE_RGB_8;
    for (uint32_t intent : kIntents) {
      for (bool bpc : {false, true}) {
        const std::string name = Setting(row.in, row.out, intent, bpc, true);
        cXForm staged;
        cXForm precalculated;
        CreateTransform(staged, row.in.ours, row.inFormat, row.out.ours, row.outFormat, intent, OurFlags(bpc, false));
        CreateTransform(precalculated, row.in.ours, row.inFormat, row.out.ours, row.outFormat, intent,
                        OurFlags(bpc, true));
        ASSERT_TRUE(staged.isValid() && precalculated.isValid()) << name;
        const std::vector<uint8_t>& source = row.inFormat == kRgb8 ? rgb : cmyk;
        const size_t count = source.size() / PixelBytes(row.inFormat);
        std::vector<uint8_t> a(count * PixelBytes(row.outFormat));
        std::vector<uint8_t> b(a.size());
        cInternalProcessing(staged).process(source.data(), a.data(), int32_t(count));
        cInternalProcessing(precalculated).process(source.data(), b.data(), int32_t(count));
        Worst codes;
        size_t within = 0;
        if (!row.lut) {
          for (size_t k = 0; k < a.size(); ++k) {
            const int d = std::abs(int(a[k]) - int(b[k]));
            codes.add(d);
            within += d <= 1 ? 1 : 0;
          }
          RecordProperty(name, codes.text());
          EXPECT_GE(double(within) / double(a.size()), 0.96) << name;
          EXPECT_LE(codes.value, 26.0) << name;
          continue;
        }
        const std::vector<uint16_t> labA = ToLab(row.out, format, a, count);
        const std::vector<uint16_t> labB = ToLab(row.out, format, b, count);
        Worst colour;
        for (size_t i = 0; i < count; ++i) {
          int d = 0;
          for (int c = 0; c < channels; ++c)
            d = std::max(d, std::abs(int(a[i * size_t(channels) + size_t(c)]) - int(b[i * size_t(channels) + size_t(c)])));
          const double e = CmmOracle::DeltaE76Lab16(&labA[i * 3], &labB[i * 3]);
          colour.add(e);
          within += (d <= 2 || e <= 1.0) ? 1 : 0;
        }
        RecordProperty(name, colour.text());
        EXPECT_GE(double(within) / double(count), 0.96) << name;
        EXPECT_LE(colour.value, intent == 3 ? 3.5 : 3.0) << name;
      }
    }
  }
}

TEST(BlackPointOracle, DetectionAgreesWithLcms)
{
  const AdaptationStateZero state;
  Profile lab = LabProfile();
  Profile profiles[] = {BuiltinSrgb(),         LcmsSrgb(4.3),
                        AdobeLike(2.1),        Gray(2.2),
                        CompiledCmyk(),        CmykV4(),
                        Fixture("colord-sRGB.icc"), Fixture("colord-AdobeRGB1998.icc"),
                        Fixture("Gray.icc"),   Fixture("ITULab.icc")};
  for (const Profile& p : profiles) {
    ASSERT_TRUE(p.ours && p.theirs) << p.name;
    // lcms2 refuses absolute colorimetric; the construction never asks for
    // it (compensation is off at intent 3).
    for (uint32_t intent : {0u, 1u, 2u}) {
      sCIEXYZ ours;
      cmsCIEXYZ theirs{};
      const bool a = FindBlackPoint(ours, p.ours, intent, true, lab.ours);
      const bool b = cmsDetectBlackPoint(&theirs, p.theirs.get(), intent, 0);
      const std::string name = p.name + ", intent " + std::to_string(intent);
      EXPECT_EQ(a, b) << name;
      EXPECT_NEAR(ours.X, theirs.X, 1e-3) << name;
      EXPECT_NEAR(ours.Y, theirs.Y, 1e-3) << name;
      EXPECT_NEAR(ours.Z, theirs.Z, 1e-3) << name;
      if (p.ours->isVersion4() && (intent == 0 || intent == 2) && !HasMatrixShaperTags(*p.ours)) {
        EXPECT_EQ(ours.X, float(theirs.X)) << name;
        EXPECT_EQ(ours.Y, float(theirs.Y)) << name;
        EXPECT_EQ(ours.Z, float(theirs.Z)) << name;
      }
    }
  }
}

}  // namespace file_CreateTransformOracleTest
