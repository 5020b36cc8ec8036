#pragma once
// The host's callback suites as the filter sees them: tables of procedures
// the filter calls. These are in-process records with the host's 64-bit
// layout (natural alignment, 8-byte pointers); the record suites begin with
// an int16 version and an int16 count, the suites handed out by name have no
// header. The worker fills them with its own procedures (GlueSuites,
// GlueHandles), which answer locally or over the message pad.
//
// Procedures may throw C++ exceptions into the filter (not_implemented, the
// transport's errors), so none of them is extern "C" or noexcept.

#include "RPC/PITypes.h"

#include <cstddef>
#include <cstdint>

// Errors the host's interface names.
constexpr std::int16_t memFullErr = -108;
constexpr SPErr kSPOutOfMemoryError = -148;           // 0xFFFFFF6C
constexpr SPErr kSPSuiteNotFoundError = 0x53214664;   // 'S!Fd'

// --- suites in the filter record ---

struct BufferProcs
{
  std::int16_t bufferProcsVersion;
  std::int16_t numBufferProcs;
  std::int16_t (*allocateProc)(std::int32_t size, PIBufferID* bufferID);
  char* (*lockProc)(PIBufferID bufferID, PIBoolean moveHigh);
  void (*unlockProc)(PIBufferID bufferID);
  void (*freeProc)(PIBufferID bufferID);
  std::int32_t (*spaceProc)();
  void (*reserveProc)(std::int32_t size);
  std::int16_t (*allocateProc64)(std::int64_t size, PIBufferID* bufferID);
  std::int64_t (*spaceProc64)();
};

struct ResourceProcs
{
  std::int16_t resourceProcsVersion;
  std::int16_t numResourceProcs;
  std::int16_t (*countProc)(PIType type);
  PIHandle (*getProc)(PIType type, std::int16_t index);
  void (*deleteProc)(PIType type, std::int16_t index);
  std::int16_t (*addProc)(PIType type, PIHandle data);
};

struct HandleProcs
{
  std::int16_t handleProcsVersion;
  std::int16_t numHandleProcs;
  PIHandle (*newProc)(std::int32_t size);
  void (*disposeProc)(PIHandle h);
  std::int32_t (*getSizeProc)(PIHandle h);
  std::int16_t (*setSizeProc)(PIHandle h, std::int32_t newSize);
  char* (*lockProc)(PIHandle h, PIBoolean moveHigh);
  void (*unlockProc)(PIHandle h);
  void (*recoverSpaceProc)(std::int32_t size);
  void (*disposeRegularHandleProc)(PIHandle h);
};

// The image-services and channel-port procedures are not provided; their
// parameter blocks stay opaque here.
using PIResampleProc = std::int16_t (*)(void* source, void* destination, void* area, PIFixed* coords,
                                        std::int16_t method);

struct ImageServicesProcs
{
  std::int16_t imageServicesProcsVersion;
  std::int16_t numImageServicesProcs;
  PIResampleProc interpolate1DProc;
  PIResampleProc interpolate2DProc;
  PIResampleProc interpolate1DMultiProc;
  PIResampleProc interpolate2DMultiProc;
  PIResampleProc interpolate1DMulti32Proc;
  PIResampleProc interpolate2DMulti32Proc;
};

using SetPropertyProc = std::int16_t (*)(PIType signature, PIType key, std::int32_t index,
                                         std::intptr_t simpleProperty, PIHandle complexProperty);

struct PropertyProcs
{
  std::int16_t propertyProcsVersion;
  std::int16_t numPropertyProcs;
  GetPropertyProc getPropertyProc;
  SetPropertyProc setPropertyProc;
};

struct ChannelPortProcs
{
  std::int16_t channelPortProcsVersion;
  std::int16_t numChannelPortProcs;
  std::int16_t (*readPixelsProc)(void* port, void* scaling, void* writeRect, void* destination, void* wroteRect);
  std::int16_t (*writeBasePixelsProc)(void* port, void* writeRect, void* source);
  std::int16_t (*readPortForWritePortProc)(void** readPort, void* writePort);
};

// --- the basic suite and what it hands out by name ---

struct SPBasicSuite
{
  SPErr (*AcquireSuite)(const char* name, std::int32_t version, const void** suite);
  SPErr (*ReleaseSuite)(const char* name, std::int32_t version);
  PIBoolean (*IsEqual)(const char* token1, const char* token2);
  SPErr (*AllocateBlock)(std::size_t size, void** block);
  SPErr (*FreeBlock)(void* block);
  SPErr (*ReallocateBlock)(void* block, std::size_t newSize, void** newblock);
  SPErr (*Undefined)();
};

struct PSHandleSuite2
{
  PIHandle (*New)(std::int32_t size);
  void (*Dispose)(PIHandle h);
  void (*DisposeRegularHandle)(PIHandle h);
  void (*SetLock)(PIHandle h, PIBoolean lock, char** address, PIBoolean* oldLock);
  std::int32_t (*GetSize)(PIHandle h);
  std::int16_t (*SetSize)(PIHandle h, std::int32_t newSize);
  void (*RecoverSpace)(std::int32_t size);
};

using GetPluginNameProc = SPErr (*)(SPPluginRef pluginRef, ASZString* pluginName);

// Only the eighth procedure is provided; the others are null.
struct PSUIHooksSuite1
{
  void* otherProcs[7];
  GetPluginNameProc GetPluginName;
};

using ZStringReleaseProc = ASErr (*)(ASZString zstr);

// Only the fourteenth procedure is provided. The table runs on with null
// slots, so a filter that looks further finds null rather than foreign memory.
struct ASZStringSuite1
{
  void* otherProcs[13];
  ZStringReleaseProc Release;
  void* moreProcs[18];
};

static_assert(offsetof(BufferProcs, allocateProc) == 8 && sizeof(BufferProcs) == 72,
              "header, then eight procedures at 8-byte alignment");
static_assert(sizeof(HandleProcs) == 72 && sizeof(ResourceProcs) == 40 && sizeof(PropertyProcs) == 24,
              "header, then the procedures");
static_assert(sizeof(ImageServicesProcs) == 56 && sizeof(ChannelPortProcs) == 32, "header, then the procedures");
static_assert(sizeof(SPBasicSuite) == 56 && sizeof(PSHandleSuite2) == 56, "seven procedures, no header");
static_assert(offsetof(PSUIHooksSuite1, GetPluginName) == 7 * 8, "the eighth slot");
static_assert(offsetof(ASZStringSuite1, Release) == 13 * 8, "the fourteenth slot");
