#include "RPC/GlueSuites.h"

#include "RPC/GlueActionSuites.h"
#include "RPC/GlueHandles.h"
#include "RPC/GlueReply.h"
#include "RPC/NotImplemented.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"

#include <cstdlib>
#include <cstring>

namespace Orbel::Glue {

namespace {

constexpr std::int32_t kBufferSpace = 268435456; // 256 MiB

// --- records of the forwarded calls ---

struct SuiteMsg : SimpleMsg<268>
{
  static constexpr std::size_t OffAcquire = 4;
  static constexpr std::size_t OffName = 5;
  static constexpr std::size_t NameLength = 256;
  static constexpr std::size_t OffVersion = 264;

  SuiteMsg(bool acquire, const char* name, std::int32_t version)
  {
    set<std::uint8_t>(OffAcquire, acquire ? 1 : 0);
    // Up to 256 characters, the rest zero: a name of 256 or more has no
    // terminator on the wire.
    for (std::size_t i = 0; name && i < NameLength && name[i]; ++i)
      set<char>(OffName + i, name[i]);
    set<std::int32_t>(OffVersion, version);
  }
};

using Int32Reply = SimpleMsg<8>; // the value at 4
using HandleReply = SimpleMsg<16>; // the handle at 8

struct PropertyGetMsg : SimpleMsg<40>
{
  PropertyGetMsg(PIType signature, PIType key, std::int32_t index)
  {
    set<std::uint32_t>(8, signature);
    set<std::uint32_t>(12, key);
    set<std::int32_t>(16, index);
  }
};

struct PropertySetMsg : PropertyGetMsg
{
  PropertySetMsg(PIType signature, PIType key, std::int32_t index, std::intptr_t simple, PIHandle complex)
    : PropertyGetMsg(signature, key, index)
  {
    set<std::uint32_t>(20, std::uint32_t(std::uintptr_t(simple)));
    set<std::uint64_t>(24, wireValue(complex));
  }
};

struct PropertyReply : SimpleMsg<40>
{
  static constexpr std::size_t OffSimple = 20;
  static constexpr std::size_t OffComplex = 24;
  static constexpr std::size_t OffResult = 32;
};

struct ResourceTypeMsg : SimpleMsg<8>
{
  explicit ResourceTypeMsg(PIType type) { set<std::uint32_t>(4, type); }
};

struct ResourceIndexMsg : SimpleMsg<12>
{
  ResourceIndexMsg(PIType type, std::int16_t index)
  {
    set<std::uint32_t>(4, type);
    set<std::int16_t>(8, index);
  }
};

struct ResourceAddMsg : SimpleMsg<24>
{
  ResourceAddMsg(PIType type, PIHandle data)
  {
    set<std::uint64_t>(8, wireValue(data));
    set<std::uint32_t>(16, type);
  }
};

struct PointerMsg : SimpleMsg<16>
{
  explicit PointerMsg(const void* p) { set<std::uint64_t>(8, wireValue(p)); }
};

struct PluginNameReply : SimpleMsg<24>
{
  static constexpr std::size_t OffString = 8;
  static constexpr std::size_t OffResult = 16;
};

SPErr acquireOrRelease(bool acquire, const char* name, std::int32_t version)
{
  send_msg(S2M_AcquireOrReleaseSuite, SuiteMsg(acquire, name, version));
  GLUE_EXPECT_REPLY(acquire ? "glueSPAcquireSuite" : "glueSPReleaseSuite", M2S_AcquireOrReleaseSuiteReply);
  Int32Reply reply;
  load_message(reply);
  return reply.get<std::int32_t>(4);
}

// --- tables ---

const BufferProcs kBufferProcs = {
    2,
    5, // the count the host announces; all eight procedures are there
    &glueAllocateBuffer,
    &glueLockBuffer,
    &glueUnlockBuffer,
    &glueFreeBuffer,
    &glueBufferSpace,
    &glueReserveSpaceProc,
    &glueAllocateBuffer64,
    &glueBufferSpace64,
};

const ResourceProcs kResourceProcs = {
    3, 4, &glueCountPIResources, &glueGetPIResource, &glueDeletePIResource, &glueAddPIResource,
};

const ImageServicesProcs kImageServicesProcs = {
    1,
    6,
    &glueInterpolate1D,
    &glueInterpolate2D,
    &glueInterpolate1DMulti,
    &glueInterpolate2DMulti,
    &glueInterpolate1DMulti32,
    &glueInterpolate2DMulti32,
};

const PropertyProcs kPropertyProcs = {1, 2, &glueGetProperty, &glueSetProperty};

const ChannelPortProcs kChannelPortProcs = {
    1, 3, &glueReadPixels, &glueWriteBasePixels, &glueReadPortForWritePort,
};

const SPBasicSuite kSPBasic = {
    &glueSPAcquireSuite,   &glueSPReleaseSuite, &glueSPIsEqual,   &glueSPAllocateBlock,
    &glueSPFreeBlock,      &glueSPReallocateBlock, &glueSPUndefined,
};

const PSUIHooksSuite1 kUIHooks = {{}, &glueGetPluginName};

const ASZStringSuite1 kZString = {{}, &glueRelease, {}};

struct SuiteRow
{
  const char* name;
  std::int32_t version;
  const void* (*table)();
};

const SuiteRow kAcquirable[] = {
    {kPSActionDescriptorSuite, 2, &glueActionDescriptorSuite},
    {kPSActionControlSuite, 2, &glueActionControlSuite},
    {kPSActionReferenceSuite, 2, &glueActionReferenceSuite},
    {kPSHandleSuite, 2, [] { return static_cast<const void*>(glueHandleSuite2()); }},
    {kPSUIHooksSuite, 1, [] { return static_cast<const void*>(glueUIHooksSuite()); }},
    {kASZStringSuite, 1, [] { return static_cast<const void*>(glueZStringSuite()); }},
};

} // namespace

// The filter sees the interface's non-const pointers; the tables themselves
// never change.
BufferProcs* glueBufferProcs()
{
  return const_cast<BufferProcs*>(&kBufferProcs);
}

ResourceProcs* glueResourceProcs()
{
  return const_cast<ResourceProcs*>(&kResourceProcs);
}

ImageServicesProcs* glueImageServicesProcs()
{
  return const_cast<ImageServicesProcs*>(&kImageServicesProcs);
}

PropertyProcs* gluePropertyProcs()
{
  return const_cast<PropertyProcs*>(&kPropertyProcs);
}

ChannelPortProcs* glueChannelPortProcs()
{
  return const_cast<ChannelPortProcs*>(&kChannelPortProcs);
}

SPBasicSuite* glueSPBasicSuite()
{
  return const_cast<SPBasicSuite*>(&kSPBasic);
}

PSUIHooksSuite1* glueUIHooksSuite()
{
  return const_cast<PSUIHooksSuite1*>(&kUIHooks);
}

ASZStringSuite1* glueZStringSuite()
{
  return const_cast<ASZStringSuite1*>(&kZString);
}

// --- buffer suite ---

std::int16_t glueAllocateBuffer(std::int32_t size, PIBufferID* bufferID)
{
  return glueAllocateBuffer64(size, bufferID);
}

std::int16_t glueAllocateBuffer64(std::int64_t size, PIBufferID* bufferID)
{
  // Nowhere to put the buffer: refused as AllocateBlock refuses, before
  // anything is allocated.
  if (size < 0 || !bufferID)
    return memFullErr;
  // A zero-size buffer still gets its own address.
  void* block = std::malloc(size > 0 ? std::size_t(size) : 1);
  if (!block)
    return memFullErr;
  *bufferID = block;
  return 0;
}

char* glueLockBuffer(PIBufferID bufferID, PIBoolean)
{
  return static_cast<char*>(bufferID);
}

void glueUnlockBuffer(PIBufferID) {}

void glueFreeBuffer(PIBufferID bufferID)
{
  std::free(bufferID);
}

std::int32_t glueBufferSpace()
{
  return kBufferSpace;
}

std::int64_t glueBufferSpace64()
{
  return kBufferSpace;
}

void glueReserveSpaceProc(std::int32_t)
{
  Orbel::RPC::notImplemented("glueReserveSpaceProc");
}

// --- basic suite ---

SPErr glueSPAcquireSuite(const char* name, std::int32_t version, const void** suite)
{
  rpc_log("glueSPAcquireSuite. name:%s version:%ld\n", name ? name : "(null)", long(version));
  if (!name)
    return kSPSuiteNotFoundError;
  for (const SuiteRow& row : kAcquirable) {
    if (version != row.version || std::strcmp(name, row.name) != 0)
      continue;
    const void* table = row.table();
    if (!table)
      break;
    if (suite)
      *suite = table;
    return acquireOrRelease(true, name, version);
  }
  return kSPSuiteNotFoundError;
}

SPErr glueSPReleaseSuite(const char* name, std::int32_t version)
{
  rpc_log("glueSPAcquireRelease. name:%s version:%ld\n", name ? name : "(null)", long(version));
  return acquireOrRelease(false, name, version);
}

PIBoolean glueSPIsEqual(const char* token1, const char* token2)
{
  if (!token1 || !token2)
    return token1 == token2;
  return std::strcmp(token1, token2) == 0;
}

SPErr glueSPAllocateBlock(std::size_t size, void** block)
{
  if (!block)
    return kSPOutOfMemoryError;
  *block = std::malloc(size > 0 ? size : 1);
  return *block ? 0 : kSPOutOfMemoryError;
}

SPErr glueSPFreeBlock(void* block)
{
  std::free(block);
  return 0;
}

SPErr glueSPReallocateBlock(void* block, std::size_t newSize, void** newblock)
{
  if (!newblock)
    return kSPOutOfMemoryError;
  // On failure the old block stays valid and the filter still owns it.
  *newblock = std::realloc(block, newSize > 0 ? newSize : 1);
  return *newblock ? 0 : kSPOutOfMemoryError;
}

SPErr glueSPUndefined()
{
  Orbel::RPC::notImplemented("glueSPUndefined");
}

// --- resources ---

std::int16_t glueCountPIResources(PIType type)
{
  send_msg(S2M_ResourceProcs_Count, ResourceTypeMsg(type));
  GLUE_EXPECT_REPLY("glueCountPIResources", M2S_Int32);
  Int32Reply reply;
  load_message(reply);
  return reply.get<std::int16_t>(4);
}

PIHandle glueGetPIResource(PIType type, std::int16_t index)
{
  send_msg(S2M_ResourceProcs_Get, ResourceIndexMsg(type, index));
  GLUE_EXPECT_REPLY("glueGetPIResource", M2S_Handle);
  HandleReply reply;
  load_message(reply);
  return fromWire<PIHandle>(reply.get<std::uint64_t>(8));
}

void glueDeletePIResource(PIType type, std::int16_t index)
{
  send_msg(S2M_ResourceProcs_Delete, ResourceIndexMsg(type, index));
  GLUE_EXPECT_REPLY("glueDeletePIResource", M2S_Void);
}

std::int16_t glueAddPIResource(PIType type, PIHandle data)
{
  send_msg(S2M_ResourceProcs_Add, ResourceAddMsg(type, data));
  GLUE_EXPECT_REPLY("glueAddPIResource", M2S_Int32);
  Int32Reply reply;
  load_message(reply);
  return reply.get<std::int16_t>(4);
}

// --- properties ---

std::int16_t glueGetProperty(PIType signature, PIType key, std::int32_t index, std::intptr_t* simpleProperty,
                             PIHandle* complexProperty)
{
  send_msg(S2M_PropertyProcs_Get, PropertyGetMsg(signature, key, index));
  GLUE_EXPECT_REPLY("glueGetProperty", M2S_PropertyReply);
  PropertyReply reply;
  load_message(reply);
  if (simpleProperty)
    *simpleProperty = std::intptr_t(reply.get<std::int32_t>(PropertyReply::OffSimple));
  if (complexProperty)
    *complexProperty = fromWire<PIHandle>(reply.get<std::uint64_t>(PropertyReply::OffComplex));
  return reply.get<std::int16_t>(PropertyReply::OffResult);
}

std::int16_t glueSetProperty(PIType signature, PIType key, std::int32_t index, std::intptr_t simpleProperty,
                             PIHandle complexProperty)
{
  send_msg(S2M_PropertyProcs_Set, PropertySetMsg(signature, key, index, simpleProperty, complexProperty));
  GLUE_EXPECT_REPLY("glueSetProperty", M2S_Int32);
  Int32Reply reply;
  load_message(reply);
  return reply.get<std::int16_t>(4);
}

// --- plug-in name and string release ---

SPErr glueGetPluginName(SPPluginRef pluginRef, ASZString* pluginName)
{
  if (pluginName)
    *pluginName = nullptr;
  rpc_log("> glueGetPluginName pluginRef: %p\n", pluginRef);
  send_msg(S2M_UIHooksSuite_GetPluginName, PointerMsg(pluginRef));
  GLUE_EXPECT_REPLY("glueGetPluginName", M2S_UIHooksSuite_GetPluginNameReply);
  PluginNameReply reply;
  load_message(reply);
  const auto name = fromWire<ASZString>(reply.get<std::uint64_t>(PluginNameReply::OffString));
  if (pluginName)
    *pluginName = name;
  const SPErr result = reply.get<std::int32_t>(PluginNameReply::OffResult);
  rpc_log(" *** gluePluginName: result: %d, pluginName:%p\n", result, name);
  return result;
}

ASErr glueRelease(ASZString zstr)
{
  send_msg(S2M_ASZStringSuite_Release, PointerMsg(zstr));
  GLUE_EXPECT_REPLY("glueRelease", M2S_ASZStringSuite_ReleaseReply);
  Int32Reply reply;
  load_message(reply);
  return reply.get<std::int32_t>(4);
}

// --- not provided ---

std::int16_t glueInterpolate1D(void*, void*, void*, PIFixed*, std::int16_t)
{
  Orbel::RPC::notImplemented("glueInterpolate1D");
}

std::int16_t glueInterpolate2D(void*, void*, void*, PIFixed*, std::int16_t)
{
  Orbel::RPC::notImplemented("glueInterpolate2D");
}

std::int16_t glueInterpolate1DMulti(void*, void*, void*, PIFixed*, std::int16_t)
{
  Orbel::RPC::notImplemented("glueInterpolate1DMulti");
}

std::int16_t glueInterpolate2DMulti(void*, void*, void*, PIFixed*, std::int16_t)
{
  Orbel::RPC::notImplemented("glueInterpolate2DMulti");
}

std::int16_t glueInterpolate1DMulti32(void*, void*, void*, PIFixed*, std::int16_t)
{
  Orbel::RPC::notImplemented("glueInterpolate1DMulti32");
}

std::int16_t glueInterpolate2DMulti32(void*, void*, void*, PIFixed*, std::int16_t)
{
  Orbel::RPC::notImplemented("glueInterpolate2DMulti32");
}

std::int16_t glueReadPixels(void*, void*, void*, void*, void*)
{
  Orbel::RPC::notImplemented("glueReadPixels");
}

std::int16_t glueWriteBasePixels(void*, void*, void*)
{
  Orbel::RPC::notImplemented("glueWriteBasePixels");
}

std::int16_t glueReadPortForWritePort(void**, void*)
{
  Orbel::RPC::notImplemented("glueReadPortForWritePort");
}

} // namespace Orbel::Glue
