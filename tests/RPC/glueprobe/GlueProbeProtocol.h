#pragma once
// What the glue probe and the tests that drive it agree on. The probe is the
// worker with a filter entry point of its own that exercises the emulated
// host interface; the low byte of the data word of each selector says what
// it does.

#include <cstdint>

namespace GlueProbe {

enum Scenario : std::uint8_t {
  kEcho = 0,          // changes nothing
  kChangeRecord = 1,  // writes the values below into the record
  kReport = 2,        // describes the record it got in the error string
  kCallbacks = 3,     // two abort tests, two progress calls, one advance state
  kColours = 4,       // the colour-services requests below, results in the error string
  kColourSmallInfo = 5, // colour services with an infoSize below the record's size
  kColourOne = 6,     // one colour request; the data word's second byte is its selector
  kProcessEvent = 7,  // calls the record's processEvent
};

inline std::uint64_t dataWord(Scenario s, std::uint8_t parameter = 0)
{
  return std::uint64_t(s) | (std::uint64_t(parameter) << 8);
}

// kChangeRecord: the data word and result it leaves, and the error string.
constexpr std::uint64_t kChangedData = 0x0123456789abcdefULL;
constexpr std::int16_t kChangedResult = 7;
constexpr const char* kChangedErrorString = "Hello from the filter";
constexpr std::uint64_t kChangedParameters = 0x1122334455667788ULL;

} // namespace GlueProbe
