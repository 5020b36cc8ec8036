#include "gradient/Gradient.h"

#include <QColor>

#include <cmath>
#include <utility>

namespace Orbel::DataStorage {

void swapGradientStops(sGradientStop& a, sGradientStop& b)
{
  std::swap(a.position, b.position);
  std::swap(a.hasColor, b.hasColor);
  std::swap(a.hasOpacity, b.hasOpacity);
  std::swap(a.opacity, b.opacity);
  a.color.swap(b.color);
}

sGradient::sGradient()
{
  sGradientStop stop;
  stop.color = ColorExchange(QColor(Qt::black));
  stop.position = 0.0f;
  stops.push_back(stop);
  stop.color = ColorExchange(QColor(Qt::white));
  stop.position = 1.0f;
  stops.push_back(stop);
}

bool sGradient::allStopsHaveColor() const
{
  for (const sGradientStop& stop : stops)
    if (!stop.hasColor)
      return false;
  return true;
}

bool sGradient::allStopsHaveOpacity() const
{
  for (const sGradientStop& stop : stops)
    if (!stop.hasOpacity)
      return false;
  return true;
}

bool sGradient::isEqual(const sGradient& other) const
{
  if (stops.size() != other.stops.size())
    return false;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const sGradientStop& a = stops[i];
    const sGradientStop& b = other.stops[i];
    // A NaN difference fails the test.
    if (!(std::fabs(a.position - b.position) <= 1e-6f))
      return false;
    if (a.hasColor != b.hasColor || a.hasOpacity != b.hasOpacity || a.opacity != b.opacity)
      return false;
    if (!a.color.isEqual(b.color, false))
      return false;
  }
  return smoothness == other.smoothness;
}

int32_t sGradient::addStop(const sGradientStop& stop)
{
  stops.push_back(stop);
  return resortStop(int32_t(stops.size()) - 1);
}

int32_t sGradient::resortStop(int32_t index)
{
  const int32_t n = int32_t(stops.size());
  int32_t k = index;
  if (index > 0 && stops[index - 1].position > stops[index].position) {
    while (k >= 1 && stops[k - 1].position > stops[k].position) {
      swapGradientStops(stops[k - 1], stops[k]);
      --k;
    }
  } else if (index < n - 1 && stops[index].position > stops[index + 1].position) {
    while (k < n - 1 && stops[k].position > stops[k + 1].position) {
      swapGradientStops(stops[k], stops[k + 1]);
      ++k;
    }
  }
  recomputeAutoStops();
  return k;
}

int32_t sGradient::insertStopAt(float x)
{
  const int32_t n = int32_t(stops.size());
  if (n == 0)
    return -1;
  int32_t i = 0;
  while (i < n && !(stops[i].position > x))
    ++i;
  if (i == n || i == 0)
    return -1;
  const sGradientStop& a = stops[i - 1];
  const sGradientStop& b = stops[i];
  const float t = (x - a.position) / (b.position - a.position);
  sGradientStop stop;
  stop.position = x;
  stop.color = interpolateStopColor(a.color, b.color, t);
  const float opacity = float(b.opacity) * t + (1.0f - t) * float(a.opacity);
  stop.opacity = int32_t(opacity);
  stops.push_back(stop);
  return resortStop(n);
}

void sGradient::removeStop(int32_t index)
{
  if (index < 1 || index >= int32_t(stops.size()) - 1)
    return;
  stops.erase(stops.begin() + index);
  recomputeAutoStops();
}

void sGradient::recomputeAutoStops()
{
  const int32_t n = int32_t(stops.size());
  if (n < 3)
    return;
  const float s = float(smoothness) * 0.01f;
  const float s1 = 1.0f - s;
  // The source below (j) and above (k) of stop i: the nearest stops that
  // define the value, or the ends, which serve whatever their flags.
  const auto sources = [&](int32_t i, bool sGradientStop::*flag, int32_t& j, int32_t& k) {
    j = i - 1;
    while (j > 0 && !(stops[j].*flag))
      --j;
    k = i + 1;
    while (k < n - 1 && !(stops[k].*flag))
      ++k;
  };
  for (int32_t i = 1; i < n - 1; ++i) {
    sGradientStop& stop = stops[i];
    int32_t j, k;
    if (!stop.hasColor) {
      sources(i, &sGradientStop::hasColor, j, k);
      const float h = (stop.position - stops[j].position) / (stops[k].position - stops[j].position);
      if (std::isfinite(h))
        stop.color = interpolateStopColor(stops[j].color, stops[k].color, h);
      else // both sources at one position: the nearer one's colour
        stop.color = stops[i - j <= k - i ? j : k].color;
    }
    if (!stop.hasOpacity) {
      sources(i, &sGradientStop::hasOpacity, j, k);
      const float h = (stop.position - stops[j].position) / (stops[k].position - stops[j].position);
      if (std::isfinite(h)) {
        const float w = ((3.0f - 2.0f * h) * h * h) * s + h * s1;
        stop.opacity = int32_t(float(stops[k].opacity) * w + (1.0f - w) * float(stops[j].opacity));
      } else {
        stop.opacity = stops[i - j <= k - i ? j : k].opacity;
      }
    }
  }
}

ColorExchange interpolateStopColor(const ColorExchange& a, const ColorExchange& b, float t)
{
  const PixelFormat format = a.pixelFormat();
  float pa[5] = {};
  float pb[5] = {};
  a.toPixel(format, a.profile, pa);
  b.toPixel(format, a.profile, pb);
  const float u = 1.0f - t;
  float mixed[5] = {};
  for (int i = 0; i < format.count; ++i)
    mixed[i] = pa[i] * u + pb[i] * t;
  return ColorExchange(format, a.profile, mixed);
}

} // namespace Orbel::DataStorage
