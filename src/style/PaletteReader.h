#pragma once
// Readers of the palette files of a style folder: "Standard.palette" fills a
// QPalette, "Extended.palette" an ExtendedPalette. Both files are XML: a
// document type "palette" and one empty "color" element per role, with the
// role's "name" and its components as "r;g;b" or "r;g;b;a" in "active" (the
// standard file also has "inactive" and "disabled").
//
// Both readers throw std::runtime_error("Type of document is not a palette")
// when the document type has another name, and return their base unchanged
// when the XML is malformed, so a damaged file adds no colour at all.

#include "style/ExtendedPalette.h"

#include <QPalette>

class QXmlStreamReader;

namespace Orbel::Style {

// A copy of the base with the roles of the document set.
QPalette readStandardPalette(QXmlStreamReader& reader, const QPalette& base);

// Reads the "color" start element the reader stands on into the palette: its
// role's Active, Inactive and Disabled brushes. Names outside the standard
// roles change nothing.
void readStandardColor(QXmlStreamReader& reader, QPalette& palette);

// A copy of the base with the roles of the document inserted or replaced.
ExtendedPalette readExtendedPalette(QXmlStreamReader& reader, const ExtendedPalette& base);

// Reads the "color" start element the reader stands on into the map. "None",
// unknown names and values of other than three or four components change
// nothing.
void readExtendedColor(QXmlStreamReader& reader, ExtendedPalette& palette);

} // namespace Orbel::Style
