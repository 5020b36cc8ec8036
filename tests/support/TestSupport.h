#pragma once
// Helpers shared by the test executables.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <atomic>
#include <string>
#include <thread>

namespace HalvaneTest {

// A fresh, empty folder under the test's scratch area, removed with the object.
class ScratchDir
{
public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  QString path() const { return m_path; }
  QString file(const QString& name) const { return m_path + QLatin1Char('/') + name; }

private:
  QString m_path;
};

struct ProcessResult
{
  int exitCode = -1000; // -1000: did not finish normally
  QByteArray standardOutput;
  QByteArray standardError;
};

// Runs a program to its end (at most timeoutMs) with the given environment
// changes ("NAME=value"; "NAME=" with nothing after "=" keeps an empty value,
// "-NAME" removes the variable).
ProcessResult runProcess(const QString& program, const QStringList& arguments,
                         const QStringList& environmentChanges = {}, int timeoutMs = 60000);

QString workerPath();

// A case that must start as a new account does (no configuration folder in
// HOME, see TestMain.cpp) runs its body again in a child process of this
// test program:
//   if (!HalvaneTest::inEmptyHome())
//     return HalvaneTest::expectPassesInEmptyHome();
// The child's folders: emptyHomeRoot() + /home (HOME), /system
// (XDG_CONFIG_DIRS), /run, /scratch.
bool inEmptyHome();
QString emptyHomeRoot();
void expectPassesInEmptyHome(const QStringList& environmentChanges = {}, int timeoutMs = 120000);

QByteArray readFile(const QString& path);

// The id of a process that has ended and been reaped (a child of this one),
// for names that only a gone process may leave; -1 when none could be made.
qint64 goneProcessId();

// build/test-output/<sub>, created when missing and kept after the run: files
// the tests leave for a person to look at (rendered images).
QString outputDir(const QString& sub);

// Makes a FIFO at the path and writes `text` into it as soon as a reader
// opens it (polling without blocking), so that code which wrongly opens the
// FIFO gets an answer instead of hanging the test. Stops polling when
// destroyed; the FIFO is left to its folder.
class FifoFeeder
{
public:
  // With `everyReader`, each later reader is answered too (code that opens
  // the FIFO again and again must not hang either).
  FifoFeeder(const QString& path, std::string text, bool everyReader = false);
  ~FifoFeeder();
  FifoFeeder(const FifoFeeder&) = delete;
  FifoFeeder& operator=(const FifoFeeder&) = delete;

  bool made() const { return m_made; }
  // Whether a reader opened the FIFO (and was given the text).
  bool opened() const { return m_opened; }

private:
  std::string m_path;
  std::string m_text;
  bool m_made = false;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_opened{false};
  std::thread m_thread;
};

} // namespace HalvaneTest
