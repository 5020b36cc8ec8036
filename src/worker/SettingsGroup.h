#pragma once
// Light views that address one group of keys inside a settings store. A
// component takes its group from the application object or from a parent
// view and reads and writes keys relative to it; it never builds key paths.
//
// Arrays keep their entries under 1-based numbers and their count under
// "size": WorkSpace/Docks/3/Name, WorkSpace/Docks/size.

#include "worker/Settings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <type_traits>

namespace Orbel {

// A copy without leading and trailing '/'.
QString trimSlashes(const QString& text);
// trimSlashes(text) + "/", or empty when that is empty.
QString withTrailingSlash(const QString& text);

// Converts a stored value to T. A stored text that does not read as a T
// (the INI store gives back texts) counts as absent, and so does a boolean
// other than true/false/1/0.
template <typename T>
T settingsValueAs(const QVariant& stored, const T& defaultValue);

class SettingsGroupRO
{
public:
  // A view over a store and a path; the store is not owned and must outlive the view.
  SettingsGroupRO(ISettings* settings, const QString& path);
  // The sub-group name of a parent view (inside a selected array entry when the parent has one).
  SettingsGroupRO(const SettingsGroupRO& parent, const QString& name);
  SettingsGroupRO(const SettingsGroupRO&) = default;
  SettingsGroupRO& operator=(const SettingsGroupRO&) = default;
  virtual ~SettingsGroupRO();

  virtual bool isWritable() const;

  QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
  template <typename T>
  T valueAs(const QString& key, const T& defaultValue) const
  {
    return settingsValueAs<T>(value(key), defaultValue);
  }
  bool contains(const QString& key) const;
  // The store's keys below this group (letter case ignored), relative to it.
  QStringList allKeys() const;
  QStringList childKeys() const;
  QStringList childGroups() const;

  // Selects entry i (0-based) of an array; its keys go under i + 1.
  void setArrayIndex(int i);

  ISettings* settings() const { return m_settings; }
  QString path() const { return m_path; }
  QString prefix() const { return m_prefix; }
  // The full key of the store that a key of this view reads and writes.
  QString fullKey(const QString& key) const;

protected:
  QString keyPrefix() const;

  ISettings* m_settings;
  QString m_path;
  QString m_prefix;
  int m_index = 0;       // selected entry, 1-based; 0 none
  int m_sizeToWrite = 0; // highest entry selected + 1
  int m_readSize = 0;
  bool m_isArray = false;
  bool m_writeSizeAtEnd = false;
};

class SettingsGroupRW : public SettingsGroupRO
{
public:
  SettingsGroupRW(ISettings* settings, const QString& path);
  SettingsGroupRW(const SettingsGroupRW& parent, const QString& name);
  SettingsGroupRW(const SettingsGroupRW&) = default;
  SettingsGroupRW& operator=(const SettingsGroupRW&) = default;

  bool isWritable() const override;

  void setValue(const QString& key, const QVariant& value);
  // The key and every key below it; an empty key empties the group.
  void remove(const QString& key);
};

class SettingsArrayRO : public SettingsGroupRO
{
public:
  SettingsArrayRO(const SettingsGroupRO& parent, const QString& name);

  // The stored count; 0 when there is none.
  int size() const { return m_readSize; }
  // The stored count, bounded by the highest entry that has keys: the count
  // comes from a file anyone may damage, and a loop over entries must not
  // run two billion times.
  int storedSize() const;
};

class SettingsArrayRW : public SettingsGroupRW
{
public:
  // With a size >= 0 the count is written at once; with -1 the old count is
  // removed and the view writes the number of entries selected when it ends.
  SettingsArrayRW(const SettingsGroupRW& parent, const QString& name, int size = -1);
  ~SettingsArrayRW() override;
  // A copy would write the count a second time.
  SettingsArrayRW(const SettingsArrayRW&) = delete;
  SettingsArrayRW& operator=(const SettingsArrayRW&) = delete;
};

namespace SettingsDetail {
bool toBool(const QVariant& stored, bool& out);
}

template <typename T>
T settingsValueAs(const QVariant& stored, const T& defaultValue)
{
  if (!stored.isValid())
    return defaultValue;
  if constexpr (std::is_same_v<T, bool>) {
    bool b = defaultValue;
    return SettingsDetail::toBool(stored, b) ? b : defaultValue;
  } else {
    const int type = qMetaTypeId<T>();
    if (stored.userType() == type)
      return stored.value<T>();
    QVariant converted = stored;
    if (!converted.convert(type))
      return defaultValue;
    return converted.value<T>();
  }
}

} // namespace Orbel
