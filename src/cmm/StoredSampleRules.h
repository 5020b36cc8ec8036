#pragma once
// Stored samples of pixel storage against the transform's 16-bit values:
// shared by the dynamic processor's converters and the compiled-in
// processors, so both give the same pixels. `j` is the logical index of the
// value (colour values first): the Lab rules apply to L, a and b only, every
// extra value follows the plain rule of its depth.
//
// Lab inside the transform is the ICC version 2 16-bit encoding (L 100 at
// 65280, neutral a and b at 32768); stored 8-bit Lab has L 100 at 255 and
// neutral at 128, stored 16-bit Lab the version 4 encoding (65535, 32896),
// float Lab the 8-bit encoding divided by 255.

#include <cstdint>

namespace Orbel::DataStorage::Detail {

// x times `scale` in single precision, rounded half away from zero and
// limited to 16 bits; NaN gives 0.
inline uint16_t floatTo16(float x, float scale)
{
  const float p = x * scale;
  if (!(p > 0.0f))
    return 0;
  const float r = p + 0.5f;
  return r >= 65535.0f ? uint16_t(65535) : uint16_t(r);
}

struct U8
{
  using T = uint8_t;
  static uint16_t in(T x, int) { return uint16_t(x * 257u); }
  static T out(uint16_t v, int) { return T((v + 127u) / 257u); }
};

struct U16
{
  using T = uint16_t;
  static uint16_t in(T x, int) { return x; }
  static T out(uint16_t v, int) { return v; }
};

struct F32
{
  using T = float;
  // The single-precision value nearest 1/65535: 65535 gives exactly 1.0.
  static constexpr float kOut = 1.0f / 65535.0f;
  static uint16_t in(T x, int) { return floatTo16(x, 65535.0f); }
  static T out(uint16_t v, int) { return float(v) * kOut; }
};

struct Lab8
{
  using T = uint8_t;
  static uint16_t in(T x, int j) { return j < 3 ? uint16_t(x * 256u) : U8::in(x, j); }
  // Transform values above 65408 would shift to 256: they keep 255.
  static T out(uint16_t v, int j)
  {
    if (j >= 3)
      return U8::out(v, j);
    const unsigned s = (v + 127u) >> 8;
    return T(s > 255u ? 255u : s);
  }
};

struct Lab16
{
  using T = uint16_t;
  // v times 256/257 to nearest (no value falls half-way).
  static uint16_t in(T x, int j) { return j < 3 ? uint16_t((x * 256u + 128u) / 257u) : x; }
  // Limited to 65280, then times 257/256 to nearest, halves upward.
  static T out(uint16_t v, int j)
  {
    if (j >= 3)
      return v;
    const unsigned w = v > 65280u ? 65280u : v;
    return T((w * 257u + 128u) >> 8);
  }
};

struct LabF32
{
  using T = float;
  // The single-precision value nearest 1/65280: 65280 gives exactly 1.0.
  static constexpr float kOut = 1.0f / 65280.0f;
  // Values beyond the 16-bit range are limited to it, NaN gives 0.
  static uint16_t in(T x, int j) { return j < 3 ? floatTo16(x, 65280.0f) : F32::in(x, j); }
  static T out(uint16_t v, int j)
  {
    if (j >= 3)
      return F32::out(v, j);
    return v > 65280u ? 1.0f : float(v) * kOut;
  }
};

// The rules of a depth (bytes field 0 float, 1 8-bit, 2 16-bit) for Lab or
// for every other colour space.
template <int bytes, bool lab>
struct SampleRules;
template <>
struct SampleRules<1, false>
{
  using type = U8;
};
template <>
struct SampleRules<2, false>
{
  using type = U16;
};
template <>
struct SampleRules<0, false>
{
  using type = F32;
};
template <>
struct SampleRules<1, true>
{
  using type = Lab8;
};
template <>
struct SampleRules<2, true>
{
  using type = Lab16;
};
template <>
struct SampleRules<0, true>
{
  using type = LabF32;
};

} // namespace Orbel::DataStorage::Detail
