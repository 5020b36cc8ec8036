#include "RPC/GlueActionSuites.h"

#include "RPC/GlueReply.h"
#include "RPC/RpcLog.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Orbel::Glue {

namespace {

constexpr const char* kSuitesSource = "RPC/GlueAPI";

SPErr resultOf(std::int16_t r)
{
  return SPErr(r); // sign-extended
}

// The reply of the Put and Free procedures: a status alone.
SPErr statusResult()
{
  ActionStatusReply reply;
  load_message(reply);
  return resultOf(reply.get<std::int16_t>(ActionStatusReply::OffResult));
}

[[noreturn]] void suiteNotImplemented(const char* name, int line)
{
  rpc_log_always("%s,%d: %s - NOT IMPLEMENTED!!!\n", kSuitesSource, line, name);
  rpc_assertion_failed(kSuitesSource, line, name, "false");
}

[[noreturn]] void controlNotImplemented(const char* name, int line)
{
  rpc_log_always("> %s, %d -- NOT IMPLEMENTED!! \n", name, line);
  rpc_assertion_failed(kSuitesSource, line, name, "false");
}

#define GLUE_SUITE_NOT_IMPLEMENTED(name) \
  SPErr name() { suiteNotImplemented(#name, __LINE__); }
#define GLUE_CONTROL_NOT_IMPLEMENTED(name) \
  SPErr name() { controlNotImplemented(#name, __LINE__); }

SPErr glueReservedEntry()
{
  return -1;
}

// ---------------------------------------------------------------------------
// Action descriptor suite

// The key request of HasKey and the Get procedures.
void sendKeyRequest(std::int32_t code, PIActionDescriptor descriptor, DescriptorKeyID key)
{
  ActionKeyMsg request;
  request.set<std::uint64_t>(ActionKeyMsg::OffObject, wireValue(descriptor));
  request.set<std::uint32_t>(ActionKeyMsg::OffKey, key);
  send_msg(code, request);
}

SPErr glueMake(PIActionDescriptor* descriptor)
{
  rpc_log("> glueMake descriptor: %p\n", static_cast<void*>(descriptor));
  send_message(S2M_ActionDescriptorProcs_Make, nullptr, 0);
  GLUE_EXPECT_REPLY("glueMake", M2S_ActionDescriptorProcs_MakeReply);
  ActionObjectReply reply;
  load_message(reply);
  if (descriptor)
    *descriptor = fromWire<PIActionDescriptor>(reply.get<std::uint64_t>(ActionObjectReply::OffValue));
  return resultOf(reply.get<std::int16_t>(ActionObjectReply::OffResult));
}

SPErr glueFree(PIActionDescriptor descriptor)
{
  rpc_log("> glueFree descriptor: %p\n", static_cast<void*>(descriptor));
  ActionShortMsg request;
  request.set<std::uint64_t>(ActionShortMsg::OffObject, wireValue(descriptor));
  send_msg(S2M_ActionDescriptorProcs_Free, request);
  GLUE_EXPECT_REPLY("glueFree", M2S_ActionDescriptorProcs_FreeReply);
  return statusResult();
}

SPErr glueHasKey(PIActionDescriptor descriptor, DescriptorKeyID key, unsigned char* hasKey)
{
  rpc_log("> glueHasKey descriptor: %p key:%d\n", static_cast<void*>(descriptor), int(key));
  sendKeyRequest(S2M_ActionDescriptorProcs_HasKey, descriptor, key);
  GLUE_EXPECT_REPLY("glueHasKey", M2S_ActionDescriptorProcs_HasKeyReply);
  ActionObjectReply reply;
  load_message(reply);
  if (hasKey)
    *hasKey = reply.get<unsigned char>(ActionObjectReply::OffValue);
  return resultOf(reply.get<std::int16_t>(ActionObjectReply::OffResult));
}

SPErr gluePutInteger(PIActionDescriptor descriptor, DescriptorKeyID key, std::int32_t value)
{
  rpc_log("> gluePutInteger descriptor: %p key:%d value:%d\n", static_cast<void*>(descriptor), int(key), value);
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(descriptor));
  request.set<std::uint32_t>(ActionValueMsg::Off16, key);
  request.set<std::int32_t>(ActionValueMsg::Off20, value);
  send_msg(S2M_ActionDescriptorProcs_PutInteger, request);
  GLUE_EXPECT_REPLY("gluePutInteger", M2S_ActionDescriptorProcs_PutIntegerReply);
  return statusResult();
}

SPErr gluePutFloat(PIActionDescriptor descriptor, DescriptorKeyID key, double value)
{
  rpc_log("> gluePutFloat descriptor: %p key:%d value:%f\n", static_cast<void*>(descriptor), int(key), value);
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(descriptor));
  request.set<std::uint32_t>(ActionValueMsg::Off16, key);
  request.set<double>(ActionValueMsg::Off24, value);
  send_msg(S2M_ActionDescriptorProcs_PutDouble, request);
  GLUE_EXPECT_REPLY("gluePutFloat", M2S_ActionDescriptorProcs_PutDoubleReply);
  return statusResult();
}

SPErr gluePutUnitFloat(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorUnitID unit, double value)
{
  rpc_log("> gluePutUnitFloat descriptor: %p key:%d unit:%d value:%f\n", static_cast<void*>(descriptor), int(key),
          int(unit), value);
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(descriptor));
  request.set<std::uint32_t>(ActionValueMsg::Off16, key);
  request.set<double>(ActionValueMsg::Off24, value);
  request.set<std::uint32_t>(ActionValueMsg::Off32, unit);
  send_msg(S2M_ActionDescriptorProcs_PutUnitDouble, request);
  GLUE_EXPECT_REPLY("gluePutUnitFloat", M2S_ActionDescriptorProcs_PutUnitDoubleReply);
  return statusResult();
}

SPErr gluePutString(PIActionDescriptor descriptor, DescriptorKeyID key, const char* value)
{
  const std::size_t length = value ? std::strlen(value) : 0;
  rpc_log("> gluePutString descriptor: %p key:%d length:%d\n", static_cast<void*>(descriptor), int(key),
          int(length));
  if (length > RpcMsgPad::MaxDataStreamSize)
    rpc_assertion_failed(kSuitesSource, __LINE__, "gluePutString", "length <= RpcMsgPad::MaxDataStreamSize");
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(descriptor));
  request.set<std::uint32_t>(ActionValueMsg::Off32, key);
  request.set<std::uint32_t>(ActionValueMsg::Off36, std::uint32_t(length));
  send_msg(S2M_ActionDescriptorProcs_PutString, request);
  if (length != 0)
    send_data_block(value, std::uint32_t(length));
  GLUE_EXPECT_REPLY("gluePutString", M2S_ActionDescriptorProcs_PutStringReply);
  return statusResult();
}

SPErr gluePutBoolean(PIActionDescriptor descriptor, DescriptorKeyID key, unsigned char value)
{
  rpc_log("> gluePutBoolean descriptor: %p key:%d value:%d\n", static_cast<void*>(descriptor), int(key), int(value));
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(descriptor));
  request.set<std::uint32_t>(ActionValueMsg::Off16, key);
  request.set<std::uint32_t>(ActionValueMsg::Off20, value);
  send_msg(S2M_ActionDescriptorProcs_PutBoolean, request);
  GLUE_EXPECT_REPLY("gluePutBoolean", M2S_ActionDescriptorProcs_PutBooleanReply);
  return statusResult();
}

SPErr gluePutEnumerated(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorEnumTypeID type,
                        DescriptorEnumID value)
{
  rpc_log("> gluePutEnumerated descriptor: %p key:%d type:%d value:%d\n", static_cast<void*>(descriptor), int(key),
          int(type), int(value));
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(descriptor));
  request.set<std::uint32_t>(ActionValueMsg::Off32, key);
  request.set<std::uint32_t>(ActionValueMsg::Off36, value);
  request.set<std::uint32_t>(ActionValueMsg::Off40, type);
  send_msg(S2M_ActionDescriptorProcs_PutEnumerated, request);
  GLUE_EXPECT_REPLY("gluePutEnumerated", M2S_ActionDescriptorProcs_PutEnumeratedReply);
  return statusResult();
}

SPErr glueGetInteger(PIActionDescriptor descriptor, DescriptorKeyID key, std::int32_t* value)
{
  rpc_log("> glueGetInteger descriptor: %p key:%d\n", static_cast<void*>(descriptor), int(key));
  sendKeyRequest(S2M_ActionDescriptorProcs_GetInteger, descriptor, key);
  GLUE_EXPECT_REPLY("glueGetInteger", M2S_ActionDescriptorProcs_GetIntegerReply);
  ActionValueReply reply;
  load_message(reply);
  if (value)
    *value = reply.get<std::int32_t>(ActionValueReply::OffInteger);
  return resultOf(reply.get<std::int16_t>(ActionValueReply::OffResult));
}

SPErr glueGetFloat(PIActionDescriptor descriptor, DescriptorKeyID key, double* value)
{
  rpc_log("> glueGetFloat descriptor: %p key:%d\n", static_cast<void*>(descriptor), int(key));
  sendKeyRequest(S2M_ActionDescriptorProcs_GetDouble, descriptor, key);
  GLUE_EXPECT_REPLY("glueGetFloat", M2S_ActionDescriptorProcs_GetDoubleReply);
  ActionValueReply reply;
  load_message(reply);
  if (value)
    *value = reply.get<double>(ActionValueReply::OffDouble);
  return resultOf(reply.get<std::int16_t>(ActionValueReply::OffResult));
}

SPErr glueGetStringLength(PIActionDescriptor descriptor, DescriptorKeyID key, std::int32_t* length)
{
  rpc_log("> glueGetStringLength descriptor: %p key:%d\n", static_cast<void*>(descriptor), int(key));
  sendKeyRequest(S2M_ActionDescriptorProcs_GetStringLength, descriptor, key);
  GLUE_EXPECT_REPLY("glueGetStringLength", M2S_ActionDescriptorProcs_GetStringLengthReply);
  ActionValueReply reply;
  load_message(reply);
  if (length)
    *length = reply.get<std::int32_t>(ActionValueReply::OffInteger);
  return resultOf(reply.get<std::int16_t>(ActionValueReply::OffResult));
}

// The master announces how many bytes it streams and the filter says how
// many its buffer holds. The stream is always taken whole, so the two sides
// stay in step, but only what fits reaches the filter's buffer.
SPErr glueGetString(PIActionDescriptor descriptor, DescriptorKeyID key, char* buffer, std::int32_t maxLength)
{
  rpc_log("> glueGetString descriptor: %p key:%d maxLength:%d\n", static_cast<void*>(descriptor), int(key),
          maxLength);
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(descriptor));
  request.set<std::uint32_t>(ActionValueMsg::Off16, key);
  request.set<std::int32_t>(ActionValueMsg::Off20, maxLength);
  send_msg(S2M_ActionDescriptorProcs_GetString, request);
  GLUE_EXPECT_REPLY("glueGetString", M2S_ActionDescriptorProcs_GetStringReply);
  GetStringReply reply;
  load_message(reply);
  SPErr result = resultOf(reply.get<std::int16_t>(GetStringReply::OffResult));
  const auto length = std::uint32_t(reply.get<std::int32_t>(GetStringReply::OffLength));

  // Ask for the characters; the master streams them only after a success.
  send_message(S2M_ActionDescriptorProcs_GetString, nullptr, 0);
  if (result != 0 || length == 0)
    return result;
  if (length > RpcMsgPad::MaxDataStreamSize)
    throw std::runtime_error("RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize");
  std::vector<char> received(length);
  receive_data_block(received.data(), length);

  // The filter gets a terminated string within its maximum: one that
  // needs the last byte for its terminator is cut like the longer ones.
  const std::uint32_t room = maxLength > 0 && buffer ? std::uint32_t(maxLength) : 0;
  const std::size_t characters = std::find(received.begin(), received.end(), '\0') - received.begin();
  if (characters < room) {
    std::memcpy(buffer, received.data(), characters);
    buffer[characters] = '\0';
    return result;
  }
  rpc_log("glueGetString: %d bytes do not fit a buffer of %d\n", int(length), maxLength);
  if (room > 0) {
    std::memcpy(buffer, received.data(), room - 1);
    buffer[room - 1] = '\0';
  }
  return GetStringTruncated;
}

SPErr glueGetEnumerated(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorEnumTypeID* type,
                        DescriptorEnumID* value)
{
  rpc_log("> glueGetEnumerated descriptor: %p key:%d\n", static_cast<void*>(descriptor), int(key));
  sendKeyRequest(S2M_ActionDescriptorProcs_GetEnumerated, descriptor, key);
  GLUE_EXPECT_REPLY("glueGetEnumerated", M2S_ActionDescriptorProcs_GetEnumeratedReply);
  ActionValueReply reply;
  load_message(reply);
  if (value)
    *value = reply.get<std::uint32_t>(ActionValueReply::OffInteger);
  if (type)
    *type = reply.get<std::uint32_t>(ActionValueReply::OffEnumType);
  return resultOf(reply.get<std::int16_t>(ActionValueReply::OffResult));
}

SPErr glueGetZString(PIActionDescriptor descriptor, DescriptorKeyID key, ASZString* value)
{
  rpc_log("> glueGetZString descriptor: %p key:%d\n", static_cast<void*>(descriptor), int(key));
  sendKeyRequest(S2M_ActionDescriptorProcs_GetZString, descriptor, key);
  GLUE_EXPECT_REPLY("glueGetZString", M2S_ActionDescriptorProcs_GetZStringReply);
  ActionObjectReply reply;
  load_message(reply);
  if (value)
    *value = fromWire<ASZString>(reply.get<std::uint64_t>(ActionObjectReply::OffValue));
  return resultOf(reply.get<std::int16_t>(ActionObjectReply::OffResult));
}

GLUE_SUITE_NOT_IMPLEMENTED(glueGetType)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetKey)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetCount)
GLUE_SUITE_NOT_IMPLEMENTED(glueIsEqual)
GLUE_SUITE_NOT_IMPLEMENTED(glueErase)
GLUE_SUITE_NOT_IMPLEMENTED(glueClear)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutList)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutObject)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutGlobalObject)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutReference)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutClass)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutGlobalClass)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutAlias)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetUnitFloat)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetBoolean)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetList)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetObject)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetGlobalObject)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetReference)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetClass)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetGlobalClass)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetAlias)
GLUE_SUITE_NOT_IMPLEMENTED(glueHasKeys)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutIntegers)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetIntegers)
GLUE_SUITE_NOT_IMPLEMENTED(glueAsHandle)
GLUE_SUITE_NOT_IMPLEMENTED(glueHandleToDescriptor)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutZString)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutData)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetDataLength)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetData)
GLUE_SUITE_NOT_IMPLEMENTED(gluePutInteger64)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetInteger64)
GLUE_SUITE_NOT_IMPLEMENTED(glueMakeWithClass)
GLUE_SUITE_NOT_IMPLEMENTED(glueGetDescriptorClass)

const PSActionDescriptorProcs kActionDescriptorProcs = {
    glueMake,
    glueFree,
    glueGetType,
    glueGetKey,
    glueHasKey,
    glueGetCount,
    glueIsEqual,
    glueErase,
    glueClear,
    gluePutInteger,
    gluePutFloat,
    gluePutUnitFloat,
    gluePutString,
    gluePutBoolean,
    gluePutList,
    gluePutObject,
    gluePutGlobalObject,
    gluePutEnumerated,
    gluePutReference,
    gluePutClass,
    gluePutGlobalClass,
    gluePutAlias,
    glueGetInteger,
    glueGetFloat,
    glueGetUnitFloat,
    glueGetStringLength,
    glueGetString,
    glueGetBoolean,
    glueGetList,
    glueGetObject,
    glueGetGlobalObject,
    glueGetEnumerated,
    glueGetReference,
    glueGetClass,
    glueGetGlobalClass,
    glueGetAlias,
    glueHasKeys,
    gluePutIntegers,
    glueGetIntegers,
    glueAsHandle,
    glueHandleToDescriptor,
    gluePutZString,
    glueGetZString,
    gluePutData,
    glueGetDataLength,
    glueGetData,
    gluePutInteger64,
    glueGetInteger64,
    glueMakeWithClass,
    glueGetDescriptorClass,
    {glueReservedEntry, glueReservedEntry, glueReservedEntry},
};

// ---------------------------------------------------------------------------
// Action control suite

SPErr gluePlay(PIActionDescriptor* result, DescriptorEventID event, PIActionDescriptor descriptor,
               PIDialogPlayOptions options)
{
  rpc_log("> gluePlay event:%d descriptor:%p options:%d\n", int(event), static_cast<void*>(descriptor), options);
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(descriptor));
  request.set<std::uint32_t>(ActionValueMsg::Off32, event);
  request.set<std::int32_t>(ActionValueMsg::Off36, options);
  send_msg(S2M_ActionControlProcs_Play, request);
  GLUE_EXPECT_REPLY("gluePlay", M2S_ActionControlProcs_PlayReply);
  ActionObjectReply reply;
  load_message(reply);
  if (result)
    *result = fromWire<PIActionDescriptor>(reply.get<std::uint64_t>(ActionObjectReply::OffValue));
  return resultOf(reply.get<std::int16_t>(ActionObjectReply::OffResult));
}

SPErr glueGet(PIActionDescriptor* result, PIActionReference reference)
{
  rpc_log("> glueGet reference:%p\n", static_cast<void*>(reference));
  ActionShortMsg request;
  request.set<std::uint64_t>(ActionShortMsg::OffObject, wireValue(reference));
  send_msg(S2M_ActionControlProcs_Get, request);
  GLUE_EXPECT_REPLY("glueGet", M2S_ActionControlProcs_GetReply);
  ActionObjectReply reply;
  load_message(reply);
  if (result)
    *result = fromWire<PIActionDescriptor>(reply.get<std::uint64_t>(ActionObjectReply::OffValue));
  return resultOf(reply.get<std::int16_t>(ActionObjectReply::OffResult));
}

SPErr glueStringIDToTypeID(const char* stringID, DescriptorTypeID* typeID)
{
  if (!stringID)
    rpc_assertion_failed(kSuitesSource, __LINE__, "glueStringIDToTypeID", "stringID");
  const std::size_t length = std::strlen(stringID) + 1;
  rpc_log("> glueStringIDToTypeID stringID:%s\n", stringID);
  if (length > std::size_t(std::numeric_limits<int>::max()))
    rpc_assertion_failed(kSuitesSource, __LINE__, "glueStringIDToTypeID",
                         "length <= (size_t)std::numeric_limits<int>::max()");
  StringIDToTypeIDMsg request;
  request.set<std::int32_t>(StringIDToTypeIDMsg::OffLength, std::int32_t(length));
  send_msg(S2M_ActionControlProcs_StringIDToTypeID, request);
  GLUE_EXPECT_REPLY("glueStringIDToTypeID", M2S_Void);
  send_data_block(stringID, std::uint32_t(length));
  GLUE_EXPECT_REPLY("glueStringIDToTypeID", M2S_ActionControlProcs_StringIDToTypeIDReply);
  ActionObjectReply reply;
  load_message(reply);
  if (typeID)
    *typeID = reply.get<std::uint32_t>(ActionObjectReply::OffValue);
  return resultOf(reply.get<std::int16_t>(ActionObjectReply::OffResult));
}

// The host suspends its history while the filter's procedure runs: it asks
// for the run with a callback message, and waits for the procedure's result
// before it answers the original request.
SPErr glueSuspendHistory(PIActionReference reference, SuspendHistoryProc proc, void* procData,
                         ASZString operationName)
{
  rpc_log(" *** glueSuspendHistory called: reference:%p proc:%p procData:%p operationName:%p \n",
          static_cast<void*>(reference), reinterpret_cast<void*>(proc), procData, static_cast<void*>(operationName));
  ActionKeyMsg request;
  request.set<std::uint64_t>(ActionKeyMsg::OffObject, wireValue(reference));
  request.set<std::uint64_t>(ActionKeyMsg::OffKey, wireValue(operationName));
  send_msg(S2M_ActionControlProcs_SuspendHistory, request);
  rpc_log("glueSuspendHistory: step (1) message: %d\n", message_code());
  GLUE_EXPECT_REPLY("glueSuspendHistory", M2S_ActionControlProcs_SuspendHistoryCallback);

  const SPErr procResult = proc ? proc(procData) : 0;

  SuspendHistoryCallbackReplyMsg done;
  done.set<std::int32_t>(SuspendHistoryCallbackReplyMsg::OffResult, procResult);
  send_msg(S2M_ActionControlProcs_SuspendHistoryCallbackReply, done);
  rpc_log("glueSuspendHistory: step (2) message: %d\n", message_code());
  GLUE_EXPECT_REPLY("glueSuspendHistory", M2S_ActionControlProcs_SuspendHistoryReply);
  return statusResult();
}

GLUE_CONTROL_NOT_IMPLEMENTED(glueTypeIDToStringID)
GLUE_CONTROL_NOT_IMPLEMENTED(glueAddNotify)
GLUE_CONTROL_NOT_IMPLEMENTED(glueRemoveNotify)
GLUE_CONTROL_NOT_IMPLEMENTED(glueMakeStringAlias)

const PSActionControlProcs kActionControlProcs = {
    gluePlay,
    glueGet,
    glueStringIDToTypeID,
    glueTypeIDToStringID,
    glueAddNotify,
    glueRemoveNotify,
    glueSuspendHistory,
    glueMakeStringAlias,
    {glueReservedEntry, glueReservedEntry, glueReservedEntry, glueReservedEntry, glueReservedEntry,
     glueReservedEntry, glueReservedEntry},
};

// ---------------------------------------------------------------------------
// Action reference suite

SPErr glueRefMake(PIActionReference* reference)
{
  rpc_log("> glueRefMake reference: %p\n", static_cast<void*>(reference));
  send_message(S2M_ActionReferenceProcs_Make, nullptr, 0);
  GLUE_EXPECT_REPLY("glueRefMake", M2S_ActionReferenceProcs_MakeReply);
  ActionObjectReply reply;
  load_message(reply);
  if (reference)
    *reference = fromWire<PIActionReference>(reply.get<std::uint64_t>(ActionObjectReply::OffValue));
  return resultOf(reply.get<std::int16_t>(ActionObjectReply::OffResult));
}

SPErr glueRefFree(PIActionReference reference)
{
  rpc_log("> glueRefFree reference: %p\n", static_cast<void*>(reference));
  ActionShortMsg request;
  request.set<std::uint64_t>(ActionShortMsg::OffObject, wireValue(reference));
  send_msg(S2M_ActionReferenceProcs_Free, request);
  GLUE_EXPECT_REPLY("glueRefFree", M2S_ActionReferenceProcs_FreeReply);
  return statusResult();
}

SPErr glueRefPutIndex(PIActionReference reference, DescriptorClassID desiredClass, std::uint32_t index)
{
  rpc_log("> glueRefPutIndex reference: %p desiredClass:%d index:%d\n", static_cast<void*>(reference),
          int(desiredClass), int(index));
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(reference));
  request.set<std::uint32_t>(ActionValueMsg::Off16, desiredClass);
  request.set<std::uint32_t>(ActionValueMsg::Off20, index);
  send_msg(S2M_ActionReferenceProcs_PutIndex, request);
  GLUE_EXPECT_REPLY("glueRefPutIndex", M2S_ActionReferenceProcs_PutIndexReply);
  return statusResult();
}

SPErr glueRefPutEnumerated(PIActionReference reference, DescriptorClassID desiredClass, DescriptorEnumTypeID type,
                           DescriptorEnumID value)
{
  rpc_log("> glueRefPutEnumerated reference: %p desiredClass:%d type:%d value:%d\n", static_cast<void*>(reference),
          int(desiredClass), int(type), int(value));
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(reference));
  request.set<std::uint32_t>(ActionValueMsg::Off16, desiredClass);
  request.set<std::uint32_t>(ActionValueMsg::Off20, value);
  request.set<std::uint32_t>(ActionValueMsg::Off36, type);
  send_msg(S2M_ActionReferenceProcs_PutEnumerated, request);
  GLUE_EXPECT_REPLY("glueRefPutEnumerated", M2S_ActionReferenceProcs_PutEnumeratedReply);
  return statusResult();
}

SPErr glueRefPutProperty(PIActionReference reference, DescriptorClassID desiredClass, DescriptorKeyID key)
{
  rpc_log("> glueRefPutProperty reference: %p desiredClass:%d key:%d\n", static_cast<void*>(reference),
          int(desiredClass), int(key));
  ActionValueMsg request;
  request.set<std::uint64_t>(ActionValueMsg::OffObject, wireValue(reference));
  request.set<std::uint32_t>(ActionValueMsg::Off16, desiredClass);
  request.set<std::uint32_t>(ActionValueMsg::Off20, key);
  send_msg(S2M_ActionReferenceProcs_PutProperty, request);
  GLUE_EXPECT_REPLY("glueRefPutProperty", M2S_ActionReferenceProcs_PutPropertyReply);
  return statusResult();
}

GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetForm)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetDesiredClass)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefPutName)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefPutIdentifier)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefPutOffset)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefPutClass)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetNameLength)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetName)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetIndex)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetIdentifier)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetOffset)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetEnumerated)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetProperty)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetContainer)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefPutNameZString)
GLUE_SUITE_NOT_IMPLEMENTED(glueRefGetNameZString)

const PSActionReferenceProcs kActionReferenceProcs = {
    glueRefMake,
    glueRefFree,
    glueRefGetForm,
    glueRefGetDesiredClass,
    glueRefPutName,
    glueRefPutIndex,
    glueRefPutIdentifier,
    glueRefPutOffset,
    glueRefPutEnumerated,
    glueRefPutProperty,
    glueRefPutClass,
    glueRefGetNameLength,
    glueRefGetName,
    glueRefGetIndex,
    glueRefGetIdentifier,
    glueRefGetOffset,
    glueRefGetEnumerated,
    glueRefGetProperty,
    glueRefGetContainer,
    glueRefPutNameZString,
    glueRefGetNameZString,
};

} // namespace

const PSActionDescriptorProcs* actionDescriptorSuite()
{
  return &kActionDescriptorProcs;
}

const PSActionControlProcs* actionControlSuite()
{
  return &kActionControlProcs;
}

const PSActionReferenceProcs* actionReferenceSuite()
{
  return &kActionReferenceProcs;
}

const void* glueActionDescriptorSuite()
{
  return &kActionDescriptorProcs;
}

const void* glueActionControlSuite()
{
  return &kActionControlProcs;
}

const void* glueActionReferenceSuite()
{
  return &kActionReferenceProcs;
}

} // namespace Orbel::Glue
