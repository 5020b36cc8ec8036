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
#include <functional>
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

// A result r of working type w in destination type d, as a double.
inline double intoDestination(ElementType d, ElementType w, double r, Path path)
{
  if (d == w)
    return d == -3 ? double(float(r)) : d == -2 ? double(std::uint16_t(r)) : double(std::uint8_t(r));
  if (w == -3)
    return toInteger(float(r), d == -1 ? 255 : 65535, path);
  if (d == -3)
    return double(float(r) * (w == -1 ? k255() : k65535()));
  if (d == -2)
    return std::uint16_t(r * 257.0); // from 8 bits
  return std::uint8_t((long(r) + 127) / 257); // from 16 bits, truncating
}

template<ElementType D, ElementType W>
element_t<D> intoDestination(double r, Path path)
{
  return element_t<D>(intoDestination(D, W, r, path));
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

template<class T>
constexpr ElementType codeOf()
{
  return std::is_same<T, std::uint8_t>::value ? -1 : std::is_same<T, std::uint16_t>::value ? -2 : -3;
}

// A random element of type t at element i of a buffer.
inline void writeRandomElement(ElementType t, void* base, std::size_t i, std::mt19937& rng)
{
  auto* p = static_cast<unsigned char*>(base);
  if (t == -1) {
    p[i] = randomElement<std::uint8_t>(rng);
  } else if (t == -2) {
    const std::uint16_t v = randomElement<std::uint16_t>(rng);
    std::memcpy(p + 2 * i, &v, 2);
  } else {
    const float v = randomElement<float>(rng);
    std::memcpy(p + 4 * i, &v, 4);
  }
}

// Element i of two buffers of type t holds the same value (sameElement).
inline bool sameElementAt(ElementType t, const void* x, const void* y, std::size_t i)
{
  if (t == -3) {
    float fx, fy;
    std::memcpy(&fx, static_cast<const unsigned char*>(x) + 4 * i, 4);
    std::memcpy(&fy, static_cast<const unsigned char*>(y) + 4 * i, 4);
    return sameElement(fx, fy);
  }
  return readElement(t, x, int(i)) == readElement(t, y, int(i));
}

// run(dst, a, b, block) computes one piece; expect(a, b) is the value an
// element of the piece must hold, in the destination's type.
using PieceRun = std::function<void(void* dst, const void* a, const void* b, const Orbel::DataStorage::TileBlock*)>;
using PieceExpect = std::function<double(double a, double b)>;

// One piece of a two-input computation over planes of random elements of
// types td, ta and tb (rows 64 apart; B `offset` bytes off its alignment;
// the destination is A when inPlace and the types allow): run must write
// expect(a, b) into every element of the piece and nothing elsewhere.
// Returns a description of the first fault, or an empty string. The codes
// are run-time values, so that a test of every member compiles the check
// once.
inline std::string checkTwoInputPiece(ElementType td, ElementType ta, ElementType tb, int width, int rows,
                                      std::size_t offset, bool inPlace, std::uint32_t seed, const PieceRun& run,
                                      const PieceExpect& expect, const char* what)
{
  using Orbel::DataStorage::elementSize;
  const int planeRows = width > 64 ? 64 : (rows > 0 ? rows : 1);
  const std::size_t n = std::size_t(planeRows) * 64;
  DataStorageTest::Buffer bufA(n * std::size_t(elementSize(ta)), 0), bufB(n * std::size_t(elementSize(tb)), offset),
      bufD(n * std::size_t(elementSize(td)), 0);
  unsigned char* a = bufA.data();
  unsigned char* b = bufB.data();
  unsigned char* d = bufD.data();
  std::mt19937 rng(seed);
  for (std::size_t i = 0; i < n; ++i) {
    writeRandomElement(ta, a, i, rng);
    writeRandomElement(tb, b, i, rng);
    writeRandomElement(td, d, i, rng);
  }
  const std::vector<unsigned char> a0(a, a + bufA.size());
  const std::vector<unsigned char> d0(d, d + bufD.size());
  const bool sameAsA = td == ta && inPlace;
  unsigned char* dst = sameAsA ? a : d;
  const Orbel::DataStorage::TileBlock block{width, rows};
  run(dst, a, b, &block);
  std::vector<unsigned char> want(std::size_t(elementSize(td)));
  for (std::size_t i = 0; i < n; ++i) {
    const bool inside = width > 64 ? (int(i) < width && rows > 0) : (int(i % 64) < width && int(i / 64) < rows);
    bool same;
    double expected;
    if (inside) {
      expected = expect(readElement(ta, a0.data(), int(i)), readElement(tb, b, int(i)));
      writeElement(td, want.data(), 0, expected);
      same = sameElementAt(td, dst + i * want.size(), want.data(), 0);
    } else {
      const unsigned char* kept = sameAsA ? a0.data() : d0.data();
      expected = readElement(td, kept, int(i));
      same = sameElementAt(td, dst, kept, i);
    }
    if (!same)
      return "element " + std::to_string(i) + ": A " + std::to_string(readElement(ta, a0.data(), int(i))) + ", B " +
             std::to_string(readElement(tb, b, int(i))) + " gives " + std::to_string(readElement(td, dst, int(i))) +
             " instead of " + std::to_string(expected) + " (" + what + ")";
  }
  if (!bufD.tailIntact() || !bufA.tailIntact())
    return std::string("written past the planes (") + what + ")";
  return {};
}

// The same with the element types as types: run(TD*, const TA*, const TB*,
// block) and expect(TA, TB) returning a TD.
template<class TD, class TA, class TB, class Run, class Expect>
std::string checkTwoInputPiece(int width, int rows, std::size_t offset, bool inPlace, std::uint32_t seed, Run run,
                               Expect expect, const char* what)
{
  return checkTwoInputPiece(
      codeOf<TD>(), codeOf<TA>(), codeOf<TB>(), width, rows, offset, inPlace, seed,
      [&](void* d, const void* a, const void* b, const Orbel::DataStorage::TileBlock* block) {
        run(static_cast<TD*>(d), static_cast<const TA*>(a), static_cast<const TB*>(b), block);
      },
      [&](double a, double b) { return double(expect(TA(a), TB(b))); }, what);
}

inline float floatFromBits(std::uint32_t b)
{
  float f;
  std::memcpy(&f, &b, 4);
  return f;
}

} // namespace BasicOpsOracle
