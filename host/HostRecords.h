#pragma once
// The records of the selector exchanges as the master writes and reads them:
// byte offsets in the master's byte order, reserved bytes zero. Parsers are
// strict: a record of the wrong size, a wrong size field or a reserved byte
// that is not zero is refused with the reason.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Orbel::HostSim {

using Bytes = std::vector<unsigned char>;

// Rectangles in the host's order: top, left, bottom, right.
struct HostRect
{
  std::int32_t top = 0, left = 0, bottom = 0, right = 0;
  bool operator==(const HostRect& o) const
  {
    return top == o.top && left == o.left && bottom == o.bottom && right == o.right;
  }
  bool operator!=(const HostRect& o) const { return !(*this == o); }
};

// The 600-byte message of Parameters, Prepare, Start, Continue and Finish.
struct FilterRecordFields
{
  std::uint64_t data = 0;
  std::int16_t result = 0;
  // What the host offers the filter.
  bool offerResourceProcs = false;
  bool offerHandleProcs = false;
  bool offerAdvanceState = true;
  bool offerColorServices = true;
  bool offerImageServices = false;
  bool offerPropertyProcs = false;
  bool offerChannelPorts = false;
  bool offerSPBasic = false;
  bool offerDescriptorParameters = true;
  std::uint64_t parameters = 0;
  std::int32_t imageWidth = 0, imageHeight = 0;
  std::int16_t planes = 0;
  HostRect filterRect;
  std::array<std::uint16_t, 3> background{}, foreground{};
  HostRect inRect;
  std::int16_t inLoPlane = 0, inHiPlane = 0;
  HostRect outRect;
  std::int16_t outLoPlane = 0, outHiPlane = 0;
  bool isFloating = false, haveMask = false, autoMask = false;
  HostRect maskRect;
  std::array<unsigned char, 4> backColor{}, foreColor{};
  std::uint32_t hostSig = 0;
  std::int16_t imageMode = 0;
  std::int32_t imageHRes = 0, imageVRes = 0;
  std::int32_t floatCoordH = 0, floatCoordV = 0;
  std::int32_t wholeWidth = 0, wholeHeight = 0;
  std::array<std::int32_t, 10> monitor{};
  std::int16_t wantLayout = 0, filterCase = 0, dummyPlaneValue = 0;
  bool wantsAbsolute = false;
  std::int16_t inputPadding = 0, outputPadding = 0, maskPadding = 0;
  std::int32_t inputRate = 0, maskRate = 0;
  std::array<std::int16_t, 19> layerPlanes{}; // inLayerPlanes ... outPostDummyPlanes
  std::int16_t descriptorID = 0, playInfo = 0, recordInfo = 0;
  std::uint64_t descriptor = 0;
  std::uint64_t plugInRef = 0;
  std::int32_t depth = 0;
  std::uint64_t iccProfileData = 0;
  std::int32_t iccProfileSize = 0;
  bool canUseICCProfiles = false;

  Bytes bytes() const;
};

// The 392-byte Return of a filter selector.
struct ReturnFields
{
  std::uint64_t data = 0;
  std::int16_t result = 0;
  std::uint64_t parameters = 0;
  HostRect inRect;
  std::int16_t inLoPlane = 0, inHiPlane = 0;
  HostRect outRect;
  std::int16_t outLoPlane = 0, outHiPlane = 0;
  bool autoMask = false;
  HostRect maskRect;
  std::int16_t wantLayout = 0, dummyPlaneValue = 0;
  bool wantsAbsolute = false;
  std::int16_t inputPadding = 0, outputPadding = 0, maskPadding = 0;
  std::int32_t inputRate = 0, maskRate = 0;
  std::array<std::int16_t, 4> dummyPlanes{}; // in pre, in post, out pre, out post
  std::int16_t descriptorID = 0, playInfo = 0, recordInfo = 0;
  std::uint64_t descriptor = 0;
  std::string errorString; // the characters of the length-prefixed string

  // descriptorsOffered: whether the command offered descriptor parameters
  // (without them offsets 120 to 135 must be zero).
  static bool parse(const unsigned char* p, std::uint32_t size, bool descriptorsOffered, ReturnFields& out,
                    std::string& error);
};

// About: the 40-byte command and its 24-byte Return.
Bytes aboutMessage(std::uint64_t data, std::int16_t result, std::uint64_t plugInRef);
bool parseAboutReturn(const unsigned char* p, std::uint32_t size, std::uint64_t& data, std::int16_t& result,
                      std::string& error);

// Automation: the 176-byte command and its 48-byte reply.
struct AutomationFields
{
  std::string caller, selector; // at most 64 bytes each
  std::uint64_t self = 0, globals = 0;
  std::int32_t playInfo = 0, recordInfo = 0;
  std::uint64_t descriptor = 0;
  bool haveParameters = false;

  Bytes bytes() const;
};

struct AutomationReturnFields
{
  std::uint64_t descriptor = 0;
  bool haveParameters = false;
  std::int32_t recordInfo = 0;
  std::int32_t result = 0;

  static bool parse(const unsigned char* p, std::uint32_t size, AutomationReturnFields& out, std::string& error);
};

// Colour services: the request and the reply share the 296-byte layout.
struct ColorServicesFields
{
  std::int16_t result = 0;
  std::int16_t selector = 0;
  std::int16_t sourceSpace = 0, resultSpace = 0;
  bool gamutInfoValid = false, inGamut = false;
  std::array<std::int16_t, 4> components{};
  std::int32_t specialColorID = 0;   // selector 3
  std::int32_t pointH = 0, pointV = 0; // selector 2
  std::string prompt;                  // selector 0

  static bool parseRequest(const unsigned char* p, std::uint32_t size, ColorServicesFields& out,
                           std::string& error);
  Bytes replyBytes() const;
};

// Progress: done and total of a 16-byte request.
bool parseProgress(const unsigned char* p, std::uint32_t size, std::int32_t& done, std::int32_t& total,
                   std::string& error);

Bytes booleanReply(bool value);

} // namespace Orbel::HostSim
