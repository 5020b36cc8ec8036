#include "gui/SliderAndSpinBox.h"

#include "gui/ColorSliderNew.h"
#include "gui/OrbelSpinBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Orbel::GUI {

namespace {

// Adds 0.5 and truncates toward zero, saturating at the ends of int.
int addHalfAndTruncate(double x)
{
  return int(std::clamp(x + 0.5, double(INT_MIN), double(INT_MAX)));
}

} // namespace

SliderAndSpinBox::SliderAndSpinBox(QWidget* parent) : QWidget(parent)
{
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(2);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  setMinimumSize(0, 0);

  m_label = new QLabel(QStringLiteral("Z"), this);
  m_label->setFixedWidth(9);
  outer->addWidget(m_label);

  auto* holder = new QHBoxLayout();
  holder->setContentsMargins(0, 7, 0, 0);
  m_slider = new ColorSliderNew(this);
  m_slider->setOrientation(Qt::Horizontal);
  m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_slider->setFixedHeight(16);
  m_slider->setMouseTracking(true);
  m_slider->setTracking(false);
  holder->addWidget(m_slider);
  outer->addLayout(holder);

  m_spinBox = new OrbelSpinBox(this);
  m_spinBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  m_spinBox->setFixedHeight(22);
  m_spinBox->setFixedWidth(40);
  outer->addWidget(m_spinBox);
  outer->invalidate();

  connect(m_spinBox, &OrbelSpinBox::valueChanged, this, &SliderAndSpinBox::OnSpinBoxChanged);
  connect(m_slider, &QSlider::valueChanged, this, &SliderAndSpinBox::OnSliderChanged);
}

int SliderAndSpinBox::value() const
{
  return m_spinBox->spinBox()->value();
}

double SliderAndSpinBox::ratio() const
{
  return double(count - 1) / (double(m_slider->maximum()) - m_slider->minimum());
}

int SliderAndSpinBox::positionOf(int v) const
{
  const double r = ratio();
  // One value (r 0, or 0 / 0) stands at the first position.
  if (!(r > 0))
    return 0;
  return addHalfAndTruncate((double(v) - offset) / r);
}

int SliderAndSpinBox::valueAt(int position) const
{
  const double r = ratio();
  // A slider of a single position (r infinite) gives the minimum.
  if (!(r > 0) || std::isinf(r))
    return offset;
  return int(std::clamp(double(addHalfAndTruncate(position * r)) + offset, double(INT_MIN), double(INT_MAX)));
}

void SliderAndSpinBox::placeHandle(int position)
{
  const bool was = m_slider->blockSignals(true);
  m_slider->setValue(position);
  m_slider->blockSignals(was);
}

void SliderAndSpinBox::setValue(int v)
{
  m_spinBox->setValue(v);
  placeHandle(positionOf(v));
}

void SliderAndSpinBox::setRange(int minimum, int maximum)
{
  offset = minimum;
  count = int(std::clamp((long long)maximum - minimum + 1, (long long)INT_MIN, (long long)INT_MAX));
  m_spinBox->spinBox()->setRange(minimum, maximum);
}

void SliderAndSpinBox::setText(const QString& caption)
{
  m_label->setText(caption);
}

void SliderAndSpinBox::setGradient(QColor from, QColor to)
{
  const QColor ends[] = {from, to};
  m_slider->setColors(ends, 2);
}

void SliderAndSpinBox::OnSliderChanged(int position)
{
  const int v = valueAt(position);
  const bool was = m_spinBox->blockSignals(true);
  m_spinBox->setValue(v);
  m_spinBox->blockSignals(was);
  emit valueChanged(v);
}

void SliderAndSpinBox::OnSpinBoxChanged(int v)
{
  const int p = positionOf(v);
  if (p == m_slider->value())
    return;
  placeHandle(p);
  if (!m_slider->isPressed())
    emit valueChanged(v);
}

bool SliderAndSpinBox::event(QEvent* event)
{
  // The track may have a new length: put the handle back on the value.
  if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
    placeHandle(positionOf(value()));
  return QWidget::event(event);
}

} // namespace Orbel::GUI
