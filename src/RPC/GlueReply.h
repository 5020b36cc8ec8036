#pragma once
// The check every forwarded host call makes on the master's answer: exactly
// one reply code is right, any other is a broken protocol invariant.

#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"

// Ends the process with the assertion line "message_code() == <reply>" of
// the emulated host interface unless the pad holds that reply.
#define GLUE_EXPECT_REPLY(function, reply)                                                            \
  do {                                                                                                \
    if (message_code() != (reply))                                                                    \
      rpc_assertion_failed("RPC/GlueAPI", __LINE__, function, "message_code() == " #reply);           \
  } while (0)

#define GLUE_ASSERT(function, cond) RPC_ASSERT("RPC/GlueAPI", __LINE__, function, cond)
