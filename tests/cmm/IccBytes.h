#pragma once
// Small ICC profiles built byte by byte for tests: a header, a "wtpt" tag of
// D50 and, when given, a "desc" tag (textDescriptionType).

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace CmmTest {

inline void putBE32(QByteArray& b, int offset, uint32_t v)
{
  b[offset] = char(v >> 24);
  b[offset + 1] = char(v >> 16);
  b[offset + 2] = char(v >> 8);
  b[offset + 3] = char(v);
}

inline void appendBE32(QByteArray& b, uint32_t v)
{
  b.append(4, '\0');
  putBE32(b, b.size() - 4, v);
}

inline uint32_t fourcc(const char* t)
{
  return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8)
         | uint32_t(uint8_t(t[3]));
}

// A version 2 profile of the colour space; without a description, no "desc".
inline QByteArray makeIccProfile(const char* colorSpace, const QString& description = QString(),
                                 const char* deviceClass = "mntr", const char* pcs = "XYZ ")
{
  QByteArray wtpt;
  appendBE32(wtpt, fourcc("XYZ "));
  appendBE32(wtpt, 0);
  for (uint32_t v : {0x0000F6D6u, 0x00010000u, 0x0000D32Du})
    appendBE32(wtpt, v);
  QByteArray desc;
  if (!description.isEmpty()) {
    const QByteArray ascii = description.toLatin1() + '\0';
    appendBE32(desc, fourcc("desc"));
    appendBE32(desc, 0);
    appendBE32(desc, uint32_t(ascii.size()));
    desc += ascii;
    appendBE32(desc, 0); // Unicode language
    appendBE32(desc, 0); // Unicode count
    desc.append(3, '\0'); // ScriptCode code and count
    desc.append(67, '\0');
    while (desc.size() % 4)
      desc.append('\0');
  }
  const int tagCount = desc.isEmpty() ? 1 : 2;
  QByteArray b(128, '\0');
  putBE32(b, 8, 0x02100000u);
  putBE32(b, 12, fourcc(deviceClass));
  putBE32(b, 16, fourcc(colorSpace));
  putBE32(b, 20, fourcc(pcs));
  putBE32(b, 36, fourcc("acsp"));
  putBE32(b, 68, 0x0000F6D6u);
  putBE32(b, 72, 0x00010000u);
  putBE32(b, 76, 0x0000D32Du);
  appendBE32(b, uint32_t(tagCount));
  const int dataStart = 128 + 4 + 12 * tagCount;
  appendBE32(b, fourcc("wtpt"));
  appendBE32(b, uint32_t(dataStart));
  appendBE32(b, uint32_t(wtpt.size()));
  if (!desc.isEmpty()) {
    appendBE32(b, fourcc("desc"));
    appendBE32(b, uint32_t(dataStart + wtpt.size()));
    appendBE32(b, uint32_t(desc.size()));
  }
  b += wtpt;
  b += desc;
  putBE32(b, 0, uint32_t(b.size()));
  return b;
}

} // namespace CmmTest
