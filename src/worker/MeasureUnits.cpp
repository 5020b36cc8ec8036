#include "worker/MeasureUnits.h"

#include <QCoreApplication>

#include <cmath>

namespace Orbel {

namespace {

// The millimetres of points and picas are the rounded values the program has
// always used, not 25.4 / 72 and 25.4 / 6.
const MeasureUnits::Unit kUnits[MeasureUnits::Count] = {
    {"px", QT_TRANSLATE_NOOP("Measure", "pixels"), 0.0, 0, 1.0},
    {"in", QT_TRANSLATE_NOOP("Measure", "inches"), 25.4, 3, 0.05},
    {"mm", QT_TRANSLATE_NOOP("Measure", "mm"), 1.0, 1, 1.0},
    {"cm", QT_TRANSLATE_NOOP("Measure", "cm"), 10.0, 2, 0.1},
    {"pt", QT_TRANSLATE_NOOP("Measure", "points"), 0.35277, 3, 1.0},
    {"pc", QT_TRANSLATE_NOOP("Measure", "picas"), 4.23333, 3, 1.0},
    {"pr", QT_TRANSLATE_NOOP("Measure", "percent"), 0.0, 0, 1.0},
};

// The single-precision 1e-6 the comparisons have always used.
const double kTiny = double(1e-6f);

double roundTo(double v, int decimals)
{
  if (decimals == 0)
    return v;
  const double scale = std::pow(10.0, decimals);
  const double shifted = v * scale;
  return std::trunc(shifted < 0 ? shifted - 0.5 : shifted + 0.5) / scale;
}

} // namespace

const MeasureUnits::Unit& MeasureUnits::unit(Index index)
{
  return kUnits[index];
}

const MeasureUnits::Unit* MeasureUnits::unitAt(int index)
{
  return index >= 0 && index < Count ? &kUnits[index] : nullptr;
}

QString MeasureUnits::unitName(int index)
{
  const Unit* u = unitAt(index);
  return u ? QCoreApplication::translate("Measure", u->name) : QString();
}

QString MeasureUnits::shortName(const QString& shortName)
{
  if (shortName == QLatin1String("pr"))
    return QStringLiteral("%");
  const QByteArray source = shortName.toUtf8();
  return QCoreApplication::translate("Measure", source.constData(), "Short");
}

double MeasureUnits::convert(const Unit& from, const Unit& to, int referenceLength, double value, double dpi)
{
  if (&from == &to)
    return value;
  const Unit& pixels = kUnits[Pixels];
  const Unit& percent = kUnits[Percent];
  const double k = 25.4 / dpi; // millimetres per pixel
  const auto mmOf = [k](const Unit& u) { return u.millimetres == 0.0 ? k : u.millimetres; };
  const auto toUnit = [&](double mm) {
    if (to.millimetres == 0.0)
      return mm / k;
    return roundTo(mm / to.millimetres, to.decimals);
  };

  if (&from == &percent) {
    if (std::fabs(value) <= kTiny)
      return 0.0;
    const double px = referenceLength * value / 100.0;
    if (&to == &pixels)
      return px;
    return toUnit(px * k);
  }
  if (&to == &percent) {
    if (referenceLength == 0)
      return 0.0;
    const double px = &from == &pixels ? value : from.millimetres * value / k;
    return px * 100.0 / referenceLength;
  }
  return toUnit(mmOf(from) * value);
}

} // namespace Orbel
