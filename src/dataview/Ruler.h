#pragma once
// The scale along the top edge (orientation 1) or the left edge
// (orientation 2) of the image window. This form holds the state the view
// overlays drive (marker position, the cached picture's dirty flag); the
// scale drawing, unit menu and guide drags come with the rulers proper.

#include <QPoint>
#include <QWidget>

namespace Orbel::DataView {

class ImageWindow;
class ViewOverlays;

class Ruler : public QWidget
{
  Q_OBJECT

public:
  Ruler(int orientation, ViewOverlays* overlays, QWidget* parent);

  int Orientation() const { return m_orientation; }
  void SetWindow(ImageWindow* window) { m_window = window; }
  ImageWindow* Window() const { return m_window; }
  // Redraws the cached picture on the next paint.
  void Repaint();
  // The global mouse position of the marker line.
  void SetMarkerPos(const QPoint& global);
  QPoint MarkerPos() const { return m_markerPos; }
  void RetranslateUnits();
  bool IsPictureDirty() const { return m_pictureDirty; }
  // Times Repaint ran.
  int Repaints() const { return m_repaints; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int m_orientation;
  QPoint m_markerPos;
  bool m_pictureDirty = true;
  ViewOverlays* m_overlays;
  ImageWindow* m_window = nullptr;
  int m_repaints = 0;
};

// Where the two rulers meet; it will start the set-origin tool.
class CornerWidget : public QWidget
{
  Q_OBJECT

public:
  CornerWidget(ViewOverlays* overlays, QWidget* parent);

  void SetWindow(ImageWindow* window) { m_window = window; }
  ImageWindow* Window() const { return m_window; }
  void Repaint();
  int Repaints() const { return m_repaints; }

private:
  ViewOverlays* m_overlays;
  ImageWindow* m_window = nullptr;
  int m_repaints = 0;
};

} // namespace Orbel::DataView
