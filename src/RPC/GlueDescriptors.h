#pragma once
// Scripting parameters. The host hands a filter its last parameters through
// a read descriptor and takes the new ones through a write descriptor. Both
// sides live here as property trees: the whole read list is fetched from the
// master once, as INFO text, when the filter opens it, and what the filter
// writes is collected and sent to the master after Start. The descriptor
// procedures themselves therefore cost no message each.

#include "RPC/PITypes.h"

#include <cstdint>
#include <string>

using PIDescriptorHandle = char**; // the host's handle of a descriptor
using PIReadDescriptor = struct PIReadDescriptorOpaque*;
using PIWriteDescriptor = struct PIWriteDescriptorOpaque*;

// Slots of the descriptor procedures the worker does not provide: calling
// one ends the process, whatever arguments it was given.
using DescriptorNotImplementedProc = std::int16_t (*)();

struct ReadDescriptorProcs
{
  std::int16_t readDescriptorProcsVersion;
  std::int16_t numReadDescriptorProcs;
  PIReadDescriptor (*openReadDescriptorProc)(PIDescriptorHandle descriptor, const DescriptorKeyID* keys);
  std::int16_t (*closeReadDescriptorProc)(PIReadDescriptor descriptor);
  unsigned char (*getKeyProc)(PIReadDescriptor descriptor, DescriptorKeyID* key, DescType* type,
                              std::int32_t* flags);
  std::int16_t (*getIntegerProc)(PIReadDescriptor descriptor, std::int32_t* value);
  std::int16_t (*getFloatProc)(PIReadDescriptor descriptor, double* value);
  DescriptorNotImplementedProc getUnitFloatProc;
  std::int16_t (*getBooleanProc)(PIReadDescriptor descriptor, unsigned char* value);
  std::int16_t (*getTextProc)(PIReadDescriptor descriptor, char*** text);
  DescriptorNotImplementedProc getAliasProc;
  DescriptorNotImplementedProc getClassProc;
  DescriptorNotImplementedProc getSimpleReferenceProc;
  DescriptorNotImplementedProc getObjectProc;
  DescriptorNotImplementedProc getCountProc;
  std::int16_t (*getEnumeratedProc)(PIReadDescriptor descriptor, std::int32_t* value);
  std::int16_t (*getStringProc)(PIReadDescriptor descriptor, unsigned char (*value)[256]);
  std::int16_t (*getPinnedIntegerProc)(PIReadDescriptor descriptor, std::int32_t low, std::int32_t high,
                                       std::int32_t* value);
  std::int16_t (*getPinnedFloatProc)(PIReadDescriptor descriptor, const double* low, const double* high,
                                     double* value);
  DescriptorNotImplementedProc getPinnedUnitFloatProc;
};

struct WriteDescriptorProcs
{
  std::int16_t writeDescriptorProcsVersion;
  std::int16_t numWriteDescriptorProcs;
  PIWriteDescriptor (*openWriteDescriptorProc)();
  std::int16_t (*closeWriteDescriptorProc)(PIWriteDescriptor descriptor, PIDescriptorHandle* written);
  std::int16_t (*putIntegerProc)(PIWriteDescriptor descriptor, DescriptorKeyID key, std::int32_t value);
  std::int16_t (*putFloatProc)(PIWriteDescriptor descriptor, DescriptorKeyID key, const double* value);
  DescriptorNotImplementedProc putUnitFloatProc;
  std::int16_t (*putBooleanProc)(PIWriteDescriptor descriptor, DescriptorKeyID key, unsigned char value);
  std::int16_t (*putTextProc)(PIWriteDescriptor descriptor, DescriptorKeyID key, char** text);
  DescriptorNotImplementedProc putAliasProc;
  std::int16_t (*putEnumeratedProc)(PIWriteDescriptor descriptor, DescriptorKeyID key, DescType type,
                                    std::int32_t value);
  DescriptorNotImplementedProc putClassProc;
  DescriptorNotImplementedProc putSimpleReferenceProc;
  DescriptorNotImplementedProc putObjectProc;
  DescriptorNotImplementedProc putCountProc;
  std::int16_t (*putStringProc)(PIWriteDescriptor descriptor, DescriptorKeyID key, const unsigned char* value);
  DescriptorNotImplementedProc putScopedClassProc;
  DescriptorNotImplementedProc putScopedObjectProc;
};

static_assert(sizeof(ReadDescriptorProcs) == 8 + 18 * sizeof(void*), "version, count and 18 procedures");
static_assert(sizeof(WriteDescriptorProcs) == 8 + 16 * sizeof(void*), "version, count and 16 procedures");

namespace Orbel::Glue {

// Value types of a parameter, as four-character codes.
constexpr DescType typeInteger = 0x6C6F6E67;    // 'long'
constexpr DescType typeFloat = 0x646F7562;      // 'doub'
constexpr DescType typeBoolean = 0x626F6F6C;    // 'bool'
constexpr DescType typeEnumerated = 0x656E756D; // 'enum'
constexpr DescType typeText = 0x54455854;       // 'TEXT'

// A four-character code as text, most significant byte first; a code with a
// byte outside 0x20..0x7F as "0x%08X".
std::string string_from_code(std::uint32_t code);
// The reverse: exactly four characters are a code; otherwise "0x" and a
// hexadecimal number; anything else is 0 (and logged).
std::uint32_t code_from_string(const std::string& text);

ReadDescriptorProcs* readDescriptorSuite();
WriteDescriptorProcs* writeDescriptorSuite();

// Whether the filter opened a write descriptor since the last release.
bool glueParametersWritten();
// Fetches the host's parameter list into the read tree; false when the text
// could not be parsed (the tree is then empty).
bool read_parameters_from_host();
// Sends the written tree to the master after Start; false when it could not
// be serialised (nothing is sent then).
bool write_parameters_to_host();
// Forgets both trees, the read walk and the current text.
void glueReleaseParameters();

} // namespace Orbel::Glue
