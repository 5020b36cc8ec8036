#pragma once
// A separable mode's two paths side by side: the operation's kernel against
// its own scalar loops (the forced-scalar switch) on seeded random rows of
// every instance, where they may differ only at exact halves, and every
// computed pixel against the double-precision formula with the mode's blend
// function B(X1, X2).

#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/processing/BaseDataProcessing.h"
#include "datastorage/simd/SeparableKernelSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace KernelPaths {

using namespace SeparableKernelTest;

// A mode's member of these codes (x1 and a1 share x1's code): the library's
// own instance of Op, so that a test runs the compiled code it ships and
// its program does not instantiate every member's loops again.
using MakeMember = BaseDataProcessing::ptr_t (*)(ElementType d, ElementType x1, ElementType x2, ElementType a2);

template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op>
BaseDataProcessing::ptr_t newMember(ElementType d, ElementType x1, ElementType x2, ElementType a2)
{
  BaseDataProcessing::ptr_t made;
  forEachMember([&](auto D, auto X1, auto X2, auto A2) {
    constexpr ElementType cd = decltype(D)::value, c1 = decltype(X1)::value, c2 = decltype(X2)::value,
                          ca = decltype(A2)::value;
    if (cd == d && c1 == x1 && c2 == x2 && ca == a2)
      made = BaseDataProcessing::ptr_t(new Op<cd, c1, c1, c2, ca>());
  });
  return made;
}

// The member of the planes' codes over one block, by the path the
// forced-scalar switch leaves it.
void processPlanes(MakeMember make, Planes& p, const TileBlock& block, bool inverted, float opacity);

template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op>
void processPlanes(Planes& p, const TileBlock& block, bool inverted, float opacity)
{
  processPlanes(&newMember<Op>, p, block, inverted, opacity);
}

inline bool simdAvailable()
{
  DataStorageTest::ScalarForced scope(false);
  return cpuSimdLevel() > 0;
}

// A mode's B(X1, X2) in double precision.
using BlendFunction = std::function<double(double, double)>;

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
int expectKernelMatchesScalarLoops(MakeMember make, const BlendFunction& blend, unsigned seed, double slack);

template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op, class Blend>
int expectKernelMatchesScalarLoops(Blend blend, unsigned seed, double slack = 3e-6)
{
  return expectKernelMatchesScalarLoops(&newMember<Op>, BlendFunction(blend), seed, slack);
}

} // namespace KernelPaths
