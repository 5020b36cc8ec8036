#include "cmm/ColorSpace.h"

namespace Orbel::CMM {

namespace {

int HexDigit(uint32_t c)
{
  if (c >= '0' && c <= '9')
    return int(c - '0');
  if (c >= 'A' && c <= 'F')
    return int(c - 'A' + 10);
  return -1;
}

// n for the n-colour signatures "nCLR" and "MCHn" (n a hexadecimal digit),
// -1 for any other signature.
int ColourCount(uint32_t signature)
{
  if ((signature & 0x00FFFFFFu) == (IccSignature("xCLR") & 0x00FFFFFFu))
    return HexDigit(signature >> 24);
  if ((signature & 0xFFFFFF00u) == (IccSignature("MCHx") & 0xFFFFFF00u))
    return HexDigit(signature & 0xFFu);
  return -1;
}

bool IsCLR(uint32_t signature)
{
  return (signature & 0x00FFFFFFu) == (IccSignature("xCLR") & 0x00FFFFFFu);
}

} // namespace

int ColorSpaceCode(uint32_t signature)
{
  switch (signature) {
  case IccSignature("XYZ "): return 3;
  case IccSignature("Lab "): return 4;
  case IccSignature("GRAY"): return 5;
  case IccSignature("RGB "): return 6;
  case IccSignature("CMY "): return 7;
  case IccSignature("CMYK"): return 8;
  case IccSignature("YCbr"): return 9;
  case IccSignature("Luv "): return 10;
  case IccSignature("LuvK"): return 11;
  case IccSignature("HSV "): return 12;
  case IccSignature("HLS "): return 13;
  case IccSignature("Yxy "): return 14;
  default: break;
  }
  const int n = ColourCount(signature);
  return n >= 6 ? 15 + (n - 6) : 0;
}

int ChannelsOfColorSpace(uint32_t signature)
{
  switch (signature) {
  case IccSignature("GRAY"): return 1;
  case IccSignature("CMYK"):
  case IccSignature("LuvK"): return 4;
  default: break;
  }
  const int n = ColourCount(signature);
  if (n >= 5 || ((n == 2 || n == 4) && IsCLR(signature)))
    return n;
  return 3;
}

int ColorSpaceEndpoints(uint32_t signature, const uint16_t** white, const uint16_t** black)
{
  static const uint16_t kZeros[4] = {0, 0, 0, 0};
  static const uint16_t kFulls[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  static const uint16_t kLabWhite[3] = {0xFF00, 0x8000, 0x8000};
  static const uint16_t kLabBlack[3] = {0, 0x8000, 0x8000};

  const uint16_t* w = nullptr;
  const uint16_t* b = nullptr;
  int channels = 0;
  switch (signature) {
  case IccSignature("GRAY"): channels = 1; w = kFulls; b = kZeros; break;
  case IccSignature("RGB "): channels = 3; w = kFulls; b = kZeros; break;
  case IccSignature("CMY "): channels = 3; w = kZeros; b = kFulls; break;
  case IccSignature("CMYK"): channels = 4; w = kZeros; b = kFulls; break;
  case IccSignature("Lab "): channels = 3; w = kLabWhite; b = kLabBlack; break;
  default: return 0;
  }
  if (white)
    *white = w;
  if (black)
    *black = b;
  return channels;
}

} // namespace Orbel::CMM
