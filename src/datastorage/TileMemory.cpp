#include "datastorage/TileMemory.h"

#include "platform/PageMemory.h"
#include "platform/SystemInfo.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace Orbel {
namespace DataStorage {

namespace {

constexpr std::size_t kAlignment = 64;

// AddressSanitizer must see every block freed (gcc and clang spell it
// differently).
#if defined(__SANITIZE_ADDRESS__)
#define HALVANE_TILE_MEMORY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALVANE_TILE_MEMORY_ASAN 1
#endif
#endif
#ifdef HALVANE_TILE_MEMORY_ASAN
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif

// The classes kept: blocks of 4096 elements of 1, 2, 4 and 8 bytes, and
// tile records (64 bytes: one cache line each, whatever the record's size).
constexpr int kClasses = 5;
constexpr int kRecords = 4;
constexpr std::size_t kRecordBytes = 64;
constexpr std::size_t kBytes[kClasses] = {4096, 8192, 16384, 32768, kRecordBytes};
// Items moved between a thread and the shelf at a time: 256 KiB of blocks,
// 4 KiB of records. A thread holds up to two batches of each class.
constexpr int kBatch[kClasses] = {64, 32, 16, 8, 64};
constexpr int kOwnOffset[kClasses] = {0, 128, 192, 224, 240};
constexpr int kOwnSlots = 368;
static_assert(kOwnOffset[kClasses - 1] + 2 * kBatch[kClasses - 1] == kOwnSlots, "slots of every class");
static_assert(2 * (64 * 4096 + 32 * 8192 + 16 * 16384 + 8 * 32768) == threadBlockBytes, "a thread's bound");

int classOf(std::size_t bytes)
{
  switch (bytes) {
  case 4096: return 0;
  case 8192: return 1;
  case 16384: return 2;
  case 32768: return 3;
  default: return -1;
  }
}

// One thread's own items. Plain data, so that the thread-local object needs
// no initialisation guard on each use and stays readable after the thread's
// destructors ran (its state then says so). Only the owner touches the
// items; the counts are atomics so that keptTileMemory can read them.
struct Own
{
  void* items[kOwnSlots];
  std::atomic<int> count[kClasses];
  // 0: not yet registered, 1: in use, 2: given back at the thread's end.
  int state;
  Own* prev;
  Own* next;
};

struct Shelf
{
  std::mutex mutex;
  // The freed items of each class, most recent last. Pointers, not a list
  // through the items: a batch is then taken without reading a cold line
  // of each of its blocks.
  std::vector<void*> items[kClasses];
  // How many of them, from the front, are in address order (orderShelf).
  std::size_t sorted[kClasses] = {};
  std::size_t blockBytes = 0;
  std::size_t records = 0;
  // Every thread's own items, for keptTileMemory.
  Own* owners = nullptr;
};

// Never destroyed: tiles freed by static destructors at exit still find it.
Shelf& shelf()
{
  static Shelf* s = new Shelf;
  return *s;
}

thread_local Own t_own;

void* fromHeap(int c)
{
  return ::operator new(kBytes[c], std::align_val_t(kAlignment));
}

void toHeap(void* item)
{
  ::operator delete(item, std::align_val_t(kAlignment));
}

// A function object, not a function: the sorts and the merge then compare
// inline instead of through a pointer.
struct HigherFirst
{
  bool operator()(const void* a, const void* b) const
  {
    return reinterpret_cast<std::uintptr_t>(a) > reinterpret_cast<std::uintptr_t>(b);
  }
};
constexpr HigherFirst higherFirst{};

// ---- Slabs: where kept blocks come from ----
//
// Blocks are carved in address order from regions of 2 MiB of their own,
// aligned to 2 MiB, rather than taken from the heap: a channel's tiles then
// lie on consecutive pages, each block on whole pages of its own, and where
// the system hands out huge pages on request, a region is one page of the
// address translation cache instead of 512 (the heap's aligned blocks each
// straddle two pages). A block the shelf has no room for goes back to its
// slab, its memory discarded; a slab none of whose blocks is out any more
// goes back to the system.
constexpr std::size_t kSlabBytes = std::size_t(2) << 20;

struct Slab
{
  unsigned char* base = nullptr;
  int carved = 0; // blocks handed out from the front, in address order
  int out = 0;    // blocks not back in the slab: in use, on the shelf or a thread's
  // Blocks given back since they were carved, their memory discarded.
  std::vector<void*> given;
};

struct Slabs
{
  std::mutex mutex;
  // Every slab, by its base address.
  std::unordered_map<std::uintptr_t, Slab*> all;
  // The slab each class carves from next.
  Slab* front[kRecords] = {};
  // The slabs holding given-back blocks, lowest first: those are used before
  // anything new is carved.
  std::map<std::uintptr_t, Slab*> reusable[kRecords];
  std::size_t bytes = 0;
};

// Never destroyed, like the shelf.
Slabs& slabs()
{
  static Slabs* s = new Slabs;
  return *s;
}

std::uintptr_t slabBase(const void* block)
{
  return reinterpret_cast<std::uintptr_t>(block) & ~std::uintptr_t(kSlabBytes - 1);
}

// A block of class c from the slabs: a given-back one of the lowest slab
// holding any, else the front slab's next; null only when the system has
// no memory left.
void* carve(int c)
{
  Slabs& s = slabs();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::map<std::uintptr_t, Slab*>& reusable = s.reusable[c];
  if (!reusable.empty()) {
    Slab* slab = reusable.begin()->second;
    void* block = slab->given.back();
    slab->given.pop_back();
    ++slab->out;
    if (slab->given.empty())
      reusable.erase(reusable.begin());
    return block;
  }
  Slab* slab = s.front[c];
  if (!slab || slab->carved == int(kSlabBytes / kBytes[c])) {
    auto fresh = std::make_unique<Slab>();
    fresh->base = static_cast<unsigned char*>(Platform::mapAlignedPages(kSlabBytes, kSlabBytes));
    if (!fresh->base)
      return nullptr;
    try {
      s.all.emplace(reinterpret_cast<std::uintptr_t>(fresh->base), fresh.get());
    } catch (...) {
      Platform::unmapPages(fresh->base, kSlabBytes);
      throw;
    }
    s.bytes += kSlabBytes;
    slab = s.front[c] = fresh.release();
  }
  ++slab->out;
  return slab->base + std::size_t(slab->carved++) * kBytes[c];
}

// Gives blocks [0, n) of class c back to their slabs (the shelf had no room
// for them), and slabs with nothing left out back to the system. The list
// is put in address order in place: the caller is done with it, and a free
// allocates nothing for it.
void uncarve(int c, void** blocks, int n)
{
  if (n <= 0)
    return;
  const std::size_t count = std::size_t(n);
  std::sort(blocks, blocks + count, higherFirst);
  // Discarded before they are the slabs' again: once there, another thread
  // may carve and fill them.
  for (std::size_t i = 0; i < count;) {
    std::size_t j = i + 1;
    while (j < count &&
           static_cast<unsigned char*>(blocks[j]) + kBytes[c] == static_cast<unsigned char*>(blocks[j - 1]))
      ++j;
    Platform::discardPages(blocks[j - 1], (j - i) * kBytes[c]);
    i = j;
  }
  std::vector<Slab*> empty;
  {
    Slabs& s = slabs();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (std::size_t i = 0; i < count;) {
      const std::uintptr_t base = slabBase(blocks[i]);
      Slab* slab = s.all.at(base);
      for (; i < count && slabBase(blocks[i]) == base; ++i, --slab->out)
        slab->given.push_back(blocks[i]);
      if (slab->out > 0) {
        s.reusable[c].emplace(base, slab);
        continue;
      }
      s.reusable[c].erase(base);
      s.all.erase(base);
      s.bytes -= kSlabBytes;
      if (s.front[c] == slab)
        s.front[c] = nullptr;
      empty.push_back(slab);
    }
  }
  for (Slab* slab : empty) {
    Platform::unmapPages(slab->base, kSlabBytes);
    delete slab;
  }
}

// Where items [0, n) of class c go when nothing keeps them (the list may be
// reordered).
void release(int c, void** items, int n)
{
  if (c == kRecords) {
    for (int i = 0; i < n; ++i)
      toHeap(items[i]);
    return;
  }
  uncarve(c, items, n);
}

std::size_t machineBound()
{
  const std::uint64_t sixteenth = Platform::physicalMemoryBytes() / 16;
  return std::size_t(std::clamp<std::uint64_t>(sixteenth, std::uint64_t(128) << 20, std::uint64_t(1) << 30));
}

std::atomic<std::size_t> g_boundForTests{0};

// Whether the shelf has room for n more items of class c (its lock held).
bool roomFor(const Shelf& s, int c, std::size_t n)
{
  return c == kRecords ? s.records + n <= keptRecords : s.blockBytes + n * kBytes[c] <= keptBlockBytes();
}

void account(Shelf& s, int c, std::size_t n, bool added)
{
  std::size_t& kept = c == kRecords ? s.records : s.blockBytes;
  const std::size_t amount = c == kRecords ? n : n * kBytes[c];
  kept = added ? kept + amount : kept - amount;
}

// Puts items[0, n) on the shelf, or back where they came from when the shelf
// is full (the list may then be reordered).
void shelve(int c, void** items, int n)
{
  if (n <= 0)
    return;
  Shelf& s = shelf();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (roomFor(s, c, std::size_t(n))) {
      s.items[c].insert(s.items[c].end(), items, items + n);
      account(s, c, std::size_t(n), true);
      return;
    }
  }
  release(c, items, n);
}

// Puts the shelf's items of class c in address order, highest first, so
// that the blocks handed out next are the lowest (its lock held). Blocks
// come back in the order their tiles were dropped, from every thread; a
// new channel made of them in that order lies scattered over the
// pages of the planes before it, and a walk over it pays a page-table miss
// and a closed memory row per tile. What was added since the last time is
// sorted and merged in once it is an eighth of the shelf: a pass that drops
// planes and makes new ones sorts once, and threads trading a few batches
// at a time do not move the whole shelf for each (their batches are each
// handed out in order, see unshelve).
void orderShelf(Shelf& s, int c)
{
  std::vector<void*>& items = s.items[c];
  const std::size_t added = items.size() - s.sorted[c];
  if (added == 0 || added * 8 < items.size())
    return;
  const auto sorted = items.begin() + std::ptrdiff_t(s.sorted[c]);
  sortHighestFirst(&*sorted, items.data() + items.size());
  std::inplace_merge(items.begin(), sorted, items.end(), higherFirst);
  s.sorted[c] = items.size();
}

// Takes up to a batch of class c off the shelf into out, lowest address
// last (take pops from the end); how many.
int unshelve(int c, void** out)
{
  Shelf& s = shelf();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::vector<void*>& items = s.items[c];
  orderShelf(s, c);
  const int n = int(std::min<std::size_t>(std::size_t(kBatch[c]), items.size()));
  const std::size_t left = items.size() - std::size_t(n);
  std::memcpy(out, items.data() + left, std::size_t(n) * sizeof(void*));
  if (s.sorted[c] < items.size())
    std::sort(out, out + n, higherFirst);
  items.resize(left);
  s.sorted[c] = std::min(s.sorted[c], left);
  account(s, c, std::size_t(n), false);
  return n;
}

// Gives the thread's items back to the shelf.
void giveBack(Own& own)
{
  for (int c = 0; c < kClasses; ++c) {
    const int n = own.count[c].load(std::memory_order_relaxed);
    void** items = own.items + kOwnOffset[c];
    shelve(c, items, n);
    own.count[c].store(0, std::memory_order_relaxed);
  }
}

// Gives the thread's items back when it ends. Later frees on the thread (by
// destructors that run after this one) go straight to the shelf.
struct OwnReaper
{
  // Set on a thread's first use: touching the thread_local is what makes
  // the thread construct it, and so run the destructor below when it ends.
  bool armed = false;
  ~OwnReaper()
  {
    Own& own = t_own;
    giveBack(own);
    Shelf& s = shelf();
    std::lock_guard<std::mutex> lock(s.mutex);
    (own.prev ? own.prev->next : s.owners) = own.next;
    if (own.next)
      own.next->prev = own.prev;
    own.state = 2;
  }
};

thread_local OwnReaper t_reaper;

// The thread's own items in use: registered, and given back at its end.
bool ownInUse()
{
  Own& own = t_own;
  if (own.state == 0) {
    t_reaper.armed = true;
    Shelf& s = shelf();
    std::lock_guard<std::mutex> lock(s.mutex);
    own.prev = nullptr;
    own.next = s.owners;
    if (own.next)
      own.next->prev = &own;
    s.owners = &own;
    own.state = 1;
  }
  return own.state == 1;
}

void* take(int c)
{
  Own& own = t_own;
  const int n = own.count[c].load(std::memory_order_relaxed);
  if (n > 0) {
    own.count[c].store(n - 1, std::memory_order_relaxed);
    return own.items[kOwnOffset[c] + n - 1];
  }
  if (ownInUse()) {
    void** items = own.items + kOwnOffset[c];
    const int got = unshelve(c, items);
    if (got > 0) {
      own.count[c].store(got - 1, std::memory_order_relaxed);
      return items[got - 1];
    }
  } else {
    // After the thread's end: one at a time.
    Shelf& s = shelf();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.items[c].empty()) {
      orderShelf(s, c);
      void* item = s.items[c].back();
      s.items[c].pop_back();
      s.sorted[c] = std::min(s.sorted[c], s.items[c].size());
      account(s, c, 1, false);
      return item;
    }
  }
  if (c == kRecords)
    return fromHeap(c);
  // One at a time: what a thread holds stays what it was given back.
  void* block = carve(c);
  if (!block)
    throw std::bad_alloc();
  return block;
}

void give(int c, void* item)
{
  Own& own = t_own;
  const int n = own.count[c].load(std::memory_order_relaxed);
  void** items = own.items + kOwnOffset[c];
  if (own.state != 1 && !ownInUse()) {
    shelve(c, &item, 1);
    return;
  }
  if (n < 2 * kBatch[c]) {
    items[n] = item;
    own.count[c].store(n + 1, std::memory_order_relaxed);
    return;
  }
  // Full: the older batch goes to the shelf, the recent (warmer) one stays.
  const int kept = n - kBatch[c];
  shelve(c, items, kBatch[c]);
  std::memmove(items, items + kBatch[c], std::size_t(kept) * sizeof(void*));
  items[kept] = item;
  own.count[c].store(kept + 1, std::memory_order_relaxed);
}

} // namespace

namespace {

// Where the list is made of a few runs in either order, puts it in order by
// turning the rising runs round and merging them pairwise, and says so;
// false (the list untouched) when it has more runs than that. The blocks of
// the channels of a level come back as one run per channel, each lowest
// first, and a radix sort's passes over 2048 digits cost more than merging
// a few runs of a thousand blocks whose address ranges hardly meet (its
// comparisons then nearly always go one way).
bool mergeFewRuns(void** first, void** last)
{
  constexpr std::size_t kMostRuns = 16;
  std::size_t ends[kMostRuns + 1] = {0};
  std::size_t runs = 0;
  const std::size_t n = std::size_t(last - first);
  for (std::size_t i = 0; i < n;) {
    if (runs == kMostRuns)
      return false;
    std::size_t j = i + 1;
    if (j < n && higherFirst(first[i], first[j])) {
      while (j < n && !higherFirst(first[j], first[j - 1]))
        ++j;
    } else {
      while (j < n && !higherFirst(first[j - 1], first[j]))
        ++j;
    }
    ends[++runs] = j;
    i = j;
  }
  for (std::size_t r = 0; r < runs; ++r) {
    void** begin = first + ends[r];
    void** end = first + ends[r + 1];
    if (end - begin > 1 && higherFirst(*(end - 1), *begin))
      std::reverse(begin, end);
  }
  // Bottom-up: neighbouring runs merged until one is left.
  for (std::size_t width = 1; width < runs; width *= 2)
    for (std::size_t r = 0; r + width < runs; r += 2 * width)
      std::inplace_merge(first + ends[r], first + ends[r + width], first + ends[std::min(runs, r + 2 * width)],
                         higherFirst);
  return true;
}

} // namespace

void sortHighestFirst(void** first, void** last)
{
  const std::size_t n = std::size_t(last - first);
  // A channel handed out lowest first and dropped in tile order comes back
  // lowest first: turned round, it needs no sort; a level's channels so are
  // a few such runs.
  if (mergeFewRuns(first, last))
    return;
  if (n < 256) {
    std::sort(first, last, higherFirst);
    return;
  }
  // Stable passes of 11 bits from the lowest, keyed by the distance below
  // the highest address, over the bits in which the addresses differ: from
  // the lowest of those (blocks on whole pages share their low 12 bits, a
  // pass of their three), up to the span's highest.
  std::uintptr_t low = ~std::uintptr_t(0), high = 0, differ = 0;
  const std::uintptr_t head = reinterpret_cast<std::uintptr_t>(*first);
  for (void** p = first; p != last; ++p) {
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(*p);
    low = std::min(low, a);
    high = std::max(high, a);
    differ |= a ^ head;
  }
  if (differ == 0)
    return; // all one address
  constexpr int kDigitBits = 11;
  constexpr std::size_t kDigits = std::size_t(1) << kDigitBits;
  std::vector<void*> scratch(n);
  void** from = first;
  void** to = scratch.data();
  std::vector<std::size_t> at(kDigits);
  const std::uintptr_t span = high - low;
  for (int shift = __builtin_ctzll(differ); shift < int(8 * sizeof(std::uintptr_t)) && (span >> shift) != 0;
       shift += kDigitBits) {
    std::fill(at.begin(), at.end(), 0);
    for (std::size_t i = 0; i < n; ++i)
      ++at[((high - reinterpret_cast<std::uintptr_t>(from[i])) >> shift) & (kDigits - 1)];
    std::size_t sum = 0;
    for (std::size_t& k : at) {
      const std::size_t count = k;
      k = sum;
      sum += count;
    }
    for (std::size_t i = 0; i < n; ++i)
      to[at[((high - reinterpret_cast<std::uintptr_t>(from[i])) >> shift) & (kDigits - 1)]++] = from[i];
    std::swap(from, to);
  }
  if (from != first)
    std::copy(from, from + n, first);
}

unsigned char* allocateTileBlock(std::size_t bytes)
{
  const int c = classOf(bytes);
  if (kKeepBlocks && c >= 0)
    return static_cast<unsigned char*>(take(c));
  return static_cast<unsigned char*>(::operator new(bytes, std::align_val_t(kAlignment)));
}

void freeTileBlock(unsigned char* block, std::size_t bytes)
{
  if (!block)
    return;
  const int c = classOf(bytes);
  if (kKeepBlocks && c >= 0) {
    give(c, block);
    return;
  }
  toHeap(block);
}

void* allocateTileRecord(std::size_t bytes)
{
  if (bytes > kRecordBytes)
    throw std::bad_alloc();
  if (kKeepBlocks)
    return take(kRecords);
  return fromHeap(kRecords);
}

void freeTileRecord(void* record)
{
  if (!record)
    return;
  if (kKeepBlocks) {
    give(kRecords, record);
    return;
  }
  toHeap(record);
}

std::size_t warmTileBlocks(std::size_t bytes, std::size_t count)
{
  const int c = classOf(bytes);
  if (!kKeepBlocks || c < 0 || count == 0)
    return 0;
  Shelf& s = shelf();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::size_t bound = keptBlockBytes();
    const std::size_t room = s.blockBytes < bound ? (bound - s.blockBytes) / kBytes[c] : 0;
    count = std::min(count, room);
  }
  // Whole batches from the slabs, each written page by page and shelved;
  // the shelf's room is looked at again as each batch goes, so threads
  // warming side by side never take it past its bound.
  constexpr std::size_t kPage = 4096;
  std::size_t added = 0;
  void* items[64];
  while (added < count) {
    const int n = int(std::min<std::size_t>(std::min<std::size_t>(count - added, 64), std::size_t(kBatch[c])));
    int got = 0;
    for (; got < n; ++got) {
      void* block = carve(c);
      if (!block)
        break;
      items[got] = block;
      for (std::size_t at = 0; at < kBytes[c]; at += kPage)
        static_cast<volatile unsigned char*>(block)[at] = 0;
    }
    if (got == 0)
      break;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      if (roomFor(s, c, std::size_t(got))) {
        s.items[c].insert(s.items[c].end(), items, items + got);
        account(s, c, std::size_t(got), true);
        added += std::size_t(got);
        continue;
      }
    }
    release(c, items, got);
    break;
  }
  return added;
}

std::size_t shelvedTileBlocks(std::size_t bytes)
{
  const int c = classOf(bytes);
  if (c < 0)
    return 0;
  Shelf& s = shelf();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.items[c].size();
}

KeptTileMemory keptTileMemory()
{
  Shelf& s = shelf();
  std::lock_guard<std::mutex> lock(s.mutex);
  KeptTileMemory kept;
  kept.blockBytes = s.blockBytes;
  kept.records = s.records;
  for (const Own* own = s.owners; own; own = own->next) {
    for (int c = 0; c < kRecords; ++c)
      kept.blockBytes += std::size_t(own->count[c].load(std::memory_order_relaxed)) * kBytes[c];
    kept.records += std::size_t(own->count[kRecords].load(std::memory_order_relaxed));
    ++kept.threads;
  }
  Slabs& slab = slabs();
  std::lock_guard<std::mutex> slabLock(slab.mutex);
  kept.slabBytes = slab.bytes;
  return kept;
}

std::size_t keptBlockBytes()
{
  static const std::size_t machine = machineBound();
  const std::size_t forTests = g_boundForTests.load(std::memory_order_relaxed);
  return forTests ? forTests : machine;
}

void setKeptBlockBytes(std::size_t bytes)
{
  g_boundForTests.store(bytes, std::memory_order_relaxed);
}

bool keepsFreedTileMemory()
{
  return kKeepBlocks;
}

void releaseKeptTileMemory()
{
  Own& own = t_own;
  for (int c = 0; c < kClasses; ++c) {
    release(c, own.items + kOwnOffset[c], own.count[c].load(std::memory_order_relaxed));
    own.count[c].store(0, std::memory_order_relaxed);
  }
  Shelf& s = shelf();
  std::vector<void*> items[kClasses];
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    for (int c = 0; c < kClasses; ++c) {
      items[c].swap(s.items[c]);
      s.sorted[c] = 0;
    }
    s.blockBytes = 0;
    s.records = 0;
  }
  for (int c = 0; c < kClasses; ++c)
    release(c, items[c].data(), int(items[c].size()));
}

} // namespace DataStorage
} // namespace Orbel
