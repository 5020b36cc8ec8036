// The image window's view: fit, zoom and pivot requests for its viewports,
// what their signals change, the mapping between image and view, and the
// scroll bars that follow the view.

#include "dataview/ImageWindow.h"

#include "dataview/AbstractFilter.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/MultiViewport.h"
#include "dataview/Navigator.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orbel::DataView {

namespace {

// Rounded half away from zero, saturated to the int range (NaN gives 0).
int roundToInt(double v)
{
  if (std::isnan(v))
    return 0;
  v = std::round(v);
  return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

} // namespace

void ImageWindow::StartViewCheckTimer(int ms)
{
  if (m_viewCheckTimer)
    killTimer(m_viewCheckTimer);
  m_viewCheckTimer = startTimer(ms, Qt::CoarseTimer);
}

void ImageWindow::StartViewCheck(bool slow)
{
  StartViewCheckTimer(slow ? 100 : 30);
}

void ImageWindow::Reset()
{
  m_multiViewport->Reset();
  StartViewCheckTimer(30);
}

void ImageWindow::FitRect2Viewport(Detail::RectT<int> rect, bool clampZoom)
{
  m_multiViewport->FitRect2Viewport(rect, clampZoom);
  StartViewCheckTimer(30);
}

void ImageWindow::Fit2Viewport(bool clampZoom)
{
  m_multiViewport->Fit2Viewport(clampZoom);
  StartViewCheckTimer(30);
}

void ImageWindow::FitWidth2Viewport(bool clampZoom)
{
  m_multiViewport->FitWidth2Viewport(clampZoom);
  StartViewCheckTimer(30);
}

void ImageWindow::FitHeight2Viewport(bool clampZoom)
{
  m_multiViewport->FitHeight2Viewport(clampZoom);
  StartViewCheckTimer(30);
}

void ImageWindow::FitFilled2Viewport(bool clampZoom)
{
  m_multiViewport->FitFilled2Viewport(clampZoom);
  StartViewCheckTimer(30);
}

void ImageWindow::SetImagePivot(DPoint pivot, bool checkChange)
{
  m_multiViewport->SetImagePivot(pivot, checkChange);
  StartViewCheckTimer(30);
}

void ImageWindow::SetImageZoom(double zoom, bool clampZoom)
{
  m_multiViewport->SetImageZoom(zoom, clampZoom);
  StartViewCheckTimer(30);
}

void ImageWindow::SetImagePivotZoom(DPoint pivot, double zoom, bool clampZoom)
{
  m_multiViewport->SetImagePivotZoom(pivot, zoom, clampZoom);
  StartViewCheckTimer(30);
}

void ImageWindow::SetImageScale(DPoint scale, bool clampZoom)
{
  m_multiViewport->SetImageScale(scale, clampZoom);
  StartViewCheckTimer(30);
}

void ImageWindow::SetImagePivotScale(DPoint pivot, DPoint scale, bool clampZoom)
{
  m_multiViewport->SetImagePivotScale(pivot, scale, clampZoom);
  StartViewCheckTimer(30);
}

void ImageWindow::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != m_viewCheckTimer || m_viewCheckTimer == 0) {
    QFrame::timerEvent(event);
    return;
  }
  killTimer(m_viewCheckTimer);
  m_viewCheckTimer = 0;
  GPU::FastViewport* v = CurrentViewport();
  if (!v) {
    m_lastViewport = nullptr;
    return;
  }
  const DPoint scale = v->Scale();
  const DRect visible = v->VisibleImageRect(nullptr, true);
  if (v == m_lastViewport && scale == m_lastZoom && visible == m_lastVisibleRect)
    return;
  m_lastZoom = scale;
  m_lastVisibleRect = visible;
  m_lastViewport = v;
  const int k = m_multiViewport->IndexOf(v);
  if (AbstractTool* t = RunningTemporaryTool(); Serves(t, k))
    t->OnViewTimer();
  if (Serves(m_tool, k))
    m_tool->OnViewTimer();
  if (m_filter)
    m_filter->OnViewTimer();
  emit DefferedUpdate();
}

void ImageWindow::OnSetBaseImage()
{
  UpdateScrolls();
  emit SetBaseImage();
}

void ImageWindow::OnImageZoomed(double zoom)
{
  UpdateScrolls();
  if (AbstractTool* t = RunningTemporaryTool(); t && t->ViewportMask() != 0)
    t->OnImageZoomed(zoom);
  if (m_tool && m_tool->ViewportMask() != 0)
    m_tool->OnImageZoomed(zoom);
  if (m_filter)
    m_filter->OnImageZoomed(zoom);
  emit ImageZoomed(zoom);
  StartViewCheckTimer(100);
}

void ImageWindow::OnViewportMoved(DPoint pivot)
{
  UpdateScrolls();
  if (AbstractTool* t = RunningTemporaryTool(); t && t->ViewportMask() != 0)
    t->OnViewportMoved(pivot);
  if (m_tool && m_tool->ViewportMask() != 0)
    m_tool->OnViewportMoved(pivot);
  if (m_filter)
    m_filter->OnViewportMoved(pivot);
  emit ViewportMoved(pivot);
  StartViewCheckTimer(100);
}

void ImageWindow::OnViewportSized(ISize size)
{
  UpdateScrolls();
  if (AbstractTool* t = RunningTemporaryTool(); t && t->ViewportMask() != 0)
    t->OnViewportSized(size);
  if (m_tool && m_tool->ViewportMask() != 0)
    m_tool->OnViewportSized(size);
  if (m_filter)
    m_filter->OnViewportSized(size);
  emit ViewportSized(size);
  StartViewCheckTimer(100);
}

void ImageWindow::OnNavigatorSized(ISize size)
{
  AbstractTool* active = m_temporaryActive ? m_temporaryTool : m_tool;
  if (Serves(active, CurrentViewportIndex())) {
    if (AbstractTool* t = RunningTemporaryTool())
      t->OnNavigatorSized(size);
    if (m_tool)
      m_tool->OnNavigatorSized(size);
  }
  if (m_filter)
    m_filter->OnNavigatorSized(size);
  emit NavigatorSized(size);
}

void ImageWindow::OnResizeGPU()
{
  if (m_multiViewport->HasImage())
    StartViewCheckTimer(500);
}

// Scroll bars: positions in hundredths of a view pixel.

void ImageWindow::UpdateScrolls()
{
  QScrollBar* h = m_layout->HorzScroll();
  QScrollBar* v = m_layout->VertScroll();
  const QSignalBlocker blockH(h);
  const QSignalBlocker blockV(v);
  if (!m_multiViewport->HasImage()) {
    h->setRange(0, 0);
    v->setRange(0, 0);
    return;
  }
  if (m_overlays)
    m_overlays->Update(true, true, true, true);
  const ISize view = m_multiViewport->ViewSize();
  const int pageX = 100 * view.width;
  const int pageY = 100 * view.height;
  const DPoint extent = m_multiViewport->BaseImageExtent();
  const int eX = roundToInt(100 * extent.x);
  const int eY = roundToInt(100 * extent.y);
  // Panning beyond the image edges is off in this system: no margins.
  h->setRange(0, std::max(0, eX - pageX));
  v->setRange(0, std::max(0, eY - pageY));
  const DPoint o = m_multiViewport->ImageToView(DPoint{0, 0});
  h->setValue(roundToInt(-100 * o.x));
  v->setValue(roundToInt(-100 * o.y));
  h->setPageStep(pageX);
  v->setPageStep(pageY);
  const DPoint scale = m_multiViewport->Scale();
  h->setSingleStep(std::max(1, roundToInt(100 * scale.x)));
  v->setSingleStep(std::max(1, roundToInt(100 * scale.y)));
}

void ImageWindow::UpdateViewportX()
{
  if (!m_multiViewport->HasImage())
    return;
  const double x = (m_layout->HorzScroll()->value() / 100.0 + m_multiViewport->ViewSize().width / 2.0) /
                   m_multiViewport->Scale().x;
  m_multiViewport->SetImagePivot(DPoint{x, m_multiViewport->Pivot().y}, true);
  if (!m_scrollDragging)
    StartViewCheckTimer(100);
}

void ImageWindow::UpdateViewportY()
{
  if (!m_multiViewport->HasImage())
    return;
  const double y = (m_layout->VertScroll()->value() / 100.0 + m_multiViewport->ViewSize().height / 2.0) /
                   m_multiViewport->Scale().y;
  m_multiViewport->SetImagePivot(DPoint{m_multiViewport->Pivot().x, y}, true);
  if (!m_scrollDragging)
    StartViewCheckTimer(100);
}

void ImageWindow::BeginDragScrolls()
{
  m_scrollDragging = true;
}

void ImageWindow::EndDragScrolls()
{
  m_scrollDragging = false;
  StartViewCheckTimer(30);
}

double ImageWindow::Zoom() const
{
  return m_multiViewport ? m_multiViewport->Zoom() : 1.0;
}

DPoint ImageWindow::Scale() const
{
  return m_multiViewport ? m_multiViewport->Scale() : DPoint{1, 1};
}

DPoint ImageWindow::Pivot() const
{
  return m_multiViewport ? m_multiViewport->Pivot() : DPoint{0, 0};
}

DPoint ImageWindow::ImageToView(const DPoint& p) const
{
  return m_multiViewport ? m_multiViewport->ImageToView(p) : DPoint{0, 0};
}

DPoint ImageWindow::ViewToImage(const DPoint& p) const
{
  return m_multiViewport ? m_multiViewport->ViewToImage(p) : DPoint{0, 0};
}

QPoint ImageWindow::ImageToViewPoint(const QPoint& p) const
{
  const DPoint v = ImageToView(DPoint{double(p.x()), double(p.y())});
  return QPoint(roundToInt(v.x), roundToInt(v.y));
}

ImageWindow::IRect ImageWindow::ImageRectToView(const IRect& r) const
{
  if (!m_multiViewport)
    return IRect();
  const DRect v = m_multiViewport->ImageRectToView(DRect(r.left, r.top, r.right, r.bottom));
  return IRect(roundToInt(v.left), roundToInt(v.top), roundToInt(v.right), roundToInt(v.bottom));
}

ImageWindow::IRect ImageWindow::ViewRectToImage(const IRect& r) const
{
  if (!m_multiViewport)
    return IRect();
  const DRect v = m_multiViewport->ViewRectToImage(DRect(r.left, r.top, r.right, r.bottom));
  return IRect(roundToInt(v.left), roundToInt(v.top), roundToInt(v.right), roundToInt(v.bottom));
}

ImageWindow::DRect ImageWindow::VisibleImageRect(bool clip) const
{
  return m_multiViewport ? m_multiViewport->VisibleImageRect(clip) : DRect();
}

} // namespace Orbel::DataView
