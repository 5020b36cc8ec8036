#include "platform/WidgetClose.h"

#include <QtWidgets/private/qwidget_p.h>

namespace Orbel::Platform {

void closeWithoutEvent(QWidget* widget)
{
  if (widget)
    QWidgetPrivate::get(widget)->close_helper(QWidgetPrivate::CloseNoEvent);
}

} // namespace Orbel::Platform
