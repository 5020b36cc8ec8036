#include "cmm/cProfile.h"

#include "cmm/ChromaticAdaptation.h"
#include "cmm/CmmLog.h"
#include "cmm/ColorSpace.h"
#include "cmm/TagTypes.h"
#include "cmm/ToneCurve.h"
#include "cmm/cLUT.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace Orbel::CMM {

namespace {

constexpr uint32_t SigProfile(const char (&text)[5]) { return IccSignature(text); }

constexpr quint32 kHeaderSize = 128;

struct sTagEntry
{
  quint32 signature = 0;
  quint32 offset = 0;
  quint32 size = 0;
};

void LogInvalidHeader(const QString& name)
{
  qCCritical(cmmLog()).noquote().nospace() << "Invalid '" << name << "' profile header\n";
}

void LogCorruptedStructure(const QString& name)
{
  qCCritical(cmmLog()).noquote().nospace() << "Corrupted '" << name << "' profile structure\n";
}

float FromS15Fixed16(quint32 bits)
{
  return static_cast<float>(static_cast<qint32>(bits)) / 65536.0f;
}

} // namespace

cProfile::cProfile()
  : deviceClass(0xFFFFFFFFu)
  , colorSpace(SigProfile("RGB "))
  , pcs(SigProfile("XYZ "))
  , renderingIntent(0)
  , illuminant(kD50White)
  , mediaWhitePoint(kD50White)
  , mediaBlackPoint{0.0f, 0.0f, 0.0f}
  , version(0x02300000u)
  , headerFlags(0)
  , attributes(0)
  , cmmType(SigProfile("ORBL"))
  , platform(SigProfile("APPL"))
  , manufacturer(SigProfile("ORBL"))
  , model(0)
  , creator(SigProfile("ORBL"))
  , created(QDateTime::currentDateTime())
  , profileId{}
{
}

cProfile::~cProfile()
{
  for (const auto& [signature, data] : tags)
    ReleaseTag(signature, data);
}

bool cProfile::LoadFromFile(const QString& name)
{
  // Only a regular file: a FIFO would block the reader, and callers read
  // under the colour engine's mutex.
  QFile file;
  QString error;
  if (!Platform::openRegularFile(file, name, QIODevice::ReadOnly, &error)) {
    qCCritical(cmmLog(), "%s", qUtf8Printable(QString("Failed to open file %1: %2\n").arg(name, error)));
    return false;
  }
  QDataStream stream(&file);
  stream.setByteOrder(QDataStream::BigEndian);
  const bool result = ReadProfile(stream, name);
  file.close();
  return result;
}

bool cProfile::LoadFromMemory(const void* data, qint64 length)
{
  // A block we cannot copy reads as an empty one, which fails in the header.
  QByteArray bytes;
  if (data && length > 0 && length <= std::numeric_limits<int>::max())
    bytes = QByteArray(static_cast<const char*>(data), static_cast<int>(length));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  QDataStream stream(&buffer);
  stream.setByteOrder(QDataStream::BigEndian);
  const bool result = ReadProfile(stream, QStringLiteral("MemoryBlock"));
  buffer.close();
  return result;
}

bool cProfile::ReadProfile(QDataStream& stream, const QString& name)
{
  // Header.
  quint32 size = 0, cmm = 0, headerVersion = 0, headerClass = 0, space = 0, connection = 0;
  quint16 date[6] = {};
  quint32 magic = 0, headerPlatform = 0;
  quint32 words[10] = {};
  char raw[44];
  stream >> size >> cmm >> headerVersion >> headerClass >> space >> connection;
  for (quint16& field : date)
    stream >> field;
  stream >> magic >> headerPlatform;
  for (quint32& word : words)
    stream >> word;
  if (stream.readRawData(raw, sizeof raw) != int(sizeof raw))
    stream.setStatus(QDataStream::ReadPastEnd);
  if (stream.status() != QDataStream::Ok || magic != SigProfile("acsp")) {
    SetStreamCorrupt(stream);
    qCCritical(cmmLog(), "Corrupted profile header\n");
  }
  if (stream.status() != QDataStream::Ok || size < kHeaderSize) {
    SetStreamCorrupt(stream);
    LogInvalidHeader(name);
    return false;
  }

  cmmType = cmm;
  version = headerVersion;
  deviceClass = headerClass;
  colorSpace = space;
  pcs = connection;
  created = QDateTime(QDate(date[0], date[1], date[2]), QTime(date[3], date[4], date[5]), Qt::LocalTime);
  platform = headerPlatform;
  headerFlags = words[0];
  manufacturer = words[1];
  model = words[2];
  attributes = words[3]; // words[4], the second attribute word, is dropped
  renderingIntent = words[5];
  illuminant = {FromS15Fixed16(words[6]), FromS15Fixed16(words[7]), FromS15Fixed16(words[8])};
  RescueIlluminant(illuminant.X, illuminant.Y, illuminant.Z);
  creator = words[9];
  std::memcpy(profileId.data(), raw, profileId.size());

  const auto fail = [&]() {
    // A reader that reported its own error has logged it already.
    if (stream.status() != QDataStream::ReadCorruptData) {
      SetStreamCorrupt(stream);
      LogCorruptedStructure(name);
    }
    return false;
  };

  // Directory.
  qint32 count = 0;
  stream >> count;
  if (stream.status() != QDataStream::Ok || count <= 0
      || quint64(kHeaderSize) + 12 * quint64(count) > quint64(size))
    return fail();
  QIODevice* device = stream.device();
  // The declared size is only a claim: never reserve more entries than the
  // data can hold.
  if (12 * quint64(count) > quint64(std::max<qint64>(0, device->bytesAvailable())))
    return fail();
  std::vector<sTagEntry> entries(static_cast<size_t>(count));
  for (sTagEntry& entry : entries)
    stream >> entry.signature >> entry.offset >> entry.size;
  if (stream.status() != QDataStream::Ok)
    return fail();
  for (size_t i = 0; i < entries.size(); ++i) {
    const sTagEntry& entry = entries[i];
    if (entry.offset < kHeaderSize || entry.size == 0) {
      qCCritical(cmmLog(), "Invalid icTags%d[%p], offset: %d, size: %d\n", int(i + 1),
                 static_cast<const void*>(&entry), int(entry.offset), int(entry.size));
      return fail();
    }
  }

  // Uninterpreted tags are the only kind whose signatures are not a fixed
  // set, so a broken directory could point thousands of them at the same
  // large region and multiply the profile in memory. Real profiles hold far
  // less than this in them.
  const quint64 unknownBudget = 4 * quint64(std::max<qint64>(0, device->size())) + 65536;
  quint64 unknownBytes = 0;

  // Tags. A tag the data cannot reach ends the directory: what came before
  // stays and the profile is usable.
  for (const sTagEntry& entry : entries) {
    if (qint64(entry.offset) > device->size() || !device->seek(entry.offset))
      break;
    const TagIOContext context{*this, stream, entry.signature, entry.offset};
    void* data = ReadTag(context, entry.size);
    if (!data)
      return fail();
    if (TagKindOf(entry.signature) == TagKind::Unknown) {
      unknownBytes += static_cast<const sUnknownTag*>(data)->size;
      if (unknownBytes > unknownBudget) {
        ReleaseTag(entry.signature, data);
        return fail();
      }
    }
    SetTag(entry.signature, data, true);
  }

  UpdateWhitePoints(0);
  return true;
}

void cProfile::SetTag(uint32_t signature, void* data, bool noUpdate)
{
  auto it = tags.find(signature);
  if (it != tags.end()) {
    if (it->second != data)
      ReleaseTag(signature, it->second);
    it->second = data;
  } else {
    tags.emplace(signature, data);
  }
  if (!noUpdate && (signature == SigProfile("wtpt") || signature == SigProfile("bkpt") || signature == SigProfile("chad")))
    UpdateWhitePoints(signature);
}

void* cProfile::FindTag(uint32_t signature, int kind) const
{
  if (TagKindOf(signature) != static_cast<TagKind>(kind))
    return nullptr;
  const auto it = tags.find(signature);
  return it == tags.end() ? nullptr : it->second;
}

void* cProfile::TagForSetter(uint32_t signature, int kind, const char* setter)
{
  // Data of the wrong kind under a signature would later be released as
  // another type.
  if (TagKindOf(signature) != static_cast<TagKind>(kind))
    qFatal("%s: tag %08x does not hold this kind of data", setter, signature);
  const auto it = tags.find(signature);
  return it == tags.end() ? nullptr : it->second;
}

void cProfile::SetTextTag(uint32_t signature, const QString& text)
{
  if (auto* existing = static_cast<QString*>(TagForSetter(signature, int(TagKind::Text), "SetTextTag")))
    *existing = text;
  else
    tags.emplace(signature, new QString(text));
}

void cProfile::SetXYZTag(uint32_t signature, const sCIEXYZ& xyz)
{
  if (auto* existing = static_cast<sCIEXYZ*>(TagForSetter(signature, int(TagKind::XYZ), "SetXYZTag")))
    *existing = xyz;
  else
    tags.emplace(signature, new sCIEXYZ(xyz));
  if (signature == SigProfile("wtpt") || signature == SigProfile("bkpt"))
    UpdateWhitePoints(signature);
}

void cProfile::SetCurveTag(uint32_t signature, const sToneCurve& curve)
{
  if (auto* existing = static_cast<sToneCurve*>(TagForSetter(signature, int(TagKind::Curve), "SetCurveTag")))
    *existing = curve;
  else
    tags.emplace(signature, new sToneCurve(curve));
}

void cProfile::SetLUTTag(uint32_t signature, const cLUT& lut)
{
  if (auto* existing = static_cast<cLUT*>(TagForSetter(signature, int(TagKind::LUT), "SetLUTTag"))) {
    // Copied before the swap, so that a LUT set from the tag's own data
    // survives; the old contents go with the copy.
    cLUT copy(lut);
    existing->swap(copy);
  } else {
    tags.emplace(signature, new cLUT(lut));
  }
}

void cProfile::SetChromaticityTag(uint32_t signature, const sCIExyY chromaticities[3])
{
  const sCIExyYTriple values{chromaticities[0], chromaticities[1], chromaticities[2]};
  if (auto* existing =
          static_cast<sCIExyYTriple*>(TagForSetter(signature, int(TagKind::Chromaticity), "SetChromaticityTag")))
    *existing = values;
  else
    tags.emplace(signature, new sCIExyYTriple(values));
}

const QString* cProfile::TextTag(uint32_t signature) const
{
  return static_cast<const QString*>(FindTag(signature, int(TagKind::Text)));
}

const sCIEXYZ* cProfile::XYZTag(uint32_t signature) const
{
  return static_cast<const sCIEXYZ*>(FindTag(signature, int(TagKind::XYZ)));
}

const sMatrix3* cProfile::MatrixTag(uint32_t signature) const
{
  return static_cast<const sMatrix3*>(FindTag(signature, int(TagKind::Matrix)));
}

const sCIExyYTriple* cProfile::ChromaticityTag(uint32_t signature) const
{
  return static_cast<const sCIExyYTriple*>(FindTag(signature, int(TagKind::Chromaticity)));
}

const QDateTime* cProfile::DateTimeTag(uint32_t signature) const
{
  return static_cast<const QDateTime*>(FindTag(signature, int(TagKind::DateTime)));
}

const sToneCurve* cProfile::CurveTag(uint32_t signature) const
{
  return static_cast<const sToneCurve*>(FindTag(signature, int(TagKind::Curve)));
}

const cLUT* cProfile::LUTTag(uint32_t signature) const
{
  return static_cast<const cLUT*>(FindTag(signature, int(TagKind::LUT)));
}

void cProfile::UpdateWhitePoints(uint32_t signature)
{
  const auto takeWhite = [this]() {
    const sCIEXYZ* white = XYZTag(SigProfile("wtpt"));
    mediaWhitePoint = white ? *white : kD50White;
  };
  const auto takeBlack = [this]() {
    const sCIEXYZ* black = XYZTag(SigProfile("bkpt"));
    mediaBlackPoint = black ? *black : sCIEXYZ{0.0f, 0.0f, 0.0f};
  };

  if (!isVersion4()) {
    if (signature == SigProfile("wtpt")) {
      takeWhite();
    } else if (signature == SigProfile("bkpt")) {
      takeBlack();
    } else if (signature != SigProfile("chad")) {
      takeWhite();
      takeBlack();
    }
    return;
  }

  // Version 4 stores both points adapted to D50; undo the adaptation.
  takeWhite();
  takeBlack();
  sMatrix3 adaptation, inverse;
  ChromaticAdaptation(adaptation);
  if (InvertMatrix3(adaptation, inverse)) {
    mediaWhitePoint = MultiplyMatrix3(inverse, mediaWhitePoint);
    mediaBlackPoint = MultiplyMatrix3(inverse, mediaBlackPoint);
  }
}

bool cProfile::ChromaticAdaptation(sMatrix3& matrix) const
{
  if (const sMatrix3* chad = MatrixTag(SigProfile("chad"))) {
    matrix = *chad;
  } else if (deviceClass == SigProfile("mntr") || (headerFlags & 1u) != 0) {
    if (!ChromaticAdaptationMatrix(matrix, mediaWhitePoint, illuminant))
      matrix = sMatrix3::identity();
  } else {
    matrix = sMatrix3::identity();
  }
  return true;
}

bool HasMatrixShaperTags(const cProfile& profile)
{
  if (profile.colorSpace == SigProfile("RGB ")) {
    for (uint32_t signature : {SigProfile("rXYZ"), SigProfile("gXYZ"), SigProfile("bXYZ"), SigProfile("rTRC"), SigProfile("gTRC"), SigProfile("bTRC")}) {
      if (!profile.HasTag(signature))
        return false;
    }
    return true;
  }
  if (profile.colorSpace == SigProfile("GRAY"))
    return profile.HasTag(SigProfile("kTRC"));
  return false;
}

} // namespace Orbel::CMM
