#include "document/scenegraph/cClippingMaskSG.h"

#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/combine/WorkingPlaneCache.h"
#include "document/scenegraph/cAnchorBgrSG.h"

#include <utility>

namespace Orbel::Document::Detail {

using namespace DataStorage;

namespace {

constexpr ChannelSet kAlphaBit = 0x2000;

bool cancelled(const cBaseNodeSG::Cancel* cancel)
{
  return cancel && cancel->load() != 0;
}

} // namespace

cClippingMaskSG::cClippingMaskSG() : cBaseNodeSG(ClippingKind)
{
  combiner = make_ptr<LayerCombiner>();
}

cClippingMaskSG::~cClippingMaskSG()
{
  clippedNodes.clear();
  baseNode.reset();
}

cBaseNodeSG* cClippingMaskSG::FindByLayerId(int id)
{
  if (baseNode)
    if (cBaseNodeSG* found = baseNode->FindByLayerId(id))
      return found;
  for (const cBaseNodeSG::ptr_t& node : clippedNodes)
    if (cBaseNodeSG* found = node->FindByLayerId(id))
      return found;
  return nullptr;
}

void cClippingMaskSG::AcceptLayer()
{
  if (baseNode) {
    baseNode->AcceptLayer();
    renderedLayer = baseNode->renderedLayer;
  }
  for (const cBaseNodeSG::ptr_t& node : clippedNodes)
    node->AcceptLayer();
}

void cClippingMaskSG::RebindLayer(const DocumentData& document)
{
  if (baseNode) {
    baseNode->RebindLayer(document);
    renderedLayer = baseNode->renderedLayer;
    currentLayer = baseNode->currentLayer;
  }
  for (const cBaseNodeSG::ptr_t& node : clippedNodes)
    node->RebindLayer(document);
}

void cClippingMaskSG::Prepare(const PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                              cBaseNodeSG* old, int)
{
  if (!old) {
    if (baseNode)
      baseNode->Prepare(format, size, profile, nullptr, 0);
    for (const cBaseNodeSG::ptr_t& node : clippedNodes)
      node->Prepare(format, size, profile, nullptr, 0);
    ResetCache(format, size, profile);
    return;
  }
  if (old == this) {
    if (baseNode)
      baseNode->Prepare(format, size, profile, baseNode.get(), 0);
    for (const cBaseNodeSG::ptr_t& node : clippedNodes)
      node->Prepare(format, size, profile, node.get(), 0);
    return;
  }
  cClippingMaskSG* previous = dynamic_cast<cClippingMaskSG*>(old);
  if (baseNode) {
    cBaseNodeSG* oldBase = previous ? previous->baseNode.get() : nullptr;
    const bool match = oldBase && oldBase->layerId == baseNode->layerId && oldBase->kind == baseNode->kind;
    baseNode->Prepare(format, size, profile, match ? oldBase : nullptr, 0);
  }
  const std::size_t oldCount = previous ? previous->clippedNodes.size() : 0;
  for (std::size_t i = 0; i < clippedNodes.size(); ++i) {
    cBaseNodeSG& node = *clippedNodes[i];
    std::size_t j = 0;
    while (j < oldCount && previous->clippedNodes[j]->layerId != node.layerId)
      ++j;
    if (j < oldCount && previous->clippedNodes[j]->kind == node.kind)
      node.Prepare(format, size, profile, previous->clippedNodes[j].get(), int(i) - int(j));
    else
      node.Prepare(format, size, profile, nullptr, 0);
  }
  // The held nodes report their own changes: only the composed stack moves.
  cache.swap(old->cache);
  std::swap(visible, old->visible);
}

int cClippingMaskSG::CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool first, bool*)
{
  startClipped = -1;
  if (!baseNode)
    return 0;
  bool ignored = false;
  baseNode->CollectDirty(parentDirty, visibleChain, first, &ignored);
  visible = baseNode->visible;
  ChannelRegions local;
  if (baseNode->cache.levelCount())
    local = baseNode->cache.level(0).dirty;
  const Layer::ptr_t base = baseNode->CurrentLayer();
  const bool shown = visibleChain && base && (base->Flags() & LayerFlags::Visible);
  for (std::size_t i = 0; i < clippedNodes.size(); ++i) {
    bool flag = false;
    clippedNodes[i]->CollectDirty(local, shown, i == 0, &flag);
    if (flag)
      startClipped = int(i);
  }
  if (!local.region(ChannelIds::Mask).isEmpty()) {
    const RectList maskRegion = local.region(ChannelIds::Mask);
    local.addList(kAlphaBit, maskRegion);
  }
  cache.mergeRegions(local);
  parentDirty.merge(local);
  return 0;
}

void cClippingMaskSG::ExpandForEffects(int level, const Rect& area, Rect& rect)
{
  if (!visible)
    return;
  if (baseNode)
    baseNode->ExpandForEffects(level, area, rect);
  for (const cBaseNodeSG::ptr_t& node : clippedNodes)
    node->ExpandForEffects(level, area, rect);
}

void cClippingMaskSG::Render(Level& target, const ChannelRegions& regions, bool first, Rect& covered,
                             const Cancel* cancel, WorkingPlaneCache& store)
{
  const int e = target.index;
  if (!visible || !baseNode || e >= cache.levelCount() || e >= baseNode->cache.levelCount())
    return;
  Level& stackLevel = cache.level(e);
  PixelPlane& o = stackLevel.plane;
  ChannelRegions pending(stackLevel.dirty);
  pending.intersect(regions);
  pending.addList(CacheChannels(), pending.unionRegion());
  o.fillTargetRegions(pending, nullptr, PixelFormat(pending.dirty, ElementTypes::UInt8));

  // The base layer enters the stack at full strength through Normal: its
  // own blend mode and opacity apply once, when the stack is composited.
  Rect drawn;
  std::swap(combiner, baseNode->combiner);
  baseNode->Render(stackLevel, pending, first, drawn, cancel, store);
  std::swap(combiner, baseNode->combiner);
  const Rect baseDrawn = drawn;
  if (cancelled(cancel))
    return;

  int start = 0;
  if (startClipped >= 0 && std::size_t(startClipped) < clippedNodes.size() &&
      cAnchorBgrSG::StartsHere(*clippedNodes[std::size_t(startClipped)], e, pending))
    start = startClipped;
  for (std::size_t i = std::size_t(start); i < clippedNodes.size() && !cancelled(cancel); ++i)
    clippedNodes[i]->Render(stackLevel, pending, int(i) == start && start > 0, drawn, cancel, store);
  if (cancelled(cancel))
    return;

  const RectList alphaList = pending.region(ChannelIds::Alpha);
  if (!alphaList.isEmpty() && o.hasChannel(ChannelIds::Alpha)) {
    DataChannel* alpha = o.writableChannel(ChannelIds::Alpha);
    const DataChannel* baseAlpha = baseNode->cache.level(e).plane.channel(ChannelIds::Alpha);
    if (baseAlpha) {
      const BaseDataProcessing::ptr_t mul =
        createDataProcessing_mul(alpha->type(), alpha->type(), baseAlpha->type());
      if (mul) {
        DataChannelTarget t;
        t.channel = alpha;
        t.region = alphaList;
        t.fillOutside = true;
        t.fillValue = 0;
        applyProcessing3(mul.get(), t, {alpha, 0, 0}, {baseAlpha, 0, 0});
      }
    }
    if (cancelled(cancel))
      return;
  }
  drawn = drawn.intersected(baseDrawn);
  stackLevel.dirty.subtractRegions(pending);

  RectList area = regions.unionRegion();
  area.clip(drawn);
  if (!area.isEmpty() && !regions.dirty.isEmpty() && baseNode->combiner) {
    const ChannelSet channels = regions.dirty;
    const Orbel::Detail::PointT<int> origin(0, 0);
    baseNode->combiner->Combine(&target.plane, &area, &channels, &o, o.channel(ChannelIds::Alpha), &origin, false,
                                &store);
  }
  if (!drawn.isEmpty())
    covered = covered.isEmpty() ? drawn : covered.bounding(drawn);
}

} // namespace Orbel::Document::Detail
