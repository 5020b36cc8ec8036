#include "plugin/PendingServices.h"

namespace Orbel::Plugin::Pending {

bool filterPanels(Document::Filters::Halvane&, std::vector<QWidget*>& widgets,
                  std::vector<std::pair<const char*, const char*>>& titles)
{
  widgets.clear();
  titles.clear();
  return false;
}

} // namespace Orbel::Plugin::Pending
