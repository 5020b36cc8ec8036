#include "dataview/GuideTool.h"

namespace Orbel::DataView {

GuideTool::GuideTool(bool documentMode) : m_documentMode(documentMode) {}

GuideTool::~GuideTool() = default;

void GuideTool::Attach(ImageWindow* window)
{
  m_window = window;
}

void GuideTool::Detach()
{
  m_window = nullptr;
}

void GuideTool::CancelEdit() {}

} // namespace Orbel::DataView
