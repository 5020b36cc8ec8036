#pragma once
// The colour engine's logging category.

#include <QLoggingCategory>

namespace Orbel::CMM {

// "lib.cmm": created on first use and kept until exit. Non-fatal failures of
// the colour engine are written on it at critical level.
const QLoggingCategory& cmmLog();

} // namespace Orbel::CMM
