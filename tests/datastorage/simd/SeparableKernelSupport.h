#pragma once
// Helpers of the separable blend-mode kernel tests: planes of any element
// type with rows 64 elements apart, a call of a mode's kernel member chosen
// by run-time codes, and an oracle of the compositing formula in double
// precision written from its definition, the mode giving only its blend
// function B(X1, X2).

#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/ElementCodes.h"
#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <utility>

namespace SeparableKernelTest {

using namespace Orbel::DataStorage;

constexpr ElementType kCodes[] = {-1, -2, -3};

inline const char* typeName(ElementType t)
{
  return t == -1 ? "u8" : t == -2 ? "u16" : "f32";
}

// "u8 <- u16, u8, f32": a member by its destination, x1 (and a1), x2 and a2.
inline std::string memberName(ElementType d, ElementType x1, ElementType x2, ElementType a2)
{
  return std::string(typeName(d)) + " <- " + typeName(x1) + ", " + typeName(x2) + ", " + typeName(a2);
}

inline double fullScale(ElementType t)
{
  return t == -1 ? 255.0 : t == -2 ? 65535.0 : 1.0;
}

// A plane of `rows` rows 64 elements apart, starting `offset` bytes past a
// 64-byte boundary; samples are set and read as raw values (0..255,
// 0..65535, or the float).
class Plane
{
public:
  Plane(ElementType type, int rows, std::size_t offset = 0, unsigned char fill = 0xA5)
    : type_(type), rows_(rows), buffer_(std::size_t(rows) * 64 * std::size_t(elementSize(type)), offset, fill)
  {
  }

  ElementType type() const { return type_; }
  int rows() const { return rows_; }
  void* data() { return buffer_.data(); }
  const void* data() const { return const_cast<DataStorageTest::Buffer&>(buffer_).data(); }
  bool tailIntact() const { return buffer_.tailIntact(); }

  // Element i of the plane counted from its start (row r, column c is
  // r * 64 + c).
  double get(int i) const
  {
    const unsigned char* p = static_cast<const unsigned char*>(data()) + std::size_t(i) * std::size_t(elementSize(type_));
    if (type_ == -1)
      return *p;
    if (type_ == -2) {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    float v;
    std::memcpy(&v, p, 4);
    return v;
  }
  std::uint32_t bits(int i) const
  {
    std::uint32_t v = 0;
    std::memcpy(&v, static_cast<const unsigned char*>(data()) + std::size_t(i) * std::size_t(elementSize(type_)),
                std::size_t(elementSize(type_)));
    return v;
  }
  void set(int i, double v)
  {
    unsigned char* p = static_cast<unsigned char*>(data()) + std::size_t(i) * std::size_t(elementSize(type_));
    if (type_ == -1) {
      *p = std::uint8_t(v);
    } else if (type_ == -2) {
      const std::uint16_t w = std::uint16_t(v);
      std::memcpy(p, &w, 2);
    } else {
      const float f = float(v);
      std::memcpy(p, &f, 4);
    }
  }
  void copyFrom(const Plane& o) { std::memcpy(data(), o.data(), buffer_.size()); }

private:
  ElementType type_;
  int rows_;
  mutable DataStorageTest::Buffer buffer_;
};

// f(D, X1, X2, A2) for the 81 members, each code an integral_constant.
template<class F>
void forEachMember(F f)
{
  DataStorageTest::forEachCodes<4>(f);
}

// f(d, x1, x2, a2) for the 81 members by run-time codes, in the order of
// forEachMember: for checks that need no code at compile time, which are
// then compiled once instead of once per member.
template<class F>
void forEachMemberCode(F f)
{
  DataStorageTest::forEachCodeValue<4>(f);
}

// Fn::apply of the member of these codes (x1 and a1 share x1's code).
template<class Fn>
void applyMember(ElementType d, ElementType x1, ElementType x2, ElementType a2, const TileBlock& block,
                 bool inverted, void* dst, const void* px1, const void* pa1, float opacity, const void* px2,
                 const void* pa2)
{
  bool called = false;
  forEachMember([&](auto D, auto X1, auto X2, auto A2) {
    constexpr ElementType cd = decltype(D)::value, c1 = decltype(X1)::value, c2 = decltype(X2)::value,
                          ca = decltype(A2)::value;
    if (cd != d || c1 != x1 || c2 != x2 || ca != a2)
      return;
    Fn::template apply<cd, c1, c1, c2, ca>(&block, inverted, static_cast<element_t<cd>*>(dst),
                                            static_cast<const element_t<c1>*>(px1),
                                            static_cast<const element_t<c1>*>(pa1), opacity,
                                            static_cast<const element_t<c2>*>(px2),
                                            static_cast<const element_t<ca>*>(pa2));
    called = true;
  });
  ASSERT_TRUE(called) << "no member for these codes";
}

// The five planes of one member.
struct Planes
{
  Planes(ElementType d, ElementType x1t, ElementType x2t, ElementType a2t, int rows, std::size_t offset = 0)
    : dst(d, rows, offset), x1(x1t, rows, offset), a1(x1t, rows, offset), x2(x2t, rows, offset),
      a2(a2t, rows, offset)
  {
  }
  template<class Fn>
  void apply(const TileBlock& block, bool inverted, float opacity)
  {
    applyMember<Fn>(dst.type(), x1.type(), x2.type(), a2.type(), block, inverted, dst.data(), x1.data(), a1.data(),
                    opacity, x2.data(), a2.data());
  }
  // The four inputs of planes of the same codes and rows.
  void copyInputs(const Planes& o)
  {
    x1.copyFrom(o.x1);
    a1.copyFrom(o.a1);
    x2.copyFrom(o.x2);
    a2.copyFrom(o.a2);
  }
  Plane dst, x1, a1, x2, a2;
};

// ---- Random inputs ----

inline double randomColour(ElementType t, std::mt19937& rng)
{
  if (t != -3)
    return double(rng() % (unsigned(fullScale(t)) + 1));
  const unsigned k = rng() % 10;
  if (k == 0)
    return 0.0;
  if (k == 1)
    return 1.0;
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
}

// A quarter each of 0, full scale and two of anything between.
inline double randomAlpha(ElementType t, std::mt19937& rng)
{
  const unsigned k = rng() % 4;
  if (k == 0)
    return 0.0;
  if (k == 1)
    return fullScale(t);
  return randomColour(t, rng);
}

// Random inputs over width x rows. One group in eight has both alphas 0 in
// all 16 pixels (an all-transparent group), one in eight no base alpha of 0
// and one in eight only base alphas of 0 (the blend alphas as they come):
// the kernels take each kind of group its own way.
inline void fillRandom(Planes& p, int width, int rows, std::mt19937& rng)
{
  for (int r = 0; r < rows; ++r)
    for (int g = 0; g < width; g += 16) {
      const unsigned kind = rng() % 8;
      const bool clear = kind == 0, covered = kind == 1, bare = kind == 2;
      for (int i = r * 64 + g; i < r * 64 + g + 16; ++i) {
        p.x1.set(i, randomColour(p.x1.type(), rng));
        p.x2.set(i, randomColour(p.x2.type(), rng));
        double a1 = clear || bare ? 0.0 : randomAlpha(p.a1.type(), rng);
        while (covered && a1 == 0.0)
          a1 = randomAlpha(p.a1.type(), rng);
        p.a1.set(i, a1);
        p.a2.set(i, clear ? 0.0 : randomAlpha(p.a2.type(), rng));
      }
    }
}

// ---- The oracle ----

// A sample as a fraction of full scale, in double precision.
inline double unitOf(ElementType t, double v)
{
  return v / fullScale(t);
}

// The float nearest v x full, rounded to nearest even and limited to the
// destination's range (NaN gives 0): how a float kept in an integer
// destination is stored.
inline double roundedInto(float v, ElementType dst)
{
  const float full = float(fullScale(dst));
  const float p = v * full;
  if (!(p > 0.0f))
    return 0.0;
  if (p >= full)
    return full;
  return std::nearbyint(double(p));
}

// What a pixel whose union alpha is 0 stores: x1 in the destination's type
// (under the flag: the complemented sample converted, then complemented).
inline double keptValue(ElementType dst, ElementType x1t, double v, bool inverted)
{
  const double full = fullScale(dst);
  const double c = inverted ? (x1t == -3 ? double(1.0f - float(v)) : fullScale(x1t) - v) : v;
  double k;
  if (dst == -3) {
    // The unit value, by the single-precision reciprocals.
    const float u = x1t == -1   ? float(c) * (1.0f / 255.0f)
                    : x1t == -2 ? float(c) * (1.0f / 65535.0f)
                                : float(c);
    return inverted ? double(1.0f - u) : double(u);
  }
  if (x1t == -3)
    k = roundedInto(float(c), dst);
  else if (x1t == dst)
    k = c;
  else if (x1t == -1)
    k = c * 257.0; // 8 bits into 16
  else
    k = std::floor((c + 127.0) / 257.0); // 16 bits into 8
  return inverted ? full - k : k;
}

struct Expected
{
  bool kept;     // exact: the kept value
  double value;  // kept: the stored value; else the unrounded result in the destination's scale
  double scaled; // the unrounded value in the destination's scale, kept or not
};

// Raw samples x1, a1, x2, a2 of a pixel; blend(X1, X2) is the mode's B.
template<class Blend>
Expected expected(ElementType dst, ElementType x1t, ElementType x2t, ElementType a2t, double x1, double a1,
                  double x2, double a2, double opacity, bool inverted, Blend blend)
{
  const double A1 = unitOf(x1t, a1);
  const double A2p = unitOf(a2t, a2) * opacity;
  const double F = A1 + A2p - A1 * A2p;
  const double full = fullScale(dst);
  if (F == 0.0) {
    // Only a float x1 into an integer destination is rounded.
    const double scaled = x1t == -3 && dst != -3
                              ? (inverted ? full - double(1.0f - float(x1)) * full : x1 * full)
                              : keptValue(dst, x1t, x1, inverted);
    return {true, keptValue(dst, x1t, x1, inverted), scaled};
  }
  double X1 = unitOf(x1t, x1), X2 = unitOf(x2t, x2);
  if (inverted) {
    X1 = 1.0 - X1;
    X2 = 1.0 - X2;
  }
  const double N = (1.0 - A1) * X2 * A2p + (1.0 - A2p) * X1 * A1 + A1 * A2p * blend(X1, X2);
  const double q = std::min(N / F, 1.0);
  const double scaled = inverted ? full - q * full : q * full;
  return {false, scaled, scaled};
}

// Whether a stored computed value is the oracle's: an integer destination
// holds the nearest integer (either neighbour within `slack` of a half), a
// float one the value within `slack`.
inline bool nearOracle(ElementType dst, double stored, double oracle, double slack)
{
  if (dst == -3)
    return std::fabs(stored - oracle) <= slack;
  return std::fabs(stored - oracle) <= 0.5 + slack * fullScale(dst);
}

} // namespace SeparableKernelTest
