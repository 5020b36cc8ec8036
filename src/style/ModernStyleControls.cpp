// The drawing of control elements for the modern family: button labels,
// rounded tabs that open onto their pane, flat menus and headers, capsule
// scroll-bar sliders without arrow buttons, combo-box labels, shaped frames
// and the program's own controls (tool palette panel, pop-up frame, colour
// button, tab push button).

#include "style/ModernStyle.h"
#include "style/DrawingSupport.h"
#include "style/ExtendedPalette.h"
#include "style/StyleDrawing.h"
#include "style/StyleElements.h"
#include "style/StyleScale.h"
#include "style/WidgetStyleOptions.h"


#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QTabBar>
#include <QTextOption>
#include <qdrawutil.h>

#include <algorithm>

namespace Orbel::Style {

using namespace Drawing;

namespace {

enum class TabSide { North, South, West, East };

TabSide sideOf(QTabBar::Shape shape)
{
  switch (shape) {
  case QTabBar::RoundedSouth:
  case QTabBar::TriangularSouth:
    return TabSide::South;
  case QTabBar::RoundedWest:
  case QTabBar::TriangularWest:
    return TabSide::West;
  case QTabBar::RoundedEast:
  case QTabBar::TriangularEast:
    return TabSide::East;
  default:
    return TabSide::North;
  }
}

bool isVertical(TabSide side)
{
  return side == TabSide::West || side == TabSide::East;
}

int mnemonicFlags(const QStyle* style, const QStyleOption* option, const QWidget* widget)
{
  return Qt::TextShowMnemonic |
         (style->styleHint(QStyle::SH_UnderlineShortcut, option, widget) ? 0 : int(Qt::TextHideMnemonic));
}

bool isRoundedPanelShape(const QString& shape)
{
  return shape == QLatin1String("RoundedBox") || shape == QLatin1String("RoundedFill") ||
         shape == QLatin1String("RoundedFillBack");
}

} // namespace

void ModernStyle::tabLayout(const QStyle* style, const QStyleOptionTab* option, const QWidget* widget,
                            QRect* textRect, QRect* iconRect)
{
  const TabSide side = sideOf(option->shape);
  const bool vertical = isVertical(side);
  QRect tr = vertical ? QRect(0, 0, option->rect.height(), option->rect.width()) : option->rect;
  int vs = style->pixelMetric(PM_TabBarTabShiftVertical, option, widget);
  if (side == TabSide::South)
    vs = -vs;
  const int vp = style->pixelMetric(PM_TabBarTabVSpace, option, widget) / 2;
  tr.setTop(tr.top() + vs - vp);
  tr.setBottom(tr.bottom() + vp);

  const int u = int(4 * Orbel::Style::scale());
  const auto inset = [&](const QSize& button) {
    if (button.width() < 1 || button.height() < 1)
      return u;
    return (vertical ? button.height() : button.width()) + 2 * u;
  };
  int left = inset(option->leftButtonSize);
  const int right = inset(option->rightButtonSize);

  if (!option->icon.isNull()) {
    QSize size = option->iconSize;
    if (size.width() < 0 || size.height() < 0) {
      const int small = style->pixelMetric(PM_SmallIconSize, option, widget);
      size = QSize(small, small);
    }
    const QSize actual =
        option->icon.actualSize(size, (option->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                                (option->state & State_Selected) ? QIcon::On : QIcon::Off);
    const int x = parentFlag(widget, "leftTabHeaderIcon") ? tr.left() + left
                                                          : (tr.left() + tr.right()) / 2 - actual.width() / 2;
    QRect icon(x, (tr.top() + tr.bottom()) / 2 - actual.height() / 2 + 1, actual.width(), actual.height());
    if (!vertical)
      icon = visualRect(option->direction, option->rect, icon);
    if (iconRect)
      *iconRect = icon;
    left += u + icon.width();
  }

  tr.setRight(tr.right() - (right >= 3 ? right : 2));
  tr.setLeft(tr.left() + (left >= 3 ? left : 2));
  if (!vertical)
    tr = visualRect(option->direction, option->rect, tr);
  if (textRect)
    *textRect = tr;
}

void ModernStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
  const unsigned own = unsigned(element) - unsigned(CE_CustomBase);
  const bool drawnHere = (own >= 1 && own <= 4) || [element] {
    switch (element) {
    case CE_PushButtonLabel: case CE_TabBarTab: case CE_TabBarTabShape: case CE_TabBarTabLabel:
    case CE_MenuItem: case CE_MenuBarItem: case CE_HeaderSection: case CE_HeaderLabel:
    case CE_ScrollBarAddLine: case CE_ScrollBarSubLine: case CE_ScrollBarSlider: case CE_ComboBoxLabel:
    case CE_ItemViewItem: case CE_ShapedFrame:
      return true;
    default:
      return false;
    }
  }();
  if (!drawnHere) {
    OrbelStyle::drawControl(element, option, painter, widget);
    return;
  }
  const FakeDisabledGuard fakeDisabled(option, widget);
  if (!option || !painter)
    return;
  if (own >= 1 && own <= 4) {
    drawModernOwnControl(element, *option, painter, widget);
    return;
  }

  const QRect rect = option->rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const QStyle::State state = option->state;

  switch (element) {
  case CE_PushButtonLabel:
    if (const auto* button = optionAs<QStyleOptionButton>(option, QStyleOption::SO_Button, 1))
      drawPushButtonLabel(*button, painter, widget);
    return;
  case CE_TabBarTab: {
    const auto* tab = optionAs<QStyleOptionTab>(option, QStyleOption::SO_Tab, 3);
    if (!tab)
      return;
    if (!(state & State_Selected)) {
      drawControl(CE_TabBarTabShape, option, painter, widget);
      drawControl(CE_TabBarTabLabel, option, painter, widget);
      return;
    }
    const QFont font = painter->font();
    drawTabInBold(*tab, painter, widget);
    painter->setFont(font);
    return;
  }
  case CE_TabBarTabShape:
    if (const auto* tab = optionAs<QStyleOptionTab>(option, QStyleOption::SO_Tab, 3))
      drawModernTabShape(*tab, painter, widget);
    return;
  case CE_TabBarTabLabel:
    if (const auto* tab = optionAs<QStyleOptionTab>(option, QStyleOption::SO_Tab, 3))
      drawModernTabLabel(*tab, painter, widget);
    return;
  case CE_MenuItem:
    if (const auto* item = optionAs<QStyleOptionMenuItem>(option, QStyleOption::SO_MenuItem, 1))
      drawModernMenuItem(*item, painter, widget);
    return;
  case CE_MenuBarItem: {
    const PainterStateGuard guard(painter, false);
    const bool selected = (state & State_Selected) && (state & State_Enabled);
    if (selected) {
      painter->setPen(current(*option, QPalette::Highlight));
      painter->setBrush(option->palette.brush(QPalette::Highlight));
      const AntialiasGuard antialias(painter);
      painter->drawRoundedRect(QRectF(l, t, r - l, b - t), scaled(4), scaled(4));
    } else {
      painter->fillRect(rect, option->palette.brush(QPalette::Window));
    }
    if (const auto* item = optionAs<QStyleOptionMenuItem>(option, QStyleOption::SO_MenuItem, 1)) {
      const bool lit = selected || (state & (State_Sunken | State_On | State_MouseOver));
      painter->setPen(lit ? ownExtendedColor(TabSelectedTextColor, QColor()) : current(*option, QPalette::Text));
      const int m = int(scaled(5));
      proxy()->drawItemText(painter, rect.adjusted(m, 0, -m, 0), Qt::AlignLeft | Qt::AlignVCenter, item->palette,
                            state & State_Enabled, item->text, QPalette::NoRole);
    }
    return;
  }
  case CE_HeaderSection: {
    const auto* header = optionAs<QStyleOptionHeader>(option, QStyleOption::SO_Header, 1);
    if (!header)
      return;
    const PainterStateGuard guard(painter, false);
    const QColor border = ownExtendedColor(WindowBorder, QColor());
    const QColor base = ownExtendedColor(WindowBase, QColor());
    const bool horizontal = header->orientation == Qt::Horizontal;
    const int a = horizontal && header->position != QStyleOptionHeader::OnlyOneSection ? 1 : 0;
    const int v = horizontal ? 0 : 1;
    const QRect outer = corners(l - a, t - v, r - 1, b - 1);
    painter->setBrush(base);
    if (!parentFlag(widget, "noDownBorder")) {
      // A double line frame.
      painter->setPen(border);
      painter->drawRect(outer);
      painter->drawRect(corners(l + (1 - a), t + (horizontal ? 1 : 0), r - 2, b - 2));
    } else {
      painter->setPen(base);
      painter->drawRect(outer);
      painter->setPen(border);
      painter->drawLine(outer.left(), b, r - 1, b);
      painter->drawLine(r, t, r, b);
    }
    return;
  }
  case CE_HeaderLabel:
    if (const auto* header = optionAs<QStyleOptionHeader>(option, QStyleOption::SO_Header, 1)) {
      const PainterStateGuard guard(painter, false);
      const QTextOption alignment(parentFlag(widget, "noDownBorder") ? Qt::AlignLeft : Qt::AlignCenter);
      painter->drawText(QRectF(l, t, rect.width(), rect.height()), header->text, alignment);
    }
    return;
  case CE_ScrollBarAddLine:
  case CE_ScrollBarSubLine:
    // The modern scroll bars have no arrow buttons.
    return;
  case CE_ScrollBarSlider: {
    const auto* bar = optionAs<QStyleOptionSlider>(option, QStyleOption::SO_Slider, 1);
    if (!bar)
      return;
    const PainterStateGuard guard(painter, false);
    QColor fill = ownExtendedColor(ScrollSliderColor, QColor());
    if (state & State_MouseOver)
      fill = fill.lighter((state & (State_Sunken | State_On)) ? 120 : 110);
    painter->setPen(ownExtendedColor(SliderFrame, active(*option, QPalette::Mid)));
    painter->setBrush(fill);
    int x1, y1, x2, extra;
    if (bar->orientation == Qt::Horizontal) {
      x1 = l + 2;
      y1 = t + 1;
      x2 = r - 2;
      extra = flag(widget, "noDownBorder") ? 0 : -1;
    } else {
      x1 = l + (flag(widget, "noScrollLeftBorder") ? 0 : 1);
      y1 = t + 2;
      x2 = r - (flag(widget, "noScrollRightBorder") ? 0 : 1);
      extra = -2;
    }
    const QRectF capsule(x1 + 0.5, y1 + 0.5, x2 - x1, b - y1 + extra);
    const double radius = std::min(capsule.width(), capsule.height()) / 2;
    const AntialiasGuard antialias(painter);
    painter->drawRoundedRect(capsule, radius, radius);
    return;
  }
  case CE_ComboBoxLabel:
    if (const auto* box = optionAs<QStyleOptionComboBox>(option, QStyleOption::SO_ComboBox, 1))
      drawModernComboBoxLabel(*box, painter, widget);
    return;
  case CE_ItemViewItem: {
    const auto* item = optionAs<QStyleOptionViewItem>(option, QStyleOption::SO_ViewItem, 4);
    if (!item)
      return;
    const QWidget* target = fakeDisabled.changed() ? nullptr : widget;
    if (item->icon.isNull()) {
      QCommonStyle::drawControl(CE_ItemViewItem, option, painter, target);
      return;
    }
    // Selected rows show the icon as it is, not tinted by the selection.
    QStyleOptionViewItem copy(*item);
    for (const QSize& size : item->icon.availableSizes(QIcon::Normal, QIcon::Off))
      copy.icon.addPixmap(item->icon.pixmap(size, QIcon::Normal, QIcon::Off), QIcon::Selected, QIcon::Off);
    QCommonStyle::drawControl(CE_ItemViewItem, &copy, painter, target);
    return;
  }
  case CE_ShapedFrame:
    if (const auto* frame = optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3))
      drawModernShapedFrame(*frame, painter, widget);
    return;
  default:
    return;
  }
}

void ModernStyle::drawPushButtonLabel(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const
{
  const QStyle::State state = option.state;
  QRect textRect = option.rect;
  textRect.setTop(textRect.top() - 1);
  int flags = Qt::AlignVCenter | mnemonicFlags(proxy(), &option, widget);
  if (shapeOf(widget) == QLatin1String("PushWrapText"))
    flags |= Qt::TextWordWrap;
  const int shiftX = pixelMetric(PM_ButtonShiftHorizontal, &option, widget);
  const int shiftY = pixelMetric(PM_ButtonShiftVertical, &option, widget);
  const bool pressed = state & (State_On | State_Sunken);
  const bool rtl = option.direction == Qt::RightToLeft;

  if (option.icon.isNull()) {
    flags |= Qt::AlignHCenter;
  } else {
    const QIcon::Mode mode = !(state & State_Enabled)    ? QIcon::Disabled
                             : (state & State_HasFocus) ? QIcon::Active
                                                        : QIcon::Normal;
    const QPixmap pixmap = option.icon.pixmap(windowHandleOf(widget), option.iconSize, mode,
                                              (state & State_On) ? QIcon::On : QIcon::Off);
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    int labelWidth = size.width();
    if (!option.text.isEmpty())
      labelWidth += option.fontMetrics.boundingRect(textRect, flags, option.text).width() + 4;
    QRect iconRect(textRect.left() + (textRect.width() - labelWidth) / 2,
                   textRect.top() + (textRect.height() - size.height()) / 2, size.width(), size.height());
    iconRect = visualRect(option.direction, textRect, iconRect);
    if (rtl)
      textRect.setRight(iconRect.left() - 4);
    else
      textRect.setLeft(iconRect.right() + 5);
    flags |= Qt::AlignLeft;
    if (pressed)
      iconRect.translate(shiftX, shiftY);
    painter->drawPixmap(iconRect, pixmap);
  }
  if (pressed)
    textRect.translate(shiftX, shiftY);
  if (option.features & QStyleOptionButton::HasMenu) {
    const int indicator = pixelMetric(PM_MenuButtonIndicator, &option, widget);
    if (rtl)
      textRect.setLeft(textRect.left() + indicator);
    else
      textRect.setRight(textRect.right() - indicator);
  }
  const bool lit = (state & State_Enabled) && (state & (State_MouseOver | State_On | State_Sunken));
  QPalette palette = option.palette;
  if (lit) {
    // The fill the panel drew for this state.
    const int role = (state & State_MouseOver) ? ButtonHoveredColor
                     : (state & State_On)      ? ButtonCheckedColor
                                               : ButtonClickedColor;
    palette.setColor(QPalette::HighlightedText,
                     readableOn(ownExtendedColor(role, QColor()), current(option, QPalette::HighlightedText),
                                current(option, QPalette::ButtonText)));
  }
  drawItemText(painter, textRect, flags, palette, state & State_Enabled, option.text,
               lit ? QPalette::HighlightedText : QPalette::ButtonText);
}

// The chosen tab's fill: the tab bar's own blink colour, else the style's.
QColor ModernStyle::activeTabFill(const QStyleOption& option, const QWidget* widget) const
{
  const QColor own = widget ? widget->property("ActiveTabColor").value<QColor>() : QColor();
  return own.isValid() ? own : ownExtendedColor(ActiveTabHeaderColor, current(option, QPalette::Dark));
}

void ModernStyle::drawModernTabShape(const QStyleOptionTab& option, QPainter* painter, const QWidget* widget) const
{
  const QColor line = ownExtendedColor(TabLineHighlight, current(option, QPalette::Dark));
  const QColor shadow = ownExtendedColor(TabLineShadow, current(option, QPalette::Light));
  const QColor fill = ownExtendedColor(TabShadow, current(option, QPalette::Mid));
  const QColor activeFill = activeTabFill(option, widget);

  const PainterStateGuard guard(painter, false);
  painter->setClipRect(option.rect, Qt::ReplaceClip);

  // Every tab but the last reaches one pixel into its neighbour, whose own
  // edge covers it; each stops a pixel short of the pane.
  const TabSide side = sideOf(option.shape);
  const bool last = option.position == QStyleOptionTab::End;
  QRect r = option.rect;
  switch (side) {
  case TabSide::North:
    r.adjust(0, 0, last ? 0 : 1, -1);
    break;
  case TabSide::South:
    r.adjust(0, 1, last ? 0 : 1, 0);
    break;
  case TabSide::West:
    r.adjust(0, 0, -1, last ? 0 : 1);
    break;
  case TabSide::East:
    r.adjust(1, 0, 0, last ? 0 : 1);
    break;
  }

  const bool selected = option.state & State_Selected;
  painter->setPen(selected ? line : shadow);
  painter->setBrush(selected ? activeFill : fill);
  {
    const AntialiasGuard antialias(painter);
    const QRectF box(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(box, scaled(4), scaled(4));
    // Square corners on the pane's side.
    const double halfW = box.width() / 2, halfH = box.height() / 2;
    switch (side) {
    case TabSide::North:
      path.addRect(QRectF(box.left(), box.top() + halfH, box.width(), halfH));
      break;
    case TabSide::South:
      path.addRect(QRectF(box.left(), box.top(), box.width(), halfH));
      break;
    case TabSide::West:
      path.addRect(QRectF(box.left() + halfW, box.top(), halfW, box.height()));
      break;
    case TabSide::East:
      path.addRect(QRectF(box.left(), box.top(), halfW, box.height()));
      break;
    }
    painter->drawPath(path.simplified());
  }

  // The pane-side edge: closed for other tabs, open for the selected one.
  QPen edge = linePen(selected ? activeFill : line, 1);
  edge.setCosmetic(true);
  painter->setPen(edge);
  const int inset = selected ? 1 : 0;
  switch (side) {
  case TabSide::North:
    painter->drawLine(r.left() + inset, r.bottom(), r.right() - inset, r.bottom());
    break;
  case TabSide::South:
    painter->drawLine(r.left() + inset, r.top(), r.right() - inset, r.top());
    break;
  case TabSide::West:
    painter->drawLine(r.right(), r.top() + inset, r.right(), r.bottom() - inset);
    break;
  case TabSide::East:
    painter->drawLine(r.left(), r.top() + inset, r.left(), r.bottom() - inset);
    break;
  }
}

void ModernStyle::drawModernTabLabel(const QStyleOptionTab& option, QPainter* painter, const QWidget* widget) const
{
  QStyleOptionTab copy(option);
  const QRect rect = option.rect;
  const TabSide side = sideOf(option.shape);
  const bool vertical = isVertical(side);
  const PainterStateGuard guard(painter, vertical);
  if (vertical) {
    QTransform turn;
    if (side == TabSide::East) {
      turn.translate(rect.right() + 1, rect.top());
      turn.rotate(90);
    } else {
      turn.translate(rect.left(), rect.bottom() + 1);
      turn.rotate(-90);
    }
    painter->setTransform(turn, true);
  }
  if (parentFlag(widget, "rawDialogTabs"))
    copy.iconSize = QSize(int(scaled(32)), int(scaled(24)));
  QRect textRect, iconRect;
  tabLayout(this, &copy, widget, &textRect, &iconRect);
  const bool selected = option.state & State_Selected;
  if (!copy.icon.isNull()) {
    const QPixmap pixmap =
        copy.icon.pixmap(windowHandleOf(widget), copy.iconSize,
                         (option.state & State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                         selected ? QIcon::On : QIcon::Off);
    painter->drawPixmap(iconRect.topLeft(), pixmap);
  }
  textRect.setTop(textRect.top() - 3);
  // The chosen tab's text in the lit colour where that reads on its fill.
  QPalette palette = option.palette;
  if (selected)
    palette.setColor(QPalette::HighlightedText, readableOn(activeTabFill(option, widget),
                                                           current(option, QPalette::HighlightedText),
                                                           current(option, QPalette::BrightText)));
  proxy()->drawItemText(painter, textRect, Qt::AlignCenter | mnemonicFlags(proxy(), &option, widget), palette,
                        option.state & State_Enabled, option.text,
                        selected ? QPalette::HighlightedText : QPalette::WindowText);
}

void ModernStyle::drawModernMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const
{
  const PainterStateGuard guard(painter, false);
  const QRect rect = item.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const int h = rect.height();
  const QStyle::State state = item.state;
  const bool rtl = item.direction == Qt::RightToLeft;
  const QColor window = current(item, QPalette::Window);

  if (item.menuItemType == QStyleOptionMenuItem::Separator) {
    painter->fillRect(rect, window.lighter(103));
    const int m = int(scaled(5));
    int textWidth = 0;
    if (!item.text.isEmpty()) {
      painter->setFont(item.font);
      drawItemText(painter, rect.adjusted(m, 0, -m, 0), Qt::AlignLeft | Qt::AlignVCenter, item.palette,
                   state & State_Enabled, item.text, QPalette::Text);
      textWidth = item.fontMetrics.horizontalAdvance(item.text) + m;
    }
    painter->setPen(ownExtendedColor(MenuAndComboboxSplittersColor, QColor()));
    const int y = (t + b) / 2;
    if (rtl)
      painter->drawLine(l + m, y, r - (textWidth + m) + 2, y);
    else
      painter->drawLine(l + m + textWidth, y, r - m + 2, y);
    return;
  }

  const bool selected = (state & State_Selected) && (state & State_Enabled);
  const QColor fill = selected ? ownExtendedColor(MenuItemHighlight, current(item, QPalette::Dark)) : window.lighter(103);
  painter->fillRect(rect, fill);
  const QString shape = shapeOf(widget);
  const bool toolShape = shape == QLatin1String("ToolType") || shape == QLatin1String("ToolButton") ||
                         shape == QLatin1String("IconMenu");
  const int smallIcon = pixelMetric(PM_SmallIconSize, &item, widget);
  const int checkWidth = toolShape ? std::max(item.maxIconWidth - int(scaled(4)), smallIcon)
                                   : std::max(int(scaled(14)), item.maxIconWidth);
  const QRect column = visualRect(item.direction, rect, QRect(l, t, checkWidth, h));
  const bool checkable = item.checkType != QStyleOptionMenuItem::NotCheckable;

  if (checkable && !item.icon.isNull() && item.checked) {
    const PainterStateGuard boxGuard(painter, false);
    const int size = toolShape ? checkWidth : item.maxIconWidth;
    const QRect box = visualRect(item.direction, rect, QRect(l, t + (h - size) / 2, size, size)) & rect;
    const QColor highlight = ownExtendedColor(ToolButtonHighlight, current(item, QPalette::Dark));
    QColor fill = mixColors(window, highlight, 85);
    fill.setAlphaF(selected ? 0.5 : 1.0);
    painter->setPen(mixColors(window, highlight, 40));
    painter->setBrush(fill);
    const int k = int(scaled(1));
    painter->drawRect(box.adjusted(k, k, -k, -k));
  }
  if (checkable && item.icon.isNull()) {
    QStyleOptionMenuItem mark(item);
    const int side = int(scaled(12) + 1);
    mark.rect = visualRect(item.direction, rect,
                           QRect(l + int(scaled(2)), int((t + b) / 2 - scaled(12) / 2), side, side));
    if (selected)
      mark.state |= State_MouseOver;
    drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, widget);
  }
  if (!item.icon.isNull()) {
    const QIcon::Mode mode = !(state & State_Enabled) ? QIcon::Disabled : selected ? QIcon::Active : QIcon::Normal;
    const QPixmap pixmap = item.icon.pixmap(windowHandleOf(widget), QSize(smallIcon, smallIcon), mode,
                                            checkable && item.checked ? QIcon::On : QIcon::Off);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    QRect target(QPoint(0, 0), pixmap.size() / pixmap.devicePixelRatio());
    target.moveCenter(column.center());
    painter->drawPixmap(target.topLeft(), pixmap);
  }
  painter->setPen(selected ? readableOn(fill, current(item, QPalette::HighlightedText), current(item, QPalette::ButtonText))
                           : current(item, QPalette::ButtonText));

  if (!item.text.isEmpty()) {
    const PainterStateGuard textGuard(painter, true);
    const QRect textRect = corners(l + int(scaled(3) + checkWidth), t + int(scaled(2)),
                                   r - item.tabWidth - int(scaled(15)) + 1, b - int(scaled(2)));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine |
                      mnemonicFlags(this, &item, widget);
    QFont font = item.font;
    if (item.menuItemType == QStyleOptionMenuItem::DefaultItem)
      font.setWeight(75);
    painter->setFont(font);
    QString text = item.text;
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
      const QRect shortcut = corners(textRect.right() + 4, textRect.top(), r, textRect.bottom());
      painter->drawText(visualRect(item.direction, rect, shortcut), flags, text.mid(tab + 1));
      text = text.left(tab);
    }
    painter->drawText(visualRect(item.direction, rect, textRect), flags, text);
  }

  if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
    const int dim = (h - 4) / 2;
    QStyleOptionMenuItem arrow(item);
    arrow.rect = visualRect(item.direction, rect, QRect(r - dim - 3, t + h / 2 - (h - 4) / 4, dim, dim));
    drawPrimitive(rtl ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight, &arrow, painter, widget);
  }
}

void ModernStyle::drawModernComboBoxLabel(const QStyleOptionComboBox& box, QPainter* painter,
                                          const QWidget* widget) const
{
  QRect edit = proxy()->subControlRect(CC_ComboBox, &box, SC_ComboBoxEditField, widget);
  painter->setClipRect(edit, Qt::ReplaceClip);
  const bool enabled = box.state & State_Enabled;
  if (!box.currentIcon.isNull()) {
    const QPixmap pixmap = box.currentIcon.pixmap(windowHandleOf(widget), box.iconSize,
                                                  enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    const QRect iconRect = alignedRect(box.direction, Qt::AlignLeft | Qt::AlignVCenter,
                                       QSize(box.iconSize.width() + 4, edit.height()), edit);
    if (box.editable)
      painter->fillRect(iconRect, box.palette.brush(QPalette::Window));
    proxy()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
    const QRect before = edit;
    const int shift = box.iconSize.width() + 4;
    edit.translate(box.direction == Qt::RightToLeft ? -shift : shift, 0);
    edit &= before;
  }
  if (box.editable || edit.width() <= 8)
    return;
  if (box.currentText.isEmpty()) {
    const QString placeholder = widget ? widget->property("PlaceholderText").toString() : QString();
    if (placeholder.isEmpty())
      return;
    painter->setPen(box.palette.color(QPalette::Disabled, QPalette::WindowText));
    proxy()->drawItemText(painter, edit.translated(1, 0), visualAlignment(box.direction, Qt::AlignCenter),
                          box.palette, true, placeholder, QPalette::NoRole);
    return;
  }
  // On the lit fill of a closed box (CC_ComboBox); an editable box keeps
  // the field's colours.
  if (enabled && !box.editable && (box.state & (State_MouseOver | State_Sunken | State_On)))
    painter->setPen(readableOn(ownExtendedColor(ActiveTabHeaderColor, QColor()),
                               ownExtendedColor(TabSelectedTextColor, QColor()), current(box, QPalette::HighlightedText)));
  else if (enabled && (box.state & (State_MouseOver | State_Sunken | State_On)))
    painter->setPen(ownExtendedColor(TabSelectedTextColor, QColor()));
  const bool leftAlign = flag(widget, "leftTextAlign");
  edit.translate(leftAlign ? 5 : 1, 0);
  const QFontMetrics metrics = widget ? widget->fontMetrics() : box.fontMetrics;
  const QString text = metrics.elidedText(box.currentText, Qt::ElideRight, edit.width());
  proxy()->drawItemText(painter, edit,
                        visualAlignment(box.direction, leftAlign ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                                 : Qt::Alignment(Qt::AlignCenter)),
                        box.palette, enabled, text, QPalette::NoRole);
}

void ModernStyle::drawModernShapedFrame(const QStyleOptionFrame& frame, QPainter* painter,
                                        const QWidget* widget) const
{
  const bool ignoreScale = flag(widget, "IgnoreScale");
  const int lw = ignoreScale ? frame.lineWidth : qRound(scaled(frame.lineWidth));
  const int mw = ignoreScale ? frame.midLineWidth : qRound(scaled(frame.midLineWidth));
  const QColor plainColour = active(frame, QPalette::Midlight);
  const bool sunken = frame.state & State_Sunken;
  const bool plain = !sunken && !(frame.state & State_Raised);
  const QRect rect = frame.rect;
  switch (frame.frameShape) {
  case QFrame::Panel: {
    const QString shape = shapeOf(widget);
    if (!isRoundedPanelShape(shape))
      break;
    const int shadow = sunken ? QFrame::Sunken : plain ? QFrame::Plain : QFrame::Raised;
    QBrush fill;
    if (shape == QLatin1String("RoundedFill"))
      fill = frame.palette.brush(QPalette::Midlight);
    else if (shape == QLatin1String("RoundedFillBack"))
      fill = frame.palette.brush(QPalette::Window);
    qDrawStylePanel(painter, rect, frame.palette, shadow, lw,
                    shape == QLatin1String("RoundedBox") ? nullptr : &fill, qRound(scaled(6)));
    return;
  }
  case QFrame::HLine:
  case QFrame::VLine: {
    const bool horizontal = frame.frameShape == QFrame::HLine;
    const int l = rect.left(), t = rect.top(), w = rect.width(), h = rect.height();
    const QPen oldPen = painter->pen();
    if (flag(widget, "Crutch")) {
      painter->setPen(QPen(plainColour, frame.lineWidth));
      if (horizontal)
        painter->drawLine(l, t + 1, rect.right() + 1, t + 1);
      else
        painter->drawLine(l + 1, t, l + 1, rect.bottom() + 1);
      painter->setPen(oldPen);
      return;
    }
    const QPoint p1 = horizontal ? QPoint(l, t + h / 2) : QPoint(l + w / 2, t);
    const QPoint p2 = horizontal ? QPoint(l + w, t + h / 2) : QPoint(l + w / 2, t + h);
    if (!plain) {
      qDrawShadeLine(painter, p1, p2, frame.palette, sunken, lw, mw);
    } else if (!flag(widget, "needToHide")) {
      painter->setPen(QPen(plainColour, lw));
      painter->drawLine(p1, p2);
      painter->setPen(oldPen);
    }
    return;
  }
  default:
    break;
  }
  // Boxes, square panels and the rest are drawn as the base style draws them.
  drawShapedFrame(frame, painter, widget, scale());
}

void ModernStyle::drawModernOwnControl(ControlElement element, const QStyleOption& option, QPainter* painter,
                                       const QWidget* widget) const
{
  const QRect rect = option.rect;
  switch (unsigned(element)) {
  case CE_ToolPalettePanel: {
    if (option.version < 1 || !widget)
      return;
    {
      const PainterStateGuard guard(painter, false);
      const QRect r = widget->contentsRect();
      const QColor colour = active(option, QPalette::Window);
      const AntialiasGuard antialias(painter);
      // The bottom five pixels stay free.
      QPainterPath path;
      path.addRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() + int(-5 * Orbel::Style::scale())), 4.0,
                          4.0);
      painter->fillPath(path, colour);
      painter->strokePath(path, QPen(colour));
    }
    // The handle flag is read only from the palette's own option, which
    // only the palette itself hands in.
    if (!widget->inherits("Orbel::GUI::ToolPalette") ||
        !static_cast<const Orbel::GUI::ToolPaletteStyleOption&>(option).handle)
      return;
    const QRect handle = subElementRect(SE_ToolBarHandle, &option, widget);
    if (handle.left() <= handle.right() && handle.top() <= handle.bottom()) {
      QStyleOption copy(option);
      copy.rect = handle;
      drawPrimitive(PE_IndicatorToolBarHandle, &copy, painter, widget);
    }
    return;
  }
  case CE_PopupFrame: {
    if (!widget)
      return;
    const PainterStateGuard guard(painter, false);
    const int W = widget->width(), H = widget->height();
    painter->setPen(extendedColor(WindowBorder, QColor()));
    painter->setBrush(extendedColor(WindowBase, QColor()));
    painter->drawRect(corners(0, 0, W - 6, H - 6));
    // The widget keeps a margin on its right and bottom for the shadow.
    drawRoundedShadow(painter, corners(0, 0, W - 5, H - 5), 4, 0, 0.3);
    return;
  }
  case CE_ColorButton: {
    if (!widget || !widget->inherits("colorButton") ||
        !optionAs<QStyleOptionToolButton>(&option, QStyleOption::SO_ToolButton, 1))
      return;
    const auto& button = static_cast<const ColorButtonStyleOption&>(option);
    const double s = Orbel::Style::scale();
    const int k = qRound(s);
    const double rho = 4 * s;
    const QRect swatch = button.swatchRect;
    const double X = swatch.left(), Y = swatch.top(), W = swatch.width(), H = swatch.height();
    const bool disabled = widget->testAttribute(Qt::WA_Disabled);
    const QPalette& palette = widget->palette();
    const bool hasColour = button.alpha != 0;
    if (!button.skinned) {
      painter->setRenderHint(QPainter::Antialiasing, true);
      painter->setPen(linePen(disabled ? QColor(Qt::gray) : QColor(Qt::black), k));
      painter->setBrush(Qt::NoBrush);
      painter->drawRoundedRect(QRectF(X + k / 2.0, Y + k / 2.0, W - k, H - k), rho, rho);
      painter->setBrush(disabled     ? palette.brush(QPalette::Window)
                        : hasColour ? QBrush(button.displayColor)
                                    : QBrush(Qt::gray, Qt::DiagCrossPattern));
      painter->drawRoundedRect(QRectF(X + k / 2.0 + 2, Y + k / 2.0 + 2, W - k - 4, H - k - 4), rho, rho);
      painter->setRenderHint(QPainter::Antialiasing, false);
    } else {
      painter->setBrush(disabled ? palette.brush(QPalette::Window)
                        : hasColour ? QBrush(button.displayColor)
                                    : QBrush(button.checker));
      painter->setPen(linePen(palette.color(QPalette::Active, QPalette::Mid), k));
      const double d = 1.5 * k;
      painter->setRenderHint(QPainter::Antialiasing, true);
      painter->drawRoundedRect(QRectF(X + d, Y + d, W - 2 * d, H - 2 * d), rho, rho);
      painter->setRenderHint(QPainter::Antialiasing, false);
      const bool focused = option.state & State_HasFocus;
      const int p = focused ? 2 : k;
      const int q = p / 2;
      painter->setBrush(Qt::NoBrush);
      painter->setPen(linePen(ownExtendedColor(focused ? OnKeyBoardFocusColor : SpinBoxFrameColor, QColor()), p));
      painter->setRenderHint(QPainter::Antialiasing, true);
      painter->drawRoundedRect(QRectF(X + q, Y + q, W - 2 * q, H - 2 * q), rho + p, rho + p);
      painter->setRenderHint(QPainter::Antialiasing, false);
    }
    if (button.animated) {
      const double e = 2 * k + 0.5;
      const double radius = rho - (k / 2.0 + 0.5);
      const QRectF dashed(X + e, Y + e, W - 2 * e, H - 2 * e);
      painter->setBrush(Qt::NoBrush);
      painter->setPen(QColor(Qt::white));
      painter->drawRoundedRect(dashed, radius, radius);
      QPen pen = button.framePen;
      pen.setDashOffset(button.phase);
      painter->setPen(pen);
      painter->drawRoundedRect(dashed, radius, radius);
    }
    return;
  }
  case CE_TabPushButton: {
    if (!widget || !widget->inherits("OrbelStyledPushBTab") ||
        !optionAs<QStyleOptionToolButton>(&option, QStyleOption::SO_ToolButton, 1))
      return;
    const auto& tab = static_cast<const TabButtonStyleOption&>(option);
    const QPalette& palette = widget->palette();
    painter->fillRect(rect, palette.color(QPalette::Window));
    const double s = Orbel::Style::scale();
    const int k = qRound(s);
    const double W = rect.width(), H = rect.height();
    const double a = k / 2.0, b = 1.5 * k, r = 5 * s;
    QPen pen(QBrush(ownExtendedColor(TabLineHighlight, palette.color(QPalette::Dark))), k, Qt::SolidLine,
             Qt::SquareCap, Qt::MiterJoin);
    {
      const AntialiasGuard antialias(painter);
      if (tab.checked || tab.marked) {
        QPainterPath outline(QPointF(a, H - a));
        outline.lineTo(b, H - a);
        outline.lineTo(b, r + a);
        outline.arcTo(QRectF(b, a, 2 * r, 2 * r), 180, -90);
        outline.lineTo(W - b - r, a);
        outline.arcTo(QRectF(W - b - 2 * r, a, 2 * r, 2 * r), 90, -90);
        outline.lineTo(W - b, H - a);
        outline.lineTo(W - a, H - a);
        if (!tab.checked)
          pen.setStyle(Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(outline);
        pen.setStyle(Qt::SolidLine);
      }
      if (!tab.checked) {
        painter->setPen(pen);
        painter->drawLine(QPointF(a, H - a), QPointF(W - a, H - a));
      }
    }
    QFont font = tab.font;
    font.setWeight(tab.checked ? 75 : 50);
    painter->setFont(font);
    QApplication::style()->drawItemText(painter, rect, Qt::AlignCenter, palette, tab.enabled, tab.text,
                                        QPalette::ButtonText);
    return;
  }
  default:
    return;
  }
}

} // namespace Orbel::Style
