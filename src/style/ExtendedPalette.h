#pragma once
// The extended palette: colours of the program's own roles, by role id,
// read from a style's "Extended.palette" and asked for by number.

#include <QColor>
#include <QMap>
#include <QRgb>

namespace Orbel::Style {

// The roles in id order, starting at 1; each name is also the key that names
// the role in a palette file. This list is the one place that ties ids to
// names: callers ask for roles by number, so a new role goes at the end.
#define HALVANE_EXTENDED_COLOR_ROLES(X) \
  X(ToolButtonHighlight) \
  X(MenuItemHighlight) \
  X(Button1) \
  X(Button2) \
  X(Splitter1) \
  X(ChartPen) \
  X(ChartGrid) \
  X(Layers1) \
  X(Layers2) \
  X(Layers3) \
  X(ColorComponent1) \
  X(RangeGradientSlider1) \
  X(RangeGradientSlider2) \
  X(ColorWidget2Pen) \
  X(ColorPalette1) \
  X(ColorPalette2) \
  X(ColorPaletteDelimiter) \
  X(ColorPaletteInnerFrame) \
  X(ColorPaletteGradient0) \
  X(ColorPaletteGradient1) \
  X(ColorPaletteGradient2) \
  X(ColorBasketDark) \
  X(ColorBasketLight) \
  X(ColorBasketSelected) \
  X(ColorBasketNormal) \
  X(ColorButton1) \
  X(ColorButton2) \
  X(ColorButton3) \
  X(ColorButton4) \
  X(ColorButton5) \
  X(ComponentDark) \
  X(ComponentLight) \
  X(ViewportTilteScheme) \
  X(ZipViewUiBase) \
  X(ZipViewUiHighlight) \
  X(ZipViewUiText) \
  X(OverlayEdge) \
  X(OverlayTransparent) \
  X(SwatchesLine) \
  X(HintText) \
  X(HintBackground) \
  X(SepartingLines) \
  X(TabLineHighlight) \
  X(TabLineShadow) \
  X(TabShadow) \
  X(TabBorder) \
  X(WindowTitle) \
  X(WindowBorder) \
  X(RulersBackground) \
  X(RulersMarks) \
  X(RulersMouseMark) \
  X(NavigatorTicks) \
  X(RollupHeaderColor) \
  X(IndicatorArrowBase) \
  X(IndicatorArrowShadow) \
  X(IndicatorArrowHidhlight) \
  X(IndicatorArrowDisabled) \
  X(SliderFrame) \
  X(SliderArrow) \
  X(TopBarBackground) \
  X(ProgressBarBackground) \
  X(ProgressBarItem) \
  X(ShowCaseCheckedItem) \
  X(WindowBase) \
  X(WindowAlternateBase) \
  X(ViewportBackground) \
  X(DualSliderMiddleArea) \
  X(ViewportSplitterLine) \
  X(ViewportSplitterLineDisabled) \
  X(ActiveTabHeaderColor) \
  X(TabSelectedTextColor) \
  X(ButtonNormalColor) \
  X(ButtonHoveredColor) \
  X(ButtonClickedColor) \
  X(ButtonCheckedColor) \
  X(ButtonDisabledColor) \
  X(TooLButtonBorder) \
  X(RollupHeaderTextColor) \
  X(RollupTableInnerBorderColor) \
  X(DockingUnderTabTitleLineColor) \
  X(DockingWindowBorderColor) \
  X(DockingFilterFooterSeparatorColor) \
  X(SpinBoxBackgroundColor) \
  X(ScrollAreaDelimeter) \
  X(ShadowEffectColor) \
  X(ComboBoxFrameColor) \
  X(NavigatorImageFrameColor) \
  X(SliderHandleColor) \
  X(SliderLeftColor) \
  X(SpinBoxFrameColor) \
  X(RGBSliderHandleColor) \
  X(BrushPresetHoveredColor) \
  X(NewDockPresetClickedColor) \
  X(NewDockPresetHoveredColor) \
  X(NewDockPresetCheskedColor) \
  X(HistoryDefaultColor) \
  X(FileInfoDefaultColor) \
  X(FileInfoAlternativeColor) \
  X(BrushPresetUncheckedColor) \
  X(SliderHandleFrameColor) \
  X(ImageWindowCentralWidgetColor) \
  X(MenuAndComboboxSplittersColor) \
  X(FloatingDockFrameColor) \
  X(DoubleSliderHandsArea) \
  X(SliderDisableHandleFrameColor) \
  X(SliderDisableHandleColor) \
  X(PicturePresetComboBackSelectColor) \
  X(PicturePresetComboBackHoverColor) \
  X(PicturePresetComboFrameNormalColor) \
  X(PicturePresetComboFrameSelectColor) \
  X(NotificationsNewsItemBackgroundColor) \
  X(ProductModeHoveredColor) \
  X(ProductModeSelectedColor) \
  X(ProductModeActiveColor) \
  X(OnKeyBoardFocusColor) \
  X(HighLightDecorationColor) \
  X(ScrollSliderColor)

enum ExtendedColorRole : int
{
  None = 0, // a file may name it; it is never stored
#define HALVANE_EXTENDED_COLOR_ROLE_ENUM(name) name,
  HALVANE_EXTENDED_COLOR_ROLES(HALVANE_EXTENDED_COLOR_ROLE_ENUM)
#undef HALVANE_EXTENDED_COLOR_ROLE_ENUM
  ExtendedColorRoleEnd // one past the last role id
};

constexpr int extendedColorRoleCount = ExtendedColorRoleEnd - 1;
static_assert(extendedColorRoleCount == 117, "every extended role has an id from 1 to 117");

// Role id to colour as one ARGB word (alpha in the top byte), ordered by id.
using ExtendedPalette = QMap<int, QRgb>;

// The colour stored for the role, with exactly its red, green, blue and
// alpha; the fallback, unchanged, when the palette has no entry for it.
QColor lookupExtendedColor(const ExtendedPalette& palette, int role, const QColor& fallback);

// lookupExtendedColor on the extended palette of the installed style when
// that style carries one; the fallback otherwise. Pass an invalid fallback to
// learn whether the role is present at all.
QColor extendedColor(int role, const QColor& fallback);

} // namespace Orbel::Style
