#pragma once
// An 8-bit RGB host image served through the emulated record's
// advanceState, for the window's tests: what the filter reads comes from
// planes, what it writes back lands in separate output planes.

#include "RPC/FilterRecord.h"

#include <cstdint>
#include <vector>

namespace PluginTest {

struct FakeHostImage
{
  // Counts up per plane, so a shifted read would show.
  FakeHostImage(int width, int height, int mode = 3);
  ~FakeHostImage();

  int width;
  int height;
  std::vector<std::vector<std::uint8_t>> planes;
  std::vector<std::vector<std::uint8_t>> output;
  int tilesWritten = 0;
  // advanceState answers an error from this call on (-1: never).
  int failFrom = -1;
  int calls = 0;
  FilterRecord record{};

  // The last tile written reaches output with the next call, or here.
  void flushOutput();

private:
  FakeHostImage* previous = nullptr;
  FilterRecord* previousRecord = nullptr;
};

} // namespace PluginTest
