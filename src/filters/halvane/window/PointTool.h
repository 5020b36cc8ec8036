#pragma once
// The filter's eyedropper: while a colour pick runs it is the image window's
// tool, shows the eyedropper over the view and reports a left click inside
// the image as the image pixel under it, with whether the click was in the
// master view. It reads no colour itself; the filter does.

#include "dataview/AbstractTool.h"

#include <QCursor>
#include <QObject>
#include <QPoint>

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::Document::Filters::ns_Halvane {

class PointTool : public QObject, public DataView::AbstractTool
{
  Q_OBJECT

public:
  explicit PointTool(QObject* parent = nullptr);
  ~PointTool() override;

  // Viewports 0 and 1.
  int ViewportMask() override { return 3; }
  // Shows the eyedropper at once when the pointer is already over the view.
  void Attach(DataView::ImageWindow* window) override;
  void Detach() override;
  void UpdateCursor(int mode) override;
  void Enter(const QPoint* pos) override;
  void Leave(const QPoint* pos) override;
  // Left button only; a click outside the image is left to the window.
  void MousePress(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                  quint8* handled, qint64 time, const DataView::TabletInfo* tablet) override;

  GPU::FastViewport* Viewport() const { return viewport; }
  const QCursor& Cursor() const { return cursor; }

signals:
  void pointSelected(bool isMasterView, QPoint point);

private:
  QCursor cursor;
  // The viewport under the pointer (not owned), null while outside.
  GPU::FastViewport* viewport = nullptr;
};

} // namespace Orbel::Document::Filters::ns_Halvane
