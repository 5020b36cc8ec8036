#pragma once
// A horizontal slider with several handles over a gradient groove. Each
// handle holds a value from 0 to 1; handles keep their order and never pass
// their neighbours. In paired mode handles 0/1, 2/3, ... form pairs drawn as
// one handle while they coincide; Control splits them, which gives ranges
// with soft transitions. During a drag the reports wait until the pointer
// rests (eight ticks of a 32 ms timer), so an owner's expensive
// recomputation runs only then; the release reports the final state.

#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace Orbel::GUI {

class RangeGradientSlider : public QWidget
{
  Q_OBJECT

public:
  explicit RangeGradientSlider(QWidget* parent = nullptr);
  ~RangeGradientSlider() override;

  // One handle per value, in front-to-back order 0, 1, ...; every handle
  // white with a black outline. Pictures of handles that existed are kept.
  void setValues(const std::vector<float>& v);
  // Ignored for an index that is not a handle.
  void setHandleColors(int i, const QColor& fill, const QColor& outline);
  void setHandleMode(bool paired);
  bool handleMode() const { return m_paired; }
  // i must be a handle index.
  float value(int i) const;
  int handleCount() const { return int(m_values.size()); }

  // Drag state and drawing caches, read by tests and owners that draw
  // alongside the slider.
  const std::vector<int>& handleOrder() const { return m_order; }
  int pressedHandle() const { return m_pressed; }
  bool isDragging() const { return m_dragging; }
  bool isReportTimerRunning() const { return m_timerId != 0; }
  const QPixmap& handlePicture(int i) const { return m_pictures[size_t(i)]; }

signals:
  void valueChanged(int index, float value);
  void defferedValueChanged();
  void valueCommit();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

private:
  // Half width and height of a handle, and the track length.
  int handleHalfWidth() const;
  int handleHeight() const;
  int trackLength() const;
  int pixelOf(float value, int length) const;
  // The other half of i's pair in paired mode, or -1.
  int pairPartner(int i) const;
  // The pair of i coincides (or i has no partner).
  bool pairCoincides(int i) const;
  void moveHandle(int i, bool control, float t);
  void drawPicture(int i, int m, int H);
  void reportDeferred();

  bool m_paired = false;
  std::vector<float> m_values;
  std::vector<int> m_order;
  std::vector<QColor> m_fillColors;
  std::vector<QColor> m_outlineColors;
  std::vector<QPixmap> m_pictures;
  int m_pressed = -1;
  int m_partner = -1;
  float m_pressedValue = 0.0f;
  float m_partnerValue = 0.0f;
  int m_grabOffset = 0;
  bool m_linked = false;
  bool m_dragging = false;
  QBrush m_grooveBrush{Qt::transparent};
  QColor m_grooveFrom{Qt::black};
  QColor m_grooveTo{Qt::white};
  int m_grooveWidth = -1;
  int m_timerId = 0;
  int m_ticks = 0;
  std::vector<float> m_lastReported;
  int m_reportIndex = -1;
};

} // namespace Orbel::GUI
