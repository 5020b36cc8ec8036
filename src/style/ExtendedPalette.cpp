#include "style/ExtendedPalette.h"

namespace Orbel::Style {

QColor lookupExtendedColor(const ExtendedPalette& palette, int role, const QColor& fallback)
{
  const auto found = palette.constFind(role);
  if (found == palette.constEnd())
    return fallback;
  return QColor::fromRgba(*found);
}

QColor extendedColor(int role, const QColor& fallback)
{
  // Only the skinned style family reads an "Extended.palette", and none of its
  // styles is part of this library yet: whatever style is installed (a
  // toolkit style or none at all), the caller's colour stands.
  Q_UNUSED(role);
  return fallback;
}

} // namespace Orbel::Style
