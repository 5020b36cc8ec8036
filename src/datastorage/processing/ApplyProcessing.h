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

// The normal blend (createDataProcessing_blend) of count colour channels of
// one plane over those of another, target c from x1[c] and x2[c] with the
// shared alphas a1 and a2, and with alphaOp (an alpha blend,
// createDataProcessing_alpha_blend) the union of a1 and a2 into *alpha:
// stores exactly what applyProcessing5 stores for each target in turn and
// then applyProcessing3(alphaOp, *alpha, a1, a2). Two to four channels
// alike in placement and region walk the tiles once and compute the pieces
// every channel computes in one call, the alphas' work shared; a union
// alike in region joins that walk (and, all 8-bit, that call where its
// opacity is the colours').
void applyNormalBlendColors(BaseDataProcessing* op, int count, const DataChannelTarget* targets,
                            const DataChannelSource* x1, const DataChannelSource& a1, const DataChannelSource* x2,
                            const DataChannelSource& a2, BaseDataProcessing* alphaOp = nullptr,
                            const DataChannelTarget* alpha = nullptr);

} // namespace DataStorage
} // namespace Orbel
