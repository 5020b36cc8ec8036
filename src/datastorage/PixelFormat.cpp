#include "datastorage/PixelFormat.h"

#include "datastorage/DataStorageLog.h"

#include <cstring>

namespace Orbel {
namespace DataStorage {

namespace {

// The entry arrays are fixed: more entries than fit are a caller's error,
// refused rather than written past the end.
bool roomFor(int count)
{
  if (count < PixelFormat::MaxEntries)
    return true;
  qCCritical(dsLogCategory(), "PixelFormat: more than %d entries", PixelFormat::MaxEntries);
  return false;
}

} // namespace

PixelFormat::PixelFormat()
{
  clear();
}

PixelFormat::PixelFormat(ChannelSet set, ElementType type)
{
  clear();
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    if (!roomFor(count))
      break;
    channels[count++] = {id, type};
  }
  recompute();
}

PixelFormat::PixelFormat(const ChannelId* ids, ElementType type)
{
  clear();
  if (ids)
    for (int i = 0; i < MaxEntries && ids[i] != -1; ++i)
      channels[count++] = {ids[i], type};
  recompute();
}

PixelFormat::PixelFormat(const ChannelId* ids, int n, ElementType type)
{
  clear();
  for (int i = 0; i < n; ++i) {
    if (!roomFor(count))
      break;
    channels[count++] = {ids[i], type};
  }
  recompute();
}

PixelFormat::PixelFormat(const Pair* pairs)
{
  clear();
  if (pairs)
    for (int i = 0; i < MaxEntries && pairs[i].id != -1; ++i)
      channels[count++] = {pairs[i].id, pairs[i].type};
  recompute();
}

PixelFormat::PixelFormat(const PixelFormat& other, ChannelSet padded) : PixelFormat(other)
{
  for (int i = 0; i < count; ++i)
    if (padded.contains(channels[i].id))
      channels[i].id = ChannelIds::None;
  recompute();
}

void PixelFormat::assignWithoutPadding(const PixelFormat& other)
{
  PixelFormat result;
  for (int i = 0; i < other.count; ++i)
    if (other.channels[i].id != ChannelIds::None)
      result.channels[result.count++] = other.channels[i];
  result.recompute();
  *this = result;
}

void PixelFormat::clear()
{
  std::memset(channels, 0, sizeof(channels));
  std::memset(offsets, 0, sizeof(offsets));
  std::memset(positionOf, -1, sizeof(positionOf));
  count = 0;
  pixelSize = 0;
  commonType = ElementTypes::Invalid;
}

void PixelFormat::recompute()
{
  std::memset(positionOf, -1, sizeof(positionOf));
  pixelSize = 0;
  commonType = count > 0 ? channels[0].type : ElementTypes::Invalid;
  for (int i = 0; i < count; ++i) {
    offsets[i] = pixelSize;
    pixelSize += elementSize(channels[i].type);
    const ChannelId id = channels[i].id;
    // The first entry of an id names it; padding takes slot 0 the same way.
    if (id >= 0 && id < PositionSlots && positionOf[id] == -1)
      positionOf[id] = std::int8_t(i);
    if (channels[i].type != commonType)
      commonType = ElementTypes::Invalid;
  }
  for (int i = count; i < MaxEntries; ++i)
    offsets[i] = 0;
}

ChannelSet PixelFormat::channelSet() const
{
  std::uint32_t bits = 0;
  for (int i = 0; i < count; ++i)
    bits |= 1u << (unsigned(channels[i].id) & 31u);
  return bits;
}

void PixelFormat::append(ChannelId id, ElementType type)
{
  if (!roomFor(count))
    return;
  const int index = count++;
  channels[index] = {id, type};
  offsets[index] = pixelSize;
  pixelSize += elementSize(type);
  if (id == ChannelIds::None)
    return;
  if (id > 0 && id < PositionSlots)
    positionOf[id] = std::int8_t(index);
  if (index == 0)
    commonType = type;
  else if (type != commonType)
    commonType = ElementTypes::Invalid;
}

void PixelFormat::remove(ChannelId id)
{
  const int index = indexOf(id);
  if (index < 0)
    return;
  for (int i = index + 1; i < count; ++i)
    channels[i - 1] = channels[i];
  --count;
  channels[count] = {0, 0};
  recompute();
}

bool PixelFormat::operator==(const PixelFormat& other) const
{
  if (count != other.count || pixelSize != other.pixelSize)
    return false;
  for (int i = 0; i < count; ++i)
    if (channels[i].id != other.channels[i].id || channels[i].type != other.channels[i].type)
      return false;
  return true;
}

PixelFormat PixelFormat::makeBGRA8()
{
  static const ChannelId ids[] = {ChannelIds::Blue, ChannelIds::Green, ChannelIds::Red, ChannelIds::Alpha};
  return PixelFormat(ids, 4, ElementTypes::UInt8);
}

const PixelFormat& PixelFormat::floatRGBA()
{
  static const PixelFormat format(ChannelSets::RGBA, ElementTypes::Float32);
  return format;
}

const PixelFormat& PixelFormat::floatLab()
{
  static const PixelFormat format(ChannelSets::LabModel, ElementTypes::Float32);
  return format;
}

namespace {

// Built during static initialisation, so that no thread ever waits on their
// first use; the accessors also serve initialisers of other files that run
// earlier.
[[maybe_unused]] const PixelFormat& g_floatRGBA = PixelFormat::floatRGBA();
[[maybe_unused]] const PixelFormat& g_floatLab = PixelFormat::floatLab();

} // namespace

} // namespace DataStorage
} // namespace Orbel
