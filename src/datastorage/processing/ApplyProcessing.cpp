#include "datastorage/processing/ApplyProcessing.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/processing/DataProcessing_alpha_blend.h"
#include "datastorage/processing/DataProcessing_blend.h"
#include "datastorage/simd/ReadAhead.h"
#include "worker/PixelFill.h"

#include <QMutexLocker>

#include <algorithm>
#include <climits>
#include <optional>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = Detail::RectT<int>;
using Point = Detail::PointT<int>;

constexpr int kTile = DataChannel::TileSize;

// One past the last tile column (row) an edge reaches, in 64 bits: an edge
// near INT_MAX would wrap when rounded up.
int tileEnd(int edge)
{
  return int((qint64(edge) + kTile - 1) / kTile);
}

[[noreturn]] void wrongArgumentType(int plane, int channelType, int operationType)
{
  qFatal("Different type of argument%d ( DataChannel: %d, Function: %d )\n", plane, channelType, operationType);
}

// Per input: its placement, the walk that holds its channel for a tile row
// of the destination (its tiles are read without a pin each), and the input
// tile the current destination tile uses.
struct InputState
{
  const DataChannel* channel = nullptr;
  int x = 0;
  int y = 0;
  ElementType type = 0;
  int elementSize = 0;
  DataChannel::TileWalk walk;
  int tile = -1;                       // the input tile the last piece used
  const DataChannel::Tile* t = nullptr; // and its record
  const unsigned char* data = nullptr; // the piece's first element in the input tile
  const void* uniform = nullptr;       // data when the input tile is uniform, else null
};

template<int N>
int classifyN(BaseDataProcessing& op, const InputState* in)
{
  if constexpr (N == 1)
    return op.classify(in[0].uniform);
  else if constexpr (N == 2)
    return op.classify(in[0].uniform, in[1].uniform);
  else if constexpr (N == 3)
    return op.classify(in[0].uniform, in[1].uniform, in[2].uniform);
  else if constexpr (N == 4)
    return op.classify(in[0].uniform, in[1].uniform, in[2].uniform, in[3].uniform);
  else
    return op.classify(in[0].uniform, in[1].uniform, in[2].uniform, in[3].uniform, in[4].uniform);
}

template<int N>
void processN(BaseDataProcessing& op, void* dst, const InputState* in, const TileBlock* block, int tileNumber)
{
  if constexpr (N == 1)
    op.process(dst, in[0].data, block, tileNumber);
  else if constexpr (N == 2)
    op.process(dst, in[0].data, in[1].data, block, tileNumber);
  else if constexpr (N == 3)
    op.process(dst, in[0].data, in[1].data, in[2].data, block, tileNumber);
  else if constexpr (N == 4)
    op.process(dst, in[0].data, in[1].data, in[2].data, in[3].data, block, tileNumber);
  else
    op.process(dst, in[0].data, in[1].data, in[2].data, in[3].data, in[4].data, block, tileNumber);
}

template<int N>
class Driver
{
public:
  // The most pieces a destination tile splits into: each input's tile
  // edges cut it once across and once down.
  static constexpr int MaxPieces = (N + 1) * (N + 1);

  Driver(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource* const* sources,
         BaseProgressData* progress)
    : op_(*op), target_(target), dst_(target.channel), progress_(progress)
  {
    for (int i = 0; i < N; ++i) {
      in_[i].channel = sources[i]->channel;
      in_[i].x = sources[i]->x;
      in_[i].y = sources[i]->y;
      // The destination read at another place would meet elements this
      // call has already written: such an input reads a sharing copy taken
      // before the first write (copy on write keeps it as it is now). At
      // (0, 0) every element is read before it is written.
      if (in_[i].channel == dst_ && (in_[i].x != 0 || in_[i].y != 0)) {
        if (!before_)
          before_.emplace(*dst_);
        in_[i].channel = &*before_;
      }
    }
  }

  void run()
  {
    if (prepare() && walk())
      finish();
  }

  // The checks and the placement of the walk; false when there is nothing
  // to compute.
  bool prepare()
  {
    if (progress_ && progress_->isCancelled())
      return false;
    if (dst_->type() != op_.argType(0))
      wrongArgumentType(0, dst_->type(), op_.argType(0));
    if (target_.region.isEmpty())
      return false;

    work_ = target_.region;
    const Rect r = work_.bounds();
    for (int i = 0; i < N; ++i) {
      if (in_[i].channel->type() != op_.argType(i + 1))
        wrongArgumentType(i + 1, in_[i].channel->type(), op_.argType(i + 1));
      in_[i].type = in_[i].channel->type();
      in_[i].elementSize = in_[i].channel->elementSize();
    }

    // The area every plane covers.
    Rect k = r.intersected(Rect(0, 0, dst_->width(), dst_->height()));
    for (const InputState& in : in_)
      k = k.intersected(Rect(in.x, in.y, clampedEnd(in.x, in.channel->width()), clampedEnd(in.y, in.channel->height())));
    if (k.isEmpty())
      return false;

    clipped_ = r != k;
    if (clipped_)
      work_.shrink(k.left - r.left, k.top - r.top, k.right - r.right, k.bottom - r.bottom);
    area_ = work_.bounds();
    if (area_.isEmpty())
      return false;

    aligned_ = true;
    for (int i = 0; i < N; ++i) {
      ia_[i] = area_.translated(-in_[i].x, -in_[i].y);
      offsets_[i] = Point(-in_[i].x, -in_[i].y);
      if ((in_[i].x & (kTile - 1)) != 0 || (in_[i].y & (kTile - 1)) != 0)
        aligned_ = false;
    }

    if (progress_) {
      qint64 total = 0;
      for (const Rect& rect : work_.rects) {
        const qint64 columns = std::max(1, tileEnd(rect.right) - rect.left / kTile);
        const qint64 rows = std::max(1, tileEnd(rect.bottom) - rect.top / kTile);
        total += columns * rows;
      }
      QMutexLocker lock(&progress_->mutex);
      progress_->total = int(std::min<qint64>(total, INT_MAX));
      progress_->count.store(0);
    }

    trivial_ = op_.isTrivial();
    wholeBlocks_ = op_.writesWholeBlock();
    dstType_ = dst_->type();
    dstSize_ = dst_->elementSize();
    return true;
  }

  // Every tile of the work, in order, each tile row of a rectangle under
  // one hold of every channel; false when cancelled.
  bool walk()
  {
    for (const Rect& rect : work_.rects) {
      for (int ty = rect.top / kTile; ty < tileEnd(rect.bottom); ++ty) {
        openWalks();
        const int tx0 = rect.left / kTile, tx1 = tileEnd(rect.right);
        prefetchRecords(rect, tx0, ty, kAhead);
        for (int tx = tx0; tx < tx1; ++tx) {
          if ((tx - tx0) % kAhead == 0)
            prefetchRecords(rect, tx + kAhead, ty, kAhead);
          nextInRow_ = tx + 1 < tx1;
          visitTile(rect, tx, ty);
          if (progress_) {
            progress_->step();
            if (progress_->isCancelled()) {
              closeWalks();
              return false;
            }
          }
        }
        closeWalks();
      }
    }
    nextInRow_ = false;
    return true;
  }

  // The destination and every input held for a tile row: each walk takes
  // the channel's slot lock once at each end, where cursors took it (and a
  // pin's locked change) for every tile. The tiles a row gives up are
  // freed when it closes.
  void openWalks()
  {
    dstWalk_.openWriting(dst_);
    for (InputState& in : in_)
      in.walk.open(in.channel);
  }

  void closeWalks()
  {
    for (InputState& in : in_)
      in.walk.close();
    dstWalk_.close();
  }

  // Asks for the tile records that destination tiles [tx, tx + count) of
  // row ty will read and write, of every channel, all together: one tile
  // after the other each would wait on memory in turn. A few tiles ahead of
  // the walk, not a whole row: the pixels the walk streams through the
  // caches meanwhile would push a row's records out again. inputs: a mask
  // of the inputs asked for (another walk may ask for the rest).
  void prefetchRecords(const Rect& rect, int tx, int ty, int count, unsigned inputs = ~0u) const
  {
    const int left = std::max(rect.left, tx * kTile), right = std::min(rect.right, (tx + count) * kTile);
    const int top = std::max(rect.top, ty * kTile), bottom = std::min(rect.bottom, ty * kTile + kTile);
    if (left >= right)
      return;
    // A source's tile of a point (its origin may lie anywhere): the shift
    // rounds down for negative coordinates too.
    auto ask = [&](const DataChannel::TileWalk& walk, int x, int y) {
      constexpr int kShift = DataChannel::TileShift;
      const int tx0 = (left - x) >> kShift, tx1 = (right - 1 - x) >> kShift;
      const int ty0 = (top - y) >> kShift, ty1 = (bottom - 1 - y) >> kShift;
      walk.prefetch(tx0, ty0, tx1 - tx0 + 1, ty1 - ty0 + 1);
    };
    ask(dstWalk_, 0, 0);
    for (int i = 0; i < N; ++i)
      if (inputs >> i & 1u)
        ask(in_[i].walk, in_[i].x, in_[i].y);
  }

  void finish()
  {
    if (target_.fillOutside && clipped_)
      fillOutside();
  }

  const RectList& work() const { return work_; }
  DataChannel* destination() const { return dst_; }
  const DataChannel::TileWalk& destinationWalk() const { return dstWalk_; }
  const InputState& input(int i) const { return in_[i]; }

  // The pieces of destination tile (tx, ty): each lies in one tile of every
  // input. Returns their count.
  int tilePieces(int tx, int ty, Rect* pieces) const
  {
    const Rect tile(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile);
    const Rect p = tile.intersected(area_);
    int count = 0;
    if (aligned_)
      pieces[count++] = p;
    else
      Detail::splitAlignedRects(p, pieces, count, area_, ia_, offsets_, N);
    return count;
  }

  // A destination tile's pieces start with no input tile loaded.
  void openInputs()
  {
    for (InputState& in : in_)
      in.tile = -1;
  }

  // Points every input at the piece; true when one of them is uniform there.
  bool loadInputs(const Rect& piece)
  {
    bool anyUniform = false;
    for (InputState& in : in_)
      anyUniform |= loadInput(in, piece);
    return anyUniform;
  }

  // The same where the inputs in the mask are another driver's, placed
  // alike and loaded for this piece already: they take its state, which
  // is theirs as long as neither driver's destination is such an input.
  bool loadInputs(const Rect& piece, const Driver& other, unsigned shared)
  {
    bool anyUniform = false;
    for (int i = 0; i < N; ++i) {
      InputState& in = in_[i];
      if (shared >> i & 1u) {
        const InputState& from = other.in_[i];
        Q_ASSERT(in.channel == from.channel && in.x == from.x && in.y == from.y && in.channel != dst_ &&
                 from.channel != other.dst_);
        in.tile = from.tile;
        in.t = from.t;
        in.data = from.data;
        in.uniform = from.uniform;
        anyUniform |= in.uniform != nullptr;
      } else {
        anyUniform |= loadInput(in, piece);
      }
    }
    return anyUniform;
  }

  // What to do with the loaded piece (classify, when it is consulted).
  int decide(bool anyUniform)
  {
    const int code = anyUniform || trivial_ ? classifyN<N>(op_, in_) : BaseDataProcessing::Compute;
    if (code > N)
      qFatal("applyProcessing: classify answered input %d of an operation with %d inputs", code, N);
    return code;
  }

  // How a computed piece opens its destination tile: a whole tile that the
  // operation writes entirely needs none of its old elements.
  DataChannel::Access computeAccess(const Rect& piece) const
  {
    const bool full = piece.width() == kTile && piece.height() == kTile;
    return full && wholeBlocks_ ? DataChannel::Access::Overwrite : DataChannel::Access::Update;
  }

  void act(const Rect& piece, int tileNumber, int code)
  {
    const int px = piece.left, py = piece.top, w = piece.width(), h = piece.height();
    const bool full = w == kTile && h == kTile;

    if (code == BaseDataProcessing::KeepDestination)
      return;

    if (code == BaseDataProcessing::UniformResult) {
      const TileBlock one{1, 1};
      processN<N>(op_, scratch_, in_, &one, tileNumber);
      fillPiece(piece, tileNumber, full, scratch_);
      return;
    }

    if (code >= 1) {
      const InputState& in = in_[code - 1];
      const int inTile = in.tile;
      if (in.channel == dst_ && inTile == tileNumber && in.x == 0 && in.y == 0)
        return; // the result is already in place
      if (in.uniform) {
        const void* value = in.uniform;
        if (in.type != dstType_) {
          ConvertSamples(scratch_, in.uniform, dstType_, in.type, 1);
          value = scratch_;
        }
        fillPiece(piece, tileNumber, full, value);
        return;
      }
      if (in.type == dstType_ && full) {
        dst_->shareTile(tileNumber, *in.channel, inTile);
        return;
      }
      DataChannel::TileReadWrite cursor(dstWalk_, tileNumber, DataChannel::QuickTest);
      ConvertSamplesStrided(cursor.data() + dst_->elementOffset(px, py), in.data, dstType_, in.type, w, h,
                            dstSize_, in.elementSize, std::ptrdiff_t(kTile) * dstSize_,
                            std::ptrdiff_t(kTile) * in.elementSize);
      return;
    }

    // Compute. Whole tile rows are contiguous: hand them over as one row.
    const TileBlock block = pieceBlock(piece);
    DataChannel::TileReadWrite cursor(dstWalk_, tileNumber, DataChannel::QuickTest, computeAccess(piece));
    Simd::ReadAheadScope ahead;
    if (full && aligned_ && nextInRow_)
      nameNextBlocks(ahead);
    processN<N>(op_, cursor.data() + dst_->elementOffset(px, py), in_, &block, tileNumber);
  }

  // Every input's block of the next tile in the row (those in the mask
  // inputs), for the kernel to read ahead while it computes this one (the
  // inputs lie on the tile grid).
  void nameNextBlocks(Simd::ReadAheadScope& ahead, unsigned inputs = ~0u) const
  {
    for (int i = 0; i < N; ++i) {
      const InputState& in = in_[i];
      if (!(inputs >> i & 1u) || in.uniform || in.tile < 0 || (in.tile + 1) % in.channel->tilesPerRow() == 0)
        continue;
      ahead.add(in.t->data(), in.walk.dataAhead(in.tile + 1),
                std::size_t(DataChannel::TileElements) * std::size_t(in.elementSize));
    }
  }

  bool aligned() const { return aligned_; }

  static TileBlock pieceBlock(const Rect& piece)
  {
    const int w = piece.width(), h = piece.height();
    return w == kTile ? TileBlock{kTile * h, 1} : TileBlock{w, h};
  }

private:
  // Points the input at the piece; true when it is uniform there.
  bool loadInput(InputState& in, const Rect& piece)
  {
    const int lx = piece.left - in.x, ly = piece.top - in.y;
    const int n = in.channel->tileNumber(lx / kTile, ly / kTile);
    bool uniform;
    if (in.tile == n && n != -1) {
      // An earlier piece of this tile used it (the walk keeps it, even
      // where the destination replaced it since). The destination may
      // have been written since, so its own tiles are never taken as
      // uniform.
      uniform = in.uniform != nullptr && in.channel != dst_;
    } else {
      in.tile = n;
      in.t = in.walk.tile(n);
      uniform = in.t->storedState() != DataChannel::StateData;
    }
    in.data = in.t->data() + in.channel->elementOffset(lx, ly);
    in.uniform = uniform ? in.data : nullptr;
    return uniform;
  }

  // origin + extent, held at INT_MAX: an input placed near INT_MAX ends
  // beyond every destination element.
  static int clampedEnd(int origin, int extent)
  {
    return int(std::min<qint64>(qint64(origin) + extent, INT_MAX));
  }

  void visitTile(const Rect& rect, int tx, int ty)
  {
    const int tileNumber = dst_->tileNumber(tx, ty);
    const int count = tilePieces(tx, ty, pieces_);
    openInputs();
    for (int k = 0; k < count; ++k) {
      const Rect piece = pieces_[k].intersected(rect);
      if (!piece.isEmpty())
        act(piece, tileNumber, decide(loadInputs(piece)));
    }
  }

  // A whole tile becomes the pool's tile of the value; a part is written.
  void fillPiece(const Rect& piece, int tileNumber, bool full, const void* value)
  {
    if (full) {
      dst_->setTileUniform(tileNumber, value);
      return;
    }
    DataChannel::TileReadWrite cursor(dstWalk_, tileNumber, DataChannel::QuickTest);
    fillPixelRect(cursor.data() + dst_->elementOffset(piece.left, piece.top), value, dstSize_, piece.width(),
                  piece.height(), std::ptrdiff_t(kTile) * dstSize_);
  }

  void fillOutside()
  {
    const void* value = &target_.fillValue;
    if (dstType_ != ElementTypes::UInt8) {
      ConvertSamples(scratch_, &target_.fillValue, dstType_, ElementTypes::UInt8, 1);
      value = scratch_;
    }
    RectList rest(target_.region);
    rest.subtract(work_);
    for (const Rect& rect : rest.rects)
      dst_->fill(rect, value);
  }

  BaseDataProcessing& op_;
  const DataChannelTarget& target_;
  DataChannel* dst_;
  BaseProgressData* progress_;
  // The destination as it was before the call, for inputs that read it at
  // another place (before the inputs: their walks may hold it).
  std::optional<DataChannel> before_;
  InputState in_[N];
  DataChannel::TileWalk dstWalk_;
  RectList work_;
  Rect area_;
  Rect ia_[N];
  Point offsets_[N];
  // A destination tile's pieces (a member: zeroing an array of them on
  // every tile is a measurable part of the walk).
  Rect pieces_[MaxPieces];
  bool aligned_ = true;
  bool nextInRow_ = false; // the walk's next tile is in the same tile row
  bool clipped_ = false;
  bool trivial_ = false;
  bool wholeBlocks_ = false;
  ElementType dstType_ = 0;
  int dstSize_ = 0;
  // One destination element: a computed value or a converted input value.
  alignas(16) unsigned char scratch_[256] = {};
  // Tiles whose records are asked for at a time, that far ahead.
  static constexpr int kAhead = DataChannel::TileWalk::RecordsAhead;
};

template<int N>
void apply(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource* const* sources,
           BaseProgressData* progress)
{
  if (!op) {
    // A factory answers null for element types it has no instance for, and
    // has said so already; there is nothing to apply.
    qCCritical(dsLogCategory(), "applyProcessing%d: no operation to apply", N + 1);
    return;
  }
  Driver<N>(op, target, sources, progress).run();
}

using Blend8 = DataProcessing_blend<-1, -1, -1, -1, -1>;
using AlphaBlend8 = DataProcessing_alpha_blend<-1, -1, -1>;

// Whether one walk serves every channel: the destinations alike in size,
// region and fill, each input placed as in the first channel and of its
// size, and no destination read as an input other than as its own channel's
// colour at the same place (which every path reads before it writes).
bool oneWalk(int count, const DataChannelTarget* targets, const DataChannelSource* x1, const DataChannelSource& a1,
             const DataChannelSource* x2, const DataChannelSource& a2)
{
  auto samePlace = [](const DataChannelSource& a, const DataChannelSource& b) {
    return a.channel && b.channel && a.x == b.x && a.y == b.y && a.channel->width() == b.channel->width() &&
           a.channel->height() == b.channel->height();
  };
  if (!a1.channel || !a2.channel)
    return false;
  const DataChannelTarget& t0 = targets[0];
  for (int c = 0; c < count; ++c) {
    const DataChannelTarget& t = targets[c];
    if (!t.channel || !t0.channel || t.channel->width() != t0.channel->width() ||
        t.channel->height() != t0.channel->height() || t.region.rects != t0.region.rects ||
        t.fillOutside != t0.fillOutside || t.fillValue != t0.fillValue || !samePlace(x1[c], x1[0]) ||
        !samePlace(x2[c], x2[0]))
      return false;
    for (int e = 0; e < count; ++e) {
      const DataChannel* d = targets[e].channel;
      if (e != c && d == t.channel)
        return false;
      if (d == a1.channel || d == a2.channel)
        return false;
      for (const DataChannelSource* s : {&x1[c], &x2[c]})
        if (s->channel == d && (e != c || s->x != 0 || s->y != 0))
          return false;
    }
  }
  return true;
}

// Whether the alpha blend of a1 and a2 into the alpha target can join the
// colours' walk: alike in size, region and fill, written nowhere the
// colours read or write but a1 itself at the same place (the colours of a
// piece read a1 before its union is stored).
bool alphaJoins(int count, const DataChannelTarget* targets, const DataChannelSource* x1,
                const DataChannelSource& a1, const DataChannelSource* x2, const DataChannelSource& a2,
                const DataChannelTarget& alpha)
{
  const DataChannel* d = alpha.channel;
  const DataChannelTarget& t0 = targets[0];
  if (!d || d->width() != t0.channel->width() || d->height() != t0.channel->height() ||
      alpha.region.rects != t0.region.rects || alpha.fillOutside != t0.fillOutside ||
      alpha.fillValue != t0.fillValue || d == a2.channel || (d == a1.channel && (a1.x != 0 || a1.y != 0)))
    return false;
  for (int c = 0; c < count; ++c)
    if (d == targets[c].channel || d == x1[c].channel || d == x2[c].channel)
      return false;
  return true;
}

// The colour channels of the normal blend in one walk: a driver per channel
// (its own placements and cursors), stepped piece by piece together. A piece
// that every channel computes is computed for all of them in one call;
// any other is settled by each channel's driver as on its own.
class ColorsDriver
{
public:
  // op and colors: the normal blend member, twice. alphaOp and alpha: the
  // alpha blend of a1 and a2 in the same walk, each piece's union after the
  // piece's colours (null: none); unionOp: the same alpha blend where the
  // colours' pass may form its union (null: never).
  ColorsDriver(BaseDataProcessing* op, NormalBlendColorsPass* colors, int count, const DataChannelTarget* targets,
               const DataChannelSource* x1, const DataChannelSource& a1, const DataChannelSource* x2,
               const DataChannelSource& a2, BaseDataProcessing* alphaOp, AlphaBlend8* unionOp,
               const DataChannelTarget* alpha)
    : op_(colors), alphaOp_(unionOp), count_(count)
  {
    for (int c = 0; c < count; ++c) {
      const DataChannelSource* sources[] = {&x1[c], &a1, &x2[c], &a2};
      drivers_[c].emplace(op, targets[c], sources, nullptr);
    }
    if (alphaOp) {
      const DataChannelSource* sources[] = {&a1, &a2};
      alpha_.emplace(alphaOp, *alpha, sources, nullptr);
    }
  }

  void run()
  {
    // Alike walks: all prepare alike.
    bool ready = true;
    for (int c = 0; c < count_; ++c)
      ready = drivers_[c]->prepare() && ready;
    if (alpha_ && !alpha_->prepare())
      alpha_.reset();
    if (!ready)
      return;
    Driver<4>& first = *drivers_[0];
    // The union of a tile is stored only after the tile's colours: a later
    // visit of the tile would see its alphas no longer uniform. So it joins
    // the walk where that walk is its own and visits each tile once (one
    // rectangle); otherwise it follows the colours' walk.
    joined_ = alpha_ && first.work().rects.size() == 1 && alpha_->work().rects == first.work().rects;
    for (const Rect& rect : first.work().rects)
      for (int ty = rect.top / kTile; ty < tileEnd(rect.bottom); ++ty) {
        // Each driver's channels held for the row, as one driver's walk
        // holds them.
        forEachDriver([](auto& d) { d.openWalks(); });
        const int tx0 = rect.left / kTile;
        prefetchRecords(rect, tx0, ty, kAhead);
        for (int tx = tx0; tx < tileEnd(rect.right); ++tx) {
          if ((tx - tx0) % kAhead == 0)
            prefetchRecords(rect, tx + kAhead, ty, kAhead);
          nextInRow_ = tx + 1 < tileEnd(rect.right);
          visitTile(rect, tx, ty);
        }
        forEachDriver([](auto& d) { d.closeWalks(); });
      }
    for (int c = 0; c < count_; ++c)
      drivers_[c]->finish();
    if (alpha_ && !joined_)
      alpha_->walk();
    if (alpha_)
      alpha_->finish();
  }

private:
  // f(driver) for the colour drivers and the union where it joins the walk.
  template<class F>
  void forEachDriver(F&& f)
  {
    for (int c = 0; c < count_; ++c)
      f(*drivers_[c]);
    if (joined_)
      f(*alpha_);
  }

  // The alphas' records are asked for once, by the first channel's walk.
  void prefetchRecords(const Rect& rect, int tx, int ty, int count)
  {
    drivers_[0]->prefetchRecords(rect, tx, ty, count);
    for (int c = 1; c < count_; ++c)
      drivers_[c]->prefetchRecords(rect, tx, ty, count, ~kAlphas);
    if (joined_)
      alpha_->prefetchRecords(rect, tx, ty, count, 0u);
  }

  void visitTile(const Rect& rect, int tx, int ty)
  {
    const int tileNumber = drivers_[0]->destination()->tileNumber(tx, ty);
    const int count = drivers_[0]->tilePieces(tx, ty, pieces_);
    // The union joins each piece where its own pieces are the colours';
    // otherwise it follows the tile's colours.
    const int alphaCount = joined_ ? alpha_->tilePieces(tx, ty, alphaPieces_) : 0;
    bool joined = joined_ && alphaCount == count;
    for (int k = 0; joined && k < count; ++k)
      joined = alphaPieces_[k] == pieces_[k];
    // Every channel reads the alphas of the first; so does the union where
    // it loads the same pieces right after the colours.
    forEachDriver([](auto& d) { d.openInputs(); });
    for (int k = 0; k < count; ++k) {
      const Rect piece = pieces_[k].intersected(rect);
      if (!piece.isEmpty())
        visitPiece(piece, tileNumber, joined);
    }
    if (joined_ && !joined)
      for (int k = 0; k < alphaCount; ++k) {
        const Rect piece = alphaPieces_[k].intersected(rect);
        if (!piece.isEmpty())
          alpha_->act(piece, tileNumber, alpha_->decide(alpha_->loadInputs(piece)));
      }
  }

  void visitPiece(const Rect& piece, int tileNumber, bool withAlpha)
  {
    bool anyUniform[kMaxColors];
    bool together = true;
    for (int c = 0; c < count_; ++c) {
      anyUniform[c] = c == 0 ? drivers_[0]->loadInputs(piece) : drivers_[c]->loadInputs(piece, *drivers_[0], kAlphas);
      together = drivers_[c]->decide(anyUniform[c]) == BaseDataProcessing::Compute && together;
    }
    int alphaCode = BaseDataProcessing::KeepDestination;
    if (withAlpha)
      alphaCode = alpha_->decide(alpha_->loadInputs(piece));
    if (together) {
      const TileBlock block = Driver<4>::pieceBlock(piece);
      const float p = op_->colorsPassOpacity(count_, &block);
      if (withAlpha && alphaOp_ && alphaCode == BaseDataProcessing::Compute && alphaOp_->unionOpacity() == p) {
        alphaOp_->resetCase();
        computeTogether(piece, tileNumber, true);
        return;
      }
      computeTogether(piece, tileNumber, false);
    } else {
      // The case word serves one decision at a time: each channel decides
      // again right before it acts.
      for (int c = 0; c < count_; ++c)
        drivers_[c]->act(piece, tileNumber, drivers_[c]->decide(anyUniform[c]));
    }
    if (withAlpha)
      alpha_->act(piece, tileNumber, alphaCode);
  }

  void computeTogether(const Rect& piece, int tileNumber, bool withAlpha)
  {
    std::optional<DataChannel::TileReadWrite> cursors[kMaxColors];
    void* dst[kMaxColors];
    const void* x1[kMaxColors];
    const void* x2[kMaxColors];
    for (int c = 0; c < count_; ++c) {
      Driver<4>& d = *drivers_[c];
      DataChannel* channel = d.destination();
      cursors[c].emplace(d.destinationWalk(), tileNumber, DataChannel::QuickTest, d.computeAccess(piece));
      dst[c] = cursors[c]->data() + channel->elementOffset(piece.left, piece.top);
      x1[c] = d.input(0).data;
      x2[c] = d.input(2).data;
    }
    std::optional<DataChannel::TileReadWrite> alphaCursor;
    void* alpha = nullptr;
    if (withAlpha) {
      DataChannel* channel = alpha_->destination();
      alphaCursor.emplace(alpha_->destinationWalk(), tileNumber, DataChannel::QuickTest, alpha_->computeAccess(piece));
      alpha = alphaCursor->data() + channel->elementOffset(piece.left, piece.top);
    }
    const TileBlock block = Driver<4>::pieceBlock(piece);
    // The first channel names both alphas, each channel its colour planes.
    Simd::ReadAheadScope ahead;
    if (nextInRow_ && piece.width() == kTile && piece.height() == kTile && aligned())
      for (int c = 0; c < count_; ++c)
        drivers_[c]->nameNextBlocks(ahead, c == 0 ? ~0u : ~kAlphas);
    op_->processColors(count_, dst, x1, drivers_[0]->input(1).data, x2, drivers_[0]->input(3).data, &block, alpha);
  }

  bool aligned() const
  {
    for (int c = 0; c < count_; ++c)
      if (!drivers_[c]->aligned())
        return false;
    return true;
  }

  static constexpr int kMaxColors = 4;
  // The alphas among a colour driver's inputs (x1, a1, x2, a2): every
  // channel's are the same channels at the same place.
  static constexpr unsigned kAlphas = 0xau;
  // Tiles whose records are asked for at a time, that far ahead.
  static constexpr int kAhead = DataChannel::TileWalk::RecordsAhead;
  NormalBlendColorsPass* op_;
  AlphaBlend8* alphaOp_;
  int count_;
  std::optional<Driver<4>> drivers_[kMaxColors];
  std::optional<Driver<2>> alpha_;
  bool joined_ = false;
  bool nextInRow_ = false; // the walk's next tile is in the same tile row
  // The current tile's pieces, of the colours and of the union.
  Rect pieces_[Driver<4>::MaxPieces];
  Rect alphaPieces_[Driver<2>::MaxPieces];
};

} // namespace

void applyNormalBlendColors(BaseDataProcessing* op, int count, const DataChannelTarget* targets,
                            const DataChannelSource* x1, const DataChannelSource& a1, const DataChannelSource* x2,
                            const DataChannelSource& a2, BaseDataProcessing* alphaOp, const DataChannelTarget* alpha)
{
  // Walks that differ between channels go channel by channel.
  auto* blend = dynamic_cast<NormalBlendColorsPass*>(op);
  if (!blend || count < 2 || count > 4 || !oneWalk(count, targets, x1, a1, x2, a2)) {
    for (int c = 0; c < count; ++c)
      applyProcessing5(op, targets[c], x1[c], a1, x2[c], a2);
    if (alphaOp)
      applyProcessing3(alphaOp, *alpha, a1, a2);
    return;
  }
  const bool joins = alphaOp && alphaJoins(count, targets, x1, a1, x2, a2, *alpha);
  // Only the all-8-bit pass forms the union (of the all-8-bit alpha blend).
  AlphaBlend8* unionOp = joins && dynamic_cast<Blend8*>(op) ? dynamic_cast<AlphaBlend8*>(alphaOp) : nullptr;
  ColorsDriver(op, blend, count, targets, x1, a1, x2, a2, joins ? alphaOp : nullptr, unionOp, alpha).run();
  if (alphaOp && !joins)
    applyProcessing3(alphaOp, *alpha, a1, a2);
}

void applyProcessing2(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      BaseProgressData* progress)
{
  const DataChannelSource* sources[] = {&s1};
  apply<1>(op, target, sources, progress);
}

void applyProcessing3(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      const DataChannelSource& s2, BaseProgressData* progress)
{
  const DataChannelSource* sources[] = {&s1, &s2};
  apply<2>(op, target, sources, progress);
}

void applyProcessing4(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      const DataChannelSource& s2, const DataChannelSource& s3, BaseProgressData* progress)
{
  const DataChannelSource* sources[] = {&s1, &s2, &s3};
  apply<3>(op, target, sources, progress);
}

void applyProcessing5(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      const DataChannelSource& s2, const DataChannelSource& s3, const DataChannelSource& s4,
                      BaseProgressData* progress)
{
  const DataChannelSource* sources[] = {&s1, &s2, &s3, &s4};
  apply<4>(op, target, sources, progress);
}

void applyProcessing6(BaseDataProcessing* op, const DataChannelTarget& target, const DataChannelSource& s1,
                      const DataChannelSource& s2, const DataChannelSource& s3, const DataChannelSource& s4,
                      const DataChannelSource& s5, BaseProgressData* progress)
{
  const DataChannelSource* sources[] = {&s1, &s2, &s3, &s4, &s5};
  apply<5>(op, target, sources, progress);
}

} // namespace DataStorage
} // namespace Orbel
