#pragma once
// Grids computed by running helper transforms through their nodes: the gamut
// check (how far a colour lies outside a gamut profile's reach) and the soft
// proof (a Lab to Lab grid showing a colour as it comes out through a
// proofing profile).

#include "cmm/cLUT.h"
#include "cmm/cProfile.h"

#include <cstdint>

namespace Orbel::CMM {

class cProcessing;

// Cargo of the gamut sampler: the processors of the helper transforms (the
// input one may be missing) and the threshold below which a round trip's
// difference counts as in gamut.
struct sGamutChain
{
  const cProcessing* input = nullptr;
  const cProcessing* forward = nullptr;
  const cProcessing* reverse = nullptr;
  float threshold = 0.0f;
};

// A grid with one output, not 0 where a colour is out of the gamut profile's
// gamut. Without an input profile the grid is indexed by 16-bit Lab (53
// points behind the Lab pre-linearisation curves); with one, by the input
// profile's device values (GridPointsFor(its space, XFORM_HIGH_RES) points per
// channel). Empty when any helper transform cannot be built.
void BuildGamutCheckLUT(cLUT& result, const cProfile::ptr_t& inputProfile, const cProfile::ptr_t& gamutProfile,
                        uint32_t intent, const cProfile::ptr_t& labProfile);

// One node of the gamut grid: the Lab colour's double round trip through the
// gamut profile, graded by GamutCheckValue. Always true.
bool GamutCheckSample(const uint16_t* input, uint16_t* output, void* chain);

// The grade of a node from the differences of its first (dE1) and second
// (dE2) round trip: 0 while the first stays below the threshold, else how far
// the first (or, when both are large, their ratio) exceeds it, rounded; the
// low 16 bits.
uint16_t GamutCheckValue(float dE1, float dE2, float threshold);

// A 33-point Lab to Lab grid through the proofing profile's device (four
// 16-bit channels); absolute colorimetric proofs relatively. Empty when a
// helper transform cannot be built.
void BuildSoftProofLUT(cLUT& result, const cProfile::ptr_t& proofProfile, uint32_t intent,
                       const cProfile::ptr_t& labProfile);

// One node of the soft-proof grid: Lab to the proof device and back.
bool SoftProofSample(const uint16_t* input, uint16_t* output, void* cargo);

} // namespace Orbel::CMM
