#pragma once
// The filter's entry point as the host's plug-in interface calls it.

#include "RPC/FilterRecord.h"

#include <cstdint>

// The record of the selector being served; null between selectors. Only
// code running inside a selector, on the main thread, reads it.
extern FilterRecord* currentFilterRecord;

// Exported unmangled: the host finds the filter by this name. Callbacks
// into the host may throw C++ exceptions through it.
extern "C" void slave_ENTRYPOINT(std::int16_t selector, FilterRecord* filterRecord, std::intptr_t* data,
                                 std::int16_t* result);
