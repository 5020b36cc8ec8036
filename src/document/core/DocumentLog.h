#pragma once
// The logging category of the document model and its work threads.

#include <QLoggingCategory>

namespace Orbel::Document {

// "lib.doc": created on first use (thread-safe) and kept until exit.
const QLoggingCategory& docLog();

} // namespace Orbel::Document
