#pragma once
// What the scripting probe and the tests that drive it agree on. The probe is
// the worker with a filter entry point of its own that writes and reads the
// scripting parameters and calls the action suites as a filter does; the low
// byte of the data word of each selector says what it does.

#include <cstdint>

namespace ScriptingProbe {

enum Scenario : std::uint8_t {
  kNothing = 0,
  kWriteAll = 1,   // writes one parameter of each kind (the values below)
  kWriteEmpty = 2, // opens and closes the write descriptor
  kEcho = 3,       // reads every parameter and writes it back with the same key and type
  kActions = 4,    // the action suites; a summary in the error string
};

inline std::uint64_t dataWord(Scenario s)
{
  return std::uint64_t(s);
}

// kWriteAll, in this order.
constexpr std::int32_t kInteger = 5;             // 'abcd', long
constexpr double kFloat = 0.1;                   // 'flt ', doub
constexpr std::int32_t kEnumValue = 0x5363726E;  // 'mode', enum of type 'BlnM', value 'Scrn'
constexpr const char* kString = "Pascal \"s\"";  // 'strg', a 256-byte string
constexpr const char* kText = "Text\nin a handle"; // 'text', a text handle
constexpr std::uint32_t kHexKey = 0x00000001;    // -1 under a key that is no text
constexpr std::int32_t kHexKeyValue = -1;
// 'bool' true comes between the float and the enumeration.

} // namespace ScriptingProbe
