#pragma once
// The emulated host interface: the filter record built from the host's
// selector message, the record's changes packed into the Return, and the
// callbacks the record carries. Each callback that needs the host is one
// synchronous request over the message pad, made on the main thread.

#include "RPC/FilterRecord.h"
#include "RPC/RpcSlaveBroker.h"

#include <cstdint>

namespace Orbel::Glue {

// Fixed values handed to the filter in place of host objects and recognised
// when they come back.
constexpr std::uint32_t SPD_ReadedList = 0x44448888;  // the descriptor with the host's parameters
constexpr std::uint32_t SPD_Token = 0x44444488;       // an open read or write descriptor
constexpr std::uint32_t SPD_WrittenList = 0x44888888; // the parameters the filter wrote
constexpr std::uint32_t SPD_TextHandle = 0x44000000;  // the text last read from a descriptor

inline PIHandle tokenHandle(std::uint32_t token)
{
  return fromWire<PIHandle>(token);
}

// A document is big, and travels in 32-bit coordinates only, above this
// extent in either direction.
constexpr std::int32_t BigDocumentExtent = 30000;

// The host's selector message (Parameters to Finish). Rectangles are four
// int32 top, left, bottom, right; points int32 horizontal, vertical.
struct FilterRecordMsg : SimpleMsg<600>
{
  static constexpr std::size_t OffData = 8;
  static constexpr std::size_t OffResult = 16;
  static constexpr std::size_t OffOfferResourceProcs = 24;
  static constexpr std::size_t OffOfferHandleProcs = 25;
  static constexpr std::size_t OffOfferAdvanceState = 26;
  static constexpr std::size_t OffOfferColorServices = 27;
  static constexpr std::size_t OffOfferImageServices = 28;
  static constexpr std::size_t OffOfferPropertyProcs = 29;
  static constexpr std::size_t OffOfferChannelPorts = 30;
  static constexpr std::size_t OffOfferSPBasic = 31;
  static constexpr std::size_t OffOfferDescriptorParameters = 32;
  static constexpr std::size_t OffParameters = 40;
  static constexpr std::size_t OffImageWidth = 48;
  static constexpr std::size_t OffImageHeight = 52;
  static constexpr std::size_t OffPlanes = 56;
  static constexpr std::size_t OffFilterRect = 60;
  static constexpr std::size_t OffBackground = 76;
  static constexpr std::size_t OffForeground = 82;
  static constexpr std::size_t OffInRect = 88;
  static constexpr std::size_t OffInLoPlane = 104;
  static constexpr std::size_t OffInHiPlane = 106;
  static constexpr std::size_t OffOutRect = 108;
  static constexpr std::size_t OffOutLoPlane = 124;
  static constexpr std::size_t OffOutHiPlane = 126;
  static constexpr std::size_t OffIsFloating = 128;
  static constexpr std::size_t OffHaveMask = 129;
  static constexpr std::size_t OffAutoMask = 130;
  static constexpr std::size_t OffMaskRect = 132;
  static constexpr std::size_t OffBackColor = 148;
  static constexpr std::size_t OffForeColor = 152;
  static constexpr std::size_t OffHostSig = 156;
  static constexpr std::size_t OffImageMode = 160;
  static constexpr std::size_t OffImageHRes = 164;
  static constexpr std::size_t OffImageVRes = 168;
  static constexpr std::size_t OffFloatCoord = 172;
  static constexpr std::size_t OffWholeSize = 180;
  static constexpr std::size_t OffMonitor = 188;
  static constexpr std::size_t OffWantLayout = 230;
  static constexpr std::size_t OffFilterCase = 232;
  static constexpr std::size_t OffDummyPlaneValue = 234;
  static constexpr std::size_t OffWantsAbsolute = 237;
  static constexpr std::size_t OffInputPadding = 240;
  static constexpr std::size_t OffOutputPadding = 242;
  static constexpr std::size_t OffMaskPadding = 244;
  static constexpr std::size_t OffInputRate = 248;
  static constexpr std::size_t OffMaskRate = 252;
  static constexpr std::size_t OffLayerPlanes = 256; // nineteen int16, inLayerPlanes to outPostDummyPlanes
  static constexpr std::size_t OffDescriptorID = 296;
  static constexpr std::size_t OffPlayInfo = 298;
  static constexpr std::size_t OffRecordInfo = 300;
  static constexpr std::size_t OffDescriptor = 304;
  static constexpr std::size_t OffPlugInRef = 568;
  static constexpr std::size_t OffDepth = 576;
  static constexpr std::size_t OffICCProfileData = 584;
  static constexpr std::size_t OffICCProfileSize = 592;
  static constexpr std::size_t OffCanUseICCProfiles = 596;
};

// The selectors' Return: the fields the filter may have changed.
struct ReturnMsg : SimpleMsg<392>
{
  static constexpr std::size_t OffData = 8;
  static constexpr std::size_t OffResult = 16;
  static constexpr std::size_t OffParameters = 24;
  static constexpr std::size_t OffInRect = 32;
  static constexpr std::size_t OffInLoPlane = 48;
  static constexpr std::size_t OffInHiPlane = 50;
  static constexpr std::size_t OffOutRect = 52;
  static constexpr std::size_t OffOutLoPlane = 68;
  static constexpr std::size_t OffOutHiPlane = 70;
  static constexpr std::size_t OffAutoMask = 72;
  static constexpr std::size_t OffMaskRect = 76;
  static constexpr std::size_t OffWantLayout = 92;
  static constexpr std::size_t OffDummyPlaneValue = 94;
  static constexpr std::size_t OffWantsAbsolute = 96;
  static constexpr std::size_t OffInputPadding = 98;
  static constexpr std::size_t OffOutputPadding = 100;
  static constexpr std::size_t OffMaskPadding = 102;
  static constexpr std::size_t OffInputRate = 104;
  static constexpr std::size_t OffMaskRate = 108;
  static constexpr std::size_t OffDummyPlanes = 112; // in pre, in post, out pre, out post
  static constexpr std::size_t OffDescriptorID = 120;
  static constexpr std::size_t OffPlayInfo = 122;
  static constexpr std::size_t OffRecordInfo = 124;
  static constexpr std::size_t OffDescriptor = 128;
  static constexpr std::size_t OffErrorString = 136; // 256 bytes
};

// The colour-services request and its reply share one layout.
struct ColorServicesMsg : SimpleMsg<296>
{
  static constexpr std::size_t OffResult = 8;
  static constexpr std::size_t OffSelector = 10;
  static constexpr std::size_t OffSourceSpace = 12;
  static constexpr std::size_t OffResultSpace = 14;
  static constexpr std::size_t OffGamutInfoValid = 16;
  static constexpr std::size_t OffInGamut = 17;
  static constexpr std::size_t OffComponents = 18; // four int16
  static constexpr std::size_t OffSpecialColorID = 28;
  static constexpr std::size_t OffPointH = 32;
  static constexpr std::size_t OffPointV = 36;
  static constexpr std::size_t OffPrompt = 40; // 256 bytes
};

struct ProgressMsg : SimpleMsg<16>
{
  static constexpr std::size_t OffDone = 8;
  static constexpr std::size_t OffTotal = 12;
};

struct BooleanReplyMsg : SimpleMsg<8>
{
  static constexpr std::size_t OffValue = 4;
};

// The emulated record of the current selector; null before the first one.
extern FilterRecord* filterRecord;

// The filter's data word and result of the current selector, taken from its
// message; the dispatch passes their addresses to the entry point.
std::intptr_t& filterData();
std::int16_t& filterResult();

// The host's descriptor handle the emulation keeps for the Return (the
// filter only ever sees a token for it).
PIHandle& keptHostDescriptor();

// The process's single instances the record points at.
BigDocumentStruct& bigDocument();
PIDescriptorParameters& descriptorParameters();

void initFilterRecord(const FilterRecordMsg& msg);
void glueAboutRecord(AboutRecord* record);
// Writes offsets 24 to 391 of the Return from the record after the call.
void glueFilterRecordChanges(ReturnMsg& reply);

// --- callbacks installed in the record ---
PIBoolean glueTestAbort();
void glueProgress(std::int32_t done, std::int32_t total);
std::int16_t glueAdvanceState();
std::int16_t glueColorServices(ColorServicesInfo* info);
void glueHostProc(std::int16_t selector, std::intptr_t* data);
void glueProcessEvent(void* event);
std::int16_t glueDisplayPixels(const void* source, const void* sourceRect, std::int32_t destRow,
                               std::int32_t destCol, void* platformContext);

} // namespace Orbel::Glue
