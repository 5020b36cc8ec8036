// Gamut-check and soft-proof grids, proofing and the gamut alarm inside
// transforms, device-link input profiles and the black-preserving CMYK
// precalculation: the grids' shapes, the sampler's grading rule, the
// messages and fall-backs, each against values derived from the definitions.

#include "MessageCapture.h"
#include "oracle/TransformProfiles.h"

#include "cmm/BuiltinProfiles.h"
#include "cmm/CIE.h"
#include "cmm/CreateTransform.h"
#include "cmm/GamutCheck.h"
#include "cmm/cInternalProcessing.h"
#include "cmm/cXForm.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace file_ProofingTest {

using namespace Orbel::CMM;

namespace {

constexpr uint32_t kRgb16 = 0x6001A;
constexpr uint32_t kCmyk16 = 0x80022;
constexpr uint32_t kAny4x16 = (4u << 3) | 2u;

cProfile::ptr_t Srgb() { return CreateSRGBProfile(); }
cProfile::ptr_t Cmyk() { return CmmOracle::CompiledCmyk().ours; }
cProfile::ptr_t Lab() { return CmmOracle::LabProfile().ours; }

// A copy of the compiled-in press profile with only the given LUT tags.
cProfile::ptr_t CmykWithTags(std::initializer_list<const char*> tags)
{
  const cProfile::ptr_t full = Cmyk();
  cProfile::ptr_t p(new cProfile);
  p->deviceClass = full->deviceClass;
  p->colorSpace = full->colorSpace;
  p->pcs = full->pcs;
  p->version = full->version;
  p->mediaWhitePoint = full->mediaWhitePoint;
  p->illuminant = full->illuminant;
  for (const char* t : tags) {
    const uint32_t sig = (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16)
                         | (uint32_t(uint8_t(t[2])) << 8) | uint32_t(uint8_t(t[3]));
    p->SetLUTTag(sig, *full->LUTTag(sig));
  }
  return p;
}

// lcms2's ink-limiting device link (CMYK to CMYK, 250 % total ink), read by us.
cProfile::ptr_t InkLimitingLink()
{
  return CmmOracle::FromLcms("ink limit", cmsCreateInkLimitingDeviceLink(cmsSigCmykData, 250)).ours;
}

std::array<uint16_t, 16> RunPixel(const cXForm& x, std::array<uint16_t, 4> input)
{
  uint16_t in[16] = {};
  std::copy(input.begin(), input.end(), in);
  std::array<uint16_t, 16> out{};
  x.pixelRoute(x, in, out.data());
  return out;
}

// --- gamut-check grading -----------------------------------------------------

struct GradeRow
{
  const char* name;
  float dE1;
  float dE2;
  uint16_t expected;
};

class GamutGrade : public ::testing::TestWithParam<GradeRow>
{
};

TEST_P(GamutGrade, ByTheDifferencesOfBothRoundTrips)
{
  const GradeRow& row = GetParam();
  EXPECT_EQ(GamutCheckValue(row.dE1, row.dE2, 5.0f), row.expected);
}

INSTANTIATE_TEST_SUITE_P(ThresholdFive, GamutGrade,
                         ::testing::Values(GradeRow{"FirstLargeSecondSmall", 7, 2, 2},
                                           GradeRow{"FarOutside", 20, 2, 15},
                                           GradeRow{"BothLargeRatioOne", 7, 7, 0},
                                           GradeRow{"BothLargeRatioTen", 60, 6, 5},
                                           GradeRow{"FirstSmallSecondLarge", 3, 9, 0},
                                           GradeRow{"BothSmall", 1, 1, 0},
                                           GradeRow{"HalfRoundsAway", 7.5f, 1, 3},
                                           GradeRow{"SecondZeroTakesFirst", 9, 0, 4}),
                         [](const ::testing::TestParamInfo<GradeRow>& info) { return std::string(info.param.name); });

// Routes for hand-made helper transforms of three 16-bit channels.
void Passthrough(const cXForm&, const uint16_t* input, uint16_t* output)
{
  std::copy(input, input + 3, output);
}

void AllOnes(const cXForm&, const uint16_t*, uint16_t* output)
{
  output[0] = output[1] = output[2] = 0xFFFF;
}

TEST(GamutCheck, RoundTripToAllOnesStoresFF00)
{
  cXForm forward;
  forward.inputFormat = forward.outputFormat = (3u << 3) | 2u;
  forward.pixelRoute = &Passthrough;
  cXForm reverse = forward;
  reverse.pixelRoute = &AllOnes;
  const cInternalProcessing f(forward);
  const cInternalProcessing r(reverse);
  sGamutChain chain;
  chain.forward = &f;
  chain.reverse = &r;
  chain.threshold = 5.0f;
  const uint16_t node[3] = {0x8000, 0x8000, 0x8000};
  uint16_t out[16] = {};
  EXPECT_TRUE(GamutCheckSample(node, out, &chain));
  EXPECT_EQ(out[0], 0xFF00);

  // The same round trip with a white that is not all ones is graded.
  reverse.pixelRoute = &Passthrough;
  const cInternalProcessing same(reverse);
  chain.reverse = &same;
  out[0] = 77;
  GamutCheckSample(node, out, &chain);
  EXPECT_EQ(out[0], 0);
}

// --- gamut-check and soft-proof grids ------------------------------------------

TEST(GamutCheck, WithoutInputProfileIsA53PointLabGrid)
{
  cLUT grid;
  BuildGamutCheckLUT(grid, nullptr, Cmyk(), 0, Lab());
  ASSERT_TRUE(grid.IsUsable());
  EXPECT_EQ(grid.gridParams.nSamples, 53);
  EXPECT_EQ(grid.inputChannels, 3);
  EXPECT_EQ(grid.outputChannels, 1);
  EXPECT_TRUE(grid.flags & cLUT::HasGrid);
  EXPECT_TRUE(grid.flags & cLUT::HasInputCurves);
  // Lab neutral grey lies inside a press gamut, a saturated blue outside it.
  uint16_t out[16] = {};
  const uint16_t grey[3] = {uint16_t(50 * 652.8), 0x8000, 0x8000};
  grid.Evaluate(grey, out);
  EXPECT_EQ(out[0], 0);
  uint16_t blue[3];
  EncodeLab16({30.0f, 60.0f, -110.0f}, blue);
  grid.Evaluate(blue, out);
  EXPECT_NE(out[0], 0);
}

TEST(GamutCheck, WithInputProfileIsAGridOverItsDeviceValues)
{
  cLUT grid;
  BuildGamutCheckLUT(grid, Srgb(), Cmyk(), 0, Lab());
  ASSERT_TRUE(grid.IsUsable());
  EXPECT_EQ(grid.gridParams.nSamples, GridPointsFor(IccSignature("RGB "), XFORM_HIGH_RES));
  EXPECT_EQ(grid.inputChannels, 3);
  EXPECT_EQ(grid.outputChannels, 1);
  EXPECT_FALSE(grid.flags & cLUT::HasInputCurves);

  cLUT cmykGrid;
  BuildGamutCheckLUT(cmykGrid, Cmyk(), Srgb(), 0, Lab());
  ASSERT_TRUE(cmykGrid.IsUsable());
  EXPECT_EQ(cmykGrid.inputChannels, 4);
  EXPECT_EQ(cmykGrid.gridParams.nSamples, 23);
}

TEST(GamutCheck, InputProfileThatCannotBeConvertedGivesNoGrid)
{
  // A CMYK profile without any table cannot be read into Lab: no grid rather
  // than device values graded as if they were Lab.
  cLUT grid;
  BuildGamutCheckLUT(grid, CmykWithTags({}), Cmyk(), 0, Lab());
  EXPECT_FALSE(grid.IsUsable());
  EXPECT_FALSE(grid.flags & cLUT::HasGrid);
}

TEST(GamutCheck, ThresholdIsOneForAnIntentTheGamutProfileLacks)
{
  // Only the perceptual tables: intent 2 is supported in neither direction.
  const cProfile::ptr_t gamut = CmykWithTags({"A2B0", "B2A0"});
  ASSERT_FALSE(SupportsIntent(*gamut, 2, kDirectionInput));
  ASSERT_FALSE(SupportsIntent(*gamut, 2, kDirectionOutput));
  cLUT built;
  BuildGamutCheckLUT(built, nullptr, gamut, 2, Lab());
  ASSERT_TRUE(built.IsUsable());

  // The same grid sampled by hand with either threshold.
  const auto sampled = [&](float threshold) {
    cXForm forward;
    cXForm reverse;
    CreateTransform(forward, Lab(), 0x4001A, gamut, kAny4x16, 1, XFORM_NO_PRECALC);
    CreateTransform(reverse, gamut, kAny4x16, Lab(), 0x4001A, 1, XFORM_NO_PRECALC);
    const cInternalProcessing f(forward);
    const cInternalProcessing r(reverse);
    sGamutChain chain;
    chain.forward = &f;
    chain.reverse = &r;
    chain.threshold = threshold;
    cLUT grid(53, 3, 1);
    const std::array<sToneCurve, 3> curves = BuildLabPrelinearization();
    grid.SetCurves(cLUT::InputCurveSet, curves.data(), 3);
    grid.SampleGrid(&GamutCheckSample, &chain, cLUT::HasInputCurves);
    return grid.grid;
  };
  const std::vector<uint16_t> one = sampled(1.0f);
  EXPECT_EQ(built.grid, one);
  EXPECT_NE(sampled(5.0f), one);
  // With the perceptual intent the profile qualifies: threshold 5.
  cLUT perceptual;
  BuildGamutCheckLUT(perceptual, nullptr, gamut, 0, Lab());
  EXPECT_EQ(perceptual.grid, sampled(5.0f));
}

TEST(SoftProof, Is33PointLabGridAndProofsAbsoluteAsRelative)
{
  const cProfile::ptr_t proof = Cmyk();
  cLUT relative;
  cLUT absolute;
  BuildSoftProofLUT(relative, proof, 1, Lab());
  BuildSoftProofLUT(absolute, proof, 3, Lab());
  ASSERT_TRUE(relative.IsUsable());
  EXPECT_EQ(relative.gridParams.nSamples, 33);
  EXPECT_EQ(relative.inputChannels, 3);
  EXPECT_EQ(relative.outputChannels, 3);
  EXPECT_TRUE(relative.flags & cLUT::HasInputCurves);
  EXPECT_EQ(absolute.grid, relative.grid);

  // An absolute forward transform would give another grid: the check can fail.
  cXForm forward;
  cXForm reverse;
  CreateTransform(forward, Lab(), 0x4001A, proof, kAny4x16, 3, XFORM_NO_PRECALC);
  CreateTransform(reverse, proof, kAny4x16, Lab(), 0x4001A, 1, XFORM_NO_PRECALC);
  const cInternalProcessing f(forward);
  const cInternalProcessing r(reverse);
  struct
  {
    const cProcessing* forward;
    const cProcessing* reverse;
  } cargo{&f, &r};
  cLUT byHand = relative;
  byHand.SampleGrid(&SoftProofSample, &cargo, cLUT::HasInputCurves);
  EXPECT_NE(byHand.grid, relative.grid);
}

// --- proofing inside transforms ---------------------------------------------------

TEST(Proofing, StagedGamutAlarmIsTheFixedColour)
{
  cXForm x;
  CreateTransform(x, Srgb(), kRgb16, Srgb(), kRgb16, 1, XFORM_GAMUT_CHECK | XFORM_NO_PRECALC, Cmyk(), 1);
  ASSERT_TRUE(x.isValid());
  ASSERT_TRUE(x.gamutLut.IsUsable());
  EXPECT_EQ(x.proofPcs, kPcsLab);
  const auto blue = RunPixel(x, {0, 0, 65535, 0});
  EXPECT_EQ((std::array<uint16_t, 4>{blue[0], blue[1], blue[2], blue[3]}),
            (std::array<uint16_t, 4>{0x8FFF, 0x8FFF, 0x8FFF, 0}));
  // A mid grey is printable and converts normally.
  const auto grey = RunPixel(x, {0x8000, 0x8000, 0x8000, 0});
  EXPECT_NEAR(grey[0], 0x8000, 400);
  EXPECT_NE(grey[0], 0x8FFF);
}

TEST(Proofing, PrecalculatedGamutCheckRaisesTheSameAlarm)
{
  cXForm x;
  CreateTransform(x, Srgb(), kRgb16, Srgb(), kRgb16, 1, XFORM_GAMUT_CHECK, Cmyk(), 1);
  ASSERT_TRUE(x.isValid());
  EXPECT_TRUE(x.linkGamutLut.IsUsable());
  EXPECT_FALSE(x.gamutLut.IsUsable());
  EXPECT_EQ(x.pixelRoute, &Detail::GamutCheckedLinkRoute);
  const auto blue = RunPixel(x, {0, 0, 65535, 0});
  EXPECT_EQ(blue[0], 0x8FFF);
  EXPECT_EQ(blue[3], 0);
  EXPECT_NE(RunPixel(x, {0x8000, 0x8000, 0x8000, 0})[0], 0x8FFF);
}

TEST(Proofing, SoftProofPassesColoursThroughTheProofDevice)
{
  cXForm plain;
  cXForm proofed;
  CreateTransform(plain, Srgb(), kRgb16, Srgb(), kRgb16, 1, XFORM_NO_PRECALC);
  CreateTransform(proofed, Srgb(), kRgb16, Srgb(), kRgb16, 1, XFORM_SOFT_PROOF | XFORM_NO_PRECALC, Cmyk(), 1);
  ASSERT_TRUE(proofed.isValid());
  EXPECT_TRUE(proofed.previewLut.IsUsable());
  EXPECT_EQ(proofed.proofPcs, kPcsLab);
  // A saturated blue cannot be printed: the proof shows it duller.
  const auto a = RunPixel(plain, {0, 0, 65535, 0});
  const auto b = RunPixel(proofed, {0, 0, 65535, 0});
  EXPECT_GT(int(a[2]) - int(b[2]) + int(b[0]) - int(a[0]), 2000);
}

TEST(Proofing, ProofProfileWithoutPreviewGivesThePlainTransform)
{
  // Only an input table: it can be neither an output nor a preview.
  const cProfile::ptr_t proof = CmykWithTags({"A2B0"});
  CmmTest::MessageCapture capture;
  cXForm x;
  CreateTransform(x, Srgb(), kRgb16, Cmyk(), kCmyk16, 0, XFORM_SOFT_PROOF | XFORM_GAMUT_CHECK | XFORM_NO_PRECALC,
                  proof, 1);
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Sorry, the proof profile has not previewing capabilities\n"));
  ASSERT_TRUE(x.isValid());
  EXPECT_FALSE(x.previewLut.IsUsable());
  EXPECT_FALSE(x.gamutLut.IsUsable());

  cXForm plain;
  CreateTransform(plain, Srgb(), kRgb16, Cmyk(), kCmyk16, 0, XFORM_NO_PRECALC);
  for (const std::array<uint16_t, 4> px : {std::array<uint16_t, 4>{0, 0, 65535, 0}, {30000, 20000, 10000, 0},
                                           {65535, 65535, 65535, 0}})
    EXPECT_EQ(RunPixel(x, px), RunPixel(plain, px));
}

TEST(Proofing, GamutCheckWithoutUsableGridFallsBackToTheGamtTagOrReports)
{
  // The gamut grid cannot be made (no output table), but a gamt tag is there.
  {
    const cProfile::ptr_t proof = CmykWithTags({"gamt"});
    cXForm x;
    CreateTransform(x, Srgb(), kRgb16, Srgb(), kRgb16, 0, XFORM_GAMUT_CHECK | XFORM_NO_PRECALC, proof, 1);
    ASSERT_TRUE(x.gamutLut.IsUsable());
    EXPECT_EQ(x.gamutLut.grid, Cmyk()->LUTTag(IccSignature("gamt"))->grid);
  }
  CmmTest::MessageCapture capture;
  cXForm x;
  CreateTransform(x, Srgb(), kRgb16, Srgb(), kRgb16, 0, XFORM_GAMUT_CHECK | XFORM_NO_PRECALC, CmykWithTags({}), 1);
  EXPECT_TRUE(x.isValid());
  EXPECT_FALSE(x.gamutLut.IsUsable());
  EXPECT_TRUE(
      capture.contains(QtCriticalMsg, "lib.cmm", "Sorry, the proof profile has not gamut checking capabilities\n"));
}

// --- device links -----------------------------------------------------------------

TEST(DeviceLink, ColourSpacesOfTheFormatWordsAreChecked)
{
  const cProfile::ptr_t link = InkLimitingLink();
  ASSERT_TRUE(link);
  {
    CmmTest::MessageCapture capture;
    cXForm x;
    CreateTransform(x, link, kRgb16, nullptr, kCmyk16, 0, 0);
    EXPECT_FALSE(x.isValid());
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Device link is operating on wrong colorspace on input\n"));
  }
  {
    CmmTest::MessageCapture capture;
    cXForm x;
    CreateTransform(x, link, kCmyk16, nullptr, kRgb16, 0, 0);
    EXPECT_FALSE(x.isValid());
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Device link is operating on wrong colorspace on output\n"));
  }
  CmmTest::MessageCapture capture;
  cXForm x;
  CreateTransform(x, link, kAny4x16, nullptr, kAny4x16, 0, 0);
  ASSERT_TRUE(x.isValid());
  EXPECT_TRUE(capture.messages().isEmpty());
  EXPECT_EQ(x.inputSpace, IccSignature("CMYK"));
  EXPECT_EQ(x.outputSpace, IccSignature("CMYK"));
  EXPECT_EQ(x.inputPcs, cXForm::PcsUnknown);
  // The link's own table is the transform.
  uint16_t expected[16] = {};
  const uint16_t in[4] = {60000, 60000, 60000, 60000};
  link->LUTTag(IccSignature("A2B0"))->Evaluate(in, expected);
  const auto out = RunPixel(x, {60000, 60000, 60000, 60000});
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(out[size_t(i)], expected[i]);
  // 250 % ink at most (within the grid's rounding).
  EXPECT_LE(int(out[0]) + out[1] + out[2] + out[3], int(2.5 * 65535) + 64);
}

TEST(DeviceLink, OutputAndProofProfilesAreReportedAndIgnored)
{
  const cProfile::ptr_t link = InkLimitingLink();
  ASSERT_TRUE(link);
  cXForm alone;
  CreateTransform(alone, link, kCmyk16, nullptr, kCmyk16, 0, 0);
  {
    CmmTest::MessageCapture capture;
    cXForm x;
    CreateTransform(x, link, kCmyk16, Cmyk(), kCmyk16, 0, 0);
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm",
                                 "Output Profile profile should be nullptr, since this is a device-link transform\n"));
    ASSERT_TRUE(x.isValid());
    EXPECT_EQ(RunPixel(x, {1000, 50000, 40000, 30000}), RunPixel(alone, {1000, 50000, 40000, 30000}));
  }
  CmmTest::MessageCapture capture;
  cXForm x;
  CreateTransform(x, link, kCmyk16, nullptr, kCmyk16, 0, XFORM_SOFT_PROOF, Cmyk(), 1);
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Proofing not supported on device link transforms\n"));
  ASSERT_TRUE(x.isValid());
  EXPECT_EQ(RunPixel(x, {1000, 50000, 40000, 30000}), RunPixel(alone, {1000, 50000, 40000, 30000}));
}

TEST(DeviceLink, LinkWithoutA2B0IsNoncompliant)
{
  cProfile::ptr_t link(new cProfile);
  link->deviceClass = IccSignature("link");
  link->colorSpace = IccSignature("RGB ");
  link->pcs = IccSignature("RGB ");
  CmmTest::MessageCapture capture;
  cXForm x;
  CreateTransform(x, link, kRgb16, nullptr, kRgb16, 0, 0);
  EXPECT_FALSE(x.isValid());
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Noncompliant device-link profile\n"));
}

// --- black preservation --------------------------------------------------------------

TEST(BlackPreservation, PureBlackInkStaysPureAndOtherColoursMapAsWithoutTheFlag)
{
  const cProfile::ptr_t in = Cmyk();
  const cProfile::ptr_t out = CmmOracle::CmykV4().ours;
  ASSERT_TRUE(in && out);
  cXForm plain;
  cXForm preserving;
  CreateTransform(plain, in, kCmyk16, out, kCmyk16, 0, 0);
  CreateTransform(preserving, in, kCmyk16, out, kCmyk16, 0, XFORM_PRESERVE_BLACK);
  ASSERT_TRUE(plain.isValid() && preserving.isValid());
  EXPECT_NE(plain.linkLut.grid, preserving.linkLut.grid);

  sToneCurve kTone;
  BuildKToneCurve(preserving, kTone, in, out, Lab());
  ASSERT_EQ(kTone.table.size(), 256u);
  int previous = -1;
  bool plainAddsColour = false;
  for (int k = 0; k <= 65535; k += 257) {
    const auto mapped = RunPixel(preserving, {0, 0, 0, uint16_t(k)});
    EXPECT_EQ(mapped[0], 0) << k;
    EXPECT_EQ(mapped[1], 0) << k;
    EXPECT_EQ(mapped[2], 0) << k;
    EXPECT_GE(int(mapped[3]), previous) << k;
    previous = mapped[3];
    const auto p = RunPixel(plain, {0, 0, 0, uint16_t(k)});
    plainAddsColour = plainAddsColour || p[0] + p[1] + p[2] > 0;
  }
  EXPECT_TRUE(plainAddsColour);
  // On the nodes the black ink is the K tone curve's.
  EXPECT_EQ(RunPixel(preserving, {0, 0, 0, 32768})[3], EvalCurve16(kTone.curveParams(), 32768, kTone.table.data()));

  // Cells that do not touch pure black are the plain transform's.
  CmmOracle::Sampler sampler(32);
  for (int i = 0; i < 2000; ++i) {
    std::array<uint16_t, 4> px{sampler.code(), sampler.code(), sampler.code(), sampler.code()};
    px[size_t(i % 3)] = uint16_t(std::max<int>(px[size_t(i % 3)], 4096));
    EXPECT_EQ(RunPixel(preserving, px), RunPixel(plain, px)) << px[0] << " " << px[1] << " " << px[2] << " " << px[3];
  }
}

TEST(BlackPreservation, OnlyForCmykToCmykWithTheOutputsInputTable)
{
  // The output profile has no A2B table for the intent: plain precalculation.
  const cProfile::ptr_t in = Cmyk();
  const cProfile::ptr_t out = CmykWithTags({"B2A0", "B2A1", "B2A2"});
  cXForm plain;
  cXForm preserving;
  CreateTransform(plain, in, kCmyk16, out, kCmyk16, 0, 0);
  CreateTransform(preserving, in, kCmyk16, out, kCmyk16, 0, XFORM_PRESERVE_BLACK);
  ASSERT_TRUE(preserving.isValid());
  EXPECT_EQ(plain.linkLut.grid, preserving.linkLut.grid);

  // RGB output: no K tone curve.
  cXForm rgb;
  sToneCurve curve;
  CreateTransform(rgb, in, kCmyk16, Srgb(), kRgb16, 0, XFORM_PRESERVE_BLACK);
  BuildKToneCurve(rgb, curve, in, Srgb(), Lab());
  EXPECT_TRUE(curve.table.empty());
}

TEST(BlackPreservation, KToLightnessFollowsTheProfilesBlackInk)
{
  const cProfile::ptr_t cmyk = Cmyk();
  sToneCurve curve;
  KToLightnessCurve(curve, cmyk, 11, 0, 0, Lab());
  ASSERT_EQ(curve.table.size(), 11u);
  cXForm toLab;
  CreateTransform(toLab, cmyk, kCmyk16, Lab(), 0x4001A, 0, XFORM_NO_PRECALC);
  for (int i = 0; i < 11; ++i) {
    const uint16_t k = uint16_t(std::lround(i * 65535.0 / 10.0));
    EXPECT_EQ(curve.table[size_t(i)], 65535 - RunPixel(toLab, {0, 0, 0, k})[0]) << i;
  }
  EXPECT_TRUE(IsCurveMonotonic(curve));
}

} // namespace

}  // namespace file_ProofingTest
