#pragma once
// Process entry and the worker loop that turns the master's commands into
// selector calls.

#include <sys/types.h>

// Process id of the host; 0 until the broker reads it from the message pad.
extern pid_t host_id;

int GlueMain(int argc, char** argv);
int work_as_slave(const char* sharedFilePath);
[[noreturn]] void slave_exception_handler();

bool host_is_alive(pid_t pid);
bool is_host_running();

// Writes the debug line and shows the "RPC Error" alert.
void show_rpc_error(const char* utf8Text);

// Exit codes of the worker process.
enum GlueExitCode {
  ExitInstallMessage = -1,
  ExitNormal = 0,
  ExitHostGone = 1,
  ExitException = 15,
};
