#include "filters/halvane/presets/PresetFile.h"

#include "filters/halvane/elements/ElementKinds.h"
#include "platform/SystemInfo.h"
#include "support/TestSupport.h"

#include "filters/halvane/window/TestApplication.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace file_PresetFileTest {

using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

// Collects the warnings logged while it lives.
class WarningCapture {
public:
  WarningCapture() { previous_ = qInstallMessageHandler(&WarningCapture::handler); }
  ~WarningCapture() { qInstallMessageHandler(previous_); }
  static QStringList& messages() {
    static QStringList list;
    return list;
  }

private:
  static void handler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg)
      messages() << text;
  }
  QtMessageHandler previous_;
};

QString writeText(const HalvaneTest::ScratchDir& dir, const QString& name, const QByteArray& text) {
  const QString path = dir.file(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  return path;
}

QByteArray readText(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// A valid preset around the given info children and elements.
QByteArray presetText(const QByteArray& info, const QByteArray& elements,
                      const QByteArray& root = "<Halvane_Preset version=\"2.0\">") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Halvane_Preset>\n" + root +
         "\n<info>" + info + "</info>\n" + elements + "\n</Halvane_Preset>\n";
}

const QByteArray kValidInfo = "<layerOpacity value=\"1\"/><layerMode value=\"7\"/>"
                              "<globBright value=\"1\"/>";
const QByteArray kBlob = "<element type=\"0\"/>";

QImage sampleImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256, 255));
  image.setPixel(0, 0, qRgba(0, 0, 0, 0));
  return image;
}

QByteArray pngBase64(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png.toBase64();
}

// An expected text with the path put in where it names one.
QString withPath(const QString& text, const QString& path) {
  return text.contains(QLatin1String("%1")) ? text.arg(path) : text;
}

QImage argb(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QList<LightElementParam> descriptors(int kind, int mode) {
  LightElementInfo info;
  GetElementParams(kind, &info, mode);
  return info.params;
}

bool hasDescriptor(int kind, const char* name) {
  for (const LightElementParam& p : descriptors(kind, kParamsWithCommon))
    if (std::strcmp(p.name, name) == 0)
      return true;
  return false;
}

// Every field away from its default, each own parameter too, in values that
// six significant digits hold exactly.
LightElement changedElement(int kind) {
  LightElement e;
  e.kind = kind;
  e.number = kind + 1;
  InitElement(kind, &e);
  e.checked = kind % 2 == 0;
  e.position = -1.25 + kind * 0.125;
  e.scaleX = 0.5 + kind;
  e.scaleY = 1.5;
  e.angle = 10.0 * kind;
  e.opacity = 0.25;
  e.blendMode = 1 + kind % 6;
  e.brightness = 1.75;
  e.heatColor = QColor(kind, 20, 30, 255);
  e.glowColor = QColor(200, kind, 40, 128);
  for (const LightElementParam& d : descriptors(kind, kParamsOwn)) {
    const QString key = QString::fromLatin1(d.name);
    switch (d.type) {
    case kParamColor:
      e.params[key] = QColor(10, 20, 30, 40);
      break;
    case kParamSwitch:
      e.params[key] = !d.defaultValue.toBool();
      break;
    case kParamFraction:
    case kParamReal:
      e.params[key] = d.defaultValue.toDouble() + 0.3;
      break;
    default:
      e.params[key] = d.defaultValue.toInt() + 3;
      break;
    }
  }
  return e;
}

PresetInfo fullPreset() {
  PresetInfo p;
  p.name = QStringLiteral("Sunrise & <dusk> \"5\"");
  p.thumbnail = QPixmap::fromImage(sampleImage(7, 5));
  p.lightPos = {0.125, -0.5};
  p.focusPos = {0.75, 1.5};
  p.rootScale = {2.0, 0.5};
  p.layerFlatten = 4.0;
  p.layerAngle = 37.5;
  p.layerOpacity = 0.625;
  p.layerMode = 5;
  p.globBright = 1.75;
  p.globHeat = QColor(1, 2, 3, 4);
  p.globGlow = QColor(250, 251, 252, 253);
  for (int kind = 0; kind < kElementKindCount; ++kind)
    p.elements.append(changedElement(kind));
  return p;
}

} // namespace

TEST(PresetFile, FullPresetOfEveryKindReadsBackAndWritesTheSameBytes) {
  HalvaneTest::ensureApplication();
  HalvaneTest::ScratchDir dir;
  const PresetInfo written = fullPreset();
  QString error;
  ASSERT_TRUE(WritePresetFile(dir.file("full.preset"), written, &error)) << qPrintable(error);

  PresetInfo read;
  ASSERT_TRUE(ReadPresetFile(dir.file("full.preset"), &read, &error)) << qPrintable(error);
  EXPECT_EQ(read.name, written.name);
  EXPECT_EQ(argb(read.thumbnail), argb(written.thumbnail));
  EXPECT_EQ(read.lightPos, written.lightPos);
  EXPECT_EQ(read.focusPos, written.focusPos);
  EXPECT_EQ(read.rootScale, written.rootScale);
  EXPECT_EQ(read.layerFlatten, written.layerFlatten);
  EXPECT_EQ(read.layerAngle, written.layerAngle);
  EXPECT_EQ(read.layerOpacity, written.layerOpacity);
  EXPECT_EQ(read.layerMode, written.layerMode);
  EXPECT_EQ(read.globBright, written.globBright);
  EXPECT_EQ(read.globHeat, written.globHeat);
  EXPECT_EQ(read.globGlow, written.globGlow);
  ASSERT_EQ(read.elements.size(), kElementKindCount);

  for (int kind = 0; kind < kElementKindCount; ++kind) {
    SCOPED_TRACE(ElementKindTable[kind].name);
    const LightElement& w = written.elements.at(kind);
    const LightElement& r = read.elements.at(kind);
    // A common field the kind has no descriptor for is not written and
    // reads as the kind's default.
    LightElement fresh;
    InitElement(kind, &fresh);
    const auto expected = [&](const char* name, auto value, auto defaultValue) {
      return hasDescriptor(kind, name) ? value : defaultValue;
    };
    EXPECT_EQ(r.kind, kind);
    EXPECT_EQ(r.number, w.number);
    EXPECT_EQ(r.checked, w.checked);
    EXPECT_EQ(r.position, w.position);
    EXPECT_EQ(r.scaleX, w.scaleX);
    EXPECT_EQ(r.scaleY, w.scaleY);
    EXPECT_EQ(r.angle, w.angle);
    EXPECT_EQ(r.opacity, w.opacity);
    EXPECT_EQ(r.blendMode, w.blendMode);
    EXPECT_EQ(r.brightness, expected("Brightness", w.brightness, fresh.brightness));
    EXPECT_EQ(r.heatColor, expected("HeatColor", w.heatColor, fresh.heatColor));
    EXPECT_EQ(r.glowColor, expected("GlowColor", w.glowColor, fresh.glowColor));
    EXPECT_EQ(r.params.keys(), w.params.keys());
    for (const LightElementParam& d : descriptors(kind, kParamsOwn)) {
      const QVariant rv = r.params.value(QString::fromLatin1(d.name));
      const QVariant wv = w.params.value(QString::fromLatin1(d.name));
      if (d.type == kParamColor)
        EXPECT_EQ(rv.value<QColor>(), wv.value<QColor>()) << d.name;
      else if (d.type == kParamSwitch)
        EXPECT_EQ(rv.toBool(), wv.toBool()) << d.name;
      else // numbers come back as their text
        EXPECT_EQ(rv.toDouble(), wv.toDouble()) << d.name;
    }
  }

  // Reader and writer agree: the record read back writes the same file.
  ASSERT_TRUE(WritePresetFile(dir.file("again.preset"), read, &error)) << qPrintable(error);
  EXPECT_EQ(readText(dir.file("again.preset")), readText(dir.file("full.preset")));
}

TEST(PresetFile, WrittenTextFollowsTheFileLayout) {
  HalvaneTest::ensureApplication();
  HalvaneTest::ScratchDir dir;
  PresetInfo p;
  p.name.clear();
  p.lightPos = {0.1234567, 1234567.0};
  p.layerAngle = 0.0000001;
  LightElement blob;
  blob.kind = 0;
  InitElement(0, &blob);
  blob.params.remove(QStringLiteral("Aureole Width")); // an own parameter without a value
  p.elements = {blob, blob};
  LightElement lens; // the lens spot overrides Position and Opacity as integer percentages
  lens.kind = 11;
  lens.position = 0.3;
  p.elements.append(lens);
  QString error;
  ASSERT_TRUE(WritePresetFile(dir.file("p.preset"), p, &error));

  const QByteArray text = readText(dir.file("p.preset"));
  EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE Halvane_Preset>\n"
                              "<Halvane_Preset version=\"2.0\">\n"
                              "    <info>\n"
                              "        <lightPos value=\"0.123457;1.23457e+06\"/>\n"
                              "        <focusPos value=\"0.5;0.5\"/>\n"))
      << text.constData();
  for (const char* line : {
           "        <layerAngle value=\"1e-07\"/>\n",
           "        <layerMode value=\"7\"/>\n",
           "        <globGlow value=\"255/127/0/255\"/>\n",
           "    <element type=\"0\" number=\"0\" checked=\"yes\">\n",
           "        <param name=\"Position\" type=\"2\" value=\"1\"/>\n",
           "        <param name=\"HeatColor\" type=\"3\" value=\"0/0/0/0\"/>\n",
           "        <param name=\"Aureole Width\" type=\"1\" value=\"\"/>\n",
           "        <param name=\"Position\" type=\"1\" value=\"0.3\"/>\n",
       })
    EXPECT_TRUE(text.contains(line)) << line << text.constData();
  EXPECT_FALSE(text.contains("preset_name"));
  EXPECT_FALSE(text.contains("<image"));
  EXPECT_FALSE(text.contains("\"Checked\""));
  EXPECT_TRUE(text.endsWith("</Halvane_Preset>\n"));

  // Reals keep six significant digits, an empty name reads as "Defaults",
  // elements all numbered 0 are numbered per kind, no picture stays none.
  PresetInfo read;
  ASSERT_TRUE(ReadPresetFile(dir.file("p.preset"), &read, &error)) << qPrintable(error);
  EXPECT_EQ(read.name, "Defaults");
  EXPECT_EQ(read.lightPos, (Orbel::Detail::PointT<double>{0.123457, 1234570.0}));
  EXPECT_TRUE(read.thumbnail.isNull());
  ASSERT_EQ(read.elements.size(), 3);
  EXPECT_EQ(read.elements[0].number, 0);
  EXPECT_EQ(read.elements[1].number, 1);
  EXPECT_EQ(read.elements[2].number, 0);
  EXPECT_EQ(read.elements[2].position, 0.3);
  EXPECT_EQ(read.elements[0].params.value("Aureole Width"), QVariant(QString()));
}

TEST(PresetFile, OwnParametersWithoutAValueAreWrittenByType) {
  HalvaneTest::ensureApplication();
  // Every kind with an empty map: switches as "no", the rest as empty text
  // (no kind has a colour of its own).
  for (int kind = 0; kind < kElementKindCount; ++kind) {
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    LightElement e;
    e.kind = kind;
    PresetXml(&writer).writeElement(e);
    for (const LightElementParam& d : descriptors(kind, kParamsOwn)) {
      ASSERT_NE(d.type, kParamColor);
      const char* value = d.type == kParamSwitch ? "no" : "";
      const QByteArray param = QByteArray("<param name=\"") + d.name + "\" type=\"" +
                               QByteArray::number(d.type) + "\" value=\"" + value + "\"/>";
      EXPECT_TRUE(text.contains(param)) << param.constData();
    }
  }
}

TEST(PresetFile, ValueSyntaxes) {
  struct RealRow {
    double value;
    const char* text;
  };
  for (const RealRow& r : std::vector<RealRow>{{1.0, "1"},
                                               {0.25, "0.25"},
                                               {0.0000001, "1e-07"},
                                               {1234567.0, "1.23457e+06"},
                                               {0.0001, "0.0001"},
                                               {123456.0, "123456"},
                                               {-2.5, "-2.5"},
                                               {0.0, "0"}})
    EXPECT_EQ(PresetXml::formatReal(r.value), r.text) << r.text;

  using Point = Orbel::Detail::PointT<double>;
  struct PointRow {
    const char* text;
    Point point;
  };
  for (const PointRow& r : std::vector<PointRow>{{"0.5;0.25", {0.5, 0.25}},
                                                 {"0.5", {0, 0}},
                                                 {"1;2;3", {0, 0}},
                                                 {";", {0, 0}},
                                                 {"x;2", {0, 2}},
                                                 {"", {0, 0}}})
    EXPECT_EQ(PresetXml::parsePoint(r.text), r.point) << r.text;
  EXPECT_EQ(PresetXml::formatPoint({0.5, -1e-5}), "0.5;-1e-05");

  struct ColorRow {
    const char* text;
    QColor color;
  };
  for (const ColorRow& r : std::vector<ColorRow>{{"1/2/3/4", QColor(1, 2, 3, 4)},
                                                 {"255/0/0", QColor(Qt::transparent)},
                                                 {"1/2/3/4/5", QColor(Qt::transparent)},
                                                 {"256/0/0/255", QColor()},
                                                 {"0/0/0/-1", QColor()},
                                                 {"x/0/0/255", QColor(0, 0, 0, 255)},
                                                 {"///", QColor(0, 0, 0, 0)}})
    EXPECT_EQ(PresetXml::parseColor(r.text), r.color) << r.text;
  EXPECT_EQ(PresetXml::formatColor(QColor(1, 2, 3, 4)), "1/2/3/4");
  EXPECT_EQ(PresetXml::formatColor(QColor()), "0/0/0/255");

  for (const char* yes : {"yes", "YES", "True", "tRUE"})
    EXPECT_TRUE(PresetXml::parseBool(yes)) << yes;
  for (const char* no : {"no", "1", "y", "", "yes "})
    EXPECT_FALSE(PresetXml::parseBool(no)) << no;
  for (const char* bad : {"abc", "1.5", "", "99999999999"})
    EXPECT_EQ(PresetXml::parseInt(bad), 0) << bad;
  EXPECT_EQ(PresetXml::parseReal("abc"), 0.0);
  EXPECT_EQ(PresetXml::parseReal("2.5e1"), 25.0);
}

TEST(PresetFile, ReadingFollowsTheFileRules) {
  HalvaneTest::ensureApplication();
  struct Row {
    const char* name;
    QByteArray info;
    QByteArray elements;
    std::function<void(const PresetInfo&)> check;
  };
  const auto element = [](const QByteArray& attributes, const QByteArray& params) {
    return "<element type=\"0\" " + attributes + ">" + params + "</element>";
  };
  const auto blendOf = [](const char* mode) {
    return "<element type=\"0\"><param name=\"BlendMode\" type=\"1\" value=\"" + QByteArray(mode) +
           "\"/></element>";
  };
  const std::vector<Row> rows = {
      {"layerMode 8 reads as 2", "<layerOpacity value=\"1\"/><layerMode value=\"8\"/>", kBlob,
       [](const PresetInfo& p) { EXPECT_EQ(p.layerMode, 2); }},
      {"missing layerOpacity reads as 0", "<layerMode value=\"1\"/>", kBlob,
       [](const PresetInfo& p) {
         EXPECT_EQ(p.layerOpacity, 0.0);
         EXPECT_EQ(p.globBright, 1.0); // the default where the file has none
         EXPECT_EQ(p.name, "Defaults");
       }},
      {"globBright 2 is valid", kValidInfo + "<globBright value=\"2\"/>", kBlob,
       [](const PresetInfo& p) { EXPECT_EQ(p.globBright, 2.0); }},
      {"info values",
       kValidInfo + "<lightPos value=\"0.5\"/><focusPos value=\"0.1;0.2\"/>"
                    "<globHeat value=\"255/0/0\"/><globGlow value=\"1/2/3/4\"/>"
                    "<layerFlatten value=\"3\"><x/></layerFlatten><other value=\"9\"/>",
       kBlob,
       [](const PresetInfo& p) {
         EXPECT_EQ(p.lightPos.x, 0.0);
         EXPECT_EQ(p.focusPos.y, 0.2);
         EXPECT_EQ(p.globHeat, QColor(Qt::transparent));
         EXPECT_EQ(p.globGlow, QColor(1, 2, 3, 4));
         EXPECT_EQ(p.layerFlatten, 3.0);
       }},
      {"numbers given per kind when none is above 0", kValidInfo,
       kBlob + "<element type=\"0\" number=\"0\"/><element type=\"1\"/>",
       [](const PresetInfo& p) {
         ASSERT_EQ(p.elements.size(), 3);
         EXPECT_EQ(p.elements[0].number, 0);
         EXPECT_EQ(p.elements[1].number, 1);
         EXPECT_EQ(p.elements[2].number, 0);
       }},
      {"numbers kept when one is above 0", kValidInfo,
       "<element type=\"0\" number=\"4\"/>" + kBlob + kBlob,
       [](const PresetInfo& p) {
         EXPECT_EQ(p.elements[0].number, 4);
         EXPECT_EQ(p.elements[2].number, 0);
       }},
      {"checked yes or true in any case", kValidInfo,
       element("checked=\"YES\"", "") + element("checked=\"True\"", "") +
           element("checked=\"1\"", "") + element("checked=\"no\"", "") + kBlob,
       [](const PresetInfo& p) {
         EXPECT_TRUE(p.elements[0].checked);
         EXPECT_TRUE(p.elements[1].checked);
         EXPECT_FALSE(p.elements[2].checked);
         EXPECT_FALSE(p.elements[3].checked);
         EXPECT_TRUE(p.elements[4].checked); // no attribute: the constructor's value
       }},
      {"element blend modes", kValidInfo,
       blendOf("7") + blendOf("8") + blendOf("0") + blendOf("6") + blendOf("x"),
       [](const PresetInfo& p) {
         std::vector<int> modes;
         for (const LightElement& e : p.elements)
           modes.push_back(e.blendMode);
         EXPECT_EQ(modes, (std::vector<int>{1, 2, 1, 6, 1}));
       }},
      {"own parameters", kValidInfo,
       element("", "<param name=\"Aureole Width\" type=\"6\" value=\"5\"/>"
                   "<param name=\"Aureole Power\" type=\"6\" value=\"abc\"/>"
                   "<param name=\"aureole power\" type=\"6\" value=\"3\"/>"
                   "<param name=\"Opacity\" type=\"2\"/>"
                   "<param name=\"Angle\" type=\"4\" value=\"12.5\"><x/></param>"
                   "<note name=\"Position\" type=\"2\" value=\"9\"/>"
                   "<param name=\"GlowColor\" type=\"3\" value=\"9/8/7/6\"/>"),
       [](const PresetInfo& p) {
         LightElement fresh;
         InitElement(0, &fresh);
         const LightElement& e = p.elements[0];
         // The wrong type keeps the default; the right one is kept as text,
         // even when it reads as no number; names are case-sensitive.
         EXPECT_EQ(e.params.value("Aureole Width"), fresh.params.value("Aureole Width"));
         EXPECT_EQ(e.params.value("Aureole Power"), QVariant(QStringLiteral("abc")));
         EXPECT_FALSE(e.params.contains("aureole power"));
         EXPECT_EQ(e.opacity, 1.0);
         EXPECT_EQ(e.angle, 12.5); // common parameters go by name alone
         EXPECT_EQ(e.position, 1.0);
         EXPECT_EQ(e.glowColor, QColor(9, 8, 7, 6));
       }},
      {"picture in a base64 attribute",
       kValidInfo + "<image format=\"PNG\" base64=\"" + pngBase64(sampleImage(3, 2)) + "\"/>",
       kBlob, [](const PresetInfo& p) { EXPECT_EQ(argb(p.thumbnail), sampleImage(3, 2)); }},
      {"picture in lower-case format is not read",
       kValidInfo + "<image format=\"png\">" + pngBase64(sampleImage(3, 2)) + "</image>", kBlob,
       [](const PresetInfo& p) { EXPECT_TRUE(p.thumbnail.isNull()); }},
      {"picture of undecodable data", kValidInfo + "<image format=\"PNG\">AAAA</image>", kBlob,
       [](const PresetInfo& p) {
         EXPECT_TRUE(p.thumbnail.isNull());
         EXPECT_EQ(p.elements.size(), 1);
       }},
  };
  HalvaneTest::ScratchDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString path = writeText(dir, "p.preset", presetText(row.info, row.elements));
    PresetInfo read;
    QString error;
    ASSERT_TRUE(ReadPresetFile(path, &read, &error)) << qPrintable(error);
    EXPECT_TRUE(error.isEmpty());
    row.check(read);
  }
}

TEST(PresetFile, EveryReadFailureIsReportedAndLeavesTheRecord) {
  HalvaneTest::ensureApplication();
  HalvaneTest::ScratchDir dir;
  QDir().mkpath(dir.file("folder"));
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("fifo")).constData(), 0600), 0);
  {
    QFile big(dir.file("big.preset"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(PresetXml::kMaxFileBytes + 1)); // sparse: nothing is written
  }
  QByteArray manyElements;
  for (int i = 0; i <= PresetXml::kMaxElements; ++i)
    manyElements += kBlob;
  QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE Halvane_Preset [\n"
                      "<!ENTITY a0 \"aaaaaaaaaaaaaaaa\">\n";
  for (int i = 1; i < 12; ++i)
    laughs += "<!ENTITY a" + QByteArray::number(i) + " \"" +
              QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(16) + "\">\n";
  laughs += "]>\n<Halvane_Preset version=\"2.0\"><info preset_name=\"&a11;\">" + kValidInfo +
            "</info>" + kBlob + "</Halvane_Preset>\n";
  const QByteArray full = presetText(kValidInfo, kBlob);

  struct Row {
    const char* name;
    QString path; // a prepared path, or empty to write `text`
    QByteArray text;
    QString error; // %1: the path
  };
  const QString parse = QStringLiteral("Parse error in file '%1': ");
  const QString invalid = QStringLiteral("Invalid preset in file '%1'\n");
  const std::vector<Row> rows = {
      {"empty path", "", "", "Invalid file name\n"},
      {"no such file", dir.file("none.preset"), "", "Not found '%1'\n"},
      {"a folder", dir.file("folder"), "", "Not found '%1'\n"},
      {"a FIFO", dir.file("fifo"), "", "Not found '%1'\n"},
      {"too large", dir.file("big.preset"), "", "Cannot read file '%1': File too large\n"},
      {"empty file", {}, "", parse + "the file ends too early\n"},
      {"truncated", {}, full.left(full.size() - 30), parse + "the file ends too early\n"},
      {"not XML", {}, "\x89PNG\r\n\x1a\n\x01\x02", QString()},
      {"other document type",
       {},
       QByteArray(full).replace("DOCTYPE Halvane_Preset", "DOCTYPE Other"),
       parse + "The file is not an 'Halvane_Preset'\n"},
      {"version 1.0",
       {},
       presetText(kValidInfo, kBlob, "<Halvane_Preset version=\"1.0\">"),
       parse + "The file is not an 'Halvane_Preset' version 2.0\n"},
      {"no version",
       {},
       presetText(kValidInfo, kBlob, "<Halvane_Preset>"),
       parse + "The file is not an 'Halvane_Preset' version 2.0\n"},
      {"element without type",
       {},
       presetText(kValidInfo, kBlob + "<element number=\"1\"/>"),
       parse + "Error: No element type\n"},
      {"element type 14",
       {},
       presetText(kValidInfo, "<element type=\"14\"/>"),
       parse + "Error: Unknown element type\n"},
      {"element type -1",
       {},
       presetText(kValidInfo, "<element type=\"-1\"/>"),
       parse + "Error: Unknown element type\n"},
      {"too many elements",
       {},
       presetText(kValidInfo, manyElements),
       parse + "Too many elements\n"},
      {"entity expansion", {}, laughs, QString()}, // the reader's own wording
      {"mismatched tags", {}, presetText(kValidInfo, "<element type=\"0\"></param>"), QString()},
      {"no root",
       {},
       "<?xml version=\"1.0\"?><Other version=\"2.0\"><element type=\"0\"/></Other>",
       invalid},
      {"no element", {}, presetText(kValidInfo, ""), invalid},
      {"layerMode 9",
       {},
       presetText("<layerOpacity value=\"1\"/><layerMode value=\"9\"/>", kBlob),
       invalid},
      {"layerMode 0",
       {},
       presetText("<layerOpacity value=\"1\"/><layerMode value=\"0\"/>", kBlob),
       invalid},
      {"layerMode missing", {}, presetText("<layerOpacity value=\"1\"/>", kBlob), invalid},
      {"layerOpacity 1.5",
       {},
       presetText("<layerOpacity value=\"1.5\"/><layerMode value=\"1\"/>", kBlob),
       invalid},
      {"globBright 0", {}, presetText(kValidInfo + "<globBright value=\"0\"/>", kBlob), invalid},
      {"globBright unreadable",
       {},
       presetText(kValidInfo + "<globBright value=\"bright\"/>", kBlob),
       invalid},
      {"globBright NaN",
       {},
       presetText(kValidInfo + "<globBright value=\"nan\"/>", kBlob),
       invalid},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString path = row.path.isNull() ? writeText(dir, "bad.preset", row.text) : row.path;
    PresetInfo preset;
    preset.name = QStringLiteral("Untouched");
    QString error;
    WarningCapture::messages().clear();
    {
      WarningCapture capture;
      EXPECT_FALSE(ReadPresetFile(path, &preset, &error));
    }
    // XML broken inside says where, in our words.
    if (row.error.isNull())
      EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(parse.arg(path)) +
                                     QStringLiteral("the XML is damaged at line \\d+, column \\d+\n\\z"))
                      .match(error)
                      .hasMatch())
          << qPrintable(error);
    else
      EXPECT_EQ(error.toStdString(), withPath(row.error, path).toStdString());
    // The log has the same message in English, with the reader's own
    // wording of a cause that is not ours.
    ASSERT_EQ(WarningCapture::messages().size(), 1);
    const QString logged = WarningCapture::messages().at(0);
    EXPECT_TRUE(logged.startsWith(error.chopped(1))) << qPrintable(logged);
    if (row.error.isNull() || row.error.contains(QStringLiteral("too early"))) {
      EXPECT_TRUE(logged.endsWith(QStringLiteral(")\n")) && logged.size() > error.size() + 5) << qPrintable(logged);
    }
    EXPECT_EQ(preset.name, "Untouched");
    EXPECT_TRUE(preset.elements.isEmpty());
  }

  // The element limit itself is allowed.
  manyElements.chop(kBlob.size());
  PresetInfo preset;
  QString error;
  EXPECT_TRUE(ReadPresetFile(writeText(dir, "limit.preset", presetText(kValidInfo, manyElements)),
                             &preset, &error))
      << qPrintable(error);
  EXPECT_EQ(preset.elements.size(), PresetXml::kMaxElements);
}

TEST(PresetFile, VersionCheckReadsOnlyTheHead) {
  struct Row {
    const char* name;
    QByteArray text;
    const char* version;
    QString error;
  };
  const QString parse = QStringLiteral("Parse error in file '%1': ");
  const std::vector<Row> rows = {
      {"2.0", presetText(kValidInfo, kBlob), "2.0", {}},
      {"1.0", presetText(kValidInfo, kBlob, "<Halvane_Preset version=\"1.0\">"), "1.0", {}},
      {"garbage after the root's start tag", "<Halvane_Preset version=\"2.0\"><<<", "2.0", {}},
      {"root inside another element", "<a><b/><Halvane_Preset version=\"3\"/></a>", "3", {}},
      {"no version", presetText(kValidInfo, kBlob, "<Halvane_Preset>"), "",
       parse + "Invalid format\n"},
      {"no root", "<a><b/></a>", "", parse + "Invalid format\n"},
      {"other document type", "<!DOCTYPE Other><Halvane_Preset version=\"2.0\"/>", "",
       parse + "The file is not an 'Halvane_Preset'\n"},
      {"truncated before the root", "<a><b>", "", parse + "the file ends too early\n"},
  };
  HalvaneTest::ScratchDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString path = writeText(dir, "v.preset", row.text);
    QString error;
    WarningCapture::messages().clear();
    {
      WarningCapture capture;
      EXPECT_EQ(PresetXml::openAndCheck(path, &error), row.version);
    }
    EXPECT_EQ(error, withPath(row.error, path));
    EXPECT_EQ(WarningCapture::messages().size(), row.error.isEmpty() ? 0 : 1);
  }
  QString error;
  EXPECT_EQ(PresetXml::openAndCheck(dir.file("missing"), &error), "");
  EXPECT_EQ(error, QStringLiteral("Not found '%1'\n").arg(dir.file("missing")));
}

TEST(PresetFile, ThumbnailIsFoundWhereTheWriterPutsIt) {
  HalvaneTest::ensureApplication();
  HalvaneTest::ScratchDir dir;
  PresetInfo p = fullPreset();
  QString error;
  ASSERT_TRUE(WritePresetFile(dir.file("written.preset"), p, &error));

  const QByteArray picture = pngBase64(sampleImage(7, 5));
  const QByteArray huge = pngBase64(sampleImage(PresetXml::kMaxThumbnailSide + 1, 1));
  const QString none = QStringLiteral("Not thumbnail in file '%1'\n");
  struct Row {
    const char* name;
    QByteArray text; // empty: the written file
    QString error;
  };
  const std::vector<Row> rows = {
      {"written by WritePresetFile", {}, {}},
      {"base64 attribute, no document type",
       "<Halvane_Preset><info><image format=\"PNG\" base64=\"" + picture +
           "\"/></info></Halvane_Preset>",
       {}},
      {"a comment before the data",
       presetText("<image format=\"PNG\"><!-- c -->" + picture + "</image>", kBlob), none},
      {"lower-case format", presetText("<image format=\"png\">" + picture + "</image>", kBlob),
       none},
      {"no picture", presetText(kValidInfo, kBlob), none},
      {"picture not the first child",
       presetText(kValidInfo + "<image format=\"PNG\">" + picture + "</image>", kBlob), none},
      {"data that is no PNG",
       presetText("<image format=\"PNG\">" + QByteArray("not a png").toBase64() + "</image>",
                  kBlob),
       none},
      {"too wide", presetText("<image format=\"PNG\">" + huge + "</image>", kBlob), none},
      {"other document type", "<!DOCTYPE Other><Halvane_Preset/>",
       "Parse error in file '%1': The file is not an 'Halvane_Preset'\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString path =
        row.text.isEmpty() ? dir.file("written.preset") : writeText(dir, "t.preset", row.text);
    QPixmap thumbnail = QPixmap::fromImage(sampleImage(2, 2));
    error.clear();
    const bool ok = ReadPresetThumbnail(path, &thumbnail, &error);
    EXPECT_EQ(ok, row.error.isNull());
    EXPECT_EQ(error, withPath(row.error, path));
    EXPECT_EQ(argb(thumbnail), ok ? sampleImage(7, 5) : sampleImage(2, 2));
  }
}

// A path swapped between a preset and a FIFO while it is read: the reader
// checks the file it opened, not the name it looked at, so it never reads
// (or waits on) the FIFO. A reader that did open the FIFO is answered with
// text that is no preset, so that the fault shows as a parse error.
TEST(PresetFile, APathSwappedForAFifoIsNeverReadFromIt) {
  HalvaneTest::ensureApplication();
  HalvaneTest::ScratchDir dir;
  const QByteArray path = QFile::encodeName(dir.file("p.preset"));
  const QByteArray regular = QFile::encodeName(writeText(dir, "regular", presetText(kValidInfo, kBlob)));
  const QByteArray fifo = QFile::encodeName(dir.file("fifo"));
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  std::atomic<bool> done{false};
  std::thread swapper([&] {
    // A reader that closed the FIFO first turns the write into EPIPE, not a signal.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!done.load()) {
      ::rename(regular.constData(), path.constData());
      ::rename(path.constData(), regular.constData());
      ::rename(fifo.constData(), path.constData());
      const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK); // only while someone reads
      if (writer >= 0) {
        (void)!::write(writer, "from the FIFO", 13);
        ::close(writer);
      }
      ::rename(path.constData(), fifo.constData());
    }
  });
  int fromFifo = 0;
  int read = 0;
  for (int i = 0; i < 20000 && fromFifo == 0; ++i) {
    PresetInfo preset;
    QString error;
    if (ReadPresetFile(QFile::decodeName(path), &preset, &error))
      ++read;
    else if (error.startsWith(QStringLiteral("Parse error")))
      ++fromFifo;
  }
  done.store(true);
  swapper.join();
  EXPECT_EQ(fromFifo, 0);
  EXPECT_GT(read, 0) << "the swap never showed the preset";
}

TEST(PresetFile, WriteFailuresAreReportedAndKeepTheOldFile) {
  HalvaneTest::ensureApplication();
  HalvaneTest::ScratchDir dir;
  PresetInfo small;
  small.elements = {LightElement()};
  small.elements[0].kind = 0;
  QString error;
  WarningCapture::messages().clear();
  {
    WarningCapture capture;
    EXPECT_FALSE(WritePresetFile(QString(), small, &error));
    EXPECT_EQ(error, "Invalid file name\n");
    const QString nowhere = dir.file("missing/folder/p.preset");
    EXPECT_FALSE(WritePresetFile(nowhere, small, &error));
    // The causes in our own words, the system's in the log.
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("Cannot write file '%1': the folder does not exist\n").arg(nowhere).toStdString());
    EXPECT_FALSE(WritePresetFile(dir.path(), small, &error)); // a folder
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("Cannot write file '%1': the path names a folder\n").arg(dir.path()).toStdString());
    const QString unmade = QStringLiteral("/proc/self/no-such-folder/p.preset");
    EXPECT_FALSE(WritePresetFile(unmade, small, &error));
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("Cannot write file '%1': the folder does not exist\n").arg(unmade).toStdString());
  }
  ASSERT_EQ(WarningCapture::messages().size(), 4);
  EXPECT_TRUE(WarningCapture::messages().at(1).contains(QStringLiteral("errno %1").arg(ENOENT)))
      << qPrintable(WarningCapture::messages().at(1));

  // A save that runs out of room midway leaves the preset it was to replace.
  const QString path = dir.file("keep.preset");
  ASSERT_TRUE(WritePresetFile(path, small, &error));
  const QByteArray before = readText(path);
  PresetInfo large = fullPreset();
  large.thumbnail = QPixmap::fromImage(sampleImage(300, 300));
  // As the worker from its start: a write past the file-size limit then
  // fails with EFBIG instead of ending the process.
  Orbel::Platform::ignoreFileSizeSignal();
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = static_cast<rlim_t>(before.size() + 4096);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  bool ok = true;
  {
    WarningCapture capture;
    ok = WritePresetFile(path, large, &error);
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(ok);
  EXPECT_EQ(error.toStdString(), QStringLiteral("Cannot write file '%1': File too large\n").arg(path).toStdString())
      << "the system's reason";
  EXPECT_EQ(readText(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
            QStringList{"keep.preset"}); // no temporary left
  PresetInfo read;
  EXPECT_TRUE(ReadPresetFile(path, &read, &error));
}

}  // namespace file_PresetFileTest
