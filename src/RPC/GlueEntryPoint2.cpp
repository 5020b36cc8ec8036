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
} // namespace

void initMachine(const char* sharedFilePath)
{
  g_terminated = false;
  initBroker(sharedFilePath);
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
