// Grid sampling, node patching and reverse evaluation of cLUT: node order
// and values against a plain enumeration, curves against their forward
// lookups, reverse results checked by evaluating them and against lcms2's
// cmsPipelineEvalReverseFloat.

#include "cmm/cLUT.h"
#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace file_cLUTSamplingTest {

using namespace Orbel::CMM;
using CmmOracle::Worst;

namespace {

// Every call of the sampler: its inputs and the outputs it found.
struct Recorder
{
  int inputs = 0;
  int outputs = 0;
  std::vector<std::vector<uint16_t>> seenInputs;
  std::vector<std::vector<uint16_t>> seenOutputs;
  int stopAt = -1;   // returns false on this call
  bool write = true; // writes a function of the call number and the inputs

  static uint16_t Value(size_t call, int k, const uint16_t* in)
  {
    return uint16_t((call * 7919u + unsigned(k) * 101u + in[0]) & 0xFFFF);
  }

  static bool Sample(const uint16_t* in, uint16_t* out, void* cargo)
  {
    auto* self = static_cast<Recorder*>(cargo);
    const size_t call = self->seenInputs.size();
    self->seenInputs.emplace_back(in, in + self->inputs);
    self->seenOutputs.emplace_back(out, out + self->outputs);
    if (self->write)
      for (int k = 0; k < self->outputs; ++k)
        out[k] = Value(call, k, in);
    return int(call) != self->stopAt;
  }
};

// The inputs of node n, enumerated independently: input t is
// ((n / p^(i-1-t)) mod p) * 65535 / (p - 1), rounded.
std::vector<uint16_t> NodeInputs(long n, int p, int inputs)
{
  std::vector<uint16_t> v(size_t(inputs), 0);
  for (int t = inputs - 1; t >= 0; --t) {
    v[size_t(t)] = p > 1 ? uint16_t(std::lround(double(n % p) * 65535.0 / double(p - 1))) : 0;
    n /= p;
  }
  return v;
}

long Power(int p, int i)
{
  long r = 1;
  while (i-- > 0)
    r *= p;
  return r;
}

sToneCurve GammaCurve(double gamma, size_t entries)
{
  sToneCurve curve;
  curve.table.resize(entries);
  for (size_t j = 0; j < entries; ++j)
    curve.table[j] = uint16_t(std::lround(std::pow(double(j) / double(entries - 1), gamma) * 65535.0));
  return curve;
}

} // namespace

TEST(cLUTSampleGrid, VisitsEveryNodeInOrderAndStoresTheResults)
{
  const struct
  {
    int points, inputs, outputs;
  } rows[] = {{33, 3, 3}, {2, 1, 1}, {9, 4, 2}, {5, 6, 1}, {3, 8, 4}, {7, 2, 3}, {1, 3, 2}, {17, 3, 16}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.points << " points, " << row.inputs << " in, " << row.outputs << " out");
    CmmTest::MessageCapture quiet; // the 2-input grid has no kernel
    cLUT lut(row.points, row.inputs, row.outputs);
    for (size_t i = 0; i < lut.grid.size(); ++i)
      lut.grid[i] = uint16_t(i * 13);
    const std::vector<uint16_t> before = lut.grid;

    Recorder rec;
    rec.inputs = row.inputs;
    rec.outputs = row.outputs;
    EXPECT_TRUE(lut.SampleGrid(&Recorder::Sample, &rec, 0));

    const long nodes = Power(row.points, row.inputs);
    ASSERT_EQ(long(rec.seenInputs.size()), nodes);
    for (long n = 0; n < nodes; ++n) {
      ASSERT_EQ(rec.seenInputs[size_t(n)], NodeInputs(n, row.points, row.inputs)) << "node " << n;
      for (int k = 0; k < row.outputs; ++k) {
        const size_t at = size_t(n) * size_t(row.outputs) + size_t(k);
        ASSERT_EQ(rec.seenOutputs[size_t(n)][size_t(k)], before[at]) << "current value on entry";
        ASSERT_EQ(lut.grid[at], Recorder::Value(size_t(n), k, rec.seenInputs[size_t(n)].data()));
      }
    }
  }

  // A 33-point grid of three inputs: 33^3 = 35937 calls, and node 1 lies one
  // step up the last axis, 65535 / 32 = 2048 (rounded).
  cLUT lut(33, 3, 3);
  Recorder rec;
  rec.inputs = rec.outputs = 3;
  ASSERT_TRUE(lut.SampleGrid(&Recorder::Sample, &rec, 0));
  ASSERT_EQ(rec.seenInputs.size(), 35937u);
  EXPECT_EQ(rec.seenInputs[1], (std::vector<uint16_t>{0, 0, 2048}));
  EXPECT_EQ(rec.seenInputs.back(), (std::vector<uint16_t>{65535, 65535, 65535}));
}

TEST(cLUTSampleGrid, SampledGridReproducesTheFunctionThroughTheKernel)
{
  // The node layout must be the one the kernels read: evaluating the LUT at a
  // node gives what the sampler computed there (within the one code that the
  // kernels' fixed-point position, a hair below the node, can cost).
  for (int inputs : {1, 3, 4, 5}) {
    cLUT lut(9, inputs, 3);
    auto f = [](const uint16_t* in, uint16_t* out, void* cargo) {
      const int n = *static_cast<int*>(cargo);
      for (int k = 0; k < 3; ++k) {
        // A weighted mean: distinct per output, no wrap between neighbours.
        uint32_t s = 0, w = 0;
        for (int t = 0; t < n; ++t) {
          s += uint32_t(in[t]) * uint32_t(t + k + 1);
          w += uint32_t(t + k + 1);
        }
        out[k] = uint16_t(s / w);
      }
      return true;
    };
    int n = inputs;
    ASSERT_TRUE(lut.SampleGrid(f, &n, 0));
    for (long node = 0; node < Power(9, inputs); node += 7) {
      const std::vector<uint16_t> in = NodeInputs(node, 9, inputs);
      uint16_t expected[3], got[3];
      f(in.data(), expected, &n);
      lut.Evaluate(in.data(), got);
      for (int k = 0; k < 3; ++k)
        ASSERT_NEAR(got[k], expected[k], 1) << inputs << " inputs, node " << node;
    }
  }
}

TEST(cLUTSampleGrid, InspectOnlyLeavesTheGridAlone)
{
  cLUT lut(5, 3, 2);
  for (size_t i = 0; i < lut.grid.size(); ++i)
    lut.grid[i] = uint16_t(40000 - i);
  const std::vector<uint16_t> before = lut.grid;
  Recorder rec;
  rec.inputs = 3;
  rec.outputs = 2;
  EXPECT_TRUE(lut.SampleGrid(&Recorder::Sample, &rec, cLUT::SampleInspectOnly));
  EXPECT_EQ(rec.seenInputs.size(), 125u);
  EXPECT_EQ(lut.grid, before);
  EXPECT_EQ(rec.seenOutputs[124], (std::vector<uint16_t>{before[248], before[249]}));
}

TEST(cLUTSampleGrid, StopsWhenTheSamplerSaysSo)
{
  cLUT lut(4, 3, 2);
  Recorder rec;
  rec.inputs = 3;
  rec.outputs = 2;
  rec.stopAt = 10;
  EXPECT_FALSE(lut.SampleGrid(&Recorder::Sample, &rec, 0));
  EXPECT_EQ(rec.seenInputs.size(), 11u);
  for (size_t n = 0; n < 64; ++n)
    for (int k = 0; k < 2; ++k) {
      const uint16_t expected = n < 10 ? Recorder::Value(n, k, rec.seenInputs[n].data()) : 0;
      EXPECT_EQ(lut.grid[n * 2 + size_t(k)], expected) << "node " << n << " (the stopping one is not stored)";
    }
}

TEST(cLUTSampleGrid, NoNodesAndBrokenGrids)
{
  Recorder rec;
  cLUT empty;
  EXPECT_TRUE(empty.SampleGrid(&Recorder::Sample, &rec, 0));
  cLUT noGrid(0, 3, 3);
  EXPECT_TRUE(noGrid.SampleGrid(&Recorder::Sample, &rec, 0));
  EXPECT_TRUE(rec.seenInputs.empty());

  cLUT cut(5, 3, 3);
  cut.grid.resize(cut.grid.size() - 1);
  CmmTest::MessageCapture capture;
  EXPECT_FALSE(cut.SampleGrid(&Recorder::Sample, &rec, 0));
  EXPECT_TRUE(rec.seenInputs.empty());
  EXPECT_EQ(capture.messages().size(), 1);
}

TEST(cLUTSampleGrid, CurvesAreUndoneAroundTheSampler)
{
  // With both flags, the sampler works in the values before the input curves
  // and after the output curves; the LUT as a whole then reproduces the
  // sampled function at the nodes.
  cLUT lut(17, 3, 3);
  const std::vector<sToneCurve> in = {GammaCurve(2.2, 4096), GammaCurve(1.0 / 1.8, 4096), GammaCurve(1.0, 4096)};
  const std::vector<sToneCurve> out = {GammaCurve(1.0 / 2.2, 4096), GammaCurve(1.5, 4096), GammaCurve(1.2, 4096)};
  ASSERT_TRUE(lut.SetCurves(cLUT::InputCurveSet, in));
  ASSERT_TRUE(lut.SetCurves(cLUT::OutputCurveSet, out));
  // Output curves applied to the zero grid: what the sampler sees on entry.
  const uint16_t zeroThroughOut[3] = {out[0].table[0], out[1].table[0], out[2].table[0]};

  struct Cargo
  {
    std::vector<std::vector<uint16_t>> seen;
    std::vector<std::vector<uint16_t>> entry;
  } cargo;
  auto f = [](const uint16_t* x, uint16_t* y, void* c) {
    auto* self = static_cast<Cargo*>(c);
    self->seen.emplace_back(x, x + 3);
    self->entry.emplace_back(y, y + 3);
    y[0] = uint16_t((x[0] + x[1]) / 2);
    y[1] = uint16_t(65535 - x[2]);
    y[2] = x[1];
    return true;
  };
  ASSERT_TRUE(lut.SampleGrid(f, &cargo, lut.flags & (cLUT::HasInputCurves | cLUT::HasOutputCurves)));
  ASSERT_EQ(cargo.seen.size(), 4913u);

  Worst inputs, outputs;
  for (size_t n = 0; n < cargo.seen.size(); ++n) {
    const std::vector<uint16_t> node = NodeInputs(long(n), 17, 3);
    for (int t = 0; t < 3; ++t) {
      ASSERT_EQ(cargo.entry[n][size_t(t)], zeroThroughOut[t]);
      // The sampler's input, sent through the input curve, lands on the node.
      const uint16_t back = EvalCurve16(in[size_t(t)].curveParams(), cargo.seen[n][size_t(t)],
                                        in[size_t(t)].table.data());
      inputs.add(std::abs(int(back) - int(node[size_t(t)])));
    }
    // The LUT at the sampler's input (before the input curves) gives what
    // the sampler computed there (after the output curves).
    uint16_t expected[3], got[3];
    Cargo scratch;
    f(cargo.seen[n].data(), expected, &scratch);
    lut.Evaluate(cargo.seen[n].data(), got);
    for (int k = 0; k < 3; ++k)
      outputs.add(std::abs(int(got[k]) - int(expected[k])));
  }
  RecordProperty("WorstInputCodes", inputs.text());
  RecordProperty("WorstOutputCodes", outputs.text());
  // Reverse lookups of steep curve parts land within a few codes of the node
  // (one input code moves a gamma-2.2 curve by up to 36 codes at its foot).
  EXPECT_LE(inputs.value, 40.0);
  EXPECT_LE(outputs.value, 40.0);

  // Without the flags the same LUT hands the plain node values over.
  cargo.seen.clear();
  ASSERT_TRUE(lut.SampleGrid(f, &cargo, cLUT::SampleInspectOnly));
  EXPECT_EQ(cargo.seen[1], (std::vector<uint16_t>{0, 0, 4096}));

  // A flag for a stage the LUT does not have changes nothing.
  cLUT plain(17, 3, 3);
  cargo.seen.clear();
  cargo.entry.clear();
  ASSERT_TRUE(plain.SampleGrid(f, &cargo, cLUT::HasInputCurves | cLUT::HasOutputCurves));
  EXPECT_EQ(cargo.seen[1], (std::vector<uint16_t>{0, 0, 4096}));
  EXPECT_EQ(plain.grid[3 * 1 + 1], 65535 - 4096);
}

// The row visit's sampler: each node of the row through the recorder in
// turn, so that both visits can be compared call by call.
struct RowRecorder
{
  Recorder nodes;
  std::vector<int32_t> rowLengths;
  int stopAtRow = -1;

  static bool Sample(const uint16_t* in, uint16_t* out, int32_t count, void* cargo)
  {
    auto* self = static_cast<RowRecorder*>(cargo);
    self->rowLengths.push_back(count);
    for (int32_t j = 0; j < count; ++j)
      Recorder::Sample(in + size_t(j) * size_t(self->nodes.inputs), out + size_t(j) * size_t(self->nodes.outputs),
                       &self->nodes);
    return int(self->rowLengths.size()) - 1 != self->stopAtRow;
  }
};

TEST(cLUTSampleGrid, RowsVisitAndStoreWhatTheNodeVisitDoes)
{
  const struct
  {
    const char* name;
    int points, inputs, outputs;
    bool curves;
    uint32_t flags;
  } rows[] = {
      {"33 points, RGB to RGB", 33, 3, 3, false, 0},
      {"17 points, CMYK to Lab, through both curve sets", 17, 4, 3, true, cLUT::HasInputCurves | cLUT::HasOutputCurves},
      {"curves present, not sampled through", 9, 3, 4, true, 0},
      {"only the output curves sampled through", 9, 3, 3, true, cLUT::HasOutputCurves},
      {"one input", 2, 1, 1, false, 0},
      {"one point", 1, 3, 2, false, 0},
      {"many outputs", 5, 2, 16, false, 0},
      {"inspect only", 5, 3, 2, true, cLUT::HasInputCurves | cLUT::SampleInspectOnly},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CmmTest::MessageCapture quiet; // grids without a kernel
    cLUT lut(row.points, row.inputs, row.outputs);
    if (row.curves) {
      std::vector<sToneCurve> in, out;
      for (int t = 0; t < row.inputs; ++t)
        in.push_back(GammaCurve(1.0 + 0.4 * t, 4096));
      for (int k = 0; k < row.outputs; ++k)
        out.push_back(GammaCurve(1.0 / (1.2 + 0.3 * k), 1024));
      ASSERT_TRUE(lut.SetCurves(cLUT::InputCurveSet, in));
      ASSERT_TRUE(lut.SetCurves(cLUT::OutputCurveSet, out));
    }
    for (size_t i = 0; i < lut.grid.size(); ++i)
      lut.grid[i] = uint16_t(i * 131);
    cLUT byRows = lut;

    Recorder plain;
    plain.inputs = row.inputs;
    plain.outputs = row.outputs;
    ASSERT_TRUE(lut.SampleGrid(&Recorder::Sample, &plain, row.flags));
    RowRecorder rec;
    rec.nodes.inputs = row.inputs;
    rec.nodes.outputs = row.outputs;
    ASSERT_TRUE(byRows.SampleGridRows(&RowRecorder::Sample, &rec, row.flags));

    EXPECT_EQ(rec.nodes.seenInputs, plain.seenInputs);
    EXPECT_EQ(rec.nodes.seenOutputs, plain.seenOutputs);
    EXPECT_EQ(byRows.grid, lut.grid);
    EXPECT_EQ(rec.rowLengths, std::vector<int32_t>(size_t(Power(row.points, row.inputs - 1)), row.points));
  }

  // A row the sampler stops on stores nothing; the rows before keep theirs.
  cLUT lut(4, 3, 2);
  RowRecorder rec;
  rec.nodes.inputs = 3;
  rec.nodes.outputs = 2;
  rec.stopAtRow = 2;
  EXPECT_FALSE(lut.SampleGridRows(&RowRecorder::Sample, &rec, 0));
  EXPECT_EQ(rec.rowLengths.size(), 3u);
  for (size_t n = 0; n < 64; ++n)
    for (int k = 0; k < 2; ++k) {
      const uint16_t expected = n < 8 ? Recorder::Value(n, k, rec.nodes.seenInputs[n].data()) : 0;
      EXPECT_EQ(lut.grid[n * 2 + size_t(k)], expected) << "node " << n;
    }
}

TEST(cLUTPatchNode, WritesOneNodeOnly)
{
  const uint16_t values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const struct
  {
    const char* name;
    int points, inputs, outputs;
    std::vector<uint16_t> node; // on a node unless offNode
    int count;
    long nodeIndex; // node number, -1 when nothing may be written
  } rows[] = {
      {"3 inputs, white", 17, 3, 3, {65535, 65535, 65535}, 3, 4912},
      {"3 inputs, inner node", 16, 3, 3, {4369, 0, 65535}, 3, 1 * 256 + 15},
      {"4 inputs, one more value than outputs", 6, 4, 3, {0, 13107, 65535, 0}, 4, 1 * 36 + 5 * 6},
      {"1 input", 4, 1, 2, {43690}, 2, 2},
      {"last node, count past the grid", 6, 3, 2, {65535, 65535, 65535}, 8, 215},
      {"between nodes", 17, 3, 3, {65535, 65535, 65534}, 3, -1},
      {"count 0", 17, 3, 3, {0, 0, 0}, 0, -1},
      {"vector longer than the grid's inputs", 17, 3, 3, {0, 0, 0, 0}, 3, -1},
      {"5 inputs (no node index)", 3, 5, 1, {0, 0, 0, 0, 0}, 1, -1},
  };
  for (const auto& row : rows) {
    cLUT lut(row.points, row.inputs, row.outputs);
    for (size_t i = 0; i < lut.grid.size(); ++i)
      lut.grid[i] = uint16_t(60000 - i % 1000);
    std::vector<uint16_t> expected = lut.grid;
    if (row.nodeIndex >= 0)
      for (int k = 0; k < std::min(row.count, row.outputs); ++k)
        expected[size_t(row.nodeIndex * row.outputs + k)] = values[k];
    CmmTest::MessageCapture quiet;
    lut.PatchNode(row.node.data(), values, row.count, int(row.node.size()));
    EXPECT_EQ(lut.grid, expected) << row.name;
  }

  // Input curves stand between a colour and its node: nothing is written.
  cLUT curved(17, 3, 3);
  const std::vector<sToneCurve> linear(3, GammaCurve(1.0, 256));
  ASSERT_TRUE(curved.SetCurves(cLUT::InputCurveSet, linear));
  const uint16_t white[3] = {65535, 65535, 65535};
  curved.PatchNode(white, values, 3, 3);
  EXPECT_EQ(curved.grid, std::vector<uint16_t>(curved.grid.size(), 0));

  // No grid, nothing to patch.
  cLUT noGrid(0, 3, 3);
  noGrid.PatchNode(white, values, 3, 3);
  EXPECT_TRUE(noGrid.grid.empty());
}

namespace {

// A 3-input grid with Lab output: a smooth invertible map of the device
// values (determinant of the linear part 1, small waves on top).
cLUT LabGrid(int points, int inputs = 3)
{
  cLUT lut(points, inputs, 3);
  auto f = [](const uint16_t* in, uint16_t* out, void* cargo) {
    const int n = *static_cast<int*>(cargo);
    const double u = in[0] / 65535.0, v = in[1] / 65535.0, w = in[2] / 65535.0;
    const double k = n == 4 ? in[3] / 65535.0 : 0.0;
    const double L = (0.1 + 0.8 * (0.6 * u + 0.3 * v + 0.1 * w) + 0.02 * std::sin(3 * u + 2 * w)) * (1.0 - 0.5 * k);
    const double a = 0.5 + 0.3 * (u - v) + 0.01 * std::sin(5 * v);
    const double b = 0.5 + 0.3 * (v - w) + 0.01 * std::cos(4 * u);
    out[0] = uint16_t(std::lround(L * 65280.0));
    out[1] = uint16_t(std::lround(a * 65535.0));
    out[2] = uint16_t(std::lround(b * 65535.0));
    return true;
  };
  EXPECT_TRUE(lut.SampleGrid(f, &inputs, 0));
  return lut;
}

double ReachedError(const cLUT& lut, const uint16_t result[4], const uint16_t target[4])
{
  uint16_t lab[16] = {};
  lut.Evaluate(result, lab);
  return CmmOracle::DeltaE76Lab16(lab, target);
}

} // namespace

TEST(cLUTEvalReverse, InvalidLutIsRefused)
{
  for (int which = 0; which < 2; ++which) {
    CmmTest::MessageCapture capture;
    cLUT lut;
    if (which == 1)
      lut = cLUT(2, 2, 3); // a grid without a kernel
    const uint16_t target[4] = {32768, 32768, 32768, 0};
    uint16_t result[4] = {7, 7, 7, 7};
    EXPECT_EQ(lut.EvalReverse(target, result, nullptr), 0.0f);
    EXPECT_EQ(result[0], 7);
    EXPECT_EQ(result[3], 7);
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "cLUT::EvalReverse, LUT is not valid\n"));
  }
}

TEST(cLUTEvalReverse, IdentityPipelineAndTheFixedChannel)
{
  cLUT identity(0, 3, 3);
  ASSERT_TRUE(identity.IsUsable());
  const uint16_t target[4] = {32768, 32768, 32768, 1234};
  uint16_t result[4] = {1, 1, 1, 1};
  EXPECT_EQ(identity.EvalReverse(target, result, nullptr), 0.0f);
  EXPECT_EQ(result[0], 32768);
  EXPECT_EQ(result[1], 32768);
  EXPECT_EQ(result[2], 32768);
  EXPECT_EQ(result[3], 0) << "3 inputs: no fourth channel";

  // A 4-input pipeline keeps the fourth channel fixed and returns it.
  const cLUT cmyk = LabGrid(9, 4);
  uint16_t device[4] = {30000, 20000, 40000, 13107};
  uint16_t lab[3];
  cmyk.Evaluate(device, lab);
  const uint16_t goal[4] = {lab[0], lab[1], lab[2], 13107};
  const float error = cmyk.EvalReverse(goal, result, nullptr);
  EXPECT_EQ(result[3], 13107);
  EXPECT_NEAR(error, ReachedError(cmyk, result, goal), 1e-3);
  EXPECT_LT(error, 0.05);
}

TEST(cLUTEvalReverse, HintIsUsedOnlyWhenFlagged)
{
  const cLUT lut = LabGrid(17);
  const uint16_t device[3] = {50000, 12000, 33000};
  uint16_t lab[3];
  lut.Evaluate(device, lab);
  const uint16_t target[4] = {lab[0], lab[1], lab[2], 0};

  uint16_t plain[4], unflagged[4], hinted[4];
  const float e0 = lut.EvalReverse(target, plain, nullptr);
  const uint16_t hintOff[4] = {device[0], device[1], device[2], 0};
  const float e1 = lut.EvalReverse(target, unflagged, hintOff);
  EXPECT_EQ(e0, e1);
  EXPECT_EQ(std::vector<uint16_t>(plain, plain + 4), std::vector<uint16_t>(unflagged, unflagged + 4));

  // Starting on the answer, the first step already has error 0.
  const uint16_t hintOn[4] = {device[0], device[1], device[2], 1};
  EXPECT_EQ(lut.EvalReverse(target, hinted, hintOn), 0.0f);
  EXPECT_EQ(std::vector<uint16_t>(hinted, hinted + 3), std::vector<uint16_t>(device, device + 3));
}

namespace {

// A grid kernel whose map drifts with every iteration of the search (four
// evaluations each: the point and three Jacobian columns): the identity onto
// Lab codes plus an L* offset that moves by 400, 390, 380, ... codes from one
// iteration to the next, so the error keeps falling for 40 iterations.
int g_calls = 0;
void DriftingKernel(const sInterpParams&, const uint16_t* input, uint16_t* output, const uint16_t*)
{
  const int iteration = g_calls++ / 4;
  const int offset = 400 * iteration - 5 * iteration * (iteration - 1);
  output[0] = uint16_t(std::min(65535, input[0] + offset));
  output[1] = input[1];
  output[2] = input[2];
}

} // namespace

TEST(cLUTEvalReverse, StopsAfterThirtyIterations)
{
  cLUT lut(2, 3, 3);
  lut.interpolate = &DriftingKernel;
  ASSERT_TRUE(lut.IsUsable());
  g_calls = 0;
  const uint16_t target[4] = {20000, 30000, 40000, 0};
  uint16_t result[4];
  const float error = lut.EvalReverse(target, result, nullptr);
  EXPECT_EQ(g_calls, 30 * 4);
  // The last iteration's point is the best: its error is the one returned.
  const int offset29 = 400 * 29 - 5 * 29 * 28;
  const uint16_t lab[3] = {uint16_t(result[0] + offset29), result[1], result[2]};
  EXPECT_NEAR(error, CmmOracle::DeltaE76Lab16(lab, target), 1e-3);
  EXPECT_GT(error, 0.0f);
}

TEST(cLUTEvalReverse, ConvergesNearTheTopOfTheRange)
{
  // L* = u^3 through an input curve: the answer for L code 65000 lies at
  // u = 0.99726, where the Jacobian's step goes down. Its column must keep
  // the derivative's sign, or the search stalls at u = 1 (0.8 dE away).
  cLUT lut(2, 3, 3);
  for (size_t node = 0; node < 8; ++node)
    for (int k = 0; k < 3; ++k)
      lut.grid[node * 3 + size_t(k)] = (node >> (2 - k)) & 1 ? 65535 : 0;
  const std::vector<sToneCurve> curves = {GammaCurve(3.0, 4096), GammaCurve(1.0, 4096), GammaCurve(1.0, 4096)};
  ASSERT_TRUE(lut.SetCurves(cLUT::InputCurveSet, curves));
  const uint16_t target[4] = {65000, 32768, 32768, 0};
  uint16_t result[4];
  const float error = lut.EvalReverse(target, result, nullptr);
  EXPECT_NEAR(error, ReachedError(lut, result, target), 1e-3);
  EXPECT_LT(error, 0.05);
  EXPECT_NEAR(result[0], 65355, 40);
}

TEST(cLUTEvalReverse, ReachesReachableTargetsLikeLcms)
{
  constexpr int kPoints = 17;
  const cLUT lut = LabGrid(kPoints);

  // The same grid as an lcms2 float pipeline: outputs are the codes / 65535.
  std::vector<cmsUInt16Number> table(lut.grid.begin(), lut.grid.end());
  CmmOracle::LcmsPipeline pipeline(cmsPipelineAlloc(nullptr, 3, 3));
  ASSERT_TRUE(pipeline);
  cmsStage* stage = cmsStageAllocCLut16bit(nullptr, kPoints, 3, 3, table.data());
  ASSERT_TRUE(stage);
  ASSERT_TRUE(cmsPipelineInsertStage(pipeline.get(), cmsAT_END, stage));

  CmmOracle::Sampler sampler(8105);
  Worst reached, againstLcms;
  int compared = 0;
  for (int i = 0; i < 300; ++i) {
    const uint16_t device[3] = {uint16_t(sampler.integer(3000, 62000)), uint16_t(sampler.integer(3000, 62000)),
                                uint16_t(sampler.integer(3000, 62000))};
    uint16_t lab[3];
    lut.Evaluate(device, lab);
    const uint16_t target[4] = {lab[0], lab[1], lab[2], 0};
    uint16_t result[4];
    const float error = lut.EvalReverse(target, result, nullptr);
    ASSERT_NEAR(error, ReachedError(lut, result, target), 1e-3) << "returned error is that of the result";
    reached.add(error);

    cmsFloat32Number goal[3] = {lab[0] / 65535.0f, lab[1] / 65535.0f, lab[2] / 65535.0f};
    cmsFloat32Number found[3] = {0, 0, 0};
    if (!cmsPipelineEvalReverseFloat(goal, found, nullptr, pipeline.get()))
      continue;
    cmsFloat32Number check[3];
    cmsPipelineEvalFloat(found, check, pipeline.get());
    if (std::fabs(check[0] - goal[0]) + std::fabs(check[1] - goal[1]) + std::fabs(check[2] - goal[2]) > 1e-4)
      continue; // lcms2 did not converge here: nothing to compare
    ++compared;
    for (int k = 0; k < 3; ++k)
      againstLcms.add(std::fabs(found[k] * 65535.0 - result[k]));
  }
  RecordProperty("WorstReachedDeltaE", reached.text());
  RecordProperty("WorstCodesFromLcms", againstLcms.text());
  EXPECT_LT(reached.value, 0.05);
  EXPECT_GT(compared, 200);
  EXPECT_LE(againstLcms.value, 16.0);
}

}  // namespace file_cLUTSamplingTest
