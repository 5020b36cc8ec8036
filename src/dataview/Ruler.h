#pragma once
// The scale along the top edge (orientation 1) or the left edge
// (orientation 2) of the image window: image distances from the rulers'
// origin in the overlays' unit, a marker line at the mouse position, a
// context menu of the seven units, and the start of a new guide's drag.

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::DataView {

class ImageWindow;
class SetOriginTool;
class ViewOverlays;

class Ruler : public QWidget
{
  Q_OBJECT

public:
  // The spacing of one scale: a label every `step` units (`major` view
  // pixels apart), each step cut into divisions and each division into
  // subdivisions.
  struct Scale
  {
    double step = 0;
    int divisions = 1;
    int subdivisions = 1;
    double major = 0;
  };
  // A labelled tick: its position in view pixels and the number shown.
  struct Tick
  {
    double pos;
    double label;
  };

  Ruler(int orientation, ViewOverlays* overlays, QWidget* parent);

  // The scale for a unit u view pixels long at the interface scale s, so
  // that a step is about 70 scaled pixels; major is 0 when nothing fits.
  static Scale ChooseScale(int units, double u, double s);
  // The labelled ticks over a view `length` pixels long whose origin lies
  // at view coordinate oc.
  static std::vector<Tick> LabelledTicks(double oc, double u, const Scale& scale, int length);

  int Orientation() const { return m_orientation; }
  void SetWindow(ImageWindow* window) { m_window = window; }
  ImageWindow* Window() const { return m_window; }
  // Redraws the cached picture on the next paint.
  void Repaint();
  // The global mouse position of the marker line; repaints without
  // redrawing the scale.
  void SetMarkerPos(const QPoint& global);
  QPoint MarkerPos() const { return m_markerPos; }
  // The unit actions' texts in the current language.
  void Retranslate();
  void RetranslateUnits() { Retranslate(); }
  bool IsPictureDirty() const { return m_pictureDirty; }
  const QPixmap& Picture() const { return m_picture; }
  // Times Repaint ran.
  int Repaints() const { return m_repaints; }
  bool DraggingGuide() const { return m_draggingGuide; }
  QAction* UnitAction(int code) const { return m_unitActions[code]; }
  // The context menu's actions, the current unit checked.
  void CheckCurrentUnit();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private slots:
  void OnActionUnits_triggered();
  void showContextMenu(const QPoint& pos);
  void Rescale();

private:
  void DrawScale(QPainter& painter, GPU::FastViewport* view, int b);
  void SendMouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons,
                 Qt::KeyboardModifiers modifiers);
  void SendKey(QKeyEvent* event);

  int m_orientation;
  QPoint m_markerPos;
  QPixmap m_picture;
  bool m_pictureDirty = true;
  ViewOverlays* m_overlays;
  ImageWindow* m_window = nullptr;
  bool m_draggingGuide = false;
  QAction* m_unitActions[7];
  QCursor m_horizontalSplitCursor;
  QCursor m_verticalSplitCursor;
  int m_repaints = 0;
};

// Where the two rulers meet. A left drag from it moves the rulers' origin
// through its set-origin tool; a double click puts the origin back at the
// image's top-left corner.
class CornerWidget : public QWidget
{
  Q_OBJECT

public:
  CornerWidget(ViewOverlays* overlays, QWidget* parent);
  ~CornerWidget() override;

  void SetWindow(ImageWindow* window) { m_window = window; }
  ImageWindow* Window() const { return m_window; }
  void Repaint();
  int Repaints() const { return m_repaints; }
  SetOriginTool* Tool() const { return m_tool.get(); }
  bool Dragging() const { return m_dragging; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void SendMouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons,
                 Qt::KeyboardModifiers modifiers);

  ViewOverlays* m_overlays;
  ImageWindow* m_window = nullptr;
  std::unique_ptr<SetOriginTool> m_tool;
  bool m_dragging = false;
  int m_repaints = 0;
};

} // namespace Orbel::DataView
