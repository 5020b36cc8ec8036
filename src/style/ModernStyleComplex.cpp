// The drawing of complex controls for the modern family: rounded spin and
// combo boxes with image arrows and no step buttons, scroll bars of one
// capsule slider, sliders as a two-colour band under a round handle, tool
// buttons (tab-bar scrollers, common ones, and the skinned shapes with a
// text glow) and the program's own controls.

#include "style/ModernStyle.h"
#include "style/DrawingSupport.h"
#include "style/ExtendedPalette.h"
#include "style/StyleDrawing.h"
#include "style/StyleElements.h"
#include "style/StyleScale.h"

#include "style/WidgetStyleOptions.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

namespace Orbel::Style {

using namespace Drawing;

namespace {

// The drop-down arrow image ("normal", "checked" or "disabled") of the
// application style's folder, lightened for the grey variant.
void drawArrowImage(const ModernStyle& style, QPainter* painter, const char* state, double cx, double cy)
{
  const QString name = applicationStyleName();
  const QString path = QStringLiteral(":/Styles/") + name + QStringLiteral("/components/arrow_down-") +
                       QLatin1String(state) + QStringLiteral(".svg");
  style.drawLightenedPixmap(painter, path, name == QLatin1String("ModernGray") ? 150 : 100, cx, cy);
}

// The rounded frame spin boxes and combo boxes share: the focus colour two
// pixels wide with the focus, else the control's frame colour.
void drawFieldFrame(QPainter* painter, const QRect& rect, const QColor& frame, const QColor& focus, bool focused,
                    double s)
{
  const double width = focused ? 2.0 : qRound(1 * s);
  painter->setPen(linePen(focused ? focus : frame, width));
  const AntialiasGuard antialias(painter);
  painter->drawRoundedRect(insetBy(rect, width), 4 * s, 4 * s);
}

QPalette withButtonText(QPalette palette, const QColor& colour)
{
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::ButtonText, colour);
  return palette;
}

bool isSkinnedToolShape(const QString& shape)
{
  return shape == QLatin1String("None") || shape == QLatin1String("ToolType") ||
         shape == QLatin1String("ToolButton") || shape == QLatin1String("AboutButton");
}

} // namespace

void ModernStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
  const unsigned own = unsigned(control) - unsigned(CC_CustomBase);
  const bool ownControl = own >= 2 && own <= 10;
  if (!ownControl && control != CC_SpinBox && control != CC_ComboBox && control != CC_ScrollBar &&
      control != CC_Slider && control != CC_ToolButton) {
    OrbelStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const FakeDisabledGuard fakeDisabled(option, widget);
  if (!option || !painter)
    return;
  if (ownControl) {
    if (unsigned(control) == CC_NewsButton) {
      OrbelStyle::drawComplexControl(control, option, painter, widget);
      drawFocusRing(option, painter);
    } else if (option->version >= 1 && option->type >= QStyleOption::SO_Complex) {
      drawModernOwnComplexControl(control, *option, painter, widget);
    }
    return;
  }

  const QRect rect = option->rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const QStyle::State state = option->state;
  const bool enabled = state & State_Enabled;
  const double s = scale();

  switch (control) {
  case CC_SpinBox: {
    if (!optionAs<QStyleOptionSpinBox>(option, QStyleOption::SO_SpinBox, 1))
      return;
    const PainterStateGuard guard(painter, false);
    painter->setBrush(ownExtendedColor(SpinBoxBackgroundColor, QColor()));
    drawFieldFrame(painter, rect, ownExtendedColor(SpinBoxFrameColor, QColor()),
                   ownExtendedColor(OnKeyBoardFocusColor, QColor()), state & State_HasFocus, s);
    // No step buttons: the box steps by keys and wheel, or by its down arrow.
    if (flag(widget, "SpinBoxDownArrow")) {
      const QRect down = subControlRect(CC_SpinBox, option, SC_SpinBoxDown, widget);
      const int cx = (down.left() + down.right()) / 2, cy = (down.top() + down.bottom()) / 2;
      drawArrowImage(*this, painter, enabled ? "normal" : "disabled", cx - scaled(3), cy + scaled(1));
    }
    return;
  }
  case CC_ComboBox: {
    const auto* box = optionAs<QStyleOptionComboBox>(option, QStyleOption::SO_ComboBox, 1);
    if (!box)
      return;
    const PainterStateGuard guard(painter, false);
    const bool lit = enabled && (state & (State_Sunken | State_MouseOver | State_On));
    const bool editable = box->editable && enabled;
    painter->setBrush(editable ? QBrush(ownExtendedColor(SpinBoxBackgroundColor, QColor()))
                      : lit    ? QBrush(ownExtendedColor(ActiveTabHeaderColor, QColor()))
                               : option->palette.brush(QPalette::Window));
    drawFieldFrame(painter, subControlRect(CC_ComboBox, option, SC_ComboBoxFrame, widget),
                   ownExtendedColor(ComboBoxFrameColor, QColor()), ownExtendedColor(OnKeyBoardFocusColor, QColor()),
                   state & State_HasFocus, s);
    const QRect a = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
    drawArrowImage(*this, painter, !enabled ? "disabled" : (lit && !editable) ? "checked" : "normal",
                   a.left() + a.width() / 2 - scaled(3), a.top() + a.height() / 2 + scaled(1));
    return;
  }
  case CC_ScrollBar: {
    const auto* bar = optionAs<QStyleOptionSlider>(option, QStyleOption::SO_Slider, 1);
    if (!bar)
      return;
    {
      const PainterStateGuard guard(painter, false);
      painter->setPen(active(*option, QPalette::Midlight));
      painter->setBrush(option->palette.brush(QPalette::Window));
      painter->fillRect(rect, option->palette.brush(QPalette::Window));
      if (bar->orientation == Qt::Horizontal) {
        painter->drawLine(l, t, r, t);
        if (!flag(widget, "noDownBorder"))
          painter->drawLine(l, b, r, b);
      } else {
        if (!flag(widget, "noScrollLeftBorder"))
          painter->drawLine(l, t, l, b);
        if (!flag(widget, "noScrollRightBorder"))
          painter->drawLine(r, t, r, b);
      }
    }
    QStyleOptionSlider copy(*bar);
    if (bar->minimum == bar->maximum)
      copy.state &= ~State_Enabled;
    if (!(bar->subControls & SC_ScrollBarSlider))
      return;
    const QRect slider = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    if (!slider.isValid())
      return;
    copy.rect = slider;
    if (!(bar->activeSubControls & SC_ScrollBarSlider))
      copy.state &= ~(State_MouseOver | State_Sunken);
    drawControl(CE_ScrollBarSlider, &copy, painter, widget);
    return;
  }
  case CC_Slider:
    if (const auto* slider = optionAs<QStyleOptionSlider>(option, QStyleOption::SO_Slider, 1))
      drawModernSlider(*slider, painter, widget);
    return;
  case CC_ToolButton:
    drawModernToolButton(*option, painter, widget);
    return;
  default:
    return;
  }
}

void ModernStyle::drawModernSlider(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const
{
  const PainterStateGuard guard(painter, false);
  QBrush track = ownExtendedColor(WindowBase, QColor()).darker(120);
  QBrush fill = ownExtendedColor(SliderLeftColor, QColor());
  if (slider.version >= SkinnedSliderStyleOption::Version) {
    // The widget's own brush, unless it is the solid transparent "none".
    const QBrush own = static_cast<const SkinnedSliderStyleOption&>(slider).grooveBrush;
    if (!(own.style() == Qt::SolidPattern && own.color() == QColor(Qt::transparent)))
      track = fill = own;
  }
  const QRect g = subControlRect(CC_Slider, &slider, SC_SliderGroove, widget);
  const int band = int(scaled(pixelMetric(PixelMetric(PM_CustomBase + 28), &slider, widget)));
  const int o = (pixelMetric(PM_SliderThickness, &slider, widget) - band) / 2;
  const QRect h = subControlRect(CC_Slider, &slider, SC_SliderHandle, widget);
  painter->setRenderHint(QPainter::Antialiasing, true);
  if (slider.orientation == Qt::Horizontal) {
    const int top = g.top() + o, bottom = top + band - 1;
    const int c = h.left() + h.width() / 2;
    painter->fillRect(corners(g.left(), top, c - 1, bottom), fill);
    painter->fillRect(corners(c, top, g.right(), bottom), track);
  } else {
    const int left = g.left() + o, right = left + band - 1;
    const int c = h.top() + h.height() / 2;
    painter->fillRect(corners(left, g.top(), right, c - 1), fill);
    painter->fillRect(corners(left, c, right, g.bottom()), track);
  }
  const bool enabled = slider.state & State_Enabled;
  painter->setBrush(ownExtendedColor(enabled ? SliderHandleColor : SliderDisableHandleColor, QColor()));
  painter->setPen(ownExtendedColor(enabled ? SliderHandleFrameColor : SliderDisableHandleFrameColor, QColor()));
  painter->drawEllipse(QRectF(h.left() + 0.5, h.top() + 0.5, h.width() - 1, h.height() - 1));
  painter->setRenderHint(QPainter::Antialiasing, false);
}

void ModernStyle::drawModernToolButton(const QStyleOptionComplex& option, QPainter* painter,
                                       const QWidget* widget) const
{
  const QRect rect = option.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const QStyle::State state = option.state;
  const bool enabled = state & State_Enabled;
  const bool hovered = state & State_MouseOver;

  const auto* toolButton = qobject_cast<const QToolButton*>(widget);
  if (toolButton && toolButton->arrowType() != Qt::NoArrow &&
      qobject_cast<const QTabBar*>(toolButton->parentWidget())) {
    const PainterStateGuard guard(painter, false);
    const int narrow = rect.width() < rect.height() ? 1 : 0;
    const QRect frame = corners(l, t, r - 2 + narrow, b - 1 - narrow);
    QColor fill = ownExtendedColor(ButtonNormalColor, QColor());
    QColor arrow = ownExtendedColor(SliderArrow, current(option, QPalette::BrightText));
    if (!enabled) {
      arrow = mixColors(arrow, fill, 50);
    } else if (hovered) {
      const int factor = (state & (State_On | State_Sunken)) ? 120 : 110;
      arrow = arrow.lighter(factor);
      fill = fill.lighter(factor);
    }
    painter->setPen(active(option, QPalette::Midlight));
    painter->setBrush(fill);
    painter->drawRect(frame);
    painter->setPen(arrow);
    drawButtonArrowLines(painter, frame, toolButton->arrowType(), 1, int(scaled(4)), int(scaled(2)));
    return;
  }

  const auto* button = optionAs<QStyleOptionToolButton>(&option, QStyleOption::SO_ToolButton, 1);
  if (!button)
    return;
  const QString shape = shapeOf(widget);
  if (!isSkinnedToolShape(shape)) {
    QStyleOptionToolButton copy(*button);
    // Over the panel's highlight mix (the dark theme's grey, the light
    // theme's white).
    const QColor highlighted =
        readableOn(ownExtendedColor(ToolButtonHighlight, current(option, QPalette::Dark)),
                   current(option, QPalette::HighlightedText), current(option, QPalette::ButtonText));
    if (enabled && hovered)
      copy.palette = withButtonText(copy.palette, highlighted);
    if (button->features & QStyleOptionToolButton::HasMenu) {
      const QString parentShape = widget ? shapeOf(widget->parentWidget()) : QString();
      const bool bar = parentShape == QLatin1String("ToolBar") || parentShape == QLatin1String("TopBar");
      if (!(bar && !hovered))
        copy.palette = withButtonText(copy.palette, highlighted);
    }
    QCommonStyle::drawComplexControl(CC_ToolButton, &copy, painter, widget);
    if (state & State_HasFocus) {
      const PainterStateGuard guard(painter, false);
      QPen pen = linePen(ownExtendedColor(OnKeyBoardFocusColor, QColor()), 2.0);
      pen.setJoinStyle(Qt::MiterJoin);
      painter->setPen(pen);
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(QRectF(l + 1, t + 1, rect.width() - 2, rect.height() - 2));
    }
    return;
  }

  // 1. The panel.
  const bool toolPanel = shape == QLatin1String("ToolType") || shape == QLatin1String("ToolButton");
  const bool hasIcon = button->icon.actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off).isValid();
  if (toolPanel || (!hasIcon && button->text.isEmpty()))
    drawPrimitive(PE_PanelButtonTool, button, painter, widget);
  else if (widget && widget->autoFillBackground())
    painter->fillRect(rect, widget->palette().brush(QPalette::Window));

  // Where the text goes and how, for the text and its glow alike.
  const bool textOnly = button->toolButtonStyle == Qt::ToolButtonTextOnly;
  const bool about = shape == QLatin1String("AboutButton");
  QRect textRect = rect;
  int flags = button->toolButtonStyle == Qt::ToolButtonTextUnderIcon ? int(Qt::AlignBottom) : int(Qt::AlignCenter);
  if (about) {
    textRect.setBottom(b - int(scaled(10)));
    flags = Qt::AlignHCenter | Qt::AlignBottom;
  } else if (textOnly && shape == QLatin1String("None")) {
    const int g = qRound(scaled(5));
    textRect.setBottom(textRect.bottom() - (g + 1) / 2);
    if (widget && widget->sizePolicy().verticalPolicy() == QSizePolicy::Preferred) {
      textRect.setLeft(textRect.left() + g);
      flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    }
  }
  const QPalette textPalette = about ? withButtonText(button->palette, Qt::white) : button->palette;
  const auto drawText = [&] {
    if (!button->text.isEmpty())
      drawItemText(painter, textRect, flags, textPalette, enabled, button->text, QPalette::ButtonText);
  };

  if (textOnly) {
    // 2. Text-only buttons: the hovered ones glow around their text.
    if (shape == QLatin1String("None") && enabled && hovered && !button->text.isEmpty()) {
      QImage text(rect.size(), QImage::Format_ARGB32);
      text.fill(0);
      {
        QPainter textPainter(&text);
        textPainter.setFont(button->font);
        drawItemText(&textPainter, textRect.translated(-rect.topLeft()), flags, textPalette, enabled, button->text,
                     QPalette::ButtonText);
      }
      painter->drawImage(rect.topLeft(),
                         glowImage(text, qRound(scaled(5)), ownExtendedColor(ProductModeHoveredColor, QColor())));
    }
    drawText();
  } else {
    // 3. The look flags and the icon.
    if (!button->icon.isNull()) {
      if (flag(widget, "LearnPanelScrollButtons")) {
        painter->fillRect(rect, QColor(155, 155, 155));
        const PainterStateGuard guard(painter, false);
        painter->setPen(QColor(130, 130, 130));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(corners(l, t, r - 1, b - 1));
      }
      if (flag(widget, "LayoutScrollButtons")) {
        const PainterStateGuard guard(painter, false);
        const AntialiasGuard antialias(painter);
        const int lw = qRound(scaled(1)), rad = qRound(scaled(4));
        const int w = r - l, h = b - t;
        painter->setPen(linePen(ownExtendedColor(ComboBoxFrameColor, QColor()), lw));
        painter->setBrush(button->palette.brush(QPalette::Window));
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(l + lw / 2.0, t + lw / 2.0, w - lw, h - lw), rad, rad);
        // A plain half squares the side that meets the neighbouring button.
        QPainterPath square;
        if (flag(widget, "left"))
          square.addRect(QRectF(l + w / 2 + lw / 2.0, t + lw / 2.0, (w - w / 2) - lw, h - lw));
        else
          square.addRect(QRectF(l + lw / 2.0, t + lw / 2.0, w / 2 - lw, h - lw));
        painter->drawPath(rounded.united(square));
      }
      QIcon::Mode mode = QIcon::Normal;
      if (!enabled)
        mode = QIcon::Disabled;
      else if (hovered || (shape == QLatin1String("ToolType") && (state & State_On)))
        mode = (state & State_Sunken) ? QIcon::Selected : QIcon::Active;
      button->icon.paint(painter, rect, Qt::AlignCenter, mode, (state & State_On) ? QIcon::On : QIcon::Off);
    }
    // 4. The text.
    if (button->toolButtonStyle != Qt::ToolButtonIconOnly)
      drawText();
  }

  // 5. The menu arrow.
  if (button->features & QStyleOptionToolButton::HasMenu) {
    QStyle::State st = state;
    if ((state & State_AutoRaise) && !hovered)
      st &= ~State_Raised;
    if (button->subControls & SC_ToolButtonMenu) {
      QStyleOption menu(0, QStyleOption::SO_Default);
      menu.palette = button->palette;
      menu.rect = subControlRect(CC_ToolButton, button, SC_ToolButtonMenu, widget);
      menu.state = st;
      if (button->activeSubControls & SC_ToolButtonMenu)
        menu.state |= State_Sunken;
      if (menu.state & (State_Raised | State_Sunken | State_On))
        drawPrimitive(PE_PanelButtonTool, &menu, painter, widget);
      menu.rect.adjust(1, 1, 0, -1);
      drawPrimitive(PE_IndicatorArrowDown, &menu, painter, widget);
    } else if (shape != QLatin1String("None")) {
      const int ind = pixelMetric(PM_MenuButtonIndicator, button, widget);
      const int s6 = int(scaled(6));
      QStyleOptionToolButton arrow(*button);
      arrow.rect = corners(r - ind + s6 + 1, (b - t) - ind + s6 + 1, r, b - t);
      drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
  }
  // 6. The focus ring last.
  drawFocusRing(&option, painter);
}

void ModernStyle::drawModernOwnComplexControl(ComplexControl control, const QStyleOptionComplex& option,
                                              QPainter* painter, const QWidget* widget) const
{
  const QRect rect = option.rect;
  const int r = rect.right(), b = rect.bottom();

  switch (unsigned(control)) {
  case CC_MainWindowSeparators: {
    drawMainWindowSeparators(option, painter, widget, [painter](int list, Orbel::GUI::MainWindowItem& item) {
      if (!item.widget())
        return;
      const QRect box = item.rect();
      const QMargins m = item.widget()->contentsMargins();
      if (list == 0) {
        if (m.left() > 0)
          painter->drawLine(box.left(), box.top() - 1, box.left(), box.bottom());
        if (m.right() > 0)
          painter->drawLine(box.right(), box.top() - 1, box.right(), box.bottom());
      } else if (list == 1) {
        if (m.left() > 0)
          painter->drawLine(box.left(), box.top() - 1, box.left(), box.bottom() - 1);
        if (m.right() > 0)
          painter->drawLine(box.right(), box.top() - 1, box.right(), box.bottom() + 1);
      } else {
        if (m.top() > 0)
          painter->drawLine(box.left(), box.top(), box.right(), box.top());
        if (m.bottom() > 0)
          painter->drawLine(box.left(), box.bottom(), box.right(), box.bottom());
      }
    });
    return;
  }
  case CC_LineDockFrame: {
    // Only the line dock's own option carries the area and margins.
    if (!widget || !widget->inherits("Orbel::GUI::LineDock"))
      return;
    const auto& line = static_cast<const Orbel::GUI::LineDockStyleOption&>(option);
    const PainterStateGuard guard(painter, false);
    painter->setPen(active(option, QPalette::Midlight));
    const QMargins m = line.margins;
    if (line.side == 1 || line.side == 2) {
      painter->drawLine(0, b, r, b);
      if (m.left() > 0)
        painter->drawLine(0, 0, 0, b);
      if (m.right() > 0)
        painter->drawLine(r, 0, r, b);
      if (line.separator2.isValid())
        painter->drawLine(line.separator2.bottomLeft(), line.separator2.bottomRight());
    } else if (line.side == 4 || line.side == 8) {
      // The side lines reach four pixels above the dock.
      painter->drawLine(0, -4, 0, b);
      painter->drawLine(r, -4, r, b);
      if (m.top() > 0)
        painter->drawLine(0, 0, r, 0);
      if (m.bottom() > 0)
        painter->drawLine(0, b, r, b);
    } else {
      painter->drawLine(0, 0, 0, b);
      painter->drawLine(r, 0, r, b);
    }
    return;
  }
  case CC_FloatingDockFrame: {
    const PainterStateGuard guard(painter, false);
    painter->setPen(current(option, QPalette::Window));
    painter->setBrush(Qt::NoBrush);
    const int c = qRound(scaled(7));
    const int W = rect.width() - 1, H = rect.height() - 1;
    const QPolygon octagon({QPoint(0, c), QPoint(c, 0), QPoint(W - c, 0), QPoint(W, c), QPoint(W, H - c),
                            QPoint(W - c, H), QPoint(c, H), QPoint(0, H - c)});
    painter->drawPolygon(octagon);
    return;
  }
  case CC_DockPanelGroupHeader: {
    if (!widget || !widget->inherits("Orbel::GUI::DockPanelGroup"))
      return;
    const auto& group = static_cast<const Orbel::GUI::DockPanelGroupStyleOption&>(option);
    const int hh = group.headerHeight;
    const QRect header = corners(0, 0, rect.width() - 1, hh - 1);
    const PainterStateGuard guard(painter, true);
    {
      const PainterStateGuard clip(painter, false);
      if (group.firstInFloating) {
        // Two-pixel steps round off the top corners.
        const QRegion rounded =
            QRegion(header.adjusted(0, 2, 0, 0)) + header.adjusted(1, 1, -1, 0) + header.adjusted(2, 0, -2, 0);
        painter->setClipRegion(rounded, Qt::IntersectClip);
      }
      painter->fillRect(header, group.blinking ? group.blinkColor : active(option, QPalette::Window));
    }
    painter->setPen(extendedColor(TabLineHighlight, current(option, QPalette::Dark)));
    painter->drawLine(0, hh - 2, r, hh - 2);
    if (group.notLastInFloating && !group.minimized) {
      painter->setPen(active(option, QPalette::Midlight));
      painter->drawLine(0, b, r, b);
    }
    if (group.tabCount == 1) {
      QFont bold = painter->font();
      bold.setWeight(75);
      painter->setFont(bold);
      painter->setPen(current(option, QPalette::WindowText));
      painter->drawText(corners(11, 0, rect.width() - 11, hh - 3), Qt::AlignLeft | Qt::AlignVCenter, group.title);
    }
    return;
  }
  case CC_ColorPair:
  case CC_ColorPairAlt: {
    const auto* pair = optionAs<ColorPairStyleOption>(&option, ColorPairStyleOption::Type, 1);
    if (!pair)
      return;
    const bool alt = unsigned(control) == CC_ColorPairAlt;
    const auto area = [&](int n) { return subElementRect(SubElement(SE_CustomBase + n), &option, widget); };
    const QRect back = area(alt ? 7 : 2), front = area(alt ? 6 : 1);
    const QRect white = area(alt ? 9 : 4), black = area(alt ? 8 : 3);
    const double radius = qRound(scaled(2));
    const bool focused = option.state & State_HasFocus;
    const QPen focus(QBrush(ownExtendedColor(OnKeyBoardFocusColor, QColor())), 2.0, Qt::SolidLine, Qt::SquareCap,
                     Qt::BevelJoin);
    const PainterStateGuard guard(painter, false);
    {
      const AntialiasGuard antialias(painter);
      QPainterPath backPath;
      backPath.addRoundedRect(QRectF(back), radius, radius);
      painter->fillPath(backPath, pair->back);
      painter->strokePath(backPath, painter->pen());
      painter->setBrush(Qt::NoBrush);
      painter->setPen(extendedColor(WindowBase, QColor()));
      painter->drawRoundedRect(QRectF(back.left() + 1, back.top() + 1, back.width() - 2, back.height() - 2), radius,
                               radius);
      if (focused) {
        painter->setPen(focus);
        painter->drawRoundedRect(QRectF(back), radius, radius);
      }
      const QRectF outer(front.left() - 1, front.top() - 1, front.width() + 2, front.height() + 2);
      painter->setPen(QPen(QColor(Qt::black), 0));
      painter->drawRoundedRect(outer, radius, radius);
      QPainterPath frontPath;
      frontPath.addRoundedRect(QRectF(front), radius, radius);
      painter->fillPath(frontPath, pair->front);
      painter->strokePath(frontPath, QPen(QColor(Qt::white)));
      if (focused) {
        painter->setPen(focus);
        painter->drawRoundedRect(outer, radius, radius);
      }
    }
    painter->setPen(QColor(Qt::black));
    painter->setBrush(QColor(Qt::white));
    painter->drawRect(white);
    painter->setPen(QColor(Qt::white));
    painter->setBrush(QColor(Qt::black));
    painter->drawRect(black);
    if (focused) {
      QPainterPath squares;
      squares.addRect(QRectF(white));
      QPainterPath second;
      second.addRect(QRectF(black));
      painter->strokePath(squares.united(second), QPen(focus.brush(), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    return;
  }
  case CC_ColorSlider: {
    const auto* slider = optionAs<ColorSliderStyleOption>(&option, ColorSliderStyleOption::Type, 1);
    if (!slider || !widget)
      return;
    const int thickness = pixelMetric(PM_SliderControlThickness, &option, widget);
    const QRect cr = widget->contentsRect();
    const int m = slider->margin, p = slider->position;
    const QRect groove = corners(cr.left() + m, 1, cr.right() - m, thickness / 2);
    const PainterStateGuard guard(painter, true);
    painter->fillRect(groove, slider->grooveBrush);
    painter->setPen(QColor(Qt::darkGray));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(corners(groove.left() - 1, groove.top() - 1, groove.right(), groove.bottom()));
    painter->setPen(QPen(QBrush(extendedColor(RGBSliderHandleColor, QColor())), 1.1, Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin));
    painter->setBrush(QColor(Qt::white));
    painter->setRenderHint(QPainter::Antialiasing, true);
    const int k = int(Orbel::Style::scale());
    const QPoint marker[] = {QPoint(p + m, 2 * m - 1 - k), QPoint(p, 3 * m + 2 - k), QPoint(p + 2 * m, 3 * m + 2 - k)};
    painter->drawPolygon(marker, 3);
    return;
  }
  case CC_RangeSlider: {
    const auto* range = optionAs<RangeSliderStyleOption>(&option, RangeSliderStyleOption::Type, 1);
    if (!range)
      return;
    const PainterStateGuard guard(painter, false);
    const int l = rect.left(), t = rect.top();
    const int thickness = int(scaled(pixelMetric(PixelMetric(PM_CustomBase + 28), &option, widget)));
    const int top = t + (rect.height() - thickness) / 2;
    const QColor transparent(Qt::transparent);
    painter->fillRect(corners(l, top, r, top + thickness - 1),
                      range->trackBrush.color() == transparent
                          ? QBrush(ownExtendedColor(WindowBase, QColor()).darker(120))
                          : range->trackBrush);
    QBrush between = range->rangeBrush;
    if (between.color() == transparent) {
      QColor middle = extendedColor(DualSliderMiddleArea, QColor());
      if (range->bandHovered)
        middle = middle.lighter(range->bandPressed ? 130 : 120);
      between = middle;
    }
    const int xL = l + range->leftPosition, xR = l + range->rightPosition;
    painter->setPen(Qt::NoPen);
    painter->setBrush(between);
    painter->drawRect(corners(xL, top, xR - 1, top + thickness - 1));
    const int height = rect.height();
    drawHalfDiscHandle(painter,
                       QRect(xL - range->leftHandleOffset + (isModernStyle() ? 1 : 0), t, range->handleWidth, height),
                       true);
    drawHalfDiscHandle(painter, QRect(xR - range->rightHandleOffset, t, range->handleWidth, height), false);
    return;
  }
  default:
    return;
  }
}

} // namespace Orbel::Style
