#pragma once
// The translated texts of the standard tool buttons (open, save, print,
// help, about, apply, preferences, run, cancel, undo, redo, home page,
// batch, share).

class QAbstractButton;

namespace Orbel::GUI {

enum CommonTextId {
  CommonTextNone = 0,
  CommonTextOpen = 1,
  CommonTextSave = 2,
  CommonTextPrint = 3,
  CommonTextHelp = 4,
  CommonTextAbout = 5,
  CommonTextApply = 6,
  CommonTextPreferences = 7,
  CommonTextRun = 8,
  CommonTextCancel = 9,
  CommonTextUndo = 10,
  CommonTextRedo = 11,
  CommonTextHomePage = 12,
  CommonTextBatch = 13,
  CommonTextShare = 14,
};

// Translates entry id and puts it on the button: no caption (the icon
// only), the label as tool tip, the hint as status tip. An unknown id gives
// empty texts; a null button only has the texts translated. Called again
// after a change of the interface language.
void commonTexts(QAbstractButton* button, int id);

} // namespace Orbel::GUI
