// The working layer and channels, and the two one-channel pyramids shown
// instead of or over the composite: the selection and the working extra
// channel.

#include "document/scenegraph/cSceneGraph.h"

#include "document/layers/AdjustLayer.h"
#include "document/core/DocumentLog.h"

#include <QDebug>

#include <algorithm>

namespace Orbel::Document::Detail {

using namespace DataStorage;

namespace {

constexpr quint32 kColourBits = 0x1ffe;
constexpr quint32 kIdsOneToSixteen = 0x1fffe;
constexpr quint32 kExtraBits = 0x1e000;
constexpr quint32 kAlphaBit = 0x2000;
constexpr quint32 kMaskBit = 0x4000;
constexpr quint32 kSelectionBit = 0x8000;

// The model a set of colour channels belongs to; several channels of one
// model need not be all of them.
int modelOfColours(quint32 colours)
{
  if ((colours & ~0x1cu) == 0)
    return 2;
  if ((colours & ~0xe00u) == 0)
    return 4;
  if ((colours & ~0x1e0u) == 0)
    return 3;
  if (colours == 0x2)
    return 1;
  if (colours == 0x1000)
    return 5;
  return 0;
}

bool ownTransparency(const Layer& layer)
{
  return (layer.Capabilities() & 1) != 0;
}

Rect levelRect(const DataPyramid& pyramid)
{
  return pyramid.levelCount() ? pyramid.level(0).rect() : Rect();
}


// Adds a stale list to another: taken whole when the other is empty.
void addStale(RectList& to, const RectList& from)
{
  if (to.isEmpty()) {
    to.assign(from);
    return;
  }
  for (const Rect& r : from.rects)
    to.add(r);
}

} // namespace

bool cSceneGraph::SetWorkingChannels(ChannelSet set)
{
  const quint32 bits = set.bits();
  const ChannelSet cacheSet = CacheChannelSet();
  int mode = 1;
  quint32 channels = 0;
  if (bits & kColourBits) {
    const int requested = modelOfColours(bits & kColourBits);
    const int model = cache.levelCount() ? int(ColorModelOf(cacheSet)) : 0;
    if (requested != model) {
      qCCritical(docLog()) << "Set working channels from different color space ( old:" << model << ", new:"
                           << requested;
      return false;
    }
    channels = bits & kIdsOneToSixteen;
  } else {
    const quint32 extra = bits & kExtraBits;
    if (extra == 0) {
      qCCritical(docLog()) << "Set empty working channels\n";
      return false;
    }
    if (extra & (extra - 1)) {
      qCCritical(docLog()) << "Working extra channels must be one\n";
      return false;
    }
    const Layer* layer = workingLayer.data();
    const ExtraChannel::ptr_t selection = selectionChannel.lock();
    if (extra == kSelectionBit && selection && selection->channel) {
      mode = 3;
      channels = bits & kIdsOneToSixteen;
    } else if (((bits & kMaskBit) && layer && layer->Mask()) || ((bits & kAlphaBit) && layer && ownTransparency(*layer))) {
      mode = 2;
      channels = bits & kIdsOneToSixteen;
    } else {
      channels = cacheSet.bits();
    }
  }

  const quint32 oldChannels = workingChannels.bits();
  const int oldMode = workingMode;
  workingChannels = ChannelSet(channels);
  workingMode = mode;
  if (mode == 1) {
    extraDirty = RectList();
  } else {
    RebuildExtraPyramid();
    if (mode == oldMode && channels == oldChannels)
      return false;
    extraDirty.reset(levelRect(extraPyramid));
  }
  return channels != oldChannels;
}

bool cSceneGraph::ChangeWorkingChannels(ChannelSet set)
{
  const ChannelSet masked(set.bits() & kIdsOneToSixteen);
  if (masked == workingChannels || !SetWorkingChannels(masked))
    return false;
  ScheduleValidation();
  return true;
}

int cSceneGraph::SetWorkingLayer(const Layer* layer, bool keepMask, bool placeAnchor)
{
  const int id = layer ? layer->Id() : 0;
  if (id == workingLayerId) {
    workingLayer = layer;
    return 0;
  }
  workingLayerId = id;
  workingLayer = layer;
  if (placeAnchor)
    PlaceAnchor(rootNodes);
  if (workingMode == 2) {
    const quint32 channels = workingChannels.bits();
    const bool kept = layer && FindNode(id) && (!(channels & kMaskBit) || (keepMask && layer->Mask())) &&
                      (!(channels & kAlphaBit) || ownTransparency(*layer));
    if (!kept) {
      if (SetWorkingChannels(CacheChannelSet()) && state == 3)
        ScheduleValidation();
      return 4;
    }
    extraDirty.reset(levelRect(extraPyramid));
  }
  if (state >= 3)
    ScheduleValidation();
  return 0;
}

int cSceneGraph::SchemeValue() const
{
  if (workingMode == 3)
    return schemeSelection;
  if (workingMode == 2) {
    if (workingChannels.bits() & kMaskBit)
      return schemeMask;
    if (workingChannels.bits() & kAlphaBit)
      return schemeAlpha;
  }
  return 4;
}

void cSceneGraph::RebuildExtraPyramid()
{
  const PixelFormat format(ChannelSet(kAlphaBit), ElementTypes::UInt8);
  const QSize size = CacheSize();
  const bool matches = extraPyramid.levelCount() > 0 && extraPyramid.size() == size &&
                       extraPyramid.level(0).pixelFormat(ChannelSet(kIdsOneToSixteen)) == format;
  if (matches) {
    if (!extraPyramid.profile())
      return;
    extraPyramid.setProfile(DataPyramid::ProfilePtr());
  } else {
    DataPyramid fresh(format, size, DataPyramid::ProfilePtr());
    extraPyramid.swap(fresh);
  }
  extraBounds = Rect();
}

int cSceneGraph::UpdateSelectionPyramid(const QSize& size, ExtraChannel* previous)
{
  const ExtraChannel::ptr_t current = selectionChannel.lock();
  if (!current)
    return previous ? 8 : 0;
  ExtraChannel* predecessor = nullptr;
  if (selectionPyramid.levelCount() > 0 && selectionPyramid.size() == size) {
    if (previous && previous->id == current->id)
      predecessor = previous;
  } else {
    DataPyramid fresh(ChannelSet(kSelectionBit), ElementTypes::UInt8, size, DataPyramid::ProfilePtr());
    selectionPyramid.swap(fresh);
    selectionBounds = Rect();
  }
  DiffSelection(predecessor);
  return previous ? 0 : 8;
}

void cSceneGraph::DiffSelection(ExtraChannel* previous)
{
  const ExtraChannel::ptr_t current = selectionChannel.lock();
  if (current.get() == previous)
    return;
  if (current && previous && current->offset == previous->offset) {
    if (current->channel == previous->channel)
      return;
    if (current->channel && previous->channel) {
      RectList changed;
      current->channel->collectDifferences(*previous->channel, changed);
      changed.translate(current->offset.x(), current->offset.y());
      changed.clip(CacheRect());
      selectionDirty.merge(changed);
      return;
    }
  }
  selectionDirty.reset(levelRect(selectionPyramid));
}

int cSceneGraph::ChangeSelectionChannel(const ExtraChannel::ptr_t& channel)
{
  const int id = channel ? channel->id : 0;
  const ExtraChannel::ptr_t previous = selectionChannel.lock();
  if (id != selectionChannelId) {
    selectionChannelId = id;
    selectionChannel = WeakPtr<ExtraChannel>(channel.get());
    if (channel && channel->channel) {
      const int result = UpdateSelectionPyramid(CacheSize(), previous.get());
      ScheduleValidation();
      return result;
    }
    if (SetWorkingChannels(CacheChannelSet()) && state == 3)
      ScheduleValidation();
    return 4;
  }
  if (previous.get() == channel.get())
    return 0;
  selectionChannel = WeakPtr<ExtraChannel>(channel.get());
  DiffSelection(previous.get());
  ScheduleValidation();
  return 0;
}

void cSceneGraph::RefreshSelectionPyramid()
{
  const ExtraChannel::ptr_t current = selectionChannel.lock();
  if (!current || selectionDirty.isEmpty())
    return;
  if (workingMode == 3)
    addStale(extraDirty, selectionDirty);

  const Rect old = selectionBounds;
  const QPoint offset = current->offset;
  Rect bounds = current->GetDataBounds().translated(offset.x(), offset.y());
  if (!bounds.isEmpty()) {
    const Rect whole = levelRect(selectionPyramid);
    bounds = Rect(std::max(bounds.left, 0), std::max(bounds.top, 0), std::min(bounds.right, whole.right),
                  std::min(bounds.bottom, whole.bottom));
  }
  selectionBounds = bounds;
  if (!old.isEmpty()) {
    // What the selection no longer covers shows nothing.
    RectList uncovered;
    uncovered.reset(old);
    uncovered.subtract(bounds);
    if (!uncovered.isEmpty()) {
      selectionPyramid.fillRegions(uncovered, nullptr, PixelFormat(ChannelSet(kSelectionBit), ElementTypes::UInt8));
      selectionDirty.subtract(uncovered);
    }
  }
  selectionDirty.clip(bounds);
  if (!selectionDirty.isEmpty() && current->channel) {
    // Whole tiles share the channel's tiles when they lie on its grid.
    if (offset.x() % 64 == 0 && offset.y() % 64 == 0)
      selectionDirty.coarsen(64, false);
    selectionPyramid.setChannelRegions2(selectionDirty, *current->channel, ChannelIds::Selection,
                                        DataPyramid::Point(offset.x(), offset.y()));
  }
  selectionPyramid.flushUpdated();
  selectionDirty = RectList();
}

void cSceneGraph::RefreshExtraPyramid()
{
  const Rect old = extraBounds;
  DataChannel::ptr_t shown;
  const DataChannel* source = nullptr;
  if (workingMode == 3) {
    if (!extraDirty.isEmpty()) {
      extraBounds = selectionBounds;
      shown = selectionPyramid.channel(ChannelIds::Selection);
      source = shown.get();
    }
  } else {
    cBaseNodeSG* node = FindNode(workingLayerId);
    if (!node)
      return;
    const bool mask = (workingChannels.bits() & kMaskBit) != 0;
    SimplePlanePyramid& pyramid = mask ? node->maskCache : node->contentCache;
    const ChannelId id = mask ? ChannelIds::Mask : ChannelIds::Alpha;
    if (pyramid.levelCount() > 0)
      addStale(extraDirty, pyramid.level(0).dirty.region(id));
    if (!extraDirty.isEmpty()) {
      extraBounds = mask ? node->maskRect : node->contentRect;
      if (pyramid.levelCount() > 0) {
        SimplePlanePyramid::Level& level = pyramid.level(0);
        level.refreshRegions(extraDirty, level.plane.channels(ChannelSet(kIdsOneToSixteen)));
        source = level.plane.channel(id);
      }
    }
  }
  if (extraDirty.isEmpty())
    return;

  if (!old.isEmpty()) {
    RectList uncovered;
    uncovered.reset(old);
    uncovered.subtract(extraBounds);
    if (!uncovered.isEmpty()) {
      extraPyramid.fillRegions(uncovered, nullptr, PixelFormat(ChannelSet(kAlphaBit), ElementTypes::UInt8));
      extraDirty.subtract(uncovered);
    }
  }
  extraDirty.clip(extraBounds);
  if (!extraDirty.isEmpty() && source) {
    extraDirty.coarsen(64, false);
    extraPyramid.setChannelRegions2(extraDirty, *source, ChannelIds::Alpha, DataPyramid::Point(0, 0));
  }
  extraDirty = RectList();
  extraPyramid.flushUpdated();
}

} // namespace Orbel::Document::Detail
