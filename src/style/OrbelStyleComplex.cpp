// The drawing of complex controls for the skinned family: spin and combo
// boxes with flat arrow faces, scroll bars from their parts, sliders with
// graded ticks, tool buttons (tab-bar scrollers, common and skinned ones
// with a text glow), bold group-box titles and the program's own controls.

#include "style/DrawingSupport.h"
#include "style/OrbelStyle.h"
#include "style/ModernStyle.h"
#include "style/StyleElements.h"
#include "style/StyleScale.h"

#include "style/WidgetStyleOptions.h"

#include <QAbstractSpinBox>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace Orbel::Style {

using namespace Drawing;

namespace {

// A solid arrow of n one-pixel rows under (down) or over (up) its tip.
void drawArrowRows(QPainter* painter, const QPoint& tip, int rows, bool down)
{
  for (int i = 0; i < rows; ++i) {
    const int y = down ? tip.y() - i : tip.y() + i;
    painter->drawLine(tip.x() - i, y, tip.x() + i, y);
  }
}

} // namespace

// The halo image around the text image: transparent on the text, the glow
// colour fading in and out over g pixels around it.
QImage Drawing::glowImage(const QImage& text, int g, const QColor& colour)
{
  const int w = text.width(), h = text.height();
  QImage glow(w, h, QImage::Format_ARGB32);
  glow.fill(0);
  const auto isText = [&](int x, int y) { return qAlpha(text.pixel(x, y)) >= 21; };
  const int limit = (g + 1) * (g + 1);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (isText(x, y))
        continue;
      int best = 1000000;
      for (int yy = std::max(0, y - g); yy <= std::min(h - 1, y + g); ++yy)
        for (int xx = std::max(0, x - g); xx <= std::min(w - 1, x + g); ++xx)
          if (isText(xx, yy))
            best = std::min(best, (xx - x) * (xx - x) + (yy - y) * (yy - y));
      if (best >= limit)
        continue;
      const float q = 2.0f * std::fabs(0.5f - std::sqrt(float(best) / float(limit)));
      const int alpha = qRound((1.0f - q) * (1.0f - q) * 128.0f);
      QColor c = colour;
      c.setAlpha(alpha);
      glow.setPixel(x, y, c.rgba());
    }
  }
  return glow;
}

void OrbelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
  const FakeDisabledGuard fakeDisabled(option, widget);
  const unsigned own = unsigned(control) - unsigned(CC_CustomBase);
  if (own >= 2 && own <= 10) {
    if (option && painter && option->version >= 1 && option->type >= QStyleOption::SO_Complex)
      drawOwnComplexControl(control, *option, painter, widget);
    return;
  }
  switch (control) {
  case CC_SpinBox:
    if (const auto* box = optionAs<QStyleOptionSpinBox>(option, QStyleOption::SO_SpinBox, 1))
      drawSpinBox(*box, painter, widget);
    return;
  case CC_ComboBox:
    if (const auto* box = optionAs<QStyleOptionComboBox>(option, QStyleOption::SO_ComboBox, 1))
      drawComboBox(*box, painter, widget);
    return;
  case CC_ScrollBar:
    if (const auto* bar = optionAs<QStyleOptionSlider>(option, QStyleOption::SO_Slider, 1)) {
      QStyleOptionSlider copy(*bar);
      QStyle::State state = bar->state;
      if (bar->minimum == bar->maximum)
        state &= ~State_Enabled;
      const std::pair<SubControl, ControlElement> parts[] = {
          {SC_ScrollBarSubLine, CE_ScrollBarSubLine}, {SC_ScrollBarAddLine, CE_ScrollBarAddLine},
          {SC_ScrollBarSubPage, CE_ScrollBarSubPage}, {SC_ScrollBarAddPage, CE_ScrollBarAddPage},
          {SC_ScrollBarFirst, CE_ScrollBarFirst},     {SC_ScrollBarLast, CE_ScrollBarLast},
          {SC_ScrollBarSlider, CE_ScrollBarSlider}};
      for (const auto& part : parts) {
        if (!(bar->subControls & part.first))
          continue;
        copy.rect = subControlRect(CC_ScrollBar, bar, part.first, widget);
        if (!copy.rect.isValid())
          continue;
        copy.state = state;
        if (!(bar->activeSubControls & part.first))
          copy.state &= ~(State_Sunken | State_MouseOver);
        drawControl(part.second, &copy, painter, widget);
      }
    }
    return;
  case CC_Slider:
    if (const auto* slider = optionAs<QStyleOptionSlider>(option, QStyleOption::SO_Slider, 1))
      drawSlider(*slider, painter, widget);
    return;
  case CC_ToolButton:
    drawToolButton(option, painter, widget);
    return;
  case CC_GroupBox:
    if (const auto* box = optionAs<QStyleOptionGroupBox>(option, QStyleOption::SO_GroupBox, 1))
      drawGroupBox(*box, painter, widget);
    return;
  default:
    QCommonStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
}

void OrbelStyle::drawSpinBox(const QStyleOptionSpinBox& box, QPainter* painter, const QWidget* widget) const
{
  const QRect rect = box.rect;
  const PainterStateGuard guard(painter, false);
  painter->setPen(active(box, QPalette::Midlight));
  painter->setBrush(current(box, QPalette::Base));
  painter->drawRect(corners(rect.left(), rect.top(), rect.right() - 1, rect.bottom() - 1));
  const QColor face = current(box, QPalette::Shadow);
  const double s = scale();
  for (const SubControl button : {SC_SpinBoxUp, SC_SpinBoxDown}) {
    if (!(box.subControls & button))
      continue;
    const bool up = button == SC_SpinBoxUp;
    const QRect r = subControlRect(CC_SpinBox, &box, button, widget);
    const bool usable = (box.state & State_Enabled) &&
                        (box.stepEnabled & (up ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled));
    const bool isActive = box.activeSubControls & button;
    const bool pressed = isActive && (box.state & (State_Sunken | State_On));
    const bool hot = isActive && (box.state & State_MouseOver);
    const QColor fill = !usable ? face.darker(120) : pressed ? face.lighter(130) : hot ? face.lighter(110) : face;
    QColor arrow = box.palette.color(usable ? QPalette::Active : QPalette::Disabled, QPalette::BrightText);
    if (hot && usable)
      arrow = arrow.lighter(pressed ? 130 : 110);
    painter->setClipRect(r, Qt::ReplaceClip);
    painter->setPen(active(box, QPalette::Midlight));
    painter->setBrush(fill);
    painter->drawRect(up ? corners(r.left(), r.top(), r.right() - 1, r.bottom())
                         : corners(r.left(), r.top() - 1, r.right() - 1, r.bottom() - 1));
    painter->setPen(arrow);
    const int cx = (r.left() + r.right()) / 2;
    const int cy = (r.top() + r.bottom()) / 2;
    drawArrowRows(painter, QPoint(cx, up ? cy + int(s) : cy - int(0.5 * s)), int(3 * s), !up);
  }
}

void OrbelStyle::drawComboBox(const QStyleOptionComboBox& box, QPainter* painter, const QWidget* widget) const
{
  const QRect rect = box.rect;
  const QStyle::State state = box.state;
  const double s = scale();
  const PainterStateGuard guard(painter, false);
  painter->setPen(active(box, QPalette::Midlight));
  painter->setBrush(current(box, QPalette::Base));
  painter->drawRect(corners(rect.left(), rect.top(), rect.right() - 1, rect.bottom() - 1));
  const QRect a = subControlRect(CC_ComboBox, &box, SC_ComboBoxArrow, widget);
  const QColor face = current(box, QPalette::Shadow);
  const QColor fill = !(state & State_Enabled)             ? face.darker(120)
                      : (state & (State_Sunken | State_On)) ? face.lighter(130)
                      : (state & State_MouseOver)           ? face.lighter(110)
                                                            : face;
  QColor arrow =
      box.palette.color((state & State_Enabled) ? QPalette::Active : QPalette::Disabled, QPalette::BrightText);
  if ((state & State_MouseOver) && (state & State_Enabled))
    arrow = arrow.lighter((state & (State_Sunken | State_On)) ? 130 : 110);
  painter->setBrush(fill);
  painter->drawRect(corners(a.left(), a.top(), a.right() - 1, a.bottom() - 1));
  painter->setPen(arrow);
  drawArrowRows(painter, QPoint((a.left() + a.right()) / 2, (a.top() + a.bottom()) / 2 + int(2 * s)), int(4 * s),
                true);
}

void OrbelStyle::drawSlider(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const
{
  const PainterStateGuard guard(painter, false);
  const double s = scale();
  const QStyle::State state = slider.state;
  const bool horizontal = slider.orientation == Qt::Horizontal;
  const QRect g = subControlRect(CC_Slider, &slider, SC_SliderGroove, widget);
  const int offset = pixelMetric(PM_SliderTickmarkOffset, &slider, widget);

  if ((slider.subControls & SC_SliderTickmarks) && offset > 0) {
    const int length = pixelMetric(PM_SliderLength, &slider, widget);
    const int space = pixelMetric(PM_SliderSpaceAvailable, &slider, widget);
    const int minimum = slider.minimum, maximum = slider.maximum;
    int interval = slider.tickInterval;
    if (interval < 1) {
      interval = slider.singleStep;
      if (std::abs(sliderPositionFromValue(minimum, maximum, interval, space) -
                   sliderPositionFromValue(minimum, maximum, 0, space)) <= 2)
        interval = slider.pageStep;
    }
    interval = std::max(interval, 1);
    const QColor tick = extendedColor(NavigatorTicks, QColor(179, 179, 179));
    // A slider of one value has nothing to grade its ticks by.
    const double span = std::max(1.0, double(maximum) - double(minimum));
    const int start = horizontal ? g.left() : g.top();
    for (long long v = minimum; v <= static_cast<long long>(maximum) + 1; v += interval) {
      if (interval == 1 && v == static_cast<long long>(maximum) + 1)
        break;
      const int value = int(std::min<long long>(v, maximum));
      const int x = sliderPositionFromValue(minimum, maximum, value, space) + length / 2 + start;
      const double lambda = (double(maximum) - value) * (offset - 3 * s) / span;
      const int k = int(std::floor(lambda));
      const QColor endColour = mixColors(current(slider, QPalette::Window), tick, int((lambda - k) * 100));
      const auto tickLine = [&](const QPoint& from, const QPoint& to) {
        painter->setPen(tick);
        painter->drawLine(from, to);
        painter->setPen(endColour);
        painter->drawPoint(to);
      };
      if (horizontal) {
        if (slider.tickPosition & QSlider::TicksAbove)
          tickLine(QPoint(x, int(std::floor(g.top() - 3 * s))), QPoint(x, g.top() - offset + k));
        if (slider.tickPosition & QSlider::TicksBelow)
          tickLine(QPoint(x, int(std::floor(g.bottom() + 3 * s))), QPoint(x, g.bottom() + offset - k));
      } else {
        if (slider.tickPosition & QSlider::TicksLeft)
          tickLine(QPoint(int(std::floor(g.left() - 3 * s)), x), QPoint(g.left() - offset + k, x));
        if (slider.tickPosition & QSlider::TicksRight)
          tickLine(QPoint(int(std::floor(g.right() + 3 * s)), x), QPoint(g.right() + offset - k, x));
      }
    }
  }

  if (slider.subControls & SC_SliderGroove) {
    QBrush groove = current(slider, QPalette::Button);
    if (slider.version >= SkinnedSliderStyleOption::Version) {
      const QBrush own = static_cast<const SkinnedSliderStyleOption&>(slider).grooveBrush;
      if (!(own.style() == Qt::SolidPattern && own.color() == QColor(Qt::transparent)))
        groove = own;
    }
    painter->setPen(active(slider, QPalette::Midlight));
    painter->setBrush(groove);
    painter->drawRect(corners(g.left(), g.top(), g.right() - 1, g.bottom() - 1));
  }

  if (slider.subControls & SC_SliderHandle) {
    const QRect h = subControlRect(CC_Slider, &slider, SC_SliderHandle, widget);
    const bool enabled = state & State_Enabled;
    QColor frame = ownExtendedColor(SliderFrame, active(slider, QPalette::Mid));
    if (!enabled)
      frame = mixColors(frame, active(slider, QPalette::Window), 75);
    QColor fill = current(slider, QPalette::Button).lighter(enabled ? 120 : 105);
    if ((slider.activeSubControls & SC_SliderHandle) && (state & State_MouseOver) && enabled)
      fill = fill.lighter((state & (State_Sunken | State_On)) ? 120 : 110);
    const int d = (pixelMetric(PM_SliderThickness, &slider, widget) -
                   pixelMetric(PM_SliderControlThickness, &slider, widget)) /
                  2;
    const QRect body = corners(h.left(), h.top() + d, h.right() - 1, h.bottom() - d - 1);
    painter->setPen(frame);
    painter->setBrush(fill);
    painter->drawRect(body);
    const int e = int(0.5 * s), step = int(2 * s);
    painter->setPen(active(slider, QPalette::Midlight));
    if (horizontal) {
      const int c = (h.left() + h.right() - 1) / 2 + 1;
      for (int x : {c, c + step, c - step})
        painter->drawLine(x, body.top() + e + 1, x, body.bottom() - e);
    } else {
      const int c = (body.top() + body.bottom()) / 2 + 1;
      for (int y : {c, c + step, c - step})
        painter->drawLine(h.left() + e + 1, y, h.right() - 1 - e, y);
    }
  }
}

void OrbelStyle::drawToolButton(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
  if (!option || !painter)
    return;
  const QRect rect = option->rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const QStyle::State state = option->state;
  const double s = scale();

  const auto* toolButton = qobject_cast<const QToolButton*>(widget);
  if (toolButton && toolButton->arrowType() != Qt::NoArrow &&
      qobject_cast<const QTabBar*>(toolButton->parentWidget())) {
    const PainterStateGuard guard(painter, false);
    const int k = rect.width() < rect.height() ? 1 : 0;
    const QRect frame = corners(l, t, r - 2 + k, b - 1 - k);
    QColor arrow = ownExtendedColor(SliderArrow, current(*option, QPalette::BrightText));
    QColor background = widget->palette().color(QPalette::Window);
    if ((state & State_Enabled) && (state & State_MouseOver)) {
      const int factor = (state & (State_Sunken | State_On)) ? 120 : 110;
      arrow = arrow.lighter(factor);
      background = background.lighter(factor);
    }
    if (!(state & State_Enabled))
      arrow = mixColors(arrow, background, 50);
    painter->setPen(active(*option, QPalette::Midlight));
    painter->setBrush(background);
    painter->drawRect(frame);
    painter->setPen(arrow);
    drawButtonArrowLines(painter, frame, toolButton->arrowType(), 3, int(4 * s), int(2 * s));
    return;
  }

  const auto* button = optionAs<QStyleOptionToolButton>(option, QStyleOption::SO_ToolButton, 1);
  if (!button)
    return;
  const QString shape = shapeOf(widget);
  const bool skinned = shape == QLatin1String("None") || shape == QLatin1String("ToolType") ||
                       shape == QLatin1String("ToolButton") || shape == QLatin1String("AboutButton");
  if (!skinned) {
    QStyleOptionToolButton copy(*button);
    if (state & State_Enabled) {
      const QColor highlighted = current(*option, QPalette::HighlightedText);
      if (state & State_MouseOver)
        copy.palette.setColor(QPalette::ButtonText, highlighted);
      const QString parentShape = widget ? shapeOf(widget->parentWidget()) : QString();
      if ((button->features & QStyleOptionToolButton::HasMenu) &&
          ((parentShape == QLatin1String("ToolBar") && (state & State_MouseOver)) ||
           parentShape == QLatin1String("TopBar")))
        copy.palette.setColor(QPalette::Dark, highlighted);
    }
    QCommonStyle::drawComplexControl(CC_ToolButton, &copy, painter, widget);
    return;
  }

  const QSize iconSize = button->icon.actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off);
  const bool toolPanel = shape == QLatin1String("ToolType") || shape == QLatin1String("ToolButton");
  if (toolPanel || (!iconSize.isValid() && button->text.isEmpty()))
    drawPrimitive(PE_PanelButtonTool, option, painter, widget);
  else if (widget && widget->autoFillBackground())
    painter->fillRect(rect, widget->palette().color(QPalette::Window));

  const bool enabled = state & State_Enabled;
  const bool preferred = widget && widget->sizePolicy().verticalPolicy() == QSizePolicy::Preferred;
  const auto drawText = [&] {
    if (button->text.isEmpty())
      return;
    if (shape == QLatin1String("AboutButton")) {
      QPalette white = button->palette;
      white.setColor(QPalette::ButtonText, Qt::white);
      drawItemText(painter, corners(l, t, r, b - int(10 * s)), Qt::AlignHCenter | Qt::AlignBottom, white, enabled,
                   button->text, QPalette::ButtonText);
      return;
    }
    QRect textRect = rect;
    int flags = button->toolButtonStyle == Qt::ToolButtonTextUnderIcon ? int(Qt::AlignBottom) : int(Qt::AlignCenter);
    if (button->toolButtonStyle == Qt::ToolButtonTextOnly && shape == QLatin1String("None")) {
      textRect.translate(0, -qRound(1.4 * s));
      if (preferred)
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    }
    drawItemText(painter, textRect, flags, button->palette, enabled, button->text, QPalette::ButtonText);
  };

  if (button->toolButtonStyle == Qt::ToolButtonTextOnly) {
    if (shape == QLatin1String("None") && enabled && (state & State_MouseOver)) {
      const int g = qRound(5 * s), e = qRound(1.4 * s);
      const int w = rect.width(), h = rect.height();
      QImage text(w + 2 * g, h + 2 * g, QImage::Format_ARGB32);
      text.fill(0);
      {
        QPainter textPainter(&text);
        textPainter.setFont(button->font);
        drawItemText(&textPainter, QRect(g, g - e, w, h),
                     preferred ? int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap) : int(Qt::AlignCenter),
                     button->palette, true, button->text, QPalette::ButtonText);
      }
      painter->drawImage(l - g, t - g, glowImage(text, g, current(*option, QPalette::BrightText)));
    }
    drawText();
  } else {
    if (!button->icon.isNull()) {
      const bool lit = enabled && ((state & State_MouseOver) ||
                                   (shape == QLatin1String("ToolType") && (state & State_On)));
      const QIcon::Mode mode = lit       ? ((state & State_Sunken) ? QIcon::Selected : QIcon::Active)
                               : enabled ? QIcon::Normal
                                         : QIcon::Disabled;
      button->icon.paint(painter, rect, Qt::AlignCenter, mode, (state & State_On) ? QIcon::On : QIcon::Off);
    }
    if (button->toolButtonStyle != Qt::ToolButtonIconOnly)
      drawText();
  }

  if (!(button->features & QStyleOptionToolButton::HasMenu))
    return;
  if (button->subControls & SC_ToolButtonMenu) {
    QStyleOption menu;
    menu.palette = button->palette;
    menu.rect = subControlRect(CC_ToolButton, button, SC_ToolButtonMenu, widget);
    menu.state = state;
    if ((state & State_AutoRaise) && !(state & State_MouseOver))
      menu.state &= ~State_Raised;
    if (button->activeSubControls & SC_ToolButtonMenu)
      menu.state |= State_Sunken;
    if (menu.state & (State_Sunken | State_On | State_Raised))
      drawPrimitive(PE_PanelButtonTool, &menu, painter, widget);
    menu.rect.adjust(1, 1, 0, -1);
    drawPrimitive(PE_IndicatorArrowDown, &menu, painter, widget);
  } else if (shape != QLatin1String("None")) {
    const int m = pixelMetric(PM_MenuButtonIndicator, button, widget);
    QStyleOptionToolButton arrow(*button);
    arrow.rect = corners(r + int(6 * s) - m + 1, (b - t) + int(6 * s) - m + 1, r, b - t);
    drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
  }
}

void OrbelStyle::drawGroupBox(const QStyleOptionGroupBox& box, QPainter* painter, const QWidget* widget) const
{
  const QRect label = proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
  const QRect check = proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxCheckBox, widget);
  if (box.subControls & SC_GroupBoxFrame) {
    const PainterStateGuard guard(painter, false);
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(box);
    frame.lineWidth = box.lineWidth;
    frame.midLineWidth = box.midLineWidth;
    frame.features = box.features;
    frame.rect = proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxFrame, widget);
    QRegion clip(box.rect);
    if (!box.text.isEmpty()) {
      if (box.subControls & SC_GroupBoxCheckBox) {
        QRect cut = check.united(label);
        if (box.direction == Qt::RightToLeft)
          cut.setRight(cut.right() + 4);
        else
          cut.setLeft(cut.left() - 4);
        clip -= cut;
      } else {
        clip -= label;
      }
    }
    painter->setClipRegion(clip, Qt::ReplaceClip);
    proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
  }
  if ((box.subControls & SC_GroupBoxLabel) && !box.text.isEmpty()) {
    const PainterStateGuard guard(painter, true);
    const bool ownColour = box.textColor.isValid();
    if (ownColour)
      painter->setPen(box.textColor);
    if (widget) {
      QFont bold = widget->font();
      bold.setWeight(75);
      painter->setFont(bold);
    }
    int flags = int(box.textAlignment) | Qt::TextShowMnemonic | Qt::AlignHCenter;
    if (!proxy()->styleHint(SH_UnderlineShortcut, &box, widget))
      flags |= Qt::TextHideMnemonic;
    proxy()->drawItemText(painter, label, flags, box.palette, box.state & State_Enabled, box.text,
                          ownColour ? QPalette::NoRole : QPalette::WindowText);
    if (box.state & State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(box);
      focus.rect = label;
      proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
  }
  if (box.subControls & SC_GroupBoxCheckBox) {
    QStyleOptionButton checkBox;
    checkBox.QStyleOption::operator=(box);
    checkBox.rect = check;
    proxy()->drawPrimitive(PE_IndicatorCheckBox, &checkBox, painter, widget);
  }
}

void OrbelStyle::drawOwnComplexControl(ComplexControl control, const QStyleOptionComplex& option, QPainter* painter,
                                       const QWidget* widget) const
{
  const QRect rect = option.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();

  switch (unsigned(control)) {
  case CC_NewsButton: {
    const auto* news = optionAs<NewsButtonStyleOption>(&option, NewsButtonStyleOption::Type, 1);
    if (!news || news->icon.isNull())
      return;
    const QStyle::State state = option.state;
    const QIcon::Mode mode = !(state & State_Enabled)     ? QIcon::Disabled
                             : news->down                 ? QIcon::Selected
                             : (state & State_MouseOver)  ? QIcon::Active
                                                          : QIcon::Normal;
    news->icon.paint(painter, rect, Qt::AlignCenter, mode, news->lit ? QIcon::On : QIcon::Off);
    return;
  }
  case CC_MainWindowSeparators: {
    drawMainWindowSeparators(option, painter, widget, [painter](int list, Orbel::GUI::MainWindowItem& item) {
      const QRect box = item.rect();
      const QMargins m = item.widget() ? item.widget()->contentsMargins() : QMargins();
      const bool across = list < 2;
      if (across || m.top() > 0)
        painter->drawLine(box.topLeft(), box.topRight());
      if (across || m.bottom() > 0)
        painter->drawLine(box.bottomLeft(), box.bottomRight());
      if (!across || m.left() > 0)
        painter->drawLine(box.topLeft(), box.bottomLeft());
      if (!across || m.right() > 0)
        painter->drawLine(box.topRight(), box.bottomRight());
    });
    return;
  }
  case CC_LineDockFrame: {
    if (!widget || !widget->inherits("Orbel::GUI::LineDock"))
      return;
    const auto& line = static_cast<const Orbel::GUI::LineDockStyleOption&>(option);
    const PainterStateGuard guard(painter, false);
    painter->setPen(active(option, QPalette::Midlight));
    const int x = r, y = b;
    const QMargins m = line.margins;
    const bool sideways = line.side == 1 || line.side == 2;
    const bool upright = line.side == 4 || line.side == 8;
    if (sideways) {
      painter->drawLine(0, 0, x, 0);
      painter->drawLine(0, y, x, y);
      if (m.left() > 0)
        painter->drawLine(0, 0, 0, y);
      if (m.right() > 0)
        painter->drawLine(x, 0, x, y);
    } else {
      painter->drawLine(0, 0, 0, y);
      painter->drawLine(x, 0, x, y);
      if (upright && m.top() > 0)
        painter->drawLine(0, 0, x, 0);
      if (upright && m.bottom() > 0)
        painter->drawLine(0, y, x, y);
    }
    return;
  }
  case CC_FloatingDockFrame: {
    const PainterStateGuard guard(painter, false);
    painter->setPen(active(option, QPalette::Midlight));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(corners(l + 1, t + 1, r - 2, b - 2));
    return;
  }
  case CC_DockPanelGroupHeader: {
    if (!widget || !widget->inherits("Orbel::GUI::DockPanelGroup"))
      return;
    const auto& group = static_cast<const Orbel::GUI::DockPanelGroupStyleOption&>(option);
    const int hh = group.headerHeight;
    painter->setPen(active(option, QPalette::Midlight));
    painter->drawLine(0, 0, r, 0);
    painter->fillRect(corners(0, 1, r - l, hh - 2),
                      group.blinking ? group.blinkColor : active(option, QPalette::Window));
    painter->setPen(extendedColor(TabLineHighlight, current(option, QPalette::Dark)));
    painter->drawLine(0, hh - 2, r, hh - 2);
    painter->setPen(active(option, QPalette::Midlight));
    if (!group.minimized)
      painter->drawLine(0, b, r, b);
    if (group.tabCount == 1) {
      QFont bold = painter->font();
      bold.setWeight(75);
      painter->setFont(bold);
      painter->setPen(current(option, QPalette::WindowText));
      painter->drawText(corners(11, 0, r - l - 10, hh - 2), Qt::AlignLeft | Qt::AlignVCenter, group.title);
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
    const QRect reset1 = area(alt ? 9 : 4), reset2 = area(alt ? 8 : 3);
    const PainterStateGuard guard(painter, false);
    painter->fillRect(back, pair->back);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(back);
    painter->setPen(extendedColor(WindowBase, QColor()));
    painter->drawRect(back.adjusted(1, 1, -1, -1));
    painter->setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(front.adjusted(-1, -1, 1, 1));
    painter->setPen(Qt::white);
    painter->setBrush(pair->front);
    painter->drawRect(front);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::white);
    painter->drawRect(reset1);
    painter->setPen(Qt::white);
    painter->setBrush(Qt::black);
    painter->drawRect(reset2);
    return;
  }
  case CC_ColorSlider: {
    const auto* colour = optionAs<ColorSliderStyleOption>(&option, ColorSliderStyleOption::Type, 1);
    if (!colour || !widget)
      return;
    const int thickness = pixelMetric(PM_SliderControlThickness, &option, widget);
    const QRect n = widget->contentsRect();
    const int m = colour->margin, p = colour->position;
    const int y = (n.bottom() - n.top() - thickness + 1) / 2;
    const QRect groove = corners(n.left() + m, y, n.right() - m, y + thickness - 1);
    const PainterStateGuard guard(painter, true);
    painter->fillRect(groove, colour->grooveBrush);
    painter->setPen(Qt::darkGray);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(corners(groove.left() - 1, groove.top() - 1, groove.right(), groove.bottom()));
    QPen pen(extendedColor(RGBSliderHandleColor, QColor()));
    pen.setWidthF(1.1);
    painter->setPen(pen);
    painter->setBrush(Qt::white);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const int y0 = y - 1 - int(Style::scale());
    const QPoint diamond[] = {QPoint(p + m, y0), QPoint(p, y0 + m), QPoint(p + m, y0 + 2 * m),
                              QPoint(p + 2 * m, y0 + m)};
    painter->drawPolygon(diamond, 4, Qt::OddEvenFill);
    painter->setRenderHint(QPainter::Antialiasing, false);
    return;
  }
  case CC_RangeSlider: {
    const auto* range = optionAs<RangeSliderStyleOption>(&option, RangeSliderStyleOption::Type, 1);
    if (!range || !widget)
      return;
    const QPalette palette = option.palette;
    const int margin = range->grooveMargin;
    const PainterStateGuard guard(painter, false);
    painter->setPen(palette.color(QPalette::Midlight));
    painter->setBrush(palette.color(QPalette::Button));
    painter->drawRect(corners(l, t + margin, r - 1, b - margin - 1));
    const int xL = l + range->leftPosition, xR = l + range->rightPosition;
    const int y0 = t + margin + range->bandOffset;
    const int gh = b - t - 2 * margin + 1;
    QColor band = extendedColor(DualSliderMiddleArea, palette.color(QPalette::Dark));
    if (range->bandHovered)
      band = band.lighter(range->bandPressed ? 130 : 120);
    painter->setPen(Qt::NoPen);
    painter->setBrush(band);
    painter->drawRect(corners(xL, y0 + 1, xR - 1, y0 + gh - 2));
    const bool enabled = widget->isEnabled();
    const int leftX = xL - range->leftHandleOffset + (isModernStyle() ? 1 : 0);
    drawDualSliderHandle(painter, palette, QRect(leftX, t + margin, range->handleWidth, gh), enabled,
                         range->leftHovered, range->leftPressed);
    drawDualSliderHandle(painter, palette,
                         QRect(xR - range->rightHandleOffset + 1, t + margin, range->handleWidth, gh), enabled,
                         range->rightHovered, range->rightPressed);
    return;
  }
  default:
    return;
  }
}

void OrbelStyle::drawMainWindowSeparators(const QStyleOptionComplex& option, QPainter* painter, const QWidget* widget,
                                          const std::function<void(int, Orbel::GUI::MainWindowItem&)>& draw)
{
  // The lists hold the main layout's line items only when the main
  // window itself asks.
  if (!widget || !widget->inherits("Orbel::GUI::OrbelMainWindow") || option.type != QStyleOption::SO_Complex)
    return;
  const auto& main = static_cast<const Orbel::GUI::MainWindowStyleOption&>(option);
  const QList<QLayoutItem*>* lists[] = {&main.left, &main.right, &main.top, &main.bottom};
  const PainterStateGuard guard(painter, false);
  painter->setPen(active(option, QPalette::Midlight));
  for (int i = 0; i < main.left.size(); ++i) {
    for (int list = 0; list < 4; ++list) {
      if (i >= lists[list]->size())
        continue;
      auto* item = static_cast<Orbel::GUI::MainWindowItem*>(lists[list]->at(i));
      if (item && !item->isEmpty())
        draw(list, *item);
    }
  }
}

} // namespace Orbel::Style
