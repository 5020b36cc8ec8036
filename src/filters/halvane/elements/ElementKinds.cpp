#include "filters/halvane/elements/ElementKinds.h"

#include "filters/halvane/elements/LensGlareElements.h"
#include "filters/halvane/elements/LensHaloElement.h"
#include "filters/halvane/elements/LensSpotElement.h"
#include "filters/halvane/elements/ParticlesElement.h"
#include "filters/halvane/elements/PhotonSpikeBallElement.h"
#include "filters/halvane/elements/PolySpikeBallElement.h"
#include "filters/halvane/elements/RaysElement.h"
#include "filters/halvane/elements/SphereElements.h"
#include "filters/halvane/elements/SpikeBallElement.h"
#include "filters/halvane/elements/StripeElements.h"

#include <QtGlobal>

#include <cstring>

namespace Orbel::Document::Filters::ns_Halvane {

// One row per kind, in code order.
const ElementKindDef ElementKindTable[kElementKindCount] = {
    {1, 0, QT_TRANSLATE_NOOP("LightElements", "Blob"), RenderBlob, BlobParams, PrepareBlob},
    {1, 1, QT_TRANSLATE_NOOP("LightElements", "Ring"), RenderRing, RingParams, PrepareRing},
    {1, 2, QT_TRANSLATE_NOOP("LightElements", "Polygon"), RenderPolygon, PolygonParams, PreparePolygon},
    {1, 3, QT_TRANSLATE_NOOP("LightElements", "Stripe"), RenderStripe, StripeParams, PrepareStripe},
    {1, 4, QT_TRANSLATE_NOOP("LightElements", "PolyStripe"), RenderPolyStripe, PolyStripeParams, PreparePolyStripe},
    {1, 5, QT_TRANSLATE_NOOP("LightElements", "Particles"), RenderParticles, ParticlesParams, PrepareParticles},
    {0, 6, QT_TRANSLATE_NOOP("LightElements", "SpikeBall"), RenderSpikeBall, SpikeBallParams, PrepareSpikeBall},
    {1, 7, QT_TRANSLATE_NOOP("LightElements", "PolySpikeBall"),
     RenderPolySpikeBall, PolySpikeBallParams, PreparePolySpikeBall},
    {1, 8, QT_TRANSLATE_NOOP("LightElements", "PhotonSpikeBall"),
     RenderPhotonSpikeBall, PhotonSpikeBallParams, PreparePhotonSpikeBall},
    {1, 9, QT_TRANSLATE_NOOP("LightElements", "Rays"), RenderRays, RaysParams, PrepareRays},
    {1, 10, QT_TRANSLATE_NOOP("LightElements", "LensHalo"), RenderLensHalo, LensHaloParams, PrepareLensHalo},
    {1, 11, QT_TRANSLATE_NOOP("LightElements", "LensSpot"), RenderLensSpot, LensSpotParams, PrepareLensSpot},
    {0, 12, QT_TRANSLATE_NOOP("LightElements", "LensBlick"), RenderLensBlick, LensBlickParams, PrepareLensBlick},
    {1, 13, QT_TRANSLATE_NOOP("LightElements", "LensEllipse"),
     RenderLensEllipse, LensEllipseParams, PrepareLensEllipse},
};

namespace {

bool hasParam(const QList<LightElementParam>& list, const char* name) {
  for (const LightElementParam& p : list)
    if (std::strcmp(p.name, name) == 0)
      return true;
  return false;
}

// The descriptors every kind shares, after the kind's overrides; their
// defaults are those of a fresh LightElement. The lens kinds (10 and up)
// have no brightness or colours of their own, the spike ball no heat colour.
void appendCommonParams(QList<LightElementParam>* list, int code) {
  const LightElement fresh;
  const auto fraction = [](const char* name, double value) {
    return LightElementParam::makeFraction(name, value, 0, 100, 0.0, 1.0, 2);
  };
  const auto add = [list](const LightElementParam& p) {
    if (!hasParam(*list, p.name))
      list->append(p);
  };

  add(LightElementParam::makeSwitch(QT_TRANSLATE_NOOP("LightElementParams", "Checked"),
                                    fresh.checked));
  add(fraction(QT_TRANSLATE_NOOP("LightElementParams", "Position"), fresh.position));
  // The two scales are one control: either override replaces both.
  if (!hasParam(*list, "ScaleX") && !hasParam(*list, "ScaleY")) {
    list->append(fraction(QT_TRANSLATE_NOOP("LightElementParams", "ScaleX"), fresh.scaleX));
    list->append(fraction(QT_TRANSLATE_NOOP("LightElementParams", "ScaleY"), fresh.scaleY));
  }
  add(fraction(QT_TRANSLATE_NOOP("LightElementParams", "Angle"), fresh.angle));
  add(fraction(QT_TRANSLATE_NOOP("LightElementParams", "Opacity"), fresh.opacity));
  add(LightElementParam::makeInt(QT_TRANSLATE_NOOP("LightElementParams", "BlendMode"),
                                 fresh.blendMode, 0, 100));
  if (code < 10) {
    add(fraction(QT_TRANSLATE_NOOP("LightElementParams", "Brightness"), fresh.brightness));
    if (code != 6)
      add(LightElementParam::makeColor(QT_TRANSLATE_NOOP("LightElementParams", "HeatColor"),
                                       fresh.heatColor));
    add(LightElementParam::makeColor(QT_TRANSLATE_NOOP("LightElementParams", "GlowColor"),
                                     fresh.glowColor));
  }
}

} // namespace

int DescriptorIntMax(ElementParamsFn paramsFn, const char* name) {
  QList<LightElementParam> list;
  paramsFn(&list, kParamsOwn);
  for (const LightElementParam& p : list)
    if (std::strcmp(p.name, name) == 0)
      return p.intMax;
  return 0;
}

int CountParam(const QVariantMap& params, const char* name, int maximum) {
  const int n = params.value(QLatin1String(name)).toInt();
  if (n < 1)
    return 0;
  return n > maximum ? maximum : n;
}

void GetElementKinds(QList<ElementKindEntry>* list, bool includeHidden) {
  list->clear();
  for (const ElementKindDef& row : ElementKindTable)
    if (row.listed == 1 || includeHidden)
      list->append(ElementKindEntry{row.code, QString::fromLatin1(row.name)});
}

bool GetElementParams(int kind, LightElementInfo* info, int mode) {
  if (static_cast<unsigned>(kind) >= static_cast<unsigned>(kElementKindCount))
    return false;
  const ElementKindDef& row = ElementKindTable[kind];
  info->code = row.code;
  info->name = QString::fromLatin1(row.name);
  row.params(&info->params, mode);
  if (mode == kParamsWithCommon)
    appendCommonParams(&info->params, row.code);
  return true;
}

void InitElement(int kind, LightElement* element) {
  LightElementInfo info;
  if (!GetElementParams(kind, &info, kParamsOverrides))
    return;
  for (const LightElementParam& p : info.params) {
    // Overrides are percentages, scaled in single precision (30 gives the
    // float 0.3).
    const double percent = static_cast<double>(static_cast<float>(p.defaultValue.toInt()) / 100.0f);
    if (std::strcmp(p.name, "Position") == 0)
      element->position = percent;
    else if (std::strcmp(p.name, "ScaleX") == 0)
      element->scaleX = percent;
    else if (std::strcmp(p.name, "ScaleY") == 0)
      element->scaleY = percent;
    else if (std::strcmp(p.name, "Opacity") == 0)
      element->opacity = percent;
    else if (std::strcmp(p.name, "Brightness") == 0)
      element->brightness = percent;
    else if (std::strcmp(p.name, "BlendMode") == 0)
      element->blendMode = p.defaultValue.toInt();
  }

  GetElementParams(kind, &info, kParamsOwn);
  for (const LightElementParam& p : info.params)
    element->params.insert(QString::fromLatin1(p.name), p.defaultValue);
}

} // namespace Orbel::Document::Filters::ns_Halvane
