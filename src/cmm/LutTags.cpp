// The ICC LUT tag types (lut8 "mft1", lut16 "mft2", lutAtoB "mAB ",
// lutBtoA "mBA ") read into a cLUT.
//
// The tags are outside input: every count that sizes an allocation or a read
// is checked against the bytes the directory gives the tag before anything
// is allocated, so a broken tag is refused instead of read past its end.

#include "cmm/LutTags.h"

#include "cmm/CmmLog.h"
#include "cmm/ColorSpace.h"
#include "cmm/TagTypes.h"
#include "cmm/cLUT.h"
#include "cmm/cProfile.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Orbel::CMM {

namespace {

constexpr uint32_t kTypeLut8 = IccSignature("mft1");
constexpr uint32_t kTypeLut16 = IccSignature("mft2");
constexpr uint32_t kTypeAtoB = IccSignature("mAB ");
constexpr uint32_t kTypeBtoA = IccSignature("mBA ");

bool Ok(const QDataStream& s)
{
  return s.status() == QDataStream::Ok;
}

bool Refuse(QDataStream& s, const char* message)
{
  SetStreamCorrupt(s);
  qCCritical(cmmLog(), "%s", message);
  return false;
}

// Bytes of a grid: values x bytesPerValue with values = outputs x points^inputs,
// or -1 when that exceeds what any tag can hold (4 GiB).
int64_t GridBytes(int points, int inputs, int outputs, int bytesPerValue)
{
  if (points == 0)
    return 0;
  constexpr int64_t kLimit = int64_t(1) << 32;
  int64_t bytes = int64_t(outputs) * bytesPerValue;
  for (int i = 0; i < inputs; ++i) {
    bytes *= points;
    if (bytes > kLimit)
      return -1;
  }
  return bytes;
}

// A table of e entries is linear when every entry lies within 3 of
// round(i x 65535 / (e - 1)). A single entry is a constant, never linear.
bool IsLinearTable(const std::vector<uint16_t>& table)
{
  const size_t e = table.size();
  if (e < 2)
    return false;
  const uint64_t d = e - 1;
  for (size_t i = 0; i < e; ++i) {
    const int64_t expected = int64_t((uint64_t(i) * 65535 * 2 + d) / (2 * d));
    if (std::abs(int64_t(table[i]) - expected) > 3)
      return false;
  }
  return true;
}

// n big-endian 16-bit values, or n bytes widened by 257.
bool ReadValues(QDataStream& s, uint16_t* values, size_t n, int bytesPerValue)
{
  constexpr size_t kChunk = 8192;
  uint8_t buffer[kChunk * 2];
  while (n > 0) {
    const size_t count = std::min(n, kChunk);
    const int bytes = int(count) * bytesPerValue;
    if (s.readRawData(reinterpret_cast<char*>(buffer), bytes) != bytes)
      return false;
    if (bytesPerValue == 2) {
      for (size_t i = 0; i < count; ++i)
        values[i] = uint16_t((buffer[2 * i] << 8) | buffer[2 * i + 1]);
    } else {
      for (size_t i = 0; i < count; ++i)
        values[i] = uint16_t(buffer[i] * 257);
    }
    values += count;
    n -= count;
  }
  return Ok(s);
}

// One table per channel; installed as the stage unless every table is
// linear. The test stops at the first table that is not.
bool ReadTables(QDataStream& s, cLUT& lut, int kind, int channels, size_t entries, int bytesPerValue)
{
  std::vector<sToneCurve> tables(static_cast<size_t>(channels));
  for (sToneCurve& t : tables) {
    t.table.resize(entries);
    if (!ReadValues(s, t.table.data(), entries, bytesPerValue))
      return false;
  }
  bool allLinear = true;
  for (const sToneCurve& t : tables) {
    if (!IsLinearTable(t.table)) {
      allLinear = false;
      break;
    }
  }
  if (!allLinear && channels > 0)
    return lut.SetCurves(kind, tables);
  return true;
}

void ReadMatrix(QDataStream& s, int32_t m[3][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      qint32 v = 0;
      s >> v;
      m[i][j] = v;
    }
}

// Tags that take the PCS to the device: an 8-bit Lab one is scaled at its
// input matrix instead of its grid.
constexpr uint32_t kPcsToDeviceTags[] = {
    IccSignature("B2A0"), IccSignature("B2A1"), IccSignature("B2A2"), IccSignature("gamt"),
    IccSignature("pre0"), IccSignature("pre1"), IccSignature("pre2"),
};
// The tags whose version 4 Lab is re-encoded, when read as lutAtoB and as
// lutBtoA.
constexpr uint32_t kAtoBLabTags[] = {
    IccSignature("A2B0"), IccSignature("A2B1"), IccSignature("A2B2"), IccSignature("pre0"),
    IccSignature("pre1"), IccSignature("pre2"), IccSignature("gamt"),
};
constexpr uint32_t kBtoALabTags[] = {
    IccSignature("B2A0"), IccSignature("B2A1"), IccSignature("B2A2"), IccSignature("pre0"),
    IccSignature("pre1"), IccSignature("pre2"), IccSignature("gamt"),
};

template <size_t N>
bool IsTagAmong(uint32_t signature, const uint32_t (&signatures)[N])
{
  return std::find(std::begin(signatures), std::end(signatures), signature) != std::end(signatures);
}

// The input matrix scaled by 257/256 (8-bit Lab reaches 100 at 0xFF00 of
// the 16-bit version 2 encoding, not at 0xFFFF); the diagonal 257/256
// without a matrix.
void ScaleMatrixForLab8(cLUT& lut)
{
  int32_t m[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const double base = (lut.flags & cLUT::HasMatrix) ? double(lut.matrix[i][j]) : (i == j ? 65536.0 : 0.0);
      m[i][j] = int32_t(std::lround(base * 1.00390625));
    }
  lut.SetMatrix(cLUT::InputMatrix, m);
}

// Widened 8-bit values v x 257 back to v x 256, the version 2 encoding.
void ClearGridLowBytes(cLUT& lut)
{
  for (uint16_t& v : lut.grid)
    v &= 0xFF00;
}

bool ReadLUT8(const TagIOContext& ctx, cLUT& lut, quint32 size)
{
  QDataStream& s = ctx.stream;
  quint8 inputs = 0, outputs = 0, points = 0, padding = 0;
  s >> inputs >> outputs >> points >> padding;
  int32_t m[3][3];
  ReadMatrix(s, m);
  if (!Ok(s))
    return false;
  const int nIn = std::min<int>(inputs, cLUT::kMaxChannels);
  const int nOut = std::min<int>(outputs, cLUT::kMaxChannels);
  const int p = std::min<int>(points, 100);

  const int64_t gridBytes = GridBytes(p, nIn, nOut, 1);
  if (gridBytes < 0 || 48 + 256 * int64_t(nIn + nOut) + gridBytes > int64_t(size))
    return Refuse(s, "LUT8 tables and grid exceed the tag\n");
  if (!lut.SetGrid(p, nIn, nOut))
    return Refuse(s, "Invalid LUT8 structure\n");

  if (!ReadTables(s, lut, cLUT::InputCurveSet, nIn, 256, 1))
    return false;
  if (!ReadValues(s, lut.grid.data(), lut.grid.size(), 1))
    return false;
  if (!ReadTables(s, lut, cLUT::OutputCurveSet, nOut, 256, 1))
    return false;
  if (nIn == 3)
    lut.SetMatrix(cLUT::InputMatrix, m);

  if (ctx.profile.pcs == IccSignature("Lab ")) {
    if (ctx.profile.colorSpace == IccSignature("Lab ")) {
      ScaleMatrixForLab8(lut);
      ClearGridLowBytes(lut);
    } else if (IsTagAmong(ctx.signature, kPcsToDeviceTags)) {
      ScaleMatrixForLab8(lut);
    } else {
      ClearGridLowBytes(lut);
    }
    // The grid is indexed by the 8-bit Lab encoding (a* and b* 0 at 128 of
    // 255), which the 257/256 scaling reaches exactly; the gray-axis
    // correction stays off. Choosing it by how close the Lab white comes to
    // the device white misfires on the usual grids of 2^k + 1 points: there
    // the corrected white lands on the node at a* = b* = -0.5, so every
    // colour was read half a unit towards green and blue.
  }
  return Ok(s);
}

bool ReadLUT16(const TagIOContext& ctx, cLUT& lut, quint32 size)
{
  QDataStream& s = ctx.stream;
  quint8 inputs = 0, outputs = 0, points = 0, padding = 0;
  s >> inputs >> outputs >> points >> padding;
  int32_t m[3][3];
  ReadMatrix(s, m);
  quint16 inputEntries = 0, outputEntries = 0;
  s >> inputEntries >> outputEntries;
  if (!Ok(s))
    return false;
  // The LUT holds 16 channels: a wider tag cannot be read by clamping
  // (its tables would be taken for the grid), so it is refused.
  if (inputs > cLUT::kMaxChannels || outputs > cLUT::kMaxChannels) {
    SetStreamCorrupt(s);
    qCCritical(cmmLog(), "LUT16 of %d inputs and %d outputs refused\n", int(inputs), int(outputs));
    return false;
  }
  const int64_t gridBytes = GridBytes(points, inputs, outputs, 2);
  if (gridBytes < 0
      || 52 + 2 * (int64_t(inputs) * inputEntries + int64_t(outputs) * outputEntries) + gridBytes > int64_t(size))
    return Refuse(s, "LUT16 tables and grid exceed the tag\n");
  if (!lut.SetGrid(points, inputs, outputs))
    return Refuse(s, "Invalid LUT16 structure\n");

  if (inputEntries != 0 && !ReadTables(s, lut, cLUT::InputCurveSet, inputs, inputEntries, 2))
    return false;
  if (!ReadValues(s, lut.grid.data(), lut.grid.size(), 2))
    return false;
  if (outputEntries != 0 && !ReadTables(s, lut, cLUT::OutputCurveSet, outputs, outputEntries, 2))
    return false;
  if (inputs == 3)
    lut.SetMatrix(cLUT::InputMatrix, m);
  return Ok(s);
}

// Where an element of an "mAB " or "mBA " tag starts, checked against the
// tag: false (with the status set and a message) when it lies outside.
bool ElementStart(const TagIOContext& ctx, quint32 size, quint32 offset, quint32 minimum)
{
  if (offset > size || size - offset < minimum) {
    SetStreamCorrupt(ctx.stream);
    qCCritical(cmmLog(), "LUT element at offset %u beyond the tag's %u bytes\n", offset, size);
    return false;
  }
  return true;
}

// A file accepts a seek past its end where a memory block refuses it: the
// end is checked first, so that both refuse alike.
bool SeekDevice(QIODevice* device, qint64 position)
{
  return device && position <= device->size() && device->seek(position);
}

bool SeekTo(const TagIOContext& ctx, quint32 offset)
{
  return SeekDevice(ctx.stream.device(), qint64(ctx.offset) + offset);
}

// Whether the stream still lies inside the tag.
bool InsideTag(const TagIOContext& ctx, quint32 size)
{
  const QIODevice* device = ctx.stream.device();
  return device && device->pos() <= qint64(ctx.offset) + qint64(size);
}

bool ReadCurveSet(const TagIOContext& ctx, cLUT& lut, quint32 size, quint32 offset, int kind)
{
  QDataStream& s = ctx.stream;
  if (!ElementStart(ctx, size, offset, 12))
    return false;
  if (!SeekTo(ctx, offset))
    return false;
  const int channels = (kind == cLUT::InputCurveSet || kind == cLUT::CurveSet3) ? lut.inputChannels
                                                                                : lut.outputChannels;
  std::vector<sToneCurve> curves(size_t(std::max(channels, 0)));
  size_t largest = 0;
  for (size_t i = 0; i < curves.size(); ++i) {
    if (!ReadCurve(s, curves[i]))
      return false;
    if (!InsideTag(ctx, size))
      return Refuse(s, "LUT curve set runs past the tag\n");
    // Each curve starts on a 4-byte boundary. Not after the last one: a
    // tag that ends the file unpadded would fail on the seek.
    QIODevice* device = s.device();
    const qint64 pos = device->pos();
    if (i + 1 < curves.size() && pos % 4 != 0 && !SeekDevice(device, (pos + 3) & ~qint64(3)))
      return false;
    largest = std::max(largest, curves[i].table.size());
  }
  if (curves.size() >= 2) {
    for (sToneCurve& curve : curves)
      if (curve.table.size() != largest)
        ResampleCurve(curve, uint32_t(largest));
  }
  if (!lut.SetCurves(kind, curves))
    return Refuse(s, "Invalid LUT curve set\n");
  return Ok(s);
}

bool ReadMatrixElement(const TagIOContext& ctx, cLUT& lut, quint32 size, quint32 offset, int kind)
{
  QDataStream& s = ctx.stream;
  if (!ElementStart(ctx, size, offset, 48))
    return false;
  if (!SeekTo(ctx, offset))
    return false;
  int32_t m[3][3];
  ReadMatrix(s, m);
  int32_t o[3];
  for (int32_t& v : o) {
    qint32 x = 0;
    s >> x;
    v = x;
  }
  if (!Ok(s))
    return false;
  lut.SetMatrix(kind, m, o);
  return true;
}

bool ReadCLUTBlock(const TagIOContext& ctx, cLUT& lut, quint32 size, quint32 offset)
{
  QDataStream& s = ctx.stream;
  if (!ElementStart(ctx, size, offset, 20))
    return false;
  if (!SeekTo(ctx, offset))
    return false;
  uint8_t header[20];
  if (s.readRawData(reinterpret_cast<char*>(header), 20) != 20)
    return Refuse(s, "Invalid CLUT structure\n");
  const int points = header[0];
  const int precision = header[16];
  if (precision != 1 && precision != 2) {
    SetStreamCorrupt(s);
    qCCritical(cmmLog(), "Unknow CLUT precission of %d", precision);
    return false;
  }
  const int64_t gridBytes = GridBytes(points, lut.inputChannels, lut.outputChannels, precision);
  if (gridBytes < 0 || gridBytes > int64_t(size) - int64_t(offset) - 20)
    return Refuse(s, "CLUT grid exceeds the tag\n");
  if (!lut.SetGrid(points, lut.inputChannels, lut.outputChannels))
    return Refuse(s, "Invalid CLUT structure\n");
  lut.gridPrecision = uint32_t(precision);
  return ReadValues(s, lut.grid.data(), lut.grid.size(), precision);
}

struct ElementOffsets
{
  quint32 bCurves, matrix, mCurves, clut, aCurves;
};

// The common header of "mAB " and "mBA ": the channel counts and the five
// element offsets.
bool ReadAToBHeader(const TagIOContext& ctx, cLUT& lut, ElementOffsets& offsets)
{
  QDataStream& s = ctx.stream;
  quint8 inputs = 0, outputs = 0, pad1 = 0, pad2 = 0;
  s >> inputs >> outputs >> pad1 >> pad2;
  s >> offsets.bCurves >> offsets.matrix >> offsets.mCurves >> offsets.clut >> offsets.aCurves;
  if (!Ok(s))
    return false;
  // Wider than the LUT: every element would be read with the wrong counts.
  if (inputs > cLUT::kMaxChannels || outputs > cLUT::kMaxChannels) {
    SetStreamCorrupt(s);
    qCCritical(cmmLog(), "LUT of %d inputs and %d outputs refused\n", int(inputs), int(outputs));
    return false;
  }
  return lut.SetGrid(0, inputs, outputs);
}

template <size_t N>
bool IsVersion4LabTag(const TagIOContext& ctx, const uint32_t (&tags)[N])
{
  return ctx.profile.pcs == IccSignature("Lab ") && ctx.profile.isVersion4() && IsTagAmong(ctx.signature, tags);
}

bool ReadLutAtoB(const TagIOContext& ctx, cLUT& lut, quint32 size)
{
  ElementOffsets e{};
  if (!ReadAToBHeader(ctx, lut, e))
    return false;
  if (e.bCurves && !ReadCurveSet(ctx, lut, size, e.bCurves, cLUT::OutputCurveSet))
    return false;
  if (e.matrix && !ReadMatrixElement(ctx, lut, size, e.matrix, cLUT::Matrix4))
    return false;
  if (e.mCurves && !ReadCurveSet(ctx, lut, size, e.mCurves, cLUT::CurveSet4))
    return false;
  if (e.clut && !ReadCLUTBlock(ctx, lut, size, e.clut))
    return false;
  if (e.aCurves && !ReadCurveSet(ctx, lut, size, e.aCurves, cLUT::InputCurveSet))
    return false;
  if (IsVersion4LabTag(ctx, kAtoBLabTags)) {
    lut.flags |= cLUT::OutputV4ToV2;
    // The device side is re-encoded only when it is Lab as well.
    if (ctx.profile.colorSpace == IccSignature("Lab "))
      lut.flags |= cLUT::InputV2ToV4;
  }
  return true;
}

bool ReadLutBtoA(const TagIOContext& ctx, cLUT& lut, quint32 size)
{
  ElementOffsets e{};
  if (!ReadAToBHeader(ctx, lut, e))
    return false;
  if (e.bCurves && !ReadCurveSet(ctx, lut, size, e.bCurves, cLUT::InputCurveSet))
    return false;
  if (e.matrix && !ReadMatrixElement(ctx, lut, size, e.matrix, cLUT::Matrix3))
    return false;
  if (e.mCurves && !ReadCurveSet(ctx, lut, size, e.mCurves, cLUT::CurveSet3))
    return false;
  if (e.clut && !ReadCLUTBlock(ctx, lut, size, e.clut))
    return false;
  if (e.aCurves && !ReadCurveSet(ctx, lut, size, e.aCurves, cLUT::OutputCurveSet))
    return false;
  if (IsVersion4LabTag(ctx, kBtoALabTags)) {
    lut.flags |= cLUT::InputV2ToV4;
    // Device values are not Lab: scaling them by 256/257 would keep every
    // output from reaching full scale.
    if (ctx.profile.colorSpace == IccSignature("Lab "))
      lut.flags |= cLUT::OutputV4ToV2;
  }
  return true;
}

// The tag base, then the reader of the type.
bool ReadLUT(const TagIOContext& context, cLUT& lut, quint32 size)
{
  uint32_t type = 0;
  if (!ReadTagBase(context.stream, type))
    return false;
  lut.tagType = type;
  switch (type) {
  case kTypeAtoB: return ReadLutAtoB(context, lut, size);
  case kTypeBtoA: return ReadLutBtoA(context, lut, size);
  case kTypeLut8: return ReadLUT8(context, lut, size);
  case kTypeLut16: return ReadLUT16(context, lut, size);
  default:
    SetStreamCorrupt(context.stream);
    qCCritical(cmmLog(), "Bad tag signature %x found\n", type);
    return false;
  }
}

} // namespace

void* ReadLUTTag(const TagIOContext& context, quint32 size)
{
  auto lut = std::make_unique<cLUT>();
  if (!ReadLUT(context, *lut, size)) {
    // A plain short read carries no message of its own.
    if (context.stream.status() == QDataStream::ReadPastEnd) {
      SetStreamCorrupt(context.stream);
      qCCritical(cmmLog(), "LUT tag %x cut short\n", context.signature);
    }
    return nullptr;
  }
  lut->PrepareEvaluation();
  return lut.release();
}

void ReleaseLUTTag(void* data)
{
  delete static_cast<cLUT*>(data);
}

} // namespace Orbel::CMM
