#pragma once
// An oracle for the normal blend's compositing members (BlendAlphaFn,
// BlendAlphaOpacityFn, BlendConstAlphaFn), written from the definition in
// single-precision steps in the stated order, independent of the kernels'
// code, for each path's rules: the scalar twin divides and converts with
// +0.5 and truncation; the kernel writes full scale wherever the numerator
// is not below the union (NaN included) and rounds ties to even. Both keep
// x1 where the union is 0 and saturate floats into integers (NaN 0).
// Also the means to run any member by its codes on either path.

#include "datastorage/simd/BlendAlphaFn.h"
#include "datastorage/simd/BlendAlphaOpacityFn.h"
#include "datastorage/simd/BlendConstAlphaFn.h"
#include "datastorage/simd/LerpOracle.h"

#include <type_traits>

namespace BlendOracle {

using BasicOpsOracle::Path;
using LerpOracle::convert;
using Orbel::DataStorage::ElementType;
using Orbel::DataStorage::element_t;
using Orbel::DataStorage::TileBlock;

enum class Family
{
  Alpha,        // BlendAlphaFn: t = a2
  AlphaOpacity, // BlendAlphaOpacityFn: t = a2 x p
  ConstAlpha    // BlendConstAlphaFn: t = p
};

inline const char* familyName(Family f)
{
  return f == Family::Alpha ? "BlendAlphaFn" : f == Family::AlphaOpacity ? "BlendAlphaOpacityFn" : "BlendConstAlphaFn";
}

// The element of member <D, X1, X1, X2, A2> of family F on one path; p is
// the opacity or the constant top alpha.
template<ElementType D, ElementType X1, ElementType X2, ElementType A2>
double expected(Family fam, Path path, float p, double x1, double a1, double x2, double a2)
{
  const float alpha1 = float(convert<-3, X1>(a1, path));
  float t = p;
  if (fam != Family::ConstAlpha) {
    t = float(convert<-3, A2>(a2, path));
    if (fam == Family::AlphaOpacity)
      t = t * p;
  }
  const float sum = alpha1 + t;
  const float both = alpha1 * t;
  const float f = sum - both;
  if (f == 0.0f)
    return convert<D, X1>(x1, path);
  const float base = alpha1 * float(convert<-3, X1>(x1, path));
  const float kept = (1.0f - t) * base;
  const float top = float(convert<-3, X2>(x2, path)) * t;
  const float n = kept + top;
  if (path == Path::Kernel)
    return convert<D, -3>(n < f ? double(n / f) : 1.0, path);
  return convert<D, -3>(double(n / f), path);
}

// Runs member <D, X1, X1, X2, A2> of family F on one path.
template<ElementType D, ElementType X1, ElementType X2, ElementType A2>
void run(Family fam, Path path, const TileBlock* block, float p, void* d, const void* x1, const void* a1,
         const void* x2, const void* a2)
{
  using namespace Orbel::DataStorage::Simd;
  auto* dd = static_cast<element_t<D>*>(d);
  const auto* c1 = static_cast<const element_t<X1>*>(x1);
  const auto* al1 = static_cast<const element_t<X1>*>(a1);
  const auto* c2 = static_cast<const element_t<X2>*>(x2);
  const auto* al2 = static_cast<const element_t<A2>*>(a2);
  const bool kernel = path == Path::Kernel;
  switch (fam) {
  case Family::Alpha:
    if (kernel)
      BlendAlphaFn::apply<D, X1, X1, X2, A2>(block, dd, c1, al1, c2, al2);
    else
      BlendAlphaFn::scalar<D, X1, X1, X2, A2>(block, dd, c1, al1, c2, al2);
    break;
  case Family::AlphaOpacity:
    if (kernel)
      BlendAlphaOpacityFn::apply<D, X1, X1, X2, A2>(block, dd, c1, al1, c2, al2, p);
    else
      BlendAlphaOpacityFn::scalar<D, X1, X1, X2, A2>(block, dd, c1, al1, c2, al2, p);
    break;
  case Family::ConstAlpha:
    if (kernel)
      BlendConstAlphaFn::apply<D, X1, X1, X2, A2>(block, p, dd, c1, al1, c2, al2);
    else
      BlendConstAlphaFn::scalar<D, X1, X1, X2, A2>(block, p, dd, c1, al1, c2, al2);
    break;
  }
}

// f(code<D>, code<X1>, code<X2>, code<A2>) for the 81 tuples.
template<class Fn>
void forEachTuple(Fn&& f)
{
  DataStorageTest::forEachCodes<4>(f);
}

// Calls f.template operator()<D, X1, X2, A2>() through a generic lambda for
// the tuple with these codes.
template<class Fn>
void withTuple(const ElementType codes[4], Fn&& f)
{
  forEachTuple([&](auto d, auto x1, auto x2, auto a2) {
    if (codes[0] == decltype(d)::value && codes[1] == decltype(x1)::value && codes[2] == decltype(x2)::value &&
        codes[3] == decltype(a2)::value)
      f(d, x1, x2, a2);
  });
}

} // namespace BlendOracle
