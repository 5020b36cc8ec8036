#include "style/PaletteReader.h"

#include "style/StyleLog.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QVector>
#include <QXmlStreamReader>

#include <iterator>
#include <stdexcept>

namespace Orbel::Style {

namespace {

struct StandardRoleName
{
  const char* name;
  QPalette::ColorRole role;
};

// QPalette::NoRole (17) has no name: a file cannot set it.
constexpr StandardRoleName standardRoleNames[] = {
  {"WindowText", QPalette::WindowText},
  {"Button", QPalette::Button},
  {"Light", QPalette::Light},
  {"Midlight", QPalette::Midlight},
  {"Dark", QPalette::Dark},
  {"Mid", QPalette::Mid},
  {"Text", QPalette::Text},
  {"BrightText", QPalette::BrightText},
  {"ButtonText", QPalette::ButtonText},
  {"Base", QPalette::Base},
  {"Window", QPalette::Window},
  {"Shadow", QPalette::Shadow},
  {"Highlight", QPalette::Highlight},
  {"HighlightedText", QPalette::HighlightedText},
  {"Link", QPalette::Link},
  {"LinkVisited", QPalette::LinkVisited},
  {"AlternateBase", QPalette::AlternateBase},
  {"ToolTipBase", QPalette::ToolTipBase},
  {"ToolTipText", QPalette::ToolTipText},
};

#define HALVANE_EXTENDED_COLOR_ROLE_NAME(name) #name,
// Indexed by role id; id 0 is "None", which a file may name but never sets.
const char* const extendedRoleNames[] = {
  "None", HALVANE_EXTENDED_COLOR_ROLES(HALVANE_EXTENDED_COLOR_ROLE_NAME)};
#undef HALVANE_EXTENDED_COLOR_ROLE_NAME
static_assert(std::size(extendedRoleNames) == ExtendedColorRoleEnd, "one name per role id");

// The role id a file's key names, -1 for a key outside the table.
int extendedRoleId(const QString& name)
{
  static const QHash<QString, int> ids = [] {
    QHash<QString, int> table;
    for (int id = 0; id < ExtendedColorRoleEnd; ++id)
      table.insert(QString::fromLatin1(extendedRoleNames[id]), id);
    return table;
  }();
  return ids.value(name, -1);
}

// The numbers of a value such as "105;105;105;": empty parts are dropped, a
// part that is not a base-10 number counts as 0. Components are 8-bit: a
// number outside 0..255 is cut to the range rather than wrapping into
// another colour.
QVector<int> components(const QStringRef& value)
{
  QVector<int> numbers;
  const QVector<QStringRef> parts = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  numbers.reserve(parts.size());
  for (const QStringRef& part : parts) {
    bool ok = false;
    const int number = part.toInt(&ok, 10);
    numbers.append(ok ? qBound(0, number, 255) : 0);
  }
  return numbers;
}

[[noreturn]] void throwNotAPalette()
{
  throw std::runtime_error("Type of document is not a palette");
}

// Walks the whole document into a copy of the base, handing each "color"
// start element (at any depth) to readColor.
template <typename Palette, typename ReadColor>
Palette readPaletteDocument(QXmlStreamReader& reader, const Palette& base, ReadColor readColor)
{
  Palette result = base;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
    case QXmlStreamReader::StartElement:
      if (reader.name() == QLatin1String("color"))
        readColor(reader, result);
      break;
    case QXmlStreamReader::DTD:
      if (reader.dtdName() != QLatin1String("palette"))
        throwNotAPalette();
      break;
    case QXmlStreamReader::Invalid:
      // Nothing of a damaged file counts, not even the colours before the damage.
      qCCritical(styleLog()).nospace().noquote()
          << "Malformed palette document: " << reader.errorString() << " (line "
          << reader.lineNumber() << ", column " << reader.columnNumber() << ")";
      return base;
    default:
      break;
    }
  }
  if (reader.hasError()) {
    // A reader that was handed over already failed.
    qCCritical(styleLog()).noquote() << "Malformed palette document:" << reader.errorString();
    return base;
  }
  return result;
}

} // namespace

QPalette readStandardPalette(QXmlStreamReader& reader, const QPalette& base)
{
  return readPaletteDocument(reader, base, readStandardColor);
}

void readStandardColor(QXmlStreamReader& reader, QPalette& palette)
{
  const QXmlStreamAttributes attributes = reader.attributes();
  const QStringRef name = attributes.value(QLatin1String("name")).trimmed();
  const StandardRoleName* entry = nullptr;
  for (const StandardRoleName& candidate : standardRoleNames) {
    if (name == QLatin1String(candidate.name)) {
      entry = &candidate;
      break;
    }
  }
  if (!entry)
    return;

  static constexpr struct
  {
    const char* attribute;
    QPalette::ColorGroup group;
  } groups[] = {
    {"active", QPalette::Active},
    {"inactive", QPalette::Inactive},
    {"disabled", QPalette::Disabled},
  };
  for (const auto& group : groups) {
    const QVector<int> rgb = components(attributes.value(QLatin1String(group.attribute)));
    // A group without three numbers keeps the colour it had.
    if (rgb.size() < 3)
      continue;
    palette.setBrush(group.group, entry->role, QBrush(QColor(rgb[0], rgb[1], rgb[2])));
  }
}

ExtendedPalette readExtendedPalette(QXmlStreamReader& reader, const ExtendedPalette& base)
{
  return readPaletteDocument(reader, base, readExtendedColor);
}

void readExtendedColor(QXmlStreamReader& reader, ExtendedPalette& palette)
{
  const QXmlStreamAttributes attributes = reader.attributes();
  const int id = extendedRoleId(attributes.value(QLatin1String("name")).trimmed().toString());
  if (id <= None)
    return;

  const QVector<int> rgba = components(attributes.value(QLatin1String("active")));
  if (rgba.size() == 3)
    palette.insert(id, qRgba(rgba[0], rgba[1], rgba[2], 255));
  else if (rgba.size() == 4)
    palette.insert(id, qRgba(rgba[0], rgba[1], rgba[2], rgba[3]));
}

} // namespace Orbel::Style
