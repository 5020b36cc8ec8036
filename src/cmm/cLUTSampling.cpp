// Operations of cLUT on the grid as a whole: sampling it through a callback,
// patching one node, and the reverse evaluation of a Lab-output pipeline.

#include "cmm/cLUT.h"

#include "cmm/CIE.h"
#include "cmm/CmmLog.h"
#include "cmm/Matrix3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Orbel::CMM {

namespace {

// A curve of a set, usable for a lookup: the stage is present and the curve
// has entries. Read with its own entry count, so a set that does not fit its
// channels is never read past a table's end.
const sToneCurve* CurveOf(uint32_t flags, uint32_t bit, const std::array<sToneCurve, cLUT::kMaxChannels>& set,
                          int channel)
{
  if (!(flags & bit) || channel >= cLUT::kMaxChannels || set[channel].table.empty())
    return nullptr;
  return &set[channel];
}

} // namespace

bool cLUT::SampleGrid(SamplerFunction sampler, void* cargo, uint32_t sampleFlags)
{
  const int32_t p = gridParams.nSamples;
  const int32_t nIn = gridParams.nInputs;
  const int32_t nOut = gridParams.nOutputs;
  if (!(flags & HasGrid) || p <= 0)
    return true; // no nodes

  // The node vectors are built in fixed buffers: the grid must be what its
  // parameters say (the fields are public).
  int64_t values = nOut;
  for (int i = 0; i < nIn && values <= kMaxGridValues; ++i)
    values *= p;
  if (nIn < 0 || nIn > kMaxChannels || nOut < 0 || nOut > kMaxChannels
      || static_cast<int64_t>(grid.size()) != values) {
    qCCritical(cmmLog(), "LUT grid of %d inputs and %d outputs does not match its parameters\n", nIn, nOut);
    return false;
  }

  const bool throughInputCurves = (sampleFlags & HasInputCurves) != 0;
  const bool throughOutputCurves = (sampleFlags & HasOutputCurves) != 0;
  const bool store = (sampleFlags & SampleInspectOnly) == 0;

  // The input value of each node coordinate of each axis, found once: a
  // node's inputs depend only on its own coordinate on each axis.
  std::array<std::vector<uint16_t>, kMaxChannels> axis;
  for (int t = 0; t < nIn; ++t) {
    axis[t].resize(static_cast<size_t>(p));
    const sToneCurve* c = throughInputCurves ? CurveOf(flags, HasInputCurves, inputCurves, t) : nullptr;
    for (int32_t j = 0; j < p; ++j) {
      // A single grid point sits at 0.
      uint16_t v = p > 1 ? SaturateRoundWord(static_cast<float>(j) * 65535.0f / static_cast<float>(p - 1)) : 0;
      if (c)
        v = EvalCurveReverse16(c->curveParams(), v, c->table.data());
      axis[t][static_cast<size_t>(j)] = v;
    }
  }

  int32_t position[kMaxChannels] = {}; // node coordinates, last input fastest
  uint16_t in[kMaxChannels] = {};
  uint16_t out[kMaxChannels] = {};
  const int64_t nodes = nOut > 0 ? values / nOut : values;
  for (int64_t n = 0; n < nodes; ++n) {
    for (int t = 0; t < nIn; ++t)
      in[t] = axis[t][static_cast<size_t>(position[t])];

    uint16_t* node = grid.data() + n * nOut;
    for (int k = 0; k < nOut; ++k) {
      out[k] = node[k];
      if (throughOutputCurves) {
        if (const sToneCurve* c = CurveOf(flags, HasOutputCurves, outputCurves, k))
          out[k] = EvalCurve16(c->curveParams(), out[k], c->table.data());
      }
    }

    if (!sampler(in, out, cargo))
      return false;

    if (store) {
      for (int k = 0; k < nOut; ++k) {
        uint16_t v = out[k];
        if (throughOutputCurves) {
          if (const sToneCurve* c = CurveOf(flags, HasOutputCurves, outputCurves, k))
            v = EvalCurveReverse16(c->curveParams(), v, c->table.data());
        }
        node[k] = v;
      }
    }

    // Next node: the last input runs fastest.
    for (int t = nIn - 1; t >= 0; --t) {
      if (++position[t] < p)
        break;
      position[t] = 0;
    }
  }
  return true;
}

void cLUT::PatchNode(const uint16_t* node, const uint16_t* values, int count, int inputs)
{
  // The node of a vector is only known when nothing stands before the grid.
  if ((flags & HasInputCurves) || !(flags & HasGrid) || grid.empty())
    return;
  const int index = PatchLUT(gridParams, node, inputs);
  // A vector of another length than the grid's inputs names no node of it.
  if (index < 0 || count <= 0 || inputs != gridParams.nInputs)
    return;
  // One node's values at most: more would overwrite the next node.
  const size_t n = static_cast<size_t>(std::min(count, gridParams.nOutputs));
  if (static_cast<size_t>(index) + n > grid.size())
    return;
  std::copy(values, values + n, grid.begin() + index);
}

float cLUT::EvalReverse(const uint16_t target[4], uint16_t result[4], const uint16_t hint[4]) const
{
  if (!IsUsable()) {
    qCCritical(cmmLog(), "cLUT::EvalReverse, LUT is not valid\n");
    return 0.0f;
  }

  const sCIELab goal = DecodeLab16(target);
  const uint16_t fixed = inputChannels == 4 ? target[3] : 0;

  float x[3] = {0.3f, 0.3f, 0.3f};
  if (hint && hint[3] != 0) {
    for (int i = 0; i < 3; ++i)
      x[i] = hint[i] / 65535.0f;
  }

  // Evaluates at x; the device vector goes to `device` when asked. Full-size
  // buffers: the pipeline may have fewer outputs than three or more inputs
  // than four, and reads or writes as many as it has.
  const auto labAt = [&](const float* v, uint16_t* device) {
    uint16_t in[kMaxChannels] = {};
    uint16_t out[kMaxChannels] = {};
    for (int i = 0; i < 3; ++i)
      in[i] = SaturateRoundWord(v[i] * 65535.0f);
    in[3] = fixed;
    Evaluate(in, out);
    if (device)
      std::copy(in, in + 3, device);
    return DecodeLab16(out);
  };

  constexpr float kStep = 0.001f;
  float bestError = 1e20f;
  uint16_t best[3] = {0, 0, 0};
  for (int iteration = 0; iteration < 30; ++iteration) {
    uint16_t device[3];
    const sCIELab lab = labAt(x, device);
    const float error = DeltaE(lab, goal);
    if (error >= bestError)
      break;
    bestError = error;
    std::copy(device, device + 3, best);

    // Numerical Jacobian. Near the top of the range the step goes down; the
    // difference is divided by the signed step, so that column keeps the
    // derivative's sign.
    sMatrix3 jacobian;
    for (int j = 0; j < 3; ++j) {
      float moved[3] = {x[0], x[1], x[2]};
      const float step = x[j] < 1.0f - kStep ? kStep : -kStep;
      moved[j] += step;
      const sCIELab labMoved = labAt(moved, nullptr);
      jacobian[0][j] = (labMoved.L - lab.L) / step;
      jacobian[1][j] = (labMoved.a - lab.a) / step;
      jacobian[2][j] = (labMoved.b - lab.b) / step;
    }
    sMatrix3 inverse;
    if (!InvertMatrix3(jacobian, inverse))
      break;

    const float d[3] = {lab.L - goal.L, lab.a - goal.a, lab.b - goal.b};
    for (int i = 0; i < 3; ++i) {
      const float v = x[i] - (inverse[i][0] * d[0] + inverse[i][1] * d[1] + inverse[i][2] * d[2]);
      x[i] = v > 0.0f ? std::min(v, 1.0f) : 0.0f; // NaN goes to 0 too
    }
  }

  std::copy(best, best + 3, result);
  result[3] = fixed;
  return bestError;
}

} // namespace Orbel::CMM
