// The drawing of control elements for the skinned family: triangular tabs
// and their labels, flat progress bars with square items, menus, headers,
// scroll-bar parts, tool bars, splitters and frames.

#include "style/DrawingSupport.h"
#include "style/OrbelStyle.h"
#include "style/StyleScale.h"

#include <QComboBox>
#include <QFrame>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextOption>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace Orbel::Style {

using namespace Drawing;

namespace {

bool isTriangular(QTabBar::Shape shape)
{
  return shape == QTabBar::TriangularNorth || shape == QTabBar::TriangularSouth ||
         shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
}

bool isVertical(QTabBar::Shape shape)
{
  return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast || shape == QTabBar::TriangularWest ||
         shape == QTabBar::TriangularEast;
}

int mnemonicFlags(const QStyle* proxy, const QStyleOption* option, const QWidget* widget)
{
  return Qt::TextShowMnemonic | (proxy->styleHint(QStyle::SH_UnderlineShortcut, option, widget)
                                     ? 0
                                     : int(Qt::TextHideMnemonic));
}

} // namespace

void OrbelStyle::tabLayout(const QStyle* style, const QStyleOptionTab* option, const QWidget* widget,
                           QRect* textRect, QRect* iconRect)
{
  const bool vertical = isVertical(option->shape);
  const QRect r = vertical ? QRect(0, 0, option->rect.height(), option->rect.width()) : option->rect;
  const int hpad = isTriangular(option->shape) ? 2 : style->pixelMetric(PM_TabBarTabHSpace, option, widget) / 2;
  const int vpad = style->pixelMetric(PM_TabBarTabVSpace, option, widget) / 2;
  int vshift = style->pixelMetric(PM_TabBarTabShiftVertical, option, widget);
  if (option->shape == QTabBar::RoundedSouth || option->shape == QTabBar::TriangularSouth)
    vshift = -vshift;
  const int hshift = style->pixelMetric(PM_TabBarTabShiftHorizontal, option, widget);

  int top = r.top() - vpad + vshift;
  const int bottom = r.bottom() + vpad;
  int right = r.right();
  if (!isTriangular(option->shape) && (option->state & State_Selected)) {
    top = r.top() - vpad;
    right = r.right() - hshift;
  }

  const int g = int(4 * Style::scale());
  const auto extra = [&](const QSize& button) {
    if (button.width() < 1 || button.height() < 1)
      return g;
    return 2 * g + (vertical ? button.height() : button.width());
  };
  int leftExtra = extra(option->leftButtonSize);
  const int rightExtra = extra(option->rightButtonSize);

  if (!option->icon.isNull()) {
    QSize size = option->iconSize;
    if (size.width() < 0 || size.height() < 0) {
      const int side = style->pixelMetric(PM_SmallIconSize, option, widget);
      size = QSize(side, side);
    }
    const QSize actual =
        option->icon.actualSize(size, (option->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                                (option->state & State_Selected) ? QIcon::On : QIcon::Off);
    QRect icon(r.left() + leftExtra, (top + bottom) / 2 - actual.height() / 2 + 1, actual.width(), actual.height());
    if (!vertical)
      icon = visualRect(option->direction, option->rect, icon);
    if (iconRect)
      *iconRect = icon;
    leftExtra += g + icon.width();
  }

  QRect text = corners(r.left() + std::max(hpad, leftExtra), top, right - std::max(hpad, rightExtra), bottom);
  if (!vertical)
    text = visualRect(option->direction, option->rect, text);
  if (textRect)
    *textRect = text;
}

void OrbelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
  const FakeDisabledGuard fakeDisabled(option, widget);
  const unsigned own = unsigned(element) - unsigned(CE_CustomBase);
  if (own >= 1 && own <= 6) {
    drawOwnControl(element, option, painter, widget);
    return;
  }
  switch (element) {
  case CE_PushButtonBevel:
  case CE_PushButtonLabel:
  case CE_TabBarTab:
  case CE_TabBarTabShape:
  case CE_TabBarTabLabel:
  case CE_ProgressBarGroove:
  case CE_ProgressBarContents:
  case CE_ProgressBarLabel:
  case CE_MenuItem:
  case CE_MenuBarItem:
  case CE_MenuBarEmptyArea:
  case CE_HeaderSection:
  case CE_SizeGrip:
  case CE_Splitter:
  case CE_ScrollBarAddLine:
  case CE_ScrollBarSubLine:
  case CE_ScrollBarAddPage:
  case CE_ScrollBarSubPage:
  case CE_ScrollBarSlider:
  case CE_ComboBoxLabel:
  case CE_ToolBar:
  case CE_ToolBoxTabShape:
  case CE_ItemViewItem:
  case CE_ShapedFrame:
    break;
  default:
    QCommonStyle::drawControl(element, option, painter, widget);
    return;
  }
  if (element == CE_ItemViewItem) {
    drawItemViewItem(option, painter, fakeDisabled.changed() ? nullptr : widget);
    return;
  }
  if (element == CE_PushButtonLabel && shapeOf(widget) != QLatin1String("PushWrapText")) {
    QCommonStyle::drawControl(element, option, painter, widget);
    return;
  }
  if (!option || !painter)
    return;
  if (element == CE_MenuBarItem) {
    drawMenuBarItem(*option, painter, widget);
    return;
  }

  const QRect rect = option->rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const QStyle::State state = option->state;
  const double s = scale();

  switch (element) {
  case CE_PushButtonBevel:
    if (const auto* button = optionAs<QStyleOptionButton>(option, QStyleOption::SO_Button, 1)) {
      const QStyle::State probe = state & (State_MouseOver | State_On | State_Sunken | State_Enabled);
      if ((button->features & QStyleOptionButton::Flat) && probe == (State_MouseOver | State_Enabled)) {
        QColor fill = current(*option, QPalette::Button);
        fill.setAlphaF(0.4);
        painter->fillRect(corners(l, t, r - 1, b - 1), fill);
      }
      QCommonStyle::drawControl(element, option, painter, widget);
    }
    return;
  case CE_PushButtonLabel:
    if (const auto* button = optionAs<QStyleOptionButton>(option, QStyleOption::SO_Button, 1))
      drawWrappingButtonLabel(*button, painter, widget);
    return;
  case CE_TabBarTab:
    if (const auto* tab = optionAs<QStyleOptionTab>(option, QStyleOption::SO_Tab, 3)) {
      if (!isTriangular(tab->shape) || !(state & State_Selected)) {
        drawControl(CE_TabBarTabShape, option, painter, widget);
        drawControl(CE_TabBarTabLabel, option, painter, widget);
        return;
      }
      const PainterStateGuard guard(painter, true);
      drawTabInBold(*tab, painter, widget);
    }
    return;
  case CE_TabBarTabShape:
    if (const auto* tab = optionAs<QStyleOptionTab>(option, QStyleOption::SO_Tab, 3))
      drawTabShape(*tab, painter, widget);
    return;
  case CE_TabBarTabLabel:
    if (const auto* tab = optionAs<QStyleOptionTab>(option, QStyleOption::SO_Tab, 3))
      drawTabLabel(*tab, painter, widget);
    return;
  case CE_ProgressBarGroove:
    if (optionAs<QStyleOptionProgressBar>(option, QStyleOption::SO_ProgressBar, 2)) {
      const PainterStateGuard guard(painter, false);
      painter->setPen(mixColors(active(*option, QPalette::Midlight), active(*option, QPalette::Window), 75));
      painter->setBrush(extendedColor(ProgressBarBackground, active(*option, QPalette::Button)));
      painter->drawRect(corners(l, t, r - 1, b - 1));
    }
    return;
  case CE_ProgressBarContents:
    if (const auto* bar = optionAs<QStyleOptionProgressBar>(option, QStyleOption::SO_ProgressBar, 2))
      drawProgressContents(*bar, painter, widget);
    return;
  case CE_ProgressBarLabel:
    if (const auto* bar = optionAs<QStyleOptionProgressBar>(option, QStyleOption::SO_ProgressBar, 2))
      drawProgressLabel(*bar, painter);
    return;
  case CE_MenuItem:
    if (const auto* item = optionAs<QStyleOptionMenuItem>(option, QStyleOption::SO_MenuItem, 1))
      drawMenuItem(*item, painter, widget);
    return;
  case CE_MenuBarEmptyArea:
    if (widget && qobject_cast<const QMainWindow*>(widget->parentWidget())) {
      const PainterStateGuard guard(painter, false);
      painter->fillRect(rect, current(*option, QPalette::Window));
      painter->setPen(current(*option, QPalette::Dark));
      painter->drawLine(l, b, r, b);
    }
    return;
  case CE_HeaderSection:
    if (const auto* header = optionAs<QStyleOptionHeader>(option, QStyleOption::SO_Header, 1)) {
      const PainterStateGuard guard(painter, false);
      const bool pressed = (state & State_Enabled) && (state & State_Sunken);
      const QColor light = current(*option, QPalette::Button).lighter(104);
      const QColor fill = pressed ? current(*option, QPalette::Window).darker(110) : light;
      const QColor inner = pressed ? current(*option, QPalette::Window).darker(114) : light;
      const bool horizontal = header->orientation == Qt::Horizontal;
      const int a = horizontal && header->position != QStyleOptionHeader::OnlyOneSection ? 1 : 0;
      const int v = horizontal ? 0 : 1;
      painter->setPen(shadeColor(*option));
      painter->drawRect(corners(l - a, t - v, r - 1, b - 1));
      painter->setPen(inner);
      painter->setBrush(fill);
      painter->drawRect(corners(l + 1 - a, t + 1 - v, r - 2, b - 2));
    }
    return;
  case CE_SizeGrip: {
    const char* name = !(state & State_Enabled) ? "skin/statusbar-resizeico-disabled.png"
                       : (state & State_Sunken)  ? "skin/statusbar-resizeico-clicked.png"
                       : (state & State_MouseOver) ? "skin/statusbar-resizeico-hover.png"
                                                   : "skin/statusbar-resizeico.png";
    QPixmap image;
    if (findPixmap(name, image))
      painter->drawPixmap(l, t - 5, image);
    return;
  }
  case CE_Splitter: {
    if ((state & State_Enabled) && (state & State_MouseOver))
      painter->fillRect(rect, ownExtendedColor(Splitter1, QColor(255, 255, 255, 128)));
    const int w = rect.width(), h = rect.height();
    if (state & State_Horizontal) {
      const int x = l + (r - l - 1) / 2, y = (t + b) / 2 - h / 6;
      drawSplitterGrip(painter, *option, corners(x, y, x + 2, y + h / 3 - 1), Qt::Horizontal, widget);
    } else {
      const int x = (l + r) / 2 - w / 6, y = t + (b - t - 1) / 2;
      drawSplitterGrip(painter, *option, corners(x, y, x + w / 3 - 1, y + 2), Qt::Vertical, widget);
    }
    return;
  }
  case CE_ScrollBarAddLine:
  case CE_ScrollBarSubLine:
  case CE_ScrollBarAddPage:
  case CE_ScrollBarSubPage:
  case CE_ScrollBarSlider:
    if (const auto* bar = optionAs<QStyleOptionSlider>(option, QStyleOption::SO_Slider, 1))
      drawScrollBarPart(element, *bar, painter, widget);
    return;
  case CE_ComboBoxLabel:
    if (const auto* box = optionAs<QStyleOptionComboBox>(option, QStyleOption::SO_ComboBox, 1))
      drawComboBoxLabel(*box, painter, widget);
    return;
  case CE_ToolBar:
    if (const auto* bar = optionAs<QStyleOptionToolBar>(option, QStyleOption::SO_ToolBar, 1))
      drawToolBar(*bar, painter, widget);
    return;
  case CE_ToolBoxTabShape:
    if (optionAs<QStyleOptionToolBox>(option, QStyleOption::SO_ToolBox, 2)) {
      const PainterStateGuard guard(painter, false);
      const int w = rect.width(), h = rect.height();
      const int d = w / 10, e = h - 2;
      QLine lines[3];
      if (option->direction == Qt::RightToLeft) {
        const QPoint p1(l, b - 2), p2(l + d, b - 2), p3(l + d + e, t), p4(r, t);
        lines[0] = QLine(p1, p2);
        lines[1] = QLine(QPoint(p2.x() + 1, b - 2), p3);
        lines[2] = QLine(QPoint(p3.x() + 1, t), p4);
      } else {
        const QPoint p1(r, b - 2), p2(r - d, b - 2), p3(r - d - e, t), p4(l, t);
        lines[0] = QLine(p1, p2);
        lines[1] = QLine(QPoint(p2.x() - 1, b - 2), p3);
        lines[2] = QLine(QPoint(p3.x() - 1, t), p4);
      }
      painter->setPen(shadeColor(*option));
      painter->drawLines(lines, 3);
      for (QLine& line : lines)
        line.translate(0, 1);
      painter->setPen(current(*option, QPalette::Base));
      painter->drawLines(lines, 3);
    }
    return;
  case CE_ShapedFrame:
    if (const auto* frame = optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3))
      drawShapedFrame(*frame, painter, widget, s);
    return;
  default:
    return;
  }
}

void OrbelStyle::drawWrappingButtonLabel(const QStyleOptionButton& option, QPainter* painter,
                                         const QWidget* widget) const
{
  const QStyle::State state = option.state;
  int flags = Qt::AlignVCenter | Qt::TextWordWrap | mnemonicFlags(proxy(), &option, widget);
  QRect textRect = option.rect;
  const int shiftX = proxy()->pixelMetric(PM_ButtonShiftHorizontal, &option, widget);
  const int shiftY = proxy()->pixelMetric(PM_ButtonShiftVertical, &option, widget);
  const bool pressed = state & (State_On | State_Sunken);
  if (option.icon.isNull()) {
    flags |= Qt::AlignHCenter;
  } else {
    flags |= Qt::AlignLeft;
    const QIcon::Mode mode = !(state & State_Enabled) ? QIcon::Disabled
                             : (state & State_HasFocus) ? QIcon::Active
                                                        : QIcon::Normal;
    const QPixmap pixmap = option.icon.pixmap(windowHandleOf(widget), option.iconSize, mode,
                                              (state & State_On) ? QIcon::On : QIcon::Off);
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    int labelWidth = size.width();
    if (!option.text.isEmpty())
      labelWidth += option.fontMetrics.boundingRect(option.rect, flags, option.text).width() + 4;
    QRect iconRect(option.rect.left() + (option.rect.width() - labelWidth) / 2,
                   option.rect.top() + (option.rect.height() - size.height()) / 2, size.width(), size.height());
    iconRect = visualRect(option.direction, option.rect, iconRect);
    if (option.direction == Qt::RightToLeft)
      textRect.setRight(iconRect.left() - 4);
    else
      textRect.setLeft(iconRect.left() + iconRect.width() + 4);
    if (pressed)
      iconRect.translate(shiftX, shiftY);
    painter->drawPixmap(iconRect, pixmap);
  }
  if (pressed)
    textRect.translate(shiftX, shiftY);
  if (option.features & QStyleOptionButton::HasMenu) {
    const int indicator = proxy()->pixelMetric(PM_MenuButtonIndicator, &option, widget);
    if (option.direction == Qt::RightToLeft)
      textRect.setLeft(textRect.left() + indicator);
    else
      textRect.setRight(textRect.right() - indicator);
  }
  proxy()->drawItemText(painter, textRect, flags, option.palette, state & State_Enabled, option.text,
                        QPalette::ButtonText);
}

void OrbelStyle::drawTabShape(const QStyleOptionTab& option, QPainter* painter, const QWidget* widget) const
{
  if (!isTriangular(option.shape))
    return;
  const QString widgetShape = shapeOf(widget);
  const bool borderless = widgetShape == QLatin1String("BorderOver") || widgetShape == QLatin1String("BorderNone");
  const QColor highlight = ownExtendedColor(TabLineHighlight, current(option, QPalette::Dark));
  const QColor shadow = ownExtendedColor(TabLineShadow, current(option, QPalette::Light));
  const QColor fill = ownExtendedColor(TabShadow, current(option, QPalette::Mid));
  const QVariant activeColour = widget ? widget->property("ActiveTabColor") : QVariant();
  const QColor activeFill = activeColour.isValid() ? activeColour.value<QColor>() : current(option, QPalette::Window);
  const bool first =
      option.position == QStyleOptionTab::Beginning || option.position == QStyleOptionTab::OnlyOneTab;

  QRect y = option.rect;
  const QTabWidget* tabWidget = qobject_cast<const QTabWidget*>(widget);
  if (!tabWidget && widget)
    tabWidget = qobject_cast<const QTabWidget*>(widget->parentWidget());
  if (tabWidget) {
    const QMargins margins = tabWidget->contentsMargins();
    if (first)
      y.setLeft(y.left() + margins.left());
    y.setTop(y.top() + margins.top());
  }

  const PainterStateGuard guard(painter, false);
  if (option.shape == QTabBar::TriangularNorth)
    y.setBottom(y.bottom() - 1);
  painter->setClipRect(y, Qt::ReplaceClip);

  QRect q = y;
  if (first && borderless && option.shape == QTabBar::TriangularNorth) {
    y.setLeft(y.left() - 1);
    q = y.adjusted(0, 0, -1, 0);
  } else {
    switch (option.shape) {
    case QTabBar::TriangularNorth:
      q.adjust(0, 0, -1, 0);
      break;
    case QTabBar::TriangularSouth:
      q.adjust(0, -1, -1, -1);
      break;
    case QTabBar::TriangularWest:
      q.adjust(0, 0, 0, -1);
      break;
    default:
      q.adjust(-1, 0, -1, -1);
      break;
    }
  }
  const bool selected = option.state & State_Selected;
  painter->setPen(selected ? highlight : shadow);
  painter->setBrush(selected ? activeFill : fill);
  painter->drawRect(q);
  if (selected)
    return;
  painter->setPen(highlight);
  switch (option.shape) {
  case QTabBar::TriangularNorth:
    painter->drawLine(y.bottomLeft(), y.bottomRight());
    break;
  case QTabBar::TriangularSouth:
    painter->drawLine(y.topLeft(), y.topRight());
    break;
  case QTabBar::TriangularWest:
    painter->drawLine(y.topRight(), y.bottomRight());
    break;
  default:
    painter->drawLine(y.topLeft(), y.bottomLeft());
    break;
  }
}

void OrbelStyle::drawTabLabel(const QStyleOptionTab& option, QPainter* painter, const QWidget* widget) const
{
  QStyleOptionTab copy(option);
  const QRect rect = option.rect;
  const bool vertical = isVertical(option.shape);
  const PainterStateGuard guard(painter, vertical);
  if (vertical) {
    const bool east = option.shape == QTabBar::RoundedEast || option.shape == QTabBar::TriangularEast;
    QTransform turn;
    if (east) {
      turn.translate(rect.right() + 1, rect.top());
      turn.rotate(90);
    } else {
      turn.translate(rect.left(), rect.bottom() + 1);
      turn.rotate(-90);
    }
    painter->setTransform(turn, true);
  }
  QRect textRect, iconRect;
  tabLayout(this, &copy, widget, &textRect, &iconRect);
  if (!option.icon.isNull()) {
    const QPixmap pixmap =
        option.icon.pixmap(windowHandleOf(widget), option.iconSize,
                           (option.state & State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                           (option.state & State_Selected) ? QIcon::On : QIcon::Off);
    painter->drawPixmap(iconRect.topLeft(), pixmap);
  }
  proxy()->drawItemText(painter, textRect, Qt::AlignCenter | mnemonicFlags(proxy(), &option, widget),
                        option.palette, option.state & State_Enabled, option.text, QPalette::WindowText);
}

void OrbelStyle::drawProgressContents(const QStyleOptionProgressBar& bar, QPainter* painter,
                                      const QWidget* widget) const
{
  const bool busy = bar.minimum == 0 && bar.maximum == 0;
  if (!busy && bar.progress == -1)
    return;
  const PainterStateGuard guard(painter, true);
  const QRect rect = bar.rect;
  const int l = rect.left(), t = rect.top(), w = rect.width(), h = rect.height();
  const bool vertical = bar.orientation == Qt::Vertical;
  int right = rect.right(), bottom = rect.bottom();
  if (vertical) {
    if (bar.invertedAppearance) {
      painter->translate(w, 0);
      painter->rotate(90);
    } else {
      painter->translate(0, h);
      painter->rotate(-90);
    }
    right = l + h - 1;
    bottom = t + w - 1;
  } else if ((bar.direction == Qt::RightToLeft) != bar.invertedAppearance) {
    painter->translate(w, h);
    painter->rotate(180);
  }
  const int k = int(scale());
  const int length = std::max(0, (right - l + 1) - 2 * k - 2);
  const int x0 = l + k + 1;
  int start = x0;
  long long segment = 0;
  if (busy) {
    const int c = pixelMetric(PixelMetric(PM_CustomBase + 27), &bar, widget);
    start = x0 - c + (animateStep() % std::max(1, length + c));
    segment = c;
  } else {
    const long long range = std::max<long long>(1, static_cast<long long>(bar.maximum) - bar.minimum);
    segment = static_cast<long long>(length) * (static_cast<long long>(bar.progress) - bar.minimum) / range;
  }
  if (segment < 1)
    return;
  const int segmentLength = int(segment);
  painter->setPen(Qt::NoPen);
  painter->setBrush(extendedColor(ProgressBarItem, QColor(Qt::gray)));
  painter->setClipRect(corners(start, t + k + 1, start + segmentLength - 1, bottom - k - 1), Qt::ReplaceClip);
  const int q = (bottom - t) - 2 * k - 1;
  if (q < 1)
    return;
  for (int o = 0; o < segmentLength; o += q + k)
    painter->drawRect(corners(start + o, t + k + 1, start + o + q - 1, bottom - k - 1));
}

void OrbelStyle::drawProgressLabel(const QStyleOptionProgressBar& bar, QPainter* painter) const
{
  if (bar.minimum == 0 && bar.maximum == 0)
    return;
  const PainterStateGuard guard(painter, true);
  QFont font;
  font.setWeight(75);
  painter->setFont(font);
  const QRect rect = bar.rect;
  const int l = rect.left(), t = rect.top(), w = rect.width(), h = rect.height();
  QRect work = rect;
  const bool vertical = bar.orientation == Qt::Vertical;
  if (vertical) {
    if (bar.bottomToTop) {
      painter->translate(0, h);
      painter->rotate(-90);
    } else {
      painter->translate(w, 0);
      painter->rotate(90);
    }
    work = QRect(l, t, h, w);
  }
  const int n = work.width();
  const int f = int(std::floor(double(bar.progress - bar.minimum) /
                               std::max(double(bar.maximum) - bar.minimum, 1.0) * n));
  const bool reversed = vertical ? bar.invertedAppearance == bar.bottomToTop
                                 : (bar.direction == Qt::RightToLeft) != bar.invertedAppearance;
  const QTextOption textOption(Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignAbsolute);
  const QColor text = current(bar, QPalette::Text);
  const QColor bright = current(bar, QPalette::BrightText);
  const auto pass = [&](const QColor& colour, int clipWidth) {
    if (clipWidth == 0)
      return;
    if (clipWidth > 0)
      painter->setClipRect(corners(work.left(), work.top(), work.left() + clipWidth - 1, work.bottom()),
                           Qt::IntersectClip);
    painter->setPen(colour);
    painter->drawText(QRectF(work), bar.text, textOption);
  };
  if (!reversed) {
    if (f < 0) {
      pass(text, -1);
    } else if (f > n) {
      pass(bright, -1);
    } else {
      pass(text, -1);
      pass(bright, f);
    }
  } else {
    const int u = n - f;
    if (f < 0) {
      pass(text, -1);
    } else if (u < 0) {
      pass(bright, -1);
    } else {
      pass(bright, -1);
      pass(text, u);
    }
  }
}

void OrbelStyle::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const
{
  const PainterStateGuard guard(painter, false);
  const QRect rect = item.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const int h = rect.height();
  const double s = scale();
  const QStyle::State state = item.state;
  const bool rtl = item.direction == Qt::RightToLeft;

  if (item.menuItemType == QStyleOptionMenuItem::Separator) {
    painter->fillRect(rect, current(item, QPalette::Window).lighter(103));
    const int mi = int(5 * s);
    int tw = 0;
    if (!item.text.isEmpty()) {
      painter->setFont(item.font);
      drawItemText(painter, corners(l + mi, t, r - mi, b), Qt::AlignLeft | Qt::AlignVCenter, item.palette, true,
                   item.text, QPalette::Text);
      tw = mi + item.fontMetrics.horizontalAdvance(item.text);
    }
    painter->setPen(mixColors(item.palette.color(QPalette::Disabled, QPalette::Window),
                              item.palette.color(QPalette::Disabled, QPalette::WindowText), 50));
    const int y = (t + b) / 2;
    painter->drawLine(l + mi + (rtl ? 0 : tw), y, r - mi - (rtl ? tw : 0), y);
    return;
  }

  const QString shape = shapeOf(widget);
  const bool toolLike = shape == QLatin1String("ToolType") || shape == QLatin1String("ToolButton") ||
                        shape == QLatin1String("IconMenu");
  const bool highlighted = (state & State_Selected) && (state & State_Enabled);
  painter->fillRect(rect, highlighted ? ownExtendedColor(MenuItemHighlight, current(item, QPalette::Dark))
                                      : current(item, QPalette::Window).lighter(103));
  const int smallIcon = pixelMetric(PM_SmallIconSize, &item, widget);
  const int checkWidth = toolLike ? std::max(item.maxIconWidth - int(4 * s), smallIcon)
                                  : std::max(item.maxIconWidth, int(14 * s));
  const bool checkable = item.checkType != QStyleOptionMenuItem::NotCheckable;

  if (checkable && item.icon.isNull()) {
    const int side = int(12 * s + 1);
    QStyleOptionMenuItem mark(item);
    mark.rect = visualRect(item.direction, rect, QRect(int(l + 2 * s), int((t + b) / 2 - 6 * s), side, side));
    if (highlighted)
      mark.state |= State_MouseOver;
    drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, widget);
  }
  if (checkable && item.checked && !item.icon.isNull()) {
    const int z = toolLike ? std::max(item.maxIconWidth - int(4 * s), smallIcon) : item.maxIconWidth;
    const QRect box = visualRect(item.direction, rect, QRect(l, t + (h - z) / 2, z, z)) & rect;
    const QColor highlight = ownExtendedColor(ToolButtonHighlight, current(item, QPalette::Dark));
    const QColor window = current(item, QPalette::Window);
    QColor fill = mixColors(window, highlight, 85);
    fill.setAlphaF((state & State_Selected) ? 0.5 : 1.0);
    const PainterStateGuard boxGuard(painter, false);
    painter->setPen(mixColors(window, highlight, 40));
    painter->setBrush(fill);
    const int inset = int(s);
    painter->drawRect(box.adjusted(inset, inset, -inset, -inset));
  }
  if (!item.icon.isNull()) {
    const QIcon::Mode mode = !(state & State_Enabled) ? QIcon::Disabled
                             : (state & State_Selected) ? QIcon::Active
                                                        : QIcon::Normal;
    const QPixmap pixmap = item.icon.pixmap(windowHandleOf(widget), QSize(smallIcon, smallIcon), mode,
                                            checkable && item.checked ? QIcon::On : QIcon::Off);
    const QRect column = visualRect(item.direction, rect, corners(l, t, l + checkWidth - 1, b));
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    painter->drawPixmap((column.left() + column.right()) / 2 - (size.width() - 1) / 2,
                        (column.top() + column.bottom()) / 2 - (size.height() - 1) / 2, pixmap);
  }
  painter->setPen(highlighted ? current(item, QPalette::HighlightedText) : current(item, QPalette::ButtonText));

  if (!item.text.isEmpty()) {
    const PainterStateGuard textGuard(painter, true);
    const QRect textRect =
        corners(l + int(3 * s + checkWidth), t + int(2 * s), r - item.tabWidth - int(15 * s) + 1, b - int(2 * s));
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!styleHint(SH_UnderlineShortcut, &item, widget))
      flags |= Qt::TextHideMnemonic;
    QString text = item.text;
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
      const QRect shortcut = corners(textRect.right(), textRect.top(), r, textRect.bottom());
      painter->drawText(visualRect(item.direction, rect, shortcut), flags, text.mid(tab + 1));
      text = text.left(tab);
    }
    QFont font = item.font;
    if (item.menuItemType == QStyleOptionMenuItem::DefaultItem)
      font.setWeight(75);
    painter->setFont(font);
    painter->drawText(visualRect(item.direction, rect, textRect), flags, text);
  }

  if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
    const int d = b - t - 3;
    const int y = t + (b - t + 1) / 2 - d / 4;
    QStyleOptionMenuItem arrow(item);
    arrow.rect = visualRect(item.direction, rect, corners(r - d / 2 - 3, y, r - 4, y + d / 2 - 1));
    drawPrimitive(rtl ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight, &arrow, painter, widget);
  }
}

void OrbelStyle::drawMenuBarItem(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
  const QRect rect = option.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const QStyle::State state = option.state;
  if (!((state & State_Selected) && (state & State_Enabled))) {
    painter->fillRect(rect, current(option, QPalette::Window));
  } else {
    const PainterStateGuard guard(painter, false);
    const bool down = state & (State_Sunken | State_On);
    const QColor button = current(option, QPalette::Button);
    painter->setPen(shadeColor(option));
    painter->setBrush(current(option, QPalette::Window));
    painter->drawRect(corners(l, t, r - 1, b - 1));
    painter->setPen(down ? button.darker(118) : button.lighter(104));
    painter->drawLine(l + 1, t + 1, r - 1, t + 1);
    painter->drawLine(l + 1, t + 2, l + 1, b - 2);
    painter->setPen(down ? button.darker(114) : button.darker(105).darker(102));
    painter->drawLine(l + 1, b - 1, r - 1, b - 1);
    painter->drawLine(r - 1, t + 1, r - 1, b - 2);
  }
  if (optionAs<QStyleOptionMenuItem>(&option, QStyleOption::SO_MenuItem, 1))
    QCommonStyle::drawControl(CE_MenuBarItem, &option, painter, widget);
}

void OrbelStyle::drawScrollBarPart(ControlElement element, const QStyleOptionSlider& bar, QPainter* painter,
                                   const QWidget* widget) const
{
  const QRect rect = bar.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const QStyle::State state = bar.state;
  const bool horizontal = bar.orientation == Qt::Horizontal;
  const QString shape = shapeOf(widget);
  const bool mini = shape == QLatin1String("ScrollMini"), midi = shape == QLatin1String("ScrollMidi");
  const bool over = shape == QLatin1String("ScrollOver");
  const double s = scale();

  if (element == CE_ScrollBarAddLine || element == CE_ScrollBarSubLine) {
    const PainterStateGuard guard(painter, false);
    const bool rtl = bar.direction == Qt::RightToLeft;
    const bool startButton = (element == CE_ScrollBarSubLine) != rtl;
    QColor arrow = ownExtendedColor(SliderArrow, current(bar, QPalette::BrightText));
    if ((state & State_Enabled) && (state & State_MouseOver))
      arrow = arrow.lighter((state & (State_Sunken | State_On)) ? 120 : 110);
    QRect frame = rect;
    if (horizontal && startButton)
      frame.adjust(0, 0, 0, -1);
    else if (horizontal)
      frame.adjust(-1, 0, over ? -2 : -1, -1);
    else if (startButton)
      frame.adjust(0, 0, -1, 0);
    else
      frame.adjust(0, -1, -1, over ? -2 : -1);
    if (!startButton && over) {
      painter->setPen(QPen(bar.palette.brush(QPalette::Window), 1));
      if (horizontal)
        painter->drawLine(r, t, r, b);
      else
        painter->drawLine(l, b, r, b);
    }
    painter->setPen(active(bar, QPalette::Midlight));
    painter->setBrush(current(bar, QPalette::Window));
    painter->setClipRect(rect, Qt::ReplaceClip);
    painter->drawRect(frame);
    const int rows = int((mini ? 2 : midi ? 3 : 4) * s);
    const int tip = int((mini ? 1 : 2) * s);
    const int direction = horizontal ? (startButton ? 0 : 2) : (startButton ? 1 : 3);
    painter->setPen(arrow);
    drawArrowLines(painter, QPoint((l + r) / 2, (t + b) / 2), rows, tip, direction);
    return;
  }
  if (element == CE_ScrollBarAddPage || element == CE_ScrollBarSubPage) {
    const PainterStateGuard guard(painter, false);
    const QRect frame = horizontal ? rect.adjusted(-1, 0, 0, -1) : rect.adjusted(0, -1, -1, 0);
    painter->setPen(active(bar, QPalette::Midlight));
    painter->setBrush(current(bar, QPalette::Window));
    painter->setClipRect(rect, Qt::ReplaceClip);
    painter->drawRect(frame);
    return;
  }
  if (!rect.isValid())
    return;
  const PainterStateGuard guard(painter, false);
  QColor fill = current(bar, QPalette::Button);
  if (state & State_MouseOver)
    fill = fill.lighter((state & (State_Sunken | State_On)) ? 120 : 110);
  const QRect body = horizontal ? corners(l, t + 1, r - 1, b - 2) : corners(l + 1, t, r - 2, b - 1);
  painter->setPen(ownExtendedColor(SliderFrame, active(bar, QPalette::Mid)));
  painter->setBrush(fill);
  painter->drawRect(body);
  const int g = int(2 * s);
  const int e = int((mini ? 0 : midi ? 1 : 2) * s);
  painter->setPen(active(bar, QPalette::Midlight));
  if (horizontal) {
    const int m = (body.left() + body.right()) / 2 + 1;
    for (int x : {m, m + g, m - g})
      painter->drawLine(x, body.top() + e + 1, x, body.bottom() - e);
  } else {
    const int m = (body.top() + body.bottom()) / 2 + 1;
    for (int y : {m, m + g, m - g})
      painter->drawLine(body.left() + e + 1, y, body.right() - e, y);
  }
}

void OrbelStyle::drawComboBoxLabel(const QStyleOptionComboBox& box, QPainter* painter, const QWidget* widget) const
{
  const PainterStateGuard guard(painter, false);
  QRect edit = proxy()->subControlRect(CC_ComboBox, &box, SC_ComboBoxEditField, widget);
  painter->setClipRect(edit, Qt::ReplaceClip);
  if (!box.currentIcon.isNull()) {
    const QPixmap pixmap = box.currentIcon.pixmap(windowHandleOf(widget), box.iconSize,
                                                  (box.state & State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                                                  QIcon::Off);
    const QRect iconRect = alignedRect(box.direction, Qt::AlignLeft | Qt::AlignVCenter,
                                       QSize(box.iconSize.width() + 4, edit.height()), edit);
    if (box.editable)
      painter->fillRect(iconRect, current(box, QPalette::Base));
    proxy()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
    if (box.direction == Qt::RightToLeft)
      edit.translate(-box.iconSize.width() - 4, 0);
    else
      edit.translate(box.iconSize.width() + 4, 0);
  }
  if (!box.currentText.isEmpty() && !box.editable)
    proxy()->drawItemText(painter, edit.adjusted(1, 0, -1, 0),
                          visualAlignment(box.direction, Qt::AlignLeft | Qt::AlignVCenter), box.palette,
                          box.state & State_Enabled, box.currentText, QPalette::NoRole);
}

void OrbelStyle::drawToolBar(const QStyleOptionToolBar& bar, QPainter* painter, const QWidget* widget) const
{
  const QString shape = shapeOf(widget);
  if (shape == QLatin1String("TopBar") || bar.lineWidth == 0)
    return;
  const QRect rect = bar.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  if (shape == QLatin1String("ToolBar")) {
    const PainterStateGuard guard(painter, true);
    painter->setClipRect(rect, Qt::ReplaceClip);
    QRect box = rect;
    switch (bar.toolBarArea) {
    case Qt::LeftToolBarArea:
    case Qt::RightToolBarArea:
      box.adjust(0, -1, -1, 0);
      break;
    case Qt::BottomToolBarArea:
      box.adjust(0, 0, -1, 0);
      break;
    case Qt::TopToolBarArea:
      box.adjust(0, -1, -1, -1);
      break;
    default:
      break;
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(current(bar, QPalette::Dark));
    painter->drawRect(box);
    painter->setPen(current(bar, QPalette::Light));
    painter->drawRect(box.adjusted(1, 1, -1, -1));
    return;
  }

  const QColor dark = softShadeColor(bar, widget);
  const QColor light = current(bar, QPalette::Window).lighter(104);
  const QPen oldPen = painter->pen();
  const auto line = [painter](const QColor& colour, int x1, int y1, int x2, int y2) {
    painter->setPen(colour);
    painter->drawLine(x1, y1, x2, y2);
  };
  using P = QStyleOptionToolBar::ToolBarPosition;
  const P position = bar.positionOfLine;
  const bool beginning = position == QStyleOptionToolBar::Beginning;
  const bool middle = position == QStyleOptionToolBar::Middle;
  const bool end = position == QStyleOptionToolBar::End;
  const bool onlyOne = position == QStyleOptionToolBar::OnlyOne;
  switch (bar.toolBarArea) {
  case Qt::TopToolBarArea:
    if (beginning || middle) {
      line(dark, l, b, r, b);
    } else {
      line(light, l, b, r, b);
      line(dark, l, b - 1, r, b - 1);
    }
    line(light, l, t, r, t);
    break;
  case Qt::BottomToolBarArea:
    if (middle || end)
      line(dark, l, b, r, b);
    if (beginning || onlyOne) {
      line(dark, l, b - 1, r, b - 1);
      line(light, l, b, r, b);
    }
    if (end) {
      line(dark, l, t, r, t);
      line(light, l, t + 1, r, t + 1);
    } else {
      line(light, l, t, r, t);
    }
    break;
  case Qt::RightToolBarArea:
    if (middle || end)
      line(dark, r, t, r, b);
    if (beginning || middle)
      line(light, l, t, l, b);
    if (end || onlyOne) {
      line(dark, l, t, l, b);
      line(light, l + 1, t, l + 1, b);
    }
    break;
  case Qt::LeftToolBarArea:
    if (middle || end)
      line(light, l, t, l, b);
    if (end) {
      line(dark, r - 1, t, r - 1, b);
      line(light, r, t, r, b);
    } else {
      line(dark, r, t, r, b);
    }
    break;
  default:
    break;
  }
  painter->setPen(oldPen);
}

void OrbelStyle::drawItemViewItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
  const auto* item = optionAs<QStyleOptionViewItem>(option, QStyleOption::SO_ViewItem, 4);
  if (!item || item->icon.isNull()) {
    QCommonStyle::drawControl(CE_ItemViewItem, option, painter, widget);
    return;
  }
  // Selected rows show the icon as it is, not tinted by the selection.
  QStyleOptionViewItem copy(*item);
  for (const QSize& size : item->icon.availableSizes(QIcon::Normal, QIcon::Off))
    copy.icon.addPixmap(item->icon.pixmap(size, QIcon::Normal, QIcon::Off), QIcon::Selected, QIcon::Off);
  QCommonStyle::drawControl(CE_ItemViewItem, &copy, painter, widget);
}

void OrbelStyle::drawTabInBold(const QStyleOptionTab& tab, QPainter* painter, const QWidget* widget) const
{
  QFont bold = painter->font();
  bold.setWeight(75);
  painter->setFont(bold);
  if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
    // The bar elided the text for the normal font; the bold one is wider.
    QStyleOptionTab copy(tab);
    const int width = subElementRect(SE_TabBarTabText, &tab, widget).width();
    copy.text = QFontMetrics(bold).elidedText(bar->tabText(bar->currentIndex()), bar->elideMode(), width,
                                              Qt::TextShowMnemonic);
    drawControl(CE_TabBarTabShape, &copy, painter, widget);
    drawControl(CE_TabBarTabLabel, &copy, painter, widget);
  } else {
    drawControl(CE_TabBarTabShape, &tab, painter, widget);
    drawControl(CE_TabBarTabLabel, &tab, painter, widget);
  }
}

void OrbelStyle::drawShapedFrame(const QStyleOptionFrame& frame, QPainter* painter, const QWidget* widget,
                                 double s) const
{
  const bool ignoreScale = widget && widget->property("IgnoreScale").toBool();
  const int lw = ignoreScale ? frame.lineWidth : qRound(frame.lineWidth * s);
  const int mw = ignoreScale ? frame.midLineWidth : qRound(frame.midLineWidth * s);
  const QColor plainColour = active(frame, QPalette::Midlight);
  const bool sunken = frame.state & State_Sunken;
  const bool plain = !sunken && !(frame.state & State_Raised);
  const QRect rect = frame.rect;
  switch (frame.frameShape) {
  case QFrame::Box:
    if (plain)
      qDrawPlainRect(painter, rect, plainColour, lw);
    else
      qDrawShadeRect(painter, rect, frame.palette, sunken, lw, mw);
    return;
  case QFrame::Panel:
    if (plain)
      qDrawPlainRect(painter, rect, plainColour, lw);
    else
      qDrawShadePanel(painter, rect, frame.palette, sunken, lw);
    return;
  case QFrame::WinPanel:
    if (plain)
      qDrawPlainRect(painter, rect, plainColour, lw);
    else
      qDrawWinPanel(painter, rect, frame.palette, sunken);
    return;
  case QFrame::StyledPanel:
    if (widget)
      widget->style()->drawPrimitive(PE_Frame, &frame, painter, widget);
    else
      proxy()->drawPrimitive(PE_Frame, &frame, painter, widget);
    return;
  case QFrame::HLine:
  case QFrame::VLine: {
    const int l = rect.left(), t = rect.top(), w = rect.width(), h = rect.height();
    const QPoint p1 = frame.frameShape == QFrame::HLine ? QPoint(l, t + h / 2) : QPoint(l + w / 2, t);
    const QPoint p2 = frame.frameShape == QFrame::HLine ? QPoint(l + w, t + h / 2) : QPoint(l + w / 2, t + h);
    if (plain) {
      const QPen oldPen = painter->pen();
      painter->setPen(QPen(plainColour, lw));
      painter->drawLine(p1, p2);
      painter->setPen(oldPen);
    } else {
      qDrawShadeLine(painter, p1, p2, frame.palette, sunken, lw, mw);
    }
    return;
  }
  default:
    return;
  }
}

void drawSplitterGrip(QPainter* painter, const QStyleOption& option, const QRect& rect, Qt::Orientation orientation,
                      const QWidget* widget)
{
  const QImage image = recolouredGrip(QStringLiteral("skin/toolbar-handle-simple.png"), option, widget);
  if (image.isNull())
    return;
  if (orientation == Qt::Vertical) {
    const int count = rect.width() / (image.width() + 2);
    for (int i = 0; i < count; ++i)
      painter->drawImage(rect.left() + i * (image.width() + 2), rect.top(), image);
  } else {
    const int count = rect.height() / (image.height() + 2);
    for (int i = 0; i < count; ++i)
      painter->drawImage(rect.left(), rect.top() + i * (image.height() + 2), image);
  }
}

} // namespace Orbel::Style
