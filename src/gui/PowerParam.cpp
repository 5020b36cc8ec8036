#include "gui/PowerParam.h"

#include "gui/SkinnedSlider.h"

#include <QCursor>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

using Orbel::GUI::roundHalfUp;
using Orbel::GUI::Detail::blocked;
using Orbel::GUI::Detail::buildParamRow;

namespace {

constexpr int kEndEditMs = 250;
constexpr int kShortestInterval = 90;

} // namespace

PowerParam::PowerParam(QWidget* parent)
  : QFrame(parent), box(new QSpinBox), form(buildParamRow(this, box, "PowerParamClass", "vboxLayout"))
{
  form.labelSuffix->clear();
  sliderMax = box->maximum() - box->minimum();
  lastValue = box->value();
  form.slider->setRange(0, sliderMax);
  form.slider->setValue(valueToSlider(box->value()));

  connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &PowerParam::sboxChanged);
  connect(form.slider, &OrbelSlider::valueChanged, this, &PowerParam::lineChanged);
  connect(box, &QSpinBox::editingFinished, this, &PowerParam::ParamBoxEndEditing);
  connect(form.slider, &OrbelSlider::calculateNowSignal, this, &PowerParam::ParamBoxEndEditing);
  connect(&calcTimer, &QTimer::timeout, this, &PowerParam::ParamBoxEndEditing);
  calcTimer.setInterval(kEndEditMs);
  calcTimer.setSingleShot(true);
}

PowerParam::~PowerParam() = default;

bool PowerParam::isQuiet() const
{
  return testAttribute(Qt::WA_Disabled) || signalsBlocked();
}

void PowerParam::restartCalcTimer()
{
  if (calcTimer.interval() >= kShortestInterval)
    calcTimer.start();
}

// The scale works in single precision, segment by segment: the values from
// half (the segment's start) to end take the slider stretch from prev to
// acc, in tens of slider steps.
int PowerParam::valueToSlider(int v) const
{
  const int x = v - box->minimum();
  const int p = pivotOffset;
  if (p <= 0)
    return x;
  if (x <= p)
    return 10 * x;
  const float range = float(box->maximum() - box->minimum());
  float step = float(p), end = float(p), acc = float(p);
  do {
    step *= 0.5f;
    acc += step;
    end += end;
  } while (float(x) > end);
  const float prev = acc - step;
  const float half = end / 2.0f;
  if (end >= range) {
    // The last segment ends at the maximum and at the slider's end.
    acc = 2.0f * float(p);
    end = range;
  }
  return roundHalfUp(double(10.0f * (prev + (float(x) - half) * (acc - prev) / (end - half))));
}

int PowerParam::sliderToValue(int s) const
{
  const int p = pivotOffset;
  if (p <= 0)
    return s + box->minimum();
  if (s <= 10 * p)
    return (s + 5) / 10 + box->minimum();
  const float range = float(box->maximum() - box->minimum());
  const float sd = float(s) / 10.0f;
  float step = float(p), end = float(p), acc = float(p);
  if (sd > float(p) && range > float(p)) {
    do {
      step *= 0.5f;
      acc += step;
      end += end;
    } while (sd > acc && range > end);
  }
  const float prev = acc - step;
  const float half = end / 2.0f;
  if (end >= range) {
    acc = 2.0f * float(p);
    end = range;
  }
  return roundHalfUp(double((sd - prev) * (end - half) / (acc - prev) + half)) + box->minimum();
}

void PowerParam::setRange(int minimum, int maximum, int pivot)
{
  const int remembered = box->value();
  const int p = pivot - minimum;
  if (p > 10 && p + 10 < maximum - pivot) {
    pivotOffset = p;
    sliderMax = 20 * p;
  } else {
    pivotOffset = 0;
    sliderMax = maximum - minimum;
  }
  blocked(box, [=](QSpinBox* b) { b->setRange(minimum, maximum); });
  blocked(form.slider, [this](OrbelSlider* s) { s->setRange(0, sliderMax); });
  const int c = std::clamp(remembered, box->minimum(), box->maximum());
  blocked(box, [c](QSpinBox* b) { b->setValue(c); });
  const int position = valueToSlider(c);
  blocked(form.slider, [position](OrbelSlider* s) { s->setValue(position); });
  lastValue = box->minimum() - 1;
}

void PowerParam::range(int& minimum, int& maximum, int& pivot) const
{
  minimum = box->minimum();
  maximum = box->maximum();
  pivot = pivotOffset + box->minimum();
}

int PowerParam::value() const
{
  return box->value();
}

void PowerParam::setValue(int v)
{
  setIntValue(v);
}

void PowerParam::setIntValue(int v)
{
  const int c = std::clamp(v, box->minimum(), box->maximum());
  if (c == box->value())
    return;
  blocked(box, [c](QSpinBox* b) { b->setValue(c); });
  const int position = valueToSlider(c);
  blocked(form.slider, [position](OrbelSlider* s) { s->setValue(position); });
  lastValue = c;
  if (!isQuiet())
    emit sliderChanged(box->value());
}

void PowerParam::sboxChanged(int v)
{
  const int position = valueToSlider(v);
  blocked(form.slider, [position](OrbelSlider* s) { s->setValue(position); });
  if (isQuiet())
    return;
  restartCalcTimer();
  emit sliderChanged(box->value());
}

void PowerParam::lineChanged(int s)
{
  const int v = sliderToValue(s);
  blocked(box, [v](QSpinBox* b) { b->setValue(v); });
  if (isQuiet())
    return;
  if (isVisible() && !box->hasFocus() && form.slider->rect().contains(form.slider->mapFromGlobal(QCursor::pos())))
    QTimer::singleShot(0, this, &PowerParam::setSpinBoxFocus);
  restartCalcTimer();
  emit sliderChanged(box->value());
}

void PowerParam::setSpinBoxFocus()
{
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

void PowerParam::ParamBoxEndEditing()
{
  const int v = box->value();
  if (v == lastValue)
    return;
  lastValue = v;
  if (isQuiet())
    return;
  calcTimer.stop();
  emit valueChanged(box->value());
}

void PowerParam::setText(const QString& text)
{
  form.label->setText(text);
}

QString PowerParam::text() const
{
  return form.label->text();
}

void PowerParam::setCalculateInterval(int ms)
{
  calcTimer.setInterval(ms);
}
