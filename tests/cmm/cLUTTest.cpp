// The LUT pipeline: construction and configuration, the Lab encoding steps
// and the matrix stages from their definitions, the unrolled routines against
// the general one, whole pipelines against lcms2's, and LUTs that cannot be
// evaluated.

#include "cmm/cLUT.h"
#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>

namespace file_cLUTTest {

using namespace Orbel::CMM;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

constexpr int32_t kIdentity[3][3] = {{65536, 0, 0}, {0, 65536, 0}, {0, 0, 65536}};

size_t GridSize(int nSamples, int nInputs, int nOutputs)
{
  size_t size = size_t(nOutputs);
  for (int i = 0; i < nInputs; ++i)
    size *= size_t(nSamples);
  return size;
}

// A smooth grid (sums of sines of the node coordinates), so that a one-code
// difference before the grid stays a few codes after it.
void FillSmoothGrid(Sampler& sampler, cLUT& lut)
{
  const int p = lut.gridParams.nSamples;
  const int nIn = lut.inputChannels;
  const int nOut = lut.outputChannels;
  const double phase = sampler.uniform(0, 6.28);
  for (size_t node = 0; node < lut.grid.size() / size_t(nOut); ++node) {
    size_t rest = node;
    double s = 0.0;
    for (int i = 0; i < nIn; ++i) {
      s += std::sin((rest % size_t(p)) * (1.0 + 0.5 * i) / p + phase);
      rest /= size_t(p);
    }
    for (int k = 0; k < nOut; ++k)
      lut.grid[node * size_t(nOut) + k] = uint16_t(std::lround(32767.5 + 32767.5 * std::sin(s + k)));
  }
}

// A monotonic curve (x^g, g in 1.0..1.3): its slope stays below 1.3, so a
// one-code difference going in stays about one code coming out.
sToneCurve SmoothCurve(Sampler& sampler, size_t entries)
{
  const double gamma = sampler.uniform(1.0, 1.3);
  sToneCurve curve;
  curve.table.resize(entries);
  for (size_t j = 0; j < entries; ++j)
    curve.table[j] = uint16_t(std::lround(std::pow(double(j) / double(entries - 1), gamma) * 65535.0));
  return curve;
}

std::vector<sToneCurve> SmoothCurves(Sampler& sampler, int count, size_t entries)
{
  std::vector<sToneCurve> curves;
  for (int i = 0; i < count; ++i)
    curves.push_back(SmoothCurve(sampler, entries));
  return curves;
}

struct FixedMatrix
{
  int32_t m[3][3];
  int32_t offset[3];
};

// Near the identity (each element off by up to 0.25), offsets up to 0.1.
FixedMatrix RandomMatrix(Sampler& sampler)
{
  FixedMatrix f;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      f.m[i][j] = int32_t(std::lround(((i == j ? 1.0 : 0.0) + sampler.uniform(-0.25, 0.25)) * 65536.0));
    f.offset[i] = int32_t(std::lround(sampler.uniform(-0.1, 0.1) * 65536.0));
  }
  return f;
}

// The same pipeline in lcms2: its stages evaluate in floating point between
// 16-bit lookups, an independent implementation of the same maths.
class LcmsPipelineOf
{
public:
  explicit LcmsPipelineOf(const cLUT& lut)
      : m_pipeline(cmsPipelineAlloc(nullptr, cmsUInt32Number(lut.inputChannels), cmsUInt32Number(lut.outputChannels)))
  {
    const int nIn = lut.inputChannels;
    const int nOut = lut.outputChannels;
    if (lut.flags & cLUT::HasMatrix)
      addMatrix(lut.matrix, nullptr);
    if (lut.flags & cLUT::HasInputCurves)
      addCurves(lut.inputCurves.data(), nIn);
    if (lut.flags & cLUT::HasMatrix3)
      addMatrix(lut.matrix3, lut.offset3);
    if (lut.flags & cLUT::HasCurves3)
      addCurves(lut.curves3.data(), nIn);
    if (lut.flags & cLUT::HasGrid)
      add(cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(lut.gridParams.nSamples), cmsUInt32Number(nIn),
                                 cmsUInt32Number(nOut), lut.grid.data()));
    if (lut.flags & cLUT::HasCurves4)
      addCurves(lut.curves4.data(), nOut);
    if (lut.flags & cLUT::HasMatrix4)
      addMatrix(lut.matrix4, lut.offset4);
    if (lut.flags & cLUT::HasOutputCurves)
      addCurves(lut.outputCurves.data(), nOut);
  }

  bool valid() const { return m_pipeline && m_valid; }
  void eval(const uint16_t* in, uint16_t* out) const { cmsPipelineEval16(in, out, m_pipeline.get()); }

private:
  void add(cmsStage* stage)
  {
    if (!stage || !m_pipeline || !cmsPipelineInsertStage(m_pipeline.get(), cmsAT_END, stage)) {
      if (stage)
        cmsStageFree(stage);
      m_valid = false;
    }
  }
  void addMatrix(const int32_t m[3][3], const int32_t* offset)
  {
    double md[9], od[3];
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
        md[i * 3 + j] = m[i][j] / 65536.0;
      od[i] = offset ? offset[i] / 65536.0 : 0.0;
    }
    add(cmsStageAllocMatrix(nullptr, 3, 3, md, od));
  }
  void addCurves(const sToneCurve* curves, int n)
  {
    std::vector<CmmOracle::LcmsCurve> owned;
    std::vector<cmsToneCurve*> raw;
    for (int i = 0; i < n; ++i) {
      owned.push_back(CmmOracle::LcmsTabulated(curves[i].table));
      raw.push_back(owned.back().get());
    }
    add(cmsStageAllocToneCurves(nullptr, cmsUInt32Number(n), raw.data()));
  }

  CmmOracle::LcmsPipeline m_pipeline;
  bool m_valid = true;
};

std::string Describe(const cLUT& lut)
{
  char text[64];
  std::snprintf(text, sizeof text, "%d->%d flags 0x%x", lut.inputChannels, lut.outputChannels, lut.flags);
  return text;
}

// A 2-entry identity curve set for n channels (a stage that changes nothing).
std::vector<sToneCurve> IdentityCurves(int n)
{
  sToneCurve c;
  c.table = {0, 65535};
  return std::vector<sToneCurve>(size_t(n), c);
}

} // namespace

TEST(cLUT, EmptyAndGridConstruction)
{
  const cLUT empty;
  EXPECT_EQ(empty.flags, 0u);
  EXPECT_FALSE(empty.fixGrayAxes);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(empty.matrix[i][j], kIdentity[i][j]);
      EXPECT_EQ(empty.matrix3[i][j], kIdentity[i][j]);
      EXPECT_EQ(empty.matrix4[i][j], kIdentity[i][j]);
    }
  EXPECT_EQ(empty.inputChannels, 0);
  EXPECT_EQ(empty.outputChannels, 0);
  EXPECT_TRUE(empty.grid.empty());
  EXPECT_EQ(empty.tagType, 0x6D667432u);
  EXPECT_EQ(empty.gridPrecision, 2u);
  EXPECT_EQ(empty.interpolate, nullptr);
  EXPECT_EQ(empty.evaluate, nullptr);
  EXPECT_FALSE(empty.IsUsable());

  // No grid points: no grid stage, an empty grid, a copy of 3 channels.
  const cLUT identity(0, 3, 3, false);
  EXPECT_EQ(identity.flags, 0u);
  EXPECT_TRUE(identity.grid.empty());
  EXPECT_EQ(identity.inputChannels, 3);
  EXPECT_EQ(identity.outputChannels, 3);
  EXPECT_TRUE(identity.IsUsable());
  const uint16_t in[3] = {1, 40000, 65535};
  uint16_t out[3] = {9, 9, 9};
  identity.Evaluate(in, out);
  EXPECT_EQ(std::vector<uint16_t>(out, out + 3), std::vector<uint16_t>(in, in + 3));

  const cLUT grid(17, 3, 4, true);
  EXPECT_EQ(grid.flags, uint32_t(cLUT::HasGrid));
  EXPECT_EQ(grid.grid.size(), GridSize(17, 3, 4));
  EXPECT_EQ(std::count(grid.grid.begin(), grid.grid.end(), 0), long(grid.grid.size()));
  EXPECT_EQ(grid.gridParams.nSamples, 17);
  EXPECT_EQ(grid.gridParams.stride[1], 4 * 17);
  EXPECT_EQ(grid.interpolate, &InterpTetrahedral16);
  EXPECT_TRUE(grid.IsUsable());
}

TEST(cLUT, CopyRoutineWithVariousChannelCounts)
{
  // The copy hands over min(inputs, outputs) values and zeros the rest, in
  // the unrolled variants (1, 3, 4) and the general one alike.
  const uint16_t in[16] = {11, 22, 33, 44, 55, 66, 77, 88, 99, 111, 122, 133, 144, 155, 166, 177};
  for (int nIn : {1, 2, 3, 4, 5, 16}) {
    for (int nOut : {1, 2, 3, 4, 6, 16}) {
      const cLUT lut(0, nIn, nOut);
      ASSERT_TRUE(lut.IsUsable());
      uint16_t out[16];
      std::fill(std::begin(out), std::end(out), 0xABCD);
      lut.Evaluate(in, out);
      for (int k = 0; k < nOut; ++k)
        EXPECT_EQ(out[k], k < nIn ? in[k] : 0) << nIn << "->" << nOut << " output " << k;
      for (int k = nOut; k < 16; ++k)
        EXPECT_EQ(out[k], 0xABCD) << "written past the outputs";
    }
  }
}

TEST(cLUT, LabEncodingSteps)
{
  // The copy routine applies neither encoding step.
  for (uint32_t bits : {uint32_t(cLUT::InputV2ToV4), uint32_t(cLUT::OutputV4ToV2), cLUT::kEncodingBits}) {
    cLUT lut(0, 3, 3);
    lut.flags |= bits;
    lut.PrepareEvaluation();
    const uint16_t in[3] = {0xFF00, 0xFFFF, 0x8080};
    uint16_t out[3];
    lut.Evaluate(in, out);
    EXPECT_EQ(std::vector<uint16_t>(out, out + 3), std::vector<uint16_t>(in, in + 3)) << bits;
  }

  // Through the general routine, every code against the encodings'
  // definitions: version 2 L* 100 is 0xFF00, version 4 is 0xFFFF.
  cLUT up(0, 4, 4);
  up.flags |= cLUT::InputV2ToV4;
  cLUT down(0, 4, 4);
  down.flags |= cLUT::OutputV4ToV2;
  for (uint32_t v = 0; v <= 65535; ++v) {
    const uint16_t in[4] = {uint16_t(v), uint16_t(v), uint16_t(v), uint16_t(v)};
    uint16_t out[4];
    up.Eval(in, out);
    const auto v4 = uint16_t(std::lround(std::min(v, 0xFF00u) * 65535.0 / 65280.0));
    ASSERT_EQ(out[0], v4) << v;
    ASSERT_EQ(out[2], v4) << v;
    ASSERT_EQ(out[3], v) << "a fourth channel passes";
    down.Eval(in, out);
    const auto v2 = uint16_t(std::lround(v * 65280.0 / 65535.0));
    ASSERT_EQ(out[1], v2) << v;
    ASSERT_EQ(out[3], v) << "a fourth channel passes";
  }
  const uint16_t white[4] = {0xFFFF, 0xFFFF, 0xFF00, 0};
  uint16_t out[4];
  up.Eval(white, out);
  EXPECT_EQ(out[0], 65535);
  EXPECT_EQ(out[1], 65535);
  EXPECT_EQ(out[2], 65535);
  down.Eval(white, out);
  EXPECT_EQ(out[0], 65280);

  // With another stage the chosen routine applies them: identity curves
  // between a version 2 input and a version 2 output give the value back
  // within the rounding of the two steps.
  cLUT both(0, 3, 3);
  both.flags |= cLUT::kEncodingBits;
  ASSERT_TRUE(both.SetCurves(cLUT::OutputCurveSet, IdentityCurves(3)));
  for (uint32_t v = 0; v <= 0xFF00; v += 7) {
    const uint16_t in[3] = {uint16_t(v), 0x8000, 0};
    both.Evaluate(in, out);
    ASSERT_EQ(out[0], v) << v;
  }
}

TEST(cLUT, InputMatrixWithGrayAxisFix)
{
  // A permutation survives the fixed-point round trip exactly, so the
  // outputs show the values that reached the matrix.
  const int32_t rotate[3][3] = {{0, 65536, 0}, {0, 0, 65536}, {65536, 0, 0}};
  cLUT lut(0, 3, 3);
  lut.SetMatrix(cLUT::InputMatrix, rotate);
  ASSERT_EQ(lut.flags, uint32_t(cLUT::HasMatrix));
  const uint16_t in[3] = {5000, 100, 200};
  uint16_t out[3];
  lut.Evaluate(in, out);
  EXPECT_EQ(out[0], 100);
  EXPECT_EQ(out[1], 200);
  EXPECT_EQ(out[2], 5000);
  lut.fixGrayAxes = true;
  lut.Evaluate(in, out);
  EXPECT_EQ(out[0], 0) << "lowered by 128, not below 0";
  EXPECT_EQ(out[1], 72);
  EXPECT_EQ(out[2], 5000) << "channel 0 is not lowered";
}

TEST(cLUT, SetMatrixKinds)
{
  cLUT lut(0, 3, 3);
  // Within 1e-4 of the identity (6 / 65536) counts as the identity, 7 does not.
  int32_t nearly[3][3] = {{65536 + 6, 0, 0}, {0, 65536, -6}, {0, 0, 65536}};
  lut.SetMatrix(cLUT::InputMatrix, nearly);
  EXPECT_EQ(lut.flags, 0u);
  nearly[0][0] = 65536 + 7;
  lut.SetMatrix(cLUT::InputMatrix, nearly);
  EXPECT_EQ(lut.flags, uint32_t(cLUT::HasMatrix));
  EXPECT_EQ(lut.matrix[0][0], 65536 + 7);
  // The identity clears the stage and resets the matrix.
  lut.SetMatrix(cLUT::InputMatrix, kIdentity);
  EXPECT_EQ(lut.flags, 0u);
  EXPECT_EQ(lut.matrix[0][0], 65536);
  EXPECT_EQ(lut.matrix[1][2], 0);
  // The input matrix ignores an offset.
  const int32_t offset[3] = {0, 0, 1};
  lut.SetMatrix(cLUT::InputMatrix, kIdentity, offset);
  EXPECT_EQ(lut.flags, 0u);

  // Matrix 3: the identity with an offset of 1/65536 is kept.
  lut.SetMatrix(cLUT::Matrix3, kIdentity, offset);
  EXPECT_EQ(lut.flags, uint32_t(cLUT::HasMatrix3));
  EXPECT_EQ(lut.offset3[2], 1);
  lut.SetMatrix(cLUT::Matrix3, kIdentity, nullptr);
  EXPECT_EQ(lut.flags, 0u);
  EXPECT_EQ(lut.offset3[2], 0);

  // Matrix 4 keeps a non-zero offset and adds it to the outputs.
  const int32_t lift[3] = {32768, -16384, 65536};
  lut.SetMatrix(cLUT::Matrix4, kIdentity, lift);
  EXPECT_EQ(lut.flags, uint32_t(cLUT::HasMatrix4));
  EXPECT_EQ(lut.offset4[0], 32768);
  EXPECT_EQ(lut.offset4[2], 65536);
  ASSERT_TRUE(lut.IsUsable());
  for (uint16_t v : {uint16_t(0), uint16_t(1000), uint16_t(30000), uint16_t(50000), uint16_t(65535)}) {
    const uint16_t in[3] = {v, v, v};
    uint16_t out[3];
    lut.Evaluate(in, out);
    for (int k = 0; k < 3; ++k) {
      const double expected = std::clamp(v + lift[k] / 65536.0 * 65535.0, 0.0, 65535.0);
      EXPECT_LE(std::fabs(out[k] - expected), 1.0) << v << " channel " << k;
    }
  }

  // Any other kind changes nothing.
  const cLUT before = lut;
  lut.SetMatrix(2, nearly, lift);
  lut.SetMatrix(0x800, nearly, lift);
  EXPECT_EQ(lut.flags, before.flags);
  EXPECT_EQ(lut.matrix[0][0], 65536);
}

TEST(cLUT, MatrixStagesAgainstDoublePrecision)
{
  // The fixed-point matrix steps against the product of the normalised
  // values in double precision, limited to the code range.
  Sampler sampler(2201);
  Worst worst;
  for (int n = 0; n < 200; ++n) {
    const FixedMatrix f = RandomMatrix(sampler);
    cLUT lut(0, 3, 3);
    lut.SetMatrix(cLUT::Matrix3, f.m, f.offset);
    ASSERT_TRUE(lut.flags & cLUT::HasMatrix3);
    for (int s = 0; s < 200; ++s) {
      const uint16_t in[3] = {sampler.edgeCode(), sampler.edgeCode(), sampler.edgeCode()};
      uint16_t out[3];
      lut.Evaluate(in, out);
      for (int k = 0; k < 3; ++k) {
        double sum = f.offset[k] / 65536.0;
        for (int j = 0; j < 3; ++j)
          sum += f.m[k][j] / 65536.0 * (in[j] / 65535.0);
        worst.add(std::fabs(out[k] - std::clamp(sum * 65535.0, 0.0, 65535.0)));
      }
    }
  }
  RecordProperty("worst", worst.text());
  EXPECT_LE(worst.value, 2.0);
}

TEST(cLUT, SetCurvesKinds)
{
  Sampler sampler(2202);
  cLUT lut(0, 3, 4);
  const auto in256 = SmoothCurves(sampler, 3, 256);
  const auto out1024 = SmoothCurves(sampler, 4, 1024);
  const struct
  {
    int kind;
    uint32_t bit;
    const std::vector<sToneCurve>* curves;
    const sCurveParams* params;
    const std::array<sToneCurve, 16>* set;
  } rows[] = {
      {cLUT::InputCurveSet, cLUT::HasInputCurves, &in256, &lut.inputCurveParams, &lut.inputCurves},
      {cLUT::OutputCurveSet, cLUT::HasOutputCurves, &out1024, &lut.outputCurveParams, &lut.outputCurves},
      {cLUT::CurveSet3, cLUT::HasCurves3, &in256, &lut.curves3Params, &lut.curves3},
      {cLUT::CurveSet4, cLUT::HasCurves4, &out1024, &lut.curves4Params, &lut.curves4},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(lut.SetCurves(row.kind, *row.curves)) << row.kind;
    EXPECT_TRUE(lut.flags & row.bit) << row.kind;
    const int32_t entries = int32_t(row.curves->front().table.size());
    EXPECT_EQ(row.params->entries, entries);
    EXPECT_EQ(row.params->domain, entries - 1);
    for (size_t i = 0; i < row.curves->size(); ++i)
      EXPECT_EQ((*row.set)[i].table, (*row.curves)[i].table);
  }
  EXPECT_TRUE(lut.IsUsable());

  // Another kind changes nothing; curves of unequal length, an empty one or
  // too few are refused and the stage stays as it was.
  const cLUT before = lut;
  EXPECT_FALSE(lut.SetCurves(5, in256));
  EXPECT_FALSE(lut.SetCurves(0, in256));
  auto unequal = SmoothCurves(sampler, 3, 256);
  unequal[2] = SmoothCurve(sampler, 255);
  auto empty = unequal;
  empty[0].table.clear();
  empty[1].table.clear();
  empty[2].table.clear();
  for (const auto* bad : {&unequal, &empty}) {
    CmmTest::MessageCapture capture;
    EXPECT_FALSE(lut.SetCurves(cLUT::InputCurveSet, *bad));
    EXPECT_EQ(capture.messages().size(), 1);
  }
  EXPECT_FALSE(lut.SetCurves(cLUT::OutputCurveSet, in256)) << "3 curves for 4 outputs";
  EXPECT_EQ(lut.flags, before.flags);
  EXPECT_EQ(lut.inputCurves[2].table, before.inputCurves[2].table);
  EXPECT_EQ(lut.inputCurveParams.entries, 256);
  EXPECT_TRUE(lut.IsUsable());
}

TEST(cLUT, SetGridKeepsValuesAndRefusesWhatItCannotHold)
{
  cLUT lut(2, 1, 1);
  lut.grid = {1000, 2000};
  ASSERT_TRUE(lut.SetGrid(3, 1, 1));
  EXPECT_EQ(lut.grid, (std::vector<uint16_t>{1000, 2000, 0}));
  EXPECT_EQ(lut.gridParams.domain, 2);

  // Curves and matrices stay; 0 points clears the grid.
  ASSERT_TRUE(lut.SetCurves(cLUT::InputCurveSet, IdentityCurves(1)));
  ASSERT_TRUE(lut.SetGrid(0, 1, 1));
  EXPECT_EQ(lut.flags, uint32_t(cLUT::HasInputCurves));
  EXPECT_TRUE(lut.grid.empty());
  EXPECT_EQ(lut.interpolate, nullptr);

  const struct
  {
    const char* name;
    int points, inputs, outputs;
  } refused[] = {
      {"17 inputs", 2, 17, 3},
      {"17 outputs", 2, 3, 17},
      {"negative inputs", 2, -1, 3},
      {"negative points", -2, 3, 3},
      {"255 points over 16 inputs", 255, 16, 16},
      {"above the cap", 256, 4, 16},
  };
  for (const auto& row : refused) {
    cLUT target(5, 3, 3);
    CmmTest::MessageCapture capture;
    EXPECT_FALSE(target.SetGrid(row.points, row.inputs, row.outputs)) << row.name;
    EXPECT_EQ(capture.messages().size(), 1) << row.name;
    EXPECT_EQ(target.grid.size(), GridSize(5, 3, 3)) << row.name;
    EXPECT_EQ(target.inputChannels, 3) << row.name;
    EXPECT_TRUE(target.IsUsable()) << row.name;
  }
}

TEST(cLUT, GridsWithoutKernelAreUnusableNotFatal)
{
  // 2 inputs and more than 8 have no interpolation kernel: the LUT is
  // refused for evaluation, the process goes on and Evaluate writes zeros.
  for (int inputs : {2, 9, 16}) {
    CmmTest::MessageCapture capture;
    cLUT lut(2, inputs, 3);
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm",
                                 QStringLiteral("Unsupported restoration (%1 channels)\n").arg(inputs)));
    EXPECT_EQ(capture.messages().size(), 1) << "reported once";
    EXPECT_EQ(lut.interpolate, nullptr);
    EXPECT_EQ(lut.evaluate, nullptr);
    EXPECT_FALSE(lut.IsUsable());
    std::fill(lut.grid.begin(), lut.grid.end(), 777);
    const uint16_t in[16] = {};
    uint16_t out[4] = {1, 2, 3, 99};
    lut.Evaluate(in, out);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 99);
    // Other stages do not make it usable.
    ASSERT_TRUE(lut.SetCurves(cLUT::OutputCurveSet, IdentityCurves(3)));
    lut.SetTetrahedral(true);
    EXPECT_FALSE(lut.IsUsable());
    EXPECT_EQ(lut.interpolate, nullptr);
  }
  // Without the grid the same counts are fine.
  EXPECT_TRUE(cLUT(0, 2, 3).IsUsable());
}

TEST(cLUT, InconsistentStagesAreUnusable)
{
  // Fields are public: a grid or a curve set that no longer matches the
  // channels must not be read past its end.
  cLUT grid(3, 3, 3);
  grid.grid.pop_back();
  {
    CmmTest::MessageCapture capture;
    grid.PrepareEvaluation();
    EXPECT_FALSE(grid.IsUsable());
    EXPECT_EQ(capture.messages().size(), 1);
  }
  cLUT curves(0, 3, 3);
  ASSERT_TRUE(curves.SetCurves(cLUT::CurveSet3, IdentityCurves(3)));
  // More inputs than the set has curves.
  ASSERT_TRUE(curves.SetGrid(0, 4, 3));
  EXPECT_FALSE(curves.IsUsable());
  ASSERT_TRUE(curves.SetCurves(cLUT::CurveSet3, IdentityCurves(4)));
  EXPECT_TRUE(curves.IsUsable());
}

TEST(cLUT, SetTetrahedral)
{
  cLUT lut(9, 3, 3, false);
  EXPECT_EQ(lut.interpolate, &InterpTrilinear16);
  lut.SetTetrahedral(true);
  EXPECT_TRUE(lut.gridParams.tetrahedral);
  EXPECT_EQ(lut.interpolate, &InterpTetrahedral16);
  lut.SetTetrahedral(false);
  EXPECT_EQ(lut.interpolate, &InterpTrilinear16);

  cLUT noGrid(0, 3, 3);
  noGrid.SetTetrahedral(true);
  EXPECT_TRUE(noGrid.gridParams.tetrahedral);
  EXPECT_EQ(noGrid.interpolate, nullptr);
  EXPECT_TRUE(noGrid.IsUsable());
}

TEST(cLUT, CopyIsDeepAndSwapExchangesEverything)
{
  Sampler sampler(2203);
  cLUT a(5, 3, 3, true);
  FillSmoothGrid(sampler, a);
  ASSERT_TRUE(a.SetCurves(cLUT::InputCurveSet, SmoothCurves(sampler, 3, 256)));
  a.tagType = 0x6D414220; // "mAB "
  a.gridPrecision = 1;
  const uint16_t in[3] = {1234, 40000, 65535};
  uint16_t expected[3], out[3];
  a.Evaluate(in, expected);

  cLUT copy(a);
  copy.grid.assign(copy.grid.size(), 0);
  copy.inputCurves[0].table[10] ^= 0xFFFF;
  a.Evaluate(in, out);
  EXPECT_EQ(std::vector<uint16_t>(out, out + 3), std::vector<uint16_t>(expected, expected + 3));

  cLUT b(0, 1, 4);
  const int32_t offset[3] = {0, 0, 100};
  b.SetMatrix(cLUT::Matrix4, kIdentity, offset);
  const cLUT aBefore = a;
  const cLUT bBefore = b;
  a.swap(b);
  EXPECT_EQ(a.inputChannels, 1);
  EXPECT_EQ(a.outputChannels, 4);
  EXPECT_EQ(a.flags, bBefore.flags);
  EXPECT_EQ(a.offset4[2], 100);
  EXPECT_EQ(a.evaluate, bBefore.evaluate);
  EXPECT_EQ(b.flags, aBefore.flags);
  EXPECT_EQ(b.grid, aBefore.grid);
  EXPECT_EQ(b.tagType, 0x6D414220u);
  EXPECT_EQ(b.gridPrecision, 1u);
  EXPECT_EQ(b.interpolate, aBefore.interpolate);
  EXPECT_EQ(b.evaluate, aBefore.evaluate);
  b.Evaluate(in, out);
  EXPECT_EQ(std::vector<uint16_t>(out, out + 3), std::vector<uint16_t>(expected, expected + 3));
}

TEST(cLUT, UnrolledRoutinesMatchTheGeneralOne)
{
  // Every configuration's chosen routine against the ten-step routine,
  // bit for bit, for all channel counts with and without variants.
  Sampler sampler(2204);
  const uint32_t stageSets[] = {
      0,
      cLUT::HasGrid,
      cLUT::HasInputCurves | cLUT::HasGrid,
      cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasOutputCurves,
      cLUT::HasMatrix | cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasOutputCurves,
      cLUT::HasCurves3 | cLUT::HasMatrix3 | cLUT::HasInputCurves | cLUT::HasGrid,
      cLUT::HasGrid | cLUT::HasCurves4 | cLUT::HasMatrix4 | cLUT::HasOutputCurves,
      cLUT::HasInputCurves | cLUT::HasGrid | cLUT::OutputV4ToV2,
      cLUT::HasCurves3 | cLUT::HasMatrix3 | cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasCurves4
          | cLUT::HasMatrix4 | cLUT::HasOutputCurves | cLUT::HasMatrix | cLUT::kEncodingBits,
      cLUT::HasMatrix3 | cLUT::HasOutputCurves,
  };
  for (int nIn : {1, 3, 4, 5}) {
    for (int nOut : {1, 2, 3, 4, 7}) {
      for (uint32_t stages : stageSets) {
        cLUT lut((stages & cLUT::HasGrid) ? 5 : 0, nIn, nOut, sampler.integer(0, 1) == 1);
        FillSmoothGrid(sampler, lut);
        if (stages & cLUT::HasMatrix) {
          const FixedMatrix f = RandomMatrix(sampler);
          lut.SetMatrix(cLUT::InputMatrix, f.m);
          lut.fixGrayAxes = sampler.integer(0, 1) == 1;
        }
        if (stages & cLUT::HasMatrix3) {
          const FixedMatrix f = RandomMatrix(sampler);
          lut.SetMatrix(cLUT::Matrix3, f.m, f.offset);
        }
        if (stages & cLUT::HasMatrix4) {
          const FixedMatrix f = RandomMatrix(sampler);
          lut.SetMatrix(cLUT::Matrix4, f.m, f.offset);
        }
        const struct
        {
          uint32_t bit;
          int kind, n;
        } sets[] = {{cLUT::HasInputCurves, cLUT::InputCurveSet, nIn},
                    {cLUT::HasOutputCurves, cLUT::OutputCurveSet, nOut},
                    {cLUT::HasCurves3, cLUT::CurveSet3, nIn},
                    {cLUT::HasCurves4, cLUT::CurveSet4, nOut}};
        for (const auto& set : sets)
          if (stages & set.bit) {
            ASSERT_TRUE(lut.SetCurves(set.kind, SmoothCurves(sampler, set.n, size_t(sampler.integer(2, 300)))));
          }
        lut.flags |= stages & cLUT::kEncodingBits;
        lut.PrepareEvaluation();
        ASSERT_EQ(lut.flags, stages);
        ASSERT_TRUE(lut.IsUsable()) << Describe(lut);
        const bool copies = (stages & ~cLUT::kEncodingBits) == 0;
        for (int s = 0; s < 300; ++s) {
          uint16_t in[16], chosen[16], general[16];
          for (int i = 0; i < nIn; ++i)
            in[i] = sampler.edgeCode();
          lut.Evaluate(in, chosen);
          if (copies) {
            // The copy applies no encoding; the general routine would.
            for (int k = 0; k < nOut; ++k)
              ASSERT_EQ(chosen[k], k < nIn ? in[k] : 0) << Describe(lut);
            continue;
          }
          lut.Eval(in, general);
          for (int k = 0; k < nOut; ++k)
            ASSERT_EQ(chosen[k], general[k]) << Describe(lut) << " output " << k;
        }
      }
    }
  }
}

TEST(cLUTOracle, PipelinesAgreeWithLcms)
{
  // Random pipelines of smooth curves, near-identity matrices with offsets
  // and smooth grids against the same stages in an lcms2 pipeline. Curves
  // and one-input grids are the same 16-bit lookups (bit for bit); lcms2
  // rounds the 3- and 4-input grids once less (1 code, 2 for 4 inputs) and
  // runs the matrices in floating point where ours round three times in
  // 16.16 (up to 2 codes each). Later stages carry a difference on with
  // their slope (below 1.3 for the curves, about 1 per input for the grids). Matrices on the input side
  // need 3 inputs, on the output side 3 outputs (lcms2 stages do not pass
  // a fourth channel); without a grid the counts are equal.
  const struct
  {
    int nIn, nOut, points;
    uint32_t stages;
    double bound; // codes
  } rows[] = {
      {3, 3, 17, cLUT::HasGrid, 1},
      {4, 3, 9, cLUT::HasGrid, 2},
      {1, 3, 256, cLUT::HasGrid, 0},
      {3, 1, 17, cLUT::HasInputCurves | cLUT::HasGrid, 2},
      {4, 4, 9, cLUT::HasInputCurves | cLUT::HasGrid, 2},
      {1, 4, 33, cLUT::HasInputCurves | cLUT::HasGrid, 0},
      {3, 3, 17, cLUT::HasMatrix | cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasOutputCurves, 6},
      {3, 4, 9, cLUT::HasInputCurves | cLUT::HasMatrix3 | cLUT::HasCurves3 | cLUT::HasGrid | cLUT::HasOutputCurves, 6},
      {4, 3, 9, cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasCurves4 | cLUT::HasMatrix4 | cLUT::HasOutputCurves, 6},
      {3, 3, 9, cLUT::HasMatrix | cLUT::HasInputCurves | cLUT::HasMatrix3 | cLUT::HasCurves3 | cLUT::HasGrid
           | cLUT::HasCurves4 | cLUT::HasMatrix4 | cLUT::HasOutputCurves, 10},
      {3, 3, 0, cLUT::HasInputCurves | cLUT::HasMatrix3 | cLUT::HasCurves3 | cLUT::HasCurves4 | cLUT::HasMatrix4
           | cLUT::HasOutputCurves, 8},
      {4, 4, 0, cLUT::HasInputCurves | cLUT::HasOutputCurves, 0},
  };
  Sampler sampler(2205);
  for (const auto& row : rows) {
    Worst worst;
    for (int pipeline = 0; pipeline < 20; ++pipeline) {
      cLUT lut(row.points, row.nIn, row.nOut, true);
      FillSmoothGrid(sampler, lut);
      FixedMatrix f = RandomMatrix(sampler);
      if (row.stages & cLUT::HasMatrix)
        lut.SetMatrix(cLUT::InputMatrix, f.m);
      f = RandomMatrix(sampler);
      if (row.stages & cLUT::HasMatrix3)
        lut.SetMatrix(cLUT::Matrix3, f.m, f.offset);
      f = RandomMatrix(sampler);
      if (row.stages & cLUT::HasMatrix4)
        lut.SetMatrix(cLUT::Matrix4, f.m, f.offset);
      const size_t entries = size_t(sampler.integer(2, 4096));
      if (row.stages & cLUT::HasInputCurves) {
        ASSERT_TRUE(lut.SetCurves(cLUT::InputCurveSet, SmoothCurves(sampler, row.nIn, entries)));
      }
      if (row.stages & cLUT::HasCurves3) {
        ASSERT_TRUE(lut.SetCurves(cLUT::CurveSet3, SmoothCurves(sampler, row.nIn, 256)));
      }
      if (row.stages & cLUT::HasCurves4) {
        ASSERT_TRUE(lut.SetCurves(cLUT::CurveSet4, SmoothCurves(sampler, row.nOut, 1024)));
      }
      if (row.stages & cLUT::HasOutputCurves) {
        ASSERT_TRUE(lut.SetCurves(cLUT::OutputCurveSet, SmoothCurves(sampler, row.nOut, 4096)));
      }
      ASSERT_EQ(lut.flags, row.stages);
      ASSERT_TRUE(lut.IsUsable());
      const LcmsPipelineOf theirs(lut);
      ASSERT_TRUE(theirs.valid()) << Describe(lut);
      for (int s = 0; s < 2000; ++s) {
        uint16_t in[4], ours[4], expected[4];
        for (int i = 0; i < row.nIn; ++i)
          in[i] = sampler.edgeCode();
        lut.Evaluate(in, ours);
        theirs.eval(in, expected);
        for (int k = 0; k < row.nOut; ++k)
          worst.add(std::abs(ours[k] - expected[k]));
      }
    }
    char name[48];
    std::snprintf(name, sizeof name, "%d-%d-0x%x", row.nIn, row.nOut, row.stages);
    RecordProperty(name, worst.text());
    EXPECT_LE(worst.value, row.bound) << name;
  }
}

TEST(cLUT, GridNodesComeBackExactly)
{
  // Inputs on the nodes give the node values, the white reads the last node.
  Sampler sampler(2206);
  for (int nIn : {1, 3, 4, 5}) {
    const int p = nIn == 5 ? 4 : 6;
    cLUT lut(p, nIn, 3, true);
    for (uint16_t& v : lut.grid)
      v = sampler.code();
    ASSERT_TRUE(lut.IsUsable());
    for (int s = 0; s < 200; ++s) {
      uint16_t in[5];
      size_t index = 0;
      for (int i = 0; i < nIn; ++i) {
        const int node = s == 0 ? p - 1 : sampler.integer(0, p - 1);
        in[i] = uint16_t(node * 65535 / (p - 1));
        index = index * size_t(p) + size_t(node);
      }
      uint16_t out[3];
      lut.Evaluate(in, out);
      for (int k = 0; k < 3; ++k)
        ASSERT_EQ(out[k], lut.grid[index * 3 + k]) << nIn << " inputs";
    }
  }
}

TEST(cLUT, OneLutEvaluatedFromSeveralThreads)
{
  // Evaluation only reads the LUT (ThreadSanitizer watches): four threads
  // over one shared pipeline give what one thread gives.
  Sampler sampler(2207);
  cLUT lut(9, 3, 3, true);
  FillSmoothGrid(sampler, lut);
  ASSERT_TRUE(lut.SetCurves(cLUT::InputCurveSet, SmoothCurves(sampler, 3, 256)));
  const FixedMatrix f = RandomMatrix(sampler);
  lut.SetMatrix(cLUT::Matrix4, f.m, f.offset);
  std::vector<uint16_t> inputs = sampler.codes(3 * 4000);
  std::vector<uint16_t> expected(inputs.size());
  for (size_t i = 0; i < inputs.size(); i += 3)
    lut.Evaluate(&inputs[i], &expected[i]);
  std::vector<std::vector<uint16_t>> results(4, std::vector<uint16_t>(inputs.size()));
  std::vector<std::thread> threads;
  for (auto& result : results)
    threads.emplace_back([&lut, &inputs, &result] {
      for (size_t i = 0; i < inputs.size(); i += 3)
        lut.Evaluate(&inputs[i], &result[i]);
    });
  for (std::thread& t : threads)
    t.join();
  for (const auto& result : results)
    EXPECT_EQ(result, expected);
}

}  // namespace file_cLUTTest
