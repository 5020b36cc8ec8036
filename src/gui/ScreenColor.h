#pragma once
// Colours shown colour-managed: 8-bit sRGB values converted into the
// profile of the screen that shows a widget.

#include "cmm/cProcessing.h"

#include <QRgb>

class QWidget;

namespace Orbel::GUI {

// The conversion of one 8-bit blue, green, red, alpha pixel from sRGB into
// the widget's screen profile; null when the screen uses sRGB or no
// conversion can be made.
CMM::cProcessing::ptr_t screenColorConversion(const QWidget* widget);

// The colour's red, green and blue through the conversion, opaque.
QRgb convertForScreen(const CMM::cProcessing& conversion, QRgb colour);

} // namespace Orbel::GUI
