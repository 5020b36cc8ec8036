#pragma once
// Which areas of which channels of a plane are out of date. The colour
// channels (ids 1 to 12) are rendered together and share one region; Alpha,
// Mask, Selection and Extra (ids 13 to 16) are refreshed on their own and
// have one each. A plain value: copied, merged, clipped and subtracted.

#include "datastorage/ChannelSet.h"
#include "worker/RectList.h"

#include <array>

namespace Orbel {
namespace DataStorage {

class ChannelRegions
{
public:
  using Rect = Detail::RectT<int>;

  // Region 0 is the colour channels', regions 1 to 4 belong to ids 13 to 16.
  static constexpr int RegionCount = 5;
  // The ids that have a region at all.
  static constexpr ChannelSet RegionChannels = ChannelSets::ColorAndExtra;

  ChannelRegions() = default;
  ChannelRegions(const ChannelRegions& other) = default;
  ChannelRegions& operator=(const ChannelRegions& other) = default;
  ~ChannelRegions() = default;

  // The index of the id's region, -1 for an id without one.
  static int regionIndex(ChannelId id);
  // The ids that share region `index` (all colour bits for region 0).
  static ChannelSet regionChannels(int index);

  bool isEmpty() const { return dirty.isEmpty(); }
  // The id's region (the colour region for ids 1 to 12); an id without a
  // region reads as an empty list.
  const RectList& region(ChannelId id) const;

  // Every changing operation answers whether a rectangle was added to or
  // removed from some region. Bits of ids without a region are dropped from
  // every set passed in: nothing could ever clear them again.

  // The record becomes exactly: the set dirty over the rectangle. Regions of
  // groups outside the set are emptied with their bits, so no region is left
  // behind that no dirty bit accounts for. An empty rectangle clears the
  // set's groups instead (clearChannels).
  bool reset(ChannelSet set, const Rect& rect);
  // Every group named by a dirty member of the set is emptied; a colour id
  // empties the shared colour region and so clears every colour bit.
  bool clearChannels(ChannelSet set);
  // The set joins the dirty set; the rectangle joins the region of each
  // group the set names. An empty rectangle or set does nothing.
  bool add(ChannelSet set, const Rect& rect);
  // add for every rectangle of the list; a region that is empty takes a
  // copy of the list instead (members, bounds and stale mark).
  bool addList(ChannelSet set, const RectList& list);
  // Unites the dirty sets and each region with the other's counterpart.
  bool merge(const ChannelRegions& other);
  // RectList::coarsen on every non-empty region; true when a region's
  // members changed.
  bool coarsen(int granularity, bool clip);
  // Clips every dirty region to the rectangle; regions that become empty
  // lose their bits. An empty rectangle empties the record.
  bool clip(const Rect& rect);
  // Removes the rectangle from the id's region when the id is dirty; a
  // region that becomes empty loses its bit (all colour bits for the colour
  // region).
  bool subtract(ChannelId id, const Rect& rect);
  // subtract for every rectangle of the list; the id's own region as the
  // list empties that region.
  bool subtractList(ChannelId id, const RectList& list);

  // For each group the set names that is dirty, removes the list from its
  // region (the record's own colour region as the list empties it); a
  // region that becomes empty loses its bits.
  bool subtractList(ChannelSet set, const RectList& list);
  // For each group dirty in both records, removes the other's region from
  // this one's (a record minus itself empties every common group).
  bool subtractRegions(const ChannelRegions& other);
  // The union of the regions of the groups the set names (the colour
  // region for any colour id), whatever the dirty set says.
  RectList unionChannels(ChannelSet set) const;
  // Adds the list to the id's region (an empty region takes it as it is)
  // and marks the id dirty; ids without a region and empty lists do
  // nothing.
  bool addChannelList(ChannelId id, const RectList& list);
  // Keeps only what both records hold: the dirty sets intersected, each
  // remaining group's region intersected with the other's (RectList::
  // intersect); groups left empty or no longer in the set are emptied with
  // their bits. Nothing when this record is empty; an empty other empties
  // it.
  void intersect(const ChannelRegions& other);
  // A record dirty for the set (ids with a region) over a copy of the list
  // in each of its groups; empty for an empty list.
  static ChannelRegions fromRegion(ChannelSet set, const RectList& list);
  // The id's region becomes a copy of the list and the id joins the set;
  // an empty list removes the id's group instead. Ids above 16 are ignored.
  void setRegion(ChannelId id, const RectList& list);

  // One region covering every dirty area, whatever the channel: a copy of
  // the colour region (bounds and stale mark too) with the Alpha, Mask,
  // Selection and Extra regions added in that order (RectList::merge). The
  // dirty set is not consulted.
  RectList unionRegion() const;

  void swap(ChannelRegions& other) noexcept;

  // The dirty set and the five regions, in the order colour, Alpha, Mask,
  // Selection, Extra. Region code elsewhere reads and edits them directly;
  // it keeps a group's bits cleared whenever its region is empty.
  ChannelSet dirty;
  std::array<RectList, RegionCount> regions;

private:
  // Empties region `index` and clears its bits; true when it held anything.
  bool clearRegion(int index);
  // Clears the bits of region `index` when it is empty.
  void dropBitsIfEmpty(int index);
};

inline void swap(ChannelRegions& a, ChannelRegions& b) noexcept
{
  a.swap(b);
}

} // namespace DataStorage
} // namespace Orbel
