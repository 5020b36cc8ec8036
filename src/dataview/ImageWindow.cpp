#include "dataview/ImageWindow.h"

#include "dataview/ViewOverlays.h"

namespace Orbel::DataView {

ImageWindow::ImageWindow(QObject* parent) : QObject(parent), m_overlays(std::make_unique<ViewOverlays>(this))
{
  setObjectName(QStringLiteral("ImageWindow"));
}

ImageWindow::~ImageWindow() = default;

} // namespace Orbel::DataView
