#pragma once
// A guide of the image view: a line through a point at an angle, with its
// text form (the document stores its guides as text).

#include <QString>

namespace Orbel::DataView {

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

// "x:y:angle", each number as QString::arg(double, 0, 'g', -1) writes it.
QString FormatGuide(const Guide& guide);
// Reads the text form into x, y and angle (the segment stays). The text must
// split at ':' into exactly three non-empty parts that are finite numbers;
// each is stored as it is read (0 for a failed one) and the first failure
// gives false. The angle is brought into [-180, 180].
bool ParseGuide(Guide& guide, const QString& text);

} // namespace Orbel::DataView
