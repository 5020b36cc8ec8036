#pragma once
// Labelled parameter rows: a caption, a spin box and a slider kept in step.
// OrbelParam edits an integer (optionally shown against a double range of
// its slider); OrbelParamDouble edits a decimal value whose steps are the
// positions of an integer slider.
//
// Two kinds of notice: sliderChanged(int) follows every movement, while the
// valueChanged triple asks for a new calculation and comes only when an edit
// ends (slider released, spin box editing finished, wheel paused) or the user
// has paused for the calculate interval while dragging. Values set by code
// are never reported by the triple. A disabled row, or one whose signals are
// blocked, is quiet.
//
// Found by their class names, so they live in the global namespace.

#include "gui/ParamRowForm.h"

#include <QFrame>
#include <QString>
#include <QTimer>

class QDoubleSpinBox;
class QSpinBox;
class OrbelSlider;

class OrbelParam : public QFrame
{
  Q_OBJECT

public:
  explicit OrbelParam(QWidget* parent = nullptr);
  ~OrbelParam() override;

  // Spin box and slider range; the position is clamped into it, and the
  // next end of an edit reports even an unchanged value.
  void setRange(int minimum, int maximum);
  // Also the slider's double range, unless both bounds are 0 (an earlier
  // double range then stays).
  void setRange(int minimum, int maximum, double doubleMinimum, double doubleMaximum);

  // The slider position.
  int value() const;
  // The position on the slider's double range, 0 without one.
  double doubleValue() const;

  void setText(const QString& text);
  QString text() const;
  // Pauses of a drag longer than this end the edit; below 90 ms only the
  // release does.
  void setCalculateInterval(int ms);

  OrbelSlider* slider() const { return form.slider; }
  QSpinBox* spinBox() const { return box; }

signals:
  void valueChanged(int value);
  void valueChanged(double value);
  void valueChanged(QString value);
  void sliderChanged(int value);
  void tabletAxisChanged(int value);

public slots:
  // Clamped to the range; a change emits sliderChanged unless the row's
  // signals are blocked.
  void setIntValue(int value);
  void setDoubleValue(double value);
  // The step an edit is rounded to at its end.
  void setSteps(int steps);
  void ParamBoxEndEditing();

private slots:
  void sliderValueChanged(int value);
  void setSpinBoxFocus();
  void calculateNowSignal();

private:
  bool isQuiet() const;

  QSpinBox* box;
  Orbel::GUI::Detail::ParamRowForm form;
  int steps = 1;
  int lastValue = 0;
  QTimer calcTimer;
};

class OrbelParamDouble : public QFrame
{
  Q_OBJECT

public:
  explicit OrbelParamDouble(QWidget* parent = nullptr);
  ~OrbelParamDouble() override;

  // The slider's integer range.
  void setRange(int minimum, int maximum);
  // The spin box's range and decimals (negative: 2), and the slider's
  // double range. The spin box follows at the next set value.
  void setDoubleRange(int decimals, double minimum, double maximum);

  int sliderValue() const;
  double doubleValue() const;

  void setText(const QString& text);
  QString text() const;
  void setCalculateInterval(int ms);

  OrbelSlider* slider() const { return form.slider; }
  QDoubleSpinBox* spinBox() const { return box; }

signals:
  void valueChanged(int value);
  void valueChanged(double value);
  void valueChanged(QString value);
  void sliderChanged(int value);

public slots:
  void setIntValue(int position);
  void setDoubleValue(double value);
  void setSteps(int steps);
  void ParamBoxEndEditing();

private slots:
  void sliderValueChanged(int value);
  void calculateNowSignal();

private:
  bool isQuiet() const;
  // One slider step in value units for the spin box's arrows.
  void updateSingleStep();

  QDoubleSpinBox* box;
  Orbel::GUI::Detail::ParamRowForm form;
  int steps = 1;
  int lastValue = 0;
  QTimer calcTimer;
};
