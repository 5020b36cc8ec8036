#pragma once
// An oracle for the three interpolation families, written from their
// definitions in plain integers and double precision (single precision only
// where the definition is a chain of single-precision steps), independent of
// the kernels' code; and the means to call any member by its codes on plain
// buffers, on either path.
//
// Conversions: 8 into 16 bits v x 257, 16 into 8 bits (v + 127) / 257
// truncated, integers into float by the product with the float nearest
// 1/255 or 1/65535, floats into integers as the scalar loops do it
// (single-precision v x full + 0.5, floored) or as the kernels do (v x full
// to nearest, ties to even), saturated, NaN giving 0 (BasicOpsOracle).

#include "datastorage/ElementCodes.h"
#include "datastorage/processing/BasicOpsOracle.h"
#include "datastorage/simd/LerpConstFn.h"
#include "datastorage/simd/LerpMaskFn.h"
#include "datastorage/simd/LerpMaskOpacityFn.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace LerpOracle {

using BasicOpsOracle::Path;
using Orbel::DataStorage::ElementType;
using Orbel::DataStorage::element_t;
using Orbel::DataStorage::TileBlock;

enum class Family
{
  Mask,       // LerpMaskFn <D, A, B, M>
  Const,      // LerpConstFn <D, A, B, W>
  MaskOpacity // LerpMaskOpacityFn <D, A, B, M>
};

inline const char* familyName(Family f)
{
  return f == Family::Mask ? "LerpMaskFn" : f == Family::Const ? "LerpConstFn" : "LerpMaskOpacityFn";
}

constexpr int fullScale(ElementType t)
{
  return t == -1 ? 255 : 65535;
}

// 16-bit when any is 16-bit, float when all are float, else 8-bit.
constexpr ElementType precisionOf(ElementType a, ElementType b)
{
  return (a == -2 || b == -2) ? -2 : (a == -3 && b == -3) ? -3 : -1;
}
constexpr ElementType precisionOf(ElementType a, ElementType b, ElementType m)
{
  return (a == -2 || b == -2 || m == -2) ? -2 : (a == -3 && b == -3 && m == -3) ? -3 : -1;
}

// A value of type `from` (as a double) in type `to`. The oracle takes the
// codes at run time, so that a test of every member compiles it once; the
// templates below are the same steps for tests that hold the codes as types.
inline double convert(ElementType to, ElementType from, double v, Path path)
{
  if (to == from)
    return v;
  if (from == -3)
    return BasicOpsOracle::toInteger(float(v), fullScale(to), path);
  if (to == -3)
    return double(float(v) * (from == -1 ? BasicOpsOracle::k255() : BasicOpsOracle::k65535()));
  if (to == -2)
    return v * 257.0;
  return std::floor((v + 127.0) / 257.0);
}

template<ElementType To, ElementType From>
double convert(double v, Path path)
{
  return convert(To, From, v, path);
}

// The interpolation step in precision p: b x m + a x (full - m) over full,
// rounded to nearest (full scale is odd: no ties), or the single-precision
// chain b x m + (1 - m) x a.
inline double interpolate(ElementType p, double a, double b, double m)
{
  if (p == -3) {
    const float fa = float(a), fb = float(b), fm = float(m);
    const float bm = fb * fm;
    const float one = 1.0f - fm;
    const float am = one * fa;
    return double(bm + am);
  }
  const double full = fullScale(p);
  return std::floor((b * m + a * (full - m)) / full + 0.5);
}

template<ElementType P>
double interpolate(double a, double b, double m)
{
  return interpolate(P, a, b, m);
}

// w x m read as fractions of full scale, rounded to nearest; in float one
// single-precision product.
inline double weightTimesMask(ElementType p, double w, double m)
{
  if (p == -3)
    return double(float(m) * float(w));
  return std::floor(w * m / fullScale(p) + 0.5);
}

template<ElementType P>
double weightTimesMask(double w, double m)
{
  return weightTimesMask(P, w, m);
}

template<ElementType X>
using scalar_t = element_t<X>;

// The parameter type of a member: the weight w (LerpConstFn: W's element;
// LerpMaskOpacityFn: the working precision's element); unused for LerpMaskFn.
template<Family F, ElementType A, ElementType B, ElementType X>
struct Weight
{
  using type = std::conditional_t<F == Family::Const, element_t<X>, element_t<precisionOf(A, B, X)>>;
};

template<class T>
T weightOf(double w)
{
  if constexpr (std::is_same<T, float>::value)
    return float(w);
  else
    return T(w);
}

// w as an element of type t holds it.
inline double weightIn(ElementType t, double w)
{
  return t == -3 ? double(float(w)) : t == -2 ? double(std::uint16_t(w)) : double(std::uint8_t(w));
}

// The expected element of member <d, a, b, x> of family f on one path.
inline double expected(Family f, ElementType d, ElementType ta, ElementType tb, ElementType tx, Path path, double w,
                       double a, double b, double x)
{
  if (f == Family::MaskOpacity) {
    const ElementType p = precisionOf(ta, tb, tx);
    const double c = weightTimesMask(p, weightIn(p, w), convert(p, tx, x, path));
    return convert(d, p, interpolate(p, convert(p, ta, a, path), convert(p, tb, b, path), c), path);
  }
  const ElementType p = precisionOf(ta, tb);
  // LerpConstFn: the weight w of type x, as a mask element of that value.
  const double m = f == Family::Const ? weightIn(tx, w) : x;
  return convert(d, p, interpolate(p, convert(p, ta, a, path), convert(p, tb, b, path), convert(p, tx, m, path)),
                 path);
}

template<Family F, ElementType D, ElementType A, ElementType B, ElementType X>
double expected(Path path, double w, double a, double b, double x)
{
  return expected(F, D, A, B, X, path, w, a, b, x);
}

// Member <D, A, B, X> of the family on one path; x is the mask (unused by
// LerpConstFn, whose weight type is X).
template<Family F, ElementType D, ElementType A, ElementType B, ElementType X>
void run(Path path, const TileBlock* block, double w, void* d, const void* a, const void* b, const void* x)
{
  using namespace Orbel::DataStorage::Simd;
  auto* dd = static_cast<element_t<D>*>(d);
  const auto* aa = static_cast<const element_t<A>*>(a);
  const auto* bb = static_cast<const element_t<B>*>(b);
  const auto* xx = static_cast<const element_t<X>*>(x);
  const bool kernel = path == Path::Kernel;
  if constexpr (F == Family::Mask) {
    if (kernel)
      LerpMaskFn::apply<D, A, B, X>(block, dd, aa, bb, xx);
    else
      LerpMaskFn::scalar<D, A, B, X>(block, dd, aa, bb, xx);
  } else if constexpr (F == Family::Const) {
    const auto wx = weightOf<element_t<X>>(w);
    if (kernel)
      LerpConstFn::apply<D, A, B, X>(block, wx, dd, aa, bb);
    else
      LerpConstFn::scalar<D, A, B, X>(block, wx, dd, aa, bb);
  } else {
    const auto wx = weightOf<typename Weight<F, A, B, X>::type>(w);
    if (kernel)
      LerpMaskOpacityFn::apply<D, A, B, X>(block, wx, dd, aa, bb, xx);
    else
      LerpMaskOpacityFn::scalar<D, A, B, X>(block, wx, dd, aa, bb, xx);
  }
}

// f(code<D>, code<A>, code<B>, code<X>) for every member of the family.
template<Family F, class Fn>
void forEachMember(Fn&& f)
{
  DataStorageTest::forEachCodes<4>([&](auto d, auto a, auto b, auto x) {
    if constexpr (F != Family::Const ||
                  Orbel::DataStorage::Simd::LerpConstFn::exists<decltype(a)::value, decltype(b)::value,
                                                                decltype(x)::value>())
      f(d, a, b, x);
  });
}

// Runs the member of family F whose codes are given, on one path; false
// when the family has no such member.
template<Family F>
bool runByCodes(const ElementType codes[4], Path path, const TileBlock* block, double w, void* d, const void* a,
                const void* b, const void* x)
{
  bool found = false;
  forEachMember<F>([&](auto dc, auto ac, auto bc, auto xc) {
    constexpr ElementType D = decltype(dc)::value, A = decltype(ac)::value, B = decltype(bc)::value,
                          X = decltype(xc)::value;
    if (codes[0] == D && codes[1] == A && codes[2] == B && codes[3] == X) {
      run<F, D, A, B, X>(path, block, w, d, a, b, x);
      found = true;
    }
  });
  return found;
}

// The float whose single-precision product with `full` is exactly k + 0.5
// (a rounding tie), searched next to (k + 0.5) / full; NaN if none is near.
inline float exactTie(int k, int full)
{
  for (float dir : {2.0f, -2.0f}) {
    float v = float((k + 0.5) / full);
    for (int step = 0; step < 8; ++step, v = std::nextafter(v, dir))
      if (v * float(full) == float(k) + 0.5f)
        return v;
  }
  return std::nanf("");
}

} // namespace LerpOracle
