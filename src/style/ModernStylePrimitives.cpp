// The drawing of primitive elements for the modern family: flat, mostly
// rounded frames and fills in extended colours, skin images for check boxes
// and radio buttons, and the rounded shade panel framed panels share.

#include "style/ModernStyle.h"
#include "style/DrawingSupport.h"
#include "style/ExtendedPalette.h"
#include "style/StyleDrawing.h"
#include "style/StyleElements.h"
#include "style/StyleLog.h"
#include "style/StyleScale.h"
#include "style/WidgetStyleOptions.h"


#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>
#include <qdrawutil.h>

#include <cmath>

namespace Orbel::Style {

using namespace Drawing;


void qDrawStylePanel(QPainter* painter, const QRect& rect, const QPalette& palette, int shadow, int lineWidth,
                     const QBrush* fill, double radius)
{
  if (rect.width() == 0 || rect.height() == 0)
    return;
  if (radius == 0) {
    if (shadow != QFrame::Plain)
      qDrawShadePanel(painter, rect, palette, shadow == QFrame::Sunken, lineWidth, fill);
    else
      qDrawPlainRect(painter, rect, palette.color(QPalette::Midlight), lineWidth, fill);
    return;
  }
  if (rect.width() < 0 || rect.height() < 0 || lineWidth < 0)
    qCWarning(styleLog, "qDrawStylePanel: Invalid parameters");

  QRect area = rect;
  const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  const bool devicePixels = !qFuzzyCompare(ratio, 1.0);
  if (devicePixels) {
    painter->save();
    painter->scale(1 / ratio, 1 / ratio);
    area = QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
                 qRound(rect.height() * ratio));
    radius *= ratio;
    lineWidth = qRound(lineWidth * ratio);
  }

  const QPen oldPen = painter->pen();
  const QBrush oldBrush = painter->brush();
  {
    const AntialiasGuard antialias(painter);
    const QRectF r = insetBy(area, lineWidth);
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter->setBrush(fill ? *fill : QBrush(Qt::NoBrush));
    if (shadow == QFrame::Plain) {
      painter->setPen(linePen(palette.color(QPalette::Midlight), lineWidth));
      painter->drawRoundedRect(r, radius, radius);
    } else {
      const bool sunken = shadow == QFrame::Sunken;
      const QColor a = palette.color(sunken ? QPalette::Dark : QPalette::Light);
      const QColor b = palette.color(sunken ? QPalette::Light : QPalette::Dark);
      if (fill) {
        painter->setPen(QPen());
        painter->drawRoundedRect(r, radius, radius);
        painter->setBrush(Qt::NoBrush);
      }
      const double ri = std::trunc(radius);
      const double d = 2 * radius;
      painter->setPen(linePen(a, lineWidth));
      painter->drawLine(QPointF(x + ri, y), QPointF(x + w - ri, y));
      painter->drawLine(QPointF(x, y + ri), QPointF(x, y + h - ri));
      painter->drawArc(QRectF(x, y, d, d), 90 * 16, 90 * 16);
      painter->setPen(linePen(b, lineWidth));
      painter->drawLine(QPointF(x + ri, y + h), QPointF(x + w - ri, y + h));
      painter->drawLine(QPointF(x + w, y + ri), QPointF(x + w, y + h - ri));
      painter->drawArc(QRectF(x + w - d, y + h - d, d, d), -90 * 16, 90 * 16);
      // The two corners where the edges meet blend from one colour to the other.
      QLinearGradient topRight(QPointF(x + w - ri, y), QPointF(x + w, y + ri));
      topRight.setColorAt(0, a);
      topRight.setColorAt(1, b);
      painter->setPen(QPen(QBrush(topRight), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
      painter->drawArc(QRectF(x + w - d, y, d, d), 0, 90 * 16);
      QLinearGradient bottomLeft(QPointF(x, y + h - ri), QPointF(x + ri, y + h));
      bottomLeft.setColorAt(0, a);
      bottomLeft.setColorAt(1, b);
      painter->setPen(QPen(QBrush(bottomLeft), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
      painter->drawArc(QRectF(x, y + h - d, d, d), 180 * 16, 90 * 16);
    }
  }
  painter->setPen(oldPen);
  painter->setBrush(oldBrush);
  if (devicePixels)
    painter->restore();
}

void ModernStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
  const FakeDisabledGuard fakeDisabled(option, widget);
  const int own = int(element) - int(PE_CustomBase);
  const bool drawnHere = (own >= 1 && own <= 6) || [element] {
    switch (element) {
    case PE_Frame: case PE_FrameDockWidget: case PE_FrameLineEdit: case PE_FrameMenu: case PE_FrameTabWidget:
    case PE_PanelButtonCommand: case PE_PanelButtonTool: case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton: case PE_IndicatorToolBarHandle: case PE_IndicatorToolBarSeparator:
    case PE_PanelStatusBar:
      return true;
    default:
      return false;
    }
  }();
  if (!drawnHere) {
    OrbelStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  if (!option || !painter)
    return;

  const QRect rect = option->rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const int w = rect.width(), h = rect.height();
  const QStyle::State state = option->state;
  const bool enabled = state & State_Enabled;

  switch (int(element)) {
  case PE_Frame: {
    const auto* frame = optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3);
    if (!frame || frame->lineWidth <= 0)
      return;
    const QString shape = shapeOf(widget);
    const int lineWidth = qRound(scaled(frame->lineWidth));
    if (shape == QLatin1String("RoundedBox") || shape == QLatin1String("RoundedFill") ||
        shape == QLatin1String("RoundedFillBack")) {
      const int shadow = (state & State_Sunken) ? QFrame::Sunken
                         : (state & State_Raised) ? QFrame::Raised
                                                  : QFrame::Plain;
      QBrush fill;
      if (shape == QLatin1String("RoundedFill"))
        fill = option->palette.brush(QPalette::Midlight);
      else if (shape == QLatin1String("RoundedFillBack"))
        fill = option->palette.brush(QPalette::Window);
      qDrawStylePanel(painter, rect, option->palette, shadow, lineWidth,
                      shape == QLatin1String("RoundedBox") ? nullptr : &fill, qRound(scaled(6)));
    } else {
      qDrawPlainRect(painter, rect, current(*option, QPalette::Midlight), lineWidth, nullptr);
    }
    return;
  }
  case PE_FrameDockWidget: {
    const PainterStateGuard guard(painter, false);
    painter->setPen(active(*option, QPalette::Midlight));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(corners(l + 1, t + 1, r - 2, b - 2));
    return;
  }
  case PE_FrameLineEdit: {
    if (!optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3))
      return;
    const PainterStateGuard guard(painter, false);
    painter->setBrush(option->palette.brush(QPalette::Base));
    const bool focused = state & State_HasFocus;
    if (flag(widget, "qlineEditModernStyle")) {
      const QColor colour = ownExtendedColor(focused ? OnKeyBoardFocusColor : ComboBoxFrameColor, QColor());
      painter->setPen(linePen(colour, focused ? 2.0 : 1.0));
      const AntialiasGuard antialias(painter);
      const QRect area = focused ? corners(l + 1, t + 1, r - 1, b - 1) : rect;
      painter->drawRoundedRect(QRectF(area.left(), area.top(), area.width(), area.height()), 4.0, 4.0);
    } else {
      const double width = focused ? 2.0 : 1.0;
      QPen pen = linePen(focused ? ownExtendedColor(OnKeyBoardFocusColor, QColor()) : active(*option, QPalette::Midlight),
                         width);
      pen.setJoinStyle(Qt::MiterJoin);
      painter->setPen(pen);
      painter->drawRect(insetBy(rect, width));
    }
    return;
  }
  case PE_FrameMenu: {
    const PainterStateGuard guard(painter, false);
    painter->setPen(current(*option, QPalette::Midlight));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(corners(l, t, r - 1, b - 1));
    return;
  }
  case PE_FrameTabWidget: {
    const auto* frame = optionAs<QStyleOptionTabWidgetFrame>(option, QStyleOption::SO_TabWidgetFrame, 2);
    if (!frame)
      return;
    const PainterStateGuard guard(painter, true);
    const QMargins m = widget ? widget->contentsMargins() : QMargins();
    const QRect area = corners(l + m.left(), t + m.top(), r - m.right(), b - m.bottom());
    const int al = area.left(), at = area.top(), ar = area.right(), ab = area.bottom();
    painter->fillRect(area, option->palette.brush(QPalette::Window));
    painter->setPen(current(*option, QPalette::Midlight));
    painter->setBrush(Qt::NoBrush);
    painter->setBackground(option->palette.brush(QPalette::Window));
    const QString shape = shapeOf(widget);
    if (shape == QLatin1String("BorderNone") || shape == QLatin1String("BorderOver") ||
        shape == QLatin1String("ScrollOver")) {
      const bool both = shape == QLatin1String("BorderOver");
      const auto top = [&] { painter->drawLine(al, at, ar, at); };
      const auto bottom = [&] { painter->drawLine(al, ab, ar, ab); };
      const auto left = [&] { painter->drawLine(al, at, al, ab); };
      const auto right = [&] { painter->drawLine(ar, at, ar, ab); };
      switch (frame->shape) {
      case QTabBar::RoundedNorth: case QTabBar::TriangularNorth:
        top();
        if (both)
          bottom();
        break;
      case QTabBar::RoundedSouth: case QTabBar::TriangularSouth:
        bottom();
        if (both)
          top();
        break;
      case QTabBar::RoundedWest: case QTabBar::TriangularWest:
        left();
        if (both)
          right();
        break;
      case QTabBar::RoundedEast: case QTabBar::TriangularEast:
        right();
        if (both)
          left();
        break;
      default:
        break;
      }
    } else if (flag(widget, "rawDialogTabs")) {
      painter->drawLine(al, at, ar, at);
      painter->drawLine(al, ab, ar, ab);
    } else if (flag(widget, "rawDialogTabsIns")) {
      painter->drawLine(al, at, ar, at);
    } else if (flag(widget, "offsetLeftTabBorder")) {
      painter->drawRect(corners(al - 1, at, ar - 1, ab - 1));
    } else {
      painter->drawRect(corners(al, at, ar - 1, ab - 1));
    }
    return;
  }
  case PE_PanelButtonCommand: {
    if (!optionAs<QStyleOptionButton>(option, QStyleOption::SO_Button, 1))
      return;
    QColor frame, fill;
    if (!enabled) {
      frame = ownExtendedColor(ComboBoxFrameColor, QColor()).lighter(100);
      fill = ownExtendedColor(ButtonNormalColor, QColor()).lighter(100);
    } else {
      const int role = (state & State_MouseOver) ? ButtonHoveredColor
                       : (state & State_On)      ? ButtonCheckedColor
                       : (state & State_Sunken)  ? ButtonClickedColor
                                                 : -1;
      frame = ownExtendedColor(role >= 0 ? role : ComboBoxFrameColor, QColor());
      fill = ownExtendedColor(role >= 0 ? role : ButtonNormalColor, QColor());
    }
    const PainterStateGuard guard(painter, false);
    double width = qRound(scaled(1));
    if (state & State_HasFocus) {
      frame = ownExtendedColor(OnKeyBoardFocusColor, QColor());
      width = 2.0;
    }
    painter->setPen(linePen(frame, width));
    painter->setBrush(fill);
    const AntialiasGuard antialias(painter);
    if (flag(widget, "RectangularPushButton"))
      painter->drawRect(insetBy(rect, width));
    else
      painter->drawRoundedRect(insetBy(rect, width), scaled(4), scaled(4));
    return;
  }
  case PE_PanelButtonTool:
    drawModernToolPanel(*option, painter, widget);
    return;
  case PE_IndicatorCheckBox: {
    const char* set = (state & State_NoChange) ? "partial" : (state & State_On) ? "checked" : "normal";
    const char* ending = !enabled                    ? "-disabled"
                         : (state & State_Sunken)    ? "-clicked"
                         : (state & State_MouseOver) ? "-hovered"
                                                     : "";
    QPixmap pixmap;
    if (findPixmap(QStringLiteral("skin/checkbox-%1%2.svg").arg(QLatin1String(set), QLatin1String(ending))
                       .toLatin1().constData(),
                   pixmap))
      painter->drawPixmap(rect.topLeft(), pixmap);
    if (state & State_HasFocus) {
      painter->setPen(QPen(QBrush(ownExtendedColor(OnKeyBoardFocusColor, QColor())), 2.0, Qt::SolidLine,
                           Qt::RoundCap, Qt::RoundJoin));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(corners(l + 1, t + 1, r - 1, b - 1));
    }
    return;
  }
  case PE_IndicatorRadioButton: {
    const char* set = (state & State_On) ? "checked" : "normal";
    const char* ending = !enabled                    ? "-disabled"
                         : (state & State_Sunken)    ? "-clicked"
                         : (state & State_MouseOver) ? "-hovered"
                                                     : "";
    QPixmap pixmap;
    const bool found = findPixmap(
        QStringLiteral("skin/radiobutton-%1%2.svg").arg(QLatin1String(set), QLatin1String(ending)).toLatin1().constData(),
        pixmap);
    if (!(state & State_HasFocus)) {
      if (found)
        painter->drawPixmap(rect.topLeft(), pixmap);
      return;
    }
    if (found)
      painter->drawPixmap(QPoint(l + 1, t), pixmap);
    const AntialiasGuard antialias(painter);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(linePen(current(*option, QPalette::Window), 3.0));
    painter->drawEllipse(QRectF(l + 1, t + 1, w - 2, h - 2));
    painter->setPen(linePen(ownExtendedColor(OnKeyBoardFocusColor, QColor()), 1.75));
    painter->drawEllipse(QRectF(l + 1, t, w - 1, h - 1));
    return;
  }
  case PE_IndicatorToolBarHandle:
    if (option->version > 0) {
      painter->setPen(extendedColor(ActiveTabHeaderColor, QColor()));
      if (state & State_Horizontal)
        painter->drawLine(r, t, r, b);
      else
        painter->drawLine(l, b, r, b);
    }
    return;
  case PE_IndicatorToolBarSeparator: {
    const PainterStateGuard guard(painter, false);
    const QColor first = ownExtendedColor(MenuAndComboboxSplittersColor, QColor());
    const QColor second = current(*option, QPalette::Base);
    if (state & State_Horizontal) {
      painter->setPen(first);
      painter->drawLine(l, t + 1, l, b - 2);
      painter->setPen(second);
      painter->drawLine(r, t + 1, r, b - 2);
    } else {
      painter->setPen(first);
      painter->drawLine(l + 1, t, r - 2, t);
      painter->setPen(second);
      painter->drawLine(l + 1, b, r - 2, b);
    }
    return;
  }
  case PE_PanelStatusBar: {
    const PainterStateGuard guard(painter, false);
    painter->fillRect(rect, QGuiApplication::palette().brush(QPalette::Window));
    painter->setPen(active(*option, QPalette::Midlight));
    painter->drawLine(l, t, r, t);
    return;
  }
  case Orbel::Style::PE_PresetItemBackground:
    if (optionAs<QStyleOptionViewItem>(option, QStyleOption::SO_ViewItem, 4))
      painter->fillRect(rect, extendedColor(BrushPresetUncheckedColor, QColor()));
    return;
  case Orbel::Style::PE_NewsItemPanel:
    if (optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3)) {
      const QColor colour = ownExtendedColor(NotificationsNewsItemBackgroundColor, QColor());
      const AntialiasGuard antialias(painter);
      painter->setPen(colour);
      painter->setBrush(colour);
      painter->drawRoundedRect(QRectF(l, t, w, h), 12.0, 12.0);
    }
    return;
  case Orbel::Style::PE_ToolButtonOutline:
    if (optionAs<QStyleOptionToolButton>(option, QStyleOption::SO_ToolButton, 1)) {
      painter->setBrush(Qt::NoBrush);
      painter->setPen(extendedColor(ComboBoxFrameColor, QColor()));
      const AntialiasGuard antialias(painter);
      const int q = qRound(scaled(1)) / 2;
      painter->drawRoundedRect(QRectF(l + q, t + q, w - 2 * q, h - 2 * q), scaled(4), scaled(4));
    }
    return;
  case Orbel::Style::PE_ToolButtonHoverFill:
    if (optionAs<QStyleOptionToolButton>(option, QStyleOption::SO_ToolButton, 1)) {
      QColor colour = extendedColor(MenuItemHighlight, QColor());
      colour.setAlpha(128);
      QPainterPath path;
      path.addRoundedRect(QRectF(l, t, w, h), scaled(4), scaled(4));
      painter->fillPath(path, colour);
    }
    return;
  case Orbel::Style::PE_ToolButtonArrow:
    if (optionAs<QStyleOptionToolButton>(option, QStyleOption::SO_ToolButton, 1) &&
        option->version == ToolButtonArrowOption::Version) {
      const QColor colour = enabled ? extendedColor(IndicatorArrowBase, current(*option, QPalette::Dark))
                                    : extendedColor(IndicatorArrowDisabled, current(*option, QPalette::HighlightedText));
      painter->setPen(colour);
      painter->setBrush(colour);
      const double s = Orbel::Style::scale();
      const QRect box = static_cast<const ToolButtonArrowOption*>(option)->polygon.boundingRect();
      const QString styleName = applicationStyleName();
      const QString path = QStringLiteral(":/Styles/") + styleName +
                           (enabled ? QStringLiteral("/components/arrow_down-normal.svg")
                                    : QStringLiteral("/components/arrow_down-disabled.svg"));
      painter->setRenderHint(QPainter::Antialiasing, true);
      drawLightenedPixmap(painter, path, styleName == QLatin1String("ModernGray") ? 150 : 100,
                          box.left() + box.width() / 2.0 - 5 * s, box.top() + box.height() / 2.0 - 3 * s);
      painter->setRenderHint(QPainter::Antialiasing, false);
    }
    return;
  case Orbel::Style::PE_FloatingDockFrame: {
    // Only the shadow widget's option carries the content size and palette.
    if (option->version < 1 || !widget || !widget->inherits("Orbel::GUI::ShadowWidget"))
      return;
    const auto& shadow = static_cast<const Orbel::GUI::ShadowStyleOption&>(*option);
    const double cw = shadow.shapeRect.width(), ch = shadow.shapeRect.height();
    const double c = qRound(8 * Orbel::Style::scale());
    const QColor window = shadow.dockPalette.color(QPalette::Window);
    painter->setPen(window);
    painter->setBrush(window);
    const AntialiasGuard antialias(painter);
    painter->drawRoundedRect(QRectF(3, 3, cw + 1, ch + 1), c, c);
    painter->setPen(extendedColor(FloatingDockFrameColor, QColor()));
    painter->drawRoundedRect(QRectF(3.5, 3.5, cw + 1, ch + 1), c, c);
    return;
  }
  default:
    return;
  }
}

void ModernStyle::drawModernToolPanel(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
  const QString shape = shapeOrParentShape(widget);
  const QStyle::State state = option.state;
  const QRect rect = option.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const int w = rect.width(), h = rect.height();
  const int k = int(scaled(1));
  const bool checked = state & State_On;

  if (shape == QLatin1String("ToolButton") || shape == QLatin1String("None")) {
    const PainterStateGuard guard(painter, false);
    const QColor base = ownExtendedColor(ToolButtonHighlight, current(option, QPalette::Dark));
    int p = checked ? 80 : 100;
    if (state & State_Sunken)
      p -= 15;
    if (state & State_MouseOver)
      p -= 10;
    painter->setPen(active(option, QPalette::Midlight));
    painter->setBrush(mixColors(ownExtendedColor(ButtonNormalColor, QColor()), base, p));
    painter->drawRect(corners(l + k, t + k, r - 1 - k, b - 1 - k));
    return;
  }

  const bool hot = (state & State_MouseOver) && (state & State_Enabled);
  if (!hot && !checked) {
    painter->fillRect(rect, ownExtendedColor(ButtonNormalColor, QColor()));
  } else {
    const PainterStateGuard guard(painter, false);
    const QColor highlight = ownExtendedColor(ToolButtonHighlight, QColor());
    const QColor border = ownExtendedColor(TooLButtonBorder, current(option, QPalette::Dark));
    const bool rounded = !flag(widget, "RectangularPushButton");
    if (checked) {
      painter->setPen(border);
      painter->setBrush(highlight);
      const AntialiasGuard antialias(painter);
      if (rounded) {
        QPainterPath path;
        path.addRoundedRect(QRectF(l, t, w, h), 4.0, 4.0);
        painter->fillPath(path, border);
        painter->strokePath(path, painter->pen());
        painter->drawRoundedRect(QRectF(corners(l + k, t + k, r - 1 - k, b - 1 - k)), 4.0, 4.0);
      } else {
        painter->fillRect(rect, border);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
        painter->drawRect(corners(l + k, t + k, r - k, b - k));
      }
    }
    const AntialiasGuard antialias(painter);
    painter->setPen(highlight);
    if (rounded) {
      QPainterPath path;
      path.addRoundedRect(QRectF(l + k, t + k, r - l - 2 * k, b - t - 2 * k), 4.0, 4.0);
      painter->fillPath(path, highlight);
      painter->strokePath(path, painter->pen());
    } else {
      painter->fillRect(corners(l + k, t + k, r - k, b - k), highlight);
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(corners(l + k, t + k, r - k, b - k));
    }
  }

  if (shape == QLatin1String("ToolType") || shape == QLatin1String("ToolBar") || checked ||
      (state & State_AutoRaise))
    return;
  const PainterStateGuard guard(painter, false);
  const int f = pixelMetric(PM_DefaultFrameWidth, &option, widget);
  QPen pen(option.palette.color((state & State_Enabled) ? QPalette::Active : QPalette::Disabled, QPalette::Midlight));
  if (f >= 2) {
    pen.setWidth(f / 2);
    pen.setJoinStyle(Qt::MiterJoin);
  }
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  const int c = (f / 2 + 1) / 2;
  painter->drawRect(corners(l + f / 4, t + f / 4, r - c, b - c));
}

} // namespace Orbel::Style
