#pragma once
// Host procedures the emulation does not provide.

#include <stdexcept>

namespace Orbel::RPC {

// Thrown into the filter by a procedure the emulation does not provide; the
// text is the procedure's name.
class not_implemented : public std::logic_error
{
public:
  explicit not_implemented(const char* procedure) : std::logic_error(procedure) {}
};

// Reports "Not implemented: <name>" through the RPC error path (log and
// alert), then throws not_implemented.
[[noreturn]] void notImplemented(const char* procedure);

} // namespace Orbel::RPC
