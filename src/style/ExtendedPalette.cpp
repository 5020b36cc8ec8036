#include "style/ExtendedPalette.h"

#include "style/OrbelStyle.h"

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
  // Only the skinned style family reads an "Extended.palette"; under any
  // other style (or none at all) the caller's colour stands.
  const OrbelStyle* style = installedOrbelStyle();
  return style ? lookupExtendedColor(style->extendedPalette(), role, fallback) : fallback;
}

} // namespace Orbel::Style
