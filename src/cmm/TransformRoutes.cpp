// The per-pixel routes of a transform and its precalculation into one
// device-link grid.

#include "cmm/CreateTransform.h"

#include "cmm/CmmLog.h"
#include "cmm/ColorSpace.h"
#include "cmm/Interpolation.h"
#include "cmm/ToneCurve.h"
#include "cmm/cInternalProcessing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace Orbel::CMM {

namespace {

constexpr uint16_t kAlarm[4] = {0x8FFF, 0x8FFF, 0x8FFF, 0};

bool IsWhitePcs(const uint16_t v[3])
{
  return v[0] == 0xFFFF && v[1] == 0xFFFF && v[2] == 0xFFFF;
}

void CopyOutputWhite(const cXForm& x, uint16_t* output)
{
  const int n = ColorSpaceEndpoints(x.outputSpace);
  std::memcpy(output, x.outputWhite, sizeof(uint16_t) * size_t(n > 0 ? n : 4));
}

// The format words and gamut LUT of a transform set aside while its route is
// sampled; whatever happens, they are back when this goes.
class SamplingState
{
public:
  SamplingState(cXForm& x, uint32_t inputFormat, uint32_t outputFormat)
    : m_x(x), m_inputFormat(x.inputFormat), m_outputFormat(x.outputFormat)
  {
    m_gamutLut.swap(x.gamutLut);
    x.inputFormat = inputFormat;
    x.outputFormat = outputFormat;
  }
  ~SamplingState()
  {
    m_x.inputFormat = m_inputFormat;
    m_x.outputFormat = m_outputFormat;
    m_x.gamutLut.swap(m_gamutLut);
  }
  SamplingState(const SamplingState&) = delete;
  SamplingState& operator=(const SamplingState&) = delete;

private:
  cXForm& m_x;
  uint32_t m_inputFormat;
  uint32_t m_outputFormat;
  cLUT m_gamutLut;
};

// A row of nodes converted in one call: the processor's words are the
// grid's 16-bit inputs and outputs, packed as the row is.
bool SampleRowThroughProcessor(const uint16_t* inputs, uint16_t* outputs, int32_t count, void* cargo)
{
  static_cast<const cProcessing*>(cargo)->process(inputs, outputs, count);
  return true;
}

// The same row through the joined matrix-shaper that the processor would
// run it through: plain 16-bit words go in and come out unchanged, so the
// stage alone gives the processor's values.
bool SampleRowThroughJoinedShaper(const uint16_t* inputs, uint16_t* outputs, int32_t count, void* cargo)
{
  static_cast<const cShaperMatrix*>(cargo)->EvaluateRow(inputs, outputs, count);
  return true;
}

// Whether a format word is `channels` plain 16-bit values a pixel, nothing
// else, and so a packed row of them.
bool IsPlainWords(uint32_t word, int channels)
{
  return word == ((uint32_t(channels) << 3) | 2u);
}

// The input of entry j of a curve of n entries.
uint16_t EntryInput(int j, int n)
{
  return uint16_t(std::lround(double(j) * 65535.0 / double(n - 1)));
}

// A curve departs from the straight line by more than 768 somewhere past its
// first entries; fewer than 6 entries count as straight.
bool IsMostlyLinear(const sToneCurve& curve)
{
  const size_t n = curve.table.size();
  if (n < 6)
    return true;
  for (size_t k = 5; k < n; ++k) {
    const long line = std::lround(double(k) * 65535.0 / double(n - 1));
    if (std::labs(long(curve.table[k]) - line) > 768)
      return false;
  }
  return true;
}

} // namespace

namespace Detail {

void StagedRoute(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  uint16_t a[cLUT::kMaxChannels] = {};
  x.inputStage(x, input, a);

  uint16_t p[cLUT::kMaxChannels] = {};
  if (x.pcsStage1.routine) {
    x.pcsStage1.eval(a, p);
    if (IsWhitePcs(p)) {
      CopyOutputWhite(x, output);
      return;
    }
  } else {
    std::memcpy(p, a, sizeof p);
  }

  if (x.gamutLut.IsUsable()) {
    uint16_t flag[cLUT::kMaxChannels] = {};
    x.gamutLut.Evaluate(p, flag);
    if (flag[0] != 0) {
      std::memcpy(output, kAlarm, sizeof kAlarm);
      return;
    }
  }
  if (x.previewLut.IsUsable()) {
    uint16_t previewed[cLUT::kMaxChannels] = {};
    x.previewLut.Evaluate(p, previewed);
    std::memcpy(p, previewed, 3 * sizeof(uint16_t));
  }

  uint16_t l[cLUT::kMaxChannels] = {};
  if (x.pcsStage2.routine) {
    x.pcsStage2.eval(p, l);
    if (IsWhitePcs(p)) {
      CopyOutputWhite(x, output);
      return;
    }
  } else {
    std::memcpy(l, p, sizeof l);
  }
  x.outputStage(x, l, output);
}

void JoinedShaperRoute(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  x.joinedShaper.Evaluate(input, output);
}

void InputLutStage(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  x.inputLut.Evaluate(input, output);
}

void InputShaperStage(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  x.inputShaper.Evaluate(input, output);
}

void OutputLutStage(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  x.outputLut.Evaluate(input, output);
}

void OutputShaperStage(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  x.outputShaper.Evaluate(input, output);
}

void GamutCheckedLinkRoute(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  uint16_t flag[cLUT::kMaxChannels] = {};
  x.linkGamutLut.Evaluate(input, flag);
  if (flag[0] != 0) {
    std::memcpy(output, kAlarm, sizeof kAlarm);
    return;
  }
  x.linkLut.Evaluate(input, output);
}

void TrilinearLinkRoute(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  InterpTrilinear16(x.linkLut.gridParams, input, output, x.linkLut.grid.data());
}

void TetrahedralLinkRoute(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  InterpTetrahedral16(x.linkLut.gridParams, input, output, x.linkLut.grid.data());
}

void LinkRoute(const cXForm& x, const uint16_t* input, uint16_t* output)
{
  x.linkLut.Evaluate(input, output);
}

} // namespace Detail

int GridPointsFor(uint32_t colorSpace, uint32_t flags)
{
  const int n = ChannelsOfColorSpace(colorSpace);
  if (flags & XFORM_HIGH_RES)
    return n > 4 ? 7 : n == 4 ? 23 : 49;
  if (flags & XFORM_LOW_RES)
    return n > 4 ? 6 : n == 4 ? 17 : n == 1 ? 33 : 17;
  return n > 4 ? 7 : n == 4 ? 17 : 33;
}

void PrecalculateDeviceLink(cXForm& x, cLUT& lut, uint32_t flags)
{
  const int nIn = ChannelsOfColorSpace(x.inputSpace);
  const int nOut = ChannelsOfColorSpace(x.outputSpace);
  lut = cLUT();
  if (!lut.SetGrid(GridPointsFor(x.inputSpace, flags), nIn, nOut, false)) {
    lut = cLUT();
    return;
  }

  const SamplingState sampling(x, (uint32_t(nIn) << 3) | 2u, (uint32_t(nOut) << 3) | 2u);
  const cInternalProcessing processor(x);
  if (!(flags & XFORM_NO_PRELINEARIZATION)) {
    const cProcessing* chain[1] = {&processor};
    BuildPrelinearization(lut, chain, 1);
  }
  const uint32_t sampleFlags = lut.flags & (cLUT::HasInputCurves | cLUT::HasOutputCurves);
  const bool joined = x.pixelRoute == &Detail::JoinedShaperRoute && nIn == 3 && nOut == 3;
  void* cargo = joined ? static_cast<void*>(&x.joinedShaper) : const_cast<cInternalProcessing*>(&processor);
  if (!lut.SampleGridRows(joined ? &SampleRowThroughJoinedShaper : &SampleRowThroughProcessor, cargo, sampleFlags))
    lut = cLUT();
}

void FixWhite(cXForm& x, const cProfile* proofProfile)
{
  if (!x.linkLut.IsUsable() || x.intent == 3 || (proofProfile && x.proofIntent == 3))
    return;
  const uint16_t* inputWhite = nullptr;
  const uint16_t* outputWhite = nullptr;
  const int nIn = ColorSpaceEndpoints(x.inputSpace, &inputWhite);
  const int nOut = ColorSpaceEndpoints(x.outputSpace, &outputWhite);
  if (nIn == 0 || nOut == 0 || (x.linkLut.flags & cLUT::HasInputCurves))
    return;
  x.linkLut.PatchNode(inputWhite, outputWhite, nOut, nIn);
}

void ChooseRoute(cXForm& x)
{
  if ((x.flags & XFORM_GAMUT_CHECK) && x.linkGamutLut.IsUsable()) {
    x.pixelRoute = &Detail::GamutCheckedLinkRoute;
    return;
  }
  // A grid alone: call its kernel directly.
  if (x.linkLut.flags == cLUT::HasGrid && x.linkLut.IsUsable()) {
    if (x.linkLut.interpolate == &InterpTrilinear16) {
      x.pixelRoute = &Detail::TrilinearLinkRoute;
      return;
    }
    if (x.linkLut.interpolate == &InterpTetrahedral16) {
      x.pixelRoute = &Detail::TetrahedralLinkRoute;
      return;
    }
  }
  x.pixelRoute = &Detail::LinkRoute;
}

void BuildPrelinearization(cLUT& grid, const cProcessing* const* processors, int count)
{
  if (count < 1 || !processors[0] || !processors[count - 1])
    return;
  const cXForm* first = processors[0]->transform();
  const cXForm* last = processors[count - 1]->transform();
  if (!first || !last)
    return;
  const uint32_t lab = IccSignature("Lab ");
  const uint32_t gray = IccSignature("GRAY");
  const uint32_t rgb = IccSignature("RGB ");
  if (first->inputSpace == lab && last->outputSpace != lab) {
    const std::array<sToneCurve, 3> curves = BuildLabPrelinearization();
    grid.SetCurves(cLUT::InputCurveSet, curves.data(), 3);
    return;
  }
  if (!(first->inputSpace == gray || first->inputSpace == rgb) || !(last->outputSpace == gray || last->outputSpace == rgb))
    return;

  const int inputs = grid.inputChannels;
  if (inputs < 1 || inputs > cLUT::kMaxChannels)
    return;
  constexpr int kEntries = 4096;
  std::vector<sToneCurve> curves(static_cast<size_t>(inputs));
  for (sToneCurve& c : curves)
    c.table.resize(kEntries);
  // The first processor converts every entry in one call where its words
  // are packed 16-bit values; the rest of a chain goes pixel by pixel, in
  // place, as before.
  const int firstOut = int((first->outputFormat >> 3) & 15u);
  const bool batched = IsPlainWords(first->inputFormat, inputs) && IsPlainWords(first->outputFormat, firstOut);
  std::vector<uint16_t> batchIn, batchOut;
  if (batched) {
    batchIn.resize(size_t(kEntries) * size_t(inputs));
    batchOut.resize(size_t(kEntries) * size_t(std::max(firstOut, 1)));
    for (int j = 0; j < kEntries; ++j)
      std::fill_n(batchIn.begin() + std::ptrdiff_t(j) * inputs, inputs, EntryInput(j, kEntries));
    processors[0]->process(batchIn.data(), batchOut.data(), kEntries);
  }
  for (int j = 0; j < kEntries; ++j) {
    uint16_t in[cLUT::kMaxChannels] = {};
    uint16_t out[cLUT::kMaxChannels] = {};
    if (batched) {
      std::copy_n(batchOut.begin() + std::ptrdiff_t(j) * firstOut, firstOut, out);
    } else {
      for (int i = 0; i < inputs; ++i)
        in[i] = EntryInput(j, kEntries);
      processors[0]->process(in, out, 1);
    }
    for (int t = 1; t < count; ++t)
      processors[t]->process(out, out, 1);
    for (int c = 0; c < inputs; ++c)
      curves[size_t(c)].table[size_t(j)] = out[c];
  }
  for (const sToneCurve& c : curves) {
    if (IsMostlyLinear(c) || !IsCurveMonotonic(c) || !HasFullEndpoints(c))
      return;
  }
  for (sToneCurve& c : curves)
    LimitCurveSlope(c);
  grid.SetCurves(cLUT::InputCurveSet, curves);
}

} // namespace Orbel::CMM
