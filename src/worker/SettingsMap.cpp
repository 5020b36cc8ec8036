#include "worker/SettingsMap.h"

namespace Orbel {

void SettingsMap::clear()
{
  m_values.clear();
}

bool SettingsMap::hasKeys() const
{
  return !m_values.isEmpty();
}

QStringList SettingsMap::allKeys() const
{
  return m_values.keys();
}

void SettingsMap::setValue(const QString& key, const QVariant& value)
{
  m_values.insert(key, value);
}

QVariant SettingsMap::value(const QString& key, const QVariant& defaultValue) const
{
  const auto it = m_values.constFind(key);
  return it == m_values.constEnd() ? defaultValue : it.value();
}

void SettingsMap::remove(const QString& key)
{
  if (key.isEmpty()) {
    m_values.clear();
    return;
  }
  // The key and the keys below it, as QSettings removes them: a sibling that
  // merely begins with the same text ("abc" beside "ab") is another key.
  m_values.remove(key);
  const QString below = key.endsWith(QLatin1Char('/')) ? key : key + QLatin1Char('/');
  auto it = m_values.lowerBound(below);
  while (it != m_values.end() && it.key().startsWith(below))
    it = m_values.erase(it);
}

bool SettingsMap::contains(const QString& key) const
{
  const bool group = key.endsWith(QLatin1Char('/'));
  for (auto it = m_values.lowerBound(key); it != m_values.constEnd() && it.key().startsWith(key); ++it) {
    const QString& stored = it.key();
    if (stored.size() == key.size() || group || stored.at(key.size()) == QLatin1Char('/'))
      return true;
  }
  return false;
}

} // namespace Orbel
