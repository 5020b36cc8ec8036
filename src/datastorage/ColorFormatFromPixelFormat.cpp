#include "datastorage/ColorFormatFromPixelFormat.h"

#include "cmm/CmmLog.h"

namespace Orbel::DataStorage {

namespace {

constexpr uint32_t kReversed = 1u << 10;
constexpr uint32_t kLastFirst = 1u << 11;

bool isColour(ChannelId id)
{
  return id >= ChannelIds::Gray && id <= ChannelIds::Indexed;
}

// Order of the ids in the format: 1 when each stands right after the one
// before it, -1 when each stands right before it, 0 otherwise.
int orderOf(const PixelFormat& format, std::initializer_list<ChannelId> ids)
{
  int forward = 1;
  int backward = 1;
  int previous = -1;
  bool first = true;
  for (ChannelId id : ids) {
    const int at = format.indexOf(id);
    if (!first) {
      forward = forward && at == previous + 1;
      backward = backward && at == previous - 1;
    }
    previous = at;
    first = false;
  }
  return forward ? 1 : (backward ? -1 : 0);
}

} // namespace

uint32_t colorFormatFromPixelFormat(const PixelFormat& format)
{
  if (format.isEmpty())
    return 0;
  if (format.commonType == ElementTypes::Invalid) {
    qCCritical(CMM::cmmLog(), "Not identical pixel type in Orbel pixel format not supported\n");
    return 0;
  }
  const ChannelSet set = format.channelSet();
  uint32_t space = 0;
  int colours = 0;
  int order = 0;
  switch (set & ChannelSets::ColorChannels) {
  case ChannelSets::GrayModel:
    space = 5;
    colours = 1;
    order = 1;
    break;
  case ChannelSets::RGBModel:
    space = 6;
    colours = 3;
    order = orderOf(format, {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue});
    break;
  case ChannelSets::CMYKModel:
    space = 8;
    colours = 4;
    order = orderOf(format, {ChannelIds::Cyan, ChannelIds::Magenta, ChannelIds::Yellow, ChannelIds::Black});
    break;
  case ChannelSets::LabModel:
    space = 4;
    colours = 3;
    order = orderOf(format, {ChannelIds::L, ChannelIds::A, ChannelIds::B});
    break;
  default:
    return 0;
  }
  if (order == 0)
    return 0;
  uint32_t bytes = 0;
  switch (format.commonType) {
  case ElementTypes::Float32:
    bytes = 0;
    break;
  case ElementTypes::UInt16:
    bytes = 2;
    break;
  case ElementTypes::UInt8:
    bytes = 1;
    break;
  default:
    return 0;
  }
  uint32_t word = space << 16 | uint32_t(colours) << 3 | bytes | (order < 0 ? kReversed : 0u);
  const int n = set.count();
  const int extras = n - colours;
  if (extras == 0)
    return word;
  // The extra count has three bits: more would spill into the order bits.
  if (extras < 0 || extras > 7 || n > format.count)
    return 0;
  if (isColour(format.channels[n - 1].id)) {
    // Extras first.
    if (isColour(format.channels[0].id))
      return 0;
    for (int i = 0; i < extras; ++i)
      if (isColour(format.channels[i].id))
        return 0;
    return word | uint32_t(extras) << 7 | (order > 0 ? kLastFirst : 0u);
  }
  for (int i = n - 1; i >= n - extras; --i)
    if (isColour(format.channels[i].id))
      return 0;
  return word | uint32_t(extras) << 7 | (order < 0 ? kLastFirst : 0u);
}

} // namespace Orbel::DataStorage
