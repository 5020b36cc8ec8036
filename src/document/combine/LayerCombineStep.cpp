// The entry points of layer compositing where no layer combiner object is at
// hand (a shapes layer drawing its shapes), and the alpha step under the
// name the scene graph uses.

#include "document/combine/LayerCombiner.h"
#include "document/combine/WorkingPlaneCache.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Orbel::Document {

using namespace DataStorage;

void LayerCombiner::CombineAlpha(PixelPlane* dst, const RectList* region, const ChannelSet* channels,
                                 const DataChannel* baseAlpha, const DataChannelSource* blendAlpha, float opacity)
{
  CombineAlphaChannel(dst, region, channels, baseAlpha, *blendAlpha, opacity);
}

void CombineByMode(PixelPlane* dst, const RectList* region, const ChannelSet* channels, const PixelPlane* base,
                   const DataChannel* baseAlpha, const PixelPlane* blend, float opacity, const DataChannel* blendAlpha,
                   DataChannel* dissolveAlpha, const Orbel::Detail::PointT<int>* blendOffset,
                   const Orbel::Detail::PointT<int>* blendAlphaOffset, int mode, bool keepAlpha,
                   WorkingPlaneCache* planeCache, int dissolveSeed)
{
  const CombinerFunction fn = LayerCombiner::ModeFunction(mode);
  if (!fn)
    return;
  const ChannelSet mask = keepAlpha ? *channels : channels->without(ChannelIds::Alpha);
  if (mode == 3) {
    // Dissolve scatters the blend's alpha first: every pixel full or 0.
    if (!dissolveAlpha)
      return;
    BaseDataProcessing::ptr_t op = createDataProcessing_alpha_dissolve(dissolveAlpha->type(), blendAlpha->type(),
                                                                       dissolveSeed);
    if (!op)
      return;
    op->setParameter(opacity);
    DataChannelTarget target;
    target.channel = dissolveAlpha;
    target.region = *region;
    target.fillOutside = true;
    target.fillValue = 0;
    applyProcessing2(op.get(), target, {blendAlpha, 0, 0});
    blendAlpha = dissolveAlpha;
  }
  fn(dst, region, &mask, base, baseAlpha, blend, opacity, blendAlpha, blendOffset, blendAlphaOffset, planeCache);
}

void CombineWithAlpha(PixelPlane* dst, const RectList* region, ChannelSet channels, const PixelPlane* blend,
                      const DataChannel* blendAlpha, const Orbel::Detail::PointT<int>* blendOffset, float opacity,
                      const Orbel::Detail::PointT<int>* blendAlphaOffset, int mode, bool keepAlpha,
                      WorkingPlaneCache* planeCache, int dissolveSeed)
{
  WorkingPlaneCache ownCache;
  WorkingPlaneCache& cache = planeCache ? *planeCache : ownCache;

  const ChannelSet present = dst->channels(0x7ffffffe);
  const DataChannel* baseAlpha = nullptr;
  if (present.contains(ChannelIds::Alpha) && present.without(ChannelIds::Alpha) != 0) {
    baseAlpha = dst->channel(ChannelIds::Alpha);
  } else {
    // No alpha of its own (or nothing but alpha): the base counts as opaque
    // over the tiles the region touches.
    const ElementType type = dst->channelType(0);
    if (type != -1 && type != -2 && type != -3)
      return;
    using Rect = Orbel::Detail::RectT<int>;
    const Rect bounds = region->bounds();
    // Rounded up in 64 bits: a right or bottom near the int limit must not
    // wrap; the result is cut to the plane anyway.
    const auto up = [](int v) { return int(std::min<qint64>((qint64(v) + 63) & ~qint64(63), INT_MAX)); };
    Rect fill(bounds.left & ~63, bounds.top & ~63, up(bounds.right), up(bounds.bottom));
    if (!fill.isEmpty())
      fill = fill.intersected(Rect(0, 0, dst->width(), dst->height()));
    PixelPlane* work = GetWorkingPlane(cache, QStringLiteral("CmbFn_Alpha"), type, dst->size(),
                                       ChannelSets::Alpha, true);
    DataChannel* alpha = work->writableChannel(ChannelIds::Alpha);
    const std::uint8_t full8 = 255;
    const std::uint16_t full16 = 65535;
    const float fullF = 1.0f;
    const void* full = type == -1 ? static_cast<const void*>(&full8)
                                  : type == -2 ? static_cast<const void*>(&full16) : static_cast<const void*>(&fullF);
    if (!fill.isEmpty())
      alpha->fill(fill, full);
    baseAlpha = alpha;
  }

  DataChannel* dissolveAlpha = nullptr;
  if (mode == 3) {
    PixelPlane* work = GetWorkingPlane(cache, QStringLiteral("CmbFn_dissAlpha"), blendAlpha->type(),
                                       QSize(blendAlpha->width(), blendAlpha->height()), ChannelSets::Alpha, true);
    dissolveAlpha = work->writableChannel(ChannelIds::Alpha);
  }
  CombineByMode(dst, region, &channels, dst, baseAlpha, blend, opacity, blendAlpha, dissolveAlpha, blendOffset,
                blendAlphaOffset, mode, keepAlpha, &cache, dissolveSeed);
}

} // namespace Orbel::Document
