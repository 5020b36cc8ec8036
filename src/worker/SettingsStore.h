#pragma once
// The user's settings file and the store every component reads and writes
// it through. Made once by the application object: its construction reads
// the file (a regular file only, without blocking), checks it with the
// settings text reader, keeps a numbered copy of a damaged file and writes
// the readable part back, and clears what an earlier process of ours left
// beside it. Every save, whoever starts it (a component, Qt's event loop,
// the destructor), goes through the registered format's writer, which lets
// Qt replace the old file only by a complete, flushed and read-back new one.

#include "worker/Settings.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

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
  class Backing;
  enum class Found { Sound, Damaged, DamagedNoCopy, NotRegular };

  void open();
  void removeLeftovers() const;
  bool keepDamagedCopy(const QByteArray& text);

  QString m_fileName;
  std::unique_ptr<QSettings> m_settings;
  Found m_found = Found::Sound;
  QString m_copyName;
  QString m_failure;
  bool m_told = false;
  bool m_unsaved = false;
};

} // namespace Orbel
