#pragma once
// Helpers of the palette tests: documents in memory, whole-palette
// comparisons with readable differences.

#include "style/ExtendedPalette.h"

#include <QByteArray>
#include <QPalette>
#include <QString>

#include <ostream>

namespace StyleTest {

// A palette document with the usual declaration, document type and root
// around the given elements.
QByteArray paletteDocument(const QByteArray& elements, const QByteArray& doctype = "<!DOCTYPE palette>");

Orbel::Style::ExtendedPalette readExtended(const QByteArray& document,
                                           const Orbel::Style::ExtendedPalette& base = {});
QPalette readStandard(const QByteArray& document, const QPalette& base);

// A palette with every settable role of every group set to its own colour,
// so that a changed or an untouched brush is told apart.
QPalette distinctPalette();

// Every group and role whose colour differs, one line each; empty when the
// two palettes hold the same colours.
QString paletteDifferences(const QPalette& actual, const QPalette& expected);

// The map as "id: #aarrggbb" lines.
QString describe(const Orbel::Style::ExtendedPalette& palette);

} // namespace StyleTest

inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}
