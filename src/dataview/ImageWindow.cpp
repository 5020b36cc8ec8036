#include "dataview/ImageWindow.h"

#include "dataview/AbstractFilter.h"
#include "dataview/AbstractTool.h"
#include "dataview/MultiViewport.h"
#include "dataview/Navigator.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"

#include <QTimer>
#include <QWidget>

namespace Orbel::DataView {

ImageWindow::ImageWindow(QObject* parent)
  : QObject(parent),
    m_overlays(std::make_unique<ViewOverlays>(this)),
    m_multiViewport(std::make_unique<MultiViewport>())
{
  setObjectName(QStringLiteral("ImageWindow"));
  m_multiViewport->setObjectName(QStringLiteral("ImageWindowMuliViewport"));
  auto* master = new GPU::FastViewport();
  master->setObjectName(QStringLiteral("ImageWindowMasterViewport"));
  master->setVisible(true);
  m_multiViewport->SetViewport(0, master);
  MultiViewport* mv = m_multiViewport.get();
  connect(mv, &MultiViewport::SetBaseImage, this, &ImageWindow::SetBaseImage);
  connect(mv, &MultiViewport::ImageZoomed, this, &ImageWindow::ImageZoomed);
  connect(mv, &MultiViewport::ViewportMoved, this, &ImageWindow::ViewportMoved);
  connect(mv, &MultiViewport::ViewportSized, this, &ImageWindow::ViewportSized);
  connect(mv, &MultiViewport::EffectSchemeChanged, this, &ImageWindow::EffectSchemeChanged);
}

GPU::FastViewport* ImageWindow::MasterViewport() const
{
  return m_multiViewport->Viewport(0);
}

GPU::FastViewport* ImageWindow::CurrentViewport() const
{
  return m_multiViewport->CurrentViewport();
}

void ImageWindow::StartViewCheck(bool) {}

ImageWindow::~ImageWindow()
{
  SetNavigator(nullptr);
}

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

GPU::FastViewport* ImageWindow::ViewportAt(const QPoint& global) const
{
  GPU::FastViewport* master = MasterViewport();
  return master->ViewportRect().contains(master->MapFromGlobal(global)) ? master : nullptr;
}

ISize ImageWindow::BaseImageSize() const
{
  return m_multiViewport->BaseImageSize();
}

Navigator* ImageWindow::GetNavigator() const
{
  return m_navigator;
}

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
  }
  m_navigator = navigator;
  if (!navigator)
    return;
  connect(navigator, &QObject::destroyed, this, &ImageWindow::NavigatorDestroyed);
  if (m_filter && !m_filter->navigator)
    m_filter->SetNavigator(navigator);
  if (m_tool && !m_tool->navigator)
    m_tool->SetNavigator(navigator);
}

void ImageWindow::NavigatorDestroyed(QObject*)
{
  // Only the linked navigator is connected.
  if (m_tool && m_tool->navigator)
    m_tool->ClearNavigator();
  if (m_filter && m_filter->navigator)
    m_filter->ClearNavigator();
  m_navigator = nullptr;
}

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
  // The only viewport of this form is index 0.
  if (m_tool) {
    if (m_tool->ViewportMask() & 1)
      m_tool->UpdateCursor(mode);
  } else if (m_filter) {
    m_filter->UpdateCursor(mode);
  }
}

void ImageWindow::ShowProgress(QWidget* widget, int delayMs)
{
  if (widget == m_progress)
    return;
  if (QWidget* old = m_progress) {
    m_progress = nullptr;
    if (!old->isHidden())
      old->hide();
  }
  if (!widget)
    return;
  m_progress = widget;
  widget->hide();
  // A strip floating over the view, never a window of its own in the task bar.
  const Qt::WindowFlags strip = Qt::Tool | Qt::FramelessWindowHint;
  if (widget->windowFlags() != strip)
    widget->setWindowFlags(strip);
  const unsigned placement = ++m_progressPlacements;
  QTimer::singleShot(delayMs, this, [this, placement] {
    if (placement == m_progressPlacements)
      ShowProgressWidget();
  });
}

QWidget* ImageWindow::ProgressWidget() const
{
  return m_progress;
}

void ImageWindow::ShowProgressWidget()
{
  // A short calculation has ended (and dropped its widget) before the delay.
  if (m_progress && m_progress->isHidden())
    m_progress->show();
}

} // namespace Orbel::DataView
