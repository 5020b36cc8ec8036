#include "RPC/GlueEntryPoint2.h"

#include "RPC/GlueAPI.h"
#include "RPC/GlueMachine.h"
#include "RPC/GlueMain.h"
#include "RPC/GlueDescriptors.h"
#include "RPC/GlueSuites.h"
#include "RPC/RectHolder.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Orbel::Glue {

namespace {

// A master that selects this entry has no filter to run: end at the first
// selector.
void standByEntry(std::int16_t, FilterRecord*, std::intptr_t*, std::int16_t*)
{
  rpc_log("Error at this point: %s, %d\n", "RPC/GlueEntryPoint2", 16);
  std::_Exit(EXIT_FAILURE);
}

constexpr std::int32_t kEntryPointCount = 2;
FilterEntryPoint g_entryPoints[kEntryPointCount] = {nullptr, &standByEntry};
std::int32_t g_activeEntryPoint = -1;

// The filter has no scripting of its own: it accepts every automation call.
std::int32_t automationEntry(const char*, const char*, void*)
{
  return 0;
}

std::unique_ptr<GlueMachine> g_machine;
// The shared file the active state maps; set only while the machine starts.
const char* g_sharedFilePath = nullptr;

void callEntryPoint(std::int16_t selector, FilterRecord* record, std::intptr_t* data, std::int16_t* result)
{
  const FilterEntryPoint entry = active_entrypoint();
  if (!entry)
    throw std::runtime_error("No filter entry point");
  entry(selector, record, data, result);
}

// Record layouts of About and automation.
struct AboutMsg : SimpleMsg<40>
{
  static constexpr std::size_t OffData = 8;
  static constexpr std::size_t OffResult = 16;
  static constexpr std::size_t OffPlugInRef = 24;
};

struct AboutReturnMsg : SimpleMsg<24>
{
  static constexpr std::size_t OffData = 8;
  static constexpr std::size_t OffResult = 16;
};

struct AutomationMsg : SimpleMsg<176>
{
  static constexpr std::size_t OffCaller = 8;   // 64 bytes
  static constexpr std::size_t OffSelector = 72; // 64 bytes
  static constexpr std::size_t TextSize = 64;
  static constexpr std::size_t OffSelf = 136;
  static constexpr std::size_t OffGlobals = 144;
  static constexpr std::size_t OffPlayInfo = 152;
  static constexpr std::size_t OffRecordInfo = 156;
  static constexpr std::size_t OffDescriptor = 160;
  static constexpr std::size_t OffHaveParameters = 168;
};

struct AutomationReturnMsg : SimpleMsg<48>
{
  static constexpr std::size_t OffDescriptor = 8;
  static constexpr std::size_t OffHaveParameters = 16;
  static constexpr std::size_t OffRecordInfo = 20;
  static constexpr std::size_t OffResult = 40;
};

} // namespace

// --- entry-point table ---

void setFilterEntryPoint(FilterEntryPoint entry)
{
  g_entryPoints[0] = entry;
}

bool selectEntryPoint(std::int32_t index)
{
  // The index comes from the master: never call outside the table.
  if (index < 0 || index >= kEntryPointCount) {
    rpc_log("no entry point # %d\n", index);
    return false;
  }
  g_activeEntryPoint = index;
  return true;
}

FilterEntryPoint active_entrypoint()
{
  return g_activeEntryPoint >= 0 ? g_entryPoints[g_activeEntryPoint] : nullptr;
}

// --- the machine ---

void GlueMachine::unconsumed_event(const sc::event_base&)
{
  throw std::runtime_error("Unconsumed event");
}

State_Active::State_Active()
{
  rpc_log("Slave: State_Active - 1\n");
  initBroker(g_sharedFilePath);
  if (!connectToMaster())
    throw std::runtime_error("Error connecting to master");
  rpc_log("Slave: State_Active - 2\n");
}

void State_Active::exit()
{
  rpc_log("Slave: ~State_Active - 1\n");
  disconnectFromMaster();
  rpc_log("Slave: ~State_Active - 2\n");
  doneBroker();
  rpcStateHook();
}

GlueMachine* glueMachine()
{
  return g_machine.get();
}

void logGlueEvent(const char* name)
{
  rpc_log("Slave: %s\n", name);
}

void processGlueEvent(const sc::event_base& event)
{
  if (!g_machine)
    throw std::runtime_error("Unconsumed event");
  g_machine->process_event(event);
}

void initMachine(const char* sharedFilePath)
{
  struct PathScope
  {
    explicit PathScope(const char* p) { g_sharedFilePath = p; }
    ~PathScope() { g_sharedFilePath = nullptr; }
  } scope(sharedFilePath);
  g_machine = std::make_unique<GlueMachine>();
  // A failing entry action leaves the machine without states; the exception
  // goes on to the worker loop.
  g_machine->initiate();
}

void stopMachine()
{
  if (!g_machine)
    return;
  g_machine->terminate();
  g_machine.reset();
}

bool isMachineTerminated()
{
  return !g_machine || g_machine->terminated();
}

// --- handlers ---

void glueAbout()
{
  AboutRecord record;
  glueAboutRecord(&record);
  AboutMsg msg;
  load_message(msg);
  record.plugInRef = msg.get<void*>(AboutMsg::OffPlugInRef);
  std::intptr_t data = msg.get<std::intptr_t>(AboutMsg::OffData);
  std::int16_t result = msg.get<std::int16_t>(AboutMsg::OffResult);

  callEntryPoint(filterSelectorAbout, reinterpret_cast<FilterRecord*>(&record), &data, &result);

  AboutReturnMsg reply;
  reply.set<std::intptr_t>(AboutReturnMsg::OffData, data);
  reply.set<std::int16_t>(AboutReturnMsg::OffResult, result);
  send_msg(S2M_Return, reply);
}

void glueProcessSelector(std::int16_t selector)
{
  rpc_log("glueProcessSelector( %d )\n", selector);
  FilterRecordMsg msg;
  load_message(msg);
  initFilterRecord(msg);

  bool served = true;
  if (selector == filterSelectorContinue) {
    rpc_log("... sync (load) data\n");
    // A rectangle that cannot be served leaves the record's data pointers
    // null; the filter sees that, as it would with a host out of memory.
    served = fixPointers();
  }

  rpc_log("calling active_entrypoint ...\n");
  callEntryPoint(selector, filterRecord, &filterData(), &filterResult());
  rpc_log("... return from active_entrypoint\n");
  // The filter ran without the rectangles it asked for: however it
  // answers, its Continue did not succeed.
  if (!served && filterResult() == 0)
    filterResult() = paramErr;

  if (selector == filterSelectorStart || selector == filterSelectorContinue) {
    rpc_log("... sync (save) data\n");
    if (!saveOutRectData(true)) {
      rpc_error("syncRectSave failed");
      // The host lacks the last output tile: the selector did not succeed.
      if (filterResult() == 0)
        filterResult() = paramErr;
    }
    if (selector == filterSelectorStart) {
      if (glueParametersWritten())
        write_parameters_to_host();
      glueReleaseParameters();
    }
  }

  ReturnMsg reply;
  glueFilterRecordChanges(reply);
  reply.set<std::intptr_t>(ReturnMsg::OffData, filterData());
  reply.set<std::int16_t>(ReturnMsg::OffResult, filterResult());
  rpc_log("glueProcessSelector(%d), reply.result = %d reply.data = %d\n", selector, filterResult(),
          int(filterData()));
  send_msg(S2M_Return, reply);
}

void glueProcessAutomation()
{
  using A = AutomationMsg;
  rpc_log("glueProcessAutmation\n");
  AutomationMsg msg;
  load_message(msg);
  if (message_code() != M2S_Automation)
    rpc_error("***glueProcessAutomation: wrong message(%d)***\n", message_code());

  // The texts are passed by address: keep a terminating zero behind each
  // so that a full 64-character field is still a string.
  char caller[A::TextSize + 1] = {};
  char selectorText[A::TextSize + 1] = {};
  std::memcpy(caller, msg.bytes() + A::OffCaller, A::TextSize);
  std::memcpy(selectorText, msg.bytes() + A::OffSelector, A::TextSize);

  const bool haveParameters = msg.get<std::uint8_t>(A::OffHaveParameters) != 0;
  PIActionParameters parameters{msg.get<std::int32_t>(A::OffPlayInfo), msg.get<std::int32_t>(A::OffRecordInfo),
                                msg.get<PIHandle>(A::OffDescriptor)};
  AutomationMessage block{};
  block.check = AutomationMessageCheck;
  block.self = msg.get<void*>(A::OffSelf);
  block.globals = msg.get<void*>(A::OffGlobals);
  block.basic = glueSPBasicSuite();
  block.actionParameters = haveParameters ? &parameters : nullptr;

  rpc_log("glueProcessAutomation:\n\t self:    %p (0x%lX)\n\t gloabls: %p (0x%lX)\n", block.self,
          static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(block.self)), block.globals,
          static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(block.globals)));

  const std::int32_t result = automationEntry(caller, selectorText, &block);

  AutomationReturnMsg reply;
  if (haveParameters) {
    reply.set<PIHandle>(AutomationReturnMsg::OffDescriptor, parameters.descriptor);
    reply.set<std::int32_t>(AutomationReturnMsg::OffHaveParameters, 1);
    reply.set<std::int32_t>(AutomationReturnMsg::OffRecordInfo, parameters.recordInfo);
  }
  reply.set<std::int32_t>(AutomationReturnMsg::OffResult, result);
  send_msg(S2M_AutomationReturn, reply);
}

} // namespace Orbel::Glue
