#include "RPC/GlueDescriptors.h"

#include "RPC/GlueAPI.h"
#include "RPC/GlueHandles.h"
#include "RPC/GlueReply.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"

#include <boost/optional.hpp>
#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace pt = boost::property_tree;

namespace Orbel::Glue {

namespace {

constexpr const char* kDescriptorsSource = "RPC/GlueAPI";

// The master's answer to S2M_ReadParameters: the length of the INFO text.
struct ReadParametersReply : SimpleMsg<8>
{
  static constexpr std::size_t OffLength = 4;
};

struct WriteParametersMsg : SimpleMsg<8>
{
  static constexpr std::size_t OffLength = 4;
};

// The master's answer once it has the text: the host's handle of the new list.
struct WriteParametersReply : SimpleMsg<16>
{
  static constexpr std::size_t OffHandle = 8;
};

std::unique_ptr<pt::ptree> r_parameters;
// The read walk: none before the first getKeyProc after an open.
boost::optional<pt::ptree::iterator> r_parameters_iterator;
std::unique_ptr<pt::ptree> w_parameters;

// The fixed values the filter gets in place of host objects.
template <class T>
T token(std::uint32_t value)
{
  return fromWire<T>(value);
}

[[noreturn]] void descriptorNotImplemented(const char* name, int line)
{
  rpc_assertion_failed(kDescriptorsSource, line, name, "false");
}

#define GLUE_DESCRIPTOR_NOT_IMPLEMENTED(name) \
  std::int16_t name() { descriptorNotImplemented(#name, __LINE__); }

// The parameter the walk stands on, after the checks every value procedure
// makes.
pt::ptree& currentParameter(PIReadDescriptor d, const char* function)
{
  if (d != token<PIReadDescriptor>(SPD_Token))
    rpc_assertion_failed(kDescriptorsSource, __LINE__, function, "d == PIReadDescriptor( SPD_Token )");
  GLUE_ASSERT(function, r_parameters);
  if (!r_parameters_iterator || *r_parameters_iterator == r_parameters->end())
    rpc_assertion_failed(kDescriptorsSource, __LINE__, function, "r_parameters_iterator");
  return (*r_parameters_iterator)->second;
}

void checkWriteDescriptor(PIWriteDescriptor d, const char* function)
{
  if (d != token<PIWriteDescriptor>(SPD_Token))
    rpc_assertion_failed(kDescriptorsSource, __LINE__, function, "d == PIWriteDescriptor( SPD_Token )");
  GLUE_ASSERT(function, w_parameters);
}

// Appends a parameter to the written list: never replaces an earlier one
// with the same key, so the host sees exactly what the filter wrote.
void glue_add_prm(DescriptorKeyID key, DescType type, pt::ptree& node)
{
  GLUE_ASSERT("glue_add_prm", w_parameters);
  node.put("n", string_from_code(key));
  node.put("t", string_from_code(type));
  node.put("f", 0);
  w_parameters->push_back(pt::ptree::value_type("z", node));
}

template <class T>
pt::ptree valueNode(const T& value)
{
  pt::ptree node;
  node.put("v", value);
  return node;
}

// --- read descriptor ---

PIReadDescriptor glueOpenReadDescriptor(PIDescriptorHandle d, const DescriptorKeyID*)
{
  if (d != tokenHandle(SPD_ReadedList))
    rpc_assertion_failed(kDescriptorsSource, __LINE__, "glueOpenReadDescriptor", "d == PIDescriptorHandle( SPD_ReadedList )");
  if (!r_parameters)
    r_parameters = std::make_unique<pt::ptree>();
  // An empty list is asked for again: the host may have had none before.
  if (r_parameters->empty())
    read_parameters_from_host();
  r_parameters_iterator = boost::none;
  return token<PIReadDescriptor>(SPD_Token);
}

std::int16_t glueCloseReadDescriptor(PIReadDescriptor d)
{
  if (d != token<PIReadDescriptor>(SPD_Token))
    rpc_assertion_failed(kDescriptorsSource, __LINE__, "glueCloseReadDescriptor", "d == PIReadDescriptor( SPD_Token )");
  r_parameters_iterator = boost::none;
  return 0;
}

unsigned char glueGetKey(PIReadDescriptor d, DescriptorKeyID* key, DescType* type, std::int32_t* flags)
{
  if (d != token<PIReadDescriptor>(SPD_Token))
    rpc_assertion_failed(kDescriptorsSource, __LINE__, "glueGetKey", "d == PIReadDescriptor( SPD_Token )");
  // Nothing was ever opened: there is nothing to walk.
  if (!r_parameters)
    return false;
  if (!r_parameters_iterator)
    r_parameters_iterator = r_parameters->begin();
  else if (*r_parameters_iterator != r_parameters->end())
    ++*r_parameters_iterator;
  if (*r_parameters_iterator == r_parameters->end())
    return false;

  const pt::ptree& p = (*r_parameters_iterator)->second;
  const std::string keyText = p.get<std::string>("n", "");
  const std::string typeText = p.get<std::string>("t", "");
  const std::int32_t flagsValue = p.get<std::int32_t>("f", 0);
  if (key)
    *key = code_from_string(keyText);
  if (type)
    *type = code_from_string(typeText);
  if (flags)
    *flags = flagsValue;
  rpc_log("glueGetKey( %p ) -> %s, %s, %d\n", static_cast<void*>(d), keyText.c_str(), typeText.c_str(), flagsValue);
  return true;
}

std::int16_t glueGetInteger(PIReadDescriptor d, std::int32_t* value)
{
  const pt::ptree& p = currentParameter(d, "glueGetInteger");
  if (value)
    *value = p.get<std::int32_t>("v");
  return 0;
}

std::int16_t glueGetFloat(PIReadDescriptor d, double* value)
{
  const pt::ptree& p = currentParameter(d, "glueGetFloat");
  if (value)
    *value = p.get<double>("v");
  return 0;
}

std::int16_t glueGetBoolean(PIReadDescriptor d, unsigned char* value)
{
  const pt::ptree& p = currentParameter(d, "glueGetBoolean");
  if (value)
    *value = static_cast<unsigned char>(p.get<std::int32_t>("v") & 0xFF);
  return 0;
}

std::int16_t glueGetText(PIReadDescriptor d, char*** text)
{
  const pt::ptree& p = currentParameter(d, "glueGetText");
  if (!cur_text)
    cur_text = std::make_unique<std::string>();
  *cur_text = p.get<std::string>("v");
  if (text)
    *text = tokenHandle(SPD_TextHandle);
  return 0;
}

std::int16_t glueGetEnumerated(PIReadDescriptor d, std::int32_t* value)
{
  const pt::ptree& p = currentParameter(d, "glueGetEnumerated");
  if (value)
    *value = p.get<std::int32_t>("v");
  return 0;
}

std::int16_t glueGetString(PIReadDescriptor d, unsigned char (*value)[256])
{
  const pt::ptree& p = currentParameter(d, "glueGetString");
  const std::string v = p.get<std::string>("v");
  if (value) {
    const std::size_t n = std::min<std::size_t>(v.size(), 255);
    (*value)[0] = static_cast<unsigned char>(n);
    std::memcpy(*value + 1, v.data(), n);
  }
  return 0;
}

std::int16_t glueGetPinnedInteger(PIReadDescriptor d, std::int32_t low, std::int32_t high, std::int32_t* value)
{
  const pt::ptree& p = currentParameter(d, "glueGetPinnedInteger");
  // The low bound first: with low above high the result is high.
  const std::int32_t result = std::min(std::max(low, p.get<std::int32_t>("v")), high);
  if (value)
    *value = result;
  rpc_log("glueGetPinnedInteger( %p, %d, %d ) -> [%d] %d\n", static_cast<void*>(d), low, high, 0, result);
  return 0;
}

std::int16_t glueGetPinnedFloat(PIReadDescriptor d, const double* low, const double* high, double* value)
{
  const pt::ptree& p = currentParameter(d, "glueGetPinnedFloat");
  double result = p.get<double>("v");
  if (low && result < *low)
    result = *low;
  if (high && result > *high)
    result = *high;
  if (value)
    *value = result;
  rpc_log("glueGetPinnedFloat( %p, %f, %f ) -> [%d] %f\n", static_cast<void*>(d), low ? *low : 0.0,
          high ? *high : 0.0, 0, result);
  return 0;
}

GLUE_DESCRIPTOR_NOT_IMPLEMENTED(glueGetUnitFloat)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(glueGetAlias)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(glueGetClass)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(glueGetSimpleReference)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(glueGetObject)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(glueGetCount)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(glueGetPinnedUnitFloat)

ReadDescriptorProcs g_readDescriptorProcs = {
    0,
    18,
    glueOpenReadDescriptor,
    glueCloseReadDescriptor,
    glueGetKey,
    glueGetInteger,
    glueGetFloat,
    glueGetUnitFloat,
    glueGetBoolean,
    glueGetText,
    glueGetAlias,
    glueGetClass,
    glueGetSimpleReference,
    glueGetObject,
    glueGetCount,
    glueGetEnumerated,
    glueGetString,
    glueGetPinnedInteger,
    glueGetPinnedFloat,
    glueGetPinnedUnitFloat,
};

// --- write descriptor ---

PIWriteDescriptor glueOpenWriteDescriptor()
{
  // A second open within the selector starts the list afresh.
  w_parameters = std::make_unique<pt::ptree>();
  return token<PIWriteDescriptor>(SPD_Token);
}

std::int16_t glueCloseWriteDescriptor(PIWriteDescriptor d, PIDescriptorHandle* written)
{
  checkWriteDescriptor(d, "glueCloseWriteDescriptor");
  if (written)
    *written = tokenHandle(SPD_WrittenList);
  return 0;
}

std::int16_t gluePutInteger(PIWriteDescriptor d, DescriptorKeyID key, std::int32_t value)
{
  checkWriteDescriptor(d, "gluePutInteger");
  pt::ptree node = valueNode(value);
  glue_add_prm(key, typeInteger, node);
  return 0;
}

std::int16_t gluePutFloat(PIWriteDescriptor d, DescriptorKeyID key, const double* value)
{
  checkWriteDescriptor(d, "gluePutFloat");
  GLUE_ASSERT("gluePutFloat", value);
  pt::ptree node = valueNode(*value);
  glue_add_prm(key, typeFloat, node);
  return 0;
}

std::int16_t gluePutBoolean(PIWriteDescriptor d, DescriptorKeyID key, unsigned char value)
{
  checkWriteDescriptor(d, "gluePutBoolean");
  pt::ptree node = valueNode(value ? 1 : 0);
  glue_add_prm(key, typeBoolean, node);
  return 0;
}

std::int16_t gluePutText(PIWriteDescriptor d, DescriptorKeyID key, char** text)
{
  checkWriteDescriptor(d, "gluePutText");
  const std::int32_t size = glueGetPIHandleSize(text);
  std::string value;
  if (size > 0) {
    const char* p = glueLockPIHandle(text, false);
    value.assign(p, std::size_t(size));
    glueUnlockPIHandle(text);
  }
  pt::ptree node = valueNode(value);
  glue_add_prm(key, typeText, node);
  return 0;
}

std::int16_t gluePutEnumerated(PIWriteDescriptor, DescriptorKeyID key, DescType type, std::int32_t value)
{
  GLUE_ASSERT("gluePutEnumerated", w_parameters);
  pt::ptree node = valueNode(value);
  node.put("e", std::int32_t(type));
  glue_add_prm(key, typeEnumerated, node);
  return 0;
}

std::int16_t gluePutString(PIWriteDescriptor d, DescriptorKeyID key, const unsigned char* value)
{
  checkWriteDescriptor(d, "gluePutString");
  GLUE_ASSERT("gluePutString", value);
  pt::ptree node = valueNode(std::string(reinterpret_cast<const char*>(value + 1), value[0]));
  glue_add_prm(key, typeText, node);
  return 0;
}

GLUE_DESCRIPTOR_NOT_IMPLEMENTED(gluePutUnitFloat)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(gluePutAlias)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(gluePutClass)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(gluePutSimpleReference)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(gluePutObject)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(gluePutCount)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(gluePutScopedClass)
GLUE_DESCRIPTOR_NOT_IMPLEMENTED(gluePutScopedObject)

WriteDescriptorProcs g_writeDescriptorProcs = {
    0,
    16,
    glueOpenWriteDescriptor,
    glueCloseWriteDescriptor,
    gluePutInteger,
    gluePutFloat,
    gluePutUnitFloat,
    gluePutBoolean,
    gluePutText,
    gluePutAlias,
    gluePutEnumerated,
    gluePutClass,
    gluePutSimpleReference,
    gluePutObject,
    gluePutCount,
    gluePutString,
    gluePutScopedClass,
    gluePutScopedObject,
};

bool isCodeCharacter(unsigned char c)
{
  return c >= 0x20 && c <= 0x7F;
}

int hexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

} // namespace

std::string string_from_code(std::uint32_t code)
{
  const unsigned char bytes[4] = {static_cast<unsigned char>(code >> 24), static_cast<unsigned char>(code >> 16),
                                  static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)};
  if (!std::all_of(bytes, bytes + 4, isCodeCharacter)) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", code);
    return text;
  }
  return std::string(reinterpret_cast<const char*>(bytes), 4);
}

std::uint32_t code_from_string(const std::string& text)
{
  if (text.size() == 4) {
    return std::uint32_t(static_cast<unsigned char>(text[0])) << 24 |
           std::uint32_t(static_cast<unsigned char>(text[1])) << 16 |
           std::uint32_t(static_cast<unsigned char>(text[2])) << 8 | std::uint32_t(static_cast<unsigned char>(text[3]));
  }
  if (text.compare(0, 2, "0x") == 0) {
    // The hexadecimal digits that follow, as far as they go; more than
    // eight keep the last eight.
    std::uint32_t code = 0;
    for (std::size_t i = 2; i < text.size(); ++i) {
      const int digit = hexDigit(text[i]);
      if (digit < 0)
        break;
      code = code << 4 | std::uint32_t(digit);
    }
    return code;
  }
  rpc_log("code_from_string : unexpected parameter '%s'\n", text.c_str());
  return 0;
}

ReadDescriptorProcs* readDescriptorSuite()
{
  return &g_readDescriptorProcs;
}

WriteDescriptorProcs* writeDescriptorSuite()
{
  return &g_writeDescriptorProcs;
}

bool glueParametersWritten()
{
  return w_parameters != nullptr;
}

namespace {

constexpr std::size_t kMaxParameterDepth = 100;

// The number of the first line whose first character after white space is
// '#', as the INFO reader sees it; 0 when there is none.
int directiveLine(const std::string& text)
{
  int line = 1;
  bool atLineStart = true;
  for (const char c : text) {
    if (c == '\n') {
      ++line;
      atLineStart = true;
    } else if (atLineStart && c == '#') {
      return line;
    } else if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f') {
      atLineStart = false;
    }
  }
  return 0;
}

// The deepest block nesting the INFO reader would build from `text`. The
// scan follows the reader's own tokens, so a brace inside a quoted string, a
// word or a comment does not count; it stops where the reader would fail.
std::size_t infoNestingDepth(const std::string& text)
{
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
  };
  enum class Expect { Key, Data, Continuation } expect = Expect::Key;
  std::size_t depth = 0;
  std::size_t deepest = 0;
  std::size_t begin = 0;
  // The next NUL at or after the line's start, looked for again only once a
  // line has passed it: a search per line would read the rest of the text
  // for every line.
  std::size_t nul = text.find('\0');
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos)
      end = text.size();
    // The reader works on the line as a C string.
    if (nul < begin)
      nul = text.find('\0', begin);
    const char* p = text.data() + begin;
    const char* const stop = text.data() + (nul < end ? nul : end);
    begin = end + 1;

    // A quoted string: false where the reader fails. Sets `more` on a
    // trailing backslash (a string continued on the next line).
    const auto quoted = [&](bool* more) {
      ++p;
      bool escaped = false;
      while (p < stop && (escaped || *p != '"')) {
        escaped = !escaped && *p == '\\';
        ++p;
      }
      if (p == stop)
        return false;
      ++p;
      while (p < stop && isSpace(*p))
        ++p;
      *more = p < stop && *p == '\\';
      if (*more)
        ++p;
      return true;
    };

    for (;;) {
      while (p < stop && isSpace(*p))
        ++p;
      if (p == stop || *p == ';') {
        if (expect == Expect::Data)
          expect = Expect::Key;
        break;
      }
      if (expect == Expect::Continuation) {
        bool more = false;
        if (*p != '"' || !quoted(&more))
          return deepest;
        expect = more ? Expect::Continuation : Expect::Key;
      } else if (*p == '{') {
        deepest = std::max(deepest, ++depth);
        expect = Expect::Key;
        ++p;
      } else if (*p == '}') {
        if (depth == 0)
          return deepest;
        --depth;
        expect = Expect::Key;
        ++p;
      } else if (*p == '"') {
        bool more = false;
        if (!quoted(&more) || (more && expect == Expect::Key))
          return deepest;
        expect = more ? Expect::Continuation : expect == Expect::Key ? Expect::Data : Expect::Key;
      } else {
        while (p < stop && !isSpace(*p) && *p != ';')
          ++p;
        expect = expect == Expect::Key ? Expect::Data : Expect::Key;
      }
    }
  }
  return deepest;
}

} // namespace

bool read_parameters_from_host()
{
  if (!r_parameters)
    r_parameters = std::make_unique<pt::ptree>();
  send_message(S2M_ReadParameters, nullptr, 0);
  ReadParametersReply answer;
  load_message(answer);
  const std::uint32_t length = answer.get<std::uint32_t>(ReadParametersReply::OffLength);

  send_message(S2M_ClearToSend, nullptr, 0);
  if (length > RpcMsgPad::MaxDataStreamSize)
    throw std::runtime_error("RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize");
  std::string text(length, '\0');
  if (length != 0)
    receive_data_block(text.data(), length);

  r_parameters->clear();
  r_parameters_iterator = boost::none;
  if (text.empty())
    return true;
  // The text is the master's data. The INFO reader treats a line that
  // starts with '#' as a directive and opens the file an #include names
  // (any file, or a FIFO that never answers): no such line reaches it.
  if (const int line = directiveLine(text)) {
    rpc_log_always("read_parameters_from_host : line %d is a directive, the text is refused\n", line);
    return false;
  }
  // The reader builds, and the tree frees, nested blocks by recursion: a
  // deep enough text would overflow the stack. Our own lists nest a few levels.
  if (infoNestingDepth(text) > kMaxParameterDepth) {
    rpc_log_always("read_parameters_from_host : blocks nest deeper than %d, the text is refused\n",
                   int(kMaxParameterDepth));
    return false;
  }
  try {
    std::istringstream in(text);
    pt::ptree parsed;
    pt::read_info(in, parsed);
    r_parameters->swap(parsed);
    rpc_log("read_parameters_from_host : serialized as %d bytes, %d parameters parsed\n", int(length),
            int(r_parameters->size()));
  } catch (const pt::ptree_error& e) {
    rpc_log("read_parameters_from_host : ptree_error caught, %s\n", e.what());
    r_parameters->clear();
    return false;
  }
  return true;
}

bool write_parameters_to_host()
{
  GLUE_ASSERT("write_parameters_to_host", w_parameters);
  std::string text;
  try {
    std::ostringstream out;
    pt::write_info(out, *w_parameters, pt::info_writer_make_settings(' ', 4));
    text = out.str();
  } catch (const pt::ptree_error& e) {
    rpc_log("write_parameters_to_host : ptree_error caught, %s\n", e.what());
    return false;
  }
  if (text.size() > RpcMsgPad::MaxDataStreamSize) {
    rpc_log("write_parameters_to_host : %d bytes exceed the stream limit\n", int(text.size()));
    return false;
  }
  rpc_log("write_parameters_to_host : %d parameters serialized into %d bytes\n", int(w_parameters->size()),
          int(text.size()));

  WriteParametersMsg request;
  request.set<std::uint32_t>(WriteParametersMsg::OffLength, std::uint32_t(text.size()));
  send_msg(S2M_WriteParameters, request);
  // An empty list still travels as a stream: one zero byte, announced as 0.
  static const char kNothing = '\0';
  if (text.empty())
    send_data_block(&kNothing, 1);
  else
    send_data_block(text.data(), std::uint32_t(text.size()));

  WriteParametersReply answer;
  load_message(answer);
  if (filterRecord && filterRecord->descriptorParameters) {
    keptHostDescriptor() = fromWire<PIHandle>(answer.get<std::uint64_t>(WriteParametersReply::OffHandle));
    filterRecord->descriptorParameters->descriptor = tokenHandle(SPD_WrittenList);
  }
  return true;
}

void glueReleaseParameters()
{
  r_parameters.reset();
  r_parameters_iterator = boost::none;
  w_parameters.reset();
  cur_text.reset();
}

} // namespace Orbel::Glue
