#pragma once
// The nodes of the scene graph. A node stands for one layer (or a clipping
// stack, or the background anchor) and keeps between compositing passes
// what the compositor needs of it: the layer version its caches show, a
// pyramid of its composed pixels, what is still to recompute per channel
// group, the layer's mask and pixels placed in the document, the blend
// settings taken from the layer, and one effect node per effect entry.
//
// Prepare and CollectDirty run on the main thread while no pass renders;
// the pending-change entry points (InvalidateRect to RebindLayer) run on
// the main thread at any time and touch only `dirty`, the three channel
// sets and the layer references, which Render and ExpandForEffects never
// read. Nothing here locks.

#include "datastorage/ChannelRegions.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlanePyramid.h"
#include "document/snapshot/Layer.h"
#include "document/combine/LayerCombiner.h"
#include "worker/RectList.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"
#include "worker/WeakPtr.h"

#include <QSize>

#include <atomic>
#include <vector>

namespace Orbel::Document {
class DocumentData;
class WorkingPlaneCache;
} // namespace Orbel::Document

namespace Orbel::Document::Detail {

// Composites an effect's cache onto a plane with the arguments of
// LayerCombiner::Combine. No effect kind of this system makes one.
class cEffectRendererSG : public RefCounted<MultiThreadedLocks>
{
public:
  using ptr_t = Orbel::ptr_t<cEffectRendererSG>;
  virtual ~cEffectRendererSG();
  virtual void Combine(DataStorage::PixelPlane* dst, const RectList* region, const DataStorage::ChannelSet* channels,
                       const DataStorage::PixelPlane* blend, const DataStorage::DataChannel* blendAlpha,
                       const Orbel::Detail::PointT<int>* blendOffset, bool alphaAtBlendOffset,
                       WorkingPlaneCache* store) const = 0;
};

// One entry of a layer's effect list as the graph follows it.
class cEffectNodeSG : public RefCounted<MultiThreadedLocks>
{
public:
  using ptr_t = Orbel::ptr_t<cEffectNodeSG>;

  // Rank of the entry among the entries of its group: how a node finds an
  // entry again in another version of the layer.
  int key = 0;
  DataStorage::PlanePyramid cache;
  bool disabled = false;
  // Draws from the layer's own alpha (channel 16); group 1 only.
  bool usesExtraAlpha = false;
  LayerEffect::ptr_t effect;
  cEffectRendererSG::ptr_t renderer;
};

class cBaseNodeSG : public RefCounted<MultiThreadedLocks>
{
public:
  using ptr_t = Orbel::ptr_t<cBaseNodeSG>;
  using Rect = Orbel::Detail::RectT<int>;
  using ProfilePtr = DataStorage::PixelPlane::ProfilePtr;
  using Level = DataStorage::PlanePyramid::Level;
  using ChannelSet = DataStorage::ChannelSet;
  using ChannelRegions = DataStorage::ChannelRegions;
  using Cancel = std::atomic<int>;

  // Node kind codes.
  enum Kind
  {
    GroupKind = 0,
    AdjustKind = 1,
    RasterKind = 2,
    TextKind = 3,
    ShapesKind = 4,
    TextOnPathKind = 5,
    ClippingKind = 6,
    AnchorKind = 7
  };
  // Kinds of MarkDirtyChannels.
  static constexpr int ContentMark = -3;
  static constexpr int CompositeMark = -2;
  // Caches and composites are built with this minimum side.
  static constexpr int MinimumSide = 512;

  explicit cBaseNodeSG(int kind);
  cBaseNodeSG(const cBaseNodeSG&) = delete;
  cBaseNodeSG& operator=(const cBaseNodeSG&) = delete;
  virtual ~cBaseNodeSG();

  // This node when it stands for the layer id and its layer still lives.
  virtual cBaseNodeSG* FindByLayerId(int id);
  virtual bool InvalidateRect(ChannelSet channels, const Rect& rect);
  virtual void InvalidateRegion(ChannelSet channels, const RectList& region);
  // Kind -3: own output to redo over contentRect; -2: the composite onto
  // the parent over contentRect; anything else: the whole cache.
  virtual void MarkDirtyChannels(ChannelSet mask, int kind);
  // The current layer version becomes the rendered one.
  virtual void AcceptLayer();
  // The current version becomes the rendered one; the document's layer of
  // this id the current one (none when it has gone).
  virtual void RebindLayer(const DocumentData& document);
  // Fits the caches to the document's format, size and profile, takes over
  // what it can from `old` (this node, its predecessor, or null) and marks
  // what differs between the two layer versions.
  virtual void Prepare(const DataStorage::PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                       cBaseNodeSG* old, int shift) = 0;
  // Brings the caches up to date with the current layer and adds to
  // parentDirty what the parent must recompose. Answers the number of
  // effect nodes drawn (0 for kinds without).
  virtual int CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool first, bool* startHere) = 0;
  // Grows rect (level pixels) by the reach of the effects at the level.
  virtual void ExpandForEffects(int level, const Rect& area, Rect& rect);
  virtual void TakeCachesFrom(cBaseNodeSG& other);
  virtual void UpdateMaskCache(ChannelRegions& changed);
  virtual void UpdateContentCache(const DataStorage::PixelPlane& source, ChannelRegions& changed);
  // Composites the node onto the target level over the regions (level
  // pixels), extends covered by what it drew and returns as soon as
  // *cancel is not 0.
  virtual void Render(Level& target, const ChannelRegions& regions, bool first, Rect& covered, const Cancel* cancel,
                      WorkingPlaneCache& store) = 0;
  // Render, but the node's composite onto the target is appended to steps
  // instead of run, for the caller to run together with the composites of
  // the nodes after it (CombineStepsInTileRows). Only a node none of whose
  // own work reads or writes the target takes this; the others answer false
  // and do nothing.
  virtual bool RenderLeavingCombine(Level& target, const ChannelRegions& regions, bool first, Rect& covered,
                                    const Cancel* cancel, WorkingPlaneCache& store, std::vector<CombineStep>& steps);
  // nodes[start..] rendered onto the target in order (the one at start with
  // the first flag given, the others without) until *cancel is not 0; the
  // composites of nodes that leave theirs are run together.
  static void RenderInOrder(const std::vector<ptr_t>& nodes, std::size_t start, bool first, Level& target,
                            const ChannelRegions& regions, Rect& covered, const Cancel* cancel,
                            WorkingPlaneCache& store);

  // Shared steps of the kinds.
  void ResetCache(const DataStorage::PixelFormat& format, const QSize& size, const ProfilePtr& profile);
  void MarkAllDirty();
  // -1: nothing compared or nothing changed; 1: reset or mask marked; 0:
  // two versions compared and their differences marked.
  int CompareLayers(cBaseNodeSG* old, bool childrenChanged);
  void SyncEffectNodes(const DataStorage::PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                       cBaseNodeSG* old);
  int CollectDirtyCommon(ChannelRegions& parentDirty, ChannelRegions& own, bool visibleChain);
  void RenderEffects(int fromGroup, int toGroup, Level& target, const ChannelRegions& regions, Rect& covered,
                     const Cancel* cancel, WorkingPlaneCache& store);
  // 1 rebuilt, -1 only the profile set, 0 everything matched.
  template<class Pyramid>
  static int EnsurePyramid(Pyramid& pyramid, const DataStorage::PixelFormat& format, const QSize& size,
                           const ProfilePtr& profile);

  // The ids 1 to 15 present in the level-0 plane of cache.
  ChannelSet CacheChannels() const;
  QSize CacheSize() const;
  Rect CacheRect() const;
  // The layer versions, null when gone.
  Layer::ptr_t CurrentLayer() const { return currentLayer.lock(); }
  Layer::ptr_t RenderedLayer() const { return renderedLayer.lock(); }
  // The layer's mask when it has one of some area.
  static const DataStorage::DataChannel* LayerMask(const Layer* layer);
  static bool IsIdentity(const LayerCombinerFilter* filter);
  // Level-0 rectangle to level b and back.
  static Rect ToLevel(const Rect& r, int level);
  static Rect FromLevel(const Rect& r, int level);

  int kind;
  int parentId = 0;
  int layerId = 0;
  WeakPtr<Layer> renderedLayer;
  WeakPtr<Layer> currentLayer;
  DataStorage::PlanePyramid cache;
  std::vector<cEffectNodeSG::ptr_t> effectNodes[3];
  RectList effectMargin;
  ChannelRegions dirty;
  ChannelSet refreshChannels;
  ChannelSet compositeChannels;
  ChannelSet contentChannels;
  bool visible = true;
  bool effectsHidden = false;
  DataStorage::SimplePlanePyramid maskCache;
  Rect maskRect;
  DataStorage::SimplePlanePyramid contentCache;
  Rect contentRect;
  ChannelSet channelMask;
  bool maskEnabled = false;
  LayerCombiner::ptr_t combiner;
  LayerCombinerFilter::ptr_t blendIf;

protected:
  // Layers' blend settings for a pass: combiner, Blend If (none at the
  // identity), channel mask and mask switch.
  void TakeBlendSettings(const Layer& layer);
  static std::vector<cEffectNodeSG::ptr_t> BuildEffectNodes(const Layer& layer, int group);
  bool AnyExtraAlphaEffect() const;
  // In Dissolve mode, the plane's Alpha over the region is dissolved at the
  // combiner's opacity; in any other mode, or without Alpha, nothing.
  void DissolveAlpha(DataStorage::PixelPlane& plane, const RectList& region) const;
};

} // namespace Orbel::Document::Detail
