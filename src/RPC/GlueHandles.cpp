#include "RPC/GlueHandles.h"

#include "RPC/GlueReply.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"

#include <list>
#include <new>
#include <stdexcept>
#include <vector>

namespace Orbel::Glue {

std::unique_ptr<std::string> cur_text;

namespace {

// Handle requests: the handle travels as 8 bytes at offset 8.
struct HandleMsg : SimpleMsg<16>
{
  explicit HandleMsg(PIHandle h) { set<std::uint64_t>(8, wireValue(h)); }
};

struct NewHandleMsg : SimpleMsg<8>
{
  explicit NewHandleMsg(std::int32_t size) { set<std::int32_t>(4, size); }
};

struct SetSizeMsg : SimpleMsg<24>
{
  SetSizeMsg(PIHandle h, std::int32_t size)
  {
    set<std::uint64_t>(8, wireValue(h));
    set<std::int32_t>(16, size);
  }
};

using HandleReply = SimpleMsg<16>; // M2S_Handle: the handle at 8
using Int32Reply = SimpleMsg<8>;   // M2S_Int32: the value at 4

PIHandle handleAt(const SimpleMsgBase& m, std::size_t offset)
{
  return fromWire<PIHandle>(m.get<std::uint64_t>(offset));
}

// A handle locked at least once: the worker's copy of its contents. Size 0
// keeps one byte so the filter still gets a valid, distinct address.
struct LockedHandle
{
  PIHandle handle = nullptr;
  std::vector<char> copy;
  std::int32_t size = 0;
  std::int32_t lockCount = 0;
};

// Newest entries first, as the filter tends to unlock what it locked last.
std::list<LockedHandle> lockedList;

LockedHandle* findLocked(PIHandle h)
{
  for (LockedHandle& e : lockedList)
    if (e.handle == h)
      return &e;
  return nullptr;
}

bool isDescriptorToken(PIHandle h)
{
  return isToken(h, SPD_TextHandle) || isToken(h, SPD_ReadedList) || isToken(h, SPD_WrittenList);
}

const HandleProcs kHandleProcs = {
    1,
    8,
    &glueNewPIHandle,
    &glueDisposePIHandle,
    &glueGetPIHandleSize,
    &glueSetPIHandleSize,
    &glueLockPIHandle,
    &glueUnlockPIHandle,
    &glueRecoverSpace,
    &glueDisposeRegularPIHandle,
};

const PSHandleSuite2 kHandleSuite2 = {
    &glueNewPIHandle,     &glueDisposePIHandle, &glueDisposeRegularPIHandle, &glueLockPiHandle2,
    &glueGetPIHandleSize, &glueSetPIHandleSize, &glueRecoverSpace2,
};

} // namespace

// The filter sees the interface's non-const pointers; the tables themselves
// never change.
HandleProcs* glueHandleProcs()
{
  return const_cast<HandleProcs*>(&kHandleProcs);
}

PSHandleSuite2* glueHandleSuite2()
{
  return const_cast<PSHandleSuite2*>(&kHandleSuite2);
}

PIHandle glueNewPIHandle(std::int32_t size)
{
  send_msg(S2M_HandleProcs_New, NewHandleMsg(size));
  GLUE_EXPECT_REPLY("glueNewPIHandle", M2S_Handle);
  HandleReply reply;
  load_message(reply);
  const PIHandle h = handleAt(reply, 8);
  rpc_log("glueNewPIHandle( %d ) -> %p\n", size, static_cast<void*>(h));
  return h;
}

void glueDisposePIHandle(PIHandle h)
{
  if (isDescriptorToken(h)) {
    rpc_log("glueDisposePIHandle : skip %p\n", static_cast<void*>(h));
    return;
  }
  rpc_log("glueDisposePIHandle( %p )\n", static_cast<void*>(h));
  send_msg(S2M_HandleProcs_Dispose, HandleMsg(h));
  GLUE_EXPECT_REPLY("glueDisposePIHandle", M2S_Void);
}

void glueDisposeRegularPIHandle(PIHandle h)
{
  rpc_log("glueDisposeRegularPIHandle( %p )\n", static_cast<void*>(h));
  send_msg(S2M_HandleProcs_DisposeRegularHandle, HandleMsg(h));
  GLUE_EXPECT_REPLY("glueDisposeRegularPIHandle", M2S_Void);
}

std::int32_t glueGetPIHandleSize(PIHandle h)
{
  if (isToken(h, SPD_TextHandle))
    return cur_text ? std::int32_t(cur_text->size()) : 0;
  send_msg(S2M_HandleProcs_GetSize, HandleMsg(h));
  GLUE_EXPECT_REPLY("glueGetPIHandleSize", M2S_Int32);
  Int32Reply reply;
  load_message(reply);
  const auto size = reply.get<std::int32_t>(4);
  rpc_log("glueGetPIHandleSize( %p ) -> %d\n", static_cast<void*>(h), size);
  return size;
}

std::int16_t glueSetPIHandleSize(PIHandle h, std::int32_t newSize)
{
  if (isToken(h, SPD_TextHandle)) {
    // A size no memory can hold, or more than the text could ever travel
    // as, is the memory manager's refusal, not a crash in the filter.
    if (newSize < 0 || std::uint32_t(newSize) > RpcMsgPad::MaxDataStreamSize)
      return memFullErr;
    try {
      if (!cur_text)
        cur_text = std::make_unique<std::string>();
      cur_text->resize(std::size_t(newSize), '\0');
    } catch (const std::bad_alloc&) {
      return memFullErr;
    }
    return 0;
  }
  send_msg(S2M_HandleProcs_SetSize, SetSizeMsg(h, newSize));
  GLUE_EXPECT_REPLY("glueSetPIHandleSize", M2S_Int32);
  Int32Reply reply;
  load_message(reply);
  const auto result = std::int16_t(reply.get<std::int32_t>(4));
  rpc_log("glueSetPIHandleSize( %p, %d ) -> %d\n", static_cast<void*>(h), newSize, int(result));
  return result;
}

char* glueLockPIHandle(PIHandle h, PIBoolean)
{
  if (isToken(h, SPD_TextHandle)) {
    GLUE_ASSERT("glueLockPIHandle", cur_text);
    return cur_text->data();
  }
  if (LockedHandle* lh = findLocked(h)) {
    ++lh->lockCount;
    return lh->copy.data();
  }

  const std::int32_t size = glueGetPIHandleSize(h);
  // The transport carries at most 1 GiB; refuse before allocating for more.
  if (size > 0 && std::uint32_t(size) > RpcMsgPad::MaxDataStreamSize)
    throw std::runtime_error("RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize");

  // The entry joins the list only once its contents are here, so a failed
  // transfer leaves no entry that would later pass for a locked handle.
  std::list<LockedHandle> fresh(1);
  LockedHandle& lh = fresh.front();
  lh.handle = h;
  lh.size = size > 0 ? size : 0;
  lh.copy.assign(std::size_t(lh.size > 0 ? lh.size : 1), 0);
  rpc_log("addToLockedList( %p, %d ) -> %p\n", static_cast<void*>(h), size, static_cast<void*>(&lh));

  // An empty handle has nothing to transfer, and the transport cannot carry
  // an empty stream: the copy stays empty and the master is not asked.
  if (lh.size > 0) {
    send_msg(S2M_HandleProcs_Lock, HandleMsg(h));
    const bool ok = receive_data_block(lh.copy.data(), std::uint32_t(lh.size));
    GLUE_ASSERT("glueLockPIHandle", ok);
    rpc_log("glueLockPIHandle -- LoadHandleMemory done\n");
  }
  lh.lockCount = 1;
  lockedList.splice(lockedList.begin(), fresh);
  return lh.copy.data();
}

void glueUnlockPIHandle(PIHandle h)
{
  if (isToken(h, SPD_TextHandle))
    return;
  LockedHandle* lh = findLocked(h);
  GLUE_ASSERT("glueUnlockPIHandle", lh);
  if (lh->lockCount-- > 1)
    return;

  if (lh->size > 0) {
    send_msg(S2M_HandleProcs_Unlock, HandleMsg(h));
    send_data_block(lh->copy.data(), std::uint32_t(lh->size));
    GLUE_EXPECT_REPLY("glueUnlockPIHandle", M2S_Void);
    rpc_log("glueUnlockPIHandle -- StoreHandleMemory done\n");
  }
  rpc_log("dropFromLockedList( %p ) handle = %p size = %d\n", static_cast<void*>(lh), static_cast<void*>(h),
          lh->size);
  if (lockedList.empty())
    rpc_assertion_failed("RPC/GlueAPI", __LINE__, "dropFromLockedList", "lockedList");
  if (lh->lockCount != 0)
    rpc_assertion_failed("RPC/GlueAPI", __LINE__, "dropFromLockedList", "lh->lockCount == 0");
  for (auto it = lockedList.begin(); it != lockedList.end(); ++it) {
    if (&*it == lh) {
      lockedList.erase(it);
      break;
    }
  }
}

void glueRecoverSpace(std::int32_t) {}

void glueLockPiHandle2(PIHandle h, PIBoolean lock, char** address, PIBoolean* oldLock)
{
  rpc_log("> glueLockPiHandle2 h:%p\n", static_cast<void*>(h));
  if (oldLock)
    *oldLock = findLocked(h) != nullptr;
  if (lock) {
    char* p = glueLockPIHandle(h, false);
    if (address)
      *address = p;
  } else {
    glueUnlockPIHandle(h);
  }
}

void glueRecoverSpace2(std::int32_t)
{
  rpc_log(" *** [PSHandleSuite2] %s - NOT IMPLEMENTED YET ***\n", "RecoverSpace");
  rpc_assertion_failed("RPC/GlueAPI", __LINE__, "glueRecoverSpace2", "false");
}

int lockedHandleCount()
{
  return int(lockedList.size());
}

int lockCountOf(PIHandle h)
{
  const LockedHandle* lh = findLocked(h);
  return lh ? lh->lockCount : 0;
}

} // namespace Orbel::Glue
