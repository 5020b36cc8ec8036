#include "filters/halvane/window/ToolTable.h"

#include "gui/OrbelParam.h"
#include "gui/OrbelSpinBox.h"
#include "gui/PowerParam.h"
#include "gui/colorButton.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>

namespace Orbel::Document::Filters {

namespace {

QColor colorOf(const QVariant& v)
{
  if (v.userType() == QMetaType::QColor)
    return v.value<QColor>();
  if (v.canConvert<QColor>())
    return v.value<QColor>();
  return QColor();
}

} // namespace

ToolOption::ToolOption(int id_, const QVariant& defaultValue_, int minimum_, int maximum_)
  : ToolOption(id_, defaultValue_, minimum_, maximum_, minimum_)
{
}

ToolOption::ToolOption(int id_, const QVariant& defaultValue_, int minimum_, int maximum_, int pivot_)
  : id(id_), defaultValue(defaultValue_), value(defaultValue_), minimum(minimum_), maximum(maximum_), pivot(pivot_)
{
}

void ToolOption::ApplyRange() const
{
  QWidget* w = widget;
  if (auto* param = qobject_cast<OrbelParam*>(w)) {
    param->setRange(minimum, maximum);
  } else if (auto* spin = qobject_cast<OrbelSpinBox*>(w)) {
    if (QSpinBox* inner = spin->spinBox())
      inner->setRange(minimum, maximum);
  } else if (auto* spin = qobject_cast<OrbelSpinBoxDbl*>(w)) {
    if (QDoubleSpinBox* inner = spin->spinBox()) {
      inner->setRange(realMinimum, realMaximum);
      inner->setDecimals(decimals);
    }
  } else if (auto* param = qobject_cast<OrbelParamDouble*>(w)) {
    param->setRange(minimum, maximum);
    param->setDoubleRange(decimals, realMinimum, realMaximum);
  } else if (auto* power = qobject_cast<PowerParam*>(w)) {
    power->setRange(minimum, maximum, pivot);
  }
}

void ToolOption::WriteWidget() const
{
  QWidget* w = widget;
  if (!w)
    return;
  w->blockSignals(true);
  if (auto* param = qobject_cast<OrbelParam*>(w))
    param->setIntValue(value.toInt());
  else if (auto* param = qobject_cast<OrbelParamDouble*>(w))
    param->setDoubleValue(value.toDouble());
  else if (auto* spin = qobject_cast<OrbelSpinBox*>(w))
    spin->setValue(value.toInt());
  else if (auto* spin = qobject_cast<OrbelSpinBoxDbl*>(w))
    spin->setValue(value.toDouble());
  else if (auto* check = qobject_cast<QCheckBox*>(w))
    check->setChecked(value.toBool());
  else if (auto* combo = qobject_cast<QComboBox*>(w))
    combo->setCurrentIndex(value.toInt());
  else if (auto* button = qobject_cast<colorButton*>(w))
    button->setColor(colorOf(value));
  else if (auto* power = qobject_cast<PowerParam*>(w))
    power->setIntValue(value.toInt());
  w->blockSignals(false);
}

void ToolOption::ReadWidget()
{
  QWidget* w = widget;
  if (auto* param = qobject_cast<OrbelParam*>(w)) {
    value = param->value();
  } else if (auto* param = qobject_cast<OrbelParamDouble*>(w)) {
    value = param->doubleValue();
  } else if (auto* spin = qobject_cast<OrbelSpinBox*>(w)) {
    if (QSpinBox* inner = spin->spinBox())
      value = inner->value();
  } else if (auto* spin = qobject_cast<OrbelSpinBoxDbl*>(w)) {
    if (QDoubleSpinBox* inner = spin->spinBox())
      value = inner->value();
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    value = check->isChecked();
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    value = combo->currentIndex();
  } else if (auto* button = qobject_cast<colorButton*>(w)) {
    value = button->color();
  } else if (auto* power = qobject_cast<PowerParam*>(w)) {
    value = power->value();
  }
}

void ToolEntry::TranslateAction() const
{
  if (!action || !settingsName)
    return;
  const char* nameContext = paletteContext ? "HalvaneTools" : "UndoRedo";
  const char* hintContext = paletteContext ? "HalvaneTools" : "DocumentTools";
  action->setText(QCoreApplication::translate(nameContext, settingsName));
  action->setStatusTip(QCoreApplication::translate(hintContext, hintName));
}

void ToolEntry::ApplyRanges() const
{
  for (const ToolOption& option : options)
    option.ApplyRange();
}

void ToolEntry::WriteWidgets() const
{
  for (const ToolOption& option : options)
    option.WriteWidget();
}

void ToolEntry::ReadWidgets()
{
  for (ToolOption& option : options)
    option.ReadWidget();
}

void ToolEntry::ResetOptions()
{
  for (ToolOption& option : options)
    option.value = option.defaultValue;
}

int ToolEntry::FindOption(int id) const
{
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].id == id)
      return int(i);
  return -1;
}

int ToolEntry::FindOptionByWidget(const QWidget* w) const
{
  if (!w)
    return -1;
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].widget == w || options[i].companion == w)
      return int(i);
  return -1;
}

ToolEntry& ToolTable::At(int index)
{
  if (index < 0 || index >= Count()) {
    // Whatever a caller did to the fallback before, it comes back empty.
    fallback = ToolEntry();
    return fallback;
  }
  return entries[std::size_t(index)];
}

const ToolEntry& ToolTable::At(int index) const
{
  static const ToolEntry empty;
  if (index < 0 || index >= Count())
    return empty;
  return entries[std::size_t(index)];
}

int ToolTable::IndexOfId(int toolId) const
{
  for (int i = 0; i < Count(); ++i)
    if (entries[std::size_t(i)].toolId == toolId)
      return i;
  return -1;
}

int ToolTable::IndexOfAction(const QAction* action) const
{
  if (!action)
    return -1;
  for (int i = 0; i < Count(); ++i)
    if (entries[std::size_t(i)].action == action)
      return i;
  return -1;
}

ToolEntry* ToolTable::Current()
{
  for (ToolEntry& entry : entries)
    if (entry.action && entry.action->isChecked())
      return &entry;
  return nullptr;
}

const ToolEntry* ToolTable::Current() const
{
  for (const ToolEntry& entry : entries)
    if (entry.action && entry.action->isChecked())
      return &entry;
  return nullptr;
}

} // namespace Orbel::Document::Filters
