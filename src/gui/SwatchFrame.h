#pragma once
// How a colour swatch is framed; shared by the colour widgets.

#include <QColor>

namespace Orbel::GUI {

struct SwatchFrame
{
  QColor color{131, 130, 129, 255};
  // Pixels; 0 draws no frame.
  int width = 1;
  // Corner radius in pixels; 0 gives square corners.
  int radius = 0;
  // Drawn as a raised edge.
  bool bevel = false;
  // A one-pixel ring in the window colour between frame and colour.
  bool gap = true;
};

} // namespace Orbel::GUI
