#include "datastorage/ColorExchange.h"

#include "datastorage/ColorFormatFromPixelFormat.h"
#include "cmm/cDefCMMProcessing.h"
#include "cmm/cManagerCMM_Profile.h"
#include "cmm/cManagerCMM_XForm.h"
#include "datastorage/ConvertSamples.h"

#include <QColor>

#include <cstring>
#include <utility>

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

namespace {

// Conversions of single colours never build a device-link grid.
constexpr uint32_t kNoPrecalc = 0x40;

// The model of a format that a conversion can work in: exactly one model's
// colour channels.
ColorModel conversionModel(const PixelFormat& format)
{
  switch (format.channelSet() & ChannelSets::ColorChannels) {
  case ChannelSets::GrayModel:
    return ColorModelGray;
  case ChannelSets::RGBModel:
    return ColorModelRGB;
  case ChannelSets::CMYKModel:
    return ColorModelCMYK;
  case ChannelSets::LabModel:
    return ColorModelLab;
  case ChannelSets::IndexedModel:
    return ColorModelIndexed;
  default:
    return ColorModelNone;
  }
}

ChannelSet modelChannels(ColorModel model)
{
  switch (model) {
  case ColorModelGray:
    return ChannelSets::GrayModel | ChannelSets::Alpha;
  case ColorModelRGB:
    return ChannelSets::RGBA;
  case ColorModelCMYK:
    return ChannelSets::CMYKModel | ChannelSets::Alpha;
  case ColorModelLab:
    return ChannelSets::LabModel | ChannelSets::Alpha;
  case ColorModelIndexed:
    return ChannelSets::IndexedModel;
  default:
    return 0;
  }
}

// One float sample as an element of the type; false for a type without a
// numeric form here (double included).
bool storeSample(float v, ElementType type, unsigned char* at)
{
  switch (type) {
  case ElementTypes::Float32:
    std::memcpy(at, &v, sizeof v);
    return true;
  case ElementTypes::UInt16: {
    const uint16_t e = Samples::floatToU16(v);
    std::memcpy(at, &e, sizeof e);
    return true;
  }
  case ElementTypes::UInt8:
    *at = Samples::floatToU8(v);
    return true;
  default:
    return false;
  }
}

void storeFull(ElementType type, unsigned char* at)
{
  storeSample(1.0f, type, at);
}

// a* and b* of a Lab value against a float Lab pixel: the value's 65535ths
// of (v + 128) * 256 against the pixel's 65280ths, so a neutral colour stays
// neutral either way.
float labValueToPixel(float v)
{
  return float(double(v) * (65535.0 / 65280.0));
}

float labPixelToValue(float v)
{
  return float(double(v) * (65280.0 / 65535.0));
}

} // namespace

CMM::cProfile::ptr_t DefaultProfile(ColorModel model)
{
  cManagerCMM_Profile* manager = cManagerCMM_Profile::instance();
  if (!manager)
    return {};
  const QString name = manager->DefaultProfileName(model);
  return name.isEmpty() ? CMM::cProfile::ptr_t() : manager->GetProfile(name);
}

ColorExchange::ColorExchange(ColorModel model) : colorModel(model) {}

ColorExchange::ColorExchange(const QColor& color)
  : colorModel(ColorModelRGB),
    values{float(color.redF()), float(color.greenF()), float(color.blueF()), float(color.alphaF()), 0.0f}
{
}

ColorExchange::ColorExchange(const CMM::sCIELab& lab)
  : colorModel(ColorModelLab),
    values{lab.L / 100.0f, (lab.a + 128.0f) / 255.99609375f, (lab.b + 128.0f) / 255.99609375f, 1.0f, 0.0f}
{
}

ColorExchange::ColorExchange(const PixelFormat& format, const CMM::cProfile::ptr_t& pixelProfile, const void* pixel)
  : colorModel(colorModelOfChannels(format.channelSet())), profile(pixelProfile)
{
  const auto* bytes = static_cast<const unsigned char*>(pixel);
  if (colorModel == ColorModelNone) {
    const ChannelSet extras = format.channelSet() & ChannelSets::ExtraChannels;
    channel = extras.isEmpty() ? 32 : extras.first();
    profile = CMM::cProfile::ptr_t();
    values[0] = 0.0f;
    values[1] = 1.0f;
    values[3] = 0.0f;
    const int at = format.indexOf(channel);
    if (!bytes || at < 0)
      return;
    const unsigned char* sample = bytes + format.offsets[at];
    switch (format.channels[at].type) {
    case ElementTypes::Float32:
      std::memcpy(&values[0], sample, sizeof(float));
      break;
    case ElementTypes::UInt16: {
      uint16_t e;
      std::memcpy(&e, sample, sizeof e);
      values[0] = Samples::u16ToFloat(e);
      break;
    }
    case ElementTypes::UInt8:
      values[0] = Samples::u8ToFloat(*sample);
      break;
    default:
      break;
    }
    return;
  }
  if (!bytes)
    return;
  // The value's channels stand in ascending id order, as in `values`.
  const ChannelSet own = modelChannels(colorModel);
  int slot = 0;
  for (ChannelId id = own.first(); id != -1; id = own.next(id), ++slot) {
    const int at = format.indexOf(id);
    if (at < 0) {
      values[slot] = id < ChannelIds::Alpha ? 0.0f : 1.0f;
      continue;
    }
    float v = 0.0f;
    if (ConvertSamples(&v, bytes + format.offsets[at], ElementTypes::Float32, format.channels[at].type, 1))
      values[slot] = v;
    else
      values[slot] = 0.0f;
    if ((id == ChannelIds::A || id == ChannelIds::B) && format.channels[at].type == ElementTypes::Float32)
      values[slot] = labPixelToValue(values[slot]);
  }
}

void ColorExchange::swap(ColorExchange& other)
{
  std::swap(colorModel, other.colorModel);
  std::swap(channel, other.channel);
  profile.swap(other.profile);
  std::swap(values, other.values);
}

PixelFormat ColorExchange::pixelFormat() const
{
  if (colorModel == ColorModelNone) {
    if (channel < 0 || channel >= PixelFormat::PositionSlots)
      return PixelFormat();
    const ChannelId id = channel;
    return PixelFormat(&id, 1, ElementTypes::Float32);
  }
  return PixelFormat(modelChannels(colorModel), ElementTypes::Float32);
}

void ColorExchange::toPixel(const PixelFormat& targetFormat, const CMM::cProfile::ptr_t& targetProfile,
                            void* destination) const
{
  auto* bytes = static_cast<unsigned char*>(destination);
  const ChannelSet targetSet = targetFormat.channelSet();
  if (colorModel == ColorModelNone) {
    const ChannelSet colour = targetSet & ChannelSets::ColorChannels;
    const ChannelSet extras = targetSet & ChannelSets::ExtraChannels;
    if (colour == ChannelSets::GrayModel) {
      const int at = targetFormat.indexOf(ChannelIds::Gray);
      storeSample(values[0], targetFormat.channels[at].type, bytes + targetFormat.offsets[at]);
      for (ChannelId id = extras.first(); id != -1; id = extras.next(id)) {
        const int e = targetFormat.indexOf(id);
        storeFull(targetFormat.channels[e].type, bytes + targetFormat.offsets[e]);
      }
      return;
    }
    if (colour.isEmpty()) {
      for (ChannelId id = extras.first(); id != -1; id = extras.next(id)) {
        const int e = targetFormat.indexOf(id);
        storeSample(values[0], targetFormat.channels[e].type, bytes + targetFormat.offsets[e]);
      }
      return;
    }
    const ChannelId gray = ChannelIds::Gray;
    const PixelFormat grayFormat(&gray, 1, ElementTypes::Float32);
    CMM::cProfile::ptr_t source = profile;
    CMM::cProfile::ptr_t target = targetProfile;
    if (auto processor = createColorConversion(grayFormat, source, targetFormat, target, -1, -1, kNoPrecalc))
      processor->process(values, destination, 1);
    return;
  }

  const PixelFormat own = pixelFormat();
  // The value's own channels as a float pixel: Lab's a and b in the pixel's
  // scale.
  float pixel[5] = {values[0], values[1], values[2], values[3], values[4]};
  if (colorModel == ColorModelLab) {
    pixel[1] = labValueToPixel(values[1]);
    pixel[2] = labValueToPixel(values[2]);
  }
  CMM::cProfile::ptr_t source = profile;
  CMM::cProfile::ptr_t target = targetProfile;
  if (auto processor = createColorConversion(own, source, targetFormat, target, -1, -1, kNoPrecalc)) {
    processor->process(pixel, destination, 1);
    return;
  }
  // Nothing to convert: the value's channels by id, the target's others
  // empty (colour) or full (alpha and the other extras).
  const ChannelSet ownSet = own.channelSet();
  int slot = 0;
  for (ChannelId id = ownSet.first(); id != -1; id = ownSet.next(id), ++slot) {
    const int at = targetFormat.indexOf(id);
    if (at >= 0)
      storeSample(targetFormat.channels[at].type == ElementTypes::Float32 ? pixel[slot] : values[slot],
                  targetFormat.channels[at].type, bytes + targetFormat.offsets[at]);
  }
  for (int i = 0; i < targetFormat.count; ++i) {
    const ChannelId id = targetFormat.channels[i].id;
    if (id == ChannelIds::None || ownSet.contains(id))
      continue;
    storeSample(id <= ChannelIds::Indexed ? 0.0f : 1.0f, targetFormat.channels[i].type,
                bytes + targetFormat.offsets[i]);
  }
}

QColor ColorExchange::toQColor(const CMM::cProfile::ptr_t& targetProfile) const
{
  float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  if (colorModel == ColorModelNone || (colorModel == ColorModelGray && !profile && !targetProfile)) {
    rgba[0] = rgba[1] = rgba[2] = values[0];
    rgba[3] = colorModel == ColorModelNone ? 1.0f : values[1];
  } else {
    toPixel(PixelFormat::floatRGBA(), targetProfile, rgba);
  }
  // QColor refuses components outside 0..1 (hand-edited settings, overshooting
  // conversions): limit them, NaN as 0.
  for (float& c : rgba)
    c = c > 0.0f ? (c < 1.0f ? c : 1.0f) : 0.0f;
  QColor color;
  color.setRgbF(rgba[0], rgba[1], rgba[2], rgba[3]);
  return color;
}

void ColorExchange::convertTo(ColorExchange& other) const
{
  if (colorModel == ColorModelNone && other.colorModel == ColorModelNone) {
    other.values[0] = values[0];
    return;
  }
  const PixelFormat format = other.pixelFormat();
  // Written as a float pixel: Lab's a and b come back in the value's scale.
  float pixel[5] = {other.values[0], other.values[1], other.values[2], other.values[3], other.values[4]};
  toPixel(format, other.profile, pixel);
  std::memcpy(other.values, pixel, sizeof pixel);
  if (other.colorModel == ColorModelLab) {
    other.values[1] = labPixelToValue(pixel[1]);
    other.values[2] = labPixelToValue(pixel[2]);
  }
}

bool ColorExchange::isEqual(const ColorExchange& other, bool ignoreAlpha) const
{
  if (colorModel != other.colorModel || channel != other.channel || colorModel > ColorModelLab)
    return false;
  int compared = 1;
  switch (colorModel) {
  case ColorModelGray:
    compared = 2;
    break;
  case ColorModelRGB:
  case ColorModelLab:
    compared = 4;
    break;
  case ColorModelCMYK:
    compared = 5;
    break;
  default:
    break;
  }
  if (ignoreAlpha && colorModel != ColorModelNone)
    --compared;
  for (int i = 0; i < compared; ++i)
    if (!(values[i] == other.values[i]))
      return false;
  if (profile == other.profile)
    return true;
  if (profile && other.profile)
    return false;
  const CMM::cProfile::ptr_t& present = profile ? profile : other.profile;
  return present == DefaultProfile(colorModel);
}

CMM::cProcessing::ptr_t createColorConversion(const PixelFormat& sourceFormat, CMM::cProfile::ptr_t& sourceProfile,
                                              const PixelFormat& targetFormat, CMM::cProfile::ptr_t& targetProfile,
                                              int intent, int proofIntent, uint32_t flags)
{
  const ColorModel sourceModel = conversionModel(sourceFormat);
  const ColorModel targetModel = conversionModel(targetFormat);
  if (sourceModel == targetModel && sourceProfile == targetProfile)
    return {};
  if (sourceModel != ColorModelNone && !sourceProfile)
    sourceProfile = DefaultProfile(sourceModel);
  if (targetModel != ColorModelNone && !targetProfile)
    targetProfile = DefaultProfile(targetModel);
  if ((sourceModel == targetModel && sourceProfile == targetProfile) || !sourceProfile || !targetProfile)
    return {};
  const uint32_t sourceWord = colorFormatFromPixelFormat(sourceFormat);
  const uint32_t targetWord = colorFormatFromPixelFormat(targetFormat);
  if (!sourceWord || !targetWord)
    return {};
  // Intents beyond the four have no transform.
  if (intent > 3 || proofIntent > 3)
    return {};
  cManagerCMM_XForm* manager = cManagerCMM_XForm::instance();
  if (!manager)
    return {};
  // The manager's cache locks itself, so work threads may call this.
  const CMM::cXForm::ptr_t transform = manager->GetXForm(sourceProfile, sourceWord, targetProfile, targetWord,
                                                         CMM::cProfile::ptr_t(), intent < 0 ? -1 : intent,
                                                         proofIntent < 0 ? -1 : proofIntent, int(flags));
  if (!transform || !transform->isValid())
    return {};
  return makeCmmProcessor(transform);
}

} // namespace Orbel::DataStorage
