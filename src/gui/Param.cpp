#include "gui/Param.h"

#include "gui/GeneralSlider.h"
#include "gui/OrbelSpinBox.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kReportTickMs = 32;
// The eighth quiet tick reports.
constexpr int kQuietTicks = 7;

// Halves away from zero, saturating at the ends of int.
int roundAway(double x)
{
  const double r = x >= 0 ? x + 0.5 : x - 0.5;
  return int(std::clamp(r, double(INT_MIN), double(INT_MAX)));
}

} // namespace

void Ui::ParamClass::setupUi(QWidget* row)
{
  if (row->objectName().isEmpty())
    row->setObjectName(QStringLiteral("ParamClass"));
  row->resize(250, 47);

  verticalLayout = new QVBoxLayout(row);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  verticalLayout->setSpacing(4);
  verticalLayout->setContentsMargins(0, 0, 0, 0);

  horizontalLayout = new QHBoxLayout();
  horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
  horizontalLayout->setSpacing(4);
  horizontalLayout->setContentsMargins(2, -1, -1, -1);

  label = new QLabel(row);
  label->setObjectName(QStringLiteral("label"));
  QSizePolicy expanding(QSizePolicy::Expanding, QSizePolicy::Preferred);
  expanding.setHeightForWidth(label->sizePolicy().hasHeightForWidth());
  label->setSizePolicy(expanding);
  label->setText(QStringLiteral("TextLabel"));
  horizontalLayout->addWidget(label);

  spinBox = new OrbelSpinBox(row);
  spinBox->setObjectName(QStringLiteral("spinBox"));
  horizontalLayout->addWidget(spinBox);
  verticalLayout->addLayout(horizontalLayout);

  slider = new Orbel::GUI::GeneralSlider(row);
  slider->setObjectName(QStringLiteral("slider"));
  QSizePolicy wide(QSizePolicy::Expanding, QSizePolicy::Fixed);
  wide.setHeightForWidth(slider->sizePolicy().hasHeightForWidth());
  slider->setSizePolicy(wide);
  slider->setFocusPolicy(Qt::NoFocus);
  slider->setOrientation(Qt::Horizontal);
  verticalLayout->addWidget(slider);
}

namespace Orbel::GUI {

double Param::DrawingScaleBase::ratio() const
{
  return (double(count) - 1) / (double(pixels) - 1);
}

int Param::DrawingScaleBase::toSlider(int value) const
{
  const double r = ratio();
  // One value (r 0, or 0 / 0 on a single position) stands at position 0.
  if (r == 0 || std::isnan(r))
    return 0;
  return roundAway((double(value) - offset) / r);
}

int Param::DrawingScaleBase::fromSlider(int position) const
{
  const double r = ratio();
  // A single position (r infinite) gives the minimum.
  if (!std::isfinite(r))
    return offset;
  return int(std::clamp(double(roundAway(position * r)) + offset, double(INT_MIN), double(INT_MAX)));
}

Param::Param(QWidget* parent)
  : QWidget(parent), scale(std::make_unique<DrawingScaleBase>(0, 0, 0)), ui(std::make_unique<Ui::ParamClass>())
{
  ui->setupUi(this);
  ui->spinBox->setMinimumWidth(style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 24), nullptr, this));
  connect(ui->spinBox, SIGNAL(valueChanged(int)), this, SLOT(OnSpinBoxChanged(int)));
  connect(ui->spinBox, SIGNAL(finalizedValue(int)), this, SLOT(OnSpinBoxFinalized(int)));
  connect(ui->slider, SIGNAL(valueChanged(int)), this, SLOT(OnSliderChanged(int)));
  connect(ui->slider, SIGNAL(finalizedValue(int)), this, SLOT(OnSliderFinalized(int)));
  // Later, once the layout has given the slider its new length.
  connect(this, SIGNAL(resized()), this, SLOT(OnResized()), Qt::QueuedConnection);
}

Param::~Param()
{
  stopReportTimer();
}

void Param::stopReportTimer()
{
  if (reportTimerId) {
    killTimer(reportTimerId);
    reportTimerId = 0;
  }
}

void Param::setRange(int minimum, int maximum)
{
  const long long count = (long long)maximum - minimum + 1;
  scale = std::make_unique<DrawingScaleBase>(ui->slider->trackLength(),
                                             int(std::clamp(count, (long long)INT_MIN, (long long)INT_MAX)), minimum);
  ui->spinBox->spinBox()->setRange(minimum, maximum);
}

void Param::setText(const QString& caption)
{
  ui->label->setText(caption);
}

int Param::value() const { return ui->spinBox->spinBox()->value(); }
int Param::minimum() const { return ui->spinBox->spinBox()->minimum(); }
void Param::setMinimum(int minimum) { setRange(minimum, maximum()); }
int Param::maximum() const { return ui->spinBox->spinBox()->maximum(); }
void Param::setMaximum(int maximum) { setRange(minimum(), maximum); }
int Param::singleStep() const { return ui->spinBox->spinBox()->singleStep(); }
void Param::setSingleStep(int step) { ui->spinBox->spinBox()->setSingleStep(step); }
QString Param::prefix() const { return ui->spinBox->spinBox()->prefix(); }
void Param::setPrefix(const QString& text) { ui->spinBox->spinBox()->setPrefix(text); }
QString Param::suffix() const { return ui->spinBox->spinBox()->suffix(); }
void Param::setSuffix(const QString& text) { ui->spinBox->spinBox()->setSuffix(text); }

void Param::setValue(int v)
{
  const int old = lastReported;
  lastReported = v;
  {
    const QSignalBlocker quietBox(ui->spinBox);
    const QSignalBlocker quietSlider(ui->slider);
    ui->spinBox->setValue(v);
    ui->slider->setValue(scale->toSlider(v));
  }
  if (v != old && !signalsBlocked())
    emit valueChanged(v);
}

void Param::OnSpinBoxChanged(int v)
{
  const int p = scale->toSlider(v);
  // Not reported now: the end of the edit reports it.
  if (p == ui->slider->value())
    return;
  {
    const QSignalBlocker quiet(ui->slider);
    ui->slider->setValue(p);
  }
  if (ui->slider->isPressed())
    return;
  if (!signalsBlocked())
    emit valueChanged(v);
  lastReported = v;
}

void Param::OnSliderChanged(int position)
{
  const int kept = lastReported;
  {
    const QSignalBlocker quiet(this);
    setValue(scale->fromSlider(position));
  }
  lastReported = kept;

  const int v = value();
  if (signalsBlocked()) {
    lastReported = v;
  } else if (ui->slider->isPressed()) {
    tickCount = 0;
    if (!reportTimerId)
      reportTimerId = startTimer(kReportTickMs, Qt::CoarseTimer);
  } else if (v != lastReported) {
    emit valueChanged(v);
    lastReported = v;
  }

  // Touching the slider readies the box for a typed number.
  QSpinBox* box = ui->spinBox->spinBox();
  if (isVisible() && !box->hasFocus() && ui->slider->rect().contains(ui->slider->mapFromGlobal(QCursor::pos()))) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
  }
}

void Param::timerEvent(QTimerEvent* event)
{
  if (!reportTimerId || event->timerId() != reportTimerId) {
    QWidget::timerEvent(event);
    return;
  }
  if (tickCount++ < kQuietTicks)
    return;
  tickCount = 0;
  const int v = value();
  if (v != lastReported) {
    emit valueChanged(v);
    lastReported = v;
  }
}

void Param::OnSliderFinalized(int position)
{
  // A change made without dragging (wheel, keys) is finalized by the slider
  // before its valueChanged reaches this row: take the position in first,
  // so that the box and the reports carry the new value.
  if (value() != scale->fromSlider(position))
    OnSliderChanged(position);
  const int v = value();
  if (reportTimerId) {
    stopReportTimer();
    if (v != lastReported)
      emit valueChanged(v);
  }
  emit finalizedValue(v);
  lastReported = v;
}

void Param::OnSpinBoxFinalized(int)
{
  if (ui->slider->isPressed())
    return;
  stopReportTimer();
  const int v = value();
  if (v != lastReported)
    emit valueChanged(v);
  emit finalizedValue(v);
  lastReported = v;
}

void Param::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  emit resized();
}

void Param::OnResized()
{
  scale->pixels = ui->slider->trackLength();
  const int p = scale->toSlider(value());
  ui->slider->blockSignals(true);
  ui->slider->setRange(0, scale->pixels - 1);
  ui->slider->setValue(p);
  ui->slider->blockSignals(false);
}

} // namespace Orbel::GUI
