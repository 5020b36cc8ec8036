#pragma once
// The text of the settings file: Qt's INI grammar, read and written by code
// of ours, so that what the file says and what the worker reads never differ.
//
// The reader splits lines exactly where Qt's INI reader does (LF, a lone CR,
// a ';' outside quotes) and unescapes keys and values as it does, so a file
// Qt wrote reads the same. Where Qt would misread a line (a quoted text that
// runs past its line, a line continued past its end, a section without its
// ']', a line that is neither a section nor a key) or would decode a value
// with its data-stream reader (@Variant and the other typed forms the worker
// never writes), the line is damage: it is left out and reported, and the
// lines after it read as written. The writer gives Qt 5.15's bytes.

#include <QByteArray>
#include <QIODevice>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Orbel::SettingsText {

struct Damage
{
  int line = 0; // 1-based, counting LF, CR and CRLF as Qt ends lines
  const char* kind = nullptr;
};

struct Parsed
{
  QSettings::SettingsMap values;
  QVector<Damage> damage;
};

Parsed parse(const QByteArray& text);

// The file's text for these keys, as Qt's INI writer writes a new file.
QByteArray write(const QSettings::SettingsMap& values);

// A value's text in the file, as the writer gives it: two values with the
// same text are the same setting.
QByteArray valueBytes(const QVariant& value);

// Writes `bytes` to a file opened for writing: every byte written, flushed
// to the disk and read back; false for anything short of that (a full disk,
// the file-size limit), so the caller keeps the old file.
bool writeWhole(QIODevice& device, const QByteArray& bytes);

// The format every store of the user's settings file is opened with:
// registered with Qt once, reading and writing through parse and write.
QSettings::Format format();

} // namespace Orbel::SettingsText
