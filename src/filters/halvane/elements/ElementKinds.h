#pragma once
// The fourteen element kinds: the constant table with each kind's code,
// name and functions, the lookups the panels, settings and presets use, and
// the parameter-list functions of every kind.

#include "filters/halvane/elements/ElementFrame.h"
#include "filters/halvane/elements/LightElement.h"

#include <QList>

#include <cstdint>

namespace Orbel::Document::Filters::ns_Halvane {

// One row of ElementKindTable.
struct ElementKindDef {
  uint8_t listed; // offered for new elements
  int32_t code;   // "Type" in settings, "type" in presets
  const char* name;
  ElementRenderFn render;   // the renderer skips a kind without one
  ElementParamsFn params;
  ElementPrepareFn prepare; // null when the kind needs no preparation
};

constexpr int kElementKindCount = 14;

// Row i holds kind code i.
extern const ElementKindDef ElementKindTable[kElementKindCount];

// Modes of GetElementParams.
enum ElementParamsMode : int {
  kParamsOwn = 0,          // the kind's own descriptors
  kParamsOverrides = -1,   // the kind's overrides of common descriptors
  kParamsWithCommon = -2,  // the overrides, then the common descriptors they leave
};

// Empties the list, then lists the offered kinds (or all of them) in table
// order.
void GetElementKinds(QList<ElementKindEntry>* list, bool includeHidden);

// Fills info with the row `kind` and its descriptors for `mode`; false, and
// info untouched, when kind is no row.
bool GetElementParams(int kind, LightElementInfo* info, int mode);

// Gives an element the defaults of a kind: the overridden common fields and
// the kind's own parameters. kind, number, checked, angle, the colours and
// parameters the kind does not define stay as they are.
void InitElement(int kind, LightElement* element);

// The int maximum of the kind's own descriptor `name` (0 when it has none).
int DescriptorIntMax(ElementParamsFn paramsFn, const char* name);

// A count parameter (how many beams, rays, spots...) as a kind's preparation
// and render functions both use it: a stored value is unbounded, so below 1
// it is 0 (nothing drawn) and above `maximum` (the descriptor's) it is cut
// to it.
int CountParam(const QVariantMap& params, const char* name, int maximum);

// The parameter-list functions of the kinds (ElementParamsFn).
void BlobParams(QList<LightElementParam>* list, int mode);
void RingParams(QList<LightElementParam>* list, int mode);
void PolygonParams(QList<LightElementParam>* list, int mode);
void StripeParams(QList<LightElementParam>* list, int mode);
void PolyStripeParams(QList<LightElementParam>* list, int mode);
void ParticlesParams(QList<LightElementParam>* list, int mode);
void SpikeBallParams(QList<LightElementParam>* list, int mode);
void PolySpikeBallParams(QList<LightElementParam>* list, int mode);
void PhotonSpikeBallParams(QList<LightElementParam>* list, int mode);
void RaysParams(QList<LightElementParam>* list, int mode);
void LensHaloParams(QList<LightElementParam>* list, int mode);
void LensSpotParams(QList<LightElementParam>* list, int mode);
void LensBlickParams(QList<LightElementParam>* list, int mode);
void LensEllipseParams(QList<LightElementParam>* list, int mode);

} // namespace Orbel::Document::Filters::ns_Halvane
