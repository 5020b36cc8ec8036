#pragma once
// The RPC debug log: one plain-text file shared with the master, opened and
// closed for every line so lines of both processes interleave whole and
// nothing is lost when a process ends abruptly.

#include <cstdint>
#include <functional>
#include <string>

namespace Orbel::Platform { struct BundleValue; }

void rpcLogPaths(const char* rpcLogPath, const char* appLogPath);
const char* rpcLogPath();
const char* appLogPath();

// Debug line, written only when ORBEL_RPC_LOG switches the log on.
void rpc_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Always written (assertion lines).
void rpc_log_always(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Always written, with the error header, then shown in the "RPC Error" alert.
void rpc_error(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Written as rpc_error writes it, without the alert: for an error nobody is
// left to answer.
void rpc_error_unshown(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Whether a value of ORBEL_RPC_LOG switches the debug lines on; null means unset.
bool rpcLogSwitchFromValue(const char* value);
bool rpcLogEnabled();

// "[M] Product: \t<executable>\nVersion: \t\t<version>\n", with bracketed
// stand-ins for missing values. The lookup is replaceable for tests.
using BundleLookup = std::function<Orbel::Platform::BundleValue(const char* key)>;
std::string rpcErrorHeader();
std::string rpcErrorHeader(const BundleLookup& lookup);

// A four-character code as 'abcd' when all four bytes are printable, else 0x%X.
std::string codeLogText(std::uint32_t code);

// Called when the selector machine's active state ends; intentionally empty.
void rpcStateHook();

// Broken protocol invariant: logs the assertion line and ends the process.
[[noreturn]] void rpc_assertion_failed(const char* file, int line, const char* function, const char* condition);

#define RPC_ASSERT(file, line, function, cond) \
  do { if (!(cond)) rpc_assertion_failed(file, line, function, #cond); } while (0)
