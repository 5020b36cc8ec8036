#pragma once
// The settings stores: an abstract key-value store, and the one that forwards
// to a Qt settings object. Components never use a store directly; they read
// and write through the group views of SettingsGroup.h.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Orbel {

// Keys are full keys of the store, components separated by '/'.
class ISettings
{
public:
  virtual ~ISettings() = default;
  virtual void clear() = 0;
  // Writes pending changes to permanent storage.
  virtual void sync() = 0;
  // In QSettings::Status numbering: 0 no error.
  virtual int status() const = 0;
  virtual bool isWritable() const = 0;
  virtual QString group() const = 0;
  virtual bool hasKeys() const = 0;
  virtual QStringList allKeys() const = 0;
  virtual void setValue(const QString& key, const QVariant& value) = 0;
  virtual QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const = 0;
  virtual void remove(const QString& key) = 0;
  virtual bool contains(const QString& key) const = 0;
};

// Forwards every operation to a settings object it does not own (the
// system-wide store). The user's store is SettingsStore (SettingsStore.h):
// an INI text file, so values read back after a restart are strings (read
// them through the typed accessors of the views).
template <class S>
class TSettings final : public ISettings
{
public:
  explicit TSettings(S* settings) : m_settings(settings) {}

  S* settings() const { return m_settings; }

  void clear() override { m_settings->clear(); }
  void sync() override { m_settings->sync(); }
  int status() const override { return int(m_settings->status()); }
  bool isWritable() const override { return m_settings->isWritable(); }
  QString group() const override { return m_settings->group(); }
  bool hasKeys() const override { return !m_settings->allKeys().isEmpty(); }
  QStringList allKeys() const override { return m_settings->allKeys(); }
  void setValue(const QString& key, const QVariant& value) override { m_settings->setValue(key, value); }
  QVariant value(const QString& key, const QVariant& defaultValue) const override
  {
    return m_settings->value(key, defaultValue);
  }
  void remove(const QString& key) override { m_settings->remove(key); }
  bool contains(const QString& key) const override { return m_settings->contains(key); }

private:
  S* m_settings;
};

} // namespace Orbel
