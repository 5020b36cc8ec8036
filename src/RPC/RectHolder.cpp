#include "RPC/RectHolder.h"

#include "RPC/GlueAPI.h"
#include "RPC/RpcLog.h"

namespace {

bool isEmpty(const PIRect& r)
{
  return r.right <= r.left || r.bottom <= r.top;
}

bool isEmpty(const PIRect32& r)
{
  return r.right <= r.left || r.bottom <= r.top;
}

// The request of one kind, in the record's 32-bit form when the document is
// big and that form is set.
bool requestEmpty(const PIRect& small, const PIRect32& big)
{
  const FilterRecord* fr = Orbel::Glue::filterRecord;
  const bool useBig = fr->bigDocumentData && (big.top || big.left || big.bottom || big.right);
  return useBig ? isEmpty(big) : isEmpty(small);
}

} // namespace

namespace Orbel::Glue {

bool saveOutRectData(bool)
{
  // No output rectangle is ever held: pixel rectangles are not fetched from
  // the host yet, so there is nothing to send back.
  return true;
}

} // namespace Orbel::Glue

bool fixPointers()
{
  FilterRecord* fr = Orbel::Glue::filterRecord;
  if (!fr)
    rpc_assertion_failed("RPC/GlueAPI", __LINE__, "fixPointers", "filterRecord");
  const BigDocumentStruct& big = Orbel::Glue::bigDocument();
  const bool wantsData = !requestEmpty(fr->inRect, big.inRect32) || !requestEmpty(fr->outRect, big.outRect32) ||
                         !isEmpty(fr->maskRect);
  fr->inData = nullptr;
  fr->outData = nullptr;
  fr->maskData = nullptr;
  fr->inRowBytes = fr->outRowBytes = fr->maskRowBytes = 0;
  fr->inColumnBytes = fr->inPlaneBytes = fr->outColumnBytes = fr->outPlaneBytes = 0;
  if (wantsData) {
    // Fetching pixel rectangles from the host is not available in this build.
    rpc_log("fixPointers: image rectangles cannot be fetched from the host\n");
    return false;
  }
  return true;
}
