// Normal, Dissolve and the separable blend modes: the pixel operation of the
// mode run over the colour channels one by one, then the alpha step (Normal:
// all in one walk). No
// pixel arithmetic here; the operations and the drivers do all of it.

#include "document/combine/LayerCombiner.h"

#include "datastorage/PixelPlane.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include <vector>

namespace Orbel::Document {

using namespace DataStorage;

namespace {

// How a mode adapts to the base's colour model.
struct SeparableMode
{
  CompositingFactory own;
  // The operation for a base of inks only; null: `own`.
  CompositingFactory inks = nullptr;
  // Inks: the operation works on complements (its inverted flag).
  bool invertInks = false;
  // A and B of Lab add around their neutral value.
  bool labPlus = false;
  // The colour channels and the alpha step go through
  // applyNormalBlendColors, all in one walk.
  bool colorsTogether = false;
};

constexpr ChannelSet kLabChroma = ChannelSet(0).with(ChannelIds::A).with(ChannelIds::B);

// Ink channels darken where light channels brighten: a base with inks and
// no other colour channel swaps the roles of its mode. Mixed sets keep the
// mode's own operation.
bool hasInksOnly(const PixelPlane* base)
{
  const ChannelSet colors = base->channels(ChannelSets::ColorChannels);
  return (colors & ChannelSets::CMYKModel) != 0 && (colors & ~ChannelSets::CMYKModel) == 0;
}

DataChannelTarget targetOf(PixelPlane* dst, ChannelId id, const RectList* region)
{
  DataChannelTarget target;
  target.channel = dst->writableChannel(id);
  target.region = *region;
  return target;
}

// The colour ids to composite: those of the set that base and blend both have.
template<class F>
void forEachColorChannel(const ChannelSet* channels, const PixelPlane* base, const PixelPlane* blend, F f)
{
  const ChannelSet ids = ChannelSet(*channels & ChannelSets::ColorChannels);
  for (ChannelId id = ids.first(); id >= 0; id = ids.next(id))
    if (base->hasChannel(id) && blend->hasChannel(id))
      f(id);
}

// The alpha step's operation and target (the union of the base's alpha and
// the blend's, weakened by the opacity, into the destination's alpha); null
// where there is none to run.
BaseDataProcessing::ptr_t alphaStep(PixelPlane* dst, const RectList* region, const ChannelSet* channels,
                                    const DataChannel* baseAlpha, const DataChannel* blendAlpha, float opacity,
                                    DataChannelTarget& target)
{
  if (!channels->contains(ChannelIds::Alpha))
    return {};
  target = targetOf(dst, ChannelIds::Alpha, region);
  if (!target.channel)
    return {};
  BaseDataProcessing::ptr_t op =
    createDataProcessing_alpha_blend(target.channel->type(), baseAlpha->type(), blendAlpha->type());
  if (op)
    op->setParameter(opacity);
  return op;
}

void compositeSeparable(const SeparableMode& mode, PixelPlane* dst, const RectList* region,
                        const ChannelSet* channels, const PixelPlane* base, const DataChannel* baseAlpha,
                        const PixelPlane* blend, float opacity, const DataChannel* blendAlpha,
                        const Orbel::Detail::PointT<int>* blendOffset, const Orbel::Detail::PointT<int>* blendAlphaOffset)
{
  const bool inks = hasInksOnly(base);
  const ElementType dstType = dst->colorChannelType();
  const ElementType baseType = base->colorChannelType();
  const ElementType blendType = blend->colorChannelType();
  const CompositingFactory make = inks && mode.inks ? mode.inks : mode.own;

  BaseDataProcessing::ptr_t op = make(dstType, baseType, baseAlpha->type(), blendType, blendAlpha->type());
  if (!op)
    return;
  op->setParameter(opacity);
  if (mode.invertInks)
    op->setInverted(inks);

  BaseDataProcessing::ptr_t chromaOp;
  if (mode.labPlus && (*channels & kLabChroma) != 0) {
    chromaOp = createDataProcessing_plus_ab(dstType, baseType, baseAlpha->type(), blendType, blendAlpha->type());
    if (!chromaOp)
      return;
    chromaOp->setParameter(opacity);
  }

  const DataChannelSource alpha1{baseAlpha, 0, 0};
  const DataChannelSource alpha2{blendAlpha, blendAlphaOffset->x, blendAlphaOffset->y};
  if (mode.colorsTogether) {
    std::vector<DataChannelTarget> targets;
    std::vector<DataChannelSource> x1, x2;
    forEachColorChannel(channels, base, blend, [&](ChannelId id) {
      DataChannelTarget target = targetOf(dst, id, region);
      if (!target.channel)
        return;
      targets.push_back(std::move(target));
      x1.push_back({base->channel(id), 0, 0});
      x2.push_back({blend->channel(id), blendOffset->x, blendOffset->y});
    });
    // The alpha step joins the colours' walk.
    DataChannelTarget alphaTarget;
    const BaseDataProcessing::ptr_t alphaOp =
      alphaStep(dst, region, channels, baseAlpha, blendAlpha, opacity, alphaTarget);
    applyNormalBlendColors(op.get(), int(targets.size()), targets.data(), x1.data(), alpha1, x2.data(), alpha2,
                           alphaOp.get(), alphaOp ? &alphaTarget : nullptr);
    return;
  }
  forEachColorChannel(channels, base, blend, [&](ChannelId id) {
    const DataChannelTarget target = targetOf(dst, id, region);
    if (!target.channel)
      return;
    BaseDataProcessing* run = chromaOp && kLabChroma.contains(id) ? chromaOp.get() : op.get();
    applyProcessing5(run, target, {base->channel(id), 0, 0}, alpha1,
                     {blend->channel(id), blendOffset->x, blendOffset->y}, alpha2);
  });
  op.reset();
  chromaOp.reset();

  CombineAlphaChannel(dst, region, channels, baseAlpha, alpha2, opacity);
}

const SeparableMode kNormal{createDataProcessing_blend, nullptr, false, false, true};
const SeparableMode kDarken{createDataProcessing_darken, createDataProcessing_lighten, false, true};
const SeparableMode kMultiply{createDataProcessing_multiply, createDataProcessing_screen, false, true};
const SeparableMode kColorBurn{createDataProcessing_color_burn, createDataProcessing_color_dodge, false, true};
const SeparableMode kLinearBurn{createDataProcessing_linear_burn, nullptr, true, true};
const SeparableMode kLighten{createDataProcessing_lighten, createDataProcessing_darken, false, true};
const SeparableMode kScreen{createDataProcessing_screen, createDataProcessing_multiply, false, true};
const SeparableMode kColorDodge{createDataProcessing_color_dodge, createDataProcessing_color_burn, false, true};
const SeparableMode kLinearDodge{createDataProcessing_plus, nullptr, true, true};
const SeparableMode kOverlay{createDataProcessing_overlay};
const SeparableMode kSoftLight{createDataProcessing_soft_light};
const SeparableMode kHardLight{createDataProcessing_hard_light};
const SeparableMode kLinearLight{createDataProcessing_linear_light};
const SeparableMode kVividLight{createDataProcessing_vivid_light};
const SeparableMode kPinLight{createDataProcessing_pin_light};
const SeparableMode kHardMix{createDataProcessing_hard_mix};
const SeparableMode kDifference{createDataProcessing_difference, nullptr, true, false};
const SeparableMode kExclusion{createDataProcessing_exclusion, nullptr, true, false};
const SeparableMode kSubtract{createDataProcessing_subtract, nullptr, true, false};
const SeparableMode kDivide{createDataProcessing_divide, nullptr, true, false};

} // namespace

void CombineAlphaChannel(PixelPlane* dst, const RectList* region, const ChannelSet* channels,
                         const DataChannel* baseAlpha, const DataChannelSource& blendAlpha, float opacity)
{
  DataChannelTarget target;
  const BaseDataProcessing::ptr_t op = alphaStep(dst, region, channels, baseAlpha, blendAlpha.channel, opacity, target);
  if (op)
    applyProcessing3(op.get(), target, {baseAlpha, 0, 0}, blendAlpha);
}

#define HALVANE_SEPARABLE_COMBINER(Name, mode)                                                                         \
  void LayerCombiner::Name(HALVANE_COMBINER_PARAMS)                                                                    \
  {                                                                                                                    \
    (void)planeCache;                                                                                                  \
    compositeSeparable(mode, dst, region, channels, base, baseAlpha, blend, opacity, blendAlpha, blendOffset,          \
                       blendAlphaOffset);                                                                              \
  }

HALVANE_SEPARABLE_COMBINER(NormalCombine, kNormal)
HALVANE_SEPARABLE_COMBINER(DarkenCombine, kDarken)
HALVANE_SEPARABLE_COMBINER(MultiplyCombine, kMultiply)
HALVANE_SEPARABLE_COMBINER(ColorBurnCombine, kColorBurn)
HALVANE_SEPARABLE_COMBINER(LinearBurnCombine, kLinearBurn)
HALVANE_SEPARABLE_COMBINER(LightenCombine, kLighten)
HALVANE_SEPARABLE_COMBINER(ScreenCombine, kScreen)
HALVANE_SEPARABLE_COMBINER(ColorDodgeCombine, kColorDodge)
HALVANE_SEPARABLE_COMBINER(LinearDodgeCombine, kLinearDodge)
HALVANE_SEPARABLE_COMBINER(OverlayCombine, kOverlay)
HALVANE_SEPARABLE_COMBINER(SoftLightCombine, kSoftLight)
HALVANE_SEPARABLE_COMBINER(HardLightCombine, kHardLight)
HALVANE_SEPARABLE_COMBINER(LinearLightCombine, kLinearLight)
HALVANE_SEPARABLE_COMBINER(VividLightCombine, kVividLight)
HALVANE_SEPARABLE_COMBINER(PinLightCombine, kPinLight)
HALVANE_SEPARABLE_COMBINER(HardMixCombine, kHardMix)
HALVANE_SEPARABLE_COMBINER(DifferenceCombine, kDifference)
HALVANE_SEPARABLE_COMBINER(ExclusionCombine, kExclusion)
HALVANE_SEPARABLE_COMBINER(SubtractCombine, kSubtract)
HALVANE_SEPARABLE_COMBINER(DivideCombine, kDivide)

#undef HALVANE_SEPARABLE_COMBINER

void LayerCombiner::DissolveCombine(HALVANE_COMBINER_PARAMS)
{
  (void)planeCache;
  BaseDataProcessing::ptr_t op =
    createDataProcessing_copy_not_zero(dst->colorChannelType(), blend->colorChannelType(), blendAlpha->type());
  if (!op)
    return;
  forEachColorChannel(channels, base, blend, [&](ChannelId id) {
    const DataChannelTarget target = targetOf(dst, id, region);
    if (!target.channel)
      return;
    applyProcessing3(op.get(), target, {blend->channel(id), blendOffset->x, blendOffset->y},
                     {blendAlpha, blendAlphaOffset->x, blendAlphaOffset->y});
  });
  op.reset();

  CombineAlphaChannel(dst, region, channels, baseAlpha, {blendAlpha, blendAlphaOffset->x, blendAlphaOffset->y},
                      opacity);
}

} // namespace Orbel::Document
