#pragma once
// A gradient: stops in ascending position, each with a colour and an
// opacity that it either defines or takes from its neighbours, and one
// smoothness weight. A plain value; the editing operations keep the list
// sorted and the automatic values current.

#include "datastorage/ColorExchange.h"

#include <cstdint>
#include <vector>

namespace Orbel::DataStorage {

struct sGradientStop
{
  // 0.0 at the gradient's start, 1.0 at its end.
  float position = 0.0f;
  // The stop defines the colour (otherwise it is interpolated).
  bool hasColor = true;
  // The stop defines the opacity (otherwise it is interpolated).
  bool hasOpacity = true;
  // Percent 0..100; the alpha inside `color` is not the stop's opacity.
  int32_t opacity = 100;
  ColorExchange color{ColorModelRGB};
};

void swapGradientStops(sGradientStop& a, sGradientStop& b);

struct sGradient
{
  // Black at 0.0, white at 1.0, smoothness 100.
  sGradient();
  sGradient(const sGradient& other) = default;
  sGradient& operator=(const sGradient& other) = default;

  bool allStopsHaveColor() const;
  bool allStopsHaveOpacity() const;
  // Same stop count, positions within 1e-6, same flags, opacities and
  // colours (alpha compared), same smoothness.
  bool isEqual(const sGradient& other) const;

  // Appends a copy and moves it into place; the index where it rests.
  int32_t addStop(const sGradientStop& stop);
  // Moves the stop at the index into order after a change and recomputes the
  // automatic stops; the stop's new index.
  int32_t resortStop(int32_t index);
  // A colour-and-opacity stop with the gradient's own colour and opacity at
  // x; its index, or -1 (nothing changed) outside [first, last).
  int32_t insertStopAt(float x);
  // Removes an inner stop; the ends and indices outside are ignored.
  void removeStop(int32_t index);
  // Every inner stop that lacks a colour or an opacity takes it from the
  // nearest stops that define it.
  void recomputeAutoStops();

  std::vector<sGradientStop> stops;
  // Percent 0..100: how far the smoothstep curve replaces straight
  // interpolation between two stops.
  int32_t smoothness = 100;
};

// a and b mixed channel by channel at t (unclamped) in a's model and profile.
ColorExchange interpolateStopColor(const ColorExchange& a, const ColorExchange& b, float t);

// x x (3 - 2x), unclamped; inline, as the renderer calls it per pixel.
inline float smoothStep(float x)
{
  return x * ((3.0f - (x + x)) * x);
}

} // namespace Orbel::DataStorage
