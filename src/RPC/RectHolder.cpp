#include "RPC/RectHolder.h"

#include "RPC/GlueAPI.h"
#include "RPC/GlueReply.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace Orbel::Glue {

RectHolder rectData[3];

namespace {

// The rectangle record of S2M_GetRectData and S2M_SetRectData. The order at
// 8..23 is left, top, bottom, right.
struct RectMsg : SimpleMsg<32>
{
  RectMsg(const RectHolder& h, int kind)
  {
    set<std::int32_t>(8, h.rect().left);
    set<std::int32_t>(12, h.rect().top);
    set<std::int32_t>(16, h.rect().bottom);
    set<std::int32_t>(20, h.rect().right);
    set<std::uint8_t>(24, std::uint8_t(h.firstPlane()));
    set<std::uint8_t>(25, std::uint8_t(h.lastPlane()));
    set<std::uint8_t>(26, std::uint8_t(kind));
  }
};

FilterRecord& record(const char* function)
{
  if (!filterRecord)
    rpc_assertion_failed("RPC/GlueAPI", __LINE__, function, "filterRecord");
  return *filterRecord;
}

GlueRect fromRecord(const PIRect& r)
{
  return GlueRect(r.left, r.top, r.right, r.bottom);
}

GlueRect fromRecord(const PIRect32& r)
{
  return GlueRect(r.left, r.top, r.right, r.bottom);
}

bool allZero(const PIRect32& r)
{
  return r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0;
}

// An extent from two raw 32-bit coordinates; RectT<int>::width() wraps on
// rectangles wider than INT_MAX.
std::int64_t extent(int from, int to)
{
  return std::int64_t(to) - from;
}

int clampToInt(std::int64_t v)
{
  return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Absolute multiples of 64: floor and ceiling, also for negative numbers.
std::int64_t roundDown64(std::int64_t v)
{
  return v >= 0 ? v / 64 * 64 : -((-v + 63) / 64 * 64);
}

std::int64_t roundUp64(std::int64_t v)
{
  return -roundDown64(-v);
}

bool inside(const GlueRect& r, const GlueRect& bounds)
{
  return r.left >= bounds.left && r.top >= bounds.top && r.right <= bounds.right && r.bottom <= bounds.bottom;
}

// Bytes per channel a holder's samples take: its own, or the image mode's.
int holderBytes(const RectHolder& h)
{
  return h.ownBytesPerChannel() != 0 ? h.ownBytesPerChannel() : bytesPerChannel();
}

std::ptrdiff_t holderRowBytes(const RectHolder& h)
{
  return std::ptrdiff_t(extent(h.rect().left, h.rect().right)) * (h.lastPlane() - h.firstPlane() + 1) *
         holderBytes(h);
}

// The kinds whose bands may stay in the pad (BandsInPad), and the output's
// source (BandSourceScope).
bool bandsInPad[3] = {};
const BandSource* outputSource = nullptr;

// A record pointer into a band kept in the pad moves with the band.
void followIntoBuffer(void*& pointer, RectHolder& h)
{
  const auto at = reinterpret_cast<std::uintptr_t>(pointer);
  const auto pad = reinterpret_cast<std::uintptr_t>(h.data());
  if (at >= pad && at < pad + h.buffer().size())
    pointer = h.buffer().data() + (at - pad);
}

// The pad is about to change: every band kept there goes into its buffer.
void settleBandsInPad()
{
  for (int kind = 0; kind < 3; ++kind) {
    RectHolder& h = rectData[kind];
    if (!h.inPad())
      continue;
    if (filterRecord)
      followIntoBuffer(kind == RPC_InRect ? filterRecord->inData
                       : kind == RPC_OutRect ? filterRecord->outData
                                             : filterRecord->maskData,
                       h);
    h.settle();
  }
}

// Bytes per element to swap for the master, 0 for none.
int swappedElementBytes(const RectHolder& holder)
{
  const int mode = record("fixBuffer").imageMode;
  const bool twoBytes = mode >= 10 && mode <= 13;
  const bool fourBytes = mode == 16 || mode == 17;
  if ((!twoBytes && !fourBytes) || !byte_order_differs() || holder.ownBytesPerChannel() != 0)
    return 0;
  return twoBytes ? 2 : 4;
}

} // namespace

BandsInPad::BandsInPad(RectKind kind) : kind_(kind)
{
  bandsInPad[kind] = true;
  set_pad_reuse_hook(&settleBandsInPad);
}

BandsInPad::~BandsInPad()
{
  settleBandsInPad();
  bandsInPad[kind_] = false;
  if (!bandsInPad[0] && !bandsInPad[1] && !bandsInPad[2])
    set_pad_reuse_hook(nullptr);
}

BandSourceScope::BandSourceScope(const BandSource& source) : source_(source)
{
  outputSource = &source;
}

BandSourceScope::~BandSourceScope()
{
  RectHolder& h = rectData[RPC_OutRect];
  if (h.source() == &source_) {
    source_.layOut(h.rect(), h.buffer().data(), holderRowBytes(h));
    h.layOutFrom(nullptr);
  }
  outputSource = nullptr;
}

int bytesPerChannel(int imageMode)
{
  static const int kBytes[17] = {1, 0, 1, 1, 0, 0, 0, 0, 1, 2, 2, 2, 2, 0, 0, 4, 4};
  return imageMode >= 1 && imageMode <= 17 ? kBytes[imageMode - 1] : 0;
}

int bytesPerChannel()
{
  return bytesPerChannel(record("bytesPerChannel").imageMode);
}

// --- RectHolder ---

bool RectHolder::setRect(const GlueRect& rect, int firstPlane, int lastPlane, int bytesPerChannelArg,
                         bool zeroFill)
{
  const int bytes = bytesPerChannelArg != 0 ? bytesPerChannelArg : bytesPerChannel();
  // The master's and the filter's numbers meet here. Extents come from the
  // raw coordinates in 64 bits (INT_MIN..INT_MAX does not fit an int), the
  // planes must fit the message's byte fields, and what one data stream
  // cannot carry is refused rather than fetched into a short buffer.
  const std::int64_t width = extent(rect.left, rect.right);
  const std::int64_t height = extent(rect.top, rect.bottom);
  const std::int64_t planes = std::int64_t(lastPlane) - firstPlane + 1;
  const char* refusal = nullptr;
  std::int64_t size = 0;
  if (width < 0 || height < 0)
    refusal = "a negative extent";
  else if (firstPlane < 0 || lastPlane > 255 || planes < 0)
    refusal = "planes outside 0..255";
  else if (bytes < 0 || __builtin_mul_overflow(width, height, &size) || __builtin_mul_overflow(size, planes, &size) ||
           __builtin_mul_overflow(size, std::int64_t(bytes), &size) ||
           size > std::int64_t(RpcMsgPad::MaxDataStreamSize))
    refusal = "more than a data stream carries";
  if (refusal) {
    rpc_log_always("RectHolder::setRect() refused: (%d,%d,%d,%d) %d:%d x %d bytes: %s\n", rect.left, rect.top,
                   rect.right, rect.bottom, firstPlane, lastPlane, bytes, refusal);
    bytesPerChannel_ = bytesPerChannelArg;
    reset();
    return false;
  }
  rect_ = rect;
  firstPlane_ = firstPlane;
  lastPlane_ = lastPlane;
  bytesPerChannel_ = bytesPerChannelArg;
  inPad_ = nullptr;
  source_ = nullptr;
  if (zeroFill) {
    buf_.assign(std::size_t(size), 0);
  } else {
    buf_.clear();
    buf_.resize(std::size_t(size));
  }
  if (size == 0)
    buf_.shrink_to_fit();
  rpc_log("RectHolder::setRect() done\n    rect_ = (%d,%d,%d,%d) %d:%d [%d]\n", rect_.left, rect_.top, rect_.right,
          rect_.bottom, firstPlane_, lastPlane_, int(buf_.size()));
  return true;
}

void RectHolder::reset()
{
  rect_ = GlueRect();
  firstPlane_ = -1;
  lastPlane_ = -1;
  inPad_ = nullptr;
  source_ = nullptr;
  Buffer().swap(buf_);
}

void RectHolder::settle()
{
  if (inPad_)
    std::memcpy(buf_.data(), inPad_, buf_.size());
  inPad_ = nullptr;
}

bool BandSource::covers(const GlueRect& band, int lo, int hi) const
{
  if (lo != plane_ || hi != plane_ || band.isEmpty())
    return false;
  const GlueRect& a = area_;
  const auto onTileRow = [&a](int y) { return (std::int64_t(y) - a.top) % 64 == 0; };
  return band.left == a.left && band.right == a.right && band.top >= a.top && band.bottom <= a.bottom &&
         onTileRow(band.top) && (band.bottom == a.bottom || onTileRow(band.bottom));
}

bool RectHolder::haveData(const GlueRect& rect, int firstPlane, int lastPlane) const
{
  return firstPlane_ <= firstPlane && lastPlane_ >= lastPlane && inside(rect, rect_);
}

// --- the record's rectangles ---

GlueRect requestedRect(RectKind kind)
{
  const FilterRecord& r = record("requestedRect");
  const PIRect& small = kind == RPC_InRect ? r.inRect : kind == RPC_OutRect ? r.outRect : r.maskRect;
  if (r.bigDocumentData) {
    const BigDocumentStruct& b = *r.bigDocumentData;
    const PIRect32& big = kind == RPC_InRect ? b.inRect32 : kind == RPC_OutRect ? b.outRect32 : b.maskRect32;
    if (!allZero(big))
      return fromRecord(big);
  }
  return fromRecord(small);
}

GlueRect imageBounds()
{
  const FilterRecord& r = record("imageBounds");
  std::int64_t wholeH, wholeV, floatH, floatV, imageH, imageV;
  GlueRect filter;
  if (const BigDocumentStruct* b = r.bigDocumentData) {
    wholeH = b->wholeSize32.h;
    wholeV = b->wholeSize32.v;
    floatH = b->floatCoord32.h;
    floatV = b->floatCoord32.v;
    imageH = b->imageSize32.h;
    imageV = b->imageSize32.v;
    filter = allZero(b->filterRect32) ? fromRecord(r.filterRect) : fromRecord(b->filterRect32);
  } else {
    wholeH = r.wholeSize.h;
    wholeV = r.wholeSize.v;
    floatH = r.floatCoord.h;
    floatV = r.floatCoord.v;
    imageH = r.imageSize.h;
    imageV = r.imageSize.v;
    filter = fromRecord(r.filterRect);
  }
  if (wholeH != 0 || wholeV != 0) {
    const std::int64_t fh = std::min<std::int64_t>(floatH, 0);
    const std::int64_t fv = std::min<std::int64_t>(floatV, 0);
    return GlueRect(clampToInt(-fh), clampToInt(-fv), clampToInt(wholeH - fh), clampToInt(wholeV - fv));
  }
  if (imageH != 0 || imageV != 0)
    return GlueRect(0, 0, int(imageH), int(imageV));
  return filter;
}

// --- widening ---

GlueRect checkLoadRectData(const GlueRect& R, int lo, int hi, int bytesPerChannel, const GlueRect& B,
                           std::uint32_t cap)
{
  const std::int64_t pixelBytes = std::int64_t(bytesPerChannel) * (std::int64_t(hi) - lo + 1);
  if (pixelBytes <= 0 || pixelBytes > std::numeric_limits<std::int32_t>::max() || R.isEmpty() || !inside(R, B))
    return R;
  const auto p = std::uint32_t(pixelBytes);

  const std::int64_t right1 = std::min<std::int64_t>(roundUp64(R.right), B.right);
  const std::int64_t bottom1 = std::min<std::int64_t>(roundUp64(R.bottom), B.bottom);
  const auto W = std::uint32_t(right1 - R.left);
  const auto H = std::uint32_t(bottom1 - R.top);
  if (W * H * p >= cap)
    return R;

  // A product that wraps to zero would divide by zero: leave such a
  // request as it is.
  const std::uint32_t rowBytes = H * p;
  if (rowBytes == 0)
    return R;
  const std::uint32_t M = cap / rowBytes;
  std::int64_t W2;
  if (std::int64_t(R.left) + M < B.right) {
    const std::int64_t a = roundDown64(std::int64_t(R.left) + M);
    W2 = a >= R.right ? a - R.left : std::int64_t(M);
  } else {
    W2 = std::int64_t(B.right) - R.left;
  }

  const std::uint32_t columnBytes = std::uint32_t(W2) * p;
  if (columnBytes == 0)
    return R;
  const std::uint32_t N = cap / columnBytes;
  std::int64_t H2 = H;
  if (N > H) {
    if (std::int64_t(R.top) + N > B.bottom) {
      H2 = std::int64_t(B.bottom) - R.top;
    } else {
      const std::int64_t a = roundDown64(std::int64_t(R.top) + N);
      H2 = a >= R.bottom ? a - R.top : std::int64_t(H);
    }
  }

  const GlueRect candidate(R.left, R.top, clampToInt(R.left + W2), clampToInt(R.top + H2));
  if (!inside(R, candidate)) {
    rpc_log(" checkLoadRectData : logic error\n");
    return R;
  }
  rpc_log("checkLoadRectData: expand rect from [%d,%d:%d,%d] to [%d,%d:%d,%d]\n", R.left, R.top, R.right, R.bottom,
          candidate.left, candidate.top, candidate.right, candidate.bottom);
  return candidate;
}

GlueRect checkLoadRectData(const GlueRect& request, int lo, int hi)
{
  return checkLoadRectData(request, lo, hi, bytesPerChannel(), imageBounds(), max_data_size());
}

// --- transfers ---

bool loadRectData(RectKind kind, const GlueRect& request, int lo, int hi)
{
  if (request.isEmpty())
    return true;
  RectHolder& h = rectData[kind];
  if (h.haveData(request, lo, hi))
    return true;

  const GlueRect fetch = checkLoadRectData(request, lo, hi);
  // The stream fills the whole buffer: clearing it first would only cost a
  // pass over every byte of the band.
  if (!h.setRect(fetch, lo, hi, kind == RPC_MaskRect ? 1 : 0, false))
    return false;
  rpc_log("Orbel::Glue::loadRectData( %d ) : [%d,%d,%d,%d] [%d:%d]\n", int(kind), h.rect().left, h.rect().top,
          h.rect().right, h.rect().bottom, h.firstPlane(), h.lastPlane());
  // An image mode without a sample size gives no buffer to receive into:
  // ask for nothing the stream could not land in, and hold nothing, so that
  // no later request takes the empty buffer for the host's pixels.
  if (h.buffer().empty()) {
    h.reset();
    return false;
  }
  send_msg(S2M_GetRectData, RectMsg(h, kind));
  GLUE_EXPECT_REPLY("loadRectData", M2S_DataStream);
  const BandSource* source =
      kind == RPC_OutRect && outputSource && outputSource->covers(h.rect(), lo, hi) ? outputSource : nullptr;
  if (source || bandsInPad[kind]) {
    if (unsigned char* block = data_block_in_pad(std::uint32_t(h.buffer().size()))) {
      if (source) {
        // Every byte of the band is written before it goes back: the
        // host's bytes are not needed.
        h.layOutFrom(source);
        return true;
      }
      h.keepInPad(block);
      fixBuffer(h);
      return true;
    }
  }
  bool received = false;
  try {
    received = receive_data_block(h.buffer().data(), std::uint32_t(h.buffer().size()));
  } catch (...) {
    // The holder must not claim a band the stream never filled.
    h.reset();
    throw;
  }
  if (!received) {
    h.reset();
    return false;
  }
  fixBuffer(h);
  return true;
}

bool saveOutRectData(bool force)
{
  RectHolder& h = rectData[RPC_OutRect];
  if (h.rect().isEmpty())
    return true;
  if (!force) {
    const FilterRecord& r = record("saveOutRectData");
    const GlueRect wanted = requestedRect(RPC_OutRect);
    // The filter still writes into this buffer. The same rectangle with other
    // planes is a new request: the held planes go first, or the reload
    // would overwrite them.
    if (wanted.isEmpty() || h.haveData(wanted, r.outLoPlane, r.outHiPlane))
      return true;
  }
  rpc_log("Orbel::Glue::saveOutRectData() : [%d,%d,%d,%d] [%d:%d]\n", h.rect().left, h.rect().top, h.rect().right,
          h.rect().bottom, h.firstPlane(), h.lastPlane());
  send_msg(S2M_SetRectData, RectMsg(h, RPC_OutRect));
  GLUE_EXPECT_REPLY("saveOutRectData", M2S_ClearToSend);
  const auto size = std::uint32_t(h.buffer().size());
  unsigned char* from = h.data();
  if (const BandSource* source = h.source()) {
    // Laid out where the stream's block goes, when it goes as one.
    if (unsigned char* block = pad_block_for(size))
      from = block;
    source->layOut(h.rect(), from, holderRowBytes(h));
  }
  if (const int n = swappedElementBytes(h))
    swapElements(from, size, n);
  if (!send_data_block(h.buffer().empty() ? nullptr : from, size)) {
    rpc_error("Orbel::Glue::saveOutRectData() : send_data_block() failed\n");
    return false;
  }
  GLUE_EXPECT_REPLY("saveOutRectData", M2S_Void);
  h.setRect(GlueRect(), 0, 0, 0);
  return true;
}

// --- byte order ---

void swapElements(unsigned char* buffer, std::size_t size, int elementBytes)
{
  if (elementBytes == 2) {
    for (std::size_t i = 0; i + 1 < size; i += 2)
      std::swap(buffer[i], buffer[i + 1]);
  } else if (elementBytes == 4) {
    for (std::size_t i = 0; i + 3 < size; i += 4) {
      std::swap(buffer[i], buffer[i + 3]);
      std::swap(buffer[i + 1], buffer[i + 2]);
    }
  }
}

void fixBuffer(RectHolder& holder)
{
  if (const int n = swappedElementBytes(holder))
    swapElements(holder.data(), holder.buffer().size(), n);
}

} // namespace Orbel::Glue

// --- the record's pointers ---

using namespace Orbel::Glue;

namespace {

void pointInto(RectHolder& h, const GlueRect& want, int lo, void*& data, std::int32_t& rowBytes,
               std::int32_t& columnBytes, std::int32_t& planeBytes)
{
  if (want.isEmpty()) {
    data = nullptr;
    rowBytes = columnBytes = planeBytes = 0;
    return;
  }
  // The holder covers the request and holds at most one stream's bytes, so
  // these fit; they are still taken from the raw coordinates in 64 bits.
  const std::int64_t P = h.lastPlane() - h.firstPlane() + 1;
  const std::int64_t b = holderBytes(h);
  const std::int64_t width = extent(h.rect().left, h.rect().right);
  planeBytes = bytesPerChannel();
  columnBytes = std::int32_t(b * P);
  rowBytes = std::int32_t(width * P * b);
  const std::int64_t pixel =
      extent(h.rect().top, want.top) * width + extent(h.rect().left, want.left);
  data = h.data() + (pixel * P + (lo - h.firstPlane())) * b;
}

} // namespace

bool fixPointers()
{
  if (!filterRecord)
    rpc_assertion_failed("RPC/GlueAPI", __LINE__, "fixPointers", "filterRecord");
  FilterRecord& fr = *filterRecord;

  if (!loadRectData(RPC_MaskRect, requestedRect(RPC_MaskRect), 0, 0) ||
      !loadRectData(RPC_OutRect, requestedRect(RPC_OutRect), fr.outLoPlane, fr.outHiPlane) ||
      !loadRectData(RPC_InRect, requestedRect(RPC_InRect), fr.inLoPlane, fr.inHiPlane))
    return false;

  const GlueRect maskR = requestedRect(RPC_MaskRect);
  const GlueRect inR = requestedRect(RPC_InRect);
  const GlueRect outR = requestedRect(RPC_OutRect);
  if (!maskR.isEmpty() && !rectData[RPC_MaskRect].haveData(maskR, 0, 0))
    rpc_assertion_failed("RPC/GlueAPI", __LINE__, "fixPointers", "rectData[ RPC_MaskRect ].haveData( maskR, 0, 0 )");
  if (!inR.isEmpty() && !rectData[RPC_InRect].haveData(inR, fr.inLoPlane, fr.inHiPlane))
    rpc_assertion_failed("RPC/GlueAPI", __LINE__, "fixPointers",
                         "rectData[ RPC_InRect ].haveData( inR, filterRecord->inLoPlane, filterRecord->inHiPlane )");
  if (!outR.isEmpty() && !rectData[RPC_OutRect].haveData(outR, fr.outLoPlane, fr.outHiPlane))
    rpc_assertion_failed(
        "RPC/GlueAPI", __LINE__, "fixPointers",
        "rectData[ RPC_OutRect ].haveData( outR, filterRecord->outLoPlane, filterRecord->outHiPlane )");

  RectHolder& mask = rectData[RPC_MaskRect];
  if (maskR.isEmpty()) {
    fr.maskData = nullptr;
    fr.maskRowBytes = 0;
  } else {
    const std::int64_t width = extent(mask.rect().left, mask.rect().right);
    fr.maskRowBytes = std::int32_t(width);
    fr.maskData = mask.data() + extent(mask.rect().top, maskR.top) * width +
                  extent(mask.rect().left, maskR.left);
  }
  pointInto(rectData[RPC_InRect], inR, fr.inLoPlane, fr.inData, fr.inRowBytes, fr.inColumnBytes, fr.inPlaneBytes);
  pointInto(rectData[RPC_OutRect], outR, fr.outLoPlane, fr.outData, fr.outRowBytes, fr.outColumnBytes,
            fr.outPlaneBytes);
  return true;
}
