#pragma once
// The scratch record of layer rendering and layer operations: the named
// working planes of compositing (the base), named raw buffers and counted
// cache objects by text key. Entries are made on first use and live as long
// as the record; one thread uses a record at a time, so there is no lock.

#include "document/combine/WorkingPlaneCache.h"
#include "worker/RefCounted.h"

#include <QString>

#include <cstddef>
#include <map>
#include <memory>

namespace Orbel::Document {

class RenderCache : public WorkingPlaneCache
{
public:
  // A counted block of bytes that only grows, keeping its contents, so an
  // address handed out stays valid until the next larger request.
  class sBuffer : public RefCounted<MultiThreadedLocks>
  {
  public:
    std::size_t size() const { return m_size; }
    void* data() { return m_block.get(); }
    const void* data() const { return m_block.get(); }
    // Enlarges the block to bytes when it is smaller; the added bytes are
    // zero. A smaller request leaves it as it is.
    void grow(std::size_t bytes);

  private:
    // max_align_t units, so any scalar (a double, say) may live at the start.
    std::unique_ptr<std::max_align_t[]> m_block;
    std::size_t m_size = 0;
  };

  using Object = RefCounted<MultiThreadedLocks>;
  using BufferMap = std::map<QString, ptr_t<sBuffer>>;
  using ObjectMap = std::map<QString, ptr_t<Object>>;

  // One reference per entry; nothing is pruned.
  BufferMap buffers;
  ObjectMap objects;
};

// Stops the process: an entry of another kind already sits under key.
[[noreturn]] void reportCacheObjectClash(const QString& key);

// The object under key, default-constructed and stored when absent. The
// record keeps the reference; the object lives as long as the record.
template<class T>
T& cachedObject(RenderCache& cache, const QString& key)
{
  ptr_t<RenderCache::Object>& slot = cache.objects[key];
  if (!slot) {
    T* made = new T();
    slot = made;
    return *made;
  }
  T* found = dynamic_cast<T*>(slot.get());
  if (!found)
    reportCacheObjectClash(key);
  return *found;
}

} // namespace Orbel::Document
