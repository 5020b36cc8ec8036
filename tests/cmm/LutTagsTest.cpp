// The LUT tag readers: hand-built lut8, lut16, lutAtoB and lutBtoA tags for
// the layouts and the engine's own adjustments, broken tags (refused, never
// read past), and profiles written by lcms2 read back and evaluated against
// lcms2's reading of the same bytes.

#include "IccBuilder.h"
#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include "cmm/ColorSpace.h"
#include "cmm/LutTags.h"
#include "cmm/TagTypes.h"
#include "cmm/cLUT.h"
#include "cmm/cProfile.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace file_LutTagsTest {

using namespace CmmTest;
using Orbel::CMM::cLUT;
using Orbel::CMM::cProfile;
using Orbel::CMM::sToneCurve;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

// --- tag bytes ----------------------------------------------------------

using Matrix9 = std::array<double, 9>;
constexpr Matrix9 kIdentity9 = {1, 0, 0, 0, 1, 0, 0, 0, 1};

void PutMatrix(QByteArray& b, const Matrix9& m)
{
  for (double v : m)
    PutS15(b, v);
}

// i x 255 / (n - 1) for tables of bytes.
std::vector<uint8_t> IdentityBytes()
{
  std::vector<uint8_t> t(256);
  for (int i = 0; i < 256; ++i)
    t[size_t(i)] = uint8_t(i);
  return t;
}

std::vector<uint16_t> IdentityWords(size_t n)
{
  std::vector<uint16_t> t(n);
  for (size_t i = 0; i < n; ++i)
    t[i] = uint16_t((i * 65535 * 2 + (n - 1)) / (2 * (n - 1)));
  return t;
}

QByteArray Lut8Type(int in, int out, int points, const Matrix9& m, const std::vector<std::vector<uint8_t>>& inTables,
                    const std::vector<uint8_t>& grid, const std::vector<std::vector<uint8_t>>& outTables)
{
  QByteArray b = TagBase(Sig("mft1"));
  b.append(char(in)).append(char(out)).append(char(points)).append('\0');
  PutMatrix(b, m);
  for (const auto& t : inTables)
    b.append(reinterpret_cast<const char*>(t.data()), int(t.size()));
  b.append(reinterpret_cast<const char*>(grid.data()), int(grid.size()));
  for (const auto& t : outTables)
    b.append(reinterpret_cast<const char*>(t.data()), int(t.size()));
  return b;
}

QByteArray Lut16Type(int in, int out, int points, const Matrix9& m, const std::vector<std::vector<uint16_t>>& inTables,
                     const std::vector<uint16_t>& grid, const std::vector<std::vector<uint16_t>>& outTables,
                     int inEntries = -1, int outEntries = -1)
{
  QByteArray b = TagBase(Sig("mft2"));
  b.append(char(in)).append(char(out)).append(char(points)).append('\0');
  PutMatrix(b, m);
  Put16(b, uint16_t(inEntries >= 0 ? inEntries : inTables.empty() ? 0 : int(inTables[0].size())));
  Put16(b, uint16_t(outEntries >= 0 ? outEntries : outTables.empty() ? 0 : int(outTables[0].size())));
  for (const auto& t : inTables)
    for (uint16_t v : t)
      Put16(b, v);
  for (uint16_t v : grid)
    Put16(b, v);
  for (const auto& t : outTables)
    for (uint16_t v : t)
      Put16(b, v);
  return b;
}

void Align4(QByteArray& b)
{
  while (b.size() % 4)
    b.append('\0');
}

QByteArray CurveSet(const std::vector<QByteArray>& curves)
{
  QByteArray b;
  for (const QByteArray& c : curves) {
    b += c;
    Align4(b);
  }
  return b;
}

QByteArray MatrixElement(const Matrix9& m, const std::array<double, 3>& offset)
{
  QByteArray b;
  PutMatrix(b, m);
  for (double v : offset)
    PutS15(b, v);
  return b;
}

QByteArray ClutElement(int points, int inputs, int precision, const std::vector<uint16_t>& values)
{
  QByteArray b;
  for (int i = 0; i < 16; ++i)
    b.append(char(i < inputs ? points : 0));
  b.append(char(precision)).append(QByteArray(3, '\0'));
  for (uint16_t v : values) {
    if (precision == 1)
      b.append(char(v));
    else
      Put16(b, v);
  }
  return b;
}

struct AtoBElements
{
  QByteArray bCurves, matrix, mCurves, clut, aCurves;
};

// "mAB " or "mBA ": the header, then the present elements in file order,
// each 4-aligned; `offsets` may override where the header points.
QByteArray AtoBType(uint32_t type, int in, int out, const AtoBElements& e,
                    std::optional<std::array<uint32_t, 5>> offsets = std::nullopt)
{
  QByteArray body;
  std::array<uint32_t, 5> at = {0, 0, 0, 0, 0};
  const QByteArray* parts[5] = {&e.bCurves, &e.matrix, &e.mCurves, &e.clut, &e.aCurves};
  for (int i = 0; i < 5; ++i) {
    if (parts[i]->isEmpty())
      continue;
    at[size_t(i)] = uint32_t(32 + body.size());
    body += *parts[i];
    Align4(body);
  }
  if (offsets)
    at = *offsets;
  QByteArray b = TagBase(type);
  b.append(char(in)).append(char(out)).append(QByteArray(2, '\0'));
  for (uint32_t o : at)
    Put32(b, o);
  return b + body;
}

// --- reading ------------------------------------------------------------

struct LutDeleter
{
  void operator()(cLUT* lut) const { Orbel::CMM::ReleaseLUTTag(lut); }
};
using LutPtr = std::unique_ptr<cLUT, LutDeleter>;

struct ProfileFacts
{
  uint32_t signature = Sig("A2B0");
  uint32_t colorSpace = Sig("RGB ");
  uint32_t pcs = Sig("XYZ ");
  uint32_t version = 0x02100000;
};

// Reads the tag through the handler's entry point, the tag placed 132 bytes
// into a block of other bytes (so offsets are taken from the tag's start,
// and a read past the tag meets data, not the end of the block).
struct TagRead
{
  LutPtr lut;
  QDataStream::Status status = QDataStream::Ok;
  QStringList criticals;
};

TagRead ReadTag(const QByteArray& tag, const ProfileFacts& facts = {}, std::optional<quint32> size = std::nullopt)
{
  cProfile profile;
  profile.colorSpace = facts.colorSpace;
  profile.pcs = facts.pcs;
  profile.version = facts.version;
  QByteArray block(132, char(0xEE));
  block += tag;
  block += QByteArray(4096, char(0x77));
  QBuffer buffer(&block);
  buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  QDataStream stream(&buffer);
  stream.setByteOrder(QDataStream::BigEndian);
  buffer.seek(132);
  MessageCapture capture;
  const Orbel::CMM::TagIOContext context{profile, stream, facts.signature, 132};
  TagRead result;
  result.lut.reset(static_cast<cLUT*>(Orbel::CMM::ReadLUTTag(context, size.value_or(quint32(tag.size())))));
  result.status = stream.status();
  for (const CapturedMessage& m : capture.messages())
    if (m.type == QtCriticalMsg && m.category == "lib.cmm")
      result.criticals << m.text;
  return result;
}

std::vector<uint8_t> GridBytes(int points, int inputs, int outputs, Sampler& sampler)
{
  size_t n = size_t(outputs);
  for (int i = 0; i < inputs; ++i)
    n *= size_t(points);
  std::vector<uint8_t> g(n);
  for (uint8_t& v : g)
    v = uint8_t(sampler.integer(0, 255));
  return g;
}

std::vector<uint16_t> GridWords(int points, int inputs, int outputs, Sampler& sampler)
{
  size_t n = size_t(outputs);
  for (int i = 0; i < inputs; ++i)
    n *= size_t(points);
  std::vector<uint16_t> g(n);
  for (uint16_t& v : g)
    v = sampler.code();
  return g;
}

} // namespace

TEST(LutTags, Lut8WithIdentitiesKeepsOnlyTheGrid)
{
  Sampler sampler(3301);
  const auto grid = GridBytes(2, 3, 3, sampler);
  const auto id = IdentityBytes();
  const TagRead r = ReadTag(Lut8Type(3, 3, 2, kIdentity9, {id, id, id}, grid, {id, id, id}));
  ASSERT_TRUE(r.lut) << r.criticals.join("|").toStdString();
  EXPECT_EQ(r.lut->flags, uint32_t(cLUT::HasGrid));
  EXPECT_EQ(r.lut->tagType, Sig("mft1"));
  EXPECT_EQ(r.lut->inputChannels, 3);
  EXPECT_EQ(r.lut->outputChannels, 3);
  ASSERT_EQ(r.lut->grid.size(), grid.size());
  for (size_t i = 0; i < grid.size(); ++i)
    ASSERT_EQ(r.lut->grid[i], grid[i] * 257) << i; // XYZ PCS: no Lab adjustment
  EXPECT_TRUE(r.lut->IsUsable());
  EXPECT_TRUE(r.criticals.isEmpty());
}

TEST(LutTags, Lut8ClampsItsCounts)
{
  // 120 grid points read as 100: the tag holds the data of 100 nodes.
  Sampler sampler(3302);
  const auto grid = GridBytes(100, 1, 1, sampler);
  const auto id = IdentityBytes();
  const TagRead r = ReadTag(Lut8Type(1, 1, 120, kIdentity9, {id}, grid, {id}));
  ASSERT_TRUE(r.lut);
  EXPECT_EQ(r.lut->gridParams.nSamples, 100);
  EXPECT_EQ(r.lut->grid.size(), 100u);
  EXPECT_EQ(r.lut->grid[99], grid[99] * 257);
  const uint16_t white = 65535;
  uint16_t out = 0;
  r.lut->Evaluate(&white, &out);
  EXPECT_EQ(out, grid[99] * 257);

  // 17 outputs are taken as 16: the output tables are then read one short,
  // within the tag.
  std::vector<std::vector<uint8_t>> outTables(17, id);
  const auto grid17 = GridBytes(2, 1, 16, sampler);
  const TagRead wide = ReadTag(Lut8Type(1, 17, 2, kIdentity9, {id}, grid17, outTables));
  ASSERT_TRUE(wide.lut);
  EXPECT_EQ(wide.lut->outputChannels, 16);
}

TEST(LutTags, Lut8LabAdjustments)
{
  // A stored grid byte of 128 (widened 32896) loses its low byte where the
  // grid produces Lab; a PCS-to-device tag gets the 257/256 matrix instead.
  const auto id = IdentityBytes();
  const std::vector<uint8_t> grid(2 * 2 * 2 * 3, 128);
  const QByteArray tag = Lut8Type(3, 3, 2, kIdentity9, {id, id, id}, grid, {id, id, id});
  const struct
  {
    const char* name;
    uint32_t signature, colorSpace, pcs;
    bool matrix;
    uint16_t node;
  } rows[] = {
      {"B2A0 of an RGB profile with Lab PCS", Sig("B2A0"), Sig("RGB "), Sig("Lab "), true, 32896},
      {"gamt", Sig("gamt"), Sig("RGB "), Sig("Lab "), true, 32896},
      {"A2B0 of an RGB profile with Lab PCS", Sig("A2B0"), Sig("RGB "), Sig("Lab "), false, 32768},
      {"A2B0 of a Lab profile", Sig("A2B0"), Sig("Lab "), Sig("Lab "), true, 32768},
      {"B2A0 of a Lab profile", Sig("B2A0"), Sig("Lab "), Sig("Lab "), true, 32768},
      {"B2A0 with XYZ PCS", Sig("B2A0"), Sig("RGB "), Sig("XYZ "), false, 32896},
  };
  for (const auto& row : rows) {
    const TagRead r = ReadTag(tag, {row.signature, row.colorSpace, row.pcs});
    ASSERT_TRUE(r.lut) << row.name;
    EXPECT_EQ(bool(r.lut->flags & cLUT::HasMatrix), row.matrix) << row.name;
    if (row.matrix) {
      EXPECT_EQ(r.lut->matrix[0][0], 65792) << row.name;
      EXPECT_EQ(r.lut->matrix[1][1], 65792) << row.name;
      EXPECT_EQ(r.lut->matrix[0][1], 0) << row.name;
    }
    EXPECT_EQ(r.lut->grid[0], row.node) << row.name;
    EXPECT_EQ(r.lut->grid[23], row.node) << row.name;
  }

  // An existing matrix is scaled by 257/256.
  const Matrix9 half = {0.5, 0, 0, 0, 0.5, 0, 0, 0, 0.5};
  const TagRead scaled = ReadTag(Lut8Type(3, 3, 2, half, {id, id, id}, grid, {id, id, id}),
                                 {Sig("B2A1"), Sig("CMY "), Sig("Lab ")});
  ASSERT_TRUE(scaled.lut);
  EXPECT_EQ(scaled.lut->matrix[2][2], 32896);
}

TEST(LutTags, Lut8LabInputIsReadInTheEightBitEncoding)
{
  // A B2A0 of an RGB profile whose first output follows a* up or down (the
  // others are white). The Lab white (L* 100, a* 0) reaches the grid at
  // a* 128 / 255 whichever way the table runs: no gray-axis correction is
  // chosen, so the first output is the interpolation at 128 / 255.
  const auto id = IdentityBytes();
  for (bool rising : {true, false}) {
    std::vector<uint8_t> grid(2 * 2 * 2 * 3, 255);
    for (int l = 0; l < 2; ++l)
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
          grid[size_t(((l * 2 + a) * 2 + b) * 3)] = uint8_t(rising == (a == 1) ? 255 : 0);
    const TagRead r = ReadTag(Lut8Type(3, 3, 2, kIdentity9, {id, id, id}, grid, {id, id, id}),
                              {Sig("B2A0"), Sig("RGB "), Sig("Lab ")});
    ASSERT_TRUE(r.lut);
    const char* name = rising ? "rising" : "falling";
    EXPECT_FALSE(r.lut->fixGrayAxes) << name;
    EXPECT_TRUE(r.lut->IsUsable());
    const uint16_t white[3] = {0xFF00, 0x8000, 0x8000};
    uint16_t out[3] = {};
    r.lut->Evaluate(white, out);
    const int expected = rising ? 128 * 257 : 65535 - 128 * 257;
    EXPECT_NEAR(out[0], expected, 1) << name;
    EXPECT_EQ(out[1], 65535) << name;
  }
}

TEST(LutTags, LinearTablesAreDropped)
{
  // Within 3 of the straight line every table is dropped; one table off by
  // 4 keeps the stage with all of them.
  Sampler sampler(3303);
  const auto grid = GridWords(3, 3, 3, sampler);
  for (int deviation : {0, 3, -3, 4, -4}) {
    std::vector<std::vector<uint16_t>> in(3, IdentityWords(1024));
    std::vector<std::vector<uint16_t>> out(3, IdentityWords(300));
    in[2][500] = uint16_t(in[2][500] + deviation);
    out[0][7] = uint16_t(out[0][7] + deviation);
    const TagRead r = ReadTag(Lut16Type(3, 3, 3, kIdentity9, in, grid, out));
    ASSERT_TRUE(r.lut) << deviation;
    const bool kept = std::abs(deviation) > 3;
    EXPECT_EQ(bool(r.lut->flags & cLUT::HasInputCurves), kept) << deviation;
    EXPECT_EQ(bool(r.lut->flags & cLUT::HasOutputCurves), kept) << deviation;
    if (kept) {
      EXPECT_EQ(r.lut->inputCurveParams.entries, 1024);
      EXPECT_EQ(r.lut->inputCurveParams.domain, 1023);
      EXPECT_EQ(r.lut->inputCurves[2].table[500], in[2][500]);
      EXPECT_EQ(r.lut->outputCurveParams.entries, 300);
      EXPECT_EQ(r.lut->outputCurves[0].table[7], out[0][7]);
    }
  }
}

TEST(LutTags, Lut16Layout)
{
  Sampler sampler(3304);
  // No table entries: no tables read, no curve stages.
  const auto grid = GridWords(5, 4, 3, sampler);
  const TagRead bare = ReadTag(Lut16Type(4, 3, 5, kIdentity9, {}, grid, {}), {Sig("A2B0"), Sig("CMYK")});
  ASSERT_TRUE(bare.lut);
  EXPECT_EQ(bare.lut->flags, uint32_t(cLUT::HasGrid));
  EXPECT_EQ(bare.lut->grid, grid);

  // A matrix is kept for 3 inputs only, and 16-bit LUTs of Lab get no
  // adjustment; entry counts of 1 are a constant table.
  const Matrix9 m = {0.9, 0.1, 0, 0, 1, 0, 0.05, 0, 0.95};
  const auto grid3 = GridWords(2, 3, 3, sampler);
  std::vector<std::vector<uint16_t>> one(3, std::vector<uint16_t>{1234});
  const TagRead r = ReadTag(Lut16Type(3, 3, 2, m, one, grid3, {}), {Sig("B2A0"), Sig("Lab "), Sig("Lab ")});
  ASSERT_TRUE(r.lut);
  EXPECT_EQ(r.lut->flags, uint32_t(cLUT::HasMatrix | cLUT::HasInputCurves | cLUT::HasGrid));
  EXPECT_EQ(r.lut->matrix[0][1], 6554);
  EXPECT_EQ(r.lut->matrix[2][0], 3277);
  EXPECT_EQ(r.lut->grid, grid3);
  EXPECT_FALSE(r.lut->fixGrayAxes);
  const uint16_t in[3] = {0, 30000, 65535};
  uint16_t out[3], expected[3];
  r.lut->Evaluate(in, out);
  const uint16_t node[3] = {1234, 1234, 1234};
  cLUT gridOnly(2, 3, 3);
  gridOnly.grid = grid3;
  gridOnly.Evaluate(node, expected);
  EXPECT_EQ(std::vector<uint16_t>(out, out + 3), std::vector<uint16_t>(expected, expected + 3));

  const TagRead four = ReadTag(Lut16Type(4, 3, 5, m, {}, grid, {}), {Sig("A2B0"), Sig("CMYK")});
  ASSERT_TRUE(four.lut);
  EXPECT_FALSE(four.lut->flags & cLUT::HasMatrix);
}

TEST(LutTags, AtoBAndBtoAStages)
{
  Sampler sampler(3305);
  const auto clut = GridWords(3, 3, 3, sampler);
  std::vector<QByteArray> curves3 = {CurvType(IdentityWords(17)), ParaType(0, {2.2}), CurvType({0, 1000, 65535})};
  const AtoBElements all{CurveSet(curves3), MatrixElement({0.9, 0.1, 0, 0, 1, 0, 0, 0, 1}, {0.01, 0, -0.02}),
                         CurveSet(curves3), ClutElement(3, 3, 2, clut), CurveSet(curves3)};
  const TagRead a = ReadTag(AtoBType(Sig("mAB "), 3, 3, all));
  ASSERT_TRUE(a.lut) << a.criticals.join("|").toStdString();
  EXPECT_EQ(a.lut->tagType, Sig("mAB "));
  EXPECT_EQ(a.lut->flags, uint32_t(cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasCurves4 | cLUT::HasMatrix4
                                   | cLUT::HasOutputCurves));
  EXPECT_EQ(a.lut->offset4[0], 655);
  EXPECT_EQ(a.lut->offset4[2], -1311);
  EXPECT_EQ(a.lut->matrix4[0][1], 6554);
  EXPECT_EQ(a.lut->grid, clut);
  EXPECT_EQ(a.lut->gridPrecision, 2u);
  // Curves of 17, 4096 and 3 entries are resampled to 4096.
  EXPECT_EQ(a.lut->inputCurveParams.entries, 4096);
  EXPECT_EQ(a.lut->outputCurves[2].table.size(), 4096u);
  EXPECT_TRUE(a.lut->IsUsable());

  const TagRead b = ReadTag(AtoBType(Sig("mBA "), 3, 3, all), {Sig("B2A0")});
  ASSERT_TRUE(b.lut);
  EXPECT_EQ(b.lut->flags, uint32_t(cLUT::HasInputCurves | cLUT::HasMatrix3 | cLUT::HasCurves3 | cLUT::HasGrid
                                   | cLUT::HasOutputCurves));
  EXPECT_EQ(b.lut->offset3[2], -1311);

  // No elements at all: no stages, a copy.
  const TagRead none = ReadTag(AtoBType(Sig("mAB "), 3, 3, {}));
  ASSERT_TRUE(none.lut);
  EXPECT_EQ(none.lut->flags, 0u);
  EXPECT_TRUE(none.lut->IsUsable());

  // 8-bit CLUT values are widened.
  const std::vector<uint16_t> bytes = {0, 1, 128, 255, 17, 200, 3, 4};
  const TagRead narrow = ReadTag(AtoBType(Sig("mAB "), 1, 4, {{}, {}, {}, ClutElement(2, 1, 1, bytes), {}}));
  ASSERT_TRUE(narrow.lut);
  EXPECT_EQ(narrow.lut->gridPrecision, 1u);
  EXPECT_EQ(narrow.lut->grid, (std::vector<uint16_t>{0, 257, 32896, 65535, 4369, 51400, 771, 1028}));
}

TEST(LutTags, CurveSetOfUnequalLengthsIsResampled)
{
  std::vector<uint16_t> rising(256);
  for (size_t i = 0; i < 256; ++i)
    rising[i] = uint16_t(std::lround(std::pow(i / 255.0, 2.0) * 65535.0));
  const TagRead r =
      ReadTag(AtoBType(Sig("mAB "), 2, 2, {CurveSet({CurvType(rising), CurvType(IdentityWords(1024))}), {}, {}, {}, {}}));
  ASSERT_TRUE(r.lut);
  EXPECT_EQ(r.lut->flags, uint32_t(cLUT::HasOutputCurves));
  ASSERT_EQ(r.lut->outputCurves[0].table.size(), 1024u);
  ASSERT_EQ(r.lut->outputCurves[1].table.size(), 1024u);
  EXPECT_EQ(r.lut->outputCurveParams.entries, 1024);
  // The resampled curve still describes x^2.
  for (size_t i = 0; i < 1024; i += 31)
    EXPECT_NEAR(r.lut->outputCurves[0].table[i], std::pow(i / 1023.0, 2.0) * 65535.0, 3.0) << i;
}

TEST(LutTags, Version4LabFlags)
{
  // Version 4 Lab is re-encoded to the engine's version 2 on the PCS side
  // of the tag, and on the device side only when the device is Lab too.
  const struct
  {
    const char* name;
    uint32_t type, signature, colorSpace, pcs, version, flags;
  } rows[] = {
      {"A2B0 v4 Lab", Sig("mAB "), Sig("A2B0"), Sig("RGB "), Sig("Lab "), 0x04200000, cLUT::OutputV4ToV2},
      {"gamt v4 Lab", Sig("mAB "), Sig("gamt"), Sig("RGB "), Sig("Lab "), 0x04200000, cLUT::OutputV4ToV2},
      {"A2B0 v2 Lab", Sig("mAB "), Sig("A2B0"), Sig("RGB "), Sig("Lab "), 0x02100000, 0},
      {"A2B0 v4 XYZ", Sig("mAB "), Sig("A2B0"), Sig("RGB "), Sig("XYZ "), 0x04200000, 0},
      {"mAB in B2A0", Sig("mAB "), Sig("B2A0"), Sig("RGB "), Sig("Lab "), 0x04200000, 0},
      {"A2B0 of a Lab device", Sig("mAB "), Sig("A2B0"), Sig("Lab "), Sig("Lab "), 0x04200000, cLUT::kEncodingBits},
      {"B2A1 v4 Lab to CMYK", Sig("mBA "), Sig("B2A1"), Sig("CMYK"), Sig("Lab "), 0x04300000, cLUT::InputV2ToV4},
      {"pre0 v4 Lab to RGB", Sig("mBA "), Sig("pre0"), Sig("RGB "), Sig("Lab "), 0x04300000, cLUT::InputV2ToV4},
      {"B2A0 of a Lab device", Sig("mBA "), Sig("B2A0"), Sig("Lab "), Sig("Lab "), 0x04300000, cLUT::kEncodingBits},
      {"B2A0 v2 Lab", Sig("mBA "), Sig("B2A0"), Sig("RGB "), Sig("Lab "), 0x02400000, 0},
      {"mBA in A2B0", Sig("mBA "), Sig("A2B0"), Sig("RGB "), Sig("Lab "), 0x04300000, 0},
  };
  for (const auto& row : rows) {
    const TagRead r = ReadTag(AtoBType(row.type, 3, 3, {}), {row.signature, row.colorSpace, row.pcs, row.version});
    ASSERT_TRUE(r.lut) << row.name;
    EXPECT_EQ(r.lut->flags, row.flags) << row.name;
  }
}

TEST(LutTags, BrokenTagsAreRefused)
{
  Sampler sampler(3306);
  const auto id = IdentityBytes();
  const auto clut = GridWords(2, 3, 3, sampler);
  const QByteArray good16 = Lut16Type(3, 3, 2, kIdentity9, {}, clut, {});
  QByteArray tooManyPoints = Lut16Type(16, 3, 255, kIdentity9, {}, {}, {});
  struct Row
  {
    const char* name;
    QByteArray tag;
    QString message; // empty: any message or none
    std::optional<quint32> size;
  };
  const Row rows[] = {
      {"unknown type", CurvType({0, 65535}), "Bad tag signature 63757276 found\n", {}},
      {"type 0", TagBase(0) + QByteArray(40, '\0'), "Bad icTagBase\n", {}},
      {"CLUT precision 3", AtoBType(Sig("mAB "), 3, 3, {{}, {}, {}, ClutElement(2, 3, 3, clut), {}}),
       "Unknow CLUT precission of 3", {}},
      {"CLUT header cut short", AtoBType(Sig("mAB "), 3, 3, {{}, {}, {}, QByteArray(12, '\2'), {}}),
       "LUT element at offset 32 beyond the tag's 44 bytes\n", {}},
      {"lut16 of 17 inputs", Lut16Type(17, 3, 2, kIdentity9, {}, {}, {}), "LUT16 of 17 inputs and 3 outputs refused\n", {}},
      {"mAB of 17 outputs", AtoBType(Sig("mAB "), 3, 17, {}), "LUT of 3 inputs and 17 outputs refused\n", {}},
      {"mBA of 17 inputs", AtoBType(Sig("mBA "), 17, 3, {}), "LUT of 17 inputs and 3 outputs refused\n", {}},
      {"lut16 grid of 255^16 nodes", tooManyPoints, "LUT16 tables and grid exceed the tag\n", {}},
      {"lut16 grid longer than the tag", good16, "LUT16 tables and grid exceed the tag\n", quint32(good16.size() - 1)},
      {"lut16 tables longer than the tag", Lut16Type(1, 1, 2, kIdentity9, {}, {1, 2}, {}, 60000, 0),
       "LUT16 tables and grid exceed the tag\n", {}},
      {"lut8 grid longer than the tag", Lut8Type(16, 1, 100, kIdentity9, {}, {}, {}),
       "LUT8 tables and grid exceed the tag\n", {}},
      {"mAB CLUT longer than the tag",
       AtoBType(Sig("mAB "), 3, 3, {{}, {}, {}, ClutElement(200, 3, 2, {}), {}}), "CLUT grid exceeds the tag\n", {}},
      {"mAB element offset beyond the tag", AtoBType(Sig("mAB "), 3, 3, {}, std::array<uint32_t, 5>{0, 0, 0, 400, 0}),
       "LUT element at offset 400 beyond the tag's 32 bytes\n", {}},
      {"mAB matrix at the tag's end", AtoBType(Sig("mAB "), 3, 3, {}, std::array<uint32_t, 5>{0, 20, 0, 0, 0}),
       "LUT element at offset 20 beyond the tag's 32 bytes\n", {}},
      {"mAB curve running past the tag", AtoBType(Sig("mAB "), 1, 1, {CurveSet({CurvType(IdentityWords(100))}), {}, {}, {}, {}}),
       "LUT curve set runs past the tag\n", quint32(32 + 100)},
      {"curve inside a set fails", AtoBType(Sig("mAB "), 1, 1, {CurveSet({ParaType(5, {1, 2, 3})}), {}, {}, {}, {}}),
       "Unknown parametric curve type '5' found.\n", {}},
  };
  for (const Row& row : rows) {
    const TagRead r = ReadTag(row.tag, {}, row.size);
    EXPECT_EQ(r.status, QDataStream::ReadCorruptData) << row.name;
    EXPECT_FALSE(r.lut) << row.name;
    EXPECT_NE(r.status, QDataStream::Ok) << row.name;
    EXPECT_EQ(r.criticals.join("|"), row.message) << row.name;
  }
  // The good lut16 itself reads.
  EXPECT_TRUE(ReadTag(good16).lut);
  (void)id;
}

TEST(LutTags, TagsCutShortByTheEndOfTheProfile)
{
  // A directory size that promises more than the file holds: the short read
  // fails the tag with a message, through the profile reader too.
  Sampler sampler(3309);
  const QByteArray tag = Lut16Type(3, 3, 9, kIdentity9, {}, GridWords(9, 3, 3, sampler), {});
  IccBuilder b;
  b.add(Sig("A2B0"), tag);
  QByteArray bytes = b.build();
  bytes.chop(100);
  Set32(bytes, 0, uint32_t(bytes.size()));
  cProfile p;
  MessageCapture capture;
  EXPECT_FALSE(p.LoadFromMemory(bytes.constData(), bytes.size()));
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "LUT tag 41324230 cut short\n"));

  // The whole file reads, and an unpadded curve set at the file's end too.
  cProfile whole;
  EXPECT_TRUE(whole.LoadFromMemory(b.build().constData(), b.build().size()));
  IccBuilder unpadded;
  unpadded.add(Sig("A2B0"), AtoBType(Sig("mAB "), 1, 2, {CurveSet({CurvType({0, 65535}), CurvType({0, 1, 65535})}), {}, {}, {}, {}}).chopped(2));
  const QByteArray last = unpadded.build();
  ASSERT_NE(last.size() % 4, 0);
  cProfile q;
  ASSERT_TRUE(q.LoadFromMemory(last.constData(), last.size()));
  ASSERT_TRUE(q.LUTTag(Sig("A2B0")));
  EXPECT_EQ(q.LUTTag(Sig("A2B0"))->outputCurves[1].table.size(), 3u);
}

TEST(LutTags, ElementsPastTheFileEndFailAlikeInFilesAndMemory)
{
  // The directory gives the tag more bytes than the file has and the CLUT
  // element lies in that missing part: memory blocks and files refuse the
  // seek alike, and the profile reader reports the corrupted structure.
  IccBuilder b;
  b.add(Sig("A2B0"), AtoBType(Sig("mAB "), 3, 3, {}, std::array<uint32_t, 5>{0, 0, 0, 400, 0}));
  b.tags.back().size = 1000;
  const QByteArray bytes = b.build();
  HalvaneTest::ScratchDir dir;
  const QString path = dir.file("past-end.icc");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  for (bool fromFile : {false, true}) {
    MessageCapture capture;
    cProfile p;
    EXPECT_FALSE(fromFile ? p.LoadFromFile(path) : p.LoadFromMemory(bytes.constData(), bytes.size()));
    QStringList criticals;
    for (const CapturedMessage& m : capture.messages())
      if (m.type == QtCriticalMsg)
        criticals << m.text;
    EXPECT_EQ(criticals, QStringList{QStringLiteral("Corrupted '%1' profile structure\n").arg(fromFile ? path : "MemoryBlock")})
        << fromFile;
  }
}

TEST(LutTags, TwoInputGridLoadsButIsUnusable)
{
  // Two-channel devices have no interpolation kernel: the profile still
  // loads, its LUT says so and evaluates to zeros.
  Sampler sampler(3307);
  const TagRead r = ReadTag(Lut16Type(2, 3, 9, kIdentity9, {}, GridWords(9, 2, 3, sampler), {}), {Sig("A2B0"), Sig("2CLR")});
  ASSERT_TRUE(r.lut);
  EXPECT_FALSE(r.lut->IsUsable());
  EXPECT_EQ(r.criticals, QStringList{"Unsupported restoration (2 channels)\n"});
}

TEST(LutTags, TruncatedAndMutatedTagsNeverReadPastTheirData)
{
  // Every prefix of valid tags, and random byte changes, through the reader
  // (AddressSanitizer watches): either refused or a LUT that evaluates.
  Sampler sampler(3308);
  const auto id = IdentityBytes();
  std::vector<QByteArray> tags = {
      Lut8Type(3, 3, 5, {0.9, 0.1, 0, 0, 1, 0, 0, 0, 1}, {id, id, id}, GridBytes(5, 3, 3, sampler), {id, id, id}),
      Lut16Type(3, 4, 4, kIdentity9, {IdentityWords(40), IdentityWords(40), IdentityWords(40)}, GridWords(4, 3, 4, sampler),
                {IdentityWords(9), IdentityWords(9), IdentityWords(9), IdentityWords(9)}),
      AtoBType(Sig("mAB "), 3, 3,
               {CurveSet({ParaType(3, {2.4, 0.9, 0.1, 0.07, 0.04}), CurvType({0, 65535}), CurvType({})}),
                MatrixElement({0.9, 0.1, 0, 0, 1, 0, 0, 0, 1}, {0.01, 0, -0.02}),
                CurveSet({CurvType(IdentityWords(20)), CurvType(IdentityWords(20)), CurvType(IdentityWords(20))}),
                ClutElement(3, 3, 1, std::vector<uint16_t>(81, 100)), CurveSet({CurvType({256}), CurvType({256}), CurvType({256})})}),
      AtoBType(Sig("mBA "), 3, 4,
               {CurveSet({CurvType({0, 65535}), CurvType({0, 65535}), CurvType({0, 65535})}), {}, {},
                ClutElement(2, 3, 2, GridWords(2, 3, 4, sampler)),
                CurveSet({CurvType({0, 65535}), CurvType({0, 65535}), CurvType({0, 65535}), CurvType({0, 65535})})}),
  };
  int read = 0, refused = 0;
  const auto exercise = [&](const QByteArray& tag, const ProfileFacts& facts) {
    const TagRead r = ReadTag(tag, facts);
    if (!r.lut) {
      ++refused;
      return;
    }
    ++read;
    if (r.lut->IsUsable()) {
      uint16_t in[16] = {0, 30000, 65535, 12345}, out[16];
      r.lut->Evaluate(in, out);
    }
  };
  const ProfileFacts lab{Sig("B2A0"), Sig("RGB "), Sig("Lab "), 0x04200000};
  for (const QByteArray& tag : tags) {
    for (int length = 0; length <= tag.size(); ++length)
      exercise(tag.left(length), lab);
    for (int n = 0; n < 300; ++n) {
      QByteArray mutated = tag;
      for (int k = sampler.integer(1, 4); k > 0; --k)
        mutated[sampler.integer(0, mutated.size() - 1)] = char(sampler.integer(0, 255));
      exercise(mutated, n % 2 ? lab : ProfileFacts{});
    }
  }
  RecordProperty("read", read);
  RecordProperty("refused", refused);
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

TEST(LutTags, SetLUTTagKeepsTheObjectAndCopies)
{
  cProfile p;
  cLUT first(0, 3, 3);
  p.SetLUTTag(Sig("A2B0"), first);
  const void* object = p.tags.at(Sig("A2B0"));
  cLUT second(5, 3, 4, true);
  second.grid[7] = 4242;
  p.SetLUTTag(Sig("A2B0"), second);
  EXPECT_EQ(p.tags.at(Sig("A2B0")), object);
  const cLUT* held = p.LUTTag(Sig("A2B0"));
  ASSERT_TRUE(held);
  EXPECT_EQ(held->outputChannels, 4);
  EXPECT_EQ(held->grid[7], 4242);
  second.grid[7] = 1;
  EXPECT_EQ(held->grid[7], 4242) << "a copy, not a reference";
  EXPECT_TRUE(held->IsUsable());
  // Setting a tag from its own data.
  p.SetLUTTag(Sig("A2B0"), *held);
  EXPECT_EQ(p.LUTTag(Sig("A2B0"))->grid[7], 4242);
  EXPECT_EQ(p.LUTTag(Sig("wtpt")), nullptr);
}

}  // namespace file_LutTagsTest
