#pragma once
// Blend settings of a layer: the blend mode and opacity (LayerCombiner) and
// the Blend If ranges (LayerCombinerFilter). Both are shared between layer
// copies like every other document piece; layer blending gives them their
// settings.

#include "datastorage/ChannelSet.h"
#include "document/core/Scriptable.h"
#include "worker/RectList.h"
#include "worker/RectT.h"

#include <cstdint>
#include <vector>

class QComboBox;

namespace Orbel {
namespace DataStorage {
class DataChannel;
class PixelPlane;
struct DataChannelSource;
} // namespace DataStorage
} // namespace Orbel

namespace Orbel::Document {

class WorkingPlaneCache;

// A blend mode's compositing of one layer onto what lies below it:
// (dst, region, channels, base, baseAlpha, blend, opacity, blendAlpha,
// blendOffset, blendAlphaOffset, planeCache). Callers pass the base plane as
// dst too, so layers composite in place. The colour ids 1 to 12 of channels
// that base and blend both have are composited one by one in ascending order,
// then the alpha when channels holds it. baseAlpha lies at (0, 0) and must
// have base's colour type; blend's colour channels share that type too; the
// offsets place blend and blendAlpha in destination coordinates (an input at
// (ox, oy) is read at (x - ox, y - oy)). The function keeps nothing after it
// returns; planeCache serves the modes that need a working plane.
using CombinerFunction = void (*)(DataStorage::PixelPlane* dst, const RectList* region,
                                  const DataStorage::ChannelSet* channels, const DataStorage::PixelPlane* base,
                                  const DataStorage::DataChannel* baseAlpha, const DataStorage::PixelPlane* blend,
                                  float opacity, const DataStorage::DataChannel* blendAlpha,
                                  const Orbel::Detail::PointT<int>* blendOffset, const Orbel::Detail::PointT<int>* blendAlphaOffset,
                                  WorkingPlaneCache* planeCache);

// The alpha step that ends every combiner function: when channels holds the
// alpha id, dst's alpha (taken copy-on-write) becomes over the region the
// union of baseAlpha (at (0, 0)) and opacity x blendAlpha,
// a1 + o.a2 - a1.o.a2; otherwise nothing happens.
void CombineAlphaChannel(DataStorage::PixelPlane* dst, const RectList* region,
                         const DataStorage::ChannelSet* channels, const DataStorage::DataChannel* baseAlpha,
                         const DataStorage::DataChannelSource& blendAlpha, float opacity);

// The parameter list of a combiner function, for the declarations below.
#define HALVANE_COMBINER_PARAMS                                                                                        \
  DataStorage::PixelPlane* dst, const RectList* region, const DataStorage::ChannelSet* channels,                       \
    const DataStorage::PixelPlane* base, const DataStorage::DataChannel* baseAlpha,                                    \
    const DataStorage::PixelPlane* blend, float opacity, const DataStorage::DataChannel* blendAlpha,                   \
    const Orbel::Detail::PointT<int>* blendOffset, const Orbel::Detail::PointT<int>* blendAlphaOffset,                              \
    WorkingPlaneCache* planeCache

// fn over the region of dst in place (dst is the base, its alpha the base
// alpha), spread over the jobs pool by rows of destination tiles when the
// region spans at least two of them and DataStorage::tileWorkers() allows
// more than one thread. Every piece of a row is computed as the one call
// over the whole region computes it, so the result is the same bit for bit:
// the rows hold disjoint destination tiles, and within a row the colour
// channels are composited before the alpha as fn does everywhere. A blend
// that is dst itself, or reads one of dst's channels, is composited in one
// call. Each row gets a working-plane cache of its thread; planeCache serves
// the one-call path only.
void CombineInTileRows(CombinerFunction fn, DataStorage::PixelPlane* dst, const RectList* region,
                       const DataStorage::ChannelSet* channels, const DataStorage::PixelPlane* blend, float opacity,
                       const DataStorage::DataChannel* blendAlpha, const Orbel::Detail::PointT<int>* blendOffset,
                       const Orbel::Detail::PointT<int>* blendAlphaOffset, WorkingPlaneCache* planeCache);

// One layer's composite onto dst, held for CombineStepsInTileRows: the
// arguments of CombineInTileRows but dst's.
struct CombineStep
{
  CombinerFunction fn = nullptr;
  RectList region;
  DataStorage::ChannelSet channels;
  const DataStorage::PixelPlane* blend = nullptr;
  float opacity = 1.0f;
  const DataStorage::DataChannel* blendAlpha = nullptr;
  Orbel::Detail::PointT<int> blendOffset;
  Orbel::Detail::PointT<int> blendAlphaOffset;
};
// The steps in their order onto dst, with CombineInTileRows's result bit
// for bit. Steps that a row can composite run row by row together, every
// step of a row before the next row: each row of dst stays in the cache
// while the layers above it are composited, instead of every layer
// streaming the whole of dst through memory. A step whose blend is dst or
// reads one of its channels runs on its own in its place. Blends and alphas
// are read through the pointers given and must stay as they are until the
// call returns.
void CombineStepsInTileRows(DataStorage::PixelPlane* dst, const std::vector<CombineStep>& steps,
                            WorkingPlaneCache* planeCache);

class LayerCombiner : public Scriptable
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<LayerCombiner>;

  // Normal at full opacity.
  LayerCombiner();
  // A new tag; the blend values copied.
  LayerCombiner(const LayerCombiner& other);
  ~LayerCombiner() override;

  LayerCombiner* Clone() const override;
  // The blending panel of the owner layer (null when the owner is not a
  // layer); it reads everything from the layer, not from this combiner.
  BaseAutomationUI* CreateAutomationUI(Scriptable* owner) override;
  // The sub-group "Combiner": "Mode" (the settings text) and "OpacityCoeff".
  void WriteParameters(SettingsGroupRW& group) const override;
  // A missing or unknown mode reads as Normal, a missing opacity as 1; the
  // opacity is stored as read (the compositing limits it).
  void ReadParameters(const SettingsGroupRO& group) override;

  // Equal mode and opacity (a NaN opacity is never equal).
  bool operator==(const LayerCombiner& other) const;
  bool operator!=(const LayerCombiner& other) const { return !(*this == other); }

  // Any id is stored; combinerFunction follows it (ModeFunction).
  void SetMode(int id);
  // Limited to [0, 1]; a NaN is kept as it is.
  void SetOpacity(float x);

  // Composites blend onto dst in place through combinerFunction at
  // opacityCoeff, dst's alpha as the base alpha; blendAlpha lies at
  // blendOffset when alphaAtBlendOffset, else at (0, 0). Pass Through does
  // nothing. For Dissolve the caller passes the dissolved alpha. Runs on
  // the jobs pool by rows of tiles (CombineInTileRows).
  virtual void Combine(DataStorage::PixelPlane* dst, const RectList* region, const DataStorage::ChannelSet* channels,
                       const DataStorage::PixelPlane* blend, const DataStorage::DataChannel* blendAlpha,
                       const Orbel::Detail::PointT<int>* blendOffset, bool alphaAtBlendOffset,
                       WorkingPlaneCache* planeCache) const;

  // The step that Combine with these arguments runs; false where Combine
  // does nothing.
  bool MakeStep(const DataStorage::PixelPlane* dst, const RectList& region, const DataStorage::ChannelSet& channels,
                const DataStorage::PixelPlane* blend, const DataStorage::DataChannel* blendAlpha,
                const Orbel::Detail::PointT<int>& blendOffset, bool alphaAtBlendOffset, CombineStep& step) const;
  // The alpha step that ends every combiner function (CombineAlphaChannel).
  static void CombineAlpha(DataStorage::PixelPlane* dst, const RectList* region,
                           const DataStorage::ChannelSet* channels, const DataStorage::DataChannel* baseAlpha,
                           const DataStorage::DataChannelSource* blendAlpha, float opacity);

  // Read directly by the blending code; changed only through SetMode,
  // SetOpacity, ReadParameters and copying, so that combinerFunction always
  // belongs to mode.
  float opacityCoeff = 1.0f;
  int mode = 2;
  CombinerFunction combinerFunction = NormalCombine;

  // The blend-mode table. 28 ids are valid, from 1 (Pass Through, groups
  // only) to 54 (Luminosity), in groups of ten; the others are no mode.
  // Names and hints are translated in the context "Combiners"; an invalid
  // id gives an empty text.
  static QString ModeName(int id);
  static QString ModeHint(int id);
  // The English name without its spaces ("ColorBurn"), as settings and
  // scripting parameters store a mode.
  static QString ModeToSettingName(int id);
  // The mode whose settings text equals text exactly; Normal (2) otherwise.
  static int ModeFromSettingName(const QString& text);
  // Null for Pass Through; Normal's for ids outside 1..54 and ids of no mode.
  static CombinerFunction ModeFunction(int id);
  // Fills box with the modes in menu order (separators between the groups;
  // item data: the id, and the hint under Qt::UserRole + 1) and selects
  // currentMode, or the first item when the box does not offer it. A box
  // already filled for other flags is adapted in place; one filled for the
  // same flags is only reselected.
  static void FillModeCombo(QComboBox* box, bool withPassThrough, bool withoutDissolve, int currentMode);
  static void FillModeCombo(QComboBox* box, bool withPassThrough, int currentMode);
  static void AppendModeItem(QComboBox* box, int id);

  // The combiner functions of the modes (CombinerFunction). Normal and
  // Dissolve, then the separable modes: each runs the mode's pixel operation
  // over every colour channel. On a base of inks only (Cyan, Magenta, Yellow,
  // Black and no other colour channel) darkening and lightening trade
  // places, and Linear Burn, Linear Dodge and the inversion group work on
  // complements; in the darken and lighten groups Lab's A and B add around
  // their neutral value.
  static void NormalCombine(HALVANE_COMBINER_PARAMS);
  // Takes blend's colour wherever blendAlpha is not zero (the scattering is
  // the caller's, made into blendAlpha beforehand).
  static void DissolveCombine(HALVANE_COMBINER_PARAMS);
  static void DarkenCombine(HALVANE_COMBINER_PARAMS);
  static void MultiplyCombine(HALVANE_COMBINER_PARAMS);
  static void ColorBurnCombine(HALVANE_COMBINER_PARAMS);
  static void LinearBurnCombine(HALVANE_COMBINER_PARAMS);
  static void LightenCombine(HALVANE_COMBINER_PARAMS);
  static void ScreenCombine(HALVANE_COMBINER_PARAMS);
  static void ColorDodgeCombine(HALVANE_COMBINER_PARAMS);
  static void LinearDodgeCombine(HALVANE_COMBINER_PARAMS);
  static void OverlayCombine(HALVANE_COMBINER_PARAMS);
  static void SoftLightCombine(HALVANE_COMBINER_PARAMS);
  static void HardLightCombine(HALVANE_COMBINER_PARAMS);
  static void LinearLightCombine(HALVANE_COMBINER_PARAMS);
  static void VividLightCombine(HALVANE_COMBINER_PARAMS);
  static void PinLightCombine(HALVANE_COMBINER_PARAMS);
  static void HardMixCombine(HALVANE_COMBINER_PARAMS);
  static void DifferenceCombine(HALVANE_COMBINER_PARAMS);
  static void ExclusionCombine(HALVANE_COMBINER_PARAMS);
  static void SubtractCombine(HALVANE_COMBINER_PARAMS);
  static void DivideCombine(HALVANE_COMBINER_PARAMS);

  // The non-separable modes: a result colour per pixel from all colour
  // channels of base and blend, worked out into the cache's float plane
  // "CmbFn_HSL_Float" and composited from there. A gray base falls back to a
  // separable mode. Darker Color and Lighter Color take the whole colour of
  // lower (higher) luminance, the blend's on a tie; gray falls back to
  // Darken (Lighten).
  static void DarkerColorCombine(HALVANE_COMBINER_PARAMS);
  static void LighterColorCombine(HALVANE_COMBINER_PARAMS);
  // Hue, Saturation and Color work on luma and chroma (full-range YCbCr;
  // a and b for Lab): the blend's hue, its chroma length, or its whole
  // chroma, with the base's luminance and the rest of its colour. RGB and
  // CMYK results are fitted into the gamut keeping the luminance; CMYK takes
  // the blend's Black as it is. Gray falls back to Normal. Luminosity is
  // Color with the roles swapped: the blend's luminance (Lab: its L) with
  // the base's chroma (Lab: its A and B).
  static void HueCombine(HALVANE_COMBINER_PARAMS);
  static void SaturationCombine(HALVANE_COMBINER_PARAMS);
  static void ColorCombine(HALVANE_COMBINER_PARAMS);
  static void LuminosityCombine(HALVANE_COMBINER_PARAMS);
};

// Composites by a mode id where no combiner object is at hand. Pass Through
// does nothing. Without keepAlpha the alpha id is taken out of channels, so
// dst's alpha stays. Dissolve (3) first scatters blendAlpha scaled by the
// opacity into dissolveAlpha (every pixel full or 0, by a fixed pattern of
// dissolveSeed; 0 outside blendAlpha; blendAlpha read at (0, 0)) and
// composites with that; it needs dissolveAlpha and does nothing without.
void CombineByMode(DataStorage::PixelPlane* dst, const RectList* region, const DataStorage::ChannelSet* channels,
                   const DataStorage::PixelPlane* base, const DataStorage::DataChannel* baseAlpha,
                   const DataStorage::PixelPlane* blend, float opacity, const DataStorage::DataChannel* blendAlpha,
                   DataStorage::DataChannel* dissolveAlpha, const Orbel::Detail::PointT<int>* blendOffset,
                   const Orbel::Detail::PointT<int>* blendAlphaOffset, int mode, bool keepAlpha,
                   WorkingPlaneCache* planeCache, int dissolveSeed);

// CombineByMode onto dst in place with dst's own alpha as the base alpha;
// a dst without alpha, or with nothing but alpha, counts as opaque (a full
// alpha in the cache's "CmbFn_Alpha" plane over the 64-pixel tiles the
// region touches). Such a dst whose channels differ in element type is left
// alone. Dissolve scatters into the cache's "CmbFn_dissAlpha" plane.
void CombineWithAlpha(DataStorage::PixelPlane* dst, const RectList* region, DataStorage::ChannelSet channels,
                      const DataStorage::PixelPlane* blend, const DataStorage::DataChannel* blendAlpha,
                      const Orbel::Detail::PointT<int>* blendOffset, float opacity,
                      const Orbel::Detail::PointT<int>* blendAlphaOffset, int mode, bool keepAlpha,
                      WorkingPlaneCache* planeCache, int dissolveSeed);

class LayerCombinerFilter : public Scriptable
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<LayerCombinerFilter>;

  // Tested values pass from MinBeg to MaxEnd, fading in up to MinEnd and
  // out from MaxBeg; on the 8-bit scale whatever the planes' depth.
  struct BlendIfRange
  {
    std::uint8_t MinBeg = 0;
    std::uint8_t MinEnd = 0;
    std::uint8_t MaxBeg = 255;
    std::uint8_t MaxEnd = 255;

    bool isIdentity() const { return MinBeg == 0 && MinEnd == 0 && MaxBeg == 255 && MaxEnd == 255; }
    bool operator==(const BlendIfRange& o) const
    {
      return MinBeg == o.MinBeg && MinEnd == o.MinEnd && MaxBeg == o.MaxBeg && MaxEnd == o.MaxEnd;
    }
  };

  // Both ranges at the identity.
  LayerCombinerFilter();
  LayerCombinerFilter(const LayerCombinerFilter& other);
  ~LayerCombinerFilter() override;

  LayerCombinerFilter* Clone() const override;
  // The sub-group "CombinerFilter" with "ThisLayer" and "UnderlyingLayer".
  void WriteParameters(SettingsGroupRW& parent) const override;
  // The sub-group name of parent with MinBeg, MinEnd, MaxBeg, MaxEnd as
  // integers.
  static void WriteRange(SettingsGroupRW& parent, const QString& name, const BlendIfRange& range);

  bool operator==(const LayerCombinerFilter& other) const
  {
    return ThisLayer == other.ThisLayer && UnderlyingLayer == other.UnderlyingLayer;
  }
  bool operator!=(const LayerCombinerFilter& other) const { return !(*this == other); }

  // Fades mask in place over region: first by ThisLayer tested on
  // layerPlane, then by UnderlyingLayer tested on underlyingPlane (each
  // plane placed at its origin in mask coordinates); an identity range is
  // skipped. Gray tests Gray, Lab tests L, RGB the mean of R, G, B, CMYK
  // Black less the mean of the other inks; a plane of any other colour set,
  // one lacking a tested channel, or a mask of no pixel type is left alone.
  // The tested channels must have the mask's element type.
  void Apply(DataStorage::DataChannel* mask, const RectList* region, const DataStorage::PixelPlane* layerPlane,
             const Orbel::Detail::PointT<int>& layerOrigin, const DataStorage::PixelPlane* underlyingPlane,
             const Orbel::Detail::PointT<int>& underlyingOrigin) const;

  BlendIfRange ThisLayer;
  BlendIfRange UnderlyingLayer;
};

} // namespace Orbel::Document
