#include "gui/ColorSliderNew.h"

#include "style/StyleElements.h"
#include "style/StyleScale.h"

#include <QEvent>
#include <QPainter>

namespace Orbel::GUI {

ColorSliderNew::ColorSliderNew(QWidget* parent) : GeneralSlider(parent)
{
  handleHalf = ownHandleHalf();
}

int ColorSliderNew::ownHandleHalf()
{
  return int(Style::scale() * 5);
}

bool ColorSliderNew::event(QEvent* event)
{
  // The handle's size follows the interface scale, not the style's metric.
  if (event->type() == QEvent::StyleChange) {
    handleHalf = ownHandleHalf();
    update();
  }
  return QSlider::event(event);
}

void ColorSliderNew::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  Style::ColorSliderStyleOption option;
  option.initFrom(this);
  option.position = value();
  option.margin = handleHalf;
  option.grooveBrush = grooveBrush;
  style()->drawComplexControl(QStyle::ComplexControl(Style::CC_ColorSlider), &option, &painter, this);
}

} // namespace Orbel::GUI
