#include "host/HostDescriptors.h"

#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <tuple>

namespace pt = boost::property_tree;

namespace Orbel::HostSim {

namespace {

// Bases of the host's opaque values, far apart so that a value of one kind
// handed back as another is caught; all 64 bits matter.
constexpr std::uint64_t kDescriptorBase = 0x00006D0000000000ULL;
constexpr std::uint64_t kReferenceBase = 0x0000720000000000ULL;
constexpr std::uint64_t kZStringBase = 0x00007A0000000000ULL;
constexpr std::uint64_t kParametersBase = 0x0000700000000000ULL;
// Runtime type ids of string ids nobody registered.
constexpr std::uint32_t kFirstRuntimeTypeId = 0x00010000;

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
  char buf[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return buf;
}

template <class T>
T get(const unsigned char* p, std::size_t offset)
{
  T v;
  std::memcpy(&v, p + offset, sizeof v);
  return v;
}

template <class T>
void put(std::vector<unsigned char>& b, std::size_t offset, T v)
{
  std::memcpy(b.data() + offset, &v, sizeof v);
}

std::vector<unsigned char> record(std::uint32_t size)
{
  std::vector<unsigned char> b(size, 0);
  put<std::uint32_t>(b, 0, size);
  return b;
}

struct Field
{
  std::size_t offset;
  std::size_t width;
};

// A request of exactly `size` bytes whose size field says so and whose bytes
// outside the named fields are all zero.
bool checkRequest(HostSession& s, const Request& r, std::uint32_t size, std::initializer_list<Field> fields)
{
  const std::string name = codeName(r.code);
  if (r.size != size || (size >= 4 && get<std::uint32_t>(r.payload, 0) != size)) {
    s.fail(format("malformed %s: %u bytes, expected %u", name.c_str(), r.size, size));
    return false;
  }
  for (std::size_t i = 4; i < size; ++i) {
    const bool used = std::any_of(fields.begin(), fields.end(),
                                  [i](const Field& f) { return i >= f.offset && i < f.offset + f.width; });
    if (!used && r.payload[i] != 0) {
      s.fail(format("malformed %s: unused byte %zu is not zero", name.c_str(), i));
      return false;
    }
  }
  return true;
}

void replyStatus(HostSession& s, std::int32_t code, std::int16_t result)
{
  std::vector<unsigned char> b = record(8);
  put<std::int16_t>(b, 4, result);
  s.reply(code, b.data(), std::uint32_t(b.size()));
}

void replyObject(HostSession& s, std::int32_t code, std::uint64_t value, std::int16_t result)
{
  std::vector<unsigned char> b = record(24);
  put<std::uint64_t>(b, 8, value);
  put<std::int16_t>(b, 16, result);
  s.reply(code, b.data(), std::uint32_t(b.size()));
}

bool isCodeByte(unsigned char c)
{
  return c >= 0x20 && c <= 0x7F;
}

const char* typeName(std::uint32_t type)
{
  switch (type) {
  case kTypeInteger:
    return "long";
  case kTypeFloat:
    return "doub";
  case kTypeUnitFloat:
    return "UntF";
  case kTypeBoolean:
    return "bool";
  case kTypeEnumerated:
    return "enum";
  case kTypeText:
    return "TEXT";
  default:
    return "?";
  }
}

template <class T>
bool parseNumber(const std::string& text, T& out)
{
  std::istringstream in(text);
  in >> out;
  return !in.fail() && (in >> std::ws).eof();
}

} // namespace

// --- values ---

DescriptorValue DescriptorValue::makeInteger(std::int32_t v)
{
  DescriptorValue d;
  d.type = kTypeInteger;
  d.integer = v;
  return d;
}

DescriptorValue DescriptorValue::makeFloat(double v)
{
  DescriptorValue d;
  d.type = kTypeFloat;
  d.number = v;
  return d;
}

DescriptorValue DescriptorValue::makeUnitFloat(std::uint32_t unit, double v)
{
  DescriptorValue d;
  d.type = kTypeUnitFloat;
  d.unit = unit;
  d.number = v;
  return d;
}

DescriptorValue DescriptorValue::makeBoolean(bool v)
{
  DescriptorValue d;
  d.type = kTypeBoolean;
  d.boolean = v;
  return d;
}

DescriptorValue DescriptorValue::makeEnumerated(std::uint32_t type, std::int32_t v)
{
  DescriptorValue d;
  d.type = kTypeEnumerated;
  d.enumType = type;
  d.integer = v;
  return d;
}

DescriptorValue DescriptorValue::makeText(std::string v)
{
  DescriptorValue d;
  d.type = kTypeText;
  d.text = std::move(v);
  return d;
}

bool DescriptorValue::operator==(const DescriptorValue& o) const
{
  if (type != o.type)
    return false;
  switch (type) {
  case kTypeInteger:
    return integer == o.integer;
  case kTypeFloat:
    return std::memcmp(&number, &o.number, sizeof number) == 0;
  case kTypeUnitFloat:
    return unit == o.unit && std::memcmp(&number, &o.number, sizeof number) == 0;
  case kTypeBoolean:
    return boolean == o.boolean;
  case kTypeEnumerated:
    return enumType == o.enumType && integer == o.integer;
  case kTypeText:
    return text == o.text;
  default:
    return false;
  }
}

void Descriptor::put(std::uint32_t key, DescriptorValue value)
{
  for (auto& item : m_items) {
    if (item.first == key) {
      item.second = std::move(value);
      return;
    }
  }
  m_items.emplace_back(key, std::move(value));
}

const DescriptorValue* Descriptor::find(std::uint32_t key) const
{
  for (const auto& item : m_items)
    if (item.first == key)
      return &item.second;
  return nullptr;
}

bool ReferenceForm::operator==(const ReferenceForm& o) const
{
  return kind == o.kind && desiredClass == o.desiredClass && index == o.index && enumType == o.enumType &&
         value == o.value;
}

bool ReferenceForm::operator<(const ReferenceForm& o) const
{
  return std::tie(kind, desiredClass, index, enumType, value) <
         std::tie(o.kind, o.desiredClass, o.index, o.enumType, o.value);
}

// --- code texts and the INFO form ---

std::string codeText(std::uint32_t code)
{
  const unsigned char bytes[4] = {static_cast<unsigned char>(code >> 24), static_cast<unsigned char>(code >> 16),
                                  static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)};
  if (std::all_of(bytes, bytes + 4, isCodeByte))
    return std::string(reinterpret_cast<const char*>(bytes), 4);
  return format("0x%08X", code);
}

bool parseCodeText(const std::string& text, std::uint32_t& code)
{
  if (text.size() == 4) {
    code = 0;
    for (unsigned char c : text)
      code = code << 8 | c;
    return true;
  }
  if (text.size() != 10 || text.compare(0, 2, "0x") != 0)
    return false;
  code = 0;
  for (std::size_t i = 2; i < 10; ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    code = code << 4 | std::uint32_t(digit);
  }
  return true;
}

std::string parametersToInfo(const Descriptor& d)
{
  pt::ptree root;
  for (const auto& [key, value] : d.items()) {
    pt::ptree node;
    switch (value.type) {
    case kTypeInteger:
      node.put("v", value.integer);
      break;
    case kTypeFloat:
    case kTypeUnitFloat:
      node.put("v", value.number);
      break;
    case kTypeBoolean:
      node.put("v", value.boolean ? 1 : 0);
      break;
    case kTypeEnumerated:
      node.put("v", value.integer);
      node.put("e", std::int32_t(value.enumType));
      break;
    default:
      node.put("v", value.text);
      break;
    }
    node.put("n", codeText(key));
    node.put("t", codeText(value.type));
    node.put("f", 0);
    root.push_back(pt::ptree::value_type("z", node));
  }
  std::ostringstream out;
  pt::write_info(out, root, pt::info_writer_make_settings(' ', 4));
  return out.str();
}

bool parametersFromInfo(const std::string& text, Descriptor& d, std::string& error)
{
  pt::ptree root;
  try {
    std::istringstream in(text);
    pt::read_info(in, root);
  } catch (const pt::ptree_error& e) {
    error = std::string("not INFO text: ") + e.what();
    return false;
  }
  if (!root.data().empty()) {
    error = "the root carries a value";
    return false;
  }
  Descriptor result;
  int index = 0;
  for (const auto& [name, node] : root) {
    const std::string where = format("parameter #%d", index++);
    if (name != "z") {
      error = where + " is named '" + name + "', not z";
      return false;
    }
    // Children in the order written: v, e for enumerations only, n, t, f.
    std::vector<std::string> names;
    for (const auto& child : node) {
      if (!child.second.empty()) {
        error = where + ": child '" + child.first + "' has children";
        return false;
      }
      names.push_back(child.first);
    }
    std::uint32_t type = 0;
    const auto t = node.get_optional<std::string>("t");
    if (!t || !parseCodeText(*t, type)) {
      error = where + ": no type code";
      return false;
    }
    const std::vector<std::string> expected = type == kTypeEnumerated
                                                  ? std::vector<std::string>{"v", "e", "n", "t", "f"}
                                                  : std::vector<std::string>{"v", "n", "t", "f"};
    if (names != expected) {
      error = where + ": children are not v, [e,] n, t, f in this order";
      return false;
    }
    std::uint32_t key = 0;
    if (!parseCodeText(node.get<std::string>("n"), key)) {
      error = where + ": bad key text '" + node.get<std::string>("n") + "'";
      return false;
    }
    if (node.get<std::string>("f") != "0") {
      error = where + ": flags are not 0";
      return false;
    }
    const std::string v = node.get<std::string>("v");
    DescriptorValue value;
    bool ok = true;
    switch (type) {
    case kTypeInteger: {
      std::int32_t i = 0;
      ok = parseNumber(v, i);
      value = DescriptorValue::makeInteger(i);
      break;
    }
    case kTypeFloat: {
      double x = 0;
      ok = parseNumber(v, x);
      value = DescriptorValue::makeFloat(x);
      break;
    }
    case kTypeBoolean:
      ok = v == "0" || v == "1";
      value = DescriptorValue::makeBoolean(v == "1");
      break;
    case kTypeEnumerated: {
      std::int32_t i = 0;
      std::int32_t e = 0;
      ok = parseNumber(v, i) && parseNumber(node.get<std::string>("e"), e);
      value = DescriptorValue::makeEnumerated(std::uint32_t(e), i);
      break;
    }
    case kTypeText:
      value = DescriptorValue::makeText(v);
      break;
    default:
      error = where + ": unknown type '" + *t + "'";
      return false;
    }
    if (!ok) {
      error = where + ": value '" + v + "' is no " + typeName(type);
      return false;
    }
    result.put(key, value);
  }
  d = result;
  return true;
}

// --- the host ---

std::uint64_t ScriptingHost::newId(std::uint64_t base)
{
  return base + m_nextId++;
}

const Descriptor* ScriptingHost::parameters() const
{
  return m_parametersId ? &m_parameters : nullptr;
}

void ScriptingHost::setParameters(const Descriptor& d)
{
  m_parameters = d;
  m_parametersId = newId(kParametersBase);
}

void ScriptingHost::setParametersTextOverride(std::string text)
{
  m_hasTextOverride = true;
  m_textOverride = std::move(text);
}

void ScriptingHost::clearParameters()
{
  m_parameters = Descriptor();
  m_parametersId = 0;
}

std::uint64_t ScriptingHost::makeDescriptor(const Descriptor& d)
{
  const std::uint64_t id = newId(kDescriptorBase);
  m_descriptors[id] = d;
  return id;
}

const Descriptor* ScriptingHost::descriptor(std::uint64_t id) const
{
  const auto it = m_descriptors.find(id);
  return it == m_descriptors.end() ? nullptr : &it->second;
}

const Reference* ScriptingHost::reference(std::uint64_t id) const
{
  const auto it = m_references.find(id);
  return it == m_references.end() ? nullptr : &it->second;
}

const std::string* ScriptingHost::zstring(std::uint64_t id) const
{
  const auto it = m_zstrings.find(id);
  return it == m_zstrings.end() ? nullptr : &it->second;
}

Descriptor* ScriptingHost::knownDescriptor(HostSession& s, const char* what, std::uint64_t id)
{
  const auto it = m_descriptors.find(id);
  if (it == m_descriptors.end()) {
    s.fail(format("%s: 0x%llx is no descriptor of the host", what, (unsigned long long)id));
    return nullptr;
  }
  return &it->second;
}

Reference* ScriptingHost::knownReference(HostSession& s, const char* what, std::uint64_t id)
{
  const auto it = m_references.find(id);
  if (it == m_references.end()) {
    s.fail(format("%s: 0x%llx is no reference of the host", what, (unsigned long long)id));
    return nullptr;
  }
  return &it->second;
}

void ScriptingHost::install(HostSession& session)
{
  auto bind = [this](void (ScriptingHost::*handler)(HostSession&, const Request&)) {
    return [this, handler](HostSession& s, const Request& r) {
      // Between GetString's two requests nothing else may come.
      if (m_getStringPending && r.code != S2M_ActionDescriptorProcs_GetString)
        return s.fail("malformed exchange: " + codeName(r.code) +
                      " where the second S2M_ActionDescriptorProcs_GetString was due");
      (this->*handler)(s, r);
    };
  };
  session.setHandler(S2M_ReadParameters, bind(&ScriptingHost::onReadParameters));
  session.setHandler(S2M_WriteParameters, bind(&ScriptingHost::onWriteParameters));

  session.setHandler(S2M_ActionDescriptorProcs_Make, bind(&ScriptingHost::onDescriptorMake));
  session.setHandler(S2M_ActionDescriptorProcs_Free, bind(&ScriptingHost::onDescriptorFree));
  session.setHandler(S2M_ActionDescriptorProcs_HasKey, bind(&ScriptingHost::onHasKey));
  for (std::int32_t code : {S2M_ActionDescriptorProcs_PutInteger, S2M_ActionDescriptorProcs_PutDouble,
                            S2M_ActionDescriptorProcs_PutUnitDouble, S2M_ActionDescriptorProcs_PutBoolean,
                            S2M_ActionDescriptorProcs_PutEnumerated})
    session.setHandler(code, bind(&ScriptingHost::onPut));
  session.setHandler(S2M_ActionDescriptorProcs_PutString, bind(&ScriptingHost::onPutString));
  for (std::int32_t code : {S2M_ActionDescriptorProcs_GetInteger, S2M_ActionDescriptorProcs_GetDouble,
                            S2M_ActionDescriptorProcs_GetStringLength, S2M_ActionDescriptorProcs_GetEnumerated})
    session.setHandler(code, bind(&ScriptingHost::onGet));
  session.setHandler(S2M_ActionDescriptorProcs_GetString, bind(&ScriptingHost::onGetString));
  session.setHandler(S2M_ActionDescriptorProcs_GetZString, bind(&ScriptingHost::onGetZString));

  session.setHandler(S2M_ActionReferenceProcs_Make, bind(&ScriptingHost::onReferenceMake));
  session.setHandler(S2M_ActionReferenceProcs_Free, bind(&ScriptingHost::onReferenceFree));
  for (std::int32_t code : {S2M_ActionReferenceProcs_PutIndex, S2M_ActionReferenceProcs_PutProperty,
                            S2M_ActionReferenceProcs_PutEnumerated})
    session.setHandler(code, bind(&ScriptingHost::onReferencePut));

  session.setHandler(S2M_ActionControlProcs_Play, bind(&ScriptingHost::onPlay));
  session.setHandler(S2M_ActionControlProcs_Get, bind(&ScriptingHost::onControlGet));
  session.setHandler(S2M_ActionControlProcs_StringIDToTypeID, bind(&ScriptingHost::onStringIDToTypeID));
  session.setHandler(S2M_ActionControlProcs_SuspendHistory, bind(&ScriptingHost::onSuspendHistory));
  session.setHandler(S2M_ActionControlProcs_SuspendHistoryCallbackReply,
                     bind(&ScriptingHost::onSuspendHistoryCallbackReply));
}

// --- parameters ---

// The length first; once the worker is clear to receive, the text as a
// stream (or, for an empty list, a plain answer).
void ScriptingHost::onReadParameters(HostSession& s, const Request& r)
{
  if (r.size != 0)
    return s.fail(format("malformed S2M_ReadParameters: %u bytes, expected none", r.size));
  ++m_parameterReads;
  const std::string text = m_hasTextOverride ? m_textOverride
                           : hasParameters() ? parametersToInfo(m_parameters)
                                             : std::string();
  std::vector<unsigned char> answer = record(8);
  put<std::uint32_t>(answer, 4, std::uint32_t(text.size()));
  s.reply(M2S_Int32, answer.data(), std::uint32_t(answer.size()));

  Request next;
  if (!s.nextRequest(next))
    return;
  if (next.code != S2M_ClearToSend || next.size != 0)
    return s.fail(format("malformed exchange: %s [%u bytes] after S2M_ReadParameters, expected S2M_ClearToSend",
                         codeName(next.code).c_str(), next.size));
  if (text.empty())
    s.reply(M2S_Void);
  else
    s.sendStream(text.data(), std::uint32_t(text.size()));
}

// The length, then the text as a stream; an empty list is one zero byte
// announced as 0. The answer is the host's handle of the new list.
void ScriptingHost::onWriteParameters(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 8, {{4, 4}}))
    return;
  const std::uint32_t length = get<std::uint32_t>(r.payload, 4);
  s.reply(M2S_Void);
  Request first;
  if (!s.nextRequest(first))
    return;
  std::vector<unsigned char> bytes;
  if (!s.receiveStream(first, bytes, length == 0 ? 1 : length))
    return;
  std::string text;
  if (length == 0) {
    if (bytes[0] != 0)
      return s.fail("malformed S2M_WriteParameters: an empty list must travel as one zero byte");
  } else {
    text.assign(bytes.begin(), bytes.end());
  }
  Descriptor d;
  std::string error;
  if (!text.empty() && !parametersFromInfo(text, d, error))
    return s.fail("malformed parameters: " + error);
  ++m_parameterWrites;
  m_lastWrittenText = text;
  m_lastAnnouncedLength = length;
  m_hasTextOverride = false;
  setParameters(d);
  std::vector<unsigned char> answer = record(16);
  put<std::uint64_t>(answer, 8, m_parametersId);
  s.reply(M2S_Handle, answer.data(), std::uint32_t(answer.size()));
}

// --- action descriptors ---

void ScriptingHost::onDescriptorMake(HostSession& s, const Request& r)
{
  if (r.size != 0)
    return s.fail(format("malformed %s: %u bytes, expected none", codeName(r.code).c_str(), r.size));
  replyObject(s, M2S_ActionDescriptorProcs_MakeReply, makeDescriptor(), 0);
}

void ScriptingHost::onDescriptorFree(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 16, {{8, 8}}))
    return;
  const auto id = get<std::uint64_t>(r.payload, 8);
  if (!knownDescriptor(s, "S2M_ActionDescriptorProcs_Free", id))
    return;
  m_descriptors.erase(id);
  replyStatus(s, M2S_ActionDescriptorProcs_FreeReply, 0);
}

void ScriptingHost::onHasKey(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 24, {{8, 8}, {16, 4}}))
    return;
  const Descriptor* d = knownDescriptor(s, "S2M_ActionDescriptorProcs_HasKey", get<std::uint64_t>(r.payload, 8));
  if (!d)
    return;
  const bool has = d->find(get<std::uint32_t>(r.payload, 16)) != nullptr;
  replyObject(s, M2S_ActionDescriptorProcs_HasKeyReply, has ? 1 : 0, 0);
}

void ScriptingHost::onPut(HostSession& s, const Request& r)
{
  std::uint32_t key = 0;
  DescriptorValue value;
  std::int32_t replyCode = 0;
  const unsigned char* p = r.payload;
  switch (r.code) {
  case S2M_ActionDescriptorProcs_PutInteger:
    if (!checkRequest(s, r, 48, {{8, 8}, {16, 4}, {20, 4}}))
      return;
    key = get<std::uint32_t>(p, 16);
    value = DescriptorValue::makeInteger(get<std::int32_t>(p, 20));
    replyCode = M2S_ActionDescriptorProcs_PutIntegerReply;
    break;
  case S2M_ActionDescriptorProcs_PutDouble:
    if (!checkRequest(s, r, 48, {{8, 8}, {16, 4}, {24, 8}}))
      return;
    key = get<std::uint32_t>(p, 16);
    value = DescriptorValue::makeFloat(get<double>(p, 24));
    replyCode = M2S_ActionDescriptorProcs_PutDoubleReply;
    break;
  case S2M_ActionDescriptorProcs_PutUnitDouble:
    if (!checkRequest(s, r, 48, {{8, 8}, {16, 4}, {24, 8}, {32, 4}}))
      return;
    key = get<std::uint32_t>(p, 16);
    value = DescriptorValue::makeUnitFloat(get<std::uint32_t>(p, 32), get<double>(p, 24));
    replyCode = M2S_ActionDescriptorProcs_PutUnitDoubleReply;
    break;
  case S2M_ActionDescriptorProcs_PutBoolean: {
    if (!checkRequest(s, r, 48, {{8, 8}, {16, 4}, {20, 4}}))
      return;
    key = get<std::uint32_t>(p, 16);
    // A Boolean byte widened to 32 bits.
    const std::uint32_t b = get<std::uint32_t>(p, 20);
    if (b > 0xFF)
      return s.fail(format("malformed S2M_ActionDescriptorProcs_PutBoolean: 0x%X is no widened Boolean", b));
    value = DescriptorValue::makeBoolean(b != 0);
    replyCode = M2S_ActionDescriptorProcs_PutBooleanReply;
    break;
  }
  case S2M_ActionDescriptorProcs_PutEnumerated:
    if (!checkRequest(s, r, 48, {{8, 8}, {32, 4}, {36, 4}, {40, 4}}))
      return;
    key = get<std::uint32_t>(p, 32);
    value = DescriptorValue::makeEnumerated(get<std::uint32_t>(p, 40), get<std::int32_t>(p, 36));
    replyCode = M2S_ActionDescriptorProcs_PutEnumeratedReply;
    break;
  default:
    return s.fail("unexpected request " + codeName(r.code));
  }
  Descriptor* d = knownDescriptor(s, codeName(r.code).c_str(), get<std::uint64_t>(p, 8));
  if (!d)
    return;
  d->put(key, value);
  replyStatus(s, replyCode, 0);
}

// The request carries the length; the characters follow as a stream when
// there are any.
void ScriptingHost::onPutString(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 48, {{8, 8}, {32, 4}, {36, 4}}))
    return;
  const auto id = get<std::uint64_t>(r.payload, 8);
  const auto key = get<std::uint32_t>(r.payload, 32);
  const auto length = get<std::uint32_t>(r.payload, 36);
  if (!knownDescriptor(s, "S2M_ActionDescriptorProcs_PutString", id))
    return;
  std::string text;
  if (length != 0) {
    s.reply(M2S_Void);
    Request first;
    std::vector<unsigned char> bytes;
    if (!s.nextRequest(first) || !s.receiveStream(first, bytes, length))
      return;
    if (std::find(bytes.begin(), bytes.end(), 0) != bytes.end())
      return s.fail("malformed S2M_ActionDescriptorProcs_PutString: the characters hold a zero byte");
    text.assign(bytes.begin(), bytes.end());
  }
  // The descriptor may not have survived a failed exchange: look again.
  if (Descriptor* d = knownDescriptor(s, "S2M_ActionDescriptorProcs_PutString", id)) {
    d->put(key, DescriptorValue::makeText(text));
    replyStatus(s, M2S_ActionDescriptorProcs_PutStringReply, 0);
  }
}

void ScriptingHost::onGet(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 24, {{8, 8}, {16, 4}}))
    return;
  const Descriptor* d = knownDescriptor(s, codeName(r.code).c_str(), get<std::uint64_t>(r.payload, 8));
  if (!d)
    return;
  const DescriptorValue* v = d->find(get<std::uint32_t>(r.payload, 16));
  std::uint32_t wanted = 0;
  std::int32_t replyCode = 0;
  switch (r.code) {
  case S2M_ActionDescriptorProcs_GetInteger:
    wanted = kTypeInteger;
    replyCode = M2S_ActionDescriptorProcs_GetIntegerReply;
    break;
  case S2M_ActionDescriptorProcs_GetDouble:
    wanted = kTypeFloat;
    replyCode = M2S_ActionDescriptorProcs_GetDoubleReply;
    break;
  case S2M_ActionDescriptorProcs_GetStringLength:
    wanted = kTypeText;
    replyCode = M2S_ActionDescriptorProcs_GetStringLengthReply;
    break;
  default:
    wanted = kTypeEnumerated;
    replyCode = M2S_ActionDescriptorProcs_GetEnumeratedReply;
    break;
  }
  std::vector<unsigned char> b = record(48);
  const std::int16_t result = !v ? kErrKeyMissing : v->type != wanted ? kErrWrongType : 0;
  if (result == 0) {
    switch (wanted) {
    case kTypeInteger:
      put<std::int32_t>(b, 20, v->integer);
      break;
    case kTypeFloat:
      put<double>(b, 24, v->number);
      break;
    case kTypeText:
      put<std::int32_t>(b, 20, std::int32_t(v->text.size()));
      break;
    default:
      put<std::int32_t>(b, 20, v->integer);
      put<std::uint32_t>(b, 36, v->enumType);
      break;
    }
  }
  put<std::int16_t>(b, 40, result);
  s.reply(replyCode, b.data(), std::uint32_t(b.size()));
}

// First the result and the length: the string with its terminator, cut to
// the caller's buffer as a host does. Then, asked a second time, the
// characters (or a plain answer when there are none to send).
void ScriptingHost::onGetString(HostSession& s, const Request& r)
{
  if (m_getStringPending) {
    if (r.size != 0)
      return s.fail(format("malformed exchange: S2M_ActionDescriptorProcs_GetString [%u bytes] where the empty "
                           "second request was due",
                           r.size));
    m_getStringPending = false;
    if (m_getStringBytes.empty())
      return s.reply(M2S_Void);
    s.sendStream(m_getStringBytes.data(), std::uint32_t(m_getStringBytes.size()));
    return;
  }
  if (!checkRequest(s, r, 48, {{8, 8}, {16, 4}, {20, 4}}))
    return;
  const Descriptor* d = knownDescriptor(s, "S2M_ActionDescriptorProcs_GetString", get<std::uint64_t>(r.payload, 8));
  if (!d)
    return;
  const DescriptorValue* v = d->find(get<std::uint32_t>(r.payload, 16));
  const std::int32_t maxLength = get<std::int32_t>(r.payload, 20);
  const std::int16_t result = !v ? kErrKeyMissing : v->type != kTypeText ? kErrWrongType : 0;
  m_getStringBytes.clear();
  if (result == 0 && maxLength > 0) {
    const std::size_t n = std::min<std::size_t>(v->text.size() + 1, std::size_t(maxLength));
    m_getStringBytes.assign(v->text.begin(), v->text.begin() + std::ptrdiff_t(n - 1));
    m_getStringBytes.push_back(0);
  }
  m_getStringPending = true;
  std::vector<unsigned char> b = record(24);
  put<std::int16_t>(b, 8, result);
  put<std::int32_t>(b, 16, std::int32_t(m_getStringBytes.size()));
  s.reply(M2S_ActionDescriptorProcs_GetStringReply, b.data(), std::uint32_t(b.size()));
}

void ScriptingHost::onGetZString(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 24, {{8, 8}, {16, 4}}))
    return;
  const Descriptor* d = knownDescriptor(s, "S2M_ActionDescriptorProcs_GetZString", get<std::uint64_t>(r.payload, 8));
  if (!d)
    return;
  const DescriptorValue* v = d->find(get<std::uint32_t>(r.payload, 16));
  if (!v || v->type != kTypeText)
    return replyObject(s, M2S_ActionDescriptorProcs_GetZStringReply, 0, !v ? kErrKeyMissing : kErrWrongType);
  const std::uint64_t id = newId(kZStringBase);
  m_zstrings[id] = v->text;
  replyObject(s, M2S_ActionDescriptorProcs_GetZStringReply, id, 0);
}

// --- action references ---

void ScriptingHost::onReferenceMake(HostSession& s, const Request& r)
{
  if (r.size != 0)
    return s.fail(format("malformed %s: %u bytes, expected none", codeName(r.code).c_str(), r.size));
  const std::uint64_t id = newId(kReferenceBase);
  m_references[id] = Reference();
  replyObject(s, M2S_ActionReferenceProcs_MakeReply, id, 0);
}

void ScriptingHost::onReferenceFree(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 16, {{8, 8}}))
    return;
  const auto id = get<std::uint64_t>(r.payload, 8);
  if (!knownReference(s, "S2M_ActionReferenceProcs_Free", id))
    return;
  m_references.erase(id);
  replyStatus(s, M2S_ActionReferenceProcs_FreeReply, 0);
}

void ScriptingHost::onReferencePut(HostSession& s, const Request& r)
{
  const unsigned char* p = r.payload;
  ReferenceForm form;
  std::int32_t replyCode = 0;
  switch (r.code) {
  case S2M_ActionReferenceProcs_PutIndex:
    if (!checkRequest(s, r, 48, {{8, 8}, {16, 4}, {20, 4}}))
      return;
    form.kind = ReferenceForm::Kind::Index;
    form.index = get<std::uint32_t>(p, 20);
    replyCode = M2S_ActionReferenceProcs_PutIndexReply;
    break;
  case S2M_ActionReferenceProcs_PutProperty:
    if (!checkRequest(s, r, 48, {{8, 8}, {16, 4}, {20, 4}}))
      return;
    form.kind = ReferenceForm::Kind::Property;
    form.value = get<std::uint32_t>(p, 20);
    replyCode = M2S_ActionReferenceProcs_PutPropertyReply;
    break;
  default:
    if (!checkRequest(s, r, 48, {{8, 8}, {16, 4}, {20, 4}, {36, 4}}))
      return;
    form.kind = ReferenceForm::Kind::Enumerated;
    form.value = get<std::uint32_t>(p, 20);
    form.enumType = get<std::uint32_t>(p, 36);
    replyCode = M2S_ActionReferenceProcs_PutEnumeratedReply;
    break;
  }
  form.desiredClass = get<std::uint32_t>(p, 16);
  Reference* ref = knownReference(s, codeName(r.code).c_str(), get<std::uint64_t>(p, 8));
  if (!ref)
    return;
  ref->push_back(form);
  replyStatus(s, replyCode, 0);
}

// --- action control ---

void ScriptingHost::onPlay(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 48, {{8, 8}, {32, 4}, {36, 4}}))
    return;
  PlayedEvent e;
  e.event = get<std::uint32_t>(r.payload, 32);
  e.options = get<std::int32_t>(r.payload, 36);
  // An event may be played without arguments.
  if (const auto id = get<std::uint64_t>(r.payload, 8)) {
    const Descriptor* d = knownDescriptor(s, "S2M_ActionControlProcs_Play", id);
    if (!d)
      return;
    e.hasDescriptor = true;
    e.descriptor = *d;
  }
  m_played.push_back(e);
  replyObject(s, M2S_ActionControlProcs_PlayReply, makeDescriptor(), 0);
}

void ScriptingHost::onControlGet(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 16, {{8, 8}}))
    return;
  const Reference* ref = knownReference(s, "S2M_ActionControlProcs_Get", get<std::uint64_t>(r.payload, 8));
  if (!ref)
    return;
  const auto it = m_objects.find(*ref);
  if (it == m_objects.end())
    return replyObject(s, M2S_ActionControlProcs_GetReply, 0, kErrNoSuchObject);
  replyObject(s, M2S_ActionControlProcs_GetReply, makeDescriptor(it->second), 0);
}

// The length (with the terminator) first; once told to go on, the worker
// streams the string and its terminator.
void ScriptingHost::onStringIDToTypeID(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 8, {{4, 4}}))
    return;
  const auto length = get<std::int32_t>(r.payload, 4);
  if (length < 1)
    return s.fail(format("malformed S2M_ActionControlProcs_StringIDToTypeID: length %d", length));
  s.reply(M2S_Void);
  Request first;
  std::vector<unsigned char> bytes;
  if (!s.nextRequest(first) || !s.receiveStream(first, bytes, std::uint32_t(length)))
    return;
  if (bytes.back() != 0 || std::find(bytes.begin(), bytes.end() - 1, 0) != bytes.end() - 1)
    return s.fail("malformed S2M_ActionControlProcs_StringIDToTypeID: not one zero-terminated string");
  const std::string id(bytes.begin(), bytes.end() - 1);
  auto it = m_typeIds.find(id);
  if (it == m_typeIds.end())
    it = m_typeIds.emplace(id, kFirstRuntimeTypeId + std::uint32_t(m_typeIds.size())).first;
  replyObject(s, M2S_ActionControlProcs_StringIDToTypeIDReply, it->second, 0);
}

// The host suspends its history and asks the worker to run the filter's
// procedure; the procedure may call the host meanwhile, and its result,
// when it comes, ends the suspension and is the answer.
void ScriptingHost::onSuspendHistory(HostSession& s, const Request& r)
{
  if (!checkRequest(s, r, 24, {{8, 8}, {16, 8}}))
    return;
  const Reference* ref = knownReference(s, "S2M_ActionControlProcs_SuspendHistory", get<std::uint64_t>(r.payload, 8));
  if (!ref)
    return;
  HistorySuspension h;
  h.reference = *ref;
  h.operationName = get<std::uint64_t>(r.payload, 16);
  m_openSuspensions.push_back(h);
  s.reply(M2S_ActionControlProcs_SuspendHistoryCallback);
}

void ScriptingHost::onSuspendHistoryCallbackReply(HostSession& s, const Request& r)
{
  if (m_openSuspensions.empty())
    return s.fail("malformed exchange: S2M_ActionControlProcs_SuspendHistoryCallbackReply without a suspension");
  if (!checkRequest(s, r, 8, {{4, 4}}))
    return;
  HistorySuspension h = m_openSuspensions.back();
  m_openSuspensions.pop_back();
  h.procedureResult = get<std::int32_t>(r.payload, 4);
  m_suspensions.push_back(h);
  replyStatus(s, M2S_ActionControlProcs_SuspendHistoryReply, std::int16_t(h.procedureResult));
}

} // namespace Orbel::HostSim
