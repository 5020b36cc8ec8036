#include "gui/OrbelAngleParam.h"

#include "gui/OrbelAngle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStyle>
#include <QWheelEvent>

namespace {

const QString kUnit = QStringLiteral(", \u00B0");

// stepEnabled is protected; a pointer to it formed in a derived class calls
// it on any spin box.
struct StepQuery : QSpinBox
{
  static auto pointer() { return &StepQuery::stepEnabled; }
};

} // namespace

void Ui::OrbelAngleParamClass::setupUi(QFrame* row)
{
  if (row->objectName().isEmpty())
    row->setObjectName(QStringLiteral("OrbelAngleParamClass"));
  row->resize(201, 41);

  horizontalLayout = new QHBoxLayout(row);
  horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
  horizontalLayout->setSpacing(0);
  horizontalLayout->setContentsMargins(0, 0, 0, 0);

  horizontalLayout_2 = new QHBoxLayout();
  horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
  horizontalLayout_2->setSpacing(0);

  labelAngle = new QLabel(row);
  labelAngle->setObjectName(QStringLiteral("labelAngle"));
  labelAngle->setText(QStringLiteral("Angle"));
  horizontalLayout_2->addWidget(labelAngle);

  label = new QLabel(row);
  label->setObjectName(QStringLiteral("label"));
  label->setText(kUnit);
  horizontalLayout_2->addWidget(label);

  horizontalSpacer = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
  horizontalLayout_2->addItem(horizontalSpacer);

  orbelAngle = new Orbel::GUI::OrbelAngle(row);
  orbelAngle->setObjectName(QStringLiteral("orbelAngle"));
  QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
  fixed.setHeightForWidth(orbelAngle->sizePolicy().hasHeightForWidth());
  orbelAngle->setSizePolicy(fixed);
  orbelAngle->setMinimumSize(39, 39);
  horizontalLayout_2->addWidget(orbelAngle);

  horizontalSpacer_2 = new QSpacerItem(12, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
  horizontalLayout_2->addItem(horizontalSpacer_2);

  horizontalLayout->addLayout(horizontalLayout_2);

  spinBox = new QSpinBox(row);
  spinBox->setObjectName(QStringLiteral("spinBox"));
  spinBox->setWrapping(true);
  spinBox->setRange(-180, 180);
  horizontalLayout->addWidget(spinBox);
}

OrbelAngleParam::OrbelAngleParam(QWidget* parent) : QFrame(parent)
{
  ui.setupUi(this);
  ui.spinBox->setMinimumWidth(style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 24), nullptr, this));
  ui.spinBox->setRange(ui.orbelAngle->minimum(), ui.orbelAngle->minimum() + Orbel::GUI::OrbelAngle::kPeriod);
  ui.spinBox->setValue(ui.orbelAngle->value());
  qApp->installEventFilter(this);
  connect(ui.spinBox, qOverload<int>(&QSpinBox::valueChanged), this, &OrbelAngleParam::my_valueChanged);
  connect(ui.orbelAngle, &Orbel::GUI::OrbelAngle::valueChanged, this, &OrbelAngleParam::my_valueChanged);
  connect(ui.orbelAngle, &Orbel::GUI::OrbelAngle::shiftChanged, this, &OrbelAngleParam::my_shiftChanged);
}

OrbelAngleParam::~OrbelAngleParam()
{
  qApp->removeEventFilter(this);
}

QString OrbelAngleParam::text() const
{
  return ui.labelAngle->text();
}

void OrbelAngleParam::setText(const QString& caption)
{
  ui.labelAngle->setText(caption);
  ui.label->setText(caption.isEmpty() ? QString() : kUnit);
}

void OrbelAngleParam::setInverted(bool on)
{
  ui.orbelAngle->setInverted(on);
}

void OrbelAngleParam::setValue(int angle)
{
  ui.orbelAngle->setValue(angle);
}

void OrbelAngleParam::my_valueChanged(int angle)
{
  if (sender() == ui.spinBox && ui.orbelAngle->value() != angle) {
    const QSignalBlocker quiet(ui.orbelAngle);
    ui.orbelAngle->setValue(angle);
  }
  emit valueChanged(angle);
}

void OrbelAngleParam::my_shiftChanged(int angle)
{
  const QSignalBlocker quiet(ui.spinBox);
  ui.spinBox->setValue(angle);
}

bool OrbelAngleParam::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() != QEvent::Wheel || watched != ui.spinBox)
    return QFrame::eventFilter(watched, event);
  auto* wheel = static_cast<QWheelEvent*>(event);
  const int d = wheel->angleDelta().y();
  const QAbstractSpinBox::StepEnabled enabled = (ui.spinBox->*StepQuery::pointer())();
  if ((d >= 120 && (enabled & QAbstractSpinBox::StepUpEnabled)) ||
      (d < 120 && (enabled & QAbstractSpinBox::StepDownEnabled))) {
    int steps = d / 120;
    if (wheel->modifiers() & Qt::ControlModifier)
      steps *= 10;
    else if (wheel->modifiers() & Qt::ShiftModifier)
      steps *= 5;
    ui.spinBox->stepBy(steps);
  }
  // Every wheel over the box is ours, also a trackpad's part of a notch.
  wheel->accept();
  return true;
}
