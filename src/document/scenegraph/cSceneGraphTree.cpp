// Building the node tree from the work space's snapshots, fitting the cache
// and the roots to the document, and placing the background anchor.

#include "document/scenegraph/cSceneGraph.h"

#include "document/scenegraph/BuildSceneGraph.h"
#include "document/scenegraph/cClippingMaskSG.h"
#include "document/scenegraph/cGroupLayerSG.h"

#include <mutex>

namespace Orbel::Document::Detail {

using namespace DataStorage;

namespace {

constexpr quint32 kIdsOneToSixteen = 0x1fffe;
constexpr int kAnchorIdBit = 0x40000000;

// The lists a node holds below it: a group's children, a clipping stack's
// clipped nodes.
cSceneGraph::NodeList* innerList(cBaseNodeSG& node)
{
  if (node.kind == cBaseNodeSG::GroupKind)
    return &static_cast<cGroupLayerSG&>(node).children;
  if (node.kind == cBaseNodeSG::ClippingKind)
    return &static_cast<cClippingMaskSG&>(node).clippedNodes;
  return nullptr;
}

bool findPath(cSceneGraph::NodeList& nodes, int layerId, std::vector<cSceneGraph::NodeSlot>& path)
{
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    cBaseNodeSG& node = *nodes[i];
    path.push_back({&nodes, i});
    if (node.layerId == layerId)
      return true;
    if (cSceneGraph::NodeList* inner = innerList(node))
      if (findPath(*inner, layerId, path))
        return true;
    path.pop_back();
  }
  return false;
}

} // namespace

cSceneGraph::NodeSlot cSceneGraph::FindNodeSlot(NodeList& nodes, int layerId)
{
  const std::vector<NodeSlot> path = FindNodePath(nodes, layerId);
  return path.empty() ? NodeSlot() : path.back();
}

std::vector<cSceneGraph::NodeSlot> cSceneGraph::FindNodePath(NodeList& nodes, int layerId)
{
  std::vector<NodeSlot> path;
  if (!findPath(nodes, layerId, path))
    path.clear();
  return path;
}

cBaseNodeSG* cSceneGraph::FindNode(int layerId) const
{
  for (const cBaseNodeSG::ptr_t& root : rootNodes)
    if (cBaseNodeSG* node = root->FindByLayerId(layerId))
      return node;
  return nullptr;
}

ChannelSet cSceneGraph::CacheChannelSet() const
{
  return cache.levelCount() ? cache.level(0).plane.channels(kIdsOneToSixteen) : ChannelSet();
}

QSize cSceneGraph::CacheSize() const
{
  return cache.levelCount() ? cache.level(0).plane.size() : QSize(0, 0);
}

cSceneGraph::Rect cSceneGraph::CacheRect() const
{
  const QSize size = CacheSize();
  return Rect(0, 0, size.width(), size.height());
}

int cSceneGraph::CompareCache(const PixelFormat& format, const QSize& size, const PixelPlane::ProfilePtr& profile) const
{
  const bool cached = cache.levelCount() > 0;
  const PixelFormat cacheFormat = cached ? cache.level(0).plane.pixelFormat(kIdsOneToSixteen) : PixelFormat();
  if (CacheSize() != size || !(cacheFormat == format))
    return 1;
  const CMM::cProfile* cacheProfile = cached ? cache.level(0).plane.profile().get() : nullptr;
  return cacheProfile != profile.get() ? -1 : 0;
}

int cSceneGraph::SetDocument(const DocumentData::ptr_t& doc, int newSelectionId, const QList<int>& selectedLayerIds,
                             int mode)
{
  documentModes.push_back(mode);
  if (mode & 8) {
    mode &= ~8;
    rootTag = 0;
  }
  if (mode == 1 || state < 2)
    mode = 1;

  document = doc.get();
  if (!doc)
    return 0;
  const DocumentData::ProfilePtr profile = doc->Profile();
  const ExtraChannel::ptr_t selection = doc->FindChannel(newSelectionId, false);
  const int newWorkingId = selectedLayerIds.size() == 1 ? selectedLayerIds.first() : 0;
  const QSize size = doc->Size();
  const int tag = doc->Root() ? doc->Root()->tag() : 0;

  const bool cached = cache.levelCount() > 0;
  const bool sameCache = CacheSize() == size &&
                         (cached ? cache.level(0).plane.channelType(0) : ElementType(0)) == doc->ElementType() &&
                         CacheChannelSet() == doc->ChannelSet() &&
                         (cached ? cache.level(0).plane.profile().get() : nullptr) == profile.get();
  if (tag != 0 && rootTag == tag && state >= 3 && sameCache) {
    int flags = 0;
    const ExtraChannel::ptr_t held = selectionChannel.lock();
    // No selection before and none now is no change either.
    const bool sameSelection = held ? held == selection : (!selection && selectionChannelId == 0);
    if (!sameSelection) {
      if (workingMode == 3) {
        flags = ChangeSelectionChannel(selection);
      } else {
        selectionChannelId = selection ? selection->id : 0;
        selectionChannel = WeakPtr<ExtraChannel>(selection.get());
        flags = UpdateSelectionPyramid(size, held.get());
        if (state >= 3)
          ScheduleValidation();
      }
    }
    if (workingMode == 2 && newWorkingId != workingLayerId)
      flags |= SetWorkingLayer(doc->FindLayer(newWorkingId).get(), false, true);
    return flags;
  }

  rootTag = tag;
  if (workingMode == 2 && newWorkingId != workingLayerId)
    extraDirty.reset(extraPyramid.levelCount() ? extraPyramid.level(0).rect() : Rect());
  workingLayerId = newWorkingId;
  workingLayer = doc->FindLayer(newWorkingId).get();
  const ExtraChannel::ptr_t previous = selectionChannel.lock();
  selectionChannelId = selection ? selection->id : 0;
  selectionChannel = WeakPtr<ExtraChannel>(selection.get());
  int flags = UpdateSelectionPyramid(size, previous.get());
  if (!selectionDirty.isEmpty() && state == 4)
    state = 3;

  NodeList oldRoots;
  bool rebuilt = false;
  if (mode == 1) {
    NodeList built;
    BuildSceneGraph::Build(*doc, built, rootNodes.size());
    SetEnabled(false);
    if (built.empty()) {
      if (!rootNodes.empty()) {
        rootNodes.clear();
        SetEnabled(false);
        state = 3;
        if (cached)
          cache.invalidate(CacheRect(), CacheChannelSet());
        if (workingMode == 2) {
          SetWorkingChannels(CacheChannelSet());
          extraDirty.reset(extraPyramid.levelCount() ? extraPyramid.level(0).rect() : Rect());
          flags |= 4;
        }
        ScheduleValidation();
      } else {
        state = 1;
      }
      return flags;
    }
    PlaceAnchor(built);
    oldRoots.swap(rootNodes);
    rootNodes.swap(built);
    rebuilt = true;
    if (state < 3)
      state = 2;
    else if (state == 4)
      state = 3;
  } else if (mode == 4) {
    for (const cBaseNodeSG::ptr_t& root : rootNodes)
      root->RebindLayer(*doc);
  } else if (mode == 2) {
    SetEnabled(false);
  }

  const PixelFormat format(ChannelSet(doc->ChannelSet().bits() & kIdsOneToSixteen), doc->ElementType());
  flags |= PrepareNodes(format, size, profile, rebuilt ? &oldRoots : &rootNodes);
  // Nodes nobody took over go here.
  oldRoots.clear();
  return flags;
}

int cSceneGraph::PrepareNodes(const PixelFormat& format, const QSize& size, const PixelPlane::ProfilePtr& profile,
                              NodeList* oldNodes)
{
  if (state < 2)
    return 0;
  const ChannelSet keep = format.channelSet() != CacheChannelSet() ? format.channelSet() : workingChannels;

  bool wholeDirty = true;
  int r = CompareCache(format, size, profile);
  if (r == 1) {
    SetEnabled(false);
    PlanePyramid fresh(format, size, profile, cBaseNodeSG::MinimumSide);
    cache.swap(fresh);
    publishedRects.assign(std::size_t(cache.levelCount()), Rect());
    state = 3;
    for (const cBaseNodeSG::ptr_t& root : rootNodes)
      root->Prepare(format, size, profile, nullptr, 0);
  } else {
    if (r == -1) {
      SetEnabled(false);
      cache.setProfile(profile);
    }
    state = 3;
    if (!oldNodes || oldNodes->empty() || rootNodes.empty()) {
      for (const cBaseNodeSG::ptr_t& root : rootNodes)
        root->Prepare(format, size, profile, nullptr, 0);
    } else if (oldNodes == &rootNodes) {
      for (const cBaseNodeSG::ptr_t& root : rootNodes)
        root->Prepare(format, size, profile, root.get(), 0);
      wholeDirty = false;
    } else {
      SetEnabled(false);
      bool moved = oldNodes->size() != rootNodes.size();
      for (std::size_t i = 0; i < rootNodes.size(); ++i) {
        cBaseNodeSG* predecessor = nullptr;
        int shift = 0;
        for (std::size_t j = 0; j < oldNodes->size(); ++j) {
          cBaseNodeSG* old = (*oldNodes)[j].get();
          if (old->layerId != rootNodes[i]->layerId)
            continue;
          if (old->kind == rootNodes[i]->kind) {
            predecessor = old;
            shift = int(i) - int(j);
            if (j != i)
              moved = true;
          }
          break;
        }
        rootNodes[i]->Prepare(format, size, profile, predecessor, shift);
      }
      wholeDirty = moved;
    }
  }

  if (wholeDirty && cache.levelCount())
    cache.invalidate(CacheRect(), CacheChannelSet());
  int result = 0;
  if (!keep.isEmpty() && SetWorkingChannels(keep))
    result = 4;
  ScheduleValidation();
  return result;
}

void cSceneGraph::PlaceAnchor(NodeList& nodes)
{
  const bool live = &nodes == &rootNodes;
  const int id = workingLayerId;
  const auto dropAnchor = [this, id] {
    anchor.layerId = id;
    anchor.mode = 2;
    anchor.node = nullptr;
  };

  if (live && state <= 1) {
    if (anchor.layerId != id || anchor.mode != 2)
      dropAnchor();
    return;
  }
  if (anchor.layerId == id && anchor.mode == 2 && anchor.node) {
    const NodeSlot slot = FindNodeSlot(nodes, anchor.node->layerId);
    if (slot.list && (*slot.list)[slot.index].get() == anchor.node.get())
      return;
  }
  // The old anchor leaves the live tree unless someone else still holds it.
  if (live && anchor.node && anchor.node->refCount() <= 2) {
    WaitIdle(QEventLoop::AllEvents);
    std::mutex* mutex = ThreadMutex();
    std::unique_lock<std::mutex> lock;
    if (mutex)
      lock = std::unique_lock<std::mutex>(*mutex);
    const NodeSlot slot = FindNodeSlot(nodes, anchor.node->layerId);
    if (!slot.list || (*slot.list)[slot.index].get() != anchor.node.get())
      return;
    slot.list->erase(slot.list->begin() + std::ptrdiff_t(slot.index));
  }
  if (id == 0) {
    dropAnchor();
    return;
  }

  const std::vector<NodeSlot> path = FindNodePath(nodes, id);
  if (path.empty()) {
    dropAnchor();
    return;
  }
  NodeList& list = *path.back().list;
  const std::size_t i = path.back().index;
  if (i > 0 && list[i - 1]->kind == cBaseNodeSG::AnchorKind) {
    anchor.layerId = id;
    anchor.mode = 2;
    anchor.node = static_cast<cAnchorBgrSG*>(list[i - 1].get());
    return;
  }
  if (i == 0) {
    if (path.size() == 1) {
      dropAnchor();
      return;
    }
    // At the bottom of a group only a pass-through group that has a
    // backdrop of its own list lets the anchor keep what lies below.
    const NodeSlot& parentSlot = path[path.size() - 2];
    const Layer::ptr_t parentLayer = (*parentSlot.list)[parentSlot.index]->CurrentLayer();
    const bool passThrough = parentLayer && parentLayer->Combiner() && parentLayer->Combiner()->mode == 1;
    if (!passThrough || parentSlot.index == 0) {
      dropAnchor();
      return;
    }
  }

  cAnchorBgrSG::ptr_t node(new cAnchorBgrSG);
  node->layerId = id | kAnchorIdBit;
  node->parentId = list[i]->parentId;
  anchor.layerId = id;
  anchor.mode = 2;
  anchor.node = node;
  if (!live) {
    // PrepareNodes prepares it with the rest of the new tree.
    list.insert(list.begin() + std::ptrdiff_t(i), node);
    return;
  }
  WaitIdle(QEventLoop::AllEvents);
  {
    std::mutex* mutex = ThreadMutex();
    std::unique_lock<std::mutex> lock;
    if (mutex)
      lock = std::unique_lock<std::mutex>(*mutex);
    list.insert(list.begin() + std::ptrdiff_t(i), node);
    const bool cached = cache.levelCount() > 0;
    node->Prepare(cached ? cache.level(0).plane.pixelFormat(kIdsOneToSixteen) : PixelFormat(), CacheSize(),
                  cached ? cache.level(0).plane.profile() : PixelPlane::ProfilePtr(), nullptr, 0);
  }
  ScheduleValidation();
}

} // namespace Orbel::Document::Detail
