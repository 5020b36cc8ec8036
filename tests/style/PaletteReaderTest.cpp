// The palette readers against our own style palette files and hand-written
// documents: role tables, component lists, document types and damaged XML.

#include "PaletteTestSupport.h"

#include "style/PaletteReader.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <stdexcept>

namespace file_PaletteReaderTest {

namespace Style = Orbel::Style;
using Style::ExtendedPalette;
using namespace StyleTest;

namespace {

struct ExtendedRoleRow
{
  Style::ExtendedColorRole role;
  int id;
  const char* name;
  QRgb colour; // as the "ModernGray" fixture gives it
};

// Ids, names and colours written out from the role table, independently of
// the list in ExtendedPalette.h.
const ExtendedRoleRow extendedRoleRows[] = {
  {Style::ToolButtonHighlight, 1, "ToolButtonHighlight", qRgba(52, 52, 52, 255)},
  {Style::MenuItemHighlight, 2, "MenuItemHighlight", qRgba(52, 52, 52, 255)},
  {Style::Button1, 3, "Button1", qRgba(141, 141, 141, 255)},
  {Style::Button2, 4, "Button2", qRgba(171, 171, 171, 255)},
  {Style::Splitter1, 5, "Splitter1", qRgba(74, 74, 74, 74)},
  {Style::ChartPen, 6, "ChartPen", qRgba(44, 44, 44, 255)},
  {Style::ChartGrid, 7, "ChartGrid", qRgba(187, 187, 187, 255)},
  {Style::Layers1, 8, "Layers1", qRgba(255, 0, 0, 255)},
  {Style::Layers2, 9, "Layers2", qRgba(179, 179, 179, 255)},
  {Style::Layers3, 10, "Layers3", qRgba(30, 30, 30, 255)},
  {Style::ColorComponent1, 11, "ColorComponent1", qRgba(94, 94, 94, 255)},
  {Style::RangeGradientSlider1, 12, "RangeGradientSlider1", qRgba(135, 131, 126, 255)},
  {Style::RangeGradientSlider2, 13, "RangeGradientSlider2", qRgba(74, 74, 74, 255)},
  {Style::ColorWidget2Pen, 14, "ColorWidget2Pen", qRgba(200, 0, 0, 255)},
  {Style::ColorPalette1, 15, "ColorPalette1", qRgba(0, 0, 0, 100)},
  {Style::ColorPalette2, 16, "ColorPalette2", qRgba(74, 74, 74, 155)},
  {Style::ColorPaletteDelimiter, 17, "ColorPaletteDelimiter", qRgba(74, 74, 74, 255)},
  {Style::ColorPaletteInnerFrame, 18, "ColorPaletteInnerFrame", qRgba(217, 217, 217, 255)},
  {Style::ColorPaletteGradient0, 19, "ColorPaletteGradient0", qRgba(80, 80, 80, 255)},
  {Style::ColorPaletteGradient1, 20, "ColorPaletteGradient1", qRgba(185, 185, 185, 255)},
  {Style::ColorPaletteGradient2, 21, "ColorPaletteGradient2", qRgba(0, 0, 3, 0)},
  {Style::ColorBasketDark, 22, "ColorBasketDark", qRgba(70, 70, 70, 255)},
  {Style::ColorBasketLight, 23, "ColorBasketLight", qRgba(96, 96, 96, 255)},
  {Style::ColorBasketSelected, 24, "ColorBasketSelected", qRgba(123, 123, 123, 255)},
  {Style::ColorBasketNormal, 25, "ColorBasketNormal", qRgba(0, 0, 0, 0)},
  {Style::ColorButton1, 26, "ColorButton1", qRgba(192, 220, 192, 255)},
  {Style::ColorButton2, 27, "ColorButton2", qRgba(217, 217, 217, 255)},
  {Style::ColorButton3, 28, "ColorButton3", qRgba(119, 119, 119, 255)},
  {Style::ColorButton4, 29, "ColorButton4", qRgba(185, 185, 185, 255)},
  {Style::ColorButton5, 30, "ColorButton5", qRgba(74, 74, 74, 255)},
  {Style::ComponentDark, 31, "ComponentDark", qRgba(102, 102, 102, 255)},
  {Style::ComponentLight, 32, "ComponentLight", qRgba(102, 102, 102, 255)},
  {Style::ViewportTilteScheme, 33, "ViewportTilteScheme", qRgba(255, 255, 255, 160)},
  {Style::ZipViewUiBase, 34, "ZipViewUiBase", qRgba(64, 64, 64, 255)},
  {Style::ZipViewUiHighlight, 35, "ZipViewUiHighlight", qRgba(119, 119, 119, 255)},
  {Style::ZipViewUiText, 36, "ZipViewUiText", qRgba(22, 24, 26, 255)},
  {Style::OverlayEdge, 37, "OverlayEdge", qRgba(255, 160, 0, 255)},
  {Style::OverlayTransparent, 38, "OverlayTransparent", qRgba(255, 160, 0, 100)},
  {Style::SwatchesLine, 39, "SwatchesLine", qRgba(4, 94, 94, 255)},
  {Style::HintText, 40, "HintText", qRgba(201, 201, 201, 255)},
  {Style::HintBackground, 41, "HintBackground", qRgba(102, 102, 102, 255)},
  {Style::SepartingLines, 42, "SepartingLines", qRgba(102, 102, 102, 255)},
  {Style::TabLineHighlight, 43, "TabLineHighlight", qRgba(96, 96, 96, 255)},
  {Style::TabLineShadow, 44, "TabLineShadow", qRgba(74, 74, 74, 255)},
  {Style::TabShadow, 45, "TabShadow", qRgba(74, 74, 74, 255)},
  {Style::TabBorder, 46, "TabBorder", qRgba(96, 96, 96, 255)},
  {Style::WindowTitle, 47, "WindowTitle", qRgba(220, 220, 220, 255)},
  {Style::WindowBorder, 48, "WindowBorder", qRgba(96, 96, 96, 255)},
  {Style::RulersBackground, 49, "RulersBackground", qRgba(165, 165, 165, 255)},
  {Style::RulersMarks, 50, "RulersMarks", qRgba(48, 48, 48, 255)},
  {Style::RulersMouseMark, 51, "RulersMouseMark", qRgba(136, 136, 136, 255)},
  {Style::NavigatorTicks, 52, "NavigatorTicks", qRgba(160, 160, 160, 255)},
  {Style::RollupHeaderColor, 53, "RollupHeaderColor", qRgba(74, 74, 74, 255)},
  {Style::IndicatorArrowBase, 54, "IndicatorArrowBase", qRgba(194, 194, 194, 255)},
  {Style::IndicatorArrowShadow, 55, "IndicatorArrowShadow", qRgba(126, 126, 126, 255)},
  {Style::IndicatorArrowHidhlight, 56, "IndicatorArrowHidhlight", qRgba(255, 255, 255, 255)},
  {Style::IndicatorArrowDisabled, 57, "IndicatorArrowDisabled", qRgba(126, 126, 126, 255)},
  {Style::SliderFrame, 58, "SliderFrame", qRgba(102, 102, 102, 255)},
  {Style::SliderArrow, 59, "SliderArrow", qRgba(224, 225, 227, 255)},
  {Style::TopBarBackground, 60, "TopBarBackground", qRgba(74, 74, 74, 255)},
  {Style::ProgressBarBackground, 61, "ProgressBarBackground", qRgba(74, 74, 74, 255)},
  {Style::ProgressBarItem, 62, "ProgressBarItem", qRgba(136, 136, 136, 255)},
  {Style::ShowCaseCheckedItem, 63, "ShowCaseCheckedItem", qRgba(131, 131, 131, 255)},
  {Style::WindowBase, 64, "WindowBase", qRgba(74, 74, 74, 255)},
  {Style::WindowAlternateBase, 65, "WindowAlternateBase", qRgba(96, 96, 96, 255)},
  {Style::ViewportBackground, 66, "ViewportBackground", qRgba(74, 74, 74, 255)},
  {Style::DualSliderMiddleArea, 67, "DualSliderMiddleArea", qRgba(91, 91, 91, 255)},
  {Style::ViewportSplitterLine, 68, "ViewportSplitterLine", qRgba(225, 225, 225, 255)},
  {Style::ViewportSplitterLineDisabled, 69, "ViewportSplitterLineDisabled", qRgba(128, 128, 128, 255)},
  {Style::ActiveTabHeaderColor, 70, "ActiveTabHeaderColor", qRgba(108, 109, 109, 255)},
  {Style::TabSelectedTextColor, 71, "TabSelectedTextColor", qRgba(255, 255, 255, 255)},
  {Style::ButtonNormalColor, 72, "ButtonNormalColor", qRgba(74, 74, 74, 255)},
  {Style::ButtonHoveredColor, 73, "ButtonHoveredColor", qRgba(52, 52, 52, 255)},
  {Style::ButtonClickedColor, 74, "ButtonClickedColor", qRgba(93, 93, 93, 255)},
  {Style::ButtonCheckedColor, 75, "ButtonCheckedColor", qRgba(38, 38, 38, 255)},
  {Style::ButtonDisabledColor, 76, "ButtonDisabledColor", qRgba(66, 66, 66, 255)},
  {Style::TooLButtonBorder, 77, "TooLButtonBorder", qRgba(38, 38, 38, 255)},
  {Style::RollupHeaderTextColor, 78, "RollupHeaderTextColor", qRgba(220, 220, 220, 255)},
  {Style::RollupTableInnerBorderColor, 79, "RollupTableInnerBorderColor", qRgba(96, 96, 96, 255)},
  {Style::DockingUnderTabTitleLineColor, 80, "DockingUnderTabTitleLineColor", qRgba(74, 74, 74, 255)},
  {Style::DockingWindowBorderColor, 81, "DockingWindowBorderColor", qRgba(74, 74, 74, 255)},
  {Style::DockingFilterFooterSeparatorColor, 82, "DockingFilterFooterSeparatorColor", qRgba(96, 96, 96, 255)},
  {Style::SpinBoxBackgroundColor, 83, "SpinBoxBackgroundColor", qRgba(118, 118, 118, 255)},
  {Style::ScrollAreaDelimeter, 84, "ScrollAreaDelimeter", qRgba(96, 96, 96, 255)},
  {Style::ShadowEffectColor, 85, "ShadowEffectColor", qRgba(0, 0, 0, 128)},
  {Style::ComboBoxFrameColor, 86, "ComboBoxFrameColor", qRgba(150, 150, 150, 255)},
  {Style::NavigatorImageFrameColor, 87, "NavigatorImageFrameColor", qRgba(137, 137, 137, 255)},
  {Style::SliderHandleColor, 88, "SliderHandleColor", qRgba(130, 131, 131, 255)},
  {Style::SliderLeftColor, 89, "SliderLeftColor", qRgba(91, 91, 91, 255)},
  {Style::SpinBoxFrameColor, 90, "SpinBoxFrameColor", qRgba(151, 151, 151, 255)},
  {Style::RGBSliderHandleColor, 91, "RGBSliderHandleColor", qRgba(41, 41, 41, 255)},
  {Style::BrushPresetHoveredColor, 92, "BrushPresetHoveredColor", qRgba(108, 109, 109, 255)},
  {Style::NewDockPresetClickedColor, 93, "NewDockPresetClickedColor", qRgba(33, 33, 33, 255)},
  {Style::NewDockPresetHoveredColor, 94, "NewDockPresetHoveredColor", qRgba(47, 47, 47, 255)},
  {Style::NewDockPresetCheskedColor, 95, "NewDockPresetCheskedColor", qRgba(52, 52, 52, 255)},
  {Style::HistoryDefaultColor, 96, "HistoryDefaultColor", qRgba(96, 96, 96, 255)},
  {Style::FileInfoDefaultColor, 97, "FileInfoDefaultColor", qRgba(102, 102, 102, 255)},
  {Style::FileInfoAlternativeColor, 98, "FileInfoAlternativeColor", qRgba(120, 120, 120, 255)},
  {Style::BrushPresetUncheckedColor, 99, "BrushPresetUncheckedColor", qRgba(96, 96, 96, 255)},
  {Style::SliderHandleFrameColor, 100, "SliderHandleFrameColor", qRgba(150, 150, 150, 255)},
  {Style::ImageWindowCentralWidgetColor, 101, "ImageWindowCentralWidgetColor", qRgba(84, 84, 84, 255)},
  {Style::MenuAndComboboxSplittersColor, 102, "MenuAndComboboxSplittersColor", qRgba(110, 110, 110, 255)},
  {Style::FloatingDockFrameColor, 103, "FloatingDockFrameColor", qRgba(108, 108, 108, 255)},
  {Style::DoubleSliderHandsArea, 104, "DoubleSliderHandsArea", qRgba(66, 66, 66, 255)},
  {Style::SliderDisableHandleFrameColor, 105, "SliderDisableHandleFrameColor", qRgba(151, 151, 151, 255)},
  {Style::SliderDisableHandleColor, 106, "SliderDisableHandleColor", qRgba(113, 114, 114, 255)},
  {Style::PicturePresetComboBackSelectColor, 107, "PicturePresetComboBackSelectColor", qRgba(61, 61, 61, 255)},
  {Style::PicturePresetComboBackHoverColor, 108, "PicturePresetComboBackHoverColor", qRgba(124, 124, 124, 255)},
  {Style::PicturePresetComboFrameNormalColor, 109, "PicturePresetComboFrameNormalColor", qRgba(110, 110, 110, 255)},
  {Style::PicturePresetComboFrameSelectColor, 110, "PicturePresetComboFrameSelectColor", qRgba(87, 87, 87, 255)},
  {Style::NotificationsNewsItemBackgroundColor, 111, "NotificationsNewsItemBackgroundColor", qRgba(76, 76, 76, 255)},
  {Style::ProductModeHoveredColor, 112, "ProductModeHoveredColor", qRgba(215, 215, 215, 255)},
  {Style::ProductModeSelectedColor, 113, "ProductModeSelectedColor", qRgba(255, 255, 255, 255)},
  {Style::ProductModeActiveColor, 114, "ProductModeActiveColor", qRgba(164, 164, 164, 255)},
  {Style::OnKeyBoardFocusColor, 115, "OnKeyBoardFocusColor", qRgba(52, 158, 217, 255)},
  {Style::HighLightDecorationColor, 116, "HighLightDecorationColor", qRgba(174, 174, 174, 255)},
  {Style::ScrollSliderColor, 117, "ScrollSliderColor", qRgba(144, 144, 144, 255)},
};

struct StandardRoleRow
{
  const char* name;
  int role;
  QRgb colour[3]; // Active, Inactive, Disabled
};

const StandardRoleRow standardRoleRows[] = {
  {"WindowText", 0, {qRgb(220, 220, 220), qRgb(220, 220, 220), qRgb(105, 105, 105)}},
  {"Button", 1, {qRgb(74, 74, 74), qRgb(74, 74, 74), qRgb(66, 66, 66)}},
  {"Light", 2, {qRgb(96, 96, 96), qRgb(96, 96, 96), qRgb(96, 96, 96)}},
  {"Midlight", 3, {qRgb(96, 96, 96), qRgb(96, 96, 96), qRgb(96, 96, 96)}},
  {"Dark", 4, {qRgb(41, 41, 41), qRgb(41, 41, 41), qRgb(41, 41, 41)}},
  {"Mid", 5, {qRgb(52, 52, 52), qRgb(52, 52, 52), qRgb(52, 52, 52)}},
  {"Text", 6, {qRgb(220, 220, 220), qRgb(220, 220, 220), qRgb(105, 105, 105)}},
  {"BrightText", 7, {qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(52, 52, 52)}},
  {"ButtonText", 8, {qRgb(220, 220, 220), qRgb(220, 220, 220), qRgb(105, 105, 105)}},
  {"Base", 9, {qRgb(96, 96, 96), qRgb(96, 96, 96), qRgb(96, 96, 96)}},
  {"Window", 10, {qRgb(74, 74, 74), qRgb(74, 74, 74), qRgb(74, 74, 74)}},
  {"Shadow", 11, {qRgb(102, 102, 102), qRgb(102, 102, 102), qRgb(102, 102, 102)}},
  {"Highlight", 12, {qRgb(52, 52, 52), qRgb(52, 52, 52), qRgb(52, 52, 52)}},
  {"HighlightedText", 13, {qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(255, 255, 255)}},
  {"Link", 14, {qRgb(100, 144, 177), qRgb(100, 144, 177), qRgb(100, 144, 177)}},
  {"LinkVisited", 15, {qRgb(100, 144, 177), qRgb(100, 144, 177), qRgb(100, 144, 177)}},
  {"AlternateBase", 16, {qRgb(52, 52, 52), qRgb(90, 90, 90), qRgb(90, 90, 90)}},
  {"ToolTipBase", 18, {qRgb(255, 255, 220), qRgb(255, 255, 220), qRgb(255, 255, 220)}},
  {"ToolTipText", 19, {qRgb(24, 24, 24), qRgb(24, 24, 24), qRgb(53, 53, 53)}},
};

QByteArray fixture(const char* name)
{
  QFile file(QStringLiteral(":/stylefixtures/fixtures/ModernGray/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

} // namespace

TEST(PaletteFixture, ExtendedFileGivesEveryRoleItsIdAndColour)
{
  const QByteArray document = fixture("Extended.palette");
  ASSERT_FALSE(document.isEmpty());
  const ExtendedPalette palette = readExtended(document);

  // 117 roles; the file's "TabTextColor" is no role and adds nothing.
  EXPECT_EQ(palette.size(), 117);
  EXPECT_EQ(Style::extendedColorRoleCount, 117);
  for (const ExtendedRoleRow& row : extendedRoleRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(int(row.role), row.id);
    ASSERT_TRUE(palette.contains(row.id));
    EXPECT_EQ(palette.value(row.id), row.colour);
  }
}

TEST(PaletteFixture, StandardFileFillsEveryRoleInThreeGroups)
{
  const QByteArray document = fixture("Standard.palette");
  ASSERT_FALSE(document.isEmpty());
  const QPalette base = distinctPalette();
  const QPalette palette = readStandard(document, base);

  QPalette expected = base;
  for (const StandardRoleRow& row : standardRoleRows) {
    const QPalette::ColorRole role = QPalette::ColorRole(row.role);
    expected.setBrush(QPalette::Active, role, QBrush(QColor::fromRgb(row.colour[0])));
    expected.setBrush(QPalette::Inactive, role, QBrush(QColor::fromRgb(row.colour[1])));
    expected.setBrush(QPalette::Disabled, role, QBrush(QColor::fromRgb(row.colour[2])));
  }
  // Every settable role is named, so nothing of the base shows through.
  EXPECT_EQ(paletteDifferences(palette, expected), QString());
  EXPECT_EQ(paletteDifferences(base, distinctPalette()), QString());
}

// One extended "color" element read into an empty map.
struct ExtendedElementRow
{
  const char* name;
  QByteArray element;
  ExtendedPalette expected;
  friend void PrintTo(const ExtendedElementRow& r, std::ostream* os) { *os << r.name; }
};

class ExtendedElement : public testing::TestWithParam<ExtendedElementRow>
{
};

TEST_P(ExtendedElement, ReadsIntoTheMap)
{
  const ExtendedElementRow& row = GetParam();
  EXPECT_EQ(describe(readExtended(paletteDocument(row.element))), describe(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
  Rows, ExtendedElement,
  testing::Values(
    ExtendedElementRow{"ThreeNumbersAreOpaque", R"(<color name="Button1" active="1;2;3"/>)",
                       {{Style::Button1, qRgba(1, 2, 3, 255)}}},
    ExtendedElementRow{"FourthNumberIsAlpha", R"(<color name="Splitter1" active="74;74;74;74"/>)",
                       {{Style::Splitter1, qRgba(74, 74, 74, 74)}}},
    ExtendedElementRow{"ZeroAlphaIsKept", R"(<color name="ColorBasketNormal" active="0;0;0;0"/>)",
                       {{Style::ColorBasketNormal, qRgba(0, 0, 0, 0)}}},
    ExtendedElementRow{"TrailingSemicolon", R"(<color name="Button1" active="105;105;105;"/>)",
                       {{Style::Button1, qRgba(105, 105, 105, 255)}}},
    ExtendedElementRow{"EmptyPartsDropped", R"(<color name="Button1" active=";1;;2;3;;"/>)",
                       {{Style::Button1, qRgba(1, 2, 3, 255)}}},
    ExtendedElementRow{"NotANumberCountsZero", R"(<color name="Button1" active="x;2;3;y"/>)",
                       {{Style::Button1, qRgba(0, 2, 3, 0)}}},
    ExtendedElementRow{"HexIsNotANumber", R"(<color name="Button1" active="0x10;1;2"/>)",
                       {{Style::Button1, qRgba(0, 1, 2, 255)}}},
    ExtendedElementRow{"LeadingZeroIsDecimal", R"(<color name="Button1" active="010;1;2"/>)",
                       {{Style::Button1, qRgba(10, 1, 2, 255)}}},
    ExtendedElementRow{"SpacesAroundNumbers", R"(<color name="Button1" active=" 5; 6 ;7 "/>)",
                       {{Style::Button1, qRgba(5, 6, 7, 255)}}},
    // qRgba would wrap 256 to 0 and -4 to 252.
    ExtendedElementRow{"OutOfRangeCutToEightBits", R"(<color name="Button1" active="256;-4;300;999"/>)",
                       {{Style::Button1, qRgba(255, 0, 255, 255)}}},
    ExtendedElementRow{"NameTrimmed", "<color name=\" \tScrollSliderColor\n \" active=\"1;2;3\"/>",
                       {{Style::ScrollSliderColor, qRgba(1, 2, 3, 255)}}},
    ExtendedElementRow{"TwoNumbersAbsent", R"(<color name="Button1" active="1;2"/>)", {}},
    ExtendedElementRow{"FiveNumbersAbsent", R"(<color name="Button1" active="1;2;3;4;5"/>)", {}},
    ExtendedElementRow{"EmptyValueAbsent", R"(<color name="Button1" active=""/>)", {}},
    ExtendedElementRow{"NoActiveAbsent", R"(<color name="Button1" inactive="1;2;3"/>)", {}},
    ExtendedElementRow{"NoneNeverStored", R"(<color name="None" active="1;2;3"/>)", {}},
    ExtendedElementRow{"TabTextColorIsNoRole", R"(<color name="TabTextColor" active="1;2;3"/>)", {}},
    ExtendedElementRow{"NameComparedWithCase", R"(<color name="button1" active="1;2;3"/>)", {}},
    ExtendedElementRow{"StandardNameIsNoExtendedRole", R"(<color name="Button" active="1;2;3"/>)", {}},
    ExtendedElementRow{"NoName", R"(<color active="1;2;3"/>)", {}},
    ExtendedElementRow{"OnlyActiveRead",
                       R"(<color name="Button2" inactive="9;9;9" active="1;2;3" disabled="8;8;8"/>)",
                       {{Style::Button2, qRgba(1, 2, 3, 255)}}}),
  [](const testing::TestParamInfo<ExtendedElementRow>& info) { return info.param.name; });

// One standard "color" element read over distinctPalette(): the groups it
// sets, each to its colour; every other brush stays.
struct StandardElementRow
{
  const char* name;
  QByteArray element;
  int role;                 // -1: nothing changes
  QList<QRgb> groupColours; // Active, Inactive, Disabled; 0: the group stays
  friend void PrintTo(const StandardElementRow& r, std::ostream* os) { *os << r.name; }
};

class StandardElement : public testing::TestWithParam<StandardElementRow>
{
};

TEST_P(StandardElement, SetsTheRoleInEachGroup)
{
  const StandardElementRow& row = GetParam();
  const QPalette base = distinctPalette();
  QPalette expected = base;
  if (row.role >= 0) {
    const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    for (int g = 0; g < 3; ++g)
      if (row.groupColours.value(g) != 0)
        expected.setBrush(groups[g], QPalette::ColorRole(row.role), QBrush(QColor::fromRgba(row.groupColours[g])));
  }
  EXPECT_EQ(paletteDifferences(readStandard(paletteDocument(row.element), base), expected), QString());
}

INSTANTIATE_TEST_SUITE_P(
  Rows, StandardElement,
  testing::Values(
    StandardElementRow{"ThreeGroups", R"(<color name="Highlight" active="1;2;3" inactive="4;5;6" disabled="7;8;9"/>)",
                       QPalette::Highlight, {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9)}},
    StandardElementRow{"NameWithSpacesFillsButton",
                       R"(<color name="  Button  " active="1;2;3" inactive="1;2;3" disabled="1;2;3"/>)",
                       QPalette::Button, {qRgb(1, 2, 3), qRgb(1, 2, 3), qRgb(1, 2, 3)}},
    StandardElementRow{"TrailingSemicolonIsOpaque",
                       R"(<color name="Text" active="105;105;105;" inactive="105;105;105;" disabled="105;105;105;"/>)",
                       QPalette::Text, {qRgb(105, 105, 105), qRgb(105, 105, 105), qRgb(105, 105, 105)}},
    StandardElementRow{"FourthNumberIgnored",
                       R"(<color name="Base" active="1;2;3;4" inactive="1;2;3;0" disabled="1;2;3;4;5"/>)",
                       QPalette::Base, {qRgb(1, 2, 3), qRgb(1, 2, 3), qRgb(1, 2, 3)}},
    StandardElementRow{"OutOfRangeCutToEightBits",
                       R"(<color name="Mid" active="256;-1;128" inactive="x;2;3" disabled="0;0;0"/>)",
                       QPalette::Mid, {qRgb(255, 0, 128), qRgb(0, 2, 3), qRgb(0, 0, 0)}},
    StandardElementRow{"MissingGroupStays", R"(<color name="Dark" active="1;2;3" inactive="4;5;6"/>)",
                       QPalette::Dark, {qRgb(1, 2, 3), qRgb(4, 5, 6), 0}},
    StandardElementRow{"ShortGroupStays", R"(<color name="Dark" active="1;2" inactive="4;5;6" disabled=""/>)",
                       QPalette::Dark, {0, qRgb(4, 5, 6), 0}},
    StandardElementRow{"UnknownName", R"(<color name="Foreground" active="1;2;3" inactive="1;2;3" disabled="1;2;3"/>)",
                       -1, {}},
    StandardElementRow{"NoRoleHasNoName", R"(<color name="NoRole" active="1;2;3" inactive="1;2;3" disabled="1;2;3"/>)",
                       -1, {}},
    StandardElementRow{"NameComparedWithCase",
                       R"(<color name="button" active="1;2;3" inactive="1;2;3" disabled="1;2;3"/>)", -1, {}},
    StandardElementRow{"ExtendedNameIsNoStandardRole",
                       R"(<color name="Button1" active="1;2;3" inactive="1;2;3" disabled="1;2;3"/>)", -1, {}}),
  [](const testing::TestParamInfo<StandardElementRow>& info) { return info.param.name; });

TEST(PaletteDocument, ReadWithoutDocumentTypeOrDeclaration)
{
  const QByteArray document = R"(<palette><color name="Button1" active="1;2;3"/></palette>)";
  EXPECT_EQ(describe(readExtended(document)), describe({{Style::Button1, qRgba(1, 2, 3, 255)}}));

  const QByteArray standard = R"(<palette><color name="Link" active="1;2;3" inactive="1;2;3" disabled="1;2;3"/></palette>)";
  const QPalette palette = readStandard(standard, distinctPalette());
  EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Link).rgba(), qRgb(1, 2, 3));
}

TEST(PaletteDocument, OtherDocumentTypeThrowsFromBothReaders)
{
  const QByteArray element = R"(<color name="Button1" active="1;2;3"/>)";
  for (const QByteArray& doctype : {QByteArray("<!DOCTYPE Palette>"), QByteArray("<!DOCTYPE colors>"),
                                   QByteArray("<!DOCTYPE palettes [<!ENTITY a \"1\">]>")}) {
    SCOPED_TRACE(doctype.constData());
    const QByteArray document = paletteDocument(element, doctype);
    try {
      readExtended(document);
      ADD_FAILURE() << "the extended reader did not throw";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Type of document is not a palette");
    }
    try {
      readStandard(document, QPalette());
      ADD_FAILURE() << "the standard reader did not throw";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Type of document is not a palette");
    }
  }
  // The name alone counts: an internal subset or an external identifier does not.
  EXPECT_NO_THROW(readExtended(paletteDocument(element, "<!DOCTYPE palette SYSTEM \"palette.dtd\">")));
  EXPECT_NO_THROW(readExtended(paletteDocument(element, "<!DOCTYPE palette [<!ENTITY a \"1\">]>")));
}

TEST(PaletteDocument, ColourElementsAreReadAtAnyDepthAndEverythingElseIgnored)
{
  const QByteArray document = paletteDocument(R"(
  <!-- a comment --> some text <?processing instruction?>
  <group name="Button2" active="9;9;9"><color name="Button1" active="1;2;3"/></group>
  <colour name="Layers1" active="9;9;9"/>
  <color name="Layers2" active="4;5;6"><color name="Layers3" active="7;8;9"/></color>
  <![CDATA[<color name="ChartPen" active="9;9;9"/>]]>)");
  EXPECT_EQ(describe(readExtended(document)), describe({{Style::Button1, qRgba(1, 2, 3, 255)},
                                                        {Style::Layers2, qRgba(4, 5, 6, 255)},
                                                        {Style::Layers3, qRgba(7, 8, 9, 255)}}));
}

TEST(PaletteDocument, ResultIsTheBaseWithTheFileOnTop)
{
  const ExtendedPalette base = {{Style::Button1, qRgba(1, 1, 1, 1)}, {Style::Button2, qRgba(2, 2, 2, 2)}};
  const QByteArray document = paletteDocument(R"(
  <color name="Button2" active="20;20;20"/>
  <color name="ChartPen" active="6;6;6"/>
  <color name="ChartPen" active="7;7;7;7"/>
  <color name="Button2" active="1;2"/>)");
  // The later of two elements wins; an element that counts for nothing
  // leaves the earlier colour.
  EXPECT_EQ(describe(readExtended(document, base)), describe({{Style::Button1, qRgba(1, 1, 1, 1)},
                                                              {Style::Button2, qRgba(20, 20, 20, 255)},
                                                              {Style::ChartPen, qRgba(7, 7, 7, 7)}}));

  const QByteArray standard = paletteDocument(R"(
  <color name="Light" active="1;1;1" inactive="1;1;1" disabled="1;1;1"/>
  <color name="Light" active="2;2;2" inactive="2;2;2" disabled="2;2;2"/>)");
  QPalette expected = distinctPalette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    expected.setColor(group, QPalette::Light, QColor(2, 2, 2));
  EXPECT_EQ(paletteDifferences(readStandard(standard, distinctPalette()), expected), QString());
}

// Damage anywhere discards the whole file: the result is exactly the base.
struct DamagedRow
{
  const char* name;
  QByteArray tail; // after twenty valid elements
  friend void PrintTo(const DamagedRow& r, std::ostream* os) { *os << r.name; }
};

class DamagedDocument : public testing::TestWithParam<DamagedRow>
{
};

TEST_P(DamagedDocument, YieldsTheBase)
{
  QByteArray extendedElements;
  QByteArray standardElements;
  for (int i = 0; i < 20; ++i) {
    extendedElements += QStringLiteral("<color name=\"%1\" active=\"%2;0;0\"/>\n")
                          .arg(QLatin1String(extendedRoleRows[i].name))
                          .arg(i)
                          .toUtf8();
    standardElements += QStringLiteral("<color name=\"%1\" active=\"%2;0;0\" inactive=\"0;0;0\" disabled=\"0;0;0\"/>\n")
                          .arg(QLatin1String(standardRoleRows[i % 19].name))
                          .arg(i)
                          .toUtf8();
  }
  const QByteArray head = "<?xml version=\"1.0\"?>\n<!DOCTYPE palette>\n<palette>\n";
  // Sanity: the same elements in a sound document do change the palettes.
  ASSERT_EQ(readExtended(head + extendedElements + "</palette>").size(), 20);

  const ExtendedPalette base = {{Style::ScrollSliderColor, qRgba(1, 2, 3, 4)}};
  EXPECT_EQ(describe(readExtended(head + extendedElements + GetParam().tail, base)), describe(base));
  EXPECT_EQ(paletteDifferences(readStandard(head + standardElements + GetParam().tail, distinctPalette()),
                               distinctPalette()),
            QString());
}

INSTANTIATE_TEST_SUITE_P(
  Rows, DamagedDocument,
  testing::Values(DamagedRow{"UnclosedRoot", ""}, DamagedRow{"MismatchedEndTag", "</palett>"},
                  DamagedRow{"BrokenElement", "<color name=\"Button1\" active=\"1;2;3\"</palette>"},
                  DamagedRow{"UndeclaredEntity", "<color name=\"Button1\" active=\"&x;\"/></palette>"},
                  DamagedRow{"SecondRoot", "</palette><palette/>"},
                  DamagedRow{"BadCharacterAfterEnd", "</palette>\n<"}),
  [](const testing::TestParamInfo<DamagedRow>& info) { return info.param.name; });

TEST(PaletteDocument, EmptyDocumentYieldsTheBase)
{
  const ExtendedPalette base = {{Style::Button1, qRgba(1, 2, 3, 4)}};
  EXPECT_EQ(describe(readExtended(QByteArray(), base)), describe(base));
  EXPECT_EQ(paletteDifferences(readStandard(QByteArray(), distinctPalette()), distinctPalette()), QString());
}

TEST(PaletteDocument, EntityExpansionIsBoundedAndExternalEntitiesAreNotRead)
{
  // Nested entities that would expand to 10^10 characters: refused at once.
  QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE palette [\n<!ENTITY a \"1;1;1;1;1;\">\n";
  char previous = 'a';
  for (char name = 'b'; name <= 'k'; ++name) {
    laughs += QByteArray("<!ENTITY ") + name + " \"";
    for (int i = 0; i < 10; ++i)
      laughs += QByteArray("&") + previous + ";";
    laughs += "\">\n";
    previous = name;
  }
  laughs += "]>\n<palette><color name=\"Button1\" active=\"&k;\"/></palette>\n";
  const ExtendedPalette base = {{Style::Button2, qRgba(1, 2, 3, 4)}};
  EXPECT_EQ(describe(readExtended(laughs, base)), describe(base));

  // A small internal entity is ordinary XML and is expanded.
  EXPECT_EQ(describe(readExtended(paletteDocument(R"(<color name="Button1" active="&v;"/>)",
                                                  "<!DOCTYPE palette [<!ENTITY v \"4;5;6\">]>"))),
            describe({{Style::Button1, qRgba(4, 5, 6, 255)}}));

  // An external entity naming a file that holds a valid value is never
  // opened: in an attribute it makes the document invalid.
  HalvaneTest::ScratchDir dir;
  {
    QFile value(dir.file(QStringLiteral("value.txt")));
    ASSERT_TRUE(value.open(QIODevice::WriteOnly));
    value.write("7;8;9");
  }
  const QByteArray external =
    paletteDocument(R"(<color name="Button1" active="&v;"/>)",
                    "<!DOCTYPE palette [<!ENTITY v SYSTEM \"file://" + dir.file(QStringLiteral("value.txt")).toUtf8() +
                      "\">]>");
  EXPECT_EQ(describe(readExtended(external, base)), describe(base));
}

}  // namespace file_PaletteReaderTest
