#pragma once
// A modern style whose extended roles each have a colour of their own (the
// shipped palettes give many roles the same white), so a test can tell from
// a pixel which role drew it.

#include "StyleTestSupport.h"

#include "style/ExtendedPalette.h"
#include "style/ModernStyle.h"

#include <QApplication>
#include <QColor>

#include <gtest/gtest.h>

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

// Each test runs under a DistinctModernStyle at scale 1; the skinned style
// comes back after it.
class DistinctModernStyleTest : public testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    install(new DistinctModernStyle, 1.0);
    style = static_cast<Orbel::Style::ModernStyle*>(QApplication::style());
  }
  void TearDown() override { install(new Orbel::Style::OrbelStyle, 1.0); }

  static QRgb own(int role) { return DistinctModernStyle::roleColour(role).rgba(); }

  Orbel::Style::ModernStyle* style = nullptr;
};

} // namespace StyleTest
