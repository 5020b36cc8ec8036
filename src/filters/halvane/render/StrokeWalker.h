#pragma once
// Turns the painting tools' pen events into dabs: a stroke is walked from
// one pen position to the next with dabs at a fixed spacing, the distance
// left over carried to the next event, and each dab is stamped as the
// stroke's tool asks (star-dust particles into the stroke's star-dust plane,
// a soft round dab into the 16-bit stroke coverage).

#include <cstdint>
#include <functional>

namespace Orbel::Document::Filters::ns_Halvane {

struct HalvaneFields;

// The filter's tools as a stroke job carries them; only 2, 4, 5 and 6 paint.
enum ToolKind : int32_t {
  kToolLights = 1,
  kToolStarDust = 2,
  kToolEraser = 4,
  kToolMaskBrush = 5,
  kToolMaskEraser = 6,
  kToolHand = 7,
  kToolZoom = 8,
};

// What a pen event does to its stroke.
enum ToolTask : int32_t {
  kTaskStrokeBegins = 1, // pen pressed
  kTaskStrokeContinues = 2, // pen moved
  kTaskStrokeEnds = 3, // pen released
};

// One pen event, queued by value for the work thread.
struct ToolStrokeJob {
  int32_t toolKind = 0;
  int32_t taskKind = 0;
  double x = 0.0; // pen position in image pixels
  double y = 0.0;
  int32_t strokeNumber = 0; // key of the stroke's option snapshot
  int32_t size = 0;         // brush diameter in pixels
  float hardness = 0.0f;    // 0..1 (1 for Star Dust)
  float spacing = 0.0f;     // distance between dabs as a fraction of size
};

// Places the dabs from the previous pen position to the current one, every
// max(0.5, size x spacing) pixels along the line, continuing the walk from
// the filter's spacingCarry and leaving the remainder there. The walk stops
// before a dab once the filter's work is no longer enabled; the carry then
// keeps its old value.
void StrokeSegment(HalvaneFields& filter, const ToolStrokeJob& previous, const ToolStrokeJob& current);

// The same walk handing each dab (a copy of current at the dab's position)
// to the stamp given; StrokeSegment passes StampBrushDab.
using DabStamp = std::function<void(HalvaneFields&, const ToolStrokeJob&)>;
void WalkStrokeSegment(HalvaneFields& filter, const ToolStrokeJob& previous, const ToolStrokeJob& current,
                       const DabStamp& stamp);

// Stamps one dab at the job's position with radius size / 2: Star Dust
// draws particles with the settings of the stroke's snapshot (read under
// strokeParamsMutex); Eraser, Mask Brush and Mask Eraser stamp a soft dab of
// the job's hardness into strokeCoverage; other tools do nothing.
void StampBrushDab(HalvaneFields& filter, const ToolStrokeJob& job);

} // namespace Orbel::Document::Filters::ns_Halvane
