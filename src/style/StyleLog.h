#pragma once
// The logging category of the styles.

#include <QLoggingCategory>

namespace Orbel::Style {

// "lib.gui", shared with the rest of the user interface: created on first use
// (thread-safe) and kept until exit.
const QLoggingCategory& styleLog();

} // namespace Orbel::Style
