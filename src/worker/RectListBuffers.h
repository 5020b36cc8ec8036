#pragma once
// Large buffers that region lists and their member indexes let go, kept by
// the thread that let them go for the next list that grows past its room.
// The allocator hands blocks of this size back to the system when they are
// freed, so a fresh one is faulted in page by page as it is first written:
// for an add that doubles a long list that costs about as much as the add.
// A kept buffer's pages are already there.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Orbel::Detail {

class SpareBuffers
{
public:
  // Smaller buffers come and go through the allocator as usual.
  static constexpr std::size_t kMinBytes = std::size_t(64) << 10;
  // What one thread keeps at most, in at most kMaxKept buffers.
  static constexpr std::size_t kMaxBytes = std::size_t(4) << 20;
  static constexpr std::size_t kMaxKept = 4;

  // Gives the empty v a kept buffer with room for at least n elements (and
  // at most 4 n, so that a short list does not hold a long list's room);
  // false, v untouched, when n is small or no kept buffer fits.
  template <class T>
  static bool take(std::vector<T>& v, std::size_t n)
  {
    if (n * sizeof(T) < kMinBytes)
      return false;
    std::unique_ptr<Kept> k = takeKept(&Buffer<T>::kind, n * sizeof(T));
    if (!k)
      return false;
    v.swap(static_cast<Buffer<T>&>(*k).v);
    return true;
  }

  // Keeps v's buffer (v is left empty) when it is large and fits within the
  // thread's bound, dropping smaller kept buffers to make room; otherwise
  // leaves v as it is.
  template <class T>
  static void keep(std::vector<T>& v)
  {
    const std::size_t bytes = v.capacity() * sizeof(T);
    if (bytes < kMinBytes || bytes > kMaxBytes)
      return;
    auto k = std::make_unique<Buffer<T>>();
    v.clear();
    k->v.swap(v);
    k->bytes = bytes;
    keepKept(std::move(k));
  }

  // Grows v's room to at least n, into a kept buffer where one fits.
  template <class T>
  static void reserve(std::vector<T>& v, std::size_t n)
  {
    if (n <= v.capacity())
      return;
    std::vector<T> room;
    if (!take(room, n)) {
      v.reserve(n);
      return;
    }
    room.insert(room.end(), v.begin(), v.end());
    v.swap(room);
    keep(room);
  }

  // The bytes the calling thread keeps now.
  static std::size_t keptBytes();
  // Frees what the calling thread keeps.
  static void release();

private:
  struct Kept
  {
    virtual ~Kept() = default;
    virtual const void* kindOf() const = 0;
    std::size_t bytes = 0;
  };
  template <class T>
  struct Buffer final : Kept
  {
    static constexpr char kind = 0;
    const void* kindOf() const override { return &kind; }
    std::vector<T> v;
  };

  // The smallest kept buffer of the kind with at least minBytes (and at
  // most 4 x minBytes), taken out of the store; null when none.
  static std::unique_ptr<Kept> takeKept(const void* kind, std::size_t minBytes);
  static void keepKept(std::unique_ptr<Kept> k);

  struct Store;
  static Store* store();
};

} // namespace Orbel::Detail
