#pragma once
// Helpers of the tests of separable modes without a kernel: every opaque
// 8-bit pair through an operation, and every instance against the
// double-precision formula on random tiles.

#include "BlendModeTestSupport.h"
#include "KernelPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ScalarModeTest {

using namespace SeparableKernelTest;

// The results of every opaque pair of 8-bit colours, x1 = i >> 8 and
// x2 = i & 255 at index i, through op (8-bit inputs, destination sample TD),
// handed over in rows of 4096.
template<class TD>
std::vector<TD> opaquePairs(BaseDataProcessing& op)
{
  const std::vector<std::uint8_t> full = BlendModeTest::pairsOf(255);
  return BlendModeTest::compositePairs<TD>(op, BlendModeTest::pairHigh(), full, BlendModeTest::pairLow(), full);
}

// Every instance, both flags, opacities 1, 0.5 and 0.7, on a seeded random
// tile handed over as one row of 4096, as the driver hands whole tiles.

// A computed pixel must lie within the destination's nearest step (or
// `slack` of full scale) of the formula's range: B taken at the unit values
// moved one float step near 1 down and up, since the loops' unit values and
// B's own steps are single precision, and a steep B (a quotient by a
// distance from 0 or 1) or a threshold turns that step into a wide range.
// So `blend` must not decrease in either argument. A pixel whose alphas are
// both 0 keeps x1 exactly (a float x1 in an integer destination at its
// nearest step).
void expectEveryInstanceFollows(KernelPaths::MakeMember make, const KernelPaths::BlendFunction& blend, unsigned seed,
                                double slack);

template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op, class Blend>
void expectEveryInstanceFollows(Blend blend, unsigned seed, double slack = 3e-6)
{
  expectEveryInstanceFollows(&KernelPaths::newMember<Op>, KernelPaths::BlendFunction(blend), seed, slack);
}

} // namespace ScalarModeTest
