#pragma once
// The overview panel of the image window: its own small view shows the
// whole image with a frame around the part the window shows and shading
// over the rest, and a row of zoom controls (zoom box with presets,
// slider, out and in buttons). Clicking or dragging in the overview moves
// the window's view. The document connects its image to the navigator's
// viewport and links the navigator to the window.

#include "gpu/Decoration.h"
#include "gui/OrbelToolButtonStyle.h"
#include "worker/RectT.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>

class OrbelSlider;
class QComboBox;
class QLabel;
class QToolButton;

namespace Orbel::GPU {
class FastViewport;
class GPUWidget;
} // namespace Orbel::GPU

namespace Orbel::DataView {

class MultiViewport;

class Navigator : public QFrame
{
  Q_OBJECT

public:
  explicit Navigator(QWidget* parent = nullptr);
  ~Navigator() override;

  GPU::FastViewport* Viewport() const { return m_viewport; }
  GPU::GPUWidget* GpuWidget() const { return m_gpuWidget; }
  // Links the navigator to an image window's views (null unlinks).
  void Link(MultiViewport* multiViewport);
  MultiViewport* Linked() const { return m_multiViewport; }
  void SetCaptionVisible(bool visible);
  // Redraws the frame of the visible part and the shading around it.
  void UpdateViewRect();

  QComboBox* ZoomEdit() const { return m_zoomEdit; }
  OrbelSlider* ZoomSlider() const { return m_zoomSlider; }
  QToolButton* ZoomOutButton() const { return m_zoomOutButton; }
  QToolButton* ZoomInButton() const { return m_zoomInButton; }
  GPU::Decoration& FrameDecoration() { return m_frameDecoration; }
  GPU::Decoration& ShadeDecoration() { return m_shadeDecoration; }
  DPoint Ratio() const { return m_ratio; }
  bool IsDragging() const { return m_dragging; }
  // The shading's colour; drawn only with an alpha of 10 to 240.
  void SetShadeColor(const QColor& colour) { m_shadeColor = colour; }

  bool eventFilter(QObject* watched, QEvent* event) override;

protected:
  bool event(QEvent* event) override;

private slots:
  void Retranslate();
  void OnResizeGPU(int w, int h);
  void OnDestroyedGPU();
  void OnSetBaseImage();
  void OnSyncVRect();
  void OnFitImage();
  void OnSyncImageZoomed(double zoom);
  void OnDefferedEndDrag();
  void OnSyncViewportEffectSchemeChanged(int scheme);
  void OnZoomEdit();
  void OnZoomSlider(int value);
  void OnZoomButtonOut();
  void OnZoomButtonIn();

private:
  // Linked to a window whose view shows an image.
  bool LinkedWithImage() const;
  void SyncVRect(bool fromSignal);
  void HideDecorations();
  void SetLinkedZoom(double zoom);
  void SetPopupWidth();
  // A zoom in percent as the language writes it ("25%", "25 %").
  QString PercentText(double percent) const;

  GPU::GPUWidget* m_gpuWidget = nullptr;
  GPU::FastViewport* m_viewport = nullptr;
  // The window unlinks before its multi-viewport goes.
  MultiViewport* m_multiViewport = nullptr;
  GPU::Decoration m_frameDecoration;
  GPU::Decoration m_shadeDecoration;
  DPoint m_ratio{1, 1};
  bool m_fitted = false;
  bool m_dragging = false;
  DPoint m_dragOffset;
  QColor m_frameColor{190, 60, 60, 255};
  QColor m_dragFrameColor{0, 255, 0, 255};
  QColor m_shadeColor{128, 128, 128, 90};
  QString m_fitText;
  // The zoom the box last showed, in percent, and its text then.
  double m_shownZoom = 100.0;
  QString m_shownZoomText;
  QLabel* m_caption = nullptr;
  QComboBox* m_zoomEdit = nullptr;
  OrbelSlider* m_zoomSlider = nullptr;
  QToolButton* m_zoomOutButton = nullptr;
  QToolButton* m_zoomInButton = nullptr;
  OrbelToolButtonStyle m_buttonStyle;
};

} // namespace Orbel::DataView
