#include "document/scenegraph/cBaseRasterLayerSG.h"

#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/combine/WorkingPlaneCache.h"

namespace Orbel::Document::Detail {

using namespace DataStorage;

namespace {

ElementType alphaType(const PixelFormat& format)
{
  const int i = format.indexOf(ChannelIds::Alpha);
  return i < 0 ? format.commonType : format.channels[i].type;
}

bool cancelled(const cBaseNodeSG::Cancel* cancel)
{
  return cancel && cancel->load() != 0;
}

} // namespace

void cBaseRasterLayerSG::Prepare(const PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                                 cBaseNodeSG* old, int)
{
  SyncEffectNodes(format, size, profile, old);
  if (!old) {
    PixelFormat withExtra = format;
    if (AnyExtraAlphaEffect())
      withExtra.append(ChannelIds::Extra, alphaType(format));
    ResetCache(withExtra, size, profile);
    return;
  }
  if (old != this)
    TakeCachesFrom(*old);
  ComparePixels(old);
  const Layer::ptr_t layer = CurrentLayer();
  if (layer && layer->Combiner()) {
    const bool need = AnyExtraAlphaEffect();
    const bool has = cache.levelCount() && cache.level(0).plane.hasChannel(ChannelIds::Extra);
    if (need != has) {
      refreshChannels = CacheChannels();
      if (has)
        cache.removeChannel(ChannelIds::Extra);
      else
        cache.addChannel(ChannelIds::Extra, alphaType(format));
    }
  }
}

void cBaseRasterLayerSG::ComparePixels(cBaseNodeSG* old)
{
  if (CompareLayers(old, false) != 0)
    return;
  const Layer::ptr_t layer = CurrentLayer();
  const Layer::ptr_t previous = old == this ? RenderedLayer() : old->CurrentLayer();
  if (!layer || !previous)
    return;
  const PixelPlane& now = layer->Plane();
  const PixelPlane& before = previous->Plane();
  if (&now == &before)
    return;
  const QPoint at = layer->Position();
  const ChannelSet present = now.channels(ChannelSets::All);
  for (ChannelId id = present.first(); id != -1; id = present.next(id)) {
    const DataChannel* a = now.channel(id);
    const DataChannel* b = before.channel(id);
    RectList tiles;
    if (b)
      a->collectDifferences(*b, tiles);
    else
      tiles.reset(Rect(0, 0, a->width(), a->height()));
    tiles.translate(at.x(), at.y());
    tiles.clip(CacheRect());
    dirty.addChannelList(id, tiles);
  }
}

int cBaseRasterLayerSG::CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool, bool*)
{
  const Layer::ptr_t layer = CurrentLayer();
  if (layer)
    TakeBlendSettings(*layer);
  ChannelRegions own;
  UpdateMaskCache(own);
  UpdateContentCache(layer ? layer->Plane() : Layer::EmptyPlane(), own);
  return CollectDirtyCommon(parentDirty, own, visibleChain);
}

void cBaseRasterLayerSG::Render(Level& target, const ChannelRegions& regions, bool, Rect& covered,
                                const Cancel* cancel, WorkingPlaneCache& store)
{
  RenderNode(target, regions, covered, cancel, store, nullptr);
}

bool cBaseRasterLayerSG::RenderLeavingCombine(Level& target, const ChannelRegions& regions, bool, Rect& covered,
                                              const Cancel* cancel, WorkingPlaneCache& store,
                                              std::vector<CombineStep>& steps)
{
  if (blendIf)
    return false;
  for (const std::vector<cEffectNodeSG::ptr_t>& group : effectNodes)
    if (!group.empty())
      return false;
  RenderNode(target, regions, covered, cancel, store, &steps);
  return true;
}

void cBaseRasterLayerSG::RenderNode(Level& target, const ChannelRegions& regions, Rect& covered,
                                    const Cancel* cancel, WorkingPlaneCache& store, std::vector<CombineStep>* steps)
{
  const int b = target.index;
  if (!visible || !contentCache.levelCount() || b >= cache.levelCount() || b >= contentCache.levelCount())
    return;
  const Rect m = ToLevel(maskRect, b);
  ChannelRegions work(cache.level(b).dirty);
  work.intersect(regions);
  SimplePlanePyramid::Level& content = contentCache.level(b);
  content.refreshDirty(work);
  const PixelPlane& s = content.plane;
  Rect bounds = ToLevel(contentRect, b);
  const RectList a = work.region(ChannelIds::Alpha);
  PixelPlane& o = cache.level(b).plane;
  const Orbel::Detail::PointT<int> origin(0, 0);

  if (!work.isEmpty()) {
    work.setRegion(ChannelIds::Extra, RectList());
    bool extra = false;
    for (const cEffectNodeSG::ptr_t& node : effectNodes[1])
      if (node->usesExtraAlpha && !node->disabled) {
        extra = true;
        o.swapChannel(ChannelIds::Alpha, o, ChannelIds::Extra);
        break;
      }
    if (!a.isEmpty() && !m.isEmpty() && maskEnabled && b < maskCache.levelCount()) {
      work.setRegion(ChannelIds::Alpha, RectList());
      SimplePlanePyramid::Level& maskLevel = maskCache.level(b);
      maskLevel.refreshRegions(a, maskLevel.plane.channels());
      const DataChannel* alpha = s.channel(ChannelIds::Alpha);
      const DataChannel* mask = maskLevel.plane.channel(ChannelIds::Mask);
      DataChannel* out = o.hasChannel(ChannelIds::Alpha) ? o.writableChannel(ChannelIds::Alpha) : nullptr;
      if (alpha && mask && out) {
        const BaseDataProcessing::ptr_t mul = createDataProcessing_mul(out->type(), alpha->type(), mask->type());
        if (mul) {
          DataChannelTarget t;
          t.channel = out;
          t.region = a;
          applyProcessing3(mul.get(), t, {alpha, 0, 0}, {mask, 0, 0});
        }
      }
      if (cancelled(cancel))
        return;
      bounds = bounds.intersected(m);
    }
    o.copyDirtyRegionsFrom(work, s, origin);
    if (cancelled(cancel))
      return;
    if (combiner && combiner->mode == 3 && !a.isEmpty() && o.hasChannel(ChannelIds::Alpha)) {
      DissolveAlpha(o, a);
      if (cancelled(cancel))
        return;
    }
    if (blendIf && o.hasChannel(ChannelIds::Alpha)) {
      const RectList region = work.unionChannels(work.dirty & ChannelSets::ColorChannels);
      blendIf->Apply(o.writableChannel(ChannelIds::Alpha), &region, &o, origin, &target.plane, origin);
      if (cancelled(cancel))
        return;
    }
    if (extra) {
      o.swapChannel(ChannelIds::Alpha, o, ChannelIds::Extra);
      if (const DataChannel* kept = o.channel(ChannelIds::Extra))
        o.writableChannel(ChannelIds::Alpha)->copyRegionsFrom(a, *kept, origin);
    }
  }

  RenderEffects(0, 1, target, regions, bounds, cancel, store);
  if (cancelled(cancel))
    return;
  if (!work.dirty.contains(ChannelIds::Alpha))
    work.setRegion(ChannelIds::Alpha, a);
  if (!effectMargin.isEmpty()) {
    work.subtractList(work.dirty, effectMargin);
    effectMargin = RectList();
  }
  cache.level(b).dirty.subtractRegions(work);

  RectList u = regions.unionRegion();
  u.clip(bounds);
  if (!u.isEmpty() && combiner) {
    const ChannelSet ch = channelMask & regions.dirty;
    if (combiner->opacityCoeff > 0 && !ch.isEmpty()) {
      if (!steps) {
        combiner->Combine(&target.plane, &u, &ch, &o, o.channel(ChannelIds::Alpha), &origin, false, &store);
      } else {
        CombineStep step;
        if (combiner->MakeStep(&target.plane, u, ch, &o, o.channel(ChannelIds::Alpha), origin, false, step))
          steps->push_back(std::move(step));
      }
    }
  }
  RenderEffects(2, 2, target, regions, bounds, cancel, store);
  if (cancelled(cancel))
    return;
  if (!bounds.isEmpty())
    covered = covered.isEmpty() ? bounds : covered.bounding(bounds);
}

} // namespace Orbel::Document::Detail
