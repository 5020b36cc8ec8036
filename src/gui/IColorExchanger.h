#pragma once
// What a widget that holds a colour hands out on request; found on a widget
// with qobject_cast.

#include "datastorage/ColorExchange.h"

#include <QtPlugin>

namespace Orbel::GUI {

class IColorExchanger
{
public:
  virtual ~IColorExchanger() = default;
  // Writes the object's colour; x and y are a global position the object
  // may use to choose among several colours.
  virtual bool GetColor(int x, int y, DataStorage::ColorExchange& color) = 0;
};

} // namespace Orbel::GUI

Q_DECLARE_INTERFACE(Orbel::GUI::IColorExchanger, "IColorExchanger")
