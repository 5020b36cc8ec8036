#pragma once
// The filter's compiled-in pictures under ":/halvane/Resources/": the element
// kinds' icons ("items/...") and the light-line tool's handles.

namespace Orbel::Document::Filters::ns_Halvane {

// Registers the pictures once (the library is static); call before loading.
void ensureFilterImages();

} // namespace Orbel::Document::Filters::ns_Halvane
