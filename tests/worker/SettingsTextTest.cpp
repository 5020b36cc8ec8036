#include "support/TestSupport.h"
#include "worker/SettingsText.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>

namespace file_SettingsTextTest {

using namespace Orbel;

namespace {

// Every kind of value the worker stores, with the texts and keys that need
// Qt's escapes and quotes.
QSettings::SettingsMap workerValues()
{
  QByteArray geometry;
  for (int i = 0; i < 256; ++i)
    geometry += char(i);
  QSettings::SettingsMap map;
  map.insert(QStringLiteral("NoInternet"), true);
  map.insert(QStringLiteral("LangNo"), QStringLiteral("de"));
  map.insert(QStringLiteral("Halvane/showMask"), false);
  map.insert(QStringLiteral("Halvane/treeDrawMode"), -3);
  map.insert(QStringLiteral("Halvane/colorMask"), 0xFF8040C0u);
  map.insert(QStringLiteral("Halvane/alphaMask"), 0.1);
  map.insert(QStringLiteral("Halvane/Master/rootBright"), 1e29);
  map.insert(QStringLiteral("Halvane/Master/rootAngle"), -0.0);
  map.insert(QStringLiteral("Halvane/Master/huge"), std::numeric_limits<double>::infinity());
  map.insert(QStringLiteral("Halvane/Master/count"), qlonglong(1) << 40);
  map.insert(QStringLiteral("Halvane/Elements/Element[0]/Param"), QVariant());
  map.insert(QStringLiteral("Halvane/StarDust/HeartCurves "), 0.25);
  map.insert(QStringLiteral("WorkSpace/Docking/Panels/1/FloatingDock/Geometry"), geometry);
  map.insert(QStringLiteral("Presets/item1"), QStringLiteral("name::Mine; mine, and = mine"));
  map.insert(QStringLiteral("Presets/item2"), QStringLiteral(" spaced \"quoted\" back\\slash "));
  map.insert(QStringLiteral("Presets/item3"), QStringLiteral("@starts with an at"));
  map.insert(QStringLiteral("Presets/item4"), QString::fromUtf8("Ünïcødé 日本 \t\n\r\a\x01 end"));
  map.insert(QStringLiteral("Presets/item5"), QString(QChar(0)) + QStringLiteral("1a nul then hex digits"));
  map.insert(QStringLiteral("Presets/#note"), QStringLiteral("a key Qt escapes"));
  map.insert(QString::fromUtf8("Presets/Ключ с пробелом"), QStringLiteral("x"));
  map.insert(QStringLiteral("Recent/files"), QStringList{QStringLiteral("/a, b"), QStringLiteral("@c"), QString()});
  map.insert(QStringLiteral("Recent/none"), QStringList{});
  map.insert(QStringLiteral("A-b/x"), 1);
  map.insert(QStringLiteral("A/x"), 2);
  map.insert(QStringLiteral("general/x"), 3);
  return map;
}

QByteArray qtWrites(const QString& fileName, const QSettings::SettingsMap& map)
{
  QFile::remove(fileName);
  {
    QSettings qt(fileName, QSettings::IniFormat);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
      qt.setValue(it.key(), it.value());
  }
  return HalvaneTest::readFile(fileName);
}

// A name no store of this process has read: Qt answers a second store of a
// file from what the first one holds, not from the file.
QString freshName(const HalvaneTest::ScratchDir& dir)
{
  static int serial = 0;
  return dir.file(QStringLiteral("read-%1.conf").arg(++serial));
}

// Qt's reader and ours give the same keys and the same values, types too.
void expectSameAsQtReads(const HalvaneTest::ScratchDir& dir, const QByteArray& text)
{
  const SettingsText::Parsed ours = SettingsText::parse(text);
  EXPECT_TRUE(ours.damage.isEmpty()) << "line " << (ours.damage.isEmpty() ? 0 : ours.damage.first().line);
  const QString fileName = freshName(dir);
  {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  const QSettings qt(fileName, QSettings::IniFormat);
  ASSERT_EQ(qt.status(), QSettings::NoError);
  EXPECT_EQ(QStringList(ours.values.keys()).join(' ').toStdString(), qt.allKeys().join(' ').toStdString());
  for (const QString& key : qt.allKeys()) {
    const QVariant theirs = qt.value(key);
    EXPECT_EQ(ours.values.value(key).userType(), theirs.userType()) << qPrintable(key);
    EXPECT_EQ(ours.values.value(key), theirs) << qPrintable(key);
  }
}

} // namespace

// The file Qt 5.15 writes for every kind of value the worker keeps reads back
// the same through our reader, and our writer gives Qt's bytes.
TEST(SettingsText, ReadsAndWritesWhatQtsIniFormatDoes)
{
  HalvaneTest::ScratchDir dir;
  const QString fileName = dir.file(QStringLiteral("qt.conf"));
  const QSettings::SettingsMap map = workerValues();
  const QByteArray qtText = qtWrites(fileName, map);
  ASSERT_FALSE(qtText.isEmpty());
  EXPECT_EQ(SettingsText::write(map).toStdString(), qtText.toStdString());
  expectSameAsQtReads(dir, qtText);

  // What the reader gives, written again, gives the same bytes through
  // either writer (Qt reads "[%General]" back as "General", so that one
  // section moves).
  const QSettings::SettingsMap read = SettingsText::parse(qtText).values;
  EXPECT_EQ(SettingsText::write(read).toStdString(),
            qtWrites(dir.file(QStringLiteral("again.conf")), read).toStdString());
}

// A QSettings opened with the registered format reads through our reader
// (a data-stream value is not decoded) and saves our writer's bytes.
TEST(SettingsText, TheRegisteredFormatReadsAndWritesThroughOurText)
{
  HalvaneTest::ScratchDir dir;
  const QByteArray qtText = qtWrites(dir.file(QStringLiteral("qt.conf")), workerValues());
  const QString fileName = dir.file(QStringLiteral("ours.conf"));
  {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(qtText + "probe=@Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)\n");
  }
  QSettings::SettingsMap expected = SettingsText::parse(qtText).values;
  {
    QSettings settings(fileName, SettingsText::format());
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_FALSE(settings.contains(QStringLiteral("probe")));
    EXPECT_EQ(settings.allKeys(), QStringList(expected.keys()));
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
      EXPECT_EQ(settings.value(it.key()), it.value()) << qPrintable(it.key());
    settings.setValue(QStringLiteral("Added"), 1);
  }
  expected.insert(QStringLiteral("Added"), 1);
  EXPECT_EQ(HalvaneTest::readFile(fileName).toStdString(), SettingsText::write(expected).toStdString());
}

// Texts Qt's reader accepts that its writer never makes: line ends, comments,
// escapes, quotes and lists, a byte-order mark, each read as Qt reads it,
// the values' types too (QVariant's == converts between them).
TEST(SettingsText, ReadsHandWrittenTextsAsQtDoes)
{
  struct Row
  {
    const char* name;
    const char* text;
  };
  const Row rows[] = {
      {"CrlfLines", "[General]\r\na=1\r\nb=\"two, three\"\r\n\r\n[S]\r\nc=4\r\n"},
      {"LoneCrLines", "a=1\rb=2\r[S]\rc=3"},
      {"Comments", "; a comment\na=1 ; and a comment after the value\nb = spaced  \n"},
      {"ValueEscapes", "e=\\x41\\102\\x4a\\0\\n\\q\n"},
      {"Lists", "l=\"a,b\", c ,\"d\" \nm=a,\nn=@@x, y\n"},
      {"KeyEscapesAndGeneral", "k\\with\\slashes=1\n%55%U00e9=2\n[%General]\nx=3\n[general]\ny=4\n"},
      {"RepeatedKeysAndSections", "dup=1\ndup=2\n[S]\na=1\n[T]\nb=2\n[S]\nc=3\n"},
      {"TypedValues", "b=@ByteArray(\\x1\\0\\xff)\ns=@String(a\\0b)\ni=@Invalid()\nat=@other\n"},
      {"MarkBeforeAKey", "\xEF\xBB\xBFu=\xC3\xA9t\xC3\xA9\n\xE9=\xE9\n"},
      {"MarkBeforeASection", "\xEF\xBB\xBF[Mine]\nkeep=this\nu=\xC3\xA9t\xC3\xA9\n"},
      {"MarkAndBlanksBeforeASection", "\xEF\xBB\xBF  [Mine]\nkeep=this\n"},
      {"SignedKeyEscapes", "%-1=a\n%-5B=b\n%U-001=c\n%+1=d\n%U+0041=e\n%U0x41=i\n[A%-1]\nk=1\n"},
      {"BlankInAKeyEscape", "% 1=f\n%U 041=g\n%0x=h\n%x4=m\n%U41=k\n"},
      {"KeyOfTwoSectionsGeneralFirst", "A\\k=2\n[A]\nk=1\n"},
      {"KeyOfTwoSectionsGeneralLast", "[A]\nk=1\n[General]\nA\\k=2\n"},
      {"KeyOfTwoNestedSections", "[a]\nb\\k=2\n[a\\b]\nk=1\n[a]\nb\\k=3\n"},
      {"SectionNamedByEscape", "[A]\nk=1\n[%41]\nk=2\n[B]\nx=1\n[A]\nk=3\n"},
  };
  HalvaneTest::ScratchDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString fileName = freshName(dir);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(row.text);
    file.close();
    const QSettings qt(fileName, QSettings::IniFormat);
    const SettingsText::Parsed ours = SettingsText::parse(row.text);
    EXPECT_TRUE(ours.damage.isEmpty()) << "line " << (ours.damage.isEmpty() ? 0 : ours.damage.first().line);
    EXPECT_EQ(QStringList(ours.values.keys()).join(' ').toStdString(), qt.allKeys().join(' ').toStdString());
    for (const QString& key : qt.allKeys()) {
      const QVariant theirs = qt.value(key);
      EXPECT_EQ(ours.values.value(key).userType(), theirs.userType()) << qPrintable(key);
      EXPECT_EQ(ours.values.value(key), theirs) << qPrintable(key);
    }
  }
}

// Where Qt would misread a line, the line is damage and the lines after it
// read as written; each row names the line the reader reports.
TEST(SettingsText, LinesQtWouldMisreadAreDamageAndTheRestReads)
{
  struct Row
  {
    const char* text;
    int line;
  };
  const Row rows[] = {
      {"a=1\n#note=\"x\nb=2\n", 2},
      {"a=1\n# a comment in another style\nb=2\n", 2},
      {"a=1\n;c\rshowPresets=\"x\nb=2\n", 3},
      {"a=1\n[Extra]\rk=\"x\nb=2\n", 3},
      {"a=1\nke\ry=1\nb=2\n", 2},
      {"a=1\nprobe=@Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)\nb=2\n", 2},
      {"a=1\nprobe=a, @Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)\nb=2\n", 2},
      {"a=1\nprobe=\\x40Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)\nb=2\n", 2},
      {"a=1\nprobe=@\"Vari\"ant(\\0\\0\\0\\t\\x10\\0\\0\\0)\nb=2\n", 2},
      {"a=1\nr=@Rect(0 0 -5 2000000000)\nb=2\n", 2},
      {"a=1\nname=abc\\\nb=2\n", 2},
      {"a=1\nv=\"\\\"\nb=2\n", 2},
      {"a=1\nb=2\ncut=\"the start of a na", 3},
      {"a=1\n[Broken\nb=2\n", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const SettingsText::Parsed parsed = SettingsText::parse(row.text);
    ASSERT_EQ(parsed.damage.size(), 1);
    EXPECT_EQ(parsed.damage.first().line, row.line);
    EXPECT_EQ(parsed.values.value(QStringLiteral("a")).toString(), "1");
    const QString b = parsed.values.contains(QStringLiteral("b")) ? QStringLiteral("b")
                      : parsed.values.contains(QStringLiteral("Extra/b")) ? QStringLiteral("Extra/b")
                                                                          : QStringLiteral("Broken/b");
    EXPECT_EQ(parsed.values.value(b).toString(), "2") << "the line after the damage";
    for (const QVariant& v : parsed.values)
      EXPECT_FALSE(v.toString().contains(QLatin1Char('\n')));
  }
}

// Every damaged line is numbered as an editor shows it, whatever ends the
// lines before it (LF, CRLF, a lone CR, blank lines between).
TEST(SettingsText, DamagedLinesAreNumberedAsAnEditorShowsThem)
{
  const char* const endings[] = {"\n", "\r\n", "\r", "\n\n", "\r\r\n"};
  QByteArray text = "[General]\r\na=1\n";
  QList<int> expected;
  int line = 3;
  for (int i = 0; i < 40; ++i) {
    const char* ending = endings[i % 5];
    text += (i % 2 ? "[Cut" : "no key here") + QByteArray::number(i) + ending + "k" + QByteArray::number(i) + "=v" +
            ending;
    expected << line;
    const int breaks = i % 5 == 3 ? 2 : i % 5 == 4 ? 2 : 1;
    line += 2 * breaks;
  }
  const SettingsText::Parsed parsed = SettingsText::parse(text);
  QList<int> numbered;
  for (const SettingsText::Damage& d : parsed.damage)
    numbered << d.line;
  EXPECT_EQ(numbered, expected);
  EXPECT_EQ(parsed.values.value(QStringLiteral("a")).toString(), "1");
}

} // namespace file_SettingsTextTest
