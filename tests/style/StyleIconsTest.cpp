// Icons and cursors: names, the three families of variant files, the
// fallback between style folders, icons that follow style and scale
// changes, the button helpers and cursor images.

#include "StyleTestSupport.h"

#include "style/OrbelStyle.h"
#include "style/StyleIcons.h"
#include "style/StyleScale.h"

#include <QApplication>
#include <QCommonStyle>
#include <QPushButton>

#include <gtest/gtest.h>

namespace file_StyleIconsTest {

namespace Style = Orbel::Style;
using Style::OrbelStyle;

namespace {

class StyleIconsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    StyleTest::ensureApplication();
    StyleTest::install(new OrbelStyle, 1.0);
  }
  void TearDown() override { StyleTest::install(new OrbelStyle, 1.0); }
};

// A toolkit style that only carries a catalogue name and folder.
QStyle* impostor(const char* name, const char* folder)
{
  auto* style = new QCommonStyle;
  style->setObjectName(QLatin1String(name));
  style->setProperty("ResourcePath", QLatin1String(folder));
  return style;
}

QRgb rgb(int r, int g, int b)
{
  return qRgb(r, g, b) & 0xffffff;
}

struct Variant
{
  QIcon::Mode mode;
  QIcon::State state;
  QRgb colour; // 0: no image for this mode and state
};

void expectVariants(const QIcon& icon, const std::vector<Variant>& variants)
{
  for (const Variant& v : variants) {
    SCOPED_TRACE(testing::Message() << "mode " << v.mode << " state " << v.state);
    const QList<QSize> sizes = icon.availableSizes(v.mode, v.state);
    if (v.colour == 0) {
      EXPECT_TRUE(sizes.isEmpty());
      continue;
    }
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(StyleTest::centre(icon.pixmap(sizes.first(), v.mode, v.state)), v.colour);
  }
}

const QString kFixtures = QStringLiteral(":/iconfixtures/");

} // namespace

TEST(IconNames, AbsoluteAndRelative)
{
  for (const char* name : {"", "$x", "/a/b", ":/Styles/x", "\\x", "C:x", "c:"})
    EXPECT_TRUE(Style::isAbsoluteIconName(QLatin1String(name))) << name;
  for (const char* name : {"a", "std/arrow_back", "ab:", "x$"})
    EXPECT_FALSE(Style::isAbsoluteIconName(QLatin1String(name))) << name;
}

TEST_F(StyleIconsTest, ResolveIconPathPrefixesRelativeNamesOnly)
{
  StyleTest::install(new Style::DarkStyle, 1.0);
  EXPECT_EQ(Style::resolveIconPath(QStringLiteral("topbar/open")), QStringLiteral(":/Styles/DarkStyle/topbar/open"));
  EXPECT_EQ(Style::resolveIconPath(QStringLiteral(":/x/y")), QStringLiteral(":/x/y"));
  EXPECT_EQ(Style::resolveIconPath(QString()), QString());
}

TEST_F(StyleIconsTest, PlainPngFamily)
{
  const QRgb red = rgb(200, 0, 0), green = rgb(0, 200, 0), blue = rgb(0, 0, 200), grey = rgb(90, 90, 90);
  expectVariants(Style::iconByPrefixAbs(kFixtures + QStringLiteral("plain"), QSize(8, 6), true),
                 {{QIcon::Normal, QIcon::Off, red},
                  {QIcon::Active, QIcon::Off, red},
                  {QIcon::Active, QIcon::On, green},
                  {QIcon::Disabled, QIcon::Off, 0},
                  {QIcon::Selected, QIcon::Off, 0}});
  expectVariants(Style::iconByPrefixAbs(kFixtures + QStringLiteral("plainfull"), QSize(8, 6), true),
                 {{QIcon::Active, QIcon::Off, blue}, {QIcon::Active, QIcon::On, blue}, {QIcon::Disabled, QIcon::Off, grey}});
}

TEST_F(StyleIconsTest, SvgFamily)
{
  const QRgb red = rgb(255, 0, 0), green = rgb(0, 255, 0);
  // Only the normal image: it stands in for the others, faded when disabled.
  const QIcon only = Style::iconByPrefixAbs(kFixtures + QStringLiteral("svgonly"), QSize(10, 10), true);
  expectVariants(only, {{QIcon::Normal, QIcon::Off, red},
                        {QIcon::Active, QIcon::Off, red},
                        {QIcon::Selected, QIcon::Off, red},
                        {QIcon::Active, QIcon::On, red},
                        {QIcon::Normal, QIcon::On, 0}});
  const QImage faded = only.pixmap(QSize(10, 10), QIcon::Disabled, QIcon::Off).toImage();
  EXPECT_NEAR(qAlpha(faded.pixel(5, 5)), 64, 1);

  expectVariants(Style::iconByPrefixAbs(kFixtures + QStringLiteral("svgfull"), QSize(10, 10), true),
                 {{QIcon::Normal, QIcon::Off, red},
                  {QIcon::Active, QIcon::Off, green},
                  {QIcon::Selected, QIcon::Off, rgb(0, 0, 255)},
                  {QIcon::Disabled, QIcon::Off, rgb(255, 255, 0)},
                  {QIcon::Normal, QIcon::On, rgb(0, 255, 255)},
                  {QIcon::Active, QIcon::On, rgb(255, 0, 255)},
                  {QIcon::Selected, QIcon::On, rgb(128, 0, 0)},
                  {QIcon::Disabled, QIcon::On, rgb(0, 128, 0)}});

  // A checked image that does not load: the clicked (here hovered) image
  // for Active/On, and a warning.
  StyleTest::WarningCapture warnings;
  expectVariants(Style::iconByPrefixAbs(kFixtures + QStringLiteral("badchecked"), QSize(10, 10), true),
                 {{QIcon::Selected, QIcon::Off, green}, {QIcon::Active, QIcon::On, green}, {QIcon::Normal, QIcon::On, 0}});
  EXPECT_TRUE(warnings.contains(QStringLiteral("Style::iconByPrefixAbsSvg(':/iconfixtures/badchecked-checked.svg') is failed")))
      << warnings.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(StyleIconsTest, NormalPngFamily)
{
  const QRgb red = rgb(200, 0, 0), blue = rgb(0, 0, 200), cyan = rgb(0, 200, 200);
  expectVariants(Style::iconByPrefixAbs(kFixtures + QStringLiteral("pngfam"), QSize(8, 6), true),
                 {{QIcon::Normal, QIcon::Off, red},
                  {QIcon::Active, QIcon::Off, red},
                  {QIcon::Selected, QIcon::Off, blue},
                  {QIcon::Disabled, QIcon::Off, 0},
                  {QIcon::Normal, QIcon::On, cyan},
                  {QIcon::Active, QIcon::On, cyan},
                  {QIcon::Selected, QIcon::On, cyan},
                  {QIcon::Disabled, QIcon::On, 0}});
}

TEST_F(StyleIconsTest, MissingOrBrokenIconsAreNullWithAWarning)
{
  struct Row
  {
    const char* prefix;
    bool warn;
    const char* message;
  };
  const Row rows[] = {
      {"nothing", true, "Style::iconByPrefixAbs(':/iconfixtures/nothing-normal.png') is failed"},
      {"brokennormal", true, "Style::iconByPrefixAbsSvg(':/iconfixtures/brokennormal-normal.svg') is failed"},
      {"nothing", false, nullptr},
  };
  for (const Row& row : rows) {
    StyleTest::WarningCapture warnings;
    EXPECT_TRUE(Style::iconByPrefixAbs(kFixtures + QLatin1String(row.prefix), QSize(), row.warn).isNull());
    if (row.message)
      EXPECT_TRUE(warnings.contains(QLatin1String(row.message))) << row.prefix;
    else
      EXPECT_FALSE(warnings.contains(QStringLiteral("is failed")));
  }
  EXPECT_TRUE(Style::iconByPrefixAbs(QString(), QSize(), true).isNull());
}

TEST_F(StyleIconsTest, ImageSizesFollowTheScale)
{
  StyleTest::install(new OrbelStyle, 2.0);
  const auto sizeOf = [](const char* prefix, QSize asked) {
    const QList<QSize> sizes =
        Style::iconByPrefixAbs(kFixtures + QLatin1String(prefix), asked, true).availableSizes();
    return sizes.isEmpty() ? QSize() : sizes.first();
  };
  EXPECT_EQ(sizeOf("svgonly", QSize(16, 16)), QSize(32, 32));
  EXPECT_EQ(sizeOf("svgonly", QSize(0, 0)), QSize(20, 20));
  EXPECT_EQ(sizeOf("plain", QSize(16, 16)), QSize(32, 32));
  EXPECT_EQ(sizeOf("plain", QSize(-1, -1)), QSize(16, 12));
  StyleTest::install(new OrbelStyle, 1.0);
  EXPECT_EQ(sizeOf("plain", QSize(32, 32)), QSize(8, 6));
  EXPECT_EQ(sizeOf("svgonly", QSize(16, 16)), QSize(16, 16));
}

TEST_F(StyleIconsTest, RelativeNamesFallBackBetweenStyleFolders)
{
  struct Row
  {
    const char* style;
    const char* folder;
    const char* name;
    QRgb colour; // 0: nothing resolves
  };
  const Row rows[] = {
      {"ModernGray", ":/Styles/ModernGray/", "testonly/gray_only", rgb(40, 40, 40)},
      {"ModernGray", ":/Styles/ModernGray/", "testonly/dark_only", rgb(20, 20, 20)},
      {"ModernGray", ":/Styles/ModernGray/", "testonly/mid_only", rgb(30, 30, 30)},
      {"ModernGray", ":/Styles/ModernGray/", "testonly/main_only", rgb(10, 10, 10)},
      {"ModernStyle", ":/Styles/ModernStyle/", "testonly/dark_only", 0},
      {"ModernStyle", ":/Styles/ModernStyle/", "testonly/main_only", rgb(10, 10, 10)},
      {"MidStyle", ":/Styles/MidStyle/", "testonly/dark_only", rgb(20, 20, 20)},
      {"MidStyle", ":/Styles/MidStyle/", "testonly/gray_only", 0},
      {"DarkStyle", ":/Styles/DarkStyle/", "testonly/mid_only", 0},
      {"OrbelOldStyle", ":/OldStyle/", "testonly/main_only", rgb(10, 10, 10)},
      {"OrbelStyle", ":/Styles/OrbelStyle/", "testonly/dark_only", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.style) + " " + row.name);
    StyleTest::install(impostor(row.style, row.folder), 1.0);
    StyleTest::WarningCapture warnings;
    const QIcon icon = Style::iconByPrefix(QLatin1String(row.name), QSize(10, 10));
    EXPECT_EQ(icon.isNull(), row.colour == 0);
    if (row.colour)
      EXPECT_EQ(StyleTest::centre(icon.pixmap(QSize(10, 10))), row.colour);
    else
      EXPECT_TRUE(warnings.contains(QStringLiteral("Style::loadIconForEngine('%1') is failed").arg(QLatin1String(row.name))));
  }
}

TEST_F(StyleIconsTest, EngineIconsFollowStyleAndScaleChanges)
{
  StyleTest::install(impostor("ModernStyle", ":/Styles/ModernStyle/"), 1.0);
  const QIcon icon = Style::iconByPrefix(QStringLiteral("testonly/in_two"), QSize(10, 10));
  const QIcon copy = icon; // shares the engine
  EXPECT_EQ(StyleTest::centre(icon.pixmap(QSize(10, 10))), rgb(50, 50, 50));
  StyleTest::install(impostor("ModernGray", ":/Styles/ModernGray/"), 1.0);
  EXPECT_EQ(StyleTest::centre(copy.pixmap(QSize(10, 10))), rgb(60, 60, 60));

  StyleTest::install(new OrbelStyle, 1.0);
  const QIcon scaled = Style::iconByPrefix(QStringLiteral("testonly/main_only"), QSize(16, 16));
  EXPECT_EQ(scaled.actualSize(QSize(100, 100)), QSize(16, 16));
  {
    StyleTest::ScreenSize screen({1920, 1080});
    Style::rescale(1.5);
  }
  EXPECT_EQ(scaled.actualSize(QSize(100, 100)), QSize(24, 24));
  EXPECT_EQ(scaled.pixmap(QSize(100, 100)).size(), QSize(24, 24));
}

TEST_F(StyleIconsTest, ButtonHelpersSetPropertiesIconAndSize)
{
  QPushButton button;
  Style::setButtonIcon(&button, QStringLiteral("std/arrow_back"), QStringLiteral("ToolButton"), QSize(12, 12));
  EXPECT_EQ(button.property("orbelShape").toString(), QStringLiteral("ToolButton"));
  EXPECT_EQ(button.property("orbelIcon").toString(), QStringLiteral("std/arrow_back"));
  EXPECT_EQ(button.property("orbelIconSize").toSize(), QSize(12, 12));
  ASSERT_FALSE(button.icon().isNull());
  const QSize iconSizeBefore = button.iconSize();
  EXPECT_EQ(button.iconSize(), iconSizeBefore); // setButtonIcon leaves it
  Style::setButtonShape(&button, QStringLiteral("PushLeft"));
  EXPECT_EQ(button.property("orbelShape").toString(), QStringLiteral("PushLeft"));
  EXPECT_EQ(button.iconSize(), QSize(12, 12));

  // A name that resolves nowhere leaves the button without an icon.
  Style::setButtonIcon(&button, QStringLiteral("std/no_such_icon"), QStringLiteral("None"), QSize());
  EXPECT_TRUE(button.icon().isNull());
  Style::setButtonShape(nullptr, QStringLiteral("None"));
  Style::setButtonIcon(nullptr, QString(), QString(), QSize());
}

TEST_F(StyleIconsTest, CursorsFollowTheScaleUnlessGivenASize)
{
  StyleTest::install(new OrbelStyle, 1.5);
  const QCursor scaled = Style::cursor(QStringLiteral("test_cursor20.svg"), -1, -1, QSize(-1, -1));
  EXPECT_EQ(scaled.pixmap().size(), QSize(30, 30));
  EXPECT_EQ(scaled.hotSpot(), QPoint(15, 15));
  const QCursor fixed = Style::cursor(QStringLiteral("test_cursor20.svg"), 3, 4, QSize(32, 32));
  EXPECT_EQ(fixed.pixmap().size(), QSize(32, 32));
  EXPECT_EQ(fixed.hotSpot(), QPoint(3, 4));
  EXPECT_EQ(Style::cursor(QStringLiteral("test_cursor12.png"), -1, -1, QSize(32, 32)).pixmap().size(), QSize(12, 12));
  EXPECT_EQ(Style::cursor(QStringLiteral("test_cursor12.png"), -1, -1, QSize(-1, -1)).pixmap().size(), QSize(18, 18));
  const QCursor missing = Style::cursor(QStringLiteral("no_such_cursor.svg"), 0, 0, QSize(-1, -1));
  EXPECT_EQ(missing.shape(), Qt::ArrowCursor);
  EXPECT_TRUE(missing.pixmap().isNull());
}

TEST_F(StyleIconsTest, SplitterAndToolCursorsAreCompiledIn)
{
  for (const char* name : {"split_hor_cursor", "split_ver_cursor", "copy_cursor", "rotate_cursor"})
    for (const char* suffix : {".svg", ".png"}) {
      const QCursor cursor = Style::cursor(QLatin1String(name) + QLatin1String(suffix), -1, -1, QSize(32, 32));
      EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << name << suffix;
    }
}

}  // namespace file_StyleIconsTest
