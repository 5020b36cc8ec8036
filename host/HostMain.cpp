// halvane-host: runs halvane-worker the way the image editor's plug-in
// module does, and shows the conversation.

#include "host/FilterHost.h"
#include "host/HostHandles.h"
#include "host/HostImage.h"
#include "host/HostSession.h"

#include <QImageReader>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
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
    "selector's result; the image gives the document's size and mode (8- or\n"
    "16-bit, Gray or RGB) and its file name the document's title; the pixels\n"
    "the filter asks for are still zero. Without IMAGE the session ends with\n"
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

// The document the editor would run the filter on: the image's size, and
// its mode from the image's samples. Its pixels are not read yet.
bool readDocument(const std::string& path, Orbel::HostSim::HostDocument& doc, std::string& error)
{
  QImageReader reader(QString::fromLocal8Bit(path.c_str()));
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid()) {
    error = reader.errorString().toStdString();
    return false;
  }
  doc.width = size.width();
  doc.height = size.height();
  const QImage::Format format = reader.imageFormat();
  const bool gray = format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16 ||
                    format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
  const bool deep = format == QImage::Format_Grayscale16 || format == QImage::Format_RGBX64 ||
                    format == QImage::Format_RGBA64 || format == QImage::Format_RGBA64_Premultiplied;
  doc.colorPlanes = gray ? 1 : 3;
  doc.imageMode = gray ? (deep ? 10 : 1) : (deep ? 11 : 3);
  doc.depth = deep ? 16 : 8;
  return true;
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
  SessionOptions options;
  options.workerPath = defaultWorker();
  bool quiet = false;
  std::string image;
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

  HostDocument document;
  if (!image.empty()) {
    std::string error;
    if (!readDocument(image, document, error)) {
      std::fprintf(stderr, "halvane-host: cannot read %s: %s\n", image.c_str(), error.c_str());
      return 1;
    }
  }

  HostSession session(options);
  FilterHost host(session, document);
  // The document's pixels (zero until image files are read) and the host's
  // handles and properties; the host offers every suite it serves.
  HostImage pixels(document.width, document.height, document.imageMode,
                   document.colorPlanes + (document.transparency ? 1 : 0));
  pixels.install(session);
  HostHandles handles;
  handles.setDocumentTitle(image.substr(image.find_last_of('/') + 1));
  handles.install(session);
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
    host.queueSession();
  }
  bool ok = session.spawnWorker();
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
  if (!quiet)
    std::printf(clean ? "session ended cleanly\n" : "session failed\n");
  return clean ? 0 : 1;
}
