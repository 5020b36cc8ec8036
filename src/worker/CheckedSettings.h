#pragma once
// The user's settings file, saved so that a failed write cannot replace it.
//
// Qt renames its temporary file over the user's file even when the last
// write to it failed (a nearly full disk, the file-size limit) and reports
// no error, so a save could leave the file empty or cut. Each save here
// keeps the old file under a second name until the new one has been read
// back whole; a new file that does not read back is replaced by the old one.

#include <QSettings>
#include <QString>

namespace Orbel {

class CheckedSettings : public QSettings
{
public:
  CheckedSettings(Format format, Scope scope, const QString& organization, const QString& application);
  CheckedSettings(const QString& fileName, Format format);
  ~CheckedSettings() override;

  // Hides QSettings::sync(): every save goes through the check, including
  // the ones Qt starts from the event loop and on destruction.
  void sync();
  // QSettings::status(), or AccessError while the last save that wrote
  // anything did not check out.
  Status status() const;
  // Why the last save failed, for messages; empty when it did not.
  QString failure() const { return m_failure; }

  // Checks an INI file before Qt reads it. Qt takes the rest of the file as
  // the value of an unterminated quoted string (so the next save drops every
  // group below it), decodes "@Variant(" values with a data-stream reader
  // that believes any count, and refuses to save a file it finds malformed.
  // Lines of those kinds are dropped: the file as it was is kept beside it as
  // <file>.damaged, and the file is rewritten without them (or, when that
  // cannot be written, moved aside). Returns what was found, for the log and
  // the user; empty for a sound file (or none).
  static QString repairFile(const QString& fileName);

protected:
  bool event(QEvent* event) override;

private:
  void syncAndLog();

  QString m_failure;
};

} // namespace Orbel
