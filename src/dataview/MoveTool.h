#pragma once
// The hand tool: dragging with the left button moves the image under the
// pointer; a click with Control held zooms in one step at the point, with
// Alt held one step out. The image window owns one and runs it while the
// Space bar is held; it works in both image viewports.

#include "dataview/AbstractTool.h"
#include "worker/RectT.h"

#include <QCursor>
#include <QPoint>

namespace Orbel::DataView {

class MoveTool : public AbstractTool
{
public:
  MoveTool();
  ~MoveTool() override;

  void Attach(ImageWindow* window) override;
  void Detach() override;
  int ViewportMask() override { return 3; }
  void UpdateCursor(int mode) override;
  void OnImageZoomed(double zoom) override;
  void MousePress(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                  quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseRelease(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                    quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseDoubleClick(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                        quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, quint8* handled,
                 qint64 time, const TabletInfo* tablet) override;
  void Wheel(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
             int orientation, quint8* handled, qint64 time) override;
  void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64 time) override;
  void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64 time) override;

  // One zoom step in or out keeping the image point under pos in place.
  void ZoomInAt(const QPoint& pos);
  void ZoomOutAt(const QPoint& pos);

  bool IsDragging() const { return m_dragging; }
  // 0 hand, 1 zoom in (Control), -1 zoom out (Alt).
  int ZoomMode() const { return m_zoomMode; }
  const QCursor& HandOpenCursor() const { return m_handOpenCursor; }
  const QCursor& HandCloseCursor() const { return m_handCloseCursor; }
  const QCursor& ZoomNoneCursor() const { return m_zoomNoneCursor; }
  const QCursor& ZoomInCursor() const { return m_zoomInCursor; }
  const QCursor& ZoomOutCursor() const { return m_zoomOutCursor; }

private:
  void ZoomAt(const QPoint& pos, bool in);
  Detail::RectT<int> VisibleRect() const;

  int m_zoomMode = 0;
  bool m_dragging = false;
  QPoint m_lastPos;
  QPoint m_pressPos;
  DPoint m_pressPivot;
  Detail::RectT<int> m_pressVisibleRect;
  QCursor m_handOpenCursor;
  QCursor m_handCloseCursor;
  QCursor m_zoomNoneCursor;
  QCursor m_zoomInCursor;
  QCursor m_zoomOutCursor;
};

} // namespace Orbel::DataView
