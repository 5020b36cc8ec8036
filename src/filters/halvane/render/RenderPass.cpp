#include "filters/halvane/render/EnginePasses.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/render/EffectCompose.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"

#include <limits>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using DataStorage::PixelPlane;
using DataStorage::ProgressData;
namespace Ids = DataStorage::ChannelIds;
using Rect = Orbel::Detail::RectT<int>;

bool cancelled(const ProgressData* progress) { return progress && progress->isCancelled(); }

void noteChanged(HalvaneFields& filter, const Rect& rect)
{
  filter.strokeRegion.add(rect);
  if (rect.isEmpty())
    return;
  filter.strokeBounds = filter.strokeBounds.isEmpty() ? rect : filter.strokeBounds.bounding(rect);
}

// Whether the light layer must be drawn again to show `next` where
// `rendered` is shown. Doubles compare with !=, so a NaN always differs.
bool lightShapeDiffers(const LightEffect& rendered, const LightEffect& next)
{
  if (rendered.lightPos.x != next.lightPos.x || rendered.lightPos.y != next.lightPos.y ||
      rendered.focusPos.x != next.focusPos.x || rendered.focusPos.y != next.focusPos.y ||
      rendered.rootScale.x != next.rootScale.x || rendered.rootScale.y != next.rootScale.y ||
      rendered.rootAngle != next.rootAngle || rendered.rootBright != next.rootBright)
    return true;
  if (rendered.globHeat != next.globHeat || rendered.globGlow != next.globGlow)
    return true;
  if (rendered.elements != next.elements) // shared lists compare equal at once
    return true;
  const bool passThrough = rendered.layerMode == kBlendPassThrough;
  if (passThrough != (next.layerMode == kBlendPassThrough))
    return true;
  // In Pass Through the light is drawn over the star dust and the background.
  return passThrough && (rendered.dustOpacity != next.dustOpacity || rendered.dustMode != next.dustMode ||
                         rendered.dustStateId != next.dustStateId || rendered.showBackground != next.showBackground);
}

void clearAlpha(PixelPlane& plane, const Rect& rect)
{
  const float zero = 0.0f;
  if (DataStorage::DataChannel* alpha = plane.writableChannelRef(rect, Ids::Alpha))
    alpha->fill(rect, &zero);
}

} // namespace

bool RunRenderPass(HalvaneFields& filter, const Rect& rect, ProgressData* progress)
{
  return RunRenderPass(filter, filter.currentEffect, rect, progress);
}

bool RunRenderPass(HalvaneFields& filter, const LightEffect& effect, const Rect& rect, ProgressData* progress)
{
  if (!filter.cacheValid)
    return false;
  if (filter.renderedEffect == effect) {
    noteChanged(filter, rect);
    return true;
  }
  const bool dustPresent = !isChannelZero(filter.dustPlane.channel(Ids::Alpha));
  const bool maskPresent = !isChannelZero(&filter.maskChannel);
  const bool lightChanged = lightShapeDiffers(filter.renderedEffect, effect);
  const bool passThrough = effect.layerMode == kBlendPassThrough;

  ProgressStage stage(progress);
  const double lightShare = lightChanged ? 1.2 : 0.0;
  const double underShare = lightChanged && dustPresent && passThrough ? 0.1 : 0.0;
  const double composeShare = 0.1;
  const double maskShare = maskPresent ? 0.1 : 0.0;
  const double total = lightShare + underShare + composeShare + maskShare;
  const LayerParams dust{effect.dustOpacity, effect.dustMode};

  if (lightChanged) {
    // The layer is drawn into its own tiles: with the filter's hold on them
    // given up first, whole tiles are overwritten in place instead of being
    // allocated beside the old layer. A pass that stops before the layer is
    // complete puts back what it has and marks the light half as not
    // rendered (a NaN never equals), so the next pass draws it again.
    PixelPlane work;
    work.swap(filter.lightPlane);
    const auto stop = [&filter, &work] {
      filter.lightPlane.swap(work);
      filter.renderedEffect.rootBright = std::numeric_limits<double>::quiet_NaN();
      return false;
    };
    // Tiles no element draws keep what the target held, so they must end
    // transparent: over the under layer's copy, which replaces every
    // channel, or by the renderer's workers for the tiles they leave
    // undrawn (a clear here first would drop every alpha tile on this
    // thread, and the workers would take fresh blocks for the drawn ones).
    const bool under = passThrough && (effect.showBackground || dustPresent);
    if (under) {
      if (effect.showBackground)
        CopyAllChannels(filter.underPlane, filter.cachePlane, rect);
      else
        clearAlpha(filter.underPlane, rect);
      if (dustPresent) {
        SetStepShare(progress, underShare / total);
        CompositeEffectLayer(rect, dust.mode, filter.sourceHasTransparency || !effect.showBackground,
                             filter.dustPlane, filter.underPlane, float(dust.opacity), filter.underPlane, progress);
        if (cancelled(progress))
          return stop();
      }
      CopyAllChannels(work, filter.underPlane, rect);
    }
    SetStepShare(progress, lightShare / total);
    RectList changed;
    // A render that wrote no tile (every light out of the rectangle or too
    // faint to count) leaves the cleared layer: that is the light to show,
    // not a failure. Only a cancel stops the pass.
    CoreRender(true, under, &effect, &effect.elements, rect, &work, &changed, progress, !under);
    if (cancelled(progress))
      return stop();
    filter.lightPlane.swap(work);
    LightEffect& rendered = filter.renderedEffect;
    rendered.lightPos = effect.lightPos;
    rendered.focusPos = effect.focusPos;
    rendered.rootScale = effect.rootScale;
    rendered.rootAngle = effect.rootAngle;
    rendered.rootBright = effect.rootBright;
    rendered.globHeat = effect.globHeat;
    rendered.globGlow = effect.globGlow;
    rendered.elements = effect.elements;
  }

  SetStepShare(progress, composeShare / total);
  if (passThrough)
    ComposePassThrough(filter, rect, effect.showBackground || dustPresent, progress,
                       effect.showEffect ? float(effect.layerOpacity) : 0.0f);
  else
    ComposeLayers(filter, rect, effect.showBackground, effect.showEffect,
                  LayerParams{effect.layerOpacity, effect.layerMode}, dust, progress);
  if (cancelled(progress))
    return false;

  if (maskPresent) {
    SetStepShare(progress, maskShare / total);
    ApplyEffectMask(filter, rect, effect.showBackground, progress);
    if (cancelled(progress))
      return false;
  }

  LightEffect& rendered = filter.renderedEffect;
  rendered.layerOpacity = effect.layerOpacity;
  rendered.layerMode = effect.layerMode;
  rendered.dustOpacity = effect.dustOpacity;
  rendered.dustMode = effect.dustMode;
  rendered.dustStateId = effect.dustStateId;
  rendered.maskStateId = effect.maskStateId;
  rendered.showBackground = effect.showBackground;
  rendered.showEffect = effect.showEffect;

  noteChanged(filter, rect);
  return true;
}

} // namespace Orbel::Document::Filters::ns_Halvane
