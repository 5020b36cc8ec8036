#pragma once
// The logging category of the pixel storage and of every pixel operation.

#include <QLoggingCategory>

namespace Orbel {
namespace DataStorage {

// "lib.ds": created on first use (thread-safe), destroyed at process exit.
const QLoggingCategory& dsLogCategory();

} // namespace DataStorage
} // namespace Orbel
