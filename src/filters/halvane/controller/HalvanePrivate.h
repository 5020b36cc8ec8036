#pragma once
// What the light-effect filter's files share. Included by the filter's
// implementation only.

namespace Orbel::Document::Filters {

namespace {

// Strokes the dust and mask histories keep.
constexpr int kHistoryLimit = 25;

} // namespace

} // namespace Orbel::Document::Filters
