#pragma once
// The colour engine's ICC profile: a counted object shared read-only by
// planes, pyramids and transforms. Holders compare profiles by identity
// (the same object), never by content.
//
// It holds the header fields and the tags, each tag's data in the form its
// signature calls for (see TagTypes.h): a QString, an sCIEXYZ, an sMatrix3,
// an sCIExyYTriple, a QDateTime, an sToneCurve, a cLUT or an sUnknownTag.

#include "cmm/CIE.h"
#include "cmm/Matrix3.h"
#include "worker/RefCounted.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <map>

class QDataStream;

namespace Orbel::CMM {

struct sToneCurve;
class cLUT;

// Three chromaticities, x, y and Y of the first, second and third colorant.
using sCIExyYTriple = std::array<sCIExyY, 3>;

class cProfile : public RefCounted<MultiThreadedLocks>
{
public:
  using ptr_t = Orbel::ptr_t<cProfile>;
  // Ordered by the signature as an unsigned number; the profile owns the data.
  using TagMap = std::map<uint32_t, void*>;

  // A new profile: RGB, D50 media white, created now, no tags.
  cProfile();
  ~cProfile() override;
  cProfile(const cProfile&) = delete;
  cProfile& operator=(const cProfile&) = delete;

  // Header fields; signatures are big-endian four-character codes
  // ('RGB ', 'GRAY', 'CMYK', 'Lab ', ...).
  uint32_t deviceClass;
  uint32_t colorSpace;
  uint32_t pcs;
  uint32_t renderingIntent;
  sCIEXYZ illuminant;
  sCIEXYZ mediaWhitePoint;
  sCIEXYZ mediaBlackPoint;
  uint32_t version;
  uint32_t headerFlags;
  uint32_t attributes;
  uint32_t cmmType;
  uint32_t platform;
  uint32_t manufacturer;
  uint32_t model;
  uint32_t creator;
  QDateTime created;
  std::array<uint8_t, 16> profileId;
  TagMap tags;

  bool isVersion4() const { return version >= 0x04000000u; }

  // A file path or a Qt resource path.
  bool LoadFromFile(const QString& name);
  // Reads from a copy of the bytes; the caller keeps its block.
  bool LoadFromMemory(const void* data, qint64 length);
  // The reader behind both: a big-endian stream at the profile's start on a
  // seekable device; `name` only goes into messages. On failure the fields
  // and tags read so far stay, and the profile is not to be used.
  bool ReadProfile(QDataStream& stream, const QString& name);

  // Takes ownership of `data` (of the kind the signature calls for),
  // releasing what the signature held before. Unless `noUpdate`, a "wtpt",
  // "bkpt" or "chad" refreshes the media white and black points.
  void SetTag(uint32_t signature, void* data, bool noUpdate = false);
  // Typed setters: copy their argument into the tag's data object.
  void SetTextTag(uint32_t signature, const QString& text);
  void SetXYZTag(uint32_t signature, const sCIEXYZ& xyz);
  void SetCurveTag(uint32_t signature, const sToneCurve& curve);
  void SetLUTTag(uint32_t signature, const cLUT& lut);
  void SetChromaticityTag(uint32_t signature, const sCIExyY chromaticities[3]);

  // Typed lookups: null when the tag is absent or the signature holds
  // another kind of data.
  const QString* TextTag(uint32_t signature) const;
  const sCIEXYZ* XYZTag(uint32_t signature) const;
  const sMatrix3* MatrixTag(uint32_t signature) const;
  const sCIExyYTriple* ChromaticityTag(uint32_t signature) const;
  const QDateTime* DateTimeTag(uint32_t signature) const;
  const sToneCurve* CurveTag(uint32_t signature) const;
  const cLUT* LUTTag(uint32_t signature) const;
  bool HasTag(uint32_t signature) const { return tags.count(signature) != 0; }

  // "wtpt", "bkpt", "chad", or any other value for all of them.
  void UpdateWhitePoints(uint32_t signature);
  // The profile's adaptation to its illuminant, 3 x 3 row-major: the "chad"
  // tag, else Bradford from the media white to the illuminant for displays
  // (or with header flag bit 0), else the identity. Always true.
  bool ChromaticAdaptation(sMatrix3& matrix) const;

private:
  void* FindTag(uint32_t signature, int kind) const;
  void* TagForSetter(uint32_t signature, int kind, const char* setter);
};

// Whether the profile carries the colorant and curve tags of a matrix-shaper
// profile (RGB: the three XYZ and TRC tags; Gray: "kTRC").
bool HasMatrixShaperTags(const cProfile& profile);

} // namespace Orbel::CMM
