#pragma once
// Interpolation in sampled 16-bit grids of 1 and 3 to 8 inputs, integer
// arithmetic only. The kernel of a grid is chosen once, when its parameters
// are set; the kernels are pure functions, so one grid may be evaluated from
// several threads at once.

#include <cstdint>

namespace Orbel::CMM {

struct sInterpParams
{
  int32_t nSamples = 0;  // grid points per input
  int32_t nInputs = 0;   // 1..8
  int32_t nOutputs = 0;  // values per node
  int32_t domain = 0;    // nSamples - 1, 0 without samples
  int32_t stride[8] = {}; // nOutputs * nSamples^i; input k of n uses stride[n - 1 - k]
  bool tetrahedral = false; // 3 inputs: tetrahedral, else trilinear
};

void SetInterpParams(sInterpParams& params, int32_t nSamples, int32_t nInputs, int32_t nOutputs,
                     bool tetrahedral);
void ClearInterpParams(sInterpParams& params);

// A kernel: nInputs 16-bit values in, nOutputs 16-bit values out.
using InterpFunction = void (*)(const sInterpParams& params, const uint16_t* input, uint16_t* output,
                                const uint16_t* grid);

void Interp1Input(const sInterpParams& params, const uint16_t* input, uint16_t* output, const uint16_t* grid);
void InterpTetrahedral16(const sInterpParams& params, const uint16_t* input, uint16_t* output,
                         const uint16_t* grid);
void InterpTrilinear16(const sInterpParams& params, const uint16_t* input, uint16_t* output,
                       const uint16_t* grid);
// The last three inputs always tetrahedral, linear along the first ones.
void Interp4Inputs(const sInterpParams& params, const uint16_t* input, uint16_t* output, const uint16_t* grid);
void Interp5Inputs(const sInterpParams& params, const uint16_t* input, uint16_t* output, const uint16_t* grid);
void Interp6Inputs(const sInterpParams& params, const uint16_t* input, uint16_t* output, const uint16_t* grid);
void Interp7Inputs(const sInterpParams& params, const uint16_t* input, uint16_t* output, const uint16_t* grid);
void Interp8Inputs(const sInterpParams& params, const uint16_t* input, uint16_t* output, const uint16_t* grid);

// The kernel for the grid's input count. 2 inputs, or more than 8, have none:
// the result is null and a critical message is logged, so the owner of the
// grid refuses it (grids come from profile data, which must never end the
// process).
InterpFunction ChooseInterpolation(const sInterpParams& params);

// The index of the first grid value of the node that `point` lies on exactly,
// for 1, 3 or 4 inputs; -1 when the point is between nodes or for another
// input count (logged).
int PatchLUT(const sInterpParams& params, const uint16_t* point, int nInputs);

} // namespace Orbel::CMM
