#pragma once
// getData on the calling thread alone, for callers that read a rectangle of
// a few tiles many times over (a destination tile's source rectangle in the
// layer render): handing each read to the jobs pool costs more than the
// copy, and on a busy or pinned core a thread switch per read.

#include "datastorage/DataChannel.h"

namespace Orbel {
namespace DataStorage {

void getDataHere(const DataChannel& channel, const Detail::RectT<int>& rect, void* buffer, std::uint32_t stride);

} // namespace DataStorage
} // namespace Orbel
