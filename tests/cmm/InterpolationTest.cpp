// Grid interpolation: parameters, kernel choice, the kernels against lcms2's
// 16-bit CLUT stage (trilinear against double precision), reads at the last
// node, and PatchLUT.

#include "cmm/Interpolation.h"
#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace file_InterpolationTest {

using namespace Orbel::CMM;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

size_t GridSize(int nSamples, int nInputs, int nOutputs)
{
  size_t size = size_t(nOutputs);
  for (int i = 0; i < nInputs; ++i)
    size *= size_t(nSamples);
  return size;
}

// Random node values, or a smooth grid (a sum of sines of the coordinates)
// where neighbouring nodes differ as in real profiles.
std::vector<uint16_t> MakeGrid(Sampler& sampler, int nSamples, int nInputs, int nOutputs, bool smooth)
{
  std::vector<uint16_t> grid(GridSize(nSamples, nInputs, nOutputs));
  if (!smooth) {
    for (uint16_t& v : grid)
      v = sampler.code();
    return grid;
  }
  const double phase = sampler.uniform(0, 6.28);
  for (size_t node = 0; node < grid.size() / size_t(nOutputs); ++node) {
    size_t rest = node;
    double s = 0.0;
    for (int i = 0; i < nInputs; ++i) {
      s += std::sin((rest % size_t(nSamples)) * (1.0 + i) / nSamples + phase);
      rest /= size_t(nSamples);
    }
    for (int k = 0; k < nOutputs; ++k)
      grid[node * nOutputs + k] = uint16_t(std::lround(32767.5 + 32767.5 * std::sin(s + k)));
  }
  return grid;
}

// Trilinear interpolation from its definition, in double precision.
double TrilinearReference(const std::vector<uint16_t>& grid, int nSamples, int nOutputs, const uint16_t* in, int k)
{
  const int d = nSamples - 1;
  int cell[3];
  double frac[3];
  for (int i = 0; i < 3; ++i) {
    const double p = in[i] * double(d) / 65535.0;
    cell[i] = std::min(int(p), d - 1 < 0 ? 0 : d - 1);
    frac[i] = p - cell[i];
  }
  double sum = 0.0;
  for (int corner = 0; corner < 8; ++corner) {
    double weight = 1.0;
    size_t index = 0;
    for (int i = 0; i < 3; ++i) {
      const int upper = (corner >> (2 - i)) & 1;
      weight *= upper ? frac[i] : 1.0 - frac[i];
      index = index * size_t(nSamples) + size_t(std::min(cell[i] + upper, d));
    }
    sum += weight * grid[index * nOutputs + k];
  }
  return sum;
}

InterpFunction KernelFor(int nInputs, bool tetrahedral)
{
  sInterpParams p;
  SetInterpParams(p, 2, nInputs, 1, tetrahedral);
  return ChooseInterpolation(p);
}

} // namespace

TEST(Interpolation, ParametersAndStrides)
{
  sInterpParams p;
  SetInterpParams(p, 33, 3, 4, true);
  EXPECT_EQ(p.nSamples, 33);
  EXPECT_EQ(p.nInputs, 3);
  EXPECT_EQ(p.nOutputs, 4);
  EXPECT_EQ(p.domain, 32);
  EXPECT_TRUE(p.tetrahedral);
  EXPECT_EQ(p.stride[0], 4);
  EXPECT_EQ(p.stride[1], 4 * 33);
  EXPECT_EQ(p.stride[2], 4 * 33 * 33);
  EXPECT_EQ(p.stride[5], 4 * 33 * 33 * 33 * 33 * 33);
  EXPECT_EQ(p.stride[7], INT32_MAX) << "unused strides are capped, not overflowed";

  SetInterpParams(p, 0, 1, 3, false);
  EXPECT_EQ(p.domain, 0);
  ClearInterpParams(p);
  EXPECT_EQ(p.nOutputs, 0);
  EXPECT_EQ(p.stride[0], 0);
  EXPECT_FALSE(p.tetrahedral);
}

TEST(Interpolation, KernelChoice)
{
  EXPECT_EQ(KernelFor(1, false), &Interp1Input);
  EXPECT_EQ(KernelFor(3, true), &InterpTetrahedral16);
  EXPECT_EQ(KernelFor(3, false), &InterpTrilinear16);
  EXPECT_EQ(KernelFor(4, false), &Interp4Inputs);
  EXPECT_EQ(KernelFor(5, true), &Interp5Inputs);
  EXPECT_EQ(KernelFor(6, false), &Interp6Inputs);
  EXPECT_EQ(KernelFor(7, false), &Interp7Inputs);
  EXPECT_EQ(KernelFor(8, false), &Interp8Inputs);
}

TEST(Interpolation, GridsWithoutKernelAreRefusedAndTheProcessLivesOn)
{
  for (int n : {0, 2, 9, 15}) {
    CmmTest::MessageCapture capture;
    EXPECT_EQ(KernelFor(n, true), nullptr) << n;
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", QStringLiteral("Unsupported restoration (%1 channels)\n").arg(n)))
        << n;
  }
}

TEST(InterpolationOracle, KernelsAgreeWithLcms)
{
  const struct
  {
    int nInputs, nSamples, nOutputs;
    double bound; // codes
  } rows[] = {
      // One input: the same lerp, bit for bit. Three: the final rounding
      // differs. Four to eight: one more rounding per level (measured 1).
      {1, 2, 3, 0},   {1, 17, 1, 0},  {1, 256, 4, 0}, {3, 2, 3, 1},  {3, 9, 1, 1},  {3, 17, 4, 1},
      {3, 33, 3, 1},  {4, 2, 3, 2},   {4, 9, 4, 2},   {4, 17, 3, 2}, {5, 5, 3, 2},  {5, 9, 1, 2},
      {6, 4, 3, 2},   {6, 6, 4, 2},   {7, 3, 3, 2},   {7, 5, 2, 2},  {8, 3, 3, 2},  {8, 4, 4, 2},
  };
  Sampler sampler(1420);
  for (const auto& row : rows) {
    for (bool smooth : {false, true}) {
      const std::vector<uint16_t> grid = MakeGrid(sampler, row.nSamples, row.nInputs, row.nOutputs, smooth);
      sInterpParams params;
      SetInterpParams(params, row.nSamples, row.nInputs, row.nOutputs, true);
      const InterpFunction kernel = ChooseInterpolation(params);
      ASSERT_TRUE(kernel);
      const CmmOracle::LcmsGrid theirs(row.nSamples, row.nInputs, row.nOutputs, grid);
      ASSERT_TRUE(theirs.valid());
      Worst worst;
      uint16_t in[8], ours[4], expected[4];
      for (int n = 0; n < 20000; ++n) {
        for (int i = 0; i < row.nInputs; ++i)
          in[i] = sampler.edgeCode();
        kernel(params, in, ours, grid.data());
        theirs.eval(in, expected);
        for (int k = 0; k < row.nOutputs; ++k)
          worst.add(std::abs(ours[k] - expected[k]));
      }
      RecordProperty(std::to_string(row.nInputs) + "x" + std::to_string(row.nSamples) + (smooth ? "s" : "r"),
                     worst.text());
      EXPECT_LE(worst.value, row.bound) << row.nInputs << " inputs, " << row.nSamples << " points, "
                                        << (smooth ? "smooth" : "random");
    }
  }
}

TEST(Interpolation, TrilinearAgainstDoublePrecision)
{
  Sampler sampler(1421);
  Worst worst;
  for (int nSamples : {2, 3, 17, 33}) {
    for (bool smooth : {false, true}) {
      const std::vector<uint16_t> grid = MakeGrid(sampler, nSamples, 3, 3, smooth);
      sInterpParams params;
      SetInterpParams(params, nSamples, 3, 3, false);
      ASSERT_EQ(ChooseInterpolation(params), &InterpTrilinear16);
      uint16_t in[3], out[3];
      for (int n = 0; n < 20000; ++n) {
        for (uint16_t& v : in)
          v = sampler.edgeCode();
        InterpTrilinear16(params, in, out, grid.data());
        for (int k = 0; k < 3; ++k)
          worst.add(std::fabs(out[k] - TrilinearReference(grid, nSamples, 3, in, k)));
      }
    }
  }
  RecordProperty("worst", worst.text());
  EXPECT_LE(worst.value, 2.0);
}

TEST(Interpolation, ExtremeInputsReadTheEndNodes)
{
  // The white and the black of each kernel give the corner nodes exactly, and
  // a one-point grid gives its only node: nothing past the grid is read
  // (AddressSanitizer watches the exact-size buffers).
  Sampler sampler(1422);
  for (int nInputs : {1, 3, 4, 5, 8}) {
    for (bool tetrahedral : {true, false}) {
      for (int nSamples : {1, 2, 5}) {
        const std::vector<uint16_t> grid = MakeGrid(sampler, nSamples, nInputs, 2, false);
        sInterpParams params;
        SetInterpParams(params, nSamples, nInputs, 2, tetrahedral);
        const InterpFunction kernel = ChooseInterpolation(params);
        uint16_t in[8], out[2];
        std::fill(in, in + 8, uint16_t(65535));
        kernel(params, in, out, grid.data());
        EXPECT_EQ(out[0], grid[grid.size() - 2]) << nInputs << " " << nSamples;
        EXPECT_EQ(out[1], grid[grid.size() - 1]) << nInputs << " " << nSamples;
        std::fill(in, in + 8, uint16_t(0));
        kernel(params, in, out, grid.data());
        EXPECT_EQ(out[0], grid[0]) << nInputs << " " << nSamples;
        EXPECT_EQ(out[1], grid[1]) << nInputs << " " << nSamples;
        if (nSamples == 1) {
          std::fill(in, in + 8, uint16_t(12345));
          kernel(params, in, out, grid.data());
          EXPECT_EQ(out[0], grid[0]) << nInputs;
        }
      }
    }
  }
}

TEST(Interpolation, TetrahedralTiesAndSteepCells)
{
  // Steep cubes: differences of 65535 times rests near 65535 need the 64-bit
  // sum. On the diagonal all six tetrahedra agree (ties take the first), and
  // the value is the input within the 16.16 position's rounding.
  sInterpParams params;
  SetInterpParams(params, 2, 3, 1, true);
  std::vector<uint16_t> grid(8);
  for (int i = 0; i < 8; ++i)
    grid[i] = i == 7 ? 65535 : 0;
  uint16_t out;
  for (uint32_t v = 0; v <= 65535; v += 257) {
    const uint16_t in[3] = {uint16_t(v), uint16_t(v), uint16_t(v)};
    InterpTetrahedral16(params, in, &out, grid.data());
    ASSERT_NEAR(out, v, 1) << v;
  }
  grid.assign(8, 65535);
  grid[0] = 0;
  const uint16_t nearTop[3] = {65534, 65534, 65534};
  InterpTetrahedral16(params, nearTop, &out, grid.data());
  EXPECT_EQ(out, 65535);
  const uint16_t nearBottom[3] = {1, 0, 0};
  InterpTetrahedral16(params, nearBottom, &out, grid.data());
  EXPECT_EQ(out, 1);
}

TEST(Interpolation, PatchLUT)
{
  sInterpParams p3;
  SetInterpParams(p3, 33, 3, 3, true);
  const uint16_t white[3] = {65535, 65535, 65535};
  EXPECT_EQ(PatchLUT(p3, white, 3), 32 * p3.stride[2] + 32 * p3.stride[1] + 32 * p3.stride[0]);
  const uint16_t black[3] = {0, 0, 0};
  EXPECT_EQ(PatchLUT(p3, black, 3), 0);
  const uint16_t between[3] = {65535, 1000, 65535};
  EXPECT_EQ(PatchLUT(p3, between, 3), -1);

  sInterpParams p1;
  SetInterpParams(p1, 256, 1, 2, false);
  const uint16_t node[1] = {257 * 10}; // node 10 of 256 lies at 2570
  EXPECT_EQ(PatchLUT(p1, node, 1), 10 * 2);
  const uint16_t offNode[1] = {2571};
  EXPECT_EQ(PatchLUT(p1, offNode, 1), -1);

  sInterpParams p4;
  SetInterpParams(p4, 17, 4, 3, true);
  const uint16_t cmyk[4] = {0, 65535, 0, 65535};
  EXPECT_EQ(PatchLUT(p4, cmyk, 4), 16 * p4.stride[2] + 16 * p4.stride[0]);

  CmmTest::MessageCapture capture;
  EXPECT_EQ(PatchLUT(p3, white, 2), -1);
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "(internal) 2 Channels are not supported on PatchLUT\n"));
}

}  // namespace file_InterpolationTest
