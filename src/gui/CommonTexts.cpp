#include "gui/CommonTexts.h"

#include "worker/ProductInfo.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace Orbel::GUI {

namespace {

struct Entry
{
  const char* label;
  const char* hint; // a key the interface translations turn into the sentence
};

// Marked for the translation tools; translated where they are used.
const Entry kEntries[] = {
    {"", ""},
    {QT_TRANSLATE_NOOP("CommonText", "Load image from file"), QT_TRANSLATE_NOOP("CommonText", "LoadImage_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Save result image into file"), QT_TRANSLATE_NOOP("CommonText", "SaveImage_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Print result image on printer"), QT_TRANSLATE_NOOP("CommonText", "Print_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Help"), QT_TRANSLATE_NOOP("CommonText", "Help_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "About the program"), QT_TRANSLATE_NOOP("CommonText", "Info_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Apply the result to the image"), QT_TRANSLATE_NOOP("CommonText", "Apply_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Preferences"), QT_TRANSLATE_NOOP("CommonText", "BTN_OPTION_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Run"), QT_TRANSLATE_NOOP("CommonText", "Run_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Cancel the result"), QT_TRANSLATE_NOOP("CommonText", "Cancel_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Undo"), QT_TRANSLATE_NOOP("CommonText", "BTN_UNDO_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Redo"), QT_TRANSLATE_NOOP("CommonText", "BTN_REDO_HINT")},
    {QT_TRANSLATE_NOOP("MacMenu", "%1 home page..."), nullptr},
    {QT_TRANSLATE_NOOP("CommonText", "Batch processing"), QT_TRANSLATE_NOOP("CommonText", "BTN_BATCH_HINT")},
    {QT_TRANSLATE_NOOP("CommonText", "Share"), QT_TRANSLATE_NOOP("CommonText", "BTN_SHARE_HINT")},
};

constexpr int kEntryCount = int(sizeof(kEntries) / sizeof(kEntries[0]));

} // namespace

void commonTexts(QAbstractButton* button, int id)
{
  QString label;
  QString hint;
  if (id == CommonTextHomePage) {
    label = QCoreApplication::translate("MacMenu", kEntries[id].label).arg(productTitle());
  } else if (id >= 0 && id < kEntryCount) {
    label = QCoreApplication::translate("CommonText", kEntries[id].label);
    hint = QCoreApplication::translate("CommonText", kEntries[id].hint);
  }
  if (!button)
    return;
  button->setText(QString());
  button->setToolTip(label);
  button->setStatusTip(hint);
}

} // namespace Orbel::GUI
