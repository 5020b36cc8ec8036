#include "dataview/ImageWindow.h"

#include "dataview/AbstractFilter.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/MultiViewport.h"
#include "dataview/Navigator.h"
#include "dataview/TabletTracker.h"
#include "dataview/ViewOverlays.h"
#include "gui/OrbelStyledPushBTab.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "worker/OrbelApplication.h"
#include "worker/ZoomSteps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWheelEvent>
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

ImageWindow::ImageWindow(QWidget* parent) : QFrame(parent), m_tabletTracker(std::make_unique<TabletTracker>())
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
  m_layout->SetOverlays(m_overlays);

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

  QCoreApplication::instance()->installEventFilter(this);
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
  m_tabletTracker.reset();
  if (QCoreApplication* app = QCoreApplication::instance())
    app->removeEventFilter(this);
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
  EndTemporaryTool(0);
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
  EndTemporaryTool(0);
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
    old->Link(nullptr);
  }
  m_navigator = navigator;
  m_navigatorObject = navigator;
  if (!navigator)
    return;
  connect(navigator, &QObject::destroyed, this, &ImageWindow::NavigatorDestoryed);
  connect(navigator->Viewport(), &GPU::FastViewport::ViewportSized, this, &ImageWindow::OnNavigatorSized);
  navigator->Link(m_multiViewport);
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
  m_navigatorObject = nullptr;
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
  if (mode >= 0)
    CursorRequest(mode);
}

void ImageWindow::CursorRequest(int mode)
{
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
  m_overlays->RetranslateRulers();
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

// Input routing.

namespace {

// Stops the progress window's repositioning from recursing through the
// move and resize events it causes.
int s_progressReentry = 0;
// The widget whose cursor was refreshed last while a popup held the mouse.
QPointer<QWidget> s_lastRefreshed;

Qt::KeyboardModifiers modifierOfKey(int key)
{
  switch (key) {
  case Qt::Key_Shift:
    return Qt::ShiftModifier;
  case Qt::Key_Control:
    return Qt::ControlModifier;
  case Qt::Key_Meta:
    return Qt::MetaModifier;
  case Qt::Key_Alt:
    return Qt::AltModifier;
  case Qt::Key_NumLock:
    return Qt::KeypadModifier;
  default:
    return Qt::NoModifier;
  }
}

// A popup or tool window.
bool isPopupLike(const QWidget* w)
{
  return (int(w->windowFlags()) & 0xd) == 9;
}

bool isAncestor(const QObject* ancestor, const QWidget* w)
{
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p == ancestor)
      return true;
  return false;
}

} // namespace

Qt::MouseButtons ImageWindow::ToolButtons(Qt::MouseButtons buttons) const
{
  return (buttons | m_releasedButtons) & ~m_pressedButtons;
}

Qt::KeyboardModifiers ImageWindow::ToolModifiers(Qt::KeyboardModifiers modifiers) const
{
  return (modifiers | m_releasedModifiers) & ~m_pressedModifiers;
}

bool ImageWindow::IsToolActive() const
{
  AbstractTool* tool = m_temporaryActive ? m_temporaryTool : m_tool;
  // Positions are taken in the current viewport: there must be one.
  return Serves(tool, CurrentViewportIndex()) && CurrentViewport();
}

bool ImageWindow::OnDivider(const QPoint& global) const
{
  return m_layout->IsSplit() && m_multiViewport->ViewportAt(global, true) == m_multiViewport->DividerViewport();
}

QPoint ImageWindow::CursorPosInView() const
{
  const QPoint global = QCursor::pos();
  if (GPU::FastViewport* v = CurrentViewport())
    return v->MapFromGlobal(global);
  if (m_viewWidget)
    return m_viewWidget->mapFromGlobal(global);
  return mapFromGlobal(global);
}

const TabletInfo* ImageWindow::TabletInfoFor(QEvent* event, qint64 time, bool updatePointer)
{
  const TabletInfo* match = nullptr;
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
    match = m_tabletTracker->Match(static_cast<QMouseEvent*>(event), time);
    break;
  default:
    break;
  }
  if (updatePointer)
    m_defaultTablet.pointerType = match ? match->pointerType : 1;
  if (match)
    return match;
  return m_defaultTablet.device != 0 ? &m_defaultTablet : nullptr;
}

// Temporary tool.

void ImageWindow::SwitchTemporaryTool(int mode)
{
  if (mode == 1)
    StartTemporaryTool(&m_handTool);
  else
    EndTemporaryTool(mode);
}

void ImageWindow::SetTemporaryTool(AbstractTool* tool)
{
  if (!tool)
    EndTemporaryTool(0);
  else
    StartTemporaryTool(tool);
}

void ImageWindow::StartTemporaryTool(AbstractTool* tool)
{
  if (m_temporaryActive || !tool)
    return;
  if (--m_cursorCounterB == 0 && m_cursorCounterA > 0)
    CursorRequest(2);
  m_temporaryActive = true;
  m_temporaryTool = tool;
  m_panHoverBalance = 0;
  m_panStartPos = CursorPosInView();
  m_releasedModifiers = QGuiApplication::keyboardModifiers();
  m_releasedButtons = QGuiApplication::mouseButtons();
  tool->Attach(this);
}

void ImageWindow::EndTemporaryTool(int mode)
{
  if (!m_temporaryActive)
    return;
  if (mode == 0) {
    m_panHoverBalance = 0;
    m_hoverViewport = nullptr;
    m_releasedButtons = Qt::NoButton;
    m_releasedModifiers = Qt::NoModifier;
    m_pressedButtons = Qt::NoButton;
    m_pressedModifiers = Qt::NoModifier;
  }
  AbstractTool* tool = m_temporaryTool;
  m_temporaryActive = false;
  m_temporaryTool = nullptr;
  tool->Detach();
  const qint64 time = QDateTime::currentMSecsSinceEpoch();
  const bool serving = Serves(m_tool, CurrentViewportIndex());
  if (!serving && !m_filter) {
    if (m_cursorCounterB++ == 0 && m_cursorCounterA > 0)
      m_viewWidget->RestoreCursor();
    return;
  }
  const Qt::MouseButtons b = QGuiApplication::mouseButtons();
  const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
  if (mode == -1) {
    const Qt::MouseButtons b0 = m_releasedButtons;
    const Qt::KeyboardModifiers m0 = m_releasedModifiers;
    m_releasedButtons = b0 & ~b;
    m_releasedModifiers = m0 & ~m;
    m_pressedButtons = b & ~b0;
    m_pressedModifiers = m & ~m0;
  }
  QPoint p = CursorPosInView();
  GPU::FastViewport* current = CurrentViewport();
  if (serving && current && current->ViewportRect().contains(p)) {
    m_hoverViewport = current;
    m_tool->Enter(&p);
  }
  if (m_cursorCounterB++ == 0 && m_cursorCounterA > 0)
    CursorRequest(1);
  if (serving && p != m_panStartPos) {
    quint8 handled = 0;
    m_tool->MouseMove(&p, ToolButtons(b), ToolModifiers(m), &handled, time, nullptr);
  }
  if (m_panHoverBalance < 0) {
    m_panHoverBalance = 0;
    if (serving)
      m_tool->Leave(&p);
  }
}

// Hover bookkeeping.

bool ImageWindow::SetHoverViewport(QObject* viewport, const QPoint& global)
{
  if (!viewport) {
    if (m_hoverViewport)
      ClearHoverViewport();
    return false;
  }
  if (viewport == m_hoverViewport)
    return true;
  if (m_hoverViewport)
    ClearHoverViewport();
  auto* v = qobject_cast<GPU::FastViewport*>(viewport);
  if (v && v != CurrentViewport() && v != m_multiViewport->DividerViewport())
    m_multiViewport->SetCurrentIndex(m_multiViewport->IndexOf(v));
  const QPoint local = v ? v->MapFromGlobal(global) : mapFromGlobal(global);
  EnterHoverViewport(v, local);
  m_hoverViewport = viewport;
  return true;
}

void ImageWindow::EnterHoverViewport(GPU::FastViewport* viewport, const QPoint& local)
{
  QPoint p = local;
  const int k = CurrentViewportIndex();
  if (m_layout->IsSplit() && viewport && viewport == m_multiViewport->DividerViewport()) {
    m_viewWidget->PushCursor();
    GPU::SetWidgetCursor(m_viewWidget,
                         QCursor(m_multiViewport->Direction() == 0 ? Qt::SplitHCursor : Qt::SplitVCursor));
  } else if (m_temporaryActive) {
    ++m_panHoverBalance;
    if (Serves(m_temporaryTool, k))
      m_temporaryTool->Enter(&p);
  } else if (Serves(m_tool, k)) {
    m_tool->Enter(&p);
  }
  m_hoverViewport = viewport;
}

void ImageWindow::ClearHoverViewport()
{
  QPoint origin(0, 0);
  const int k = CurrentViewportIndex();
  if (m_layout->IsSplit() && m_hoverViewport && m_hoverViewport == m_multiViewport->DividerViewport()) {
    m_viewWidget->PopCursor();
  } else if (m_temporaryActive) {
    --m_panHoverBalance;
    if (Serves(m_temporaryTool, k))
      m_temporaryTool->Leave(&origin);
  } else if (Serves(m_tool, k)) {
    m_tool->Leave(&origin);
  }
  m_hoverViewport = nullptr;
}

// The event filter.

bool ImageWindow::eventFilter(QObject* watched, QEvent* event)
{
  const qint64 time = QDateTime::currentMSecsSinceEpoch();
  if (!m_multiViewport)
    return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::TabletEnterProximity) {
    const auto* tablet = static_cast<QTabletEvent*>(event);
    m_defaultTablet.device = tablet->deviceType();
    m_defaultTablet.pointerType = tablet->pointerType();
  } else if (type == QEvent::TabletLeaveProximity) {
    m_defaultTablet.device = 0;
    m_defaultTablet.pointerType = 0;
  }

  if (s_progressReentry == 0) {
    QWidget* progress = m_layout->ProgressWidget();
    if (progress && watched == progress) {
      FollowProgress(watched, event);
      return false;
    }
    if (progress && type == QEvent::Move && watched->isWidgetType()) {
      const auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && isAncestor(w, progress))
        FollowProgress(watched, event);
    }
  }

  if (m_navigatorObject && watched == m_navigatorObject.data()) {
    if (type == QEvent::Hide) {
      if (m_tool && m_tool->navigator)
        m_tool->ClearNavigator();
      if (m_filter && m_filter->navigator)
        m_filter->ClearNavigator();
    } else if (type == QEvent::Show) {
      if (m_filter && !m_filter->navigator)
        m_filter->SetNavigator(m_navigator);
      if (m_tool && !m_tool->navigator)
        m_tool->SetNavigator(m_navigator);
    }
    return false;
  }

  if (!isVisible())
    return false;

  if (watched != m_viewWidget) {
    if (!watched->isWidgetType())
      return false;
    auto* w = static_cast<QWidget*>(watched);
    if (type == QEvent::Show && w->isWindow() && isPopupLike(w)) {
      ++m_popupCount;
      s_lastRefreshed = nullptr;
    } else if (type == QEvent::Hide && w->isWindow() && isPopupLike(w)) {
      if (m_popupCount > 0)
        --m_popupCount;
      if (m_popupCount == 0)
        s_lastRefreshed = nullptr;
    } else if (type == QEvent::MouseMove && m_popupCount > 0 && isPopupLike(w->window())) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!(mouse->buttons() & Qt::LeftButton))
        HoverUnderPopup(mouse, time);
    }
    return false;
  }

  switch (type) {
  case QEvent::MouseButtonPress:
    return MousePressEvent(static_cast<QMouseEvent*>(event), time);
  case QEvent::MouseButtonRelease:
    return MouseReleaseEvent(static_cast<QMouseEvent*>(event), time);
  case QEvent::MouseButtonDblClick:
    return MouseDoubleClickEvent(static_cast<QMouseEvent*>(event), time);
  case QEvent::MouseMove:
    return MouseMoveEvent(static_cast<QMouseEvent*>(event), time);
  case QEvent::Enter: {
    const QPoint global = static_cast<QEnterEvent*>(event)->globalPos();
    GPU::FastViewport* v = m_multiViewport->ViewportAt(global, true);
    SetHoverViewport(v ? v : CurrentViewport(), global);
    return false;
  }
  case QEvent::Leave:
    m_overlays->SetRulerMarker(QPoint(0, 0));
    SetHoverViewport(nullptr, QPoint());
    return false;
  case QEvent::Wheel:
    return WheelEvent(static_cast<QWheelEvent*>(event), time);
  case QEvent::KeyPress:
    return KeyEvent(static_cast<QKeyEvent*>(event), time, true);
  case QEvent::KeyRelease:
    return KeyEvent(static_cast<QKeyEvent*>(event), time, false);
  case QEvent::TabletMove:
  case QEvent::TabletPress:
  case QEvent::TabletRelease: {
    // Qt still makes the mouse events; the tracker lends them the pen's data.
    const auto* tablet = static_cast<QTabletEvent*>(event);
    if (!m_temporaryActive && !OnDivider(tablet->globalPos()) && IsToolActive())
      m_tabletTracker->Store(tablet, time);
    return false;
  }
  default:
    return false;
  }
}

void ImageWindow::FollowProgress(QObject* watched, QEvent* event)
{
  QWidget* progress = m_layout->ProgressWidget();
  const QEvent::Type type = event->type();
  bool follow = false;
  if (watched == progress) {
    const bool marked = progress->property("RefreshGeomety").isValid();
    follow = progress->isVisible() && progress->layout() &&
             (type == QEvent::LayoutRequest || ((type == QEvent::Resize || type == QEvent::Show) && marked));
  } else {
    follow = type == QEvent::Move;
  }
  if (!follow)
    return;
  s_progressReentry = 1;
  m_layout->RepositionProgress();
  s_progressReentry = 0;
}

bool ImageWindow::PressToCompare(QMouseEvent* event)
{
  if (m_multiViewport->Mode() != 1 || !m_pressToCompare || event->buttons() != Qt::LeftButton || !isEnabled())
    return false;
  m_compareState = 1;
  SwitchTab(1 - m_layout->ActiveTab(), true);
  return true;
}

bool ImageWindow::MousePressEvent(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  if (event->button() == Qt::LeftButton)
    SetHoverViewport(m_multiViewport->ViewportAt(global, true), global);
  if (OnDivider(global)) {
    if (event->button() == Qt::LeftButton) {
      m_layout->BeginDividerDrag(event->pos());
    } else if (event->button() == Qt::RightButton) {
      QMenu menu;
      for (int percent : {25, 33, 50, 66, 75})
        menu.addAction(QStringLiteral("%1%").arg(percent))->setData(percent);
      connect(&menu, &QMenu::triggered, this, &ImageWindow::OnMenuSplitDivider);
      menu.exec(global);
    }
    return true;
  }
  if (IsToolActive()) {
    QPoint pos = CurrentViewport()->MapFromGlobal(global);
    const TabletInfo* tablet = TabletInfoFor(event, time, true);
    quint8 handled = 0;
    if (m_temporaryActive) {
      m_temporaryTool->MousePress(&pos, event->buttons(), event->modifiers(), event->button(), &handled, time, tablet);
    } else {
      if (m_releasedButtons & event->button()) {
        m_releasedButtons &= ~event->button();
        return false;
      }
      m_tool->MousePress(&pos, ToolButtons(event->buttons()), ToolModifiers(event->modifiers()), event->button(),
                         &handled, time, tablet);
    }
    if (handled)
      return true;
  }
  return PressToCompare(event);
}

bool ImageWindow::MouseReleaseEvent(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  if (m_compareState != 0 && event->button() == Qt::LeftButton) {
    m_compareState = 2;
    SwitchTab(1 - m_layout->ActiveTab(), true);
    m_compareState = 0;
  }
  if (m_layout->IsDividerDragging())
    m_layout->EndDividerDrag(event->pos());
  quint8 handled = 0;
  if (IsToolActive()) {
    QPoint pos = CurrentViewport()->MapFromGlobal(global);
    const TabletInfo* tablet = TabletInfoFor(event, time, true);
    if (m_temporaryActive) {
      m_temporaryTool->MouseRelease(&pos, event->buttons(), event->modifiers(), event->button(), &handled, time,
                                    tablet);
    } else if (m_pressedButtons & event->button()) {
      // Pressed during the pan: the tool never saw the press.
      m_pressedButtons &= ~event->button();
    } else {
      m_tool->MouseRelease(&pos, ToolButtons(event->buttons()), ToolModifiers(event->modifiers()), event->button(),
                           &handled, time, tablet);
    }
  }
  if (event->button() == Qt::LeftButton)
    SetHoverViewport(m_multiViewport->ViewportAt(global, true), global);
  return handled != 0;
}

bool ImageWindow::MouseDoubleClickEvent(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  if (OnDivider(global)) {
    m_layout->SetSplitFraction(0.5);
    return true;
  }
  if (IsToolActive()) {
    AbstractTool* tool = m_temporaryActive ? m_temporaryTool : m_tool;
    QPoint pos = CurrentViewport()->MapFromGlobal(global);
    const TabletInfo* tablet = TabletInfoFor(event, time, false);
    quint8 handled = 0;
    tool->MouseDoubleClick(&pos, event->buttons(), event->modifiers(), event->button(), &handled, time, tablet);
    if (handled)
      return true;
  }
  return m_compareState == 0 && PressToCompare(event);
}

bool ImageWindow::MouseMoveEvent(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  if (!m_viewWidget->hasFocus()) {
    // Only well inside the view: passing over its edge takes no focus.
    const int w = m_viewWidget->width();
    const int h = m_viewWidget->height();
    const QRect inner(QPoint(w / 10, h / 10), QPoint(w - w / 10 - 1, h - h / 10 - 1));
    if (!inner.isEmpty() && inner.contains(event->pos()))
      m_viewWidget->setFocus(Qt::MouseFocusReason);
  }
  m_overlays->SetRulerMarker(global);
  if (m_layout->IsDividerDragging()) {
    m_layout->DragDivider(event->pos());
    return true;
  }
  if (!(event->buttons() & Qt::LeftButton))
    SetHoverViewport(m_multiViewport->ViewportAt(global, true), global);
  if (!IsToolActive())
    return false;
  QPoint pos = CurrentViewport()->MapFromGlobal(global);
  const TabletInfo* tablet = TabletInfoFor(event, time, false);
  quint8 handled = 0;
  if (m_temporaryActive)
    m_temporaryTool->MouseMove(&pos, event->buttons(), event->modifiers(), &handled, time, tablet);
  else
    m_tool->MouseMove(&pos, ToolButtons(event->buttons()), ToolModifiers(event->modifiers()), &handled, time, tablet);
  return handled != 0;
}

void ImageWindow::HoverUnderPopup(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  GPU::FastViewport* v = m_multiViewport->ViewportAt(global, true);
  if (v) {
    s_lastRefreshed = m_viewWidget;
  } else if (!m_hoverViewport) {
    QWidget* under = QApplication::widgetAt(global);
    if (!under)
      under = QApplication::activePopupWidget();
    if (under && under != s_lastRefreshed) {
      s_lastRefreshed = under;
      // Setting another cursor and the own one again makes the window
      // system show the widget's cursor under the popup.
      const bool own = under->testAttribute(Qt::WA_SetCursor);
      const QCursor cursor = under->cursor();
      under->setCursor(cursor.shape() == Qt::BlankCursor ? Qt::IBeamCursor : Qt::BlankCursor);
      under->setCursor(cursor);
      if (!own)
        under->unsetCursor();
    }
    return;
  } else {
    s_lastRefreshed = nullptr;
  }
  if (SetHoverViewport(v, global) && IsToolActive()) {
    QPoint pos = CurrentViewport()->MapFromGlobal(global);
    const TabletInfo* tablet = TabletInfoFor(event, time, false);
    quint8 handled = 0;
    if (m_temporaryActive)
      m_temporaryTool->MouseMove(&pos, event->buttons(), event->modifiers(), &handled, time, tablet);
    else
      m_tool->MouseMove(&pos, ToolButtons(event->buttons()), ToolModifiers(event->modifiers()), &handled, time,
                        tablet);
  }
}

bool ImageWindow::WheelEvent(QWheelEvent* event, qint64 time)
{
  const QPoint global = event->globalPosition().toPoint();
  if (m_compareState != 0 || OnDivider(global))
    return true;
  GPU::FastViewport* v = CurrentViewport();
  if (!v)
    return false;
  const QPoint angle = event->angleDelta();
  const bool horizontal = angle.y() == 0 && angle.x() != 0;
  const int delta = horizontal ? angle.x() : angle.y();
  QPoint pos = v->MapFromGlobal(global);
  if (IsToolActive()) {
    quint8 handled = 0;
    if (m_temporaryActive)
      m_temporaryTool->Wheel(&pos, event->buttons(), event->modifiers(), delta,
                             horizontal ? Qt::Horizontal : Qt::Vertical, &handled, time);
    else
      m_tool->Wheel(&pos, ToolButtons(event->buttons()), ToolModifiers(event->modifiers()), delta,
                    horizontal ? Qt::Horizontal : Qt::Vertical, &handled, time);
    if (handled)
      return true;
  }
  const ISize size = v->BaseImageSize();
  if (size.width <= 0 || size.height <= 0)
    return true;
  if (event->modifiers() & Qt::AltModifier) {
    const double z = m_multiViewport->Zoom();
    const double next = delta >= 0 ? ZoomSteps::next(z) : ZoomSteps::previous(z);
    if (next == z)
      return false;
    // The image point under the pointer stays where it is.
    const DPoint p = m_multiViewport->ViewToImage(DPoint{double(pos.x()), double(pos.y())}, true);
    const DPoint c = m_multiViewport->Pivot();
    SetImagePivotScale(DPoint{p.x + (c.x - p.x) * z / next, p.y + (c.y - p.y) * z / next}, DPoint{next, next},
                       true);
    return false;
  }
  const DPoint scale = m_multiViewport->Scale();
  const double step = delta >= 0 ? -20.0 : 20.0;
  DPoint pivot = m_multiViewport->Pivot();
  if (event->modifiers() & Qt::ControlModifier)
    pivot.x += step / scale.x;
  else
    pivot.y += step / scale.y;
  SetImagePivot(pivot);
  return false;
}

bool ImageWindow::KeyEvent(QKeyEvent* event, qint64 time, bool press)
{
  const int key = event->key();
  const bool autoRepeat = event->isAutoRepeat();
  if (key == Qt::Key_Space) {
    if (!press) {
      if (!m_temporaryActive || m_temporaryTool != &m_handTool)
        return false;
      if (!autoRepeat)
        EndTemporaryTool(-1);
      return !m_keysBypassTools;
    }
    if (m_temporaryActive)
      return m_temporaryTool == &m_handTool;
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (m_noSpacePan || ((buttons & Qt::LeftButton) && m_tool && !m_tool->AllowsPanWhileDragging()) ||
        CurrentViewportIndex() > 1)
      return false;
    if (autoRepeat)
      return true;
    StartTemporaryTool(&m_handTool);
    if (buttons & Qt::LeftButton) {
      // The drag that was running becomes the pan.
      quint8 handled = 0;
      m_temporaryTool->MousePress(&m_panStartPos, buttons, QGuiApplication::keyboardModifiers(), Qt::LeftButton,
                                  &handled, time, nullptr);
    }
    return true;
  }
  quint8 handled = 0;
  if (m_temporaryActive) {
    if (Serves(m_temporaryTool, CurrentViewportIndex())) {
      if (press)
        m_temporaryTool->KeyPress(key, event->modifiers(), autoRepeat, &handled, time);
      else
        m_temporaryTool->KeyRelease(key, event->modifiers(), autoRepeat, &handled, time);
    }
    return handled != 0;
  }
  if (m_keysBypassTools)
    return false;
  const Qt::KeyboardModifiers bit = modifierOfKey(key);
  Qt::KeyboardModifiers& swallow = press ? m_releasedModifiers : m_pressedModifiers;
  if (bit != Qt::NoModifier && (swallow & bit)) {
    swallow &= ~bit;
    return false;
  }
  const Qt::KeyboardModifiers modifiers = ToolModifiers(event->modifiers());
  if (IsToolActive()) {
    if (press)
      m_tool->KeyPress(key, modifiers, autoRepeat, &handled, time);
    else
      m_tool->KeyRelease(key, modifiers, autoRepeat, &handled, time);
    if (handled)
      return true;
  }
  if (m_filter) {
    if (press)
      m_filter->OnKeyPress(key, modifiers, autoRepeat, &handled, time);
    else
      m_filter->OnKeyRelease(key, modifiers, autoRepeat, &handled, time);
  }
  return handled != 0;
}

} // namespace Orbel::DataView
