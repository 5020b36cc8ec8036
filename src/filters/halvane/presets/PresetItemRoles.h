#pragma once
// Item roles of the preset tree's model.

#include <Qt>

namespace Orbel::Document::Filters {

// 1 a group, 2 a preset.
constexpr int PresetItemKindRole = Qt::UserRole + 1;
// The tag of a built-in group, or the path of a preset file.
constexpr int PresetItemDataRole = Qt::UserRole + 2;

static_assert(PresetItemKindRole == 257 && PresetItemDataRole == 258, "saved and dragged rows carry these numbers");

} // namespace Orbel::Document::Filters
