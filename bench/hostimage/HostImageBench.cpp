// An 8000 x 6000 16-bit RGB document loaded channel by channel with
// loadPlane and written back with putChannel, the way the window does on
// opening and on Apply: 64 x 64 tiles through advanceState, pad-sized
// bands over the shared file, the host simulator answering from its own
// thread in the host's 0..32768 encoding. Beside it, memcpy of the same
// bytes both ways, and the same exchange's turns bare: a ping-pong of the
// same messages' bytes through the same kind of shared file with the same
// semaphores, in strict turns, with nothing converted.

#include "RPC/GlueAPI.h"
#include "RPC/GlueImage.h"
#include "RPC/RectHolder.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "datastorage/TileWorkers.h"
#include "host/HostImage.h"
#include "host/HostRecords.h"
#include "host/HostSession.h"

#include "../support/MedianTimes.h"

#include <benchmark/benchmark.h>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/interprocess/sync/named_semaphore.hpp>
#include <fcntl.h>
#include <sys/mman.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <filesystem>
#include <pthread.h>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using Orbel::HostSim::HostImage;
using Orbel::HostSim::HostSession;
namespace bip = boost::interprocess;

namespace {

constexpr int kWidth = 8000, kHeight = 6000, kMode = 11, kPlanes = 3;
constexpr std::int64_t kImageBytes = std::int64_t(kWidth) * kHeight * kPlanes * 2;

// The host's document, filled once: samples across the host's 0..32768.
HostImage& document()
{
  static HostImage image = [] {
    HostImage i(kWidth, kHeight, kMode, kPlanes);
    i.fill([](int x, int y, int p) { return (std::uint32_t(x) * 7919u + std::uint32_t(y) * 10477u + p) % 32769u; });
    return i;
  }();
  return image;
}

// The simulator on its own thread, this thread the worker with the filter
// record of a Start selector on the document.
class Exchange
{
public:
  // keepTranscript: the session notes every message that crosses the pad.
  explicit Exchange(bool keepTranscript = false)
  {
    // Where a host keeps its shared file, in memory: on the disk, the
    // writeback of the pad's pages adds a write-protect fault to every
    // page each turn dirties again.
    struct stat shm{};
    const std::string base =
      ::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) && ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string templ = base + "/halvane-hostimage-bench-XXXXXX";
    m_ownDir = ::mkdtemp(templ.data()) != nullptr;
    m_dir = m_ownDir ? templ : base;
    const std::string log = m_dir + "/rpc.log";
    rpcLogPaths(log.c_str(), (m_dir + "/app.log").c_str());
    Orbel::HostSim::SessionOptions options;
    options.directory = m_dir;
    options.rpcLogPath = log;
    options.keepTranscript = keepTranscript;
    m_session = std::make_unique<HostSession>(options);
    m_session->create();
    m_session->queueCommand(M2S_Void);
    document().install(*m_session);
    m_session->sendInit(0);
    m_master = std::thread([this] { m_session->run(); });
    initBroker(m_session->sharedFilePath().c_str());
    m_connected = connectToMaster();

    Orbel::HostSim::FilterRecordFields f;
    f.imageWidth = f.wholeWidth = kWidth;
    f.imageHeight = f.wholeHeight = kHeight;
    f.planes = kPlanes;
    f.filterRect = Orbel::HostSim::HostRect{0, 0, kHeight, kWidth};
    f.inHiPlane = f.outHiPlane = kPlanes - 1;
    f.imageMode = kMode;
    f.depth = 16;
    f.layerPlanes = {kPlanes, 0, 0, 0, 0, kPlanes, 0, 0, 0, 0, kPlanes, 0, 0, 0, 0};
    const Orbel::HostSim::Bytes bytes = f.bytes();
    Orbel::Glue::FilterRecordMsg m;
    m.load(bytes.data(), std::uint32_t(bytes.size()));
    Orbel::Glue::initFilterRecord(m);
  }

  ~Exchange()
  {
    disconnectFromMaster();
    m_master.join();
    doneBroker();
    m_session.reset();
    // Only a folder of its own: never the shared temporary folder itself.
    std::error_code ec;
    if (m_ownDir)
      std::filesystem::remove_all(m_dir, ec);
  }

  bool connected() const { return m_connected; }
  // The messages noted so far (with keepTranscript).
  const std::vector<Orbel::HostSim::Message>& transcript() const { return m_session->transcript(); }
  // CPU seconds the simulator's thread has used so far.
  double hostCpuSeconds() { return threadCpuSeconds(m_master.native_handle()); }

  static double threadCpuSeconds(pthread_t thread)
  {
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &ts) != 0)
      return 0.0;
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
  }

private:
  std::string m_dir;
  bool m_ownDir = false;
  std::unique_ptr<HostSession> m_session;
  std::thread m_master;
  bool m_connected = false;
};

double processCpuSeconds()
{
  timespec ts{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0)
    return 0.0;
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Arg 1 forces the scalar row conversions, the form the 16-bit pair had
// before it had an SSE2 converter; arg 2 converts the bands that come in
// and lays out the ones that go back on the calling thread alone, not on
// the tile workers.
// One exchange as the window makes it: every channel loaded, every channel
// put back, the closing flush. Wall seconds of each direction are added.
bool exchangeChannels(std::vector<Orbel::DataStorage::DataChannel>& channels, double* loadSeconds,
                      double* putSeconds)
{
  using Clock = std::chrono::steady_clock;
  const Orbel::Detail::RectT<int> whole = Orbel::Glue::hostImageRect();
  const int ids[kPlanes] = {2, 3, 4}; // Red, Green, Blue
  channels.resize(kPlanes);
  bool ok = true;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kPlanes; ++i) {
    channels[std::size_t(i)] = Orbel::DataStorage::DataChannel(QSize(1, 1), -2);
    ok &= Orbel::Glue::loadPlane(channels[std::size_t(i)], ids[i], whole);
  }
  const Clock::time_point loaded = Clock::now();
  for (int i = 0; i < kPlanes; ++i)
    ok &= Orbel::Glue::putChannel(channels[std::size_t(i)], ids[i], whole);
  // The flush the selector makes when the filter returns.
  ok &= Orbel::Glue::saveOutRectData(true);
  *loadSeconds += std::chrono::duration<double>(loaded - start).count();
  *putSeconds += std::chrono::duration<double>(Clock::now() - loaded).count();
  return ok;
}

void LoadAndPutBackRgb48(benchmark::State& state)
{
  const bool scalar = state.range(0) == 1;
  const bool oneThread = state.range(0) == 2;
  Orbel::DataStorage::setScalarPathForced(scalar);
  Orbel::DataStorage::setTileWorkers(oneThread ? 1 : 0);
  document();
  Exchange exchange;
  if (!exchange.connected()) {
    state.SkipWithError("no connection");
    Orbel::DataStorage::setScalarPathForced(false);
    Orbel::DataStorage::setTileWorkers(0);
    return;
  }
  std::vector<Orbel::DataStorage::DataChannel> channels;
  bool ok = true;
  // Wall seconds of each direction, summed over the exchanges.
  double loadSeconds = 0, putSeconds = 0;
  const auto exchangeOnce = [&] { ok &= exchangeChannels(channels, &loadSeconds, &putSeconds); };
  // One exchange before timing, so that every row times a later exchange
  // of its process: the first one pays for the process's first touch of
  // the tile and band memory, and would make whichever row runs first look
  // slower. Its time is kept as a counter: a session's only load is such a
  // first one (for the first row of a run also the first touch of the
  // tile memory; later rows find the blocks the earlier ones freed).
  exchangeOnce();
  const double firstMs = (loadSeconds + putSeconds) * 1e3;
  loadSeconds = putSeconds = 0;
  const double workerStart = Exchange::threadCpuSeconds(pthread_self());
  const double hostStart = exchange.hostCpuSeconds();
  const double processStart = processCpuSeconds();
  for (auto _ : state)
    exchangeOnce();
  if (!ok)
    state.SkipWithError("the exchange failed");
  // Where the CPU time of one exchange goes: this thread (the worker's
  // side: requests, row conversions, tile cursors) and the simulator's
  // thread (answering, copying bands over the shared file).
  const double n = double(state.iterations());
  state.counters["worker_cpu_ms"] = (Exchange::threadCpuSeconds(pthread_self()) - workerStart) * 1e3 / n;
  state.counters["host_cpu_ms"] = (exchange.hostCpuSeconds() - hostStart) * 1e3 / n;
  // The two directions' wall times: loading the channels, and putting them
  // back with the closing flush.
  state.counters["load_ms"] = loadSeconds * 1e3 / n;
  state.counters["put_back_ms"] = putSeconds * 1e3 / n;
  state.counters["first_exchange_ms"] = firstMs;
  // The worker's other threads too (pool threads, should any take part):
  // the whole process but the simulator's thread. Both sides wait for each
  // other by polling, so their CPU time includes much of their waiting: a
  // wall time below the sum shows the two overlapping, one at the sum does
  // not by itself show that they take turns.
  state.counters["worker_all_cpu_ms"] =
    (processCpuSeconds() - processStart - (exchange.hostCpuSeconds() - hostStart)) * 1e3 / n;
  state.SetLabel(scalar ? "scalar rows" : oneThread ? "SSE2 rows, one thread" : "SSE2 rows");
  Orbel::DataStorage::setScalarPathForced(false);
  Orbel::DataStorage::setTileWorkers(0);
  // Both directions: the image's bytes came in and went back.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * 2 * kImageBytes);
}
BENCHMARK(LoadAndPutBackRgb48)->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The simulator's side of the exchange with nothing done on ours: the same
// requests for the same bands in the same order, each input band left in
// the pad unread, each output band sent back as the host sent it. Arg 1
// adds one pass over the bytes our side moves at memcpy speed (MemcpyPeer's
// two copies): the floor of the exchange on one core, where the host's
// copies and ours cannot overlap.
class UntouchedBands final : public Orbel::Glue::BandSource
{
public:
  using BandSource::BandSource;
  void layOut(const Orbel::Glue::GlueRect&, unsigned char*, std::ptrdiff_t) const override {}
};

bool exchangeBandsOnly()
{
  using Orbel::Glue::GlueRect;
  using namespace Orbel::Glue;
  const GlueRect whole = hostImageRect();
  bool ok = true;
  // A band from each request of a tile at the band's top: the widening
  // brings what the tiles' requests would.
  const auto eachBand = [&](RectKind kind, int plane, const auto& then) {
    for (int top = 0; ok && top < whole.bottom;) {
      ok &= loadRectData(kind, GlueRect(0, top, 64, std::min(top + 64, whole.bottom)), plane, plane);
      top = std::max(top + 64, rectData[kind].rect().bottom);
      then();
    }
  };
  for (int p = 0; p < kPlanes; ++p) {
    const BandsInPad inPad(RPC_InRect);
    eachBand(RPC_InRect, p, [] {});
  }
  for (int p = 0; p < kPlanes; ++p) {
    const UntouchedBands untouched(whole, p);
    const BandSourceScope scope(untouched);
    eachBand(RPC_OutRect, p, [&] { ok &= saveOutRectData(true); });
  }
  return ok;
}

void SimulatorAlone(benchmark::State& state)
{
  document();
  Exchange exchange(true);
  if (!exchange.connected()) {
    state.SkipWithError("no connection");
    return;
  }
  const std::size_t from = exchange.transcript().size();
  bool ok = exchangeBandsOnly();
  // The turns of one exchange, to set beside those of the real one.
  const std::vector<Orbel::HostSim::Message>& messages = exchange.transcript();
  std::uint64_t payload = 0;
  for (std::size_t i = from; i < messages.size(); ++i)
    payload += messages[i].size;
  state.counters["turns"] = double(messages.size() - from);
  state.counters["payload_MB"] = double(payload) / 1e6;
  const bool withMemcpy = state.range(0) == 1;
  std::vector<unsigned char> a, b;
  if (withMemcpy)
    a.assign(std::size_t(kImageBytes), 1), b.assign(std::size_t(kImageBytes), 2);
  const double hostStart = exchange.hostCpuSeconds();
  for (auto _ : state) {
    ok &= exchangeBandsOnly();
    if (withMemcpy) {
      std::memcpy(b.data(), a.data(), a.size());
      benchmark::ClobberMemory();
      std::memcpy(a.data(), b.data(), b.size());
      benchmark::ClobberMemory();
    }
  }
  if (!ok)
    state.SkipWithError("the exchange failed");
  state.counters["host_cpu_ms"] = (exchange.hostCpuSeconds() - hostStart) * 1e3 / double(state.iterations());
  state.SetBytesProcessed(std::int64_t(state.iterations()) * 2 * kImageBytes);
}
BENCHMARK(SimulatorAlone)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The peer: the image's bytes copied from one buffer to another and back.
void MemcpyPeer(benchmark::State& state)
{
  std::vector<unsigned char> a(std::size_t(kImageBytes), 1), b(std::size_t(kImageBytes), 2);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::ClobberMemory();
    std::memcpy(a.data(), b.data(), b.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * 2 * kImageBytes);
}
BENCHMARK(MemcpyPeer)->UseRealTime()->Unit(benchmark::kMillisecond);

// The messages of one exchange, in order: who sent each and its payload's
// size. Recorded once from a real exchange (the second of its process).
struct Turn
{
  bool fromWorker;
  std::uint32_t bytes;
};

const std::vector<Turn>& exchangeTurns()
{
  static const std::vector<Turn> turns = [] {
    std::vector<Turn> t;
    Exchange exchange(true);
    if (!exchange.connected())
      return t;
    std::vector<Orbel::DataStorage::DataChannel> channels;
    double load = 0, put = 0;
    exchangeChannels(channels, &load, &put);
    const std::size_t from = exchange.transcript().size();
    if (!exchangeChannels(channels, &load, &put))
      return t;
    const std::vector<Orbel::HostSim::Message>& messages = exchange.transcript();
    for (std::size_t i = from; i < messages.size(); ++i)
      t.push_back({messages[i].fromWorker, messages[i].size});
    return t;
  }();
  return turns;
}

// A shared file of the pad's size in memory and the two named semaphores,
// as the host makes them; both sides wait in slices of 10 ms, as the
// protocol's two sides do.
class BarePad
{
public:
  BarePad()
  {
    const std::string base = "/halvane-pingpong-" + std::to_string(::getpid());
    m_masterName = base + "_m";
    m_slaveName = base + "_s";
    m_path = "/dev/shm" + base;
    const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
      return;
    if (::ftruncate(fd, off_t(kBytes)) == 0) {
      void* map = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      m_base = map == MAP_FAILED ? nullptr : static_cast<unsigned char*>(map);
    }
    ::close(fd);
    bip::named_semaphore::remove(m_masterName.c_str());
    bip::named_semaphore::remove(m_slaveName.c_str());
    m_master = std::make_unique<bip::named_semaphore>(bip::create_only, m_masterName.c_str(), 0);
    m_slave = std::make_unique<bip::named_semaphore>(bip::create_only, m_slaveName.c_str(), 0);
  }
  ~BarePad()
  {
    if (m_base)
      ::munmap(m_base, kBytes);
    ::unlink(m_path.c_str());
    bip::named_semaphore::remove(m_masterName.c_str());
    bip::named_semaphore::remove(m_slaveName.c_str());
  }
  BarePad(const BarePad&) = delete;
  BarePad& operator=(const BarePad&) = delete;

  bool ok() const { return m_base != nullptr; }
  unsigned char* payload() const { return m_base + Orbel::HostSim::MasterPad::HeaderSize; }

  // One side's part of the turns: its own messages copied from `own` into
  // the pad and signalled, the other side's awaited (and, with readBack,
  // copied out into `own`), through the image's bytes in order.
  void play(const std::vector<Turn>& turns, bool worker, unsigned char* own, bool readBack) const
  {
    bip::named_semaphore& mine = worker ? *m_slave : *m_master;
    bip::named_semaphore& theirs = worker ? *m_master : *m_slave;
    std::size_t at = 0;
    for (const Turn& turn : turns) {
      if (at + turn.bytes > std::size_t(kImageBytes))
        at = 0;
      if (turn.fromWorker == worker) {
        std::memcpy(payload(), own + at, turn.bytes);
        theirs.post();
      } else {
        while (!mine.timed_wait(boost::posix_time::microsec_clock::universal_time() +
                                boost::posix_time::milliseconds(10))) {
        }
        if (readBack)
          std::memcpy(own + at, payload(), turn.bytes);
      }
      at += turn.bytes;
    }
  }

private:
  static constexpr std::size_t kBytes =
    Orbel::HostSim::MasterPad::HeaderSize + Orbel::HostSim::MasterPad::MaxDataSize;
  std::string m_path, m_masterName, m_slaveName;
  unsigned char* m_base = nullptr;
  std::unique_ptr<bip::named_semaphore> m_master, m_slave;
};

// The peer of the exchange: its turns bare, the worker's side on this
// thread, the host's on another, each writing its messages' bytes into the
// pad from an image-sized buffer of its own (written before, so no first
// touch). Arg 1 also copies every message out on the receiving side: the
// least any exchange of these bytes does, where arg 0 is its floor.
void PingPongPeer(benchmark::State& state)
{
  const bool readBack = state.range(0) == 1;
  const std::vector<Turn>& turns = exchangeTurns();
  BarePad pad;
  if (turns.empty() || !pad.ok()) {
    state.SkipWithError("no transcript or no pad");
    return;
  }
  std::vector<unsigned char> host(std::size_t(kImageBytes), 1), worker(std::size_t(kImageBytes), 2);
  std::uint64_t payload = 0;
  for (const Turn& t : turns)
    payload += t.bytes;
  for (auto _ : state) {
    std::thread side([&] { pad.play(turns, false, host.data(), readBack); });
    pad.play(turns, true, worker.data(), readBack);
    side.join();
    benchmark::ClobberMemory();
  }
  state.counters["turns"] = double(turns.size());
  state.counters["payload_MB"] = double(payload) / 1e6;
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(payload));
}
BENCHMARK(PingPongPeer)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps each row's time per iteration (the median when repeated) and its
// CPU counters for the closing ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
  struct Row
  {
    double realMs = 0, workerMs = 0, hostMs = 0, workerAllMs = 0;
  };
  std::map<std::string, Row> rows;

  // Colours only on a terminal, as the library's own reporter does.
  RatioReporter() : ConsoleReporter(::isatty(1) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& r : runs) {
      if (r.error_occurred || (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median"))
        continue;
      Row& row = rows[r.run_name.function_name + "/" + r.run_name.args];
      row.realMs = r.GetAdjustedRealTime();
      const auto counter = [&r](const char* name) {
        const auto c = r.counters.find(name);
        return c == r.counters.end() ? 0.0 : double(c->second);
      };
      row.workerMs = counter("worker_cpu_ms");
      row.hostMs = counter("host_cpu_ms");
      row.workerAllMs = counter("worker_all_cpu_ms");
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const
  {
    const auto peer = rows.find("MemcpyPeer/");
    if (peer == rows.end())
      return;
    std::printf("\nExchange as a multiple of two memcpy of the same bytes (%.1f ms):\n", peer->second.realMs);
    const auto bare = rows.find("PingPongPeer/0");
    for (const auto& [arg, label] : {std::pair<const char*, const char*>{"0", "SSE2 rows"}, {"1", "scalar rows"},
                                     {"2", "one thread"}}) {
      const auto own = rows.find(std::string("LoadAndPutBackRgb48/") + arg);
      if (own == rows.end() || own->second.realMs <= 0)
        continue;
      std::printf("  %-11s %8.1f ms  ratio %.3f  worker CPU %.1f ms (all threads %.1f)  simulator CPU %.1f ms"
                  "  wall / (worker + simulator CPU) %.2f\n",
                  label, own->second.realMs, peer->second.realMs / own->second.realMs, own->second.workerMs,
                  own->second.workerAllMs, own->second.hostMs,
                  own->second.realMs / (own->second.workerAllMs + own->second.hostMs));
      if (bare != rows.end() && bare->second.realMs > 0)
        std::printf("  %-11s against the bare turns (%.1f ms): ratio %.3f\n", "", bare->second.realMs,
                    bare->second.realMs / own->second.realMs);
    }
  }
};

} // namespace

int main(int argc, char** argv)
{
  RatioReporter reporter;
  return HalvaneBench::runReporting(argc, argv, reporter, [&reporter] { reporter.printRatios(); });
}
