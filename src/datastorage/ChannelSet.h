#pragma once
// Channel ids, their names, and the channel bit set.

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Orbel {

class SettingsGroupRW;

namespace DataStorage {

// 0..30; 0 is "no channel" (padding in a pixel format).
using ChannelId = int;

namespace ChannelIds {
constexpr ChannelId None = 0;
constexpr ChannelId Gray = 1;
constexpr ChannelId Red = 2;
constexpr ChannelId Green = 3;
constexpr ChannelId Blue = 4;
constexpr ChannelId Cyan = 5;
constexpr ChannelId Magenta = 6;
constexpr ChannelId Yellow = 7;
constexpr ChannelId Black = 8;
constexpr ChannelId L = 9;
constexpr ChannelId A = 10;
constexpr ChannelId B = 11;
constexpr ChannelId Indexed = 12;
constexpr ChannelId Alpha = 13;
constexpr ChannelId Mask = 14;
constexpr ChannelId Selection = 15;
constexpr ChannelId Extra = 16;
constexpr ChannelId UserType0 = 17;
constexpr ChannelId UserType7 = 24;
constexpr ChannelId Last = 30;
} // namespace ChannelIds

// "(None)", "Gray", ... "(UserType7)"; "(wrong channel id)" for anything else.
QString channelName(ChannelId id);

// Bit i stands for channel id i; sets are walked in ascending id order.
// Converts to and from the plain 32-bit word, so masks combine with the
// ordinary bit operators.
class ChannelSet
{
public:
  constexpr ChannelSet() = default;
  constexpr ChannelSet(std::uint32_t bits) : bits_(bits) {}
  constexpr operator std::uint32_t() const { return bits_; }

  constexpr std::uint32_t bits() const { return bits_; }
  constexpr bool isEmpty() const { return bits_ == 0; }
  constexpr bool contains(ChannelId id) const { return id >= 0 && id < 32 && (bits_ >> id) & 1u; }
  constexpr ChannelSet with(ChannelId id) const { return bits_ | (1u << id); }
  constexpr ChannelSet without(ChannelId id) const { return bits_ & ~(1u << id); }
  // The lowest id of the set, or -1 for the empty set.
  constexpr ChannelId first() const { return bits_ ? __builtin_ctz(bits_) : -1; }
  // The lowest id above `id`, or -1 when there is none.
  constexpr ChannelId next(ChannelId id) const
  {
    return id >= 31 ? -1 : ChannelSet(bits_ & (~0u << (id + 1))).first();
  }
  int count() const { return __builtin_popcount(bits_); }

private:
  std::uint32_t bits_ = 0;
};

// The sets the system uses by value.
namespace ChannelSets {
constexpr ChannelSet GrayModel = 0x2;
constexpr ChannelSet RGBModel = 0x1c;
constexpr ChannelSet CMYKModel = 0x1e0;
constexpr ChannelSet LabModel = 0xe00;
constexpr ChannelSet IndexedModel = 0x1000;
constexpr ChannelSet Alpha = 0x2000;
constexpr ChannelSet RGBA = 0x201c;
constexpr ChannelSet ColorChannels = 0x1ffe;
constexpr ChannelSet ExtraChannels = 0x1e000;
constexpr ChannelSet ColorAndExtra = 0x1fffe;
constexpr ChannelSet All = 0x7ffffffe;
constexpr ChannelSet AllButColor = 0x7fffe000;
} // namespace ChannelSets

// The text form: the names of the set's ids in ascending order, "|" between
// them ("Red|Green|Blue|Alpha" for 0x201c); an empty set gives "".
QString channelSetText(ChannelSet set);

// Stores channelSetText(set) under the key "Set" of the group.
void writeChannelSet(ChannelSet set, SettingsGroupRW& group);

} // namespace DataStorage
} // namespace Orbel

Q_DECLARE_METATYPE(Orbel::DataStorage::ChannelSet)
