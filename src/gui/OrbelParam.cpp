#include "gui/OrbelParam.h"

#include "gui/SkinnedSlider.h"

#include <QCursor>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

using Orbel::GUI::roundHalfUp;
using Orbel::GUI::Detail::blocked;
using Orbel::GUI::Detail::buildParamRow;

namespace {

constexpr int kEndEditMs = 250;
// Shorter calculate intervals leave the end of an edit to the release.
constexpr int kShortestInterval = 90;

bool cursorOver(const QWidget* widget)
{
  return widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

// An edit ends on a multiple of the step; the division is single precision.
int roundedToSteps(int v, int steps)
{
  if (steps <= 0)
    return v;
  return roundHalfUp(double(float(v) / float(steps))) * steps;
}

} // namespace

// OrbelParam --------------------------------------------------------------------

OrbelParam::OrbelParam(QWidget* parent)
  : QFrame(parent), box(new QSpinBox), form(buildParamRow(this, box, "OrbelParamClass", "orbelParamLayout"))
{
  form.labelSuffix->clear();
  steps = form.slider->singleStep();
  lastValue = form.slider->value();

  connect(box, QOverload<int>::of(&QSpinBox::valueChanged), form.slider, &OrbelSlider::setValue);
  connect(box, &QSpinBox::editingFinished, this, &OrbelParam::ParamBoxEndEditing);
  connect(form.slider, &OrbelSlider::calculateNowSignal, this, &OrbelParam::ParamBoxEndEditing);
  connect(form.slider, &OrbelSlider::valueChanged, this, &OrbelParam::sliderValueChanged);
  connect(&calcTimer, &QTimer::timeout, this, &OrbelParam::ParamBoxEndEditing);
  calcTimer.setInterval(kEndEditMs);
  calcTimer.setSingleShot(true);
}

OrbelParam::~OrbelParam() = default;

bool OrbelParam::isQuiet() const
{
  return testAttribute(Qt::WA_Disabled) || signalsBlocked();
}

void OrbelParam::sliderValueChanged(int v)
{
  blocked(box, [v](QSpinBox* b) { b->setValue(v); });
  if (isQuiet())
    return;
  if (isVisible() && !box->hasFocus() && cursorOver(form.slider))
    QTimer::singleShot(0, this, &OrbelParam::setSpinBoxFocus);
  if (sender() == form.slider && calcTimer.interval() >= kShortestInterval)
    calcTimer.start();
  emit sliderChanged(v);
}

void OrbelParam::setSpinBoxFocus()
{
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

void OrbelParam::ParamBoxEndEditing()
{
  int v = box->value();
  if (v == lastValue)
    return;
  v = roundedToSteps(v, steps);
  lastValue = v;
  blocked(form.slider, [v](OrbelSlider* s) { s->setValue(v); });
  blocked(box, [v](QSpinBox* b) { b->setValue(v); });
  calculateNowSignal();
}

void OrbelParam::calculateNowSignal()
{
  calcTimer.stop();
  if (isQuiet())
    return;
  const int position = form.slider->value();
  emit valueChanged(form.slider->doubleValue());
  emit valueChanged(position);
  emit valueChanged(QString::number(position));
}

void OrbelParam::setIntValue(int v)
{
  const int c = std::clamp(v, box->minimum(), box->maximum());
  if (c == form.slider->value())
    return;
  blocked(box, [c](QSpinBox* b) { b->setValue(c); });
  blocked(form.slider, [c](OrbelSlider* s) { s->setValue(c); });
  lastValue = c;
  if (!signalsBlocked())
    emit sliderChanged(c);
}

void OrbelParam::setDoubleValue(double x)
{
  setIntValue(form.slider->positionFromDouble(x));
}

void OrbelParam::setRange(int minimum, int maximum)
{
  const int position = form.slider->value();
  blocked(box, [=](QSpinBox* b) { b->setRange(minimum, maximum); });
  blocked(form.slider, [=](OrbelSlider* s) { s->setRange(minimum, maximum); });
  setIntValue(std::clamp(position, form.slider->minimum(), form.slider->maximum()));
  lastValue = form.slider->minimum() - 1;
}

void OrbelParam::setRange(int minimum, int maximum, double doubleMinimum, double doubleMaximum)
{
  setRange(minimum, maximum);
  if (doubleMinimum == 0 && doubleMaximum == 0)
    return;
  form.slider->setDoubleRange(doubleMinimum, doubleMaximum);
  lastValue = form.slider->minimum() - 1;
}

void OrbelParam::setSteps(int n)
{
  steps = n;
  blocked(box, [n](QSpinBox* b) { b->setSingleStep(n); });
  blocked(form.slider, [n](OrbelSlider* s) { s->setSingleStep(n); });
}

int OrbelParam::value() const
{
  return form.slider->value();
}

double OrbelParam::doubleValue() const
{
  return form.slider->doubleValue();
}

void OrbelParam::setText(const QString& text)
{
  form.label->setText(text);
}

QString OrbelParam::text() const
{
  return form.label->text();
}

void OrbelParam::setCalculateInterval(int ms)
{
  calcTimer.setInterval(ms);
}

// OrbelParamDouble ----------------------------------------------------------------

OrbelParamDouble::OrbelParamDouble(QWidget* parent)
  : QFrame(parent), box(new QDoubleSpinBox), form(buildParamRow(this, box, "OrbelParamDoubleClass", "vboxLayout"))
{
  form.labelSuffix->clear();
  steps = form.slider->singleStep();
  lastValue = form.slider->value();

  connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), form.slider, &OrbelSlider::setDoubleValue);
  connect(form.slider, &OrbelSlider::valueDoubleChanged, box, &QDoubleSpinBox::setValue);
  connect(box, &QDoubleSpinBox::editingFinished, this, &OrbelParamDouble::ParamBoxEndEditing);
  connect(form.slider, &OrbelSlider::calculateNowSignal, this, &OrbelParamDouble::ParamBoxEndEditing);
  connect(form.slider, &OrbelSlider::valueChanged, this, &OrbelParamDouble::sliderValueChanged);
  connect(&calcTimer, &QTimer::timeout, this, &OrbelParamDouble::ParamBoxEndEditing);
  calcTimer.setInterval(kEndEditMs);
  calcTimer.setSingleShot(true);
  form.slider->setDoubleRange(box->minimum(), box->maximum());
}

OrbelParamDouble::~OrbelParamDouble() = default;

bool OrbelParamDouble::isQuiet() const
{
  return testAttribute(Qt::WA_Disabled) || signalsBlocked();
}

void OrbelParamDouble::sliderValueChanged(int v)
{
  if (isQuiet())
    return;
  emit sliderChanged(v);
  if (isVisible() && !box->hasFocus() && cursorOver(form.slider)) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
  }
  if (sender() == form.slider && calcTimer.interval() >= kShortestInterval)
    calcTimer.start();
}

void OrbelParamDouble::ParamBoxEndEditing()
{
  int p = form.slider->positionFromDouble(box->value());
  if (p == lastValue)
    return;
  p = roundedToSteps(p, steps);
  lastValue = p;
  form.slider->setValue(p);
  if (signalsBlocked()) {
    const double shown = form.slider->doubleValue();
    blocked(box, [shown](QDoubleSpinBox* b) { b->setValue(shown); });
  }
  calculateNowSignal();
}

void OrbelParamDouble::calculateNowSignal()
{
  calcTimer.stop();
  if (isQuiet())
    return;
  const double x = form.slider->doubleValue();
  emit valueChanged(form.slider->value());
  emit valueChanged(x);
  emit valueChanged(QStringLiteral("%1").arg(x, 0, 'g', -1));
}

void OrbelParamDouble::setIntValue(int v)
{
  const int c = std::clamp(v, form.slider->minimum(), form.slider->maximum());
  if (c != form.slider->value()) {
    blocked(form.slider, [c](OrbelSlider* s) { s->setValue(c); });
    lastValue = c;
    const double shown = form.slider->doubleValue();
    blocked(box, [shown](QDoubleSpinBox* b) { b->setValue(shown); });
    if (!signalsBlocked())
      emit sliderChanged(c);
    return;
  }
  const double shown = form.slider->doubleValue();
  blocked(box, [shown](QDoubleSpinBox* b) { b->setValue(shown); });
}

void OrbelParamDouble::setDoubleValue(double x)
{
  setIntValue(form.slider->positionFromDouble(x));
}

void OrbelParamDouble::setRange(int minimum, int maximum)
{
  const int position = form.slider->value();
  blocked(form.slider, [=](OrbelSlider* s) { s->setRange(minimum, maximum); });
  setIntValue(std::clamp(position, form.slider->minimum(), form.slider->maximum()));
  updateSingleStep();
  lastValue = form.slider->minimum() - 1;
}

void OrbelParamDouble::setDoubleRange(int decimals, double minimum, double maximum)
{
  blocked(box, [=](QDoubleSpinBox* b) {
    b->setDecimals(decimals < 0 ? 2 : decimals);
    b->setRange(minimum, maximum);
  });
  form.slider->setDoubleRange(minimum, maximum);
  updateSingleStep();
  lastValue = form.slider->minimum() - 1;
}

void OrbelParamDouble::updateSingleStep()
{
  const int positions = form.slider->maximum() - form.slider->minimum();
  // A one-position slider has no step to show: arrows then move by 1.
  if (box->decimals() <= 0 || positions == 0) {
    box->setSingleStep(1.0);
    return;
  }
  box->setSingleStep((box->maximum() - box->minimum()) * (steps > 0 ? steps : 1) / positions);
}

void OrbelParamDouble::setSteps(int n)
{
  steps = n;
  form.slider->setSingleStep(n);
  updateSingleStep();
}

int OrbelParamDouble::sliderValue() const
{
  return form.slider->value();
}

double OrbelParamDouble::doubleValue() const
{
  return form.slider->doubleValue();
}

void OrbelParamDouble::setText(const QString& text)
{
  form.label->setText(text);
}

QString OrbelParamDouble::text() const
{
  return form.label->text();
}

void OrbelParamDouble::setCalculateInterval(int ms)
{
  calcTimer.setInterval(ms);
}
