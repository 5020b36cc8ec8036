#pragma once
// The handle suites. Handles belong to the master; the worker never
// dereferences one. Locking a handle copies its contents into the worker
// (one transfer, however deeply the lock nests), unlocking it for the last
// time sends the copy back.

#include "RPC/GlueAPI.h"
#include "RPC/PISuites.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Orbel::Glue {

inline bool isToken(PIHandle h, std::uint32_t token)
{
  return wireValue(h) == token;
}

// The text last read from a descriptor; the descriptor reader owns it, the
// handle procedures serve it as SPD_TextHandle. Null when there is none.
extern std::unique_ptr<std::string> cur_text;

// The record's handle suite and the one acquired by name.
HandleProcs* glueHandleProcs();
PSHandleSuite2* glueHandleSuite2();

PIHandle glueNewPIHandle(std::int32_t size);
void glueDisposePIHandle(PIHandle h);
void glueDisposeRegularPIHandle(PIHandle h);
std::int32_t glueGetPIHandleSize(PIHandle h);
std::int16_t glueSetPIHandleSize(PIHandle h, std::int32_t newSize);
char* glueLockPIHandle(PIHandle h, PIBoolean moveHigh);
void glueUnlockPIHandle(PIHandle h);
void glueRecoverSpace(std::int32_t size);
void glueLockPiHandle2(PIHandle h, PIBoolean lock, char** address, PIBoolean* oldLock);
[[noreturn]] void glueRecoverSpace2(std::int32_t size);

// Entries of the locked list (handles locked at least once), for tests.
int lockedHandleCount();
// The lock count of a handle; 0 when it is not locked.
int lockCountOf(PIHandle h);

} // namespace Orbel::Glue
