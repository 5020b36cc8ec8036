#pragma once

#include <QString>

namespace Orbel {

// The full name of the user who runs the process, from the system's user
// database; empty when there is none.
QString userFullName();

} // namespace Orbel
