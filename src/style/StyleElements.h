#pragma once
// The program's own style element numbers and the option classes that go
// with them, shared by the styles that draw them and the widgets that ask.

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
