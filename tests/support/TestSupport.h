#pragma once
// Helpers shared by the test executables.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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

QByteArray readFile(const QString& path);

} // namespace HalvaneTest
