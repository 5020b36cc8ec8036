#include "dataview/AbstractFilter.h"

#include "dataview/ImageWindow.h"
#include "gpu/GPUWidget.h"

namespace Orbel::DataView {

AbstractFilter::~AbstractFilter() = default;

void AbstractFilter::Attach(ImageWindow* w)
{
  window = w;
  if (w)
    if (GPU::GPUWidget* widget = w->ViewWidget())
      widget->PushCursor();
}

void AbstractFilter::Detach()
{
  if (window)
    if (GPU::GPUWidget* widget = window->ViewWidget())
      widget->PopCursor();
  window = nullptr;
}

void AbstractFilter::SetNavigator(Navigator* n)
{
  navigator = n;
}

void AbstractFilter::ClearNavigator()
{
  navigator = nullptr;
}

GPU::FastViewport* AbstractFilter::MasterViewport() const
{
  return window ? window->MasterViewport() : nullptr;
}

} // namespace Orbel::DataView
