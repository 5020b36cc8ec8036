#pragma once
// The settings of the colour widgets: the application's settings group when
// an application object runs, or a store put in its place (tests run on a
// plain QApplication). Also the application's language signal.

#include "worker/SettingsGroup.h"

#include <QString>

#include <optional>

class QObject;

namespace Orbel::GUI {

// The group `name` below the application's base group (empty: the base
// group itself); none without an application object or stand-in store.
std::optional<SettingsGroupRW> applicationSettingsGroup(const QString& name);

// Connects the application's languageChanged to a receiver's slot given by
// signature (SLOT(...)); nothing without an application object.
void connectLanguageChanged(QObject* receiver, const char* slot);

namespace Testing {
// A store (not owned) and base group answering applicationSettingsGroup in
// place of the application's; null restores the application's.
void setApplicationSettings(ISettings* store, const QString& baseGroup);
} // namespace Testing

} // namespace Orbel::GUI
