#include "host/HostRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Orbel::HostSim {

namespace {

template <class T>
void put(Bytes& b, std::size_t offset, T v)
{
  std::memcpy(b.data() + offset, &v, sizeof v);
}

template <class T>
T get(const unsigned char* p, std::size_t offset)
{
  T v;
  std::memcpy(&v, p + offset, sizeof v);
  return v;
}

void putRect(Bytes& b, std::size_t offset, const HostRect& r)
{
  put(b, offset, r.top);
  put(b, offset + 4, r.left);
  put(b, offset + 8, r.bottom);
  put(b, offset + 12, r.right);
}

HostRect getRect(const unsigned char* p, std::size_t offset)
{
  return HostRect{get<std::int32_t>(p, offset), get<std::int32_t>(p, offset + 4), get<std::int32_t>(p, offset + 8),
                  get<std::int32_t>(p, offset + 12)};
}

Bytes record(std::uint32_t size)
{
  Bytes b(size, 0);
  put(b, 0, size);
  return b;
}

// The size of the payload and of the record's own size field.
bool checkSize(const unsigned char* p, std::uint32_t size, std::uint32_t expected, const char* what,
               std::string& error)
{
  char text[160];
  if (size != expected) {
    std::snprintf(text, sizeof text, "%s of %u bytes, expected %u", what, size, expected);
    error = text;
    return false;
  }
  const auto field = get<std::uint32_t>(p, 0);
  if (field != expected) {
    std::snprintf(text, sizeof text, "%s whose size field says %u, expected %u", what, field, expected);
    error = text;
    return false;
  }
  return true;
}

bool checkZero(const unsigned char* p, std::size_t from, std::size_t to, const char* what, std::string& error)
{
  for (std::size_t i = from; i < to; ++i) {
    if (p[i] != 0) {
      char text[160];
      std::snprintf(text, sizeof text, "%s with reserved byte %zu not zero (0x%02X)", what, i, p[i]);
      error = text;
      return false;
    }
  }
  return true;
}

// A length-prefixed string of 256 bytes: the length byte, the characters, and
// nothing but zeros behind them.
bool getPascalString(const unsigned char* p, std::size_t offset, const char* what, std::string& out,
                     std::string& error)
{
  const std::size_t n = p[offset];
  out.assign(reinterpret_cast<const char*>(p + offset + 1), n);
  return checkZero(p, offset + 1 + n, offset + 256, what, error);
}

void putText(Bytes& b, std::size_t offset, const std::string& text, std::size_t room)
{
  std::memcpy(b.data() + offset, text.data(), std::min(text.size(), room));
}

} // namespace

Bytes FilterRecordFields::bytes() const
{
  Bytes b = record(600);
  put(b, 8, data);
  put(b, 16, result);
  const bool offers[9] = {offerResourceProcs, offerHandleProcs,  offerAdvanceState,
                          offerColorServices, offerImageServices, offerPropertyProcs,
                          offerChannelPorts,  offerSPBasic,       offerDescriptorParameters};
  for (std::size_t i = 0; i < 9; ++i)
    b[24 + i] = offers[i] ? 1 : 0;
  put(b, 40, parameters);
  put(b, 48, imageWidth);
  put(b, 52, imageHeight);
  put(b, 56, planes);
  putRect(b, 60, filterRect);
  for (std::size_t i = 0; i < 3; ++i) {
    put(b, 76 + 2 * i, background[i]);
    put(b, 82 + 2 * i, foreground[i]);
  }
  putRect(b, 88, inRect);
  put(b, 104, inLoPlane);
  put(b, 106, inHiPlane);
  putRect(b, 108, outRect);
  put(b, 124, outLoPlane);
  put(b, 126, outHiPlane);
  b[128] = isFloating;
  b[129] = haveMask;
  b[130] = autoMask;
  putRect(b, 132, maskRect);
  std::memcpy(b.data() + 148, backColor.data(), 4);
  std::memcpy(b.data() + 152, foreColor.data(), 4);
  put(b, 156, hostSig);
  put(b, 160, imageMode);
  put(b, 164, imageHRes);
  put(b, 168, imageVRes);
  put(b, 172, floatCoordH);
  put(b, 176, floatCoordV);
  put(b, 180, wholeWidth);
  put(b, 184, wholeHeight);
  for (std::size_t i = 0; i < 10; ++i)
    put(b, 188 + 4 * i, monitor[i]);
  put(b, 230, wantLayout);
  put(b, 232, filterCase);
  put(b, 234, dummyPlaneValue);
  b[237] = wantsAbsolute;
  put(b, 240, inputPadding);
  put(b, 242, outputPadding);
  put(b, 244, maskPadding);
  put(b, 248, inputRate);
  put(b, 252, maskRate);
  for (std::size_t i = 0; i < 19; ++i)
    put(b, 256 + 2 * i, layerPlanes[i]);
  put(b, 296, descriptorID);
  put(b, 298, playInfo);
  put(b, 300, recordInfo);
  put(b, 304, descriptor);
  put(b, 568, plugInRef);
  put(b, 576, depth);
  put(b, 584, iccProfileData);
  put(b, 592, iccProfileSize);
  b[596] = canUseICCProfiles;
  return b;
}

bool ReturnFields::parse(const unsigned char* p, std::uint32_t size, bool descriptorsOffered, ReturnFields& r,
                         std::string& error)
{
  const char* what = "S2M_Return";
  if (!checkSize(p, size, 392, what, error) || !checkZero(p, 4, 8, what, error) ||
      !checkZero(p, 18, 24, what, error) || !checkZero(p, 73, 76, what, error) || !checkZero(p, 97, 98, what, error) ||
      !checkZero(p, 126, 128, what, error))
    return false;
  if (!descriptorsOffered && !checkZero(p, 120, 136, what, error))
    return false;
  if (p[72] > 1 || p[96] > 1) {
    error = "S2M_Return with a Boolean that is neither 0 nor 1";
    return false;
  }
  r.data = get<std::uint64_t>(p, 8);
  r.result = get<std::int16_t>(p, 16);
  r.parameters = get<std::uint64_t>(p, 24);
  r.inRect = getRect(p, 32);
  r.inLoPlane = get<std::int16_t>(p, 48);
  r.inHiPlane = get<std::int16_t>(p, 50);
  r.outRect = getRect(p, 52);
  r.outLoPlane = get<std::int16_t>(p, 68);
  r.outHiPlane = get<std::int16_t>(p, 70);
  r.autoMask = p[72] != 0;
  r.maskRect = getRect(p, 76);
  r.wantLayout = get<std::int16_t>(p, 92);
  r.dummyPlaneValue = get<std::int16_t>(p, 94);
  r.wantsAbsolute = p[96] != 0;
  r.inputPadding = get<std::int16_t>(p, 98);
  r.outputPadding = get<std::int16_t>(p, 100);
  r.maskPadding = get<std::int16_t>(p, 102);
  r.inputRate = get<std::int32_t>(p, 104);
  r.maskRate = get<std::int32_t>(p, 108);
  for (std::size_t i = 0; i < 4; ++i)
    r.dummyPlanes[i] = get<std::int16_t>(p, 112 + 2 * i);
  r.descriptorID = get<std::int16_t>(p, 120);
  r.playInfo = get<std::int16_t>(p, 122);
  r.recordInfo = get<std::int16_t>(p, 124);
  r.descriptor = get<std::uint64_t>(p, 128);
  return getPascalString(p, 136, "S2M_Return's error string", r.errorString, error);
}

Bytes aboutMessage(std::uint64_t data, std::int16_t result, std::uint64_t plugInRef)
{
  Bytes b = record(40);
  put(b, 8, data);
  put(b, 16, result);
  put(b, 24, plugInRef);
  return b;
}

bool parseAboutReturn(const unsigned char* p, std::uint32_t size, std::uint64_t& data, std::int16_t& result,
                      std::string& error)
{
  const char* what = "S2M_Return of About";
  if (!checkSize(p, size, 24, what, error) || !checkZero(p, 4, 8, what, error) || !checkZero(p, 18, 24, what, error))
    return false;
  data = get<std::uint64_t>(p, 8);
  result = get<std::int16_t>(p, 16);
  return true;
}

Bytes AutomationFields::bytes() const
{
  Bytes b = record(176);
  putText(b, 8, caller, 64);
  putText(b, 72, selector, 64);
  put(b, 136, self);
  put(b, 144, globals);
  put(b, 152, playInfo);
  put(b, 156, recordInfo);
  put(b, 160, descriptor);
  b[168] = haveParameters ? 1 : 0;
  return b;
}

bool AutomationReturnFields::parse(const unsigned char* p, std::uint32_t size, AutomationReturnFields& r,
                                   std::string& error)
{
  const char* what = "S2M_AutomationReturn";
  if (!checkSize(p, size, 48, what, error) || !checkZero(p, 4, 8, what, error) ||
      !checkZero(p, 24, 40, what, error) || !checkZero(p, 44, 48, what, error))
    return false;
  const auto have = get<std::int32_t>(p, 16);
  if (have != 0 && have != 1) {
    error = "S2M_AutomationReturn whose parameter flag is neither 0 nor 1";
    return false;
  }
  if (have == 0 && !checkZero(p, 8, 24, "S2M_AutomationReturn without parameters", error))
    return false;
  r.descriptor = get<std::uint64_t>(p, 8);
  r.haveParameters = have == 1;
  r.recordInfo = get<std::int32_t>(p, 20);
  r.result = get<std::int32_t>(p, 40);
  return true;
}

bool ColorServicesFields::parseRequest(const unsigned char* p, std::uint32_t size, ColorServicesFields& r,
                                       std::string& error)
{
  const char* what = "S2M_ColorServices";
  if (!checkSize(p, size, 296, what, error) || !checkZero(p, 4, 10, what, error) ||
      !checkZero(p, 16, 18, what, error) || !checkZero(p, 26, 28, what, error))
    return false;
  r = ColorServicesFields{};
  r.selector = get<std::int16_t>(p, 10);
  r.sourceSpace = get<std::int16_t>(p, 12);
  r.resultSpace = get<std::int16_t>(p, 14);
  for (std::size_t i = 0; i < 4; ++i)
    r.components[i] = get<std::int16_t>(p, 18 + 2 * i);
  // Each selector carries its own parameter and nothing else.
  switch (r.selector) {
  case 0:
    return checkZero(p, 28, 40, what, error) && getPascalString(p, 40, "S2M_ColorServices' prompt", r.prompt, error);
  case 1:
    return checkZero(p, 28, 296, what, error);
  case 2:
    r.pointH = get<std::int32_t>(p, 32);
    r.pointV = get<std::int32_t>(p, 36);
    return checkZero(p, 28, 32, what, error) && checkZero(p, 40, 296, what, error);
  case 3:
    r.specialColorID = get<std::int32_t>(p, 28);
    return checkZero(p, 32, 296, what, error);
  default: {
    char text[96];
    std::snprintf(text, sizeof text, "S2M_ColorServices with selector %d", r.selector);
    error = text;
    return false;
  }
  }
}

Bytes ColorServicesFields::replyBytes() const
{
  Bytes b = record(296);
  put(b, 8, result);
  put(b, 10, selector);
  put(b, 12, sourceSpace);
  put(b, 14, resultSpace);
  b[16] = gamutInfoValid ? 1 : 0;
  b[17] = inGamut ? 1 : 0;
  for (std::size_t i = 0; i < 4; ++i)
    put(b, 18 + 2 * i, components[i]);
  switch (selector) {
  case 0: {
    const std::size_t n = std::min<std::size_t>(prompt.size(), 255);
    b[40] = static_cast<unsigned char>(n);
    putText(b, 41, prompt, n);
    break;
  }
  case 2:
    put(b, 32, pointH);
    put(b, 36, pointV);
    break;
  case 3:
    put(b, 28, specialColorID);
    break;
  default:
    break;
  }
  return b;
}

bool parseProgress(const unsigned char* p, std::uint32_t size, std::int32_t& done, std::int32_t& total,
                   std::string& error)
{
  const char* what = "S2M_Progress";
  if (!checkSize(p, size, 16, what, error) || !checkZero(p, 4, 8, what, error))
    return false;
  done = get<std::int32_t>(p, 8);
  total = get<std::int32_t>(p, 12);
  return true;
}

Bytes booleanReply(bool value)
{
  Bytes b = record(8);
  put(b, 4, std::int32_t(value ? 1 : 0));
  return b;
}

} // namespace Orbel::HostSim
