#include "filters/halvane/elements/LightElement.h"

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

LightElementParam descriptor(const char* name, int type, const QVariant& defaultValue, int intMin,
                             int intMax, double realMin, double realMax, int decimals) {
  LightElementParam p;
  p.name = name;
  p.type = type;
  p.defaultValue = defaultValue;
  p.intMin = intMin;
  p.intMax = intMax;
  p.realMin = realMin;
  p.realMax = realMax;
  p.decimals = decimals;
  return p;
}

} // namespace

LightElementParam LightElementParam::makeInt(const char* name, int defaultValue, int intMin,
                                             int intMax) {
  return descriptor(name, kParamInt, QVariant(defaultValue), intMin, intMax, 0.0, 0.0, 0);
}

LightElementParam LightElementParam::makeFraction(const char* name, double defaultValue,
                                                  int intMin, int intMax, double realMin,
                                                  double realMax, int decimals) {
  return descriptor(name, kParamFraction, QVariant(defaultValue), intMin, intMax, realMin, realMax,
                    decimals);
}

LightElementParam LightElementParam::makeColor(const char* name, const QColor& defaultValue) {
  return descriptor(name, kParamColor, QVariant(defaultValue), 0, 0, 0.0, 0.0, 0);
}

LightElementParam LightElementParam::makeSwitch(const char* name, bool defaultValue) {
  return descriptor(name, kParamSwitch, QVariant(defaultValue), 0, 0, 0.0, 0.0, 0);
}

LightElementParam LightElementParam::makeReal(const char* name, double defaultValue, int intMin,
                                              int intMax, double realMin, double realMax) {
  return descriptor(name, kParamReal, QVariant(defaultValue), intMin, intMax, realMin, realMax, 0);
}

void LightElement::clear() {
  kind = -1;
  number = 0;
  checked = false;
  position = 0.0;
  scaleX = 0.0;
  scaleY = 0.0;
  angle = 0.0;
  opacity = 0.0;
  blendMode = 0;
  brightness = 0.0;
  heatColor = QColor(Qt::transparent);
  glowColor = QColor(Qt::transparent);
  params.clear();
}

bool LightElement::operator==(const LightElement& o) const {
  return kind == o.kind && number == o.number && checked == o.checked && position == o.position &&
         scaleX == o.scaleX && scaleY == o.scaleY && angle == o.angle && opacity == o.opacity &&
         blendMode == o.blendMode && brightness == o.brightness && heatColor == o.heatColor &&
         glowColor == o.glowColor && params == o.params;
}

void LightEffect::clear() {
  lightPos = {0.0, 0.0};
  focusPos = {0.0, 0.0};
  rootScale = {0.0, 0.0};
  rootAngle = 0.0;
  rootBright = 0.0;
  globHeat = QColor(Qt::transparent);
  globGlow = QColor(Qt::transparent);
  elements.clear();
  layerOpacity = 0.0;
  layerMode = 0;
  dustOpacity = 0.0;
  dustMode = 0;
  dustStateId = 0;
  maskStateId = 0;
  showBackground = false;
  showEffect = false;
}

bool LightEffect::operator==(const LightEffect& o) const {
  if (!(lightPos.x == o.lightPos.x && lightPos.y == o.lightPos.y && focusPos.x == o.focusPos.x &&
        focusPos.y == o.focusPos.y && rootScale.x == o.rootScale.x &&
        rootScale.y == o.rootScale.y && rootAngle == o.rootAngle && rootBright == o.rootBright &&
        globHeat == o.globHeat && globGlow == o.globGlow &&
        elements.size() == o.elements.size() && layerOpacity == o.layerOpacity &&
        layerMode == o.layerMode && dustOpacity == o.dustOpacity && dustMode == o.dustMode &&
        dustStateId == o.dustStateId && maskStateId == o.maskStateId &&
        showBackground == o.showBackground && showEffect == o.showEffect))
    return false;
  for (int i = 0; i < elements.size(); ++i)
    if (!(elements.at(i) == o.elements.at(i)))
      return false;
  return true;
}

int StoredElementBlendMode(int mode) {
  if (mode == kBlendPlusComposite)
    return kBlendPlus;
  return mode >= kBlendNormal && mode <= kBlendLighten ? mode : kBlendNormal;
}

int StoredLayerMode(int mode) { return mode == kBlendPlusComposite ? kBlendPlus : mode; }

} // namespace Orbel::Document::Filters::ns_Halvane
