#include "cmm/ColorModel.h"

#include "cmm/ColorSpace.h"
#include "datastorage/ChannelSet.h"

namespace Orbel::DataStorage {

ColorModel colorModelOfChannels(ChannelSet set)
{
  const uint32_t colour = set & ChannelSets::ColorChannels;
  if (colour == 0)
    return ColorModelNone;
  if ((colour & ~uint32_t(ChannelSets::RGBModel)) == 0)
    return ColorModelRGB;
  if ((colour & ~uint32_t(ChannelSets::LabModel)) == 0)
    return ColorModelLab;
  if ((colour & ~uint32_t(ChannelSets::CMYKModel)) == 0)
    return ColorModelCMYK;
  if (colour == ChannelSets::GrayModel)
    return ColorModelGray;
  if (colour == ChannelSets::IndexedModel)
    return ColorModelIndexed;
  return ColorModelNone;
}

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
