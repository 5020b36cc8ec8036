#pragma once
// The hand tool: dragging with the left button pans the view. The image
// window owns one and runs it while the Space bar is held.
//
// This form pans by drag with the open and closed hand cursors; zooming by
// modifier and the tool's own options come with the move tool proper.

#include "dataview/AbstractTool.h"

#include <QPoint>

namespace Orbel::DataView {

class MoveTool : public AbstractTool
{
public:
  MoveTool();
  ~MoveTool() override;

  int ViewportMask() override { return 3; }
  void UpdateCursor(int mode) override;
  void MousePress(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                  quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseRelease(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                    quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, quint8* handled,
                 qint64 time, const TabletInfo* tablet) override;

  bool IsDragging() const { return m_dragging; }

private:
  bool m_dragging = false;
  QPoint m_last;
};

} // namespace Orbel::DataView
