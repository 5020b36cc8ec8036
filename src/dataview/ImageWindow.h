#pragma once
// The window that shows the document's image. The work space links to it,
// feeds its overlays and follows its view changes through five signals.
//
// This form is a plain object with the overlays and the signals (tests emit
// them); the view, the tools and the layout come with the window proper.

#include "worker/RectT.h"

#include <QObject>

#include <memory>

namespace Orbel::DataView {

class ViewOverlays;

class ImageWindow : public QObject
{
  Q_OBJECT

public:
  explicit ImageWindow(QObject* parent = nullptr);
  ~ImageWindow() override;

  ViewOverlays* Overlays() const { return m_overlays.get(); }
  ViewOverlays* GetOverlays() const { return m_overlays.get(); }

signals:
  void SetBaseImage();
  void ImageZoomed(double zoom);
  void ViewportMoved(DPoint pivot);
  void ViewportSized(ISize size);
  void EffectSchemeChanged(int effect);

private:
  std::unique_ptr<ViewOverlays> m_overlays;
};

} // namespace Orbel::DataView
