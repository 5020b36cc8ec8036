// Placeholder until the LUT tag reader arrives (it replaces this file): every
// LUT tag is refused, so a LUT-based profile fails to load instead of loading
// without its conversions.

#include "cmm/LutTags.h"

#include "cmm/CmmLog.h"
#include "cmm/TagTypes.h"

#include <QDataStream>

namespace Orbel::CMM {

void* ReadLUTTag(const TagIOContext& context, quint32 /*size*/)
{
  uint32_t type = 0;
  if (!ReadTagBase(context.stream, type))
    return nullptr;
  SetStreamCorrupt(context.stream);
  qCCritical(cmmLog(), "Bad tag signature %x found\n", type);
  return nullptr;
}

void ReleaseLUTTag(void* /*data*/)
{
}

} // namespace Orbel::CMM
