#pragma once
// The image rectangles the filter asks for through the record (input,
// output, mask). Each kind has one buffer in the worker; a request the
// buffer does not hold is fetched from the master, widened so that the
// following tiles of a tiled filter hit the same buffer, and the output
// buffer goes back to the master before it is replaced. The record's data
// pointers and strides point into the buffers.

#include "worker/RectT.h"

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orbel::Glue {

using GlueRect = Orbel::Detail::RectT<int>;

enum RectKind : int { RPC_InRect = 0, RPC_OutRect = 1, RPC_MaskRect = 2 };

// Bytes per channel of an image mode (1 to 17); 0 for modes without one.
int bytesPerChannel(int imageMode);
// Of the running selector's record (which must exist).
int bytesPerChannel();

// An allocator whose growth leaves new elements uninitialised: a buffer
// that a data stream is about to fill whole need not be cleared first.
template <class T>
struct UninitialisedAllocator : std::allocator<T>
{
  template <class U>
  struct rebind
  {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
  {
  }
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible<U>::value)
  {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args)
  {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

class BandSource;

class RectHolder
{
public:
  using Buffer = std::vector<unsigned char, UninitialisedAllocator<unsigned char>>;

  // Holds `rect` with planes first..last: the buffer takes width x planes x
  // height x bytes per channel bytes (new bytes zero), the bytes per channel
  // of the image mode when the argument is 0. A buffer larger than one data
  // stream can carry is refused: the holder is emptied and the result is
  // false. Without zeroFill the bytes are left as they are, for a caller
  // that overwrites every one of them (or empties the holder).
  bool setRect(const GlueRect& rect, int firstPlane, int lastPlane, int bytesPerChannel, bool zeroFill = true);
  // Back to the initial state: nothing held, planes -1..-1.
  void reset();
  // True when the buffer holds `rect` with planes first..last.
  bool haveData(const GlueRect& rect, int firstPlane, int lastPlane) const;

  const GlueRect& rect() const { return rect_; }
  int firstPlane() const { return firstPlane_; }
  int lastPlane() const { return lastPlane_; }
  // The holder's own bytes per channel; 0 means the image mode's.
  int ownBytesPerChannel() const { return bytesPerChannel_; }
  Buffer& buffer() { return buf_; }
  const Buffer& buffer() const { return buf_; }

  // The held bytes: in the pad while the band stays where its stream put
  // it (keepInPad), else in the buffer. Always buffer().size() of them.
  unsigned char* data() { return inPad_ ? inPad_ : buf_.data(); }
  bool inPad() const { return inPad_ != nullptr; }
  void keepInPad(unsigned char* block) { inPad_ = block; }
  // Copies a band kept in the pad into the buffer.
  void settle();

  // A band whose every byte the source lays out: its bytes are made when it
  // goes back (or when the source goes), not as the filter writes.
  const BandSource* source() const { return source_; }
  void layOutFrom(const BandSource* source) { source_ = source; }

private:
  GlueRect rect_;
  int firstPlane_ = -1;
  int lastPlane_ = -1;
  Buffer buf_;
  int bytesPerChannel_ = 0;
  unsigned char* inPad_ = nullptr;
  const BandSource* source_ = nullptr;
};

// What a caller that writes a whole area of one output plane will put there
// (putChannel): the band of the area it is given, laid out row by row
// `rowBytes` apart. While one is installed (BandSourceScope), an output band
// that lies inside the area, spans its whole width and ends on one of its
// tile rows (64 rows apart from its top) or at its bottom is wholly written
// by the caller before it goes back: its stream's bytes are not copied out
// of the pad, and the band is laid out by the source when it goes back,
// straight into the pad when it goes as one block.
class BandSource
{
public:
  BandSource(const GlueRect& area, int plane) : area_(area), plane_(plane) {}
  virtual ~BandSource() = default;
  const GlueRect& area() const { return area_; }
  // True when the band with planes lo..hi is one this source lays out whole.
  bool covers(const GlueRect& band, int lo, int hi) const;
  virtual void layOut(const GlueRect& band, unsigned char* to, std::ptrdiff_t rowBytes) const = 0;

private:
  GlueRect area_;
  int plane_;
};

// Indexed by RectKind; they live for the process and keep their contents
// between selectors.
extern RectHolder rectData[3];

// The rectangle the record asks for, {left, top, right, bottom}: the 32-bit
// one of a big document when it is set, else the 16-bit field.
GlueRect requestedRect(RectKind kind);
// The image's bounds as the record gives them.
GlueRect imageBounds();

// Widening of a request R with planes lo..hi into the rectangle to fetch:
// right and bottom to absolute multiples of 64 inside the bounds, then as
// many whole columns and rows as fill `cap` bytes (unsigned 32-bit
// arithmetic, as the host computes). R itself when it lies outside the
// bounds, when it alone fills the cap, or when nothing can be widened.
GlueRect checkLoadRectData(const GlueRect& request, int lo, int hi, int bytesPerChannel, const GlueRect& bounds,
                           std::uint32_t cap);
// The same for the running selector: the image mode's bytes per channel,
// the record's bounds and the pad's max data size.
GlueRect checkLoadRectData(const GlueRect& request, int lo, int hi);

// Makes the holder of `kind` hold the request; true when it already did or
// the fetch succeeded.
bool loadRectData(RectKind kind, const GlueRect& request, int lo, int hi);
// Sends the output holder back when it must go now (always with force);
// true when nothing had to be sent or the send succeeded.
bool saveOutRectData(bool force);

// While one lives, the holder of `kind` keeps a band that comes as one
// stream block in the pad instead of copying it into its buffer: a caller
// that reads each band before its next message saves a pass over it. Any
// message, and the end of the scope, first copy such a band into the buffer
// (the record's data pointer follows it).
class BandsInPad
{
public:
  explicit BandsInPad(RectKind kind);
  ~BandsInPad();
  BandsInPad(const BandsInPad&) = delete;
  BandsInPad& operator=(const BandsInPad&) = delete;

private:
  RectKind kind_;
};

// Installs a source for the output holder while it lives. At its end a band
// still laid out from it is laid out into the holder's buffer, which then
// holds it as if the caller had written it there.
class BandSourceScope
{
public:
  explicit BandSourceScope(const BandSource& source);
  ~BandSourceScope();
  BandSourceScope(const BandSourceScope&) = delete;
  BandSourceScope& operator=(const BandSourceScope&) = delete;

private:
  const BandSource& source_;
};

// Converts a holder's samples between the two processes' byte orders (16-
// and 32-bit image holders only, when the pad says the orders differ).
void fixBuffer(RectHolder& holder);
// Reverses the bytes of every 2- or 4-byte element.
void swapElements(unsigned char* data, std::size_t size, int elementBytes);
inline void swapElements(std::vector<unsigned char>& buffer, int elementBytes)
{
  swapElements(buffer.data(), buffer.size(), elementBytes);
}

} // namespace Orbel::Glue

// Loads the three rectangles the record asks for and points the record into
// the buffers; false when one of them cannot be served.
bool fixPointers();
