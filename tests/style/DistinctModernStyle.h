#pragma once
// A modern style whose extended roles each have a colour of their own (the
// shipped palettes give many roles the same white), so a test can tell from
// a pixel which role drew it.

#include "style/ExtendedPalette.h"
#include "style/ModernStyle.h"

#include <QColor>

namespace StyleTest {

class DistinctModernStyle : public Orbel::Style::ModernStyle
{
public:
  DistinctModernStyle()
  {
    for (int role = 1; role < Orbel::Style::ExtendedColorRoleEnd; ++role)
      m_palette.insert(role, roleColour(role).rgba());
  }

  // Red holds the role id; green and blue keep the colours apart from the
  // standard palettes' greys.
  static QColor roleColour(int role) { return QColor(role, 255 - role, (role * 37 + 11) % 256); }

  const Orbel::Style::ExtendedPalette& extendedPalette() const override { return m_palette; }

private:
  Orbel::Style::ExtendedPalette m_palette;
};

} // namespace StyleTest
