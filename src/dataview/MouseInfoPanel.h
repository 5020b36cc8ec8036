#pragma once
// A small frameless panel that follows the pointer while a view tool drags
// something, showing a position or an angle as rich text. The window's
// overlays own one, made on first use; tools put one label into it, move it
// next to the pointer and clear it when the drag ends.

#include "worker/RectT.h"

#include <QWidget>

class QLabel;

namespace Orbel::DataView {

class ViewOverlays;

class MouseInfoPanel : public QWidget
{
  Q_OBJECT

public:
  // A top-level tool window of the image window, which takes its focus.
  MouseInfoPanel(ViewOverlays* overlays, QWidget* window);
  ~MouseInfoPanel() override;

  ViewOverlays* Overlays() const { return overlays; }
  // The rulers' unit code.
  int Units() const;
  // Dots per inch, horizontal and vertical.
  DPoint Resolution() const;

  // An image coordinate of the axis (0 x, 1 y) in the rulers' unit: the
  // number with the unit's decimals, then its short name.
  QString AxisText(double pixels, int axis) const;
  // The two-line table of an image point in the rulers' unit.
  QString PointText(const DPoint& image) const;

  // The panel's label, made and installed when the panel holds none.
  static QLabel* PanelLabel(QWidget* panel);
  // Replaces the panel's content (the old widget goes later); without one
  // the panel hides.
  static void SetPanelContent(QWidget* panel, QWidget* content);
  static QWidget* PanelContent(QWidget* panel);
  // The global top-left of the panel beside the view point viewPos of its
  // window: |offset| to the right, and below by offset or, for a negative
  // offset, above the pointer, kept 2 pixels inside the screen.
  static QPoint PanelPosition(QWidget* panel, const QPoint& viewPos, int offset);
  static void ShowPanelAt(QWidget* panel, const QPoint& viewPos, int offset);
  static void HidePanel(QWidget* panel);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  ViewOverlays* overlays;
};

} // namespace Orbel::DataView
