// The own control elements of the skinned style: colour swatches by frame,
// corner and state, colour buttons, tab push buttons, the tool palette's
// panel and the pop-up frame, checked on the pixels drawn into an image.

#include "StyleTestSupport.h"

#include "gui/OrbelStyledPushBTab.h"
#include "gui/ToolPalette.h"
#include "gui/colorButton.h"
#include "style/ExtendedPalette.h"
#include "style/OrbelStyle.h"
#include "style/StyleElements.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <gtest/gtest.h>

namespace file_OrbelStyleOwnControlTest {

namespace Style = Orbel::Style;
using Style::OrbelStyle;

namespace {

constexpr QRgb kBackdrop = 0xff000000;

class OrbelStyleOwnControlTest : public testing::Test
{
protected:
  void SetUp() override
  {
    StyleTest::ensureApplication();
    StyleTest::install(new OrbelStyle, 1.0);
    style = static_cast<OrbelStyle*>(QApplication::style());
  }

  QImage draw(unsigned element, const QStyleOption* option, const QWidget* widget = nullptr,
              QSize size = QSize(40, 30)) const
  {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    style->drawControl(QStyle::ControlElement(element), option, &painter, widget);
    return image;
  }

  static bool blank(const QImage& image)
  {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != kBackdrop)
          return false;
    return true;
  }

  OrbelStyle* style = nullptr;
};

TEST_F(OrbelStyleOwnControlTest, ColorSwatchByFrameCornersAndState)
{
  Style::ColorSwatchStyleOption swatch;
  swatch.rect = QRect(0, 0, 40, 30);
  swatch.color = Qt::red;
  swatch.frameColor = Qt::green;
  swatch.palette.setColor(QPalette::Window, Qt::blue);

  // No frame: a plain fill, raised or not; disabled red is grey 87.
  swatch.raised = true;
  QImage image = draw(Style::CE_ColorSwatch, &swatch);
  EXPECT_EQ(image.pixel(0, 0), QColor(Qt::red).rgb());
  swatch.enabled = false;
  EXPECT_EQ(draw(Style::CE_ColorSwatch, &swatch).pixel(20, 15), qRgb(87, 87, 87));
  swatch.enabled = true;

  // Square corners, plain: the frame pen around, the colour inside.
  swatch.raised = false;
  swatch.frameWidth = 2;
  image = draw(Style::CE_ColorSwatch, &swatch);
  EXPECT_EQ(image.pixel(0, 15), QColor(Qt::green).rgb());
  EXPECT_EQ(image.pixel(20, 15), QColor(Qt::red).rgb());
  EXPECT_EQ(image.pixel(2, 2), QColor(Qt::red).rgb());

  // Inner line: a Window outline inside the frame, the colour one further in.
  swatch.innerLine = true;
  image = draw(Style::CE_ColorSwatch, &swatch);
  EXPECT_EQ(image.pixel(2, 15), QColor(Qt::blue).rgb());
  EXPECT_EQ(image.pixel(3, 15), QColor(Qt::red).rgb());
  swatch.innerLine = false;

  // Raised: a bevel, dark on the top and left, light on the right and bottom.
  swatch.raised = true;
  image = draw(Style::CE_ColorSwatch, &swatch);
  const QColor dark = Style::extendedColor(Style::ColorPalette1, QColor(0, 0, 0, 100));
  const QColor light = Style::extendedColor(Style::ColorPalette2, QColor(255, 255, 255, 155));
  EXPECT_NE(image.pixel(20, 1), image.pixel(20, 28));
  EXPECT_EQ(qAlpha(image.pixel(20, 1)), 255);
  // Lines on hw = 1 inside the edges.
  if (dark.alpha() == 255) {
    EXPECT_EQ(image.pixel(20, 1), dark.rgb());
  }
  if (light.alpha() == 255) {
    EXPECT_EQ(image.pixel(38, 15), light.rgb());
  }
  EXPECT_EQ(image.pixel(20, 15), QColor(Qt::red).rgb());

  // A transparent colour leaves the inside alone; a negative radius draws nothing.
  swatch.color = QColor(0, 0, 0, 0);
  EXPECT_EQ(draw(Style::CE_ColorSwatch, &swatch).pixel(20, 15), kBackdrop);
  swatch.color = Qt::red;
  swatch.radius = -1;
  EXPECT_TRUE(blank(draw(Style::CE_ColorSwatch, &swatch)));

  // Rounded: the colour inside, the frame colour on the edges' middle.
  swatch.radius = 4;
  swatch.raised = false;
  image = draw(Style::CE_ColorSwatch, &swatch);
  EXPECT_EQ(image.pixel(20, 15), QColor(Qt::red).rgb());
  EXPECT_EQ(image.pixel(0, 15), QColor(Qt::green).rgb());

  // A plain option is not a swatch.
  QStyleOption plain;
  plain.rect = swatch.rect;
  EXPECT_TRUE(blank(draw(Style::CE_ColorSwatch, &plain)));
}

TEST_F(OrbelStyleOwnControlTest, ColorButtonFillFramesAndDashes)
{
  colorButton button;
  ColorButtonStyleOption option;
  option.initFrom(&button);
  option.rect = QRect(0, 0, 40, 30);
  option.swatchRect = QRect(2, 2, 36, 26);
  option.displayColor = Qt::red;
  option.alpha = 255;
  QImage image = draw(Style::CE_ColorButton, &option, &button);
  EXPECT_EQ(image.pixel(20, 15), QColor(Qt::red).rgb());
  EXPECT_EQ(image.pixel(2, 15), button.palette().color(QPalette::Active, QPalette::Midlight).rgb());

  // No colour: the pattern; disabled: the window colour.
  option.alpha = 0;
  option.checker = QPixmap(8, 8);
  option.checker.fill(Qt::yellow);
  EXPECT_EQ(draw(Style::CE_ColorButton, &option, &button).pixel(20, 15), QColor(Qt::yellow).rgb());
  button.setEnabled(false);
  EXPECT_EQ(draw(Style::CE_ColorButton, &option, &button).pixel(20, 15),
            button.palette().color(QPalette::Window).rgb());
  button.setEnabled(true);

  // The dashed frame two pixels in: white under the dashes.
  option.alpha = 255;
  option.animated = true;
  option.framePen = QPen(Qt::blue, 1, Qt::DashLine);
  image = draw(Style::CE_ColorButton, &option, &button);
  int white = 0, blue = 0;
  for (int x = 4; x < 36; ++x) {
    white += image.pixel(x, 4) == QColor(Qt::white).rgb();
    blue += image.pixel(x, 4) == QColor(Qt::blue).rgb();
  }
  EXPECT_GT(white, 4);
  EXPECT_GT(blue, 4);

  // Only the colour button's own option is read.
  QWidget other;
  EXPECT_TRUE(blank(draw(Style::CE_ColorButton, &option, &other)));
}

TEST_F(OrbelStyleOwnControlTest, TabPushButtonOpenWhenCheckedLineWhenNot)
{
  OrbelStyledPushBTab button;
  button.resize(40, 20);
  TabButtonStyleOption option;
  option.initFrom(&button);
  option.rect = QRect(0, 0, 40, 20);
  const QRgb line = Style::lookupExtendedColor(style->extendedPalette(), Style::TabLineHighlight, QColor()).rgb();

  option.checked = false;
  QImage image = draw(Style::CE_TabPushButton, &option, &button);
  EXPECT_EQ(image.pixel(20, 19), line);
  EXPECT_NE(image.pixel(20, 0), line);

  option.checked = true;
  image = draw(Style::CE_TabPushButton, &option, &button);
  EXPECT_EQ(image.pixel(20, 0), line);
  EXPECT_EQ(image.pixel(1, 10), line);
  EXPECT_NE(image.pixel(20, 19), line); // open at the bottom

  option.checked = false;
  option.marked = true;
  image = draw(Style::CE_TabPushButton, &option, &button);
  int grey = 0;
  for (int x = 2; x < 38; ++x)
    grey += image.pixel(x, 1) == QColor(Qt::gray).rgb();
  EXPECT_GT(grey, 5);
  EXPECT_LT(grey, 36);

  EXPECT_TRUE(blank(draw(Style::CE_TabPushButton, &option, nullptr)));
}

TEST_F(OrbelStyleOwnControlTest, ToolPalettePanelAndPopupFrame)
{
  QStyleOption option;
  option.rect = QRect(0, 0, 40, 30);
  option.palette.setColor(QPalette::Active, QPalette::Window, Qt::darkCyan);
  QWidget widget;
  widget.resize(40, 30);
  EXPECT_EQ(draw(Style::CE_ToolPalettePanel, &option, &widget).pixel(20, 15), QColor(Qt::darkCyan).rgb());

  Orbel::GUI::ToolPalette palette("test-palette", nullptr);
  palette.resize(40, 30);
  Orbel::GUI::ToolPaletteStyleOption paletteOption;
  paletteOption.rect = QRect(0, 0, 40, 30);
  paletteOption.state = QStyle::State_Horizontal;
  paletteOption.palette = option.palette;
  paletteOption.handle = false;
  EXPECT_EQ(draw(Style::CE_ToolPalettePanel, &paletteOption, &palette),
            draw(Style::CE_ToolPalettePanel, &option, &widget));
  paletteOption.handle = true;
  EXPECT_NE(draw(Style::CE_ToolPalettePanel, &paletteOption, &palette),
            draw(Style::CE_ToolPalettePanel, &option, &widget));

  const QImage popup = draw(Style::CE_PopupFrame, &option, &widget);
  EXPECT_EQ(popup.pixel(20, 15), Style::extendedColor(Style::WindowBase, QColor()).rgb());
  EXPECT_EQ(popup.pixel(0, 15), Style::extendedColor(Style::ComboBoxFrameColor, QColor()).rgb());
  EXPECT_TRUE(blank(draw(Style::CE_PopupFrame, &option, nullptr)));
}

} // namespace

}  // namespace file_OrbelStyleOwnControlTest
