// The descriptor lists of the fourteen kinds. Names are the keys of the
// element's parameter map, of settings and of presets: never rename one.
// Overrides of common descriptors (negative modes) are int percentages.

#include "filters/halvane/elements/ElementKinds.h"

#include <QtGlobal>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using ParamList = QList<LightElementParam>;

LightElementParam intParam(const char* name, int value, int lo, int hi) {
  return LightElementParam::makeInt(name, value, lo, hi);
}

// An override of a common descriptor: a percentage 0..100.
LightElementParam percentParam(const char* name, int value) {
  return LightElementParam::makeInt(name, value, 0, 100);
}

// "Aureole Power": a real shown ten times larger on its slider.
LightElementParam powerParam(double value, int lo, int hi) {
  return LightElementParam::makeReal(QT_TRANSLATE_NOOP("LightElementParams", "Aureole Power"),
                                     value, lo, hi, lo / 10.0, hi / 10.0);
}

LightElementParam aureoleWidth(int value, int hi) {
  return intParam(QT_TRANSLATE_NOOP("LightElementParams", "Aureole Width"), value, 1, hi);
}

LightElementParam seedParam() {
  return intParam(QT_TRANSLATE_NOOP("LightElementParams", "Seed"), 0, 0, 999);
}

} // namespace

void BlobParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0)
    return;
  list->append(aureoleWidth(70, 200));
  list->append(powerParam(1.5, 5, 75));
}

void RingParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0)
    return;
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Ring Wide"), 1, 1, 100));
  list->append(aureoleWidth(20, 100));
  list->append(powerParam(2.0, 5, 75));
}

void PolygonParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0)
    return;
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Side Count"), 6, 3, 10));
  list->append(aureoleWidth(60, 200));
  list->append(powerParam(2.5, 5, 75));
}

void StripeParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0)
    return;
  list->append(aureoleWidth(30, 100));
  list->append(powerParam(1.8, 5, 75));
  list->append(LightElementParam::makeSwitch(QT_TRANSLATE_NOOP("LightElementParams", "Half"), false));
}

void PolyStripeParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0)
    return;
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Stripe Count"), 10, 2, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Length Deviation"), 50, 0, 100));
  list->append(
      LightElementParam::makeSwitch(QT_TRANSLATE_NOOP("LightElementParams", "Angle Randomize"), true));
  list->append(aureoleWidth(20, 100));
  list->append(powerParam(1.8, 5, 75));
  list->append(seedParam());
}

void ParticlesParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0)
    return;
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Max Distance"), 100, 1, 200));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Particle Count"), 30, 1, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Track Length"), 40, 1, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Deviation"), 50, 0, 100));
  list->append(aureoleWidth(50, 100));
  list->append(seedParam());
}

void SpikeBallParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0) {
    list->append(percentParam("Brightness", 40));
    return;
  }
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Ray Count"), 12, 1, 48));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Ray Width"), 60, 0, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Inner Count"), 8, 1, 24));
}

void PolySpikeBallParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0)
    return;
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Spike Count"), 23, 1, 128));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Spike Length"), 100, 10, 200));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Deviation"), 60, 0, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Thick"), 60, 10, 100));
  list->append(seedParam());
}

void PhotonSpikeBallParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0)
    return;
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Spike Count"), 28, 1, 72));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Spike Length"), 100, 10, 200));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Deviation"), 20, 0, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Spike Width"), 32, 1, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Center"), 2, 0, 5));
  list->append(seedParam());
}

void RaysParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0)
    return;
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Ray Count"), 12, 1, 48));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Ray Width"), 60, 0, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Inner Count"), 4, 1, 24));
  list->append(aureoleWidth(20, 100));
  list->append(powerParam(1.0, 5, 40));
}

void LensHaloParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0) {
    list->append(percentParam("Opacity", 20));
    return;
  }
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Halo Expand"), 50, 10, 90));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Chrome Width"), 40, 1, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Chrome Shift"), 10, 0, 100));
}

void LensSpotParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0) {
    list->append(percentParam("Position", 0));
    list->append(percentParam("Opacity", 30));
    return;
  }
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Spot Count"), 15, 1, 30));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Spot Size"), 30, 0, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Round Part"), 50, 0, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Density"), 60, 1, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Spot Edge"), 25, 1, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Spot Chrome"), 20, 0, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "RelContrast"), 20, 0, 100));
  list->append(seedParam());
}

void LensBlickParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0) {
    list->append(percentParam("Position", 0));
    list->append(percentParam("ScaleX", 30));
    list->append(percentParam("ScaleY", 30));
    list->append(percentParam("Opacity", 80));
    return;
  }
  // The kind is hidden from the new-element menu, but a built-in preset
  // holds one, so its rows are shown and their names translated.
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Glare Count"), 5, 1, 20));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Density"), 50, 1, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Glare Edge"), 60, 1, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Glare Chrome"), 25, 0, 100));
  list->append(seedParam());
}

void LensEllipseParams(ParamList* list, int mode) {
  list->clear();
  if (mode < 0) {
    list->append(percentParam("Position", 0));
    list->append(percentParam("Opacity", 40));
    return;
  }
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Ellipse Count"), 5, 1, 20));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Density"), 50, 1, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Ellipse Edge"), 20, 2, 100));
  list->append(intParam(QT_TRANSLATE_NOOP("LightElementParams", "Ellipse Chrome"), 20, 0, 100));
  list->append(seedParam());
}

} // namespace Orbel::Document::Filters::ns_Halvane
