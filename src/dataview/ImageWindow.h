#pragma once
// The window that shows the document's image. The work space links to it,
// feeds its overlays and follows its view changes through five signals.
//
// This form is a plain object with the overlays, the signals (tests emit
// them) and the filter and tool slots; the view, the navigator, temporary
// tools and the layout come with the window proper.

#include "worker/RectT.h"

#include <QObject>

#include <memory>

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::DataView {

class AbstractFilter;
class AbstractTool;
class ViewOverlays;

class ImageWindow : public QObject
{
  Q_OBJECT

public:
  explicit ImageWindow(QObject* parent = nullptr);
  ~ImageWindow() override;

  ViewOverlays* Overlays() const { return m_overlays.get(); }
  ViewOverlays* GetOverlays() const { return m_overlays.get(); }
  // The first image viewport; none in this form.
  GPU::FastViewport* MasterViewport() const { return nullptr; }

  // Replaces the window's filter: the current tool is always removed (even
  // when the filter stays); a different filter detaches the old one and
  // attaches the new one. Null removes the filter.
  void SetFilter(AbstractFilter* filter);
  // Replaces the window's tool; the same tool again changes nothing.
  void SetTool(AbstractTool* tool);
  AbstractFilter* Filter() const { return m_filter; }
  AbstractTool* Tool() const { return m_tool; }

signals:
  void SetBaseImage();
  void ImageZoomed(double zoom);
  void ViewportMoved(DPoint pivot);
  void ViewportSized(ISize size);
  void EffectSchemeChanged(int effect);

private:
  void RemoveTool();

  std::unique_ptr<ViewOverlays> m_overlays;
  // Neither is owned.
  AbstractFilter* m_filter = nullptr;
  AbstractTool* m_tool = nullptr;
};

} // namespace Orbel::DataView
