#include "RPC/GlueMain.h"

#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueMachine.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "platform/CocoaGlue.h"
#include "platform/SystemInfo.h"
#include "worker/LanguageSupport.h"
#include "worker/Logger.h"

#include <QString>

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

pid_t host_id = 0;

bool host_is_alive(pid_t pid)
{
  return Orbel::Platform::processExists(pid);
}

bool is_host_running()
{
  return host_is_alive(host_id);
}

void show_rpc_error(const char* utf8Text)
{
  rpc_log("__Show string to user__\n");
  Orbel::showRpcErrorAlert(utf8Text);
}

int GlueMain(int argc, char** argv)
{
  // Before anything is written: the log, settings and presets all report
  // a write past the file-size limit as a failed write.
  Orbel::Platform::ignoreFileSizeSignal();
  Orbel::installCocoaApplication();
  Orbel::installAlertTranslator();

  if (argc < 4 || !argv) {
    Orbel::showInstallMessage(argc, argv);
    return ExitInstallMessage;
  }
  const char* sharedFile = argv[1];
  rpcLogPaths(argv[2], argv[3]);
  Orbel::Logger::setLogFilePath(QString::fromUtf8(argv[3]));
  Orbel::Logger::init();

  rpc_log("System info:\n\t%s\n", Orbel::Platform::systemSummary().c_str());
  rpc_log("[GlueMain] Start\n");

  const int result = work_as_slave(sharedFile);

  rpc_log("[GlueMain] Finish\n");
  return result;
}

int work_as_slave(const char* path)
{
  using namespace Orbel::Glue;
  rpc_log("work_as_slave, parent pid = %d\n", int(host_id));
  try {
    initMachine(path);
    for (;;) {
      if (isMachineTerminated() || !host_is_alive(host_id))
        break;
      const int code = message_code();
      rpc_log("message_code() = %d\n", code);
      switch (code) {
      case M2S_Stop:
        stopMachine();
        break;
      case M2S_About:
        post_glue_event(Ev_About());
        glueAbout();
        post_glue_event(Ev_Return());
        break;
      case M2S_Parameters:
        post_glue_event(Ev_Parameters());
        glueProcessSelector(filterSelectorParameters);
        post_glue_event(Ev_Return());
        break;
      case M2S_Prepare:
        post_glue_event(Ev_Prepare());
        glueProcessSelector(filterSelectorPrepare);
        post_glue_event(Ev_Return());
        break;
      case M2S_Start:
        post_glue_event(Ev_Start());
        glueProcessSelector(filterSelectorStart);
        post_glue_event(Ev_Return());
        break;
      case M2S_Continue:
        post_glue_event(Ev_Continue());
        glueProcessSelector(filterSelectorContinue);
        post_glue_event(Ev_Return());
        break;
      case M2S_Finish:
        post_glue_event(Ev_Finish());
        glueProcessSelector(filterSelectorFinish);
        post_glue_event(Ev_Return());
        break;
      case M2S_Automation:
        // Automation runs in the Start state.
        post_glue_event(Ev_Start());
        glueProcessAutomation();
        post_glue_event(Ev_Return());
        break;
      case M2S_AlienCall:
        post_glue_event(Ev_AlienCall());
        post_glue_event(Ev_Return());
        break;
      default: {
        char text[64];
        std::snprintf(text, sizeof text, "Unexpected message id = %d", code);
        throw std::runtime_error(text);
      }
      }
    }
  } catch (...) {
    slave_exception_handler();
  }
  if (!host_is_alive(host_id))
    rpc_log("work_as_slave: host is not running (dead?)\n");
  if (Orbel::Glue::isMachineTerminated())
    rpc_log("work_as_slave: machine terminated\n");
  return ExitNormal;
}

namespace {

std::string demangled(const char* name)
{
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(name);
}

} // namespace

void slave_exception_handler()
{
  try {
    throw;
  } catch (const std::exception& e) {
    rpc_error("std::exception %s: %s\n", demangled(typeid(e).name()).c_str(), e.what());
  } catch (const char* s) {
    rpc_error("exception: %s", s);
  } catch (char* s) {
    rpc_error("exception: %s", s);
  } catch (...) {
    rpc_error("Unknown Exception raised");
  }
  rpc_log("[HostEmu] slave_exception_handler\n");
  disconnectFromMaster();
  doneBroker();
  std::exit(ExitException);
}
