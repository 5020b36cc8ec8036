#pragma once
// Edits the stops of a gradient on a bar with one round marker per stop
// along its bottom edge: a click in the empty marker band adds a stop, an
// inner stop is moved by dragging its marker and removed by dragging it out
// of the widget, and a right click or double click on a marker opens the
// stop panel in a pop-up. Every finished change is reported by dataChanged.

#include "gradient/Gradient.h"

#include <QPointer>
#include <QWidget>

namespace Orbel::GUI {

class GradientContextUI;
class PopupDialog;

class GradientEdit : public QWidget
{
  Q_OBJECT

public:
  // What lies under a point.
  enum HitCode
  {
    HitNothing = 0,
    HitBand = 1,
    HitFirstStop = 2,
    HitLastStop = 3,
    HitInnerStop = 4,
  };

  explicit GradientEdit(QWidget* parent = nullptr);
  ~GradientEdit() override;

  void setGradient(const DataStorage::sGradient& g);
  const DataStorage::sGradient& getGradient() const { return gradient; }

  // The marker radius: 6 at the interface scale.
  int markerRadius() const;
  // The stop position under a widget x.
  float positionAt(int x) const;
  // The x of a stop's marker as the mouse finds it.
  int markerX(float position) const;
  int markerY() const { return height() - markerRadius() - 3; }

  int selectedStop() const { return selected; }
  GradientContextUI* stopPanel() const { return panel; }
  PopupDialog* stopPopup() const { return popup; }

signals:
  void dataChanged();
  // Whether a stop's panel is open, and the stop it edits.
  void EyedropperEnabled(bool open, int stop);

protected slots:
  void OnContextChanged();
  void StopPopupForm(int result);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEvent* event) override;

private:
  int hitTest(const QPoint& point);
  void openStopPanel(int index);
  bool popupShown() const;
  void applyHoverCursor();
  void paintGradientBar(QPainter& painter, int x1, int y1, int x2, int y2);

  DataStorage::sGradient gradient;
  DataStorage::sGradientStop heldStop;
  int hoverCode = HitNothing;
  bool dragging = false;
  int selected = -1;
  int selectedX = 0;
  int grabOffset = 0;
  QPointer<GradientContextUI> panel;
  PopupDialog* popup = nullptr;
};

} // namespace Orbel::GUI
