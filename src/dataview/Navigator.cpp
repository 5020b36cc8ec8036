#include "dataview/Navigator.h"

#include "gpu/FastViewport.h"

namespace Orbel::DataView {

Navigator::Navigator(QObject* parent) : QObject(parent), m_viewport(std::make_unique<GPU::FastViewport>())
{
  setObjectName(QStringLiteral("Navigator"));
  m_viewport->setObjectName(QStringLiteral("NavigatorViewport"));
}

Navigator::~Navigator() = default;

} // namespace Orbel::DataView
