#include "host/FilterHost.h"

#include "host/HostHandles.h"

#include <cstdio>

namespace Orbel::HostSim {

namespace {

constexpr std::uint32_t kHostSignature = 0x6873696d; // 'hsim'
constexpr std::int32_t kFixedOne = 0x10000;
constexpr std::int16_t kParamErr = -50;

std::int32_t commandCode(Command c)
{
  switch (c) {
  case Command::About:
    return M2S_About;
  case Command::Parameters:
    return M2S_Parameters;
  case Command::Prepare:
    return M2S_Prepare;
  case Command::Start:
    return M2S_Start;
  case Command::Continue:
    return M2S_Continue;
  case Command::Finish:
    return M2S_Finish;
  case Command::Automation:
    return M2S_Automation;
  case Command::AlienCall:
    return M2S_AlienCall;
  case Command::Stop:
  case Command::Raw:
    break;
  }
  return M2S_Stop;
}

bool isFilterSelector(Command c)
{
  return c == Command::Parameters || c == Command::Prepare || c == Command::Start || c == Command::Continue ||
         c == Command::Finish;
}

std::string format(const char* fmt, long long a, long long b = 0)
{
  char text[160];
  std::snprintf(text, sizeof text, fmt, a, b);
  return text;
}

} // namespace

const char* commandName(Command c)
{
  switch (c) {
  case Command::About:
    return "About";
  case Command::Parameters:
    return "Parameters";
  case Command::Prepare:
    return "Prepare";
  case Command::Start:
    return "Start";
  case Command::Continue:
    return "Continue";
  case Command::Finish:
    return "Finish";
  case Command::Automation:
    return "Automation";
  case Command::AlienCall:
    return "AlienCall";
  case Command::Stop:
    return "Stop";
  case Command::Raw:
    return "Raw";
  }
  return "?";
}

FilterHost::FilterHost(HostSession& session, HostDocument document)
    : m_session(session), m_document(document)
{
  const std::int16_t planes = std::int16_t(document.colorPlanes + (document.transparency ? 1 : 0));
  m_kept.inLoPlane = m_kept.outLoPlane = 0;
  m_kept.inHiPlane = m_kept.outHiPlane = std::int16_t(planes - 1);
  m_kept.inputRate = m_kept.maskRate = kFixedOne;

  session.setCommandSource([this](HostSession& s) { sendNext(s); });
  session.setHandler(S2M_Return, [this](HostSession& s, const Request& r) { onReturn(s, r); });
  session.setHandler(S2M_AutomationReturn, [this](HostSession& s, const Request& r) { onAutomationReturn(s, r); });
  session.setHandler(S2M_TestAbort, [this](HostSession& s, const Request& r) { onTestAbort(s, r); });
  session.setHandler(S2M_Progress, [this](HostSession& s, const Request& r) { onProgress(s, r); });
  session.setHandler(S2M_ColorServices, [this](HostSession& s, const Request& r) { onColorServices(s, r); });
}

void FilterHost::queue(Command c)
{
  m_queue.push_back(Queued{c, commandCode(c), {}});
}

void FilterHost::queueRaw(std::int32_t code, Bytes payload)
{
  m_queue.push_back(Queued{Command::Raw, code, std::move(payload)});
}

void FilterHost::queueSession()
{
  for (Command c : {Command::Parameters, Command::Prepare, Command::Start, Command::Continue, Command::Finish})
    queue(c);
}

void HostDocument::embedIccProfile(HostHandles& handles, Bytes profile)
{
  iccProfileSize = std::int32_t(profile.size());
  iccProfileHandle = handles.newHandle(std::move(profile));
}

FilterRecordFields FilterHost::recordFor(Command c) const
{
  const HostDocument& d = m_document;
  FilterRecordFields f = m_kept;
  f.result = 0;
  f.imageWidth = d.width;
  f.imageHeight = d.height;
  f.planes = std::int16_t(d.colorPlanes + (d.transparency ? 1 : 0));
  f.filterRect = HostRect{0, 0, d.height, d.width};
  f.background = d.background;
  f.foreground = d.foreground;
  // A run of the filter starts without image data; Continue and Finish carry
  // what the filter asked for last.
  if (c != Command::Continue && c != Command::Finish) {
    f.inRect = f.outRect = f.maskRect = HostRect{};
  }
  for (std::size_t i = 0; i < 3; ++i) {
    f.backColor[i] = static_cast<unsigned char>(d.background[i] >> 8);
    f.foreColor[i] = static_cast<unsigned char>(d.foreground[i] >> 8);
  }
  f.hostSig = kHostSignature;
  f.imageMode = d.imageMode;
  f.imageHRes = f.imageVRes = 72 * kFixedOne;
  f.floatCoordH = f.floatCoordV = 0;
  f.wholeWidth = d.width;
  f.wholeHeight = d.height;
  f.monitor = {0x23333, 0xa3d7, 0x547b, 0x4ccd, 0x9999, 0x2666, 0x0f5c, 0x5042, 0x5461, 0};
  // inLayerPlanes, inTransparencyMask, ... as the document has them
  const std::int16_t t = d.transparency ? 1 : 0;
  const std::int16_t m = d.layerMask ? 1 : 0;
  const std::array<std::int16_t, 15> layers = {d.colorPlanes, t, m, 0, 0, d.colorPlanes, t, m, 0, 0,
                                               d.colorPlanes, t, m, 0, 0};
  for (std::size_t i = 0; i < layers.size(); ++i)
    f.layerPlanes[i] = layers[i];
  f.plugInRef = plugInRef;
  f.depth = d.depth;
  f.iccProfileData = d.iccProfileHandle;
  f.iccProfileSize = d.iccProfileSize;
  f.canUseICCProfiles = d.iccProfileHandle != 0;
  return f;
}

ColorServicesFields FilterHost::defaultColorServices(const ColorServicesFields& q) const
{
  ColorServicesFields a = q;
  a.result = 0;
  switch (q.selector) {
  case 0:
    a.components = pickedColour;
    break;
  case 1:
    if (q.resultSpace != q.sourceSpace)
      a.result = kParamErr;
    break;
  case 2:
    if (q.pointH < 0 || q.pointV < 0 || q.pointH >= m_document.width || q.pointV >= m_document.height)
      a.result = kParamErr;
    else
      a.components = {0, 0, 0, 0};
    break;
  case 3:
    if (q.specialColorID == 0 || q.specialColorID == 1) {
      const auto& c = q.specialColorID == 0 ? m_document.foreground : m_document.background;
      a.components = {std::int16_t(c[0] >> 8), std::int16_t(c[1] >> 8), std::int16_t(c[2] >> 8), 0};
    } else {
      a.result = kParamErr;
    }
    break;
  default:
    a.result = kParamErr;
    break;
  }
  return a;
}

void FilterHost::say(const std::string& line) const
{
  if (report)
    report(line);
}

void FilterHost::sendNext(HostSession& s)
{
  const Queued q = m_next < m_queue.size() ? m_queue[m_next++] : Queued{Command::Stop, M2S_Stop, {}};
  CommandRun run;
  run.command = q.command;
  run.code = q.code;
  switch (q.command) {
  case Command::About:
    run.sent = aboutMessage(m_kept.data, 0, plugInRef);
    break;
  case Command::Parameters:
  case Command::Prepare:
  case Command::Start:
  case Command::Continue:
  case Command::Finish: {
    FilterRecordFields f = recordFor(q.command);
    if (adjustRecord)
      adjustRecord(q.command, f);
    run.sent = f.bytes();
    break;
  }
  case Command::Automation:
    run.sent = automation.bytes();
    break;
  case Command::Raw:
    run.sent = q.payload;
    break;
  case Command::AlienCall:
  case Command::Stop:
    break;
  }
  // Stop and the alien call get no reply: the worker ends.
  m_pending = q.command != Command::Stop && q.command != Command::AlienCall && q.command != Command::Raw;
  m_runs.push_back(run);
  s.reply(run.code, run.sent.data(), std::uint32_t(run.sent.size()));
}

bool FilterHost::inFilterSelector(const Request& r)
{
  if (m_pending && isFilterSelector(m_runs.back().command))
    return true;
  m_session.fail("unexpected request " + codeName(r.code) + " outside a filter selector");
  return false;
}

void FilterHost::keep(const ReturnFields& r, bool descriptorsOffered)
{
  FilterRecordFields& k = m_kept;
  k.data = r.data;
  k.parameters = r.parameters;
  k.inRect = r.inRect;
  k.inLoPlane = r.inLoPlane;
  k.inHiPlane = r.inHiPlane;
  k.outRect = r.outRect;
  k.outLoPlane = r.outLoPlane;
  k.outHiPlane = r.outHiPlane;
  k.autoMask = r.autoMask;
  k.maskRect = r.maskRect;
  k.wantLayout = r.wantLayout;
  k.dummyPlaneValue = r.dummyPlaneValue;
  k.wantsAbsolute = r.wantsAbsolute;
  k.inputPadding = r.inputPadding;
  k.outputPadding = r.outputPadding;
  k.maskPadding = r.maskPadding;
  k.inputRate = r.inputRate;
  k.maskRate = r.maskRate;
  for (std::size_t i = 0; i < 4; ++i)
    k.layerPlanes[15 + i] = r.dummyPlanes[i];
  if (descriptorsOffered)
    k.descriptor = r.descriptor;
}

void FilterHost::onReturn(HostSession& s, const Request& r)
{
  if (!m_pending || m_runs.back().command == Command::Automation) {
    s.fail("unexpected request S2M_Return: no selector waits for one");
    return;
  }
  CommandRun& run = m_runs.back();
  std::string error;
  if (run.command == Command::About) {
    if (!parseAboutReturn(r.payload, r.size, run.ret.data, run.ret.result, error)) {
      s.fail("malformed " + error);
      return;
    }
    m_kept.data = run.ret.data;
  } else {
    const bool offered = run.sent[32] != 0;
    if (!ReturnFields::parse(r.payload, r.size, offered, run.ret, error)) {
      s.fail("malformed " + error);
      return;
    }
    keep(run.ret, offered);
  }
  run.answered = true;
  run.reply.assign(r.payload, r.payload + r.size);
  m_pending = false;
  std::string line = std::string(commandName(run.command)) + ": result " + std::to_string(run.ret.result);
  if (!run.ret.errorString.empty())
    line += " (\"" + run.ret.errorString + "\")";
  say(line);
  sendNext(s);
}

void FilterHost::onAutomationReturn(HostSession& s, const Request& r)
{
  if (!m_pending || m_runs.back().command != Command::Automation) {
    s.fail("unexpected request S2M_AutomationReturn: no automation call waits for one");
    return;
  }
  CommandRun& run = m_runs.back();
  std::string error;
  if (!AutomationReturnFields::parse(r.payload, r.size, run.automation, error)) {
    s.fail("malformed " + error);
    return;
  }
  run.answered = true;
  run.reply.assign(r.payload, r.payload + r.size);
  m_pending = false;
  say("Automation: result " + std::to_string(run.automation.result));
  sendNext(s);
}

void FilterHost::onTestAbort(HostSession& s, const Request& r)
{
  if (!inFilterSelector(r))
    return;
  if (r.size != 0) {
    s.fail(format("malformed S2M_TestAbort of %lld bytes, expected none", r.size));
    return;
  }
  const bool abort = testAbort ? testAbort(m_testAborts) : false;
  ++m_testAborts;
  const Bytes reply = booleanReply(abort);
  s.reply(M2S_Boolean, reply.data(), std::uint32_t(reply.size()));
}

void FilterHost::onProgress(HostSession& s, const Request& r)
{
  if (!inFilterSelector(r))
    return;
  std::int32_t done = 0, total = 0;
  std::string error;
  if (!parseProgress(r.payload, r.size, done, total, error)) {
    s.fail("malformed " + error);
    return;
  }
  m_progress.emplace_back(done, total);
  s.reply(M2S_Void);
}

void FilterHost::onColorServices(HostSession& s, const Request& r)
{
  if (!inFilterSelector(r))
    return;
  ColorServicesFields request;
  std::string error;
  if (!ColorServicesFields::parseRequest(r.payload, r.size, request, error)) {
    s.fail("malformed " + error);
    return;
  }
  m_colorRequests.push_back(request);
  const ColorServicesFields answer = colorServices ? colorServices(request) : defaultColorServices(request);
  const Bytes reply = answer.replyBytes();
  s.reply(M2S_ColorServicesReply, reply.data(), std::uint32_t(reply.size()));
}

} // namespace Orbel::HostSim
