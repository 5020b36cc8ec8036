#include "cmm/CreateTransform.h"

#include "cmm/BlackPoint.h"
#include "cmm/BuiltinProfiles.h"
#include "cmm/CmmLog.h"
#include "cmm/ColorSpace.h"
#include "cmm/cColorFormat.h"
#include "cmm/GamutCheck.h"
#include "cmm/PCSConversion.h"
#include "cmm/cLUT.h"
#include "cmm/cShaperMatrix.h"

#include <QtGlobal>

namespace Orbel::CMM {

namespace {

constexpr uint32_t kLink = IccSignature("link");
constexpr uint32_t kNamedColor = IccSignature("nmcl");
constexpr uint32_t kAbstract = IccSignature("abst");
constexpr uint32_t kRgb = IccSignature("RGB ");
constexpr uint32_t kCmyk = IccSignature("CMYK");

// The profile's black point for compensation when nothing detects one.
struct PcsSide
{
  sCIEXYZ black;
  sCIEXYZ white;
  sCIEXYZ illuminant;
  sMatrix3 adaptation;
};

PcsSide SideOf(const cProfile& profile)
{
  PcsSide side{profile.mediaBlackPoint, profile.mediaWhitePoint, profile.illuminant, sMatrix3::identity()};
  profile.ChromaticAdaptation(side.adaptation);
  return side;
}

bool SameXYZ(const sCIEXYZ& a, const sCIEXYZ& b)
{
  return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// Input and output stages from a LUT tag or the matrix-shaper; false when
// the side cannot be built (logged).
bool BuildInputSide(cXForm& x, const cProfile& profile, uint32_t tag)
{
  if (tag) {
    const cLUT* lut = profile.LUTTag(tag);
    if (!lut || !lut->IsUsable()) {
      qCCritical(cmmLog(), "Profile is unsuitable for input");
      return false;
    }
    x.inputLut = *lut;
    x.inputStage = &Detail::InputLutStage;
    return true;
  }
  if (!BuildInputShaper(profile, x.inputShaper)) {
    qCCritical(cmmLog(), "Profile is unsuitable for input");
    return false;
  }
  x.inputStage = &Detail::InputShaperStage;
  x.inputPcs = kPcsXYZ;
  return true;
}

bool BuildOutputSide(cXForm& x, const cProfile& profile, uint32_t tag)
{
  if (tag) {
    const cLUT* lut = profile.LUTTag(tag);
    if (!lut || !lut->IsUsable()) {
      qCCritical(cmmLog(), "Profile is unsuitable for output");
      return false;
    }
    x.outputLut = *lut;
    x.outputStage = &Detail::OutputLutStage;
    return true;
  }
  if (!BuildOutputShaper(profile, x.outputShaper)) {
    qCCritical(cmmLog(), "Profile is unsuitable for output");
    return false;
  }
  x.outputStage = &Detail::OutputShaperStage;
  x.outputPcs = kPcsXYZ;
  return true;
}

void Precalculate(cXForm& x, const cProfile::ptr_t& inputProfile, const cProfile::ptr_t& outputProfile,
                  const cProfile::ptr_t& proofProfile, const cProfile::ptr_t& labProfile)
{
  cLUT lut;
  if (x.inputSpace == kCmyk && x.outputSpace == kCmyk && (x.flags & XFORM_PRESERVE_BLACK))
    BuildBlackPreservingLink(x, lut, inputProfile, outputProfile, labProfile, x.flags);
  if (!lut.IsUsable())
    PrecalculateDeviceLink(x, lut, x.flags);
  if (proofProfile && (x.flags & XFORM_GAMUT_CHECK))
    BuildGamutCheckLUT(x.linkGamutLut, inputProfile, proofProfile, x.intent, labProfile);
  if (lut.IsUsable()) {
    if (x.inputSpace == kRgb || x.inputSpace == IccSignature("CMY "))
      lut.SetTetrahedral(true);
    x.linkLut.swap(lut);
    if (x.intent != 3 && !(x.flags & XFORM_NO_WHITE_FIX))
      FixWhite(x, proofProfile.get());
    ChooseRoute(x);
    return;
  }
  x.pixelRoute = nullptr;
  qCCritical(cmmLog(), "Cannot precalculate %d->%d channels transform!\n", int((x.inputFormat >> 3) & 15u),
             int((x.outputFormat >> 3) & 15u));
}

} // namespace

uint32_t IntentTag(int direction, uint32_t intent)
{
  static const char* const kTables[3][4] = {
      {"A2B0", "A2B1", "A2B2", "A2B1"},
      {"B2A0", "B2A1", "B2A2", "B2A1"},
      {"pre0", "pre1", "pre2", "pre1"},
  };
  if (direction < 0 || direction > 2 || intent > 3)
    return 0;
  const char* t = kTables[direction][intent];
  return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8)
         | uint32_t(uint8_t(t[3]));
}

bool SupportsIntent(const cProfile& profile, uint32_t intent, int direction)
{
  if (direction < 0 || direction > 2) {
    qCCritical(cmmLog(), "Unexpected direction %d", direction);
    return false;
  }
  if (profile.deviceClass == kLink)
    return profile.renderingIntent == intent;
  if (intent <= 3 && profile.HasTag(IntentTag(direction, intent)))
    return true;
  return HasMatrixShaperTags(profile);
}

int PcsKind(const cProfile& profile)
{
  if (profile.pcs == IccSignature("XYZ "))
    return kPcsXYZ;
  if (profile.pcs == IccSignature("Lab "))
    return kPcsLab;
  qCCritical(cmmLog(), "Invalid PCS\n");
  return kPcsXYZ;
}

void CreateTransform(cXForm& x, const cProfile::ptr_t& inputProfile, uint32_t inputFormat,
                     const cProfile::ptr_t& outputProfile, uint32_t outputFormat, uint32_t intent,
                     uint32_t flags, const cProfile::ptr_t& proofProfileIn, uint32_t proofIntent)
{
  // 1. Start from an empty record.
  {
    cXForm empty;
    x.swap(empty);
  }
  x.flags = flags;
  x.inputFormat = inputFormat;
  x.outputFormat = outputFormat;
  x.intent = intent;
  x.proofIntent = proofIntent;

  // 2. Broken invariants.
  if (intent > 3 || proofIntent > 3)
    qFatal("CreateTransform: intent mismatch\n");
  if (!inputProfile)
    qFatal("Input profile cannot be nullptr!\n");
  const cProfile& input = *inputProfile;

  // 3. Device links.
  if (input.deviceClass == kLink) {
    BuildDeviceLinkTransform(x, input, outputProfile, proofProfileIn);
    return;
  }
  // 4.-5. The input profile against the input format.
  if (input.deviceClass == kNamedColor) {
    qCCritical(cmmLog(), "Named color not supported\n");
    return;
  }
  if (!cColorFormat(inputFormat).admitsSpace(input.colorSpace)) {
    qCCritical(cmmLog(), "Input profile is operating on wrong colorspace\n");
    return;
  }
  x.inputSpace = input.colorSpace;

  // 6. The output profile against the output format.
  if (!outputProfile)
    qFatal("Output profile cannot be null!\n");
  const cProfile& output = *outputProfile;
  if (output.deviceClass == kNamedColor) {
    qCCritical(cmmLog(), "Named color profiles are not supported as output\n");
    return;
  }
  if (!cColorFormat(outputFormat).admitsSpace(output.colorSpace)) {
    qCCritical(cmmLog(), "Output profile is operating on wrong colorspace\n");
    return;
  }
  x.outputSpace = output.colorSpace;
  const uint16_t* white = nullptr;
  x.outputWhite = ColorSpaceEndpoints(output.colorSpace, &white) > 0 ? white : cXForm::kNoWhite;

  // 7. Versions and connection spaces.
  x.inputV4 = input.isVersion4();
  x.outputV4 = output.isVersion4();
  x.inputPcs = PcsKind(input);
  x.outputPcs = PcsKind(output);

  // 8. The input tag, and the output tag's candidate.
  uint32_t inputTag = 0;
  if (input.HasTag(IntentTag(kDirectionInput, intent)))
    inputTag = IntentTag(kDirectionInput, intent);
  else if (intent != 0 && input.HasTag(IccSignature("A2B0")))
    inputTag = IccSignature("A2B0");
  uint32_t outputTag = IntentTag(kDirectionOutput, intent);

  // 9. The D50 Lab profile of the helper transforms.
  const sCIExyY d50 = XYZToxyY(kD50White);
  const cProfile::ptr_t labProfile = CreateLabProfile(&d50);

  // 10. Proofing.
  cProfile::ptr_t proofProfile = proofProfileIn;
  if (proofProfile)
    PrepareProofing(x, proofProfile, outputTag, labProfile);

  // 11. The tags actually used.
  if (flags & XFORM_MATRIX_INPUT)
    inputTag = 0;
  if ((flags & XFORM_MATRIX_OUTPUT) || outputTag == 0) {
    outputTag = 0;
  } else if (!output.HasTag(outputTag)) {
    outputTag = (output.deviceClass == kAbstract && !output.HasTag(IccSignature("B2A0"))) ? IccSignature("A2B0")
                                                                                           : IccSignature("B2A0");
    if (!output.HasTag(outputTag))
      outputTag = 0;
  }

  // 12. The stages.
  x.pixelRoute = &Detail::StagedRoute;
  if (inputTag == 0 && outputTag == 0 && !proofProfile && intent != 3 && x.inputSpace == kRgb
      && x.outputSpace == kRgb && !(flags & XFORM_BLACK_POINT_COMP)) {
    x.inputPcs = x.outputPcs = kPcsXYZ;
    if (!JoinShapers(input, output, x.joinedShaper)) {
      qCCritical(cmmLog(), "Unable to smelt shaper-matrix, required tags missing");
      x.pixelRoute = nullptr;
      return;
    }
    x.pixelRoute = &Detail::JoinedShaperRoute;
  } else if (!BuildInputSide(x, input, inputTag) || !BuildOutputSide(x, output, outputTag)) {
    x.pixelRoute = nullptr;
    return;
  }

  // 13. The conversions between the connection spaces, with black point
  // compensation where asked or implied.
  PcsSide in = SideOf(input);
  PcsSide out = SideOf(output);
  const bool proofing = proofProfile && (x.previewLut.IsUsable() || x.gamutLut.IsUsable());
  if (proofing) {
    PcsSide proof = SideOf(*proofProfile);
    bool bpc = (flags & XFORM_BLACK_POINT_COMP) != 0;
    if (bpc) {
      FindBlackPoint(proof.black, proofProfile, intent, false, labProfile);
      FindBlackPoint(in.black, inputProfile, intent, false, labProfile);
      FindBlackPoint(out.black, outputProfile, intent, false, labProfile);
      if (SameXYZ(in.black, proof.black))
        bpc = false;
    }
    ChoosePCSConversion(x.pcsStage1, intent == 3, x.inputPcs, in.black, in.white, in.illuminant, x.adaptation,
                        in.adaptation, x.proofPcs, proof.black, proof.white, proof.illuminant, proof.adaptation, bpc);
    ChoosePCSConversion(x.pcsStage2, proofIntent == 3, x.proofPcs, proof.black, proof.white, proof.illuminant, 0.0f,
                        proof.adaptation, x.outputPcs, out.black, out.white, out.illuminant, out.adaptation, false);
  } else {
    bool bpc = (flags & XFORM_BLACK_POINT_COMP) != 0;
    if ((intent == 0 || intent == 2) && (x.inputV4 || x.outputV4))
      bpc = true;
    if (intent == 3)
      bpc = false;
    if (input.deviceClass == kLink || output.deviceClass == kLink)
      bpc = false;
    if (bpc) {
      FindBlackPoint(in.black, inputProfile, intent, false, labProfile);
      FindBlackPoint(out.black, outputProfile, intent, false, labProfile);
      if (SameXYZ(in.black, out.black))
        bpc = false;
    }
    ChoosePCSConversion(x.pcsStage1, intent == 3, x.inputPcs, in.black, in.white, in.illuminant, x.adaptation,
                        in.adaptation, x.outputPcs, out.black, out.white, out.illuminant, out.adaptation, bpc);
    x.pcsStage2.reset();
  }

  // 14. One device-link grid for the whole transform.
  if (!(flags & XFORM_NO_PRECALC))
    Precalculate(x, inputProfile, outputProfile, proofProfile, labProfile);
}

} // namespace Orbel::CMM
