// The compiled-in processors into the view's screen formats, 8-bit B, G, R, A
// (396441) and B, G, R (394265), and their factory.

#include "cmm/CmmLog.h"
#include "cmm/tDefCMMProcessing.h"
#include "cmm/tLink8Processing.h"

namespace Orbel::DataStorage {

HALVANE_CMM_SCREEN_PAIRS(HALVANE_CMM_STATIC_INSTANCE)

namespace Detail {

CMM::cProcessing* newScreenProcessor(uint32_t in, uint32_t out, const CMM::cXForm::ptr_t& xform)
{
#define HALVANE_CMM_SCREEN_CASE(In, Out)                                                                               \
  if (in == In && out == Out)                                                                                          \
    return new tDefCMMProcessing<In, Out>(xform);
  HALVANE_CMM_SCREEN_PAIRS(HALVANE_CMM_SCREEN_CASE)
#undef HALVANE_CMM_SCREEN_CASE
  return nullptr;
}

template <class Route>
CMM::cProcessing::ptr_t newRoute8Processor(uint32_t in, const CMM::cXForm::ptr_t& xform, std::unique_ptr<const Route> route)
{
  if (in == 393369u)
    return CMM::cProcessing::ptr_t(new tRoute8Processing<393369u, 396441u, Route>(xform, std::move(route)));
  if (in == 396441u)
    return CMM::cProcessing::ptr_t(new tRoute8Processing<396441u, 396441u, Route>(xform, std::move(route)));
  return CMM::cProcessing::ptr_t(new tRoute8Processing<393241u, 394265u, Route>(xform, std::move(route)));
}

} // namespace Detail

CMM::cProcessing::ptr_t makeScreenProcessor(const CMM::cXForm::ptr_t& xform)
{
  if (!xform->pixelRoute) {
    qCCritical(CMM::cmmLog(), "XForm not valid\n");
    return {};
  }
  const CMM::cColorFormat f(xform->inputFormat);
  uint32_t channels = 0;
  switch (f.colorSpace()) {
  case 4: channels = 3; break;
  case 5: channels = 1; break;
  case 6: channels = 3; break;
  case 8: channels = 4; break;
  default: return {};
  }
  const bool extras = f.extraChannels() != 0;
  const uint32_t depth = f.bytes() == 1 || f.bytes() == 2 ? uint32_t(f.bytes()) : 0u;
  uint32_t in = (uint32_t(f.colorSpace()) << 16) | (channels << 3) | (extras ? 1u << 7 : 0u) | depth;
  if (in == 393369u && f.reversed())
    in = 396441u;
  const uint32_t out = extras ? 396441u : 394265u;
  // The caller sizes its destination by the transform's output word.
  if (xform->outputFormat != out) {
    qCCritical(CMM::cmmLog(), "Pixel format not supported\n");
    return {};
  }
  // 8-bit RGB through a tetrahedral device link: the table-driven loops,
  // through the matrix-shaper the link was sampled from when there is one
  // (within one code of the link), else through the link's own tables
  // (the same pixels).
  if (in == 393369u || in == 396441u || in == 393241u) {
    if (std::unique_ptr<const CMM::cShaper8> shaper = CMM::cShaper8::make(*xform))
      return Detail::newRoute8Processor(in, xform, std::move(shaper));
    if (std::unique_ptr<const CMM::cLink8> link = CMM::cLink8::make(*xform))
      return Detail::newRoute8Processor(in, xform, std::move(link));
  }
  return CMM::cProcessing::ptr_t(Detail::newScreenProcessor(in, out, xform));
}

} // namespace Orbel::DataStorage
