#include "worker/SettingsGroup.h"

namespace Orbel {

QString trimSlashes(const QString& text)
{
  int begin = 0;
  int end = text.size();
  while (begin < end && text.at(begin) == QLatin1Char('/'))
    ++begin;
  while (end > begin && text.at(end - 1) == QLatin1Char('/'))
    --end;
  return text.mid(begin, end - begin);
}

QString withTrailingSlash(const QString& text)
{
  const QString trimmed = trimSlashes(text);
  return trimmed.isEmpty() ? QString() : trimmed + QLatin1Char('/');
}

bool SettingsDetail::toBool(const QVariant& stored, bool& out)
{
  if (stored.userType() == QMetaType::QString || stored.userType() == QMetaType::QByteArray) {
    const QString text = stored.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) {
      out = true;
      return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0")) {
      out = false;
      return true;
    }
    return false;
  }
  QVariant converted = stored;
  if (!converted.convert(QMetaType::Bool))
    return false;
  out = converted.toBool();
  return true;
}

SettingsGroupRO::SettingsGroupRO(ISettings* settings, const QString& path)
    : m_settings(settings), m_path(trimSlashes(path)), m_prefix(withTrailingSlash(m_path))
{
}

SettingsGroupRO::SettingsGroupRO(const SettingsGroupRO& parent, const QString& name)
    : SettingsGroupRO(parent.m_settings, parent.fullKey(name))
{
}

SettingsGroupRO::~SettingsGroupRO() = default;

bool SettingsGroupRO::isWritable() const
{
  return false;
}

QString SettingsGroupRO::keyPrefix() const
{
  if (m_isArray && m_index > 0)
    return m_prefix + QString::number(m_index) + QLatin1Char('/');
  return m_prefix;
}

QString SettingsGroupRO::fullKey(const QString& key) const
{
  return keyPrefix() + trimSlashes(key);
}

QVariant SettingsGroupRO::value(const QString& key, const QVariant& defaultValue) const
{
  return m_settings->value(fullKey(key), defaultValue);
}

bool SettingsGroupRO::contains(const QString& key) const
{
  return m_settings->contains(fullKey(key));
}

QStringList SettingsGroupRO::allKeys() const
{
  const QString keys = keyPrefix();
  QStringList all = m_settings->allKeys();
  if (keys.isEmpty())
    return all;
  QStringList below;
  for (const QString& key : all) {
    if (key.startsWith(keys, Qt::CaseInsensitive))
      below.append(key.mid(keys.size()));
  }
  return below;
}

QStringList SettingsGroupRO::childKeys() const
{
  QStringList children;
  for (const QString& key : allKeys()) {
    if (!key.contains(QLatin1Char('/')))
      children.append(key);
  }
  return children;
}

QStringList SettingsGroupRO::childGroups() const
{
  QStringList groups;
  for (const QString& key : allKeys()) {
    const int slash = key.indexOf(QLatin1Char('/'));
    if (slash <= 0)
      continue;
    const QString group = key.left(slash);
    if (!groups.contains(group))
      groups.append(group);
  }
  return groups;
}

void SettingsGroupRO::setArrayIndex(int i)
{
  m_index = i + 1;
  if (i >= m_sizeToWrite)
    m_sizeToWrite = i + 1;
}

SettingsGroupRW::SettingsGroupRW(ISettings* settings, const QString& path) : SettingsGroupRO(settings, path) {}

SettingsGroupRW::SettingsGroupRW(const SettingsGroupRW& parent, const QString& name)
    : SettingsGroupRO(parent.settings(), parent.fullKey(name))
{
}

bool SettingsGroupRW::isWritable() const
{
  return m_settings->isWritable();
}

void SettingsGroupRW::setValue(const QString& key, const QVariant& value)
{
  m_settings->setValue(fullKey(key), value);
}

void SettingsGroupRW::remove(const QString& key)
{
  m_settings->remove(fullKey(key));
}

SettingsArrayRO::SettingsArrayRO(const SettingsGroupRO& parent, const QString& name) : SettingsGroupRO(parent, name)
{
  m_readSize = m_settings->value(m_prefix + QStringLiteral("size"), QVariant()).toInt();
  m_isArray = true;
}

int SettingsArrayRO::storedSize() const
{
  if (m_readSize <= 0)
    return 0;
  int highest = 0;
  for (const QString& key : m_settings->allKeys()) {
    if (key.size() <= m_prefix.size() || !key.startsWith(m_prefix, Qt::CaseInsensitive))
      continue;
    const int slash = key.indexOf(QLatin1Char('/'), m_prefix.size());
    bool ok = false;
    const int entry = slash > m_prefix.size() ? key.midRef(m_prefix.size(), slash - m_prefix.size()).toInt(&ok) : 0;
    if (ok && entry > highest && entry <= m_readSize)
      highest = entry;
  }
  return highest;
}

SettingsArrayRW::SettingsArrayRW(const SettingsGroupRW& parent, const QString& name, int size)
    : SettingsGroupRW(parent, name)
{
  m_isArray = true;
  if (size >= 0) {
    m_settings->setValue(m_prefix + QStringLiteral("size"), size);
    m_readSize = size;
    m_writeSizeAtEnd = false;
  } else {
    m_settings->remove(m_prefix + QStringLiteral("size"));
    m_writeSizeAtEnd = true;
  }
}

SettingsArrayRW::~SettingsArrayRW()
{
  if (m_writeSizeAtEnd) {
    m_index = 0;
    if (m_sizeToWrite >= 0)
      m_settings->setValue(fullKey(QStringLiteral("size")), m_sizeToWrite);
  }
}

} // namespace Orbel
