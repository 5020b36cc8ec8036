#pragma once
// The image viewports of one image window's view widget, presented as one
// view: zoom, pivot and fit requests go to the viewport in use, coordinates
// convert through it, and its change signals pass on as this object's.
//
// Modes: 0 single (viewport 0), 1 tabbed (viewport 0 or 1, the current
// index), 2 split (both side by side or stacked around a divider, forming
// one view of the image for a before/after comparison; viewport 1 follows
// viewport 0 through the change signals).

#include "worker/RectT.h"

#include <QObject>

#include <memory>

namespace Orbel::GPU {
class Decoration;
class FastViewport;
class GPUWidget;
} // namespace Orbel::GPU

namespace Orbel::DataView {

class MultiViewport : public QObject
{
  Q_OBJECT

public:
  using IRect = Detail::RectT<int>;
  using DRect = Detail::RectT<double>;

  explicit MultiViewport(QObject* parent = nullptr);
  ~MultiViewport() override;

  // Attaches the widget to every viewport (the divider's too); not owned.
  void SetGpuWidget(GPU::GPUWidget* widget);
  GPU::GPUWidget* GpuWidget() const { return m_gpuWidget; }
  // Installs an image viewport (owned; a replaced one is deleted later).
  void SetViewport(int index, GPU::FastViewport* viewport);
  void SetMouseTracking(bool on);

  int Mode() const { return m_mode; }
  int Direction() const { return m_direction; }
  int Swapped() const { return m_swapped; }
  // Nothing in the window switches these; they exist for the split and
  // tabbed views.
  void SetMode(int mode) { m_mode = mode; }
  void SetDirection(int direction) { m_direction = direction; }
  void SetSwapped(int swapped) { m_swapped = swapped; }
  int CurrentIndex() const { return m_currentIndex; }
  void SetCurrentIndex(int index) { m_currentIndex = index; }
  // Null at index 2 (the divider or none).
  GPU::FastViewport* CurrentViewport() const;
  // Viewport 0 or 1; null for any other index.
  GPU::FastViewport* Viewport(int index) const;
  GPU::FastViewport* DividerViewport() const { return m_viewports[2]; }
  // The divider's line (shape id 1), drawn in the divider viewport.
  GPU::Decoration& DividerDecoration() { return *m_dividerDecoration; }
  int TabIndex() const { return m_mode == 1 ? m_currentIndex : 0; }
  // 0, 1, or 2 for anything else (null included).
  int IndexOf(const GPU::FastViewport* viewport) const;
  // Whether the split is stacked, and the fraction in use.
  bool SplitStacked() const { return m_direction != 0; }
  double SplitFraction() const { return m_direction == 0 ? m_splitFractionX : m_splitFractionY; }
  void StoreSplitFraction(double fraction);
  // The shown image viewport whose area holds the global point (then the
  // divider when asked); null over any other widget.
  GPU::FastViewport* ViewportAt(const QPoint& global, bool includeDivider) const;
  // A viewport that shows an image: the current one, else (outside tabbed
  // mode) 0, then 1; 2 for none.
  int ImageViewportIndex() const;
  bool HasImage() const { return ImageViewportIndex() != 2; }

  // View of the viewport in use (viewport 0 outside tabbed mode); neutral
  // values without it. In split mode view coordinates are those of the
  // combined area unless own is set and viewport 0 is current.
  DPoint Pivot() const;
  DPoint Scale() const;
  double Zoom() const;
  ISize BaseImageSize() const;
  IRect ImageRect() const;
  DPoint BaseImageExtent() const;
  ISize ViewSize() const;
  DPoint ImageToView(const DPoint& image, bool own = false) const;
  DPoint ViewToImage(const DPoint& view, bool own = false) const;
  DRect ImageRectToView(const DRect& image, bool own = false) const;
  DRect ViewRectToImage(const DRect& view, bool own = false) const;
  DRect VisibleImageRect(bool clip) const;

  // Copies viewport from's view to viewport to (2: every other image
  // viewport), as a pending view when pending is set.
  void CopyView(int from, int to, bool pending);
  void CopyViewPending(int from, int to) { CopyView(from, to, true); }
  // Applies the pending views of the image viewports whose view differs.
  void ApplyPendingViews();
  // While suspended the viewports' change signals are ignored.
  void SuspendSync() { ++m_suspendCount; }
  void ResumeSync() { --m_suspendCount; }
  // Gives the image viewport the pending view of its part of the split.
  void AlignPart(int index);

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
  // Restarts the view check of the image window the view widget lies in.
  void EmitDefferedUpdate(bool slow);
  void Repaint(int ms);
  void Repaint() { Repaint(0); }
  void OnResizeGPU(int, int) {}
  void OnDestroyedGPU();

signals:
  void SetBaseImage();
  void ImageZoomed(double zoom);
  void ViewportMoved(Orbel::DPoint pivot);
  void ViewportSized(Orbel::ISize size);
  void EffectSchemeChanged(int scheme);

protected slots:
  void OnSetBaseImage();
  void OnImageZoomed(double zoom);
  void OnViewportMoved(Orbel::DPoint pivot);
  void OnViewportSized(Orbel::ISize size);
  void OnEffectSchemeChanged(int scheme);

private:
  // The viewport requests and conversions go to.
  GPU::FastViewport* InUse() const;
  bool SyncFromSender(int flag);
  void FlushPending();
  // Where viewport i's own view coordinates lie in the combined area.
  DPoint PartOffset(int index) const;
  // Viewport index's pivot in its own view for the shared pivot at scale,
  // both in the image coordinates of image (a size).
  DPoint PartPivot(int index, const DPoint& shared, const DPoint& scale, const ISize& image) const;
  DPoint ClampShared(const DPoint& shared, const DPoint& scale, const ISize& image) const;
  // The zoom of a fit ratio: clamped and rounded, or truncated.
  static double FitZoom(double ratio, bool clampZoom);

  int m_mode = 0;
  int m_direction = 0;
  int m_swapped = 0;
  int m_currentIndex = 0;
  int m_busyIndex = 2;
  int m_suspendCount = 0;
  double m_splitFractionX = 0.5;
  double m_splitFractionY = 0.5;
  DPoint m_splitPivot{0, 0};
  int m_pendingFlags = 0;
  int m_pendingIndex = 2;
  GPU::GPUWidget* m_gpuWidget = nullptr;
  GPU::FastViewport* m_viewports[3] = {nullptr, nullptr, nullptr};
  std::unique_ptr<GPU::Decoration> m_dividerDecoration;
};

} // namespace Orbel::DataView
