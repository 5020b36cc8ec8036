#include "datastorage/PixelFormatFromColorFormat.h"

#include "cmm/CmmLog.h"

#include <algorithm>

namespace Orbel::DataStorage {

namespace {
constexpr uint32_t kReversed = 0x400;
constexpr uint32_t kLastFirst = 0x800;
constexpr uint32_t kFlavour = 0x2000;
} // namespace

PixelFormat pixelFormatFromColorFormat(uint32_t word)
{
  if (word & kFlavour) {
    qCCritical(CMM::cmmLog(), "CMM Flavor in color format not supported\n");
    return PixelFormat();
  }
  const uint32_t bytes = word & 7u;
  if (bytes >= 3)
    return PixelFormat();
  const ElementType type = bytes == 0 ? ElementTypes::Float32 : bytes == 1 ? ElementTypes::UInt8 : ElementTypes::UInt16;

  ChannelSet set;
  switch ((word >> 16) & 0x1fu) {
  case 4: set = ChannelSets::LabModel; break;
  case 5: set = ChannelSets::GrayModel; break;
  case 6: set = ChannelSets::RGBModel; break;
  case 8: set = ChannelSets::CMYKModel; break;
  default: break;
  }
  if (!set.isEmpty() && ((word >> 7) & 7u) == 1)
    set = set.with(ChannelIds::Alpha);

  PixelFormat format(set, type);
  if (format.isEmpty() || !(word & (kReversed | kLastFirst)))
    return format;

  ChannelId ids[PixelFormat::MaxEntries];
  const int n = format.count;
  for (int i = 0; i < n; ++i)
    ids[i] = format.channels[i].id;
  if ((word & kLastFirst) && n >= 2)
    std::rotate(ids, ids + n - 1, ids + n);
  if (word & kReversed)
    std::reverse(ids, ids + n);
  return PixelFormat(ids, n, type);
}

} // namespace Orbel::DataStorage
