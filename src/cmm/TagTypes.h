#pragma once
// ICC tag types: which form a tag's data takes in memory (chosen by the tag
// signature alone), the handler that reads and releases it, and the readers
// of the non-LUT tag types. Readers that meet bad data set the stream status
// to ReadCorruptData, log a critical message on "lib.cmm" and return null.

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

class QDataStream;

namespace Orbel::CMM {

class cProfile;
struct sToneCurve;

// The form of a tag's data.
enum class TagKind {
  LUT,          // cLUT
  Curve,        // sToneCurve
  XYZ,          // sCIEXYZ
  Matrix,       // sMatrix3 ("chad")
  Chromaticity, // sCIExyYTriple ("chrm")
  DateTime,     // QDateTime ("calt")
  Text,         // QString
  Unknown,      // sUnknownTag
};

TagKind TagKindOf(uint32_t signature);

// What a tag reader is given besides the tag's size.
struct TagIOContext
{
  const cProfile& profile; // version, colour space and PCS steer some readers
  QDataStream& stream;     // big-endian, at the tag's first byte
  uint32_t signature;      // the tag signature
  quint32 offset;          // the tag's offset from the profile's start
};

struct TagHandler
{
  void (*Release)(void* data);
  void* (*Read)(const TagIOContext& context, quint32 size);
};

const TagHandler& TagHandlerFor(uint32_t signature);

enum class TagOperation { Release, Read };
// Runs the operation of the signature's handler. Release: `argument` is the
// data, the result null. Read: `argument` is a TagIOContext, the result the
// new data or null.
void* DispatchTag(uint32_t signature, TagOperation operation, void* argument, quint32 size);

inline void ReleaseTag(uint32_t signature, void* data) { TagHandlerFor(signature).Release(data); }
inline void* ReadTag(const TagIOContext& context, quint32 size)
{
  return TagHandlerFor(context.signature).Read(context, size);
}

// The raw bytes of a tag the engine does not interpret, in one allocation.
struct sUnknownTag
{
  static constexpr uint32_t kMarker = 0x5A5AECEC;

  uint32_t marker;
  uint64_t size; // bytes held

  uint8_t* bytes() { return reinterpret_cast<uint8_t*>(this + 1); }
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(this + 1); }

  // Room for `size` bytes (a size of 0 is a broken invariant).
  static sUnknownTag* create(uint64_t size);
  static void destroy(sUnknownTag* block);
};

// --- helpers shared with the LUT reader ---------------------------------

// Forces the status to ReadCorruptData (QDataStream keeps its first status
// otherwise).
void SetStreamCorrupt(QDataStream& stream);
// A signed 15.16 number as a float.
float ReadS15Fixed16(QDataStream& stream);
// The 8-byte base of every tag: the type signature and 4 reserved bytes.
// A type of 0 is refused ("Bad icTagBase").
bool ReadTagBase(QDataStream& stream, uint32_t& type);
// A whole "curv" or "para" tag, base included, into `curve`.
bool ReadCurve(QDataStream& stream, sToneCurve& curve);

// Multiplies by 0.1 while all three exceed 2.0: values stored in percent.
void RescueIlluminant(float& x, float& y, float& z);

} // namespace Orbel::CMM
