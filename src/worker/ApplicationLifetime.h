#pragma once
// The application object of one About or Start selector: made at its start,
// deleted at its end, while the worker's request loop keeps running.

#include <functional>

namespace Orbel {

class OrbelApplication;

// Makes the application object. Returns false when none could be made: the
// failure has been logged and shown, nothing of the attempt is left, and the
// caller must end the selector without touching any widget.
bool createApplication();

// Deletes the application object, if there is one. Never throws.
void destroyApplication();

namespace Detail {
// createApplication with the construction step supplied by the caller, so
// that a failing construction can be exercised.
using ApplicationFactory = std::function<OrbelApplication*(int& argc)>;
bool createApplicationWith(const ApplicationFactory& make);
// Replaces the construction step of createApplication (an empty one puts
// the real one back) and returns the previous replacement, so that callers
// of createApplication can be tested with a construction that fails.
ApplicationFactory replaceApplicationFactory(ApplicationFactory make);
} // namespace Detail

} // namespace Orbel
