#include "cmm/ColorModel.h"

#include "cmm/ColorSpace.h"

namespace Orbel::DataStorage {

ColorModel colorModelFromSignature(uint32_t signature)
{
  using Orbel::CMM::IccSignature;
  switch (signature) {
  case IccSignature("GRAY"):
    return ColorModelGray;
  case IccSignature("RGB "):
    return ColorModelRGB;
  case IccSignature("CMYK"):
    return ColorModelCMYK;
  case IccSignature("Lab "):
    return ColorModelLab;
  default:
    return ColorModelNone;
  }
}

} // namespace Orbel::DataStorage
