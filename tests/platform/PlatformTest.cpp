#include "platform/CocoaGlue.h"
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace file_PlatformTest {

using namespace Orbel;

namespace {
int g_calls = 0;
void* g_context = nullptr;
void countCall(void* context)
{
  ++g_calls;
  g_context = context;
}
} // namespace

TEST(NSOrbelApplication, MouseReleaseHookSwallowsOneLeftMouseUp)
{
  NSOrbelApplication app;
  g_calls = 0;
  int context = 0;
  app.catchMouseRelease(&countCall, &context);

  EXPECT_FALSE(app.sendEvent(NSOrbelApplication::LeftMouseDown)) << "other events pass with the hook set";
  EXPECT_TRUE(app.isCatchingMouseRelease());
  EXPECT_TRUE(app.sendEvent(NSOrbelApplication::LeftMouseUp));
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(g_context, &context);
  EXPECT_FALSE(app.sendEvent(NSOrbelApplication::LeftMouseUp)) << "the next release passes through";
  EXPECT_EQ(g_calls, 1);
}

TEST(NSOrbelApplication, RunClearsHook)
{
  NSOrbelApplication app;
  g_calls = 0;
  app.catchMouseRelease(&countCall, nullptr);
  app.run();
  EXPECT_FALSE(app.sendEvent(NSOrbelApplication::LeftMouseUp));
  EXPECT_EQ(g_calls, 0);
}

// A parent that reaps late (a supervisor, a test harness) leaves a dead
// host as a zombie: it is gone all the same.
TEST(SystemInfo, ProcessExistsForSelfAndARunningChildButNotForAZombieOrAReapedOne)
{
  EXPECT_TRUE(Platform::processExists(::getpid()));
  EXPECT_FALSE(Platform::processExists(0));
  EXPECT_TRUE(Platform::processExists(1)) << "another user's process (EPERM) still runs";

  const pid_t child = ::fork();
  if (child == 0) {
    ::pause();
    ::_exit(0);
  }
  ASSERT_GT(child, 0);
  EXPECT_TRUE(Platform::processExists(child));
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  // Wait until it has died without reaping it.
  siginfo_t info{};
  ASSERT_EQ(::waitid(P_PID, id_t(child), &info, WEXITED | WNOWAIT), 0);
  EXPECT_EQ(::kill(child, 0), 0) << "the zombie still answers kill()";
  EXPECT_FALSE(Platform::processExists(child));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_FALSE(Platform::processExists(child));
}

TEST(SystemInfo, SummaryKeepsItsShape)
{
  const QString line = QString::fromStdString(Platform::systemSummary());
  const QRegularExpression shape(QStringLiteral("^\\S+ \\S+ \\(\\S+\\)  Processors:[1-9][0-9]* RAM:[1-9][0-9]*Mb$"));
  EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();
}

TEST(SystemInfo, BundleValueTextStandsInForMissingValues)
{
  using V = Platform::BundleValue;
  struct Row { V::State state; const char* text; const char* expected; };
  const Row rows[] = {
      {V::NoBundle, "", "[no bundle]"},
      {V::NoInfo, "", "[no info]"},
      {V::NoValue, "", "[No value for CFBundleVersion]"},
      {V::NotAString, "", "[not a string]"},
      {V::Ok, "8.0.1782.25359", "8.0.1782.25359"},
  };
  for (const Row& row : rows) {
    V v;
    v.state = row.state;
    v.text = row.text;
    EXPECT_EQ(Platform::bundleValueText(v, "CFBundleVersion"), row.expected);
  }
}

TEST(SystemInfo, BundleValuesOfThisExecutable)
{
  const auto exe = Platform::pluginBundleValue("CFBundleExecutable");
  ASSERT_EQ(exe.state, Platform::BundleValue::Ok);
  EXPECT_EQ(exe.text, "test_platform");
  const auto version = Platform::pluginBundleValue("CFBundleVersion");
  EXPECT_EQ(version.text, Platform::buildVersion());
  EXPECT_EQ(Platform::pluginBundleValue("NoSuchKey").state, Platform::BundleValue::NoValue);
}

TEST(SystemInfo, InteractiveDisplayNeedsDisplayAndOnScreenPlatform)
{
  struct Row { const char* display; const char* platform; bool expected; };
  const Row rows[] = {
      {nullptr, nullptr, false},
      {":0", nullptr, true},
      {":0", "offscreen", false},
      {":0", "minimal", false},
      {":0", "xcb", true},
      {"", "xcb", false},
  };
  for (const Row& row : rows) {
    ::unsetenv("WAYLAND_DISPLAY");
    row.display ? ::setenv("DISPLAY", row.display, 1) : ::unsetenv("DISPLAY");
    row.platform ? ::setenv("QT_QPA_PLATFORM", row.platform, 1) : ::unsetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(Platform::hasInteractiveDisplay(), row.expected)
        << (row.display ? row.display : "(unset)") << " " << (row.platform ? row.platform : "(unset)");
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

TEST(CocoaGlue, HeadlessAlertGoesToStandardError)
{
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::internal::CaptureStderr();
  showRpcErrorAlert("something broke");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "RPC Error\nsomething broke\n");
}

TEST(SystemInfo, QtPlatformFallsBackToOffscreenWithoutDisplay)
{
  struct Row { const char* display; const char* wayland; const char* platform; const char* expected; };
  const Row rows[] = {
      {nullptr, nullptr, nullptr, "offscreen"},
      {"", "", "", "offscreen"},
      // A display that cannot be opened must not end the process: Qt goes on
      // to the offscreen plug-in.
      {":0", nullptr, nullptr, "xcb;offscreen"},
      {":0", "wayland-0", nullptr, "xcb;offscreen"},
      {nullptr, "wayland-0", nullptr, "wayland;offscreen"},
      {nullptr, nullptr, "xcb", "xcb"},
  };
  for (const Row& row : rows) {
    row.display ? ::setenv("DISPLAY", row.display, 1) : ::unsetenv("DISPLAY");
    row.wayland ? ::setenv("WAYLAND_DISPLAY", row.wayland, 1) : ::unsetenv("WAYLAND_DISPLAY");
    row.platform ? ::setenv("QT_QPA_PLATFORM", row.platform, 1) : ::unsetenv("QT_QPA_PLATFORM");
    Platform::ensureUsableQtPlatform();
    const char* now = std::getenv("QT_QPA_PLATFORM");
    if (row.expected)
      EXPECT_STREQ(now, row.expected);
    else
      EXPECT_EQ(now, nullptr);
  }
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace file_PlatformTest
