#pragma once
// Facts about the user who runs the process, from the system's user database.

#include <string>

namespace Orbel::Platform {

// The full-name part of the current user's entry (the first comma-separated
// field of its comment), as the system stores it (UTF-8 on this platform);
// empty when the entry or the field is missing.
std::string currentUserFullName();

} // namespace Orbel::Platform
