#include "datastorage/TileMemory.h"

#include <mutex>
#include <new>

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

// The size classes kept: 4096 elements of 1, 2, 4 and 8 bytes.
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

struct FreeBlock
{
  FreeBlock* next;
};

struct Shelf
{
  std::mutex mutex;
  FreeBlock* heads[4] = {};
  std::size_t kept = 0;
  FreeBlock* records = nullptr;
  std::size_t keptRecords = 0;
};

// Records are 64 bytes: one cache line each, whatever the record's size.
constexpr std::size_t kRecordBytes = 64;

// Never destroyed: tiles freed by static destructors at exit still find it.
Shelf& shelf()
{
  static Shelf* s = new Shelf;
  return *s;
}

unsigned char* fromHeap(std::size_t bytes)
{
  return static_cast<unsigned char*>(::operator new(bytes, std::align_val_t(kAlignment)));
}

} // namespace

unsigned char* allocateTileBlock(std::size_t bytes)
{
  const int c = classOf(bytes);
  if (kKeepBlocks && c >= 0) {
    Shelf& s = shelf();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (FreeBlock* b = s.heads[c]) {
      s.heads[c] = b->next;
      s.kept -= bytes;
      return reinterpret_cast<unsigned char*>(b);
    }
  }
  return fromHeap(bytes);
}

void freeTileBlock(unsigned char* block, std::size_t bytes)
{
  if (!block)
    return;
  const int c = classOf(bytes);
  if (kKeepBlocks && c >= 0) {
    Shelf& s = shelf();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.kept + bytes <= keptBlockBytes) {
      auto* b = ::new (block) FreeBlock{s.heads[c]};
      s.heads[c] = b;
      s.kept += bytes;
      return;
    }
  }
  ::operator delete(block, std::align_val_t(kAlignment));
}

void* allocateTileRecord(std::size_t bytes)
{
  if (bytes > kRecordBytes)
    throw std::bad_alloc();
  if (kKeepBlocks) {
    Shelf& s = shelf();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (FreeBlock* r = s.records) {
      s.records = r->next;
      --s.keptRecords;
      return r;
    }
  }
  return ::operator new(kRecordBytes, std::align_val_t(kAlignment));
}

void freeTileRecord(void* record)
{
  if (!record)
    return;
  if (kKeepBlocks) {
    Shelf& s = shelf();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.keptRecords < keptRecords) {
      s.records = ::new (record) FreeBlock{s.records};
      ++s.keptRecords;
      return;
    }
  }
  ::operator delete(record, std::align_val_t(kAlignment));
}

std::size_t keptTileBlockBytes()
{
  Shelf& s = shelf();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.kept;
}

} // namespace DataStorage
} // namespace Orbel
