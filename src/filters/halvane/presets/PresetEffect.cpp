#include "filters/halvane/presets/PresetEffect.h"

#include <algorithm>

namespace Orbel::Document::Filters::ns_Halvane {

PresetInfo PresetOfEffect(const LightEffect& effect, const QString& name)
{
  PresetInfo preset;
  preset.name = name;
  preset.lightPos = effect.lightPos;
  preset.focusPos = effect.focusPos;
  preset.rootScale = effect.rootScale;
  preset.layerFlatten = effect.rootScale.x / effect.rootScale.y;
  preset.layerAngle = effect.rootAngle;
  preset.layerOpacity = effect.layerOpacity;
  preset.layerMode = effect.layerMode;
  preset.globBright = effect.rootBright;
  preset.globHeat = effect.globHeat;
  preset.globGlow = effect.globGlow;
  preset.elements = effect.elements;
  return preset;
}

void ApplyPresetToEffect(const PresetInfo& preset, bool keepPosition, LightEffect* effect)
{
  if (!keepPosition) {
    effect->lightPos = preset.lightPos;
    effect->focusPos = preset.focusPos;
    effect->rootScale = preset.rootScale;
  }
  // The preset's aspect, also when the placement stays.
  const double f = std::max(effect->rootScale.x, effect->rootScale.y);
  const double r = preset.layerFlatten;
  if (r <= 1.0)
    effect->rootScale = {f * r, f};
  else
    effect->rootScale = {f, f / r};
  effect->rootAngle = preset.layerAngle;
  effect->rootBright = preset.globBright;
  effect->globHeat = preset.globHeat;
  effect->globGlow = preset.globGlow;
  effect->layerOpacity = preset.layerOpacity;
  effect->layerMode = preset.layerMode;
  effect->elements = preset.elements;
}

} // namespace Orbel::Document::Filters::ns_Halvane
