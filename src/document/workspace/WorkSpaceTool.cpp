#include "document/workspace/WorkSpaceTool.h"

#include "dataview/ImageWindow.h"

namespace Orbel::Document {

Detail::ProxyWorkSpaceTool::~ProxyWorkSpaceTool() = default;

WorkSpaceTool::WorkSpaceTool() : proxy(new Detail::ProxyWorkSpaceTool(this)) {}

WorkSpaceTool::~WorkSpaceTool()
{
  delete proxy;
}

DataView::ImageWindow* WorkSpaceTool::ToolView(const WorkSpaceTool* tool)
{
  return tool ? tool->proxy->window : nullptr;
}

void WorkSpaceTool::AttachToolToView(WorkSpaceTool* tool, DataView::ImageWindow* window)
{
  if (window)
    window->SetTool(tool ? tool->proxy : nullptr);
}

} // namespace Orbel::Document
