#pragma once
// A file written beside its target and renamed over it (or, for a copy, to a
// name nothing has yet) once it is whole: a failure or a kill at any moment
// leaves the target as it was or complete, never short. Made, written and
// committed in that order; an object that was not committed removes its
// file when it goes. Each failure says which step failed and why, with the
// error of the call that failed.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace Orbel {

class SaveFile
{
public:
  // The new file is <stem>.new-<pid>-<n>; `stem` lies in the target's folder.
  SaveFile(const QByteArray& target, const QByteArray& stem);
  ~SaveFile();

  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Makes the new file with the given permission bits, or, with
  // `kNewFileMode`, as a new file of the user's is made: 0666 less the umask.
  static constexpr int kNewFileMode = -1;
  bool open(int mode);
  // Every byte written, flushed to the disk and read back.
  bool write(const QByteArray& bytes);
  enum class Commit { Replace, NeverReplace };
  bool commit(Commit how);

  // Why the last step failed; empty when none did. error(): that call's errno.
  QString failure() const { return m_failure; }
  int error() const { return m_error; }

  // For files written through a QIODevice: the written file's descriptor
  // holds exactly `bytes` on the disk. 0, or the error (EIO for a file that
  // reads back otherwise).
  static int checkWritten(int fd, const QByteArray& bytes);
  // A write past the file-size limit then fails instead of ending the process
  // (only while nobody else handles the signal).
  static void ignoreFileSizeSignal();

private:
  bool fail(const char* what, int error);

  QByteArray m_target;
  QByteArray m_stem;
  QByteArray m_temporary;
  int m_fd = -1;
  bool m_committed = false;
  QString m_failure;
  int m_error = 0;
};

// Makes a folder and those above it that are missing, as Qt makes them (0777
// less the umask). 0, or the error of the call that failed.
int makeFolderPath(const QByteArray& path);

} // namespace Orbel
