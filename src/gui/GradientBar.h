#pragma once
// The colours of a gradient bar, column by column: each stop's colour and
// opacity interpolated between the nearest stops that define them, with the
// gradient's smoothness blending straight and smoothstep interpolation.

#include "gradient/Gradient.h"

#include <QColor>

#include <vector>

namespace Orbel::GUI {

// One colour per column over `columns` columns; `stopColours` holds each
// stop's colour with its opacity as alpha. Disabled gives the greys.
std::vector<QColor> gradientBarColumns(const DataStorage::sGradient& gradient, const std::vector<QColor>& stopColours,
                                       int columns, bool disabled);

// The grey a disabled gradient shows for a colour: 51 to 255, alpha kept.
QColor disabledGrey(const QColor& colour);

} // namespace Orbel::GUI
