#pragma once
// The view's side of a filter: the window holds at most one and talks to it
// only through these calls. The filter sees no mouse input: keys the tool
// left unhandled, cursor requests while no tool is set, and the view's
// notifications.
//
// Every slot is pure; the first four have bodies that implementations call
// for the window and navigator bookkeeping.

#include "worker/RectT.h"

#include <QtGlobal>
#include <qnamespace.h>

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::DataView {

class ImageWindow;
class Navigator;

class AbstractFilter
{
public:
  AbstractFilter() = default;
  AbstractFilter(const AbstractFilter&) = delete;
  AbstractFilter& operator=(const AbstractFilter&) = delete;
  virtual ~AbstractFilter();

  // Stores the window and saves its view widget's cursor.
  virtual void Attach(ImageWindow* window) = 0;
  // Restores the cursor Attach saved and forgets the window.
  virtual void Detach() = 0;
  virtual void SetNavigator(Navigator* navigator) = 0;
  virtual void ClearNavigator() = 0;
  // mode 0 refresh, 1 activate, 2 restore; the window ignores the result.
  virtual int UpdateCursor(int mode) = 0;
  // Never called by the window.
  virtual void ViewHook() = 0;
  virtual void OnSplitTabChanged(int index) = 0;
  virtual void OnViewTimer() = 0;
  virtual void OnImageZoomed(double zoom) = 0;
  virtual void OnViewportMoved(const DPoint& pivot) = 0;
  virtual void OnViewportSized(const ISize& size) = 0;
  virtual void OnNavigatorSized(const ISize& size) = 0;
  // handled: set non-zero to consume the key; time in ms since the epoch.
  virtual void OnKeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled,
                          qint64 time) = 0;
  virtual void OnKeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled,
                            qint64 time) = 0;

  // The attached window's first image viewport, or null.
  GPU::FastViewport* MasterViewport() const;

  Navigator* navigator = nullptr;
  ImageWindow* window = nullptr;
};

} // namespace Orbel::DataView
