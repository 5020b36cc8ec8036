#pragma once
// The window that shows the document's image. The work space links to it,
// feeds its overlays and follows its view changes through five signals.
//
// This form is a plain object with the overlays, one image viewport (whose
// view signals it passes on; tests may also emit them directly), the
// navigator link, the tool cursor's hover counters and the filter and tool
// slots; the widgets, the second viewport, temporary tools and the layout
// come with the window proper.

#include "worker/RectT.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace Orbel::GPU {
class FastViewport;
class GPUWidget;
}

namespace Orbel::DataView {

class AbstractFilter;
class AbstractTool;
class MultiViewport;
class Navigator;
class ViewOverlays;

class ImageWindow : public QObject
{
  Q_OBJECT

public:
  explicit ImageWindow(QObject* parent = nullptr);
  ~ImageWindow() override;

  ViewOverlays* Overlays() const { return m_overlays.get(); }
  ViewOverlays* GetOverlays() const { return m_overlays.get(); }
  MultiViewport* GetMultiViewport() const { return m_multiViewport.get(); }
  // The first image viewport (the only one in this form).
  GPU::FastViewport* MasterViewport() const;
  // The image viewport in use.
  GPU::FastViewport* CurrentViewport() const;
  // The view check comes with the window proper.
  void StartViewCheck(bool slow);
  // The widget the viewports draw into; none in this form.
  GPU::GPUWidget* ViewWidget() const { return nullptr; }
  // No temporary tool runs in this form.
  bool IsTemporaryToolActive() const { return false; }
  AbstractTool* TemporaryTool() const { return nullptr; }
  // The image viewport under the global point, or null.
  GPU::FastViewport* ViewportAt(const QPoint& global) const;
  // The base image size of the viewport in use.
  ISize BaseImageSize() const;

  // Links the navigator (null: none). The filter and the tool are told of
  // an old one's going and, when they have none, of the new one. A
  // navigator that is destroyed unlinks itself.
  void SetNavigator(Navigator* navigator);
  Navigator* GetNavigator() const;

  // An outside party suppresses (on false) or releases (on true) the tool's
  // cursor; second picks the counter. The cursor shows while both are
  // positive: a counter reaching 0, or leaving it, with the other positive
  // turns the cursor off (mode 2) or on (mode 1 for the second counter, 0
  // for the first) through the tool when it serves the viewport, or the
  // filter when no tool is set.
  void UpdateHover(bool on, bool second);
  int HoverCounter(bool second) const { return second ? m_cursorCounterB : m_cursorCounterA; }

  // Replaces the window's filter: the current tool is always removed (even
  // when the filter stays); a different filter detaches the old one and
  // attaches the new one, which is shown the linked navigator. Null removes
  // the filter.
  void SetFilter(AbstractFilter* filter);
  // Replaces the window's tool; the same tool again changes nothing. A new
  // tool is shown the linked navigator.
  void SetTool(AbstractTool* tool);
  AbstractFilter* Filter() const { return m_filter; }
  AbstractTool* Tool() const { return m_tool; }

  // Makes the widget (null: none) the window's progress widget: a former
  // one is hidden and forgotten, the new one hidden at once and shown after
  // delayMs, unless it was replaced or shown by then. The widget is not
  // owned. The same widget again changes nothing.
  void ShowProgress(QWidget* widget, int delayMs);
  // The progress widget, or null (also once it has been destroyed).
  QWidget* ProgressWidget() const;

signals:
  void SetBaseImage();
  void ImageZoomed(double zoom);
  void ViewportMoved(DPoint pivot);
  void ViewportSized(ISize size);
  void EffectSchemeChanged(int effect);

private slots:
  void NavigatorDestroyed(QObject* object);

private:
  void RemoveTool();
  void ShowProgressWidget();

  std::unique_ptr<ViewOverlays> m_overlays;
  std::unique_ptr<MultiViewport> m_multiViewport;
  QPointer<Navigator> m_navigator;
  QPointer<QWidget> m_progress;
  // Counts the widgets placed, so that only the last one's delay shows it.
  unsigned m_progressPlacements = 0;
  int m_cursorCounterA = 1;
  int m_cursorCounterB = 1;
  // Neither is owned.
  AbstractFilter* m_filter = nullptr;
  AbstractTool* m_tool = nullptr;
};

} // namespace Orbel::DataView
