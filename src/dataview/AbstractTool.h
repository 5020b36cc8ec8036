#pragma once
// The interface of every tool that works on the image window. The window
// holds at most one current tool (and, during a Space-bar pan or a drag of
// the rulers, a temporary one) and turns the events on its image into calls
// of these operations, positions in the coordinates of the viewport under
// use. An operation consumes its event by setting *handled non-zero (the
// window sets it to 0 first); times are milliseconds since the epoch.
//
// Bit k of ViewportMask says the tool works in image viewport k; only while
// the window's current viewport is one of them does the tool get pointer,
// wheel and key input and cursor requests. Cursor modes: 0 refresh (only
// when hovered), 1 activate, 2 give the cursor back (the one on top of the
// view widget's cursor stack).

#include "dataview/SnappingBase.h"
#include "worker/RectT.h"

#include <QtGlobal>
#include <qnamespace.h>

#include <cstdint>

class QPoint;

namespace Orbel::GPU {
class FastViewport;
class GPUWidget;
}

namespace Orbel::DataView {

class ImageWindow;
class Navigator;

// Pen data matched to a mouse event. The initial values are what the window
// assumes when no tablet is in use.
struct TabletInfo
{
  int32_t z = 0;
  float pressure = 1.0f;
  float tangentialPressure = 0.0f;
  int32_t xTilt = 60;
  int32_t yTilt = 0;
  float rotation = 360.0f;
  // 0: no tablet.
  int32_t device = 0;
  // 1: pen.
  int32_t pointerType = 0;
};

class AbstractTool : public SnappingBase
{
public:
  AbstractTool() = default;
  ~AbstractTool() override;

  // Whether a snapping target of SnapMask is active in the first viewport.
  virtual bool EffectiveSnapping();
  virtual int SnapMask();
  // Stores the window; a tool that serves a viewport saves the view
  // widget's cursor, which Detach restores.
  virtual void Attach(ImageWindow* window);
  virtual void Detach();
  virtual void SetNavigator(Navigator* navigator);
  virtual void ClearNavigator();
  virtual int ViewportMask();
  // Whether Space may start a pan while the left button drags.
  virtual bool AllowsPanWhileDragging();
  virtual void UpdateCursor(int mode) = 0;
  // The shown tab changed: a tool serving only some viewports takes or
  // gives back the cursor.
  virtual void ViewportChanged(int index);
  virtual void OnViewTimer();
  virtual void OnImageZoomed(double zoom);
  virtual void OnViewportMoved(const DPoint& pivot);
  virtual void OnViewportSized(const ISize& size);
  virtual void OnNavigatorSized(const ISize& size);
  virtual void Enter(const QPoint* pos);
  virtual void Leave(const QPoint* pos);
  virtual void MousePress(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                          quint8* handled, qint64 time, const TabletInfo* tablet);
  virtual void MouseRelease(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                            quint8* handled, qint64 time, const TabletInfo* tablet);
  virtual void MouseDoubleClick(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                int button, quint8* handled, qint64 time, const TabletInfo* tablet);
  virtual void MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                         quint8* handled, qint64 time, const TabletInfo* tablet);
  // orientation: Qt::Orientation.
  virtual void Wheel(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                     int orientation, quint8* handled, qint64 time);
  virtual void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64 time);
  virtual void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64 time);

  // The tool is the window's current tool and both cursor counters are
  // positive, or its running temporary tool and the first counter is.
  bool IsHovered() const;
  // The view widget a cursor update of this mode sets the cursor of: null
  // for mode 0 while not hovered or without a window or widget, and for
  // mode 2, which gives the widget's saved cursor back.
  GPU::GPUWidget* CursorTarget(int mode) const;
  // The window's first image viewport, or null.
  GPU::FastViewport* MasterViewport() const;
  // The image viewport in use, or null (also on the split divider).
  GPU::FastViewport* CurrentViewport() const;

  // Set only while the navigator is shown.
  Navigator* navigator = nullptr;
  ImageWindow* window = nullptr;
};

} // namespace Orbel::DataView
