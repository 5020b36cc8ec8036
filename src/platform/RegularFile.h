#pragma once
// Opening a file found by name only when it is a regular file: a FIFO would
// block its reader forever, and a folder or device is never what a caller
// means.

#include <QFile>
#include <QString>

namespace Orbel::Platform {

// Opens `path` into `file` for reading when it is a regular file. The path is
// opened without blocking and the opened file is checked, so nothing can be
// swapped in between the check and the read. Qt resource paths (":/...")
// open as usual. False, with `file` closed, otherwise; `error` (optional)
// then says why ("not a regular file" or the system's reason) and
// `errorNumber` (optional) the system's error number (0 for a file that is
// not a regular one, or when the system gave none).
bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode = QIODevice::ReadOnly,
                     QString* error = nullptr, int* errorNumber = nullptr);

} // namespace Orbel::Platform
