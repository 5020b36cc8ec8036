#include "dataview/AbstractTool.h"

namespace Orbel::DataView {

AbstractTool::~AbstractTool() = default;

void AbstractTool::Attach(ImageWindow* w)
{
  window = w;
}

void AbstractTool::Detach()
{
  window = nullptr;
}

void AbstractTool::SetNavigator(Navigator* n)
{
  navigator = n;
}

void AbstractTool::ClearNavigator()
{
  navigator = nullptr;
}

} // namespace Orbel::DataView
