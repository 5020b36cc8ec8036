#include "dataview/Guide.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Orbel::DataView {

bool IsVerticalAngle(double angle)
{
  return std::fabs(std::fabs(angle) - 90) <= 1e-6;
}

bool IsHorizontalAngle(double angle)
{
  const double a = std::fabs(angle);
  return a <= 1e-6 || std::fabs(a - 180) <= 1e-6;
}

bool HasEmptySegment(const Guide& guide)
{
  return std::fabs(guide.sx0 - guide.sx1) <= 1e-6 && std::fabs(guide.sy0 - guide.sy1) <= 1e-6;
}

GuideSegment SegmentOf(const Guide& guide)
{
  return GuideSegment{guide.sx0, guide.sy0, guide.sx1, guide.sy1};
}

void SetSegment(Guide& guide, const GuideSegment& segment)
{
  guide.sx0 = segment.x0;
  guide.sy0 = segment.y0;
  guide.sx1 = segment.x1;
  guide.sy1 = segment.y1;
}

bool ClipSegment(DPoint& p0, DPoint& p1, const Detail::RectT<double>& r)
{
  const double dx = p1.x - p0.x;
  const double dy = p1.y - p0.y;
  double t0 = 0;
  double t1 = 1;
  // Liang-Barsky: each edge bounds the parameter from one side.
  auto edge = [&](double p, double q) {
    const double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  };
  if (std::fabs(dx) <= 1e-6) {
    if (p0.x < r.left || p0.x > r.right)
      return false;
  } else {
    edge(-dx, p0.x - r.left);
    edge(dx, r.right - p0.x);
  }
  if (std::fabs(dy) <= 1e-6) {
    if (p0.y < r.top || p0.y > r.bottom)
      return false;
  } else {
    edge(-dy, p0.y - r.top);
    edge(dy, r.bottom - p0.y);
  }
  if (t0 > t1)
    return false;
  const DPoint a{p0.x + t0 * dx, p0.y + t0 * dy};
  const DPoint b{p0.x + t1 * dx, p0.y + t1 * dy};
  p0 = a;
  p1 = b;
  return true;
}

GuideSegment ClipGuide(const Guide& guide, const Detail::RectT<double>& r)
{
  const double angle = guide.angle;
  if (IsVerticalAngle(angle)) {
    if (r.left <= guide.x && guide.x <= r.right)
      return GuideSegment{guide.x, r.top, guide.x, r.bottom};
    return GuideSegment{};
  }
  if (IsHorizontalAngle(angle)) {
    if (r.top <= guide.y && guide.y <= r.bottom)
      return GuideSegment{r.left, guide.y, r.right, guide.y};
    return GuideSegment{};
  }
  const double d = std::hypot(r.right - r.left, r.bottom - r.top);
  const double rad = angle * M_PI / 180.0;
  const double cx = d * std::cos(rad);
  const double cy = d * std::sin(rad);
  DPoint p0{guide.x - cx, guide.y - cy};
  DPoint p1{guide.x + cx, guide.y + cy};
  if (!ClipSegment(p0, p1, r))
    return GuideSegment{};
  return GuideSegment{p0.x, p0.y, p1.x, p1.y};
}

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
