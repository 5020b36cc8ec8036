#pragma once
// The worker's side of each master command: the selector machine's life and
// the handlers that call the filter's entry point and answer with a Return.

#include "RPC/FilterRecord.h"

#include <cstdint>

namespace Orbel::Glue {

// The filter's entry point is entry 0 of the table; the program registers it
// before the worker loop starts (tests may register their own). Entry 1 is a
// stand-by that ends the process.
void setFilterEntryPoint(FilterEntryPoint entry);

// Makes the entry of that index the active entry point; false for an index
// outside the table.
bool selectEntryPoint(std::int32_t index);
FilterEntryPoint active_entrypoint();

// Creates and starts the process's machine: maps the shared file and
// performs the handshake. Failures are exceptions.
void initMachine(const char* sharedFilePath);
// Terminates (disconnecting) and deletes the machine; nothing without one.
void stopMachine();
// True without a machine or when it has no active state.
bool isMachineTerminated();

void glueAbout();
void glueProcessSelector(std::int16_t selector);
void glueProcessAutomation();

} // namespace Orbel::Glue
