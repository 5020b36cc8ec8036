#include "filters/halvane/render/EnginePasses.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/stardust/DataProcessing_invert_mul.h"
#include "filters/halvane/render/EffectCompose.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/render/StrokeWalker.h"
#include "filters/halvane/render/TileRowStrips.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using DataStorage::BaseDataProcessing;
using DataStorage::ChannelSet;
using DataStorage::DataChannel;
using DataStorage::DataChannelSource;
using DataStorage::DataChannelTarget;
using DataStorage::PixelPlane;
namespace Ids = DataStorage::ChannelIds;
using Rect = Orbel::Detail::RectT<int>;

constexpr ChannelSet kColourIds = 0x1ffe;

DataChannelTarget targetOver(DataChannel* channel, const Rect& rect)
{
  DataChannelTarget target;
  target.channel = channel;
  target.region.add(rect);
  return target;
}

DataChannelSource at(const DataChannel* channel) { return DataChannelSource{channel, 0, 0}; }

// destination = a + strength x b - a x strength x b over the area.
void alphaBlend(DataChannel* destination, const DataChannel* a, const DataChannel* b, float strength,
                const Rect& area)
{
  if (!destination || !a || !b)
    return;
  BaseDataProcessing::ptr_t op = DataStorage::createDataProcessing_alpha_blend(destination->type(), a->type(), b->type());
  if (!op)
    return;
  op->setParameter(strength);
  DataStorage::applyProcessing3(op.get(), targetOver(destination, area), at(a), at(b));
}

// destination = a with the stroke's coverage, weighed by the strength, taken out.
void eraseBy(DataChannel* destination, const DataChannel* a, const DataChannel& coverage, float strength,
             const Rect& area)
{
  if (!destination || !a)
    return;
  DataProcessing_invert_mul<float, unsigned short> op(strength);
  DataStorage::applyProcessing3(&op, targetOver(destination, area), at(a), at(&coverage));
}

// The stroke so far, put afresh onto the layer or mask as it was before the
// stroke: however often the stroke passed a pixel, it counts once. Spread
// over the jobs pool in strips of tile rows, each strip with operations of
// its own (they keep state between classify and process).
void applyTool(HalvaneFields& filter, int tool, float strength, const Rect& area)
{
  PixelPlane& dust = filter.dustPlane;
  const PixelPlane& base = filter.strokeBasePlane;
  const PixelPlane& stroke = filter.dustStrokePlane;
  const DataChannel* baseAlpha = base.channelRef(area, Ids::Alpha);
  switch (tool) {
  case kToolStarDust: {
    const auto make = [&] {
      return DataStorage::createDataProcessing_blend(dust.colorChannelType(), base.colorChannelType(),
                                                     base.channelType(Ids::Alpha), stroke.colorChannelType(),
                                                     stroke.channelType(Ids::Alpha));
    };
    if (!make())
      return;
    struct Pass {
      DataChannel* out;
      const DataChannel* under;
      const DataChannel* over;
    };
    std::vector<Pass> passes;
    const ChannelSet colours = dust.channels(kColourIds);
    for (int id = colours.first(); id >= 0; id = colours.next(id))
      passes.push_back({dust.writableChannelRef(area, id), base.channelRef(area, id), stroke.channelRef(area, id)});
    DataChannel* dustAlpha = dust.writableChannelRef(area, Ids::Alpha);
    const DataChannel* strokeAlpha = stroke.channelRef(area, Ids::Alpha);
    RunInTileRowStrips(area, nullptr, [&](const Rect& strip) {
      for (const Pass& pass : passes) {
        BaseDataProcessing::ptr_t op = make();
        op->setParameter(strength);
        DataStorage::applyProcessing5(op.get(), targetOver(pass.out, strip), at(pass.under), at(baseAlpha),
                                      at(pass.over), at(strokeAlpha));
      }
      alphaBlend(dustAlpha, baseAlpha, strokeAlpha, strength, strip);
    });
    break;
  }
  case kToolEraser: {
    DataChannel* dustAlpha = dust.writableChannelRef(area, Ids::Alpha);
    RunInTileRowStrips(area, nullptr, [&](const Rect& strip) {
      eraseBy(dustAlpha, baseAlpha, filter.strokeCoverage, strength, strip);
    });
    break;
  }
  case kToolMaskBrush:
    RunInTileRowStrips(area, nullptr, [&](const Rect& strip) {
      alphaBlend(&filter.maskChannel, baseAlpha, &filter.strokeCoverage, strength, strip);
    });
    break;
  case kToolMaskEraser:
    RunInTileRowStrips(area, nullptr, [&](const Rect& strip) {
      eraseBy(&filter.maskChannel, baseAlpha, filter.strokeCoverage, strength, strip);
    });
    break;
  default:
    break;
  }
}

} // namespace

void RenderAfterStroke(HalvaneFields& filter, const ToolStrokeJob& job)
{
  Rect area = filter.strokeBounds;
  if (!area.isEmpty())
    area = area.intersected(Rect(0, 0, filter.cachePlane.width(), filter.cachePlane.height()));
  if (area.isEmpty())
    return;

  float strength = 1.0f;
  bool showBackground = false, showEffect = false;
  LayerParams light{0.0, 0}, dust{0.0, 0};
  {
    std::lock_guard<std::mutex> lock(filter.strokeParamsMutex);
    const QMap<int, QVariant>& options = filter.strokeParams[job.strokeNumber];
    if (options.contains(5))
      strength = float(options.value(5).toDouble());
    showBackground = options.value(6).toBool();
    showEffect = options.value(7).toBool();
    light = LayerParams{options.value(9).toDouble(), options.value(8).toInt()};
    dust = LayerParams{options.value(11).toDouble(), options.value(10).toInt()};
  }

  applyTool(filter, job.toolKind, strength, area);

  const bool dustPresent = !isChannelZero(filter.dustPlane.channel(Ids::Alpha));
  const bool loadUnder = dustPresent || showBackground;
  const float passOpacity = showEffect ? float(light.opacity) : 0.0f;
  if (light.mode == kBlendPassThrough && (job.toolKind == kToolStarDust || job.toolKind == kToolEraser)) {
    // The star dust changed, and in Pass Through the light is drawn over it.
    if (showBackground) {
      CopyAllChannels(filter.underPlane, filter.cachePlane, area);
    } else if (DataChannel* alpha = filter.underPlane.writableChannelRef(area, Ids::Alpha)) {
      const float zero = 0.0f;
      alpha->fill(area, &zero);
    }
    if (dustPresent)
      CompositeEffectLayer(area, dust.mode, filter.sourceHasTransparency || !showBackground, filter.dustPlane,
                           filter.underPlane, float(dust.opacity), filter.underPlane, nullptr);
    CopyAllChannels(filter.lightPlane, filter.underPlane, area);
    const LightEffect effect = filter.postedEffect();
    RectList scratch;
    CoreRender(true, loadUnder, &effect, &effect.elements, area, &filter.lightPlane, &scratch, nullptr);
    ComposePassThrough(filter, area, loadUnder, nullptr, passOpacity);
  } else if (light.mode == kBlendPassThrough) {
    ComposePassThrough(filter, area, loadUnder, nullptr, passOpacity);
  } else {
    ComposeLayers(filter, area, showBackground, showEffect, light, dust, nullptr);
  }

  if (!isChannelZero(&filter.maskChannel))
    ApplyEffectMask(filter, area, showBackground, nullptr);
}

} // namespace Orbel::Document::Filters::ns_Halvane
