#pragma once
// One image at several resolutions: the data source of every image view.
//
// Level 0 has the image size, each further level half the previous one
// (rounded up, at least 1) until the image fits one 64 x 64 tile. One level,
// the active level, holds the authoritative data and takes every edit; the
// others are caches derived from it tile by tile and channel by channel when
// somebody reads them (halving towards coarser levels, nearest-neighbour
// enlarging towards finer ones). Edits only mark what became stale.
//
// Threads: the pyramid's own operations (construction, plane take-over,
// edits, signals) run on one thread, the owner's. Levels may be read and
// derived from any number of other threads meanwhile. One mutex per pyramid
// guards every level's valid words and stale region and is held while one
// tile is rebuilt and while an edit writes into the active level, so a tile
// is marked current only once its pixels are, and a rebuild never reads the
// active level halfway through an edit. Each level's spin byte guards its
// channel slots; where both are taken the mutex comes first, and of two
// levels the one being rebuilt before its source.

#include "cmm/cProfile.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataPalette.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "worker/RectList.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"

#include <QObject>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Orbel {
namespace DataStorage {

class PixelPlane;

// Levels of a pyramid over an image of the size: 1 + ceil(log2(c)) for the
// larger tile count c of the size; 0 when c is 0 or less.
int pyramidLevelCount(const QSize& size);

// The size of the next coarser level: half, rounded up, at least 1.
QSize halvedLevelSize(const QSize& size);

// Of levels halving from 1.0: the coarsest whose scale is still at least
// the zoom (within 1e-6 in single precision), the coarsest of all below
// that; the zoom becomes the factor still to apply to that level. Level 0
// with the zoom unchanged for no levels or a zoom of 1 or more.
int pyramidLevelForZoom(int levelCount, double& zoom);

class DataPyramid : public QObject
{
  Q_OBJECT

public:
  using ProfilePtr = Orbel::ptr_t<CMM::cProfile>;
  using PalettePtr = Orbel::ptr_t<DataPalette>;
  using Rect = Detail::RectT<int>;
  using Point = Detail::PointT<int>;

  class Level;

  // No levels.
  DataPyramid();
  // Shows the plane: level 0 shares the plane's channels of ids 1-16.
  explicit DataPyramid(const PixelPlane& plane);
  // An indexed image: channel 12 in 8 bits, built by picking, not averaging.
  DataPyramid(const PalettePtr& palette, const QSize& size, const ProfilePtr& profile = ProfilePtr());
  // A zero channel of the type for every id of the set.
  DataPyramid(ChannelSet set, ElementType type, const QSize& size, const ProfilePtr& profile = ProfilePtr());
  // A zero channel for every entry of the format.
  DataPyramid(const PixelFormat& format, const QSize& size, const ProfilePtr& profile = ProfilePtr());
  // Levels copied as tile-sharing channel copies; the update region is the
  // whole image.
  DataPyramid(const DataPyramid& other);
  DataPyramid& operator=(const DataPyramid& other)
  {
    assign(other);
    return *this;
  }
  ~DataPyramid() override;

  // The common body of the constructors. A format the pyramid cannot hold
  // stops the process. Level 0 gets zero channels unless shareLevel0.
  void create(const QSize& size, const PixelFormat& format, const PalettePtr& palette,
              const ProfilePtr& profile, bool shareLevel0);

  // Shows the plane: only the tiles that differ are taken over when the
  // plane fits (Updated, PaletteChanged or ProfileChanged), otherwise the
  // pyramid is rebuilt from it (Recreated).
  void setPlane(const PixelPlane& plane);
  // Shares the plane's channels into the active level and marks the region
  // (active-level pixels); the plane has the active level's size and every
  // id of the pyramid. At most one signal.
  void updateFromPlane(const PixelPlane& plane, const RectList& region);
  // Takes over another pyramid's content: incrementally when compatible,
  // otherwise by rebuilding (Recreated).
  void assign(const DataPyramid& other);
  // Exchanges the contents; Recreated on both with one transaction number.
  void swap(DataPyramid& other);

  // Edits of the active level (its pixels); no signal until flushUpdated.
  void setData(const PixelPlane& plane, ChannelSet set, const Rect& source, const Point& to);
  void setChannel(const DataChannel& channel, ChannelId id, const Rect& source, const Point& to);
  // The list in the source channel's coordinates; offset = destination -
  // source.
  void setChannelRegions(const DataChannel& channel, ChannelId id, const RectList& regions, const Point& offset);
  // The list in destination coordinates.
  void setChannelRegions2(const RectList& regions, const DataChannel& channel, ChannelId id,
                          const Point& offset);
  // Fills the rectangles with the pixel's samples (null: zeros).
  void fillRegions(const RectList& regions, const void* pixel, const PixelFormat& format);
  // The active level's channel becomes a tile-sharing copy of the channel;
  // the list is marked changed and Updated sent at once.
  void setChannelShared(ChannelId id, const DataChannel& channel, const RectList& regions);

  // Updated(next transaction) when the update region is not empty.
  void flushUpdated();
  // A different profile object: stored, ProfileChanged.
  void setProfile(const ProfilePtr& profile);
  // Makes another level the authoritative one. With refresh it is derived
  // completely first; without, everything is stale (the caller is about to
  // write the new level). No signal.
  void setActiveLevel(int level, bool refresh);
  // The active level's channel of the id (0-16), null when absent.
  DataChannel::ptr_t channel(ChannelId id);
  // The level to draw at the zoom; the zoom becomes the factor still to
  // apply to that level.
  int levelForZoom(double& zoom) const;

  int activeLevel() const;
  int levelCount() const;
  Level& level(int index);
  const Level& level(int index) const;
  // Level 0's size; 0 x 0 without levels.
  QSize size() const;
  const PalettePtr& palette() const { return palette_; }
  const ProfilePtr& profile() const { return profile_; }
  int smoothing() const { return smoothing_; }
  // Level-0 pixels changed since the last signal.
  const RectList& updatedRegion() const { return updatedRegion_; }

  // The process-wide counter behind the transaction numbers.
  static int transactionCounter();
  static void setTransactionCounter(int value);
  // 1 after -1, else the counter plus one (wrapping); stored back.
  static int nextTransaction();

signals:
  void Recreated(int transaction);
  void Updated(int transaction);
  void PaletteChanged(int transaction);
  void ProfileChanged(int transaction);

private:
  friend class Level;

  // Whether a plane or pyramid of this description can replace the content
  // tile by tile.
  bool compatible(const QSize& size, ElementType type, ChannelSet set, bool hasPalette) const;
  // Steps of setPlane and assign: level 0 becomes the active level (the
  // mutex is held).
  void activateLevel0Locked();
  // The signal that ends updateFromPlane and assign.
  void signalTakeOver(const ProfilePtr& profile, const PalettePtr& palette);
  // The active level's channel of the id, up to date and unshared over the
  // rectangle, which is marked changed; null when absent or the rectangle is
  // empty after clipping. The mutex is held by the caller until the write
  // into the channel has finished.
  DataChannel* editChannelLocked(const Rect& rect, ChannelId id);
  void copyChannelRect(const DataChannel& source, ChannelId id, const Rect& from, const Rect& to);
  // Whether level 0 holds the id (1 to 16).
  bool acceptsChannel(ChannelId id) const;
  // Whether the channel can replace the active level's: its size and the
  // pyramid's element type.
  bool canShareChannel(const DataChannel& channel) const;
  // The start of both region copies: true when nothing is left to copy,
  // the id not being held or the channel shared whole (offset 0).
  bool shareChannelRegions(const DataChannel& channel, ChannelId id, const RectList& regions,
                           const Point& offset);
  // Whole level-0 area.
  Rect level0Rect() const;

  RectList updatedRegion_;
  int activeLevel_ = 0;
  std::vector<Level> levels_;
  PalettePtr palette_;
  ProfilePtr profile_;
  int smoothing_ = 1;
  // Valid words and stale regions of every level (see the file comment).
  mutable std::mutex mutex_;
  // Counts marks and resets of valid words (under the mutex): a derivation
  // made without the lock is kept only when nothing was marked meanwhile.
  std::uint64_t marks_ = 0;
};

class DataPyramid::Level
{
public:
  static constexpr int SlotCount = 17;

  Level();
  // Shares tiles, not channel objects: every slot gets a tile-sharing copy.
  Level(const Level& other);
  Level(Level&& other) noexcept;
  Level& operator=(const Level&) = delete;
  Level& operator=(Level&&) = delete;
  ~Level();

  void init(DataPyramid* owner, int index, const QSize& size, const PixelFormat& format, bool share);

  // Records that the rectangle (level pixels) changed, spreading outward
  // from the active level and stopping where things are stale already.
  void markUpdated(const Rect& rect, ChannelId id);
  // Brings the channel's tiles under the rectangle up to date. The id must
  // be one the pyramid holds.
  void refresh(const Rect& rect, ChannelId id);

  // The channel (id 0-16) after a refresh of the rectangle; null when
  // absent. A held channel is never written by the level again: a rebuild
  // writes into a copy.
  DataChannel::ptr_t channel(const Rect& rect, ChannelId id);
  // The channel brought up to date and marked changed over the rectangle,
  // unshared. The caller writes into it at once; readers on other threads
  // should go through the pyramid's edits instead, which write under the
  // pyramid's lock.
  DataChannel::ptr_t writableChannel(const Rect& rect, ChannelId id);
  // Id 0: the type of the first present channel; absent ids and ids above
  // 16: 0.
  ElementType channelType(ChannelId id) const;
  ChannelSet channels(ChannelSet set = ChannelSets::All | 1u) const;
  int channelCount() const;
  bool hasChannel(ChannelId id) const;
  PixelFormat pixelFormat(ChannelSet set = ChannelSets::All | 1u) const;
  const PalettePtr& palette() const;
  const ProfilePtr& profile() const;

  // Interleaves the level's channels over the rectangle into the buffer
  // (its start holds the rectangle's top-left pixel, stride 0: packed
  // rows). Alpha absent from the level reads as opaque; other absent ids
  // leave the buffer alone.
  void getData(const Rect& rect, void* buffer, std::ptrdiff_t stride, const PixelFormat& format);
  // The Indexed channel expanded through the palette into 32-bit colours.
  void getChannelData(const Rect& rect, void* buffer, std::ptrdiff_t stride, const DataPalette& palette);
  // One read cursor per channel entry of the format, on the tile, stored
  // into cursors[0], [1], ...; returns how many entries are padding or
  // constant on that tile (the format's entry count: no element need be
  // read). The level must not be rebuilt while the cursors are in use.
  int tileOf(DataChannel::TileReadOnly* cursors, const PixelFormat& format, const Rect& rect, int tileNumber);

  DataPyramid* owner() const { return owner_; }
  int index() const { return index_; }
  QSize size() const { return size_; }
  int width() const { return size_.width(); }
  int height() const { return size_.height(); }
  int tilesPerRow() const { return tilesPerRow_; }
  int tilesPerColumn() const { return tilesPerColumn_; }
  Rect rect() const { return Rect(0, 0, size_.width(), size_.height()); }

  // Snapshots of the bookkeeping, taken under the pyramid's lock.
  RectList staleRegion() const;
  // Bit i: channel i of the tile is current. 0 on the active level.
  std::uint32_t validWord(int tileNumber) const;

private:
  friend class DataPyramid;

  void lockSlots() const;
  void unlockSlots() const;
  // The pyramid's mutex is held by the callers of these.
  void markUpdatedLocked(const Rect& rect, ChannelId id);
  bool tilesValidLocked(const Rect& rect, std::uint32_t bit) const;
  void resetValidLocked(bool active);
  // Rebuilds the tile dst of channel c from src of the source level (both
  // spin locks are taken here).
  void rebuildTileLocked(ChannelId c, Level& source, const Rect& dst, const Rect& src);
  // What a derivation on the jobs pool reads, taken under the pyramid's
  // lock; false (nothing to derive this way) when the levels' roles changed
  // or the source or this level lacks the channel.
  struct DeriveStart
  {
    DataChannel::ptr_t from;
    std::uint64_t marks = 0;
    bool average = false;
  };
  bool startDeriveLocked(const Level& source, ChannelId id, int active, DeriveStart& start) const;
  // Under the lock, on the way back: whether nothing was marked since the
  // start, so that what was derived is still current.
  bool stillCurrentLocked(int active, const DeriveStart& start) const;
  // The level's channel of the id, made its own first where others hold it
  // too (spin lock held); null when absent.
  DataChannel* ownSlotLocked(ChannelId id);
  // The stale tiles of the rectangle derived on the jobs pool (the lock is
  // not held by the caller); leaves what it could not do to the tile by
  // tile pass.
  void deriveInParallel(const Rect& rect, ChannelId id, int active);
  // deriveInBlocks' steps: the stale blocks, one block's tiles, the tiles
  // installed.
  class BlockPass;
  // A refresh reaching several levels coarser than the active one: the
  // levels on the way derived block by block, each block of the active
  // level halved through all of them while it is in the cache (on the jobs
  // pool); blocks not wholly stale are left to the level by level pass.
  void deriveInBlocks(const Rect& rect, ChannelId id, int active);
  // getData's interleaving of four 8-bit channels; false when it does not
  // apply.
  bool getFourBytes(const Rect& clipped, const Rect& rect, unsigned char* out, std::ptrdiff_t stride,
                    const PixelFormat& format);
  // The same for a band none of whose tiles is current in any of the four
  // channels, halved from the active level and interleaved in one pass; false,
  // with the band left to the refresh and getFourBytes, when it does not
  // apply.
  bool deriveFourBytes(const Rect& band, const Rect& rect, unsigned char* out, std::ptrdiff_t stride,
                       const PixelFormat& format, bool streaming);
  DataChannel::ptr_t slot(ChannelId id) const;

  DataPyramid* owner_ = nullptr;
  QSize size_{0, 0};
  int tilesPerRow_ = 0;
  int tilesPerColumn_ = 0;
  int index_ = 0;
  DataChannel::ptr_t slots_[SlotCount];
  RectList staleRegion_;
  std::vector<std::uint32_t> validTiles_;
  mutable std::atomic<unsigned char> spinLock_{0};
};

inline int DataPyramid::levelCount() const
{
  return int(levels_.size());
}

inline DataPyramid::Level& DataPyramid::level(int index)
{
  return levels_[std::size_t(index)];
}

inline const DataPyramid::Level& DataPyramid::level(int index) const
{
  return levels_[std::size_t(index)];
}

} // namespace DataStorage
} // namespace Orbel
