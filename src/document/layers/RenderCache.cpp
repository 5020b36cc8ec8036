#include "document/layers/RenderCache.h"


#include <cstring>

namespace Orbel::Document {

void RenderCache::sBuffer::grow(std::size_t bytes)
{
  if (bytes <= m_size)
    return;
  const std::size_t units = (bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  std::unique_ptr<std::max_align_t[]> block(new std::max_align_t[units]);
  std::memset(block.get(), 0, units * sizeof(std::max_align_t));
  if (m_size)
    std::memcpy(block.get(), m_block.get(), m_size);
  m_block = std::move(block);
  m_size = bytes;
}

void reportCacheObjectClash(const QString& key)
{
  qFatal("RenderCache: the entry \"%s\" is of another kind", key.toUtf8().constData());
}

} // namespace Orbel::Document
