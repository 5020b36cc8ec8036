#include "PaletteTestSupport.h"

#include "style/PaletteReader.h"

#include <QColor>
#include <QStringList>
#include <QXmlStreamReader>

namespace StyleTest {

namespace {

constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

bool settable(int role)
{
  return role != QPalette::NoRole;
}

QString hex(QRgb rgba)
{
  return QStringLiteral("#%1").arg(rgba, 8, 16, QLatin1Char('0'));
}

} // namespace

QByteArray paletteDocument(const QByteArray& elements, const QByteArray& doctype)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype + "\n<palette version=\"1.0\">\n" + elements +
         "\n</palette>\n";
}

Orbel::Style::ExtendedPalette readExtended(const QByteArray& document, const Orbel::Style::ExtendedPalette& base)
{
  QXmlStreamReader reader(document);
  return Orbel::Style::readExtendedPalette(reader, base);
}

QPalette readStandard(const QByteArray& document, const QPalette& base)
{
  QXmlStreamReader reader(document);
  return Orbel::Style::readStandardPalette(reader, base);
}

QPalette distinctPalette()
{
  QPalette palette;
  for (int g = 0; g < 3; ++g)
    for (int role = 0; role < QPalette::NColorRoles; ++role)
      if (settable(role))
        palette.setColor(groups[g], QPalette::ColorRole(role), QColor(10 + g, 100 + role, 200, 255 - g));
  return palette;
}

QString paletteDifferences(const QPalette& actual, const QPalette& expected)
{
  QStringList lines;
  for (QPalette::ColorGroup group : groups)
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      if (!settable(role))
        continue;
      const QBrush& a = actual.brush(group, QPalette::ColorRole(role));
      const QBrush& e = expected.brush(group, QPalette::ColorRole(role));
      if (a.color().rgba() != e.color().rgba() || a.style() != e.style())
        lines << QStringLiteral("group %1 role %2: %3 style %4, expected %5 style %6")
                   .arg(int(group))
                   .arg(role)
                   .arg(hex(a.color().rgba()))
                   .arg(int(a.style()))
                   .arg(hex(e.color().rgba()))
                   .arg(int(e.style()));
    }
  return lines.join(QLatin1Char('\n'));
}

QString describe(const Orbel::Style::ExtendedPalette& palette)
{
  QStringList lines;
  for (auto it = palette.constBegin(); it != palette.constEnd(); ++it)
    lines << QStringLiteral("%1: %2").arg(it.key()).arg(hex(it.value()));
  return lines.join(QLatin1Char('\n'));
}

} // namespace StyleTest
