// Transform construction: which stages and route a pair of profiles gets,
// the refusals and their messages, the precalculated grid's size and white,
// the staged route's white, pre-linearisation of measured chains, and the
// black points, each against values derived from the definitions.

#include "MessageCapture.h"

#include "cmm/BlackPoint.h"
#include "cmm/BuiltinProfiles.h"
#include "cmm/ColorSpace.h"
#include "cmm/CreateTransform.h"
#include "cmm/Interpolation.h"
#include "cmm/ProfileResources.h"
#include "cmm/ToneCurve.h"
#include "cmm/cInternalProcessing.h"
#include "cmm/cXForm.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace file_CreateTransformTest {

using namespace Orbel::CMM;

namespace {

constexpr uint32_t kRgb8 = 0x60019;
constexpr uint32_t kRgb16 = 0x6001A;
constexpr uint32_t kCmyk16 = 0x80022;
constexpr uint32_t kGray16 = 0x5000A;
constexpr uint32_t kLab16 = 0x4001A;
constexpr uint32_t kAny3x16 = (3u << 3) | 2u;

cProfile::ptr_t Srgb() { return CreateSRGBProfile(); }

cProfile::ptr_t Cmyk()
{
  InitProfileResources();
  return CreateCMYKProfile();
}

cProfile::ptr_t LabD50()
{
  const sCIExyY d50 = XYZToxyY(kD50White);
  return CreateLabProfile(&d50);
}

cProfile::ptr_t Gray22()
{
  const sCIExyY d50 = XYZToxyY(kD50White);
  const sToneCurve curve = Gray22Curve();
  return CreateGrayProfile(&d50, &curve);
}

// A wide RGB matrix-shaper of our own, so that a pair of RGB profiles is not
// an identity.
cProfile::ptr_t WideRgb()
{
  const sCIExyY white = XYZToxyY(kD50White);
  const sCIExyY primaries[3] = {{0.7347f, 0.2653f, 1.0f}, {0.1152f, 0.8264f, 1.0f}, {0.1566f, 0.0177f, 1.0f}};
  const float g = 1.8f;
  const sToneCurve curve = BuildParametricCurve(1024, 1, &g);
  const sToneCurve curves[3] = {curve, curve, curve};
  return CreateRGBProfile(&white, primaries, curves);
}

cXForm Make(const cProfile::ptr_t& in, uint32_t inFormat, const cProfile::ptr_t& out, uint32_t outFormat,
            uint32_t intent, uint32_t flags)
{
  cXForm x;
  CreateTransform(x, in, inFormat, out, outFormat, intent, flags);
  return x;
}

std::array<uint16_t, 16> RunPixel(const cXForm& x, std::array<uint16_t, 4> input)
{
  uint16_t in[16] = {};
  std::copy(input.begin(), input.end(), in);
  std::array<uint16_t, 16> out{};
  x.pixelRoute(x, in, out.data());
  return out;
}

} // namespace

// --- construction -------------------------------------------------------------

TEST(CreateTransform, RgbShaperPairJoinsAndPrecalculates)
{
  const cXForm staged = Make(Srgb(), kRgb16, WideRgb(), kRgb16, 0, XFORM_NO_PRECALC);
  EXPECT_EQ(staged.pixelRoute, &Detail::JoinedShaperRoute);
  EXPECT_TRUE(staged.joinedShaper.isUsable());
  EXPECT_EQ(staged.inputPcs, kPcsXYZ);
  EXPECT_EQ(staged.outputPcs, kPcsXYZ);

  const cXForm precalculated = Make(Srgb(), kRgb16, WideRgb(), kRgb16, 0, 0);
  // Pre-linearisation curves in front of the grid need the general route.
  EXPECT_EQ(precalculated.pixelRoute, (precalculated.linkLut.flags & cLUT::HasInputCurves) ? &Detail::LinkRoute
                                                                                          : &Detail::TetrahedralLinkRoute);
  EXPECT_TRUE(precalculated.linkLut.IsUsable());
  EXPECT_EQ(precalculated.linkLut.gridParams.nSamples, 33);
  EXPECT_TRUE(precalculated.linkLut.gridParams.tetrahedral);
  EXPECT_EQ(precalculated.inputFormat, kRgb16) << "format words restored after sampling";
  EXPECT_EQ(precalculated.outputFormat, kRgb16);

  const cXForm plainGrid = Make(Srgb(), kRgb16, WideRgb(), kRgb16, 0, XFORM_NO_PRELINEARIZATION);
  EXPECT_EQ(plainGrid.pixelRoute, &Detail::TetrahedralLinkRoute);
}

TEST(CreateTransform, CompensationAndAbsoluteIntentKeepTheStagesApart)
{
  const struct
  {
    const char* name;
    uint32_t intent;
    uint32_t flags;
  } rows[] = {{"black point compensation", 0, XFORM_BLACK_POINT_COMP}, {"absolute colorimetric", 3, 0}};
  for (const auto& row : rows) {
    const cXForm x = Make(Srgb(), kRgb16, WideRgb(), kRgb16, row.intent, row.flags | XFORM_NO_PRECALC);
    EXPECT_EQ(x.pixelRoute, &Detail::StagedRoute) << row.name;
    EXPECT_EQ(x.inputStage, &Detail::InputShaperStage) << row.name;
    EXPECT_EQ(x.outputStage, &Detail::OutputShaperStage) << row.name;
    EXPECT_FALSE(x.joinedShaper.isUsable()) << row.name;
  }
}

TEST(CreateTransform, IntentWithoutItsTagFallsBackToA2B0)
{
  // The Lab identity carries A2B0 and B2A0 only.
  const cXForm x = Make(LabD50(), kLab16, Srgb(), kRgb16, 1, XFORM_NO_PRECALC);
  ASSERT_TRUE(x.isValid());
  EXPECT_EQ(x.inputStage, &Detail::InputLutStage);
  EXPECT_TRUE(x.inputLut.IsUsable());
  EXPECT_EQ(x.outputStage, &Detail::OutputShaperStage);
  EXPECT_EQ(x.inputPcs, kPcsLab);

  // A LUT profile whose tags are all there uses the one of its intent.
  const cXForm cmyk = Make(Cmyk(), kCmyk16, LabD50(), kLab16, 2, XFORM_NO_PRECALC);
  ASSERT_TRUE(cmyk.isValid());
  EXPECT_EQ(cmyk.inputStage, &Detail::InputLutStage);
  EXPECT_EQ(cmyk.outputStage, &Detail::OutputLutStage);
}

TEST(CreateTransform, RefusalsLeaveNoRoute)
{
  cProfile::ptr_t bare(new cProfile); // RGB, no tags at all
  cProfile::ptr_t named(new cProfile);
  named->deviceClass = IccSignature("nmcl");
  const struct
  {
    const char* name;
    cProfile::ptr_t in;
    uint32_t inFormat;
    cProfile::ptr_t out;
    uint32_t outFormat;
    const char* message;
  } rows[] = {
      {"neither LUT nor matrix-shaper", bare, kRgb16, Cmyk(), kCmyk16, "Profile is unsuitable for input"},
      {"output without either", Cmyk(), kCmyk16, bare, kRgb16, "Profile is unsuitable for output"},
      {"RGB shaper pair missing tags", bare, kRgb16, Srgb(), kRgb16,
       "Unable to smelt shaper-matrix, required tags missing"},
      {"RGB format, CMYK profile", Cmyk(), kRgb16, Srgb(), kRgb16,
       "Input profile is operating on wrong colorspace\n"},
      {"CMYK format, RGB output profile", Srgb(), kRgb16, Srgb(), kCmyk16,
       "Output profile is operating on wrong colorspace\n"},
      {"named colour input", named, kRgb16, Srgb(), kRgb16, "Named color not supported\n"},
      {"named colour output", Srgb(), kRgb16, named, kRgb16, "Named color profiles are not supported as output\n"},
  };
  for (const auto& row : rows) {
    CmmTest::MessageCapture capture;
    const cXForm x = Make(row.in, row.inFormat, row.out, row.outFormat, 0, 0);
    EXPECT_FALSE(x.isValid()) << row.name;
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", row.message)) << row.name;
  }
}

TEST(CreateTransform, GridTooLargeToPrecalculateLeavesNoRoute)
{
  // Fifteen colorants: 7 points per input would be 7^15 nodes.
  cProfile::ptr_t many(new cProfile);
  many->deviceClass = IccSignature("prtr");
  many->colorSpace = IccSignature("FCLR");
  many->pcs = IccSignature("Lab ");
  many->SetLUTTag(IccSignature("A2B0"), cLUT(0, 15, 3));
  ASSERT_TRUE(many->LUTTag(IccSignature("A2B0"))->IsUsable());
  const uint32_t format = (15u << 3) | 2u;
  EXPECT_TRUE(Make(many, format, LabD50(), kLab16, 0, XFORM_NO_PRECALC).isValid());

  CmmTest::MessageCapture capture;
  EXPECT_FALSE(Make(many, format, LabD50(), kLab16, 0, 0).isValid());
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Cannot precalculate 15->3 channels transform!\n"));
}

TEST(CreateTransform, ColourSpaceCodeZeroAcceptsAnyProfile)
{
  const cXForm x = Make(Cmyk(), (4u << 3) | 2u, Srgb(), (3u << 3) | 2u, 1, XFORM_NO_PRECALC);
  EXPECT_TRUE(x.isValid());
  EXPECT_EQ(x.inputSpace, IccSignature("CMYK"));
  EXPECT_EQ(x.outputSpace, IccSignature("RGB "));
}

TEST(CreateTransformDeathTest, IntentAboveThreeEndsTheProcess)
{
  EXPECT_DEATH(Make(Srgb(), kRgb16, Srgb(), kRgb16, 4, 0), "CreateTransform: intent mismatch\n");
}

TEST(CreateTransform, SupportsIntentByTagMatrixShaperOrLink)
{
  CmmTest::MessageCapture capture;
  EXPECT_FALSE(SupportsIntent(*Srgb(), 0, 3));
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Unexpected direction 3"));

  EXPECT_TRUE(SupportsIntent(*Srgb(), 2, kDirectionOutput)) << "a matrix-shaper supports every intent";
  const cProfile::ptr_t lab = LabD50();
  EXPECT_TRUE(SupportsIntent(*lab, 0, kDirectionInput));
  EXPECT_FALSE(SupportsIntent(*lab, 1, kDirectionInput)) << "no A2B1, no shaper";
  cProfile::ptr_t link(new cProfile);
  link->deviceClass = IccSignature("link");
  link->renderingIntent = 2;
  EXPECT_TRUE(SupportsIntent(*link, 2, kDirectionInput));
  EXPECT_FALSE(SupportsIntent(*link, 0, kDirectionInput));
}

// --- evaluation ---------------------------------------------------------------

// FNV-1a over 16-bit values, a tripwire for what a precalculation stores.
uint64_t Fingerprint(uint64_t h, const uint16_t* v, size_t n)
{
  for (size_t i = 0; i < n; ++i) {
    h = (h ^ (v[i] & 0xFFu)) * 0x100000001B3ull;
    h = (h ^ (v[i] >> 8)) * 0x100000001B3ull;
  }
  return h;
}

// The link grid, its curves and the 8-bit pixels through the finished
// transform (its 8-bit tables where it has them) of every third level of
// each colour value.
uint64_t PrecalculationFingerprint(cXForm& x, uint32_t format8)
{
  uint64_t h = 0xCBF29CE484222325ull;
  h = Fingerprint(h, x.linkLut.grid.data(), x.linkLut.grid.size());
  for (const sToneCurve& c : x.linkLut.inputCurves)
    h = Fingerprint(h, c.table.data(), c.table.size());
  for (const sToneCurve& c : x.linkLut.outputCurves)
    h = Fingerprint(h, c.table.data(), c.table.size());
  if (format8 == 0)
    return h;
  std::vector<uint8_t> in, out;
  for (int r = 0; r < 256; r += 3)
    for (int g = 0; g < 256; g += 3)
      for (int b = 0; b < 256; b += 3)
        in.insert(in.end(), {uint8_t(b), uint8_t(g), uint8_t(r), uint8_t(r ^ b)});
  out.resize(in.size());
  const uint32_t saved[2] = {x.inputFormat, x.outputFormat};
  x.inputFormat = x.outputFormat = format8;
  {
    const cInternalProcessing processor(x);
    processor.process(in.data(), out.data(), int32_t(in.size() / 4));
  }
  x.inputFormat = saved[0];
  x.outputFormat = saved[1];
  std::vector<uint16_t> wide(out.begin(), out.end());
  return Fingerprint(h, wide.data(), wide.size());
}

// Gray and wide RGB profiles with linear curves: the far end of a chain
// that the grid gets pre-linearisation curves for.
cProfile::ptr_t GrayLinear()
{
  const sCIExyY d50 = XYZToxyY(kD50White);
  const float g = 1.0f;
  const sToneCurve curve = BuildParametricCurve(1024, 1, &g);
  return CreateGrayProfile(&d50, &curve);
}

cProfile::ptr_t WideRgbLinear()
{
  const sCIExyY white = XYZToxyY(kD50White);
  const sCIExyY primaries[3] = {{0.7347f, 0.2653f, 1.0f}, {0.1152f, 0.8264f, 1.0f}, {0.1566f, 0.0177f, 1.0f}};
  const float g = 1.0f;
  const sToneCurve curve = BuildParametricCurve(1024, 1, &g);
  const sToneCurve curves[3] = {curve, curve, curve};
  return CreateRGBProfile(&white, primaries, curves);
}

TEST(CreateTransform, PrecalculationsStoreWhatTheyStored)
{
  // Recorded from the node-by-node sampling: a faster precalculation keeps
  // every stored value.
  constexpr uint32_t kBgra8 = 0x60C99;
  const struct
  {
    const char* name;
    cProfile::ptr_t in;
    uint32_t inFormat;
    cProfile::ptr_t out;
    uint32_t outFormat;
    uint32_t intent, flags;
    uint32_t format8; // 8-bit pixels through it, or 0
    uint64_t fingerprint;
  } rows[] = {
      {"sRGB to wide RGB, 8-bit tables", Srgb(), kBgra8, WideRgb(), kBgra8, 0, 0, kBgra8, 0x248706c6d1382093},
      {"sRGB to wide RGB, the grid's white kept", Srgb(), kRgb16, WideRgb(), kRgb16, 0, XFORM_NO_WHITE_FIX, kBgra8,
       0x069728b1a595fe92},
      {"wide RGB to sRGB, fine grid", WideRgb(), kRgb16, Srgb(), kRgb16, 1, XFORM_HIGH_RES, kBgra8,
       0x499b0e8f83492255},
      {"sRGB to CMYK with black point compensation", Srgb(), kRgb16, Cmyk(), kCmyk16, 1, XFORM_BLACK_POINT_COMP, 0,
       0xc74e29f7e77f6be9},
      {"CMYK to sRGB", Cmyk(), kCmyk16, Srgb(), kRgb16, 0, 0, 0, 0xde615f36f86f8705},
      {"Lab to sRGB", LabD50(), kLab16, Srgb(), kRgb16, 1, 0, 0, 0x68f7d13a037751f2},
      {"gray to sRGB, coarse grid", Gray22(), kGray16, Srgb(), kRgb16, 0, XFORM_LOW_RES, 0, 0xeff18f8abc336725},
      {"gray 2.2 to linear gray", Gray22(), kGray16, GrayLinear(), kGray16, 0, 0, 0, 0x1779d44f274ded6b},
      {"wide RGB 1.8 to linear", WideRgb(), kRgb16, WideRgbLinear(), kRgb16, 0, 0, kBgra8, 0x3baf868bc82f046c},
      {"linear to wide RGB 1.8 (pre-linearised)", WideRgbLinear(), kRgb16, WideRgb(), kRgb16, 0, 0, kBgra8,
       0x5abcaa0b2638922b},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    cXForm x = Make(row.in, row.inFormat, row.out, row.outFormat, row.intent, row.flags);
    ASSERT_TRUE(x.isValid());
    EXPECT_EQ(PrecalculationFingerprint(x, row.format8), row.fingerprint) << std::hex << "0x"
                                                                           << PrecalculationFingerprint(x, row.format8);
  }
}

TEST(CreateTransform, GridPointsByInputSpaceAndResolution)
{
  const struct
  {
    const char* name;
    cProfile::ptr_t in;
    uint32_t inFormat;
    uint32_t flags;
    int points;
  } rows[] = {
      {"RGB", Srgb(), kRgb16, 0, 33},
      {"CMYK", Cmyk(), kCmyk16, 0, 17},
      {"CMYK high", Cmyk(), kCmyk16, XFORM_HIGH_RES, 23},
      {"CMYK low", Cmyk(), kCmyk16, XFORM_LOW_RES, 17},
      {"CMYK high wins over low", Cmyk(), kCmyk16, XFORM_HIGH_RES | XFORM_LOW_RES, 23},
      {"Gray low", Gray22(), kGray16, XFORM_LOW_RES, 33},
  };
  for (const auto& row : rows) {
    const cXForm x = Make(row.in, row.inFormat, LabD50(), kLab16, 1, row.flags);
    ASSERT_TRUE(x.isValid()) << row.name;
    EXPECT_EQ(x.linkLut.gridParams.nSamples, row.points) << row.name;
    EXPECT_EQ(x.linkLut.gridParams.tetrahedral, row.in->colorSpace == IccSignature("RGB ")) << row.name;
  }
  EXPECT_EQ(GridPointsFor(IccSignature("6CLR"), 0), 7);
  EXPECT_EQ(GridPointsFor(IccSignature("6CLR"), XFORM_LOW_RES), 6);
  EXPECT_EQ(GridPointsFor(IccSignature("RGB "), XFORM_LOW_RES), 17);
  EXPECT_EQ(GridPointsFor(IccSignature("GRAY"), XFORM_HIGH_RES), 49);
}

namespace {

void WhiteStage(const cXForm&, const uint16_t*, uint16_t* output)
{
  output[0] = output[1] = output[2] = 0xFFFF;
}
void CopyStage(const cPCSConversion&, const uint16_t in[3], uint16_t out[3])
{
  out[0] = in[0];
  out[1] = in[1];
  out[2] = in[2];
}
void MarkStage(const cXForm&, const uint16_t*, uint16_t* output)
{
  for (int k = 0; k < 4; ++k)
    output[k] = 1234;
}

} // namespace

TEST(CreateTransform, StagedWhitePcsGivesTheOutputWhite)
{
  for (const char* space : {"RGB ", "CMYK", "Lab ", "GRAY"}) {
    cXForm x;
    x.outputSpace = (uint32_t(uint8_t(space[0])) << 24) | (uint32_t(uint8_t(space[1])) << 16)
                    | (uint32_t(uint8_t(space[2])) << 8) | uint32_t(uint8_t(space[3]));
    const uint16_t* white = nullptr;
    const int n = ColorSpaceEndpoints(x.outputSpace, &white);
    x.outputWhite = white;
    x.inputStage = &WhiteStage;
    x.pcsStage1.routine = &CopyStage;
    x.outputStage = &MarkStage;
    x.pixelRoute = &Detail::StagedRoute;
    const std::array<uint16_t, 16> out = RunPixel(x, {1, 2, 3});
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(out[size_t(k)], white[k]) << space << " channel " << k;
  }
}

TEST(CreateTransform, WhiteFixOnNodesOnlyAndNeverAbsolute)
{
  const struct
  {
    const char* name;
    cProfile::ptr_t in;
    uint32_t inFormat;
    std::array<uint16_t, 4> white;
    cProfile::ptr_t out;
    uint32_t outFormat;
    uint32_t intent;
    bool fixed;
  } rows[] = {
      {"RGB white", WideRgb(), kRgb16, {65535, 65535, 65535}, Srgb(), kRgb16, 0, true},
      {"CMYK white", Cmyk(), kCmyk16, {0, 0, 0, 0}, Srgb(), kRgb16, 1, true},
      {"RGB white, absolute", WideRgb(), kRgb16, {65535, 65535, 65535}, Srgb(), kRgb16, 3, false},
      {"Lab white lies between nodes", LabD50(), kLab16, {0xFF00, 0x8000, 0x8000}, Cmyk(), kCmyk16, 1, false},
  };
  for (const auto& row : rows) {
    const uint32_t flags = XFORM_NO_PRELINEARIZATION;
    const cXForm fixed = Make(row.in, row.inFormat, row.out, row.outFormat, row.intent, flags);
    const cXForm unfixed = Make(row.in, row.inFormat, row.out, row.outFormat, row.intent, flags | XFORM_NO_WHITE_FIX);
    ASSERT_TRUE(fixed.isValid()) << row.name;
    ASSERT_TRUE(unfixed.isValid()) << row.name;
    const std::array<uint16_t, 16> a = RunPixel(fixed, row.white);
    const std::array<uint16_t, 16> b = RunPixel(unfixed, row.white);
    const int n = ChannelsOfColorSpace(fixed.outputSpace);
    if (row.fixed) {
      for (int k = 0; k < n; ++k)
        EXPECT_EQ(a[size_t(k)], fixed.outputWhite[k]) << row.name << " channel " << k;
    } else {
      for (int k = 0; k < n; ++k)
        EXPECT_EQ(a[size_t(k)], b[size_t(k)]) << row.name << " channel " << k;
    }
  }
}

namespace {

void IdentityRoute(const cXForm&, const uint16_t* input, uint16_t* output)
{
  std::copy(input, input + 3, output);
}
void InvertRoute(const cXForm&, const uint16_t* input, uint16_t* output)
{
  for (int k = 0; k < 3; ++k)
    output[k] = uint16_t(65535 - input[k]);
}
void GammaRoute(const cXForm&, const uint16_t* input, uint16_t* output)
{
  for (int k = 0; k < 3; ++k)
    output[k] = uint16_t(std::lround(std::pow(input[k] / 65535.0, 2.2) * 65535.0));
}

bool PrelinearizationInstalled(cXForm::Route route)
{
  cXForm x;
  x.inputSpace = x.outputSpace = IccSignature("RGB ");
  x.inputFormat = x.outputFormat = kAny3x16;
  x.pixelRoute = route;
  cLUT grid(17, 3, 3);
  const cInternalProcessing processor(x);
  const cProcessing* chain[1] = {&processor};
  BuildPrelinearization(grid, chain, 1);
  return (grid.flags & cLUT::HasInputCurves) != 0;
}

} // namespace

TEST(CreateTransform, PrelinearizationOnlyForCurvedMonotonicChains)
{
  EXPECT_FALSE(PrelinearizationInstalled(&IdentityRoute)) << "mostly linear";
  EXPECT_FALSE(PrelinearizationInstalled(&InvertRoute)) << "not monotonic";
  EXPECT_TRUE(PrelinearizationInstalled(&GammaRoute));
}

namespace {

// What the route saw while the grid was sampled; throws at the node `throwAt`.
struct SamplingWitness
{
  int calls = 0;
  int throwAt = -1;
  bool sawGamutLut = false;
  uint32_t inputFormat = 0;
  uint32_t outputFormat = 0;
};
SamplingWitness* g_witness = nullptr;

void WitnessRoute(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  SamplingWitness& w = *g_witness;
  w.sawGamutLut = w.sawGamutLut || x.gamutLut.IsUsable();
  w.inputFormat = x.inputFormat;
  w.outputFormat = x.outputFormat;
  if (w.calls++ == w.throwAt)
    throw std::runtime_error("route failed");
  std::copy(input, input + 3, output);
}

} // namespace

TEST(CreateTransform, SamplingSetsFormatsAndGamutLutAsideAndRestoresThem)
{
  for (int throwAt : {-1, 100}) {
    SamplingWitness witness;
    witness.throwAt = throwAt;
    g_witness = &witness;
    cXForm x;
    x.inputSpace = x.outputSpace = IccSignature("RGB ");
    x.inputFormat = kRgb8;
    x.outputFormat = 0x60C99;
    x.gamutLut = cLUT(5, 3, 1);
    x.pixelRoute = &WitnessRoute;
    cLUT lut;
    if (throwAt < 0) {
      PrecalculateDeviceLink(x, lut, XFORM_LOW_RES | XFORM_NO_PRELINEARIZATION);
      EXPECT_TRUE(lut.IsUsable());
      EXPECT_EQ(witness.calls, 17 * 17 * 17);
    } else {
      EXPECT_THROW(PrecalculateDeviceLink(x, lut, XFORM_NO_PRELINEARIZATION), std::runtime_error);
    }
    EXPECT_FALSE(witness.sawGamutLut) << throwAt;
    EXPECT_EQ(witness.inputFormat, kAny3x16) << throwAt;
    EXPECT_EQ(witness.outputFormat, kAny3x16) << throwAt;
    EXPECT_EQ(x.inputFormat, kRgb8) << throwAt;
    EXPECT_EQ(x.outputFormat, 0x60C99u) << throwAt;
    EXPECT_TRUE(x.gamutLut.IsUsable()) << throwAt;
    EXPECT_EQ(x.gamutLut.gridParams.nSamples, 5) << throwAt;
    g_witness = nullptr;
  }
}

// --- black points -----------------------------------------------------------

TEST(BlackPoint, Version4PerceptualOfALutProfileIsFixed)
{
  cProfile::ptr_t cmyk = Cmyk();
  ASSERT_TRUE(cmyk);
  cmyk->version = 0x04200000;
  sCIEXYZ black;
  ASSERT_TRUE(FindBlackPoint(black, cmyk, 0, true, LabD50()));
  EXPECT_EQ(black.X, 0.00336f);
  EXPECT_EQ(black.Y, 0.0034731f);
  EXPECT_EQ(black.Z, 0.00287f);
}

TEST(BlackPoint, ColourSpaceWithoutBlackGivesNone)
{
  sCIEXYZ black{1.0f, 1.0f, 1.0f};
  EXPECT_FALSE(BlackPointFromColorant(black, CreateXYZProfile(), 0, true, LabD50()));
  EXPECT_EQ(black.X, 0.0f);
  EXPECT_EQ(black.Y, 0.0f);
  EXPECT_EQ(black.Z, 0.0f);
}

TEST(BlackPoint, Version4CmykAndLabProfilesEndTheRecursion)
{
  // Version 4 profiles force compensation at intent 0; the black point
  // detection builds transforms of its own without the flag.
  cProfile::ptr_t cmyk = Cmyk();
  cmyk->version = 0x04200000;
  cProfile::ptr_t lab = LabD50();
  lab->version = 0x04200000;
  for (uint32_t intent : {0u, 1u, 2u}) {
    const cXForm x = Make(lab, kLab16, cmyk, kCmyk16, intent, XFORM_NO_PRECALC);
    EXPECT_TRUE(x.isValid()) << intent;
    const cXForm back = Make(cmyk, kCmyk16, lab, kLab16, intent, XFORM_BLACK_POINT_COMP);
    EXPECT_TRUE(back.isValid()) << intent;
  }
}

}  // namespace file_CreateTransformTest
