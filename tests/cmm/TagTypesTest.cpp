// The tag handlers and the readers of the non-LUT tag types, each fed the
// bytes of one tag placed at a non-zero offset inside a block.

#include "IccBuilder.h"
#include "MessageCapture.h"

#include "cmm/ColorSpace.h"
#include "cmm/TagTypes.h"
#include "cmm/ToneCurve.h"
#include "cmm/cProfile.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace file_TagTypesTest {

using namespace CmmTest;
using namespace Orbel::CMM;

namespace {

constexpr quint32 kTagOffset = 40;

struct TagResult
{
  uint32_t signature = 0;
  void* data = nullptr;
  QDataStream::Status status = QDataStream::Ok;
  qint64 position = 0; // relative to the tag's start
  QStringList messages;

  TagResult() = default;
  TagResult(const TagResult&) = delete;
  TagResult& operator=(const TagResult&) = delete;
  ~TagResult() { ReleaseTag(signature, data); }

  template<class T>
  const T& as() const
  {
    return *static_cast<const T*>(data);
  }
  std::string joined() const { return messages.join("|").toStdString(); }
};

// Reads `tag` (with the directory's size `size`, by default its length) as
// the tag `signature` of a profile, from a block where it starts at byte 40.
std::unique_ptr<TagResult> ReadOne(uint32_t signature, const QByteArray& tag, std::optional<quint32> size = {},
                                   const QByteArray& after = {})
{
  QByteArray block = QByteArray(kTagOffset, '\x55') + tag + after;
  QBuffer buffer(&block);
  buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  buffer.seek(kTagOffset);
  QDataStream stream(&buffer);
  stream.setByteOrder(QDataStream::BigEndian);
  cProfile profile;
  auto result = std::make_unique<TagResult>();
  MessageCapture capture;
  const TagIOContext context{profile, stream, signature, kTagOffset};
  result->signature = signature;
  result->data = ReadTag(context, size.value_or(quint32(tag.size())));
  result->status = stream.status();
  result->position = buffer.pos() - kTagOffset;
  for (const CapturedMessage& m : capture.messages()) {
    if (m.category == "lib.cmm")
      result->messages << m.text;
  }
  return result;
}

QString Utf16(const char* latin)
{
  return QString::fromLatin1(latin);
}

} // namespace

TEST(TagTypes, KindsBySignature)
{
  struct Row
  {
    const char* signatures;
    TagKind kind;
  };
  const Row rows[] = {
      {"A2B0A2B1A2B2B2A0B2A1B2A2gamtpre0pre1pre2", TagKind::LUT},
      {"rTRCgTRCbTRCkTRC", TagKind::Curve},
      {"rXYZgXYZbXYZwtptbkpt", TagKind::XYZ},
      {"chad", TagKind::Matrix},
      {"chrm", TagKind::Chromaticity},
      {"calt", TagKind::DateTime},
      {"cprtdescdmdddmndvuedtarg", TagKind::Text},
      {"lumitechmeasA2B3D2B0ncl2rTRcDESC", TagKind::Unknown},
  };
  for (const Row& row : rows) {
    const QByteArray list(row.signatures);
    for (int i = 0; i < list.size(); i += 4) {
      const uint32_t s = (uint32_t(uint8_t(list[i])) << 24) | (uint32_t(uint8_t(list[i + 1])) << 16)
                         | (uint32_t(uint8_t(list[i + 2])) << 8) | uint32_t(uint8_t(list[i + 3]));
      EXPECT_EQ(int(TagKindOf(s)), int(row.kind)) << list.mid(i, 4).constData();
    }
  }
}

TEST(TagTypes, TextTags)
{
  struct Row
  {
    const char* name;
    uint32_t signature;
    QByteArray tag;
    std::optional<quint32> size;
    std::optional<QString> text; // none: the read fails
    QStringList messages;
  };
  const QByteArray abc("abc\0xyz", 7);
  const Row rows[] = {
      {"text up to the zero byte", Sig("cprt"), TextType(abc), {}, QString("abc"), {}},
      {"text without a zero byte", Sig("targ"), TextType("target"), {}, QString("target"), {}},
      {"text of size 8", Sig("cprt"), TextType(""), {}, QString(), {}},
      {"text as UTF-8", Sig("desc"), TextType("\xC3\xA9t\xC3\xA9"), {}, QString::fromUtf8("\xC3\xA9t\xC3\xA9"), {}},
      {"type cprt", Sig("cprt"), TagBase(Sig("cprt")) + "(c)", {}, QString("(c)"), {}},
      {"text size below 8", Sig("cprt"), TextType("abc"), 7u, {}, {"Invalid plane text structure\n"}},
      {"text longer than the data", Sig("cprt"), TextType("abc"), 400u, {}, {"Invalid plane text structure\n"}},
      {"desc count 0 in 12 bytes", Sig("desc"), DescType(0, {}), {}, QString(), {}},
      {"desc count 1 in 12 bytes", Sig("desc"), DescType(1, {}), 12u, {}, {"Invalid TextDescriptionType structure\n"}},
      {"desc with its Unicode tail", Sig("desc"), DescType(6, QByteArray("sRGB\0\0", 6), QByteArray(79, '\0')), {},
       QString("sRGB"), {}},
      {"desc count beyond the data", Sig("desc"), DescType(50, "short"), 100u, {},
       {"Invalid TextDescriptionType structure\n"}},
      {"desc size below 12", Sig("desc"), DescType(0, {}), 11u, {}, {"Invalid TextDescriptionType structure\n"}},
      {"XYZ type in a text tag", Sig("desc"), XYZType(1, 1, 1), {}, {}, {"Bad tag signature 58595a20 found\n"}},
      {"type signature 0", Sig("desc"), TagBase(0) + "abc", {}, {}, {"Bad icTagBase\n"}},
  };
  for (const Row& row : rows) {
    const auto r = ReadOne(row.signature, row.tag, row.size);
    EXPECT_EQ(r->joined(), row.messages.join("|").toStdString()) << row.name;
    if (row.text) {
      ASSERT_NE(r->data, nullptr) << row.name;
      EXPECT_EQ(r->as<QString>(), *row.text) << row.name;
      EXPECT_EQ(r->status, QDataStream::Ok) << row.name;
    } else {
      EXPECT_EQ(r->data, nullptr) << row.name;
      EXPECT_EQ(r->status, QDataStream::ReadCorruptData) << row.name;
    }
  }
}

TEST(TagTypes, MultiLocalizedRecordChoice)
{
  struct Row
  {
    const char* name;
    std::vector<MlucRecord> records;
    QString expected;
  };
  const Row rows[] = {
      {"de-DE, en-GB, en-US: the US one",
       {{"de", "DE", Utf16("Farbe"), {}}, {"en", "GB", Utf16("Colour"), {}}, {"en", "US", Utf16("Color"), {}}},
       Utf16("Color")},
      {"fr-FR, de-DE: the first", {{"fr", "FR", Utf16("Couleur"), {}}, {"de", "DE", Utf16("Farbe"), {}}},
       Utf16("Couleur")},
      {"de-DE, en-GB: English", {{"de", "DE", Utf16("Farbe"), {}}, {"en", "GB", Utf16("Colour"), {}}}, Utf16("Colour")},
      // The search stops at en-US; the string must still be its own.
      {"en-US first of three",
       {{"en", "US", Utf16("Color"), {}}, {"de", "DE", Utf16("Farbe"), {}}, {"fr", "FR", Utf16("Couleur"), {}}},
       Utf16("Color")},
      {"only empty strings", {{"en", "US", QString(), {}}}, QString()},
      {"no records", {}, QString()},
  };
  for (const Row& row : rows) {
    const auto r = ReadOne(Sig("desc"), MlucType(row.records));
    ASSERT_NE(r->data, nullptr) << row.name;
    EXPECT_EQ(r->as<QString>(), row.expected) << row.name;
    EXPECT_EQ(r->status, QDataStream::Ok) << row.name;
    EXPECT_TRUE(r->messages.isEmpty()) << row.name;
  }
}

TEST(TagTypes, MultiLocalizedLimitsAndOddities)
{
  {
    // 40000 bytes declared and present: 20480 bytes, 10240 characters, read.
    QString text(20000, QChar(0x263A));
    const auto r = ReadOne(Sig("desc"), MlucType({{"en", "US", text, 40000u}}));
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(r->as<QString>(), text.left(10240));
  }
  {
    // A record size other than 12 gives an empty text, and the profile loads.
    QByteArray tag = MlucType({{"en", "US", Utf16("Color"), {}}});
    Set32(tag, 12, 16);
    const auto r = ReadOne(Sig("desc"), tag);
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(r->as<QString>(), QString());
  }
  {
    // A string offset beyond the data: empty text, stream still usable.
    QByteArray tag = MlucType({{"en", "US", Utf16("Color"), {}}});
    Set32(tag, 24, 0x7FFFFFF0);
    const auto r = ReadOne(Sig("desc"), tag);
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(r->as<QString>(), QString());
    EXPECT_EQ(r->status, QDataStream::Ok);
  }
  {
    // A length beyond the data: what is there, status reset for the next tag.
    const auto r = ReadOne(Sig("desc"), MlucType({{"en", "US", Utf16("Color"), 20000u}}));
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(r->as<QString>(), Utf16("Color"));
    EXPECT_EQ(r->status, QDataStream::Ok);
  }
  {
    // A record count far beyond the data ends at the data's end.
    QByteArray tag = MlucType({{"en", "US", Utf16("Color"), {}}});
    Set32(tag, 8, 0xFFFFFFFF);
    const auto r = ReadOne(Sig("desc"), tag);
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(r->status, QDataStream::Ok);
  }
}

TEST(TagTypes, XYZTags)
{
  const auto plain = ReadOne(Sig("rXYZ"), XYZType(0.4361, 0.2225, 0.0139));
  const auto odd = ReadOne(Sig("rXYZ"), XYZType(0.4361, 0.2225, 0.0139, 0x07C3B10C));
  for (const TagResult* r : {plain.get(), odd.get()}) {
    ASSERT_NE(r->data, nullptr);
    EXPECT_NEAR(r->as<sCIEXYZ>().X, 0.4361, 1.0 / 65536);
    EXPECT_NEAR(r->as<sCIEXYZ>().Y, 0.2225, 1.0 / 65536);
    EXPECT_NEAR(r->as<sCIEXYZ>().Z, 0.0139, 1.0 / 65536);
    EXPECT_EQ(r->position, 20);
  }
  // Negative values are signed 15.16.
  const auto negative = ReadOne(Sig("bkpt"), XYZType(-0.5, 0.0, 1.25));
  EXPECT_FLOAT_EQ(negative->as<sCIEXYZ>().X, -0.5f);
  const auto bad = ReadOne(Sig("wtpt"), XYZType(1, 1, 1, Sig("xyz ")));
  EXPECT_EQ(bad->data, nullptr);
  EXPECT_EQ(bad->joined(), "Bad tag signature 78797a20 found\n");
}

TEST(TagTypes, AdaptationAndChromaticity)
{
  const std::vector<double> nine = {1.0479, 0.0229, -0.0502, 0.0296, 0.9904, -0.0171, -0.0092, 0.0151, 0.7519};
  {
    const auto r = ReadOne(Sig("chad"), Sf32Type(nine));
    ASSERT_NE(r->data, nullptr);
    for (int i = 0; i < 9; ++i)
      EXPECT_NEAR(r->as<sMatrix3>()[i / 3][i % 3], nine[i], 1.0 / 65536) << i;
  }
  struct Row
  {
    quint32 size;
    const char* message;
  };
  const Row sizes[] = {{56, "Bad array size of 4 entries.\n"}, {43, "Bad array size of 3 entries.\n"}};
  for (const Row& row : sizes) {
    std::vector<double> values = nine;
    values.resize(12, 0.0);
    const auto r = ReadOne(Sig("chad"), Sf32Type(values), row.size);
    EXPECT_EQ(r->data, nullptr) << row.size;
    EXPECT_EQ(r->joined(), row.message);
    EXPECT_EQ(r->status, QDataStream::ReadCorruptData);
  }
  // 55 bytes (padding after the nine values) still reads.
  EXPECT_NE(ReadOne(Sig("chad"), Sf32Type(nine), 55u)->data, nullptr);

  {
    const auto r = ReadOne(Sig("chrm"), ChrmType(3, {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}}));
    ASSERT_NE(r->data, nullptr);
    const sCIExyYTriple& c = r->as<sCIExyYTriple>();
    EXPECT_NEAR(c[0].x, 0.64, 1.0 / 65536);
    EXPECT_NEAR(c[1].y, 0.60, 1.0 / 65536);
    EXPECT_NEAR(c[2].x, 0.15, 1.0 / 65536);
    for (const sCIExyY& v : c)
      EXPECT_EQ(v.Y, 1.0f);
  }
  const auto four = ReadOne(Sig("chrm"), ChrmType(4, {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, {0.1, 0.1}}));
  EXPECT_EQ(four->data, nullptr);
  EXPECT_EQ(four->joined(), "Bad channels count 4.\n");
}

TEST(TagTypes, DateTime)
{
  QByteArray tag = TagBase(Sig("dtim"));
  for (uint16_t v : {2019, 12, 31, 23, 59, 58})
    Put16(tag, v);
  const auto r = ReadOne(Sig("calt"), tag);
  ASSERT_NE(r->data, nullptr);
  EXPECT_EQ(r->as<QDateTime>(), QDateTime(QDate(2019, 12, 31), QTime(23, 59, 58), Qt::LocalTime));
  EXPECT_EQ(ReadOne(Sig("calt"), TextType("2019"))->joined(), "Bad tag signature 74657874 found\n");
}

namespace {

// ICC parametric functions 0..4 in double precision, from their definitions.
double Parametric(int function, const std::vector<double>& p, double x)
{
  const double g = p[0];
  switch (function) {
  case 0:
    return std::pow(x, g);
  case 1:
    return x >= -p[2] / p[1] ? std::pow(p[1] * x + p[2], g) : 0.0;
  case 2:
    return x >= -p[2] / p[1] ? std::pow(p[1] * x + p[2], g) + p[3] : p[3];
  case 3:
    return x >= p[4] ? std::pow(p[1] * x + p[2], g) : p[3] * x;
  default:
    return x >= p[4] ? std::pow(p[1] * x + p[2], g) + p[5] : p[3] * x + p[6];
  }
}

double ToFixed(double v)
{
  return std::lround(v * 65536.0) / 65536.0;
}

} // namespace

TEST(TagTypes, SampledCurves)
{
  {
    const auto r = ReadOne(Sig("rTRC"), CurvType({}));
    ASSERT_NE(r->data, nullptr);
    const sToneCurve& c = r->as<sToneCurve>();
    EXPECT_EQ(c.type, 0);
    EXPECT_EQ(c.table, (std::vector<uint16_t>{0, 65535}));
    EXPECT_EQ(c.crc, CurveChecksum(c));
  }
  {
    const auto r = ReadOne(Sig("kTRC"), CurvType({0x0233}));
    ASSERT_NE(r->data, nullptr);
    const sToneCurve& c = r->as<sToneCurve>();
    EXPECT_EQ(c.type, 1);
    EXPECT_EQ(c.params[0], 2.19921875f);
    ASSERT_EQ(c.table.size(), 4096u);
    for (size_t i = 0; i < 4096; i += 15)
      EXPECT_NEAR(c.table[i], std::pow(i / 4095.0, 2.19921875) * 65535.0, 1.0) << i;
    EXPECT_EQ(c.crc, CurveChecksum(c));
  }
  {
    const std::vector<uint16_t> table = {0, 100, 40000, 65535, 3};
    const auto r = ReadOne(Sig("gTRC"), CurvType(table));
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(r->as<sToneCurve>().table, table);
    EXPECT_EQ(r->as<sToneCurve>().type, 0);
    EXPECT_EQ(r->as<sToneCurve>().crc, CurveChecksum(r->as<sToneCurve>()));
    // The old curve type signature reads the same.
    QByteArray old = CurvType(table);
    Set32(old, 0, 0x9478EE00);
    const auto o = ReadOne(Sig("gTRC"), old);
    ASSERT_NE(o->data, nullptr);
    EXPECT_EQ(o->as<sToneCurve>().table, table);
  }
  {
    std::vector<uint16_t> table(65535);
    for (size_t i = 0; i < table.size(); ++i)
      table[i] = uint16_t(i);
    const auto r = ReadOne(Sig("bTRC"), CurvType(table));
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(r->as<sToneCurve>().table.size(), 65535u);
    table.push_back(65535);
    const auto big = ReadOne(Sig("bTRC"), CurvType(table));
    EXPECT_EQ(big->data, nullptr);
    EXPECT_EQ(big->joined(), "Too large curve table: 65536 items.\n");
    EXPECT_EQ(big->status, QDataStream::ReadCorruptData);
  }
  {
    // More entries announced than the data holds: the tag fails.
    QByteArray tag = CurvType({1, 2, 3});
    Set32(tag, 8, 1000);
    const auto r = ReadOne(Sig("rTRC"), tag);
    EXPECT_EQ(r->data, nullptr);
    EXPECT_NE(r->status, QDataStream::Ok);
  }
}

TEST(TagTypes, ParametricCurves)
{
  struct Row
  {
    uint16_t function;
    std::vector<double> params;
  };
  const Row rows[] = {
      {0, {2.2}},
      {1, {2.4, 1.1, -0.1}},
      {2, {2.4, 1.0, -0.05, 0.02}},
      {3, {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045}},
      {4, {2.2, 0.9, 0.05, 0.5, 0.1, 0.01, 0.02}},
  };
  for (const Row& row : rows) {
    const QByteArray tag = ParaType(row.function, row.params);
    // Bytes after the parameters must stay unread.
    const auto r = ReadOne(Sig("rTRC"), tag, {}, QByteArray(16, '\x7f'));
    ASSERT_NE(r->data, nullptr) << row.function;
    EXPECT_EQ(r->position, tag.size()) << row.function;
    const sToneCurve& c = r->as<sToneCurve>();
    EXPECT_EQ(c.type, row.function + 1);
    std::vector<double> stored;
    for (double p : row.params)
      stored.push_back(ToFixed(p));
    for (size_t k = 0; k < stored.size(); ++k)
      EXPECT_EQ(c.params[k], float(stored[k])) << row.function << " parameter " << k;
    ASSERT_EQ(c.table.size(), 4096u);
    for (size_t i = 0; i < 4096; i += 7) {
      const double y = std::min(1.0, std::max(0.0, Parametric(row.function, stored, i / 4095.0)));
      EXPECT_NEAR(c.table[i], y * 65535.0, 1.5) << row.function << " at " << i;
    }
    EXPECT_EQ(c.crc, CurveChecksum(c));
  }
  const auto five = ReadOne(Sig("rTRC"), ParaType(5, {1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(five->data, nullptr);
  EXPECT_EQ(five->joined(), "Unknown parametric curve type '5' found.\n");
  const auto wrong = ReadOne(Sig("rTRC"), XYZType(1, 1, 1));
  EXPECT_EQ(wrong->joined(), "Bad tag signature 58595a20 found\n");
  const auto cut = ReadOne(Sig("rTRC"), ParaType(4, {1, 2, 3, 4, 5, 6, 7}).left(30));
  EXPECT_EQ(cut->data, nullptr);
}

TEST(TagTypes, UnknownTagsKeepTheirBytes)
{
  const QByteArray bytes("tech\0\0\0\0fs", 10);
  {
    const auto r = ReadOne(Sig("tech"), bytes);
    ASSERT_NE(r->data, nullptr);
    const sUnknownTag& block = r->as<sUnknownTag>();
    EXPECT_EQ(block.marker, 0x5A5AECECu);
    EXPECT_EQ(block.size, 10u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block.bytes()), 10), bytes);
    EXPECT_TRUE(r->messages.isEmpty());
  }
  {
    // A size beyond the data holds what is there, and the stream stays usable.
    const auto r = ReadOne(Sig("tech"), bytes, 0xFFFFFFF0u);
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(r->as<sUnknownTag>().size, 10u);
    EXPECT_EQ(r->status, QDataStream::Ok);
  }
  {
    // Nothing readable: fails without a message.
    QByteArray block(kTagOffset, '\0');
    QBuffer buffer(&block);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(kTagOffset);
    QDataStream stream(&buffer);
    cProfile profile;
    MessageCapture capture;
    TagIOContext context{profile, stream, Sig("tech"), kTagOffset};
    EXPECT_EQ(DispatchTag(Sig("tech"), TagOperation::Read, &context, 10), nullptr);
    EXPECT_TRUE(capture.messages().isEmpty());
  }
  {
    // Through the dispatch: read, then release (ASan watches the block).
    QByteArray block = bytes;
    QBuffer buffer(&block);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    cProfile profile;
    TagIOContext context{profile, stream, Sig("ncl2"), 0};
    void* data = DispatchTag(Sig("ncl2"), TagOperation::Read, &context, 10);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(DispatchTag(Sig("ncl2"), TagOperation::Release, data, 0), nullptr);
    DispatchTag(Sig("desc"), TagOperation::Release, nullptr, 0); // releasing none is allowed
  }
}

}  // namespace file_TagTypesTest
