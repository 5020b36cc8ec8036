#include "gui/ColorSet.h"

#include "datastorage/ColorExchangeSettings.h"
#include "gui/ApplicationSettings.h"

#include <QColor>

namespace Orbel::GUI {

using DataStorage::ColorExchange;

namespace {

const QString kGroup = QStringLiteral("Components/SharedColorSet");
const QString kCustom = QStringLiteral("customColors");
const QString kForeground = QStringLiteral("ForegroundColor");
const QString kBackground = QStringLiteral("BackgroundColor");

std::weak_ptr<ColorSet>& current()
{
  static std::weak_ptr<ColorSet> set;
  return set;
}

constexpr uint32_t kEmptyLimit = 0xFFFFFF;

} // namespace

std::shared_ptr<ColorSet> ColorSet::instance()
{
  std::weak_ptr<ColorSet>& weak = current();
  if (!weak.expired())
    return std::shared_ptr<ColorSet>(weak);
  std::shared_ptr<ColorSet> set(new ColorSet, [](ColorSet* s) { delete s; });
  weak = set;
  return set;
}

ColorSet::ColorSet() : customColors(kCustomCount)
{
  read();
}

ColorSet::~ColorSet()
{
  write();
}

void ColorSet::read()
{
  const std::optional<SettingsGroupRW> group = applicationSettingsGroup(kGroup);
  if (!group)
    return;
  foreground = DataStorage::loadColorExchange(*group, kForeground, ColorExchange(QColor(Qt::black)));
  background = DataStorage::loadColorExchange(*group, kBackground, ColorExchange(QColor(Qt::white)));
  const SettingsGroupRO custom(*group, kCustom);
  const ColorExchange empty{QColor(Qt::transparent)};
  for (int n = 1; n <= kCustomCount; ++n) {
    const QString k = QString::number(n);
    CustomColor& slot = customColors[size_t(n - 1)];
    slot.drawed = custom.valueAs<uint>(k + QStringLiteral("/drawed"), 0u);
    if (slot.drawed > kEmptyLimit) {
      slot.name = custom.value(k + QStringLiteral("/name"), QString()).toString();
      slot.color = DataStorage::loadColorExchange(custom, k, empty);
    }
  }
}

void ColorSet::write() const
{
  std::optional<SettingsGroupRW> group = applicationSettingsGroup(kGroup);
  if (!group)
    return;
  DataStorage::saveColorExchange(*group, kForeground, foreground);
  DataStorage::saveColorExchange(*group, kBackground, background);
  SettingsGroupRW custom(*group, kCustom);
  custom.remove(QString());
  for (int n = 1; n <= kCustomCount; ++n) {
    const QString k = QString::number(n);
    const CustomColor& slot = customColors[size_t(n - 1)];
    // Saving a colour clears its sub-group: name and mark go in after it.
    if (slot.drawed > kEmptyLimit) {
      DataStorage::saveColorExchange(custom, k, slot.color);
      custom.setValue(k + QStringLiteral("/name"), slot.name);
    }
    custom.setValue(k + QStringLiteral("/drawed"), uint(slot.drawed));
  }
}

void ColorSet::setForegroundColor(ColorExchange c)
{
  if (c.isEqual(foreground, true))
    return;
  foreground = c;
  emit foregroundChanged(ColorExchange(foreground));
}

void ColorSet::setBackgroundColor(ColorExchange c)
{
  if (c.isEqual(background, true))
    return;
  background = c;
  emit backgroundChanged(ColorExchange(background));
}

void ColorSet::setCustomColor(int index, ColorExchange c)
{
  if (unsigned(index) >= unsigned(customColors.size()))
    return;
  CustomColor& slot = customColors[size_t(index)];
  const uint32_t v = c.toQColor({}).rgba();
  const bool transparent = v <= kEmptyLimit;
  if (qAlpha(v) != qAlpha(slot.drawed)) {
    if (transparent) {
      slot.drawed = 0;
      emit customChanged(index);
      return;
    }
  } else if (transparent || slot.color.isEqual(c, true)) {
    return;
  }
  slot.drawed = v;
  slot.color = c;
  emit customChanged(index);
}

} // namespace Orbel::GUI
