#pragma once
// The colour table of an indexed image, shared by a plane, its copies and
// its pyramid levels.

#include "worker/RefCounted.h"

#include <cstdint>

namespace Orbel::DataStorage {

class DataPalette : public RefCounted<MultiThreadedLocks>
{
public:
  static constexpr int kMaxEntries = 256;

  DataPalette() = default;
  ~DataPalette() override;

  // Entries in use (at most kMaxEntries are stored).
  std::int64_t count = 0;
  // Handed to the views with the palette (how an indexed image is reduced).
  std::uint8_t flags = 0;
  // 32-bit colours in entry order; an 8-bit index reads its entry unchanged.
  std::uint32_t entries[kMaxEntries] = {};

  // Same count, same flags and the same entries in use.
  bool sameAs(const DataPalette& other) const;
};

inline bool operator==(const DataPalette& a, const DataPalette& b) { return a.sameAs(b); }
inline bool operator!=(const DataPalette& a, const DataPalette& b) { return !a.sameAs(b); }

} // namespace Orbel::DataStorage
