#pragma once
// Colour values in the settings store and in drag and drop. A colour is kept
// as a sub-group of keys, in its own model without profile, or converted to
// Lab when it has a profile other than its model's default.

#include "datastorage/ColorExchange.h"
#include "worker/SettingsGroup.h"

#include <QMimeData>
#include <QString>

namespace Orbel::DataStorage {

// Replaces the sub-group `key` of `group` by the colour.
void saveColorExchange(SettingsGroupRW& group, const QString& key, const ColorExchange& color);

// The colour stored in the sub-group `key` of `group`; the default for a
// model or channel that cannot be read back. Missing or non-numeric numbers
// read as 0, a missing alpha as 1.
ColorExchange loadColorExchange(const SettingsGroupRO& group, const QString& key, const ColorExchange& defaultColor);

// Drag-and-drop payload carrying one colour value.
class DragAndDropColorExchange : public QMimeData
{
  Q_OBJECT

public:
  explicit DragAndDropColorExchange(const ColorExchange& carried = ColorExchange()) : color(carried) {}

  // The carried colour, or null when the object is no such payload.
  static ColorExchange* cast(QObject* object);
  static const ColorExchange* cast(const QObject* object);

  ColorExchange color;
};

} // namespace Orbel::DataStorage
