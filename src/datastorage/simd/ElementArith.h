#pragma once
// The arithmetic of every pixel operation, written once: the building blocks
// (conversions between 8-bit, 16-bit and float elements, the integer products)
// and one traits struct per element type that formulas are written in.
//
// The same traits exist for the 16-element lane groups of the SSE2 kernels
// (LaneArith.h), so a formula written as a template over ElementArith serves
// the scalar loop and its kernel alike. The two differ only where a float
// becomes an integer: scalar loops add 0.5 and truncate (F8, F16), kernels
// round to nearest with ties to even (R8, R16). Both saturate to 0..full
// scale, NaN giving 0, so a value never wraps.

#include "datastorage/ConvertSamples.h"
#include "datastorage/ElementType.h"

#include <emmintrin.h>

#include <cstdint>

namespace Orbel {
namespace DataStorage {

namespace Arith {

// Integers enter float by a multiplication with these, never by a division:
// full scale then gives exactly 1.0 (bit patterns 0x3B808081, 0x37800080).
constexpr float f255 = Samples::kU8ToFloat;
constexpr float f65535 = Samples::kU16ToFloat;

// 8-bit into 16-bit: v x 257.
constexpr std::uint16_t widen(std::uint8_t v)
{
  return Samples::u8ToU16(v);
}

// 16-bit into 8-bit: (v + 127) / 257, truncating (not rounding to nearest:
// 129 gives 0).
constexpr std::uint8_t D(std::uint16_t v)
{
  return Samples::u16ToU8(v);
}

// Products of two values read as fractions of full scale, rounded to nearest
// (full scale is odd, so there are no ties). 65535 squared needs unsigned
// 32-bit arithmetic.
constexpr std::uint8_t P8(std::uint8_t x, std::uint8_t y)
{
  return std::uint8_t((unsigned(x) * unsigned(y) + 127u) / 255u);
}

constexpr std::uint16_t P16(std::uint16_t x, std::uint16_t y)
{
  return std::uint16_t((std::uint32_t(x) * std::uint32_t(y) + 32767u) / 65535u);
}

// Float into 8 or 16 bits as the scalar loops do it: v x full + 0.5,
// truncated, saturated.
constexpr std::uint8_t F8(float v)
{
  return Samples::floatToU8(v);
}

constexpr std::uint16_t F16(float v)
{
  return Samples::floatToU16(v);
}

// v x full clamped to 0..full (maxss yields its second operand, 0, for NaN)
// and rounded by the default mode, ties to even: the kernels' instruction
// sequence on one value.
inline int roundScaled(float v, float full)
{
  __m128 x = _mm_mul_ss(_mm_set_ss(v), _mm_set_ss(full));
  x = _mm_max_ss(x, _mm_setzero_ps());
  x = _mm_min_ss(x, _mm_set_ss(full));
  return _mm_cvtss_si32(x);
}

// Float into 8 or 16 bits as the kernels do it.
inline std::uint8_t R8(float v)
{
  return std::uint8_t(roundScaled(v, 255.0f));
}

inline std::uint16_t R16(float v)
{
  return std::uint16_t(roundScaled(v, 65535.0f));
}

} // namespace Arith

// The working type of a formula over these input codes; the destination's
// code never counts: 16-bit when any input is 16-bit, float when every input
// is float, 8-bit otherwise.
template<ElementType... Inputs>
constexpr ElementType workingType()
{
  constexpr bool any16 = ((Inputs == ElementTypes::UInt16) || ...);
  constexpr bool allFloat = ((Inputs == ElementTypes::Float32) && ...);
  return any16 ? ElementTypes::UInt16 : allFloat ? ElementTypes::Float32 : ElementTypes::UInt8;
}

template<ElementType... Inputs>
using working_t = element_t<workingType<Inputs...>()>;

// Per element type: zero, unit (full scale), complement, product,
// interpolation step, and `from` for bringing a value of another type in.
// `fromComplement` takes the complement in the value's own type first and
// then converts (the scalar loops' order; the kernels convert first).
template<class T>
struct ElementArith;

template<>
struct ElementArith<std::uint8_t>
{
  using type = std::uint8_t;
  static constexpr ElementType code = ElementTypes::UInt8;
  static constexpr type zero = 0;
  static constexpr type unit = 255;

  static constexpr bool isZero(type v) { return v == 0; }
  static constexpr bool isUnit(type v) { return v == unit; }
  static constexpr type inv(type v) { return type(unit - v); }
  static constexpr type mul(type x, type y) { return Arith::P8(x, y); }
  // (b x m + a x (255 - m) + 127) / 255; the sum stays below 2^16.
  static constexpr type lerp(type a, type b, type m)
  {
    return type((unsigned(b) * m + unsigned(a) * (255u - m) + 127u) / 255u);
  }

  static constexpr type from(std::uint8_t v) { return v; }
  static constexpr type from(std::uint16_t v) { return Arith::D(v); }
  static constexpr type from(float v) { return Arith::F8(v); }
  template<class S>
  static constexpr type fromComplement(S v);
};

template<>
struct ElementArith<std::uint16_t>
{
  using type = std::uint16_t;
  static constexpr ElementType code = ElementTypes::UInt16;
  static constexpr type zero = 0;
  static constexpr type unit = 65535;

  static constexpr bool isZero(type v) { return v == 0; }
  static constexpr bool isUnit(type v) { return v == unit; }
  static constexpr type inv(type v) { return type(unit - v); }
  static constexpr type mul(type x, type y) { return Arith::P16(x, y); }
  // (b x m + a x (65535 - m) + 32767) / 65535 in unsigned 32 bits (at most
  // 4,294,868,992).
  static constexpr type lerp(type a, type b, type m)
  {
    return type((std::uint32_t(b) * m + std::uint32_t(a) * (65535u - m) + 32767u) / 65535u);
  }

  static constexpr type from(std::uint8_t v) { return Arith::widen(v); }
  static constexpr type from(std::uint16_t v) { return v; }
  static constexpr type from(float v) { return Arith::F16(v); }
  template<class S>
  static constexpr type fromComplement(S v);
};

template<>
struct ElementArith<float>
{
  using type = float;
  static constexpr ElementType code = ElementTypes::Float32;
  static constexpr type zero = 0.0f;
  static constexpr type unit = 1.0f;

  // Compared as numbers: -0.0 is zero, NaN is neither zero nor unit.
  static constexpr bool isZero(type v) { return v == 0.0f; }
  static constexpr bool isUnit(type v) { return v == 1.0f; }
  static constexpr type inv(type v) { return 1.0f - v; }
  static constexpr type add(type x, type y) { return x + y; }
  static constexpr type mul(type x, type y) { return x * y; }
  // b x m + (1 - m) x a, every step rounded by itself.
  static constexpr type lerp(type a, type b, type m) { return b * m + (1.0f - m) * a; }
  // The union of two coverages: (a + b) - a x b, the sum first, then the
  // product, then the difference.
  static constexpr type unite(type a, type b) { return (a + b) - a * b; }

  static constexpr type from(std::uint8_t v) { return float(v) * Arith::f255; }
  static constexpr type from(std::uint16_t v) { return float(v) * Arith::f65535; }
  static constexpr type from(float v) { return v; }
  template<class S>
  static constexpr type fromComplement(S v);
};

template<class S>
constexpr std::uint8_t ElementArith<std::uint8_t>::fromComplement(S v)
{
  return from(ElementArith<S>::inv(v));
}

template<class S>
constexpr std::uint16_t ElementArith<std::uint16_t>::fromComplement(S v)
{
  return from(ElementArith<S>::inv(v));
}

template<class S>
constexpr float ElementArith<float>::fromComplement(S v)
{
  return from(ElementArith<S>::inv(v));
}

} // namespace DataStorage
} // namespace Orbel
