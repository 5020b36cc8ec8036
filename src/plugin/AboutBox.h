#pragma once
// The About box of the filter: the product and its version, shown modally.
// Where nobody could close a box (no display a user can see) the text goes
// to standard error instead, so that a headless run never blocks.

class QWidget;

namespace Orbel::Plugin {

void showAboutBox(QWidget* parent);

} // namespace Orbel::Plugin
