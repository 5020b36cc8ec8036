#pragma once
// The interface of every pixel operation. An operation knows the element
// type of each of its planes (0 the destination, 1..n the inputs), keeps one
// float parameter, can tell from the uniform values of its inputs that a
// piece of a tile has a trivial result, and computes a piece of one 64 x 64
// tile from pointers into the tiles of its planes. It never walks a channel
// itself: the apply drivers (ApplyProcessing.h) do, one driver per input
// count, and call the classify/process pair of that count.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"
#include "worker/RefCounted.h"

namespace Orbel {
namespace DataStorage {

class BaseDataProcessing : public RefCounted<MultiThreadedLocks>
{
public:
  using ptr_t = Orbel::ptr_t<BaseDataProcessing>;

  // What classify answers; a code n from 1 to the input count means "the
  // result equals input n". Codes below KeepDestination count as Compute.
  enum : int
  {
    KeepDestination = -2, // the destination keeps its values
    UniformResult = -1,   // one value over the piece: process a 1 x 1 block and repeat it
    Compute = 0           // process the piece
  };

  ~BaseDataProcessing() override;

  // Stores the value as the raw parameter. Operations with working forms of
  // the parameter (8-bit, 16-bit, clamped float) compute them here too.
  virtual void setParameter(float value);
  // The element type of plane 0 (destination) to n; 0 for any other index.
  virtual int argType(int plane) const = 0;
  // True when the parameter alone can settle pieces whatever the inputs
  // hold: the drivers then classify every piece, not only those with a
  // uniform input.
  virtual bool isTrivial() const;
  // True when process stores every element of its block whatever the inputs
  // and never reads the destination's old elements (except as an input):
  // the drivers then open a whole destination tile for overwriting, so a
  // shared tile is not copied first.
  virtual bool writesWholeBlock() const;

  // Each pointer addresses the input's value when that input is uniform over
  // the piece, else it is null. The defaults answer UniformResult when every
  // input is uniform, else Compute. An operation may record its decision in
  // its own fields for the process call that follows.
  virtual int classify(const void* u1);
  virtual int classify(const void* u1, const void* u2);
  virtual int classify(const void* u1, const void* u2, const void* u3);
  virtual int classify(const void* u1, const void* u2, const void* u3, const void* u4);
  virtual int classify(const void* u1, const void* u2, const void* u3, const void* u4, const void* u5);

  // Computes the block: dst and every input point at the piece's first
  // element inside their tiles. tileNumber is the destination tile's number,
  // the same for all pieces of one tile. The defaults do nothing.
  virtual void process(void* dst, const void* s1, const TileBlock* block, int tileNumber);
  virtual void process(void* dst, const void* s1, const void* s2, const TileBlock* block, int tileNumber);
  virtual void process(void* dst, const void* s1, const void* s2, const void* s3, const TileBlock* block,
                       int tileNumber);
  virtual void process(void* dst, const void* s1, const void* s2, const void* s3, const void* s4,
                       const TileBlock* block, int tileNumber);
  virtual void process(void* dst, const void* s1, const void* s2, const void* s3, const void* s4,
                       const void* s5, const TileBlock* block, int tileNumber);

  // The value last given to setParameter, unclamped.
  float rawParameter() const { return rawParameter_; }
  // Read by the blend-mode operations; the layer blending sets it.
  bool isInverted() const { return inverted_; }
  void setInverted(bool inverted) { inverted_ = inverted; }

protected:
  explicit BaseDataProcessing(float rawParameter = 0.0f) : rawParameter_(rawParameter) {}

  float rawParameter_;
  bool inverted_ = false;
};

} // namespace DataStorage
} // namespace Orbel
