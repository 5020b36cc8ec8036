#pragma once
// The tool that moves the rulers' origin: while the corner widget's drag
// runs it is the window's temporary tool; a crosshair follows the pointer
// (snapping like other tools) and the release over the view makes that
// point the new origin.

#include "dataview/AbstractTool.h"
#include "gpu/Decoration.h"

#include <QPoint>

namespace Orbel::DataView {

class ViewOverlays;

class SetOriginTool : public AbstractTool
{
public:
  explicit SetOriginTool(ViewOverlays* overlays);
  ~SetOriginTool() override;

  int SnapMask() override { return 0x8F; }
  int ViewportMask() override { return 3; }
  void UpdateCursor(int) override {}
  void Attach(ImageWindow* window) override;
  void Detach() override;
  void MousePress(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                  quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseRelease(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                    quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, quint8* handled,
                 qint64 time, const TabletInfo* tablet) override;
  void Wheel(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
             int orientation, quint8* handled, qint64 time) override;
  void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64 time) override;
  void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64 time) override;

  GPU::Decoration& Crosshair() { return m_crosshair; }
  int CrosshairView() const { return m_crosshairView; }
  bool Dragging() const { return m_dragging; }
  QPoint LastPos() const { return m_lastPos; }

private:
  // Connects the crosshair to the window's current view.
  void FollowCurrentView();
  // The pointer's image point after the Control grid or snapping.
  DPoint Adjusted(const QPoint& pos, Qt::KeyboardModifiers modifiers, bool* changed);
  void Move(const QPoint& pos, Qt::KeyboardModifiers modifiers);
  void ClearLines();
  // Clears and hides the mouse information panel when there is one.
  void ClearPanel();

  GPU::Decoration m_crosshair;
  int m_crosshairView = 2;
  ViewOverlays* m_overlays;
  QPoint m_lastPos;
  bool m_dragging = false;
};

} // namespace Orbel::DataView
