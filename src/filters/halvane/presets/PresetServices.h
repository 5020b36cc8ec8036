#pragma once
// What the preset commands ask of the user and of the settings store, in one
// place: message boxes, the file chooser and modal dialogs go through here so
// that a run without a display never blocks and tests can give the answers.

#include "worker/SettingsGroup.h"

#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace Orbel::Document::Filters::ns_Halvane {

// Stand-ins for the interactive parts; an empty function keeps the real one.
struct PresetPromptHooks {
  // Returns the button pressed.
  std::function<int(QMessageBox::Icon icon, const QString& title, const QString& text,
                    QMessageBox::StandardButtons buttons)>
      messageBox;
  // Returns the chosen files (none: cancelled).
  std::function<QStringList(const QString& caption, const QString& folder, const QString& filter)> openFiles;
  // Plays the user's part in a modal dialog; returns its result code.
  std::function<int(QDialog* dialog)> execDialog;
};

// Tests only: the hooks to use (null: the real prompts again). Not owned.
void SetPresetPromptHooksForTests(const PresetPromptHooks* hooks);

// A message box. Without a display a user can see, the text goes to
// standard error and the answer is "no button" (which no caller takes for
// consent).
int PresetMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons);
// The platform's chooser of existing files, several at once.
QStringList PresetOpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter);
// Runs the dialog modally; rejected without a display.
int PresetExecDialog(QDialog* dialog);

// The "Warning" title of the preset commands' boxes.
QString PresetWarningTitle();

// A group of the application's settings store (the application object's,
// or the same store opened directly when the process has no such object).
SettingsGroupRW PresetSettingsGroup(const QString& name);

// The picture of a preset without one.
QPixmap BlankPresetPicture();

} // namespace Orbel::Document::Filters::ns_Halvane

namespace Orbel::Document::Filters::ns_Halvane {

// The built-in presets folder: the first folder of its kind.
QString BuiltInPresetsFolder();
// Tests only: the folder to use instead (empty: the real one again).
void SetPresetsFolderForTests(const QString& folder);

} // namespace Orbel::Document::Filters::ns_Halvane
