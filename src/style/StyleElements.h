#pragma once
// The program's own style element numbers and the option classes that go
// with them, shared by the styles that draw them and the widgets that ask.

#include <QColor>
#include <QPolygon>
#include <QStyle>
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
