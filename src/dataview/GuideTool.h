#pragma once
// The tool that edits the guides of an image window, working on the master
// view. In document mode a drag creates one new guide (a ruler press makes
// the tool the window's temporary tool); standalone, the pointer picks a
// guide's line, pivot, visible ends or rotation handles and a drag moves,
// slides, turns or (Alt and Shift) copies it; dragged out of the view it is
// deleted. Every change of the guide list ends in one call of CommitGuides,
// which the owner turns into a history step.

#include "dataview/AbstractTool.h"
#include "dataview/Guide.h"
#include "gpu/Decoration.h"

#include <QBasicTimer>
#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QString>

namespace Orbel::DataView {

class ImageWindow;

class GuideTool : public QObject, public AbstractTool
{
  Q_OBJECT

public:
  // What a press grabs (hover) or a drag moves.
  enum Grab : int {
    GrabNothing = 0,
    GrabNew = 1,
    GrabLine = 2,
    GrabPivot = 3,
    GrabStart = 4,
    GrabEnd = 5,
    GrabHandle = 6,
  };

  explicit GuideTool(bool documentMode);
  ~GuideTool() override;

  bool DocumentMode() const { return documentMode; }
  // The window the tool works in, or null while detached.
  ImageWindow* Window() const { return window; }

  void Attach(ImageWindow* window) override;
  void Detach() override;
  int ViewportMask() override { return 1; }
  void UpdateCursor(int mode) override;
  void MousePress(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                  quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseDoubleClick(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                        quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseRelease(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                    quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, quint8* handled,
                 qint64 time, const TabletInfo* tablet) override;
  void Wheel(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
             int orientation, quint8* handled, qint64 time) override;
  void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64 time) override;
  void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64 time) override;
  // Every target but guides; while a vertical (horizontal) guide is
  // dragged, only its x (y) snaps.
  int SnapMask() override;

  // Stores the window's guide list as one undoable change named title.
  virtual void CommitGuides(const QString& title) = 0;
  // Ends an edit without committing it: a moved guide returns to its place.
  void CancelEdit();

  // The hit test under the pointer: sets the copy flag, the hovered guide,
  // what a press would grab, the handles, the markers and the cursor.
  void Hover(const QPoint& pos, Qt::KeyboardModifiers modifiers);
  // The rotation handles on the guide's segment, a fixed screen distance
  // either side of its pivot.
  void SetHandles(const Guide& guide);
  // Places and shows the markers of the hovered or dragged guide, or hides
  // them (all five together).
  void UpdateMarkers();
  // The cursor of the grab and copy flag on the master view.
  void SetGuideCursor();
  // Outside a drag, Alt with Shift switches the hover to copying and either
  // alone back; the cursor follows.
  void FollowCopyModifiers(Qt::KeyboardModifiers modifiers, quint8* handled);
  void BuildMarkers();

  // State, for the window's owner and tests.
  bool Dragging() const { return dragging; }
  int Hovered() const { return hovered; }
  int HoverKind() const { return hoverKind; }
  int DragKind() const { return dragKind; }
  bool CopyMode() const { return copyMode; }
  const Guide& Edited() const { return edited; }
  const Guide& StartGuide() const { return startGuide; }
  DPoint Handle1() const { return handle1; }
  DPoint Handle2() const { return handle2; }
  DPoint AutoScroll() const { return autoScroll; }
  bool AutoScrolling() const { return autoScrollTimer.isActive(); }
  double Scale() const { return scale; }
  GPU::Decoration& DragLine() { return dragLine; }
  GPU::Decoration& AnchorMarker() { return anchorMarker; }
  GPU::Decoration& EndMarker1() { return endMarker1; }
  GPU::Decoration& EndMarker2() { return endMarker2; }
  GPU::Decoration& HandleMarker1() { return handleMarker1; }
  GPU::Decoration& HandleMarker2() { return handleMarker2; }
  // The cursor for a grab code on a guide of the angle, with or without
  // copy; null for a code that sets none.
  const QCursor* CursorFor(int kind, const Guide& guide, bool copy) const;

protected:
  void timerEvent(QTimerEvent* event) override;

private slots:
  void Rescale();

private:
  // One step of a drag: the working copy follows the pointer.
  void Drag(const QPoint& pos, Qt::KeyboardModifiers modifiers);
  // The move handling of MouseMove, also run by the release, the wheel and
  // the Alt key.
  void MoveStep(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, quint8* handled);
  // The list entry hovered, or null when the list no longer has it.
  Guide* HoveredGuide();
  // The panel beside the pointer, with the drag's position or angle.
  void ShowPanel(const DPoint& image, const DPoint& viewPos);
  void HidePanel();
  QPoint PointerPos() const;
  void ConnectMarkers();
  void DisconnectMarkers();
  void SetMarkersVisible(bool visible);
  // Image pixels of a view distance.
  double ImageDistance(double viewPixels) const;

  const bool documentMode;
  GPU::FastViewport* view = nullptr;
  bool dragging = false;
  int hovered = -1;
  QBasicTimer autoScrollTimer;
  DPoint autoScroll{0, 0};
  QPoint autoScrollPos;
  DPoint pressImagePoint{0, 0};
  QPoint pressPos;
  Guide startGuide;
  Guide edited;
  DPoint handle1{0, 0};
  DPoint handle2{0, 0};
  int hoverKind;
  int dragKind = 0;
  bool copyMode = false;
  bool copyAtStart = false;
  double scale = 1.0;
  GPU::Decoration anchorMarker;
  GPU::Decoration endMarker1;
  GPU::Decoration endMarker2;
  GPU::Decoration handleMarker1;
  GPU::Decoration handleMarker2;
  GPU::Decoration dragLine;
  QCursor movePivotCursor;
  QCursor splitHorCursor;
  QCursor splitHorCopyCursor;
  QCursor splitVerCursor;
  QCursor splitVerCopyCursor;
  QCursor moveCursor;
  QCursor copyCursor;
  QCursor sizeHorCursor;
  QCursor sizeHorCopyCursor;
  QCursor sizeVerCursor;
  QCursor sizeVerCopyCursor;
  QCursor rotateCursor;
  QCursor copyRotateCursor;
};

} // namespace Orbel::DataView
