// The three waits a user feels on a 6000 x 4000 8-bit RGB image with detail,
// each row a whole session: halvane-host runs halvane-wait-probe (the worker
// with a timing watcher) through the real window, on this display or, with
// none, on a private Xvfb one (xvfb-run). The probe's figure is the row's
// time:
//   BM_Wait/Start   the Start selector to the view painted after the first
//                   committed render;
//   BM_Wait/Change  a release of the master brightness to the view painted
//                   after its committed render (the median of the session's
//                   five);
//   BM_Wait/FirstChange  the first of those five alone: the first change
//                   after Start is the first to write the layer's tiles;
//   BM_Wait/Drag    a drag of the light's centre with the mouse, from the
//                   release to the view painted after its committed render
//                   (the median of the session's three);
//   BM_Wait/Apply   the Apply button to the last band sent to the host.
// Beside each, the counter floor_ms: one pass of eight threads copying the
// bytes the path must write at the least, on buffers copied before (recycled
// pages, no first-touch faults in the figure), in 128 MiB and scaled:
//   Start   the host's bands into the document (3 bytes a pixel), the cache
//           pass's float RGBA source (16), the render's float RGBA result
//           (16) and the committed 8-bit layer (4);
//   Change, FirstChange, Drag  the render's float result and the committed
//           layer (16 + 4);
//   Apply   the bands sent to the host (3).
// The image is made once by the probe in /dev/shm (memory-backed, like the
// host's shared file), so reading it costs no disk.

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr long kWidth = 6000;
constexpr long kHeight = 4000;
constexpr double kPixels = double(kWidth) * double(kHeight);

enum Wait { kStart, kChange, kFirstChange, kDrag, kApply };

const char* lineOf(Wait wait)
{
  switch (wait) {
  case kStart: return "start";
  case kChange: return "change";
  case kFirstChange: return "firstchange";
  case kDrag: return "drag";
  case kApply: break;
  }
  return "apply";
}

int runCommand(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
  const pid_t pid = ::fork();
  if (pid < 0)
    return -1;
  if (pid == 0) {
    for (const std::string& e : env)
      ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (const std::string& a : args)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The sessions' own output would bury the table.
    if (std::FILE* quiet = std::fopen("/dev/null", "w")) {
      ::dup2(::fileno(quiet), 1);
      ::dup2(::fileno(quiet), 2);
    }
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid)
    return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string imagePath()
{
  static const std::string path = [] {
    const std::string p = "/dev/shm/halvane-waits-" + std::to_string(::getuid()) + "-" + std::to_string(kWidth) + "x" +
                          std::to_string(kHeight) + ".raw";
    struct stat st {};
    const off_t expected = 32 + off_t(kWidth) * kHeight * 3;
    if (::stat(p.c_str(), &st) != 0 || st.st_size != expected)
      runCommand({HALVANE_WAIT_PROBE_PATH, "--make-image", p, std::to_string(kWidth), std::to_string(kHeight)}, {});
    return p;
  }();
  return path;
}

// One session; the probe's lines by name (several for "change").
std::multimap<std::string, double> session(std::string* error)
{
  char scratch[] = "/tmp/halvane-waits.XXXXXX";
  if (!::mkdtemp(scratch)) {
    *error = "no scratch folder";
    return {};
  }
  const std::string home = scratch;
  for (const char* sub : {"/config", "/config/ORBEL", "/state", "/data", "/cache"})
    ::mkdir((home + sub).c_str(), 0700);
  // No network: the session must not wait on the news feed's server.
  std::ofstream(home + "/config/ORBEL/Halvane.conf") << "[General]\nNoInternet=true\n";
  const std::string report = home + "/report.txt";
  const std::vector<std::string> env = {"HOME=" + home,
                                        "XDG_CONFIG_HOME=" + home + "/config",
                                        "XDG_STATE_HOME=" + home + "/state",
                                        "XDG_DATA_HOME=" + home + "/data",
                                        "XDG_CACHE_HOME=" + home + "/cache",
                                        "HALVANE_PROBE_REPORT=" + report,
                                        "ORBEL_LOG_RULES=default=warning",
                                        "QT_QPA_PLATFORM=xcb"};
  std::vector<std::string> args;
  if (!std::getenv("DISPLAY"))
    args = {"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"};
  for (const char* a : {HALVANE_HOST_PATH, "--quiet", "--worker", HALVANE_WAIT_PROBE_PATH})
    args.push_back(a);
  args.push_back(imagePath());
  const int status = runCommand(args, env);
  std::multimap<std::string, double> lines;
  std::ifstream in(report);
  std::string name;
  double value = 0;
  while (in >> name >> value)
    lines.emplace(name, value);
  runCommand({"rm", "-rf", home}, {});
  if (status != 0)
    *error = "the session ended with status " + std::to_string(status);
  else
    for (const Wait wait : {kStart, kChange, kFirstChange, kDrag, kApply})
      if (!lines.count(lineOf(wait)))
        *error = "the probe did not report every wait";
  return lines;
}

// Eight threads copy their slices of `bytes`; the best of three passes, on
// buffers copied once before. Measured on 128 MiB, far beyond the caches,
// and scaled to the bytes: the copies of a whole session's planes would ask
// a shared machine for gigabytes.
double memoryPassMs(double bytes)
{
  const std::size_t n = std::size_t(128) << 20;
  std::vector<char> from(n, 1), to(n, 0);
  constexpr int kThreads = 8;
  double best = 1e300;
  for (int pass = 0; pass < 4; ++pass) {
    const auto began = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        const std::size_t a = n * std::size_t(t) / kThreads, b = n * std::size_t(t + 1) / kThreads;
        std::memcpy(to.data() + a, from.data() + a, b - a);
      });
    for (std::thread& t : threads)
      t.join();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (pass > 0) // the first pass touches the destination's fresh pages
      best = std::min(best, ms);
  }
  benchmark::DoNotOptimize(to.data());
  return best * bytes / double(n);
}

void BM_Wait(benchmark::State& state, Wait wait)
{
  const double bytesPerPixel = wait == kStart ? 3 + 16 + 16 + 4 : wait == kApply ? 3 : 16 + 4;
  const char* name = lineOf(wait);
  for (auto _ : state) {
    std::string error;
    const std::multimap<std::string, double> lines = session(&error);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    std::vector<double> values;
    for (auto [it, end] = lines.equal_range(name); it != end; ++it)
      values.push_back(it->second);
    std::sort(values.begin(), values.end());
    state.SetIterationTime(values[values.size() / 2] / 1000.0);
  }
  state.counters["floor_ms"] = memoryPassMs(bytesPerPixel * kPixels);
  state.counters["MP"] = kPixels / 1e6;
}

BENCHMARK_CAPTURE(BM_Wait, Start, kStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wait, Change, kChange)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wait, FirstChange, kFirstChange)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wait, Drag, kDrag)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wait, Apply, kApply)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
