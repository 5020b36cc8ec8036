// The blend-mode table: ids, names, settings texts, hints and combiner
// functions of the layer blend modes, and the mode combo box. Ids are what
// documents store and pass; names appear only in the interface and in
// settings.

#include "document/combine/LayerCombiner.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>

#include <cstdint>

namespace Orbel::Document {

namespace {

struct ModeRecord
{
  int id;
  const char* name;    // English display name, the source text of its translation
  const char* hintKey; // translation key of the hint
  const char* hintBody; // English hint text after the name
};

// Ascending ids; every other table is derived from this one.
const ModeRecord kModes[] = {
  {1, QT_TRANSLATE_NOOP("Combiners", "Pass Through"), QT_TRANSLATE_NOOP("Combiners", "PassThrough_HINT"),
   "This mode can be selected for a group of layers. If <b>Pass Through</b> is chosen from the blend mode drop-down "
   "list, then layers in a group will interact with each other and layers below in the usual way, as if they are not "
   "grouped."},
  {2, QT_TRANSLATE_NOOP("Combiners", "Normal"), QT_TRANSLATE_NOOP("Combiners", "Normal_HINT"),
   "No interaction occurs between the active and the lower layer, ie all pixels on the upper layer are displayed as "
   "usual. Blending in this mode can only be achieved by adjusting Opacity.  "},
  {3, QT_TRANSLATE_NOOP("Combiners", "Dissolve"), QT_TRANSLATE_NOOP("Combiners", "Dissolve_HINT"),
   "This works when Opacity is less than 100%. Lowering opacity randomly conceals pixels on the top layer, and pixels "
   "from the lower level are shown in their place. "},
  {10, QT_TRANSLATE_NOOP("Combiners", "Darken"), QT_TRANSLATE_NOOP("Combiners", "Darken_HINT"),
   "In this mode the top layer appears to be darker in color than the lower layer. Dark pixels on the upper layer "
   "will remain unchanged, while the white color will be transparent.  "},
  {11, QT_TRANSLATE_NOOP("Combiners", "Multiply"), QT_TRANSLATE_NOOP("Combiners", "Multiply_HINT"),
   "The upper layer darkens the lower layer. Colors are combined in such a way that they become denser. The image "
   "darkens. The white color will be transparent."},
  {12, QT_TRANSLATE_NOOP("Combiners", "Color Burn"), QT_TRANSLATE_NOOP("Combiners", "ColorBurn_HINT"),
   "In this mode, contrast is increased by blending the darker pixels on the lower layer with the color of the upper "
   "layer. White pixels on the layer become transparent. Shadows in this mode are more intense than in Multiply."},
  {13, QT_TRANSLATE_NOOP("Combiners", "Linear Burn"), QT_TRANSLATE_NOOP("Combiners", "LinearBurn_HINT"),
   "It works like <b>Color Burn</b> with a softer effect."},
  {14, QT_TRANSLATE_NOOP("Combiners", "Darker Color"), QT_TRANSLATE_NOOP("Combiners", "DarkerColor_HINT"),
   "It compares the pixels of the top and bottom layers and displays those that are darker."},
  {20, QT_TRANSLATE_NOOP("Combiners", "Lighten"), QT_TRANSLATE_NOOP("Combiners", "Lighten_HINT"),
   "In this mode the brighter areas of the top layer replace darker areas on the lower layer. Brighter pixels on the "
   "upper layer will remain unchanged, while black pixels will become transparent."},
  {21, QT_TRANSLATE_NOOP("Combiners", "Screen"), QT_TRANSLATE_NOOP("Combiners", "Screen_HINT"),
   "The upper layer brightens the lower, depending on its brightness. The black color on the upper layer becomes "
   "transparent."},
  {22, QT_TRANSLATE_NOOP("Combiners", "Color Dodge"), QT_TRANSLATE_NOOP("Combiners", "ColorDodge_HINT"),
   "In this mode the image on the lower layer is brightened by decreasing contrast based on the color of the upper "
   "layer. The black color on the upper layer becomes transparent. The effect on light areas is even stronger than "
   "Screen mode."},
  {23, QT_TRANSLATE_NOOP("Combiners", "Linear Dodge"), QT_TRANSLATE_NOOP("Combiners", "LinearDodge_HINT"),
   "It works like Color Dodge with less effect. "},
  {24, QT_TRANSLATE_NOOP("Combiners", "Lighter Color"), QT_TRANSLATE_NOOP("Combiners", "LighterColor_HINT"),
   "It compares pixels of the top and bottom layers and displays those that are lighter."},
  {30, QT_TRANSLATE_NOOP("Combiners", "Overlay"), QT_TRANSLATE_NOOP("Combiners", "Overlay_HINT"),
   "This mode combines the effects of Multiply and Screen modes, blending the upper layer with the lower. The result "
   "depends on the brightness of pixels in the blended layers: if the pixels of the lower layer are darker than those "
   "on the upper layer, the image becomes darker (Multiply), if they are lighter than those on the upper layer, the "
   "image is lighter (Screen).  "},
  {31, QT_TRANSLATE_NOOP("Combiners", "Soft Light"), QT_TRANSLATE_NOOP("Combiners", "SoftLight_HINT"),
   "The image is brightened based on the brightness of the upper layer. If the pixels on the upper layer are brighter "
   "than neutral (50%) gray the image is brightened; if they are darker than neutral gray, then the lower layer is "
   "darkened. If the top layer is neutral gray (exactly 50%), there is no effect."},
  {32, QT_TRANSLATE_NOOP("Combiners", "Hard Light"), QT_TRANSLATE_NOOP("Combiners", "HardLight_HINT"),
   "Similar to the previous mode, the image is darkened (Multiply) if the pixels on the upper layer are darker "
   "(darker than neutral gray), and lightened (Screen), if those pixels are lighter (lighter than neutral gray). The "
   "contrast of colors is higher than in Soft Light mode. If the upper layer is neutral gray (exactly 50%), there is "
   "no effect."},
  {33, QT_TRANSLATE_NOOP("Combiners", "Linear Light"), QT_TRANSLATE_NOOP("Combiners", "LinearLight_HINT"),
   "If the color of the top layer's pixel is lighter than 50% gray, the image lightens due to the increase in "
   "brightness. If the color of the pixel of the upper layer is darker than 50% gray, then the image darkens due to "
   "the brightness decrease. If the top layer is 50% gray, there is no effect."},
  {34, QT_TRANSLATE_NOOP("Combiners", "Vivid Light"), QT_TRANSLATE_NOOP("Combiners", "VividLight_HINT"),
   "If the color of the top layer's pixel is darker than 50% gray, the image darkens due to the increased contrast. "
   "If the color of the pixel of the upper layer is lighter than 50% gray, the image lightens due to the contrast "
   "decrease. If the top layer is 50% gray, there is no effect."},
  {35, QT_TRANSLATE_NOOP("Combiners", "Pin Light"), QT_TRANSLATE_NOOP("Combiners", "PinLight_HINT"),
   "If the color of the pixel of the upper layer is lighter than 50% gray, then the pixels of the lower layer with a "
   "darker color are replaced, and those with a lighter color remain unchanged. If the color of the top layer's pixel "
   "is darker than 50% gray, then the lighter pixels in the lower layer are replaced, and the darker ones remain "
   "unchanged. The mode can be used for adding special effects."},
  {36, QT_TRANSLATE_NOOP("Combiners", "Hard Mix"), QT_TRANSLATE_NOOP("Combiners", "HardMix_HINT"),
   "The color of the resulting pixel is obtained by adding the color values of the pixels. If the resulting sum for "
   "any channel is 255 or more, then the value 255 is assigned to it, otherwise - 0. Therefore, for all blend "
   "pixels, the total values of the red, green, and blue channels will equal 0 or 255. As a result, the pixel colors "
   "are replaced with solid red, green, blue, cyan, magenta, yellow, white, or black, creating the posterization "
   "effect."},
  {40, QT_TRANSLATE_NOOP("Combiners", "Difference"), QT_TRANSLATE_NOOP("Combiners", "Difference_HINT"),
   "This mode displays the tonal difference between the contents of two layers. Colors are inverted based on the "
   "brightness of pixels on the upper and lower layers. If the color of the upper layer is white the colors of the "
   "lower layer are inverted, if it is black there no change."},
  {41, QT_TRANSLATE_NOOP("Combiners", "Exclusion"), QT_TRANSLATE_NOOP("Combiners", "Exclusion_HINT"),
   "Similar to the previous mode, the inversion of color is determined by the brightness of pixels on the upper and "
   "lower layers. Pixels of intermediate colors will be shown in gray, reducing contrast. Blending with white inverts "
   "the colors of the lower layer; blending with black has no effect."},
  {42, QT_TRANSLATE_NOOP("Combiners", "Subtract"), QT_TRANSLATE_NOOP("Combiners", "Subtract_HINT"),
   "In this mode, the final pixel color is determined by the difference between the color values of pixels in the "
   "layers. If the result of the subtraction is negative, the pixel becomes black. "},
  {43, QT_TRANSLATE_NOOP("Combiners", "Divide"), QT_TRANSLATE_NOOP("Combiners", "Divide_HINT"),
   "The result color is obtained by dividing the color values of the lower pixels by the color values of the upper "
   "pixels. If we apply to the image its copy, it will turn completely white.  "},
  {51, QT_TRANSLATE_NOOP("Combiners", "Hue"), QT_TRANSLATE_NOOP("Combiners", "Hue_HINT"),
   "In this mode, the resulting pixels have the brightness and saturation from the lower layer and the color tone "
   "(hue) from the upper layer."},
  {52, QT_TRANSLATE_NOOP("Combiners", "Saturation"), QT_TRANSLATE_NOOP("Combiners", "Saturation_HINT"),
   "In this mode, the resulting pixels use the brightness and hue from the lower layer and the saturation from the "
   "upper layer."},
  {53, QT_TRANSLATE_NOOP("Combiners", "Color"), QT_TRANSLATE_NOOP("Combiners", "Color_HINT"),
   "In this mode, the resulting pixels have the brightness as in the lower layer and the hue and saturation as pixels "
   "in the upper layer. This mode can be used for image toning."},
  {54, QT_TRANSLATE_NOOP("Combiners", "Luminosity"), QT_TRANSLATE_NOOP("Combiners", "Luminosity_HINT"),
   "In this mode, the resulting pixels take the hue and saturation from the lower layer and the brightness from the "
   "upper layer."},
};

constexpr int kIdCount = 54;
constexpr std::uint64_t kValidIds = 0x3c078fe0f83e07ull;

struct Lookup
{
  const ModeRecord* byId[kIdCount] = {};
  Lookup()
  {
    for (const ModeRecord& r : kModes)
      byId[r.id - 1] = &r;
  }
};

const ModeRecord* recordOf(int id)
{
  static const Lookup lookup;
  if (id < 1 || id > kIdCount || !(kValidIds >> (id - 1) & 1u))
    return nullptr;
  return lookup.byId[id - 1];
}

const CombinerFunction* functionTable()
{
  using L = LayerCombiner;
  static const CombinerFunction table[kIdCount] = {
    nullptr, L::NormalCombine, L::DissolveCombine, L::NormalCombine, L::NormalCombine, L::NormalCombine,
    L::NormalCombine, L::NormalCombine, L::NormalCombine,
    // 10
    L::DarkenCombine, L::MultiplyCombine, L::ColorBurnCombine, L::LinearBurnCombine, L::DarkerColorCombine,
    L::NormalCombine, L::NormalCombine, L::NormalCombine, L::NormalCombine, L::NormalCombine,
    // 20
    L::LightenCombine, L::ScreenCombine, L::ColorDodgeCombine, L::LinearDodgeCombine, L::LighterColorCombine,
    L::NormalCombine, L::NormalCombine, L::NormalCombine, L::NormalCombine, L::NormalCombine,
    // 30
    L::OverlayCombine, L::SoftLightCombine, L::HardLightCombine, L::LinearLightCombine, L::VividLightCombine,
    L::PinLightCombine, L::HardMixCombine, L::NormalCombine, L::NormalCombine, L::NormalCombine,
    // 40
    L::DifferenceCombine, L::ExclusionCombine, L::SubtractCombine, L::DivideCombine, L::NormalCombine,
    L::NormalCombine, L::NormalCombine, L::NormalCombine, L::NormalCombine, L::NormalCombine,
    // 50
    L::NormalCombine, L::HueCombine, L::SaturationCombine, L::ColorCombine, L::LuminosityCombine};
  return table;
}

const char* const kContext = "Combiners";

// Menu order; 0 stands for a separator. Vivid Light comes before Linear
// Light.
const int kMenu[] = {2,  3,  0,  10, 11, 12, 13, 14, 0,  20, 21, 22, 23, 24, 0,  30, 31,
                     32, 34, 33, 35, 36, 0,  40, 41, 42, 43, 0,  51, 52, 53, 54};

const char* const kTypeTag = "typeTag";

} // namespace

QString LayerCombiner::ModeName(int id)
{
  const ModeRecord* r = recordOf(id);
  return r ? QCoreApplication::translate(kContext, r->name) : QString();
}

QString LayerCombiner::ModeHint(int id)
{
  const ModeRecord* r = recordOf(id);
  if (!r)
    return QString();
  const QString translated = QCoreApplication::translate(kContext, r->hintKey);
  if (translated != QLatin1String(r->hintKey))
    return translated;
  // No catalogue holds the key (English without a catalogue): the English
  // hint as the catalogues word it.
  return QStringLiteral("<FONT COLOR=\"#18115A\"><b>%1</b></FONT><br><br>%2")
    .arg(ModeName(id), QString::fromUtf8(r->hintBody));
}

QString LayerCombiner::ModeToSettingName(int id)
{
  const ModeRecord* r = recordOf(id);
  if (!r)
    return QString();
  return QString::fromUtf8(r->name).remove(QLatin1Char(' '));
}

int LayerCombiner::ModeFromSettingName(const QString& text)
{
  for (const ModeRecord& r : kModes)
    if (QString::fromUtf8(r.name).remove(QLatin1Char(' ')) == text)
      return r.id;
  return 2;
}

CombinerFunction LayerCombiner::ModeFunction(int id)
{
  if (id < 1 || id > kIdCount)
    return NormalCombine;
  return functionTable()[id - 1];
}

void LayerCombiner::AppendModeItem(QComboBox* box, int id)
{
  box->insertItem(box->count(), QIcon(), ModeName(id), id);
  box->setItemData(box->count() - 1, ModeHint(id), Qt::UserRole + 1);
}

void LayerCombiner::FillModeCombo(QComboBox* box, bool withPassThrough, int currentMode)
{
  FillModeCombo(box, withPassThrough, false, currentMode);
}

void LayerCombiner::FillModeCombo(QComboBox* box, bool withPassThrough, bool withoutDissolve, int currentMode)
{
  const int oldTag = box->property(kTypeTag).toInt();
  const int newTag = 1 + (withPassThrough ? 2 : 0) + (withoutDissolve ? 4 : 0);
  const auto findMode = [box](int id) {
    return box->findData(id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  };

  int index;
  if (oldTag == newTag && box->count() > 0) {
    const int current = box->currentIndex();
    if (current >= 0 && box->itemData(current, Qt::UserRole) == QVariant(currentMode))
      return;
    index = findMode(currentMode);
  } else {
    box->blockSignals(true);
    if (oldTag != 0 && box->count() > 0) {
      if (withPassThrough && !(oldTag & 2)) {
        box->insertItem(0, QIcon(), ModeName(1), 1);
        box->setItemData(0, ModeHint(1), Qt::UserRole + 1);
        box->insertSeparator(1);
      } else if (!withPassThrough && (oldTag & 2)) {
        box->removeItem(0);
        box->removeItem(0);
      }
      if (withoutDissolve && !(oldTag & 4)) {
        const int dissolve = findMode(3);
        if (dissolve >= 0)
          box->removeItem(dissolve);
      } else if (!withoutDissolve && (oldTag & 4)) {
        const int normal = findMode(2);
        box->insertItem(normal + 1, QIcon(), ModeName(3), 3);
        box->setItemData(normal + 1, ModeHint(3), Qt::UserRole + 1);
      }
    } else {
      box->clear();
      if (withPassThrough) {
        AppendModeItem(box, 1);
        box->insertSeparator(box->count());
      }
      for (int id : kMenu) {
        if (id == 0)
          box->insertSeparator(box->count());
        else if (id != 3 || !withoutDissolve)
          AppendModeItem(box, id);
      }
    }
    box->setProperty(kTypeTag, newTag);
    box->setMaxVisibleItems(box->count());
    box->blockSignals(false);
    index = findMode(currentMode);
  }
  box->setCurrentIndex(index > 0 ? index : 0);
}

} // namespace Orbel::Document
