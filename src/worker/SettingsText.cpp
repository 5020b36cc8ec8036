#include "worker/SettingsText.h"

#include "worker/SaveFile.h"

#include <QDataStream>
#include <QFileDevice>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstring>


namespace Orbel::SettingsText {

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

bool isIniSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBreak(char c)
{
  return c == '\n' || c == '\r';
}

// Line numbers as an editor shows them: LF, a lone CR and CRLF each end one.
// Counted as the reader moves on, so a file of damage reads in linear time.
class LineCounter
{
public:
  explicit LineCounter(const QByteArray& text) : m_text(text) {}

  int lineAt(int pos)
  {
    const int n = m_text.size();
    for (; m_pos < pos && m_pos < n; ++m_pos) {
      const char c = m_text.at(m_pos);
      if (c == '\n' || (c == '\r' && (m_pos + 1 >= n || m_text.at(m_pos + 1) != '\n')))
        ++m_line;
    }
    return m_line;
  }

private:
  const QByteArray& m_text;
  int m_pos = 0;
  int m_line = 1;
};

// A key's text: '\' stands for '/', %XX and %UXXXX for the character; every
// other byte is its Latin-1 character.
void unescapeKey(const QByteArray& text, int from, int to, QString& result)
{
  int i = from;
  while (i < to) {
    const char16_t ch = uchar(text.at(i));
    if (ch == '\\') {
      result += QLatin1Char('/');
      ++i;
      continue;
    }
    if (ch != '%' || i == to - 1) {
      result += QChar(ch);
      ++i;
      continue;
    }
    int digits = 2;
    int first = i + 1;
    if (text.at(i + 1) == 'U') {
      ++first;
      digits = 4;
    }
    // Qt reads the digits as a signed number (a sign, blanks and "0x" are
    // allowed) and keeps its low 16 bits: %-1 is U+FFFF.
    bool ok = false;
    const int code = first + digits > to ? 0 : text.mid(first, digits).toInt(&ok, 16);
    if (!ok) {
      result += QLatin1Char('%');
      ++i;
      continue;
    }
    result += QChar(char16_t(code & 0xFFFF));
    i = first + digits;
  }
}

void chopTrailingSpaces(QString& text, int limit)
{
  int n = text.size();
  while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t')))
    --n;
  text.truncate(n);
}

bool isHexDigit(char c)
{
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// A value's text between `from` and `to`: quotes, escapes, and commas outside
// quotes that make it a list. True for a list (in `list`), else the text is
// in `single`.
bool unescapeValue(const QByteArray& text, int from, int to, bool utf8, QString& single, QStringList& list)
{
  static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                    {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
  bool isList = false;
  bool inQuotes = false;
  bool quoted = false;
  int i = from;
  const auto skipSpaces = [&] {
    while (i < to && (text.at(i) == ' ' || text.at(i) == '\t'))
      ++i;
  };
  skipSpaces();
  int chopLimit = 0;
  // A backslash as the last character ends the value as it is, spaces kept.
  bool endsEscaped = false;
  while (i < to) {
    const char ch = text.at(i);
    if (ch == '\\') {
      ++i;
      if (i >= to) {
        endsEscaped = true;
        break;
      }
      const char e = text.at(i++);
      bool simple = false;
      for (const auto& escape : escapes) {
        if (e == escape[0]) {
          single += QLatin1Char(escape[1]);
          simple = true;
          break;
        }
      }
      if (!simple && e == 'x' && i >= to) {
        endsEscaped = true;
        break;
      }
      if (!simple && (e == 'x' ? isHexDigit(text.at(i)) : (e >= '0' && e <= '7'))) {
        // As many digits as follow, the value kept in 16 bits as Qt keeps it.
        const bool hex = e == 'x';
        char16_t value = hex ? 0 : char16_t(e - '0');
        while (i < to && (hex ? isHexDigit(text.at(i)) : (text.at(i) >= '0' && text.at(i) <= '7'))) {
          value = char16_t(hex ? (value << 4) + hexValue(text.at(i)) : (value << 3) + (text.at(i) - '0'));
          ++i;
        }
        single += QChar(value);
      }
      // Any other escaped character is dropped.
      chopLimit = single.size();
      continue;
    }
    if (ch == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipSpaces();
        chopLimit = single.size();
      }
      continue;
    }
    if (ch == ',' && !inQuotes) {
      if (!quoted)
        chopTrailingSpaces(single, chopLimit);
      isList = true;
      list.append(single);
      single.clear();
      quoted = false;
      ++i;
      skipSpaces();
      chopLimit = 0;
      continue;
    }
    int j = i + 1;
    while (j < to && text.at(j) != '\\' && text.at(j) != '"' && text.at(j) != ',')
      ++j;
    single += utf8 ? QString::fromUtf8(text.constData() + i, j - i) : QString::fromLatin1(text.constData() + i, j - i);
    i = j;
  }
  if (!quoted && !endsEscaped)
    chopTrailingSpaces(single, chopLimit);
  if (isList)
    list.append(single);
  return isList;
}

// The typed forms Qt's reader decodes that the worker never writes: Qt would
// hand them to its data-stream reader or build geometry from them.
bool isForeignTyped(const QString& s)
{
  if (!s.startsWith(QLatin1Char('@')) || !s.endsWith(QLatin1Char(')')))
    return false;
  for (const char* prefix : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
    if (s.startsWith(QLatin1String(prefix)))
      return true;
  return false;
}

QVariant decodeValue(const QString& s)
{
  if (s.startsWith(QLatin1Char('@'))) {
    if (s.endsWith(QLatin1Char(')'))) {
      if (s.startsWith(QLatin1String("@ByteArray(")))
        return QVariant(s.mid(11, s.size() - 12).toLatin1());
      if (s.startsWith(QLatin1String("@String(")))
        return QVariant(s.mid(8, s.size() - 9));
      if (s == QLatin1String("@Invalid()"))
        return QVariant();
    }
    if (s.startsWith(QLatin1String("@@")))
      return QVariant(s.mid(1));
  }
  return QVariant(s);
}

// Qt turns a list into variants, each element decoded, as soon as one
// element starts with a single '@'.
bool listHasTyped(const QStringList& list)
{
  for (const QString& s : list)
    if (s.startsWith(QLatin1Char('@')) && !s.startsWith(QLatin1String("@@")))
      return true;
  return false;
}

QVariant decodeList(const QStringList& list)
{
  if (listHasTyped(list)) {
    QVariantList variants;
    variants.reserve(list.size());
    for (const QString& s : list)
      variants.append(decodeValue(s));
    return variants;
  }
  QStringList out = list;
  for (QString& s : out)
    if (s.startsWith(QLatin1String("@@")))
      s.remove(0, 1);
  return out;
}

struct Line
{
  int start = 0;
  int end = 0; // exclusive
  int equals = -1;
  const char* damage = nullptr;
};

// The next line as Qt's reader ends it, from `pos`; false at the end. A line
// Qt would run on past a line break (a quote left open, a backslash before
// the break) is ended at the break here and marked as damage.
bool nextLine(const QByteArray& text, int& pos, Line& line)
{
  const int n = text.size();
  for (;;) {
    while (pos < n && isIniSpace(text.at(pos)))
      ++pos;
    if (pos >= n)
      return false;
    line = Line{};
    line.start = pos;
    bool inQuotes = false;
    bool comment = false;
    int i = pos;
    while (i < n) {
      const char ch = text.at(i);
      if (ch == '=') {
        if (!inQuotes && line.equals < 0)
          line.equals = i;
      } else if (isBreak(ch)) {
        if (inQuotes)
          line.damage = "a quoted text that runs past the end of its line";
        break;
      } else if (ch == '\\') {
        if (i + 1 < n && isBreak(text.at(i + 1))) {
          line.damage = "a line continued past its end";
          ++i;
          break;
        }
        ++i;
      } else if (ch == '"') {
        inQuotes = !inQuotes;
      } else if (ch == ';') {
        if (i == line.start) {
          comment = true;
          while (i < n && !isBreak(text.at(i)))
            ++i;
          break;
        }
        if (!inQuotes)
          break;
      }
      ++i;
    }
    if (i >= n && inQuotes && !line.damage)
      line.damage = "a quoted text cut at the end of the file";
    line.end = std::min(i, n);
    pos = line.end;
    if (!comment)
      return true;
  }
}

} // namespace

Parsed parse(const QByteArray& text)
{
  Parsed parsed;
  // After a UTF-8 byte-order mark Qt 5.15 decodes values as UTF-8. It looks
  // for section lines after the mark, but reads the keys before the first
  // section from the file's start: a key on the first line keeps the mark
  // in its name (Latin-1, as every key), a section there is found.
  const bool utf8 = text.startsWith("\xEF\xBB\xBF");
  int pos = 0;
  Line line;
  if (utf8) {
    int afterMark = 3;
    if (nextLine(text, afterMark, line) && text.at(line.start) == '[')
      pos = 3;
  }
  // Qt reads section by section in the order of their names, so where two
  // sections give one key ("[A]" k and "A\k" in [General]) the section that
  // sorts last wins; within one name, the later line.
  QMap<QString, QList<QPair<QString, QVariant>>> sections;
  QList<QPair<QString, QVariant>>* current = &sections[QString()];
  LineCounter lines(text);
  while (nextLine(text, pos, line)) {
    const char* damage = line.damage;
    const int length = line.end - line.start;
    if (text.at(line.start) == '[') {
      const char* begin = text.constData() + line.start;
      const char* close = static_cast<const char*>(std::memchr(begin, ']', std::size_t(length)));
      QByteArray name;
      if (!close) {
        damage = damage ? damage : "a section name without its end";
        name = text.mid(line.start + 1, length - 1);
      } else {
        name = text.mid(line.start + 1, int(close - begin) - 1);
      }
      name = name.trimmed();
      // Kept as a section even when damaged: its keys must not join the one above.
      QString section;
      if (name.compare("general", Qt::CaseInsensitive) != 0) {
        if (name.compare("%general", Qt::CaseInsensitive) == 0)
          section = QLatin1String(name.constData() + 1);
        else
          unescapeKey(name, 0, name.size(), section);
        section += QLatin1Char('/');
      }
      current = &sections[section];
    } else if (!damage && line.equals < 0) {
      damage = "a line that is neither a section nor a key";
    } else if (!damage) {
      int keyEnd = line.equals;
      while (keyEnd > line.start && (text.at(keyEnd - 1) == ' ' || text.at(keyEnd - 1) == '\t'))
        --keyEnd;
      QString key;
      unescapeKey(text, line.start, keyEnd, key);
      QString single;
      QStringList list;
      if (unescapeValue(text, line.equals + 1, line.end, utf8, single, list)) {
        bool foreign = false;
        if (listHasTyped(list))
          for (const QString& s : list)
            foreign = foreign || isForeignTyped(s);
        if (foreign)
          damage = "a typed value the worker never writes";
        else
          current->append({key, decodeList(list)});
      } else if (isForeignTyped(single)) {
        damage = "a typed value the worker never writes";
      } else {
        current->append({key, decodeValue(single)});
      }
    }
    if (damage)
      parsed.damage.append(Damage{lines.lineAt(line.start), damage});
  }
  for (auto it = sections.constBegin(); it != sections.constEnd(); ++it)
    for (const auto& entry : it.value())
      parsed.values.insert(it.key() + entry.first, entry.second);
  return parsed;
}

namespace {

void escapeKey(const QString& key, QByteArray& result)
{
  for (const QChar c : key) {
    uint ch = c.unicode();
    if (ch == '/') {
      result += '\\';
    } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
               ch == '-' || ch == '.') {
      result += char(ch);
    } else if (ch <= 0xFF) {
      result += '%';
      result += kHexDigits[ch / 16];
      result += kHexDigits[ch % 16];
    } else {
      result += "%U";
      char code[4];
      for (int i = 3; i >= 0; --i) {
        code[i] = kHexDigits[ch % 16];
        ch >>= 4;
      }
      result.append(code, 4);
    }
  }
}

void escapeString(const QString& str, QByteArray& result)
{
  bool needsQuotes = false;
  bool escapeNextIfDigit = false;
  const int startPos = result.size();
  for (const QChar c : str) {
    const uint ch = c.unicode();
    if (ch == ';' || ch == ',' || ch == '=')
      needsQuotes = true;
    if (escapeNextIfDigit && ch < 0x80 && isHexDigit(char(ch))) {
      result += "\\x" + QByteArray::number(ch, 16);
      continue;
    }
    escapeNextIfDigit = false;
    switch (ch) {
    case '\0':
      result += "\\0";
      escapeNextIfDigit = true;
      break;
    case '\a': result += "\\a"; break;
    case '\b': result += "\\b"; break;
    case '\f': result += "\\f"; break;
    case '\n': result += "\\n"; break;
    case '\r': result += "\\r"; break;
    case '\t': result += "\\t"; break;
    case '\v': result += "\\v"; break;
    case '"':
    case '\\':
      result += '\\';
      result += char(ch);
      break;
    default:
      if (ch <= 0x1F || ch >= 0x7F) {
        result += "\\x" + QByteArray::number(ch, 16);
        escapeNextIfDigit = true;
      } else {
        result += char(ch);
      }
    }
  }
  if (needsQuotes ||
      (startPos < result.size() && (result.at(startPos) == ' ' || result.at(result.size() - 1) == ' '))) {
    result.insert(startPos, '"');
    result += '"';
  }
}

QString valueText(const QVariant& v)
{
  switch (v.userType()) {
  case QMetaType::UnknownType:
    return QStringLiteral("@Invalid()");
  case QMetaType::QByteArray: {
    const QByteArray a = v.toByteArray();
    return QLatin1String("@ByteArray(") + QLatin1String(a.constData(), a.size()) + QLatin1Char(')');
  }
  case QMetaType::QString:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::Bool:
  case QMetaType::Double:
  case QMetaType::QKeySequence: {
    QString result = v.toString();
    if (result.contains(QChar::Null))
      result = QLatin1String("@String(") + result + QLatin1Char(')');
    else if (result.startsWith(QLatin1Char('@')))
      result.prepend(QLatin1Char('@'));
    return result;
  }
  case QMetaType::QRect: {
    const QRect r = v.toRect();
    return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
  }
  case QMetaType::QSize: {
    const QSize s = v.toSize();
    return QString::asprintf("@Size(%d %d)", s.width(), s.height());
  }
  case QMetaType::QPoint: {
    const QPoint p = v.toPoint();
    return QString::asprintf("@Point(%d %d)", p.x(), p.y());
  }
  default: {
    // Written as Qt writes it, so the bytes stay Qt's; the reader takes such
    // a value for damage, so the file as it was stays in the kept copy.
    const bool dateTime = v.userType() == QMetaType::QDateTime;
    QByteArray a;
    {
      QDataStream s(&a, QIODevice::WriteOnly);
      s.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
      s << v;
    }
    return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QLatin1String(a.constData(), a.size()) +
           QLatin1Char(')');
  }
  }
}

void writeValue(const QVariant& value, QByteArray& block)
{
  const bool list = value.userType() == QMetaType::QStringList ||
                    (value.userType() == QMetaType::QVariantList && value.toList().size() != 1);
  if (!list) {
    escapeString(valueText(value), block);
    return;
  }
  const QVariantList items = value.toList();
  if (items.isEmpty()) {
    block += "@Invalid()";
    return;
  }
  for (int i = 0; i < items.size(); ++i) {
    if (i != 0)
      block += ", ";
    escapeString(valueText(items.at(i)), block);
  }
}

bool readDevice(QIODevice& device, QSettings::SettingsMap& map)
{
  // Damage is reported where the file is first read (the store); here the
  // lines Qt would misread are only left out.
  map = parse(device.readAll()).values;
  return true;
}

bool writeDevice(QIODevice& device, const QSettings::SettingsMap& map)
{
  return writeWhole(device, write(map));
}

} // namespace

bool writeWhole(QIODevice& device, const QByteArray& bytes)
{
  SaveFile::ignoreFileSizeSignal();
  if (device.write(bytes) != bytes.size())
    return false;
  auto* file = qobject_cast<QFileDevice*>(&device);
  if (!file)
    return true;
  return file->flush() && file->handle() >= 0 && SaveFile::checkWritten(file->handle(), bytes) == 0;
}

QByteArray valueBytes(const QVariant& value)
{
  QByteArray bytes;
  writeValue(value, bytes);
  return bytes;
}

QByteArray write(const QSettings::SettingsMap& values)
{
  // Sections in name order, each one's keys in name order: what Qt writes
  // for a file it makes. QMap's order of whole keys keeps the keys of a
  // section in order, not the sections ("A-b/x" sorts before "A/x").
  QMap<QString, QList<QPair<QString, QVariant>>> sections;
  for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
    const QString& key = it.key();
    const int slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
      sections[QString()].append({key, it.value()});
    else
      sections[key.left(slash)].append({key.mid(slash + 1), it.value()});
  }
  QByteArray text;
  bool first = true;
  for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
    QByteArray header;
    escapeKey(it.key(), header);
    if (header.isEmpty())
      header = "[General]";
    else if (header.compare("general", Qt::CaseInsensitive) == 0)
      header = "[%General]";
    else
      header = '[' + header + ']';
    if (!first)
      text += '\n';
    first = false;
    text += header + '\n';
    for (const auto& entry : it.value()) {
      escapeKey(entry.first, text);
      text += '=';
      writeValue(entry.second, text);
      text += '\n';
    }
  }
  return text;
}

QSettings::Format format()
{
  static const QSettings::Format registered = QSettings::registerFormat(QStringLiteral("conf"), &readDevice,
                                                                        &writeDevice, Qt::CaseSensitive);
  return registered;
}

} // namespace Orbel::SettingsText
