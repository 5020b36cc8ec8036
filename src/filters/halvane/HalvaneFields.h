#pragma once
// The light-effect filter's state that the render engine reads and writes.
// It is plain data: the engine's functions take it wherever they need "the
// filter", so they can run and be tested before the filter controller that
// will own this state exists. Each render area adds its own block of fields.

namespace Orbel::Document::Filters::ns_Halvane {

struct HalvaneFields {
};

} // namespace Orbel::Document::Filters::ns_Halvane
