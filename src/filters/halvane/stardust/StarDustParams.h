#pragma once
// The star-dust settings one dab of the Star Dust tool is drawn with. Field
// names are the keys of the "StarDust" settings group, so presets, settings
// and the stroke snapshot all speak of the same thing.

#include <QColor>
#include <QMap>
#include <QVariant>

#include <cstdint>

namespace Orbel::Document::Filters::ns_Halvane {

// Option keys of a Star Dust stroke's settings snapshot, written at the pen
// press (1 to 11 belong to the controller and the after-stroke render).
enum StarDustSnapshotKey : int {
  kSnapBaseColor = 12,
  kSnapColorDisp = 13,
  kSnapBaseSize = 14,
  kSnapSizeDisp = 15,
  kSnapRotation = 16,
  kSnapAngleDisp = 17,
  kSnapGlowPower = 18,
  kSnapDustType = 19,
  kSnapHeartRing = 20,
  kSnapHeartCreamy = 21,
  kSnapHeartCnLight = 22,
  kSnapHeartPattern = 23,
  kSnapHeartCurves = 24,
};

struct StarDustParams {
  // Values of the shape settings when a stroke carries none: sparkles.
  static constexpr int32_t kDefaultDustType = 0;
  static constexpr int32_t kDefaultHeartRing = 0;
  static constexpr double kDefaultHeartCreamy = 0.5;
  static constexpr double kDefaultHeartCnLight = 0.5;
  static constexpr int32_t kDefaultHeartPattern = 4;
  static constexpr double kDefaultHeartCurves = 0.0;

  QColor BaseColor;          // red, green, blue as fractions; alpha unused
  double ColorDisp = 0.0;    // 0..1
  int32_t BaseSize = 0;      // 5..100, particle radius in pixels
  double SizeDisp = 0.0;     // 0..1, fraction of BaseSize
  int32_t Rotation = 0;      // -90..90 degrees
  int32_t AngleDisp = 0;     // 0..45 degrees
  double GlowPower = 0.0;    // 1..4, exponent of the radial falloff
  int32_t DustType = kDefaultDustType;          // 0 sparkle, 1..4 shape kinds
  int32_t HeartRing = kDefaultHeartRing;        // 0 plain, 1 ring, 2 ring 2
  double HeartCreamy = kDefaultHeartCreamy;     // 0.1..1
  double HeartCnLight = kDefaultHeartCnLight;   // 0..1
  int32_t HeartPattern = kDefaultHeartPattern;  // 1..11
  double HeartCurves = kDefaultHeartCurves;     // -0.5..0.5

  // Sets the six shape fields to their no-shape values.
  void resetShape();

  // Fills a record from a stroke's settings snapshot. An absent key reads as
  // 0 (BaseColor as an invalid colour); the shape fields are read only when
  // the dust type key is present and not negative, else they fall back to
  // the no-shape values. Nothing is reported: a stroke from an older panel
  // simply draws sparkles.
  static StarDustParams fromSnapshot(const QMap<int, QVariant>& snapshot);
};

} // namespace Orbel::Document::Filters::ns_Halvane
