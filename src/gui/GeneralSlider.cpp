#include "gui/GeneralSlider.h"

#include "gui/ScreenColor.h"
#include "style/StyleElements.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace Orbel::GUI {

GeneralSlider::GeneralSlider(QWidget* parent) : QSlider(parent)
{
  handleHalf = handleHalfFromStyle();
  setAttribute(Qt::WA_MouseTracking);
  setTracking(false);
  connect(this, SIGNAL(valueChanged(int)), this, SLOT(OnValueChanged(int)));
}

int GeneralSlider::handleHalfFromStyle() const
{
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->pixelMetric(QStyle::PM_SliderLength, &option, this) / 2;
}

int GeneralSlider::extent() const
{
  return orientation() == Qt::Horizontal ? width() : height();
}

int GeneralSlider::trackLength() const
{
  return extent() - 2 * handleHalf;
}

int GeneralSlider::valueAtPixel(double position) const
{
  const int p = qRound(position);
  const int last = extent() - 1 - 2 * handleHalf;
  // A track of one position (or none) holds only the minimum.
  if (last <= 0)
    return minimum();
  const long long product = (long long)(p - handleHalf) * ((long long)maximum() - minimum());
  const double v = minimum() + product / double(last);
  // Clamped before it becomes an int, as setValue would clamp it anyway.
  return int(std::clamp(v, double(minimum()), double(maximum())));
}

void GeneralSlider::setValueAt(const QPoint& position)
{
  setValue(valueAtPixel(orientation() == Qt::Horizontal ? position.x() : position.y()));
}

void GeneralSlider::setColors(const QColor* given, int count)
{
  colors.assign(given, given + std::max(0, count));
  if (const CMM::cProcessing::ptr_t conversion = screenColorConversion(this))
    for (QColor& c : colors)
      c.setRgb(convertForScreen(*conversion, c.rgb()));
  updateGradient();
  update();
}

void GeneralSlider::updateGradient()
{
  if (colors.empty()) {
    grooveBrush = QBrush(Qt::transparent, Qt::SolidPattern);
    return;
  }
  // The gradient ends at the last value, not at the last track pixel.
  const int h = handleHalf, last = extent() - 1 - 2 * h;
  QLinearGradient gradient = orientation() == Qt::Horizontal ? QLinearGradient(h, 0, last, 0)
                                                             : QLinearGradient(0, h, 0, last);
  const size_t n = colors.size();
  if (n == 1) {
    gradient.setColorAt(0, colors[0]);
    gradient.setColorAt(1, colors[0]);
  } else {
    for (size_t i = 0; i < n; ++i)
      gradient.setColorAt(double(i) / double(n - 1), colors[i]);
  }
  grooveBrush = QBrush(gradient);
}

void GeneralSlider::OnValueChanged(int)
{
  if (!pressed)
    emit finalizedValue(value());
}

void GeneralSlider::OnReleasedValue()
{
  if (!pressed)
    emit finalizedValue(value());
}

bool GeneralSlider::event(QEvent* event)
{
  if (event->type() == QEvent::StyleChange) {
    handleHalf = handleHalfFromStyle();
    update();
  }
  return QSlider::event(event);
}

void GeneralSlider::resizeEvent(QResizeEvent* event)
{
  QSlider::resizeEvent(event);
  // The shape decides, whatever orientation the owner set.
  setOrientation(width() < height() ? Qt::Vertical : Qt::Horizontal);
  const bool was = blockSignals(true);
  setRange(0, extent() - 1 - 2 * handleHalf);
  blockSignals(was);
  emit rangeChanged(minimum(), maximum());
  updateGradient();
}

void GeneralSlider::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed = true;
  hovered = false;
  setValueAt(event->pos());
  update();
}

void GeneralSlider::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  if (!pressed)
    return;
  setValueAt(event->pos());
  pressed = false;
  hovered = true;
  emit finalizedValue(value());
  update();
}

void GeneralSlider::mouseMoveEvent(QMouseEvent* event)
{
  if (pressed) {
    if (event->buttons() & Qt::LeftButton) {
      setValueAt(event->pos());
      if (hasTracking())
        emit finalizedValue(value());
      update();
    } else {
      // The release went elsewhere: end the drag here.
      QMouseEvent release(QEvent::MouseButtonRelease, event->localPos(), event->windowPos(), event->screenPos(),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      mouseReleaseEvent(&release);
    }
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  const bool over = handle.contains(event->pos());
  if (over != hovered) {
    hovered = over;
    update();
  }
}

void GeneralSlider::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  Style::SkinnedSliderStyleOption option;
  initStyleOption(&option);
  option.grooveBrush = grooveBrush;
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  if (tickPosition() != QSlider::NoTicks)
    option.subControls |= QStyle::SC_SliderTickmarks;
  option.activeSubControls = pressed || hovered ? QStyle::SC_SliderHandle : QStyle::SC_None;
  if (pressed)
    option.state |= QStyle::State_Sunken;
  style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

} // namespace Orbel::GUI
