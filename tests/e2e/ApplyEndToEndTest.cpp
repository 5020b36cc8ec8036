// Apply through the real window: halvane-host runs the shipped worker on a
// generated image in each host mode, the test waits for the window and for
// its first render, presses the Apply shortcut with real key events and
// reads the document the host got back. Where the light does not reach (the
// pixels the RGB 8-bit run changed, grown by two: at 16 and 32 bits a
// light's faint edge reaches a little further than 8 bits show) every
// sample must be the one the host sent.

#include "host/HostImageFile.h"
#include "platform/CocoaGlue.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace file_ApplyEndToEndTest {

using namespace HalvaneTest;
using Orbel::HostSim::HostImageData;

namespace {

constexpr int kWidth = 240, kHeight = 180;
// Generous limits: a loaded machine starts the worker and renders slowly,
// and a limit only decides when a broken run is reported.
constexpr int kWindowLimitMs = 60000;
constexpr int kRenderLimitMs = 60000;
constexpr int kApplyLimitMs = 60000;

struct Mode
{
  const char* name;
  int number;
};

// The RGB 8-bit run comes first: it gives the footprint of the light.
const Mode kModes[] = {
    {"rgb8", 3},  {"rgb16", 11}, {"rgb32", 16},  {"gray8", 1}, {"gray16", 10},
    {"gray32", 17}, {"cmyk8", 4}, {"cmyk16", 13}, {"lab8", 9},   {"lab16", 12},
};

struct Colour
{
  double r, g, b;
};

// Dark to middle tones, so that the light shows in 8 bits wherever it is
// more than faint; a black square, which in CMYK is full Cyan, Magenta and
// Yellow without Black, the ink mix a careless round trip re-separates.
Colour sceneAt(int x, int y)
{
  if (x >= 8 && x < 40 && y >= 8 && y < 40)
    return {0.0, 0.0, 0.0};
  const double u = double(x) / (kWidth - 1), v = double(y) / (kHeight - 1);
  const bool check = (x / 12 + y / 12) % 2 != 0;
  return {0.05 + 0.4 * u, 0.05 + 0.4 * v, check ? 0.35 : 0.1};
}

std::uint32_t encode(double f, int bytes)
{
  f = std::clamp(f, 0.0, 1.0);
  if (bytes == 1)
    return std::uint32_t(std::lround(f * 255.0));
  if (bytes == 2)
    return std::uint32_t(std::lround(f * 32768.0));
  const float v = float(f);
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// The scene in the mode's own model and host encoding (CMYK stored
// inverted: full scale is no ink).
HostImageData makeImage(int mode)
{
  HostImageData image;
  image.allocate(kWidth, kHeight, mode, false, false);
  const int bytes = image.sampleBytes();
  const int planes = HostImageData::colorPlanes(mode);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Colour c = sceneAt(x, y);
      const double grey = (c.r + c.g + c.b) / 3.0;
      double f[4] = {};
      switch (mode) {
      case 1: case 10: case 17:
        f[0] = grey;
        break;
      case 4: case 13: { // inks 1 - r, 1 - g, 1 - b and some Black, stored inverted
        const double k = (x / 20) % 3 == 0 ? 0.0 : 0.3;
        f[0] = c.r;
        f[1] = c.g;
        f[2] = c.b;
        f[3] = 1.0 - k;
        break;
      }
      case 9: case 12:
        f[0] = grey;
        f[1] = 0.5 + (c.r - c.g) * 0.5;
        f[2] = 0.5 + (c.g - c.b) * 0.5;
        break;
      default:
        f[0] = c.r;
        f[1] = c.g;
        f[2] = c.b;
        break;
      }
      for (int p = 0; p < planes; ++p)
        image.setSample(x, y, p, encode(f[p], bytes));
    }
  return image;
}

ProcessResult xdotool(const QStringList& arguments)
{
  return runProcess(QStringLiteral("xdotool"), arguments, {}, 15000);
}

// What one run gave: the failure that ended it early (empty when the host
// ended on its own after Apply), the host's printout and the image it got
// back.
struct Outcome
{
  std::string failure;
  int exitCode = -1;
  QByteArray printout;
  HostImageData image;
};

// One session of halvane-host on an image, with settings of its own, up to
// the window's first render. `failure` says what stopped it early.
class WindowSession
{
public:
  // Polls the condition until it holds, the host ends or the limit passes.
  enum class Wait { Holds, Ended, TimedOut };

  // A new account's home: an empty folder, no XDG variable naming one in it;
  // the administrator's file keeps the session off the network instead.
  enum class Home { Prepared, NewAccount };

  WindowSession(const QString& name, const HostImageData& input, const QStringList& extraArguments = {},
                const QProcessEnvironment& extraEnvironment = {}, Home kind = Home::Prepared)
  {
    imagePath = dir.file(name);
    outputPath = dir.file(QStringLiteral("returned.raw"));
    appLog = dir.file(QStringLiteral("app.log"));
    std::string error;
    if (!Orbel::HostSim::writeImageFile(imagePath.toStdString(), input, error)) {
      failure = "cannot write the input: " + error;
      return;
    }
    // Settings of a run of its own, so a saved effect or layout from an
    // earlier run changes nothing; Qt on the X display, not offscreen.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    home = dir.file(QStringLiteral("home"));
    const bool newAccount = kind == Home::NewAccount;
    for (const char* sub : {"", "/config", "/data", "/state", "/cache", "/run"})
      if (!newAccount || !*sub)
        QDir().mkpath(home + QLatin1String(sub));
    const QString run = newAccount ? dir.file(QStringLiteral("run")) : home + QStringLiteral("/run");
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    const char* const folders[][2] = {{"XDG_CONFIG_HOME", "/config"}, {"XDG_DATA_HOME", "/data"},
                                      {"XDG_STATE_HOME", "/state"}, {"XDG_CACHE_HOME", "/cache"}};
    for (const auto& folder : folders) {
      if (newAccount)
        env.remove(QLatin1String(folder[0]));
      else
        env.insert(QLatin1String(folder[0]), home + QLatin1String(folder[1]));
    }
    systemConfig = dir.file(QStringLiteral("system"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), systemConfig);
    // The build tree has no bundle folder: an empty presets folder of the
    // run's own keeps the worker from asking about a missing one before its
    // window shows. The filter's traces in the application log say when the
    // first render is done.
    QDir().mkpath(dir.file(QStringLiteral("resources/Presets")));
    env.insert(QStringLiteral("HALVANE_RESOURCES_DIR"), dir.file(QStringLiteral("resources")));
    env.insert(QStringLiteral("ORBEL_LOG_RULES"), QStringLiteral("default=warning"));
    env.insert(extraEnvironment);
    // Tests stay off the network: no news feed.
    const QString settingsName = newAccount ? systemConfig + QStringLiteral("/ORBEL.conf")
                                            : home + QStringLiteral("/config/ORBEL/Halvane.conf");
    QDir().mkpath(QFileInfo(settingsName).path());
    QFile settings(settingsName);
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[General]\nNoInternet=true\n") < 0) {
      failure = "cannot write the run's settings";
      return;
    }
    settings.close();

    host.setProcessEnvironment(env);
    // Into a file, not a pipe: the worker inherits the host's output, and a
    // pipe closed when the host ends would end a worker that writes a line
    // after it.
    printoutPath = dir.file(QStringLiteral("printout.txt"));
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.setStandardOutputFile(printoutPath);
    host.start(QStringLiteral(HALVANE_HOST_PATH),
               QStringList{imagePath, QStringLiteral("--output"), outputPath, QStringLiteral("--app-log"), appLog} +
                   extraArguments);
    if (!host.waitForStarted(30000)) {
      failure = "halvane-host did not start";
      return;
    }
    // The document's name is in the window's title.
    const QString title = QRegularExpression::escape(name);
    Wait w = waitUntil(kWindowLimitMs, [&] {
      const ProcessResult r =
          xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
      window = QString::fromLatin1(r.standardOutput).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
      return r.exitCode == 0 && !window.isEmpty();
    });
    if (w != Wait::Holds) {
      failWith(w, "window", kWindowLimitMs);
      return;
    }
    // The filter notes its first finished render in the application log;
    // Apply before that does nothing.
    w = waitUntil(kRenderLimitMs, [&] { return readFile(appLog).contains("TransactionCommit( eTaskRun ).-"); });
    if (w != Wait::Holds)
      failWith(w, "first render", kRenderLimitMs);
  }

  ~WindowSession()
  {
    if (!ended())
      stop();
  }

  bool ended() const { return host.state() == QProcess::NotRunning; }

  Wait waitUntil(int limitMs, const std::function<bool()>& condition)
  {
    const QDeadlineTimer deadline(limitMs);
    for (;;) {
      if (condition())
        return Wait::Holds;
      host.waitForFinished(100);
      if (ended())
        return Wait::Ended;
      if (deadline.hasExpired())
        return Wait::TimedOut;
    }
  }

  void failWith(Wait w, const char* what, int limitMs)
  {
    failure = w == Wait::Ended ? std::string("halvane-host ended while waiting for the ") + what
                               : std::string("no ") + what + " within " + std::to_string(limitMs / 1000) + " s";
  }

  // The processes the host started (the worker).
  std::vector<pid_t> children() const
  {
    std::vector<pid_t> ids;
    const QString pid = QString::number(host.processId());
    const QByteArray list = readFile(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    for (const QByteArray& child : list.split(' '))
      if (const int id = child.trimmed().toInt(); id > 0)
        ids.push_back(pid_t(id));
    return ids;
  }

  // Ends a run that went wrong: the worker the host started first (it would
  // otherwise keep its window on the display), then the host.
  void stop()
  {
    for (pid_t id : children())
      ::kill(id, SIGKILL);
    host.kill();
    host.waitForFinished(10000);
  }

  ScratchDir dir;
  QString home, systemConfig;
  QString imagePath, outputPath, appLog, printoutPath;
  QProcess host;
  QString window; // the X id of the window
  std::string failure;
};

// `inspect` looks at the session's folders once it has ended.
Outcome applyThroughWindow(const QString& name, const HostImageData& input,
                           WindowSession::Home home = WindowSession::Home::Prepared,
                           const std::function<void(const WindowSession&)>& inspect = {})
{
  Outcome out;
  WindowSession run(name, input, {}, {}, home);
  out.failure = run.failure;
  using Wait = WindowSession::Wait;
  if (out.failure.empty()) {
    // Keys go to the focused window: ask until the window has the focus.
    const Wait w = run.waitUntil(kWindowLimitMs, [&] {
      xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), run.window});
      const ProcessResult r = xdotool({QStringLiteral("getwindowfocus")});
      return r.exitCode == 0 && QString::fromLatin1(r.standardOutput).trimmed() == run.window;
    });
    if (w != Wait::Holds)
      run.failWith(w, "keyboard focus", kWindowLimitMs);
    out.failure = run.failure;
  }
  if (out.failure.empty()) {
    const ProcessResult key =
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+s")});
    if (key.exitCode != 0)
      out.failure = "xdotool could not press Ctrl+S: " + key.standardError.toStdString();
    else if (run.waitUntil(kApplyLimitMs, [&] { return run.ended(); }) == Wait::TimedOut)
      out.failure = "the session did not end within " + std::to_string(kApplyLimitMs / 1000) + " s of Apply";
  }
  if (!run.ended())
    run.stop();
  out.printout = readFile(run.printoutPath);
  if (!out.failure.empty())
    out.printout += "\n-- the end of the application log:\n" + readFile(run.appLog).right(4000);
  out.exitCode = run.host.exitStatus() == QProcess::NormalExit ? run.host.exitCode() : -1;
  std::string error;
  if (out.failure.empty() && !Orbel::HostSim::readImageFile(run.outputPath.toStdString(), out.image, error))
    out.failure = "no image came back: " + error;
  if (inspect && run.ended())
    inspect(run);
  return out;
}

// Pixels of the RGB 8-bit run that differ from its input, grown by the
// radius (a square around each).
std::vector<char> footprintOf(const HostImageData& before, const HostImageData& after, int radius)
{
  std::vector<char> changed(std::size_t(kWidth) * kHeight, 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      for (int p = 0; p < before.planeCount(); ++p)
        if (before.sample(x, y, p) != after.sample(x, y, p))
          changed[std::size_t(y) * kWidth + x] = 1;
  std::vector<char> grown(changed.size(), 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (!changed[std::size_t(y) * kWidth + x])
        continue;
      for (int v = std::max(0, y - radius); v <= std::min(kHeight - 1, y + radius); ++v)
        for (int u = std::max(0, x - radius); u <= std::min(kWidth - 1, x + radius); ++u)
          grown[std::size_t(v) * kWidth + u] = 1;
    }
  return grown;
}

// A sample as a fraction of full scale.
double fraction(std::uint32_t sample, int bytes)
{
  if (bytes == 1)
    return sample / 255.0;
  if (bytes == 2)
    return sample / 32768.0;
  float f;
  std::memcpy(&f, &sample, sizeof f);
  return f;
}

// Two samples' distance in levels of 255, whatever the depth.
double levels(std::uint32_t a, std::uint32_t b, int bytes)
{
  return std::fabs(fraction(a, bytes) - fraction(b, bytes)) * 255.0;
}

struct Tally
{
  int inside = 0, outside = 0;   // pixels of each part
  int changedInside = 0;         // the effect shows there
  int changedOutside = 0;        // any sample not as sent
  int beyondTen = 0;             // of those, by more than 10 levels
  double largest = 0.0;          // levels, outside
  int firstX = -1, firstY = -1;  // the first changed pixel outside
};

Tally tally(const HostImageData& before, const HostImageData& after, const std::vector<char>& footprint)
{
  Tally t;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool in = footprint[std::size_t(y) * kWidth + x] != 0;
      bool changed = false;
      double worst = 0.0;
      for (int p = 0; p < before.planeCount(); ++p) {
        const std::uint32_t a = before.sample(x, y, p), b = after.sample(x, y, p);
        if (a != b) {
          changed = true;
          worst = std::max(worst, levels(a, b, before.sampleBytes()));
        }
      }
      (in ? t.inside : t.outside)++;
      if (in) {
        t.changedInside += changed ? 1 : 0;
        continue;
      }
      if (!changed)
        continue;
      if (t.changedOutside++ == 0) {
        t.firstX = x;
        t.firstY = y;
      }
      t.beyondTen += worst > 10.0 ? 1 : 0;
      t.largest = std::max(t.largest, worst);
    }
  return t;
}

std::string describe(const Tally& t, const HostImageData& before, const HostImageData& after)
{
  std::ostringstream s;
  s << t.changedOutside << " of " << t.outside << " pixels outside the light changed (" << t.beyondTen
    << " by more than 10 of 255 levels, up to " << t.largest << ")";
  if (t.changedOutside > 0) {
    const int bytes = before.sampleBytes();
    const auto samples = [&](const HostImageData& image) {
      for (int p = 0; p < image.planeCount(); ++p) {
        const std::uint32_t v = image.sample(t.firstX, t.firstY, p);
        if (bytes == 4)
          s << ' ' << fraction(v, bytes);
        else
          s << ' ' << v;
      }
    };
    s << "; first at (" << t.firstX << ", " << t.firstY << "): sent";
    samples(before);
    s << ", got back";
    samples(after);
  }
  s << "; " << t.changedInside << " of " << t.inside << " pixels inside changed";
  return s.str();
}

bool displayUsable()
{
  return xdotool({QStringLiteral("getdisplaygeometry")}).exitCode == 0;
}

// The test main gives each case a display of its own: window tests beside
// it on a shared display would take the keyboard focus between the focus
// request and the key press. The variables are the test process's own, so
// xdotool and the host (and through it the worker) inherit them.
class OnOwnDisplay : public testing::Test
{
protected:
  void SetUp() override
  {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "needs an X server (Xvfb)";
    ASSERT_TRUE(displayUsable()) << "no X display can be opened at " << qgetenv("DISPLAY").constData()
                                 << " (is xdotool installed?)";
  }
};

} // namespace

using ApplyEndToEnd = OnOwnDisplay;
using HostLostEndToEnd = OnOwnDisplay;
using AlertEndToEnd = OnOwnDisplay;

TEST_F(ApplyEndToEnd, HostGetsItsOwnPixelsBackOutsideTheLightInEveryMode)
{
  const QString tag = QString::number(QCoreApplication::applicationPid());
  std::vector<char> footprint;
  int lit = 0;
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    const HostImageData input = makeImage(mode.number);
    const QString name = QStringLiteral("e2e-%1-%2.raw").arg(QLatin1String(mode.name), tag);
    // Now and then, on a loaded machine, the worker's connection to the
    // virtual display is refused although the server runs and xdotool
    // reaches it; the worker then ends without a window. That says nothing
    // about what Apply gives back, so the run is tried again.
    Outcome run = applyThroughWindow(name, input);
    for (int retry = 0; retry < 2 && !run.failure.empty() && run.printout.contains("could not connect to display");
         ++retry) {
      std::printf("%-7s the worker could not connect to %s: run again\n", mode.name, qgetenv("DISPLAY").constData());
      run = applyThroughWindow(name, input);
    }
    // A run that never reached Apply says nothing about the write-back, and
    // the next ones would wait as long for the same reason.
    ASSERT_TRUE(run.failure.empty()) << run.failure << "\n" << run.printout.right(4000).constData();
    EXPECT_EQ(run.exitCode, 0) << run.printout.right(4000).constData();
    EXPECT_TRUE(run.printout.contains("\nStart: result 0\n")) << run.printout.right(4000).constData();
    EXPECT_TRUE(run.printout.endsWith("session ended cleanly\n"));
    ASSERT_EQ(run.image.mode, input.mode);
    ASSERT_EQ(run.image.planeCount(), input.planeCount());

    if (footprint.empty()) {
      footprint = footprintOf(input, run.image, 2);
      lit = int(std::count(footprint.begin(), footprint.end(), 1));
      // A light over part of the image: both parts must hold enough pixels
      // for the comparison to mean something.
      ASSERT_GT(lit, kWidth * kHeight / 20) << "the light changed (almost) nothing";
      ASSERT_LT(lit, kWidth * kHeight * 4 / 5) << "the light leaves (almost) nothing alone";
    }
    const Tally t = tally(input, run.image, footprint);
    const std::string figures = describe(t, input, run.image);
    std::printf("%-7s %s\n", mode.name, figures.c_str());
    EXPECT_EQ(t.changedOutside, 0) << figures;
    EXPECT_GT(t.changedInside, lit / 2) << "the effect is missing: " << figures;
  }
}

// A new account's first session through the window (no configuration
// folder at all, umask 077): Apply ends it without an alert, and its
// settings are saved in folders and a file only the user can read; the
// administrator's file that kept it off the network stays as it was.
TEST_F(ApplyEndToEnd, ANewAccountsFirstWindowSessionSavesItsSettings)
{
  const mode_t old = ::umask(077);
  struct RestoreUmask
  {
    mode_t mask;
    ~RestoreUmask() { ::umask(mask); }
  } restore{old};

  const QString name = QStringLiteral("first-%1.raw").arg(QCoreApplication::applicationPid());
  QByteArray settings, admin;
  int modes[3] = {};
  const auto modeOf = [](const QString& path) {
    struct stat info{};
    ::stat(QFile::encodeName(path).constData(), &info);
    return int(info.st_mode & 07777);
  };
  const auto inspect = [&](const WindowSession& s) {
    const QString config = s.home + QStringLiteral("/.config");
    settings = readFile(config + QStringLiteral("/ORBEL/Halvane.conf"));
    modes[0] = modeOf(config);
    modes[1] = modeOf(config + QStringLiteral("/ORBEL"));
    modes[2] = modeOf(config + QStringLiteral("/ORBEL/Halvane.conf"));
    admin = readFile(s.systemConfig + QStringLiteral("/ORBEL.conf"));
  };
  Outcome run = applyThroughWindow(name, makeImage(3), WindowSession::Home::NewAccount, inspect);
  // A refused connection to the virtual display says nothing about the
  // settings (see above): the run is tried again.
  for (int retry = 0; retry < 2 && !run.failure.empty() && run.printout.contains("could not connect to display");
       ++retry)
    run = applyThroughWindow(name, makeImage(3), WindowSession::Home::NewAccount, inspect);
  ASSERT_TRUE(run.failure.empty()) << run.failure << "\n" << run.printout.right(4000).constData();
  EXPECT_EQ(run.exitCode, 0) << run.printout.right(4000).constData();
  EXPECT_FALSE(run.printout.contains("could not be saved")) << run.printout.right(4000).constData();
  EXPECT_TRUE(settings.contains("\nLangNo=en\n")) << settings.constData();
  EXPECT_TRUE(settings.contains("\ngeometry=")) << settings.constData();
  EXPECT_TRUE(settings.contains("\n[Halvane]\n")) << settings.constData();
  EXPECT_FALSE(settings.contains("NoInternet")) << "the administrator's key was copied";
  EXPECT_EQ(modes[0], 0700);
  EXPECT_EQ(modes[1], 0700);
  EXPECT_EQ(modes[2], 0600);
  EXPECT_EQ(admin, "[General]\nNoInternet=true\n");
}

// An error raised on another thread (the band fetch) while the window is
// built: the "RPC Error" box shows on the main thread, once, with the text.
TEST_F(AlertEndToEnd, AnErrorOnAnotherThreadShowsItsBoxOnTheMainThreadOnce)
{
  qunsetenv("QT_QPA_PLATFORM");
  int argc = 1;
  char name[] = "test_e2e";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));

  std::vector<QString> shown;
  bool onMainThread = true;
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      onMainThread = onMainThread && box->thread() == app.thread();
      shown.push_back(box->windowTitle() + QLatin1Char('|') + box->informativeText());
      box->done(0);
    }
  });
  closer.start();
  std::thread band([] { Orbel::showRpcErrorAlert("the band read failed"); });
  band.join();
  const QDeadlineTimer deadline(20000);
  while (shown.empty() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  // Whatever was still queued would show here.
  Orbel::showQueuedAlerts();
  QCoreApplication::processEvents();
  closer.stop();
  ASSERT_EQ(shown.size(), 1u) << "boxes shown";
  EXPECT_EQ(shown[0], QStringLiteral("RPC Error|the band read failed"));
  EXPECT_TRUE(onMainThread);
}

// A host killed while the window is open: the worker, orphaned, notices
// within a few seconds, closes its window, sends nothing more and ends with
// the lost host's exit code. The test adopts the orphan (a subreaper), so it
// reads the worker's exit status itself.
TEST_F(HostLostEndToEnd, AWorkerWhoseHostIsKilledUnderItsWindowEndsWithTheLostHostsCode)
{
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  struct Unadopt
  {
    ~Unadopt() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
  } unadopt;

  const QString name = QStringLiteral("lost-%1.raw").arg(QCoreApplication::applicationPid());
  ScratchDir logs;
  const QString rpcLog = logs.file(QStringLiteral("rpc.log"));
  QProcessEnvironment rpcLines;
  rpcLines.insert(QStringLiteral("ORBEL_RPC_LOG"), QStringLiteral("1"));
  WindowSession run(name, makeImage(3), {QStringLiteral("--rpc-log"), rpcLog}, rpcLines);
  ASSERT_TRUE(run.failure.empty()) << run.failure << "\n" << readFile(run.appLog).right(4000).constData();
  const std::vector<pid_t> workers = run.children();
  ASSERT_EQ(workers.size(), 1u);
  const pid_t worker = workers[0];

  run.host.kill();
  ASSERT_TRUE(run.host.waitForFinished(10000));
  // Generous against a loaded machine: the worker asks every half second.
  int status = 0;
  pid_t reaped = 0;
  const QDeadlineTimer deadline(20000);
  while ((reaped = ::waitpid(worker, &status, WNOHANG)) == 0 && !deadline.hasExpired())
    QThread::msleep(50);
  if (reaped != worker) {
    ::kill(worker, SIGKILL);
    ::waitpid(worker, &status, 0);
    FAIL() << "the worker was still running 20 s after its host was killed";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the lost host's exit code";

  // Each line by its own whole text: the debug line and the error line
  // share their words.
  const QByteArray rpc = readFile(rpcLog);
  const QList<QByteArray> lines = rpc.split('\n');
  const QByteArray debugLine = "[S]: ### Slave: host is not running anymore";
  const QByteArray errorLine = "Slave: host is not running anymore";
  EXPECT_EQ(lines.count(debugLine), 1) << rpc.right(4000).constData();
  EXPECT_EQ(lines.count(errorLine), 1) << rpc.right(4000).constData();
  const int gone = lines.indexOf(debugLine);
  ASSERT_GE(gone, 0);
  EXPECT_GT(lines.indexOf(errorLine), gone) << "the error line follows";
  for (int i = gone; i < lines.size(); ++i)
    EXPECT_FALSE(lines[i].contains("send_message")) << "sent to the gone host: " << lines[i].constData();
  const QByteArray app = readFile(run.appLog);
  EXPECT_TRUE(app.contains("UI9, the host has gone")) << app.right(4000).constData();
}

}  // namespace file_ApplyEndToEndTest
