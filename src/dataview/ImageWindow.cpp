#include "dataview/ImageWindow.h"

#include "dataview/AbstractFilter.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/MultiViewport.h"
#include "dataview/Navigator.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "worker/OrbelApplication.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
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

ImageWindow::ImageWindow(QWidget* parent) : QFrame(parent)
{
  setObjectName(QStringLiteral("ImageWindow"));
  m_viewWidget = new GPU::GPUWidget(this);
  m_viewWidget->setObjectName(QStringLiteral("ImageWindowGPU"));
  m_multiViewport = new MultiViewport();
  m_multiViewport->setObjectName(QStringLiteral("ImageWindowMuliViewport"));
  m_multiViewport->SetGpuWidget(m_viewWidget);
  auto* master = new GPU::FastViewport();
  master->setObjectName(QStringLiteral("ImageWindowMasterViewport"));
  master->setVisible(true);
  m_multiViewport->SetViewport(0, master);
  m_layout = new ImageWindowLayout(this, m_multiViewport);
  m_layout->SetViewWidget(m_viewWidget);
  m_overlays = new ViewOverlays(this);

  setAutoFillBackground(true);
  setMouseTracking(true);
  m_viewWidget->setMouseTracking(true);
  setFocusPolicy(Qt::WheelFocus);
  setFocusProxy(m_viewWidget);
  m_viewWidget->setFocus();

  m_tabGroup = new QButtonGroup(this);
  m_tabGroup->addButton(m_layout->TabButton(0), 0);
  m_tabGroup->addButton(m_layout->TabButton(1), 1);
  connect(m_tabGroup, &QButtonGroup::idClicked, this, [this](int id) { onTabClicked(id); });
  Retranslate();

  UpdateScrolls();
  connect(m_viewWidget, &GPU::GPUWidget::ResizeGPU, this, &ImageWindow::OnResizeGPU);
  for (QScrollBar* bar : {m_layout->HorzScroll(), m_layout->VertScroll()}) {
    connect(bar, &QScrollBar::sliderPressed, this, &ImageWindow::BeginDragScrolls);
    connect(bar, &QScrollBar::sliderReleased, this, &ImageWindow::EndDragScrolls);
  }
  connect(m_layout->HorzScroll(), &QScrollBar::valueChanged, this, &ImageWindow::UpdateViewportX);
  connect(m_layout->VertScroll(), &QScrollBar::valueChanged, this, &ImageWindow::UpdateViewportY);
  MultiViewport* mv = m_multiViewport;
  connect(mv, &MultiViewport::SetBaseImage, this, &ImageWindow::OnSetBaseImage);
  connect(mv, &MultiViewport::ImageZoomed, this, &ImageWindow::OnImageZoomed);
  connect(mv, &MultiViewport::ViewportSized, this, &ImageWindow::OnViewportSized);
  connect(mv, &MultiViewport::ViewportMoved, this, &ImageWindow::OnViewportMoved);
  connect(mv, &MultiViewport::EffectSchemeChanged, this, &ImageWindow::EffectSchemeChanged);

  if (auto* app = qobject_cast<OrbelApplication*>(QCoreApplication::instance()))
    connect(app, &OrbelApplication::languageChanged, this, &ImageWindow::Retranslate);
}

ImageWindow::~ImageWindow()
{
  if (m_viewCheckTimer)
    killTimer(m_viewCheckTimer);
  m_viewCheckTimer = 0;
  delete m_overlays;
  m_overlays = nullptr;
  SetNavigator(nullptr);
  delete m_multiViewport;
  m_multiViewport = nullptr;
}

// Tool and filter.

void ImageWindow::RemoveTool()
{
  if (!m_tool)
    return;
  AbstractTool* old = m_tool;
  m_tool = nullptr;
  if (old->navigator)
    old->ClearNavigator();
  old->Detach();
}

void ImageWindow::SetTool(AbstractTool* tool)
{
  if (tool == m_tool)
    return;
  RemoveTool();
  m_tool = tool;
  if (!tool)
    return;
  tool->Attach(this);
  if (m_navigator)
    tool->SetNavigator(m_navigator);
}

void ImageWindow::SetFilter(AbstractFilter* filter)
{
  RemoveTool();
  if (filter == m_filter)
    return;
  if (AbstractFilter* old = m_filter) {
    m_filter = nullptr;
    if (old->navigator)
      old->ClearNavigator();
    old->Detach();
  }
  m_filter = filter;
  if (!filter)
    return;
  filter->Attach(this);
  if (m_navigator)
    filter->SetNavigator(m_navigator);
}

bool ImageWindow::Serves(AbstractTool* tool, int k)
{
  return tool && k >= 0 && k < 2 && ((tool->ViewportMask() >> k) & 1);
}

// Navigator.

void ImageWindow::SetNavigator(Navigator* navigator)
{
  if (navigator == m_navigator)
    return;
  if (Navigator* old = m_navigator) {
    if (m_tool && m_tool->navigator)
      m_tool->ClearNavigator();
    if (m_filter && m_filter->navigator)
      m_filter->ClearNavigator();
    disconnect(old, nullptr, this, nullptr);
    disconnect(old->Viewport(), nullptr, this, nullptr);
  }
  m_navigator = navigator;
  if (!navigator)
    return;
  connect(navigator, &QObject::destroyed, this, &ImageWindow::NavigatorDestoryed);
  connect(navigator->Viewport(), &GPU::FastViewport::ViewportSized, this, &ImageWindow::OnNavigatorSized);
  if (m_filter && !m_filter->navigator)
    m_filter->SetNavigator(navigator);
  if (m_tool && !m_tool->navigator)
    m_tool->SetNavigator(navigator);
}

Navigator* ImageWindow::GetNavigator() const
{
  return m_navigator;
}

void ImageWindow::NavigatorDestoryed(QObject*)
{
  // Only the linked navigator is connected.
  if (m_tool && m_tool->navigator)
    m_tool->ClearNavigator();
  if (m_filter && m_filter->navigator)
    m_filter->ClearNavigator();
  m_navigator = nullptr;
}

// Cursor counters.

void ImageWindow::UpdateHover(bool on, bool second)
{
  int& counter = second ? m_cursorCounterB : m_cursorCounterA;
  const int other = second ? m_cursorCounterA : m_cursorCounterB;
  int mode = -1;
  if (on) {
    if (counter++ == 0 && other > 0)
      mode = second ? 1 : 0;
  } else if (--counter == 0 && other > 0) {
    mode = 2;
  }
  if (mode < 0)
    return;
  if (m_tool) {
    if (Serves(m_tool, CurrentViewportIndex()))
      m_tool->UpdateCursor(mode);
    else
      m_viewWidget->RestoreCursor();
  } else if (m_filter) {
    m_filter->UpdateCursor(mode);
  } else {
    m_viewWidget->RestoreCursor();
  }
}

// View slots.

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

// Tabs.

void ImageWindow::onTabClicked(int index, bool notify)
{
  if (index == m_layout->ActiveTab())
    return;
  if (m_temporaryActive) {
    m_layout->TabButton(m_layout->ActiveTab())->setChecked(true);
    return;
  }
  m_layout->SetActiveTab(index);
  if (!notify)
    return;
  if (m_tool)
    m_tool->ViewportChanged(index);
  if (m_filter)
    m_filter->OnSplitTabChanged(index);
  emit SplitTabbedIndexChanged(index);
}

void ImageWindow::SwitchTab(int index, bool notify)
{
  m_layout->MarkTab(index);
  if (m_multiViewport->Mode() == 1)
    onTabClicked(index, notify);
}

void ImageWindow::OnMenuSplitDivider(QAction* action)
{
  if (action && m_layout->IsSplit())
    m_layout->SetSplitFraction(action->data().toInt() / 100.0);
}

void ImageWindow::Retranslate()
{
  m_layout->Retranslate();
}

// Progress window.

void ImageWindow::ShowProgress(QWidget* widget, int delayMs)
{
  if (widget == m_layout->ProgressWidget())
    return;
  if (!m_layout->SetProgressWidget(widget))
    return;
  // Only the last widget's delay shows it: an earlier, shorter delay would
  // show a later widget too soon.
  const unsigned placement = ++m_progressPlacements;
  QTimer::singleShot(delayMs, this, [this, placement] {
    if (placement == m_progressPlacements)
      ShowProgressWidget();
  });
}

QWidget* ImageWindow::ProgressWidget() const
{
  return m_layout->ProgressWidget();
}

void ImageWindow::ShowProgressWidget()
{
  QWidget* progress = m_layout->ProgressWidget();
  if (!progress || !progress->isHidden())
    return;
  if (!isVisible()) {
    progress->setProperty("ReshowProgress", 1);
    return;
  }
  progress->setProperty("ReshowProgress", QVariant());
  progress->setProperty("RefreshGeomety", 1);
  progress->show();
  if (QLayout* own = progress->layout())
    own->invalidate();
  else
    m_layout->RepositionProgress();
  progress->raise();
}

bool ImageWindow::event(QEvent* e)
{
  switch (e->type()) {
  case QEvent::Paint:
    m_layout->PaintBackground(static_cast<QPaintEvent*>(e));
    return true;
  case QEvent::Show:
    if (QWidget* progress = m_layout->ProgressWidget();
        progress && progress->isHidden() && progress->property("ReshowProgress").isValid())
      ShowProgressWidget();
    break;
  case QEvent::Hide:
    if (QWidget* progress = m_layout->ProgressWidget(); progress && progress->isVisible()) {
      progress->setProperty("ReshowProgress", 1);
      progress->hide();
    }
    break;
  case QEvent::ContextMenu:
    if (static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard ||
        contextMenuPolicy() == Qt::CustomContextMenu)
      break;
    // No context menu over the image unless asked for.
    e->ignore();
    return true;
  case QEvent::MouseTrackingChange:
    m_viewWidget->setMouseTracking(hasMouseTracking());
    return true;
  default:
    break;
  }
  return QFrame::event(e);
}

// Accessors.

GPU::FastViewport* ImageWindow::MasterViewport() const
{
  return m_multiViewport ? m_multiViewport->Viewport(0) : nullptr;
}

GPU::FastViewport* ImageWindow::Viewport(int index) const
{
  return m_multiViewport ? m_multiViewport->Viewport(index) : nullptr;
}

GPU::FastViewport* ImageWindow::SecondViewport() const
{
  return Viewport(1);
}

GPU::FastViewport* ImageWindow::CurrentViewport() const
{
  return m_multiViewport ? m_multiViewport->CurrentViewport() : nullptr;
}

int ImageWindow::CurrentViewportIndex() const
{
  return m_multiViewport ? m_multiViewport->CurrentIndex() : 0;
}

GPU::FastViewport* ImageWindow::DisplayViewport() const
{
  if (!m_multiViewport)
    return nullptr;
  return m_multiViewport->Mode() == 1 ? CurrentViewport() : MasterViewport();
}

GPU::FastViewport* ImageWindow::ViewportAt(const QPoint& global) const
{
  return m_multiViewport ? m_multiViewport->ViewportAt(global, false) : nullptr;
}

int ImageWindow::SplitMode() const
{
  return m_multiViewport ? m_multiViewport->Mode() : 0;
}

int ImageWindow::SplitDirection() const
{
  return m_multiViewport ? m_multiViewport->Direction() : 0;
}

int ImageWindow::SplitSwapped() const
{
  return m_multiViewport ? m_multiViewport->Swapped() : 0;
}

bool ImageWindow::HasImage() const
{
  return m_multiViewport && m_multiViewport->HasImage();
}

ISize ImageWindow::BaseImageSize() const
{
  return m_multiViewport ? m_multiViewport->BaseImageSize() : ISize{0, 0};
}

ImageWindow::IRect ImageWindow::ImageRect() const
{
  return m_multiViewport ? m_multiViewport->ImageRect() : IRect();
}

bool ImageWindow::IsImageLarger() const
{
  if (!m_multiViewport)
    return false;
  const ISize image = BaseImageSize();
  const ISize view = m_multiViewport->ViewSize();
  return image.width > view.width || image.height > view.height;
}

bool ImageWindow::ImageExceedsView() const
{
  if (!m_multiViewport)
    return false;
  const DPoint extent = m_multiViewport->BaseImageExtent();
  const ISize view = m_multiViewport->ViewSize();
  return extent.x > view.width || extent.y > view.height;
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
