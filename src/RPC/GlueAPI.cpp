#include "RPC/GlueAPI.h"

#include "RPC/GlueDescriptors.h"
#include "RPC/GlueHandles.h"
#include "RPC/GlueSuites.h"
#include "RPC/NotImplemented.h"
#include "RPC/RectHolder.h"
#include "RPC/RpcLog.h"

#include <algorithm>
#include <cstring>

namespace Orbel::Glue {

FilterRecord* filterRecord = nullptr;

namespace {

FilterRecord g_record;
PlatformData g_platformData;
BigDocumentStruct g_bigDocument;
PIDescriptorParameters g_descriptorParameters;
std::intptr_t g_data = 0;
std::int16_t g_result = 0;
PIHandle g_hostDescriptor = nullptr;

constexpr const char* kSource = "RPC/GlueAPI";

PIRect32 rect32At(const SimpleMsgBase& m, std::size_t offset)
{
  return PIRect32{m.get<std::int32_t>(offset), m.get<std::int32_t>(offset + 4), m.get<std::int32_t>(offset + 8),
                  m.get<std::int32_t>(offset + 12)};
}

// Normal-size documents keep the host's 16-bit fields: the values are cut to
// their low 16 bits, as the host's own record would hold them.
PIRect truncated(const PIRect32& r)
{
  return PIRect{std::int16_t(r.top), std::int16_t(r.left), std::int16_t(r.bottom), std::int16_t(r.right)};
}

PIRect32 widened(const PIRect& r)
{
  return PIRect32{r.top, r.left, r.bottom, r.right};
}

void putRect(SimpleMsgBase& m, std::size_t offset, const PIRect32& r)
{
  m.set<std::int32_t>(offset, r.top);
  m.set<std::int32_t>(offset + 4, r.left);
  m.set<std::int32_t>(offset + 8, r.bottom);
  m.set<std::int32_t>(offset + 12, r.right);
}

PIRGBColor colorAt(const SimpleMsgBase& m, std::size_t offset)
{
  return PIRGBColor{m.get<std::uint16_t>(offset), m.get<std::uint16_t>(offset + 2), m.get<std::uint16_t>(offset + 4)};
}

// Copies a length-prefixed string: the length byte, that many characters and,
// when there is room, a terminating zero.
void copyPascalString(unsigned char* to, const unsigned char* from)
{
  const std::size_t n = from[0];
  std::memcpy(to, from, n + 1);
  if (n < 255)
    to[n + 1] = 0;
}

void expectReply(std::int32_t expected, int line, const char* function, const char* condition)
{
  if (message_code() != expected)
    rpc_assertion_failed(kSource, line, function, condition);
}

} // namespace

std::intptr_t& filterData()
{
  return g_data;
}

std::int16_t& filterResult()
{
  return g_result;
}

PIHandle& keptHostDescriptor()
{
  return g_hostDescriptor;
}

BigDocumentStruct& bigDocument()
{
  return g_bigDocument;
}

PIDescriptorParameters& descriptorParameters()
{
  return g_descriptorParameters;
}

void initFilterRecord(const FilterRecordMsg& m)
{
  using M = FilterRecordMsg;
  g_data = m.get<std::intptr_t>(M::OffData);
  g_result = m.get<std::int16_t>(M::OffResult);

  std::memset(&g_record, 0, sizeof g_record);
  filterRecord = &g_record;
  FilterRecord& r = g_record;
  g_platformData.reserved = 0;
  r.platformData = &g_platformData;

  const std::int32_t width = m.get<std::int32_t>(M::OffImageWidth);
  const std::int32_t height = m.get<std::int32_t>(M::OffImageHeight);
  const std::int16_t planes = m.get<std::int16_t>(M::OffPlanes);
  const auto parameters = m.get<PIHandle>(M::OffParameters);
  rpc_log("Orbel::Glue::initFilterRecord():\n"
          "  descriptor parameters : %d\n"
          "  advance state         : %d\n"
          "  channel port procs    : %d\n"
          "  color services        : %d\n"
          "  handle procs          : %d\n"
          "  image services        : %d\n"
          "  property procs        : %d\n"
          "  resource procs        : %d\n"
          "  SPBasic suite         : %d\n"
          "\n"
          "  parameters : %p\n"
          "  image size : %d x %d\n"
          "  planes     : %d\n",
          m.get<std::uint8_t>(M::OffOfferDescriptorParameters), m.get<std::uint8_t>(M::OffOfferAdvanceState),
          m.get<std::uint8_t>(M::OffOfferChannelPorts), m.get<std::uint8_t>(M::OffOfferColorServices),
          m.get<std::uint8_t>(M::OffOfferHandleProcs), m.get<std::uint8_t>(M::OffOfferImageServices),
          m.get<std::uint8_t>(M::OffOfferPropertyProcs), m.get<std::uint8_t>(M::OffOfferResourceProcs),
          m.get<std::uint8_t>(M::OffOfferSPBasic),
          reinterpret_cast<void*>(std::uintptr_t(std::uint32_t(reinterpret_cast<std::uintptr_t>(parameters)))),
          width, height, planes);

  const std::int32_t wholeH = m.get<std::int32_t>(M::OffWholeSize);
  const std::int32_t wholeV = m.get<std::int32_t>(M::OffWholeSize + 4);
  const bool big = width > BigDocumentExtent || height > BigDocumentExtent || wholeH > BigDocumentExtent ||
                   wholeV > BigDocumentExtent;
  r.bigDocumentData = big ? &g_bigDocument : nullptr;

  r.abortProc = &glueTestAbort;
  r.progressProc = &glueProgress;
  r.hostProc = &glueHostProc;
  r.processEvent = &glueProcessEvent;
  r.displayPixels = &glueDisplayPixels;
  // The filter may always ask for image data, whatever the host offered.
  r.advanceState = &glueAdvanceState;
  r.colorServices = m.get<std::uint8_t>(M::OffOfferColorServices) ? &glueColorServices : nullptr;
  // The suites: the buffer suite and the obsolete property call always, the
  // others as the host offers them.
  auto offered = [&m](std::size_t offset) { return m.get<std::uint8_t>(offset) != 0; };
  r.bufferProcs = glueBufferProcs();
  r.getPropertyObsolete = &glueGetProperty;
  r.resourceProcs = offered(M::OffOfferResourceProcs) ? glueResourceProcs() : nullptr;
  r.handleProcs = offered(M::OffOfferHandleProcs) ? glueHandleProcs() : nullptr;
  r.imageServicesProcs = offered(M::OffOfferImageServices) ? glueImageServicesProcs() : nullptr;
  r.propertyProcs = offered(M::OffOfferPropertyProcs) ? gluePropertyProcs() : nullptr;
  r.channelPortProcs = offered(M::OffOfferChannelPorts) ? glueChannelPortProcs() : nullptr;
  r.sSPBasic = offered(M::OffOfferSPBasic) ? glueSPBasicSuite() : nullptr;

  r.parameters = parameters;
  r.planes = planes;
  r.background = colorAt(m, M::OffBackground);
  r.foreground = colorAt(m, M::OffForeground);
  r.inLoPlane = m.get<std::int16_t>(M::OffInLoPlane);
  r.inHiPlane = m.get<std::int16_t>(M::OffInHiPlane);
  r.outLoPlane = m.get<std::int16_t>(M::OffOutLoPlane);
  r.outHiPlane = m.get<std::int16_t>(M::OffOutHiPlane);
  r.isFloating = m.get<std::uint8_t>(M::OffIsFloating);
  r.haveMask = m.get<std::uint8_t>(M::OffHaveMask);
  r.autoMask = m.get<std::uint8_t>(M::OffAutoMask);
  // The mask rectangle travels in 16 bits in every document.
  r.maskRect = truncated(rect32At(m, M::OffMaskRect));
  std::memcpy(r.backColor, m.bytes() + M::OffBackColor, 4);
  std::memcpy(r.foreColor, m.bytes() + M::OffForeColor, 4);
  r.hostSig = m.get<PIType>(M::OffHostSig);
  r.imageMode = m.get<std::int16_t>(M::OffImageMode);
  r.imageHRes = m.get<PIFixed>(M::OffImageHRes);
  r.imageVRes = m.get<PIFixed>(M::OffImageVRes);
  PIFixed monitor[10];
  std::memcpy(monitor, m.bytes() + M::OffMonitor, sizeof monitor);
  r.monitor = PIMonitor{monitor[0], monitor[1], monitor[2], monitor[3], monitor[4],
                        monitor[5], monitor[6], monitor[7], monitor[8], monitor[9]};
  r.wantLayout = m.get<std::int16_t>(M::OffWantLayout);
  r.filterCase = m.get<std::int16_t>(M::OffFilterCase);
  r.dummyPlaneValue = m.get<std::int16_t>(M::OffDummyPlaneValue);
  r.wantsAbsolute = m.get<std::uint8_t>(M::OffWantsAbsolute);
  r.inputPadding = m.get<std::int16_t>(M::OffInputPadding);
  r.outputPadding = m.get<std::int16_t>(M::OffOutputPadding);
  r.maskPadding = m.get<std::int16_t>(M::OffMaskPadding);
  r.inputRate = m.get<PIFixed>(M::OffInputRate);
  r.maskRate = m.get<PIFixed>(M::OffMaskRate);
  std::int16_t* const layerPlanes[19] = {
      &r.inLayerPlanes,       &r.inTransparencyMask,    &r.inLayerMasks,       &r.inInvertedLayerMasks,
      &r.inNonLayerPlanes,    &r.outLayerPlanes,        &r.outTransparencyMask, &r.outLayerMasks,
      &r.outInvertedLayerMasks, &r.outNonLayerPlanes,   &r.absLayerPlanes,     &r.absTransparencyMask,
      &r.absLayerMasks,       &r.absInvertedLayerMasks, &r.absNonLayerPlanes,  &r.inPreDummyPlanes,
      &r.inPostDummyPlanes,   &r.outPreDummyPlanes,     &r.outPostDummyPlanes};
  for (std::size_t i = 0; i < 19; ++i)
    *layerPlanes[i] = m.get<std::int16_t>(M::OffLayerPlanes + 2 * i);

  const PIRect32 filterRect = rect32At(m, M::OffFilterRect);
  const PIRect32 inRect = rect32At(m, M::OffInRect);
  const PIRect32 outRect = rect32At(m, M::OffOutRect);
  const std::int32_t floatH = m.get<std::int32_t>(M::OffFloatCoord);
  const std::int32_t floatV = m.get<std::int32_t>(M::OffFloatCoord + 4);
  if (big) {
    BigDocumentStruct& b = g_bigDocument;
    b.imageSize32 = PIPoint32{height, width};
    b.filterRect32 = filterRect;
    b.inRect32 = inRect;
    b.outRect32 = outRect;
    b.floatCoord32 = PIPoint32{floatV, floatH};
    b.wholeSize32 = PIPoint32{wholeV, wholeH};
  } else {
    r.imageSize = PIPoint{std::int16_t(height), std::int16_t(width)};
    r.filterRect = truncated(filterRect);
    r.inRect = truncated(inRect);
    r.outRect = truncated(outRect);
    r.floatCoord = PIPoint{std::int16_t(floatV), std::int16_t(floatH)};
    r.wholeSize = PIPoint{std::int16_t(wholeV), std::int16_t(wholeH)};
  }

  if (m.get<std::uint8_t>(M::OffOfferDescriptorParameters)) {
    PIDescriptorParameters& d = g_descriptorParameters;
    d.descriptorID = m.get<std::int16_t>(M::OffDescriptorID);
    d.playInfo = m.get<std::int16_t>(M::OffPlayInfo);
    d.recordInfo = m.get<std::int16_t>(M::OffRecordInfo);
    g_hostDescriptor = m.get<PIHandle>(M::OffDescriptor);
    d.descriptor = g_hostDescriptor ? tokenHandle(SPD_ReadedList) : nullptr;
    d.writeDescriptorProcs = writeDescriptorSuite();
    d.readDescriptorProcs = readDescriptorSuite();
    r.descriptorParameters = &d;
    rpc_log("glue descriptorParameters descriptor = %p playInfo = %d recordInfo = %d\n",
            static_cast<void*>(d.descriptor), d.playInfo, d.recordInfo);
  }

  r.plugInRef = m.get<void*>(M::OffPlugInRef);
  r.depth = m.get<std::int32_t>(M::OffDepth);
  r.iCCprofileData = m.get<PIHandle>(M::OffICCProfileData);
  r.iCCprofileSize = m.get<std::int32_t>(M::OffICCProfileSize);
  r.canUseICCProfiles = m.get<std::uint8_t>(M::OffCanUseICCProfiles);
}

void glueAboutRecord(AboutRecord* record)
{
  std::memset(record, 0, sizeof *record);
  g_platformData.reserved = 0;
  record->platformData = &g_platformData;
  record->sSPBasic = glueSPBasicSuite();
}

void glueFilterRecordChanges(ReturnMsg& reply)
{
  using R = ReturnMsg;
  const FilterRecord& r = g_record;
  const bool big = r.bigDocumentData != nullptr;
  const BigDocumentStruct& b = g_bigDocument;

  reply.set<PIHandle>(R::OffParameters, r.parameters);
  putRect(reply, R::OffInRect, big ? b.inRect32 : widened(r.inRect));
  reply.set<std::int16_t>(R::OffInLoPlane, r.inLoPlane);
  reply.set<std::int16_t>(R::OffInHiPlane, r.inHiPlane);
  putRect(reply, R::OffOutRect, big ? b.outRect32 : widened(r.outRect));
  reply.set<std::int16_t>(R::OffOutLoPlane, r.outLoPlane);
  reply.set<std::int16_t>(R::OffOutHiPlane, r.outHiPlane);
  reply.set<std::uint8_t>(R::OffAutoMask, r.autoMask);
  putRect(reply, R::OffMaskRect, big ? b.maskRect32 : widened(r.maskRect));
  reply.set<std::int16_t>(R::OffWantLayout, r.wantLayout);
  reply.set<std::int16_t>(R::OffDummyPlaneValue, r.dummyPlaneValue);
  reply.set<std::uint8_t>(R::OffWantsAbsolute, r.wantsAbsolute);
  reply.set<std::int16_t>(R::OffInputPadding, r.inputPadding);
  reply.set<std::int16_t>(R::OffOutputPadding, r.outputPadding);
  reply.set<std::int16_t>(R::OffMaskPadding, r.maskPadding);
  reply.set<PIFixed>(R::OffInputRate, r.inputRate);
  reply.set<PIFixed>(R::OffMaskRate, r.maskRate);
  reply.set<std::int16_t>(R::OffDummyPlanes, r.inPreDummyPlanes);
  reply.set<std::int16_t>(R::OffDummyPlanes + 2, r.inPostDummyPlanes);
  reply.set<std::int16_t>(R::OffDummyPlanes + 4, r.outPreDummyPlanes);
  reply.set<std::int16_t>(R::OffDummyPlanes + 6, r.outPostDummyPlanes);

  unsigned char tail[16] = {};
  if (const PIDescriptorParameters* d = r.descriptorParameters) {
    rpc_log("glue FR changes descriptor = %p playInfo = %d recordInfo = %d\n", static_cast<void*>(d->descriptor),
            d->playInfo, d->recordInfo);
    std::memcpy(tail + 0, &d->descriptorID, 2);
    std::memcpy(tail + 2, &d->playInfo, 2);
    std::memcpy(tail + 4, &d->recordInfo, 2);
    std::memcpy(tail + 8, &g_hostDescriptor, 8);
  }
  for (std::size_t i = 0; i < sizeof tail; ++i)
    reply.set<std::uint8_t>(R::OffDescriptorID + i, tail[i]);

  unsigned char text[256] = {};
  if (r.errorString)
    copyPascalString(text, *r.errorString);
  for (std::size_t i = 0; i < sizeof text; ++i)
    reply.set<std::uint8_t>(R::OffErrorString + i, text[i]);
}

// --- callbacks ---

PIBoolean glueTestAbort()
{
  send_message(S2M_TestAbort, nullptr, 0);
  expectReply(M2S_Boolean, __LINE__, "glueTestAbort", "message_code() == M2S_Boolean");
  BooleanReplyMsg reply;
  load_message(reply);
  return reply.get<std::int32_t>(BooleanReplyMsg::OffValue) != 0;
}

void glueProgress(std::int32_t done, std::int32_t total)
{
  ProgressMsg msg;
  msg.set<std::int32_t>(ProgressMsg::OffDone, done);
  msg.set<std::int32_t>(ProgressMsg::OffTotal, total);
  send_msg(S2M_Progress, msg);
  expectReply(M2S_Void, __LINE__, "glueProgress", "message_code() == M2S_Void");
}

std::int16_t glueAdvanceState()
{
  if (!saveOutRectData(false)) {
    rpc_log("glueAdvanceState() : syncRectsSave error\n");
    return paramErr;
  }
  if (!fixPointers()) {
    rpc_log("glueAdvanceState() : syncRectsLoad error\n");
    return paramErr;
  }
  return noErr;
}

std::int16_t glueColorServices(ColorServicesInfo* info)
{
  using C = ColorServicesMsg;
  if (!info)
    return paramErr;
  if (info->infoSize < int(sizeof(ColorServicesInfo)))
    rpc_assertion_failed(kSource, __LINE__, "glueColorServices", "info->infoSize >= (int)sizeof( ColorServicesInfo )");

  ColorServicesMsg msg;
  msg.set<std::int16_t>(C::OffSelector, info->selector);
  msg.set<std::int16_t>(C::OffSourceSpace, info->sourceSpace);
  msg.set<std::int16_t>(C::OffResultSpace, info->resultSpace);
  for (int i = 0; i < 4; ++i)
    msg.set<std::int16_t>(C::OffComponents + 2 * i, info->colorComponents[i]);
  switch (info->selector) {
  case ColorServicesChooseColor: {
    // No prompt is an empty prompt: the host shows its own.
    unsigned char prompt[256] = {};
    if (info->selectorParameter.pickerPrompt)
      copyPascalString(prompt, *info->selectorParameter.pickerPrompt);
    for (std::size_t i = 0; i < sizeof prompt; ++i)
      msg.set<std::uint8_t>(C::OffPrompt + i, prompt[i]);
    break;
  }
  case ColorServicesConvertColor:
    break;
  case ColorServicesSamplePoint: {
    const PIPoint* point = info->selectorParameter.globalSamplePoint;
    if (!point)
      return paramErr;
    msg.set<std::int32_t>(C::OffPointH, point->h);
    msg.set<std::int32_t>(C::OffPointV, point->v);
    break;
  }
  case ColorServicesGetSpecialColor:
    msg.set<std::int32_t>(C::OffSpecialColorID, info->selectorParameter.specialColorID);
    break;
  default:
    return paramErr;
  }

  // The user may take as long as they like to pick a colour.
  send_msg(S2M_ColorServices, msg, info->selector == ColorServicesChooseColor);
  expectReply(M2S_ColorServicesReply, __LINE__, "glueColorServices", "message_code() == M2S_ColorServicesReply");
  load_message(msg);
  info->resultSpace = msg.get<std::int16_t>(C::OffResultSpace);
  info->resultGamutInfoValid = msg.get<std::uint8_t>(C::OffGamutInfoValid);
  info->resultInGamut = msg.get<std::uint8_t>(C::OffInGamut);
  for (int i = 0; i < 4; ++i)
    info->colorComponents[i] = msg.get<std::int16_t>(C::OffComponents + 2 * i);
  return msg.get<std::int16_t>(C::OffResult);
}

void glueHostProc(std::int16_t, std::intptr_t*) {}

void glueProcessEvent(void*)
{
  Orbel::RPC::notImplemented("glueProcessEvent");
}

std::int16_t glueDisplayPixels(const void*, const void*, std::int32_t, std::int32_t, void*)
{
  Orbel::RPC::notImplemented("glueDisplayPixels");
}

} // namespace Orbel::Glue
