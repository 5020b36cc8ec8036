#include "style/ModernStyle.h"

#include "style/DrawingSupport.h"
#include "style/StyleDrawing.h"
#include "style/StyleIcons.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSpinBox>
#include <QSplitterHandle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace Orbel::Style {

namespace {

bool boolProperty(const QWidget* widget, const char* name)
{
  return widget && widget->property(name).toBool();
}

using Drawing::shapeOf;

// Rounds half away from zero.
int roundAway(double value)
{
  return int(std::lround(value));
}

bool isModernHoverClass(const QWidget* widget)
{
  return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
         qobject_cast<const QSplitterHandle*>(widget) || qobject_cast<const QTabBar*>(widget) ||
         qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QSlider*>(widget) ||
         qobject_cast<const QSizeGrip*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
         qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QToolButton*>(widget) ||
         qobject_cast<const QTreeView*>(widget) || qobject_cast<const QListView*>(widget);
}

// The classes whose text the modern look sets bold.
bool isBoldClass(const QWidget* widget, bool withViews)
{
  if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
      qobject_cast<const QPushButton*>(widget) || qobject_cast<const QTabBar*>(widget))
    return true;
  return withViews && (qobject_cast<const QTreeView*>(widget) || qobject_cast<const QListView*>(widget));
}

void setFontWeight(QWidget* widget, int weight)
{
  QFont font = widget->font();
  font.setWeight(weight);
  widget->setFont(font);
}

// The inner box of the program's own spin-box wrappers, found by class name
// so this library does not depend on the widget library.
QAbstractSpinBox* innerSpinBox(QWidget* widget)
{
  if (!widget->inherits("OrbelSpinBox") && !widget->inherits("OrbelSpinBoxDbl"))
    return nullptr;
  return widget->findChild<QAbstractSpinBox*>(QString(), Qt::FindDirectChildrenOnly);
}

bool isPlainSpinBox(const QWidget* widget)
{
  return qobject_cast<const QSpinBox*>(widget) || qobject_cast<const QDoubleSpinBox*>(widget);
}

QString currentModernStyleName()
{
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !QApplication::style())
    return QString();
  return QApplication::style()->objectName();
}

const QStyleOptionTab* tabOption(const QStyleOption* option)
{
  const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
  return tab && tab->version >= 3 ? tab : nullptr;
}

bool isRoundedTab(QTabBar::Shape shape)
{
  return shape == QTabBar::RoundedNorth || shape == QTabBar::RoundedSouth || shape == QTabBar::RoundedWest ||
         shape == QTabBar::RoundedEast;
}

// The own metrics PM_CustomBase + 1 .. + 28 that are fixed pixel counts;
// 19 and 27 are worked out in pixelMetric.
const int kOwnMetrics[] = {20, 2, 2, 0, 0, 0, 0, 1, 1, 1, 3, 65, 65, 35,
                           36, 233, 14, 22, 0, 64, 64, 70, 70, 62, 23, 20, 0, 5};

} // namespace

ModernStyle::ModernStyle()
{
  setObjectName(QStringLiteral("ModernStyle"));
  setProperty("ResourcePath", QStringLiteral(":/Styles/ModernStyle/"));
}

bool isModernStyle()
{
  return qobject_cast<ModernStyle*>(installedOrbelStyle()) != nullptr;
}

ModernGray::ModernGray()
{
  setObjectName(QStringLiteral("ModernGray"));
  setProperty("ResourcePath", QStringLiteral(":/Styles/ModernGray/"));
}

void ModernStyle::polish(QWidget* widget)
{
  if (!widget)
    return;
  polishShapeAndIcon(widget);

  if (isModernHoverClass(widget))
    widget->setAttribute(Qt::WA_Hover);
  if (isBoldClass(widget, true))
    setFontWeight(widget, 75);
  if (boolProperty(widget, "unBoldFont"))
    setFontWeight(widget, 50);

  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
  if (QAbstractSpinBox* inner = innerSpinBox(widget))
    inner->setAlignment(centred);
  if (isPlainSpinBox(widget))
    static_cast<QAbstractSpinBox*>(widget)->setAlignment(centred);
  if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    box->setFlat(true);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

  // The combo boxes' arrows, cached once for the drawing.
  const QString folder = QStringLiteral(":/Styles/") + currentModernStyleName() + QStringLiteral("/components/");
  for (const char* state : {"checked", "normal", "disabled"}) {
    const QString path = folder + QStringLiteral("arrow_down-") + QLatin1String(state) + QStringLiteral(".svg");
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap) && loadPixmapScaled(pixmap, path))
      QPixmapCache::insert(path, pixmap);
  }

  polishCommon(widget);
}

void ModernStyle::unpolish(QWidget* widget)
{
  if (!widget)
    return;
  OrbelStyle::unpolish(widget);
  if (isBoldClass(widget, false))
    setFontWeight(widget, 50);
  if (QAbstractSpinBox* inner = innerSpinBox(widget))
    inner->setAlignment(Qt::AlignLeft);
  if (isPlainSpinBox(widget))
    static_cast<QAbstractSpinBox*>(widget)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    box->setFlat(false);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
}

int ModernStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
  const double s = scale();
  const auto S = [s](double value) { return int(value * s); };
  switch (int(metric)) {
  case PM_SpinBoxFrameWidth:
  case PM_TabBarBaseOverlap:
    return 2;
  case PM_ScrollBarExtent: {
    const QString shape = shapeOf(widget);
    const bool narrow = shape == QLatin1String("ScrollMini") || shape == QLatin1String("ScrollMidi");
    return S(narrow ? 6 : 8) + 4;
  }
  case PM_ScrollBarSliderMin:
    return S(25) | 1;
  case PM_SliderThickness:
    return S(15);
  case PM_SliderControlThickness:
  case PM_SliderLength:
    return S(13);
  case PM_SliderTickmarkOffset:
  case PM_TabBarTabShiftVertical:
  case PM_ToolBarItemMargin:
    return 0;
  case PM_SliderSpaceAvailable: {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
      return 0;
    const int length = slider->orientation == Qt::Horizontal ? slider->rect.width() : slider->rect.height();
    return length - proxy()->pixelMetric(PM_SliderLength, option, widget);
  }
  case PM_DockWidgetSeparatorExtent:
  case PM_ToolBarHandleExtent:
    return 6;
  case PM_DockWidgetHandleExtent:
    return 20;
  case PM_DockWidgetFrameWidth:
  case PM_SplitterWidth:
  case PM_ToolBarItemSpacing:
    return 1;
  case PM_TabBarTabOverlap:
    if (const QStyleOptionTab* tab = tabOption(option))
      return isRoundedTab(tab->shape) ? 2 : 1;
    return 3;
  case PM_TabBarTabHSpace:
    return 24;
  case PM_TabBarTabVSpace:
    if (const QStyleOptionTab* tab = tabOption(option))
      return isRoundedTab(tab->shape) ? S(12) : S(6);
    return -1;
  case PM_TitleBarHeight: {
    const int spacing =
        widget ? widget->fontMetrics().lineSpacing() : option ? option->fontMetrics.lineSpacing() : 30;
    return std::max(spacing, 30);
  }
  case PM_HeaderMargin:
  case PM_ToolBarSeparatorExtent:
    return 3;
  case PM_TabBarTabShiftHorizontal:
  case PM_TabBarIconSize:
    return 12;
  case PM_ToolBarFrameWidth:
    return shapeOf(widget) == QLatin1String("TopBar") ? 0 : 1;
  case PM_ToolBarExtensionExtent:
    return 11;
  case PM_ToolBarIconSize:
    return 29;
  case PM_CheckBoxLabelSpacing:
    return 8;
  case PM_SizeGripSize: {
    QPixmap image;
    return (findPixmap("skin/statusbar-resizeico.png", image) ? image.height() : 0) - 5;
  }
  default: {
    const int n = int(metric) - int(PM_CustomBase);
    if (n == 19)
      return S(40);
    if (n == 27) {
      const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
      return bar && bar->version >= 2 ? roundAway(bar->rect.width() / 4.0) : 82;
    }
    if (n >= 1 && n <= 28)
      return kOwnMetrics[n - 1];
    break;
  }
  }
  return OrbelStyle::pixelMetric(metric, option, widget);
}

int ModernStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
  if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
    return 1;
  if (hint == SH_WindowFrame_Mask) {
    auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData);
    if (mask && option && option->type >= QStyleOption::SO_Complex)
      mask->region = cutCornerRegion(option->rect);
    return 1;
  }
  return OrbelStyle::styleHint(hint, option, widget, returnData);
}

QSize ModernStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                    const QWidget* widget) const
{
  const double s = scale();
  const auto S = [s](double value) { return int(value * s); };
  switch (type) {
  case CT_PushButton: {
    const QSize skinned = OrbelStyle::sizeFromContents(type, option, contentsSize, widget);
    return QSize(std::max(skinned.width(), S(76)), S(24) | 1);
  }
  case CT_ComboBox: {
    if (!qstyleoption_cast<const QStyleOptionComboBox*>(option))
      break;
    const QSize base = QCommonStyle::sizeFromContents(type, option, contentsSize, widget);
    // The label's field (SC_ComboBoxEditField) leaves out the frame at the
    // left and the arrow at the right, and the label sits inset in it (one
    // pixel each side of a centred text, five before a left-aligned one): a
    // box at this size shows its longest item whole at every scale.
    // The box measures its items by their glyphs' bounding boxes; the label
    // elides by their advance, which a bold text exceeds by a few pixels.
    int advanceSlack = 0;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      const QFontMetricsF metrics(combo->font());
      const QFontMetrics rounded(combo->font());
      for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        const int slack = int(std::ceil(metrics.horizontalAdvance(text))) - rounded.boundingRect(text).width();
        advanceSlack = std::max(advanceSlack, slack);
      }
    }
    const int frame = proxy()->pixelMetric(PM_DefaultFrameWidth, nullptr, widget);
    const int inset = boolProperty(widget, "leftTextAlign") ? 5 : 2;
    const int labelled = contentsSize.width() + advanceSlack + frame + roundAway(16 * s) + inset;
    int width = std::max(base.width(), labelled);
    if (boolProperty(widget, "fixedWidthTwinCombo"))
      width = int(width + 20 * s);
    return QSize(width, S(23) | 1);
  }
  case CT_MenuItem: {
    QSize size = OrbelStyle::sizeFromContents(type, option, contentsSize, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item && item->menuItemType == QStyleOptionMenuItem::Separator)
      size.setHeight(item->text.isEmpty() ? 3 : QFontMetrics(item->font).lineSpacing() + 1);
    return size;
  }
  case CT_ScrollBar: {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar)
      break;
    const int extent = proxy()->pixelMetric(PM_ScrollBarExtent, option, widget);
    const int length = proxy()->pixelMetric(PM_ScrollBarSliderMin, option, widget);
    if (bar->orientation == Qt::Horizontal)
      return QSize(length, extent - (boolProperty(widget, "noDownBorder") ? 1 : 0));
    const int sides = (boolProperty(widget, "noScrollLeftBorder") ? 1 : 0) +
                      (boolProperty(widget, "noScrollRightBorder") ? 1 : 0);
    return QSize(extent - sides, length);
  }
  case CT_SpinBox: {
    if (!qstyleoption_cast<const QStyleOptionSpinBox*>(option))
      break;
    const QSize base = QCommonStyle::sizeFromContents(type, option, contentsSize, widget);
    return QSize(std::max(base.width(), roundAway(62 * s)), S(23) | 1);
  }
  case CT_HeaderSection:
    return QSize(QCommonStyle::sizeFromContents(type, option, contentsSize, widget).width(), S(16));
  default:
    break;
  }
  return OrbelStyle::sizeFromContents(type, option, contentsSize, widget);
}

QRect ModernStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
  if (!option)
    return OrbelStyle::subElementRect(element, option, widget);
  const auto visual = [option](const QRect& rect) { return visualRect(option->direction, option->rect, rect); };
  switch (int(element)) {
  case SE_HeaderLabel: {
    QRect rect = QCommonStyle::subElementRect(element, option, widget).adjusted(1, 0, -1, 0);
    if (widget && boolProperty(widget->parentWidget(), "noDownBorder"))
      rect.setTop(rect.top() - 4);
    return visual(rect);
  }
  case SE_TabWidgetTabContents: {
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (!frame || frame->version < 2)
      return QRect();
    const QRect pane = QCommonStyle::subElementRect(SE_TabWidgetTabPane, option, widget);
    if (frame->lineWidth <= 0)
      return pane;
    if (shapeOf(widget) == QLatin1String("ScrollOver"))
      return pane.adjusted(0, 1, 0, 0);
    const int side = boolProperty(widget, "rawDialogTabs") ? 0 : 2;
    return pane.adjusted(side, 2, -side, -2);
  }
  case SE_TabBarTabText:
    if (const QStyleOptionTab* tab = tabOption(option)) {
      QRect text;
      tabLayout(this, tab, widget, &text, nullptr);
      return text;
    }
    break;
  case SE_ToolBarHandle: {
    if (qstyleoption_cast<const QStyleOptionToolBar*>(option))
      return QCommonStyle::subElementRect(element, option, widget);
    const int e = proxy()->pixelMetric(PM_ToolBarHandleExtent, option, widget);
    const QRect r = option->rect;
    if (option->state & State_Horizontal)
      return visual(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.left() + e - 1, r.bottom() - 1)));
    return visual(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.top() + e - 1)));
  }
  default:
    if (int(element) == int(SE_CustomBase) + 10 && option->type >= QStyleOption::SO_Complex) {
      const OrbelStyle* current = installedOrbelStyle();
      const double s = current ? current->scale() : 1.0;
      return visual(QRect(option->rect.topLeft() + QPoint(int(23 * s), 0), QSize(14, 14)));
    }
    break;
  }
  return OrbelStyle::subElementRect(element, option, widget);
}

QRect ModernStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const
{
  const double s = scale();
  switch (control) {
  case CC_SpinBox:
    if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
      const int fw = spin->frame ? proxy()->pixelMetric(PM_SpinBoxFrameWidth, option, widget) : 1;
      const QRect r = option->rect;
      const auto visual = [&](const QRect& rect) { return visualRect(option->direction, r, rect); };
      if (boolProperty(widget, "SpinBoxDownArrow")) {
        const int d = int(16 * s);
        switch (subControl) {
        case SC_SpinBoxUp:
          return QRect();
        case SC_SpinBoxDown:
          return visual(QRect(r.right() - r.left() - d - fw + 2, fw - 2, r.height(), r.height()));
        case SC_SpinBoxEditField:
          return visual(
              QRect(QPoint(r.left() + fw + 6, r.top() + fw - 2), QPoint(r.right() - d - fw, r.bottom() - fw)));
        default:
          return visual(r);
        }
      }
      if (subControl == SC_SpinBoxEditField)
        return visual(QRect(QPoint(r.left() + fw, r.top() + fw - 2), QPoint(r.right() - fw, r.bottom() - fw)));
      return visual(r);
    }
    break;
  case CC_ComboBox:
    if (qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      const QRect r = option->rect;
      const int arrow = roundAway(16 * s);
      switch (subControl) {
      case SC_ComboBoxArrow: {
        const int inset = roundAway(s);
        return visualRect(option->direction, r,
                          QRect(QPoint(r.right() - arrow, r.top() + inset), QPoint(r.right() - 1, r.bottom() - inset)));
      }
      case SC_ComboBoxEditField: {
        const int f = proxy()->pixelMetric(PM_DefaultFrameWidth, nullptr, widget);
        return visualRect(option->direction, r,
                          QRect(QPoint(r.left() + f, r.top() + f), QPoint(r.right() - arrow, r.bottom() - f)));
      }
      case SC_ComboBoxFrame:
        return r;
      default:
        return QCommonStyle::subControlRect(control, option, subControl, widget);
      }
    }
    break;
  case CC_ScrollBar:
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
      const QRect r = option->rect;
      const bool horizontal = bar->orientation == Qt::Horizontal;
      const int length = horizontal ? r.width() : r.height();
      const int sliderMin = proxy()->pixelMetric(PM_ScrollBarSliderMin, option, widget);
      const int sliderLength = scrollSliderLength(*bar, length, sliderMin);
      const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                length - sliderLength, bar->upsideDown);
      QRect result;
      switch (subControl) {
      case SC_ScrollBarAddLine:
      case SC_ScrollBarSubLine:
        break;
      case SC_ScrollBarSlider:
        if (!(bar->state & State_Enabled))
          break;
        result = horizontal ? QRect(QPoint(r.left() + start, r.top() + 1),
                                    QPoint(r.left() + start + sliderLength - 1, r.bottom() - 1))
                            : QRect(QPoint(r.left() + 1, r.top() + start),
                                    QPoint(r.right() - 1, r.top() + start + sliderLength - 1));
        break;
      case SC_ScrollBarGroove:
        result = r;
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
      const int ct = proxy()->pixelMetric(PM_SliderControlThickness, option, widget);
      const int th = proxy()->pixelMetric(PM_SliderThickness, option, widget);
      const bool horizontal = slider->orientation == Qt::Horizontal;
      const QRect r = option->rect;
      if (subControl == SC_SliderGroove)
        return horizontal ? QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.top() + th - 1))
                          : QRect(QPoint(r.left(), r.top()), QPoint(r.left() + th - 1, r.bottom()));
      if (subControl == SC_SliderHandle) {
        const int p = sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderPosition,
                                              proxy()->pixelMetric(PM_SliderSpaceAvailable, option, widget),
                                              slider->upsideDown);
        const int half = (th - ct) / 2;
        return horizontal ? QRect(r.left() + p, r.top() + half, ct, ct) : QRect(r.left() + half, r.top() + p, ct, ct);
      }
      return QCommonStyle::subControlRect(control, option, subControl, widget);
    }
    break;
  default:
    break;
  }
  return OrbelStyle::subControlRect(control, option, subControl, widget);
}

void ModernStyle::drawLightenedPixmap(QPainter* painter, const QString& path, int factor, double cx,
                                      double cy) const
{
  QPixmap pixmap;
  if (!QPixmapCache::find(path, &pixmap)) {
    if (!loadPixmapScaled(pixmap, path))
      return;
    QPixmapCache::insert(path, pixmap);
  }
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      line[x] = QColor::fromRgba(line[x]).lighter(factor).rgba();
  }
  painter->drawImage(QPoint(roundAway(cx - image.width() / 2.0), roundAway(cy - image.height() / 2.0)), image);
}

void ModernStyle::drawFocusRing(const QStyleOptionComplex* option, QPainter* painter) const
{
  if (!option || !(option->state & State_HasFocus))
    return;
  const PainterStateGuard guard(painter, false);
  const double opacity = painter->opacity();
  const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
  painter->setOpacity(0.7);
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(QPen(ownExtendedColor(OnKeyBoardFocusColor, QColor()), 2));
  painter->setBrush(Qt::NoBrush);
  const QRectF ring(option->rect.left() + 1, option->rect.top() + 1, option->rect.width() - 2,
                    option->rect.height() - 2);
  const double radius = scaled(4);
  painter->drawRoundedRect(ring, radius, radius);
  painter->setOpacity(opacity);
  painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

void ModernStyle::drawHalfDiscHandle(QPainter* painter, const QRect& rect, bool leftHalf) const
{
  painter->setPen(ownExtendedColor(SliderHandleFrameColor, QColor()));
  painter->setBrush(ownExtendedColor(SliderHandleColor, QColor()));
  painter->setRenderHint(QPainter::Antialiasing, true);
  QPainterPath path(QRectF(rect).center());
  path.arcTo(QRectF(rect), 90, leftHalf ? 180 : -180);
  path.closeSubpath();
  painter->fillPath(path, painter->brush());
  painter->drawPath(path);
  painter->setRenderHint(QPainter::Antialiasing, false);
}

QRegion ModernStyle::cutCornerRegion(const QRect& rect) const
{
  if (!rect.isValid())
    return QRegion();
  const int f = roundAway(8 * scale());
  const int w = rect.width();
  const int h = rect.height();
  const QPolygon octagon({QPoint(0, f), QPoint(f, 0), QPoint(w - f, 0), QPoint(w, f), QPoint(w, h - f),
                          QPoint(w - f, h), QPoint(f, h), QPoint(0, h - f), QPoint(0, f)});
  return QRegion(octagon, Qt::OddEvenFill);
}

} // namespace Orbel::Style
