#pragma once
// The small bar an image window shows while a filter computes on its work
// thread: it polls the filter's progress record every 50 ms while visible,
// shows a busy indicator while the record is indeterminate, and turns the
// button into Canceled() or Commited().

#include <QWidget>

class QHBoxLayout;
class QProgressBar;
class QPushButton;

namespace Orbel::DataStorage {
class ProgressData;
}

namespace Orbel::Document {

class EvalProgressBar : public QWidget
{
  Q_OBJECT

public:
  // The record may be null: the bar then stays at 0. It writes its range
  // into the record's displayBase and displayRange.
  explicit EvalProgressBar(DataStorage::ProgressData* progress, QWidget* parent = nullptr);
  ~EvalProgressBar() override;

  // 0: no cancel button; 1: it reads "Cancel"; 2: it reads "Stop".
  void SetButtonMode(int mode);

signals:
  void Canceled();
  void Commited();

public slots:
  void retranslateUi();
  // Presses the button as the stop action does: mode 1 cancels, mode 2
  // commits, mode 0 does nothing.
  void buttonClick();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

private:
  struct Form
  {
    QHBoxLayout* horizontalLayout;
    QProgressBar* progressBar;
    QPushButton* buttonCommit;
    QPushButton* buttonCancel;
  };

  void buildForm();
  // displayBase + displayRange x value, rounded half away from zero.
  int shownPosition() const;

  int timerId = -1;
  DataStorage::ProgressData* progress;
  bool lastIndeterminate = false;
  int minimum = 0;
  int maximum = 0;
  Form* ui;
  int buttonMode = 1;
};

} // namespace Orbel::Document
