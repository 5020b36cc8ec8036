#pragma once
// Small drawing helpers shared by the drawing code of both style families.

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QPen>
#include <QRegion>
#include <QString>

class QPainter;
class QPoint;
class QRect;
class QSize;
class QStyleOption;
class QWidget;
class QWindow;

namespace Orbel::Style {

// The window handle of the widget's top-level window; null for no widget.
QWindow* windowHandleOf(const QWidget* widget);

// Puts a painter back as it was: the whole state (save/restore) or, cheaper,
// only its pen, brush and clip region.
class PainterStateGuard
{
public:
  PainterStateGuard(QPainter* painter, bool fullSave);
  ~PainterStateGuard();
  PainterStateGuard(const PainterStateGuard&) = delete;
  PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
  QPainter* m_painter;
  bool m_fullSave;
  QPen m_pen;
  QBrush m_brush;
  bool m_hadClip = false;
  QRegion m_clip;
};

// Draws a disabled option of a widget that only looks disabled as enabled:
// adds State_Enabled to the caller's option and makes a Disabled palette
// group Active, and puts both back when it goes out of scope.
class FakeDisabledGuard
{
public:
  FakeDisabledGuard(const QStyleOption* option, const QWidget* widget);
  ~FakeDisabledGuard();
  // Whether the option was changed.
  bool changed() const { return m_option != nullptr; }
  FakeDisabledGuard(const FakeDisabledGuard&) = delete;
  FakeDisabledGuard& operator=(const FakeDisabledGuard&) = delete;

private:
  QStyleOption* m_option = nullptr;
  bool m_groupChanged = false;
};

// a's alpha; red, green and blue p percent of a's and the rest of b's.
QColor mixColors(const QColor& a, const QColor& b, int percentOfA);

// The contrast ratio of two colours by their relative luminance (sRGB),
// 1 for equal colours up to 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);
// The text colour to draw on background: preferred where it reads (a
// ratio of 4.5 or more), otherwise whichever of preferred and fallback
// reads better. A palette written for one background (highlighted text
// on the dark theme's hover grey) then stays readable on another.
QColor readableOn(const QColor& background, const QColor& preferred, const QColor& fallback);

// The pixmap-cache key of a drawing: the key with the option's state,
// direction, active sub-controls, palette and the size.
QString pixmapCacheKey(const QString& key, const QStyleOption& option, const QSize& size);

// A solid triangle of one-pixel lines pointing left (0), up (1), right (2)
// or down (3), its point at anchor + tip in that direction.
void drawArrowLines(QPainter* painter, const QPoint& anchor, int rows, int tip, int direction);

// drawArrowLines centred in frame, pointing the way of a tool button's arrow
// type; a button without an arrow points in the fallback direction.
void drawButtonArrowLines(QPainter* painter, const QRect& frame, Qt::ArrowType type, int fallbackDirection, int rows,
                          int tip);

// The dotted splitter grip in the rectangle: dots side by side for
// Qt::Vertical, stacked downward otherwise.
void drawSplitterGrip(QPainter* painter, const QStyleOption& option, const QRect& rect, Qt::Orientation orientation,
                      const QWidget* widget);

// A framed panel with rounded corners: shadow is QFrame::Plain (one colour,
// Midlight), Raised or Sunken (Dark and Light edges, blended across the two
// corners where they meet); fill may be null. Radius 0 hands over to Qt's
// square panels. Drawn in device pixels on a high-density device.
void qDrawStylePanel(QPainter* painter, const QRect& rect, const QPalette& palette, int shadow, int lineWidth,
                     const QBrush* fill, double radius);

// A soft black shadow falling right of and below r (right and bottom
// inclusive): three rounded corners and the bottom and right edges.
void drawRoundedShadow(QPainter* painter, const QRect& r, int width, int radius, double opacity);

} // namespace Orbel::Style
