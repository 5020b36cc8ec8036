#pragma once
// A small round dial on which the user drags a pointer to pick an angle in
// whole degrees: 0 points right, 90 up (down while `inverted`, the default).
// shiftChanged follows every change during a drag; valueChanged reports the
// angle once, at the left release.

#include <QFrame>

namespace Orbel::GUI {

class OrbelAngle : public QFrame
{
  Q_OBJECT

public:
  static constexpr int kPeriod = 360;

  explicit OrbelAngle(QWidget* parent = nullptr);

  int value() const { return m_value; }
  // The angles run from minimum to minimum + 360, both ends included.
  int minimum() const { return m_minimum; }
  bool isInverted() const { return inverted; }
  // True: angles grow clockwise on screen. Takes effect at the next repaint.
  void setInverted(bool on) { inverted = on; }

  // v brought into the range by whole turns: above it, to at most the
  // upper end; below it, to at least the lower end.
  int normalize(long long v) const;
  // The angle of the pointer at a widget position.
  int angleAt(const QPoint& position) const;

  QSize sizeHint() const override;

signals:
  void valueChanged(int angle);
  void shiftChanged(int angle);

public slots:
  // Reports the change through shiftChanged only.
  void setValue(int angle);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  struct Geometry
  {
    int innerWidth, innerHeight;
    int cx, cy;
    int radius;
  };
  Geometry geometry() const;
  void dragTo(const QMouseEvent& event);

  int m_value = 0;
  int m_minimum = -180;
  bool inverted = true;
};

} // namespace Orbel::GUI
