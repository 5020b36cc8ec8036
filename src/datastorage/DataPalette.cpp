#include "datastorage/DataPalette.h"

#include <algorithm>
#include <cstring>

namespace Orbel::DataStorage {

DataPalette::~DataPalette() = default;

bool DataPalette::sameAs(const DataPalette& other) const
{
  if (count != other.count || flags != other.flags)
    return false;
  // A count outside the table compares what the table holds.
  const std::int64_t used = std::clamp<std::int64_t>(count, 0, kMaxEntries);
  return std::memcmp(entries, other.entries, std::size_t(used) * sizeof(std::uint32_t)) == 0;
}

} // namespace Orbel::DataStorage
