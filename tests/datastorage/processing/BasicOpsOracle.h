#pragma once
// An oracle for the multiply and inverted-multiply members, written from
// their definitions in double precision and plain integers, independent of
// the operations' code: inputs brought into the working type (an 8-bit
// value into 16 bits as v x 257, a float into 8 or 16 bits by one of the two
// roundings), the product rounded to nearest, the result brought into the
// destination's type. Floats become integers either as the scalar loops do
// it (single-precision v x full + 0.5, floored) or as the kernels do
// (v x full to nearest, ties to even), saturated to 0..full, NaN giving 0.
//
// Also: typed access to element buffers for the table-driven tests.

#include "datastorage/ElementType.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace BasicOpsOracle {

using Orbel::DataStorage::ElementType;
using Orbel::DataStorage::element_t;

enum class Path
{
  Scalar,
  Kernel
};

inline const char* pathName(Path p)
{
  return p == Path::Scalar ? "scalar loop" : "kernel";
}

inline int toInteger(float v, int full, Path path)
{
  const float p = v * float(full);
  const double r = path == Path::Kernel ? std::nearbyint(double(p)) : std::floor(double(p + 0.5f));
  if (std::isnan(r) || r < 0)
    return 0;
  return r > full ? full : int(r);
}

// The floats nearest 1/255 and 1/65535.
inline float k255()
{
  return float(1.0 / 255.0);
}
inline float k65535()
{
  return float(1.0 / 65535.0);
}

// 16-bit when either input is 16-bit, float when both are float, else 8-bit.
constexpr ElementType domainOf(ElementType a, ElementType b)
{
  return (a == -2 || b == -2) ? -2 : (a == -3 && b == -3) ? -3 : -1;
}

template<ElementType W, ElementType T>
double intoDomain(element_t<T> v, Path path)
{
  if constexpr (W == -3)
    return double(v);
  else if constexpr (T == -3)
    return toInteger(v, W == -1 ? 255 : 65535, path);
  else if constexpr (W == -2 && T == -1)
    return double(v) * 257.0;
  else
    return double(v);
}

template<ElementType W>
double product(double x, double y)
{
  if constexpr (W == -1)
    return double(std::llround(x * y / 255.0));
  else if constexpr (W == -2)
    return double(std::llround(x * y / 65535.0));
  else
    return double(float(x) * float(y));
}

template<ElementType D, ElementType W>
element_t<D> intoDestination(double r, Path path)
{
  if constexpr (D == W)
    return element_t<D>(r);
  else if constexpr (W == -3)
    return element_t<D>(toInteger(float(r), D == -1 ? 255 : 65535, path));
  else if constexpr (D == -3)
    return float(r) * (W == -1 ? k255() : k65535());
  else if constexpr (D == -2)
    return std::uint16_t(r * 257.0); // from 8 bits
  else
    return std::uint8_t((long(r) + 127) / 257); // from 16 bits, truncating
}

template<ElementType D, ElementType A, ElementType B>
element_t<D> multiply(element_t<A> a, element_t<B> b, Path path)
{
  constexpr ElementType W = domainOf(A, B);
  return intoDestination<D, W>(product<W>(intoDomain<W, A>(a, path), intoDomain<W, B>(b, path)), path);
}

// The complement of B: the scalar loops take it in B's own type and convert,
// the kernels convert and take it in the working type.
template<ElementType D, ElementType A, ElementType B>
element_t<D> invertMultiply(element_t<A> a, element_t<B> b, Path path)
{
  constexpr ElementType W = domainOf(A, B);
  double complement;
  if (path == Path::Scalar) {
    element_t<B> c;
    if constexpr (B == -3)
      c = 1.0f - b;
    else
      c = element_t<B>((B == -1 ? 255 : 65535) - b);
    complement = intoDomain<W, B>(c, path);
  } else {
    const double x = intoDomain<W, B>(b, path);
    complement = W == -3 ? double(1.0f - float(x)) : (W == -1 ? 255.0 : 65535.0) - x;
  }
  return intoDestination<D, W>(product<W>(intoDomain<W, A>(a, path), complement), path);
}

// Equal bits, or both NaN (which NaN a product passes on is not specified).
template<class T>
bool sameElement(T x, T y)
{
  if constexpr (std::is_same<T, float>::value) {
    if (std::isnan(x) && std::isnan(y))
      return true;
    std::uint32_t bx, by;
    std::memcpy(&bx, &x, 4);
    std::memcpy(&by, &y, 4);
    return bx == by;
  } else {
    return x == y;
  }
}

// f(integral_constant<D>, integral_constant<A>, integral_constant<B>) for
// each of the 27 members.
template<class F>
void forEachMember(F&& f)
{
  auto forB = [&](auto d, auto a) {
    f(d, a, std::integral_constant<int, -1>{});
    f(d, a, std::integral_constant<int, -2>{});
    f(d, a, std::integral_constant<int, -3>{});
  };
  auto forA = [&](auto d) {
    forB(d, std::integral_constant<int, -1>{});
    forB(d, std::integral_constant<int, -2>{});
    forB(d, std::integral_constant<int, -3>{});
  };
  forA(std::integral_constant<int, -1>{});
  forA(std::integral_constant<int, -2>{});
  forA(std::integral_constant<int, -3>{});
}

// One element of a buffer of the given type, as a double.
inline double readElement(ElementType type, const void* base, int i)
{
  const auto* p = static_cast<const unsigned char*>(base);
  if (type == -1)
    return p[i];
  if (type == -2) {
    std::uint16_t v;
    std::memcpy(&v, p + 2 * i, 2);
    return v;
  }
  float f;
  std::memcpy(&f, p + 4 * i, 4);
  return f;
}

inline void writeElement(ElementType type, void* base, int i, double v)
{
  auto* p = static_cast<unsigned char*>(base);
  if (type == -1) {
    p[i] = std::uint8_t(v);
  } else if (type == -2) {
    const std::uint16_t x = std::uint16_t(v);
    std::memcpy(p + 2 * i, &x, 2);
  } else {
    const float f = float(v);
    std::memcpy(p + 4 * i, &f, 4);
  }
}

inline float floatFromBits(std::uint32_t b)
{
  float f;
  std::memcpy(&f, &b, 4);
  return f;
}

} // namespace BasicOpsOracle
