#pragma once
// Where the tests of the built-in presets find them: the descriptions in the
// source tree, the files as the build tree ships them, the group names.

#include "PresetSource.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace PresetsTest {

inline QString sourcesFolder() { return QStringLiteral(HALVANE_SOURCE_DIR "/resources/presets"); }
inline QString shippedFolder() { return QStringLiteral(HALVANE_BUNDLE_DIR "/Presets"); }
inline QString sampleImage() { return QStringLiteral(HALVANE_SOURCE_DIR "/resources/samples/sample.png"); }

// The descriptions, read once; a test fails at once when they do not read.
inline const QList<HalvanePresets::SourceGroup>& sourceGroups()
{
  static QString error;
  static const QList<HalvanePresets::SourceGroup> groups = [] {
    QList<HalvanePresets::SourceGroup> read;
    HalvanePresets::ReadGroupSources(sourcesFolder(), &read, &error);
    return read;
  }();
  EXPECT_FALSE(groups.isEmpty()) << error.toStdString();
  return groups;
}

// The twelve built-in groups: subfolder and English name, in tree order.
struct GroupName {
  const char* folder;
  const char* english;
};
inline constexpr GroupName kGroups[12] = {
    {"01_Group", "Rainbow Lights"}, {"02_Group", "Glares and Spots"}, {"03_Group", "Shining Star"},
    {"04_Group", "Cascade of Light"}, {"05_Group", "Sunset"},         {"06_Group", "Narrow Rays"},
    {"07_Group", "Wide Rays"},       {"08_Group", "Surreal Disk"},    {"09_Group", "Color Filters"},
    {"10_Group", "Moonlight"},       {"11_Group", "Sparkles"},        {"12_Group", "Alien Lights"},
};

} // namespace PresetsTest
