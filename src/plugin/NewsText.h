#pragma once
// Rich text from the news feed, made safe to show in a label: it comes from
// the network, and Qt's rich-text engine would load every image or style
// sheet it names (local files and devices included) and lay out any depth
// of nested tables.

#include <QString>

namespace Orbel::GUI {

// The feed's text with its formatting tags (emphasis, paragraphs, lists,
// headings, font colours, web links) and without anything that loads a
// resource or costs unbounded layout: images, tables, style sheets and
// style attributes, objects and every other attribute are dropped (the text
// inside kept, except of style sheets, scripts and the like). The result
// holds about `maxChars` characters at most (an ellipsis marks a cut) and
// its elements nest at most kMaxNewsNesting deep. Well-formed text of the
// kept tags comes back unchanged.
QString newsRichText(const QString& html, int maxChars);

constexpr int kMaxNewsNesting = 16;
constexpr int kMaxNewsTitleChars = 1024;
constexpr int kMaxNewsDescriptionChars = 16 * 1024;

} // namespace Orbel::GUI
