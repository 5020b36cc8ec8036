#pragma once
// An integer parameter row for wide ranges (say 1 to 1000 around 100): up to
// the pivot the slider gives ten steps per unit over half its length; above
// it every doubling of the value takes half the slider length of the stretch
// before, so the whole range fits into twenty times the pivot's offset. The
// spin box always shows and takes the exact value.
//
// sliderChanged(int) follows every change; valueChanged(int) comes when an
// edit ends (release, wheel pause, spin box editing finished, or a pause of
// the calculate interval). Found by its class name "PowerParam".

#include "gui/ParamRowForm.h"

#include <QFrame>
#include <QString>
#include <QTimer>

class QSpinBox;
class OrbelSlider;

class PowerParam : public QFrame
{
  Q_OBJECT

public:
  explicit PowerParam(QWidget* parent = nullptr);
  ~PowerParam() override;

  // A pivot more than 10 above the minimum and more than 10 below the rest
  // of the range gives the power scale; otherwise the slider is linear.
  void setRange(int minimum, int maximum, int pivot);
  // The pivot of a linear row is its minimum.
  void range(int& minimum, int& maximum, int& pivot) const;
  int value() const;

  void setText(const QString& text);
  QString text() const;
  void setCalculateInterval(int ms);

  // The slider position of a value and the value of a position.
  int valueToSlider(int value) const;
  int sliderToValue(int position) const;

  OrbelSlider* slider() const { return form.slider; }
  QSpinBox* spinBox() const { return box; }

signals:
  void sliderChanged(int value);
  void valueChanged(int value);

public slots:
  void setValue(int value);
  void setIntValue(int value);
  void ParamBoxEndEditing();

private slots:
  void sboxChanged(int value);
  void lineChanged(int position);
  void setSpinBoxFocus();

private:
  bool isQuiet() const;
  void restartCalcTimer();

  QSpinBox* box;
  Orbel::GUI::Detail::ParamRowForm form;
  // The pivot minus the minimum; 0 or less: linear.
  int pivotOffset = -1;
  int sliderMax = 0;
  int lastValue = 0;
  QTimer calcTimer;
};
