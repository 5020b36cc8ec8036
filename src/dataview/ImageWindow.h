#pragma once
// The widget that shows the document's image: a frame around one view
// widget with up to two image viewports (kept in step by a multi-viewport),
// scroll bars and tab buttons placed by its layout, and the view overlays.
// It holds the current tool and the view filter, links to a navigator,
// shows an optional progress window over the image, and turns view changes
// into notifications for tools, filter and listeners once the view has
// settled (the view-check timer).
//
// As an event filter of the application it routes the mouse, tablet, wheel
// and key events of its view widget to the current tool (or, while the Space
// bar pans, to its own hand tool) in the coordinates of the viewport under
// use, keys the tool leaves to the view filter, and scrolls or zooms on the
// wheel events no tool takes. After a pan the current tool sees buttons and
// modifiers as they were before it: a button or modifier released during the
// pan still reads as held until it is pressed again (that press is
// swallowed), one pressed during the pan stays hidden and its release is
// swallowed.

#include "dataview/AbstractTool.h"
#include "dataview/MoveTool.h"
#include "worker/RectT.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class QAction;
class QButtonGroup;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace Orbel::GPU {
class FastViewport;
class GPUWidget;
} // namespace Orbel::GPU

namespace Orbel::DataView {

class AbstractFilter;
class ImageWindowLayout;
class TabletTracker;
class MultiViewport;
class Navigator;
class ViewOverlays;

class ImageWindow : public QFrame
{
  Q_OBJECT

public:
  using IRect = Detail::RectT<int>;
  using DRect = Detail::RectT<double>;

  explicit ImageWindow(QWidget* parent = nullptr);
  ~ImageWindow() override;

  // A tool set
  // again changes nothing; a filter change always removes the tool.
  void SetTool(AbstractTool* tool);
  void SetFilter(AbstractFilter* filter);
  AbstractTool* Tool() const { return m_tool; }
  AbstractFilter* Filter() const { return m_filter; }

  // Links the navigator (null: none); a destroyed navigator unlinks itself.
  void SetNavigator(Navigator* navigator);
  Navigator* GetNavigator() const;

  // Restarts the view-check timer: 100 ms when slow, else 30 ms.
  void StartViewCheck(bool slow);
  bool IsViewCheckPending() const { return m_viewCheckTimer != 0; }
  // Makes the widget the progress window, shown after delayMs (null: none).
  void ShowProgress(QWidget* widget, int delayMs);
  QWidget* ProgressWidget() const;
  // An outside party suppresses (on false) or releases (on true) the tool's
  // cursor; second picks the counter. The cursor shows while both are
  // positive.
  void UpdateHover(bool on, bool second);
  int HoverCounter(bool second) const { return second ? m_cursorCounterB : m_cursorCounterA; }
  void NotifyAssistantChanged() { emit InternalAssistantChanged(); }
  // Marks the tab button and, in tabbed mode, shows the tab.
  void SwitchTab(int index, bool notify);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // 1 starts the hand tool as temporary tool; 0 ends a temporary tool and
  // clears the corrections; -1 ends it keeping them (Space released).
  void SwitchTemporaryTool(int mode);
  // Starts the tool as temporary tool when none runs; null ends one.
  void SetTemporaryTool(AbstractTool* tool);
  bool IsTemporaryToolActive() const { return m_temporaryActive; }
  AbstractTool* TemporaryTool() const { return m_temporaryTool; }
  MoveTool* HandTool() { return &m_handTool; }
  // The temporary tool while it runs, else the current tool, serves the
  // current viewport.
  bool IsToolActive() const;

  // The viewport (or the divider) under the pointer; null clears it.
  bool SetHoverViewport(QObject* viewport, const QPoint& global);
  void ClearHoverViewport();
  void EnterHoverViewport(GPU::FastViewport* viewport, const QPoint& local);
  QObject* HoverViewport() const { return m_hoverViewport; }
  int PopupCount() const { return m_popupCount; }

  // The tablet data matched to a mouse event, else the default data while a
  // tablet is near, else null; presses and releases update the pointer kind.
  const TabletInfo* TabletInfoFor(QEvent* event, qint64 time, bool updatePointer);
  const TabletInfo& DefaultTablet() const { return m_defaultTablet; }
  // The cursor in the current viewport's coordinates (else the view
  // widget's, else the window's).
  QPoint CursorPosInView() const;

  ViewOverlays* Overlays() const { return m_overlays; }
  ViewOverlays* GetOverlays() const { return m_overlays; }
  MultiViewport* GetMultiViewport() const { return m_multiViewport; }
  ImageWindowLayout* Layout() const { return m_layout; }
  GPU::FastViewport* MasterViewport() const;
  GPU::FastViewport* Viewport(int index) const;
  GPU::FastViewport* SecondViewport() const;
  GPU::FastViewport* CurrentViewport() const;
  int CurrentViewportIndex() const;
  GPU::FastViewport* DisplayViewport() const;
  // The image viewport under a global point (divider excluded), or null.
  GPU::FastViewport* ViewportAt(const QPoint& global) const;
  GPU::GPUWidget* ViewWidget() const { return m_viewWidget; }
  int SplitMode() const;
  int SplitDirection() const;
  int SplitSwapped() const;
  bool HasImage() const;
  ISize BaseImageSize() const;
  IRect ImageRect() const;
  // The base image is larger than the view area (image against view pixels).
  bool IsImageLarger() const;
  // The displayed image is larger than the view area.
  bool ImageExceedsView() const;
  double Zoom() const;
  DPoint Scale() const;
  DPoint Pivot() const;
  DPoint ImageToView(const DPoint& p) const;
  DPoint ViewToImage(const DPoint& p) const;
  QPoint ImageToViewPoint(const QPoint& p) const;
  IRect ImageRectToView(const IRect& r) const;
  IRect ViewRectToImage(const IRect& r) const;
  DRect VisibleImageRect(bool clip) const;

public slots:
  void Reset();
  void FitRect2Viewport(Orbel::Detail::RectT<int> rect, bool clampZoom);
  void FitRect2Viewport(Orbel::Detail::RectT<int> rect) { FitRect2Viewport(rect, false); }
  void Fit2Viewport(bool clampZoom);
  void Fit2Viewport() { Fit2Viewport(false); }
  void FitWidth2Viewport(bool clampZoom);
  void FitWidth2Viewport() { FitWidth2Viewport(false); }
  void FitHeight2Viewport(bool clampZoom);
  void FitHeight2Viewport() { FitHeight2Viewport(false); }
  void FitFilled2Viewport(bool clampZoom);
  void FitFilled2Viewport() { FitFilled2Viewport(false); }
  void SetImagePivot(Orbel::DPoint pivot, bool checkChange);
  void SetImagePivot(Orbel::DPoint pivot) { SetImagePivot(pivot, false); }
  void SetImageZoom(double zoom, bool clampZoom);
  void SetImageZoom(double zoom) { SetImageZoom(zoom, false); }
  void SetImagePivotZoom(Orbel::DPoint pivot, double zoom, bool clampZoom);
  void SetImagePivotZoom(Orbel::DPoint pivot, double zoom) { SetImagePivotZoom(pivot, zoom, false); }
  void SetImageScale(Orbel::DPoint scale, bool clampZoom);
  void SetImageScale(Orbel::DPoint scale) { SetImageScale(scale, false); }
  void SetImagePivotScale(Orbel::DPoint pivot, Orbel::DPoint scale, bool clampZoom);
  void SetImagePivotScale(Orbel::DPoint pivot, Orbel::DPoint scale) { SetImagePivotScale(pivot, scale, false); }

signals:
  void DefferedUpdate();
  void InternalAssistantChanged();
  void SplitModeChanged(int mode);
  void SplitDirectionChanged(int direction);
  void SplitTabbedIndexChanged(int index);
  void SetBaseImage();
  void ImageZoomed(double zoom);
  void ViewportMoved(Orbel::DPoint pivot);
  void ViewportSized(Orbel::ISize size);
  void NavigatorSized(Orbel::ISize size);
  void EffectSchemeChanged(int effect);

private slots:
  void Retranslate();
  void UpdateViewportX();
  void UpdateViewportY();
  void UpdateScrolls();
  void BeginDragScrolls();
  void EndDragScrolls();
  void NavigatorDestoryed(QObject* object);
  void ShowProgressWidget();
  void onTabClicked(int index, bool notify = true);
  void OnResizeGPU();
  void OnSetBaseImage();
  void OnImageZoomed(double zoom);
  void OnViewportMoved(Orbel::DPoint pivot);
  void OnViewportSized(Orbel::ISize size);
  void OnNavigatorSized(Orbel::ISize size);
  void OnMenuSplitDivider(QAction* action);

protected:
  bool event(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

private:
  // A move at the global point to the running tool (the temporary one
  // while it runs); whether the tool handled it.
  bool ToolMouseMove(QMouseEvent* event, const QPoint& global, qint64 time);
  void RemoveTool();
  void StartViewCheckTimer(int ms);
  // Whether the tool has the bit of viewport index k in its mask.
  static bool Serves(AbstractTool* tool, int k);
  // The running temporary tool, or null.
  AbstractTool* RunningTemporaryTool() const { return m_temporaryActive ? m_temporaryTool : nullptr; }
  void StartTemporaryTool(AbstractTool* tool);
  void EndTemporaryTool(int mode);
  // Cursor requests of the counters and the temporary tool: to the current
  // tool when it serves the viewport (else the stack's cursor again), to the
  // filter without a tool.
  void CursorRequest(int mode);
  bool OnDivider(const QPoint& global) const;
  bool MousePressEvent(QMouseEvent* event, qint64 time);
  bool MouseReleaseEvent(QMouseEvent* event, qint64 time);
  bool MouseDoubleClickEvent(QMouseEvent* event, qint64 time);
  bool MouseMoveEvent(QMouseEvent* event, qint64 time);
  bool WheelEvent(QWheelEvent* event, qint64 time);
  bool KeyEvent(QKeyEvent* event, qint64 time, bool press);
  bool PressToCompare(QMouseEvent* event);
  void HoverUnderPopup(QMouseEvent* event, qint64 time);
  void FollowProgress(QObject* watched, QEvent* event);
  // Buttons and modifiers as the current tool sees them after a pan.
  Qt::MouseButtons ToolButtons(Qt::MouseButtons buttons) const;
  Qt::KeyboardModifiers ToolModifiers(Qt::KeyboardModifiers modifiers) const;

  MultiViewport* m_multiViewport = nullptr;
  ImageWindowLayout* m_layout = nullptr;
  QPointer<Navigator> m_navigator;
  // The same object, compared in the event filter without a downcast: the
  // navigator's own children send events through it while it is destroyed.
  QPointer<QObject> m_navigatorObject;
  // Neither is owned.
  AbstractTool* m_tool = nullptr;
  AbstractFilter* m_filter = nullptr;
  GPU::GPUWidget* m_viewWidget = nullptr;
  ViewOverlays* m_overlays = nullptr;
  QButtonGroup* m_tabGroup = nullptr;
  int m_popupCount = 0;
  QObject* m_hoverViewport = nullptr;
  int m_cursorCounterA = 1;
  int m_cursorCounterB = 1;
  bool m_temporaryActive = false;
  AbstractTool* m_temporaryTool = nullptr;
  Qt::MouseButtons m_releasedButtons;
  Qt::KeyboardModifiers m_releasedModifiers;
  Qt::MouseButtons m_pressedButtons;
  Qt::KeyboardModifiers m_pressedModifiers;
  QPoint m_panStartPos;
  int m_panHoverBalance = 0;
  std::unique_ptr<TabletTracker> m_tabletTracker;
  TabletInfo m_defaultTablet;
  MoveTool m_handTool;
  // Options nothing in this system sets.
  bool m_keysBypassTools = false;
  bool m_noSpacePan = false;
  bool m_pressToCompare = false;
  // 0 idle, 1 the other tab shown by a press, 2 switching back.
  int m_compareState = 0;
  // Counts the progress widgets given, so that only the last one's delay
  // shows it.
  unsigned m_progressPlacements = 0;
  int m_viewCheckTimer = 0;
  bool m_scrollDragging = false;
  DPoint m_lastZoom{0, 0};
  DRect m_lastVisibleRect;
  GPU::FastViewport* m_lastViewport = nullptr;
};

} // namespace Orbel::DataView
