#pragma once
// Length units of the rulers and size fields, and conversion between them.

#include <QString>

namespace Orbel {

class MeasureUnits
{
public:
  struct Unit
  {
    const char* shortName;
    const char* name;   // translation source, context "Measure"
    double millimetres; // per unit; 0 for pixels and percent (no fixed length)
    int decimals;       // places a converted value is rounded to
    double step;        // increment of the size fields
  };

  enum Index { Pixels = 0, Inches, Millimetres, Centimetres, Points, Picas, Percent, Count };

  // A unit is identified by its row of this table: pass the rows themselves,
  // not copies.
  static const Unit& unit(Index index);
  // Null for an index outside 0 to 6.
  static const Unit* unitAt(int index);

  // The translated name of unit 0 to 6; empty for any other index.
  static QString unitName(int index);
  // "%" for "pr"; otherwise the translated short name.
  static QString shortName(const QString& shortName);

  // value in `from` as a value in `to`. referenceLength (pixels) is what 100
  // percent means; dpi is pixels per inch. Results in physical units are
  // rounded to the target's decimals.
  static double convert(const Unit& from, const Unit& to, int referenceLength, double value, double dpi);
};

} // namespace Orbel
