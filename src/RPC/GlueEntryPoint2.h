#pragma once
// The selector machine the worker loop drives: one event per master command
// and a handler that performs it.

#include <cstdint>

namespace Orbel::Glue {

enum class Event { About, Parameters, Prepare, Start, Continue, Finish, AlienCall, Return };

// Makes the entry of that index the active entry point; false for an index
// outside the table.
bool selectEntryPoint(std::int32_t index);

void initMachine(const char* sharedFilePath);
void stopMachine();
bool isMachineTerminated();
void postEvent(Event event);

void glueAbout();
void glueProcessSelector(short selector);
void glueProcessAutomation();

} // namespace Orbel::Glue
