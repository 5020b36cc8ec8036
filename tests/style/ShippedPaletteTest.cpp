// The palette files the styles ship: the default style's values against the
// design table, and the other styles' colours readable on their own.

#include "StyleTestSupport.h"

#include "style/ExtendedPalette.h"
#include "style/PaletteReader.h"
#include "style/StyleCatalog.h"
#include "style/StyleResources.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QPalette>
#include <QXmlStreamReader>

namespace file_ShippedPaletteTest {

namespace {

namespace Style = Orbel::Style;

struct ExtendedRow
{
  int id;
  const char* name;
  int r, g, b, a;
};

// ModernGray's extended colours, role by role (the hint, spin box and
// mode-button colours raised so that their texts read at 4.5:1, the chosen
// tab's fill a shade darker so that its dimmed text reads when disabled).
const ExtendedRow kModernGrayExtended[] = {
    {1, "ToolButtonHighlight", 52, 52, 52, 255},
    {2, "MenuItemHighlight", 52, 52, 52, 255},
    {3, "Button1", 141, 141, 141, 255},
    {4, "Button2", 171, 171, 171, 255},
    {5, "Splitter1", 74, 74, 74, 74},
    {6, "ChartPen", 44, 44, 44, 255},
    {7, "ChartGrid", 187, 187, 187, 255},
    {8, "Layers1", 255, 0, 0, 255},
    {9, "Layers2", 179, 179, 179, 255},
    {10, "Layers3", 30, 30, 30, 255},
    {11, "ColorComponent1", 94, 94, 94, 255},
    {12, "RangeGradientSlider1", 135, 131, 126, 255},
    {13, "RangeGradientSlider2", 74, 74, 74, 255},
    {14, "ColorWidget2Pen", 200, 0, 0, 255},
    {15, "ColorPalette1", 0, 0, 0, 100},
    {16, "ColorPalette2", 74, 74, 74, 155},
    {17, "ColorPaletteDelimiter", 74, 74, 74, 255},
    {18, "ColorPaletteInnerFrame", 217, 217, 217, 255},
    {19, "ColorPaletteGradient0", 80, 80, 80, 255},
    {20, "ColorPaletteGradient1", 185, 185, 185, 255},
    {21, "ColorPaletteGradient2", 0, 0, 3, 0},
    {22, "ColorBasketDark", 70, 70, 70, 255},
    {23, "ColorBasketLight", 96, 96, 96, 255},
    {24, "ColorBasketSelected", 123, 123, 123, 255},
    {25, "ColorBasketNormal", 0, 0, 0, 0},
    {26, "ColorButton1", 192, 220, 192, 255},
    {27, "ColorButton2", 217, 217, 217, 255},
    {28, "ColorButton3", 119, 119, 119, 255},
    {29, "ColorButton4", 185, 185, 185, 255},
    {30, "ColorButton5", 74, 74, 74, 255},
    {31, "ComponentDark", 102, 102, 102, 255},
    {32, "ComponentLight", 102, 102, 102, 255},
    {33, "ViewportTilteScheme", 255, 255, 255, 160},
    {34, "ZipViewUiBase", 64, 64, 64, 255},
    {35, "ZipViewUiHighlight", 119, 119, 119, 255},
    {36, "ZipViewUiText", 22, 24, 26, 255},
    {37, "OverlayEdge", 255, 160, 0, 255},
    {38, "OverlayTransparent", 255, 160, 0, 100},
    {39, "SwatchesLine", 4, 94, 94, 255},
    {40, "HintText", 230, 230, 230, 255},
    {41, "HintBackground", 90, 90, 90, 255},
    {42, "SepartingLines", 102, 102, 102, 255},
    {43, "TabLineHighlight", 96, 96, 96, 255},
    {44, "TabLineShadow", 74, 74, 74, 255},
    {45, "TabShadow", 74, 74, 74, 255},
    {46, "TabBorder", 96, 96, 96, 255},
    {47, "WindowTitle", 220, 220, 220, 255},
    {48, "WindowBorder", 96, 96, 96, 255},
    {49, "RulersBackground", 165, 165, 165, 255},
    {50, "RulersMarks", 48, 48, 48, 255},
    {51, "RulersMouseMark", 136, 136, 136, 255},
    {52, "NavigatorTicks", 160, 160, 160, 255},
    {53, "RollupHeaderColor", 74, 74, 74, 255},
    {54, "IndicatorArrowBase", 194, 194, 194, 255},
    {55, "IndicatorArrowShadow", 126, 126, 126, 255},
    {56, "IndicatorArrowHidhlight", 255, 255, 255, 255},
    {57, "IndicatorArrowDisabled", 126, 126, 126, 255},
    {58, "SliderFrame", 102, 102, 102, 255},
    {59, "SliderArrow", 224, 225, 227, 255},
    {60, "TopBarBackground", 74, 74, 74, 255},
    {61, "ProgressBarBackground", 74, 74, 74, 255},
    {62, "ProgressBarItem", 136, 136, 136, 255},
    {63, "ShowCaseCheckedItem", 131, 131, 131, 255},
    {64, "WindowBase", 74, 74, 74, 255},
    {65, "WindowAlternateBase", 96, 96, 96, 255},
    {66, "ViewportBackground", 74, 74, 74, 255},
    {67, "DualSliderMiddleArea", 91, 91, 91, 255},
    {68, "ViewportSplitterLine", 225, 225, 225, 255},
    {69, "ViewportSplitterLineDisabled", 128, 128, 128, 255},
    {70, "ActiveTabHeaderColor", 96, 97, 97, 255},
    {71, "TabSelectedTextColor", 255, 255, 255, 255},
    {72, "ButtonNormalColor", 74, 74, 74, 255},
    {73, "ButtonHoveredColor", 52, 52, 52, 255},
    {74, "ButtonClickedColor", 93, 93, 93, 255},
    {75, "ButtonCheckedColor", 38, 38, 38, 255},
    {76, "ButtonDisabledColor", 66, 66, 66, 255},
    {77, "TooLButtonBorder", 38, 38, 38, 255},
    {78, "RollupHeaderTextColor", 220, 220, 220, 255},
    {79, "RollupTableInnerBorderColor", 96, 96, 96, 255},
    {80, "DockingUnderTabTitleLineColor", 74, 74, 74, 255},
    {81, "DockingWindowBorderColor", 74, 74, 74, 255},
    {82, "DockingFilterFooterSeparatorColor", 96, 96, 96, 255},
    {83, "SpinBoxBackgroundColor", 66, 66, 66, 255},
    {84, "ScrollAreaDelimeter", 96, 96, 96, 255},
    {85, "ShadowEffectColor", 0, 0, 0, 128},
    {86, "ComboBoxFrameColor", 150, 150, 150, 255},
    {87, "NavigatorImageFrameColor", 137, 137, 137, 255},
    {88, "SliderHandleColor", 130, 131, 131, 255},
    {89, "SliderLeftColor", 91, 91, 91, 255},
    {90, "SpinBoxFrameColor", 151, 151, 151, 255},
    {91, "RGBSliderHandleColor", 41, 41, 41, 255},
    {92, "BrushPresetHoveredColor", 108, 109, 109, 255},
    {93, "NewDockPresetClickedColor", 33, 33, 33, 255},
    {94, "NewDockPresetHoveredColor", 47, 47, 47, 255},
    {95, "NewDockPresetCheskedColor", 52, 52, 52, 255},
    {96, "HistoryDefaultColor", 96, 96, 96, 255},
    {97, "FileInfoDefaultColor", 102, 102, 102, 255},
    {98, "FileInfoAlternativeColor", 120, 120, 120, 255},
    {99, "BrushPresetUncheckedColor", 96, 96, 96, 255},
    {100, "SliderHandleFrameColor", 150, 150, 150, 255},
    {101, "ImageWindowCentralWidgetColor", 84, 84, 84, 255},
    {102, "MenuAndComboboxSplittersColor", 110, 110, 110, 255},
    {103, "FloatingDockFrameColor", 108, 108, 108, 255},
    {104, "DoubleSliderHandsArea", 66, 66, 66, 255},
    {105, "SliderDisableHandleFrameColor", 151, 151, 151, 255},
    {106, "SliderDisableHandleColor", 113, 114, 114, 255},
    {107, "PicturePresetComboBackSelectColor", 61, 61, 61, 255},
    {108, "PicturePresetComboBackHoverColor", 124, 124, 124, 255},
    {109, "PicturePresetComboFrameNormalColor", 110, 110, 110, 255},
    {110, "PicturePresetComboFrameSelectColor", 87, 87, 87, 255},
    {111, "NotificationsNewsItemBackgroundColor", 76, 76, 76, 255},
    {112, "ProductModeHoveredColor", 215, 215, 215, 255},
    {113, "ProductModeSelectedColor", 255, 255, 255, 255},
    {114, "ProductModeActiveColor", 215, 215, 215, 255},
    {115, "OnKeyBoardFocusColor", 52, 158, 217, 255},
    {116, "HighLightDecorationColor", 174, 174, 174, 255},
    {117, "ScrollSliderColor", 144, 144, 144, 255},
};

struct Rgb
{
  int r, g, b;
};

struct StandardRow
{
  QPalette::ColorRole role;
  Rgb active, inactive, disabled;
};

// ModernGray's standard palette: active, inactive and disabled colour (a
// disabled text dimmer, and a disabled field darker, so that both read).
const StandardRow kModernGrayStandard[] = {
    {QPalette::WindowText, {220, 220, 220}, {220, 220, 220}, {160, 160, 160}},
    {QPalette::Button, {74, 74, 74}, {74, 74, 74}, {66, 66, 66}},
    {QPalette::Light, {96, 96, 96}, {96, 96, 96}, {96, 96, 96}},
    {QPalette::Midlight, {96, 96, 96}, {96, 96, 96}, {80, 80, 80}},
    {QPalette::Dark, {41, 41, 41}, {41, 41, 41}, {41, 41, 41}},
    {QPalette::Mid, {52, 52, 52}, {52, 52, 52}, {52, 52, 52}},
    {QPalette::Text, {220, 220, 220}, {220, 220, 220}, {160, 160, 160}},
    {QPalette::BrightText, {255, 255, 255}, {255, 255, 255}, {52, 52, 52}},
    {QPalette::ButtonText, {220, 220, 220}, {220, 220, 220}, {160, 160, 160}},
    {QPalette::Base, {96, 96, 96}, {96, 96, 96}, {74, 74, 74}},
    {QPalette::Window, {74, 74, 74}, {74, 74, 74}, {74, 74, 74}},
    {QPalette::Shadow, {102, 102, 102}, {102, 102, 102}, {102, 102, 102}},
    {QPalette::Highlight, {150, 190, 235}, {150, 190, 235}, {52, 52, 52}},
    {QPalette::HighlightedText, {20, 20, 20}, {20, 20, 20}, {185, 185, 185}},
    {QPalette::Link, {100, 144, 177}, {100, 144, 177}, {100, 144, 177}},
    {QPalette::LinkVisited, {100, 144, 177}, {100, 144, 177}, {100, 144, 177}},
    {QPalette::AlternateBase, {52, 52, 52}, {90, 90, 90}, {90, 90, 90}},
    {QPalette::ToolTipBase, {255, 255, 220}, {255, 255, 220}, {255, 255, 220}},
    {QPalette::ToolTipText, {24, 24, 24}, {24, 24, 24}, {53, 53, 53}},
};

QString folder(const QString& style)
{
  return QStringLiteral(":/Styles/") + style + QLatin1Char('/');
}

QPalette shippedStandard(const QString& style)
{
  Style::ensureStyleResources();
  QFile file(folder(style) + QStringLiteral("Standard.palette"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << style.toStdString();
  QXmlStreamReader reader(&file);
  return Style::readStandardPalette(reader, QPalette());
}

Style::ExtendedPalette shippedExtended(const QString& style)
{
  Style::ensureStyleResources();
  QFile file(folder(style) + QStringLiteral("Extended.palette"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << style.toStdString();
  QXmlStreamReader reader(&file);
  return Style::readExtendedPalette(reader, {});
}

// Perceived lightness, 0..255.
double lightness(const QColor& c)
{
  return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

} // namespace

TEST(ShippedPalettes, ModernGrayCarriesEveryTabulatedColour)
{
  ASSERT_EQ(std::size(kModernGrayExtended), size_t(Style::extendedColorRoleCount));
  const Style::ExtendedPalette extended = shippedExtended(QStringLiteral("ModernGray"));
  EXPECT_EQ(extended.size(), Style::extendedColorRoleCount);
  for (const ExtendedRow& row : kModernGrayExtended) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(extended.contains(row.id));
    EXPECT_EQ(QColor::fromRgba(extended.value(row.id)), QColor(row.r, row.g, row.b, row.a));
  }

  const QPalette standard = shippedStandard(QStringLiteral("ModernGray"));
  for (const StandardRow& row : kModernGrayStandard) {
    SCOPED_TRACE(int(row.role));
    const std::pair<QPalette::ColorGroup, Rgb> groups[] = {
        {QPalette::Active, row.active}, {QPalette::Inactive, row.inactive}, {QPalette::Disabled, row.disabled}};
    for (const auto& [group, rgb] : groups)
      EXPECT_EQ(standard.color(group, row.role), QColor(rgb.r, rgb.g, rgb.b)) << int(group);
  }
}

TEST(ShippedPalettes, EveryStyleHasEveryRoleAndReadableText)
{
  for (const QString& style : Style::styleNames()) {
    SCOPED_TRACE(style.toStdString());
    EXPECT_EQ(shippedExtended(style).size(), Style::extendedColorRoleCount);
    const QPalette p = shippedStandard(style);
    // Text stands out from what it is drawn on, in every style.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::Text, QPalette::Base},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase}};
    for (const auto& [text, back] : pairs)
      EXPECT_GT(std::abs(lightness(p.color(QPalette::Active, text)) - lightness(p.color(QPalette::Active, back))),
                100.0)
          << int(text);
    const Style::ExtendedPalette e = shippedExtended(style);
    // Skinned dialog titles on their body, the top bar's hints on theirs.
    for (const auto& [text, back] : {std::pair<int, int>{Style::WindowTitle, Style::WindowBase},
                                     std::pair<int, int>{Style::HintText, Style::HintBackground}})
      EXPECT_GT(std::abs(lightness(QColor::fromRgba(e.value(text))) - lightness(QColor::fromRgba(e.value(back)))),
                60.0)
          << text;
    // The docking drop overlay stays a translucent accent.
    EXPECT_LT(qAlpha(e.value(Style::OverlayTransparent)), 255);
  }
}

}  // namespace file_ShippedPaletteTest
