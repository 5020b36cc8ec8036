// Proofing, gamut alarms, device links and black preservation against
// LittleCMS 2 on the same profile bytes: colord's sRGB and Adobe RGB
// (compatible) as input and output, the compiled-in press profile as proof
// and gamut profile, its version 4 copy as a second CMYK profile, and device
// links written by lcms2. The adaptation state is 0 on both sides.

#include "oracle/LcmsOracle.h"
#include "oracle/TransformProfiles.h"

#include "cmm/CreateTransform.h"
#include "cmm/cInternalProcessing.h"
#include "cmm/cXForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace file_ProofingOracleTest {

using namespace Orbel::CMM;
using CmmOracle::LcmsProfile;
using CmmOracle::LcmsTransform;
using CmmOracle::Profile;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

constexpr uint32_t kRgb8 = 0x60019;
constexpr uint32_t kRgb16 = 0x6001A;
constexpr uint32_t kCmyk16 = 0x80022;
constexpr uint16_t kAlarm = 0x8FFF;

struct AdaptationStateZero
{
  AdaptationStateZero() : previous(cmsSetAdaptationState(0.0)) {}
  ~AdaptationStateZero() { cmsSetAdaptationState(previous); }
  double previous;
};

// 33 x 33 x 33 8-bit RGB, blue fastest.
std::vector<uint8_t> RgbGrid33()
{
  std::vector<uint8_t> v;
  for (int r = 0; r < 33; ++r)
    for (int g = 0; g < 33; ++g)
      for (int b = 0; b < 33; ++b)
        for (int c : {r, g, b})
          v.push_back(uint8_t(std::min(255, c * 8)));
  return v;
}

template <class Out>
std::vector<Out> RunOurs(cXForm& x, const std::vector<uint8_t>& source, size_t count, size_t outChannels)
{
  std::vector<Out> out(count * outChannels);
  cInternalProcessing(x).process(source.data(), out.data(), int32_t(count));
  return out;
}

// 8-bit RGB of a profile to Lab, by lcms2.
std::vector<double> ToLab(const Profile& p, const std::vector<uint8_t>& rgb)
{
  LcmsProfile lab(cmsCreateLab4Profile(nullptr));
  LcmsTransform t(cmsCreateTransform(p.theirs.get(), TYPE_RGB_8, lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                     cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
  std::vector<double> out(rgb.size());
  cmsDoTransform(t.get(), rgb.data(), out.data(), cmsUInt32Number(rgb.size() / 3));
  return out;
}

std::string Name(const Profile& in, const Profile& out, uint32_t intent, uint32_t proofIntent, bool precalc)
{
  return in.name + " -> " + out.name + " intent " + std::to_string(intent) + " proof intent "
         + std::to_string(proofIntent) + (precalc ? " precalculated" : " staged");
}

// The RGB pairs of the comparisons.
struct Pair
{
  Profile in;
  Profile out;
};

std::vector<Pair> RgbPairs()
{
  std::vector<Pair> pairs;
  pairs.push_back({CmmOracle::Fixture("colord-sRGB.icc"), CmmOracle::Fixture("colord-AdobeRGB1998.icc")});
  pairs.push_back({CmmOracle::Fixture("colord-AdobeRGB1998.icc"), CmmOracle::Fixture("colord-sRGB.icc")});
  return pairs;
}

} // namespace

// Out-of-gamut pixels are those both engines flag: lcms2 grades its own
// round trips, so the two borders differ a little; at least 95 % of the grid
// is classified alike (calibrated once: worst row measured in the property).
TEST(ProofingOracle, GamutAlarmsAgreeWithLcms)
{
  const AdaptationStateZero state;
  const Profile proof = CmmOracle::CompiledCmyk();
  ASSERT_TRUE(proof.ours && proof.theirs);
  const std::vector<uint8_t> grid = RgbGrid33();
  const size_t count = grid.size() / 3;
  cmsUInt16Number alarm[cmsMAXCHANNELS] = {kAlarm, kAlarm, kAlarm};
  cmsSetAlarmCodes(alarm);
  for (const Pair& pair : RgbPairs()) {
    ASSERT_TRUE(pair.in.ours && pair.out.ours);
    for (uint32_t intent : {0u, 1u}) {
      LcmsTransform theirs(cmsCreateProofingTransform(pair.in.theirs.get(), TYPE_RGB_8, pair.out.theirs.get(),
                                                      TYPE_RGB_16, proof.theirs.get(), intent,
                                                      INTENT_RELATIVE_COLORIMETRIC,
                                                      cmsFLAGS_NOCACHE | cmsFLAGS_GAMUTCHECK));
      ASSERT_TRUE(theirs);
      std::vector<uint16_t> expected(count * 3);
      cmsDoTransform(theirs.get(), grid.data(), expected.data(), cmsUInt32Number(count));
      for (bool precalc : {false, true}) {
        const std::string name = Name(pair.in, pair.out, intent, 1, precalc);
        cXForm x;
        CreateTransform(x, pair.in.ours, kRgb8, pair.out.ours, kRgb16, intent,
                        XFORM_GAMUT_CHECK | (precalc ? 0u : XFORM_NO_PRECALC), proof.ours, 1);
        ASSERT_TRUE(x.isValid()) << name;
        const std::vector<uint16_t> ours = RunOurs<uint16_t>(x, grid, count, 3);
        size_t same = 0;
        size_t flaggedOurs = 0;
        size_t flaggedTheirs = 0;
        for (size_t i = 0; i < count; ++i) {
          const bool a = ours[i * 3] == kAlarm && ours[i * 3 + 1] == kAlarm && ours[i * 3 + 2] == kAlarm;
          const bool b = expected[i * 3] == kAlarm && expected[i * 3 + 1] == kAlarm && expected[i * 3 + 2] == kAlarm;
          same += a == b;
          flaggedOurs += a;
          flaggedTheirs += b;
        }
        const double agreement = double(same) / double(count);
        RecordProperty(name, std::to_string(agreement) + " alike, flagged " + std::to_string(flaggedOurs) + " / "
                                 + std::to_string(flaggedTheirs));
        EXPECT_GE(agreement, 0.95) << name;
        // Both find a real share of the grid out of the press gamut.
        EXPECT_GT(flaggedOurs, count / 10) << name;
      }
    }
  }
}

// Soft proofs compared in Lab (lcms2 reads both outputs), both our routes
// against lcms2's unoptimised pipeline: lcms2's own optimised soft proof
// lies up to 14 8-bit codes from its unoptimised one in the dark saturated
// corner (measured), so it is no oracle for a grid. Mean 1.0, max 4.5
// (calibrated: means 0.20-0.33 through the version 4 copy of the press
// profile, 0.51-0.69 through the compiled-in one, whose lut8 Lab-PCS output
// tables the two engines read differently (see the transform comparisons);
// worst 4.09 and 4.22, single pixels on the press gamut's dark edge).
TEST(ProofingOracle, SoftProofsAgreeWithLcms)
{
  const AdaptationStateZero state;
  const std::vector<uint8_t> grid = RgbGrid33();
  const size_t count = grid.size() / 3;
  const Profile proofs[] = {CmmOracle::CompiledCmyk(), CmmOracle::CmykV4()};
  for (const Profile& proof : proofs)
  for (const Pair& pair : RgbPairs()) {
    for (uint32_t intent : {0u, 1u}) {
      for (uint32_t proofIntent : {1u, 3u}) {
        for (bool precalc : {false, true}) {
          const std::string name = proof.name + ": " + Name(pair.in, pair.out, intent, proofIntent, precalc);
          LcmsTransform theirs(cmsCreateProofingTransform(
              pair.in.theirs.get(), TYPE_RGB_8, pair.out.theirs.get(), TYPE_RGB_8, proof.theirs.get(), intent,
              proofIntent, cmsFLAGS_NOCACHE | cmsFLAGS_SOFTPROOFING | cmsFLAGS_NOOPTIMIZE));
          ASSERT_TRUE(theirs) << name;
          std::vector<uint8_t> expected(grid.size());
          cmsDoTransform(theirs.get(), grid.data(), expected.data(), cmsUInt32Number(count));
          cXForm x;
          CreateTransform(x, pair.in.ours, kRgb8, pair.out.ours, kRgb8, intent,
                          XFORM_SOFT_PROOF | (precalc ? 0u : XFORM_NO_PRECALC), proof.ours, proofIntent);
          ASSERT_TRUE(x.isValid()) << name;
          ASSERT_TRUE(x.previewLut.IsUsable()) << name;
          const std::vector<uint8_t> ours = RunOurs<uint8_t>(x, grid, count, 3);
          const std::vector<double> a = ToLab(pair.out, ours);
          const std::vector<double> b = ToLab(pair.out, expected);
          double sum = 0.0;
          Worst worst;
          for (size_t i = 0; i < count; ++i) {
            const cmsCIELab la{a[i * 3], a[i * 3 + 1], a[i * 3 + 2]};
            const cmsCIELab lb{b[i * 3], b[i * 3 + 1], b[i * 3 + 2]};
            const double d = CmmOracle::DeltaE76(la, lb);
            sum += d;
            worst.add(d);
          }
          const double mean = sum / double(count);
          RecordProperty(name, std::to_string(mean) + " / " + worst.text());
          EXPECT_LE(mean, 1.0) << name;
          EXPECT_LE(worst.value, 4.5) << name;
        }
      }
    }
  }
}

// Links written by lcms2 (colord sRGB to the press profile at versions 2.1
// and 4.3, and its 250 % ink limiter) run by both engines on random 16-bit
// pixels: within 3 codes of lcms2 unoptimised (measured 1 for the version 2
// link, 3 for the version 4 one, 2 for the ink limiter).
TEST(ProofingOracle, DeviceLinksAgreeWithLcms)
{
  const AdaptationStateZero state;
  const Profile srgb = CmmOracle::Fixture("colord-sRGB.icc");
  const Profile cmyk = CmmOracle::CompiledCmyk();
  ASSERT_TRUE(srgb.theirs && cmyk.theirs);
  std::vector<Profile> links;
  for (double version : {2.1, 4.3}) {
    LcmsTransform t(cmsCreateTransform(srgb.theirs.get(), TYPE_RGB_16, cmyk.theirs.get(), TYPE_CMYK_16,
                                       INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE));
    ASSERT_TRUE(t);
    links.push_back(CmmOracle::FromLcms("sRGB to CMYK link v" + std::to_string(version).substr(0, 3),
                                        cmsTransform2DeviceLink(t.get(), version, 0)));
  }
  links.push_back(CmmOracle::FromLcms("ink limit 250", cmsCreateInkLimitingDeviceLink(cmsSigCmykData, 250)));

  Sampler sampler(3201);
  for (const Profile& link : links) {
    ASSERT_TRUE(link.ours && link.theirs) << link.name;
    const bool rgbIn = link.ours->colorSpace == IccSignature("RGB ");
    const uint32_t inFormat = rgbIn ? kRgb16 : kCmyk16;
    const size_t inChannels = rgbIn ? 3 : 4;
    constexpr size_t kCount = 20000;
    std::vector<uint16_t> source(kCount * inChannels);
    for (uint16_t& v : source)
      v = sampler.edgeCode();
    LcmsTransform theirs(cmsCreateTransform(link.theirs.get(), rgbIn ? TYPE_RGB_16 : TYPE_CMYK_16, nullptr,
                                            TYPE_CMYK_16, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
    ASSERT_TRUE(theirs) << link.name;
    std::vector<uint16_t> expected(kCount * 4);
    cmsDoTransform(theirs.get(), source.data(), expected.data(), cmsUInt32Number(kCount));

    cXForm x;
    CreateTransform(x, link.ours, inFormat, nullptr, kCmyk16, 0, 0);
    ASSERT_TRUE(x.isValid()) << link.name;
    std::vector<uint16_t> ours(kCount * 4);
    cInternalProcessing(x).process(source.data(), ours.data(), int32_t(kCount));
    Worst worst;
    for (size_t i = 0; i < ours.size(); ++i)
      worst.add(std::abs(int(ours[i]) - int(expected[i])));
    RecordProperty(link.name, worst.text());
    EXPECT_LE(worst.value, 3.0) << link.name;
  }
}

// Pure black ink through a black-preserving CMYK to CMYK transform: both
// engines keep cyan, magenta and yellow at exactly 0, and the black ink
// agrees within 2 % of full scale (lcms2's K-only perceptual preservation).
TEST(ProofingOracle, BlackPreservationAgreesWithLcms)
{
  const AdaptationStateZero state;
  const Profile in = CmmOracle::CompiledCmyk();
  const Profile out = CmmOracle::CmykV4();
  ASSERT_TRUE(in.ours && out.ours && in.theirs && out.theirs);
  constexpr size_t kCount = 256;
  std::vector<uint16_t> source(kCount * 4, 0);
  for (size_t i = 0; i < kCount; ++i)
    source[i * 4 + 3] = uint16_t(i * 257);
  for (uint32_t pair = 0; pair < 2; ++pair) {
    const Profile& a = pair == 0 ? in : out;
    const Profile& b = pair == 0 ? out : in;
    const std::string name = a.name + " -> " + b.name;
    LcmsTransform theirs(cmsCreateTransform(a.theirs.get(), TYPE_CMYK_16, b.theirs.get(), TYPE_CMYK_16,
                                            INTENT_PRESERVE_K_ONLY_PERCEPTUAL, cmsFLAGS_NOCACHE));
    ASSERT_TRUE(theirs) << name;
    std::vector<uint16_t> expected(kCount * 4);
    cmsDoTransform(theirs.get(), source.data(), expected.data(), cmsUInt32Number(kCount));
    cXForm x;
    CreateTransform(x, a.ours, kCmyk16, b.ours, kCmyk16, 0, XFORM_PRESERVE_BLACK);
    ASSERT_TRUE(x.isValid()) << name;
    std::vector<uint16_t> ours(kCount * 4);
    cInternalProcessing(x).process(source.data(), ours.data(), int32_t(kCount));
    Worst worst;
    for (size_t i = 0; i < kCount; ++i) {
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(ours[i * 4 + size_t(c)], 0) << name << " k " << i;
        EXPECT_EQ(expected[i * 4 + size_t(c)], 0) << name << " k " << i;
      }
      worst.add(std::abs(int(ours[i * 4 + 3]) - int(expected[i * 4 + 3])));
    }
    RecordProperty(name, worst.text() + " codes");
    EXPECT_LE(worst.value, 0.02 * 65535) << name;
  }
}

}  // namespace file_ProofingOracleTest
