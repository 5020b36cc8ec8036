#pragma once
// Stand-ins for services the plug-in window calls that do not exist yet:
// each does the least its callers rely on and is replaced by the real one
// when that arrives. The window calls nothing else of them.

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace Orbel::Document::Filters {
class Halvane;
}

namespace Orbel::Plugin::Pending {

// The filter's dock panels and their titles (context, id); false while the
// filter has none to give.
bool filterPanels(Document::Filters::Halvane& filter, std::vector<QWidget*>& widgets,
                  std::vector<std::pair<const char*, const char*>>& titles);

} // namespace Orbel::Plugin::Pending
