#include "dataview/Guide.h"

#include <QStringList>

#include <cmath>

namespace Orbel::DataView {

QString FormatGuide(const Guide& guide)
{
  return QStringLiteral("%1:%2:%3")
      .arg(guide.x, 0, 'g', -1)
      .arg(guide.y, 0, 'g', -1)
      .arg(double(guide.angle), 0, 'g', -1);
}

namespace {

// A failed part is stored as 0. Infinity and NaN count as failures: they are
// no position, and an infinite angle would never come into range.
bool readNumber(const QString& text, double& out)
{
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    out = 0;
    return false;
  }
  out = value;
  return true;
}

} // namespace

bool ParseGuide(Guide& guide, const QString& text)
{
  const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  if (parts.size() != 3)
    return false;
  if (!readNumber(parts[0], guide.x) || !readNumber(parts[1], guide.y))
    return false;
  double angle = 0;
  const bool ok = readNumber(parts[2], angle);
  // Steps of 360 from far away would not change a float at all: take the
  // remainder first (exact), which leaves near values to the steps below.
  if (std::fabs(angle) > 1e6)
    angle = std::fmod(angle, 360.0);
  float a = float(angle);
  while (a < -180.0f)
    a += 360.0f;
  while (a > 180.0f)
    a -= 360.0f;
  guide.angle = a;
  return ok;
}

} // namespace Orbel::DataView
