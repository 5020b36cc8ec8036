#pragma once
// The host's memory as the worker reaches it: handles with their contents,
// the document's resources and properties, the suites a plug-in acquires by
// name and the host strings of the plug-in-name call. The worker never
// dereferences a handle: it asks for sizes, locks (the contents travel to
// it as a stream) and unlocks (they travel back).

#include "host/HostSession.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Orbel::HostSim {

class HostHandles
{
public:
  using Bytes = std::vector<unsigned char>;

  // Results the host gives.
  static constexpr std::int16_t kMemFullErr = -108;
  static constexpr std::int16_t kNilHandleErr = -109;
  static constexpr std::int16_t kPropertyUndefined = -30901;
  static constexpr std::int32_t kSuiteNotFound = 0x53214664;
  static constexpr std::int32_t kBadParameter = 0x5041524D; // 'PARM'
  // The largest handle the host makes: what one stream can carry.
  static constexpr std::uint32_t kMaxHandleSize = 0x40000000;

  static constexpr std::uint32_t code(const char (&c)[5])
  {
    return std::uint32_t(std::uint8_t(c[0])) << 24 | std::uint32_t(std::uint8_t(c[1])) << 16 |
           std::uint32_t(std::uint8_t(c[2])) << 8 | std::uint32_t(std::uint8_t(c[3]));
  }

  // Installs the handlers of every handle, resource, property, suite and
  // string request on the session. This object must outlive the session's
  // run.
  void install(HostSession& session);

  // --- handles ---
  std::uint64_t newHandle(Bytes contents);
  bool exists(std::uint64_t h) const { return m_handles.count(h) != 0; }
  // Null for an unknown handle.
  const Bytes* contents(std::uint64_t h) const;
  std::size_t handleCount() const { return m_handles.size(); }
  bool isLocked(std::uint64_t h) const;
  // Lock requests that carried contents to the worker, in all.
  int lockTransfers() const { return m_lockTransfers; }
  int unlockTransfers() const { return m_unlockTransfers; }

  // --- the document's properties: (signature, key, index) ---
  void setDocumentTitle(const std::string& utf8);
  void setProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index, std::int32_t simple);
  void setComplexProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index, Bytes value);
  // The simple value of a property; 0 when it is not set.
  std::int32_t simpleProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index) const;

  // --- resources of the document, by type, in order ---
  void addResource(std::uint32_t type, Bytes data) { m_resources[type].push_back(std::move(data)); }
  const std::vector<Bytes>& resources(std::uint32_t type) { return m_resources[type]; }

  // --- suites and strings ---
  // How often a suite is held now (acquired and not released).
  int suiteHolds(const std::string& name, std::int32_t version) const;
  void setPluginName(const std::string& name) { m_pluginName = name; }
  // Host strings handed out and not released.
  std::size_t liveStrings() const { return m_strings.size(); }
  // Strings the host hands out elsewhere (a descriptor's ZString, say) are
  // released through the same string suite: asked here for a string that is
  // not the plug-in name's, true when it was one and is now released.
  std::function<bool(std::uint64_t)> releaseOtherString;
  const std::string* stringText(std::uint64_t s) const;

private:
  struct Handle
  {
    Bytes data;
    bool locked = false;
    std::uint32_t lockedSize = 0; // what went out with the lock, and must come back
  };
  struct Property
  {
    std::int32_t simple = 0;
    bool hasComplex = false;
    Bytes complex;
  };
  using PropertyKey = std::tuple<std::uint32_t, std::uint32_t, std::int32_t>;

  void onNew(HostSession& s, const Request& r);
  void onDispose(HostSession& s, const Request& r);
  void onGetSize(HostSession& s, const Request& r);
  void onSetSize(HostSession& s, const Request& r);
  void onLock(HostSession& s, const Request& r);
  void onUnlock(HostSession& s, const Request& r);
  void onResourceCount(HostSession& s, const Request& r);
  void onResourceGet(HostSession& s, const Request& r);
  void onResourceDelete(HostSession& s, const Request& r);
  void onResourceAdd(HostSession& s, const Request& r);
  void onPropertyGet(HostSession& s, const Request& r);
  void onPropertySet(HostSession& s, const Request& r);
  void onSuite(HostSession& s, const Request& r);
  void onPluginName(HostSession& s, const Request& r);
  void onStringRelease(HostSession& s, const Request& r);

  // The handle of a request, which must be one the host gave out.
  Handle* knownHandle(HostSession& s, const Request& r, std::uint64_t h);

  std::map<std::uint64_t, Handle> m_handles;
  std::uint64_t m_nextHandle = 0x600000001000ULL;
  int m_lockTransfers = 0;
  int m_unlockTransfers = 0;
  std::map<PropertyKey, Property> m_properties;
  std::map<std::uint32_t, std::vector<Bytes>> m_resources;
  std::map<std::pair<std::string, std::int32_t>, int> m_suiteHolds;
  std::string m_pluginName = "Halvane";
  std::map<std::uint64_t, std::string> m_strings;
  std::uint64_t m_nextString = 0x700000002000ULL;
};

} // namespace Orbel::HostSim
