#pragma once
// The host's side of scripting: the parameter list it keeps between runs of
// the filter (exchanged with the worker as INFO text), and the action
// descriptors, references and control requests the worker forwards. Like a
// real host it owns every descriptor and reference and hands the worker only
// opaque values; requests are checked strictly (sizes, unused bytes, known
// objects, the order of an exchange) and a malformed one fails the session.

#include "host/HostSession.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orbel::HostSim {

// Four-character codes of the value types.
constexpr std::uint32_t kTypeInteger = 0x6C6F6E67;    // 'long'
constexpr std::uint32_t kTypeFloat = 0x646F7562;      // 'doub'
constexpr std::uint32_t kTypeUnitFloat = 0x556E7446;  // 'UntF'
constexpr std::uint32_t kTypeBoolean = 0x626F6F6C;    // 'bool'
constexpr std::uint32_t kTypeEnumerated = 0x656E756D; // 'enum'
constexpr std::uint32_t kTypeText = 0x54455854;       // 'TEXT'

// Results the host answers with.
constexpr std::int16_t kErrKeyMissing = -1715;   // no value under that key
constexpr std::int16_t kErrWrongType = -1700;    // a value of another type
constexpr std::int16_t kErrNoSuchObject = -1728; // Get of an object the host does not have

struct DescriptorValue
{
  std::uint32_t type = kTypeInteger;
  std::int32_t integer = 0;    // 'long'; the enumeration value of 'enum'
  double number = 0;           // 'doub', 'UntF'
  std::uint32_t unit = 0;      // 'UntF'
  bool boolean = false;        // 'bool'
  std::uint32_t enumType = 0;  // 'enum'
  std::string text;            // 'TEXT'

  static DescriptorValue makeInteger(std::int32_t v);
  static DescriptorValue makeFloat(double v);
  static DescriptorValue makeUnitFloat(std::uint32_t unit, double v);
  static DescriptorValue makeBoolean(bool v);
  static DescriptorValue makeEnumerated(std::uint32_t type, std::int32_t v);
  static DescriptorValue makeText(std::string v);

  bool operator==(const DescriptorValue& o) const;
  bool operator!=(const DescriptorValue& o) const { return !(*this == o); }
};

// Keys in the order first put; putting a key again replaces its value in
// place, as in a real descriptor.
class Descriptor
{
public:
  void put(std::uint32_t key, DescriptorValue value);
  const DescriptorValue* find(std::uint32_t key) const;
  const std::vector<std::pair<std::uint32_t, DescriptorValue>>& items() const { return m_items; }
  bool empty() const { return m_items.empty(); }
  bool operator==(const Descriptor& o) const { return m_items == o.m_items; }

private:
  std::vector<std::pair<std::uint32_t, DescriptorValue>> m_items;
};

// One step of a reference, in the order put.
struct ReferenceForm
{
  enum class Kind { Index, Enumerated, Property };
  Kind kind = Kind::Index;
  std::uint32_t desiredClass = 0;
  std::uint32_t index = 0;    // Index
  std::uint32_t enumType = 0; // Enumerated
  std::uint32_t value = 0;    // Enumerated: the value; Property: the key
  bool operator==(const ReferenceForm& o) const;
  bool operator<(const ReferenceForm& o) const;
};
using Reference = std::vector<ReferenceForm>;

struct PlayedEvent
{
  std::uint32_t event = 0;
  bool hasDescriptor = false;
  Descriptor descriptor;
  std::int32_t options = 0;
};

struct HistorySuspension
{
  Reference reference;
  std::uint64_t operationName = 0;
  std::int32_t procedureResult = 0;
};

// Four-character code texts as the host writes them: four characters when
// every byte is in 0x20..0x7F, else "0x" and eight upper-case hexadecimal
// digits. Reading accepts exactly these two forms.
std::string codeText(std::uint32_t code);
bool parseCodeText(const std::string& text, std::uint32_t& code);

// The parameter list as INFO text, one root child "z" per parameter with
// "v", "e" (enumerations only), "n", "t" and "f", four spaces per level.
std::string parametersToInfo(const Descriptor& d);
// The reverse, strictly: false with a reason for anything a host would not
// accept.
bool parametersFromInfo(const std::string& text, Descriptor& d, std::string& error);

class ScriptingHost
{
public:
  // Puts the handlers of the scripting requests on the session.
  void install(HostSession& session);

  // --- the parameters kept between runs ---
  bool hasParameters() const { return m_parametersId != 0; }
  // The host's handle of the list: what goes into a selector message.
  std::uint64_t parametersHandle() const { return m_parametersId; }
  const Descriptor* parameters() const;
  void setParameters(const Descriptor& d);
  // The text the next S2M_ReadParameters receives instead of the list's own
  // (for a host that answers badly); cleared by the next write.
  void setParametersTextOverride(std::string text);
  void clearParameters();
  // The INFO text of the last write as it arrived, and how many writes came.
  const std::string& lastWrittenText() const { return m_lastWrittenText; }
  // The length the last write announced (0 for an empty list).
  std::uint32_t lastAnnouncedLength() const { return m_lastAnnouncedLength; }
  int parameterWrites() const { return m_parameterWrites; }
  int parameterReads() const { return m_parameterReads; }

  // --- descriptors and references the host holds ---
  std::uint64_t makeDescriptor(const Descriptor& d = Descriptor());
  const Descriptor* descriptor(std::uint64_t id) const;
  std::size_t descriptorCount() const { return m_descriptors.size(); }
  const Reference* reference(std::uint64_t id) const;
  std::size_t referenceCount() const { return m_references.size(); }
  // The object a Get of this reference answers with.
  void setObject(const Reference& r, const Descriptor& d) { m_objects[r] = d; }
  const std::string* zstring(std::uint64_t id) const;
  // Releases a string GetZString handed out (the string suite's Release);
  // false when it is none of them.
  bool releaseZString(std::uint64_t id) { return m_zstrings.erase(id) != 0; }

  // --- what the worker made the host do ---
  const std::vector<PlayedEvent>& played() const { return m_played; }
  const std::vector<HistorySuspension>& suspensions() const { return m_suspensions; }
  // Runtime type ids by string id, as assigned.
  const std::map<std::string, std::uint32_t>& typeIds() const { return m_typeIds; }

private:
  std::uint64_t newId(std::uint64_t base);

  void onReadParameters(HostSession& s, const Request& r);
  void onWriteParameters(HostSession& s, const Request& r);

  void onDescriptorMake(HostSession& s, const Request& r);
  void onDescriptorFree(HostSession& s, const Request& r);
  void onHasKey(HostSession& s, const Request& r);
  void onPut(HostSession& s, const Request& r);
  void onPutString(HostSession& s, const Request& r);
  void onGet(HostSession& s, const Request& r);
  void onGetString(HostSession& s, const Request& r);
  void onGetZString(HostSession& s, const Request& r);

  void onReferenceMake(HostSession& s, const Request& r);
  void onReferenceFree(HostSession& s, const Request& r);
  void onReferencePut(HostSession& s, const Request& r);

  void onPlay(HostSession& s, const Request& r);
  void onControlGet(HostSession& s, const Request& r);
  void onStringIDToTypeID(HostSession& s, const Request& r);
  void onSuspendHistory(HostSession& s, const Request& r);
  void onSuspendHistoryCallbackReply(HostSession& s, const Request& r);

  Descriptor* knownDescriptor(HostSession& s, const char* what, std::uint64_t id);
  Reference* knownReference(HostSession& s, const char* what, std::uint64_t id);

  std::uint64_t m_nextId = 1;
  std::map<std::uint64_t, Descriptor> m_descriptors;
  std::map<std::uint64_t, Reference> m_references;
  std::map<std::uint64_t, std::string> m_zstrings;
  std::map<Reference, Descriptor> m_objects;

  std::uint64_t m_parametersId = 0;
  Descriptor m_parameters;
  bool m_hasTextOverride = false;
  std::string m_textOverride;
  std::string m_lastWrittenText;
  std::uint32_t m_lastAnnouncedLength = 0;
  int m_parameterWrites = 0;
  int m_parameterReads = 0;

  // GetString answers in two steps: the length, then the characters.
  bool m_getStringPending = false;
  std::vector<unsigned char> m_getStringBytes;

  std::vector<PlayedEvent> m_played;
  std::map<std::string, std::uint32_t> m_typeIds;
  std::vector<HistorySuspension> m_openSuspensions;
  std::vector<HistorySuspension> m_suspensions;
};

} // namespace Orbel::HostSim
