#pragma once
// The compiled-in style folders and cursors live in this static library.

namespace Orbel::Style {

// Registers them once per process; every look-up that may run before the
// first skinned style exists calls it.
void ensureStyleResources();

} // namespace Orbel::Style
