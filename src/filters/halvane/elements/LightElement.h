#pragma once
// The light effect as a plain value: the master placement and colours, the
// two layers' settings, the history stamps and the ordered element list.
// The render engine draws it, the filter controller edits it and the preset
// library stores it; all of them share these records.

#include "worker/RectT.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace Orbel::Document::Filters::ns_Halvane {

// How a parameter is edited and stored (LightElementParam::type).
enum LightElementParamType : int {
  kParamInt = 1,      // int slider intMin..intMax, stored as int
  kParamFraction = 2, // slider mapped onto realMin..realMax, stored as double
  kParamColor = 3,    // stored as QColor
  kParamSwitch = 4,   // stored as bool
  kParamChoice = 5,   // combo box from items, stored as int
  kParamReal = 6,     // int slider mapped onto realMin..realMax, stored as double
};

// Describes one parameter of an element kind to the panels, the settings and
// the presets.
struct LightElementParam {
  struct Item {
    int value = 0;
    QString text;
  };

  // The key in LightElement::params, in settings and in presets; also the
  // source text of the label (translation context "LightElementParams").
  const char* name = nullptr;
  int type = 0;
  QVariant defaultValue;
  int intMin = 0;
  int intMax = 0;
  double realMin = 0.0; // both 0 when there is no real range
  double realMax = 0.0;
  int decimals = 0;
  QList<Item> items; // choices of a kParamChoice descriptor

  // Descriptors of each storage type; the ranges not named are 0.
  static LightElementParam makeInt(const char* name, int defaultValue, int intMin, int intMax);
  static LightElementParam makeFraction(const char* name, double defaultValue, int intMin, int intMax,
                                        double realMin, double realMax, int decimals);
  static LightElementParam makeColor(const char* name, const QColor& defaultValue);
  static LightElementParam makeSwitch(const char* name, bool defaultValue);
  static LightElementParam makeReal(const char* name, double defaultValue, int intMin, int intMax,
                                    double realMin, double realMax);
};

// One kind with its descriptors, as GetElementParams fills it.
struct LightElementInfo {
  int code = -1; // -1 until filled
  QString name;
  QList<LightElementParam> params;
};

// One entry of the kind list GetElementKinds gives.
struct ElementKindEntry {
  int code = 0;
  QString name;
};

// Blend modes of an element (LightElement::blendMode) and of the two layers.
enum LightBlendMode : int {
  kBlendNormal = 1,
  kBlendPlus = 2,
  kBlendMultiply = 3,
  kBlendScreen = 4,
  kBlendOverlay = 5,
  kBlendLighten = 6,
  kBlendPassThrough = 7,   // drawn like Normal
  kBlendPlusComposite = 8, // plus inside the overlap; no panel offers it
};

struct LightElement {
  int kind = -1;  // kind code; -1 until the element has a kind
  int number = 0; // ordinal among the elements of its kind; names it only
  bool checked = true;
  double position = 1.0; // 0 focus point, 1 light point
  double scaleX = 1.0;
  double scaleY = 1.0;
  double angle = 0.0; // degrees
  double opacity = 1.0;
  int blendMode = kBlendNormal;
  double brightness = 1.0;
  QColor heatColor = QColor(Qt::transparent); // alpha 0: the effect's globHeat
  QColor glowColor = QColor(Qt::transparent); // alpha 0: the effect's globGlow
  QVariantMap params; // the kind's own parameters by descriptor name

  // The reading default of stored state: no kind, unchecked, every number
  // and the blend mode 0, both colours transparent, no parameters.
  void clear();

  // Field by field in declaration order; doubles with ==, so a NaN is never
  // equal, not even to itself.
  bool operator==(const LightElement& other) const;
  bool operator!=(const LightElement& other) const { return !(*this == other); }
};

struct LightEffect {
  Orbel::Detail::PointT<double> lightPos{0.25, 0.25}; // fractions of width and height
  Orbel::Detail::PointT<double> focusPos{0.5, 0.5};
  Orbel::Detail::PointT<double> rootScale{1.0, 1.0};
  double rootAngle = 0.0; // degrees
  double rootBright = 1.0;
  QColor globHeat = QColor(255, 255, 255, 255);
  QColor globGlow = QColor(255, 127, 0, 255);
  QList<LightElement> elements; // drawn last to first
  double layerOpacity = 1.0;
  int layerMode = kBlendNormal;
  int layerResetMode = kBlendNormal; // what the master reset restores
  double dustOpacity = 1.0;
  int dustMode = kBlendNormal;
  int dustResetMode = kBlendNormal; // what the star-dust tool reset restores
  int dustStateId = 0; // current entry of the star-dust stroke history
  int maskStateId = 0; // current entry of the mask stroke history
  bool showBackground = true;
  bool showEffect = true;

  // Every field 0, false, transparent or empty, except the two reset modes:
  // they belong to the filter's start values and its resets, not to the
  // effect's content, so neither stored state nor presets hold them.
  void clear();

  // The render pass's change test: the scalar fields first, then the
  // elements pairwise. Doubles compare with ==. The reset modes take no
  // part: they change nothing that is drawn.
  bool operator==(const LightEffect& other) const;
  bool operator!=(const LightEffect& other) const { return !(*this == other); }
};

// An element's blend mode as read from stored state or a preset: 1 to 6 as
// stored, 8 (no panel offers it) as Plus, anything else (Pass Through
// included, which only the effect layer has) as Normal.
int StoredElementBlendMode(int mode);

// A layer mode as read from stored state or a preset: 8 as Plus, every
// other value as stored (the callers judge the range).
int StoredLayerMode(int mode);

} // namespace Orbel::Document::Filters::ns_Halvane
