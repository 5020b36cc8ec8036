#include "host/HostHandles.h"

#include "host/HostWire.h"

#include <algorithm>
#include <cstdio>

namespace Orbel::HostSim {

using namespace Wire;

namespace {

// The suites a plug-in may acquire from this host by name.
const std::pair<const char*, std::int32_t> kSuites[] = {
    {"df135115-c769-11d0-8079-00c04fd7ec47", 2}, // action descriptor
    {"bc1e4d70-f953-11d0-8d9f-00c04fd5f7ee", 2}, // action control
    {"df135117-c769-11d0-8079-00c04fd7ec47", 2}, // action reference
    {"Photoshop Handle Suite for Plug-ins", 2},
    {"Photoshop UIHooks Suite for Plug-ins", 1},
    {"AS ZString Suite", 1},
};

constexpr std::uint32_t k8BIM = HostHandles::code("8BIM");
constexpr std::uint32_t kTitle = HostHandles::code("titl");

std::vector<unsigned char> int32Reply(std::int32_t value)
{
  std::vector<unsigned char> r = record(8);
  put<std::int32_t>(r, 4, value);
  return r;
}

std::vector<unsigned char> handleReply(std::uint64_t h)
{
  std::vector<unsigned char> r = record(16);
  put<std::uint64_t>(r, 8, h);
  return r;
}

} // namespace

void HostHandles::install(HostSession& session)
{
  auto bind = [this](void (HostHandles::*f)(HostSession&, const Request&)) {
    return [this, f](HostSession& s, const Request& r) { (this->*f)(s, r); };
  };
  session.setHandler(S2M_HandleProcs_New, bind(&HostHandles::onNew));
  session.setHandler(S2M_HandleProcs_Dispose, bind(&HostHandles::onDispose));
  session.setHandler(S2M_HandleProcs_DisposeRegularHandle, bind(&HostHandles::onDispose));
  session.setHandler(S2M_HandleProcs_GetSize, bind(&HostHandles::onGetSize));
  session.setHandler(S2M_HandleProcs_SetSize, bind(&HostHandles::onSetSize));
  session.setHandler(S2M_HandleProcs_Lock, bind(&HostHandles::onLock));
  session.setHandler(S2M_HandleProcs_Unlock, bind(&HostHandles::onUnlock));
  session.setHandler(S2M_ResourceProcs_Count, bind(&HostHandles::onResourceCount));
  session.setHandler(S2M_ResourceProcs_Get, bind(&HostHandles::onResourceGet));
  session.setHandler(S2M_ResourceProcs_Delete, bind(&HostHandles::onResourceDelete));
  session.setHandler(S2M_ResourceProcs_Add, bind(&HostHandles::onResourceAdd));
  session.setHandler(S2M_PropertyProcs_Get, bind(&HostHandles::onPropertyGet));
  session.setHandler(S2M_PropertyProcs_Set, bind(&HostHandles::onPropertySet));
  session.setHandler(S2M_AcquireOrReleaseSuite, bind(&HostHandles::onSuite));
  session.setHandler(S2M_UIHooksSuite_GetPluginName, bind(&HostHandles::onPluginName));
  session.setHandler(S2M_ASZStringSuite_Release, bind(&HostHandles::onStringRelease));
}

// --- handles ---

std::uint64_t HostHandles::newHandle(Bytes contents)
{
  const std::uint64_t h = m_nextHandle;
  m_nextHandle += 0x10;
  m_handles[h].data = std::move(contents);
  return h;
}

const HostHandles::Bytes* HostHandles::contents(std::uint64_t h) const
{
  const auto it = m_handles.find(h);
  return it == m_handles.end() ? nullptr : &it->second.data;
}

bool HostHandles::isLocked(std::uint64_t h) const
{
  const auto it = m_handles.find(h);
  return it != m_handles.end() && it->second.locked;
}

HostHandles::Handle* HostHandles::knownHandle(HostSession& s, const Request& r, std::uint64_t h)
{
  const auto it = m_handles.find(h);
  if (it == m_handles.end()) {
    char text[64];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(h));
    s.fail(codeName(r.code) + ": unknown handle " + text);
    return nullptr;
  }
  return &it->second;
}

void HostHandles::onNew(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 8, {{4, 4}}))
    return;
  const auto size = get<std::int32_t>(r.payload, 4);
  // Like the host's memory manager: no handle for a size it cannot give.
  if (size < 0 || std::uint32_t(size) > kMaxHandleSize)
    return reply(s, M2S_Handle, handleReply(0));
  reply(s, M2S_Handle, handleReply(newHandle(Bytes(std::size_t(size), 0))));
}

void HostHandles::onDispose(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 16, {{8, 8}}))
    return;
  const auto h = get<std::uint64_t>(r.payload, 8);
  // Disposing of no handle at all is allowed and does nothing.
  if (h != 0) {
    if (!knownHandle(s, r, h))
      return;
    m_handles.erase(h);
  }
  s.reply(M2S_Void);
}

void HostHandles::onGetSize(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 16, {{8, 8}}))
    return;
  const auto h = get<std::uint64_t>(r.payload, 8);
  std::int32_t size = 0;
  if (h != 0) {
    const Handle* handle = knownHandle(s, r, h);
    if (!handle)
      return;
    size = std::int32_t(handle->data.size());
  }
  reply(s, M2S_Int32, int32Reply(size));
}

void HostHandles::onSetSize(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 24, {{8, 8}, {16, 4}}))
    return;
  Handle* handle = knownHandle(s, r, get<std::uint64_t>(r.payload, 8));
  if (!handle)
    return;
  const auto size = get<std::int32_t>(r.payload, 16);
  // A locked handle keeps its size: its contents are out with the worker.
  if (size < 0 || std::uint32_t(size) > kMaxHandleSize || handle->locked)
    return reply(s, M2S_Int32, int32Reply(kMemFullErr));
  handle->data.resize(std::size_t(size), 0);
  reply(s, M2S_Int32, int32Reply(0));
}

void HostHandles::onLock(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 16, {{8, 8}}))
    return;
  Handle* handle = knownHandle(s, r, get<std::uint64_t>(r.payload, 8));
  if (!handle)
    return;
  // An empty handle has nothing to stream; the session refuses the stream.
  if (!s.sendStream(handle->data.data(), std::uint32_t(handle->data.size())))
    return;
  handle->locked = true;
  handle->lockedSize = std::uint32_t(handle->data.size());
  ++m_lockTransfers;
}

void HostHandles::onUnlock(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 16, {{8, 8}}))
    return;
  Handle* handle = knownHandle(s, r, get<std::uint64_t>(r.payload, 8));
  if (!handle)
    return;
  if (!handle->locked)
    return s.fail("S2M_HandleProcs_Unlock: the handle is not locked");
  s.reply(M2S_ClearToSend);
  Request first;
  Bytes data;
  if (!s.nextRequest(first) || !s.receiveStream(first, data, handle->lockedSize))
    return;
  handle->data = std::move(data);
  handle->locked = false;
  ++m_unlockTransfers;
  s.reply(M2S_Void);
}

// --- resources ---

void HostHandles::onResourceCount(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 8, {{4, 4}}))
    return;
  const auto it = m_resources.find(get<std::uint32_t>(r.payload, 4));
  std::vector<unsigned char> out = record(8);
  put<std::int16_t>(out, 4, std::int16_t(it == m_resources.end() ? 0 : it->second.size()));
  reply(s, M2S_Int32, out);
}

void HostHandles::onResourceGet(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 12, {{4, 4}, {8, 2}}))
    return;
  const auto type = get<std::uint32_t>(r.payload, 4);
  const auto index = get<std::int16_t>(r.payload, 8); // from 1
  const std::vector<Bytes>& list = m_resources[type];
  if (index < 1 || std::size_t(index) > list.size())
    return reply(s, M2S_Handle, handleReply(0));
  // The plug-in gets its own copy, which it disposes of.
  reply(s, M2S_Handle, handleReply(newHandle(list[std::size_t(index - 1)])));
}

void HostHandles::onResourceDelete(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 12, {{4, 4}, {8, 2}}))
    return;
  std::vector<Bytes>& list = m_resources[get<std::uint32_t>(r.payload, 4)];
  const auto index = get<std::int16_t>(r.payload, 8);
  if (index >= 1 && std::size_t(index) <= list.size())
    list.erase(list.begin() + (index - 1));
  s.reply(M2S_Void);
}

void HostHandles::onResourceAdd(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 24, {{8, 8}, {16, 4}}))
    return;
  const auto h = get<std::uint64_t>(r.payload, 8);
  const auto it = m_handles.find(h);
  if (it == m_handles.end())
    return reply(s, M2S_Int32, int32Reply(kNilHandleErr));
  m_resources[get<std::uint32_t>(r.payload, 16)].push_back(it->second.data);
  reply(s, M2S_Int32, int32Reply(0));
}

// --- properties ---

void HostHandles::setDocumentTitle(const std::string& utf8)
{
  setComplexProperty(k8BIM, kTitle, 0, Bytes(utf8.begin(), utf8.end()));
}

void HostHandles::setProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index, std::int32_t simple)
{
  m_properties[PropertyKey(signature, key, index)].simple = simple;
}

void HostHandles::setComplexProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index, Bytes value)
{
  Property& p = m_properties[PropertyKey(signature, key, index)];
  p.hasComplex = true;
  p.complex = std::move(value);
}

std::int32_t HostHandles::simpleProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index) const
{
  const auto it = m_properties.find(PropertyKey(signature, key, index));
  return it == m_properties.end() ? 0 : it->second.simple;
}

void HostHandles::onPropertyGet(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 40, {{8, 4}, {12, 4}, {16, 4}}))
    return;
  const PropertyKey key(get<std::uint32_t>(r.payload, 8), get<std::uint32_t>(r.payload, 12),
                        get<std::int32_t>(r.payload, 16));
  std::vector<unsigned char> out = record(40);
  const auto it = m_properties.find(key);
  if (it == m_properties.end()) {
    put<std::int16_t>(out, 32, kPropertyUndefined);
    return reply(s, M2S_PropertyReply, out);
  }
  put<std::int32_t>(out, 20, it->second.simple);
  // A complex value goes out as a new handle; the plug-in disposes of it.
  if (it->second.hasComplex)
    put<std::uint64_t>(out, 24, newHandle(it->second.complex));
  reply(s, M2S_PropertyReply, out);
}

void HostHandles::onPropertySet(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 40, {{8, 4}, {12, 4}, {16, 4}, {20, 4}, {24, 8}}))
    return;
  const PropertyKey key(get<std::uint32_t>(r.payload, 8), get<std::uint32_t>(r.payload, 12),
                        get<std::int32_t>(r.payload, 16));
  const auto complex = get<std::uint64_t>(r.payload, 24);
  Property value = m_properties[key];
  value.simple = get<std::int32_t>(r.payload, 20);
  if (complex != 0) {
    const auto it = m_handles.find(complex);
    if (it == m_handles.end())
      return reply(s, M2S_Int32, int32Reply(kNilHandleErr));
    value.hasComplex = true;
    value.complex = it->second.data;
  }
  m_properties[key] = std::move(value);
  reply(s, M2S_Int32, int32Reply(0));
}

// --- suites and strings ---

int HostHandles::suiteHolds(const std::string& name, std::int32_t version) const
{
  const auto it = m_suiteHolds.find({name, version});
  return it == m_suiteHolds.end() ? 0 : it->second;
}

const std::string* HostHandles::stringText(std::uint64_t s) const
{
  const auto it = m_strings.find(s);
  return it == m_strings.end() ? nullptr : &it->second;
}

void HostHandles::onSuite(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 268, {{4, 1}, {5, 256}, {264, 4}}))
    return;
  const std::uint8_t acquire = r.payload[4];
  if (acquire > 1)
    return s.fail("malformed S2M_AcquireOrReleaseSuite: acquire flag " + std::to_string(acquire));
  const auto* nameBytes = reinterpret_cast<const char*>(r.payload + 5);
  const std::string name(nameBytes, std::find(nameBytes, nameBytes + 256, '\0'));
  if (std::any_of(r.payload + 5 + name.size(), r.payload + 261, [](unsigned char c) { return c != 0; }))
    return s.fail("malformed S2M_AcquireOrReleaseSuite: bytes after the suite name");
  const auto version = get<std::int32_t>(r.payload, 264);

  const bool known = std::any_of(std::begin(kSuites), std::end(kSuites),
                                 [&](const auto& k) { return name == k.first && version == k.second; });
  std::int32_t result = kSuiteNotFound;
  if (known) {
    int& holds = m_suiteHolds[{name, version}];
    if (acquire) {
      ++holds;
      result = 0;
    } else if (holds > 0) {
      --holds;
      result = 0;
    }
  }
  std::vector<unsigned char> out = record(8);
  put<std::int32_t>(out, 4, result);
  reply(s, M2S_AcquireOrReleaseSuiteReply, out);
}

void HostHandles::onPluginName(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 16, {{8, 8}}))
    return;
  const std::uint64_t str = m_nextString;
  m_nextString += 0x10;
  m_strings[str] = m_pluginName;
  std::vector<unsigned char> out = record(24);
  put<std::uint64_t>(out, 8, str);
  put<std::int32_t>(out, 16, 0);
  reply(s, M2S_UIHooksSuite_GetPluginNameReply, out);
}

void HostHandles::onStringRelease(HostSession& s, const Request& r)
{
  if (!wellFormed(s, r, 16, {{8, 8}}))
    return;
  const auto str = get<std::uint64_t>(r.payload, 8);
  const bool released = m_strings.erase(str) != 0 || (releaseOtherString && releaseOtherString(str));
  const std::int32_t result = released ? 0 : kBadParameter;
  std::vector<unsigned char> out = record(8);
  put<std::int32_t>(out, 4, result);
  reply(s, M2S_ASZStringSuite_ReleaseReply, out);
}

} // namespace Orbel::HostSim
