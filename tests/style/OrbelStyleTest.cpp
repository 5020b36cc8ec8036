// The skinned style classes: names and folders, palettes read from the
// folder, images found with their fallbacks and cached, polish rules, the
// busy-bar animation, standard icons and the shared drawing helpers.

#include "PaletteTestSupport.h"
#include "StyleTestSupport.h"

#include "style/OrbelStyle.h"
#include "style/PaletteReader.h"
#include "style/StyleDrawing.h"
#include "style/StyleScale.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace file_OrbelStyleTest {

namespace Style = Orbel::Style;
using Style::OrbelStyle;

namespace {

class OrbelStyleTest : public testing::Test
{
protected:
  void SetUp() override { StyleTest::ensureApplication(); }
  void TearDown() override { StyleTest::install(new OrbelStyle, 1.0); }
};

struct StyleClass
{
  const char* name;
  std::function<OrbelStyle*()> make;
  const char* className;
  const char* superClass;
};

const StyleClass kClasses[] = {
    {"OrbelStyle", [] { return new OrbelStyle; }, "Orbel::Style::OrbelStyle", "QCommonStyle"},
    {"DarkStyle", [] { return new Style::DarkStyle; }, "Orbel::Style::DarkStyle", "Orbel::Style::OrbelStyle"},
    {"MidStyle", [] { return new Style::MidStyle; }, "Orbel::Style::MidStyle", "Orbel::Style::OrbelStyle"},
};

QString folderOf(const char* name)
{
  return QStringLiteral(":/Styles/") + QLatin1String(name) + QLatin1Char('/');
}

QPalette readFolderPalette(const QString& folder)
{
  QFile file(folder + QStringLiteral("Standard.palette"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  return Style::readStandardPalette(reader, QPalette());
}

Style::ExtendedPalette readFolderExtended(const QString& folder)
{
  QFile file(folder + QStringLiteral("Extended.palette"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  return Style::readExtendedPalette(reader, {});
}

// A skinned style reading from another folder under another name.
OrbelStyle* renamed(const char* name, const QString& folder)
{
  auto* style = new OrbelStyle;
  style->setObjectName(QLatin1String(name));
  style->setProperty("ResourcePath", folder);
  return style;
}

} // namespace

TEST_F(OrbelStyleTest, ClassesCarryTheirNamesFoldersAndMetaObjects)
{
  for (const StyleClass& row : kClasses) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<OrbelStyle> style(row.make());
    EXPECT_EQ(style->objectName(), QLatin1String(row.name));
    EXPECT_EQ(style->property("ResourcePath").toString(), folderOf(row.name));
    EXPECT_EQ(style->resourcePath(), folderOf(row.name));
    EXPECT_EQ(style->styleKind(), 0);
    EXPECT_EQ(style->scale(), 1.0);
    EXPECT_STREQ(style->metaObject()->className(), row.className);
    EXPECT_STREQ(style->metaObject()->superClass()->className(), row.superClass);
    EXPECT_NE(dynamic_cast<Style::BaseStyle*>(style.get()), nullptr);
  }
}

TEST_F(OrbelStyleTest, InstalledStyleBringsItsFolderPalettes)
{
  for (const StyleClass& row : kClasses) {
    SCOPED_TRACE(row.name);
    OrbelStyle* style = row.make();
    StyleTest::install(style, 1.0);
    ASSERT_EQ(QApplication::style(), style);
    const QPalette expected = readFolderPalette(folderOf(row.name));
    EXPECT_EQ(StyleTest::paletteDifferences(style->standardPalette(), expected), QString());
    EXPECT_EQ(StyleTest::paletteDifferences(QApplication::palette(), expected), QString());

    const Style::ExtendedPalette extended = readFolderExtended(folderOf(row.name));
    EXPECT_EQ(extended.size(), Style::extendedColorRoleCount);
    EXPECT_EQ(StyleTest::describe(style->extendedPalette()), StyleTest::describe(extended));
    for (int role : {int(Style::Button1), int(Style::TopBarBackground), int(Style::ScrollSliderColor)})
      EXPECT_EQ(Style::extendedColor(role, QColor()).rgba(), extended.value(role)) << role;
  }

  // Replaced by a toolkit style: the callers' colours stand again.
  StyleTest::install(QStyleFactory::create(QStringLiteral("Fusion")), 1.0);
  EXPECT_EQ(Style::extendedColor(Style::Button1, QColor(Qt::red)), QColor(Qt::red));
}

TEST_F(OrbelStyleTest, FolderWithoutPaletteFilesGivesDefaultsAndFallbacks)
{
  // The palette starts as a default one, a copy of the application's.
  const QPalette before = QApplication::palette();
  OrbelStyle* style = renamed("OrbelStyle", QStringLiteral(":/iconfixtures/"));
  StyleTest::install(style, 1.0);
  EXPECT_EQ(StyleTest::paletteDifferences(style->standardPalette(), before), QString());
  EXPECT_TRUE(style->extendedPalette().isEmpty());
  EXPECT_EQ(Style::extendedColor(Style::Button1, QColor(Qt::green)), QColor(Qt::green));
  EXPECT_FALSE(Style::extendedColor(Style::Button1, QColor()).isValid());
}

TEST_F(OrbelStyleTest, FindPixmapFallsBackByTheInstalledStyle)
{
  // image.png lies in the dark and the main folder, main_image.png only in
  // the main one; the centre colour tells which file was found.
  const QRgb dark = qRgb(20, 20, 20) & 0xffffff, main = qRgb(10, 10, 10) & 0xffffff;
  struct Row
  {
    const char* style;
    const char* image;
    QRgb expected; // 0: not found
  };
  const Row rows[] = {
      {"MidStyle", "testonly/image.png", dark},         {"MidStyle", "testonly/main_image.png", main},
      {"ModernGray", "testonly/image.png", dark},       {"ModernStyle", "testonly/image.png", main},
      {"DarkStyle", "testonly/image.png", dark},        {"OrbelStyle", "testonly/image.png", main},
      {"MidStyle", "testonly/nothing.png", 0},          {"OrbelStyle", "testonly/nothing.png", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.style) + " " + row.image);
    OrbelStyle* style = renamed(row.style, folderOf(row.style));
    StyleTest::install(style, 1.0);
    QPixmap pixmap(3, 3);
    pixmap.fill(Qt::blue);
    const bool found = style->findPixmap(row.image, pixmap);
    EXPECT_EQ(found, row.expected != 0);
    if (found)
      EXPECT_EQ(StyleTest::centre(pixmap), row.expected);
    else
      EXPECT_EQ(pixmap.size(), QSize(3, 3)); // untouched
  }
}

TEST_F(OrbelStyleTest, FallbackImagesAreCachedUnderTheAskingStylesKeyUntilTheNextInstall)
{
  auto* style = new Style::MidStyle;
  StyleTest::install(style, 1.0);
  const QString key = QStringLiteral(":/Styles/MidStyle/testonly/image.png");
  QPixmap pixmap;
  ASSERT_TRUE(style->findPixmap("testonly/image.png", pixmap));
  QPixmap cached;
  ASSERT_TRUE(QPixmapCache::find(key, &cached));
  EXPECT_EQ(cached.cacheKey(), pixmap.cacheKey());

  // A second look-up is answered from the cache, not from the folders.
  QPixmap marker(5, 5);
  marker.fill(Qt::magenta);
  QPixmapCache::insert(key, marker);
  ASSERT_TRUE(style->findPixmap("testonly/image.png", pixmap));
  EXPECT_EQ(pixmap.cacheKey(), marker.cacheKey());

  // Installing a style empties the cache.
  StyleTest::install(new Style::MidStyle, 1.0);
  EXPECT_FALSE(QPixmapCache::find(key, &cached));
}

TEST_F(OrbelStyleTest, FindPixmapRendersAtTheInterfaceScale)
{
  auto* style = new OrbelStyle;
  StyleTest::install(style, 2.0);
  ASSERT_EQ(style->scale(), 2.0);
  QPixmap pixmap;
  ASSERT_TRUE(style->findPixmap("testonly/vector.svg", pixmap));
  EXPECT_EQ(pixmap.size(), QSize(40, 20));
  ASSERT_TRUE(style->findPixmap("testonly/main_image.png", pixmap));
  EXPECT_EQ(pixmap.size(), QSize(16, 12));
}

TEST_F(OrbelStyleTest, BusyTimerRunsWhileAnyProgressBarIsShown)
{
  auto* style = new OrbelStyle;
  StyleTest::install(style, 1.0);
  QWidget window;
  auto* first = new QProgressBar(&window);
  auto* second = new QProgressBar(&window);
  auto* third = new QProgressBar(&window);
  first->setRange(0, 0);
  window.show();
  EXPECT_EQ(style->animatedBars().size(), 3);
  EXPECT_NE(style->progressTimerId(), 0);

  first->hide();
  EXPECT_EQ(style->animatedBars(), (QList<QProgressBar*>{second, third}));
  EXPECT_NE(style->progressTimerId(), 0);
  delete third; // never hidden by hand
  EXPECT_EQ(style->animatedBars(), (QList<QProgressBar*>{second}));
  second->hide();
  EXPECT_TRUE(style->animatedBars().isEmpty());
  EXPECT_EQ(style->progressTimerId(), 0);

  // Unpolishing a shown bar takes it out of the animation too.
  first->show();
  EXPECT_NE(style->progressTimerId(), 0);
  style->unpolish(first);
  EXPECT_TRUE(style->animatedBars().isEmpty());
  EXPECT_EQ(style->progressTimerId(), 0);
}

TEST_F(OrbelStyleTest, PolishGivesIconsHoverAndTopBarLook)
{
  auto* style = new OrbelStyle;
  StyleTest::install(style, 1.0);

  QPushButton named;
  named.setProperty("orbelIcon", QStringLiteral("std/arrow_back"));
  named.setProperty("orbelShape", QStringLiteral("ToolButton"));
  QPushButton own;
  QPixmap ownPixmap(7, 7);
  ownPixmap.fill(Qt::red);
  own.setIcon(QIcon(ownPixmap));
  own.setProperty("orbelIcon", QStringLiteral("std/arrow_back"));
  const qint64 ownKey = own.icon().cacheKey();
  style->polish(&named);
  style->polish(&own);
  EXPECT_FALSE(named.icon().isNull());
  EXPECT_EQ(named.iconSize(), QSize(24, 24)); // the icon's own size, as it has a shape
  EXPECT_EQ(own.icon().cacheKey(), ownKey);

  EXPECT_TRUE(named.testAttribute(Qt::WA_Hover));
  QToolButton tool;
  style->polish(&tool);
  EXPECT_TRUE(tool.testAttribute(Qt::WA_Hover));
  style->unpolish(&named);
  style->unpolish(&tool);
  EXPECT_FALSE(named.testAttribute(Qt::WA_Hover));
  EXPECT_TRUE(tool.testAttribute(Qt::WA_Hover)); // tool buttons keep it

  QFrame bar;
  bar.setFrameStyle(QFrame::Box | QFrame::Raised);
  bar.setContentsMargins(3, 3, 3, 3);
  bar.setProperty("orbelShape", QStringLiteral("TopBar"));
  style->polish(&bar);
  EXPECT_EQ(bar.frameStyle(), int(QFrame::NoFrame | QFrame::Plain));
  EXPECT_EQ(bar.contentsMargins(), QMargins());
  EXPECT_TRUE(bar.autoFillBackground());
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    EXPECT_EQ(bar.palette().color(group, QPalette::Window).rgba(),
              style->extendedPalette().value(Style::TopBarBackground));
    EXPECT_EQ(bar.palette().color(group, QPalette::WindowText), QColor(Qt::white));
  }
}

TEST_F(OrbelStyleTest, StandardIconsComeFromTheFolderAndNameTheirButton)
{
  for (auto make : {std::function<OrbelStyle*()>([] { return new OrbelStyle; }),
                    std::function<OrbelStyle*()>([] { return new Style::MidStyle; })}) {
    OrbelStyle* style = make();
    StyleTest::install(style, 1.0);
    SCOPED_TRACE(style->objectName().toStdString());
    for (auto pixmap : {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
                        QStyle::SP_MessageBoxQuestion, QStyle::SP_FileDialogToParent, QStyle::SP_FileDialogNewFolder,
                        QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView,
                        QStyle::SP_FileDialogListView, QStyle::SP_ArrowBack, QStyle::SP_ArrowForward}) {
      QPushButton button;
      const QIcon icon = style->standardIcon(pixmap, nullptr, &button);
      EXPECT_FALSE(icon.isNull()) << pixmap;
      EXPECT_EQ(icon.actualSize(QSize(100, 100)), QSize(24, 24)) << pixmap;
      EXPECT_TRUE(button.property("orbelIcon").toString().startsWith(QLatin1String("std/"))) << pixmap;
    }
    QPushButton other;
    style->standardIcon(QStyle::SP_TrashIcon, nullptr, &other);
    EXPECT_FALSE(other.property("orbelIcon").isValid());
  }
}

TEST_F(OrbelStyleTest, DisabledIconOfFakeDisabledLookIsGeneratedAsActive)
{
  OrbelStyle style;
  QPixmap source(8, 8);
  source.fill(QColor(200, 40, 40));
  QStyleOption option;
  option.palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
  option.palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
  const QImage active = style.generatedIconPixmap(QIcon::Active, source, &option).toImage();
  EXPECT_EQ(style.generatedIconPixmap(QIcon::Disabled, source, &option).toImage(), active);

  option.palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
  EXPECT_NE(style.generatedIconPixmap(QIcon::Disabled, source, &option).toImage(), active);
}

TEST_F(OrbelStyleTest, LayoutSpacingFollowsTheFirstMatchingRule)
{
  using C = QSizePolicy;
  struct Row
  {
    C::ControlType a, b;
    Qt::Orientation orientation;
    int expected;
  };
  const Row rows[] = {
      {C::Label, C::ButtonBox, Qt::Horizontal, 11},     {C::ButtonBox, C::Label, Qt::Horizontal, 10},
      {C::PushButton, C::CheckBox, Qt::Vertical, 9},    {C::Label, C::LineEdit, Qt::Vertical, 5},
      {C::Label, C::Frame, Qt::Vertical, 11},           {C::CheckBox, C::RadioButton, Qt::Vertical, 2},
      {C::CheckBox, C::CheckBox, Qt::Horizontal, 8},    {C::RadioButton, C::RadioButton, Qt::Vertical, 1},
      {C::GroupBox, C::Slider, Qt::Vertical, 11},       {C::Slider, C::ToolButton, Qt::Vertical, 7},
      {C::ToolButton, C::ToolButton, Qt::Vertical, 6},  {C::CheckBox, C::Label, Qt::Vertical, 6},
  };
  OrbelStyle style;
  for (const Row& row : rows)
    EXPECT_EQ(style.layoutSpacing(row.a, row.b, row.orientation), row.expected)
        << int(row.a) << " " << int(row.b) << " " << row.orientation;
}

TEST_F(OrbelStyleTest, EtchedDisabledTextIsOffsetByTheScale)
{
  // Etching is asked for through the style hint; this style always etches.
  class EtchingStyle : public OrbelStyle
  {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
      if (hint == SH_EtchDisabledText)
        return 1;
      if (hint == SH_DitherDisabledText)
        return 0;
      return OrbelStyle::styleHint(hint, option, widget, data);
    }
  };
  auto owned = std::make_unique<EtchingStyle>();
  EtchingStyle* style = owned.get();
  style->setScale(2.0);
  QPalette palette;
  palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(20, 20, 20));
  palette.setColor(QPalette::WindowText, QColor(0, 0, 200));
  palette.setColor(QPalette::Light, QColor(250, 0, 0));
  const QRect rect(4, 4, 60, 20);
  const auto paint = [&](const std::function<void(QPainter&)>& draw) {
    QImage image(80, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
  };
  const QImage drawn = paint([&](QPainter& p) {
    style->drawItemText(&p, rect, Qt::AlignLeft, palette, false, QStringLiteral("Ab"), QPalette::WindowText);
  });
  const QImage expected = paint([&](QPainter& p) {
    const QRect textRect = rect.adjusted(0, -1, 0, 0);
    p.setPen(QColor(250, 0, 0));
    p.drawText(QRectF(textRect).translated(1.5, 1.5), Qt::AlignLeft, QStringLiteral("Ab"));
    p.setPen(QColor(0, 0, 200));
    p.drawText(textRect, Qt::AlignLeft, QStringLiteral("Ab"));
  });
  EXPECT_EQ(drawn, expected);
}

TEST(StyleDrawing, MixColorsTruncatesAndKeepsTheFirstAlpha)
{
  struct Row
  {
    QColor a, b;
    int percent;
    QColor expected;
  };
  const Row rows[] = {
      {QColor(255, 0, 10, 40), QColor(0, 255, 0), 50, QColor(127, 127, 5, 40)},
      {QColor(1, 2, 3), QColor(200, 100, 50), 100, QColor(1, 2, 3)},
      {QColor(1, 2, 3, 0), QColor(200, 100, 51), 0, QColor(200, 100, 51, 0)},
      {QColor(10, 10, 10), QColor(0, 0, 0), 33, QColor(3, 3, 3)},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Style::mixColors(row.a, row.b, row.percent).rgba(), row.expected.rgba()) << row.percent;
}

TEST(StyleDrawing, PixmapCacheKeyNamesStateDirectionSubControlsPaletteAndSize)
{
  QStyleOption plain;
  plain.state = QStyle::State_Enabled | QStyle::State_Sunken;
  plain.direction = Qt::RightToLeft;
  EXPECT_EQ(Style::pixmapCacheKey(QStringLiteral("arrow"), plain, QSize(7, 9)),
            QStringLiteral("arrow-%1-1-0-%2-7x9").arg(int(plain.state)).arg(plain.palette.cacheKey()));
  QStyleOptionComplex complex;
  complex.activeSubControls = QStyle::SC_SpinBoxUp;
  EXPECT_EQ(Style::pixmapCacheKey(QStringLiteral("k"), complex, QSize(1, 2)),
            QStringLiteral("k-%1-0-%2-%3-1x2")
                .arg(int(complex.state))
                .arg(int(QStyle::SC_SpinBoxUp))
                .arg(complex.palette.cacheKey()));
}

TEST(StyleDrawing, ArrowLinesDrawOneWideningRowPerStep)
{
  // Direction down, tip 4 from (5, 5): rows at y = 9, 8, 7 spanning 0, 1, 2
  // pixels either side.
  QImage image(12, 12, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setPen(Qt::black);
    Style::drawArrowLines(&painter, QPoint(5, 5), 3, 4, 3);
    Style::drawArrowLines(&painter, QPoint(5, 5), 0, 4, 1); // nothing
  }
  QStringList rows;
  for (int y = 0; y < 12; ++y) {
    QString row;
    for (int x = 0; x < 12; ++x)
      row += image.pixel(x, y) == qRgb(0, 0, 0) ? QLatin1Char('#') : QLatin1Char('.');
    rows << row;
  }
  QStringList expected;
  for (int y = 0; y < 12; ++y)
    expected << QStringLiteral("............");
  expected[7] = QStringLiteral("...#####....");
  expected[8] = QStringLiteral("....###.....");
  expected[9] = QStringLiteral(".....#......");
  EXPECT_EQ(rows, expected);
}

TEST(StyleDrawing, PainterStateGuardPutsPenBrushAndClipBack)
{
  QImage image(10, 10, QImage::Format_ARGB32);
  QPainter painter(&image);
  painter.setPen(Qt::red);
  painter.setBrush(Qt::blue);
  {
    Style::PainterStateGuard guard(&painter, false);
    painter.setPen(Qt::green);
    painter.setBrush(Qt::yellow);
    painter.setClipRect(1, 1, 3, 3);
  }
  EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
  EXPECT_EQ(painter.brush().color(), QColor(Qt::blue));
  EXPECT_FALSE(painter.hasClipping());

  painter.setClipRect(2, 2, 5, 5);
  {
    Style::PainterStateGuard guard(&painter, false);
    painter.setClipRect(0, 0, 1, 1, Qt::ReplaceClip);
  }
  EXPECT_TRUE(painter.hasClipping());
  EXPECT_EQ(painter.clipRegion(), QRegion(2, 2, 5, 5));
}

}  // namespace file_OrbelStyleTest
