#include "document/scenegraph/cBaseNodeSG.h"

#include "document/snapshot/DocumentData.h"
#include "document/combine/WorkingPlaneCache.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "planeconv/PlaneConversion.h"

#include <utility>

namespace Orbel::Document::Detail {

using namespace DataStorage;

namespace {

constexpr ChannelSet kCacheIds = 0xfffe; // ids 1 to 15
constexpr ChannelSet kMaskBit = 0x4000;
constexpr ChannelSet kAlphaBit = 0x2000;
constexpr quint32 kEffectsOffFlag = 0x4;

// An effect entry as the graph sees it. This system renders no layer
// effect: an entry reaches nothing, draws nothing and has no renderer, but
// the entries are still followed, matched and counted, so a layer's list
// of effects decides what its node caches as it does for any other change.
int effectGroup(const LayerEffect& e)
{
  return e.Kind();
}
bool effectHidden(const LayerEffect& e)
{
  return !e.enabled;
}
bool effectUsesExtraAlpha(const LayerEffect&)
{
  return false;
}
void expandByEffect(const LayerEffect&, ChannelRegions&, const cBaseNodeSG::Rect&, ChannelSet) {}
cBaseNodeSG::Rect effectReach(const LayerEffect&, const cBaseNodeSG::Rect&, double)
{
  return cBaseNodeSG::Rect();
}
void drawEffect(const LayerEffect&, const ChannelRegions&, ChannelId, PlanePyramid::Level&, cBaseNodeSG::Rect&) {}
cEffectRendererSG::ptr_t effectRenderer(const LayerEffect&)
{
  return cEffectRendererSG::ptr_t();
}

// The entries of one group, in list order.
std::vector<LayerEffect*> groupEntries(const Layer* layer, int group)
{
  std::vector<LayerEffect*> out;
  if (layer)
    for (const LayerEffect::ptr_t& e : layer->Effects())
      if (e && effectGroup(*e) == group)
        out.push_back(e.get());
  return out;
}

bool sameEntry(const LayerEffect* a, const LayerEffect* b)
{
  return a == b || (a && b && a->Equals(*b));
}

RectList listOf(const cBaseNodeSG::Rect& r)
{
  RectList list;
  list.reset(r);
  return list;
}

// a minus b as a list.
RectList minus(const cBaseNodeSG::Rect& a, const cBaseNodeSG::Rect& b)
{
  RectList list = listOf(a);
  list.subtract(b);
  return list;
}

} // namespace

cEffectRendererSG::~cEffectRendererSG() = default;

cBaseNodeSG::cBaseNodeSG(int kind) : kind(kind) {}

cBaseNodeSG::~cBaseNodeSG() = default;

cBaseNodeSG* cBaseNodeSG::FindByLayerId(int id)
{
  return layerId == id && currentLayer.alive() ? this : nullptr;
}

bool cBaseNodeSG::InvalidateRect(ChannelSet channels, const Rect& rect)
{
  return dirty.add(channels, rect);
}

void cBaseNodeSG::InvalidateRegion(ChannelSet channels, const RectList& region)
{
  dirty.addList(channels, region);
}

void cBaseNodeSG::MarkDirtyChannels(ChannelSet mask, int markKind)
{
  if (markKind == ContentMark)
    contentChannels = contentChannels | mask;
  else if (markKind == CompositeMark)
    compositeChannels = compositeChannels | mask;
  else
    refreshChannels = refreshChannels | mask;
}

void cBaseNodeSG::AcceptLayer()
{
  if (!renderedLayer.sameObject(currentLayer) || renderedLayer.alive() != currentLayer.alive())
    renderedLayer = currentLayer;
}

void cBaseNodeSG::RebindLayer(const DocumentData& document)
{
  renderedLayer = currentLayer;
  const Layer::ptr_t& layer = document.FindLayer(layerId);
  currentLayer = layer ? WeakPtr<Layer>(layer.get()) : WeakPtr<Layer>();
}

ChannelSet cBaseNodeSG::CacheChannels() const
{
  return cache.levelCount() ? cache.level(0).plane.channels(kCacheIds) : ChannelSet();
}

QSize cBaseNodeSG::CacheSize() const
{
  return cache.levelCount() ? cache.level(0).plane.size() : QSize(0, 0);
}

cBaseNodeSG::Rect cBaseNodeSG::CacheRect() const
{
  const QSize s = CacheSize();
  return Rect(0, 0, s.width(), s.height());
}

const DataChannel* cBaseNodeSG::LayerMask(const Layer* layer)
{
  return layer ? layer->Mask().get() : nullptr;
}

bool cBaseNodeSG::IsIdentity(const LayerCombinerFilter* filter)
{
  return !filter || (filter->ThisLayer.isIdentity() && filter->UnderlyingLayer.isIdentity());
}

cBaseNodeSG::Rect cBaseNodeSG::ToLevel(const Rect& r, int level)
{
  if (level <= 0)
    return r;
  // 64-bit so that rounding up near INT_MAX cannot overflow.
  const long long s = 1ll << level;
  const auto down = [&](int v) { return int(v >= 0 ? v / s : -((-(long long)v + s - 1) / s)); };
  const auto up = [&](int v) { return int(v >= 0 ? ((long long)v + s - 1) / s : -((-(long long)v) / s)); };
  return Rect(down(r.left), down(r.top), up(r.right), up(r.bottom));
}

cBaseNodeSG::Rect cBaseNodeSG::FromLevel(const Rect& r, int level)
{
  if (level <= 0)
    return r;
  const auto scale = [&](int v) {
    const long long x = (long long)v * (1ll << level); // a shift of a negative value is undefined
    return int(x > INT_MAX ? INT_MAX : x < INT_MIN ? INT_MIN : x);
  };
  return Rect(scale(r.left), scale(r.top), scale(r.right), scale(r.bottom));
}

void cBaseNodeSG::ResetCache(const PixelFormat& format, const QSize& size, const ProfilePtr& profile)
{
  AcceptLayer();
  PlanePyramid fresh(format, size, profile, MinimumSide);
  cache.swap(fresh);
  ChannelSet channels = CacheChannels();
  const Layer::ptr_t layer = CurrentLayer();
  if (LayerMask(layer.get()))
    channels = channels | kMaskBit;
  dirty.reset(channels, CacheRect());
  refreshChannels = compositeChannels = contentChannels = ChannelSet();
}

void cBaseNodeSG::MarkAllDirty()
{
  const ChannelSet channels = CacheChannels();
  if (dirty.dirty & kMaskBit)
    dirty.add(channels, CacheRect());
  else
    dirty.reset(channels, CacheRect());
}

int cBaseNodeSG::CompareLayers(cBaseNodeSG* old, bool childrenChanged)
{
  const Layer::ptr_t a = CurrentLayer();
  if (!old || !old->renderedLayer.alive() || !old->currentLayer.alive()) {
    if (childrenChanged && !LayerMask(a.get()))
      return -1;
    ChannelSet channels = CacheChannels();
    if (LayerMask(a.get()))
      channels = channels | kMaskBit;
    dirty.reset(channels, CacheRect());
    refreshChannels = compositeChannels = contentChannels = ChannelSet();
    return 1;
  }
  const Layer::ptr_t b = old == this ? RenderedLayer() : old->CurrentLayer();
  if (!a || !b || a == b)
    return -1;

  // The mask.
  int result = 1;
  const DataChannel* maskA = LayerMask(a.get());
  const DataChannel* maskB = LayerMask(b.get());
  const bool sameOffset = a->MaskOffset() == b->MaskOffset();
  if (maskA == maskB && sameOffset) {
    result = -1;
  } else if (maskA && maskB && sameOffset) {
    RectList tiles;
    maskA->collectDifferences(*maskB, tiles);
    if (tiles.isEmpty()) {
      result = -1;
    } else {
      tiles.translate(a->MaskOffset().x(), a->MaskOffset().y());
      tiles.clip(CacheRect());
      dirty.addChannelList(ChannelIds::Mask, tiles);
    }
  } else if (!CacheRect().isEmpty()) {
    dirty.add(kMaskBit, CacheRect());
  }
  if (childrenChanged)
    return result;

  if (a->Position() != b->Position()) {
    MarkAllDirty();
    return 0;
  }

  const ChannelSet channels = CacheChannels();
  const LayerCombiner* ca = a->Combiner().get();
  const LayerCombiner* cb = b->Combiner().get();
  const LayerCombinerFilter* fa = IsIdentity(a->CombinerFilter().get()) ? nullptr : a->CombinerFilter().get();
  const LayerCombinerFilter* fb = IsIdentity(b->CombinerFilter().get()) ? nullptr : b->CombinerFilter().get();
  if (!(ca == cb || (ca && cb && *ca == *cb))) {
    int markKind = CompositeMark;
    if (ca && cb) {
      if ((ca->mode == 1) != (cb->mode == 1))
        markKind = -4;
      else if ((ca->mode == 3) != (cb->mode == 3))
        markKind = ContentMark;
    }
    MarkDirtyChannels(channels, markKind);
  } else if (!(fa == fb || (fa && fb && *fa == *fb))) {
    MarkDirtyChannels(channels, ContentMark);
  } else if (a->ChannelMask() != b->ChannelMask()) {
    const ChannelSet x = a->ChannelMask().bits() ^ b->ChannelMask().bits();
    if (x & kMaskBit)
      contentChannels = contentChannels | x;
    else
      compositeChannels = compositeChannels | x;
  }

  // Effects.
  const std::vector<LayerEffect::ptr_t>& ea = a->Effects();
  const std::vector<LayerEffect::ptr_t>& eb = b->Effects();
  bool effectsDiffer = ea.size() != eb.size() || (a->Flags() & kEffectsOffFlag) != (b->Flags() & kEffectsOffFlag);
  for (std::size_t i = 0; !effectsDiffer && i < ea.size(); ++i) {
    const LayerEffect* x = ea[i].get();
    const LayerEffect* y = eb[i].get();
    if (x != y && (!x || !y || effectHidden(*x) != effectHidden(*y) || !x->Equals(*y)))
      effectsDiffer = true;
  }
  if (effectsDiffer)
    refreshChannels = channels;
  return 0;
}

std::vector<cEffectNodeSG::ptr_t> cBaseNodeSG::BuildEffectNodes(const Layer& layer, int group)
{
  std::vector<cEffectNodeSG::ptr_t> nodes;
  int rank = 0;
  for (const LayerEffect* e : groupEntries(&layer, group)) {
    cEffectNodeSG::ptr_t node(new cEffectNodeSG);
    node->key = rank++;
    node->disabled = effectHidden(*e);
    node->usesExtraAlpha = group == 1 && effectUsesExtraAlpha(*e);
    nodes.push_back(node);
  }
  return nodes;
}

void cBaseNodeSG::SyncEffectNodes(const PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                                  cBaseNodeSG* old)
{
  const Layer::ptr_t a = CurrentLayer();
  bool changed = false;
  const auto newCache = [&](cEffectNodeSG& node) {
    if (size.isEmpty())
      node.cache.setProfile(profile);
    else
      node.cache.build(size, format, profile, MinimumSide);
  };
  if (old) {
    const Layer::ptr_t b = old == this ? RenderedLayer() : old->CurrentLayer();
    if (a == b) {
      if (old != this)
        for (int g = 0; g < 3; ++g)
          effectNodes[g].swap(old->effectNodes[g]);
    } else {
      for (int g = 0; g < 3; ++g) {
        const std::vector<LayerEffect*> ga = groupEntries(a.get(), g);
        const std::vector<LayerEffect*> gb = groupEntries(b.get(), g);
        bool same = ga.size() == gb.size();
        bool hiddenChanged = false;
        for (std::size_t i = 0; same && i < ga.size(); ++i) {
          same = sameEntry(ga[i], gb[i]);
          hiddenChanged |= same && effectHidden(*ga[i]) != effectHidden(*gb[i]);
        }
        if (same) {
          if (old != this)
            effectNodes[g].swap(old->effectNodes[g]);
          changed |= hiddenChanged;
          continue;
        }
        std::vector<cEffectNodeSG::ptr_t> list = a ? BuildEffectNodes(*a, g) : std::vector<cEffectNodeSG::ptr_t>();
        std::vector<cEffectNodeSG::ptr_t>& previous = old->effectNodes[g];
        changed |= list.size() != previous.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
          cEffectNodeSG& node = *list[i];
          std::size_t j = 0;
          while (j < previous.size() && previous[j]->key != node.key)
            ++j;
          if (j < previous.size()) {
            cEffectNodeSG& from = *previous[j];
            node.cache.swap(from.cache);
            std::swap(node.disabled, from.disabled);
            std::swap(node.usesExtraAlpha, from.usesExtraAlpha);
            node.effect.swap(from.effect);
            node.renderer.swap(from.renderer);
            changed |= j != i;
          } else {
            newCache(node);
            changed = true;
          }
        }
        effectNodes[g].swap(list);
      }
    }
  } else {
    for (int g = 0; g < 3; ++g) {
      std::vector<cEffectNodeSG::ptr_t> list = a ? BuildEffectNodes(*a, g) : std::vector<cEffectNodeSG::ptr_t>();
      changed |= !effectNodes[g].empty() || !list.empty();
      for (const cEffectNodeSG::ptr_t& node : list)
        newCache(*node);
      effectNodes[g].swap(list);
    }
  }
  if (changed)
    refreshChannels = format.channelSet();
}

bool cBaseNodeSG::AnyExtraAlphaEffect() const
{
  for (const cEffectNodeSG::ptr_t& node : effectNodes[1])
    if (node->usesExtraAlpha)
      return true;
  return false;
}

void cBaseNodeSG::TakeBlendSettings(const Layer& layer)
{
  combiner = layer.Combiner();
  blendIf = IsIdentity(layer.CombinerFilter().get()) ? LayerCombinerFilter::ptr_t() : layer.CombinerFilter();
  channelMask = layer.ChannelMask().bits() & ~kMaskBit.bits();
  maskEnabled = (layer.ChannelMask() & kMaskBit) != 0;
}

template<class Pyramid>
int cBaseNodeSG::EnsurePyramid(Pyramid& pyramid, const PixelFormat& format, const QSize& size,
                               const ProfilePtr& profile)
{
  const bool hasLevel = pyramid.levelCount() > 0;
  const QSize current = hasLevel ? pyramid.level(0).plane.size() : QSize(0, 0);
  const PixelFormat currentFormat = hasLevel ? pyramid.level(0).plane.pixelFormat() : PixelFormat();
  if ((!hasLevel && size != QSize(0, 0)) || current != size || !(currentFormat == format)) {
    pyramid.build(size, format, profile, MinimumSide);
    return 1;
  }
  if (hasLevel && pyramid.level(0).plane.profile().get() != profile.get()) {
    pyramid.setProfile(profile);
    return -1;
  }
  return 0;
}

template int cBaseNodeSG::EnsurePyramid(PlanePyramid&, const PixelFormat&, const QSize&, const ProfilePtr&);
template int cBaseNodeSG::EnsurePyramid(SimplePlanePyramid&, const PixelFormat&, const QSize&, const ProfilePtr&);

void cBaseNodeSG::TakeCachesFrom(cBaseNodeSG& other)
{
  if (&other == this)
    return;
  cache.swap(other.cache);
  effectMargin.swap(other.effectMargin);
  dirty.swap(other.dirty);
  std::swap(refreshChannels, other.refreshChannels);
  std::swap(compositeChannels, other.compositeChannels);
  std::swap(contentChannels, other.contentChannels);
  std::swap(visible, other.visible);
  std::swap(effectsHidden, other.effectsHidden);
  maskCache.swap(other.maskCache);
  std::swap(maskRect, other.maskRect);
  contentCache.swap(other.contentCache);
  std::swap(contentRect, other.contentRect);
}

void cBaseNodeSG::UpdateMaskCache(ChannelRegions& changed)
{
  if (!(dirty.dirty & kMaskBit))
    return;
  const Layer::ptr_t layer = CurrentLayer();
  const DataChannel* mask = LayerMask(layer.get());
  if (!mask) {
    dirty.clearChannels(kMaskBit);
    if (maskCache.levelCount()) {
      changed.add(kAlphaBit, CacheRect());
      maskCache.clear();
      maskRect = Rect();
    }
    return;
  }
  if (EnsurePyramid(maskCache, PixelFormat(ChannelSet(kMaskBit), mask->type()), CacheSize(), ProfilePtr()) == 1)
    maskRect = Rect();
  if (!maskCache.levelCount()) {
    dirty.clearChannels(kMaskBit);
    return;
  }
  PixelPlane& level0 = maskCache.level(0).plane;
  const QPoint offset = layer->MaskOffset();
  const Rect old = maskRect;
  const Rect fresh = layer->GetDataBounds().translated(offset.x(), offset.y());
  if (!fresh.isEmpty())
    maskRect = fresh.intersected(Rect(0, 0, level0.width(), level0.height()));
  if (maskRect.isEmpty())
    maskRect = Rect(0, 0, 1, 1);

  const int maskIndex = ChannelRegions::regionIndex(ChannelIds::Mask);
  RectList changedList = dirty.regions[std::size_t(maskIndex)];
  if (!old.isEmpty()) {
    const RectList gone = minus(old, fresh);
    if (!gone.isEmpty()) {
      changedList.merge(gone);
      level0.fillRegions(gone, nullptr, PixelFormat(ChannelSet(kMaskBit), ElementTypes::UInt8));
      dirty.subtractList(ChannelIds::Mask, gone);
    }
  }
  if (!changedList.isEmpty())
    changed.addList(kAlphaBit, changedList);
  if (!dirty.isEmpty()) {
    RectList& region = dirty.regions[std::size_t(maskIndex)];
    region.clip(maskRect);
    if (region.isEmpty())
      dirty.clearChannels(kMaskBit);
  }
  RectList& region = dirty.regions[std::size_t(maskIndex)];
  if (!fresh.isEmpty() && !region.isEmpty()) {
    if (offset.x() % 64 == 0 && offset.y() % 64 == 0)
      region.coarsen(64, false);
    level0.copyChannelRegionsFrom(region, *mask, ChannelIds::Mask, Orbel::Detail::PointT<int>(offset.x(), offset.y()));
  }
  dirty.clearChannels(kMaskBit);
  maskCache.addRegions(changedList, level0.channels());
}

void cBaseNodeSG::UpdateContentCache(const PixelPlane& source, ChannelRegions& changed)
{
  if (dirty.isEmpty())
    return;
  if (source.width() == 0 || source.height() == 0 || !cache.levelCount()) {
    if (contentCache.levelCount()) {
      changed.add(contentCache.level(0).plane.channels(ChannelSets::ColorAndExtra), contentRect);
      contentCache.clear();
    }
    dirty = ChannelRegions();
    contentRect = Rect();
    return;
  }
  const PixelPlane& cached = cache.level(0).plane;
  if (EnsurePyramid(contentCache, cached.pixelFormat(kCacheIds), CacheSize(), cached.profile()) == 1)
    contentRect = Rect();
  PixelPlane& level0 = contentCache.level(0).plane;

  const Layer::ptr_t layer = CurrentLayer();
  const QPoint position = layer ? layer->Position() : QPoint();
  const Orbel::Detail::PointT<int> at(position.x(), position.y());
  const Rect old = contentRect;
  Rect bounds = layer ? layer->GetBounds().translated(at.x, at.y) : Rect();
  if (!bounds.isEmpty())
    bounds = bounds.intersected(Rect(0, 0, level0.width(), level0.height()));
  contentRect = bounds;

  ChannelRegions local(dirty);
  if (!old.isEmpty()) {
    const RectList gone = minus(old, contentRect);
    if (!gone.isEmpty()) {
      local.addList(kAlphaBit, gone);
      level0.fillRegions(gone, nullptr, PixelFormat(ChannelSet(kAlphaBit), ElementTypes::UInt8));
      dirty.subtractList(ChannelIds::Alpha, gone);
    }
  }

  // The regions are document pixels: each is read from the layer's plane
  // at itself minus the layer position.
  if (!dirty.isEmpty()) {
    if (at.x % 64 == 0 && at.y % 64 == 0)
      dirty.coarsen(64, false);
    const ProcessingPtr processor = makePlaneProcessing(source, level0);
    if (processor) {
      for (const Rect& r : dirty.regions[0].rects)
        convertPlaneRect(level0, source, *processor, r.translated(-at.x, -at.y),
                         Orbel::Detail::PointT<int>(r.left, r.top));
      const ChannelSet others = dirty.dirty & ChannelSet(0x7fffe000);
      if (!others.isEmpty())
        level0.copyTargetRegionsFrom(dirty.unionChannels(others), source, others, at);
    } else {
      level0.copyDirtyRegionsFrom(dirty, source, at);
    }
  }

  dirty = ChannelRegions();
  contentCache.mergeRegions(local);
  const RectList& alpha = local.region(ChannelIds::Alpha);
  if (!alpha.isEmpty()) {
    const RectList alphaCopy = alpha;
    local.addList(level0.channels(ChannelSets::ColorChannels), alphaCopy);
  }
  changed.merge(local);
}

int cBaseNodeSG::CollectDirtyCommon(ChannelRegions& parentDirty, ChannelRegions& own, bool visibleChain)
{
  effectMargin = RectList();
  const Layer::ptr_t layer = CurrentLayer();
  const quint32 flags = layer ? layer->Flags() : 0;
  const bool shown = visibleChain && (flags & 1u);
  const Rect whole = CacheRect();

  if (visible != shown) {
    const bool wasVisible = visible;
    visible = shown;
    const bool hadOwn = !own.isEmpty();
    ChannelRegions s(own);
    if (!contentRect.isEmpty())
      s.add(kAlphaBit, contentRect);
    if (!effectsHidden) {
      for (const auto& group : effectNodes)
        for (const cEffectNodeSG::ptr_t& node : group) {
          if (node->disabled || !node->effect)
            continue;
          ChannelRegions t(s);
          expandByEffect(*node->effect, t, whole, s.dirty);
          if (node->usesExtraAlpha)
            s.merge(t);
          else
            parentDirty.merge(t);
        }
    }
    parentDirty.merge(s);
    if (wasVisible && hadOwn) {
      const RectList maskRegion = own.region(ChannelIds::Mask);
      own.addList(kAlphaBit, maskRegion);
      cache.mergeRegions(own);
    }
  }
  if (!visible)
    return 0;

  if (!contentChannels.isEmpty()) {
    own.add(contentChannels, contentRect);
    contentChannels = ChannelSet();
  }
  if (!compositeChannels.isEmpty()) {
    parentDirty.add(compositeChannels, contentRect);
    compositeChannels = ChannelSet();
  }

  bool noted = false;
  const bool hidden = (flags & kEffectsOffFlag) != 0;
  if (effectsHidden != hidden) {
    effectsHidden = hidden;
    noted = true;
  }
  if (!effectsHidden) {
    for (int g = 0; g < 3; ++g) {
      const std::vector<LayerEffect*> entries = groupEntries(layer.get(), g);
      for (const cEffectNodeSG::ptr_t& node : effectNodes[g]) {
        LayerEffect* entry =
          node->key >= 0 && std::size_t(node->key) < entries.size() ? entries[std::size_t(node->key)] : nullptr;
        // An entry gone without a new preparation shows as disabled.
        const bool off = !entry || effectHidden(*entry);
        if (node->disabled != off) {
          node->disabled = off;
          noted = true;
        }
        if (node->disabled) {
          node->effect.reset();
          node->renderer.reset();
          node->cache.clearRegions();
        } else {
          node->effect = entry;
          node->renderer = effectRenderer(*entry);
        }
      }
    }
  }

  if (noted)
    refreshChannels = CacheChannels();
  if (!refreshChannels.isEmpty()) {
    own.add(refreshChannels, whole);
    refreshChannels = ChannelSet();
  }

  int count = 0;
  if (!effectsHidden) {
    for (int g = 0; g < 3; ++g)
      for (const cEffectNodeSG::ptr_t& node : effectNodes[g]) {
        if (node->disabled)
          continue;
        ++count;
        if (own.isEmpty())
          continue;
        ChannelRegions t(own);
        node->cache.mergeRegions(t);
        if (node->effect)
          expandByEffect(*node->effect, t, whole, channelMask);
        if (g == 1)
          own.merge(t);
        else
          parentDirty.merge(t);
      }
  }

  if (!own.region(ChannelIds::Mask).isEmpty()) {
    const RectList maskRegion = own.region(ChannelIds::Mask);
    own.addList(kAlphaBit, maskRegion);
  }
  cache.mergeRegions(own);
  parentDirty.merge(own);
  return count;
}

void cBaseNodeSG::ExpandForEffects(int level, const Rect& area, Rect& rect)
{
  if (!visible || effectsHidden || level < 0 || level >= cache.levelCount() || cache.level(level).dirty.isEmpty())
    return;
  Rect grown = rect;
  for (const auto& group : effectNodes)
    for (const cEffectNodeSG::ptr_t& node : group) {
      if (node->disabled || !node->effect)
        continue;
      const Rect e = effectReach(*node->effect, area, 1.0 / double(1ll << level));
      if (!e.isEmpty())
        grown = grown.isEmpty() ? e : grown.bounding(e);
    }
  if (!grown.isEmpty())
    grown = grown.intersected(cache.level(level).rect());
  effectMargin = minus(grown, rect);
  rect = grown;
}

bool cBaseNodeSG::RenderLeavingCombine(Level&, const ChannelRegions&, bool, Rect&, const Cancel*, WorkingPlaneCache&,
                                       std::vector<CombineStep>&)
{
  return false;
}

void cBaseNodeSG::RenderInOrder(const std::vector<ptr_t>& nodes, std::size_t start, bool first, Level& target,
                                const ChannelRegions& regions, Rect& covered, const Cancel* cancel,
                                WorkingPlaneCache& store)
{
  const auto stopped = [cancel] { return cancel && cancel->load() != 0; };
  std::vector<CombineStep> steps;
  const auto runSteps = [&] {
    if (!steps.empty() && !stopped())
      CombineStepsInTileRows(&target.plane, steps, &store);
    steps.clear();
  };
  for (std::size_t i = start; i < nodes.size() && !stopped(); ++i) {
    const bool flag = i == start && first;
    if (!nodes[i]->RenderLeavingCombine(target, regions, flag, covered, cancel, store, steps)) {
      runSteps();
      if (!stopped())
        nodes[i]->Render(target, regions, flag, covered, cancel, store);
    }
  }
  // A cancelled pass leaves the target to be redone: what is left goes.
  runSteps();
}

void cBaseNodeSG::RenderEffects(int fromGroup, int toGroup, Level& target, const ChannelRegions& regions,
                                Rect& covered, const Cancel* cancel, WorkingPlaneCache& store)
{
  if (effectsHidden)
    return;
  bool keepAlpha = false;
  for (const cEffectNodeSG::ptr_t& node : effectNodes[1])
    keepAlpha |= !node->disabled && node->usesExtraAlpha;
  ChannelId alphaId = keepAlpha && fromGroup < 2 ? ChannelIds::Extra : ChannelIds::Alpha;
  const int b = target.index;
  const RectList requested = regions.unionRegion();
  for (int g = fromGroup; g <= toGroup && cancel->load() == 0; ++g) {
    if (effectNodes[g].empty() || b >= cache.levelCount())
      continue;
    Level& own = cache.level(b);
    RectList area;
    PixelPlane* drawing = &target.plane;
    ChannelSet sourceChannels = regions.dirty;
    if (g == 1) {
      sourceChannels = own.dirty.dirty & ~ChannelSet(0x12000).bits();
      area = RectList::intersectionOf(own.dirty.unionChannels(sourceChannels), requested);
      drawing = &own.plane;
    } else {
      area = requested;
    }
    for (const cEffectNodeSG::ptr_t& node : effectNodes[g]) {
      if (node->disabled || b >= node->cache.levelCount())
        continue;
      PlanePyramid::Level& effectLevel = node->cache.level(b);
      ChannelRegions d(effectLevel.dirty);
      if (!regions.isEmpty())
        d.intersect(regions);
      if (node->effect)
        drawEffect(*node->effect, d, alphaId, effectLevel, covered);
      if (node->usesExtraAlpha)
        alphaId = ChannelIds::Alpha;
      if (cancel->load() != 0)
        return;
      d.subtractList(d.dirty, effectMargin);
      effectLevel.dirty.subtractRegions(d);
      if (node->renderer) {
        const Orbel::Detail::PointT<int> origin(0, 0);
        node->renderer->Combine(drawing, &area, &sourceChannels, &effectLevel.plane,
                                effectLevel.plane.channel(ChannelIds::Alpha), &origin, false, &store);
      }
    }
  }
}

void cBaseNodeSG::DissolveAlpha(PixelPlane& plane, const RectList& region) const
{
  if (!combiner || combiner->mode != 3 || region.isEmpty() || !plane.hasChannel(ChannelIds::Alpha))
    return;
  DataChannel* alpha = plane.writableChannel(ChannelIds::Alpha);
  const BaseDataProcessing::ptr_t dissolve = createDataProcessing_alpha_dissolve(alpha->type(), alpha->type(), 0);
  if (!dissolve)
    return;
  dissolve->setParameter(combiner->opacityCoeff);
  DataChannelTarget target;
  target.channel = alpha;
  target.region = region;
  applyProcessing2(dissolve.get(), target, {alpha, 0, 0});
}

} // namespace Orbel::Document::Detail
