// The measuring side of the skinned style: design lengths times the
// interface scale (truncated), a few sizes from the style's images, and
// variants by the widget's "orbelShape".

#include "style/OrbelStyle.h"

#include "style/DrawingSupport.h"
#include "style/WidgetStyleOptions.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace Orbel::Style {

namespace {

using Drawing::shapeOf;

bool isRoundedTab(QTabBar::Shape shape)
{
  return shape == QTabBar::RoundedNorth || shape == QTabBar::RoundedSouth || shape == QTabBar::RoundedWest ||
         shape == QTabBar::RoundedEast;
}

const QStyleOptionTab* tabOption(const QStyleOption* option)
{
  const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
  return tab && tab->version >= 3 ? tab : nullptr;
}

// The own metrics PM_CustomBase + 1 .. + 28 that do not depend on the option.
const int kOwnMetrics[] = {20, 0, 0, 0, 0, 0, 0, 2, 1, 2, 1, 65, 65, 35,
                           36, 133, 12, 16, 50, 71, 64, 71, 64, 54, 22, 20, 82, 0};

// The rectangles SE_CustomBase + 1 .. + 10: position and side in design
// units; a negative side is an unscaled width and height.
struct OwnRect
{
  double x, y, side;
  int width, height;
};
const OwnRect kOwnRects[] = {{2, 3, 39, 0, 0}, {21, 23, 38, 0, 0}, {1, 48, 9, 0, 0}, {7, 53, 8, 0, 0},
                             {42, 1, -1, 25, 22}, {2, 2, 19, 0, 0}, {16, 16, 18, 0, 0}, {1, 24, 7, 0, 0},
                             {5, 28, 6, 0, 0}, {24, 0, -1, 14, 14}};

} // namespace

int OrbelStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
  const double s = m_scale;
  const auto S = [s](double value) { return int(value * s); };
  switch (int(metric)) {
  case PM_ButtonMargin:
  case PM_SliderControlThickness:
  case PM_DockWidgetSeparatorExtent:
    return S(6);
  case PM_ButtonDefaultIndicator:
  case PM_ButtonShiftHorizontal:
  case PM_ButtonShiftVertical:
  case PM_MenuHMargin:
  case PM_MenuVMargin:
  case PM_MenuBarHMargin:
  case PM_TabBarTabShiftVertical:
  case PM_ToolBarItemMargin:
    return 0;
  case PM_MenuButtonIndicator:
  case PM_TabBarIconSize:
    return S(12);
  case PM_DefaultFrameWidth:
    return qobject_cast<const QMenu*>(widget) ? S(1) : S(2);
  case PM_SpinBoxFrameWidth:
  case PM_SplitterWidth:
  case PM_MenuBarPanelWidth:
  case PM_ToolBarItemSpacing:
    return S(1);
  case PM_MaximumDragDistance:
  case PM_LayoutHorizontalSpacing:
  case PM_LayoutVerticalSpacing:
    return -1;
  case PM_ScrollBarExtent: {
    const QString shape = shapeOf(widget);
    const int c = shape == QLatin1String("ScrollMini") ? 6 : shape == QLatin1String("ScrollMidi") ? 10 : 14;
    return S(c) | 1;
  }
  case PM_ScrollBarSliderMin:
    return S(18) | 1;
  case PM_SliderThickness:
    return proxy()->pixelMetric(PM_SliderControlThickness, option, widget) + 2 * int(s);
  case PM_SliderLength:
    return S(26);
  case PM_SliderTickmarkOffset: {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    return slider && slider->tickPosition != QSlider::NoTicks ? S(12) : 0;
  }
  case PM_SliderSpaceAvailable: {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
      return 0;
    const int length = slider->orientation == Qt::Horizontal ? slider->rect.width() : slider->rect.height();
    return length - proxy()->pixelMetric(PM_SliderLength, option, widget);
  }
  case PM_DockWidgetHandleExtent:
    return S(20);
  case PM_DockWidgetFrameWidth:
    return 1;
  case PM_TabBarTabOverlap:
    if (const QStyleOptionTab* tab = tabOption(option))
      return isRoundedTab(tab->shape) ? S(2) : S(1);
    return S(3);
  case PM_TabBarTabHSpace: {
    const QStyleOptionTab* tab = tabOption(option);
    return tab && tab->text.isEmpty() ? S(6) : S(24);
  }
  case PM_TabBarTabVSpace:
    if (const QStyleOptionTab* tab = tabOption(option))
      return isRoundedTab(tab->shape) ? S(6) : S(7);
    return S(2);
  case PM_TabBarBaseOverlap:
  case PM_DockWidgetTitleMargin:
    return 2;
  case PM_ProgressBarChunkWidth:
  case PM_MenuPanelWidth:
  case PM_MenuBarVMargin:
    return S(2);
  case PM_TitleBarHeight: {
    const int spacing =
        widget ? widget->fontMetrics().lineSpacing() : option ? option->fontMetrics.lineSpacing() : 30;
    return S(std::max(spacing, 30));
  }
  case PM_MenuBarItemSpacing:
  case PM_HeaderMargin:
  case PM_ToolBarSeparatorExtent:
    return S(3);
  case PM_IndicatorWidth:
  case PM_IndicatorHeight:
  case PM_ExclusiveIndicatorWidth:
  case PM_ExclusiveIndicatorHeight: {
    const bool check = metric == PM_IndicatorWidth || metric == PM_IndicatorHeight;
    QPixmap image;
    if (!findPixmap(check ? "skin/checkbox-normal.svg" : "skin/radiobutton-normal.svg", image))
      return 0;
    return metric == PM_IndicatorWidth || metric == PM_ExclusiveIndicatorWidth ? image.width() : image.height();
  }
  case PM_MdiSubWindowFrameWidth:
    return S(4);
  case PM_TabBarScrollButtonWidth:
    return S(16);
  case PM_ToolBarFrameWidth:
    return shapeOf(widget) == QLatin1String("TopBar") ? 0 : S(2);
  case PM_ToolBarHandleExtent:
    return S(9);
  case PM_ToolBarExtensionExtent:
    return S(11);
  case PM_ToolBarIconSize:
    return S(29);
  case PM_SmallIconSize: {
    if (!widget)
      break;
    const QString shape = shapeOf(widget);
    if (shape == QLatin1String("ToolType") || shape == QLatin1String("ToolButton"))
      return S(29);
    return S(shape == QLatin1String("IconMenu") ? 21 : 16);
  }
  case PM_SizeGripSize: {
    QPixmap image;
    const int height = findPixmap("skin/statusbar-resizeico.png", image) ? image.height() : 0;
    const int size = S(height - 5);
    if (size == -1)
      break;
    return size;
  }
  case PM_MessageBoxIconSize:
    return S(32);
  case PM_LayoutLeftMargin:
  case PM_LayoutTopMargin:
  case PM_LayoutRightMargin:
  case PM_LayoutBottomMargin: {
    const bool window =
        option ? (option->state & State_Window) != 0 : widget ? (widget->windowFlags() & Qt::Window) != 0 : false;
    return window ? 11 : 9;
  }
  default: {
    const int n = int(metric) - int(PM_CustomBase);
    if (n >= 4 && n <= 7) {
      // A line dock's margins: 1 at the two ends of its line. Its option
      // carries the plain complex type, so the asking widget says what the
      // option is.
      if (!widget || !widget->inherits("Orbel::GUI::LineDock") ||
          !qstyleoption_cast<const QStyleOptionComplex*>(option))
        break;
      const auto* line = static_cast<const Orbel::GUI::LineDockStyleOption*>(option);
      const bool horizontal = line->orientation == 1;
      return (n == 4 || n == 6) == horizontal ? S(1) : 0;
    }
    if (n >= 1 && n <= 28)
      return S(kOwnMetrics[n - 1]);
    break;
  }
  }
  return QCommonStyle::pixelMetric(metric, option, widget);
}

int OrbelStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
  switch (hint) {
  case SH_ScrollBar_MiddleClickAbsolutePosition:
  case SH_Slider_SnapToValue:
  case SH_PrintDialog_RightAlignButtons:
  case SH_FontDialog_SelectAssociatedText:
  case SH_Menu_AllowActiveAndDisabled:
  case SH_MenuBar_AltKeyNavigation:
  case SH_ComboBox_ListMouseTracking:
  case SH_Menu_MouseTracking:
  case SH_MenuBar_MouseTracking:
  case SH_ItemView_ChangeHighlightOnFocus:
  case SH_TitleBar_NoBorder:
  case SH_Slider_StopMouseOverSlider:
  case SH_ToolBox_SelectedPageTitleBold:
  case SH_TitleBar_AutoRaise:
  case SH_ItemView_ShowDecorationSelected:
  case SH_ItemView_ArrowKeysNavigateIntoChildren:
  case SH_Slider_AbsoluteSetButtons:
  case SH_Slider_PageSetButtons:
  case SH_FormLayoutFieldGrowthPolicy:
    return 1;
  case SH_MainWindow_SpaceBelowMenuBar:
  case SH_DialogButtonBox_ButtonsHaveIcons:
  case SH_FormLayoutWrapPolicy:
    return 0;
  case SH_DialogButtonLayout:
  case SH_FormLayoutLabelAlignment:
    return 2;
  case SH_FormLayoutFormAlignment:
    return int(Qt::AlignLeft | Qt::AlignTop);
  case SH_MessageBox_TextInteractionFlags:
    return int(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
  case SH_ToolButton_PopupDelay:
    return 400;
  case SH_ComboBox_Popup: {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    return combo && !combo->editable ? 1 : 0;
  }
  case SH_WindowFrame_Mask: {
    auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData);
    if (!mask)
      return 1;
    if (!option)
      break;
    if (option->type >= QStyleOption::SO_Complex) {
      mask->region = QRegion();
      return 1;
    }
    // The corners cut: two pixels of the top row and one below at each top
    // corner, the corner pixel itself at the bottom.
    const QRect r = option->rect;
    QRegion region(r);
    for (const QRect& cut : {QRect(r.left(), r.top(), 2, 1), QRect(r.left(), r.top() + 1, 1, 1),
                             QRect(r.right() - 1, r.top(), 2, 1), QRect(r.right(), r.top() + 1, 1, 1),
                             QRect(r.left(), r.bottom(), 1, 1), QRect(r.right(), r.bottom(), 1, 1)})
      region -= cut;
    mask->region = region;
    return 1;
  }
  default:
    break;
  }
  return QCommonStyle::styleHint(hint, option, widget, returnData);
}

QSize OrbelStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                   const QWidget* widget) const
{
  const double s = m_scale;
  const auto S = [s](double value) { return int(value * s); };
  const QSize base = QCommonStyle::sizeFromContents(type, option, contentsSize, widget);
  switch (type) {
  case CT_PushButton: {
    const QString shape = shapeOf(widget);
    double width = contentsSize.width();
    const auto* push = qobject_cast<const QPushButton*>(widget);
    if (push && !push->text().isEmpty())
      width += 10 * s;
    int w = int(width);
    w += shape == QLatin1String("PushLeft") ? S(1) : S(10);
    w += shape == QLatin1String("PushRight") ? S(1) : S(10);
    return QSize(std::max(w, S(50)), S(18) | 1);
  }
  case CT_ToolButton: {
    const QString shape = shapeOf(widget);
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (!button || (shape != QLatin1String("None") && shape != QLatin1String("ToolType") &&
                    shape != QLatin1String("ToolButton") && shape != QLatin1String("AboutButton")))
      break;
    if (button->icon().isNull() && !button->text().isEmpty())
      break;
    QSize size = button->icon().isNull() ? QSize(-1, -1) : button->icon().actualSize(QSize(512, 512));
    if (size.width() < 0 || size.height() < 0)
      size = button->iconSize();
    const auto* tool = qobject_cast<const QToolButton*>(widget);
    if (tool && tool->popupMode() == QToolButton::MenuButtonPopup)
      size.rwidth() += proxy()->pixelMetric(PM_MenuButtonIndicator, option, widget);
    return size;
  }
  case CT_ComboBox:
    return QSize(base.width(), S(19) | 1);
  case CT_Splitter: {
    const int width = proxy()->pixelMetric(PM_SplitterWidth, option, widget);
    const int side = width >= 4 ? width : 3;
    return QSize(side, side);
  }
  case CT_ProgressBar: {
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (!bar || bar->version < 2)
      break;
    const int thickness = int(18 * s + 1);
    return bar->orientation == Qt::Horizontal ? QSize(base.width(), thickness) : QSize(thickness, base.height());
  }
  case CT_MenuBarItem:
    if (base.width() > 0 && base.height() > 0)
      return QSize(base.width() + int(4 * (3 * s)), base.height() + int(2 * (3 * s)));
    break;
  case CT_Slider: {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
      break;
    const int tick = proxy()->pixelMetric(PM_SliderTickmarkOffset, option, widget);
    int thickness = proxy()->pixelMetric(PM_SliderThickness, option, widget);
    if (slider->tickPosition & QSlider::TicksBelow)
      thickness += tick;
    if (slider->tickPosition & QSlider::TicksAbove)
      thickness += tick;
    return slider->orientation == Qt::Horizontal ? QSize(base.width(), thickness) : QSize(thickness, base.height());
  }
  case CT_ScrollBar: {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar)
      break;
    const int extent = proxy()->pixelMetric(PM_ScrollBarExtent, option, widget);
    const int length = 2 * extent + proxy()->pixelMetric(PM_ScrollBarSliderMin, option, widget);
    return bar->orientation == Qt::Horizontal ? QSize(length, extent) : QSize(extent, length);
  }
  case CT_MenuItem: {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
      break;
    const QFontMetrics metrics(item->font);
    const int smallIcon = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
    int height;
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
      height = item->text.isEmpty() ? 2 : metrics.lineSpacing();
    } else {
      height = metrics.height() + S(6);
      if (!item->icon.isNull())
        height = std::max(height, item->icon.actualSize(QSize(smallIcon, smallIcon)).height() + 2 * S(2));
    }
    int width = contentsSize.width();
    if (item->text.contains(QLatin1Char('\t')))
      width = int(width + 12 * s);
    if (item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
      QFont bold = item->font;
      bold.setWeight(75);
      width += QFontMetrics(bold).horizontalAdvance(item->text) - metrics.horizontalAdvance(item->text);
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
      width += (height - 4) / 2 + 8;
    const QString shape = shapeOf(widget);
    if (shape == QLatin1String("ToolType") || shape == QLatin1String("ToolButton") ||
        shape == QLatin1String("IconMenu"))
      width += std::max(item->maxIconWidth - S(4), smallIcon);
    else
      width += std::max(item->maxIconWidth, S(14));
    if (!item->text.isEmpty())
      width = int(width + 6 * s);
    return QSize(width, height);
  }
  case CT_SpinBox: {
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (!spin)
      break;
    // The width at which the edit field holds "1000" with a pixel to spare
    // either side, found from two trial layouts.
    const int t = option->fontMetrics.horizontalAdvance(QStringLiteral("1000"));
    const int bh = S(18) | 1;
    QStyleOptionSpinBox trial = *spin;
    trial.version = 1;
    trial.rect = QRect(spin->rect.topLeft(), QSize(t + 37, bh + 6));
    const QRect field0 = proxy()->subControlRect(CC_SpinBox, &trial, SC_SpinBoxEditField, widget);
    const int e0 = field0.width();
    trial.rect.setSize(QSize(2 * t + 39 - e0, 2 * bh + 6 - field0.height()));
    const int e1 = proxy()->subControlRect(CC_SpinBox, &trial, SC_SpinBoxEditField, widget).width();
    const int frame = spin->frame ? proxy()->pixelMetric(PM_SpinBoxFrameWidth, option, widget) : 0;
    const int width = std::max((t + 37 - e0) + 2 * (t + 2) - e1, contentsSize.width() + bh + 2 * frame);
    return QSize(width, bh);
  }
  case CT_HeaderSection:
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
      QStyleOptionHeader withoutIcon = *header;
      withoutIcon.icon = QIcon();
      return QCommonStyle::sizeFromContents(type, &withoutIcon, contentsSize, widget);
    }
    break;
  case CT_SizeGrip: {
    QPixmap image;
    if (findPixmap("skin/statusbar-resizeico.png", image))
      return QSize(image.width(), image.height() - 5);
    return QSize(0, -5);
  }
  default:
    break;
  }
  return base;
}

QRect OrbelStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
  if (!option)
    return QCommonStyle::subElementRect(element, option, widget);
  const auto visual = [option](const QRect& rect) { return visualRect(option->direction, option->rect, rect); };
  switch (int(element)) {
  case SE_RadioButtonIndicator: {
    const QRect base = QCommonStyle::subElementRect(element, option, widget);
    return base.adjusted(0, 0, 1, 1);
  }
  case SE_ProgressBarGroove:
  case SE_ProgressBarContents:
  case SE_ProgressBarLabel:
    return option->rect;
  case SE_HeaderLabel:
    return visual(QCommonStyle::subElementRect(element, option, widget).adjusted(1, 0, -1, 0));
  case SE_TabWidgetTabContents: {
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (!frame || frame->version < 2)
      return QRect();
    const QRect pane = QCommonStyle::subElementRect(SE_TabWidgetTabPane, option, widget);
    if (frame->lineWidth <= 0)
      return pane;
    if (shapeOf(widget) == QLatin1String("ScrollOver"))
      return pane.adjusted(0, 1, 0, 0);
    return pane.adjusted(2, 2, -2, -2);
  }
  case SE_GroupBoxLayoutItem:
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
      QRect rect = box->rect;
      if (box->subControls & (SC_GroupBoxCheckBox | SC_GroupBoxLabel))
        rect.setTop(rect.top() + 2);
      return visual(rect);
    }
    break;
  case SE_ToolBarHandle: {
    if (qstyleoption_cast<const QStyleOptionToolBar*>(option))
      break;
    // The tool palette's own option: the handle along its leading edge,
    // inside the widget's contents margins.
    const QMargins m = widget ? widget->contentsMargins() : QMargins();
    const int e = proxy()->pixelMetric(PM_ToolBarHandleExtent, option, widget);
    const QRect r = option->rect;
    if (option->state & State_Horizontal)
      return QRect(QPoint(m.left(), m.top()), QPoint(m.left() + e - 1, m.top() + r.height() - 1 - m.bottom()));
    return QRect(QPoint(m.left(), m.top()), QPoint(m.left() + r.width() - 1 - m.right(), m.top() + e - 1));
  }
  case SE_TabBarTabText:
    if (const QStyleOptionTab* tab = tabOption(option)) {
      QRect text;
      tabLayout(this, tab, widget, &text, nullptr);
      return text;
    }
    break;
  case SE_TabBarTabLeftButton:
  case SE_TabBarTabRightButton: {
    const QStyleOptionTab* tab = tabOption(option);
    if (!tab)
      break;
    const bool left = element == SE_TabBarTabLeftButton;
    const QSize size = left ? tab->leftButtonSize : tab->rightButtonSize;
    int v = proxy()->pixelMetric(PM_TabBarTabShiftVertical, option, widget);
    int hs = proxy()->pixelMetric(PM_TabBarTabShiftHorizontal, option, widget);
    const bool south = tab->shape == QTabBar::RoundedSouth || tab->shape == QTabBar::TriangularSouth;
    const bool west = tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::TriangularWest;
    const bool east = tab->shape == QTabBar::RoundedEast || tab->shape == QTabBar::TriangularEast;
    if (south)
      v = -v;
    if (west || east) {
      const int oldHs = hs;
      hs = -v;
      v = -oldHs;
      if (west)
        hs = -hs;
    }
    if (tab->state & State_Selected)
      hs = v = 0;
    const QRect r = tab->rect;
    const int midHeight = int(std::ceil((r.height() + v - size.height()) / 2.0));
    const int midWidth = (r.width() + hs - size.width()) / 2;
    const int pad = int(4 * m_scale);
    if (!west && !east) {
      const QPoint at = left ? QPoint(r.left() + pad, midHeight) : QPoint(r.right() - pad - size.width(), midHeight);
      return visual(QRect(at, size));
    }
    const bool atBottom = west ? left : !left;
    const int y = atBottom ? r.bottom() + 1 - pad - size.height() : r.top() + pad;
    return QRect(QPoint(midWidth, y), size);
  }
  default: {
    const int n = int(element) - int(SE_CustomBase);
    if (n < 1 || n > 10)
      break;
    if (option->type < QStyleOption::SO_Complex)
      return QRect();
    // The application's current style's scale: the same as ours while we
    // are installed.
    const OrbelStyle* current = installedOrbelStyle();
    const double s = current ? current->scale() : 1.0;
    const OwnRect& r = kOwnRects[n - 1];
    const QSize size = r.side < 0 ? QSize(r.width, r.height) : QSize(int(r.side * s), int(r.side * s));
    return visual(QRect(option->rect.topLeft() + QPoint(int(r.x * s), int(r.y * s)), size));
  }
  }
  return QCommonStyle::subElementRect(element, option, widget);
}

QRect OrbelStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                 const QWidget* widget) const
{
  const double s = m_scale;
  switch (control) {
  case CC_SpinBox:
    if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
      const int bw = int(18 * s) | 1;
      const bool noButtons = spin->buttonSymbols == QAbstractSpinBox::NoButtons;
      const int fw = spin->frame ? proxy()->pixelMetric(PM_SpinBoxFrameWidth, option, widget) : 1;
      const QRect r = option->rect;
      const int hh = r.height() / 2;
      switch (subControl) {
      case SC_SpinBoxUp:
        return noButtons ? QRect() : QRect(QPoint(r.right() - bw + 1, r.top()), QPoint(r.right(), r.top() + hh - 1));
      case SC_SpinBoxDown:
        return noButtons ? QRect() : QRect(QPoint(r.right() - bw + 1, r.top() + hh), QPoint(r.right(), r.bottom()));
      case SC_SpinBoxEditField:
        return visualRect(option->direction, r, r.adjusted(fw, fw, -(noButtons ? fw : bw), -fw));
      default:
        return visualRect(option->direction, r, r);
      }
    }
    break;
  case CC_ComboBox:
    if (qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      const int aw = int(19 * s) | 1;
      const QRect r = option->rect;
      if (subControl == SC_ComboBoxArrow)
        return visualRect(option->direction, r, QRect(QPoint(r.right() - aw + 1, r.top()), r.bottomRight()));
      if (subControl == SC_ComboBoxEditField) {
        const int fw = proxy()->pixelMetric(PM_DefaultFrameWidth, nullptr, widget);
        return visualRect(option->direction, r, r.adjusted(fw, fw, -(aw + fw), -fw));
      }
    }
    break;
  case CC_ScrollBar:
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
      const QRect r = option->rect;
      const bool horizontal = bar->orientation == Qt::Horizontal;
      const int e = proxy()->pixelMetric(PM_ScrollBarExtent, option, widget);
      const int sliderMin = proxy()->pixelMetric(PM_ScrollBarSliderMin, option, widget);
      const int length = horizontal ? r.width() : r.height();
      const int maxlen = length - 2 * e;
      const int sliderLength = scrollSliderLength(*bar, maxlen, sliderMin);
      const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                maxlen - sliderLength, bar->upsideDown) +
                        e;
      const bool over = shapeOf(widget) == QLatin1String("ScrollOver");
      const bool enabled = bar->state & State_Enabled;
      const int middle = enabled ? start + sliderLength / 2 : length / 2;
      // Along the bar from a to b (offsets from its start, inclusive).
      const auto along = [&](int a, int b) {
        return horizontal ? QRect(QPoint(r.left() + a, r.top()), QPoint(r.left() + b, r.bottom()))
                          : QRect(QPoint(r.left(), r.top() + a), QPoint(r.right(), r.top() + b));
      };
      QRect result;
      switch (subControl) {
      case SC_ScrollBarSubLine:
        result = along(0, e - 1);
        break;
      case SC_ScrollBarAddLine:
        result = along(length - e - (over ? 1 : 0), length - 1);
        break;
      case SC_ScrollBarSubPage:
        result = along(e, middle - 1);
        break;
      case SC_ScrollBarAddPage:
        result = along(middle, length - 1 - e - (over ? 1 : 0));
        break;
      case SC_ScrollBarSlider:
        if (enabled)
          result = along(start, start + sliderLength - 1);
        break;
      case SC_ScrollBarGroove:
        result = along(e, length - 1 - e);
        break;
      default:
        result = QCommonStyle::subControlRect(control, option, subControl, widget);
        break;
      }
      return result.isValid() ? visualRect(option->direction, r, result) : result;
    }
    break;
  case CC_Slider:
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
      const int tk = proxy()->pixelMetric(PM_SliderTickmarkOffset, option, widget);
      const int ct = proxy()->pixelMetric(PM_SliderControlThickness, option, widget);
      const int th = proxy()->pixelMetric(PM_SliderThickness, option, widget);
      const int half = (th - ct) / 2;
      const bool horizontal = slider->orientation == Qt::Horizontal;
      const QRect r = option->rect;
      const QSize contents = proxy()->sizeFromContents(CT_Slider, option, r.size(), widget);
      QPoint origin = r.topLeft();
      if (horizontal && r.height() - contents.height() >= 2)
        origin.ry() += (r.height() - contents.height()) / 2;
      if (!horizontal && r.width() - contents.width() >= 2)
        origin.rx() += (r.width() - contents.width()) / 2;
      if (subControl == SC_SliderGroove) {
        const int g = tk != 0 ? tk : half;
        return horizontal ? QRect(QPoint(origin.x(), origin.y() + g), QPoint(r.right(), origin.y() + g + ct - 1))
                          : QRect(QPoint(origin.x() + g, origin.y()), QPoint(origin.x() + g + ct - 1, r.bottom()));
      }
      if (subControl == SC_SliderHandle) {
        const int p = sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderPosition,
                                              proxy()->pixelMetric(PM_SliderSpaceAvailable, option, widget),
                                              slider->upsideDown);
        const int length = proxy()->pixelMetric(PM_SliderLength, option, widget);
        const int k = tk > 0 ? tk - half : tk;
        return horizontal ? QRect(origin.x() + p, origin.y() + k, length, th)
                          : QRect(origin.x() + k, origin.y() + p, th, length);
      }
    }
    break;
  case CC_GroupBox:
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
      const QRect r = option->rect;
      const bool hasCheck = box->subControls & SC_GroupBoxCheckBox;
      const bool titled = !box->text.isEmpty() || hasCheck;
      switch (subControl) {
      case SC_GroupBoxFrame: {
        int top = 0;
        if (titled) {
          const int align = proxy()->styleHint(SH_GroupBox_TextLabelVerticalAlignment, option, widget);
          const int height = option->fontMetrics.height();
          top = (align & Qt::AlignVCenter) ? height / 2 : (align & Qt::AlignTop) ? height : 0;
        }
        QRect frame = r;
        frame.setTop(top);
        return frame;
      }
      case SC_GroupBoxContents: {
        const int fh = titled ? option->fontMetrics.height() : 0;
        const bool flat = (box->features & QStyleOptionFrame::Flat) || (widget && widget->inherits("Q3GroupBox"));
        const int fw = flat ? 0 : proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
        return QRect(QPoint(r.left() + fw, fh + fw), QPoint(r.right() - fw, r.bottom() - fw));
      }
      case SC_GroupBoxCheckBox:
      case SC_GroupBoxLabel: {
        QFont font = widget ? widget->font() : QApplication::font();
        font.setWeight(75);
        const QFontMetrics metrics(font);
        const int fh = metrics.height();
        const int pad = int(8 * s);
        const QRect area(QPoint(r.left() + pad, r.top()), QPoint(r.right() - pad, r.top() + fh - 1));
        const int iw = proxy()->pixelMetric(PM_IndicatorWidth, option, widget);
        const int extra = hasCheck ? iw + proxy()->pixelMetric(PM_CheckBoxLabelSpacing, option, widget) - 1 : 0;
        const int textWidth = metrics.size(Qt::TextShowMnemonic, box->text + QLatin1Char(' ')).width();
        const QRect content =
            alignedRect(option->direction, box->textAlignment, QSize(textWidth + extra, fh), area);
        if (!hasCheck)
          return content;
        const bool rtl = option->direction == Qt::RightToLeft;
        if (subControl == SC_GroupBoxCheckBox) {
          const int ih = proxy()->pixelMetric(PM_IndicatorHeight, option, widget);
          const int x = rtl ? content.right() - iw + 1 : content.left();
          return QRect(x, content.top() + (fh - ih) / 2, iw, ih);
        }
        return rtl ? QRect(QPoint(content.left(), content.top()), QPoint(content.right() - extra, content.bottom()))
                   : QRect(QPoint(content.left() + extra - 2, content.top()),
                           QPoint(content.right() - 2, content.bottom()));
      }
      default:
        break;
      }
    }
    break;
  default:
    break;
  }
  return QCommonStyle::subControlRect(control, option, subControl, widget);
}

int OrbelStyle::scrollSliderLength(const QStyleOptionSlider& bar, int maxlen, int sliderMin)
{
  if (bar.maximum == bar.minimum)
    return maxlen;
  const unsigned range = unsigned(bar.maximum - bar.minimum);
  int length = int(unsigned(bar.pageStep) * unsigned(maxlen) / (range + unsigned(bar.pageStep)));
  if (range >= (1u << 30))
    length = sliderMin;
  return std::min(std::max(length, sliderMin), maxlen);
}

QStyle::SubControl OrbelStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                     const QPoint& point, const QWidget* widget) const
{
  if (control == CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option)) {
    if (proxy()->subControlRect(control, option, SC_ScrollBarSlider, widget).contains(point))
      return SC_ScrollBarSlider;
  } else if (control == CC_Slider && qstyleoption_cast<const QStyleOptionSlider*>(option)) {
    const QRect handle = proxy()->subControlRect(control, option, SC_SliderHandle, widget);
    if (handle.isValid() && handle.contains(point))
      return SC_SliderHandle;
    const QRect groove = proxy()->subControlRect(control, option, SC_SliderGroove, widget);
    if (groove.isValid() && groove.contains(point))
      return SC_SliderGroove;
  }
  return QCommonStyle::hitTestComplexControl(control, option, point, widget);
}

} // namespace Orbel::Style
