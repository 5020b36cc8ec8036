#pragma once
// Waiting in tests for what the event loop or another thread delivers.

#include <functional>

namespace HalvaneTest {

// Processes events until the condition holds or the generous limit passes
// (false then).
bool waitFor(const std::function<bool()>& condition, int limitMs = 30000);

} // namespace HalvaneTest
