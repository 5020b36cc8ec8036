#include "gui/GradientBar.h"

#include <algorithm>

namespace Orbel::GUI {

namespace {

using DataStorage::sGradient;
using DataStorage::sGradientStop;

// The stops around u that define a property: the nearest one at or below
// index a lying before u, and the first one from a + 1 on lying at or after
// u; the ends when there is none.
std::pair<int, int> definingPair(const std::vector<sGradientStop>& stops, int a, double u,
                                 bool sGradientStop::*flag)
{
  const int n = int(stops.size());
  int lower = 0;
  for (int j = a; j >= 0; --j)
    if (stops[size_t(j)].position < u && stops[size_t(j)].*flag) {
      lower = j;
      break;
    }
  int upper = n - 1;
  for (int j = a + 1; j < n; ++j)
    if (stops[size_t(j)].position >= u && stops[size_t(j)].*flag) {
      upper = j;
      break;
    }
  return {lower, upper};
}

// Straight and smoothstep interpolation blended by the smoothness s. Two
// stops at one position hold the lower one's value.
double weightBetween(double u, double p0, double p1, double s)
{
  const double span = p1 - p0;
  const double t = span > 0 ? (u - p0) / span : 0.0;
  return t * (1 - s) + double(DataStorage::smoothStep(float(t))) * s;
}

// Limited before the conversion: past the last stop the weight runs on.
int mix(int a, int b, double w)
{
  const double v = a * (1 - w) + b * w;
  return v >= 0 ? int(std::min(v, 255.0)) : 0;
}

} // namespace

QColor disabledGrey(const QColor& colour)
{
  const int v = (11 * colour.red() + 16 * colour.green() + 5 * colour.blue()) >> 5;
  const int grey = 8 * v / 10 + 51;
  return QColor(grey, grey, grey, colour.alpha());
}

std::vector<QColor> gradientBarColumns(const sGradient& gradient, const std::vector<QColor>& stopColours,
                                       int columns, bool disabled)
{
  std::vector<QColor> result;
  const std::vector<sGradientStop>& stops = gradient.stops;
  const int n = int(stops.size());
  if (columns <= 0 || n == 0 || int(stopColours.size()) < n)
    return result;
  result.reserve(size_t(columns));
  const double s = gradient.smoothness * 0.01;
  const bool allColour = gradient.allStopsHaveColor();
  const bool allOpacity = gradient.allStopsHaveOpacity();
  int a = 0;
  for (int x = 0; x < columns; ++x) {
    const double u = double(x) / double(columns);
    QColor colour;
    if (u <= 0 || n == 1) {
      colour = stopColours.front();
    } else if (u >= 1) {
      colour = stopColours.back();
    } else {
      if (u > stops[size_t(a)].position) {
        int j = a;
        while (j + 1 < n && !(u <= stops[size_t(j + 1)].position))
          ++j;
        a = j + 1 < n ? j : n - 2;
      } else {
        int j = a - 1;
        while (j >= 0 && !(stops[size_t(j)].position < u))
          --j;
        a = std::max(j, 0);
      }
      const auto [c0, c1] = allColour ? std::make_pair(a, a + 1) : definingPair(stops, a, u, &sGradientStop::hasColor);
      const auto [o0, o1] =
          allOpacity ? std::make_pair(a, a + 1) : definingPair(stops, a, u, &sGradientStop::hasOpacity);
      const QColor& k0 = stopColours[size_t(c0)];
      const QColor& k1 = stopColours[size_t(c1)];
      const double w = weightBetween(u, stops[size_t(c0)].position, stops[size_t(c1)].position, s);
      colour = QColor(mix(k0.red(), k1.red(), w), mix(k0.green(), k1.green(), w), mix(k0.blue(), k1.blue(), w));
      if (c0 == o0 && c1 == o1) {
        colour.setAlpha(mix(k0.alpha(), k1.alpha(), w));
      } else {
        const double w2 = weightBetween(u, stops[size_t(o0)].position, stops[size_t(o1)].position, s);
        colour.setAlpha(mix(stopColours[size_t(o0)].alpha(), stopColours[size_t(o1)].alpha(), w2));
      }
    }
    result.push_back(disabled ? disabledGrey(colour) : colour);
  }
  return result;
}

} // namespace Orbel::GUI
