#pragma once
// The options our own widgets hand to the styles that draw them (and the
// main window's line items, whose assigned rectangles the styles read).
// They live with the styles so that the styles need nothing of the widget
// library: a style recognises a widget by its class name and reads only
// these.

#include <QColor>
#include <QList>
#include <QMargins>
#include <QPalette>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QStyleOption>
#include <QStyleOptionComplex>
#include <QWidget>
#include <QWidgetItem>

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

// A line of the main window with the rectangle the layout assigned to it
// in its ring (wider or taller than the widget where the widget is capped);
// the styles draw the separators along it.
class MainWindowItem : public QWidgetItem
{
public:
  using QWidgetItem::QWidgetItem;
  // The widget's own size hint, unchanged.
  QSize sizeHint() const override { return wid ? wid->sizeHint() : QSize(); }
  QRect rect() const { return assigned; }
  void setRect(const QRect& r) { assigned = r; }

private:
  QRect assigned;
};

// A tool palette: its docking state and the spacing of its buttons.
class ToolPaletteStyleOption : public QStyleOption
{
public:
  ToolPaletteStyleOption() : QStyleOption(1, 0) {}

  // The main window's side (1, 2, 4, 8) when docked straight in it, else 0.
  int side = 0;
  bool handle = false;
  bool floating = false;
  int spacing = 0;
};

// The shadow behind a floating dock, whose background the modern styles
// paint over it.
class ShadowStyleOption : public QStyleOption
{
public:
  ShadowStyleOption() : QStyleOption(1, 0) {}

  // The dock's rectangle (0, 0, width, height) and its palette.
  QRectF shapeRect;
  QPalette dockPalette;
};

} // namespace Orbel::GUI

// The tab buttons and colour buttons are found by their class names, so
// their options live in the global namespace beside them.

// A tab button of the image window (control element CE_CustomBase + 4).
struct TabButtonStyleOption : public QStyleOptionToolButton
{
  // An unchecked marked tab gets a dashed outline.
  bool marked = false;
  bool checked = false;
  bool enabled = true;
  QString text;
};

// A colour button's swatch (control element CE_CustomBase + 3).
struct ColorButtonStyleOption : public QStyleOptionToolButton
{
  QRect swatchRect;
  bool animated = false;
  bool skinned = true;
  QColor displayColor;
  QPixmap checker;
  int alpha = 255;
  QPen framePen;
  int phase = 0;
};
