// Request round trips in both signal modes and the bandwidth of a 256 MiB
// data stream in both directions, beside a memcpy of the same 256 MiB.
// The slave side runs on the benchmark's thread, the host simulator on its
// own; both map the same shared file as the two processes would.

#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "host/HostSession.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using Orbel::HostSim::HostSession;
using Orbel::HostSim::Request;

namespace {

constexpr std::uint32_t kStreamBytes = 256u << 20;
constexpr std::int32_t kAnnounce = 279; // a request code no exchange uses

std::vector<unsigned char>& streamSource()
{
  static std::vector<unsigned char> data = [] {
    std::vector<unsigned char> v(kStreamBytes);
    for (std::size_t i = 0; i < v.size(); ++i)
      v[i] = static_cast<unsigned char>(i * 131 + (i >> 12));
    return v;
  }();
  return data;
}

// One connected pair: simulator thread and the broker of this process.
class Link
{
public:
  explicit Link(bool spinFlags) : m_received(kStreamBytes, 0) // touched here, not while timed
  {
    char templ[] = "/tmp/halvane-rpc-bench-XXXXXX";
    m_dir = ::mkdtemp(templ) ? templ : "/tmp";
    const std::string log = m_dir + "/rpc.log";
    rpcLogPaths(log.c_str(), (m_dir + "/app.log").c_str());
    Orbel::HostSim::SessionOptions options;
    options.directory = m_dir;
    options.rpcLogPath = log;
    options.brokenSystem = spinFlags;
    options.keepTranscript = false;
    m_session = std::make_unique<HostSession>(options);
    m_session->create();
    m_session->queueCommand(M2S_Void);
    m_session->setHandler(S2M_TestAbort, [](HostSession& s, const Request&) { s.reply(M2S_Void); });
    m_session->setHandler(kAnnounce, [this](HostSession& s, const Request& r) {
      std::uint32_t toSlave = 0;
      std::memcpy(&toSlave, r.payload + 4, 4);
      if (toSlave)
        s.sendStream(streamSource().data(), kStreamBytes);
      else
        s.reply(M2S_Void);
    });
    m_session->setHandler(S2M_DataStream, [this](HostSession& s, const Request& r) {
      if (s.receiveStream(r, m_received, kStreamBytes))
        s.reply(M2S_Void);
    });
    m_session->sendInit(0);
    m_master = std::thread([this] { m_session->run(); });
    initBroker(m_session->sharedFilePath().c_str());
    m_connected = connectToMaster();
  }

  ~Link()
  {
    disconnectFromMaster();
    m_master.join();
    doneBroker();
    m_session.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }

  bool connected() const { return m_connected; }

  void announce(bool toSlave)
  {
    SimpleMsg<8> m;
    m.set<std::uint32_t>(4, toSlave ? 1 : 0);
    send_msg(kAnnounce, m);
  }

private:
  std::string m_dir;
  std::unique_ptr<HostSession> m_session;
  std::thread m_master;
  std::vector<unsigned char> m_received;
  bool m_connected = false;
};

void RoundTrip(benchmark::State& state)
{
  Link link(state.range(0) != 0);
  if (!link.connected()) {
    state.SkipWithError("no connection");
    return;
  }
  for (auto _ : state)
    send_message(S2M_TestAbort, nullptr, 0);
  state.SetLabel(state.range(0) ? "spin flags" : "semaphores");
}
BENCHMARK(RoundTrip)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

void StreamToHost(benchmark::State& state)
{
  Link link(false);
  const std::vector<unsigned char>& data = streamSource();
  for (auto _ : state) {
    link.announce(false);
    send_data_block(data.data(), kStreamBytes);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kStreamBytes);
}
BENCHMARK(StreamToHost)->UseRealTime()->Unit(benchmark::kMillisecond);

void StreamFromHost(benchmark::State& state)
{
  Link link(false);
  std::vector<unsigned char> out(kStreamBytes);
  for (auto _ : state) {
    link.announce(true);
    receive_data_block(out.data(), kStreamBytes);
    benchmark::DoNotOptimize(out.data());
    // The last block goes unacknowledged; end the exchange as a caller would.
    send_message(S2M_TestAbort, nullptr, 0);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kStreamBytes);
}
BENCHMARK(StreamFromHost)->UseRealTime()->Unit(benchmark::kMillisecond);

// The peer: the same bytes copied once, buffer to buffer.
void MemcpyPeer(benchmark::State& state)
{
  const std::vector<unsigned char>& data = streamSource();
  std::vector<unsigned char> out(kStreamBytes, 1);
  for (auto _ : state) {
    std::memcpy(out.data(), data.data(), kStreamBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kStreamBytes);
}
BENCHMARK(MemcpyPeer)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
