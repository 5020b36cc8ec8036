// The worker with a test filter that uses the emulated host the way a
// filter does: image tiles through advanceState and the record's data
// pointers, and the handle, property, resource and basic suites. What each
// selector does is named by its data word (SuitesProbeProtocol.h); results
// go back in the error string.

#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueHandles.h"
#include "RPC/GlueImage.h"
#include "RPC/GlueMain.h"
#include "RPC/RpcSlaveBroker.h"
#include "RPC/PISuites.h"
#include "RPC/suitesprobe/SuitesProbeProtocol.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace SuitesProbe;

PIStr255 g_errorString;

void report(FilterRecord* r, const std::string& text)
{
  const std::size_t n = std::min<std::size_t>(text.size(), 255);
  g_errorString[0] = static_cast<unsigned char>(n);
  std::memcpy(g_errorString + 1, text.data(), n);
  r->errorString = &g_errorString;
}

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  return text;
}

constexpr PIType code(const char (&c)[5])
{
  return PIType(std::uint8_t(c[0])) << 24 | PIType(std::uint8_t(c[1])) << 16 | PIType(std::uint8_t(c[2])) << 8 |
         PIType(std::uint8_t(c[3]));
}

PIHandle token(std::uint32_t t)
{
  return reinterpret_cast<PIHandle>(static_cast<std::uintptr_t>(t));
}

void invertSample(const unsigned char* in, unsigned char* out, int bytes)
{
  if (bytes == 1) {
    *out = static_cast<unsigned char>(255 - *in);
  } else if (bytes == 2) {
    std::uint16_t v;
    std::memcpy(&v, in, 2);
    v = static_cast<std::uint16_t>(32768 - v);
    std::memcpy(out, &v, 2);
  } else {
    float v;
    std::memcpy(&v, in, 4);
    v = 1.0f - v;
    std::memcpy(out, &v, 4);
  }
}

void tiles(FilterRecord* r, std::uint8_t flags)
{
  const PIRect f = r->filterRect;
  const bool read = flags & kRead, write = flags & kWrite;
  const int rounds = flags & kPerPlane ? r->planes : 1;
  std::uint64_t hash = fnvStart();
  int count = 0;
  for (int round = 0; round < rounds; ++round) {
    const auto lo = std::int16_t(flags & kPerPlane ? round : 0);
    const auto hi = std::int16_t(flags & kPerPlane ? round : r->planes - 1);
    for (int top = f.top; top < f.bottom; top += 64) {
      for (int left = f.left; left < f.right; left += 64) {
        const PIRect tile{std::int16_t(top), std::int16_t(left), std::int16_t(std::min(top + 64, int(f.bottom))),
                          std::int16_t(std::min(left + 64, int(f.right)))};
        r->inRect = read || write ? tile : PIRect{};
        r->outRect = write ? tile : PIRect{};
        r->inLoPlane = r->outLoPlane = lo;
        r->inHiPlane = r->outHiPlane = hi;
        if (const std::int16_t e = r->advanceState()) {
          report(r, format("advance=%d at %d,%d", e, top, left));
          return;
        }
        ++count;
        const int bytes = r->inPlaneBytes;
        const std::size_t rowLength = std::size_t(tile.right - tile.left) * std::size_t(r->inColumnBytes);
        for (int y = 0; y < tile.bottom - tile.top; ++y) {
          const auto* in = static_cast<const unsigned char*>(r->inData) + std::ptrdiff_t(y) * r->inRowBytes;
          if (read)
            hash = fnvAdd(hash, in, rowLength);
          if (write) {
            auto* out = static_cast<unsigned char*>(r->outData) + std::ptrdiff_t(y) * r->outRowBytes;
            for (std::size_t i = 0; i < rowLength; i += std::size_t(bytes))
              invertSample(in + i, out + i, bytes);
          }
        }
      }
    }
  }
  r->inRect = r->outRect = PIRect{};
  report(r, format("fnv=%016llx tiles=%d", static_cast<unsigned long long>(hash), count));
}

void handles(FilterRecord* r)
{
  HandleProcs* hp = r->handleProcs;
  PIHandle h = hp->newProc(8);
  char* a = hp->lockProc(h, 0);
  std::memcpy(a, "abcdefgh", 8);
  char* b = hp->lockProc(h, 0);
  hp->unlockProc(h);
  b[0] = 'A'; // still locked: the change travels with the last unlock
  hp->unlockProc(h);
  const std::int32_t size = hp->getSizeProc(h);
  const std::int16_t grow = hp->setSizeProc(h, 12);
  char* c = hp->lockProc(h, 1);
  const bool back = std::memcmp(c, "Abcdefgh\0\0\0\0", 12) == 0;
  hp->unlockProc(h);

  PIHandle empty = hp->newProc(0);
  char* e1 = hp->lockProc(empty, 0);
  char* e2 = hp->lockProc(empty, 0);
  hp->unlockProc(empty);
  hp->unlockProc(empty);
  hp->disposeProc(empty);

  for (std::uint32_t t : {Orbel::Glue::SPD_ReadedList, Orbel::Glue::SPD_WrittenList, Orbel::Glue::SPD_TextHandle})
    hp->disposeProc(token(t));

  // The text a descriptor read leaves behind, served under its token.
  Orbel::Glue::cur_text = std::make_unique<std::string>("glow");
  const PIHandle text = token(Orbel::Glue::SPD_TextHandle);
  const std::int32_t textSize = hp->getSizeProc(text);
  const std::int16_t textGrow = hp->setSizeProc(text, 6);
  const char* t = hp->lockProc(text, 0);
  const bool textPadded = std::memcmp(t, "glow\0\0", 6) == 0 && hp->getSizeProc(text) == 6;
  hp->unlockProc(text);
  Orbel::Glue::cur_text.reset();

  report(r, format("same=%d size=%d grow=%d back=%d empty=%d text=%d,%d,%d h=%llx", a == b, size, grow, back,
                   e1 != nullptr && e1 == e2, textSize, textGrow, textPadded,
                   static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(h))));
}

void suites(FilterRecord* r)
{
  SPBasicSuite* sp = r->sSPBasic;
  const void* sentinel = &g_errorString;
  const void* t = sentinel;
  const SPErr e1 = sp->AcquireSuite("Photoshop Handle Suite for Plug-ins", 1, &t);
  const bool untouched = t == sentinel;
  const SPErr e2 = sp->AcquireSuite("Photoshop Handle Suite for Plug-ins", 2, &t);
  const auto* hs = static_cast<const PSHandleSuite2*>(t);
  PIHandle h = hs->New(3);
  char* address = nullptr;
  PIBoolean wasLocked = 9, wasLocked2 = 9;
  hs->SetLock(h, 1, &address, &wasLocked);
  std::memcpy(address, "xyz", 3);
  hs->SetLock(h, 0, nullptr, &wasLocked2);
  hs->Dispose(h);
  const SPErr e3 = sp->ReleaseSuite("Photoshop Handle Suite for Plug-ins", 2);
  const SPErr e4 = sp->ReleaseSuite("No Such Suite", 1);

  const void* ui = nullptr;
  const SPErr e5 = sp->AcquireSuite("Photoshop UIHooks Suite for Plug-ins", 1, &ui);
  ASZString name = nullptr;
  const SPErr e6 = static_cast<const PSUIHooksSuite1*>(ui)->GetPluginName(r->plugInRef, &name);
  const void* zs = nullptr;
  const SPErr e7 = sp->AcquireSuite("AS ZString Suite", 1, &zs);
  const ASErr e8 = static_cast<const ASZStringSuite1*>(zs)->Release(name);
  const ASErr e9 = static_cast<const ASZStringSuite1*>(zs)->Release(name);

  const void* descriptors = nullptr;
  const SPErr e10 = sp->AcquireSuite("df135115-c769-11d0-8079-00c04fd7ec47", 2, &descriptors);

  void* block = nullptr;
  const SPErr b1 = sp->AllocateBlock(16, &block);
  std::memset(block, 0x5a, 16);
  const SPErr b2 = sp->ReallocateBlock(block, 1 << 20, &block);
  const bool kept = static_cast<unsigned char*>(block)[15] == 0x5a;
  const SPErr b3 = sp->FreeBlock(block);
  const bool equal = sp->IsEqual("abc", "abc") && !sp->IsEqual("abc", "abd");

  report(r, format("e1=%x untouched=%d e2=%d old=%d,%d e3=%d e4=%x e5=%d e6=%d named=%d e7=%d e8=%d e9=%x "
                   "e10=%d,%d blocks=%d,%d,%d,%d equal=%d",
                   unsigned(e1), untouched, e2, wasLocked, wasLocked2, e3, unsigned(e4), e5, e6, name != nullptr, e7,
                   e8, unsigned(e9), e10, descriptors != nullptr, b1, b2, kept, b3, equal));
}

void title(FilterRecord* r)
{
  PropertyProcs* pp = r->propertyProcs;
  HandleProcs* hp = r->handleProcs;
  PIHandle h = nullptr;
  const std::int16_t e = pp->getPropertyProc(code("8BIM"), code("titl"), 0, nullptr, &h);
  std::string text;
  const std::int32_t size = hp->getSizeProc(h);
  if (size > 0) {
    text.assign(hp->lockProc(h, 0), std::size_t(size));
    hp->unlockProc(h);
  }
  hp->disposeProc(h);

  std::intptr_t simple = 99;
  PIHandle complex = token(1);
  const std::int16_t unknown = r->getPropertyObsolete(code("8BIM"), code("zzzz"), 0, &simple, &complex);
  const std::int16_t set = pp->setPropertyProc(code("8BIM"), code("zzzz"), 0, -42, nullptr);
  std::intptr_t got = 0;
  const std::int16_t again = pp->getPropertyProc(code("8BIM"), code("zzzz"), 0, &got, nullptr);
  report(r, format("e=%d unknown=%d set=%d again=%d got=%ld title=%s", e, unknown, set, again, long(got),
                   text.c_str()));
}

void resources(FilterRecord* r)
{
  ResourceProcs* rp = r->resourceProcs;
  HandleProcs* hp = r->handleProcs;
  PIHandle h = hp->newProc(4);
  std::memcpy(hp->lockProc(h, 0), "lamp", 4);
  hp->unlockProc(h);
  const std::int16_t added = rp->addProc(code("Hlvn"), h);
  hp->disposeProc(h);
  const std::int16_t count = rp->countProc(code("Hlvn"));
  PIHandle copy = rp->getProc(code("Hlvn"), 1);
  std::string text(hp->lockProc(copy, 0), std::size_t(hp->getSizeProc(copy)));
  hp->unlockProc(copy);
  hp->disposeProc(copy);
  const bool none = rp->getProc(code("Hlvn"), 2) == nullptr;
  rp->deleteProc(code("Hlvn"), 1);
  const std::int16_t after = rp->countProc(code("Hlvn"));
  report(r, format("added=%d count=%d text=%s none=%d after=%d", added, count, text.c_str(), none, after));
}

void wholeImage(FilterRecord* r)
{
  r->inRect = r->filterRect;
  r->inLoPlane = 0;
  r->inHiPlane = std::int16_t(r->planes - 1);
  const std::int16_t e = r->advanceState();
  const bool data = r->inData != nullptr;
  r->inRect = PIRect{};
  report(r, format("advance=%d data=%d", e, data));
}

// advanceState as the filter record offers it, wrapped to note the input
// and output rectangle of every call (the 32-bit ones in a big document).
AdvanceStateProc g_hostAdvance = nullptr;
FilterRecord* g_record = nullptr;
std::vector<PIRect32> g_advanceRects;

std::int16_t recordingAdvance()
{
  const FilterRecord& r = *g_record;
  PIRect32 in{r.inRect.top, r.inRect.left, r.inRect.bottom, r.inRect.right};
  if (r.bigDocumentData)
    in = r.bigDocumentData->inRect32;
  g_advanceRects.push_back(in);
  return g_hostAdvance();
}

void loadPutChannels(FilterRecord* r)
{
  using Orbel::DataStorage::DataChannel;
  const Orbel::DataStorage::PixelFormat pf = Orbel::Glue::hostPixelFormat(false);
  const Orbel::Detail::RectT<int> whole = Orbel::Glue::hostImageRect();
  if (pf.count == 0) {
    // A mode the exchange refuses: both directions must say no.
    DataChannel gray(QSize(1, 1), -1);
    const bool loaded = Orbel::Glue::loadPlane(gray, 1, whole);
    const bool put = Orbel::Glue::putChannel(gray, 1, whole);
    report(r, format("channels=0 load=%d put=%d", loaded, put));
    return;
  }
  // The format's channels, then Alpha (unless the format has it) and Mask:
  // planes the host lacks load full and go back as nothing.
  std::vector<std::pair<int, int>> ids;
  for (int i = 0; i < pf.count; ++i)
    ids.emplace_back(pf.channels[i].id, pf.channels[i].type);
  if (std::none_of(ids.begin(), ids.end(), [](const std::pair<int, int>& c) { return c.first == 13; }))
    ids.emplace_back(13, pf.channels[0].type);
  ids.emplace_back(14, pf.channels[0].type);

  g_record = r;
  g_hostAdvance = r->advanceState;
  r->advanceState = &recordingAdvance;
  std::vector<DataChannel> channels(ids.size());
  int loaded = 0, put = 0;
  std::size_t firstCalls = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    channels[i] = DataChannel(QSize(1, 1), ids[i].second);
    loaded += Orbel::Glue::loadPlane(channels[i], ids[i].first, whole);
    if (i == 0)
      firstCalls = g_advanceRects.size();
  }
  for (std::size_t i = 0; i < ids.size(); ++i)
    put += Orbel::Glue::putChannel(channels[i], ids[i].first, whole);
  r->advanceState = g_hostAdvance;

  // The first channel's calls: how many, and the first four rectangles.
  std::string first;
  for (std::size_t i = 0; i < std::min<std::size_t>(firstCalls, 4); ++i) {
    const PIRect32& t = g_advanceRects[i];
    first += format("%s%d,%d,%d,%d", i ? ";" : "", t.left, t.top, t.right, t.bottom);
  }
  report(r, format("channels=%d loaded=%d put=%d calls=%zu first=%s", int(ids.size()), loaded, put, firstCalls,
                   first.c_str()));
}

void colorProfile(FilterRecord* r)
{
  const Orbel::CMM::cProfile::ptr_t p = Orbel::Glue::hostColorProfile();
  const bool same = Orbel::Glue::hostColorProfile() == p;
  if (!p) {
    report(r, format("profile=none same=%d", same));
    return;
  }
  const QString* description = p->TextTag(code("desc"));
  const std::uint32_t s = p->colorSpace;
  const char space[5] = {char(s >> 24), char(s >> 16), char(s >> 8), char(s), 0};
  report(r, format("profile=%s space=%s same=%d",
                   description ? description->toUtf8().constData() : "(no description)", space, same));
}

void probeEntryPoint(std::int16_t selector, FilterRecord* r, std::intptr_t* data, std::int16_t* result)
{
  *result = 0;
  if (selector == 0)
    return;
  const auto word = static_cast<std::uint64_t>(*data);
  const auto parameter = static_cast<std::uint8_t>(word >> 8);
  switch (static_cast<Scenario>(word & 0xff)) {
  case kNothing:
    break;
  case kTiles:
    tiles(r, parameter);
    break;
  case kHandles:
    handles(r);
    break;
  case kSuites:
    suites(r);
    break;
  case kTitle:
    title(r);
    break;
  case kResources:
    resources(r);
    break;
  case kWholeImage:
    wholeImage(r);
    break;
  case kNotImplemented:
    r->imageServicesProcs->interpolate1DProc(nullptr, nullptr, nullptr, nullptr, 0);
    break;
  case kRecoverSpace2: {
    const void* t = nullptr;
    r->sSPBasic->AcquireSuite("Photoshop Handle Suite for Plug-ins", 2, &t);
    static_cast<const PSHandleSuite2*>(t)->RecoverSpace(1024);
    break;
  }
  case kLoadPutChannels:
    loadPutChannels(r);
    break;
  case kColorProfile:
    colorProfile(r);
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
