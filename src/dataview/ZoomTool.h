#pragma once
// The zoom tool: a click zooms in one step at the point (out with Alt
// held), a dragged rectangle of at least 20 pixels is fitted to the view,
// and with Control held the tool pans. The rectangle's corners snap. It
// works in both image viewports.

#include "dataview/AbstractTool.h"
#include "gpu/Decoration.h"
#include "worker/RectT.h"

#include <QCursor>
#include <QPoint>

namespace Orbel::DataView {

class ZoomTool : public AbstractTool
{
public:
  ZoomTool();
  ~ZoomTool() override;

  void Attach(ImageWindow* window) override;
  void Detach() override;
  int ViewportMask() override { return 3; }
  void UpdateCursor(int mode) override;
  void OnImageZoomed(double zoom) override;
  void OnViewportMoved(const DPoint&) override {}
  void OnViewportSized(const ISize&) override {}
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

  bool IsPressed() const { return m_pressed; }
  bool IsPanning() const { return m_panning; }
  bool IsZoomOut() const { return m_zoomOut; }
  GPU::Decoration& RectDecoration() { return m_rectDecoration; }
  GPU::FastViewport* RectViewport() const { return m_rectViewport; }
  const QCursor& ZoomNoneCursor() const { return m_zoomNoneCursor; }
  const QCursor& ZoomInCursor() const { return m_zoomInCursor; }
  const QCursor& ZoomOutCursor() const { return m_zoomOutCursor; }
  const QCursor& HandOpenCursor() const { return m_handOpenCursor; }
  const QCursor& HandCloseCursor() const { return m_handCloseCursor; }

private:
  // The view position moved by snapping when snapping is effective.
  DPoint Snapped(const QPoint& pos);
  Detail::RectT<int> VisibleRect() const;
  void ZoomAt(const QPoint& pos, bool in);

  bool m_pressed = false;
  bool m_zoomOut = false;
  bool m_panKey = false;
  bool m_panning = false;
  QPoint m_lastPanPos;
  Detail::RectT<int> m_pressVisibleRect;
  DPoint m_pressPoint;
  GPU::Decoration m_rectDecoration;
  GPU::FastViewport* m_rectViewport = nullptr;
  QCursor m_zoomNoneCursor;
  QCursor m_zoomInCursor;
  QCursor m_zoomOutCursor;
  QCursor m_handOpenCursor;
  QCursor m_handCloseCursor;
};

} // namespace Orbel::DataView
