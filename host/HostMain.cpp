// halvane-host: runs halvane-worker the way the image editor's plug-in
// module does, and shows the conversation.

#include "host/FilterHost.h"
#include "host/HostDescriptors.h"
#include "host/HostHandles.h"
#include "host/HostImage.h"
#include "host/HostImageFile.h"
#include "host/HostSession.h"

#include <QImageReader>
#include <QString>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

const char kUsage[] =
    "Usage: halvane-host [options] [IMAGE]\n"
    "\n"
    "Stands in for the image editor's plug-in module: creates the shared message\n"
    "file and the two named semaphores, starts halvane-worker with its three\n"
    "arguments (shared file, RPC log, application log) and performs the\n"
    "handshake. With IMAGE it then runs the filter on that document as the\n"
    "editor does (Parameters, Prepare, Start, Continue, Finish) and prints each\n"
    "selector's result; the image gives the document's size, mode, pixels\n"
    "and transparency (alpha) and its file name the document's title. IMAGE is\n"
    "a PNG (8- or 16-bit Gray or RGB) or a raw image file (any mode, see\n"
    "DEVELOPERS.md). Without IMAGE the session ends with\n"
    "Stop right after the handshake. Every message is printed as it crosses\n"
    "the pad (-> to the worker, <- from it); the worker's end is confirmed with\n"
    "its exit status.\n"
    "\n"
    "Options:\n"
    "  --worker PATH         the worker executable (default: the one built with\n"
    "                        this program)\n"
    "  --spin-flags          signal through the spin-flag counters in the pad\n"
    "                        (broken_system) instead of named semaphores\n"
    "  --swap-marker         write the byte-order marker in the other byte order\n"
    "  --max-data-size N     payload bytes the pad offers (default and at most\n"
    "                        4194304)\n"
    "  --rpc-log FILE        keep the RPC log in FILE (default: a temporary file,\n"
    "                        shown when the session fails)\n"
    "  --app-log FILE        keep the worker's application log in FILE\n"
    "  --debug-log           switch the worker's RPC debug lines on\n"
    "                        (ORBEL_RPC_LOG=1)\n"
    "  --mode MODE           run on the image in another mode: gray, rgb, cmyk,\n"
    "                        gray16, rgb48, cmyk64, gray32, rgb96 (depths and\n"
    "                        RGB to CMYK without colour management)\n"
    "  --no-transparency     drop the image's alpha channel\n"
    "  --layer-mask FILE     a Gray image of the same size as the layer mask\n"
    "  --icc-profile FILE    embed the ICC profile in FILE in the document (the\n"
    "                        record's profile handle and size)\n"
    "  --output FILE         write the document as the filter left it (PNG or\n"
    "                        raw, by the name's ending; raw is the fastest)\n"
    "  --quiet               print errors only\n"
    "  -h, --help            show this text\n"
    "\n"
    "Exit status: 0 when the session went as the protocol says and the worker\n"
    "exited with 0, 1 otherwise (also for an IMAGE that cannot be read), 2 for\n"
    "a wrong command line.\n";

std::string defaultWorker()
{
  // Beside this program first (an installed layout), else the build's worker.
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    std::string dir(self);
    dir.erase(dir.rfind('/'));
    const std::string sibling = dir + "/halvane-worker";
    if (::access(sibling.c_str(), X_OK) == 0)
      return sibling;
  }
  return HALVANE_DEFAULT_WORKER;
}

bool parseSize(const char* text, std::uint32_t& out)
{
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (!*text || *end || v > Orbel::HostSim::MasterPad::MaxDataSize)
    return false;
  out = std::uint32_t(v);
  return true;
}

// The document the editor would run the filter on, as the command line
// asks for it.
bool readDocument(const std::string& path, const std::string& mode, bool dropTransparency,
                  const std::string& layerMask, Orbel::HostSim::HostImageData& image, std::string& error)
{
  using namespace Orbel::HostSim;
  if (!readImageFile(path, image, error))
    return false;
  if (!mode.empty()) {
    const int m = parseImageMode(mode);
    if (!m) {
      error = "unknown mode '" + mode + "'";
      return false;
    }
    if (!convertImageMode(image, m, error))
      return false;
  }
  if (dropTransparency && image.transparency) {
    image.planes.erase(image.planes.begin() + HostImageData::colorPlanes(image.mode));
    image.transparency = false;
  }
  if (!layerMask.empty() && !readLayerMaskFile(layerMask, image, error)) {
    error = layerMask + ": " + error;
    return false;
  }
  return true;
}

// SIGTERM and SIGINT are taken by a thread of their own: a host stopped by
// one still removes its session folder and semaphore names, then ends by the
// signal as it would have. The traces are published once the session made them.
std::mutex g_tracesMutex;
Orbel::HostSim::HostSession::Traces g_traces;

void removeTracesOnTerminatingSignals()
{
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGTERM);
  sigaddset(&stopping, SIGINT);
  // Before any other thread exists, so that every thread blocks them.
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
  std::thread([stopping] {
    int caught = 0;
    if (sigwait(&stopping, &caught) != 0)
      return;
    {
      std::lock_guard<std::mutex> lock(g_tracesMutex);
      Orbel::HostSim::HostSession::removeTraces(g_traces);
    }
    std::signal(caught, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &stopping, nullptr);
    std::raise(caught);
  }).detach();
}

void printFile(const std::string& path)
{
  std::ifstream in(path);
  if (!in)
    return;
  std::cerr << "--- " << path << " ---\n" << in.rdbuf() << "--- end of log ---\n";
}

} // namespace

int main(int argc, char** argv)
{
  using namespace Orbel::HostSim;
  removeTracesOnTerminatingSignals();
  SessionOptions options;
  options.workerPath = defaultWorker();
  bool quiet = false;
  std::string image, mode, layerMask, output, iccProfile;
  bool dropTransparency = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "halvane-host: %s needs a value\n", name);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--worker") {
      options.workerPath = value("--worker");
    } else if (a == "--spin-flags") {
      options.brokenSystem = true;
    } else if (a == "--swap-marker") {
      options.swappedByteOrderMarker = true;
    } else if (a == "--max-data-size") {
      if (!parseSize(value("--max-data-size"), options.maxDataSize)) {
        std::fprintf(stderr, "halvane-host: --max-data-size takes 0 to %u\n", MasterPad::MaxDataSize);
        return 2;
      }
    } else if (a == "--rpc-log") {
      options.rpcLogPath = value("--rpc-log");
    } else if (a == "--app-log") {
      options.appLogPath = value("--app-log");
    } else if (a == "--debug-log") {
      options.environment.push_back("ORBEL_RPC_LOG=1");
    } else if (a == "--mode") {
      mode = value("--mode");
    } else if (a == "--no-transparency") {
      dropTransparency = true;
    } else if (a == "--layer-mask") {
      layerMask = value("--layer-mask");
    } else if (a == "--icc-profile") {
      iccProfile = value("--icc-profile");
    } else if (a == "--output") {
      output = value("--output");
    } else if (a == "--quiet") {
      quiet = true;
    } else if (!a.empty() && a[0] != '-' && image.empty()) {
      image = a;
    } else {
      std::fprintf(stderr, "halvane-host: unknown argument '%s'\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  options.log = [quiet](const std::string& line) {
    if (!quiet || line.rfind("error: ", 0) == 0)
      std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };

  if (image.empty() && (!mode.empty() || dropTransparency || !layerMask.empty() || !output.empty() ||
                        !iccProfile.empty())) {
    std::fprintf(stderr, "halvane-host: --mode, --no-transparency, --layer-mask, --icc-profile and --output "
                         "need an IMAGE\n");
    return 2;
  }
  HostDocument document;
  HostImageData file;
  if (!image.empty()) {
    std::string error;
    if (!readDocument(image, mode, dropTransparency, layerMask, file, error)) {
      std::fprintf(stderr, "halvane-host: cannot read %s: %s\n", image.c_str(), error.c_str());
      return 1;
    }
    document.width = file.width;
    document.height = file.height;
    document.imageMode = std::int16_t(file.mode);
    document.colorPlanes = std::int16_t(HostImageData::colorPlanes(file.mode));
    document.depth = file.sampleBytes() * 8;
    document.transparency = file.transparency;
    document.layerMask = file.layerMask;
  }

  HostHandles handles;
  if (!iccProfile.empty()) {
    // Handed over as the host has it: the worker decides what it can use.
    std::ifstream in(iccProfile, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "halvane-host: cannot read %s\n", iccProfile.c_str());
      return 1;
    }
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty() || bytes.size() > HostHandles::kMaxHandleSize) {
      std::fprintf(stderr, "halvane-host: %s: no profile of a size a handle can hold\n", iccProfile.c_str());
      return 1;
    }
    document.embedIccProfile(handles, bytes);
  }

  HostSession session(options);
  FilterHost host(session, document);
  // The document's pixels and the host's handles and properties; the host
  // offers every suite it serves.
  HostImage pixels(document.width, document.height, document.imageMode, std::max(file.planeCount(), 1));
  if (file.valid())
    for (int p = 0; p < file.planeCount(); ++p)
      pixels.writePlane(p, file.planes[std::size_t(p)].data());
  pixels.install(session);
  handles.setDocumentTitle(image.substr(image.find_last_of('/') + 1));
  handles.install(session);
  // Scripting: the parameters kept between runs and the action suites.
  ScriptingHost scripting;
  scripting.install(session);
  handles.releaseOtherString = [&scripting](std::uint64_t s) { return scripting.releaseZString(s); };
  host.adjustRecord = [](Command, FilterRecordFields& f) {
    f.offerResourceProcs = f.offerHandleProcs = f.offerImageServices = f.offerPropertyProcs = true;
    f.offerChannelPorts = f.offerSPBasic = true;
  };
  host.report = [quiet](const std::string& line) {
    if (quiet)
      return;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  if (!image.empty()) {
    if (!quiet)
      std::printf("document %s: %d x %d, mode %d, %d-bit\n", image.c_str(), int(document.width),
                  int(document.height), int(document.imageMode), int(document.depth));
    if (!quiet && document.iccProfileHandle)
      std::printf("embedded profile %s: %d bytes\n", iccProfile.c_str(), int(document.iccProfileSize));
    host.queueSession();
  }
  bool ok = session.create();
  {
    std::lock_guard<std::mutex> lock(g_tracesMutex);
    g_traces = session.traces();
  }
  ok = ok && session.spawnWorker();
  if (ok) {
    session.sendInit(0);
    ok = session.run();
  }
  for (const std::string& e : session.errors())
    if (!session.workerPid()) // errors before the start were not shown yet
      std::fprintf(stderr, "halvane-host: %s\n", e.c_str());

  if (session.workerPid() && !session.handshakeDone())
    std::printf("error: the worker ended without a handshake\n");
  const WorkerExit& exit = session.workerExit();
  const bool clean = ok && session.handshakeDone() && exit.reaped && exit.exited && exit.status == 0;
  if (!clean && session.workerPid() && options.rpcLogPath.empty())
    printFile(session.rpcLogPath());
  bool written = true;
  if (clean && !output.empty()) {
    for (int p = 0; p < file.planeCount(); ++p)
      pixels.readPlane(p, file.planes[std::size_t(p)].data());
    std::string error;
    written = writeImageFile(output, file, error);
    if (!written)
      std::fprintf(stderr, "halvane-host: cannot write %s: %s\n", output.c_str(), error.c_str());
    else if (!quiet)
      std::printf("document written to %s\n", output.c_str());
  }
  if (!quiet)
    std::printf(clean ? "session ended cleanly\n" : "session failed\n");
  return clean && written ? 0 : 1;
}
