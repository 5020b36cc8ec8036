#pragma once
// The host's side of running a filter: the document it runs on, the
// commands it sends (About, the five filter selectors, automation, alien
// call, Stop) with their records, and its answers to the filter's calls
// during a selector (abort test, progress, colour services). Like a host it
// keeps what the filter returned (data word, parameters, rectangles, planes)
// and hands it back with the next selector.

#include "host/HostRecords.h"
#include "host/HostSession.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Orbel::HostSim {

class HostHandles;

struct HostDocument
{
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int16_t imageMode = 3;   // the host's mode number: 1 Gray, 3 RGB, 10 Gray 16-bit, 11 RGB 16-bit...
  std::int16_t colorPlanes = 3;
  std::int32_t depth = 8;       // bits per sample
  bool transparency = false;    // a transparency plane after the colour planes
  bool layerMask = false;       // a layer mask plane after those
  std::array<std::uint16_t, 3> foreground{0, 0, 0};
  std::array<std::uint16_t, 3> background{65535, 65535, 65535};
  // The embedded colour profile: a host handle with its bytes (0 for none)
  // and their count, carried by every filter selector's record.
  std::uint64_t iccProfileHandle = 0;
  std::int32_t iccProfileSize = 0;

  // Embeds the profile's bytes in a new handle of the host's.
  void embedIccProfile(HostHandles& handles, Bytes profile);
};

enum class Command { About, Parameters, Prepare, Start, Continue, Finish, Automation, AlienCall, Stop, Raw };

const char* commandName(Command c);

// One command and what came back for it.
struct CommandRun
{
  Command command = Command::Stop;
  std::int32_t code = 0;
  Bytes sent;
  bool answered = false;                // its Return (or automation reply) arrived
  Bytes reply;                          // the raw reply payload
  ReturnFields ret;                     // filter selectors; About fills data and result only
  AutomationReturnFields automation;    // Automation
};

class FilterHost
{
public:
  FilterHost(HostSession& session, HostDocument document);

  // The commands answered, in order, to S2M_Inited and to each Return; Stop
  // once none is left.
  void queue(Command c);
  void queueRaw(std::int32_t code, Bytes payload = {});
  // Parameters, Prepare, Start, Continue, Finish.
  void queueSession();

  // The record the next command of that kind carries, before adjustRecord.
  FilterRecordFields recordFor(Command c) const;

  // Called with each filter selector's record just before it is sent.
  std::function<void(Command, FilterRecordFields&)> adjustRecord;
  // What an Automation command carries.
  AutomationFields automation;
  // The About command's plug-in reference.
  std::uint64_t plugInRef = 0x5050;
  // The answer to each abort test (the number of the test, from 0); never by
  // default.
  std::function<bool(int)> testAbort;
  // The answer to each colour-services request; defaultColorServices unless
  // set.
  std::function<ColorServicesFields(const ColorServicesFields&)> colorServices;
  // The colour the user "picks" when the filter asks to choose one.
  std::array<std::int16_t, 4> pickedColour{0, 0, 0, 0};
  // Each selector's result as it comes back.
  std::function<void(const std::string&)> report;

  // The simulator's own colour services: choosing gives pickedColour,
  // converting within one colour space gives the colour back (other spaces
  // are refused with -50: no colours are converted), sampling a point in the
  // image gives black (-50 outside), special colours 0 and 1 are the
  // foreground and background colours in 8 bits (-50 for any other).
  ColorServicesFields defaultColorServices(const ColorServicesFields& request) const;

  const HostDocument& document() const { return m_document; }
  const std::vector<CommandRun>& runs() const { return m_runs; }
  const std::vector<std::pair<std::int32_t, std::int32_t>>& progress() const { return m_progress; }
  const std::vector<ColorServicesFields>& colorRequests() const { return m_colorRequests; }
  int testAborts() const { return m_testAborts; }

private:
  struct Queued
  {
    Command command;
    std::int32_t code;
    Bytes payload;
  };

  void sendNext(HostSession& s);
  bool inFilterSelector(const Request& r);
  void onReturn(HostSession& s, const Request& r);
  void onAutomationReturn(HostSession& s, const Request& r);
  void onTestAbort(HostSession& s, const Request& r);
  void onProgress(HostSession& s, const Request& r);
  void onColorServices(HostSession& s, const Request& r);
  void keep(const ReturnFields& r, bool descriptorsOffered);
  void say(const std::string& line) const;

  HostSession& m_session;
  HostDocument m_document;
  std::vector<Queued> m_queue;
  std::size_t m_next = 0;
  // What the host keeps of the filter between selectors.
  FilterRecordFields m_kept;
  std::vector<CommandRun> m_runs;
  bool m_pending = false; // the last run waits for its reply
  std::vector<std::pair<std::int32_t, std::int32_t>> m_progress;
  std::vector<ColorServicesFields> m_colorRequests;
  int m_testAborts = 0;
};

} // namespace Orbel::HostSim
