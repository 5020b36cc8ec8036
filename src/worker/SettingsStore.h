#pragma once
// The user's settings file and the store every component reads and writes
// it through. Made once by the application object: its construction reads
// the file (a regular file only, without blocking), checks it with the
// settings text reader, keeps a numbered copy of a damaged file and writes
// the readable part back, and clears what an earlier process of ours left
// beside it. The keys live here, with QSettings' rules for keys, groups and
// removal; a save writes the settings text to a new file beside the old one
// (through a link, beside its target), flushed and read back, then renamed
// over it. Qt's own save is not used: it takes a lock file that a full disk
// leaves empty (and then waits for it forever), and its temporary files
// stay behind when the process is killed.

#include "worker/Settings.h"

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

  // One value of the user's file, read through the settings text reader
  // with nothing repaired, kept or told: for what must speak before the
  // store is made (an alert before the application object). A file that is
  // absent, not regular or unreadable gives the default.
  static QVariant peekValue(const QString& organisation, const QString& application, const QString& key,
                            const QVariant& defaultValue = QVariant());

  QString fileName() const { return m_fileName; }

  // What the read found, in the current language, for telling the user;
  // empty when the file was sound (or absent).
  QString readReport() const;
  // Why the last save failed; empty when it did not.
  QString failure() const { return m_failure; }

  // Saves, and logs a failure. True when the file holds what the store holds.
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

  void open();
  void removeLeftovers() const;
  bool keepDamagedCopy(const QByteArray& text);

  QString m_fileName;
  QSettings::SettingsMap m_values;
  Found m_found = Found::Sound;
  QString m_copyName;
  QString m_failure;
  bool m_told = false;
  bool m_unsaved = false;
};

} // namespace Orbel
