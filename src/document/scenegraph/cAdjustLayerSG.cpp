#include "document/scenegraph/cAdjustLayerSG.h"

#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include <cstdint>
#include <utility>

namespace Orbel::Document::Detail {

using namespace DataStorage;

namespace {

constexpr ChannelSet kAlphaBit = 0x2000;
constexpr ChannelSet kExtraBit = 0x10000;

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

cAdjustLayerSG::~cAdjustLayerSG()
{
  adjustment.reset();
}

Adjustment::ptr_t cAdjustLayerSG::AdjustmentOf(const Layer::ptr_t& layer)
{
  const AdjustLayer* adjust = dynamic_cast<const AdjustLayer*>(layer.get());
  return adjust ? adjust->GetAdjustment() : Adjustment::ptr_t();
}

void cAdjustLayerSG::Prepare(const PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                             cBaseNodeSG* old, int shift)
{
  if (!old) {
    const Adjustment::ptr_t adj = AdjustmentOf(CurrentLayer());
    PixelFormat fmt = format;
    if (!(adj && adj->ChangesAlpha()))
      fmt.append(ChannelIds::Extra, alphaType(format));
    ResetCache(fmt, size, profile);
    if (fmt.indexOf(ChannelIds::Extra) >= 0) {
      // The opaque alpha the adjusted colours are composited with.
      const std::uint8_t opaque = 255;
      const PixelFormat extra(kExtraBit, ElementTypes::UInt8);
      for (int b = 0; b < cache.levelCount(); ++b) {
        Level& level = cache.level(b);
        level.plane.fill(level.rect(), &opaque, extra);
        level.dirty.clearChannels(kExtraBit);
      }
    }
    return;
  }
  if (old != this)
    TakeCachesFrom(*old);
  const int d = CompareLayers(old, shift != 0);
  if (d == 0) {
    const Adjustment::ptr_t now = AdjustmentOf(CurrentLayer());
    const Adjustment::ptr_t before = AdjustmentOf(old == this ? RenderedLayer() : old->CurrentLayer());
    if (now.get() != before.get() && !(now && before && now->IsSameAs(*before)))
      MarkAllDirty();
  } else if (d == -1 && shift != 0) {
    // What lies below the node has changed.
    MarkAllDirty();
  }
}

void cAdjustLayerSG::TakeCachesFrom(cBaseNodeSG& other)
{
  cBaseNodeSG::TakeCachesFrom(other);
  if (cAdjustLayerSG* previous = dynamic_cast<cAdjustLayerSG*>(&other)) {
    if (previous == this)
      return;
    workCache.swap(previous->workCache);
    std::swap(store, previous->store);
  }
}

int cAdjustLayerSG::CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool, bool*)
{
  const Layer::ptr_t layer = CurrentLayer();
  adjustment = AdjustmentOf(layer);
  if (layer)
    TakeBlendSettings(*layer);
  // Everything that changed below this node in its list changes its result.
  ChannelRegions below(parentDirty);
  UpdateMaskCache(dirty);
  contentRect = CacheRect();
  below.merge(dirty);
  dirty = ChannelRegions();
  if (!below.isEmpty() && adjustment && cache.levelCount()) {
    ChannelSet ch = CacheChannels();
    ElementType ty = cache.level(0).plane.channelType(0);
    ProfilePtr pr = cache.level(0).plane.profile();
    const ChannelSet before = ch;
    adjustment->NegotiateFormat(ch, ty, pr);
    if (adjustment->MixesChannels() || ch != before || below.dirty.contains(ChannelIds::Alpha)) {
      ChannelSet set = cache.level(0).plane.channels(ChannelSets::ColorChannels);
      if (adjustment->ChangesAlpha())
        set = set | kAlphaBit;
      below = ChannelRegions::fromRegion(set, below.unionRegion());
    }
  }
  const int n = CollectDirtyCommon(parentDirty, below, visibleChain);
  contentRect = Rect();
  return n;
}

void cAdjustLayerSG::Render(Level& target, const ChannelRegions& regions, bool, Rect& covered, const Cancel* cancel,
                            WorkingPlaneCache& buffers)
{
  const int b = target.index;
  if (!visible || !adjustment || b >= cache.levelCount())
    return;
  const Rect m = ToLevel(maskRect, b);
  ChannelRegions q(regions);
  if (maskEnabled)
    q.clip(m);
  Level& level = cache.level(b);
  ChannelRegions work(level.dirty);
  work.intersect(q);
  work.setRegion(ChannelIds::Extra, RectList());
  PixelPlane& o = level.plane;
  PixelPlane& t = target.plane;
  const Orbel::Detail::PointT<int> origin(0, 0);
  const bool changesAlpha = adjustment->ChangesAlpha();

  if (!work.isEmpty()) {
    const RectList a = work.region(ChannelIds::Alpha);
    if (!a.isEmpty() && !m.isEmpty() && maskEnabled && b < maskCache.levelCount()) {
      SimplePlanePyramid::Level& maskLevel = maskCache.level(b);
      maskLevel.refreshRegions(a, maskLevel.plane.channels());
      const DataChannel* mask = maskLevel.plane.channel(ChannelIds::Mask);
      const DataChannel* below = t.channel(ChannelIds::Alpha);
      DataChannel* out = o.hasChannel(ChannelIds::Alpha) ? o.writableChannel(ChannelIds::Alpha) : nullptr;
      if (mask && below && out) {
        const BaseDataProcessing::ptr_t mul = createDataProcessing_mul(out->type(), below->type(), mask->type());
        if (mul) {
          DataChannelTarget tt;
          tt.channel = out;
          tt.region = a;
          applyProcessing3(mul.get(), tt, {below, 0, 0}, {mask, 0, 0});
        }
      }
      if (cancelled(cancel))
        return;
      work.setRegion(ChannelIds::Alpha, RectList());
    }
    o.copyDirtyRegionsFrom(work, t, origin);
    if (cancelled(cancel))
      return;
    if (combiner && combiner->mode == 3 && !a.isEmpty() && o.hasChannel(ChannelIds::Alpha)) {
      DissolveAlpha(o, a);
      if (cancelled(cancel))
        return;
    }
    if (blendIf && o.hasChannel(ChannelIds::Alpha)) {
      const RectList region = work.unionChannels(work.dirty & ChannelSets::ColorChannels);
      blendIf->Apply(o.writableChannel(ChannelIds::Alpha), &region, &o, origin, &t, origin);
      if (cancelled(cancel))
        return;
    }
    if (!work.dirty.contains(ChannelIds::Alpha) && !a.isEmpty())
      work.setRegion(ChannelIds::Alpha, a);

    const ChannelSet cacheChannels = CacheChannels();
    ChannelSet ch = cacheChannels;
    ElementType ty = o.channelType(0);
    ProfilePtr pr = o.profile();
    adjustment->NegotiateFormat(ch, ty, pr);
    if (ty == o.channelType(0) && ch == cacheChannels && pr == o.profile()) {
      if (workCache.levelCount())
        workCache.clear();
      adjustment->Apply(o, o, work, b, 0, store);
    } else {
      const QSize size = CacheSize();
      const bool keep = workCache.levelCount() && QSize(workCache.level(0).plane.width(),
                                                        workCache.level(0).plane.height()) == size &&
                        workCache.level(0).plane.channelType(0) == ty &&
                        workCache.level(0).plane.channels(ChannelSets::All) == ch;
      if (keep) {
        if (workCache.level(0).plane.profile() != pr)
          workCache.setProfile(pr);
      } else {
        workCache = PlanePyramid(ch, ty, size, pr, MinimumSide);
      }
      if (b >= workCache.levelCount())
        return;
      PixelPlane& w = workCache.level(b).plane;
      if (cacheChannels == ch) {
        w.copyDirtyRegionsFrom(work, o, origin);
        if (cancelled(cancel))
          return;
        adjustment->Apply(w, w, work, b, 0, store);
        if (cancelled(cancel))
          return;
        o.copyDirtyRegionsFrom(work, w, origin);
      } else {
        const RectList u = work.unionRegion();
        w.convertRegionsFrom(o, u, origin);
        if (cancelled(cancel))
          return;
        adjustment->Apply(w, w, ChannelRegions::fromRegion(w.channels(ChannelSets::All), u), b, 0, store);
        if (cancelled(cancel))
          return;
        work.addList(cacheChannels, u);
        o.convertRegionsFrom(w, u, origin);
      }
    }
    if (cancelled(cancel))
      return;
    level.dirty.subtractRegions(work);
  }

  // An adjustment changes pixels only where something lies below it.
  RectList p = q.unionRegion();
  p.clip(covered);
  if (p.isEmpty() || !combiner)
    return;
  ChannelSet chan = channelMask & regions.dirty;
  if (!changesAlpha)
    chan = chan & ~kAlphaBit;
  if (!(combiner->opacityCoeff > 0) || chan.isEmpty() || (!changesAlpha && !o.hasChannel(ChannelIds::Extra)))
    return;
  const DataChannel* topAlpha =
    changesAlpha || (!m.isEmpty() && maskEnabled) ? o.channel(ChannelIds::Alpha) : o.channel(ChannelIds::Extra);
  if (!changesAlpha) {
    // The combiner sees an opaque base and mixes only colours.
    t.swapChannel(ChannelIds::Alpha, o, ChannelIds::Extra);
  }
  combiner->Combine(&t, &p, &chan, &o, topAlpha, &origin, false, &buffers);
  if (!changesAlpha)
    t.swapChannel(ChannelIds::Alpha, o, ChannelIds::Extra);
}

} // namespace Orbel::Document::Detail
