#include "document/jobs/EvalProgressBar.h"

#include "worker/ProgressData.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimerEvent>

#include <climits>
#include <cmath>

namespace Orbel::Document {

namespace {

constexpr int kPollMs = 50;

// Rounded half away from zero, saturated to int (NaN gives 0).
int roundToInt(double x)
{
  if (std::isnan(x))
    return 0;
  const double r = x < 0 ? x - 0.5 : x + 0.5;
  if (r >= double(INT_MAX))
    return INT_MAX;
  if (r <= double(INT_MIN))
    return INT_MIN;
  return int(r);
}

} // namespace

EvalProgressBar::EvalProgressBar(DataStorage::ProgressData* progress_, QWidget* parent)
    : QWidget(parent), progress(progress_), ui(new Form)
{
  buildForm();
  ui->buttonCommit->hide();
  retranslateUi();
  hide();

  setCursor(Qt::ArrowCursor);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);

  ui->progressBar->setValue(0);
  minimum = ui->progressBar->minimum();
  maximum = ui->progressBar->maximum();
  if (progress) {
    progress->displayBase = minimum;
    progress->displayRange = maximum - minimum;
  }

  connect(ui->buttonCancel, &QPushButton::clicked, this, &EvalProgressBar::Canceled);
  connect(ui->buttonCommit, &QPushButton::clicked, this, &EvalProgressBar::Commited);
}

EvalProgressBar::~EvalProgressBar()
{
  delete ui;
}

void EvalProgressBar::buildForm()
{
  if (objectName().isEmpty())
    setObjectName(QStringLiteral("EvalProgressBar"));
  resize(395, 46);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  policy.setHorizontalStretch(0);
  policy.setVerticalStretch(0);
  policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
  setSizePolicy(policy);

  ui->horizontalLayout = new QHBoxLayout(this);
  ui->horizontalLayout->setSpacing(2);
  ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
  ui->horizontalLayout->setContentsMargins(1, 1, 1, 1);

  ui->progressBar = new QProgressBar(this);
  ui->progressBar->setObjectName(QStringLiteral("progressBar"));
  ui->progressBar->setMaximum(1000);
  ui->progressBar->setTextVisible(false);

  ui->buttonCommit = new QPushButton(this);
  ui->buttonCommit->setObjectName(QStringLiteral("buttonCommit"));
  ui->buttonCommit->setText(QStringLiteral("Commit"));

  ui->buttonCancel = new QPushButton(this);
  ui->buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
  ui->buttonCancel->setText(QStringLiteral("Cancel"));

  ui->horizontalLayout->addWidget(ui->progressBar);
  ui->horizontalLayout->addWidget(ui->buttonCommit);
  ui->horizontalLayout->addWidget(ui->buttonCancel);

  QMetaObject::connectSlotsByName(this);
}

void EvalProgressBar::retranslateUi()
{
  switch (buttonMode) {
  case 2:
    ui->buttonCancel->setText(QCoreApplication::translate("EvalProgressBar", "Stop", "progress bar button"));
    break;
  case 1:
    ui->buttonCancel->setText(QCoreApplication::translate("EvalProgressBar", "Cancel", "progress bar button"));
    break;
  default:
    ui->buttonCancel->setText(QStringLiteral("???"));
    break;
  }
  ui->buttonCommit->setText(QCoreApplication::translate("EvalProgressBar", "Stop", "progress bar button"));
}

void EvalProgressBar::SetButtonMode(int mode)
{
  if (mode == buttonMode)
    return;
  buttonMode = mode;
  ui->buttonCancel->setVisible(mode != 0);
  retranslateUi();
}

void EvalProgressBar::buttonClick()
{
  if (buttonMode == 1)
    emit Canceled();
  if (buttonMode == 2)
    emit Commited();
}

int EvalProgressBar::shownPosition() const
{
  const double position = double(progress->displayRange) * progress->value.load(std::memory_order_relaxed);
  const long long shown = (long long)progress->displayBase + roundToInt(position);
  return shown > INT_MAX ? INT_MAX : shown < INT_MIN ? INT_MIN : int(shown);
}

void EvalProgressBar::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  if (timerId == -1 && progress) {
    ui->progressBar->setValue(shownPosition());
    timerId = startTimer(kPollMs, Qt::CoarseTimer);
  }
}

void EvalProgressBar::hideEvent(QHideEvent* event)
{
  QWidget::hideEvent(event);
  if (timerId != -1) {
    killTimer(timerId);
    timerId = -1;
  }
}

void EvalProgressBar::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != timerId || !progress) {
    QWidget::timerEvent(event);
    return;
  }
  const bool indeterminate = progress->indeterminate.load(std::memory_order_relaxed);
  if (indeterminate != lastIndeterminate) {
    lastIndeterminate = indeterminate;
    if (indeterminate)
      ui->progressBar->setRange(0, 0);
    else
      ui->progressBar->setRange(minimum, maximum);
  }
  ui->progressBar->setValue(shownPosition());
}

} // namespace Orbel::Document
