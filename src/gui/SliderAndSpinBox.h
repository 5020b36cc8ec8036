#pragma once
// One channel row of the colour-space sliders: a one-letter caption, a
// colour slider showing a two-colour gradient and a small spin box, kept in
// step by a linear mapping of values to slider positions. Every slider
// change is reported at once; the committed value comes from the slider's
// own finalizedValue.

#include <QColor>
#include <QWidget>

class QLabel;
class OrbelSpinBox;

namespace Orbel::GUI {

class ColorSliderNew;

class SliderAndSpinBox : public QWidget
{
  Q_OBJECT

public:
  explicit SliderAndSpinBox(QWidget* parent = nullptr);

  int value() const;
  // Moves box and slider without reporting.
  void setValue(int v);
  // The handle follows at the next show, resize or value change.
  void setRange(int minimum, int maximum);
  void setText(const QString& caption);
  void setGradient(QColor from, QColor to);

  ColorSliderNew* slider() const { return m_slider; }
  OrbelSpinBox* spinBox() const { return m_spinBox; }
  QLabel* label() const { return m_label; }

  // The mapping between values and the slider's positions.
  int positionOf(int v) const;
  int valueAt(int position) const;

signals:
  void valueChanged(int v);

protected:
  bool event(QEvent* event) override;

private slots:
  void OnSliderChanged(int position);
  void OnSpinBoxChanged(int v);

private:
  double ratio() const;
  void placeHandle(int position);

  int offset = 0;
  int count = 100;
  QLabel* m_label = nullptr;
  ColorSliderNew* m_slider = nullptr;
  OrbelSpinBox* m_spinBox = nullptr;
};

} // namespace Orbel::GUI
