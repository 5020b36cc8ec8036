#pragma once
// Sliders of the parameter rows. SkinnedSlider maps its integer positions
// linearly onto an optional second, floating-point range and reports the
// mapped value; OrbelSlider also tells its owner when the user has finished
// an edit: at the release of a left-button drag and half a second after the
// last wheel step.

#include <QSlider>
#include <QTimer>

namespace Orbel::GUI {

// Halves go toward plus infinity (2.5 gives 3, -2.5 gives -2). Saturates
// outside int; NaN gives 0.
int roundHalfUp(double x);

class SkinnedSlider : public QSlider
{
  Q_OBJECT

public:
  explicit SkinnedSlider(QWidget* parent = nullptr);

  // Written directly: no signal, no repositioning. Equal bounds mean no
  // double range (a NaN bound counts as different).
  void setDoubleRange(double minimum, double maximum);
  double doubleMinimum() const { return m_doubleMinimum; }
  double doubleMaximum() const { return m_doubleMaximum; }
  bool hasDoubleRange() const { return !(m_doubleMinimum == m_doubleMaximum); }

  // 0 without a double range.
  double doubleValue() const;
  double doubleFromPosition(int position) const;
  // Not clamped: setting the position clamps it.
  int positionFromDouble(double x) const;

signals:
  // Also for a position set again by setValue or setDoubleValue: listeners
  // must tolerate repeats.
  void valueDoubleChanged(double value);

public slots:
  void setValue(int position);
  void setDoubleValue(double x);

protected:
  void sliderChange(SliderChange change) override;

private:
  double m_doubleMinimum = 0.0;
  double m_doubleMaximum = 0.0;
};

} // namespace Orbel::GUI

// Found by its class name, so it lives in the global namespace.
class OrbelSlider : public Orbel::GUI::SkinnedSlider
{
  Q_OBJECT

public:
  explicit OrbelSlider(QWidget* parent = nullptr);

signals:
  void calculateNowSignal();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  QTimer calcTimer;
  // A left press whose release has not come yet.
  bool leftPressed = false;
};
