#include "gui/SkinResources.h"

#include <QFile>
#include <QFontDatabase>
#include <QLoggingCategory>

#include <mutex>

// Q_INIT_RESOURCE has to be used outside any namespace; the library is static,
// so the font's resource is registered before its first use.
static void registerInterfaceFont() { Q_INIT_RESOURCE(InterfaceFont); }

namespace Orbel::GUI {

namespace {

Q_LOGGING_CATEGORY(lcGui, "lib.gui")

} // namespace

QPixmap loadSkinPixmap(const QString& name)
{
  QPixmap pixmap(QStringLiteral(":/png/Resources/") + name);
  if (pixmap.isNull())
    pixmap = QPixmap(QStringLiteral(":/png/") + name);
  return pixmap;
}

QIcon loadSkinIcon(const QString& name)
{
  struct Variant
  {
    const char* suffix;
    QIcon::Mode mode;
    QIcon::State state;
  };
  static const Variant variants[] = {
      {"-normal.png", QIcon::Normal, QIcon::Off},
      {"-pressed.png", QIcon::Normal, QIcon::On},
      {"-pressed.png", QIcon::Active, QIcon::On},
      {"-hot.png", QIcon::Active, QIcon::Off},
      {"-disabled.png", QIcon::Disabled, QIcon::Off},
      {"-pressed-disabled.png", QIcon::Disabled, QIcon::On},
  };
  QIcon icon;
  for (const Variant& v : variants) {
    const QPixmap pixmap = loadSkinPixmap(name + QLatin1String(v.suffix));
    if (!pixmap.isNull())
      icon.addPixmap(pixmap, v.mode, v.state);
  }
  return icon;
}

namespace Detail {

QString resolveInterfaceFamily(const QString& family, const QString& fontFile)
{
  QFontDatabase database;
  if (!database.styles(family).isEmpty())
    return family;
  qCDebug(lcGui) << "getRobotoFont():" << family << "not found";
  qCDebug(lcGui) << fontFile << (QFile::exists(fontFile) ? "true" : "false");
  const int id = QFontDatabase::addApplicationFont(fontFile);
  qCDebug(lcGui) << "getRobotoFont(): add font, id0" << id;
  if (id >= 0) {
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    qCDebug(lcGui) << "getRobotoFont(): family" << families;
    if (!families.isEmpty()) {
      qCDebug(lcGui) << "getRobotoFont(): str_Robot set to" << families.first();
      return families.first();
    }
    return family;
  }
  const QString fallback = database.font(QStringLiteral("Verdana"), QString(), 10).family();
  if (fallback.isEmpty())
    return family;
  qCDebug(lcGui) << "getRobotoFont(): fallback, str_Robot set to" << fallback;
  return fallback;
}

} // namespace Detail

QFont getRobotoFont()
{
  // Process-wide: once a stand-in is chosen it is asked for from then on.
  static QString family = QStringLiteral("Roboto");
  static std::once_flag registered;
  std::call_once(registered, registerInterfaceFont);
  qCDebug(lcGui) << "getRobotoFont()";
  family = Detail::resolveInterfaceFamily(family, QStringLiteral(":/fonts/Roboto-Regular.ttf"));
  QFont font(family);
  font.setItalic(false);
  return font;
}

} // namespace Orbel::GUI
