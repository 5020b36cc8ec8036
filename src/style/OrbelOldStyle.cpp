#include "style/OrbelOldStyle.h"

#include "style/StyleResources.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSlider>
#include <QStyleOption>

namespace Orbel::Style {

namespace {

const char* const kSliderHandle = "skin/slider_brush.png";

} // namespace

OrbelOldStyle::OrbelOldStyle()
{
  ensureStyleResources();
  setObjectName(QStringLiteral("OrbelOldStyle"));
  setProperty("ResourcePath", QStringLiteral(":/OldStyle/"));
}

OrbelOldStyle::~OrbelOldStyle() = default;

QString OrbelOldStyle::resourcePath() const
{
  return property("ResourcePath").toString();
}

bool OrbelOldStyle::findPixmap(const char* name, QPixmap& pixmap) const
{
  const QString key = QString::fromUtf8(name ? name : "");
  if (QPixmapCache::find(key, &pixmap))
    return true;
  QPixmap loaded;
  if (!loaded.load(resourcePath() + key))
    return false;
  QPixmapCache::insert(key, loaded);
  pixmap = loaded;
  return true;
}

void OrbelOldStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const
{
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_Slider || !slider) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QRect groove = proxy()->subControlRect(control, option, SC_SliderGroove, widget);
  const QRect handle = proxy()->subControlRect(control, option, SC_SliderHandle, widget);
  const bool horizontal = slider->orientation == Qt::Horizontal;
  QPixmap image;
  if ((slider->subControls & SC_SliderGroove) && groove.isValid() && horizontal) {
    if (findPixmap("skin/slider_blue_brush.png", image))
      painter->drawPixmap(QRect(groove.left(), groove.top(), handle.left() - groove.left(), groove.height()), image);
    // The grey part runs from the handle to the groove's right end.
    if (findPixmap("skin/slider_grey_brush.png", image))
      painter->drawPixmap(QRect(handle.left(), handle.top(), groove.right() - handle.left() + 1, groove.height()),
                          image);
    if (findPixmap("skin/slider_left_brush.png", image))
      painter->drawPixmap(groove.topLeft(), image);
    if (findPixmap("skin/slider_right_brush.png", image))
      painter->drawPixmap(QPoint(groove.right() - 1, groove.top()), image);
  }
  if ((slider->subControls & SC_SliderTickmarks) && slider->tickPosition != QSlider::NoTicks) {
    QStyleOptionSlider ticks = *slider;
    ticks.subControls = SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &ticks, painter, widget);
  }
  if ((slider->subControls & SC_SliderHandle) && handle.isValid() && horizontal &&
      findPixmap(kSliderHandle, image))
    painter->drawPixmap(handle.topLeft(), image);
}

QStyle::SubControl OrbelOldStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                        const QPoint& point, const QWidget* widget) const
{
  return QProxyStyle::hitTestComplexControl(control, option, point, widget);
}

QRect OrbelOldStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                    const QWidget* widget) const
{
  return QProxyStyle::subControlRect(control, option, subControl, widget);
}

int OrbelOldStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
  // Read from the folder each time, not through the cache.
  const auto imageSize = [this](const char* name) { return QPixmap(resourcePath() + QLatin1String(name)).size(); };
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  int value;
  switch (metric) {
  case PM_SliderThickness:
    value = imageSize(kSliderHandle).height();
    break;
  case PM_SliderControlThickness:
    value = imageSize("skin/slider_grey_brush.png").height();
    break;
  case PM_SliderLength:
    value = imageSize(kSliderHandle).width();
    break;
  case PM_SliderTickmarkOffset:
    value = slider ? QProxyStyle::pixelMetric(metric, option, widget) : 0;
    break;
  case PM_SliderSpaceAvailable:
    if (!slider) {
      value = 0;
      break;
    }
    value = (slider->orientation == Qt::Horizontal ? slider->rect.width() : slider->rect.height()) -
            imageSize(kSliderHandle).width();
    break;
  default:
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  return value == -1 ? QProxyStyle::pixelMetric(metric, option, widget) : value;
}

QSize OrbelOldStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                      const QWidget* widget) const
{
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (type != CT_Slider || !slider)
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
  const int tick = proxy()->pixelMetric(PM_SliderTickmarkOffset, option, widget);
  int thickness = proxy()->pixelMetric(PM_SliderThickness, option, widget);
  if (slider->tickPosition & QSlider::TicksBelow)
    thickness += tick;
  if (slider->tickPosition & QSlider::TicksAbove)
    thickness += tick;
  return slider->orientation == Qt::Horizontal ? QSize(contentsSize.width(), thickness)
                                                : QSize(thickness, contentsSize.height());
}

int OrbelOldStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
  if (hint == SH_Slider_AbsoluteSetButtons)
    return int(Qt::LeftButton);
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace Orbel::Style
