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

namespace {

// The grid's shape for a visit of its nodes, and the input value of each
// node coordinate of each axis (a node's inputs depend only on its own
// coordinate on each axis). False, logged, when the grid does not match its
// parameters.
struct NodeVisit
{
  int32_t p = 0, nIn = 0, nOut = 0;
  int64_t nodes = 0;
  bool throughOutputCurves = false;
  bool store = true;
  std::array<std::vector<uint16_t>, cLUT::kMaxChannels> axis;
};

bool PrepareVisit(const cLUT& lut, uint32_t sampleFlags, NodeVisit& v)
{
  v.p = lut.gridParams.nSamples;
  v.nIn = lut.gridParams.nInputs;
  v.nOut = lut.gridParams.nOutputs;
  // The node vectors are built in fixed buffers: the grid must be what its
  // parameters say (the fields are public).
  int64_t values = v.nOut;
  for (int i = 0; i < v.nIn && values <= cLUT::kMaxGridValues; ++i)
    values *= v.p;
  if (v.nIn < 0 || v.nIn > cLUT::kMaxChannels || v.nOut < 0 || v.nOut > cLUT::kMaxChannels
      || static_cast<int64_t>(lut.grid.size()) != values) {
    qCCritical(cmmLog(), "LUT grid of %d inputs and %d outputs does not match its parameters\n", v.nIn, v.nOut);
    return false;
  }
  v.nodes = v.nOut > 0 ? values / v.nOut : values;
  const bool throughInputCurves = (sampleFlags & cLUT::HasInputCurves) != 0;
  v.throughOutputCurves = (sampleFlags & cLUT::HasOutputCurves) != 0;
  v.store = (sampleFlags & cLUT::SampleInspectOnly) == 0;
  for (int t = 0; t < v.nIn; ++t) {
    v.axis[t].resize(static_cast<size_t>(v.p));
    const sToneCurve* c = throughInputCurves ? CurveOf(lut.flags, cLUT::HasInputCurves, lut.inputCurves, t) : nullptr;
    for (int32_t j = 0; j < v.p; ++j) {
      // A single grid point sits at 0.
      uint16_t value = v.p > 1 ? SaturateRoundWord(static_cast<float>(j) * 65535.0f / static_cast<float>(v.p - 1)) : 0;
      if (c)
        value = EvalCurveReverse16(c->curveParams(), value, c->table.data());
      v.axis[t][static_cast<size_t>(j)] = value;
    }
  }
  return true;
}

// A node's values as the sampler sees them (through the output curves).
void LoadNode(const cLUT& lut, const NodeVisit& v, const uint16_t* node, uint16_t* out)
{
  for (int k = 0; k < v.nOut; ++k) {
    out[k] = node[k];
    if (v.throughOutputCurves) {
      if (const sToneCurve* c = CurveOf(lut.flags, cLUT::HasOutputCurves, lut.outputCurves, k))
        out[k] = EvalCurve16(c->curveParams(), out[k], c->table.data());
    }
  }
}

// What the sampler left, stored at the node (back through the output
// curves).
void StoreNode(const cLUT& lut, const NodeVisit& v, const uint16_t* out, uint16_t* node)
{
  for (int k = 0; k < v.nOut; ++k) {
    uint16_t value = out[k];
    if (v.throughOutputCurves) {
      if (const sToneCurve* c = CurveOf(lut.flags, cLUT::HasOutputCurves, lut.outputCurves, k))
        value = EvalCurveReverse16(c->curveParams(), value, c->table.data());
    }
    node[k] = value;
  }
}

// Steps the coordinates of the first `axes` inputs to the next node: the
// last of them runs fastest.
void NextPosition(int32_t* position, int axes, int32_t p)
{
  for (int t = axes - 1; t >= 0; --t) {
    if (++position[t] < p)
      break;
    position[t] = 0;
  }
}

} // namespace

bool cLUT::SampleGrid(SamplerFunction sampler, void* cargo, uint32_t sampleFlags)
{
  if (!(flags & HasGrid) || gridParams.nSamples <= 0)
    return true; // no nodes
  NodeVisit v;
  if (!PrepareVisit(*this, sampleFlags, v))
    return false;

  int32_t position[kMaxChannels] = {}; // node coordinates, last input fastest
  uint16_t in[kMaxChannels] = {};
  uint16_t out[kMaxChannels] = {};
  for (int64_t n = 0; n < v.nodes; ++n) {
    for (int t = 0; t < v.nIn; ++t)
      in[t] = v.axis[t][static_cast<size_t>(position[t])];
    uint16_t* node = grid.data() + n * v.nOut;
    LoadNode(*this, v, node, out);
    if (!sampler(in, out, cargo))
      return false;
    if (v.store)
      StoreNode(*this, v, out, node);
    NextPosition(position, v.nIn, v.p);
  }
  return true;
}

bool cLUT::SampleGridRows(RowSamplerFunction sampler, void* cargo, uint32_t sampleFlags)
{
  if (!(flags & HasGrid) || gridParams.nSamples <= 0)
    return true; // no nodes
  NodeVisit v;
  if (!PrepareVisit(*this, sampleFlags, v))
    return false;

  // A row: the nodes along the last input (the one node of a grid without
  // inputs).
  const int32_t row = v.nIn > 0 ? v.p : 1;
  std::vector<uint16_t> in(size_t(row) * size_t(std::max(v.nIn, 1)));
  std::vector<uint16_t> out(size_t(row) * size_t(std::max(v.nOut, 1)));
  int32_t position[kMaxChannels] = {}; // the first inputs' coordinates
  // A row's nodes lie side by side in the grid: without output curves
  // between, they go to the sampler and back as one block.
  const size_t rowValues = size_t(row) * size_t(v.nOut);
  for (int64_t n = 0; n < v.nodes; n += row) {
    uint16_t* nodes = grid.data() + n * v.nOut;
    for (int32_t j = 0; j < row; ++j) {
      uint16_t* nodeIn = in.data() + size_t(j) * size_t(v.nIn);
      for (int t = 0; t + 1 < v.nIn; ++t)
        nodeIn[t] = v.axis[t][static_cast<size_t>(position[t])];
      if (v.nIn > 0)
        nodeIn[v.nIn - 1] = v.axis[v.nIn - 1][static_cast<size_t>(j)];
    }
    if (v.throughOutputCurves) {
      for (int32_t j = 0; j < row; ++j)
        LoadNode(*this, v, nodes + size_t(j) * size_t(v.nOut), out.data() + size_t(j) * size_t(v.nOut));
    } else {
      std::copy_n(nodes, rowValues, out.data());
    }
    if (!sampler(in.data(), out.data(), row, cargo))
      return false;
    if (v.store && v.throughOutputCurves) {
      for (int32_t j = 0; j < row; ++j)
        StoreNode(*this, v, out.data() + size_t(j) * size_t(v.nOut), nodes + size_t(j) * size_t(v.nOut));
    } else if (v.store) {
      std::copy_n(out.data(), rowValues, nodes);
    }
    NextPosition(position, v.nIn - 1, v.p);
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
