// The drawing of primitive elements for the skinned family: flat one-pixel
// frames in palette and extended colours, skin images for check boxes and
// radio buttons, cached arrow triangles and a recoloured tool-bar grip.

#include "style/OrbelStyle.h"
#include "style/DrawingSupport.h"
#include "style/StyleDrawing.h"
#include "style/StyleElements.h"
#include "style/StyleIcons.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <vector>

namespace Orbel::Style {

using namespace Drawing;

QImage Drawing::recolouredGrip(const QString& name, const QStyleOption& option, const QWidget* widget)
{
  QImage image(resolveIconPath(name));
  if (image.isNull())
    image.load(QStringLiteral(":/Styles/OrbelStyle/") + name);
  if (image.colorCount() > 3) {
    QColor soft = softShadeColor(option, widget);
    soft.setAlpha(170);
    const QColor light = current(option, QPalette::Light);
    image.setColor(1, soft.rgba());
    image.setColor(2, mixColors(soft, light, 50).rgba());
    image.setColor(3, light.rgba());
  }
  return image;
}

void OrbelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
  const FakeDisabledGuard fakeDisabled(option, widget);
  const double s = scale();
  const int own = int(element) - int(PE_CustomBase);

  switch (int(element)) {
  case PE_FrameDefaultButton:
  case PE_FrameFocusRect:
  case PE_FrameTabBarBase:
  case PE_PanelMenuBar:
  case Orbel::Style::PE_FloatingDockFrame:
    return;
  default:
    break;
  }
  const bool drawnHere = (own >= 1 && own <= 5) || [element] {
    switch (element) {
    case PE_Frame: case PE_FrameDockWidget: case PE_FrameGroupBox: case PE_FrameLineEdit: case PE_FrameMenu:
    case PE_FrameStatusBarItem: case PE_FrameTabWidget: case PE_FrameWindow: case PE_PanelButtonCommand:
    case PE_PanelButtonTool: case PE_PanelLineEdit: case PE_IndicatorArrowDown: case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight: case PE_IndicatorArrowUp: case PE_IndicatorBranch:
    case PE_IndicatorButtonDropDown: case PE_IndicatorItemViewItemCheck: case PE_IndicatorCheckBox:
    case PE_IndicatorHeaderArrow: case PE_IndicatorMenuCheckMark: case PE_IndicatorRadioButton:
    case PE_IndicatorToolBarHandle: case PE_IndicatorToolBarSeparator: case PE_IndicatorItemViewItemDrop:
    case PE_PanelItemViewRow: case PE_PanelStatusBar:
      return true;
    default:
      return false;
    }
  }();
  if (!drawnHere) {
    QCommonStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  if (!option || !painter)
    return;

  const QRect rect = option->rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const int w = rect.width(), h = rect.height();
  const QStyle::State state = option->state;

  switch (int(element)) {
  case PE_Frame:
    if (const auto* frame = optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3)) {
      if (frame->lineWidth > 0)
        qDrawPlainRect(painter, rect, current(*option, QPalette::Midlight), qRound(frame->lineWidth * s), nullptr);
    }
    return;
  case PE_FrameDockWidget: {
    const PainterStateGuard guard(painter, false);
    painter->setPen(active(*option, QPalette::Midlight));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(corners(l + 1, t + 1, r - 2, b - 2));
    return;
  }
  case PE_FrameGroupBox:
    if (const auto* frame = optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3)) {
      if (frame->features & QStyleOptionFrame::Flat) {
        const PainterStateGuard guard(painter, false);
        painter->setPen(QPen(current(*option, QPalette::Midlight), qRound(frame->lineWidth * s), Qt::SolidLine,
                             Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(l, t, r, t);
      } else {
        drawPrimitive(PE_Frame, option, painter, widget);
      }
    }
    return;
  case PE_FrameLineEdit:
    if (optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3)) {
      const PainterStateGuard guard(painter, false);
      painter->setPen(active(*option, QPalette::Midlight));
      painter->setBrush(current(*option, QPalette::Base));
      painter->drawRect(corners(l, t, r - 1, b - 1));
    }
    return;
  case PE_FrameMenu: {
    const PainterStateGuard guard(painter, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(current(*option, QPalette::Dark));
    painter->drawRect(corners(l, t, r - 1, b - 1));
    painter->setPen(current(*option, QPalette::Light));
    painter->drawRect(corners(l + 1, t + 1, r - 2, b - 2));
    return;
  }
  case PE_FrameStatusBarItem: {
    const PainterStateGuard guard(painter, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(shadeColor(*option));
    painter->drawRect(corners(l, t, r - 1, b - 1));
    return;
  }
  case PE_FrameTabWidget:
    drawTabWidgetFrame(*option, painter, widget);
    return;
  case PE_FrameWindow:
    drawWindowFrame(*option, painter, widget);
    return;
  case PE_PanelButtonCommand:
    if (optionAs<QStyleOptionButton>(option, QStyleOption::SO_Button, 1)) {
      QColor fill = current(*option, QPalette::Button);
      if ((state & State_Enabled) && (state & State_MouseOver))
        fill = fill.lighter((state & (State_Sunken | State_On)) ? 120 : 110);
      const PainterStateGuard guard(painter, false);
      painter->setPen(active(*option, QPalette::Midlight));
      painter->setBrush(fill);
      painter->drawRect(corners(l, t, r - 1, b - 1));
    }
    return;
  case PE_PanelButtonTool:
  case PE_IndicatorButtonDropDown:
    if (element == PE_IndicatorButtonDropDown)
      drawPrimitive(PE_PanelButtonTool, option, painter, widget);
    else
      drawToolButtonPanel(*option, painter, widget);
    return;
  case PE_PanelLineEdit:
    if (const auto* frame = optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3)) {
      const QWidget* parent = widget ? widget->parentWidget() : nullptr;
      if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return;
      const int lw = frame->lineWidth;
      painter->fillRect(corners(l + lw, t + lw, r - lw, b - lw), current(*option, QPalette::Base));
      if (lw > 0)
        drawPrimitive(PE_FrameLineEdit, option, painter, widget);
    }
    return;
  case PE_IndicatorArrowDown:
  case PE_IndicatorArrowLeft:
  case PE_IndicatorArrowRight:
  case PE_IndicatorArrowUp:
    drawArrow(element, *option, painter, widget);
    return;
  case PE_IndicatorBranch:
    drawBranch(*option, painter);
    return;
  case PE_IndicatorItemViewItemCheck:
  case PE_IndicatorCheckBox:
  case PE_IndicatorRadioButton:
    drawIndicatorSkin(element, *option, painter);
    return;
  case PE_IndicatorHeaderArrow: {
    const PainterStateGuard guard(painter, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    QCommonStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  case PE_IndicatorMenuCheckMark:
    if (optionAs<QStyleOptionMenuItem>(option, QStyleOption::SO_MenuItem, 1))
      drawMenuCheckMark(*option, painter, widget);
    else
      QCommonStyle::drawPrimitive(element, option, painter, widget);
    return;
  case PE_IndicatorToolBarHandle:
    drawToolBarHandle(*option, painter, widget);
    return;
  case PE_IndicatorToolBarSeparator: {
    const PainterStateGuard guard(painter, false);
    const QColor soft = softShadeColor(*option, widget);
    const QColor base = current(*option, QPalette::Base);
    if (state & State_Horizontal) {
      painter->setPen(soft);
      painter->drawLine(l, t + 1, l, b - 2);
      painter->setPen(base);
      painter->drawLine(r, t + 1, r, b - 2);
    } else {
      painter->setPen(soft);
      painter->drawLine(l + 1, t, r - 2, t);
      painter->setPen(base);
      painter->drawLine(l + 1, b, r - 2, b);
    }
    return;
  }
  case PE_IndicatorItemViewItemDrop:
    if (w == 0 && h == 0)
      return;
    if (h == 0) {
      painter->drawLine(l, t, r, t);
    } else if (w == 0) {
      painter->drawLine(l, t, l, b);
    } else if (rect.isValid()) {
      const PainterStateGuard guard(painter, false);
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(corners(l, t, r - 1, b - 1));
    }
    return;
  case PE_PanelItemViewRow:
    if (const auto* item = optionAs<QStyleOptionViewItem>(option, QStyleOption::SO_ViewItem, 4)) {
      const QPalette::ColorGroup group = !(state & State_Enabled) ? QPalette::Disabled
                                         : (state & State_Active) ? QPalette::Active
                                                                  : QPalette::Inactive;
      if ((state & State_Selected) && proxy()->styleHint(SH_ItemView_ShowDecorationSelected, option, widget))
        painter->fillRect(rect, item->palette.brush(group, QPalette::Highlight));
      else if (item->features & QStyleOptionViewItem::Alternate)
        painter->fillRect(rect, item->palette.brush(group, QPalette::AlternateBase));
    }
    return;
  case PE_PanelStatusBar: {
    const QPalette application = QGuiApplication::palette();
    painter->fillRect(rect, application.color(QPalette::Window));
    const PainterStateGuard guard(painter, false);
    painter->setPen(application.color(QPalette::Midlight));
    painter->drawLine(l, t, r, t);
    return;
  }
  case Orbel::Style::PE_PresetItemBackground:
    if (optionAs<QStyleOptionViewItem>(option, QStyleOption::SO_ViewItem, 4))
      painter->fillRect(rect, option->palette.color((state & State_Enabled) ? QPalette::Active : QPalette::Disabled,
                                                    QPalette::Base));
    return;
  case Orbel::Style::PE_NewsItemPanel:
    if (optionAs<QStyleOptionFrame>(option, QStyleOption::SO_Frame, 3)) {
      const QColor colour = ownExtendedColor(NotificationsNewsItemBackgroundColor, QColor());
      const PainterStateGuard guard(painter, false);
      painter->setPen(colour);
      painter->setBrush(colour);
      painter->drawRect(corners(l, t, r, b));
    }
    return;
  case Orbel::Style::PE_ToolButtonOutline:
    if (optionAs<QStyleOptionToolButton>(option, QStyleOption::SO_ToolButton, 1)) {
      const PainterStateGuard guard(painter, false);
      painter->setBrush(Qt::NoBrush);
      painter->setPen(active(*option, QPalette::Midlight));
      painter->drawRect(corners(l, t, r - 1, b - 1));
    }
    return;
  case Orbel::Style::PE_ToolButtonHoverFill:
    if (optionAs<QStyleOptionToolButton>(option, QStyleOption::SO_ToolButton, 1)) {
      QColor fill = extendedColor(MenuItemHighlight, QColor());
      fill.setAlpha(128);
      painter->fillRect(rect, fill);
    }
    return;
  case Orbel::Style::PE_ToolButtonArrow:
    if (optionAs<QStyleOptionToolButton>(option, QStyleOption::SO_ToolButton, 1) &&
        option->version == ToolButtonArrowOption::Version) {
      const QPolygon& polygon = static_cast<const ToolButtonArrowOption*>(option)->polygon;
      const bool enabled = state & State_Enabled;
      const QColor colour = enabled ? extendedColor(IndicatorArrowBase, current(*option, QPalette::Dark))
                                    : extendedColor(IndicatorArrowDisabled,
                                                    current(*option, QPalette::HighlightedText));
      const PainterStateGuard guard(painter, false);
      painter->setPen(colour);
      painter->setBrush(colour);
      painter->drawPolygon(polygon, Qt::OddEvenFill);
      if (enabled && polygon.size() >= 2) {
        painter->setPen(extendedColor(IndicatorArrowShadow, current(*option, QPalette::Dark)));
        painter->drawLine(polygon.at(0), polygon.at(1));
      }
    }
    return;
  default:
    return;
  }
}

void OrbelStyle::drawTabWidgetFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
  const auto* frame = optionAs<QStyleOptionTabWidgetFrame>(&option, QStyleOption::SO_TabWidgetFrame, 2);
  if (!frame)
    return;
  const QTabBar::Shape tabShape = frame->shape;
  if (tabShape != QTabBar::TriangularNorth && tabShape != QTabBar::TriangularSouth &&
      tabShape != QTabBar::TriangularWest && tabShape != QTabBar::TriangularEast) {
    QCommonStyle::drawPrimitive(PE_FrameTabWidget, &option, painter, widget);
    return;
  }
  const PainterStateGuard guard(painter, true);
  QRect area = option.rect;
  if (widget) {
    const QMargins m = widget->contentsMargins();
    area.adjust(m.left(), m.top(), -m.right(), -m.bottom());
  }
  painter->fillRect(area, current(option, QPalette::Window));
  painter->setPen(ownExtendedColor(TabLineHighlight, current(option, QPalette::Dark)));
  painter->setBrush(Qt::NoBrush);
  if (tabShape == QTabBar::TriangularSouth)
    area.setBottom(area.bottom() - 1);
  else if (tabShape == QTabBar::TriangularWest)
    area.setLeft(area.left() + 1);
  else if (tabShape == QTabBar::TriangularEast)
    area.setRight(area.right() - 1);

  const QString shape = shapeOf(widget);
  if (shape == QLatin1String("BorderNone") || shape == QLatin1String("ScrollOver")) {
    switch (tabShape) {
    case QTabBar::TriangularNorth:
      painter->drawLine(area.topLeft(), area.topRight());
      break;
    case QTabBar::TriangularSouth:
      painter->drawLine(area.bottomLeft(), area.bottomRight());
      break;
    case QTabBar::TriangularWest:
      painter->drawLine(area.topLeft(), area.bottomLeft());
      break;
    default:
      painter->drawLine(area.topRight(), area.bottomRight());
      break;
    }
    return;
  }
  if (shape == QLatin1String("BorderOver") && tabShape == QTabBar::TriangularNorth) {
    // The side lines fall outside the clip, so only top and bottom show.
    painter->setClipRect(area, Qt::ReplaceClip);
    area.adjust(-1, 0, 1, 0);
  }
  painter->drawRect(corners(area.left(), area.top(), area.right() - 1, area.bottom() - 1));
}

void OrbelStyle::drawWindowFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
  const QRect rect = option.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const int titleHeight = proxy()->pixelMetric(PM_TitleBarHeight, &option, widget);
  QPalette palette = option.palette;
  const bool activeWindow = option.state & State_Active;
  if (!activeWindow)
    palette.setCurrentColorGroup(QPalette::Disabled);
  const QColor highlight = palette.color(QPalette::Highlight);
  const QColor window = palette.color(QPalette::Window);

  const PainterStateGuard guard(painter, false);
  painter->setPen(mixColors(highlight, Qt::black, 50));
  painter->drawLine(l + 1, b, r - 1, b);
  painter->drawLine(l, t + titleHeight, l, b - 1);
  painter->drawLine(r, t + titleHeight, r, b - 1);
  painter->drawPoint(l + 1, b - 1);
  painter->drawPoint(r - 1, b - 1);

  painter->setPen(mixColors(highlight, window, 55));
  painter->drawPoint(l + 2, b - 1);
  painter->drawPoint(l + 1, b - 2);
  painter->drawPoint(r - 2, b - 1);
  painter->drawPoint(r - 1, b - 2);

  painter->setPen(activeWindow ? mixColors(highlight, window, 50) : window.darker(120));
  painter->drawLine(l + 1, t + titleHeight, l + 1, b - 2);

  painter->setPen(activeWindow ? mixColors(highlight, window, 57) : window.darker(130));
  painter->drawLine(r - 1, t + titleHeight, r - 1, b - 2);
  painter->drawLine(l + 1, b - 1, r - 1, b - 1);
}

void OrbelStyle::drawToolButtonPanel(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
  const QRect rect = option.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const QStyle::State state = option.state;
  const QString shape = shapeOrParentShape(widget);
  const QColor highlight = ownExtendedColor(ToolButtonHighlight, current(option, QPalette::Dark));
  const QColor window = current(option, QPalette::Window);
  const int k = int(scale());

  const PainterStateGuard guard(painter, false);
  if (shape == QLatin1String("ToolButton") || shape == QLatin1String("None")) {
    const int percent = 100 - ((state & State_Sunken) ? 15 : 0) - ((state & State_On) ? 20 : 0) -
                        ((state & State_MouseOver) ? 10 : 0);
    painter->setPen(active(option, QPalette::Midlight));
    painter->setBrush(mixColors(window, highlight, percent));
    painter->drawRect(corners(l + k, t + k, r - k - 1, b - k - 1));
    return;
  }

  if (((state & State_Enabled) && (state & State_MouseOver)) || (state & State_On)) {
    painter->fillRect(rect, highlight);
    if (state & State_On) {
      QColor fill = mixColors(window, highlight, 85);
      fill.setAlphaF((state & State_Enabled) ? 0.5 : 1.0);
      painter->setPen(mixColors(window, highlight, 40));
      painter->setBrush(fill);
      painter->drawRect(corners(l + k, t + k, r - k - 1, b - k - 1));
    }
  } else {
    painter->fillRect(rect, window);
  }

  if (shape == QLatin1String("ToolType") || shape == QLatin1String("ToolBar") || (state & State_On) ||
      (state & State_AutoRaise))
    return;
  const int f = proxy()->pixelMetric(PM_DefaultFrameWidth, &option, widget);
  QPen pen(option.palette.color((state & State_Enabled) ? QPalette::Active : QPalette::Disabled, QPalette::Midlight));
  if (f >= 2) {
    pen.setWidth(f / 2);
    pen.setJoinStyle(Qt::MiterJoin);
  }
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(corners(l + f / 4, t + f / 4, r - (f / 2 + 1) / 2, b - (f / 2 + 1) / 2));
}

void OrbelStyle::drawArrow(PrimitiveElement element, const QStyleOption& option, QPainter* painter,
                           const QWidget* widget) const
{
  const QRect rect = option.rect;
  const int w = rect.width(), h = rect.height();
  if (w < 2 || h < 2)
    return;
  const int n = std::min(w, h);
  const QString shape = shapeOf(widget);
  const bool tool = shape == QLatin1String("ToolButton") || shape == QLatin1String("ToolType");
  const QString key = QString::asprintf("%s-%s-%d-%d-%d-%lld%d", "$orbel_ia", metaObject()->className(),
                                        int(option.state), int(element), n,
                                        static_cast<long long>(option.palette.cacheKey()), tool ? 1 : 0);
  QPixmap pixmap;
  if (!QPixmapCache::find(key, &pixmap)) {
    const int e = 2 * (n / 2);
    const int a = n / 5;
    const int m = n / 2;
    QImage image(e, e, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPolygon triangle;
    switch (element) {
    case PE_IndicatorArrowDown:
      if (tool)
        triangle << QPoint(a, e - a) << QPoint(e - a, a) << QPoint(e - a, e - a);
      else
        triangle << QPoint(a, m) << QPoint(m, e - a) << QPoint(e - a, m);
      break;
    case PE_IndicatorArrowLeft:
      triangle << QPoint(a, m) << QPoint(m, a) << QPoint(m, e - a);
      break;
    case PE_IndicatorArrowRight:
      triangle << QPoint(e - a, m) << QPoint(m, a) << QPoint(m, e - a);
      break;
    default:
      triangle << QPoint(a, m) << QPoint(m, a) << QPoint(e - a, m);
      break;
    }
    const QStyle::State state = option.state;
    const bool enabled = state & State_Enabled;
    const bool lit = state & (State_MouseOver | State_Selected);
    QColor colour = lit ? ownExtendedColor(IndicatorArrowHidhlight, current(option, QPalette::HighlightedText))
                        : ownExtendedColor(IndicatorArrowBase, current(option, QPalette::Dark));
    if (!enabled)
      colour = ownExtendedColor(IndicatorArrowDisabled, current(option, QPalette::HighlightedText));
    {
      QPainter imagePainter(&image);
      const QRect bounds = triangle.boundingRect();
      imagePainter.translate(m - 1 - (bounds.left() + bounds.right()) / 2,
                             m - 1 - (bounds.top() + bounds.bottom()) / 2);
      imagePainter.setPen(colour);
      imagePainter.setBrush(colour);
      imagePainter.drawPolygon(triangle, Qt::OddEvenFill);
      if (enabled && !lit && tool) {
        const QColor shadow = ownExtendedColor(IndicatorArrowShadow, current(option, QPalette::Dark));
        imagePainter.setPen(shadow);
        imagePainter.setBrush(shadow);
        imagePainter.drawLine(triangle.at(0), triangle.at(1));
      }
    }
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
  }
  painter->drawPixmap(rect.left() + (w - n) / 2, rect.top() + (h - n) / 2, pixmap);
}

void OrbelStyle::drawBranch(const QStyleOption& option, QPainter* painter) const
{
  const QRect rect = option.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const QStyle::State state = option.state;
  const QColor lineColour = mixColors(current(option, QPalette::Window), current(option, QPalette::Text), 50);
  const QBrush dots(lineColour, Qt::Dense4Pattern);
  const int cx = l + rect.width() / 2, cy = t + rect.height() / 2;

  if (state & State_Item) {
    if (option.direction == Qt::RightToLeft)
      painter->fillRect(corners(l, cy, cx - 1, cy), dots);
    else
      painter->fillRect(corners(cx, cy, r, cy), dots);
  }
  if (state & State_Sibling)
    painter->fillRect(corners(cx, cy, cx, b), dots);
  if (state & (State_Open | State_Children | State_Item | State_Sibling))
    painter->fillRect(corners(cx, t, cx, cy - 1), dots);
  if (state & State_Children) {
    const int qx = (l + r) / 2, qy = (t + b) / 2;
    const int d = int(3 * scale());
    const PainterStateGuard guard(painter, false);
    painter->setPen(lineColour);
    painter->setBrush(current(option, QPalette::Base));
    painter->drawRect(corners(qx - d, qy - d, qx + d + 1, qy + d + 1));
    const int g = (d + 1) / 2;
    painter->drawLine(qx + 1 - g, qy + 1, qx + 1 + g, qy + 1);
    if (!(state & State_Open))
      painter->drawLine(qx + 1, qy + 1 - g, qx + 1, qy + 1 + g);
  }
}

void OrbelStyle::drawIndicatorSkin(PrimitiveElement element, const QStyleOption& option, QPainter* painter) const
{
  const QStyle::State state = option.state;
  const bool radio = element == PE_IndicatorRadioButton;
  QByteArray name = radio ? "skin/radiobutton-" : "skin/checkbox-";
  if (!radio && (state & State_NoChange))
    name += "partial";
  else
    name += (state & State_On) ? "checked" : "normal";
  if (!(state & State_Enabled))
    name += "-disabled";
  else if (state & State_Sunken)
    name += "-clicked";
  else if (state & State_MouseOver)
    name += "-hovered";
  name += ".svg";
  QPixmap image;
  if (findPixmap(name.constData(), image))
    painter->drawPixmap(option.rect.topLeft(), image);
}

void OrbelStyle::drawMenuCheckMark(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
  const auto& item = static_cast<const QStyleOptionMenuItem&>(option);
  if (!item.checked)
    return;
  const QRect rect = option.rect;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  const int w = rect.width(), h = rect.height();
  const double s = scale();
  const QStyle::State state = option.state;

  if (qobject_cast<const QComboBox*>(widget) || item.checkType == QStyleOptionMenuItem::Exclusive) {
    const PainterStateGuard guard(painter, true);
    painter->setBrush(current(option, (state & State_MouseOver) ? QPalette::HighlightedText : QPalette::ButtonText));
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const int d = int(2 * s);
    const int cx = (l + r) / 2 + 1, cy = (t + b) / 2 + 1;
    painter->drawEllipse(corners(cx - d, cy - d, cx + d - 1, cy + d - 1));
    return;
  }

  const int n = std::min(int(7 * s), w);
  const int x0 = l + (w - n) / 2 + 1;
  const int y0 = int(t + (h - n) / 2 + 3 * s);
  const int length = int(2 * s);
  std::vector<QLineF> strokes;
  strokes.reserve(std::size_t(std::max(n, 0)));
  for (int i = 0; i < n / 2; ++i)
    strokes.emplace_back(x0 + i, y0 + i, x0 + i, y0 + i + length);
  for (int j = 0; j < n - n / 2; ++j) {
    const int x = x0 + n / 2 + j, y = y0 + n / 2 - 2 - j;
    strokes.emplace_back(x, y, x, y + length);
  }
  const PainterStateGuard guard(painter, false);
  painter->setPen(current(option, (state & State_On) ? QPalette::HighlightedText : QPalette::Text));
  painter->drawLines(strokes.data(), int(strokes.size()));
}

void OrbelStyle::drawToolBarHandle(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
  const QRect rect = option.rect;
  const int w = rect.width(), h = rect.height();
  if (w <= 0 || h <= 0)
    return;
  QPixmap grip(w, h);
  grip.fill(Qt::transparent);
  {
    QPainter gripPainter(&grip);
    const QPalette::ColorRole background = widget ? widget->backgroundRole() : QPalette::Window;
    gripPainter.fillRect(QRect(0, 0, w, h), option.palette.brush(background));

    const QImage image = recolouredGrip(QStringLiteral("skin/toolbar-handle.png"), option, widget);
    if (!image.isNull()) {
      const int offset = shapeOf(widget) == QLatin1String("ToolBar") ? 1 : 3;
      if (option.state & State_Horizontal) {
        const int count = h / image.height();
        const int start = (h - count * image.height()) / 2;
        for (int i = 0; i < count; ++i)
          gripPainter.drawImage(offset, start + i * image.height(), image);
      } else {
        const int count = w / image.width();
        const int start = (w - count * image.width()) / 2;
        for (int i = 0; i < count; ++i)
          gripPainter.drawImage(start + i * image.width(), offset, image);
      }
    }
  }
  painter->drawPixmap(rect.topLeft(), grip);
}

} // namespace Orbel::Style
