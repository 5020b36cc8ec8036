#include "dataview/AbstractFilter.h"

#include "dataview/ImageWindow.h"

namespace Orbel::DataView {

AbstractFilter::~AbstractFilter() = default;

void AbstractFilter::Attach(ImageWindow* w)
{
  window = w;
}

void AbstractFilter::Detach()
{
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
