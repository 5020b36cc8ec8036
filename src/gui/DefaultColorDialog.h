#pragma once
// Qt's colour dialog, delivering its result as a colour value of the colour
// engine. The parent receives it in its slot
// onColorSelected(Orbel::DataStorage::ColorExchange); callers create the
// dialog on the stack and exec() it.

#include "datastorage/ColorExchange.h"

#include <QColorDialog>

namespace Orbel::GUI {

class DefaultColorDialog : public QColorDialog
{
  Q_OBJECT

public:
  DefaultColorDialog(const QColor& initial, QWidget* parent, const QString& title);

  // An accepted dialog reports its current colour (transparent when that is
  // invalid) before Qt's own handling; a rejected one reports nothing.
  void done(int result) override;

signals:
  void colorSelected(Orbel::DataStorage::ColorExchange colour);
};

} // namespace Orbel::GUI
