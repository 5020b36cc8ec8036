#include "cmm/GamutCheck.h"

#include "cmm/CIE.h"
#include "cmm/CreateTransform.h"
#include "cmm/ToneCurve.h"
#include "cmm/cInternalProcessing.h"
#include "cmm/cXForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace Orbel::CMM {

namespace {

constexpr uint32_t kLab16 = 0x4001A;

// n channels of 16 bits, any colour space.
uint32_t AnyFormat(int channels)
{
  return (uint32_t(channels) << 3) | 2u;
}

// A helper transform: never precalculated, never proofed.
void MakeHelper(cXForm& x, const cProfile::ptr_t& from, uint32_t fromFormat, const cProfile::ptr_t& to,
                uint32_t toFormat, uint32_t intent)
{
  CreateTransform(x, from, fromFormat, to, toFormat, intent, XFORM_NO_PRECALC, nullptr, 3);
}

struct SoftProofCargo
{
  const cProcessing* forward;
  const cProcessing* reverse;
};

uint16_t LowWord(double v)
{
  return uint16_t(uint64_t(std::llround(v)) & 0xFFFFu);
}

} // namespace

uint16_t GamutCheckValue(float dE1, float dE2, float threshold)
{
  if (dE1 < threshold && dE2 < threshold)
    return 0;
  if (dE1 < threshold && dE2 > threshold)
    return 0;
  if (dE1 > threshold && dE2 < threshold)
    return LowWord(double(dE1 - threshold));
  const float ratio = std::fabs(dE2) <= 1e-6f ? dE1 : dE1 / dE2;
  return ratio > threshold ? LowWord(double(ratio - threshold)) : 0;
}

bool GamutCheckSample(const uint16_t* input, uint16_t* output, void* cargo)
{
  const sGamutChain& chain = *static_cast<const sGamutChain*>(cargo);
  uint16_t c0[cLUT::kMaxChannels] = {};
  if (chain.input)
    chain.input->process(input, c0, 1);
  else
    std::copy(input, input + 3, c0);

  uint16_t p1[cLUT::kMaxChannels] = {};
  uint16_t c1[cLUT::kMaxChannels] = {};
  uint16_t p2[cLUT::kMaxChannels] = {};
  uint16_t c2[cLUT::kMaxChannels] = {};
  chain.forward->process(c0, p1, 1);
  chain.reverse->process(p1, c1, 1);
  chain.forward->process(c1, p2, 1);
  chain.reverse->process(p2, c2, 1);

  if (c1[0] == 0xFFFF && c1[1] == 0xFFFF && c1[2] == 0xFFFF) {
    output[0] = 0xFF00;
    return true;
  }
  const float dE1 = DeltaE(DecodeLab16(c0), DecodeLab16(c1));
  const float dE2 = DeltaE(DecodeLab16(c1), DecodeLab16(c2));
  output[0] = GamutCheckValue(dE1, dE2, chain.threshold);
  return true;
}

void BuildGamutCheckLUT(cLUT& result, const cProfile::ptr_t& inputProfile, const cProfile::ptr_t& gamutProfile,
                        uint32_t intent, const cProfile::ptr_t& labProfile)
{
  result = cLUT();
  if (!gamutProfile || !labProfile)
    return;
  const int n = ChannelsOfColorSpace(gamutProfile->colorSpace);

  // The grid reads what the precalculated route hands it: the input
  // profile's device values, or Lab when there is no input profile.
  int points = 53;
  int inputs = 3;
  cXForm inputXForm;
  if (inputProfile) {
    inputs = ChannelsOfColorSpace(inputProfile->colorSpace);
    points = GridPointsFor(inputProfile->colorSpace, XFORM_HIGH_RES);
    MakeHelper(inputXForm, inputProfile, AnyFormat(inputs), labProfile, kLab16, intent);
    // Without it the sampler would take device values for Lab: no grid rather
    // than a wrong one.
    if (!inputXForm.isValid())
      return;
  }

  cXForm forward;
  cXForm reverse;
  MakeHelper(forward, labProfile, kLab16, gamutProfile, AnyFormat(n), 1);
  MakeHelper(reverse, gamutProfile, AnyFormat(n), labProfile, kLab16, 1);
  if (!forward.isValid() || !reverse.isValid())
    return;

  cLUT grid(points, inputs, 1, false);
  if (!(grid.flags & cLUT::HasGrid) || !grid.IsUsable())
    return; // too many nodes (refused and logged by the LUT)
  if (!inputProfile) {
    const std::array<sToneCurve, 3> curves = BuildLabPrelinearization();
    grid.SetCurves(cLUT::InputCurveSet, curves.data(), 3);
  }

  const bool supported = SupportsIntent(*gamutProfile, intent, kDirectionInput)
                         || SupportsIntent(*gamutProfile, intent, kDirectionOutput);
  const cInternalProcessing forwardProcessor(forward);
  const cInternalProcessing reverseProcessor(reverse);
  std::unique_ptr<cInternalProcessing> inputProcessor;
  if (inputXForm.isValid())
    inputProcessor.reset(new cInternalProcessing(inputXForm));
  sGamutChain chain;
  chain.input = inputProcessor.get();
  chain.forward = &forwardProcessor;
  chain.reverse = &reverseProcessor;
  chain.threshold = supported ? 5.0f : 1.0f;
  if (!grid.SampleGrid(&GamutCheckSample, &chain, grid.flags & (cLUT::HasInputCurves | cLUT::HasOutputCurves)))
    return;
  result.swap(grid);
}

bool SoftProofSample(const uint16_t* input, uint16_t* output, void* cargo)
{
  const SoftProofCargo& c = *static_cast<const SoftProofCargo*>(cargo);
  uint16_t colorant[cLUT::kMaxChannels] = {};
  c.forward->process(input, colorant, 1);
  c.reverse->process(colorant, output, 1);
  return true;
}

void BuildSoftProofLUT(cLUT& result, const cProfile::ptr_t& proofProfile, uint32_t intent,
                       const cProfile::ptr_t& labProfile)
{
  result = cLUT();
  if (!proofProfile || !labProfile)
    return;
  // The proof shows the device's own colours relative to its paper.
  const uint32_t forwardIntent = intent == 3 ? 1 : intent;
  cXForm forward;
  cXForm reverse;
  MakeHelper(forward, labProfile, kLab16, proofProfile, AnyFormat(4), forwardIntent);
  MakeHelper(reverse, proofProfile, AnyFormat(4), labProfile, kLab16, 1);
  if (!forward.isValid() || !reverse.isValid())
    return;

  cLUT grid(33, 3, 3, false);
  const std::array<sToneCurve, 3> curves = BuildLabPrelinearization();
  grid.SetCurves(cLUT::InputCurveSet, curves.data(), 3);
  const cInternalProcessing forwardProcessor(forward);
  const cInternalProcessing reverseProcessor(reverse);
  SoftProofCargo cargo{&forwardProcessor, &reverseProcessor};
  if (!grid.SampleGrid(&SoftProofSample, &cargo, grid.flags & (cLUT::HasInputCurves | cLUT::HasOutputCurves)))
    return;
  result.swap(grid);
}

} // namespace Orbel::CMM
