#include "dataview/ImageWindow.h"

#include "dataview/AbstractFilter.h"
#include "dataview/AbstractTool.h"
#include "dataview/ViewOverlays.h"

namespace Orbel::DataView {

ImageWindow::ImageWindow(QObject* parent) : QObject(parent), m_overlays(std::make_unique<ViewOverlays>(this))
{
  setObjectName(QStringLiteral("ImageWindow"));
}

ImageWindow::~ImageWindow() = default;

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
  if (filter)
    filter->Attach(this);
}

void ImageWindow::SetTool(AbstractTool* tool)
{
  if (tool == m_tool)
    return;
  RemoveTool();
  m_tool = tool;
  if (tool)
    tool->Attach(this);
}

} // namespace Orbel::DataView
