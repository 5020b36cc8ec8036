#pragma once
// The user's settings file and the store every component reads and writes
// it through, with what QSettings does for a user-scope store. Made once by
// the application object: its construction reads the file (a regular file
// only, without blocking), checks it with the settings text reader, keeps a
// numbered copy of a damaged file and writes the readable part back, clears
// what an earlier process of ours left beside it, and reads the
// organisation's and the system's files, which answer for keys the user's
// file lacks and are never written. The keys live here, with QSettings'
// rules for keys, groups and removal. A save, when a key changed, takes the
// folder's lock, reads the file again and applies this process's changes to
// what it holds (another window or a hand edit keeps its keys), then writes
// the settings text to a new file beside it (through a link, beside its
// target), flushed and read back, and renames it over the old one; a file
// the user cannot write is refused, as Qt refuses it. Qt's own save is not
// used: its lock file is left empty by a full disk (and then waited for
// forever), and its temporary files stay behind when the process is killed.

#include "worker/Settings.h"

#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace Orbel {

class SettingsStore final : public ISettings
{
public:
  // <user configuration folder>/<organisation>/<application>.conf
  SettingsStore(const QString& organisation, const QString& application);
  explicit SettingsStore(const QString& fileName);
  ~SettingsStore() override;

  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  static QString userFileName(const QString& organisation, const QString& application);
  // The files a user-scope QSettings falls back on, in its order: the
  // organisation's file beside the user's folder, then, in each system
  // folder (XDG_CONFIG_DIRS, or the path QSettings::setPath gave), the
  // application's file, then in each the organisation's.
  static QStringList fallbackFileNames(const QString& organisation, const QString& application);
  // The files of the system-scope store: the system part of the above.
  static QStringList systemFileNames(const QString& organisation, const QString& application);

  // One value of the user's store (its file, then the fallbacks), read
  // through the settings text reader with nothing repaired, kept or told:
  // for what must speak before the store is made (an alert before the
  // application object). Files that are absent, not regular or unreadable
  // give nothing.
  static QVariant peekValue(const QString& organisation, const QString& application, const QString& key,
                            const QVariant& defaultValue = QVariant());
  // The same from the system-scope store alone (what the administrator set).
  static QVariant systemValue(const QString& organisation, const QString& application, const QString& key,
                              const QVariant& defaultValue = QVariant());

  QString fileName() const { return m_fileName; }

  // What the read found, in the current language, for telling the user;
  // empty when the file was sound (or absent).
  QString readReport() const;
  // Why the last save failed; empty when it did not.
  QString failure() const { return m_failure; }

  // Saves what this process changed, and logs a failure. True when the file
  // holds what the store holds; with nothing changed, nothing is written.
  bool save();
  // The first failed save of this store is told; later ones only logged.
  bool takeTellingOfFailure();

  void clear() override;
  void sync() override;
  int status() const override;
  bool isWritable() const override;
  QString group() const override;
  bool hasKeys() const override;
  QStringList allKeys() const override;
  void setValue(const QString& key, const QVariant& value) override;
  QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const override;
  void remove(const QString& key) override;
  bool contains(const QString& key) const override;

private:
  enum class Found { Sound, Damaged, DamagedNoCopy, NotRegular };

  SettingsStore(const QString& fileName, const QStringList& fallbacks);
  void open();
  void readFallbacks();
  void removeLeftovers() const;
  bool keepDamagedCopy(const QByteArray& text);
  bool changed() const { return !m_added.isEmpty() || !m_removed.isEmpty(); }
  // Empty when it worked, else why not.
  QString mergeAndWrite();
  QSettings::SettingsMap applyChanges(QSettings::SettingsMap values) const;
  void settle(const QSettings::SettingsMap& values);
  void refresh();

  QString m_fileName;
  QStringList m_fallbackNames;
  // As the file held them at the last read or save, this process's changes
  // since, and what the store answers (the one with the others applied).
  QSettings::SettingsMap m_read;
  QSettings::SettingsMap m_added;
  QSet<QString> m_removed;
  QSettings::SettingsMap m_values;
  QList<QSettings::SettingsMap> m_fallbacks;
  // The file's identity when it was last read or written.
  QByteArray m_stamp;
  Found m_found = Found::Sound;
  QString m_copyName;
  QByteArray m_copiedText;
  QString m_failure;
  bool m_told = false;
  bool m_unsaved = false;
};

} // namespace Orbel
