#pragma once
// Names and small helpers that the plug-in window's files share. Included by
// the window's implementation only.

#include "filters/halvane/controller/Halvane.h"
#include "gui/DockPanel.h"
#include "style/StyleScale.h"
#include "worker/OrbelApplication.h"

using Orbel::Document::Filters::Halvane;
using Orbel::GUI::DockPanel;
namespace Style = Orbel::Style;

namespace {

inline Orbel::SettingsGroupRW rootSettings()
{
  return Orbel::OrbelApplication::instance()->settingsGroup(QString());
}

inline double interfaceScale()
{
  const double s = Style::scale();
  return s == 0.0 ? Style::autoScale() : s;
}

} // namespace
