#pragma once
// The master side of the worker's RPC protocol: what the image editor's
// plug-in module does. It creates the shared file and the two semaphores,
// starts halvane-worker with its three arguments, answers the worker's
// requests through a table of handlers keyed by request code, moves data
// streams and confirms the worker's end with waitpid. It is as strict as a
// real peer: a malformed request is reported as an error and the session
// ends through the host's fatal-error flag instead of going on.

#include "RPC/RpcMessages.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orbel::HostSim {

// The pad as the master sees it. The layout is the wire format: fixed byte
// offsets in the master's byte order, the payload unaligned at 41.
class MasterPad
{
public:
  static constexpr std::size_t HeaderSize = 41;
  static constexpr std::uint32_t MaxDataSize = 0x400000;
  static constexpr std::uint32_t MaxDataStreamSize = 0x40000000;

  explicit MasterPad(unsigned char* base = nullptr) : m_base(base) {}
  unsigned char* base() const { return m_base; }
  unsigned char* payload() const { return m_base + HeaderSize; }

  std::int32_t code() const { return load(24); }
  std::uint32_t dataSize() const { return std::uint32_t(load(28)); }
  std::uint32_t blockNumber() const { return std::uint32_t(load(32)); }
  std::uint32_t maxDataSize() const { return std::uint32_t(load(4)); }
  std::int32_t flagMaster() const { return load(16); }
  std::int32_t flagSlave() const { return load(20); }

  void setCode(std::int32_t v) const { exchange(24, v); }
  void setDataSize(std::uint32_t v) const { exchange(28, std::int32_t(v)); }
  void setBlockNumber(std::uint32_t v) const { exchange(32, std::int32_t(v)); }
  void setHostFatalError(bool on) const { exchange(36, on ? 1 : 0); }
  // The data size becomes `value` only while it still holds `expected`, so
  // that a size the other side has written since is left alone (tests of a
  // master that changes a block under the worker).
  bool replaceDataSize(std::uint32_t expected, std::uint32_t value) const;
  void incrementFlagSlave() const;
  bool tryTakeFlagMaster() const;

  // Header of a new pad.
  void writeHeader(std::int32_t version, std::uint32_t maxDataSize, std::int32_t hostPid, bool swappedMarker,
                   bool brokenSystem) const;

private:
  std::int32_t load(std::size_t offset) const;
  void exchange(std::size_t offset, std::int32_t value) const;

  unsigned char* m_base;
};

struct SessionOptions
{
  std::string workerPath;                   // the executable to start
  std::vector<std::string> extraArguments;  // after the three the worker expects
  std::string directory;                    // folder of the shared file; empty: a private temporary one
  std::string rpcLogPath;                   // empty: "rpc.log" in the session folder
  std::string appLogPath;                   // empty: "app.log" in the session folder
  std::string stderrPath;                   // the worker's standard error; empty: inherited
  std::vector<std::string> environment;     // "NAME=value" set for the worker, "-NAME" removed

  bool brokenSystem = false;                // spin flags in the pad instead of named semaphores
  bool swappedByteOrderMarker = false;      // marker written in the other byte order
  std::uint32_t maxDataSize = MasterPad::MaxDataSize;
  std::int32_t version = 5;
  long long fileSize = -1;                  // -1: header + max data size
  pid_t hostPid = 0;                        // pid the pad names as the host; 0: this process
  int waitLimitMs = 0;                      // longest wait for the worker; 0: as long as it lives
  bool keepTranscript = true;

  // Every transcript line and error as it happens (the executable prints them).
  std::function<void(const std::string&)> log;
};

// One request of the worker, read from the pad. The payload points into the
// pad and is valid until the session answers.
struct Request
{
  std::int32_t code = 0;
  std::uint32_t size = 0;
  std::uint32_t blockNumber = 0;
  const unsigned char* payload = nullptr;
};

// One message as it crossed the pad, for the transcript.
struct Message
{
  bool fromWorker = false;
  std::int32_t code = 0;
  std::uint32_t size = 0;
  std::uint32_t blockNumber = 0; // data-stream blocks only
};

struct WorkerExit
{
  bool reaped = false;
  bool exited = false; // normal exit with a status, not a signal
  int status = 0;      // exit status (0..255) or signal number
  bool killed = false; // we had to kill it
};

class HostSession
{
public:
  using Handler = std::function<void(HostSession&, const Request&)>;

  explicit HostSession(SessionOptions options);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // Creates the shared file with its header and, unless broken_system is
  // set, the semaphores.
  bool create();
  // Starts the worker: shared file, RPC log, application log (and any extra
  // arguments). Without it the slave may run in this process (benchmarks).
  bool spawnWorker();
  // Writes the Init record and signals the slave. The code is M2S_Init but
  // for tests of a broken handshake.
  void sendInit(std::int32_t entryPoint = 0, std::int32_t code = M2S_Init);

  // Serves requests until the worker has ended (reaped) or, without a worker
  // process, until the slave disconnects. False when anything went wrong on
  // the way (errors() says what).
  bool run();

  // The answers to S2M_Inited and to every Return, in order; M2S_Stop when
  // none is left.
  void queueCommand(std::int32_t code, std::vector<unsigned char> payload = {});
  void answerWithNextCommand();
  // Replaces the queue: answerWithNextCommand asks the source, which
  // answers through reply().
  void setCommandSource(std::function<void(HostSession&)> source);

  void setHandler(std::int32_t code, Handler handler);

  // --- answering ---
  void reply(std::int32_t code, const void* payload = nullptr, std::uint32_t size = 0);
  // Sends data as the answer to the current request, in blocks that fit the
  // pad; every block but the last waits for the worker's S2M_ClearToSend.
  bool sendStream(const void* data, std::uint32_t size);
  // The same for a stream of one block (size at most blockLimit()), its
  // bytes written by `fill` straight into the pad.
  bool sendStreamInPlace(std::uint32_t size, const std::function<void(unsigned char*)>& fill);
  // Receives a stream whose first block is the current request. The last
  // block is left unanswered: the caller replies as its exchange requires.
  bool receiveStream(const Request& first, std::vector<unsigned char>& out, std::uint32_t size);
  // Leaves the current request unanswered; the next signal of the worker is
  // its goodbye.
  void holdReply();
  // Waits for the worker's next request inside an exchange (after a reply
  // that asks it to go on), strictly checked; false when the session failed.
  bool nextRequest(Request& r);

  // --- raw access, for tests of broken peers ---
  MasterPad pad() const { return m_pad; }
  void writeMessage(std::int32_t code, const void* payload, std::uint32_t size);
  void writeBlock(std::uint32_t number, const void* data, std::uint32_t size, std::int32_t code = M2S_DataStream);
  // Signals the slave; the current request counts as answered.
  void postSlave();
  void setHostFatalError();
  // Answers the current request with something a correct worker must refuse;
  // afterwards any signal of the worker counts as its goodbye.
  void replyRaw(std::int32_t code, const void* payload = nullptr, std::uint32_t size = 0);

  // A protocol error: reported, the host's fatal-error flag is set and the
  // session ends.
  void fail(const std::string& text);

  // Waits for the worker's end (waitpid); kills it after timeoutMs.
  WorkerExit waitForExit(int timeoutMs);

  pid_t workerPid() const { return m_workerPid; }
  const WorkerExit& workerExit() const { return m_exit; }
  // "exited with status N" or "ended by signal N" of a reaped worker.
  std::string exitText() const;
  // Signals the worker gave after its last request: its disconnects.
  int disconnectPosts() const { return m_disconnectPosts; }
  bool handshakeDone() const { return m_handshakeDone; }
  const std::vector<std::string>& errors() const { return m_errors; }
  const std::vector<Message>& transcript() const { return m_transcript; }
  const std::string& sharedFilePath() const { return m_sharedFile; }
  const std::string& rpcLogPath() const { return m_rpcLog; }
  const std::string& appLogPath() const { return m_appLog; }
  std::uint32_t blockLimit() const;

  // What a session leaves outside the process: the shared file, the session
  // folder it made (empty when the caller gave one) and the semaphore names.
  // Known once create() has succeeded; removeTraces() takes them away for a
  // host that ends on a signal, without unwinding to cleanUp().
  struct Traces
  {
    std::string sharedFile;
    std::string ownFolder;
    std::vector<std::string> semaphores;
  };
  Traces traces() const;
  static void removeTraces(const Traces& traces);

private:
  enum class Wake { Signal, WorkerEnded, TimedOut };

  Wake waitForWorker();
  bool takeMasterSignal(int milliseconds);
  bool reapIfExited();
  Request currentRequest() const;
  void countRemainingPosts();
  void onInited(const Request& r);
  void note(bool fromWorker, std::int32_t code, std::uint32_t size, std::uint32_t block = 0);
  void say(const std::string& line);
  void unlinkSemaphoreNames();
  void cleanUp();

  struct Semaphores;

  SessionOptions m_options;
  std::string m_directory;
  bool m_ownDirectory = false;
  std::string m_sharedFile;
  std::string m_rpcLog;
  std::string m_appLog;
  std::string m_semMaster;
  std::string m_semSlave;
  int m_fd = -1;
  unsigned char* m_map = nullptr;
  std::size_t m_mapLength = 0;
  MasterPad m_pad;
  std::unique_ptr<Semaphores> m_sems;

  pid_t m_workerPid = 0;
  WorkerExit m_exit;
  std::int32_t m_lastWrittenCode = 0;
  bool m_owesReply = false;
  bool m_ending = false;
  bool m_handshakeDone = false;
  int m_disconnectPosts = 0;
  std::map<std::int32_t, Handler> m_handlers;
  std::function<void(HostSession&)> m_commandSource;
  std::vector<std::pair<std::int32_t, std::vector<unsigned char>>> m_commands;
  std::size_t m_nextCommand = 0;
  std::vector<std::string> m_errors;
  std::vector<Message> m_transcript;
};

// Name of a message code for transcripts ("S2M_Inited"), or its number.
std::string codeName(std::int32_t code);

} // namespace Orbel::HostSim
