#include "style/StyleCatalog.h"

#include "style/ModernStyle.h"
#include "style/OrbelOldStyle.h"
#include "style/OrbelStyle.h"
#include "worker/OrbelApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>

namespace Orbel::Style {

namespace {

const QLatin1String kModernPrefix("Modern");

// Marked for the translation tools: the display texts are translations of
// the names themselves.
const char* const kStyleNames[] = {
    QT_TRANSLATE_NOOP("StyleName", "OrbelStyle"),  QT_TRANSLATE_NOOP("StyleName", "MidStyle"),
    QT_TRANSLATE_NOOP("StyleName", "DarkStyle"),   QT_TRANSLATE_NOOP("StyleName", "ModernStyle"),
    QT_TRANSLATE_NOOP("StyleName", "ModernGray"),
};

// A key of the application's base settings group; false when it is absent
// or there is no worker application object to hold the settings.
bool readBaseSettings(const QString& key, QVariant& value)
{
  OrbelApplication* application = OrbelApplication::instance();
  if (!application)
    return false;
  value = application->settingsGroup(QString()).value(key);
  return value.isValid();
}

} // namespace

QStringList styleNames()
{
  QStringList names;
  for (const char* name : kStyleNames)
    names << QLatin1String(name);
  return names;
}

QStyle* createStyle(const QString& name)
{
  if (name == QLatin1String("MidStyle"))
    return new MidStyle;
  if (name == QLatin1String("DarkStyle"))
    return new DarkStyle;
  if (name == QLatin1String("OrbelOldStyle"))
    return new OrbelOldStyle;
  if (name == QLatin1String("ModernStyle"))
    return new ModernStyle;
  if (name == QLatin1String("ModernGray"))
    return new ModernGray;
  return new OrbelStyle;
}

QString defaultStyleName()
{
  return QStringLiteral("ModernGray");
}

bool scalingSupported()
{
  return true;
}

bool showOldStyles()
{
  QVariant stored;
  if (!readBaseSettings(QStringLiteral("Preferences/ShowOldStyle"), stored))
    return false;
  return settingsValueAs<bool>(stored, false);
}

void fillStyleCombo(QComboBox* combo)
{
  if (!combo)
    return;
  combo->clear();
  combo->setIconSize(QSize(0, 0));

  QString chosen;
  QVariant stored;
  if (readBaseSettings(QStringLiteral("Style"), stored))
    chosen = settingsValueAs<QString>(stored, QString());
  else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    chosen = QApplication::style()->objectName();
  const bool showOld = showOldStyles();
  if (!chosen.startsWith(kModernPrefix) && !showOld)
    chosen = defaultStyleName();

  for (const char* name : kStyleNames) {
    const QString data = QLatin1String(name);
    if (!showOld && !data.contains(kModernPrefix))
      continue;
    combo->addItem(QCoreApplication::translate("StyleName", name), data);
  }
  const int index = combo->findData(chosen, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace Orbel::Style
