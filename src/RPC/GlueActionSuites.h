#pragma once
// The host's action descriptor, reference and control suites as the filter
// acquires them through SPBasic. The worker keeps no descriptors of its own:
// descriptors, references and strings are the host's opaque values, and
// every implemented procedure forwards its arguments to the master and hands
// its answer back. Procedures the filter does not need end the process.

#include "RPC/PITypes.h"
#include "RPC/RpcSlaveBroker.h"

#include <cstdint>

using DescriptorTypeID = std::uint32_t;
using DescriptorEnumTypeID = std::uint32_t;
using DescriptorEnumID = std::uint32_t;
using DescriptorClassID = std::uint32_t;
using DescriptorEventID = std::uint32_t;
using DescriptorUnitID = std::uint32_t;
using PIDialogPlayOptions = std::int32_t;

// The host's objects: opaque, pointer-sized, never dereferenced here.
using PIActionDescriptor = struct PIActionDescriptorOpaque*;
using PIActionReference = struct PIActionReferenceOpaque*;

// What the filter runs while the host's history is suspended.
using SuspendHistoryProc = SPErr (*)(void* procData);

// Slots of procedures the worker does not provide. Calling one ends the
// process; the arguments a caller passes are never looked at.
using NotImplementedProc = SPErr (*)();
// The suites' trailing entries: they do nothing and answer -1.
using ReservedProc = SPErr (*)();

struct PSActionDescriptorProcs
{
  SPErr (*Make)(PIActionDescriptor* descriptor);
  SPErr (*Free)(PIActionDescriptor descriptor);
  NotImplementedProc GetType;
  NotImplementedProc GetKey;
  SPErr (*HasKey)(PIActionDescriptor descriptor, DescriptorKeyID key, unsigned char* hasKey);
  NotImplementedProc GetCount;
  NotImplementedProc IsEqual;
  NotImplementedProc Erase;
  NotImplementedProc Clear;
  SPErr (*PutInteger)(PIActionDescriptor descriptor, DescriptorKeyID key, std::int32_t value);
  SPErr (*PutFloat)(PIActionDescriptor descriptor, DescriptorKeyID key, double value);
  SPErr (*PutUnitFloat)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorUnitID unit, double value);
  SPErr (*PutString)(PIActionDescriptor descriptor, DescriptorKeyID key, const char* value);
  SPErr (*PutBoolean)(PIActionDescriptor descriptor, DescriptorKeyID key, unsigned char value);
  NotImplementedProc PutList;
  NotImplementedProc PutObject;
  NotImplementedProc PutGlobalObject;
  SPErr (*PutEnumerated)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorEnumTypeID type,
                         DescriptorEnumID value);
  NotImplementedProc PutReference;
  NotImplementedProc PutClass;
  NotImplementedProc PutGlobalClass;
  NotImplementedProc PutAlias;
  SPErr (*GetInteger)(PIActionDescriptor descriptor, DescriptorKeyID key, std::int32_t* value);
  SPErr (*GetFloat)(PIActionDescriptor descriptor, DescriptorKeyID key, double* value);
  NotImplementedProc GetUnitFloat;
  SPErr (*GetStringLength)(PIActionDescriptor descriptor, DescriptorKeyID key, std::int32_t* length);
  SPErr (*GetString)(PIActionDescriptor descriptor, DescriptorKeyID key, char* buffer, std::int32_t maxLength);
  NotImplementedProc GetBoolean;
  NotImplementedProc GetList;
  NotImplementedProc GetObject;
  NotImplementedProc GetGlobalObject;
  SPErr (*GetEnumerated)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorEnumTypeID* type,
                         DescriptorEnumID* value);
  NotImplementedProc GetReference;
  NotImplementedProc GetClass;
  NotImplementedProc GetGlobalClass;
  NotImplementedProc GetAlias;
  NotImplementedProc HasKeys;
  NotImplementedProc PutIntegers;
  NotImplementedProc GetIntegers;
  NotImplementedProc AsHandle;
  NotImplementedProc HandleToDescriptor;
  NotImplementedProc PutZString;
  SPErr (*GetZString)(PIActionDescriptor descriptor, DescriptorKeyID key, ASZString* value);
  NotImplementedProc PutData;
  NotImplementedProc GetDataLength;
  NotImplementedProc GetData;
  NotImplementedProc PutInteger64;
  NotImplementedProc GetInteger64;
  NotImplementedProc MakeWithClass;
  NotImplementedProc GetDescriptorClass;
  ReservedProc Reserved[3];
};

struct PSActionControlProcs
{
  SPErr (*Play)(PIActionDescriptor* result, DescriptorEventID event, PIActionDescriptor descriptor,
                PIDialogPlayOptions options);
  SPErr (*Get)(PIActionDescriptor* result, PIActionReference reference);
  SPErr (*StringIDToTypeID)(const char* stringID, DescriptorTypeID* typeID);
  NotImplementedProc TypeIDToStringID;
  NotImplementedProc AddNotify;
  NotImplementedProc RemoveNotify;
  SPErr (*SuspendHistory)(PIActionReference reference, SuspendHistoryProc proc, void* procData,
                          ASZString operationName);
  NotImplementedProc MakeStringAlias;
  ReservedProc Reserved[7];
};

struct PSActionReferenceProcs
{
  SPErr (*Make)(PIActionReference* reference);
  SPErr (*Free)(PIActionReference reference);
  NotImplementedProc GetForm;
  NotImplementedProc GetDesiredClass;
  NotImplementedProc PutName;
  SPErr (*PutIndex)(PIActionReference reference, DescriptorClassID desiredClass, std::uint32_t index);
  NotImplementedProc PutIdentifier;
  NotImplementedProc PutOffset;
  SPErr (*PutEnumerated)(PIActionReference reference, DescriptorClassID desiredClass, DescriptorEnumTypeID type,
                         DescriptorEnumID value);
  SPErr (*PutProperty)(PIActionReference reference, DescriptorClassID desiredClass, DescriptorKeyID key);
  NotImplementedProc PutClass;
  NotImplementedProc GetNameLength;
  NotImplementedProc GetName;
  NotImplementedProc GetIndex;
  NotImplementedProc GetIdentifier;
  NotImplementedProc GetOffset;
  NotImplementedProc GetEnumerated;
  NotImplementedProc GetProperty;
  NotImplementedProc GetContainer;
  NotImplementedProc PutNameZString;
  NotImplementedProc GetNameZString;
};

static_assert(sizeof(PSActionDescriptorProcs) == 53 * sizeof(void*), "53 procedures");
static_assert(sizeof(PSActionControlProcs) == 15 * sizeof(void*), "15 procedures");
static_assert(sizeof(PSActionReferenceProcs) == 21 * sizeof(void*), "21 procedures");

namespace Orbel::Glue {

// Names and versions under which SPBasic's AcquireSuite hands the tables out.
constexpr const char* ActionDescriptorSuiteName = "df135115-c769-11d0-8079-00c04fd7ec47";
constexpr const char* ActionControlSuiteName = "bc1e4d70-f953-11d0-8d9f-00c04fd5f7ee";
constexpr const char* ActionReferenceSuiteName = "df135117-c769-11d0-8079-00c04fd7ec47";
constexpr std::int32_t ActionDescriptorSuiteVersion = 2;
constexpr std::int32_t ActionControlSuiteVersion = 2;
constexpr std::int32_t ActionReferenceSuiteVersion = 2;

const PSActionDescriptorProcs* actionDescriptorSuite();
const PSActionControlProcs* actionControlSuite();
const PSActionReferenceProcs* actionReferenceSuite();

// The same tables as the basic suite's AcquireSuite hands them out.
const void* glueActionDescriptorSuite();
const void* glueActionControlSuite();
const void* glueActionReferenceSuite();

// GetString's answer when the master's string did not fit the filter's
// buffer: the buffer holds the string cut to fit, zero-terminated.
constexpr SPErr GetStringTruncated = -50;

// --- request and reply records (offsets are the wire format) ---

// A descriptor or reference alone.
struct ActionShortMsg : SimpleMsg<16>
{
  static constexpr std::size_t OffObject = 8;
};

// A descriptor or reference and a key (SuspendHistory: the operation name).
struct ActionKeyMsg : SimpleMsg<24>
{
  static constexpr std::size_t OffObject = 8;
  static constexpr std::size_t OffKey = 16;
};

// A descriptor or reference and the procedure's values; which offsets a
// procedure uses is its own.
struct ActionValueMsg : SimpleMsg<48>
{
  static constexpr std::size_t OffObject = 8;
  static constexpr std::size_t Off16 = 16;
  static constexpr std::size_t Off20 = 20;
  static constexpr std::size_t Off24 = 24;
  static constexpr std::size_t Off32 = 32;
  static constexpr std::size_t Off36 = 36;
  static constexpr std::size_t Off40 = 40;
};

struct ActionStatusReply : SimpleMsg<8>
{
  static constexpr std::size_t OffResult = 4; // int16
};

struct ActionObjectReply : SimpleMsg<24>
{
  static constexpr std::size_t OffValue = 8;   // descriptor, reference, Boolean byte, type id or string
  static constexpr std::size_t OffResult = 16; // int16
};

struct ActionValueReply : SimpleMsg<48>
{
  static constexpr std::size_t OffInteger = 20;
  static constexpr std::size_t OffDouble = 24;
  static constexpr std::size_t OffEnumType = 36;
  static constexpr std::size_t OffResult = 40; // int16
};

struct GetStringReply : SimpleMsg<24>
{
  static constexpr std::size_t OffResult = 8;  // int16
  static constexpr std::size_t OffLength = 16; // int32
};

struct StringIDToTypeIDMsg : SimpleMsg<8>
{
  static constexpr std::size_t OffLength = 4; // with the terminator
};

struct SuspendHistoryCallbackReplyMsg : SimpleMsg<8>
{
  static constexpr std::size_t OffResult = 4; // int32
};

} // namespace Orbel::Glue
