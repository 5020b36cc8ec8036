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
// Also: random elements with every edge, a checker of one piece of a
// two-input computation, typed access to element buffers for table tests.

#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/ElementCodes.h"
#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>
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
  DataStorageTest::forEachCodes<3>(f);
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

// Random elements with the edges of each type mixed in. Floats: fractions
// k/255 and k/65535 and their neighbours, exact halves of both scales (the
// rounding ties), and out-of-range values that must saturate.
template<class T>
T randomElement(std::mt19937& rng);

template<>
inline std::uint8_t randomElement<std::uint8_t>(std::mt19937& rng)
{
  static const std::uint8_t edges[] = {0, 1, 127, 128, 129, 254, 255};
  return rng() % 4 == 0 ? edges[rng() % 7] : std::uint8_t(rng());
}

template<>
inline std::uint16_t randomElement<std::uint16_t>(std::mt19937& rng)
{
  static const std::uint16_t edges[] = {0, 1, 128, 129, 130, 257, 32767, 32768, 65407, 65408, 65534, 65535};
  return rng() % 4 == 0 ? edges[rng() % 12] : std::uint16_t(rng());
}

template<>
inline float randomElement<float>(std::mt19937& rng)
{
  switch (rng() % 8) {
  case 0:
    return float((rng() % 256) / 255.0);
  case 1:
    return float((rng() % 255 + 0.5) / 255.0); // a tie when the product is exact
  case 2:
    return float((rng() % 65535 + 0.5) / 65535.0);
  case 3: {
    const float f = float((rng() % 256) / 255.0);
    return rng() % 2 ? std::nextafter(f, 0.0f) : std::nextafter(f, 2.0f);
  }
  case 4: {
    static const float odd[] = {0.0f, -0.0f, 1.0f, 0.5f, 1.5f, -0.1f, 2.0f, std::nanf(""),
                                std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    return odd[rng() % 10];
  }
  default:
    return float(rng() % 1000001) / 1000000.0f;
  }
}

// One piece of a two-input computation over planes of random elements
// (rows 64 apart; B `offset` bytes off its alignment; the destination is A
// when inPlace and the types allow): run(dst, a, b, block) must write
// expect(a, b) into every element of the piece and nothing elsewhere.
// Returns a description of the first fault, or an empty string.
template<class TD, class TA, class TB, class Run, class Expect>
std::string checkTwoInputPiece(int width, int rows, std::size_t offset, bool inPlace, std::uint32_t seed, Run run,
                               Expect expect, const char* what)
{
  const int planeRows = width > 64 ? 64 : (rows > 0 ? rows : 1);
  const std::size_t n = std::size_t(planeRows) * 64;
  DataStorageTest::Buffer bufA(n * sizeof(TA), 0), bufB(n * sizeof(TB), offset), bufD(n * sizeof(TD), 0);
  auto* a = reinterpret_cast<TA*>(bufA.data());
  auto* b = reinterpret_cast<TB*>(bufB.data());
  auto* d = reinterpret_cast<TD*>(bufD.data());
  std::mt19937 rng(seed);
  for (std::size_t i = 0; i < n; ++i) {
    a[i] = randomElement<TA>(rng);
    b[i] = randomElement<TB>(rng);
    d[i] = randomElement<TD>(rng);
  }
  const std::vector<TA> a0(a, a + n);
  const std::vector<TD> d0(d, d + n);
  TD* dst = d;
  bool sameAsA = false;
  if constexpr (std::is_same<TD, TA>::value) {
    if (inPlace) {
      dst = a;
      sameAsA = true;
    }
  }
  const Orbel::DataStorage::TileBlock block{width, rows};
  run(dst, a, b, &block);
  for (std::size_t i = 0; i < n; ++i) {
    const bool inside = width > 64 ? (int(i) < width && rows > 0) : (int(i % 64) < width && int(i / 64) < rows);
    TD expected;
    if (inside)
      expected = expect(a0[i], b[i]);
    else if constexpr (std::is_same<TD, TA>::value)
      expected = sameAsA ? a0[i] : d0[i];
    else
      expected = d0[i];
    if (!sameElement(dst[i], expected))
      return "element " + std::to_string(i) + ": A " + std::to_string(double(a0[i])) + ", B " +
             std::to_string(double(b[i])) + " gives " + std::to_string(double(dst[i])) + " instead of " +
             std::to_string(double(expected)) + " (" + what + ")";
  }
  if (!bufD.tailIntact() || !bufA.tailIntact())
    return std::string("written past the planes (") + what + ")";
  return {};
}

inline float floatFromBits(std::uint32_t b)
{
  float f;
  std::memcpy(&f, &b, 4);
  return f;
}

} // namespace BasicOpsOracle
