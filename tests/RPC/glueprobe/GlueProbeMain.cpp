// The worker with a test filter in place of the real one. Its entry point
// does what the data word of each selector asks (GlueProbeProtocol.h), so
// that tests can watch every callback of the emulated host cross to the
// host simulator and back.

#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueMain.h"
#include "RPC/RpcSlaveBroker.h"
#include "RPC/glueprobe/GlueProbeProtocol.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

PIStr255 g_errorString;

void setErrorString(FilterRecord* r, const std::string& text)
{
  const std::size_t n = text.size() < 255 ? text.size() : 255;
  std::memset(g_errorString, 0xEE, sizeof g_errorString); // the emulation must copy only what counts
  g_errorString[0] = static_cast<unsigned char>(n);
  std::memcpy(g_errorString + 1, text.data(), n);
  r->errorString = &g_errorString;
}

std::string rectText(const PIRect& r)
{
  return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
         std::to_string(r.right);
}

std::string rectText(const PIRect32& r)
{
  return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
         std::to_string(r.right);
}

void changeRecord(FilterRecord* r, std::intptr_t* data, std::int16_t* result)
{
  if (BigDocumentStruct* big = r->bigDocumentData) {
    big->inRect32 = PIRect32{40000, 1, 40064, 65};
    big->outRect32 = PIRect32{-3, 35000, 70000, 35064};
    big->maskRect32 = PIRect32{0, 0, 64, 64};
  } else {
    r->inRect = PIRect{10, 20, 74, 84};
    r->outRect = PIRect{-5, -6, 100, 32767};
    r->maskRect = PIRect{0, 0, 64, 64};
  }
  r->inLoPlane = 0;
  r->inHiPlane = 2;
  r->outLoPlane = 1;
  r->outHiPlane = 1;
  r->autoMask = 1;
  r->wantLayout = 1;
  r->dummyPlaneValue = -1;
  r->wantsAbsolute = 1;
  r->inputPadding = 3;
  r->outputPadding = 4;
  r->maskPadding = -2;
  r->inputRate = 0x8000;
  r->maskRate = 0x20000;
  r->inPreDummyPlanes = 1;
  r->inPostDummyPlanes = 2;
  r->outPreDummyPlanes = 3;
  r->outPostDummyPlanes = 4;
  if (PIDescriptorParameters* d = r->descriptorParameters) {
    d->descriptorID = 11;
    d->playInfo = 12;
    d->recordInfo = 13;
  }
  r->parameters = reinterpret_cast<PIHandle>(GlueProbe::kChangedParameters);
  setErrorString(r, GlueProbe::kChangedErrorString);
  *data = static_cast<std::intptr_t>(GlueProbe::kChangedData);
  *result = GlueProbe::kChangedResult;
}

void report(FilterRecord* r)
{
  std::string t = "big=" + std::to_string(r->bigDocumentData != nullptr);
  t += " size=" + std::to_string(r->imageSize.v) + "," + std::to_string(r->imageSize.h);
  t += " filter=" + rectText(r->filterRect) + " in=" + rectText(r->inRect);
  t += " whole=" + std::to_string(r->wholeSize.v) + "," + std::to_string(r->wholeSize.h);
  if (const BigDocumentStruct* b = r->bigDocumentData) {
    t += " size32=" + std::to_string(b->imageSize32.v) + "," + std::to_string(b->imageSize32.h);
    t += " filter32=" + rectText(b->filterRect32) + " in32=" + rectText(b->inRect32);
    t += " whole32=" + std::to_string(b->wholeSize32.v) + "," + std::to_string(b->wholeSize32.h);
  }
  t += " advance=" + std::to_string(r->advanceState != nullptr);
  t += " colour=" + std::to_string(r->colorServices != nullptr);
  setErrorString(r, t);
}

void callbacks(FilterRecord* r, std::int16_t* result)
{
  const int first = r->abortProc();
  const int second = r->abortProc();
  r->progressProc(3, 7);
  r->progressProc(7, 7);
  const int advance = r->advanceState();
  setErrorString(r, "abort=" + std::to_string(first) + "," + std::to_string(second) +
                        " advance=" + std::to_string(advance));
  *result = 0;
}

ColorServicesInfo colourInfo(std::int16_t selector)
{
  ColorServicesInfo info;
  std::memset(&info, 0, sizeof info);
  info.infoSize = sizeof info;
  info.selector = selector;
  return info;
}

std::string componentsText(const ColorServicesInfo& i)
{
  return std::to_string(i.resultSpace) + ":" + std::to_string(i.colorComponents[0]) + "," +
         std::to_string(i.colorComponents[1]) + "," + std::to_string(i.colorComponents[2]) + "," +
         std::to_string(i.colorComponents[3]) + (i.resultGamutInfoValid ? " g" : "") + (i.resultInGamut ? "i" : "");
}

void colours(FilterRecord* r)
{
  std::string t;
  auto run = [&](ColorServicesInfo* info) {
    const std::int16_t e = r->colorServices(info);
    t += std::to_string(e);
    if (info)
      t += " " + componentsText(*info);
    t += ";";
  };

  static PIStr255 prompt = {18, 'P', 'i', 'c', 'k', ' ', 'a', ' ', 'g', 'l', 'o', 'w', ' ', 'c', 'o', 'l', 'o', 'u', 'r'};
  ColorServicesInfo choose = colourInfo(ColorServicesChooseColor);
  choose.sourceSpace = 0;
  choose.resultSpace = 0;
  choose.colorComponents[0] = 1;
  choose.colorComponents[1] = 2;
  choose.colorComponents[2] = 3;
  choose.colorComponents[3] = 4;
  choose.selectorParameter.pickerPrompt = &prompt;
  run(&choose);

  ColorServicesInfo convert = colourInfo(ColorServicesConvertColor);
  convert.sourceSpace = 0;
  convert.resultSpace = 4;
  convert.colorComponents[0] = 10;
  convert.colorComponents[1] = 20;
  convert.colorComponents[2] = 30;
  run(&convert);

  PIPoint point{5, 6};
  ColorServicesInfo sample = colourInfo(ColorServicesSamplePoint);
  sample.selectorParameter.globalSamplePoint = &point;
  run(&sample);

  ColorServicesInfo special = colourInfo(ColorServicesGetSpecialColor);
  special.selectorParameter.specialColorID = 1;
  run(&special);

  ColorServicesInfo unknown = colourInfo(4);
  run(&unknown);
  run(nullptr);
  setErrorString(r, t);
}

void oneColour(FilterRecord* r, std::int16_t selector, std::int16_t* result)
{
  ColorServicesInfo info = colourInfo(selector);
  info.resultSpace = info.sourceSpace;
  PIPoint point{0, 0};
  if (selector == ColorServicesSamplePoint)
    info.selectorParameter.globalSamplePoint = &point;
  *result = r->colorServices(&info);
}

void probeEntryPoint(std::int16_t selector, FilterRecord* r, std::intptr_t* data, std::int16_t* result)
{
  if (selector == filterSelectorAbout) {
    *result = 0;
    return;
  }
  const auto word = static_cast<std::uint64_t>(*data);
  switch (static_cast<GlueProbe::Scenario>(word & 0xff)) {
  case GlueProbe::kEcho:
    break;
  case GlueProbe::kChangeRecord:
    changeRecord(r, data, result);
    break;
  case GlueProbe::kReport:
    report(r);
    break;
  case GlueProbe::kCallbacks:
    callbacks(r, result);
    break;
  case GlueProbe::kColours:
    colours(r);
    break;
  case GlueProbe::kColourSmallInfo: {
    ColorServicesInfo info = colourInfo(ColorServicesConvertColor);
    info.infoSize = 40;
    *result = r->colorServices(&info);
    break;
  }
  case GlueProbe::kColourOne:
    oneColour(r, std::int16_t((word >> 8) & 0xff), result);
    break;
  case GlueProbe::kProcessEvent:
    r->processEvent(nullptr);
    break;
  }
}

} // namespace

int main(int argc, char** argv)
{
  // A test executable: the tests may shorten its waits.
  allowTestLimits();
  Orbel::Glue::setFilterEntryPoint(&probeEntryPoint);
  return GlueMain(argc, argv);
}
