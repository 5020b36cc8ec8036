#pragma once
// The host's suites the filter record carries, and the basic suite through
// which the filter asks for more by name. The buffer suite and the basic
// suite's memory blocks are answered here with the process heap; resources,
// properties, suite acquisition and the plug-in name are forwarded to the
// master, one request and one expected reply each. What the emulation does
// not provide reports itself and throws Orbel::RPC::not_implemented.

#include "RPC/PISuites.h"

#include <cstdint>

namespace Orbel::Glue {

// The tables the record points at (constant; the pointer types are the
// interface's).
BufferProcs* glueBufferProcs();
ResourceProcs* glueResourceProcs();
ImageServicesProcs* glueImageServicesProcs();
PropertyProcs* gluePropertyProcs();
ChannelPortProcs* glueChannelPortProcs();
SPBasicSuite* glueSPBasicSuite();

// The suites AcquireSuite hands out besides the handle suite.
PSUIHooksSuite1* glueUIHooksSuite();
ASZStringSuite1* glueZStringSuite();

// Suite names and versions the basic suite knows.
inline constexpr const char* kPSActionDescriptorSuite = "df135115-c769-11d0-8079-00c04fd7ec47";
inline constexpr const char* kPSActionControlSuite = "bc1e4d70-f953-11d0-8d9f-00c04fd5f7ee";
inline constexpr const char* kPSActionReferenceSuite = "df135117-c769-11d0-8079-00c04fd7ec47";
inline constexpr const char* kPSHandleSuite = "Photoshop Handle Suite for Plug-ins";
inline constexpr const char* kPSUIHooksSuite = "Photoshop UIHooks Suite for Plug-ins";
inline constexpr const char* kASZStringSuite = "AS ZString Suite";

// --- buffer suite ---
std::int16_t glueAllocateBuffer(std::int32_t size, PIBufferID* bufferID);
std::int16_t glueAllocateBuffer64(std::int64_t size, PIBufferID* bufferID);
char* glueLockBuffer(PIBufferID bufferID, PIBoolean moveHigh);
void glueUnlockBuffer(PIBufferID bufferID);
void glueFreeBuffer(PIBufferID bufferID);
std::int32_t glueBufferSpace();
std::int64_t glueBufferSpace64();
[[noreturn]] void glueReserveSpaceProc(std::int32_t size);

// --- basic suite ---
SPErr glueSPAcquireSuite(const char* name, std::int32_t version, const void** suite);
SPErr glueSPReleaseSuite(const char* name, std::int32_t version);
PIBoolean glueSPIsEqual(const char* token1, const char* token2);
SPErr glueSPAllocateBlock(std::size_t size, void** block);
SPErr glueSPFreeBlock(void* block);
SPErr glueSPReallocateBlock(void* block, std::size_t newSize, void** newblock);
[[noreturn]] SPErr glueSPUndefined();

// --- resources ---
std::int16_t glueCountPIResources(PIType type);
PIHandle glueGetPIResource(PIType type, std::int16_t index);
void glueDeletePIResource(PIType type, std::int16_t index);
std::int16_t glueAddPIResource(PIType type, PIHandle data);

// --- properties ---
std::int16_t glueGetProperty(PIType signature, PIType key, std::int32_t index, std::intptr_t* simpleProperty,
                             PIHandle* complexProperty);
std::int16_t glueSetProperty(PIType signature, PIType key, std::int32_t index, std::intptr_t simpleProperty,
                             PIHandle complexProperty);

// --- plug-in name and string release ---
SPErr glueGetPluginName(SPPluginRef pluginRef, ASZString* pluginName);
ASErr glueRelease(ASZString zstr);

// --- not provided ---
[[noreturn]] std::int16_t glueInterpolate1D(void*, void*, void*, PIFixed*, std::int16_t);
[[noreturn]] std::int16_t glueInterpolate2D(void*, void*, void*, PIFixed*, std::int16_t);
[[noreturn]] std::int16_t glueInterpolate1DMulti(void*, void*, void*, PIFixed*, std::int16_t);
[[noreturn]] std::int16_t glueInterpolate2DMulti(void*, void*, void*, PIFixed*, std::int16_t);
[[noreturn]] std::int16_t glueInterpolate1DMulti32(void*, void*, void*, PIFixed*, std::int16_t);
[[noreturn]] std::int16_t glueInterpolate2DMulti32(void*, void*, void*, PIFixed*, std::int16_t);
[[noreturn]] std::int16_t glueReadPixels(void*, void*, void*, void*, void*);
[[noreturn]] std::int16_t glueWriteBasePixels(void*, void*, void*);
[[noreturn]] std::int16_t glueReadPortForWritePort(void**, void*);

} // namespace Orbel::Glue
