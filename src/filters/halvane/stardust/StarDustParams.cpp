#include "filters/halvane/stardust/StarDustParams.h"

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

int32_t readInt(const QMap<int, QVariant>& snap, int key) {
  const auto it = snap.constFind(key);
  return it == snap.constEnd() ? 0 : it->toInt();
}

double readDouble(const QMap<int, QVariant>& snap, int key) {
  const auto it = snap.constFind(key);
  return it == snap.constEnd() ? 0.0 : it->toDouble();
}

QColor readColor(const QMap<int, QVariant>& snap, int key) {
  const auto it = snap.constFind(key);
  if (it == snap.constEnd())
    return QColor();
  if (it->canConvert<QColor>())
    return it->value<QColor>(); // a colour name converts; anything else is invalid
  return QColor();
}

} // namespace

void StarDustParams::resetShape() {
  DustType = kDefaultDustType;
  HeartRing = kDefaultHeartRing;
  HeartCreamy = kDefaultHeartCreamy;
  HeartCnLight = kDefaultHeartCnLight;
  HeartPattern = kDefaultHeartPattern;
  HeartCurves = kDefaultHeartCurves;
}

StarDustParams StarDustParams::fromSnapshot(const QMap<int, QVariant>& snap) {
  StarDustParams p;
  p.BaseColor = readColor(snap, kSnapBaseColor);
  p.ColorDisp = readDouble(snap, kSnapColorDisp);
  p.BaseSize = readInt(snap, kSnapBaseSize);
  p.SizeDisp = readDouble(snap, kSnapSizeDisp);
  p.Rotation = readInt(snap, kSnapRotation);
  p.AngleDisp = readInt(snap, kSnapAngleDisp);
  p.GlowPower = readDouble(snap, kSnapGlowPower);
  if (snap.contains(kSnapDustType) && readInt(snap, kSnapDustType) >= 0) {
    p.DustType = readInt(snap, kSnapDustType);
    p.HeartRing = readInt(snap, kSnapHeartRing);
    p.HeartCreamy = readDouble(snap, kSnapHeartCreamy);
    p.HeartCnLight = readDouble(snap, kSnapHeartCnLight);
    p.HeartPattern = readInt(snap, kSnapHeartPattern);
    p.HeartCurves = readDouble(snap, kSnapHeartCurves);
  } else {
    p.resetShape();
  }
  return p;
}

} // namespace Orbel::Document::Filters::ns_Halvane
