#include "PresetSource.h"

#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/presets/PresetEffect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace HalvanePresets {

namespace {

using namespace Orbel::Document::Filters::ns_Halvane;
using Point = Orbel::Detail::PointT<double>;

// Thrown inside the reader with the entry at fault; ReadGroupSource turns it
// into the error text.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& where, const QString& what)
{
  throw SourceError((where + QStringLiteral(": ") + what).toStdString());
}

void checkKeys(const QJsonObject& object, const QStringList& known, const QString& where)
{
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!known.contains(it.key()))
      fail(where, QStringLiteral("unknown entry \"%1\"").arg(it.key()));
}

double number(const QJsonValue& value, const QString& where, double lo, double hi)
{
  if (!value.isDouble())
    fail(where, QStringLiteral("a number is needed"));
  const double v = value.toDouble();
  if (!(v >= lo && v <= hi))
    fail(where, QStringLiteral("%1 lies outside %2..%3").arg(v).arg(lo).arg(hi));
  return v;
}

Point point(const QJsonValue& value, const QString& where, double lo, double hi)
{
  if (value.isDouble()) {
    const double v = number(value, where, lo, hi);
    return {v, v};
  }
  const QJsonArray pair = value.toArray();
  if (!value.isArray() || pair.size() != 2)
    fail(where, QStringLiteral("a number or a pair [x, y] is needed"));
  return {number(pair[0], where, lo, hi), number(pair[1], where, lo, hi)};
}

QColor colour(const QJsonValue& value, const QString& where)
{
  const QColor c(value.toString());
  if (!value.isString() || !value.toString().startsWith(QLatin1Char('#')) || !c.isValid())
    fail(where, QStringLiteral("a colour \"#rrggbb\" is needed"));
  return c;
}

int mode(const QJsonValue& value, const QString& where, bool layer)
{
  static const QHash<QString, int> modes = {
      {QStringLiteral("Normal"), kBlendNormal},   {QStringLiteral("Plus"), kBlendPlus},
      {QStringLiteral("Multiply"), kBlendMultiply}, {QStringLiteral("Screen"), kBlendScreen},
      {QStringLiteral("Overlay"), kBlendOverlay}, {QStringLiteral("Lighten"), kBlendLighten},
      {QStringLiteral("PassThrough"), kBlendPassThrough},
  };
  const int m = modes.value(value.toString(), 0);
  // Pass Through belongs to the effect layer; an element would read it as Normal.
  if (m == 0 || (!layer && m == kBlendPassThrough))
    fail(where, QStringLiteral("unknown blend mode \"%1\"").arg(value.toString()));
  return m;
}

int kindCode(const QString& name, const QString& where)
{
  for (const ElementKindDef& row : ElementKindTable)
    if (name == QLatin1String(row.name))
      return row.code;
  fail(where, QStringLiteral("unknown element kind \"%1\"").arg(name));
}

// A value of the kind's own parameter, stored as the panels store it.
QVariant ownParam(const LightElementParam& p, const QJsonValue& value, const QString& where)
{
  switch (p.type) {
  case kParamInt:
  case kParamChoice: {
    const double v = number(value, where, p.intMin, p.intMax);
    if (v != std::floor(v))
      fail(where, QStringLiteral("a whole number is needed"));
    return int(v);
  }
  case kParamFraction:
  case kParamReal:
    return number(value, where, p.realMin, p.realMax);
  case kParamColor:
    return colour(value, where);
  case kParamSwitch:
    if (!value.isBool())
      fail(where, QStringLiteral("true or false is needed"));
    return value.toBool();
  }
  fail(where, QStringLiteral("a parameter of unknown type"));
}

LightElement readElement(const QJsonObject& object, const QString& where, QHash<int, int>* numbers)
{
  checkKeys(object,
            {"kind", "on", "position", "scale", "angle", "opacity", "blend", "brightness", "heat", "glow", "params"},
            where);
  LightElement e;
  e.kind = kindCode(object.value(QStringLiteral("kind")).toString(), where);
  InitElement(e.kind, &e);
  e.number = (*numbers)[e.kind]++;
  const QString at = where + QStringLiteral(" (") + object.value(QStringLiteral("kind")).toString() + QLatin1Char(')');
  // The file carries only the common values the kind has (the lens kinds
  // draw in colours of their own): anything else would not ship.
  LightElementInfo common;
  GetElementParams(e.kind, &common, kParamsWithCommon);
  const auto hasCommon = [&common](const char* name) {
    for (const LightElementParam& p : common.params)
      if (std::strcmp(p.name, name) == 0)
        return true;
    return false;
  };
  for (const auto& [key, name] : {std::pair{"brightness", "Brightness"}, std::pair{"heat", "HeatColor"},
                                  std::pair{"glow", "GlowColor"}})
    if (object.contains(QLatin1String(key)) && !hasCommon(name))
      fail(at, QStringLiteral("the kind has no \"%1\"").arg(QLatin1String(key)));
  if (object.contains(QStringLiteral("on")))
    e.checked = object.value(QStringLiteral("on")).toBool(true);
  if (object.contains(QStringLiteral("position")))
    e.position = number(object.value(QStringLiteral("position")), at + QStringLiteral(" position"), -2.0, 3.0);
  if (object.contains(QStringLiteral("scale"))) {
    const Point s = point(object.value(QStringLiteral("scale")), at + QStringLiteral(" scale"), 0.0, 20.0);
    e.scaleX = s.x;
    e.scaleY = s.y;
  }
  if (object.contains(QStringLiteral("angle")))
    e.angle = number(object.value(QStringLiteral("angle")), at + QStringLiteral(" angle"), -360.0, 360.0);
  if (object.contains(QStringLiteral("opacity")))
    e.opacity = number(object.value(QStringLiteral("opacity")), at + QStringLiteral(" opacity"), 0.0, 1.0);
  if (object.contains(QStringLiteral("blend")))
    e.blendMode = mode(object.value(QStringLiteral("blend")), at + QStringLiteral(" blend"), false);
  if (object.contains(QStringLiteral("brightness")))
    e.brightness = number(object.value(QStringLiteral("brightness")), at + QStringLiteral(" brightness"), 0.0, 1.0);
  // Without colours of its own an element follows the effect's heat and glow.
  if (object.contains(QStringLiteral("heat")))
    e.heatColor = colour(object.value(QStringLiteral("heat")), at + QStringLiteral(" heat"));
  if (object.contains(QStringLiteral("glow")))
    e.glowColor = colour(object.value(QStringLiteral("glow")), at + QStringLiteral(" glow"));

  LightElementInfo info;
  GetElementParams(e.kind, &info, kParamsOwn);
  const QJsonObject params = object.value(QStringLiteral("params")).toObject();
  for (auto it = params.begin(); it != params.end(); ++it) {
    const LightElementParam* p = nullptr;
    for (const LightElementParam& d : info.params)
      if (it.key() == QLatin1String(d.name))
        p = &d;
    if (!p)
      fail(at, QStringLiteral("the kind has no parameter \"%1\"").arg(it.key()));
    e.params.insert(it.key(), ownParam(*p, it.value(), at + QStringLiteral(" \"") + it.key() + QLatin1Char('"')));
  }
  return e;
}

SourcePreset readPreset(const QJsonObject& object, const QString& where)
{
  checkKeys(object,
            {"file", "light", "focus", "scale", "angle", "brightness", "heat", "glow", "opacity", "mode", "elements"},
            where);
  SourcePreset preset;
  const QString name = object.value(QStringLiteral("file")).toString();
  if (name.isEmpty() || name.contains(QLatin1Char('/')))
    fail(where, QStringLiteral("a file name is needed"));
  preset.fileName = name + QStringLiteral(".xml");
  const QString at = where + QStringLiteral(" \"") + name + QLatin1Char('"');

  // The filter's start effect, then what the description sets.
  LightEffect& e = preset.effect;
  e.layerMode = kBlendPassThrough;
  if (object.contains(QStringLiteral("light")))
    e.lightPos = point(object.value(QStringLiteral("light")), at + QStringLiteral(" light"), -1.0, 2.0);
  if (object.contains(QStringLiteral("focus")))
    e.focusPos = point(object.value(QStringLiteral("focus")), at + QStringLiteral(" focus"), -1.0, 2.0);
  if (e.lightPos == e.focusPos)
    fail(at, QStringLiteral("the light and focus points coincide"));
  if (object.contains(QStringLiteral("scale")))
    e.rootScale = point(object.value(QStringLiteral("scale")), at + QStringLiteral(" scale"), 0.01, 20.0);
  if (object.contains(QStringLiteral("angle")))
    e.rootAngle = number(object.value(QStringLiteral("angle")), at + QStringLiteral(" angle"), -360.0, 360.0);
  if (object.contains(QStringLiteral("brightness")))
    e.rootBright = number(object.value(QStringLiteral("brightness")), at + QStringLiteral(" brightness"), 0.01, 2.0);
  if (object.contains(QStringLiteral("heat")))
    e.globHeat = colour(object.value(QStringLiteral("heat")), at + QStringLiteral(" heat"));
  if (object.contains(QStringLiteral("glow")))
    e.globGlow = colour(object.value(QStringLiteral("glow")), at + QStringLiteral(" glow"));
  if (object.contains(QStringLiteral("opacity")))
    e.layerOpacity = number(object.value(QStringLiteral("opacity")), at + QStringLiteral(" opacity"), 0.0, 1.0);
  if (object.contains(QStringLiteral("mode")))
    e.layerMode = mode(object.value(QStringLiteral("mode")), at + QStringLiteral(" mode"), true);

  const QJsonArray elements = object.value(QStringLiteral("elements")).toArray();
  if (elements.isEmpty())
    fail(at, QStringLiteral("a preset needs elements"));
  QHash<int, int> numbers;
  for (int i = 0; i < elements.size(); ++i) {
    if (!elements[i].isObject())
      fail(at, QStringLiteral("element %1 is no object").arg(i + 1));
    e.elements << readElement(elements[i].toObject(), at + QStringLiteral(" element %1").arg(i + 1), &numbers);
  }
  return preset;
}

} // namespace

bool ReadGroupSource(const QString& path, SourceGroup* group, QString* error)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = path + QStringLiteral(": ") + file.errorString();
    return false;
  }
  QJsonParseError parse;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
  if (parse.error != QJsonParseError::NoError || !document.isObject()) {
    *error = QStringLiteral("%1: not a JSON object (%2 at byte %3)").arg(path, parse.errorString()).arg(parse.offset);
    return false;
  }
  try {
    SourceGroup read;
    read.folder = QFileInfo(path).completeBaseName();
    const QJsonObject root = document.object();
    checkKeys(root, {"title", "presets"}, path);
    read.title = root.value(QStringLiteral("title")).toString();
    const QJsonArray presets = root.value(QStringLiteral("presets")).toArray();
    if (read.title.isEmpty() || presets.isEmpty())
      fail(path, QStringLiteral("a title and presets are needed"));
    for (int i = 0; i < presets.size(); ++i) {
      SourcePreset preset = readPreset(presets[i].toObject(), path + QStringLiteral(" preset %1").arg(i + 1));
      for (const SourcePreset& other : read.presets)
        if (other.fileName == preset.fileName)
          fail(path, QStringLiteral("two presets named \"%1\"").arg(preset.fileName));
      read.presets << preset;
    }
    *group = read;
    return true;
  } catch (const SourceError& e) {
    *error = QString::fromStdString(e.what());
    return false;
  }
}

bool ReadGroupSources(const QString& folder, QList<SourceGroup>* groups, QString* error)
{
  const QStringList names =
      QDir(folder).entryList({QStringLiteral("[0-9][0-9]_Group.json")}, QDir::Files, QDir::Name);
  if (names.isEmpty()) {
    *error = folder + QStringLiteral(": no group descriptions");
    return false;
  }
  QList<SourceGroup> read;
  for (const QString& name : names) {
    SourceGroup group;
    if (!ReadGroupSource(folder + QLatin1Char('/') + name, &group, error))
      return false;
    read << group;
  }
  *groups = read;
  return true;
}

PresetInfo PresetRecordOf(const SourcePreset& source)
{
  return PresetOfEffect(source.effect, source.fileName);
}

bool MakePresetRecord(const SourcePreset& source, PresetInfo* preset)
{
  PresetInfo record = PresetRecordOf(source);
  const LightEffect& effect = source.effect;
  if (!Orbel::Document::Filters::Halvane::RenderPresetThumbnail(effect, effect.elements, record.thumbnail, 500, 500))
    return false;
  *preset = record;
  return true;
}

} // namespace HalvanePresets
