// The image window's core: construction, the tool, filter and navigator it
// serves, cursor requests, tabs, the progress window and its accessors. Its
// other jobs each have a file named after them beside this one.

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

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>

namespace Orbel::DataView {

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

} // namespace Orbel::DataView
