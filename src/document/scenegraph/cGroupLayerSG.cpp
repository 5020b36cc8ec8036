#include "document/scenegraph/cGroupLayerSG.h"

#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/combine/WorkingPlaneCache.h"
#include "document/scenegraph/cAnchorBgrSG.h"

namespace Orbel::Document::Detail {

using namespace DataStorage;

namespace {

constexpr ChannelSet kAlphaBit = 0x2000;

ElementType alphaType(const PixelFormat& format)
{
  const int i = format.indexOf(ChannelIds::Alpha);
  return i < 0 ? format.commonType : format.channels[i].type;
}

bool cancelled(const cBaseNodeSG::Cancel* cancel)
{
  return cancel && cancel->load() != 0;
}

void addDrawn(cBaseNodeSG::Rect& covered, const cBaseNodeSG::Rect& drawn)
{
  if (!drawn.isEmpty())
    covered = covered.isEmpty() ? drawn : covered.bounding(drawn);
}

} // namespace

cGroupLayerSG::~cGroupLayerSG()
{
  children.clear();
}

cBaseNodeSG* cGroupLayerSG::FindByLayerId(int id)
{
  if (cBaseNodeSG* self = cBaseNodeSG::FindByLayerId(id))
    return self;
  for (const cBaseNodeSG::ptr_t& child : children)
    if (cBaseNodeSG* found = child->FindByLayerId(id))
      return found;
  return nullptr;
}

void cGroupLayerSG::MarkDirtyChannels(ChannelSet mask, int markKind)
{
  if (markKind != WholeMark) {
    cBaseNodeSG::MarkDirtyChannels(mask, markKind);
    return;
  }
  dirty.reset(CacheChannels(), CacheRect());
  compositeChannels = compositeChannels | mask;
}

void cGroupLayerSG::AcceptLayer()
{
  if (renderedLayer.sameObject(currentLayer) && renderedLayer.alive() == currentLayer.alive())
    return;
  cBaseNodeSG::AcceptLayer();
  for (const cBaseNodeSG::ptr_t& child : children)
    child->AcceptLayer();
}

void cGroupLayerSG::RebindLayer(const DocumentData& document)
{
  cBaseNodeSG::RebindLayer(document);
  for (const cBaseNodeSG::ptr_t& child : children)
    child->RebindLayer(document);
}

void cGroupLayerSG::Prepare(const PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                            cBaseNodeSG* old, int)
{
  SyncEffectNodes(format, size, profile, old);
  if (!old) {
    for (const cBaseNodeSG::ptr_t& child : children)
      child->Prepare(format, size, profile, nullptr, 0);
    PixelFormat fmt = format;
    if (AnyExtraAlphaEffect())
      fmt.append(ChannelIds::Extra, alphaType(format));
    ResetCache(fmt, size, profile);
    contentRect = CacheRect();
    return;
  }

  bool changed = false;
  if (old == this) {
    for (const cBaseNodeSG::ptr_t& child : children)
      child->Prepare(format, size, profile, child.get(), 0);
  } else {
    // A node is matched by layer id and kind; a match at another index
    // means the layers below it changed.
    cGroupLayerSG* previous = dynamic_cast<cGroupLayerSG*>(old);
    const std::size_t oldCount = previous ? previous->children.size() : 0;
    changed = oldCount != children.size();
    for (std::size_t i = 0; i < children.size(); ++i) {
      cBaseNodeSG& child = *children[i];
      std::size_t j = 0;
      while (j < oldCount && previous->children[j]->layerId != child.layerId)
        ++j;
      if (j < oldCount && previous->children[j]->kind == child.kind) {
        child.Prepare(format, size, profile, previous->children[j].get(), int(i) - int(j));
        if (j != i)
          changed = true;
      } else {
        child.Prepare(format, size, profile, nullptr, 0);
      }
    }
    TakeCachesFrom(*old);
  }

  if (CompareLayers(old, changed) != 1 && changed)
    MarkAllDirty();

  const Layer::ptr_t layer = CurrentLayer();
  if (layer && layer->Combiner()) {
    const bool want = AnyExtraAlphaEffect();
    const bool has = cache.levelCount() && cache.level(0).plane.hasChannel(ChannelIds::Extra);
    if (want != has) {
      refreshChannels = CacheChannels();
      if (has)
        cache.removeChannel(ChannelIds::Extra);
      else
        cache.addChannel(ChannelIds::Extra, alphaType(format));
    }
  }
  if (!dirty.isEmpty() || !contentChannels.isEmpty() || !compositeChannels.isEmpty() ||
      !refreshChannels.isEmpty())
    contentRect = CacheRect();
}

int cGroupLayerSG::CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool, bool*)
{
  startChild = -1;
  const Layer::ptr_t layer = CurrentLayer();
  if (layer)
    TakeBlendSettings(*layer);
  ChannelRegions own;
  UpdateMaskCache(own);
  if (children.empty())
    return 0;
  own.merge(dirty);
  dirty = ChannelRegions();

  const bool shown = visibleChain && layer && (layer->Flags() & LayerFlags::Visible);
  const bool passThrough = combiner && combiner->mode == 1;
  for (std::size_t i = 0; i < children.size(); ++i) {
    bool flag = false;
    children[i]->CollectDirty(own, shown, i == 0 && passThrough, &flag);
    if (flag)
      startChild = int(i);
  }
  const int n = CollectDirtyCommon(parentDirty, own, visibleChain);
  // A group that draws effects composites in isolation until the layer's
  // own combiner is taken again.
  if (n > 0 && (!combiner || combiner->mode == 1))
    combiner = make_ptr<LayerCombiner>();
  if (maskEnabled && (!combiner || combiner->mode == 1)) {
    // The mask blends the children's result with the backdrop: a change
    // below the group inside the mask changes the group's result.
    ChannelRegions below(parentDirty);
    below.clip(maskRect);
    own.merge(below);
  }
  if (!own.region(ChannelIds::Mask).isEmpty()) {
    const RectList maskRegion = own.region(ChannelIds::Mask);
    own.addList(kAlphaBit, maskRegion);
  }
  cache.mergeRegions(own);
  parentDirty.merge(own);
  return n;
}

void cGroupLayerSG::ExpandForEffects(int level, const Rect& area, Rect& rect)
{
  if (!visible || children.empty())
    return;
  cBaseNodeSG::ExpandForEffects(level, area, rect);
  for (const cBaseNodeSG::ptr_t& child : children)
    child->ExpandForEffects(level, area, rect);
}

int cGroupLayerSG::StartIndex(int level, const ChannelRegions& pending) const
{
  if (startChild < 0 || std::size_t(startChild) >= children.size())
    return 0;
  return cAnchorBgrSG::StartsHere(*children[std::size_t(startChild)], level, pending) ? startChild : 0;
}

void cGroupLayerSG::Render(Level& target, const ChannelRegions& regions, bool, Rect& covered, const Cancel* cancel,
                           WorkingPlaneCache& store)
{
  const int e = target.index;
  if (!visible || children.empty() || e >= cache.levelCount())
    return;
  Rect drawn;
  if (Isolated()) {
    if (!RenderIsolated(target, regions, cancel, store, drawn))
      return;
  } else if (!RenderPassThrough(target, regions, covered, cancel, store, drawn)) {
    return;
  }
  addDrawn(covered, drawn);
  contentRect = drawn.isEmpty() ? drawn : FromLevel(drawn, e).intersected(CacheRect());
}

bool cGroupLayerSG::RenderIsolated(Level& target, const ChannelRegions& regions, const Cancel* cancel,
                                   WorkingPlaneCache& store, Rect& drawn)
{
  const int e = target.index;
  const Rect maskE = ToLevel(maskRect, e);
  Level& cacheLevel = cache.level(e);
  PixelPlane& o = cacheLevel.plane;
  const Orbel::Detail::PointT<int> origin(0, 0);
  ChannelRegions pending(cacheLevel.dirty);
  pending.intersect(regions);
  const RectList alphaList = pending.region(ChannelIds::Alpha);

  if (!pending.isEmpty()) {
    pending.addList(CacheChannels(), pending.unionRegion());
    pending.setRegion(ChannelIds::Extra, RectList());
    bool keepAlpha = false;
    for (const cEffectNodeSG::ptr_t& node : effectNodes[1])
      if (node->usesExtraAlpha && !node->disabled)
        keepAlpha = true;
    keepAlpha = keepAlpha && o.hasChannel(ChannelIds::Extra);
    if (keepAlpha)
      o.swapChannel(ChannelIds::Alpha, o, ChannelIds::Extra);
    o.fillTargetRegions(pending, nullptr, PixelFormat(pending.dirty, ElementTypes::UInt8));

    RenderInOrder(children, std::size_t(StartIndex(e, pending)), true, cacheLevel, pending, drawn, cancel, store);
    if (cancelled(cancel))
      return false;

    if (!alphaList.isEmpty() && !maskE.isEmpty() && maskEnabled && e < maskCache.levelCount()) {
      SimplePlanePyramid::Level& maskLevel = maskCache.level(e);
      maskLevel.refreshRegions(alphaList, maskLevel.plane.channels());
      const DataChannel* mask = maskLevel.plane.channel(ChannelIds::Mask);
      DataChannel* alpha = o.hasChannel(ChannelIds::Alpha) ? o.writableChannel(ChannelIds::Alpha) : nullptr;
      if (mask && alpha) {
        const BaseDataProcessing::ptr_t mul = createDataProcessing_mul(alpha->type(), alpha->type(), mask->type());
        if (mul) {
          DataChannelTarget t;
          t.channel = alpha;
          t.region = alphaList;
          t.fillOutside = true;
          t.fillValue = 0;
          applyProcessing3(mul.get(), t, {alpha, 0, 0}, {mask, 0, 0});
        }
      }
      if (cancelled(cancel))
        return false;
      drawn = drawn.intersected(maskE);
    }
    if (blendIf && o.hasChannel(ChannelIds::Alpha)) {
      const RectList region = pending.unionChannels(pending.dirty & ChannelSets::ColorChannels);
      blendIf->Apply(o.writableChannel(ChannelIds::Alpha), &region, &o, origin, &target.plane, origin);
      if (cancelled(cancel))
        return false;
    }
    if (keepAlpha) {
      o.swapChannel(ChannelIds::Alpha, o, ChannelIds::Extra);
      if (const DataChannel* kept = o.channel(ChannelIds::Extra))
        o.writableChannel(ChannelIds::Alpha)->copyRegionsFrom(alphaList, *kept, origin);
    }
  } else {
    drawn = ToLevel(contentRect, e);
  }

  RenderEffects(0, 1, target, regions, drawn, cancel, store);
  if (cancelled(cancel))
    return false;
  if (!effectMargin.isEmpty()) {
    pending.subtractList(pending.dirty, effectMargin);
    effectMargin = RectList();
  }
  cacheLevel.dirty.subtractRegions(pending);

  RectList area = regions.unionRegion();
  area.clip(drawn);
  if (!area.isEmpty()) {
    const ChannelSet channels = channelMask & regions.dirty;
    if (combiner->opacityCoeff > 0 && !channels.isEmpty())
      combiner->Combine(&target.plane, &area, &channels, &o, o.channel(ChannelIds::Alpha), &origin, false, &store);
  }
  RenderEffects(2, 2, target, regions, drawn, cancel, store);
  return !cancelled(cancel);
}

bool cGroupLayerSG::RenderPassThrough(Level& target, const ChannelRegions& regions, Rect& covered,
                                      const Cancel* cancel, WorkingPlaneCache& store, Rect& drawn)
{
  const int e = target.index;
  Level& cacheLevel = cache.level(e);
  drawn = covered;
  const bool masked = maskEnabled && e < maskCache.levelCount() &&
                      maskCache.level(e).plane.hasChannel(ChannelIds::Mask);
  if (!masked) {
    const int start = StartIndex(e, regions);
    RenderInOrder(children, std::size_t(start), start > 0, target, regions, drawn, cancel, store);
    if (cancelled(cancel))
      return false;
    cacheLevel.dirty.subtractRegions(regions);
    return true;
  }

  // The children composite onto a copy of the backdrop, which is then
  // blended back by mask times opacity.
  const Rect maskE = ToLevel(maskRect, e);
  PixelPlane& o = cacheLevel.plane;
  const Orbel::Detail::PointT<int> origin(0, 0);
  ChannelRegions pending(cacheLevel.dirty);
  pending.intersect(regions);
  pending.addList(CacheChannels(), pending.unionRegion());
  o.copyDirtyRegionsFrom(pending, target.plane, origin);
  if (cancelled(cancel))
    return false;
  const int start = StartIndex(e, pending);
  RenderInOrder(children, std::size_t(start), start > 0, cacheLevel, pending, drawn, cancel, store);
  if (cancelled(cancel))
    return false;
  if (!drawn.isEmpty())
    drawn = drawn.intersected(maskE);

  SimplePlanePyramid::Level& maskLevel = maskCache.level(e);
  maskLevel.refreshRegions(pending.region(ChannelIds::Alpha), maskLevel.plane.channels());
  const DataChannel* mask = maskLevel.plane.channel(ChannelIds::Mask);
  const float opacity = combiner ? combiner->opacityCoeff : 1.0f;
  DataChannel* targetAlpha =
    target.plane.hasChannel(ChannelIds::Alpha) ? target.plane.writableChannel(ChannelIds::Alpha) : nullptr;
  const DataChannel* cacheAlpha = o.channel(ChannelIds::Alpha);
  RectList area = regions.unionRegion();
  area.clip(drawn);
  if (!area.isEmpty() && targetAlpha && cacheAlpha) {
    const ChannelSet colours = channelMask & regions.dirty & ChannelSets::ColorChannels;
    const ElementType below = target.plane.channelType(0);
    const ElementType above = o.channelType(0);
    const BaseDataProcessing::ptr_t mix = createDataProcessing_ipol5(below, below, above, mask->type());
    if (mix) {
      mix->setParameter(opacity);
      for (ChannelId i = colours.first(); i != -1; i = colours.next(i)) {
        DataChannel* out = target.plane.hasChannel(i) ? target.plane.writableChannel(i) : nullptr;
        const DataChannel* groupColour = o.channel(i);
        if (!out || !groupColour)
          continue;
        DataChannelTarget t;
        t.channel = out;
        t.region = area;
        applyProcessing6(mix.get(), t, {out, 0, 0}, {targetAlpha, 0, 0}, {groupColour, 0, 0}, {cacheAlpha, 0, 0},
                         {mask, 0, 0});
        if (cancelled(cancel))
          return false;
      }
    }
    const BaseDataProcessing::ptr_t mixAlpha =
      createDataProcessing_ipol3(below, below, above, mask->type());
    if (mixAlpha) {
      mixAlpha->setParameter(opacity);
      DataChannelTarget t;
      t.channel = targetAlpha;
      t.region = area;
      applyProcessing4(mixAlpha.get(), t, {targetAlpha, 0, 0}, {cacheAlpha, 0, 0}, {mask, 0, 0});
    }
  }
  if (cancelled(cancel))
    return false;
  cacheLevel.dirty.subtractRegions(pending);
  return true;
}

} // namespace Orbel::Document::Detail
