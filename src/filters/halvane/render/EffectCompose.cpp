#include "filters/halvane/render/EffectCompose.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/render/TileRowStrips.h"
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using DataStorage::BaseDataProcessing;
using DataStorage::ChannelSet;
using DataStorage::DataChannel;
using DataStorage::DataChannelSource;
using DataStorage::DataChannelTarget;
using DataStorage::ElementType;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;
namespace Ids = DataStorage::ChannelIds;
namespace Types = DataStorage::ElementTypes;
using Rect = Orbel::Detail::RectT<int>;

constexpr ChannelSet kColourIds = 0x1ffe;

bool cancelled(const ProgressData* progress) { return progress && progress->isCancelled(); }

DataChannelTarget targetOver(DataChannel* channel, const Rect& rect)
{
  DataChannelTarget target;
  target.channel = channel;
  target.region.add(rect);
  return target;
}

DataChannelSource at(const DataChannel* channel) { return DataChannelSource{channel, 0, 0}; }

DataStorage::CompositingFactory factoryOfMode(int mode)
{
  switch (mode) {
  case 2:
    return DataStorage::createDataProcessing_plus_noclip;
  case 3:
    return DataStorage::createDataProcessing_multiply;
  case 4:
    return DataStorage::createDataProcessing_screen;
  case 5:
    return DataStorage::createDataProcessing_overlay;
  case 6:
    return DataStorage::createDataProcessing_lighten;
  case 8:
    return DataStorage::createDataProcessing_plus;
  default: // Normal, Pass Through and anything unknown
    return DataStorage::createDataProcessing_blend;
  }
}

// Sets the channel to its type's full scale over the rectangle.
void fillFull(DataChannel* channel, const Rect& rect)
{
  if (!channel)
    return;
  alignas(8) unsigned char value[8] = {};
  switch (channel->type()) {
  case Types::UInt8:
    value[0] = 255;
    break;
  case Types::UInt16: {
    const uint16_t full = 65535;
    std::memcpy(value, &full, sizeof full);
    break;
  }
  case Types::Float32: {
    const float full = 1.0f;
    std::memcpy(value, &full, sizeof full);
    break;
  }
  case Types::Float64: {
    const double full = 1.0;
    std::memcpy(value, &full, sizeof full);
    break;
  }
  default:
    return;
  }
  channel->fill(rect, value);
}

// Zero in every element type is all bits clear.
void fillZero(DataChannel* channel, const Rect& rect)
{
  if (!channel)
    return;
  const unsigned char zero[8] = {};
  channel->fill(rect, zero);
}

} // namespace

void CopyAllChannels(PixelPlane& destination, const PixelPlane& source, const Rect& rect)
{
  destination.copyFrom(source, source.channels(), rect, PixelPlane::Point(rect.left, rect.top));
}

void SetStepShare(ProgressData* progress, double share)
{
  if (!progress || progress->simpleMode)
    return;
  QMutexLocker lock(&progress->mutex);
  const int done = progress->count.load();
  if (done > 0 && progress->total > 0) {
    progress->stageBase += std::min(1.0, double(done) / double(progress->total)) * progress->stageScale;
    progress->count.store(0);
  }
  progress->stageScale = progress->stageBase + share > 1.0 ? 1.0 - progress->stageBase : share;
}

bool isChannelZero(const DataChannel* channel)
{
  if (!channel || channel->width() <= 0 || channel->height() <= 0)
    return true;
  alignas(8) unsigned char value[8] = {};
  if (!channel->isUniform(value))
    return false;
  switch (channel->type()) {
  case Types::Float64: {
    double v;
    std::memcpy(&v, value, sizeof v);
    return v == 0.0;
  }
  case Types::Float32: {
    float v;
    std::memcpy(&v, value, sizeof v);
    return v == 0.0f;
  }
  case Types::UInt16: {
    uint16_t v;
    std::memcpy(&v, value, sizeof v);
    return v == 0;
  }
  case Types::UInt8:
    return value[0] == 0;
  default:
    return false;
  }
}

void CompositeEffectLayer(const Rect& rect, int mode, bool withAlpha, const PixelPlane& top,
                          const PixelPlane& bottom, float opacity, PixelPlane& destination,
                          ProgressData* progress)
{
  ProgressStage stage(progress);
  const ElementType bottomColour = bottom.colorChannelType();
  const ElementType bottomAlpha = bottom.channelType(Ids::Alpha);
  const ElementType topColour = top.colorChannelType();
  const ElementType topAlpha = top.channelType(Ids::Alpha);
  const DataStorage::CompositingFactory factory = factoryOfMode(mode);
  const ElementType destinationColour = destination.colorChannelType();
  if (!factory(destinationColour, bottomColour, bottomAlpha, topColour, topAlpha))
    return; // the factory has said why

  const bool blendAlpha =
      withAlpha && DataStorage::createDataProcessing_alpha_blend(destinationColour, bottomAlpha, topAlpha);
  // The destination first: when it is the bottom plane, its channels may be
  // replaced by private copies, and the inputs must be read from those.
  struct Pass {
    DataChannel* out;
    const DataChannel* under;
    const DataChannel* over;
  };
  std::vector<Pass> passes;
  const ChannelSet colours = bottom.channels(kColourIds);
  for (int id = colours.first(); id >= 0; id = colours.next(id))
    passes.push_back({destination.writableChannelRef(rect, id), nullptr, nullptr});
  DataChannel* outAlpha = destination.writableChannelRef(rect, Ids::Alpha);
  const DataChannel* underAlpha = bottom.channelRef(rect, Ids::Alpha);
  const DataChannel* overAlpha = top.channelRef(rect, Ids::Alpha);
  {
    int k = 0;
    for (int id = colours.first(); id >= 0; id = colours.next(id), ++k) {
      passes[size_t(k)].under = bottom.channelRef(rect, id);
      passes[size_t(k)].over = top.channelRef(rect, id);
    }
  }

  // Every channel of a strip before the next strip, the alpha last: each
  // colour reads the strip's bottom alpha before it is replaced. The record
  // counts the strips of the whole layer.
  SetStepShare(progress, 1.0);
  RunInTileRowStrips(rect, progress, [&](const Rect& strip) {
    for (const Pass& pass : passes) {
      if (!pass.out)
        continue;
      BaseDataProcessing::ptr_t op = factory(destinationColour, bottomColour, bottomAlpha, topColour, topAlpha);
      op->setParameter(opacity);
      DataStorage::applyProcessing5(op.get(), targetOver(pass.out, strip), at(pass.under), at(underAlpha),
                                    at(pass.over), at(overAlpha));
    }
    if (blendAlpha && outAlpha) {
      BaseDataProcessing::ptr_t alphaOp =
          DataStorage::createDataProcessing_alpha_blend(destinationColour, bottomAlpha, topAlpha);
      alphaOp->setParameter(opacity);
      DataStorage::applyProcessing3(alphaOp.get(), targetOver(outAlpha, strip), at(underAlpha), at(overAlpha));
    }
  });
  if (cancelled(progress))
    return;
  if (!withAlpha)
    fillFull(outAlpha, rect);
}

bool ComposeLayers(HalvaneFields& filter, const Rect& rect, bool showBackground, bool showEffect,
                   const LayerParams& light, const LayerParams& dust, ProgressData* progress)
{
  const bool dustPresent = !isChannelZero(filter.dustPlane.channel(Ids::Alpha));
  ProgressStage stage(progress);
  const double dustShare = dustPresent ? 1.0 : 0.0;
  const double lightShare = showEffect ? 1.0 : 0.0;
  const double total = dustShare + lightShare > 0.0 ? dustShare + lightShare : 1.0;

  // The first layer reads the background from cachePlane itself rather than
  // from a copy of it in resultPlane: the result's own tiles are then
  // overwritten in place instead of being dropped for the copy and allocated
  // again, and where the layer leaves the background as it is, the result
  // shares the background's tiles all the same.
  PixelPlane& result = filter.resultPlane;
  const PixelPlane* bottom = &result;
  if (showBackground) {
    if ((dustPresent || showEffect) && result.channels() == filter.cachePlane.channels() &&
        result.commonType() == filter.cachePlane.commonType())
      bottom = &filter.cachePlane;
    else
      CopyAllChannels(result, filter.cachePlane, rect);
  } else {
    fillZero(result.writableChannelRef(rect, Ids::Alpha), rect);
  }

  const bool withAlpha = filter.sourceHasTransparency || !showBackground;
  if (dustPresent) {
    SetStepShare(progress, dustShare / total);
    CompositeEffectLayer(rect, dust.mode, withAlpha, filter.dustPlane, *bottom, float(dust.opacity), result,
                         progress);
    bottom = &result;
    if (cancelled(progress))
      return false;
  }
  if (showEffect) {
    SetStepShare(progress, lightShare / total);
    CompositeEffectLayer(rect, light.mode, withAlpha, filter.lightPlane, *bottom, float(light.opacity), result,
                         progress);
    if (cancelled(progress))
      return false;
  }
  return true;
}

bool ComposePassThrough(HalvaneFields& filter, const Rect& rect, bool loadUnder, ProgressData* progress,
                        float opacity)
{
  ProgressStage stage(progress);
  PixelPlane& result = filter.resultPlane;

  if (opacity == 1.0f) {
    CopyAllChannels(result, filter.lightPlane, rect);
    return true;
  }
  if (opacity == 0.0f) {
    if (loadUnder)
      CopyAllChannels(result, filter.underPlane, rect);
    else if (result.hasChannel(Ids::Alpha))
      fillZero(result.writableChannelRef(rect, Ids::Alpha), rect);
    return true;
  }

  if (loadUnder) {
    const ChannelSet ids = filter.sourceHasTransparency ? result.channels() : result.channels(kColourIds);
    const ElementType types[3] = {result.commonType(), filter.underPlane.commonType(),
                                  filter.lightPlane.commonType()};
    if (!DataStorage::createDataProcessing_ipol(types[0], types[1], types[2]))
      return true;
    struct Pass {
      DataChannel* out;
      const DataChannel* under;
      const DataChannel* light;
    };
    std::vector<Pass> passes;
    for (int id = ids.first(); id >= 0; id = ids.next(id))
      passes.push_back({result.writableChannelRef(rect, id), filter.underPlane.channelRef(rect, id),
                        filter.lightPlane.channelRef(rect, id)});
    // Every channel of a strip before the next; the record counts strips.
    SetStepShare(progress, 1.0);
    RunInTileRowStrips(rect, progress, [&](const Rect& strip) {
      for (const Pass& pass : passes) {
        BaseDataProcessing::ptr_t op = DataStorage::createDataProcessing_ipol(types[0], types[1], types[2]);
        op->setParameter(opacity);
        DataStorage::applyProcessing3(op.get(), targetOver(pass.out, strip), at(pass.under), at(pass.light));
      }
    });
    if (cancelled(progress))
      return false;
    if (!filter.sourceHasTransparency)
      fillFull(result.writableChannelRef(rect, Ids::Alpha), rect);
    return true;
  }

  SetStepShare(progress, 0.5);
  CopyAllChannels(result, filter.lightPlane, rect);
  if (cancelled(progress))
    return false;
  if (!result.hasChannel(Ids::Alpha))
    return true;
  // The opacity reaches the alpha as an 8-bit level; out-of-range and NaN
  // opacities saturate rather than wrap.
  const float scaled = opacity * 255.0f;
  const uint8_t level = !(scaled > 0.0f) ? 0 : scaled >= 255.0f ? 255 : uint8_t(std::lround(scaled));
  DataChannel levels(result.size(), Types::UInt8);
  levels.fill(rect, &level);
  SetStepShare(progress, 0.5);
  const ElementType alphaType = result.channelType(Ids::Alpha);
  if (!DataStorage::createDataProcessing_mul(alphaType, alphaType, Types::UInt8))
    return true;
  DataChannel* alpha = result.writableChannelRef(rect, Ids::Alpha);
  RunInTileRowStrips(rect, nullptr, [&](const Rect& strip) {
    BaseDataProcessing::ptr_t op = DataStorage::createDataProcessing_mul(alphaType, alphaType, Types::UInt8);
    DataStorage::applyProcessing3(op.get(), targetOver(alpha, strip), at(alpha), at(&levels));
  });
  return true;
}

bool ApplyEffectMask(HalvaneFields& filter, const Rect& rect, bool showBackground, ProgressData* progress)
{
  PixelPlane& result = filter.resultPlane;
  const DataChannel& mask = filter.maskChannel;
  const ElementType alphaType = result.channelType(Ids::Alpha);

  if (!showBackground) {
    if (!DataStorage::createDataProcessing_invert_mul(alphaType, alphaType, mask.type()))
      return true;
    DataChannel* alpha = result.writableChannelRef(rect, Ids::Alpha);
    RunInTileRowStrips(rect, progress, [&](const Rect& strip) {
      BaseDataProcessing::ptr_t op = DataStorage::createDataProcessing_invert_mul(alphaType, alphaType, mask.type());
      op->setParameter(1.0f);
      DataStorage::applyProcessing3(op.get(), targetOver(alpha, strip), at(alpha), at(&mask));
    });
    return !cancelled(progress);
  }

  ProgressStage stage(progress);
  const PixelPlane& cache = filter.cachePlane;
  const ChannelSet colours = result.channels(kColourIds);
  const double share = 1.0 / (colours.count() + (filter.sourceHasTransparency ? 1 : 0));

  const ElementType resultColour = result.colorChannelType(), cacheColour = cache.colorChannelType();
  if (!DataStorage::createDataProcessing_ipol5(resultColour, resultColour, cacheColour, mask.type()))
    return true;
  for (int id = colours.first(); id >= 0; id = colours.next(id)) {
    SetStepShare(progress, share);
    DataChannel* out = result.writableChannelRef(rect, id);
    const DataChannel* resultAlpha = result.channelRef(rect, Ids::Alpha);
    const DataChannel* source = cache.channelRef(rect, id);
    const DataChannel* sourceAlpha = cache.channelRef(rect, Ids::Alpha);
    RunInTileRowStrips(rect, progress, [&](const Rect& strip) {
      BaseDataProcessing::ptr_t op =
          DataStorage::createDataProcessing_ipol5(resultColour, resultColour, cacheColour, mask.type());
      op->setParameter(1.0f);
      DataStorage::applyProcessing6(op.get(), targetOver(out, strip), at(out), at(resultAlpha), at(source),
                                    at(sourceAlpha), at(&mask));
    });
    if (cancelled(progress))
      return false;
  }

  if (filter.sourceHasTransparency) {
    const ElementType sourceAlphaType = cache.channelType(Ids::Alpha);
    if (!DataStorage::createDataProcessing_ipol3(alphaType, alphaType, sourceAlphaType, mask.type()))
      return true;
    SetStepShare(progress, share);
    DataChannel* alpha = result.writableChannelRef(rect, Ids::Alpha);
    const DataChannel* sourceAlpha = cache.channelRef(rect, Ids::Alpha);
    RunInTileRowStrips(rect, progress, [&](const Rect& strip) {
      BaseDataProcessing::ptr_t alphaOp =
          DataStorage::createDataProcessing_ipol3(alphaType, alphaType, sourceAlphaType, mask.type());
      alphaOp->setParameter(1.0f);
      DataStorage::applyProcessing4(alphaOp.get(), targetOver(alpha, strip), at(alpha), at(sourceAlpha), at(&mask));
    });
  }
  return !cancelled(progress);
}

} // namespace Orbel::Document::Filters::ns_Halvane
