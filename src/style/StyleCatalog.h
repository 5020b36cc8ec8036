#pragma once
// The catalogue of the selectable styles: their names, the factory that
// makes one by name, the default look and the theme combo box of the options
// dialog. GUI thread only.

#include <QString>
#include <QStringList>

class QComboBox;
class QStyle;

namespace Orbel::Style {

// The names offered to the user, in the order shown; the legacy proxy style
// "OrbelOldStyle" can be made by name but is never offered.
QStringList styleNames();

// A new style object for the name (compared exactly, with case); any name
// outside the catalogue, the empty one included, gives an OrbelStyle. The
// caller owns it until it installs it.
QStyle* createStyle(const QString& name);

// "ModernGray": the look every window starts with.
QString defaultStyleName();

bool scalingSupported();

// The "Preferences/ShowOldStyle" setting: offer the styles outside the
// modern family too (false when absent).
bool showOldStyles();

// Fills the theme combo box: one item per offered name (text translated in
// the context "StyleName", data the name), the stored "Style" selected, else
// the first item. A null combo is ignored.
void fillStyleCombo(QComboBox* combo);

} // namespace Orbel::Style
