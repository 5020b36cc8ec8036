#pragma once
// The window flags of the program's own dialogs: a title bar without the
// toolkit's close, minimise and maximise buttons.

#include <Qt>

namespace Orbel::Style {

inline Qt::WindowFlags dialogWindowFlags()
{
  return Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
}

} // namespace Orbel::Style
