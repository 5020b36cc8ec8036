#include "datastorage/ColorExchangeSettings.h"

namespace Orbel::DataStorage {

namespace {

// The keys of a model's values in the order of `values`.
struct ModelKeys
{
  int count;
  const char* names[4];
};

ModelKeys keysOf(int model)
{
  switch (model) {
  case ColorModelGray:
    return {1, {"L"}};
  case ColorModelRGB:
    return {3, {"R", "G", "B"}};
  case ColorModelCMYK:
    return {4, {"C", "M", "Y", "K"}};
  case ColorModelLab:
    return {3, {"L", "a", "b"}};
  default:
    return {0, {}};
  }
}

// A stored number: `missing` when absent, 0 when it does not read as one.
double readNumber(const SettingsGroupRO& group, const QString& key, double missing)
{
  const QVariant stored = group.value(key);
  if (!stored.isValid())
    return missing;
  bool ok = false;
  const double v = stored.toDouble(&ok);
  return ok ? v : 0.0;
}

int readInt(const SettingsGroupRO& group, const QString& key)
{
  const QVariant stored = group.value(key);
  bool ok = false;
  const int v = stored.toInt(&ok);
  return ok ? v : 0;
}

} // namespace

void saveColorExchange(SettingsGroupRW& group, const QString& key, const ColorExchange& color)
{
  SettingsGroupRW sub(group, key);
  sub.remove(QString());

  // No profile is stored: a colour in a profile of its own goes as Lab.
  ColorExchange written = color;
  if (color.colorModel != ColorModelNone && color.profile && color.profile != DefaultProfile(color.colorModel)) {
    written = ColorExchange(ColorModelLab);
    color.convertTo(written);
  }

  sub.setValue(QStringLiteral("colorSpace"), int(written.colorModel));
  if (written.colorModel == ColorModelNone || written.colorModel == ColorModelIndexed) {
    sub.setValue(QStringLiteral("Extra"), written.channel);
    sub.setValue(QStringLiteral("L"), double(written.values[0]));
    return;
  }
  const ModelKeys keys = keysOf(written.colorModel);
  for (int i = 0; i < keys.count; ++i)
    sub.setValue(QLatin1String(keys.names[i]), double(written.values[i]));
  const float alpha = written.values[keys.count];
  if (alpha != 1.0f)
    sub.setValue(QStringLiteral("T"), double(alpha));
}

ColorExchange loadColorExchange(const SettingsGroupRO& group, const QString& key, const ColorExchange& defaultColor)
{
  const SettingsGroupRO sub(group, key);
  const int model = readInt(sub, QStringLiteral("colorSpace"));
  if (model == ColorModelNone) {
    const int extra = readInt(sub, QStringLiteral("Extra"));
    if (extra < ChannelIds::Alpha || extra > ChannelIds::Alpha + 3)
      return defaultColor;
    const ChannelId id = extra;
    const float value = float(readNumber(sub, QStringLiteral("L"), 0.0));
    return ColorExchange(PixelFormat(&id, 1, ElementTypes::Float32), {}, &value);
  }
  const ModelKeys keys = keysOf(model);
  if (keys.count == 0)
    return defaultColor;
  // The stored numbers are the value's own (Lab included), so they are set
  // directly rather than read as a pixel.
  ColorExchange color{ColorModel(model)};
  for (int i = 0; i < keys.count; ++i)
    color.values[i] = float(readNumber(sub, QLatin1String(keys.names[i]), 0.0));
  color.values[keys.count] = float(readNumber(sub, QStringLiteral("T"), 1.0));
  return color;
}

ColorExchange* DragAndDropColorExchange::cast(QObject* object)
{
  auto* payload = qobject_cast<DragAndDropColorExchange*>(object);
  return payload ? &payload->color : nullptr;
}

const ColorExchange* DragAndDropColorExchange::cast(const QObject* object)
{
  const auto* payload = qobject_cast<const DragAndDropColorExchange*>(object);
  return payload ? &payload->color : nullptr;
}

} // namespace Orbel::DataStorage
