#include "cmm/TagTypes.h"

#include "cmm/CmmLog.h"
#include "cmm/ColorSpace.h"
#include "cmm/LutTags.h"
#include "cmm/Matrix3.h"
#include "cmm/ToneCurve.h"
#include "cmm/cProfile.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace Orbel::CMM {

namespace {

constexpr uint32_t SigTag(const char (&text)[5]) { return IccSignature(text); }

// The largest mluc string read, in bytes.
constexpr quint32 kMaxMlucBytes = 20480;

qint64 BytesLeft(QDataStream& stream)
{
  const QIODevice* device = stream.device();
  if (!device)
    return 0;
  return std::max<qint64>(0, device->bytesAvailable());
}

// Reads up to `count` bytes, but never allocates more than the device still
// holds: a size field of a broken profile must not decide how much memory we
// take. Fewer bytes than asked leave the status ReadPastEnd.
QByteArray ReadBytes(QDataStream& stream, quint64 count)
{
  const quint64 available = static_cast<quint64>(BytesLeft(stream));
  const quint64 take = std::min<quint64>({count, available, quint64(std::numeric_limits<int>::max() - 64)});
  QByteArray bytes(static_cast<int>(take), Qt::Uninitialized);
  const int got = take ? stream.readRawData(bytes.data(), static_cast<int>(take)) : 0;
  bytes.resize(std::max(got, 0));
  if (static_cast<quint64>(bytes.size()) < count)
    stream.setStatus(QDataStream::ReadPastEnd);
  return bytes;
}

// Bytes up to the first zero, as UTF-8.
QString TextUpToZero(const QByteArray& bytes)
{
  const char* data = bytes.constData();
  const void* zero = std::memchr(data, 0, static_cast<size_t>(bytes.size()));
  const int length = zero ? int(static_cast<const char*>(zero) - data) : bytes.size();
  return QString::fromUtf8(data, length);
}

bool Ok(const QDataStream& stream) { return stream.status() == QDataStream::Ok; }

void* BadType(QDataStream& stream, uint32_t type)
{
  SetStreamCorrupt(stream);
  qCCritical(cmmLog(), "Bad tag signature %x found\n", type);
  return nullptr;
}

void* Corrupt(QDataStream& stream, const char* message)
{
  SetStreamCorrupt(stream);
  qCCritical(cmmLog(), "%s", message);
  return nullptr;
}

// --- text ----------------------------------------------------------------

QString ReadMultiLocalized(const TagIOContext& context)
{
  QDataStream& s = context.stream;
  quint32 count = 0, recordSize = 0;
  s >> count >> recordSize;
  if (!Ok(s) || recordSize != 12)
    return {};

  bool haveUsable = false;
  quint32 chosenLength = 0, chosenOffset = 0;
  // The stream's status bounds the loop: a huge count in a short tag stops
  // at the data's end.
  for (quint32 i = 0; i < count; ++i) {
    quint16 language = 0, country = 0;
    quint32 length = 0, offset = 0;
    s >> language >> country >> length >> offset;
    if (!Ok(s))
      return {};
    // English wins; otherwise the first record that points anywhere.
    if (language == 0x656E /* en */ || !haveUsable) {
      chosenLength = length;
      chosenOffset = offset;
      if (offset != 0)
        haveUsable = true;
      if (country == 0x5553 /* US */)
        break;
    }
  }
  if (chosenOffset == 0 || chosenLength == 0)
    return {};

  // Offsets count from the tag's start. Seeking there directly (rather than
  // relative to the end of the record table) stays right when the search
  // stopped before the last record.
  QIODevice* device = s.device();
  const qint64 target = qint64(context.offset) + qint64(chosenOffset);
  if (!device || target > device->size() || !device->seek(target))
    return {};
  const QByteArray bytes = ReadBytes(s, std::min(chosenLength, kMaxMlucBytes));
  const int units = bytes.size() / 2;
  QString text(units, Qt::Uninitialized);
  const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
  for (int i = 0; i < units; ++i)
    text[i] = QChar(ushort((raw[2 * i] << 8) | raw[2 * i + 1]));
  return text;
}

void* ReadTextTag(const TagIOContext& context, quint32 size)
{
  QDataStream& s = context.stream;
  uint32_t type = 0;
  if (!ReadTagBase(s, type))
    return nullptr;

  switch (type) {
  case SigTag("text"):
  case SigTag("cprt"): {
    if (size == 8)
      return new QString;
    if (size < 8)
      return Corrupt(s, "Invalid plane text structure\n");
    const QByteArray bytes = ReadBytes(s, size - 8);
    if (!Ok(s))
      return Corrupt(s, "Invalid plane text structure\n");
    return new QString(TextUpToZero(bytes));
  }
  case SigTag("desc"): {
    quint32 count = 0;
    s >> count;
    if (!Ok(s) || size < 12 || count > size - 12)
      return Corrupt(s, "Invalid TextDescriptionType structure\n");
    if (count == 0)
      return new QString;
    const QByteArray bytes = ReadBytes(s, count);
    if (!Ok(s))
      return Corrupt(s, "Invalid TextDescriptionType structure\n");
    return new QString(TextUpToZero(bytes));
  }
  case SigTag("mluc"): {
    QString text = ReadMultiLocalized(context);
    // An unusable or cut-short mluc gives an empty text; the profile still
    // loads, so the next tag must not inherit a failed status.
    s.resetStatus();
    return new QString(std::move(text));
  }
  default:
    return BadType(s, type);
  }
}

// --- numbers ---------------------------------------------------------------

void* ReadXYZTag(const TagIOContext& context, quint32)
{
  QDataStream& s = context.stream;
  uint32_t type = 0;
  if (!ReadTagBase(s, type))
    return nullptr;
  if (type != SigTag("XYZ ") && type != 0x07C3B10Cu)
    return BadType(s, type);
  float x = ReadS15Fixed16(s);
  float y = ReadS15Fixed16(s);
  float z = ReadS15Fixed16(s);
  if (!Ok(s))
    return nullptr;
  RescueIlluminant(x, y, z);
  return new sCIEXYZ{x, y, z};
}

void* ReadAdaptationTag(const TagIOContext& context, quint32 size)
{
  QDataStream& s = context.stream;
  uint32_t type = 0;
  if (!ReadTagBase(s, type))
    return nullptr;
  if (type != SigTag("sf32"))
    return BadType(s, type);
  if (size < 44 || size > 55) {
    SetStreamCorrupt(s);
    qCCritical(cmmLog(), "Bad array size of %lu entries.\n", static_cast<unsigned long>(size / 12));
    return nullptr;
  }
  auto* matrix = new sMatrix3;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      (*matrix)[row][column] = ReadS15Fixed16(s);
  if (!Ok(s)) {
    delete matrix;
    return nullptr;
  }
  return matrix;
}

void* ReadChromaticityTag(const TagIOContext& context, quint32)
{
  QDataStream& s = context.stream;
  uint32_t type = 0;
  if (!ReadTagBase(s, type))
    return nullptr;
  if (type != SigTag("chrm"))
    return BadType(s, type);
  quint16 channels = 0, colorant = 0;
  s >> channels;
  if (!Ok(s))
    return nullptr;
  if (channels != 3) {
    SetStreamCorrupt(s);
    qCCritical(cmmLog(), "Bad channels count %d.\n", int(channels));
    return nullptr;
  }
  s >> colorant;
  sCIExyYTriple values;
  for (sCIExyY& c : values) {
    c.x = ReadS15Fixed16(s);
    c.y = ReadS15Fixed16(s);
    c.Y = 1.0f;
  }
  if (!Ok(s))
    return nullptr;
  return new sCIExyYTriple(values);
}

void* ReadDateTimeTag(const TagIOContext& context, quint32)
{
  QDataStream& s = context.stream;
  uint32_t type = 0;
  if (!ReadTagBase(s, type))
    return nullptr;
  if (type != SigTag("dtim"))
    return BadType(s, type);
  quint16 year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
  s >> year >> month >> day >> hours >> minutes >> seconds;
  if (!Ok(s))
    return nullptr;
  return new QDateTime(QDate(year, month, day), QTime(hours, minutes, seconds), Qt::LocalTime);
}

void* ReadCurveTag(const TagIOContext& context, quint32)
{
  auto* curve = new sToneCurve;
  if (!ReadCurve(context.stream, *curve)) {
    delete curve;
    return nullptr;
  }
  return curve;
}

void* ReadUnknownTag(const TagIOContext& context, quint32 size)
{
  if (size == 0)
    qFatal("create_sUnknownTag: Block size not defined\n");
  // Only what the data still holds is kept: the directory's size of a broken
  // profile may be anything up to 4 GiB.
  const quint64 held = std::min<quint64>(size, static_cast<quint64>(BytesLeft(context.stream)));
  if (held == 0) {
    context.stream.setStatus(QDataStream::ReadPastEnd);
    return nullptr;
  }
  sUnknownTag* block = sUnknownTag::create(held);
  const int got = context.stream.readRawData(reinterpret_cast<char*>(block->bytes()), static_cast<int>(held));
  if (got <= 0) {
    sUnknownTag::destroy(block);
    context.stream.setStatus(QDataStream::ReadPastEnd);
    return nullptr;
  }
  block->size = static_cast<uint64_t>(got);
  // A block cut short is still a success; its short read must not fail the
  // tags read after it.
  context.stream.resetStatus();
  return block;
}

// --- release -------------------------------------------------------------

void ReleaseText(void* data) { delete static_cast<QString*>(data); }
void ReleaseXYZ(void* data) { delete static_cast<sCIEXYZ*>(data); }
void ReleaseMatrix(void* data) { delete static_cast<sMatrix3*>(data); }
void ReleaseChromaticity(void* data) { delete static_cast<sCIExyYTriple*>(data); }
void ReleaseDateTime(void* data) { delete static_cast<QDateTime*>(data); }
void ReleaseCurve(void* data) { delete static_cast<sToneCurve*>(data); }
void ReleaseUnknown(void* data) { sUnknownTag::destroy(static_cast<sUnknownTag*>(data)); }

const TagHandler kHandlers[] = {
    {&ReleaseLUTTag, &ReadLUTTag},                      // LUT
    {&ReleaseCurve, &ReadCurveTag},                     // Curve
    {&ReleaseXYZ, &ReadXYZTag},                         // XYZ
    {&ReleaseMatrix, &ReadAdaptationTag},               // Matrix
    {&ReleaseChromaticity, &ReadChromaticityTag},       // Chromaticity
    {&ReleaseDateTime, &ReadDateTimeTag},               // DateTime
    {&ReleaseText, &ReadTextTag},                       // Text
    {&ReleaseUnknown, &ReadUnknownTag},                 // Unknown
};
static_assert(sizeof(kHandlers) / sizeof(kHandlers[0]) == size_t(TagKind::Unknown) + 1,
              "one handler per tag kind");

} // namespace

TagKind TagKindOf(uint32_t signature)
{
  switch (signature) {
  case SigTag("A2B0"): case SigTag("A2B1"): case SigTag("A2B2"):
  case SigTag("B2A0"): case SigTag("B2A1"): case SigTag("B2A2"):
  case SigTag("gamt"): case SigTag("pre0"): case SigTag("pre1"): case SigTag("pre2"):
    return TagKind::LUT;
  case SigTag("rTRC"): case SigTag("gTRC"): case SigTag("bTRC"): case SigTag("kTRC"):
    return TagKind::Curve;
  case SigTag("rXYZ"): case SigTag("gXYZ"): case SigTag("bXYZ"): case SigTag("wtpt"): case SigTag("bkpt"):
    return TagKind::XYZ;
  case SigTag("chad"):
    return TagKind::Matrix;
  case SigTag("chrm"):
    return TagKind::Chromaticity;
  case SigTag("calt"):
    return TagKind::DateTime;
  case SigTag("cprt"): case SigTag("desc"): case SigTag("dmdd"): case SigTag("dmnd"): case SigTag("vued"): case SigTag("targ"):
    return TagKind::Text;
  default:
    return TagKind::Unknown;
  }
}

const TagHandler& TagHandlerFor(uint32_t signature)
{
  return kHandlers[static_cast<size_t>(TagKindOf(signature))];
}

void* DispatchTag(uint32_t signature, TagOperation operation, void* argument, quint32 size)
{
  const TagHandler& handler = TagHandlerFor(signature);
  if (operation == TagOperation::Release) {
    handler.Release(argument);
    return nullptr;
  }
  return handler.Read(*static_cast<const TagIOContext*>(argument), size);
}

sUnknownTag* sUnknownTag::create(uint64_t size)
{
  if (size == 0)
    qFatal("create_sUnknownTag: Block size not defined\n");
  const size_t bytes = std::max<size_t>(24, sizeof(sUnknownTag) + size);
  void* memory = ::operator new(bytes);
  auto* block = new (memory) sUnknownTag;
  block->marker = kMarker;
  block->size = size;
  return block;
}

void sUnknownTag::destroy(sUnknownTag* block)
{
  if (!block)
    return;
  block->~sUnknownTag();
  ::operator delete(block);
}

void SetStreamCorrupt(QDataStream& stream)
{
  stream.resetStatus();
  stream.setStatus(QDataStream::ReadCorruptData);
}

float ReadS15Fixed16(QDataStream& stream)
{
  qint32 value = 0;
  stream >> value;
  return static_cast<float>(value) / 65536.0f;
}

bool ReadTagBase(QDataStream& stream, uint32_t& type)
{
  quint32 signature = 0, reserved = 0;
  stream >> signature >> reserved;
  type = signature;
  if (signature == 0) {
    SetStreamCorrupt(stream);
    qCCritical(cmmLog(), "Bad icTagBase\n");
    return false;
  }
  return true;
}

bool ReadCurve(QDataStream& stream, sToneCurve& curve)
{
  uint32_t type = 0;
  if (!ReadTagBase(stream, type))
    return false;

  switch (type) {
  case SigTag("curv"):
  case 0x9478EE00u: {
    quint32 count = 0;
    stream >> count;
    if (!Ok(stream))
      return false;
    if (count >= 65536) {
      SetStreamCorrupt(stream);
      qCCritical(cmmLog(), "Too large curve table: %d items.\n", int(count));
      return false;
    }
    if (count == 0) {
      curve = sToneCurve();
      curve.table = {0, 65535};
    } else if (count == 1) {
      quint16 gamma = 0;
      stream >> gamma;
      const float g = static_cast<float>(gamma) / 256.0f;
      curve = BuildParametricCurve(4096, 1, &g);
    } else {
      curve = sToneCurve();
      // Never more entries than the data still holds (two bytes each).
      if (quint64(count) * 2 > quint64(BytesLeft(stream))) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
      }
      curve.table.resize(count);
      for (uint16_t& entry : curve.table)
        stream >> entry;
    }
    curve.crc = CurveChecksum(curve);
    break;
  }
  case SigTag("para"): {
    quint16 function = 0, reserved = 0;
    stream >> function;
    if (!Ok(stream))
      return false;
    if (function >= 5) {
      SetStreamCorrupt(stream);
      qCCritical(cmmLog(), "Unknown parametric curve type '%d' found.\n", int(function));
      return false;
    }
    stream >> reserved;
    static const int kParameterCount[5] = {1, 3, 4, 5, 7};
    float params[10] = {};
    for (int i = 0; i < kParameterCount[function]; ++i)
      params[i] = ReadS15Fixed16(stream);
    if (!Ok(stream))
      return false;
    curve = BuildParametricCurve(4096, function + 1, params);
    break;
  }
  default:
    BadType(stream, type);
    return false;
  }
  return Ok(stream);
}

void RescueIlluminant(float& x, float& y, float& z)
{
  while (x > 2.0f && y > 2.0f && z > 2.0f) {
    x *= 0.1f;
    y *= 0.1f;
    z *= 0.1f;
  }
}

} // namespace Orbel::CMM
