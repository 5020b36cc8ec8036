#pragma once
// Pictures of the compiled-in skin and the interface font.

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Orbel::GUI {

// ":/png/Resources/" + name, else ":/png/" + name (null when neither exists).
QPixmap loadSkinPixmap(const QString& name);
// The state pictures name + "-normal.png", "-pressed.png", "-hot.png",
// "-disabled.png" and "-pressed-disabled.png", as far as they exist; Qt
// derives the missing modes.
QIcon loadSkinIcon(const QString& name);

// The interface font: Roboto, from the compiled-in font file when the system
// lacks it, else the family standing in for Verdana.
QFont getRobotoFont();

namespace Detail {
// One resolution step of getRobotoFont: the family unchanged when the font
// database knows it; else the first family of the registered font file; else
// the Verdana stand-in (the family unchanged when that is empty too).
QString resolveInterfaceFamily(const QString& family, const QString& fontFile);
} // namespace Detail

} // namespace Orbel::GUI
