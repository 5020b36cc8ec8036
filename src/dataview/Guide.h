#pragma once
// A guide of the image view: a line through a point at an angle, with its
// text form (the document stores its guides as text).

#include "worker/RectT.h"

#include <QString>

namespace Orbel::DataView {

// The angle that marks a guide of the list hidden while a tool drags it.
constexpr float kDraggedGuide = 777.0f;

struct Guide
{
  // A point on the guide, in image pixels.
  double x = 0;
  double y = 0;
  // Degrees in [-180, 180]: 90 or -90 vertical, 0 or +-180 horizontal.
  float angle = 0;
  // The visible part last computed for the view, image coordinates; all
  // zero when none.
  double sx0 = 0;
  double sy0 = 0;
  double sx1 = 0;
  double sy1 = 0;
};

// The visible part of a guide: (x0, y0)-(x1, y1), all zero when none.
struct GuideSegment
{
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
};

// The kind of a guide by its angle (tolerance 1e-6): vertical at +-90,
// horizontal at 0 and +-180, oblique otherwise.
bool IsVerticalAngle(double angle);
bool IsHorizontalAngle(double angle);
// Whether the guide's cached segment has both ends within 1e-6 on both axes.
bool HasEmptySegment(const Guide& guide);
GuideSegment SegmentOf(const Guide& guide);
void SetSegment(Guide& guide, const GuideSegment& segment);

// The part of the guide inside r (x0, y0, x1, y1; edges inclusive). An
// oblique guide is taken within one diagonal of r on either side of its
// point, so a guide whose point lies farther out gives nothing.
GuideSegment ClipGuide(const Guide& guide, const Detail::RectT<double>& r);
// Clips the segment p0-p1 to r, edges inclusive. On an axis along which
// the segment has no extent it is rejected when it starts outside r. False
// (the points unchanged) when nothing is left.
bool ClipSegment(DPoint& p0, DPoint& p1, const Detail::RectT<double>& r);

// "x:y:angle", each number as QString::arg(double, 0, 'g', -1) writes it.
QString FormatGuide(const Guide& guide);
// Reads the text form into x, y and angle (the segment stays). The text must
// split at ':' into exactly three non-empty parts that are finite numbers;
// each is stored as it is read (0 for a failed one) and the first failure
// gives false. The angle is brought into [-180, 180].
bool ParseGuide(Guide& guide, const QString& text);

} // namespace Orbel::DataView
