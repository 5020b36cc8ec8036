#pragma once
// A separable mode's two paths side by side: the operation's kernel against
// its own scalar loops (the forced-scalar switch) on seeded random rows of
// every instance, where they may differ only at exact halves, and every
// computed pixel against the double-precision formula with the mode's blend
// function B(X1, X2).

#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/simd/SeparableKernelSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace KernelPaths {

using namespace SeparableKernelTest;

// Op<codes of the planes> over one block, by the path the forced-scalar
// switch leaves it.
template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op>
void processPlanes(Planes& p, const TileBlock& block, bool inverted, float opacity)
{
  bool called = false;
  forEachMember([&](auto D, auto X1, auto X2, auto A2) {
    constexpr ElementType d = decltype(D)::value, x1 = decltype(X1)::value, x2 = decltype(X2)::value,
                          a2 = decltype(A2)::value;
    if (d != p.dst.type() || x1 != p.x1.type() || x2 != p.x2.type() || a2 != p.a2.type())
      return;
    Op<d, x1, x1, x2, a2> op;
    op.setParameter(opacity);
    op.setInverted(inverted);
    op.process(p.dst.data(), p.x1.data(), p.a1.data(), p.x2.data(), p.a2.data(), &block, 0);
    called = true;
  });
  ASSERT_TRUE(called);
}

inline bool simdAvailable()
{
  DataStorageTest::ScalarForced scope(false);
  return cpuSimdLevel() > 0;
}

// Every instance, both flags, opacities 1, 0.5 and 0.7, blocks 16 x 4,
// 64 x 8 and 4096 x 1: the kernel stores what the scalar loops store, except
// where the scaled value lies at a half. There the scalar loops round up and
// the kernel to even, so the two differ by one step, the kernel lower
// (higher under the flag, which complements after rounding), and the
// double-precision formula puts the scaled value at that half. A float
// destination holds the same bits, a zero's sign aside. Every computed
// pixel is also the formula's value at the destination's nearest step
// (either neighbour within a millionth of a half), or within a few float
// steps. Returns the number of pixels at halves.
//
// slack is that distance from the formula, as a fraction of full scale. A
// mode that divides by a difference of unit values (1 - X) carries their
// rounding into the quotient, about 2e-5 of it where the difference is one
// 16-bit step, and needs a wider one than the 3e-6 of the others.
template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op, class Blend>
int expectKernelMatchesScalarLoops(Blend blend, unsigned seed, double slack = 3e-6)
{
  const TileBlock blocks[] = {{16, 4}, {64, 8}, {4096, 1}};
  std::mt19937 rng(seed);
  int halves = 0;
  forEachMember([&](auto D, auto X1, auto X2, auto A2) {
    const ElementType d = decltype(D)::value, x1 = decltype(X1)::value, x2 = decltype(X2)::value,
                      a2 = decltype(A2)::value;
    for (const TileBlock& block : blocks)
      for (const float op : {1.0f, 0.5f, 0.7f})
        for (const bool inverted : {false, true}) {
          const int rows = block.width > 64 ? 64 : block.rows;
          Planes kernel(d, x1, x2, a2, rows), scalar(d, x1, x2, a2, rows);
          fillRandom(kernel, block.width, block.rows, rng);
          scalar.copyInputs(kernel);
          {
            DataStorageTest::ScalarForced scope(false);
            processPlanes<Op>(kernel, block, inverted, op);
          }
          {
            DataStorageTest::ScalarForced scope(true);
            processPlanes<Op>(scalar, block, inverted, op);
          }
          for (int r = 0; r < block.rows; ++r)
            for (int c = 0; c < block.width; ++c) {
              const int i = r * 64 + c;
              const std::string where = memberName(d, x1, x2, a2) + " width " + std::to_string(block.width) +
                                        " opacity " + std::to_string(op) + (inverted ? " inverted" : "") +
                                        " at " + std::to_string(i);
              const Expected e = expected(d, x1, x2, a2, kernel.x1.get(i), kernel.a1.get(i), kernel.x2.get(i),
                                          kernel.a2.get(i), op, inverted, blend);
              const double k = kernel.dst.get(i);
              if (!e.kept && !nearOracle(d, k, e.value, slack)) {
                ADD_FAILURE() << where << ": (" << kernel.x1.get(i) << ", " << kernel.a1.get(i) << ", "
                              << kernel.x2.get(i) << ", " << kernel.a2.get(i) << ") kernel " << k << ", formula "
                              << e.value;
                return;
              }
              const std::uint32_t kb = kernel.dst.bits(i), sb = scalar.dst.bits(i);
              if (kb == sb)
                continue;
              if (d == -3) {
                ASSERT_TRUE(kb == 0x80000000u && sb == 0u) << where << ": kernel " << k << ", scalar "
                                                           << scalar.dst.get(i);
                continue;
              }
              const double s = scalar.dst.get(i);
              ASSERT_EQ(k, s + (inverted ? 1 : -1)) << where;
              ASSERT_NEAR(e.scaled, std::min(k, s) + 0.5, slack * fullScale(d)) << where << ": kernel " << k
                                                                                 << ", scalar " << s;
              ++halves;
            }
        }
  });
  return halves;
}

} // namespace KernelPaths
