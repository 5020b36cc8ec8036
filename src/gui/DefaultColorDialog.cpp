#include "gui/DefaultColorDialog.h"

#include <QLoggingCategory>

namespace Orbel::GUI {

namespace {

Q_LOGGING_CATEGORY(lcGui, "lib.gui")

} // namespace

DefaultColorDialog::DefaultColorDialog(const QColor& initial, QWidget* parent, const QString& title)
  : QColorDialog(initial, parent)
{
  setWindowTitle(title);
  if (!parent)
    return;
  // By signature: the parent is any widget that offers the slot.
  if (!connect(this, SIGNAL(colorSelected(Orbel::DataStorage::ColorExchange)), parent,
               SLOT(onColorSelected(Orbel::DataStorage::ColorExchange))))
    qCCritical(lcGui) << "DefaultColorDialog: the parent" << parent->metaObject()->className()
                      << "has no slot onColorSelected(Orbel::DataStorage::ColorExchange)";
}

void DefaultColorDialog::done(int result)
{
  if (result == QDialog::Accepted) {
    const QColor current = currentColor();
    emit colorSelected(DataStorage::ColorExchange(current.isValid() ? current : QColor(Qt::transparent)));
  }
  QColorDialog::done(result);
}

} // namespace Orbel::GUI
