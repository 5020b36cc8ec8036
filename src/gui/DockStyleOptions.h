#pragma once
// Style options of the docking widgets, for the styles that draw them and
// answer their metrics. Both carry the custom complex option type.

#include <QColor>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QStyleOptionComplex>

class QLayoutItem;

namespace Orbel::GUI {

constexpr int DockStyleOptionType = 0xf0000;

// A line dock: its frame, margins and the bars around its scrolling part.
class LineDockStyleOption : public QStyleOptionComplex
{
public:
  LineDockStyleOption() : QStyleOptionComplex(1, DockStyleOptionType) {}

  // The main window's side the line sits at (1, 2, 4, 8); 0 elsewhere.
  int side = 0;
  QMargins margins;
  // 1 horizontal, 2 vertical.
  int orientation = 0;
  QRect separator1;
  QRect separator2;
};

// The main window: the line items of its four sides ring by ring (null
// slots included), whose assigned rectangles the style draws separators
// along.
class MainWindowStyleOption : public QStyleOptionComplex
{
public:
  MainWindowStyleOption() : QStyleOptionComplex(1, SO_Complex) {}

  QList<QLayoutItem*> left;
  QList<QLayoutItem*> right;
  QList<QLayoutItem*> top;
  QList<QLayoutItem*> bottom;
};

// A dock panel group: its header and frame.
class DockPanelGroupStyleOption : public QStyleOptionComplex
{
public:
  DockPanelGroupStyleOption() : QStyleOptionComplex(1, DockStyleOptionType) {}

  int headerHeight = 0;
  int tabCount = 0;
  bool minimized = false;
  bool blinking = false;
  bool firstInFloating = false;
  bool notLastInFloating = true;
  QString title;
  QColor blinkColor;
};

} // namespace Orbel::GUI
