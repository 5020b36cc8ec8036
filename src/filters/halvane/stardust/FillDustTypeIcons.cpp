#include "filters/halvane/stardust/DustTypeIcons.h"

#include "filters/halvane/stardust/StarDustFields.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>

namespace Orbel::Document::Filters::ns_Halvane {

void FillDustTypeIcons(StarDustFields& filter) {
  QComboBox* box = filter.dustTypeCombo;
  if (!box)
    return;
  // The count is read before every item: a box with fewer items gets fewer
  // icons.
  for (int i = 0; i < box->count(); ++i)
    box->setItemIcon(i, QIcon(QPixmap::fromImage(dustTypeIconImage(filter, i))));
}

} // namespace Orbel::Document::Filters::ns_Halvane
