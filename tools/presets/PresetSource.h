#pragma once
// The built-in presets as we design them: one JSON description per group
// (resources/presets/NN_Group.json) that names each preset's file, its
// placement, colours and layer and its light elements by kind name with
// only the values that differ from the kind's defaults. The generator turns
// each into the preset file the Save command would write for that effect;
// the tests read the same descriptions to check the shipped files.

#include "filters/halvane/elements/LightElement.h"
#include "filters/halvane/presets/PresetFile.h"

#include <QList>
#include <QString>

namespace HalvanePresets {

using Orbel::Document::Filters::ns_Halvane::LightEffect;
using Orbel::Document::Filters::ns_Halvane::PresetInfo;

struct SourcePreset {
  QString fileName; // with the ".xml" ending
  LightEffect effect;
};

struct SourceGroup {
  QString folder; // the group's subfolder, "01_Group" ...
  QString title;  // what the group is meant to show, in English
  QList<SourcePreset> presets;
};

// One group's description. False with *error naming the file and the entry
// on anything unknown or out of range, so a typo never ships silently.
bool ReadGroupSource(const QString& path, SourceGroup* group, QString* error);
// Every "NN_Group.json" of the folder, in name order.
bool ReadGroupSources(const QString& folder, QList<SourceGroup>* groups, QString* error);

// The record the Save command writes for the effect: its placement, layer
// and elements under the file's name, without a picture.
PresetInfo PresetRecordOf(const SourcePreset& source);
// The same with the 500 x 500 picture the engine renders. False when the
// render fails.
bool MakePresetRecord(const SourcePreset& source, PresetInfo* preset);

} // namespace HalvanePresets
