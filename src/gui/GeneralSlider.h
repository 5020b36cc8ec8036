#pragma once
// The slider of the parameter rows. Its value is measured in pixels of its
// track: value v sits at pixel handleHalf + v along the orientation, which
// follows the shape (vertical when taller than wide). The groove can show a
// gradient of colours converted for the screen. A drag reports valueChanged
// continuously and finalizedValue once, at the release; changes made
// without dragging (keys, wheel, setValue) report finalizedValue at once.

#include <QBrush>
#include <QColor>
#include <QSlider>

#include <vector>

namespace Orbel::GUI {

class GeneralSlider : public QSlider
{
  Q_OBJECT

public:
  explicit GeneralSlider(QWidget* parent = nullptr);

  // The number of positions: the extent along the orientation less the
  // handle's length.
  int trackLength() const;
  int handleHalfLength() const { return handleHalf; }
  bool isPressed() const { return pressed; }
  bool isHovered() const { return hovered; }
  const QBrush& groove() const { return grooveBrush; }
  const std::vector<QColor>& gradientColors() const { return colors; }

  // The groove's gradient, colours in order; they are converted for the
  // screen first.
  void setColors(const QColor* given, int count);
  virtual void updateGradient();

  // The value under a position along the orientation, not yet clamped.
  int valueAtPixel(double position) const;

signals:
  void finalizedValue(int value);

protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  int handleHalfFromStyle() const;
  int extent() const;

  bool pressed = false;
  bool hovered = false;
  std::vector<QColor> colors;
  int handleHalf = 0;
  QBrush grooveBrush{Qt::transparent, Qt::SolidPattern};

private slots:
  void OnValueChanged(int value);
  // For owners that finalize on QSlider's release signal.
  void OnReleasedValue();

private:
  void setValueAt(const QPoint& position);
};

} // namespace Orbel::GUI
