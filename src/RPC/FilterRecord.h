#pragma once
// The image editor's plug-in interface as the filter sees it: the filter
// record, the records that hang off it and the callback signatures. The
// worker builds these in its own memory and answers the callbacks over the
// message pad, so the layout is the host's in-process one on a 64-bit
// platform: natural alignment, 8-byte pointers and handles. These are
// in-process records, not wire records; the wire forms are read and written
// by byte offset elsewhere.

#include "RPC/PITypes.h"

#include <cstddef>
#include <cstdint>

struct PIPoint
{
  std::int16_t v;
  std::int16_t h;
};

struct PIRect
{
  std::int16_t top;
  std::int16_t left;
  std::int16_t bottom;
  std::int16_t right;
};

struct PIPoint32
{
  std::int32_t v;
  std::int32_t h;
};

struct PIRect32
{
  std::int32_t top;
  std::int32_t left;
  std::int32_t bottom;
  std::int32_t right;
};

struct PIRGBColor
{
  std::uint16_t red;
  std::uint16_t green;
  std::uint16_t blue;
};

struct PIMonitor
{
  PIFixed gamma;
  PIFixed redX, redY;
  PIFixed greenX, greenY;
  PIFixed blueX, blueY;
  PIFixed whiteX, whiteY;
  PIFixed ambient;
};

// What the host hands to every plug-in on this platform: nothing but a
// zero word.
struct PlatformData
{
  std::int32_t reserved;
};

// Suites the record points at; their tables are the host emulation's.
struct BufferProcs;
struct ResourceProcs;
struct HandleProcs;
struct ImageServicesProcs;
struct PropertyProcs;
struct ChannelPortProcs;
struct SPBasicSuite;
struct ReadDescriptorProcs;
struct WriteDescriptorProcs;

struct ColorServicesInfo;

using TestAbortProc = PIBoolean (*)();
using ProgressProc = void (*)(std::int32_t done, std::int32_t total);
using HostProc = void (*)(std::int16_t selector, std::intptr_t* data);
using ProcessEventProc = void (*)(void* event);
using DisplayPixelsProc = std::int16_t (*)(const void* source, const void* sourceRect, std::int32_t destRow,
                                           std::int32_t destCol, void* platformContext);
using AdvanceStateProc = std::int16_t (*)();
using ColorServicesProc = std::int16_t (*)(ColorServicesInfo* info);

// The 32-bit coordinates of a document too large for the record's 16-bit
// fields.
struct BigDocumentStruct
{
  std::int32_t PluginUsing32BitCoordinates;
  PIPoint32 imageSize32;
  PIRect32 filterRect32;
  PIRect32 inRect32;
  PIRect32 outRect32;
  PIRect32 maskRect32;
  PIPoint32 floatCoord32;
  PIPoint32 wholeSize32;
};

struct PIDescriptorParameters
{
  std::int16_t descriptorID;
  std::int16_t playInfo;
  std::int16_t recordInfo;
  PIHandle descriptor;
  WriteDescriptorProcs* writeDescriptorProcs;
  ReadDescriptorProcs* readDescriptorProcs;
};

struct FilterRecord
{
  std::int32_t serialNumber;
  TestAbortProc abortProc;
  ProgressProc progressProc;
  PIHandle parameters;

  PIPoint imageSize;
  std::int16_t planes;
  PIRect filterRect;

  PIRGBColor background;
  PIRGBColor foreground;

  std::int32_t maxSpace;
  std::int32_t bufferSpace;

  PIRect inRect;
  std::int16_t inLoPlane;
  std::int16_t inHiPlane;

  PIRect outRect;
  std::int16_t outLoPlane;
  std::int16_t outHiPlane;

  void* inData;
  std::int32_t inRowBytes;
  void* outData;
  std::int32_t outRowBytes;

  PIBoolean isFloating;
  PIBoolean haveMask;
  PIBoolean autoMask;

  PIRect maskRect;
  void* maskData;
  std::int32_t maskRowBytes;

  unsigned char backColor[4];
  unsigned char foreColor[4];
  PIType hostSig;
  HostProc hostProc;

  std::int16_t imageMode;
  PIFixed imageHRes;
  PIFixed imageVRes;

  PIPoint floatCoord;
  PIPoint wholeSize;

  PIMonitor monitor;

  PlatformData* platformData;
  BufferProcs* bufferProcs;
  ResourceProcs* resourceProcs;
  ProcessEventProc processEvent;
  DisplayPixelsProc displayPixels;
  HandleProcs* handleProcs;

  PIBoolean supportsDummyChannels;
  PIBoolean supportsAlternateLayouts;
  std::int16_t wantLayout;
  std::int16_t filterCase;
  std::int16_t dummyPlaneValue;
  void* premiereHook;
  AdvanceStateProc advanceState;

  PIBoolean supportsAbsolute;
  PIBoolean wantsAbsolute;
  GetPropertyProc getPropertyObsolete;
  PIBoolean cannotUndo;
  PIBoolean supportsPadding;
  std::int16_t inputPadding;
  std::int16_t outputPadding;
  std::int16_t maskPadding;
  char samplingSupport;
  char reservedByte;
  PIFixed inputRate;
  PIFixed maskRate;
  ColorServicesProc colorServices;

  std::int16_t inLayerPlanes;
  std::int16_t inTransparencyMask;
  std::int16_t inLayerMasks;
  std::int16_t inInvertedLayerMasks;
  std::int16_t inNonLayerPlanes;
  std::int16_t outLayerPlanes;
  std::int16_t outTransparencyMask;
  std::int16_t outLayerMasks;
  std::int16_t outInvertedLayerMasks;
  std::int16_t outNonLayerPlanes;
  std::int16_t absLayerPlanes;
  std::int16_t absTransparencyMask;
  std::int16_t absLayerMasks;
  std::int16_t absInvertedLayerMasks;
  std::int16_t absNonLayerPlanes;
  std::int16_t inPreDummyPlanes;
  std::int16_t inPostDummyPlanes;
  std::int16_t outPreDummyPlanes;
  std::int16_t outPostDummyPlanes;

  std::int32_t inColumnBytes;
  std::int32_t inPlaneBytes;
  std::int32_t outColumnBytes;
  std::int32_t outPlaneBytes;

  ImageServicesProcs* imageServicesProcs;
  PropertyProcs* propertyProcs;

  std::int16_t inTileHeight;
  std::int16_t inTileWidth;
  PIPoint inTileOrigin;
  std::int16_t absTileHeight;
  std::int16_t absTileWidth;
  PIPoint absTileOrigin;
  std::int16_t outTileHeight;
  std::int16_t outTileWidth;
  PIPoint outTileOrigin;
  std::int16_t maskTileHeight;
  std::int16_t maskTileWidth;
  PIPoint maskTileOrigin;

  PIDescriptorParameters* descriptorParameters;
  PIStr255* errorString;
  ChannelPortProcs* channelPortProcs;
  void* documentInfo;
  SPBasicSuite* sSPBasic;
  void* plugInRef;
  std::int32_t depth;
  PIHandle iCCprofileData;
  std::int32_t iCCprofileSize;
  std::int32_t canUseICCProfiles;
  std::int32_t reservedAfterProfiles;
  BigDocumentStruct* bigDocumentData;
};

// The record of the About selector.
struct AboutRecord
{
  PlatformData* platformData;
  SPBasicSuite* sSPBasic;
  void* plugInRef;
  unsigned char reserved[244];
};

// One request of the filter to the host's colour services.
struct ColorServicesInfo
{
  std::int32_t infoSize;
  std::int16_t selector;
  std::int16_t sourceSpace;
  std::int16_t resultSpace;
  PIBoolean resultGamutInfoValid;
  PIBoolean resultInGamut;
  void* reservedSourceSpaceInfo;
  void* reservedResultSpaceInfo;
  std::int16_t colorComponents[4];
  void* reserved;
  union {
    PIStr255* pickerPrompt;    // selector 0: choose a colour
    PIPoint* globalSamplePoint; // selector 2: sample a point
    std::int32_t specialColorID; // selector 3: foreground, background...
  } selectorParameter;
};

// Colour-services selectors.
enum : std::int16_t {
  ColorServicesChooseColor = 0,
  ColorServicesConvertColor = 1,
  ColorServicesSamplePoint = 2,
  ColorServicesGetSpecialColor = 3,
};

static_assert(sizeof(ColorServicesInfo) == 56, "the size a filter announces in infoSize");
static_assert(sizeof(BigDocumentStruct) == 92, "eleven 32-bit coordinates pairs and rectangles plus the flag");
static_assert(offsetof(FilterRecord, abortProc) == 8 && offsetof(FilterRecord, parameters) == 24,
              "pointers at their natural 8-byte alignment");

// The filter's entry point: selector 0 About (record: an AboutRecord),
// 1 Parameters, 2 Prepare, 3 Start, 4 Continue, 5 Finish (record: the
// FilterRecord). The outcome goes to *result, which travels back to the host
// with *data.
using FilterEntryPoint = void (*)(std::int16_t selector, FilterRecord* record, std::intptr_t* data,
                                  std::int16_t* result);

// What the host's scripting hands a filter's automation entry: a message
// header, then the action parameters when the host has any.
struct PIActionParameters
{
  std::int32_t playInfo;
  std::int32_t recordInfo;
  PIHandle descriptor;
};

struct AutomationMessage
{
  std::uint32_t check; // AutomationMessageCheck
  std::uint32_t reserved;
  void* self;
  void* globals;
  SPBasicSuite* basic;
  PIActionParameters* actionParameters;
};

constexpr std::uint32_t AutomationMessageCheck = 0x5350436b; // 'SPCk'

using AutomationEntryPoint = std::int32_t (*)(const char* caller, const char* selector, void* message);

// Selector numbers of the entry point.
enum : std::int16_t {
  filterSelectorAbout = 0,
  filterSelectorParameters = 1,
  filterSelectorPrepare = 2,
  filterSelectorStart = 3,
  filterSelectorContinue = 4,
  filterSelectorFinish = 5,
};

// Results the host knows.
enum : std::int16_t {
  noErr = 0,
  paramErr = -50,
  userCanceledErr = -128,
  filterBadParameters = -30100,
};
