// The program's own control elements in the skinned look: the tool
// palette's panel, pop-up frames, colour buttons, tab push buttons and
// colour swatches.

#include "style/DrawingSupport.h"
#include "style/OrbelStyle.h"
#include "style/StyleElements.h"
#include "style/StyleScale.h"
#include "style/WidgetStyleOptions.h"


#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Orbel::Style {

using namespace Drawing;

namespace {

// The swatch colour in grey when disabled: the weighted sum in all three
// channels, alpha kept.
QColor swatchColour(const ColorSwatchStyleOption& swatch)
{
  QColor c = swatch.color;
  if (!swatch.enabled) {
    const int g = (11 * c.red() + 16 * c.green() + 5 * c.blue()) / 32;
    c = QColor(g, g, g, c.alpha());
  }
  return c;
}

void drawSwatch(const ColorSwatchStyleOption& swatch, QPainter* painter)
{
  const QRect rect = swatch.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const int w = rect.width(), h = rect.height();
  const int fw = swatch.frameWidth;
  const int radius = swatch.radius;
  const QColor c = swatchColour(swatch);
  if (fw == 0) {
    painter->fillRect(rect, c);
    return;
  }
  if (radius < 0)
    return;
  const PainterStateGuard guard(painter, true);
  if (radius >= 1) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    QBrush frameBrush(swatch.frameColor);
    if (swatch.raised) {
      painter->setPen(extendedColor(ColorPaletteInnerFrame, QColor(217, 217, 217)));
      painter->setBrush(swatch.innerLine ? QBrush(Qt::NoBrush) : QBrush(c));
      painter->drawRoundedRect(QRectF(l + fw - 0.5, t + fw + 0.5, w - 2 * fw + 1, h - 2 * fw - 1), radius, radius);
      const double rho = double(radius) / h;
      QLinearGradient gradient(QPointF(l, t), QPointF(l, b));
      const QColor middle = extendedColor(ColorPaletteGradient1, QColor(185, 185, 185));
      gradient.setColorAt(0, extendedColor(ColorPaletteGradient0, QColor(119, 119, 119)));
      gradient.setColorAt(rho, middle);
      gradient.setColorAt(1 - rho, middle);
      gradient.setColorAt(1, extendedColor(ColorPaletteGradient2, QColor(255, 255, 255)));
      frameBrush = QBrush(gradient);
    }
    painter->setPen(QPen(frameBrush, fw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(swatch.raised || swatch.innerLine ? QBrush(Qt::NoBrush) : QBrush(c));
    painter->drawRoundedRect(QRectF(l + fw / 2.0, t + fw / 2.0, w - fw, h - fw), radius, radius);
    QRect inner = corners(l + fw, t + fw, r - fw, b - fw);
    if (swatch.raised)
      inner.adjust(0, 1, 0, -1);
    if (swatch.innerLine) {
      painter->setBrush(c);
      painter->setPen(extendedColor(ColorPaletteDelimiter, Qt::white));
      painter->drawRoundedRect(QRectF(inner.left() + 0.5, inner.top() + 0.5, inner.width() - 1, inner.height() - 1),
                               radius, radius);
    }
    return;
  }

  const int hw = fw / 2;
  QPen framePen(swatch.frameColor, fw);
  framePen.setJoinStyle(Qt::MiterJoin);
  if (swatch.raised) {
    painter->setPen(extendedColor(ColorPalette1, QColor(0, 0, 0, 100)));
    painter->drawLine(l + hw, t + hw, r - hw - 1, t + hw);
    painter->drawLine(l + hw, t + hw + 1, l + hw, b - hw - 1);
    painter->setPen(extendedColor(ColorPalette2, QColor(255, 255, 255, 155)));
    painter->drawLine(r - hw, t + hw, r - hw, b - hw);
    painter->drawLine(l + hw, b - hw, r - hw - 1, b - hw);
  } else {
    painter->setPen(framePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(corners(l + hw, t + hw, r - hw - 1, b - hw - 1));
  }
  QRect inner = corners(l + fw, t + fw, r - fw, b - fw);
  if (swatch.innerLine) {
    painter->setPen(current(swatch, QPalette::Window));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(corners(inner.left(), inner.top(), inner.right() - 1, inner.bottom() - 1));
    inner.adjust(1, 1, -1, -1);
  }
  if (c.alpha() != 0)
    painter->fillRect(inner, c);
}

} // namespace

void OrbelStyle::drawOwnControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
  if (!option || !painter)
    return;
  const QRect rect = option->rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();

  switch (unsigned(element)) {
  case CE_ToolPalettePanel: {
    if (option->version < 1)
      return;
    painter->fillRect(rect, option->palette.brush(QPalette::Active, QPalette::Window));
    // The handle flag is read only from the palette's own option, which
    // only the palette itself hands in.
    if (!widget || !widget->inherits("Orbel::GUI::ToolPalette"))
      return;
    if (!static_cast<const Orbel::GUI::ToolPaletteStyleOption*>(option)->handle)
      return;
    const QRect handle = subElementRect(SE_ToolBarHandle, option, widget);
    if (handle.isValid()) {
      QStyleOption copy(*option);
      copy.rect = handle;
      drawPrimitive(PE_IndicatorToolBarHandle, &copy, painter, widget);
    }
    return;
  }
  case CE_PopupFrame: {
    if (!widget)
      return;
    if (optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3))
      QApplication::style()->drawPrimitive(PE_FrameMenu, option, painter, widget);
    painter->setPen(extendedColor(ComboBoxFrameColor, QColor()));
    QPainterPath path;
    path.addRect(QRectF(0, 0, widget->width() - 1, widget->height() - 1));
    painter->fillPath(path, extendedColor(WindowBase, QColor()));
    painter->drawPath(path);
    return;
  }
  case CE_ColorButton: {
    if (!widget || !widget->inherits("colorButton") ||
        !optionAs<QStyleOptionToolButton>(option, QStyleOption::SO_ToolButton, 1))
      return;
    const auto& button = static_cast<const ColorButtonStyleOption&>(*option);
    const double s = Style::scale();
    const int k = qRound(s);
    const QRect swatch = button.swatchRect;
    const QPalette& palette = widget->palette();
    const QBrush fill = !widget->isEnabled() ? palette.brush(QPalette::Window)
                        : button.alpha != 0  ? QBrush(button.displayColor)
                                             : QBrush(button.checker);
    const PainterStateGuard guard(painter, false);
    painter->setBrush(fill);
    painter->setPen(QPen(palette.color(QPalette::Active, QPalette::Mid), k));
    painter->drawRect(QRectF(swatch.left() + s, swatch.top() + s, swatch.width() - 2 * s, swatch.height() - 2 * s));
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(palette.color(QPalette::Active, QPalette::Midlight), k));
    painter->drawRect(
        QRectF(swatch.left() + k / 2, swatch.top() + k / 2, swatch.width() - k, swatch.height() - k));
    if (button.animated) {
      const int inset = 2 * k;
      const QRect dashed =
          corners(swatch.left() + inset, swatch.top() + inset, swatch.right() - inset - 1, swatch.bottom() - inset - 1);
      painter->setPen(Qt::white);
      painter->drawRect(dashed);
      QPen pen = button.framePen;
      pen.setDashOffset(button.phase);
      painter->setPen(pen);
      painter->drawRect(dashed);
    }
    return;
  }
  case CE_TabPushButton: {
    if (!widget || !widget->inherits("OrbelStyledPushBTab") ||
        !optionAs<QStyleOptionToolButton>(option, QStyleOption::SO_ToolButton, 1))
      return;
    const auto& tab = static_cast<const TabButtonStyleOption&>(*option);
    const QPalette& palette = widget->palette();
    painter->fillRect(rect, palette.color(QPalette::Window));
    const QPen highlight(ownExtendedColor(TabLineHighlight, palette.color(QPalette::Dark)));
    const int W = r - l, H = b - t;
    painter->setPen(highlight);
    if (tab.checked) {
      const QPoint outline[] = {QPoint(1, H), QPoint(1, 0), QPoint(W - 1, 0), QPoint(W - 1, H)};
      painter->drawPolyline(outline, 4);
      painter->drawLine(0, H, 1, H);
      painter->drawLine(W - 1, H, W, H);
    } else {
      if (tab.marked) {
        painter->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        const QPoint outline[] = {QPoint(1, H), QPoint(1, 1), QPoint(W - 1, 1), QPoint(W - 1, H)};
        painter->drawPolyline(outline, 4);
      }
      painter->setPen(highlight);
      painter->drawLine(0, H, W + 1, H);
    }
    QFont font = tab.font;
    font.setWeight(tab.checked ? 75 : 50);
    painter->setFont(font);
    QApplication::style()->drawItemText(painter, rect, Qt::AlignCenter, palette, tab.enabled, tab.text,
                                        QPalette::ButtonText);
    return;
  }
  case CE_ColorSwatch:
    if (const auto* swatch =
            optionAs<ColorSwatchStyleOption>(option, ColorSwatchStyleOption::Type, ColorSwatchStyleOption::Version))
      drawSwatch(*swatch, painter);
    return;
  case CE_ColorSwatchOutline:
    if (const auto* outline = optionAs<ColorSwatchOutlineStyleOption>(option, ColorSwatchOutlineStyleOption::Type,
                                                                      ColorSwatchOutlineStyleOption::Version)) {
      const int fw = outline->frameWidth;
      const PainterStateGuard guard(painter, false);
      painter->setPen(extendedColor(ColorWidget2Pen, QColor(200, 0, 0)));
      painter->drawRoundedRect(
          QRectF(l + fw - 0.5, t + fw + 0.5, rect.width() - 2 * fw + 1, rect.height() - 2 * fw - 1),
          outline->radius, outline->radius);
    }
    return;
  default:
    return;
  }
}

} // namespace Orbel::Style
