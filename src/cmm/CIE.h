#pragma once
// CIE colour values, the Lab and XYZ conversions relative to D50, their
// 16-bit encodings and the CIE 1976 colour difference. Single precision
// throughout, like the rest of the colour arithmetic.

#include <cstdint>

namespace Orbel::CMM {

struct sCIEXYZ
{
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
};

struct sCIELab
{
  float L = 0.0f;
  float a = 0.0f;
  float b = 0.0f;
};

struct sCIExyY
{
  float x = 0.0f;
  float y = 0.0f;
  float Y = 0.0f;
};

// The illuminant of both profile connection spaces.
inline constexpr sCIEXYZ kD50White{0.9642f, 1.0f, 0.8249f};

sCIEXYZ LabToXYZ(const sCIELab& lab);
sCIELab XYZToLab(const sCIEXYZ& xyz);

// XYZ as unsigned 1.15 fixed point (32768 = 1.0).
sCIEXYZ DecodeXYZ16(const uint16_t codes[3]);
void EncodeXYZ16(const sCIEXYZ& xyz, uint16_t codes[3]);

// Lab in the ICC version 2 encoding: L* x 652.8, (a*, b*) + 128 times 256.
sCIELab DecodeLab16(const uint16_t codes[3]);
void EncodeLab16(const sCIELab& lab, uint16_t codes[3]);

// CIE 1976 difference; 65536 marks a colour outside the encodable range
// (negative L*, a* or b* outside -200..200).
float DeltaE(const sCIELab& lab1, const sCIELab& lab2);

// Chromaticity and XYZ. y = 0 (or X + Y + Z = 0) gives infinities or NaN,
// never a trap: callers that take outside data check the result.
sCIEXYZ xyYToXYZ(const sCIExyY& xyY);
sCIExyY XYZToxyY(const sCIEXYZ& xyz);

} // namespace Orbel::CMM
