#pragma once
// Writes small ICC profiles byte by byte, with every header field and
// directory entry open to tampering, for the reader's edge cases.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace CmmTest {

constexpr uint32_t Sig(const char (&text)[5])
{
  return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16)
         | (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

inline void Put32(QByteArray& b, uint32_t v)
{
  b.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}
inline void Put16(QByteArray& b, uint16_t v) { b.append(char(v >> 8)).append(char(v)); }
inline void PutS15(QByteArray& b, double v) { Put32(b, uint32_t(int32_t(std::lround(v * 65536.0)))); }
inline void Set32(QByteArray& b, int at, uint32_t v)
{
  b[at] = char(v >> 24);
  b[at + 1] = char(v >> 16);
  b[at + 2] = char(v >> 8);
  b[at + 3] = char(v);
}

// --- tag data -----------------------------------------------------------

inline QByteArray TagBase(uint32_t type)
{
  QByteArray b;
  Put32(b, type);
  Put32(b, 0);
  return b;
}

inline QByteArray XYZType(double x, double y, double z, uint32_t type = Sig("XYZ "))
{
  QByteArray b = TagBase(type);
  PutS15(b, x);
  PutS15(b, y);
  PutS15(b, z);
  return b;
}

inline QByteArray TextType(const QByteArray& bytes)
{
  return TagBase(Sig("text")) + bytes;
}

// textDescriptionType with an ASCII count and the bytes given (the Unicode
// and ScriptCode parts are left out unless `tail` brings them).
inline QByteArray DescType(uint32_t count, const QByteArray& bytes, const QByteArray& tail = {})
{
  QByteArray b = TagBase(Sig("desc"));
  Put32(b, count);
  return b + bytes + tail;
}

struct MlucRecord
{
  const char* language;
  const char* country;
  QString text;
  std::optional<uint32_t> length; // overrides the byte length written
};

inline QByteArray MlucType(const std::vector<MlucRecord>& records)
{
  QByteArray b = TagBase(Sig("mluc"));
  Put32(b, uint32_t(records.size()));
  Put32(b, 12);
  QByteArray strings;
  const uint32_t first = 16 + 12 * uint32_t(records.size());
  for (const MlucRecord& r : records) {
    Put16(b, uint16_t((uint8_t(r.language[0]) << 8) | uint8_t(r.language[1])));
    Put16(b, uint16_t((uint8_t(r.country[0]) << 8) | uint8_t(r.country[1])));
    const uint32_t bytes = uint32_t(r.text.size()) * 2;
    Put32(b, r.length.value_or(bytes));
    Put32(b, first + uint32_t(strings.size()));
    for (QChar c : r.text)
      Put16(strings, c.unicode());
  }
  return b + strings;
}

inline QByteArray CurvType(const std::vector<uint16_t>& entries)
{
  QByteArray b = TagBase(Sig("curv"));
  Put32(b, uint32_t(entries.size()));
  for (uint16_t e : entries)
    Put16(b, e);
  return b;
}

inline QByteArray ParaType(uint16_t function, const std::vector<double>& params)
{
  QByteArray b = TagBase(Sig("para"));
  Put16(b, function);
  Put16(b, 0);
  for (double p : params)
    PutS15(b, p);
  return b;
}

inline QByteArray Sf32Type(const std::vector<double>& values)
{
  QByteArray b = TagBase(Sig("sf32"));
  for (double v : values)
    PutS15(b, v);
  return b;
}

inline QByteArray ChrmType(uint16_t channels, const std::vector<std::pair<double, double>>& xy)
{
  QByteArray b = TagBase(Sig("chrm"));
  Put16(b, channels);
  Put16(b, 0);
  for (const auto& [x, y] : xy) {
    PutS15(b, x);
    PutS15(b, y);
  }
  return b;
}

// --- whole profiles -----------------------------------------------------

struct IccBuilder
{
  struct Tag
  {
    uint32_t signature;
    QByteArray data;
    std::optional<uint32_t> offset; // overrides where the directory points
    std::optional<uint32_t> size;   // overrides the directory's size
  };

  std::optional<uint32_t> declaredSize; // default: the real length
  uint32_t cmmType = Sig("lcms");
  uint32_t version = 0x02100000;
  uint32_t deviceClass = Sig("mntr");
  uint32_t colorSpace = Sig("RGB ");
  uint32_t pcs = Sig("XYZ ");
  uint16_t date[6] = {2021, 7, 14, 13, 45, 30};
  uint32_t magic = Sig("acsp");
  uint32_t platform = Sig("MSFT");
  uint32_t flags = 0;
  uint32_t manufacturer = Sig("mnft");
  uint32_t model = Sig("mdel");
  uint32_t attributes[2] = {0x11223344, 0x55667788};
  uint32_t intent = 1;
  double illuminant[3] = {0.9642, 1.0, 0.8249};
  uint32_t creator = Sig("crea");
  uint8_t profileId[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::optional<int32_t> tagCount; // default: the number of tags
  std::vector<Tag> tags;

  IccBuilder& add(uint32_t signature, const QByteArray& data)
  {
    tags.push_back({signature, data, std::nullopt, std::nullopt});
    return *this;
  }

  QByteArray header() const
  {
    QByteArray b;
    Put32(b, 0); // size, patched in build()
    Put32(b, cmmType);
    Put32(b, version);
    Put32(b, deviceClass);
    Put32(b, colorSpace);
    Put32(b, pcs);
    for (uint16_t d : date)
      Put16(b, d);
    Put32(b, magic);
    Put32(b, platform);
    Put32(b, flags);
    Put32(b, manufacturer);
    Put32(b, model);
    Put32(b, attributes[0]);
    Put32(b, attributes[1]);
    Put32(b, intent);
    for (double v : illuminant)
      PutS15(b, v);
    Put32(b, creator);
    b.append(reinterpret_cast<const char*>(profileId), 16);
    b.append(QByteArray(28, '\0'));
    return b;
  }

  QByteArray build() const
  {
    QByteArray b = header();
    Put32(b, uint32_t(tagCount.value_or(int32_t(tags.size()))));
    const int directory = b.size();
    b.append(QByteArray(int(12 * tags.size()), '\0'));
    for (size_t i = 0; i < tags.size(); ++i) {
      while (b.size() % 4)
        b.append('\0');
      const Tag& t = tags[i];
      const int at = directory + int(12 * i);
      Set32(b, at, t.signature);
      Set32(b, at + 4, t.offset.value_or(uint32_t(b.size())));
      Set32(b, at + 8, t.size.value_or(uint32_t(t.data.size())));
      b.append(t.data);
    }
    Set32(b, 0, declaredSize.value_or(uint32_t(b.size())));
    return b;
  }
};

// A small version 2 profile of the colour space: a D50 "wtpt" and, when a
// description is given, a "desc" (textDescriptionType with its empty Unicode
// and ScriptCode parts).
inline QByteArray makeIccProfile(const char* colorSpace, const QString& description = QString(),
                                 const char* deviceClass = "mntr", const char* pcs = "XYZ ")
{
  const auto sig = [](const char* t) {
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8)
           | uint32_t(uint8_t(t[3]));
  };
  IccBuilder b;
  b.deviceClass = sig(deviceClass);
  b.colorSpace = sig(colorSpace);
  b.pcs = sig(pcs);
  b.add(Sig("wtpt"), XYZType(0.9642, 1.0, 0.8249));
  if (!description.isEmpty()) {
    const QByteArray ascii = description.toLatin1() + '\0';
    QByteArray tail;
    Put32(tail, 0); // Unicode language
    Put32(tail, 0); // Unicode count
    tail.append(QByteArray(70, '\0')); // ScriptCode code, count and text
    b.add(Sig("desc"), DescType(uint32_t(ascii.size()), ascii, tail));
  }
  return b.build();
}

} // namespace CmmTest
