#pragma once
// The image of the program: one size, up to 31 channels addressed by channel
// id, each a DataChannel of its own element type, with an optional palette
// and colour profile.
//
// Planes are counted and shared between documents, layers, caches and
// threads; their channels are shared in turn and replaced by a tile-sharing
// copy before a plane writes to one that somebody else also holds. One spin
// byte guards the slots, the channel count and commonType for the few
// instructions that read or replace them; multi-step edits (copy, fill,
// resize) are serialised by the callers.

#include "cmm/cProfile.h"
#include "datastorage/ChannelRegions.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/DataPalette.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"
#include "worker/Tagged.h"

#include <QSize>

#include <atomic>

namespace Orbel {
namespace DataStorage {

class PixelPlane : public RefCounted<MultiThreadedLocks>, public Tagged
{
public:
  using ptr_t = Orbel::ptr_t<PixelPlane>;
  using ProfilePtr = Orbel::ptr_t<CMM::cProfile>;
  using PalettePtr = Orbel::ptr_t<DataPalette>;

  static constexpr int SlotCount = 31;

  // 0 x 0, no channels.
  PixelPlane();
  // A zero channel of the type for every id of the set.
  PixelPlane(ChannelSet set, ElementType type, const QSize& size, const ProfilePtr& profile = ProfilePtr());
  // A zero channel for every entry of the format (padding skipped), each of
  // the entry's type.
  PixelPlane(const PixelFormat& format, const QSize& size, const ProfilePtr& profile = ProfilePtr());
  // One channel, shared with the given one, at the id.
  PixelPlane(const DataChannel& channel, ChannelId id);
  // The level's size, type, palette and profile; every channel the level
  // holds is brought up to date over the whole level and shared.
  explicit PixelPlane(DataPyramid::Level& level);
  // Shares the other plane's channels, palette and profile.
  PixelPlane(const PixelPlane& other);
  PixelPlane& operator=(const PixelPlane& other);
  // Exchanges contents: the other plane receives this plane's old ones.
  PixelPlane& operator=(PixelPlane&& other);
  ~PixelPlane() override;

  QSize size() const { return size_; }
  int width() const { return size_.width(); }
  int height() const { return size_.height(); }
  int tilesPerRow() const { return tilesPerRow_; }
  int tilesPerColumn() const { return tilesPerColumn_; }
  int channelCount() const;
  // The element type every channel shares, 0 when they differ.
  ElementType commonType() const;

  // Channel access. Pointers are borrowed: valid while the plane holds the
  // channel. Ids outside 0-30 hold nothing.
  DataChannel* channel(ChannelId id) const;
  // As channel(); the rectangle is not used.
  DataChannel* channelRef(const Detail::RectT<int>& rect, ChannelId id) const;
  // The channel as a counted reference taken under the lock, for holders
  // that keep it beyond the plane's next change (pyramid levels). Null for
  // an absent id.
  DataChannel::ptr_t sharedChannel(ChannelId id) const;
  bool hasChannel(ChannelId id) const;
  // The ids present, limited to the set.
  ChannelSet channels(ChannelSet set = ChannelSets::All | 1u) const;
  // Id 0: commonType(); otherwise the channel's type, 0 when absent.
  ElementType channelType(ChannelId id) const;
  // commonType(), or else the type the colour channels (ids 1-12) share, 0
  // when they differ or none is present.
  ElementType colorChannelType() const;
  // The present channels of the set in ascending id order, each of its own
  // type (at most 16 entries).
  PixelFormat pixelFormat(ChannelSet set = ChannelSets::All | 1u) const;

  // The channel, first replaced by a tile-sharing copy when somebody else
  // also holds it. Null for an absent id.
  DataChannel* writableChannel(ChannelId id);
  // As writableChannel(); the rectangle is not used.
  DataChannel* writableChannelRef(const Detail::RectT<int>& rect, ChannelId id);
  // For a caller that overwrites all of it: a shared channel is replaced by
  // a zero channel of its size and type, an exclusive one is returned with
  // its content. Null for an absent id.
  DataChannel* channelForOverwrite(ChannelId id);

  // A zero channel of the type at an empty id; a present channel of
  // another type is converted; one of the same type is left alone.
  void addChannel(ChannelId id, ElementType type);
  // Stores a sharing copy of the channel at the id (never the object
  // itself). False, with a critical message and nothing changed, when the
  // channel's size is not the plane's while other channels are present.
  bool setChannel(ChannelId id, const DataChannel& channel);
  void removeChannel(ChannelId id);
  // Exchanges the slot with the other plane's slot (the other plane may be
  // this one); counts and commonType of both planes follow their slots.
  // False, with a critical message and nothing changed, when a plane would
  // receive a channel of another size while it holds other channels.
  bool swapChannel(ChannelId id, PixelPlane& other, ChannelId otherId);

  const ProfilePtr& profile() const { return profile_; }
  void setProfile(const ProfilePtr& profile);
  // Whether the profile's colour space fits the plane's colour channels; a
  // null profile and a plane of 0 x 0 always fit.
  bool profileMatches(const ProfilePtr& profile) const;
  const PalettePtr& palette() const { return palette_; }
  void setPalette(const PalettePtr& palette);

  // The new size; with keep the overlapping content stays (whole tiles, as
  // DataChannel::resize keeps them), otherwise every channel is zero.
  // Channels that have the new size already stay shared.
  void resize(const QSize& size, bool keep);
  // Exchanges everything but the tags.
  void swap(PixelPlane& other);
  // Becomes PixelPlane(level), keeping its own tag.
  PixelPlane& operator=(DataPyramid::Level& level);

  // Copies and fills by channel set (PixelPlaneCopy.cpp). Ids are taken in
  // ascending order; an id missing on either side is skipped. Writes go
  // through writableChannel, and DataChannel::copyFrom shares aligned whole
  // tiles and turns constant source tiles into fills.
  using Rect = Detail::RectT<int>;
  using Point = Detail::PointT<int>;

  // The whole-plane short cut: when the rectangle is the whole source, the
  // point (0, 0), and size, common type, profile object, palette presence
  // and channel set (the set's ids on both sides) agree, this plane becomes
  // a sharing copy of the source (its tag kept). Whether it applied.
  bool tryShareAll(const PixelPlane& source, ChannelSet set, const Rect& rect, const Point& to);
  // The same with a pyramid level (its ids 1 to 16).
  bool tryShareLevel(DataPyramid::Level& level, ChannelSet set, const Rect& rect, const Point& to);
  // The rectangle of the source to the point; clipped to this plane only
  // (the channel copy clips to the source).
  void copyFrom(const PixelPlane& source, ChannelSet set, const Rect& rect, const Point& to);
  // The same from a level, brought up to date over the rectangle first.
  void copyFromLevel(DataPyramid::Level& level, ChannelSet set, const Rect& rect, const Point& to);
  // Rectangles in source coordinates, each to itself plus the offset.
  void copyRegionsFrom(const PixelPlane& source, ChannelSet set, const RectList& regions, const Point& offset);
  // Rectangles in destination coordinates, each from itself minus the
  // offset.
  void copyTargetRegionsFrom(const RectList& regions, const PixelPlane& source, ChannelSet set,
                             const Point& offset);
  // One channel of this plane from a lone channel; destination coordinates.
  void copyChannelRegionsFrom(const RectList& regions, const DataChannel& source, ChannelId id,
                              const Point& offset);
  // Per channel, the rectangles the record lists for it (destination
  // coordinates): the colour region for ids 1 to 12, the id's own for 13
  // to 16.
  void copyDirtyRegionsFrom(const ChannelRegions& dirty, const PixelPlane& source, const Point& offset);
  // Every channel the format names, over the rectangle, with the pixel's
  // sample for its id converted to the channel's type (null: zeros).
  void fill(const Rect& rect, const void* pixel, const PixelFormat& format);
  void fillRegions(const RectList& regions, const void* pixel, const PixelFormat& format);
  // Over the rectangles the record lists for each channel of the format
  // (the record's dirty set is not consulted).
  void fillTargetRegions(const ChannelRegions& regions, const void* pixel, const PixelFormat& format);

  // Copies with colour conversion (defined in planeconv/PlaneConversion.cpp,
  // above the colour engine, which pixel storage does not link). All
  // channels of the source rectangle go to the point; the colour channels
  // through a processor when the models or profiles differ, the others
  // plainly.
  void convertFrom(const PixelPlane& source, const Rect& rect, const Point& to);
  // The same from a pyramid level (its ids 1 to 16).
  void convertFromLevel(DataPyramid::Level& level, const Rect& rect, const Point& to);
  // convertFromLevel with the pyramid's level 0.
  void convertFromPyramid(DataPyramid& pyramid, const Rect& rect, const Point& to);
  // Rectangles in source coordinates, each to itself plus the offset; the
  // processor is made once.
  void convertRegionsFrom(const PixelPlane& source, const RectList& regions, const Point& offset);

private:
  void lockSlots() const;
  void unlockSlots() const;
  // Both planes' locks without deadlock, whatever order two threads ask in.
  void lockPair(const PixelPlane& other) const;
  void unlockPair(const PixelPlane& other) const;
  void setGeometry(const QSize& size);
  // copyChannelRegionsFrom without the id test: each rectangle (this
  // plane's coordinates) from the source the offset back.
  void copyRegionsOfChannel(const RectList& regions, const DataChannel& source, ChannelId id, const Point& offset);
  // commonType after a channel of the type was added or stored.
  void noteChannelType(ElementType type);
  // commonType from the channels present (the lock is held).
  void recomputeCommonType();
  // Everything but the tags and the lock (the lock is held).
  void swapContents(PixelPlane& other);
  static bool validId(ChannelId id) { return id >= 0 && id < SlotCount; }

  QSize size_{0, 0};
  int tilesPerRow_ = 0;
  int tilesPerColumn_ = 0;
  int channelCount_ = 0;
  ElementType commonType_ = ElementTypes::Invalid;
  PalettePtr palette_;
  ProfilePtr profile_;
  DataChannel::ptr_t slots_[SlotCount];
  mutable std::atomic<unsigned char> lock_{0};
};

} // namespace DataStorage
} // namespace Orbel
