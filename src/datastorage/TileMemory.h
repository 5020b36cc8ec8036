#pragma once
// Data blocks of tiles. A block of 4096 elements of 1, 2, 4 or 8 bytes is
// carved from regions of our own, in address order and on whole pages (with
// huge pages where the system offers them on request), and once freed is
// kept for the next tile of its size: a level derived again after its tiles
// were dropped then takes warm, already mapped memory, without a page fault
// per block. Other sizes, and all sizes under AddressSanitizer (which must
// see every block freed), come from the heap. Blocks are 64-byte aligned;
// their contents are undefined. Any thread.
//
// Each thread keeps a few freed blocks of each size of its own and trades
// them with one shared shelf in batches, so that threads making and dropping
// tiles side by side take the shelf's lock once per batch, not per tile, and
// a block freed on one thread serves the next tile of any other. A thread's
// blocks go back to the shelf when it ends. A batch from the shelf is handed
// out in address order, so that a new channel's tiles lie together however
// the tiles before them were dropped.

#include <cstddef>

namespace Orbel {
namespace DataStorage {

unsigned char* allocateTileBlock(std::size_t bytes);
void freeTileBlock(unsigned char* block, std::size_t bytes);
// The same for the tile records themselves (bytes at most 64), up to
// keptRecords of them on the shelf.
void* allocateTileRecord(std::size_t bytes);
void freeTileRecord(void* record);
constexpr std::size_t keptRecords = 65536;

// The most bytes of freed blocks kept on the shelf: a sixteenth of the
// machine's memory, from 128 MiB to 1 GiB. That holds a few full-size
// planes, so that a pass which drops its planes and makes new ones of the
// same size takes warm memory: blocks given back to the system would cost a
// page fault each again. Each thread holds at most threadBlockBytes more.
std::size_t keptBlockBytes();
constexpr std::size_t threadBlockBytes = std::size_t(2) << 20;
// For tests: another bound for the shelf (0: the machine's again).
void setKeptBlockBytes(std::size_t bytes);

// Puts up to `count` more blocks of `bytes` (one of the kept sizes) on the
// shelf, carved anew with every page written once, so that the tiles made
// from them next take no page fault and no zeroing by the system: a
// plane's first copy-on-write after it was loaded otherwise spends most of
// its time there. Bounded by the shelf's room; how many were added (0 for
// other sizes and where freed blocks are not kept). Any thread; meant for
// threads that would otherwise be idle.
std::size_t warmTileBlocks(std::size_t bytes, std::size_t count);
// How many freed blocks of `bytes` the shelf holds now (threads' own not
// counted).
std::size_t shelvedTileBlocks(std::size_t bytes);

// What is kept right now, on the shelf and by every thread (for tests).
struct KeptTileMemory
{
  std::size_t blockBytes = 0;
  std::size_t records = 0;
  // Threads holding items of their own (each at most threadBlockBytes).
  std::size_t threads = 0;
  // The regions blocks are carved from, mapped right now: those of blocks
  // in use or kept. A region none of whose blocks is either goes back to
  // the system.
  std::size_t slabBytes = 0;
};
KeptTileMemory keptTileMemory();
// Whether freed blocks are kept at all (not under AddressSanitizer).
bool keepsFreedTileMemory();
// Puts pointers in address order, highest first, as the shelf keeps its
// items: a shelf takes back a plane's worth of blocks at once (16384 for an
// 8-bit 4096 x 4096 RGBA plane) and is ordered while a new plane's first
// tile waits, so in linear time, not by comparisons that mispredict half
// the time. Exposed for tests.
void sortHighestFirst(void** first, void** last);
// Hands the shelf's blocks and records, and the calling thread's own, back
// to where they came from (for tests that need a known start).
void releaseKeptTileMemory();

} // namespace DataStorage
} // namespace Orbel
