#pragma once
// The colour engine's 16-bit LUT pipeline: up to ten optional stages (two Lab
// encoding steps, three fixed-point matrices, four curve sets and a sampled
// grid) evaluated in a fixed order on one pixel of up to 16 channels.
//
// Configure first, then evaluate: every configuration call chooses the
// evaluation routine once, so the per-pixel path neither allocates nor walks
// a list of stages. Evaluation only reads the LUT; configuration takes no
// lock, so a LUT is configured by one thread before it is shared.

#include "cmm/ColorSpace.h"
#include "cmm/FixedPoint.h"
#include "cmm/Interpolation.h"
#include "cmm/ToneCurve.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Orbel::CMM {

class cLUT
{
public:
  // Stage bits of `flags`.
  enum : uint32_t {
    HasMatrix = 0x0001,       // input matrix, no offset
    HasInputCurves = 0x0002,
    HasGrid = 0x0004,
    HasOutputCurves = 0x0008,
    HasMatrix3 = 0x0400,      // matrix 3 with offset 3, on the inputs
    HasCurves3 = 0x0800,      // per input channel
    HasMatrix4 = 0x1000,      // matrix 4 with offset 4, on the outputs
    HasCurves4 = 0x2000,      // per output channel
    OutputV4ToV2 = 0x4000,    // first three outputs: version 4 to version 2 Lab
    InputV2ToV4 = 0x8000,     // first three inputs: version 2 to version 4 Lab
  };
  static constexpr uint32_t kEncodingBits = OutputV4ToV2 | InputV2ToV4;
  // SampleGrid flag: the sampler only looks, the grid is not written.
  static constexpr uint32_t SampleInspectOnly = 0x40000000;

  // Kinds of SetCurves.
  enum : int { InputCurveSet = 1, OutputCurveSet = 2, CurveSet3 = 3, CurveSet4 = 4 };
  // Kinds of SetMatrix (the stage bit of each).
  enum : int { InputMatrix = HasMatrix, Matrix3 = HasMatrix3, Matrix4 = HasMatrix4 };

  static constexpr int kMaxChannels = 16;
  // The most grid values SetGrid allocates (256 MiB); the largest grids the
  // engine samples itself (8 inputs of 7 points, 16 outputs) stay below it.
  static constexpr int64_t kMaxGridValues = int64_t(1) << 27;

  using EvalRoutine = void (cLUT::*)(const uint16_t* input, uint16_t* output) const;
  // Computes one grid node: its inputs, its outputs (holding the node's
  // current values on entry) and the caller's cargo; false stops sampling.
  using SamplerFunction = bool (*)(const uint16_t* input, uint16_t* output, void* cargo);
  // Computes the `count` nodes of one row along the last input at once:
  // their inputs and outputs packed, nInputs and nOutputs values a node
  // (the outputs holding the nodes' current values on entry); false stops
  // sampling.
  using RowSamplerFunction = bool (*)(const uint16_t* inputs, uint16_t* outputs, int32_t count, void* cargo);

  uint32_t flags = 0;
  bool fixGrayAxes = false; // the input matrix first lowers channels 1 and 2 by 128
  int32_t matrix[3][3] = {{65536, 0, 0}, {0, 65536, 0}, {0, 0, 65536}};
  int32_t inputChannels = 0;
  sCurveParams inputCurveParams;
  std::array<sToneCurve, kMaxChannels> inputCurves;
  sInterpParams gridParams;
  std::vector<uint16_t> grid; // outputChannels values per node, first input slowest
  InterpFunction interpolate = nullptr;
  int32_t outputChannels = 0;
  sCurveParams outputCurveParams;
  std::array<sToneCurve, kMaxChannels> outputCurves;
  int32_t matrix3[3][3] = {{65536, 0, 0}, {0, 65536, 0}, {0, 0, 65536}};
  int32_t offset3[3] = {0, 0, 0};
  sCurveParams curves3Params;
  std::array<sToneCurve, kMaxChannels> curves3;
  int32_t matrix4[3][3] = {{65536, 0, 0}, {0, 65536, 0}, {0, 0, 65536}};
  int32_t offset4[3] = {0, 0, 0};
  sCurveParams curves4Params;
  std::array<sToneCurve, kMaxChannels> curves4;
  uint32_t tagType = IccSignature("mft2"); // LUT tag type read from or to write
  uint32_t gridPrecision = 2;             // bytes per grid value in the stored tag
  EvalRoutine evaluate = nullptr;

  // An empty pipeline: no stages, no channels, no evaluation routine.
  cLUT() = default;
  // A grid of gridPoints^inputChannels nodes of zeros (none for 0 points),
  // nothing else; the routines are chosen.
  cLUT(int gridPoints, int inputChannels, int outputChannels, bool tetrahedral = false);

  cLUT(const cLUT&) = default;
  cLUT& operator=(const cLUT&) = default;
  cLUT(cLUT&&) = default;
  cLUT& operator=(cLUT&&) = default;
  ~cLUT() = default;

  void swap(cLUT& other);

  // Sets both channel counts (1..16) and the grid: gridPoints^inputChannels
  // nodes, values kept where they were, new ones 0; 0 points removes the grid.
  // Curves and matrices stay. A count out of range, or a grid above
  // kMaxGridValues, is refused with a critical message and changes nothing.
  bool SetGrid(int gridPoints, int inputChannels, int outputChannels, bool tetrahedral = false);

  // Installs copies of the first n curves, n the channel count of the set
  // (inputs for input curves and set 3, outputs for output curves and set 4).
  // Every one of them needs the entry count of the first (at least 1): other
  // curves, or fewer than n, are refused with a critical message. Another
  // kind changes nothing.
  bool SetCurves(int kind, const sToneCurve* curves, int count);
  bool SetCurves(int kind, const std::vector<sToneCurve>& curves)
  {
    return SetCurves(kind, curves.data(), static_cast<int>(curves.size()));
  }

  // 3x3 and offset in 16.16. The input matrix ignores the offset and is
  // dropped when within 1e-4 of the identity; matrices 3 and 4 are dropped
  // when so and their offset is exactly 0.
  void SetMatrix(int kind, const int32_t m[3][3], const int32_t offset[3] = nullptr);

  // Trilinear or tetrahedral interpolation of a 3-input grid.
  void SetTetrahedral(bool tetrahedral);

  // Chooses `interpolate` and `evaluate` from the stages and channel counts.
  // A configuration that cannot be evaluated safely (channel counts outside
  // 1..16, a grid without a kernel or of the wrong size, a curve set that does
  // not cover its channels) leaves `evaluate` null: the LUT is then unusable.
  void PrepareEvaluation();

  // Whether the pipeline can be evaluated; callers test it before use.
  bool IsUsable() const { return evaluate != nullptr && inputChannels > 0 && outputChannels > 0; }

  // Runs the chosen routine: inputChannels values in, outputChannels values
  // out. An unusable LUT writes zeros (its failure was logged when it was
  // configured).
  void Evaluate(const uint16_t* input, uint16_t* output) const
  {
    if (evaluate)
      (this->*evaluate)(input, output);
    else
      ZeroOutputs(output);
  }

  // The general routine: all ten steps, by the stage bits. Only for a LUT
  // that PrepareEvaluation accepted.
  void Eval(const uint16_t* input, uint16_t* output) const;

  // Visits every grid node, first input slowest, and stores what the sampler
  // leaves in the outputs. sampleFlags: HasInputCurves (the sampler sees the
  // inputs before the input curves), HasOutputCurves (it sees and gives the
  // values after the output curves), SampleInspectOnly. False when the
  // sampler stopped; the nodes visited before keep their new values.
  bool SampleGrid(SamplerFunction sampler, void* cargo, uint32_t sampleFlags);
  // The same visit a row at a time, for a sampler that converts many nodes
  // in one call: the nodes, their order and what is stored are the same. A
  // row the sampler stopped on stores nothing.
  bool SampleGridRows(RowSamplerFunction sampler, void* cargo, uint32_t sampleFlags);

  // Writes `count` values (at most one node's) at the node that `node`, a
  // vector of `inputs` (1, 3 or 4) values, lies on exactly; nothing when it
  // lies between nodes or the LUT has input curves.
  void PatchNode(const uint16_t* node, const uint16_t* values, int count, int inputs);

  // For a pipeline with 16-bit Lab output (version 2 encoding): the device
  // values whose Lab comes closest to target[0..2], by Newton iteration;
  // target[3] is the fixed fourth channel of a 4-input pipeline, result[3]
  // gets it (0 otherwise). hint[0..2] is the starting point when hint[3] is
  // not 0 (hint may be null). Returns the colour difference reached; an
  // unusable LUT returns 0 and leaves result alone.
  float EvalReverse(const uint16_t target[4], uint16_t result[4], const uint16_t hint[4]) const;

private:
  template <int In, int Out>
  void EvalCopy(const uint16_t* input, uint16_t* output) const;
  template <int In, int Out>
  void EvalCurvesGrid(const uint16_t* input, uint16_t* output) const;
  void EvalGrid(const uint16_t* input, uint16_t* output) const;
  template <int In, int Out>
  void EvalStages(const uint16_t* input, uint16_t* output) const;

  bool StagesAreConsistent() const;
  void ZeroOutputs(uint16_t* output) const;
};

inline void swap(cLUT& a, cLUT& b) { a.swap(b); }

} // namespace Orbel::CMM
