#include "datastorage/PixelPlane.h"

#include "cmm/ColorSpace.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/SpinByte.h"

#include <functional>
#include <utility>

namespace Orbel {
namespace DataStorage {

namespace {

// The plane's lock for one scope.
class SlotLock
{
public:
  explicit SlotLock(std::atomic<unsigned char>& lock) : lock_(lock) { lockSpinByte(lock_); }
  ~SlotLock() { unlockSpinByte(lock_); }
  SlotLock(const SlotLock&) = delete;
  SlotLock& operator=(const SlotLock&) = delete;

private:
  std::atomic<unsigned char>& lock_;
};

} // namespace

PixelPlane::PixelPlane() = default;

PixelPlane::PixelPlane(ChannelSet set, ElementType type, const QSize& size, const ProfilePtr& profile)
  : profile_(profile)
{
  setGeometry(size);
  commonType_ = type;
  for (ChannelId id = set.first(); id != -1; id = set.next(id))
    if (validId(id))
      addChannel(id, type);
}

PixelPlane::PixelPlane(const PixelFormat& format, const QSize& size, const ProfilePtr& profile)
  : profile_(profile)
{
  setGeometry(size);
  for (int i = 0; i < format.count; ++i)
    if (format.channels[i].id != ChannelIds::None)
      addChannel(format.channels[i].id, format.channels[i].type);
}

PixelPlane::PixelPlane(const DataChannel& channel, ChannelId id)
{
  setGeometry(channel.size());
  commonType_ = channel.type();
  setChannel(id, channel);
}

PixelPlane::PixelPlane(const PixelPlane& other)
  : RefCounted(other), Tagged(other), size_(other.size_), tilesPerRow_(other.tilesPerRow_),
    tilesPerColumn_(other.tilesPerColumn_)
{
  SlotLock lock(other.lock_);
  channelCount_ = other.channelCount_;
  commonType_ = other.commonType_;
  palette_ = other.palette_;
  profile_ = other.profile_;
  for (int i = 0; i < SlotCount; ++i)
    slots_[i] = other.slots_[i];
}

PixelPlane& PixelPlane::operator=(const PixelPlane& other)
{
  if (&other == this)
    return *this;
  PixelPlane copy(other);
  swap(copy);
  return *this; // the copy takes the old contents away
}

PixelPlane& PixelPlane::operator=(PixelPlane&& other)
{
  swap(other);
  return *this;
}

PixelPlane::~PixelPlane()
{
  for (int i = SlotCount - 1; i >= 0; --i)
    slots_[i].reset();
  profile_.reset();
  palette_.reset();
}

void PixelPlane::setGeometry(const QSize& size)
{
  size_ = QSize(std::max(0, size.width()), std::max(0, size.height()));
  // In 64 bits: a side near INT_MAX would wrap when rounded up.
  tilesPerRow_ = int((qint64(size_.width()) + DataChannel::TileSize - 1) / DataChannel::TileSize);
  tilesPerColumn_ = int((qint64(size_.height()) + DataChannel::TileSize - 1) / DataChannel::TileSize);
}

void PixelPlane::lockSlots() const
{
  lockSpinByte(lock_);
}

void PixelPlane::unlockSlots() const
{
  unlockSpinByte(lock_);
}

void PixelPlane::lockPair(const PixelPlane& other) const
{
  if (&other == this) {
    lockSlots();
    return;
  }
  // Address order: two threads pairing the same planes in opposite
  // directions cannot deadlock.
  const PixelPlane* first = std::less<const PixelPlane*>()(this, &other) ? this : &other;
  const PixelPlane* second = first == this ? &other : this;
  first->lockSlots();
  second->lockSlots();
}

void PixelPlane::unlockPair(const PixelPlane& other) const
{
  unlockSlots();
  if (&other != this)
    other.unlockSlots();
}

int PixelPlane::channelCount() const
{
  SlotLock lock(lock_);
  return channelCount_;
}

ElementType PixelPlane::commonType() const
{
  SlotLock lock(lock_);
  return commonType_;
}

DataChannel* PixelPlane::channel(ChannelId id) const
{
  if (!validId(id))
    return nullptr;
  SlotLock lock(lock_);
  return slots_[id].get();
}

DataChannel* PixelPlane::channelRef(const Detail::RectT<int>&, ChannelId id) const
{
  return channel(id);
}

DataChannel::ptr_t PixelPlane::sharedChannel(ChannelId id) const
{
  if (!validId(id))
    return DataChannel::ptr_t();
  SlotLock lock(lock_);
  return slots_[id];
}

bool PixelPlane::hasChannel(ChannelId id) const
{
  return channel(id) != nullptr;
}

ChannelSet PixelPlane::channels(ChannelSet set) const
{
  std::uint32_t present = 0;
  SlotLock lock(lock_);
  for (int i = 0; i < SlotCount; ++i)
    if (slots_[i])
      present |= 1u << i;
  return present & set.bits();
}

ElementType PixelPlane::channelType(ChannelId id) const
{
  if (id == 0)
    return commonType();
  if (!validId(id))
    return ElementTypes::Invalid;
  SlotLock lock(lock_);
  return slots_[id] ? slots_[id]->type() : ElementTypes::Invalid;
}

ElementType PixelPlane::colorChannelType() const
{
  SlotLock lock(lock_);
  if (commonType_ != ElementTypes::Invalid)
    return commonType_;
  ElementType shared = ElementTypes::Invalid;
  for (ChannelId id = ChannelIds::Gray; id <= ChannelIds::Indexed; ++id) {
    if (!slots_[id])
      continue;
    if (shared == ElementTypes::Invalid)
      shared = slots_[id]->type();
    else if (slots_[id]->type() != shared)
      return ElementTypes::Invalid;
  }
  return shared;
}

PixelFormat PixelPlane::pixelFormat(ChannelSet set) const
{
  PixelFormat format;
  SlotLock lock(lock_);
  for (int id = 0; id < SlotCount && format.count < PixelFormat::MaxEntries; ++id)
    if (slots_[id] && set.contains(id))
      format.append(id, slots_[id]->type());
  return format;
}

DataChannel* PixelPlane::writableChannel(ChannelId id)
{
  if (!validId(id))
    return nullptr;
  SlotLock lock(lock_);
  DataChannel::ptr_t& slot = slots_[id];
  if (slot && slot->refCount() > 1)
    slot = new DataChannel(*slot); // shares the tiles; the old object is released
  return slot.get();
}

DataChannel* PixelPlane::writableChannelRef(const Detail::RectT<int>&, ChannelId id)
{
  return writableChannel(id);
}

DataChannel* PixelPlane::channelForOverwrite(ChannelId id)
{
  if (!validId(id))
    return nullptr;
  SlotLock lock(lock_);
  DataChannel::ptr_t& slot = slots_[id];
  if (slot && slot->refCount() > 1)
    slot = new DataChannel(slot->size(), slot->type());
  return slot.get();
}

void PixelPlane::noteChannelType(ElementType type)
{
  if (channelCount_ == 1)
    commonType_ = type;
  else if (type != commonType_)
    commonType_ = ElementTypes::Invalid;
}

void PixelPlane::addChannel(ChannelId id, ElementType type)
{
  if (!validId(id))
    return;
  SlotLock lock(lock_);
  DataChannel::ptr_t& slot = slots_[id];
  if (slot) {
    if (slot->type() == type)
      return;
    slot = new DataChannel(*slot, type);
  } else {
    slot = new DataChannel(size_, type);
    ++channelCount_;
  }
  noteChannelType(type);
}

bool PixelPlane::setChannel(ChannelId id, const DataChannel& channel)
{
  if (!validId(id))
    return false;
  // Built before the lock: the copy takes the channel's own lock.
  DataChannel::ptr_t copy(new DataChannel(channel));
  SlotLock lock(lock_);
  DataChannel::ptr_t& slot = slots_[id];
  const int others = channelCount_ - (slot ? 1 : 0);
  if (others > 0 && channel.size() != size_) {
    qCCritical(dsLogCategory(), "PixelPlane::setChannel: channel of %dx%d in a plane of %dx%d",
               channel.width(), channel.height(), size_.width(), size_.height());
    return false;
  }
  if (!slot)
    ++channelCount_;
  slot.swap(copy);
  if (channelCount_ == 1)
    setGeometry(channel.size());
  noteChannelType(channel.type());
  return true; // the old channel goes with `copy`, after the lock
}

void PixelPlane::removeChannel(ChannelId id)
{
  if (!validId(id))
    return;
  DataChannel::ptr_t removed;
  SlotLock lock(lock_);
  if (!slots_[id])
    return;
  removed.swap(slots_[id]);
  --channelCount_;
  // The remaining channels may agree again.
  if (commonType_ == ElementTypes::Invalid || channelCount_ == 0)
    recomputeCommonType();
}

void PixelPlane::recomputeCommonType()
{
  if (channelCount_ == 0) {
    commonType_ = ElementTypes::Invalid;
    return;
  }
  ElementType shared = ElementTypes::Invalid;
  bool differ = false;
  for (int i = 1; i < SlotCount && !differ; ++i) {
    if (!slots_[i])
      continue;
    if (shared == ElementTypes::Invalid)
      shared = slots_[i]->type();
    else if (slots_[i]->type() != shared)
      differ = true;
  }
  // Only the padding id left: its type is the one all channels share.
  if (shared == ElementTypes::Invalid && slots_[0])
    shared = slots_[0]->type();
  commonType_ = differ ? ElementTypes::Invalid : shared;
}

bool PixelPlane::swapChannel(ChannelId id, PixelPlane& other, ChannelId otherId)
{
  if (!validId(id) || !validId(otherId))
    return false;
  if (&other == this) {
    if (id == otherId)
      return true;
    SlotLock lock(lock_);
    slots_[id].swap(slots_[otherId]); // same channels, same size and types
    return true;
  }
  lockPair(other);
  DataChannel::ptr_t& mine = slots_[id];
  DataChannel::ptr_t& theirs = other.slots_[otherId];
  // Each plane must be able to take the channel it receives, as setChannel
  // demands: a channel of another size would be read past its tiles.
  const auto fits = [](const PixelPlane& plane, const DataChannel::ptr_t& kept,
                       const DataChannel::ptr_t& incoming) {
    const int others = plane.channelCount_ - (kept ? 1 : 0);
    return !incoming || others == 0 || incoming->size() == plane.size_;
  };
  if (!fits(*this, mine, theirs) || !fits(other, theirs, mine)) {
    const bool intoThis = !fits(*this, mine, theirs);
    const PixelPlane& plane = intoThis ? *this : other;
    const QSize incoming = (intoThis ? theirs : mine)->size();
    unlockPair(other);
    qCCritical(dsLogCategory(), "PixelPlane::swapChannel: channel of %dx%d in a plane of %dx%d",
               incoming.width(), incoming.height(), plane.size_.width(), plane.size_.height());
    return false;
  }
  const bool hadMine = bool(mine);
  const bool hadTheirs = bool(theirs);
  mine.swap(theirs);
  channelCount_ += int(hadTheirs) - int(hadMine);
  other.channelCount_ += int(hadMine) - int(hadTheirs);
  // A plane whose only channel arrived takes its size, as setChannel does.
  if (hadTheirs && channelCount_ == 1)
    setGeometry(mine->size());
  if (hadMine && other.channelCount_ == 1)
    other.setGeometry(theirs->size());
  // The types each plane holds changed: commonType follows its slots.
  recomputeCommonType();
  other.recomputeCommonType();
  unlockPair(other);
  return true;
}

void PixelPlane::setProfile(const ProfilePtr& profile)
{
  ProfilePtr old;
  {
    SlotLock lock(lock_);
    if (profile_ == profile)
      return;
    old = profile_;
    profile_ = profile;
  }
}

void PixelPlane::setPalette(const PalettePtr& palette)
{
  PalettePtr old;
  {
    SlotLock lock(lock_);
    if (palette_ == palette)
      return;
    old = palette_;
    palette_ = palette;
  }
}

bool PixelPlane::profileMatches(const ProfilePtr& profile) const
{
  if ((size_.width() == 0 && size_.height() == 0) || !profile)
    return true;
  const std::uint32_t colour = channels(ChannelSets::All & ChannelSets::ColorChannels).bits();
  std::uint32_t expected;
  switch (colour) {
  case ChannelSets::GrayModel: expected = CMM::IccSignature("GRAY"); break;
  case ChannelSets::RGBModel:
  case ChannelSets::IndexedModel: expected = CMM::IccSignature("RGB "); break;
  case ChannelSets::CMYKModel: expected = CMM::IccSignature("CMYK"); break;
  case ChannelSets::LabModel: expected = CMM::IccSignature("Lab "); break;
  default: return false;
  }
  return profile->colorSpace == expected;
}

void PixelPlane::resize(const QSize& size, bool keep)
{
  PixelPlane fresh;
  fresh.setGeometry(size);
  {
    SlotLock lock(lock_);
    fresh.channelCount_ = channelCount_;
    fresh.commonType_ = commonType_;
    fresh.palette_ = palette_;
    fresh.profile_ = profile_;
    for (int i = 0; i < SlotCount; ++i) {
      const DataChannel::ptr_t& old = slots_[i];
      if (!old)
        continue;
      if (old->size() == fresh.size_) {
        fresh.slots_[i] = old;
      } else if (keep) {
        // Another holder keeps the old size: resize a tile-sharing copy.
        DataChannel::ptr_t copy(new DataChannel(*old));
        copy->resize(fresh.size_, true);
        fresh.slots_[i] = copy;
      } else {
        fresh.slots_[i] = new DataChannel(fresh.size_, old->type());
      }
    }
    swapContents(fresh);
  }
  // `fresh` releases the old contents here, outside the lock.
}

void PixelPlane::swapContents(PixelPlane& other)
{
  std::swap(size_, other.size_);
  std::swap(tilesPerRow_, other.tilesPerRow_);
  std::swap(tilesPerColumn_, other.tilesPerColumn_);
  std::swap(channelCount_, other.channelCount_);
  std::swap(commonType_, other.commonType_);
  palette_.swap(other.palette_);
  profile_.swap(other.profile_);
  for (int i = 0; i < SlotCount; ++i)
    slots_[i].swap(other.slots_[i]);
}

void PixelPlane::swap(PixelPlane& other)
{
  if (&other == this)
    return;
  lockPair(other);
  swapContents(other);
  unlockPair(other);
}

} // namespace DataStorage
} // namespace Orbel
