#pragma once
// A settings store in memory, for example to collect the parameters of a
// scripted command through the same views that write the user's settings.

#include "worker/Settings.h"

#include <QMap>

namespace Orbel {

class SettingsMap final : public ISettings
{
public:
  void clear() override;
  void sync() override {}
  int status() const override { return 0; }
  bool isWritable() const override { return true; }
  QString group() const override { return QString(); }
  bool hasKeys() const override;
  // In key order (UTF-16 code units).
  QStringList allKeys() const override;
  void setValue(const QString& key, const QVariant& value) override;
  QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const override;
  // The key and every key below it (an empty key: every pair).
  void remove(const QString& key) override;
  // True for a stored key, and for a group: a stored key that continues the
  // text with '/', or any stored key beginning with a text that ends with '/'.
  bool contains(const QString& key) const override;

private:
  QMap<QString, QVariant> m_values;
};

} // namespace Orbel
