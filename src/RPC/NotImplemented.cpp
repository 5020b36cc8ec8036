#include "RPC/NotImplemented.h"

#include "RPC/RpcLog.h"

namespace Orbel::RPC {

void notImplemented(const char* procedure)
{
  rpc_error("Not implemented: %s", procedure);
  throw not_implemented(procedure);
}

} // namespace Orbel::RPC
