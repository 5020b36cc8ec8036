#include "worker/RectListBuffers.h"

#include <algorithm>

namespace Orbel::Detail {

namespace {

// Set once the thread's store is gone: lists destroyed later in the
// thread's exit (or by static destructors, which run after the main
// thread's thread-local ones) free their buffers as usual.
thread_local bool storeGone = false;

} // namespace

struct SpareBuffers::Store
{
  ~Store() { storeGone = true; }
  std::vector<std::unique_ptr<Kept>> kept; // at most kMaxKept
  std::size_t bytes = 0;
};

SpareBuffers::Store* SpareBuffers::store()
{
  if (storeGone)
    return nullptr;
  thread_local Store s;
  return &s;
}

std::unique_ptr<SpareBuffers::Kept> SpareBuffers::takeKept(const void* kind, std::size_t minBytes)
{
  Store* s = store();
  if (s == nullptr)
    return nullptr;
  auto best = s->kept.end();
  for (auto it = s->kept.begin(); it != s->kept.end(); ++it) {
    const Kept& k = **it;
    if (k.kindOf() == kind && k.bytes >= minBytes && k.bytes / 4 <= minBytes &&
        (best == s->kept.end() || k.bytes < (*best)->bytes))
      best = it;
  }
  if (best == s->kept.end())
    return nullptr;
  std::unique_ptr<Kept> k = std::move(*best);
  s->kept.erase(best);
  s->bytes -= k->bytes;
  return k;
}

void SpareBuffers::keepKept(std::unique_ptr<Kept> k)
{
  Store* s = store();
  if (s == nullptr)
    return;
  // Room is made by dropping the smallest kept buffers, never for a buffer
  // smaller than they are: the large ones are those worth keeping.
  while (s->kept.size() >= kMaxKept || s->bytes + k->bytes > kMaxBytes) {
    const auto smallest = std::min_element(s->kept.begin(), s->kept.end(),
                                           [](const auto& a, const auto& b) { return a->bytes < b->bytes; });
    if ((*smallest)->bytes >= k->bytes)
      return;
    s->bytes -= (*smallest)->bytes;
    s->kept.erase(smallest);
  }
  s->bytes += k->bytes;
  s->kept.push_back(std::move(k));
}

std::size_t SpareBuffers::keptBytes()
{
  const Store* s = store();
  return s == nullptr ? 0 : s->bytes;
}

void SpareBuffers::release()
{
  if (Store* s = store()) {
    s->kept.clear();
    s->bytes = 0;
  }
}

} // namespace Orbel::Detail
