#include "RPC/GlueEntryPoint2.h"

#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"

#include <stdexcept>

namespace Orbel::Glue {

// Connection state until the selector machine proper lands: active between
// initMachine and stopMachine.
namespace {
bool g_active = false;
bool g_terminated = false;
// Entries of the table: the filter's entry point and the stand-by entry.
constexpr std::int32_t kEntryPointCount = 2;
std::int32_t g_activeEntryPoint = -1;
} // namespace

bool selectEntryPoint(std::int32_t index)
{
  // The index comes from the master: never call outside the table.
  if (index < 0 || index >= kEntryPointCount) {
    rpc_log("no entry point # %d\n", index);
    return false;
  }
  g_activeEntryPoint = index;
  return true;
}

void initMachine(const char* sharedFilePath)
{
  g_terminated = false;
  rpc_log("Slave: State_Active - 1\n");
  initBroker(sharedFilePath);
  if (!connectToMaster())
    throw std::runtime_error("Error connecting to master");
  rpc_log("Slave: State_Active - 2\n");
  g_active = true;
}

void stopMachine()
{
  if (!g_active)
    return;
  rpc_log("Slave: ~State_Active - 1\n");
  disconnectFromMaster();
  rpc_log("Slave: ~State_Active - 2\n");
  doneBroker();
  rpcStateHook();
  g_active = false;
  g_terminated = true;
}

bool isMachineTerminated()
{
  return g_terminated;
}

void postEvent(Event) {}

void glueAbout()
{
  throw std::runtime_error("glueAbout");
}

void glueProcessSelector(short)
{
  throw std::runtime_error("glueProcessSelector");
}

void glueProcessAutomation()
{
  throw std::runtime_error("glueProcessAutomation");
}

} // namespace Orbel::Glue
