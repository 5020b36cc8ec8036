// The steps of CreateTransform beyond a plain input-to-output transform:
// device-link input profiles, soft proofing and the gamut check against a
// proof profile, and the black-preserving precalculation of CMYK to CMYK.

#include "cmm/CreateTransform.h"

#include "cmm/CmmLog.h"
#include "cmm/ColorSpace.h"
#include "cmm/cColorFormat.h"
#include "cmm/GamutCheck.h"
#include "cmm/cInternalProcessing.h"

#include <cmath>

namespace Orbel::CMM {

namespace {

constexpr uint32_t kCmyk = IccSignature("CMYK");
constexpr uint32_t kCmyk16 = 0x80022;
constexpr uint32_t kProofLab16 = 0x4001A;

struct BlackPreservingCargo
{
  const cProcessing* normal;
  const sToneCurve* kTone;
};

// Pure black ink stays pure black ink, of the same lightness; every other
// colour goes the normal way.
bool BlackPreservingSample(const uint16_t* input, uint16_t* output, void* cargo)
{
  const BlackPreservingCargo& c = *static_cast<const BlackPreservingCargo*>(cargo);
  if (input[0] == 0 && input[1] == 0 && input[2] == 0) {
    output[0] = output[1] = output[2] = 0;
    output[3] = EvalCurve16(c.kTone->curveParams(), input[3], c.kTone->table.data());
    return true;
  }
  c.normal->process(input, output, 1);
  return true;
}

} // namespace

void BuildDeviceLinkTransform(cXForm& x, const cProfile& link, const cProfile::ptr_t& outputProfile,
                              const cProfile::ptr_t& proofProfile)
{
  if (!cColorFormat(x.inputFormat).admitsSpace(link.colorSpace)) {
    qCCritical(cmmLog(), "Device link is operating on wrong colorspace on input\n");
    return;
  }
  // A link's connection-space field holds its output space.
  if (!cColorFormat(x.outputFormat).admitsSpace(link.pcs)) {
    qCCritical(cmmLog(), "Device link is operating on wrong colorspace on output\n");
    return;
  }
  if (proofProfile)
    qCCritical(cmmLog(), "Proofing not supported on device link transforms\n");
  if (outputProfile)
    qCCritical(cmmLog(), "Output Profile profile should be nullptr, since this is a device-link transform\n");

  const cLUT* lut = link.LUTTag(IccSignature("A2B0"));
  if (!lut || !lut->IsUsable()) {
    qCCritical(cmmLog(), "Noncompliant device-link profile\n");
    return;
  }
  x.linkLut = *lut;
  x.inputPcs = x.proofPcs = x.outputPcs = cXForm::PcsUnknown;
  x.inputSpace = link.colorSpace;
  x.outputSpace = link.pcs;
  if (x.inputSpace == IccSignature("RGB ") || x.inputSpace == IccSignature("CMY "))
    x.linkLut.SetTetrahedral(true);
  ChooseRoute(x);
}

void PrepareProofing(cXForm& x, cProfile::ptr_t& proofProfile, uint32_t& outputTag, const cProfile::ptr_t& labProfile)
{
  const cProfile& proof = *proofProfile;
  if (x.flags & XFORM_SOFT_PROOF) {
    BuildSoftProofLUT(x.previewLut, proofProfile, x.intent, labProfile);
    int32_t previewPcs = kPcsLab;
    if (!x.previewLut.IsUsable()) {
      // The profile's own preview tables.
      uint32_t tag = 0;
      if (proof.HasTag(IntentTag(kDirectionProof, x.intent)))
        tag = IntentTag(kDirectionProof, x.intent);
      else if (x.intent != 0 && proof.HasTag(IccSignature("pre0")))
        tag = IccSignature("pre0");
      const cLUT* lut = tag ? proof.LUTTag(tag) : nullptr;
      if (lut && lut->IsUsable()) {
        x.previewLut = *lut;
        previewPcs = PcsKind(proof);
      }
    }
    if (!x.previewLut.IsUsable()) {
      // Without a preview the transform is the plain one, output tag included.
      x.previewLut = cLUT();
      qCCritical(cmmLog(), "Sorry, the proof profile has not previewing capabilities\n");
      proofProfile.reset();
      return;
    }
    outputTag = IntentTag(kDirectionOutput, x.proofIntent);
    x.proofPcs = previewPcs;
  }

  if ((x.flags & XFORM_GAMUT_CHECK) && (x.flags & XFORM_NO_PRECALC)) {
    x.proofPcs = kPcsLab;
    BuildGamutCheckLUT(x.gamutLut, nullptr, proofProfile, x.intent, labProfile);
    if (!x.gamutLut.IsUsable()) {
      const cLUT* gamt = proof.LUTTag(IccSignature("gamt"));
      if (gamt && gamt->IsUsable()) {
        x.gamutLut = *gamt;
      } else {
        x.gamutLut = cLUT();
        qCCritical(cmmLog(), "Sorry, the proof profile has not gamut checking capabilities\n");
      }
    }
  }
  // Without XFORM_NO_PRECALC the gamut check is precalculated over the input
  // device values (linkGamutLut).
}

void KToLightnessCurve(sToneCurve& curve, const cProfile::ptr_t& profile, int points, uint32_t intent, uint32_t flags,
                       const cProfile::ptr_t& labProfile)
{
  curve = sToneCurve();
  if (points < 2)
    return;
  cXForm x;
  CreateTransform(x, profile, kCmyk16, labProfile, kProofLab16, intent, flags | XFORM_NO_PRECALC, nullptr, 3);
  if (!x.isValid())
    return;
  const cInternalProcessing processor(x);
  curve.table.resize(size_t(points));
  for (int i = 0; i < points; ++i) {
    const uint16_t cmyk[4] = {0, 0, 0, uint16_t(std::lround(double(i) * 65535.0 / double(points - 1)))};
    uint16_t lab[3] = {};
    processor.process(cmyk, lab, 1);
    curve.table[size_t(i)] = uint16_t(65535 - lab[0]);
  }
}

void BuildKToneCurve(const cXForm& x, sToneCurve& curve, const cProfile::ptr_t& inputProfile,
                     const cProfile::ptr_t& outputProfile, const cProfile::ptr_t& labProfile, int points)
{
  curve = sToneCurve();
  if (x.inputSpace != kCmyk || x.outputSpace != kCmyk || points < 2)
    return;
  sToneCurve in;
  sToneCurve out;
  KToLightnessCurve(in, inputProfile, points, x.intent, x.flags, labProfile);
  KToLightnessCurve(out, outputProfile, points, x.intent, x.flags, labProfile);
  if (in.table.empty() || out.table.empty())
    return;
  sToneCurve k;
  k.table.resize(256);
  for (uint32_t i = 0; i < 256; ++i) {
    const uint16_t lightness = EvalCurve16(in.curveParams(), uint16_t(i * 257), in.table.data());
    k.table[i] = EvalCurveReverse16(out.curveParams(), lightness, out.table.data());
  }
  if (IsCurveMonotonic(k))
    curve = std::move(k);
}

void BuildBlackPreservingLink(const cXForm& x, cLUT& lut, const cProfile::ptr_t& inputProfile,
                              const cProfile::ptr_t& outputProfile, const cProfile::ptr_t& labProfile, uint32_t flags)
{
  lut = cLUT();
  const cLUT* outputTable = outputProfile->LUTTag(IntentTag(kDirectionInput, x.intent));
  if (!outputTable || !outputTable->IsUsable())
    return;
  sToneCurve kTone;
  BuildKToneCurve(x, kTone, inputProfile, outputProfile, labProfile, 256);
  if (kTone.table.empty())
    return;

  cXForm normal;
  CreateTransform(normal, inputProfile, kCmyk16, outputProfile, kCmyk16, x.intent,
                  XFORM_NO_PRECALC | (x.flags & XFORM_BLACK_POINT_COMP), nullptr, 3);
  if (!normal.isValid())
    return;
  cLUT grid(GridPointsFor(x.inputSpace, flags), 4, 4, false);
  if (!grid.IsUsable())
    return;
  const cInternalProcessing processor(normal);
  BlackPreservingCargo cargo{&processor, &kTone};
  if (grid.SampleGrid(&BlackPreservingSample, &cargo, 0))
    lut.swap(grid);
}

} // namespace Orbel::CMM
