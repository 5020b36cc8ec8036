#pragma once
// A preset and the effect it stands for: the record the Save command
// writes for an effect, and what the Load command takes from a preset into
// the effect. The preset generator and the tests use the same two steps.

#include "filters/halvane/elements/LightElement.h"
#include "filters/halvane/presets/PresetFile.h"

namespace Orbel::Document::Filters::ns_Halvane {

// The effect's placement, colours, layer and elements under the name; no
// picture. The aspect is kept as the ratio of the x scale to the y scale.
PresetInfo PresetOfEffect(const LightEffect& effect, const QString& name);

// The preset's angle, brightness, colours, layer and elements into the
// effect and, unless keepPosition, its light and focus points and scale;
// the scale then takes the preset's aspect (also when kept).
void ApplyPresetToEffect(const PresetInfo& preset, bool keepPosition, LightEffect* effect);

} // namespace Orbel::Document::Filters::ns_Halvane
