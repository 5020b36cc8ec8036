#pragma once
// The apply drivers: run one pixel operation over a region of a destination
// channel, reading one to five input channels each placed at its own origin.
// The destination is visited tile by tile; each tile is cut into pieces that
// lie in one tile of every input, and each piece is computed, filled with one
// value, copied or shared from an input, or left alone, as the operation's
// classify decides from the uniform inputs. All work runs on the calling
// thread; the progress record (optional) may be watched and cancelled from
// another.

#include "datastorage/DataChannel.h"
#include "datastorage/processing/BaseDataProcessing.h"
#include "worker/BaseProgressData.h"
#include "worker/RectList.h"

#include <cstdint>

namespace Orbel {
namespace DataStorage {

struct DataChannelTarget
{
  DataChannel* channel = nullptr;
  // What to compute, in destination coordinates; may reach outside the
  // channel and the inputs.
  RectList region;
  // Fill the part of the region the inputs do not cover with fillValue
  // (8-bit scale, converted to the destination's type).
  bool fillOutside = false;
  std::uint8_t fillValue = 0;
};

struct DataChannelSource
{
  const DataChannel* channel = nullptr;
  // Where the input's element (0, 0) lies in destination coordinates.
  int x = 0;
  int y = 0;
};

// One driver per input count, named after the plane count. The sources come
// in the order of the operation's planes 1..n. A plane whose channel type
// differs from the operation's argType stops the process. A cancel seen
// before the start or after a tile ends the call (tiles done so far stay;
// no fill outside).
void applyProcessing2(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      BaseProgressData* progress = nullptr);
void applyProcessing3(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      const DataChannelSource& s2, BaseProgressData* progress = nullptr);
void applyProcessing4(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      const DataChannelSource& s2, const DataChannelSource& s3, BaseProgressData* progress = nullptr);
void applyProcessing5(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      const DataChannelSource& s2, const DataChannelSource& s3, const DataChannelSource& s4,
                      BaseProgressData* progress = nullptr);
void applyProcessing6(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      const DataChannelSource& s2, const DataChannelSource& s3, const DataChannelSource& s4,
                      const DataChannelSource& s5, BaseProgressData* progress = nullptr);

} // namespace DataStorage
} // namespace Orbel
