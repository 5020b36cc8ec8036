#pragma once
// The logging category of the image view.

#include <QLoggingCategory>

namespace Orbel::GPU {

const QLoggingCategory& viewLog();

} // namespace Orbel::GPU
