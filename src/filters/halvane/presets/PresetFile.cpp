#include "filters/halvane/presets/PresetFile.h"

#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementNumbers.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QStringList>
#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

const QLatin1String kRootName("Halvane_Preset");
const QLatin1String kVersion("2.0");
const char* const kNotAPreset = QT_TRANSLATE_NOOP("PresetFile", "The file is not an 'Halvane_Preset'");

// A message in the user's language for the box and the same message in
// English for the log, where the system's and the XML reader's own wording
// of a cause goes too: the user reads our words, a developer the detail.
class Message {
public:
  explicit Message(const char* source)
      : m_shown(QCoreApplication::translate("PresetFile", source)), m_logged(QLatin1String(source)) {}
  Message(QString shown, QString logged) : m_shown(std::move(shown)), m_logged(std::move(logged)) {}

  Message arg(const QString& a) const { return {m_shown.arg(a), m_logged.arg(a)}; }
  Message arg(const QString& a, const Message& cause) const {
    return {m_shown.arg(a, cause.m_shown), m_logged.arg(a, cause.m_logged)};
  }
  Message arg(int a, int b) const { return {m_shown.arg(a).arg(b), m_logged.arg(a).arg(b)}; }
  // The system's or the reader's wording after ours, in the log only.
  Message withDetail(const QString& detail) const {
    return {m_shown, m_logged + QStringLiteral(" (") + detail + QLatin1Char(')')};
  }

  const QString& shown() const { return m_shown; }
  const QString& logged() const { return m_logged; }

private:
  QString m_shown;
  QString m_logged;
};

// Sets the error text, logs the English one; always false, so callers can
// return it.
bool fail(QString* error, const Message& message) {
  if (error)
    *error = message.shown() + QLatin1Char('\n');
  qWarning("%s", qPrintable(message.logged() + QLatin1Char('\n')));
  return false;
}

// The causes a preset file's reading or writing meets, by the system's error
// number, in our own words.
Message systemCause(int code, bool writing) {
  const char* cause = nullptr;
  switch (code) {
  case ENOENT:
  case ENOTDIR:
    cause = writing ? QT_TRANSLATE_NOOP("PresetFile", "the folder does not exist")
                    : QT_TRANSLATE_NOOP("PresetFile", "the file does not exist");
    break;
  case EACCES:
  case EPERM:
    cause = QT_TRANSLATE_NOOP("PresetFile", "permission denied");
    break;
  case ENOSPC:
  case EDQUOT:
    cause = QT_TRANSLATE_NOOP("PresetFile", "the disk is full");
    break;
  case EROFS:
    cause = QT_TRANSLATE_NOOP("PresetFile", "the disk is read-only");
    break;
  case EFBIG:
    cause = QT_TRANSLATE_NOOP("PresetFile", "File too large");
    break;
  case EISDIR:
    cause = QT_TRANSLATE_NOOP("PresetFile", "the path names a folder");
    break;
  case ENAMETOOLONG:
    cause = QT_TRANSLATE_NOOP("PresetFile", "the name is too long");
    break;
  case EIO:
    cause = QT_TRANSLATE_NOOP("PresetFile", "the disk could not be read or written");
    break;
  case EMFILE:
  case ENFILE:
    cause = QT_TRANSLATE_NOOP("PresetFile", "too many files are open");
    break;
  default:
    break;
  }
  const QString detail = QString::fromLocal8Bit(std::strerror(code)) + QStringLiteral(", errno %1").arg(code);
  if (cause)
    return Message(cause).withDetail(detail);
  if (code == 0)
    return Message(QT_TRANSLATE_NOOP("PresetFile", "an unknown error"));
  return Message(QT_TRANSLATE_NOOP("PresetFile", "system error %1")).arg(QString::number(code)).withDetail(detail);
}

// The reader's fault in our words: a cause of our own (raised with its
// English text), a file that ends early, or XML broken at a place.
Message readerCause(const QXmlStreamReader& reader) {
  const QString detail = reader.errorString();
  switch (reader.error()) {
  case QXmlStreamReader::CustomError: {
    const QByteArray source = detail.toUtf8();
    return {QCoreApplication::translate("PresetFile", source.constData()), detail};
  }
  case QXmlStreamReader::PrematureEndOfDocumentError:
    return Message(QT_TRANSLATE_NOOP("PresetFile", "the file ends too early")).withDetail(detail);
  default:
    return Message(QT_TRANSLATE_NOOP("PresetFile", "the XML is damaged at line %1, column %2"))
        .arg(int(reader.lineNumber()), int(reader.columnNumber()))
        .withDetail(detail);
  }
}

bool parseFailure(QString* error, const QString& path, const QXmlStreamReader& reader) {
  return fail(error, Message(QT_TRANSLATE_NOOP("PresetFile", "Parse error in file '%1': %2"))
                         .arg(path, readerCause(reader)));
}

// The first steps of every reader. Only regular files are read: a FIFO
// would block the reader forever. The check is made on the opened file, so a
// path swapped after a check by name cannot slip one in.
bool openForReading(const QString& path, QFile* file, QString* error) {
  if (path.isEmpty())
    return fail(error, Message(QT_TRANSLATE_NOOP("PresetFile", "Invalid file name")));
  const Message cannotRead(QT_TRANSLATE_NOOP("PresetFile", "Cannot read file '%1': %2"));
  QString reason;
  int code = 0;
  if (!Platform::openRegularFile(*file, path, QIODevice::ReadOnly | QIODevice::Text, &reason, &code)) {
    if (!QFileInfo(path).isFile())
      return fail(error, Message(QT_TRANSLATE_NOOP("PresetFile", "Not found '%1'")).arg(path));
    Message cause = code ? systemCause(code, false)
                         : Message(QT_TRANSLATE_NOOP("PresetFile", "an unknown error")).withDetail(reason);
    return fail(error, cannotRead.arg(path, cause));
  }
  if (file->size() > PresetXml::kMaxFileBytes) {
    file->close();
    return fail(error, cannotRead.arg(path, Message(QT_TRANSLATE_NOOP("PresetFile", "File too large"))));
  }
  return true;
}

bool isNamed(const QXmlStreamReader& reader, const char* name) {
  return reader.name() == QLatin1String(name);
}

} // namespace

void PresetInfo::reset() {
  name = QStringLiteral("Defaults");
  thumbnail = QPixmap();
  lightPos = {0.25, 0.25};
  focusPos = {0.5, 0.5};
  rootScale = {1.0, 1.0};
  layerFlatten = 1.0;
  layerAngle = 0.0;
  layerOpacity = 1.0;
  layerMode = kBlendPassThrough;
  globBright = 1.0;
  globHeat = QColor(255, 255, 255, 255);
  globGlow = QColor(255, 127, 0, 255);
  elements.clear();
}

// ---- value syntaxes

double PresetXml::parseReal(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? value : 0.0;
}

int PresetXml::parseInt(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? value : 0;
}

bool PresetXml::parseBool(const QString& text) {
  const QString lower = text.toLower();
  return lower == QLatin1String("yes") || lower == QLatin1String("true");
}

Orbel::Detail::PointT<double> PresetXml::parsePoint(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
  if (parts.size() != 2)
    return {0.0, 0.0};
  return {parseReal(parts.at(0)), parseReal(parts.at(1))};
}

QColor PresetXml::parseColor(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('/'), Qt::KeepEmptyParts);
  if (parts.size() != 4)
    return QColor(Qt::transparent);
  int c[4];
  for (int i = 0; i < 4; ++i) {
    c[i] = parseInt(parts.at(i));
    if (c[i] < 0 || c[i] > 255)
      return QColor();
  }
  return QColor(c[0], c[1], c[2], c[3]);
}

QString PresetXml::formatReal(double value) { return QString::number(value, 'g', 6); }

QString PresetXml::formatPoint(const Orbel::Detail::PointT<double>& point) {
  return QStringLiteral("%1;%2").arg(formatReal(point.x), formatReal(point.y));
}

QString PresetXml::formatColor(const QColor& color) {
  // An invalid colour gives 0/0/0/255, the components QColor reports for it.
  return QStringLiteral("%1/%2/%3/%4")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(color.alpha());
}

const LightElementParam* PresetXml::findParam(const QList<LightElementParam>& list,
                                              const QString& name, int type) {
  for (const LightElementParam& p : list)
    if (p.type == type && name == QLatin1String(p.name))
      return &p;
  return nullptr;
}

// ---- reading

QString PresetXml::checkHeader() {
  QXmlStreamReader& r = *reader_;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isDTD() && r.dtdName() != kRootName) {
      r.raiseError(QLatin1String(kNotAPreset));
      return QString();
    }
    if (r.isStartElement() && r.name() == kRootName) {
      const QXmlStreamAttributes attributes = r.attributes();
      if (attributes.hasAttribute(QLatin1String("version")))
        return attributes.value(QLatin1String("version")).toString();
      r.raiseError(QLatin1String(QT_TRANSLATE_NOOP("PresetFile", "Invalid format")));
      return QString();
    }
  }
  if (!r.hasError())
    r.raiseError(QLatin1String(QT_TRANSLATE_NOOP("PresetFile", "Invalid format")));
  return QString();
}

bool PresetXml::readImage(QPixmap* thumbnail) {
  QXmlStreamReader& r = *reader_;
  const QXmlStreamAttributes attributes = r.attributes();
  QString data;
  bool haveData = false;
  bool readOn = false; // a token past the start tag has been read
  if (attributes.value(QLatin1String("format")) == QLatin1String("PNG")) {
    if (attributes.hasAttribute(QLatin1String("base64"))) {
      data = attributes.value(QLatin1String("base64")).toString();
      haveData = true;
    } else {
      readOn = true;
      r.readNext();
      // The reader may hand long text over in more than one piece.
      while (r.isCharacters()) {
        data += r.text();
        haveData = true;
        r.readNext();
      }
    }
  }

  // Read on to the end of this element: the token in hand is its end tag,
  // a child's start tag, or something inside it.
  if (!readOn || !r.isEndElement()) {
    if (readOn && r.isStartElement())
      r.skipCurrentElement();
    if (!r.hasError())
      r.skipCurrentElement();
  }

  if (!haveData)
    return false;
  QByteArray png = QByteArray::fromBase64(data.toLatin1());
  QBuffer buffer(&png);
  buffer.open(QIODevice::ReadOnly);
  QImageReader imageReader(&buffer, "PNG");
  const QSize size = imageReader.size();
  if (!size.isValid() || size.width() > kMaxThumbnailSide || size.height() > kMaxThumbnailSide)
    return false;
  const QImage image = imageReader.read();
  if (image.isNull())
    return false;
  *thumbnail = QPixmap::fromImage(image);
  return true;
}

bool PresetXml::readThumbnail(QPixmap* thumbnail) {
  QXmlStreamReader& r = *reader_;
  bool atHead = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isDTD()) {
      if (r.dtdName() != kRootName) {
        r.raiseError(QLatin1String(kNotAPreset));
        return false;
      }
      atHead = true;
      break;
    }
    if (r.isStartElement() && r.name() == kRootName) {
      atHead = true;
      break;
    }
  }
  if (!atHead)
    return false;
  // Down through first children only.
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (isNamed(r, "image"))
        return readImage(thumbnail);
    } else if (r.isEndElement()) {
      return false;
    }
  }
  return false;
}

void PresetXml::readInfo(PresetInfo* preset) {
  QXmlStreamReader& r = *reader_;
  const QXmlStreamAttributes info = r.attributes();
  if (info.hasAttribute(QLatin1String("preset_name")))
    preset->name = info.value(QLatin1String("preset_name")).toString();

  while (r.readNextStartElement()) {
    if (isNamed(r, "image")) {
      readImage(&preset->thumbnail);
      continue;
    }
    const QString value = r.attributes().value(QLatin1String("value")).toString();
    if (isNamed(r, "lightPos"))
      preset->lightPos = parsePoint(value);
    else if (isNamed(r, "focusPos"))
      preset->focusPos = parsePoint(value);
    else if (isNamed(r, "rootScale"))
      preset->rootScale = parsePoint(value);
    else if (isNamed(r, "layerFlatten"))
      preset->layerFlatten = parseReal(value);
    else if (isNamed(r, "layerAngle"))
      preset->layerAngle = parseReal(value);
    else if (isNamed(r, "layerOpacity"))
      preset->layerOpacity = parseReal(value);
    else if (isNamed(r, "layerMode"))
      preset->layerMode = StoredLayerMode(parseInt(value));
    else if (isNamed(r, "globBright"))
      preset->globBright = parseReal(value);
    else if (isNamed(r, "globHeat"))
      preset->globHeat = parseColor(value);
    else if (isNamed(r, "globGlow"))
      preset->globGlow = parseColor(value);
    r.skipCurrentElement();
  }
}

void PresetXml::readElement(LightElement* element) {
  QXmlStreamReader& r = *reader_;
  const QXmlStreamAttributes attributes = r.attributes();
  if (!attributes.hasAttribute(QLatin1String("type"))) {
    r.raiseError(QLatin1String(QT_TRANSLATE_NOOP("PresetFile", "Error: No element type")));
    return;
  }
  const int kind = parseInt(attributes.value(QLatin1String("type")).toString());
  if (kind < 0 || kind >= kElementKindCount) {
    r.raiseError(QLatin1String(QT_TRANSLATE_NOOP("PresetFile", "Error: Unknown element type")));
    return;
  }
  element->kind = kind;
  InitElement(kind, element);
  LightElementInfo own;
  GetElementParams(kind, &own, kParamsOwn);
  if (attributes.hasAttribute(QLatin1String("number")))
    element->number = parseInt(attributes.value(QLatin1String("number")).toString());
  if (attributes.hasAttribute(QLatin1String("checked")))
    element->checked = parseBool(attributes.value(QLatin1String("checked")).toString());

  while (r.readNextStartElement()) {
    const QXmlStreamAttributes param = r.attributes();
    if (isNamed(r, "param") && param.hasAttribute(QLatin1String("name")) &&
        param.hasAttribute(QLatin1String("type")) && param.hasAttribute(QLatin1String("value"))) {
      const QString name = param.value(QLatin1String("name")).toString();
      const int type = parseInt(param.value(QLatin1String("type")).toString());
      const QString value = param.value(QLatin1String("value")).toString();
      if (findParam(own.params, name, type)) {
        // Numbers stay text: every reader converts through the variant.
        if (type == kParamSwitch)
          element->params.insert(name, parseBool(value));
        else if (type == kParamColor)
          element->params.insert(name, parseColor(value));
        else
          element->params.insert(name, value);
      } else if (name == QLatin1String("Position")) {
        element->position = parseReal(value);
      } else if (name == QLatin1String("ScaleX")) {
        element->scaleX = parseReal(value);
      } else if (name == QLatin1String("ScaleY")) {
        element->scaleY = parseReal(value);
      } else if (name == QLatin1String("Angle")) {
        element->angle = parseReal(value);
      } else if (name == QLatin1String("Opacity")) {
        element->opacity = parseReal(value);
      } else if (name == QLatin1String("Brightness")) {
        element->brightness = parseReal(value);
      } else if (name == QLatin1String("BlendMode")) {
        element->blendMode = StoredElementBlendMode(parseInt(value));
      } else if (name == QLatin1String("HeatColor")) {
        element->heatColor = parseColor(value);
      } else if (name == QLatin1String("GlowColor")) {
        element->glowColor = parseColor(value);
      }
    }
    r.skipCurrentElement();
  }
}

bool PresetXml::readPreset(PresetInfo* preset) {
  QXmlStreamReader& r = *reader_;
  bool atRoot = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isDTD() && r.dtdName() != kRootName) {
      r.raiseError(QLatin1String(kNotAPreset));
      break;
    }
    if (r.isStartElement() && r.name() == kRootName) {
      if (r.attributes().value(QLatin1String("version")) != kVersion)
        r.raiseError(QLatin1String(QT_TRANSLATE_NOOP("PresetFile", "The file is not an 'Halvane_Preset' version 2.0")));
      else
        atRoot = true;
      break;
    }
  }

  if (atRoot) {
    while (r.readNextStartElement()) {
      if (isNamed(r, "info")) {
        readInfo(preset);
      } else if (isNamed(r, "element")) {
        if (preset->elements.size() >= kMaxElements) {
          r.raiseError(QLatin1String(QT_TRANSLATE_NOOP("PresetFile", "Too many elements")));
          break;
        }
        preset->elements.append(LightElement());
        readElement(&preset->elements.last());
      } else {
        r.skipCurrentElement();
      }
    }
  }
  if (r.hasError())
    return false;

  ElementNumbers numbers;
  numbers.RenumberIfUnnumbered(&preset->elements);
  return true;
}

// ---- writing

void PresetXml::writeInfo(const PresetInfo& preset) {
  QXmlStreamWriter& w = *writer_;
  w.writeStartElement(QStringLiteral("info"));
  if (!preset.name.isEmpty())
    w.writeAttribute(QStringLiteral("preset_name"), preset.name);
  if (!preset.thumbnail.isNull()) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    preset.thumbnail.save(&buffer, "PNG");
    w.writeStartElement(QStringLiteral("image"));
    w.writeAttribute(QStringLiteral("format"), QStringLiteral("PNG"));
    w.writeCharacters(QString::fromLatin1(png.toBase64()));
    w.writeEndElement();
  }
  const auto value = [&w](const char* name, const QString& text) {
    w.writeEmptyElement(QLatin1String(name));
    w.writeAttribute(QStringLiteral("value"), text);
  };
  value("lightPos", formatPoint(preset.lightPos));
  value("focusPos", formatPoint(preset.focusPos));
  value("rootScale", formatPoint(preset.rootScale));
  value("layerFlatten", formatReal(preset.layerFlatten));
  value("layerAngle", formatReal(preset.layerAngle));
  value("layerOpacity", formatReal(preset.layerOpacity));
  value("layerMode", QString::number(preset.layerMode));
  value("globBright", formatReal(preset.globBright));
  value("globHeat", formatColor(preset.globHeat));
  value("globGlow", formatColor(preset.globGlow));
  w.writeEndElement();
}

void PresetXml::writeElement(const LightElement& element) {
  QXmlStreamWriter& w = *writer_;
  w.writeStartElement(QStringLiteral("element"));
  w.writeAttribute(QStringLiteral("type"), QString::number(element.kind));
  w.writeAttribute(QStringLiteral("number"), QString::number(element.number));
  w.writeAttribute(QStringLiteral("checked"),
                   element.checked ? QStringLiteral("yes") : QStringLiteral("no"));

  const auto param = [&w](const char* name, int type, const QString& value) {
    w.writeEmptyElement(QStringLiteral("param"));
    w.writeAttribute(QStringLiteral("name"), QString::fromLatin1(name));
    w.writeAttribute(QStringLiteral("type"), QString::number(type));
    w.writeAttribute(QStringLiteral("value"), value);
  };

  // The common parameters the kind has, overrides first; the checked flag
  // is the attribute above.
  LightElementInfo common;
  GetElementParams(element.kind, &common, kParamsWithCommon);
  for (const LightElementParam& d : common.params) {
    const auto is = [&d](const char* name) { return std::strcmp(d.name, name) == 0; };
    if (is("Position"))
      param(d.name, d.type, formatReal(element.position));
    else if (is("ScaleX"))
      param(d.name, d.type, formatReal(element.scaleX));
    else if (is("ScaleY"))
      param(d.name, d.type, formatReal(element.scaleY));
    else if (is("Angle"))
      param(d.name, d.type, formatReal(element.angle));
    else if (is("Opacity"))
      param(d.name, d.type, formatReal(element.opacity));
    else if (is("Brightness"))
      param(d.name, d.type, formatReal(element.brightness));
    else if (is("BlendMode"))
      param(d.name, d.type, QString::number(element.blendMode));
    else if (is("HeatColor"))
      param(d.name, d.type, formatColor(element.heatColor));
    else if (is("GlowColor"))
      param(d.name, d.type, formatColor(element.glowColor));
  }

  LightElementInfo own;
  GetElementParams(element.kind, &own, kParamsOwn);
  for (const LightElementParam& d : own.params) {
    const QString key = QString::fromLatin1(d.name);
    const auto it = element.params.constFind(key);
    const bool present = it != element.params.constEnd();
    if (d.type == kParamSwitch) {
      param(d.name, d.type, present && it->toBool() ? QStringLiteral("yes") : QStringLiteral("no"));
    } else if (d.type == kParamColor) {
      const bool isColor = present && it->userType() == QMetaType::QColor;
      param(d.name, d.type, formatColor(isColor ? it->value<QColor>() : QColor()));
    } else {
      param(d.name, d.type, present ? it->toString() : QString());
    }
  }
  w.writeEndElement();
}

void PresetXml::writeDocument(const PresetInfo& preset) {
  QXmlStreamWriter& w = *writer_;
  w.writeStartDocument();
  w.writeDTD(QStringLiteral("<!DOCTYPE Halvane_Preset>"));
  w.writeStartElement(kRootName);
  w.writeAttribute(QStringLiteral("version"), kVersion);
  writeInfo(preset);
  for (const LightElement& element : preset.elements)
    writeElement(element);
  w.writeEndDocument();
}

// ---- the file functions

QString PresetXml::openAndCheck(const QString& path, QString* error) {
  QFile file;
  if (!openForReading(path, &file, error))
    return QString();
  QXmlStreamReader reader(&file);
  const QString version = PresetXml(&reader).checkHeader();
  if (reader.hasError()) {
    parseFailure(error, path, reader);
    return QString();
  }
  return version;
}

bool ReadPresetThumbnail(const QString& path, QPixmap* thumbnail, QString* error) {
  QFile file;
  if (!openForReading(path, &file, error))
    return false;
  QXmlStreamReader reader(&file);
  QPixmap picture;
  const bool found = PresetXml(&reader).readThumbnail(&picture);
  if (reader.hasError())
    return parseFailure(error, path, reader);
  if (!found)
    return fail(error, Message(QT_TRANSLATE_NOOP("PresetFile", "Not thumbnail in file '%1'")).arg(path));
  *thumbnail = picture;
  return true;
}

bool ReadPresetFile(const QString& path, PresetInfo* preset, QString* error) {
  QFile file;
  if (!openForReading(path, &file, error))
    return false;
  QXmlStreamReader reader(&file);
  // A file without these two values is judged by them.
  PresetInfo read;
  read.layerOpacity = 0.0;
  read.layerMode = 0;
  if (!PresetXml(&reader).readPreset(&read))
    return parseFailure(error, path, reader);
  const bool valid = !read.elements.isEmpty() && read.layerOpacity >= 0.0 &&
                     read.layerOpacity <= 1.0 && read.layerMode >= 1 && read.layerMode <= 8 &&
                     read.globBright > 0.0 && read.globBright <= 2.0;
  if (!valid)
    return fail(error, Message(QT_TRANSLATE_NOOP("PresetFile", "Invalid preset in file '%1'")).arg(path));
  *preset = read;
  return true;
}

bool WritePresetFile(const QString& path, const PresetInfo& preset, QString* error) {
  if (path.isEmpty())
    return fail(error, Message(QT_TRANSLATE_NOOP("PresetFile", "Invalid file name")));
  const Message cannotWrite(QT_TRANSLATE_NOOP("PresetFile", "Cannot write file '%1': %2"));
  // The cause by the system's error number where the failing call left one,
  // else by what the path is; Qt's own text goes to the log.
  const auto causeOf = [&](int code, const QFileDevice& file) {
    if (code == 0 && QFileInfo(path).isDir())
      code = EISDIR;
    return code ? systemCause(code, true) : systemCause(0, true).withDetail(file.errorString());
  };
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
    const int openErrno = errno;
    return fail(error, cannotWrite.arg(path, causeOf(openErrno, file)));
  }
  // The document is made in memory (a preset is small) and written in one
  // go, so that a failed write is the last call and its error number the
  // system's reason (disk full, file too large).
  QByteArray text;
  QXmlStreamWriter writer(&text);
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(4);
  PresetXml(&writer).writeDocument(preset);
  errno = 0;
  // The buffered bytes reach the file only at the flush: a short write of
  // them must stop the commit, which would not see it.
  const bool written = file.write(text) == text.size() && file.flush();
  const int writeErrno = errno;
  if (!written) {
    const Message cause = causeOf(writeErrno, file);
    file.cancelWriting();
    file.commit(); // discards the temporary file; the old content stays
    return fail(error, cannotWrite.arg(path, cause));
  }
  errno = 0;
  if (!file.commit()) {
    const int commitErrno = errno;
    return fail(error, cannotWrite.arg(path, causeOf(commitErrno, file)));
  }
  return true;
}

} // namespace Orbel::Document::Filters::ns_Halvane
