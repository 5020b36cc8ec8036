#pragma once
// Closes a widget the way a closing dialog does, without a close event:
// Qt::WA_DeleteOnClose and the quit-on-last-window rule take effect.

class QWidget;

namespace Orbel::Platform {

void closeWithoutEvent(QWidget* widget);

} // namespace Orbel::Platform
