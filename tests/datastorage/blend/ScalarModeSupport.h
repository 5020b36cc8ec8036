#pragma once
// Helpers of the tests of separable modes without a kernel: every opaque
// 8-bit pair through an operation, and every instance against the
// double-precision formula on random tiles.

#include "BlendModeTestSupport.h"
#include "KernelPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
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
template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op, class Blend>
void expectEveryInstanceFollows(Blend blend, unsigned seed, double slack = 3e-6)
{
  constexpr double kStep = 0x1p-22;
  auto low = [&](double X1, double X2) { return blend(X1 - kStep, X2 - kStep); };
  auto high = [&](double X1, double X2) { return blend(X1 + kStep, X2 + kStep); };
  std::mt19937 rng(seed);
  forEachMember([&](auto D, auto X1, auto X2, auto A2) {
    const ElementType d = decltype(D)::value, x1 = decltype(X1)::value, x2 = decltype(X2)::value,
                      a2 = decltype(A2)::value;
    for (const float op : {1.0f, 0.5f, 0.7f})
      for (const bool inverted : {false, true}) {
        Planes p(d, x1, x2, a2, 64);
        fillRandom(p, 64, 64, rng);
        KernelPaths::processPlanes<Op>(p, TileBlock{4096, 1}, inverted, op);
        int faults = 0;
        for (int i = 0; i < 4096; ++i) {
          const double v1 = p.x1.get(i), w1 = p.a1.get(i), v2 = p.x2.get(i), w2 = p.a2.get(i);
          const Expected lo = expected(d, x1, x2, a2, v1, w1, v2, w2, op, inverted, low);
          const Expected hi = expected(d, x1, x2, a2, v1, w1, v2, w2, op, inverted, high);
          const double got = p.dst.get(i);
          // A kept float x1 is rounded half up into an integer destination
          // (the oracle's value rounds to even), so it is held to the
          // unrounded product like a computed pixel.
          const bool exact = lo.kept && !(x1 == -3 && d != -3);
          const double from = std::min(lo.scaled, hi.scaled), to = std::max(lo.scaled, hi.scaled);
          const bool ok = exact ? got == lo.value : nearOracle(d, got, std::clamp(got, from, to), slack);
          if (!ok && ++faults <= 3)
            ADD_FAILURE() << memberName(d, x1, x2, a2) << " opacity " << op << (inverted ? " inverted" : "")
                          << " at " << i << ": (" << v1 << ", " << w1 << ", " << v2 << ", " << w2 << ") stored "
                          << got << (lo.kept ? ", kept " : ", oracle ") << from << " .. " << to;
        }
      }
  });
}

} // namespace ScalarModeTest
