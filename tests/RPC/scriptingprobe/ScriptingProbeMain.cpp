// The worker with a test filter in place of the real one. Its entry point
// writes and reads the host's scripting parameters and calls the action
// suites as the data word of each selector asks (ScriptingProbeProtocol.h),
// so that tests can watch the parameters travel between runs of the filter.

#include "RPC/GlueActionSuites.h"
#include "RPC/GlueDescriptors.h"
#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueMain.h"
#include "RPC/RpcSlaveBroker.h"
#include "RPC/PISuites.h"
#include "RPC/scriptingprobe/ScriptingProbeProtocol.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

PIStr255 g_errorString;

void setErrorString(FilterRecord* r, const std::string& text)
{
  const std::size_t n = text.size() < 255 ? text.size() : 255;
  g_errorString[0] = static_cast<unsigned char>(n);
  std::memcpy(g_errorString + 1, text.data(), n);
  r->errorString = &g_errorString;
}

constexpr std::uint32_t code(const char (&c)[5])
{
  return std::uint32_t(std::uint8_t(c[0])) << 24 | std::uint32_t(std::uint8_t(c[1])) << 16 |
         std::uint32_t(std::uint8_t(c[2])) << 8 | std::uint32_t(std::uint8_t(c[3]));
}

// A text handle of the host with the given contents.
PIHandle hostText(FilterRecord* r, const char* text)
{
  const auto size = std::int32_t(std::strlen(text));
  PIHandle h = r->handleProcs->newProc(size);
  char* p = r->handleProcs->lockProc(h, false);
  std::memcpy(p, text, std::size_t(size));
  r->handleProcs->unlockProc(h);
  return h;
}

void writeAll(FilterRecord* r, std::int16_t* result)
{
  using namespace ScriptingProbe;
  PIDescriptorParameters* params = r->descriptorParameters;
  WriteDescriptorProcs* w = params->writeDescriptorProcs;
  PIWriteDescriptor d = w->openWriteDescriptorProc();
  w->putIntegerProc(d, code("abcd"), kInteger);
  w->putFloatProc(d, code("flt "), &kFloat);
  w->putBooleanProc(d, code("bool"), true);
  w->putEnumeratedProc(d, code("mode"), code("BlnM"), kEnumValue);
  unsigned char s[256];
  s[0] = static_cast<unsigned char>(std::strlen(kString));
  std::memcpy(s + 1, kString, s[0]);
  w->putStringProc(d, code("strg"), s);
  PIHandle text = hostText(r, kText);
  w->putTextProc(d, code("text"), text);
  r->handleProcs->disposeProc(text);
  w->putIntegerProc(d, kHexKey, kHexKeyValue);
  PIDescriptorHandle written = nullptr;
  *result = w->closeWriteDescriptorProc(d, &written);
  params->descriptor = written;
}

void writeEmpty(FilterRecord* r, std::int16_t* result)
{
  PIDescriptorParameters* params = r->descriptorParameters;
  WriteDescriptorProcs* w = params->writeDescriptorProcs;
  PIDescriptorHandle written = nullptr;
  *result = w->closeWriteDescriptorProc(w->openWriteDescriptorProc(), &written);
  params->descriptor = written;
}

// Reads what the host kept and writes each parameter back as it came; a
// text goes back through the handle the reader hands out.
void echo(FilterRecord* r, std::int16_t* result)
{
  PIDescriptorParameters* params = r->descriptorParameters;
  if (!params->descriptor) {
    setErrorString(r, "no parameters");
    *result = 1;
    return;
  }
  ReadDescriptorProcs* rd = params->readDescriptorProcs;
  WriteDescriptorProcs* w = params->writeDescriptorProcs;
  PIReadDescriptor in = rd->openReadDescriptorProc(params->descriptor, nullptr);
  PIWriteDescriptor out = w->openWriteDescriptorProc();
  DescriptorKeyID key = 0;
  DescType type = 0;
  std::int32_t flags = 0;
  int count = 0;
  bool textsAgree = true;
  while (rd->getKeyProc(in, &key, &type, &flags)) {
    ++count;
    switch (type) {
    case Orbel::Glue::typeInteger: {
      std::int32_t v = 0;
      rd->getIntegerProc(in, &v);
      w->putIntegerProc(out, key, v);
      break;
    }
    case Orbel::Glue::typeFloat: {
      double v = 0;
      rd->getFloatProc(in, &v);
      w->putFloatProc(out, key, &v);
      break;
    }
    case Orbel::Glue::typeBoolean: {
      unsigned char v = 0;
      rd->getBooleanProc(in, &v);
      w->putBooleanProc(out, key, v);
      break;
    }
    case Orbel::Glue::typeEnumerated: {
      // The enumeration's type does not travel to the reader.
      std::int32_t v = 0;
      rd->getEnumeratedProc(in, &v);
      w->putEnumeratedProc(out, key, code("BlnM"), v);
      break;
    }
    default: {
      PIHandle text = nullptr;
      rd->getTextProc(in, &text);
      // The reader's text is served by the handle procedures like a host
      // handle; nested locks share one copy.
      const std::int32_t size = r->handleProcs->getSizeProc(text);
      char* p = r->handleProcs->lockProc(text, false);
      (void)r->handleProcs->lockProc(text, false);
      std::string copy(p, std::size_t(size));
      r->handleProcs->unlockProc(text);
      r->handleProcs->unlockProc(text);
      textsAgree = textsAgree && copy.size() == std::size_t(size);
      w->putTextProc(out, key, text);
      break;
    }
    }
  }
  rd->closeReadDescriptorProc(in);
  PIDescriptorHandle written = nullptr;
  *result = w->closeWriteDescriptorProc(out, &written);
  params->descriptor = written;
  setErrorString(r, "echoed " + std::to_string(count) + (textsAgree ? "" : ", texts differ"));
}

struct HistoryData
{
  const PSActionDescriptorProcs* d;
  PIActionDescriptor descriptor;
  int calls;
};

SPErr duringHistory(void* p)
{
  auto* h = static_cast<HistoryData*>(p);
  ++h->calls;
  return h->d->PutInteger(h->descriptor, code("insd"), 9) == 0 ? 0 : -1;
}

void actions(FilterRecord* r, std::int16_t* result)
{
  SPBasicSuite* basic = r->sSPBasic;
  const void* ds = nullptr;
  const void* cs = nullptr;
  const void* rs = nullptr;
  const SPErr e1 = basic->AcquireSuite(Orbel::Glue::ActionDescriptorSuiteName, 2, &ds);
  const SPErr e2 = basic->AcquireSuite(Orbel::Glue::ActionControlSuiteName, 2, &cs);
  const SPErr e3 = basic->AcquireSuite(Orbel::Glue::ActionReferenceSuiteName, 2, &rs);
  if (e1 || e2 || e3 || !ds || !cs || !rs) {
    setErrorString(r, "acquire " + std::to_string(e1) + "," + std::to_string(e2) + "," + std::to_string(e3));
    *result = 1;
    return;
  }
  const auto* d = static_cast<const PSActionDescriptorProcs*>(ds);
  const auto* c = static_cast<const PSActionControlProcs*>(cs);
  const auto* ref = static_cast<const PSActionReferenceProcs*>(rs);

  PIActionDescriptor desc = nullptr;
  d->Make(&desc);
  d->PutInteger(desc, code("Intg"), 77);
  d->PutString(desc, code("Nm  "), "glow");
  DescriptorTypeID type = 0;
  const SPErr st = c->StringIDToTypeID("abc", &type);
  PIActionDescriptor played = nullptr;
  const SPErr pl = c->Play(&played, type, desc, 3);

  PIActionReference document = nullptr;
  ref->Make(&document);
  ref->PutEnumerated(document, code("Dcmn"), code("Ordn"), code("Trgt"));
  HistoryData h{d, desc, 0};
  const SPErr sh = c->SuspendHistory(document, duringHistory, &h, nullptr);

  char name[5];
  const SPErr gs = d->GetString(desc, code("Nm  "), name, sizeof name);
  std::int32_t inside = 0;
  d->GetInteger(desc, code("insd"), &inside);
  ref->Free(document);
  d->Free(desc);
  basic->ReleaseSuite(Orbel::Glue::ActionDescriptorSuiteName, 2);
  basic->ReleaseSuite(Orbel::Glue::ActionControlSuiteName, 2);
  basic->ReleaseSuite(Orbel::Glue::ActionReferenceSuiteName, 2);

  char summary[200];
  std::snprintf(summary, sizeof summary, "type=%u:%d play=%d history=%d:%d name=%s:%d inside=%d", type, st, pl, sh,
                h.calls, name, gs, inside);
  setErrorString(r, summary);
  *result = 0;
}

void probeEntryPoint(std::int16_t selector, FilterRecord* r, std::intptr_t* data, std::int16_t* result)
{
  *result = 0;
  if (selector != filterSelectorStart)
    return;
  switch (static_cast<ScriptingProbe::Scenario>(static_cast<std::uint64_t>(*data) & 0xff)) {
  case ScriptingProbe::kNothing:
    break;
  case ScriptingProbe::kWriteAll:
    writeAll(r, result);
    break;
  case ScriptingProbe::kWriteEmpty:
    writeEmpty(r, result);
    break;
  case ScriptingProbe::kEcho:
    echo(r, result);
    break;
  case ScriptingProbe::kActions:
    actions(r, result);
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
