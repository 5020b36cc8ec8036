// Looking up extended colours: stored words come back exactly, absent roles
// give the caller's fallback untouched.

#include "style/ExtendedPalette.h"

#include <QApplication>
#include <QCommonStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace file_ExtendedPaletteTest {

namespace Style = Orbel::Style;
using Style::ExtendedPalette;

namespace {

// The fallbacks a caller may pass: an invalid colour (to learn whether the
// role is there), colours of other specs and a translucent one; each must
// come back as it went, spec included.
QList<QColor> fallbacks()
{
  return {QColor(), QColor(Qt::red), QColor::fromHsv(200, 40, 90, 17), QColor::fromCmykF(0.1, 0.2, 0.3, 0.4),
          QColor(1, 2, 3, 0)};
}

} // namespace

TEST(LookupExtendedColor, StoredWordComesBackExactly)
{
  const ExtendedPalette palette = {{Style::Splitter1, qRgba(74, 74, 74, 74)},
                                   {Style::ColorBasketNormal, qRgba(0, 0, 0, 0)},
                                   {Style::ScrollSliderColor, qRgba(255, 254, 1, 255)}};
  for (const QColor& fallback : fallbacks()) {
    for (auto it = palette.constBegin(); it != palette.constEnd(); ++it) {
      const QColor colour = Style::lookupExtendedColor(palette, it.key(), fallback);
      SCOPED_TRACE(it.key());
      // Fully transparent black is a stored colour, not a missing one.
      EXPECT_TRUE(colour.isValid());
      EXPECT_EQ(colour.spec(), QColor::Rgb);
      EXPECT_EQ(colour.rgba(), it.value());
    }
  }
}

TEST(LookupExtendedColor, AbsentRoleGivesTheFallbackUnchanged)
{
  const ExtendedPalette palette = {{Style::Button1, qRgba(1, 2, 3, 255)}};
  for (const QColor& fallback : fallbacks())
    for (int role : {int(Style::None), int(Style::Button2), int(Style::ScrollSliderColor), -1, 118, 1 << 30}) {
      SCOPED_TRACE(role);
      const QColor colour = Style::lookupExtendedColor(palette, role, fallback);
      EXPECT_EQ(colour, fallback);
      EXPECT_EQ(colour.spec(), fallback.spec());
      EXPECT_EQ(colour.isValid(), fallback.isValid());
    }
  EXPECT_EQ(Style::lookupExtendedColor(ExtendedPalette(), Style::Button1, QColor(Qt::blue)), QColor(Qt::blue));
}

TEST(ExtendedColor, WithoutAnyApplicationGivesTheFallback)
{
  if (QCoreApplication::instance())
    GTEST_SKIP() << "an application object already exists";
  for (const QColor& fallback : fallbacks())
    EXPECT_EQ(Style::extendedColor(Style::Button1, fallback), fallback);
}

TEST(ExtendedColor, ToolkitStylesGiveTheFallbackForEveryRole)
{
  std::unique_ptr<QApplication> application;
  static int argc = 1;
  static char name[] = "test_style";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance())
    application = std::make_unique<QApplication>(argc, argv);

  // A toolkit style, and one that only borrows a skinned style's name and
  // folder: neither carries an extended palette.
  QStyle* impostor = new QCommonStyle;
  impostor->setObjectName(QStringLiteral("ModernGray"));
  impostor->setProperty("ResourcePath", QStringLiteral(":/Styles/ModernGray/"));
  for (QStyle* style : {QStyleFactory::create(QStringLiteral("Fusion")), impostor}) {
    ASSERT_NE(style, nullptr);
    QApplication::setStyle(style); // the application owns it from here
    for (int role = -1; role <= Style::extendedColorRoleCount + 1; ++role)
      for (const QColor& fallback : fallbacks()) {
        const QColor colour = Style::extendedColor(role, fallback);
        EXPECT_EQ(colour, fallback) << "role " << role;
        EXPECT_EQ(colour.isValid(), fallback.isValid()) << "role " << role;
      }
  }
}

}  // namespace file_ExtendedPaletteTest
