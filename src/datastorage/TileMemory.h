#pragma once
// Data blocks of tiles. A freed block of 4096 elements of 1, 2, 4 or 8 bytes
// is kept for the next tile of its size (up to keptBlockBytes in all)
// instead of going back to the heap: a level derived again after its tiles
// were dropped then takes warm, already mapped memory, without the heap's
// aligned allocation or a page fault per block. Other sizes, and all sizes
// under AddressSanitizer (which must see every block freed), go to the heap.
// Blocks are 64-byte aligned; their contents are undefined. Any thread.

#include <cstddef>

namespace Orbel {
namespace DataStorage {

unsigned char* allocateTileBlock(std::size_t bytes);
void freeTileBlock(unsigned char* block, std::size_t bytes);
// The same for the tile records themselves (bytes at most 64), up to
// keptRecords of them.
void* allocateTileRecord(std::size_t bytes);
void freeTileRecord(void* record);
constexpr std::size_t keptRecords = 65536;

// The most bytes of freed blocks kept for reuse.
constexpr std::size_t keptBlockBytes = std::size_t(128) << 20;
// Bytes of freed blocks kept right now (for tests).
std::size_t keptTileBlockBytes();

} // namespace DataStorage
} // namespace Orbel
