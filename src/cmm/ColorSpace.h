#pragma once
// Facts about ICC colour-space signatures: the engine's own colour-space
// code (also the colour-space field of its pixel format words), the channel
// count, and the 16-bit device white and black.

#include <cstdint>

namespace Orbel::CMM {

// The big-endian 32-bit signature of four characters, e.g. IccSignature("RGB ").
constexpr uint32_t IccSignature(const char (&text)[5])
{
  return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16)
         | (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

// 3 XYZ, 4 Lab, 5 Gray, 6 RGB, 7 CMY, 8 CMYK, 9 YCbCr, 10 Luv, 11 LuvK,
// 12 HSV, 13 HLS, 14 Yxy, 15 to 24 six to fifteen colours; 0 for any other.
int ColorSpaceCode(uint32_t signature);

// 1 for Gray, 2 to 15 for the n-colour spaces, 4 for CMYK and LuvK, 3 else.
int ChannelsOfColorSpace(uint32_t signature);

// The channel count of a space with a device white and black (Gray, RGB, CMY,
// CMYK, Lab), pointing the given outputs at constant tables; 0 for any other
// space, the outputs then untouched.
int ColorSpaceEndpoints(uint32_t signature, const uint16_t** white = nullptr,
                        const uint16_t** black = nullptr);

} // namespace Orbel::CMM
