#pragma once
// Names of the calling thread as debuggers and the system's tools show them.

#include <string>

namespace Orbel::Platform {

// Names the calling thread. The system keeps at most 15 bytes of the name;
// longer names are cut.
void setCurrentThreadName(const char* name);

// The calling thread's name, empty when it can't be read.
std::string currentThreadName();

} // namespace Orbel::Platform
