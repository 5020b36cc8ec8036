#include "cmm/CIE.h"

#include "cmm/FixedPoint.h"

#include <cmath>

namespace Orbel::CMM {

namespace {

// Inverse of the Lab companding function.
float LabFInverse(float f)
{
  if (f > 24.0f / 116.0f)
    return f * f * f;
  const float t = (f - 16.0f / 116.0f) * (108.0f / 841.0f);
  return t > 0.0f ? t : 0.0f;
}

// Cube root in single precision without a library call: the mantissa is
// brought into [0.125, 1) with an exponent that is a multiple of three, and a
// rational fit gives the root of the mantissa. Only called for t > 0.0088.
float CubeRoot(float t)
{
  int e = 0;
  float m = std::frexp(t, &e); // t = m * 2^e, m in [0.5, 1)
  const int rem = ((e % 3) + 3) % 3;
  const int raised = rem == 0 ? e : e + (3 - rem);
  m = std::ldexp(m, e - raised); // scaled by 2^0, 2^-1 or 2^-2
  const double m1 = m;
  const double m2 = m1 * m1;
  const double m3 = m2 * m1;
  const double m4 = m2 * m2;
  const double num = 45.2548339756803 * m4 + 192.2798368355061 * m3 + 119.16548242855816 * m2
                     + 13.432501390862399 * m1 + 0.16361612265857542;
  const double den = 14.808840932191346 * m4 + 151.97140510444356 * m3 + 168.52544141015682 * m2
                     + 33.99059413502156 * m1 + 1.0;
  return std::ldexp(static_cast<float>(num / den), raised / 3);
}

float LabF(float t)
{
  if (t <= 0.008856452f)
    return 7.787037f * t + 16.0f / 116.0f;
  return CubeRoot(t);
}

} // namespace

sCIEXYZ LabToXYZ(const sCIELab& lab)
{
  if (lab.L < 0.0f)
    return {};
  const float fy = (lab.L + 16.0f) / 116.0f;
  const float fx = fy + 0.002f * lab.a;
  const float fz = fy - 0.005f * lab.b;
  return {kD50White.X * LabFInverse(fx), LabFInverse(fy), kD50White.Z * LabFInverse(fz)};
}

sCIELab XYZToLab(const sCIEXYZ& xyz)
{
  if (std::fabs(xyz.X) <= 1e-6f && std::fabs(xyz.Y) <= 1e-6f && std::fabs(xyz.Z) <= 1e-6f)
    return {};
  const float fx = LabF(xyz.X / kD50White.X);
  const float fy = LabF(xyz.Y);
  const float fz = LabF(xyz.Z / kD50White.Z);
  return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

sCIEXYZ DecodeXYZ16(const uint16_t codes[3])
{
  return {codes[0] / 32768.0f, codes[1] / 32768.0f, codes[2] / 32768.0f};
}

void EncodeXYZ16(const sCIEXYZ& xyz, uint16_t codes[3])
{
  if (xyz.Y < 0.0f) {
    codes[0] = codes[1] = codes[2] = 0;
    return;
  }
  // 1.99996 is the largest value of the 1.15 encoding; negatives (and NaN)
  // give 0 through the saturating conversion.
  const auto encode = [](float v) { return SaturateRoundWord((v > 1.99996f ? 1.99996f : v) * 32768.0f); };
  codes[0] = encode(xyz.X);
  codes[1] = encode(xyz.Y);
  codes[2] = encode(xyz.Z);
}

sCIELab DecodeLab16(const uint16_t codes[3])
{
  return {codes[0] * 100.0f / 65280.0f, codes[1] / 256.0f - 128.0f, codes[2] / 256.0f - 128.0f};
}

void EncodeLab16(const sCIELab& lab, uint16_t codes[3])
{
  codes[0] = lab.L < 0.0f ? 0 : SaturateRoundWord((lab.L > 100.0f ? 100.0f : lab.L) * 652.8f);
  const auto encodeAB = [](float v) -> uint16_t {
    if (v < -128.0f)
      return 0;
    return SaturateRoundWord(((v > 127.9961f ? 127.9961f : v) + 128.0f) * 256.0f);
  };
  codes[1] = encodeAB(lab.a);
  codes[2] = encodeAB(lab.b);
}

float DeltaE(const sCIELab& lab1, const sCIELab& lab2)
{
  const auto outside = [](const sCIELab& c) {
    return c.L < 0.0f || c.a < -200.0f || c.a > 200.0f || c.b < -200.0f || c.b > 200.0f;
  };
  if (outside(lab1) || outside(lab2))
    return 65536.0f;
  const float dL = lab1.L - lab2.L;
  const float da = lab1.a - lab2.a;
  const float db = lab1.b - lab2.b;
  return std::sqrt(dL * dL + da * da + db * db);
}

sCIEXYZ xyYToXYZ(const sCIExyY& xyY)
{
  return {xyY.x / xyY.y * xyY.Y, xyY.Y, (1.0f - xyY.x - xyY.y) / xyY.y * xyY.Y};
}

sCIExyY XYZToxyY(const sCIEXYZ& xyz)
{
  const float s = xyz.X + xyz.Y + xyz.Z;
  return {xyz.X / s, xyz.Y / s, xyz.Y};
}

} // namespace Orbel::CMM
