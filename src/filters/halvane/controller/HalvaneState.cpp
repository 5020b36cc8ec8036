// The filter's working state in the settings store, kept from one start of
// the window to the next. Colours are stored as one 0xAARRGGBB number. The
// user's store is a text file, so every value read back is converted to the
// type of the value it replaces.

#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/window/LightLineTool.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "gui/OrbelParam.h"
#include "gui/colorButton.h"
#include "worker/SettingsGroup.h"

#include <QAction>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

namespace {

QVariant colorValue(const QColor& c)
{
  return QVariant(uint(c.rgba()));
}

// A stored value in the type of `like`; one that does not read as that type
// (a text that is no number, a boolean other than true/false/1/0) counts as
// damaged and gives `like`, the same as a missing key.
QVariant readAs(const SettingsGroupRO& group, const QString& key, const QVariant& like)
{
  const QVariant v = group.value(key, like);
  if (!like.isValid() || !v.isValid() || v.userType() == like.userType())
    return v;
  if (like.userType() == QMetaType::Bool) {
    bool b = like.toBool();
    return SettingsDetail::toBool(v, b) ? QVariant(b) : like;
  }
  QVariant converted = v;
  return converted.convert(like.userType()) ? converted : like;
}

bool readBool(const SettingsGroupRO& g, const QString& key, bool def)
{
  return readAs(g, key, QVariant(def)).toBool();
}
int readInt(const SettingsGroupRO& g, const QString& key, int def)
{
  return readAs(g, key, QVariant(def)).toInt();
}
double readDouble(const SettingsGroupRO& g, const QString& key, double def)
{
  return readAs(g, key, QVariant(def)).toDouble();
}
// A number inside the range its control can show; one that is not finite
// (a damaged file) gives `def`.
double readDoubleIn(const SettingsGroupRO& g, const QString& key, double def, double lo, double hi)
{
  const double v = readDouble(g, key, def);
  return std::isfinite(v) ? std::clamp(v, lo, hi) : def;
}
int readIntIn(const SettingsGroupRO& g, const QString& key, int def, int lo, int hi)
{
  return std::clamp(readInt(g, key, def), lo, hi);
}
double readFinite(const SettingsGroupRO& g, const QString& key, double def)
{
  const double v = readDouble(g, key, def);
  return std::isfinite(v) ? v : def;
}
QString readText(const SettingsGroupRO& g, const QString& key, const QString& def)
{
  return g.value(key, def).toString();
}
QColor readColor(const SettingsGroupRO& g, const QString& key, const QColor& def)
{
  return QColor::fromRgba(QRgb(readAs(g, key, colorValue(def)).toUInt()));
}

QString elementGroupName(int index)
{
  return QStringLiteral("Element[%1]").arg(index);
}

void writeElement(SettingsGroupRW& g, const LightElement& e)
{
  g.setValue(QStringLiteral("Type"), e.kind);
  g.setValue(QStringLiteral("Number"), e.number);
  g.setValue(QStringLiteral("Checked"), e.checked);
  g.setValue(QStringLiteral("Position"), e.position);
  g.setValue(QStringLiteral("ScaleX"), e.scaleX);
  g.setValue(QStringLiteral("ScaleY"), e.scaleY);
  g.setValue(QStringLiteral("Angle"), e.angle);
  g.setValue(QStringLiteral("Opacity"), e.opacity);
  g.setValue(QStringLiteral("BlendMode"), e.blendMode);
  g.setValue(QStringLiteral("Brightness"), e.brightness);
  g.setValue(QStringLiteral("HeatColor"), colorValue(e.heatColor));
  g.setValue(QStringLiteral("GlowColor"), colorValue(e.glowColor));
  LightElementInfo own;
  GetElementParams(e.kind, &own, kParamsOwn);
  for (const LightElementParam& p : own.params) {
    const QString name = QLatin1String(p.name);
    g.setValue(name, e.params.value(name));
  }
}

LightElement readElement(const SettingsGroupRO& g, ElementNumbers& numbers)
{
  LightElement e;
  e.clear();
  e.kind = readInt(g, QStringLiteral("Type"), e.kind);
  e.number = readInt(g, QStringLiteral("Number"), e.number);
  e.checked = readBool(g, QStringLiteral("Checked"), e.checked);
  e.position = readDouble(g, QStringLiteral("Position"), e.position);
  e.scaleX = readDouble(g, QStringLiteral("ScaleX"), e.scaleX);
  e.scaleY = readDouble(g, QStringLiteral("ScaleY"), e.scaleY);
  e.angle = readDouble(g, QStringLiteral("Angle"), e.angle);
  e.opacity = readDouble(g, QStringLiteral("Opacity"), e.opacity);
  e.blendMode = StoredElementBlendMode(readInt(g, QStringLiteral("BlendMode"), e.blendMode));
  e.brightness = readDouble(g, QStringLiteral("Brightness"), e.brightness);
  e.heatColor = readColor(g, QStringLiteral("HeatColor"), e.heatColor);
  e.glowColor = readColor(g, QStringLiteral("GlowColor"), e.glowColor);
  if (e.kind >= 0 && e.kind < kElementKindCount)
    numbers.NoteNumber(e.kind, e.number);
  LightElementInfo own;
  GetElementParams(e.kind, &own, kParamsOwn);
  for (const LightElementParam& p : own.params) {
    const QString name = QLatin1String(p.name);
    e.params.insert(name, g.contains(name) ? readAs(g, name, p.defaultValue) : QVariant());
  }
  return e;
}

bool elementAcceptable(const LightElement& e)
{
  return e.kind >= 0 && e.kind < kElementKindCount && e.blendMode >= 0 && e.blendMode <= 8 && e.opacity > 0.0 &&
         e.opacity <= 1.0 && e.brightness > 0.0 && e.brightness <= 10.0 && e.position > -2.0 && e.position <= 2.0 &&
         e.scaleX != 0.0 && e.scaleY != 0.0;
}

// The indices below `count` that have an "Element[i]" subgroup, ascending.
// A missing subgroup reads as an element without kind, which is dropped, so
// only these need reading; a damaged huge count then costs nothing.
std::vector<int> storedElementIndices(const SettingsGroupRO& elements, int count)
{
  static const QRegularExpression pattern(QStringLiteral("^Element\\[(\\d+)\\]$"));
  std::vector<int> indices;
  for (const QString& name : elements.childGroups()) {
    const QRegularExpressionMatch m = pattern.match(name);
    bool ok = false;
    const int i = m.hasMatch() ? m.captured(1).toInt(&ok) : -1;
    if (ok && i < count && elementGroupName(i) == name)
      indices.push_back(i);
  }
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

} // namespace

void Halvane::SaveState(SettingsGroupRW& group, int)
{
  group.setValue(QStringLiteral("showMask"), showMask);
  group.setValue(QStringLiteral("treeDrawMode"), treeDrawMode);
  group.setValue(QStringLiteral("lockPosition"), lockPosition);
  group.setValue(QStringLiteral("chessMask"), chessMask);
  group.setValue(QStringLiteral("colorMask"), colorValue(maskColor));
  group.setValue(QStringLiteral("alphaMask"), maskAlpha);

  LightEffect& effect = fields.currentEffect;
  PanelsToEffect(effect);

  SettingsGroupRW master(group, QStringLiteral("Master"));
  master.remove(QString());
  master.setValue(QStringLiteral("layerOpacity"), effect.layerOpacity);
  master.setValue(QStringLiteral("layerMode"), effect.layerMode);
  master.setValue(QStringLiteral("lightPos.x"), effect.lightPos.x);
  master.setValue(QStringLiteral("lightPos.y"), effect.lightPos.y);
  master.setValue(QStringLiteral("focusPos.x"), effect.focusPos.x);
  master.setValue(QStringLiteral("focusPos.y"), effect.focusPos.y);
  master.setValue(QStringLiteral("rootScale.x"), effect.rootScale.x);
  master.setValue(QStringLiteral("rootScale.y"), effect.rootScale.y);
  master.setValue(QStringLiteral("rootAngle"), effect.rootAngle);
  master.setValue(QStringLiteral("rootBright"), effect.rootBright);
  master.setValue(QStringLiteral("globHeat"), colorValue(effect.globHeat));
  master.setValue(QStringLiteral("globGlow"), colorValue(effect.globGlow));

  SettingsGroupRW elements(group, QStringLiteral("Elements"));
  elements.remove(QString());
  elements.setValue(QStringLiteral("presetFilename"), presetFilename);
  elements.setValue(QStringLiteral("presetFilepath"), presetFilepath);
  elements.setValue(QStringLiteral("elementCount"), int(effect.elements.size()));
  for (int i = 0; i < effect.elements.size(); ++i) {
    SettingsGroupRW one(elements, elementGroupName(i));
    writeElement(one, effect.elements.at(i));
  }

  SettingsGroupRW tools(group, QStringLiteral("Tools"));
  tools.remove(QString());
  if (mainPanel)
    if (ToolEntry* current = toolTable.Current())
      current->ReadWidgets();
  for (const ToolEntry& entry : toolTable.entries) {
    // Separators have no name, no options and are never current.
    if (!entry.settingsName)
      continue;
    SettingsGroupRW one(tools, QLatin1String(entry.settingsName));
    if (entry.action && entry.action->isChecked())
      one.setValue(QStringLiteral("isCurrent"), true);
    for (const ToolOption& option : entry.options)
      one.setValue(QString::number(option.id), option.value);
  }

  const StarDustParams& dust = fields.starDustParams;
  SettingsGroupRW star(group, QStringLiteral("StarDust"));
  star.setValue(QStringLiteral("layerOpacity"), effect.dustOpacity);
  star.setValue(QStringLiteral("layerMode"), effect.dustMode);
  star.setValue(QStringLiteral("BaseColor"), colorValue(dust.BaseColor));
  star.setValue(QStringLiteral("ColorDisp"), dust.ColorDisp);
  star.setValue(QStringLiteral("BaseSize"), int(dust.BaseSize));
  star.setValue(QStringLiteral("SizeDisp"), dust.SizeDisp);
  star.setValue(QStringLiteral("Rotation"), int(dust.Rotation));
  star.setValue(QStringLiteral("AngleDisp"), int(dust.AngleDisp));
  star.setValue(QStringLiteral("GlowPower"), dust.GlowPower);
  star.setValue(QStringLiteral("DustType"), int(dust.DustType));
  star.setValue(QStringLiteral("HeartRing"), int(dust.HeartRing));
  star.setValue(QStringLiteral("HeartCreamy"), dust.HeartCreamy);
  star.setValue(QStringLiteral("HeartCnLight"), dust.HeartCnLight);
  star.setValue(QStringLiteral("HeartPattern"), int(dust.HeartPattern));
  // The key has always ended with a blank; stored state depends on it.
  star.setValue(QStringLiteral("HeartCurves "), dust.HeartCurves);
}

void Halvane::RestoreState(const SettingsGroupRO& group)
{
  showMask = readBool(group, QStringLiteral("showMask"), showMask);
  treeDrawMode = readInt(group, QStringLiteral("treeDrawMode"), treeDrawMode);
  lockPosition = readBool(group, QStringLiteral("lockPosition"), lockPosition);
  chessMask = readBool(group, QStringLiteral("chessMask"), chessMask);
  maskColor = readColor(group, QStringLiteral("colorMask"), maskColor);
  maskAlpha = readDouble(group, QStringLiteral("alphaMask"), maskAlpha);
  if (mainPanel) {
    Ui::HalvaneUIClass& f = *ui;
    (chessMask ? f.opChess : f.opColor)->setChecked(true);
    f.maskColor->setColor(maskColor);
    f.maskAlpha->setDoubleValue(maskAlpha);
  }

  LightEffect& effect = fields.currentEffect;
  const SettingsGroupRO master(group, QStringLiteral("Master"));
  // rootBright is positive in every written group, so it tells whether one was.
  if (readDouble(master, QStringLiteral("rootBright"), 0.0) > 0.0) {
    effect.layerOpacity = readDoubleIn(master, QStringLiteral("layerOpacity"), effect.layerOpacity, 0.01, 1.0);
    effect.layerMode = StoredLayerMode(readInt(master, QStringLiteral("layerMode"), effect.layerMode));
    effect.lightPos.x = readFinite(master, QStringLiteral("lightPos.x"), effect.lightPos.x);
    effect.lightPos.y = readFinite(master, QStringLiteral("lightPos.y"), effect.lightPos.y);
    effect.focusPos.x = readFinite(master, QStringLiteral("focusPos.x"), effect.focusPos.x);
    effect.focusPos.y = readFinite(master, QStringLiteral("focusPos.y"), effect.focusPos.y);
    effect.rootScale.x = readFinite(master, QStringLiteral("rootScale.x"), effect.rootScale.x);
    effect.rootScale.y = readFinite(master, QStringLiteral("rootScale.y"), effect.rootScale.y);
    effect.rootAngle = readFinite(master, QStringLiteral("rootAngle"), effect.rootAngle);
    effect.rootBright = readDoubleIn(master, QStringLiteral("rootBright"), effect.rootBright, 0.01, 10.0);
    effect.globHeat = readColor(master, QStringLiteral("globHeat"), effect.globHeat);
    effect.globGlow = readColor(master, QStringLiteral("globGlow"), effect.globGlow);
    ownLine->SetParams(LightLineParamsOf(effect));
  }

  const SettingsGroupRO elements(group, QStringLiteral("Elements"));
  presetFilename = readText(elements, QStringLiteral("presetFilename"), presetFilename);
  presetFilepath = readText(elements, QStringLiteral("presetFilepath"), presetFilepath);
  const int count = readInt(elements, QStringLiteral("elementCount"), -1);
  if (count >= 0) {
    effect.elements.clear();
    numbers.ResetNumbers();
    for (int i : storedElementIndices(elements, count)) {
      const LightElement e = readElement(SettingsGroupRO(elements, elementGroupName(i)), numbers);
      if (elementAcceptable(e))
        effect.elements.append(e);
    }
    numbers.RenumberIfUnnumbered(&effect.elements);
  }

  const SettingsGroupRO tools(group, QStringLiteral("Tools"));
  for (ToolEntry& entry : toolTable.entries) {
    if (!entry.settingsName)
      continue;
    const SettingsGroupRO one(tools, QLatin1String(entry.settingsName));
    if (entry.action)
      entry.action->setChecked(readBool(one, QStringLiteral("isCurrent"), false));
    for (ToolOption& option : entry.options)
      option.value = readAs(one, QString::number(option.id), option.defaultValue);
  }
  if (!toolTable.Current() && !toolTable.entries.empty() && toolTable.entries.front().action)
    toolTable.entries.front().action->setChecked(true);
  if (const ToolEntry* current = toolTable.Current())
    currentToolId = current->toolId;

  StarDustParams& dust = fields.starDustParams;
  const SettingsGroupRO star(group, QStringLiteral("StarDust"));
  effect.dustOpacity = readDoubleIn(star, QStringLiteral("layerOpacity"), effect.dustOpacity, 0.0, 1.0);
  effect.dustMode = StoredLayerMode(readInt(star, QStringLiteral("layerMode"), effect.dustMode));
  dust.BaseColor = readColor(star, QStringLiteral("BaseColor"), dust.BaseColor);
  dust.ColorDisp = readDoubleIn(star, QStringLiteral("ColorDisp"), dust.ColorDisp, 0.0, 1.0);
  dust.BaseSize = readIntIn(star, QStringLiteral("BaseSize"), dust.BaseSize, 5, 100);
  dust.SizeDisp = readDoubleIn(star, QStringLiteral("SizeDisp"), dust.SizeDisp, 0.0, 1.0);
  dust.Rotation = readIntIn(star, QStringLiteral("Rotation"), dust.Rotation, -90, 90);
  dust.AngleDisp = readIntIn(star, QStringLiteral("AngleDisp"), dust.AngleDisp, 0, 45);
  dust.GlowPower = readDoubleIn(star, QStringLiteral("GlowPower"), dust.GlowPower, 1.0, 4.0);
  dust.DustType = readInt(star, QStringLiteral("DustType"), dust.DustType);
  dust.HeartRing = readInt(star, QStringLiteral("HeartRing"), dust.HeartRing);
  dust.HeartCreamy = readDoubleIn(star, QStringLiteral("HeartCreamy"), dust.HeartCreamy, 0.1, 1.0);
  dust.HeartCnLight = readDoubleIn(star, QStringLiteral("HeartCnLight"), dust.HeartCnLight, 0.0, 1.0);
  dust.HeartPattern = readIntIn(star, QStringLiteral("HeartPattern"), dust.HeartPattern, 1, 11);
  dust.HeartCurves = readDoubleIn(star, QStringLiteral("HeartCurves "), dust.HeartCurves, -0.5, 0.5);

  EffectToPanels(effect);
}

} // namespace Orbel::Document::Filters
