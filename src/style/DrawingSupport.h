#pragma once
// Small pieces the drawing code of the skinned family shares: the widget's
// shape, the option-class test, rectangles by corners and the palette
// colours the drawing derives its shades from.

#include "style/StyleDrawing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace Orbel::Style::Drawing {

inline QString shapeOf(const QWidget* widget)
{
  return widget ? widget->property("orbelShape").toString() : QString();
}

// The widget's shape, or its parent's when it has none.
inline QString shapeOrParentShape(const QWidget* widget)
{
  QString shape = shapeOf(widget);
  if (shape.isEmpty() && widget)
    shape = shapeOf(widget->parentWidget());
  return shape;
}

// The option as the given class when it is of that type and at least that
// version; null otherwise.
template <class T>
const T* optionAs(const QStyleOption* option, int type, int version)
{
  if (!option || option->type != type || option->version < version)
    return nullptr;
  return static_cast<const T*>(option);
}

// A boolean dynamic property of the widget; false without a widget.
inline bool flag(const QWidget* widget, const char* name)
{
  return widget && widget->property(name).toBool();
}

// The same property on the widget's parent; false without either.
inline bool parentFlag(const QWidget* widget, const char* name)
{
  return widget && flag(widget->parentWidget(), name);
}

// The application style's object name (the folder its images come from).
inline QString applicationStyleName()
{
  return QApplication::style() ? QApplication::style()->objectName() : QString();
}

// A solid pen of that colour and width with square caps and bevel joins.
inline QPen linePen(const QColor& colour, double width)
{
  return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The rectangle shrunk by half the pen width on every side, so a pen of
// that width stays inside it.
inline QRectF insetBy(const QRect& rect, double p)
{
  return QRectF(rect.left() + p / 2, rect.top() + p / 2, rect.width() - p, rect.height() - p);
}

// Turns antialiasing on and puts the previous setting back.
class AntialiasGuard
{
public:
  explicit AntialiasGuard(QPainter* painter)
    : m_painter(painter), m_was(painter->testRenderHint(QPainter::Antialiasing))
  {
    painter->setRenderHint(QPainter::Antialiasing, true);
  }
  ~AntialiasGuard() { m_painter->setRenderHint(QPainter::Antialiasing, m_was); }
  AntialiasGuard(const AntialiasGuard&) = delete;
  AntialiasGuard& operator=(const AntialiasGuard&) = delete;

private:
  QPainter* m_painter;
  bool m_was;
};

inline QRect corners(int x1, int y1, int x2, int y2)
{
  return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

inline QColor current(const QStyleOption& option, QPalette::ColorRole role)
{
  return option.palette.color(role);
}

inline QColor active(const QStyleOption& option, QPalette::ColorRole role)
{
  return option.palette.color(QPalette::Active, role);
}

inline QColor shadeColor(const QStyleOption& option)
{
  return current(option, QPalette::Window).darker(178);
}

inline QColor softShadeColor(const QStyleOption& option, const QWidget* widget)
{
  const QPalette::ColorRole background = widget ? widget->backgroundRole() : QPalette::Window;
  return mixColors(current(option, background), shadeColor(option), 50);
}

// The 4-bit grip image of that name from the current style's folder, else
// the main style's, with its colour entries 1-3 set to the option's shades.
QImage recolouredGrip(const QString& name, const QStyleOption& option, const QWidget* widget);

// The halo around the text image's glyphs (pixels of alpha 21 or more) for
// text-only tool buttons: transparent on the glyphs, strongest (alpha 128)
// half the radius away, fading to 0 at the glyph edge and at radius + 1.
QImage glowImage(const QImage& text, int radius, const QColor& colour);

} // namespace Orbel::Style::Drawing
