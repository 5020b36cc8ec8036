#include "gui/SkinnedSlider.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <climits>
#include <cmath>

namespace Orbel::GUI {

namespace {

int saturated(double x)
{
  if (std::isnan(x))
    return 0;
  if (x >= double(INT_MAX))
    return INT_MAX;
  if (x <= double(INT_MIN))
    return INT_MIN;
  return int(x);
}

} // namespace

// In double until the end, so that no step leaves int on the way.
int roundHalfUp(double x)
{
  if (x >= 0)
    return saturated(std::trunc(x + 0.5));
  const double below = std::trunc(x - 1);
  return saturated(below + std::trunc(x - below + 0.5));
}

SkinnedSlider::SkinnedSlider(QWidget* parent) : QSlider(parent) {}

void SkinnedSlider::setDoubleRange(double minimum, double maximum)
{
  m_doubleMinimum = minimum;
  m_doubleMaximum = maximum;
}

double SkinnedSlider::doubleValue() const
{
  if (!hasDoubleRange())
    return 0.0;
  return doubleFromPosition(value());
}

double SkinnedSlider::doubleFromPosition(int position) const
{
  if (maximum() == minimum() || !hasDoubleRange())
    return position;
  return (double(position) - minimum()) * (m_doubleMaximum - m_doubleMinimum) / (double(maximum()) - minimum()) +
         m_doubleMinimum;
}

int SkinnedSlider::positionFromDouble(double x) const
{
  // The minimum is added in double: a value far outside the range (a
  // damaged setting) saturates instead of overflowing int.
  if (maximum() != minimum() && hasDoubleRange())
    return roundHalfUp(double(minimum()) + (x - m_doubleMinimum) * (double(maximum()) - minimum()) /
                                               (m_doubleMaximum - m_doubleMinimum));
  return roundHalfUp(x);
}

void SkinnedSlider::setValue(int position)
{
  if (position == value())
    return;
  QAbstractSlider::setValue(position);
  if (hasDoubleRange())
    emit valueDoubleChanged(doubleValue());
}

void SkinnedSlider::setDoubleValue(double x)
{
  if (!hasDoubleRange())
    return;
  const int position = positionFromDouble(x);
  if (position == value())
    return;
  QAbstractSlider::setValue(position);
  emit valueDoubleChanged(doubleValue());
}

void SkinnedSlider::sliderChange(SliderChange change)
{
  QAbstractSlider::sliderChange(change);
  if (change != SliderRangeChange)
    emit valueDoubleChanged(doubleValue());
}

} // namespace Orbel::GUI

OrbelSlider::OrbelSlider(QWidget* parent) : SkinnedSlider(parent)
{
  calcTimer.setInterval(500);
  calcTimer.setSingleShot(true);
  connect(&calcTimer, &QTimer::timeout, this, &OrbelSlider::calculateNowSignal);
}

void OrbelSlider::mousePressEvent(QMouseEvent* event)
{
  QSlider::mousePressEvent(event);
  if (event->button() == Qt::LeftButton)
    leftPressed = true;
}

void OrbelSlider::mouseReleaseEvent(QMouseEvent* event)
{
  QSlider::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && leftPressed) {
    leftPressed = false;
    emit calculateNowSignal();
  }
}

void OrbelSlider::mouseMoveEvent(QMouseEvent* event)
{
  QSlider::mouseMoveEvent(event);
  // The release went to another widget: end the drag here.
  if (!(event->buttons() & Qt::LeftButton) && leftPressed) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(event->localPos().toPoint()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    mouseReleaseEvent(&release);
  }
}

void OrbelSlider::wheelEvent(QWheelEvent* event)
{
  QAbstractSlider::wheelEvent(event);
  calcTimer.start();
}
