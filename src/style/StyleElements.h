#pragma once
// The program's own style element numbers and the option classes that go
// with them, shared by the styles that draw them and the widgets that ask.

#include <QColor>
#include <QBrush>
#include <QIcon>
#include <QPolygon>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionToolButton>

namespace Orbel::Style {

// Own primitive elements.
enum OwnPrimitive : int
{
  PE_PresetItemBackground = QStyle::PE_CustomBase + 1,
  PE_NewsItemPanel = QStyle::PE_CustomBase + 2,
  PE_ToolButtonOutline = QStyle::PE_CustomBase + 3,
  PE_ToolButtonHoverFill = QStyle::PE_CustomBase + 4,
  PE_ToolButtonArrow = QStyle::PE_CustomBase + 5,
  PE_FloatingDockFrame = QStyle::PE_CustomBase + 6,
};

// Own control elements.
enum OwnControl : unsigned int
{
  CE_ToolPalettePanel = QStyle::CE_CustomBase + 1,
  CE_PopupFrame = QStyle::CE_CustomBase + 2,
  CE_ColorButton = QStyle::CE_CustomBase + 3,
  CE_TabPushButton = QStyle::CE_CustomBase + 4,
  CE_ColorSwatch = QStyle::CE_CustomBase + 5,
  CE_ColorSwatchOutline = QStyle::CE_CustomBase + 6,
};

// The colour swatch of CE_ColorSwatch.
class ColorSwatchStyleOption : public QStyleOption
{
public:
  enum { Type = QStyleOption::SO_CustomBase + 0x501, Version = 1 };
  ColorSwatchStyleOption() : QStyleOption(Version, Type) {}
  QColor color;
  bool enabled = true;
  QColor frameColor;
  int frameWidth = 0;
  int radius = 0;
  bool raised = false;
  bool innerLine = false;
};

// The outline of CE_ColorSwatchOutline.
class ColorSwatchOutlineStyleOption : public QStyleOption
{
public:
  enum { Type = QStyleOption::SO_CustomBase + 0x502, Version = 1 };
  ColorSwatchOutlineStyleOption() : QStyleOption(Version, Type) {}
  int frameWidth = 0;
  int radius = 0;
};

// Own complex controls.
enum OwnComplexControl : unsigned int
{
  CC_NewsButton = QStyle::CC_CustomBase + 2,
  CC_MainWindowSeparators = QStyle::CC_CustomBase + 3,
  CC_LineDockFrame = QStyle::CC_CustomBase + 4,
  CC_FloatingDockFrame = QStyle::CC_CustomBase + 5,
  CC_DockPanelGroupHeader = QStyle::CC_CustomBase + 6,
  CC_ColorPair = QStyle::CC_CustomBase + 7,
  CC_ColorPairAlt = QStyle::CC_CustomBase + 8,
  CC_ColorSlider = QStyle::CC_CustomBase + 9,
  CC_RangeSlider = QStyle::CC_CustomBase + 10,
};

// The news button: its icon, the lit phase of its blinking and whether it
// is pressed.
class NewsButtonStyleOption : public QStyleOptionComplex
{
public:
  enum { Type = QStyleOption::SO_ComplexCustomBase + 1, Version = 1 };
  NewsButtonStyleOption() : QStyleOptionComplex(Version, Type) {}
  QIcon icon;
  bool lit = false;
  bool down = false;
};

// The two colours of a colour-pair widget.
class ColorPairStyleOption : public QStyleOptionComplex
{
public:
  enum { Type = QStyleOption::SO_ComplexCustomBase + 0x501, Version = 1 };
  ColorPairStyleOption() : QStyleOptionComplex(Version, Type) {}
  QColor front;
  QColor back;
};

// A colour slider: the marker position, the margin and the groove's brush.
class ColorSliderStyleOption : public QStyleOptionComplex
{
public:
  enum { Type = QStyleOption::SO_ComplexCustomBase + 0x502, Version = 1 };
  ColorSliderStyleOption() : QStyleOptionComplex(Version, Type) {}
  int position = 0;
  int margin = 0;
  QBrush grooveBrush;
};

// A two-handle range slider.
class RangeSliderStyleOption : public QStyleOptionComplex
{
public:
  enum { Type = QStyleOption::SO_ComplexCustomBase + 0x503, Version = 1 };
  RangeSliderStyleOption() : QStyleOptionComplex(Version, Type) {}
  int leftHandleOffset = 0;
  int rightHandleOffset = 0;
  int bandOffset = 0;
  int leftPosition = 0;
  int rightPosition = 0;
  bool bandHovered = false;
  bool bandPressed = false;
  bool rightHovered = false;
  bool rightPressed = false;
  bool leftHovered = false;
  bool leftPressed = false;
  int handleWidth = 0;
  int grooveMargin = 0;
  // The modern styles' track and range fills; a transparent colour asks for
  // the style's own.
  QBrush trackBrush = QBrush(Qt::transparent);
  QBrush rangeBrush = QBrush(Qt::transparent);
};

// A skinned slider's option: the groove brush behind the standard fields.
class SkinnedSliderStyleOption : public QStyleOptionSlider
{
public:
  enum { Version = 2 };
  SkinnedSliderStyleOption() { version = Version; }
  QBrush grooveBrush;
};

// A tool-button option carrying the arrow polygon PE_ToolButtonArrow fills.
// Its version tells it apart from a plain tool-button option, so the style
// never reads a polygon past the end of one.
class ToolButtonArrowOption : public QStyleOptionToolButton
{
public:
  enum { Version = 0x4101 };
  ToolButtonArrowOption() { version = Version; }
  QPolygon polygon;
};

} // namespace Orbel::Style
