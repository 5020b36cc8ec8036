#pragma once
// The layout of one interleaved pixel: an ordered list of (channel id,
// element type) entries packed without gaps. Entries with id 0 are padding:
// they take their bytes and are skipped by every channel read and write.
// A plain value type.

#include "datastorage/ChannelSet.h"
#include "datastorage/ElementType.h"

#include <cstdint>

namespace Orbel {
namespace DataStorage {

class PixelFormat
{
public:
  static constexpr int MaxEntries = 16;
  // Ids 0-30 index positionOf directly.
  static constexpr int PositionSlots = 31;

  struct Entry
  {
    ChannelId id;
    ElementType type;
  };

  // A pair list entry; a pair with id -1 ends the list.
  struct Pair
  {
    ChannelId id;
    ElementType type;
  };

  // No entries.
  PixelFormat();
  // One entry per id of the set in ascending order, all of the type.
  PixelFormat(ChannelSet set, ElementType type);
  // One entry per id up to the -1 that ends the list (at most 16).
  PixelFormat(const ChannelId* ids, ElementType type);
  // One entry per id of the array (count 0-16).
  PixelFormat(const ChannelId* ids, int count, ElementType type);
  // The pairs up to the one whose id is -1 (at most 16).
  explicit PixelFormat(const Pair* pairs);
  // The other format with every entry whose id is in the set turned into
  // padding (type and bytes kept).
  PixelFormat(const PixelFormat& other, ChannelSet padded);

  // The other format's entries without its padding: the pixel shrinks.
  void assignWithoutPadding(const PixelFormat& other);
  void clear();

  // Bit (id mod 32) of every entry; padding sets bit 0.
  ChannelSet channelSet() const;

  // Adds an entry at the end without recomputing: the new entry names its
  // id even when the id was present (the last one wins, where the
  // constructors keep the first), and padding leaves positionOf and
  // commonType alone.
  void append(ChannelId id, ElementType type);
  // Removes the entry positionOf names for the id and recomputes all.
  void remove(ChannelId id);

  bool operator==(const PixelFormat& other) const;
  bool operator!=(const PixelFormat& other) const { return !(*this == other); }

  // Blue, Green, Red, Alpha in 8 bits: a 32-bit ARGB pixel in memory here.
  static PixelFormat makeBGRA8();
  // The two formats of 32-bit floats the whole process shares, built before
  // main runs: Red, Green, Blue, Alpha (a colour value on its way to a
  // display colour) and L, A, B.
  static const PixelFormat& floatRGBA();
  static const PixelFormat& floatLab();

  // The entry index that holds the id, -1 when absent or out of range.
  int indexOf(ChannelId id) const
  {
    return id >= 0 && id < PositionSlots ? positionOf[id] : -1;
  }
  bool isEmpty() const { return count == 0; }
  int elementSizeAt(int index) const { return elementSize(channels[index].type); }

  Entry channels[MaxEntries];
  std::int32_t offsets[MaxEntries];
  std::int8_t positionOf[PositionSlots];
  std::int32_t count;
  std::int32_t pixelSize;
  ElementType commonType;

private:
  // Offsets, pixel size, positionOf and commonType from the entries.
  void recompute();
};

} // namespace DataStorage
} // namespace Orbel
