// The profile object: defaults, reading the header and the tag directory
// from memory and files, the tolerated oddities of real profiles, the media
// white and black points and the chromatic adaptation.

#include "IccBuilder.h"
#include "MessageCapture.h"

#include "cmm/ColorSpace.h"
#include "cmm/TagTypes.h"
#include "cmm/ToneCurve.h"
#include "cmm/cProfile.h"

#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace file_cProfileTest {

using namespace CmmTest;
using Orbel::CMM::cProfile;
using Orbel::CMM::sCIEXYZ;
using Orbel::CMM::sCIExyY;
using Orbel::CMM::sMatrix3;

namespace {

bool Load(cProfile& p, const QByteArray& bytes)
{
  return p.LoadFromMemory(bytes.constData(), bytes.size());
}

QStringList CriticalTexts(const MessageCapture& capture)
{
  QStringList texts;
  for (const CapturedMessage& m : capture.messages()) {
    if (m.type == QtCriticalMsg && m.category == "lib.cmm")
      texts << m.text;
  }
  return texts;
}

// Readable in failure output.
std::string Joined(const QStringList& texts)
{
  return texts.join("|").toStdString();
}

const QString kInvalidHeader = "Invalid 'MemoryBlock' profile header\n";
const QString kCorrupted = "Corrupted 'MemoryBlock' profile structure\n";

// A valid RGB profile with one XYZ tag, to tamper with.
IccBuilder SimpleProfile()
{
  IccBuilder b;
  b.add(Sig("wtpt"), XYZType(0.9505, 1.0, 1.089));
  return b;
}

double Det3(const double a[3][3])
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
         + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// Solves m x v = w in double precision (Cramer's rule).
void Solve3(const double m[3][3], const double w[3], double v[3])
{
  const double d = Det3(m);
  for (int c = 0; c < 3; ++c) {
    double a[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        a[i][j] = j == c ? w[i] : m[i][j];
    v[c] = Det3(a) / d;
  }
}

// Double-precision Bradford adaptation from one white to another, written
// from the definition as the oracle: B^-1 x diag(B dst / B src) x B.
void Bradford(const double src[3], const double dst[3], double out[3][3])
{
  const double B[3][3] = {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}};
  double s[3], d[3];
  for (int i = 0; i < 3; ++i) {
    s[i] = B[i][0] * src[0] + B[i][1] * src[1] + B[i][2] * src[2];
    d[i] = B[i][0] * dst[0] + B[i][1] * dst[1] + B[i][2] * dst[2];
  }
  // Column j of the result: B^-1 applied to diag(d / s) x (column j of B).
  for (int j = 0; j < 3; ++j) {
    const double scaled[3] = {d[0] / s[0] * B[0][j], d[1] / s[1] * B[1][j], d[2] / s[2] * B[2][j]};
    double column[3];
    Solve3(B, scaled, column);
    for (int i = 0; i < 3; ++i)
      out[i][j] = column[i];
  }
}

} // namespace

TEST(cProfile, NewProfileDefaults)
{
  const QDateTime before = QDateTime::currentDateTime();
  const cProfile::ptr_t p(new cProfile);
  const QDateTime after = QDateTime::currentDateTime();
  EXPECT_EQ(p->colorSpace, 0x52474220u); // 'RGB '
  EXPECT_EQ(p->colorSpace, Orbel::CMM::IccSignature("RGB "));
  EXPECT_EQ(p->deviceClass, 0xFFFFFFFFu);
  EXPECT_EQ(p->pcs, Sig("XYZ "));
  EXPECT_EQ(p->version, 0x02300000u);
  EXPECT_EQ(p->renderingIntent, 0u);
  EXPECT_EQ(p->cmmType, Sig("ORBL"));
  EXPECT_EQ(p->platform, Sig("APPL"));
  EXPECT_EQ(p->manufacturer, Sig("ORBL"));
  EXPECT_EQ(p->creator, Sig("ORBL"));
  EXPECT_EQ(p->model, 0u);
  EXPECT_EQ(p->headerFlags, 0u);
  EXPECT_EQ(p->attributes, 0u);
  EXPECT_FLOAT_EQ(p->illuminant.X, 0.9642f);
  EXPECT_FLOAT_EQ(p->mediaWhitePoint.X, 0.9642f);
  EXPECT_FLOAT_EQ(p->mediaWhitePoint.Y, 1.0f);
  EXPECT_FLOAT_EQ(p->mediaWhitePoint.Z, 0.8249f);
  EXPECT_EQ(p->mediaBlackPoint.Y, 0.0f);
  for (uint8_t byte : p->profileId)
    EXPECT_EQ(byte, 0);
  EXPECT_TRUE(p->tags.empty());
  EXPECT_LE(before, p->created);
  EXPECT_LE(p->created, after);
  EXPECT_EQ(p->refCount(), 1);
  {
    const cProfile::ptr_t shared = p;
    EXPECT_EQ(p->refCount(), 2);
    EXPECT_EQ(shared, p);
  }
  EXPECT_EQ(p->refCount(), 1);
}

TEST(cProfile, ReadsEveryHeaderField)
{
  IccBuilder b = SimpleProfile();
  b.version = 0x02400000;
  b.deviceClass = Sig("prtr");
  b.colorSpace = Sig("CMYK");
  b.pcs = Sig("Lab ");
  b.flags = 0x00010002;
  b.intent = 3;
  b.illuminant[0] = 0.9505;
  b.illuminant[2] = 1.089;
  cProfile p;
  ASSERT_TRUE(Load(p, b.build()));
  EXPECT_EQ(p.cmmType, Sig("lcms"));
  EXPECT_EQ(p.version, 0x02400000u);
  EXPECT_EQ(p.deviceClass, Sig("prtr"));
  EXPECT_EQ(p.colorSpace, Sig("CMYK"));
  EXPECT_EQ(p.pcs, Sig("Lab "));
  EXPECT_EQ(p.created, QDateTime(QDate(2021, 7, 14), QTime(13, 45, 30), Qt::LocalTime));
  EXPECT_EQ(p.platform, Sig("MSFT"));
  EXPECT_EQ(p.headerFlags, 0x00010002u);
  EXPECT_EQ(p.manufacturer, Sig("mnft"));
  EXPECT_EQ(p.model, Sig("mdel"));
  EXPECT_EQ(p.attributes, 0x11223344u); // the second word is dropped
  EXPECT_EQ(p.renderingIntent, 3u);
  EXPECT_NEAR(p.illuminant.X, 0.9505, 1.0 / 65536);
  EXPECT_NEAR(p.illuminant.Z, 1.089, 1.0 / 65536);
  EXPECT_EQ(p.creator, Sig("crea"));
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(p.profileId[i], i + 1);
  EXPECT_FALSE(p.isVersion4());
  ASSERT_EQ(p.tags.size(), 1u);
  EXPECT_NEAR(p.mediaWhitePoint.Z, 1.089, 1.0 / 65536);
}

TEST(cProfile, RefusedHeadersAndDirectories)
{
  struct Row
  {
    const char* name;
    QByteArray bytes;
    QStringList messages;
  };
  std::vector<Row> rows;
  {
    IccBuilder b = SimpleProfile();
    b.declaredSize = 127;
    rows.push_back({"declared size 127", b.build(), {kInvalidHeader}});
  }
  {
    IccBuilder b = SimpleProfile();
    b.magic = Sig("acsq");
    rows.push_back({"signature not acsp", b.build(), {"Corrupted profile header\n", kInvalidHeader}});
  }
  rows.push_back({"header cut at 100 bytes", SimpleProfile().build().left(100),
                  {"Corrupted profile header\n", kInvalidHeader}});
  rows.push_back({"empty block", QByteArray(), {"Corrupted profile header\n", kInvalidHeader}});
  {
    IccBuilder b = SimpleProfile();
    b.tagCount = 0;
    rows.push_back({"tag count 0", b.build(), {kCorrupted}});
  }
  {
    IccBuilder b = SimpleProfile();
    b.tagCount = -1;
    rows.push_back({"tag count negative", b.build(), {kCorrupted}});
  }
  {
    QByteArray headerOnly = SimpleProfile().header();
    Set32(headerOnly, 0, 128);
    rows.push_back({"header only, no directory", headerOnly, {kCorrupted}});
  }
  {
    // A count the declared size allows but the data cannot hold.
    IccBuilder b = SimpleProfile();
    b.tagCount = 0x10000000;
    b.declaredSize = 0xFFFFFFFF;
    rows.push_back({"directory beyond the data", b.build(), {kCorrupted}});
  }
  for (const Row& row : rows) {
    MessageCapture capture;
    cProfile p;
    EXPECT_FALSE(Load(p, row.bytes)) << row.name;
    EXPECT_EQ(Joined(CriticalTexts(capture)), Joined(row.messages)) << row.name;
  }
}

TEST(cProfile, DirectoryLengthAgainstDeclaredSize)
{
  IccBuilder b;
  for (const char* sig : {"rXYZ", "gXYZ", "bXYZ", "wtpt", "bkpt", "lumi", "tst1", "tst2", "tst3", "tst4"}) {
    const uint32_t s = (uint32_t(uint8_t(sig[0])) << 24) | (uint32_t(uint8_t(sig[1])) << 16)
                       | (uint32_t(uint8_t(sig[2])) << 8) | uint32_t(uint8_t(sig[3]));
    b.add(s, XYZType(0.5, 0.25, 0.125));
  }
  b.declaredSize = 247;
  {
    MessageCapture capture;
    cProfile p;
    EXPECT_FALSE(Load(p, b.build()));
    EXPECT_EQ(Joined(CriticalTexts(capture)), Joined({kCorrupted}));
  }
  b.declaredSize = 248;
  cProfile p;
  EXPECT_TRUE(Load(p, b.build()));
  EXPECT_EQ(p.tags.size(), 10u);
}

TEST(cProfile, InvalidDirectoryEntries)
{
  struct Row
  {
    const char* name;
    int entry;
    uint32_t offset;
    uint32_t size;
  };
  const Row rows[] = {{"first entry at offset 64", 0, 64, 20}, {"second entry of size 0", 1, 200, 0}};
  for (const Row& row : rows) {
    IccBuilder b = SimpleProfile();
    b.add(Sig("bkpt"), XYZType(0, 0, 0));
    b.tags[row.entry].offset = row.offset;
    b.tags[row.entry].size = row.size;
    MessageCapture capture;
    cProfile p;
    EXPECT_FALSE(Load(p, b.build())) << row.name;
    const QStringList texts = CriticalTexts(capture);
    ASSERT_EQ(texts.size(), 2) << row.name;
    const QRegularExpression pattern(QString("^Invalid icTags%1\\[0x[0-9a-f]+\\], offset: %2, size: %3\\n$")
                                         .arg(row.entry + 1)
                                         .arg(row.offset)
                                         .arg(row.size));
    EXPECT_TRUE(pattern.match(texts[0]).hasMatch()) << row.name << ": " << texts[0].toStdString();
    EXPECT_EQ(texts[1], kCorrupted) << row.name;
  }
}

TEST(cProfile, DuplicateTagKeepsTheLastOne)
{
  IccBuilder b;
  b.add(Sig("wtpt"), XYZType(0.5, 0.5, 0.5));
  b.add(Sig("desc"), TextType("first"));
  b.add(Sig("wtpt"), XYZType(0.25, 0.75, 0.125));
  b.add(Sig("desc"), TextType("second"));
  cProfile p;
  ASSERT_TRUE(Load(p, b.build()));
  EXPECT_EQ(p.tags.size(), 2u);
  EXPECT_EQ(*p.TextTag(Sig("desc")), "second");
  EXPECT_NEAR(p.XYZTag(Sig("wtpt"))->Y, 0.75, 1e-6);
  EXPECT_NEAR(p.mediaWhitePoint.Y, 0.75, 1e-6);
}

TEST(cProfile, TagBeyondTheBlockEndsTheDirectory)
{
  IccBuilder b;
  b.add(Sig("desc"), TextType("kept"));
  b.add(Sig("wtpt"), XYZType(0.9505, 1.0, 1.089));
  b.add(Sig("cprt"), TextType("after"));
  b.tags[1].offset = 1u << 20;
  MessageCapture capture;
  cProfile p;
  ASSERT_TRUE(Load(p, b.build()));
  EXPECT_TRUE(CriticalTexts(capture).isEmpty());
  EXPECT_EQ(p.tags.size(), 1u);
  EXPECT_TRUE(p.HasTag(Sig("desc")));
  EXPECT_FALSE(p.HasTag(Sig("cprt")));
  EXPECT_FLOAT_EQ(p.mediaWhitePoint.X, 0.9642f); // no "wtpt": D50
}

TEST(cProfile, FailingTagFailsTheProfile)
{
  struct Row
  {
    const char* name;
    QByteArray data;
    QStringList messages;
  };
  const Row rows[] = {
      {"reader's own message", XYZType(1, 1, 1, Sig("curv")), {"Bad tag signature 63757276 found\n"}},
      {"XYZ cut short: no reader message", XYZType(1, 1, 1).left(12), {kCorrupted}},
  };
  for (const Row& row : rows) {
    IccBuilder b;
    b.add(Sig("wtpt"), row.data);
    MessageCapture capture;
    cProfile p;
    EXPECT_FALSE(Load(p, b.build())) << row.name;
    EXPECT_EQ(Joined(CriticalTexts(capture)), Joined(row.messages)) << row.name;
  }
}

TEST(cProfile, DirectoryCannotMultiplyTheData)
{
  // Linked tags sharing one region are fine...
  const QByteArray blob = TagBase(Sig("blob")) + QByteArray(64 * 1024, 'x');
  IccBuilder linked;
  linked.add(Sig("blb1"), blob);
  linked.add(Sig("blb2"), {});
  linked.add(Sig("blb3"), {});
  const uint32_t first = 128 + 4 + 12 * 3;
  for (int i = 1; i < 3; ++i) {
    linked.tags[i].offset = first;
    linked.tags[i].size = uint32_t(blob.size());
  }
  {
    cProfile p;
    ASSERT_TRUE(Load(p, linked.build()));
    EXPECT_EQ(p.tags.size(), 3u);
  }
  // ...but thousands of distinct signatures on one large region would hold
  // the region thousands of times.
  IccBuilder many;
  many.add(Sig("blob"), blob);
  const uint32_t count = 2000;
  const uint32_t start = 128 + 4 + 12 * count;
  for (uint32_t i = 1; i < count; ++i)
    many.tags.push_back({0x7A000000u + i, {}, start, uint32_t(blob.size())});
  MessageCapture capture;
  cProfile p;
  EXPECT_FALSE(Load(p, many.build()));
  EXPECT_EQ(Joined(CriticalTexts(capture)), Joined({kCorrupted}));
}

TEST(cProfile, IlluminantRescue)
{
  struct Row
  {
    double in[3];
    float out[3];
  };
  const Row rows[] = {
      {{96.42, 100.0, 82.49}, {0.9642f, 1.0f, 0.8249f}},
      {{1.5, 3.0, 3.0}, {1.5f, 3.0f, 3.0f}},
      {{9642.0, 10000.0, 8249.0}, {0.9642f, 1.0f, 0.8249f}},
  };
  for (const Row& row : rows) {
    IccBuilder b = SimpleProfile();
    std::copy(row.in, row.in + 3, b.illuminant);
    b.tags.push_back({Sig("rXYZ"), XYZType(row.in[0], row.in[1], row.in[2]), {}, {}});
    cProfile p;
    ASSERT_TRUE(Load(p, b.build()));
    const sCIEXYZ got[2] = {p.illuminant, *p.XYZTag(Sig("rXYZ"))};
    for (const sCIEXYZ& v : got) {
      EXPECT_NEAR(v.X, row.out[0], 1e-4) << row.in[0];
      EXPECT_NEAR(v.Y, row.out[1], 1e-4) << row.in[0];
      EXPECT_NEAR(v.Z, row.out[2], 1e-4) << row.in[0];
    }
  }
}

TEST(cProfile, MediaPointsOfVersion2)
{
  {
    IccBuilder b;
    b.add(Sig("desc"), TextType("no points"));
    cProfile p;
    ASSERT_TRUE(Load(p, b.build()));
    EXPECT_FLOAT_EQ(p.mediaWhitePoint.X, 0.9642f);
    EXPECT_FLOAT_EQ(p.mediaWhitePoint.Z, 0.8249f);
    EXPECT_EQ(p.mediaBlackPoint.X, 0.0f);
    EXPECT_EQ(p.mediaBlackPoint.Y, 0.0f);
  }
  IccBuilder b;
  b.add(Sig("wtpt"), XYZType(0.9505, 1.0, 1.089));
  b.add(Sig("bkpt"), XYZType(0.01, 0.02, 0.03));
  // A version 2 "chad" does not move the points.
  b.add(Sig("chad"), Sf32Type({2, 0, 0, 0, 2, 0, 0, 0, 2}));
  cProfile p;
  ASSERT_TRUE(Load(p, b.build()));
  EXPECT_NEAR(p.mediaWhitePoint.X, 0.9505, 1e-4);
  EXPECT_NEAR(p.mediaBlackPoint.Z, 0.03, 1e-4);

  // Setters refresh the point they name.
  p.SetXYZTag(Sig("bkpt"), {0.1f, 0.2f, 0.3f});
  EXPECT_FLOAT_EQ(p.mediaBlackPoint.Y, 0.2f);
  p.SetXYZTag(Sig("wtpt"), {0.5f, 0.6f, 0.7f});
  EXPECT_FLOAT_EQ(p.mediaWhitePoint.Z, 0.7f);
  // Without the update the field keeps its value until asked.
  p.SetTag(Sig("wtpt"), new sCIEXYZ{0.9f, 0.9f, 0.9f}, true);
  EXPECT_FLOAT_EQ(p.mediaWhitePoint.Z, 0.7f);
  p.UpdateWhitePoints(0);
  EXPECT_FLOAT_EQ(p.mediaWhitePoint.Z, 0.9f);
}

TEST(cProfile, Version4UndoesTheAdaptation)
{
  const double chad[9] = {1.0479, 0.0229, -0.0502, 0.0296, 0.9904, -0.0171, -0.0092, 0.0151, 0.7519};
  IccBuilder b;
  b.version = 0x04300000;
  b.deviceClass = Sig("scnr");
  b.add(Sig("wtpt"), XYZType(0.9642, 1.0, 0.8249));
  b.add(Sig("bkpt"), XYZType(0.0034, 0.0036, 0.0030));
  b.add(Sig("chad"), Sf32Type(std::vector<double>(chad, chad + 9)));
  cProfile p;
  ASSERT_TRUE(Load(p, b.build()));
  ASSERT_TRUE(p.isVersion4());

  // Oracle: solve chad x point = tag value in double precision, from the
  // values as stored (15.16).
  double m[3][3];
  for (int i = 0; i < 9; ++i)
    m[i / 3][i % 3] = std::lround(chad[i] * 65536.0) / 65536.0;
  const double d50[3] = {std::lround(0.9642 * 65536.0) / 65536.0, 1.0, std::lround(0.8249 * 65536.0) / 65536.0};
  double white[3];
  Solve3(m, d50, white);
  EXPECT_NEAR(p.mediaWhitePoint.X, white[0], 2e-6);
  EXPECT_NEAR(p.mediaWhitePoint.Y, white[1], 2e-6);
  EXPECT_NEAR(p.mediaWhitePoint.Z, white[2], 2e-6);
  const double bk[3] = {std::lround(0.0034 * 65536.0) / 65536.0, std::lround(0.0036 * 65536.0) / 65536.0,
                        std::lround(0.0030 * 65536.0) / 65536.0};
  double black[3];
  Solve3(m, bk, black);
  EXPECT_NEAR(p.mediaBlackPoint.X, black[0], 1e-6);
  EXPECT_NEAR(p.mediaBlackPoint.Z, black[2], 1e-6);

  sMatrix3 got;
  EXPECT_TRUE(p.ChromaticAdaptation(got));
  for (int i = 0; i < 9; ++i)
    EXPECT_FLOAT_EQ(got[i / 3][i % 3], float(m[i / 3][i % 3]));

  // A singular "chad" leaves the points as the tags give them.
  b.tags[2].data = Sf32Type({1, 0, 0, 0, 0, 0, 0, 0, 1});
  cProfile singular;
  ASSERT_TRUE(Load(singular, b.build()));
  EXPECT_NEAR(singular.mediaWhitePoint.X, 0.9642, 1e-4);
  EXPECT_NEAR(singular.mediaBlackPoint.Y, 0.0036, 1e-4);
}

TEST(cProfile, ChromaticAdaptationWithoutChad)
{
  struct Row
  {
    const char* name;
    uint32_t deviceClass;
    uint32_t flags;
    bool bradford;
  };
  const Row rows[] = {
      {"display", Sig("mntr"), 0, true},
      {"printer with flag bit 0", Sig("prtr"), 1, true},
      {"printer", Sig("prtr"), 2, false},
  };
  for (const Row& row : rows) {
    IccBuilder b;
    b.version = 0x02100000;
    b.deviceClass = row.deviceClass;
    b.flags = row.flags;
    b.add(Sig("wtpt"), XYZType(0.9505, 1.0, 1.089));
    cProfile p;
    ASSERT_TRUE(Load(p, b.build())) << row.name;
    sMatrix3 got;
    EXPECT_TRUE(p.ChromaticAdaptation(got));
    double expected[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (row.bradford) {
      const double src[3] = {p.mediaWhitePoint.X, p.mediaWhitePoint.Y, p.mediaWhitePoint.Z};
      const double dst[3] = {p.illuminant.X, p.illuminant.Y, p.illuminant.Z};
      Bradford(src, dst, expected);
    }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(got[i][j], expected[i][j], 2e-5) << row.name << " " << i << j;
  }

  // A version 4 display without "chad": the adaptation is formed from the
  // media white, and the media white is then taken back through it.
  IccBuilder b;
  b.version = 0x04200000;
  b.add(Sig("wtpt"), XYZType(0.9505, 1.0, 1.089));
  cProfile p;
  ASSERT_TRUE(Load(p, b.build()));
  const double tag[3] = {std::lround(0.9505 * 65536) / 65536.0, 1.0, std::lround(1.089 * 65536) / 65536.0};
  const double d50[3] = {p.illuminant.X, p.illuminant.Y, p.illuminant.Z};
  double a[3][3], white[3];
  Bradford(tag, d50, a);
  Solve3(a, tag, white);
  EXPECT_NEAR(p.mediaWhitePoint.X, white[0], 5e-5);
  EXPECT_NEAR(p.mediaWhitePoint.Y, white[1], 5e-5);
  EXPECT_NEAR(p.mediaWhitePoint.Z, white[2], 5e-5);
}

TEST(cProfile, HasMatrixShaperTags)
{
  const QByteArray xyz = XYZType(0.4, 0.2, 0.1);
  const QByteArray trc = CurvType({});
  struct Row
  {
    const char* name;
    uint32_t space;
    std::vector<std::pair<uint32_t, QByteArray>> tags;
    bool expected;
  };
  const Row rows[] = {
      {"RGB with all six", Sig("RGB "),
       {{Sig("rXYZ"), xyz}, {Sig("gXYZ"), xyz}, {Sig("bXYZ"), xyz}, {Sig("rTRC"), trc}, {Sig("gTRC"), trc},
        {Sig("bTRC"), trc}},
       true},
      {"RGB lacking bTRC", Sig("RGB "),
       {{Sig("rXYZ"), xyz}, {Sig("gXYZ"), xyz}, {Sig("bXYZ"), xyz}, {Sig("rTRC"), trc}, {Sig("gTRC"), trc}},
       false},
      {"Gray with kTRC", Sig("GRAY"), {{Sig("kTRC"), trc}}, true},
      {"Gray without kTRC", Sig("GRAY"), {{Sig("wtpt"), xyz}}, false},
      {"CMYK with kTRC", Sig("CMYK"), {{Sig("kTRC"), trc}}, false},
  };
  for (const Row& row : rows) {
    IccBuilder b;
    b.colorSpace = row.space;
    for (const auto& [sig, data] : row.tags)
      b.add(sig, data);
    cProfile p;
    ASSERT_TRUE(Load(p, b.build())) << row.name;
    EXPECT_EQ(Orbel::CMM::HasMatrixShaperTags(p), row.expected) << row.name;
  }
}

TEST(cProfile, TypedSettersReplaceInPlace)
{
  cProfile p;
  p.SetTextTag(Sig("desc"), "one");
  const void* first = p.tags.at(Sig("desc"));
  p.SetTextTag(Sig("desc"), "two");
  EXPECT_EQ(p.tags.at(Sig("desc")), first);
  EXPECT_EQ(*p.TextTag(Sig("desc")), "two");

  const float gamma = 2.2f;
  p.SetCurveTag(Sig("kTRC"), Orbel::CMM::BuildParametricCurve(16, 1, &gamma));
  const void* curve = p.tags.at(Sig("kTRC"));
  p.SetCurveTag(Sig("kTRC"), Orbel::CMM::BuildParametricCurve(256, 1, &gamma));
  EXPECT_EQ(p.tags.at(Sig("kTRC")), curve);
  EXPECT_EQ(p.CurveTag(Sig("kTRC"))->table.size(), 256u);

  const sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.3f, 0.6f, 1.0f}, {0.15f, 0.06f, 1.0f}};
  p.SetChromaticityTag(Sig("chrm"), primaries);
  EXPECT_FLOAT_EQ((*p.ChromaticityTag(Sig("chrm")))[2].y, 0.06f);

  // Lookups of another kind see nothing.
  EXPECT_EQ(p.XYZTag(Sig("desc")), nullptr);
  EXPECT_EQ(p.TextTag(Sig("wtpt")), nullptr);
}

TEST(cProfile, LoadFromFile)
{
  {
    cProfile p;
    ASSERT_TRUE(p.LoadFromFile(":/cmmtest/gray.icc"));
    EXPECT_EQ(p.colorSpace, Sig("GRAY"));
    ASSERT_NE(p.TextTag(Sig("desc")), nullptr);
    EXPECT_EQ(*p.TextTag(Sig("desc")), "Test gray");
    EXPECT_TRUE(Orbel::CMM::HasMatrixShaperTags(p));
  }
  {
    // The same bytes from a real file.
    HalvaneTest::ScratchDir dir;
    const QString path = dir.path() + "/gray.icc";
    ASSERT_TRUE(QFile::copy(":/cmmtest/gray.icc", path));
    cProfile p;
    ASSERT_TRUE(p.LoadFromFile(path));
    EXPECT_EQ(*p.TextTag(Sig("desc")), "Test gray");
  }
  MessageCapture capture;
  cProfile p;
  EXPECT_FALSE(p.LoadFromFile("/nonexistent/none.icc"));
  const QStringList texts = CriticalTexts(capture);
  ASSERT_EQ(texts.size(), 1);
  EXPECT_TRUE(texts[0].startsWith("Failed to open file /nonexistent/none.icc: ")) << texts[0].toStdString();
  EXPECT_TRUE(texts[0].endsWith("\n"));
}

}  // namespace file_cProfileTest
