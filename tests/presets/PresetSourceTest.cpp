// The descriptions' reader: what a description sets and what it leaves at
// the kind's defaults, and the entries it refuses because they would not
// reach the shipped file as written.

#include "PresetSource.h"

#include "filters/halvane/elements/ElementKinds.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace file_PresetSourceTest {

using namespace HalvanePresets;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

bool readText(const QString& presetsJson, SourceGroup* group, QString* error)
{
  HalvaneTest::ScratchDir dir;
  const QString path = dir.file(QStringLiteral("07_Group.json"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("{\"title\": \"Wide Rays\", \"presets\": [%1]}").arg(presetsJson).toUtf8());
  file.close();
  return ReadGroupSource(path, group, error);
}

} // namespace

TEST(PresetSource, ADescriptionSetsWhatItNamesOverTheKindsDefaults)
{
  SourceGroup group;
  QString error;
  ASSERT_TRUE(readText(R"({"file": "Beam", "light": [0.7, 0.2], "scale": [2, 1], "mode": "Screen",
      "elements": [{"kind": "Rays", "blend": "Plus", "glow": "#ff8000", "params": {"Ray Count": 5}},
                   {"kind": "LensSpot", "opacity": 0.5}, {"kind": "Rays", "on": false}]})",
                       &group, &error))
      << error.toStdString();
  EXPECT_EQ(group.folder, QStringLiteral("07_Group"));
  ASSERT_EQ(group.presets.size(), 1);
  const SourcePreset& p = group.presets[0];
  EXPECT_EQ(p.fileName, QStringLiteral("Beam.xml"));
  EXPECT_EQ(p.effect.lightPos, (Orbel::Detail::PointT<double>{0.7, 0.2}));
  EXPECT_EQ(p.effect.focusPos, (Orbel::Detail::PointT<double>{0.5, 0.5}));
  EXPECT_EQ(p.effect.rootScale, (Orbel::Detail::PointT<double>{2.0, 1.0}));
  EXPECT_EQ(p.effect.layerMode, kBlendScreen);
  ASSERT_EQ(p.effect.elements.size(), 3);

  LightElement rays;
  rays.kind = 9;
  InitElement(9, &rays);
  rays.blendMode = kBlendPlus;
  rays.glowColor = QColor(255, 128, 0);
  rays.params[QStringLiteral("Ray Count")] = 5;
  EXPECT_EQ(p.effect.elements[0], rays);
  LightElement spot;
  spot.kind = 11;
  InitElement(11, &spot);
  spot.opacity = 0.5;
  EXPECT_EQ(p.effect.elements[1], spot);
  // Numbered per kind in list order, as the element list numbers them.
  EXPECT_EQ(p.effect.elements[2].number, 1);
  EXPECT_FALSE(p.effect.elements[2].checked);
  // Without a mode of its own the layer is Pass Through, as at the filter's start.
  ASSERT_TRUE(readText(R"({"file": "B", "elements": [{"kind": "Blob"}]})", &group, &error));
  EXPECT_EQ(group.presets[0].effect.layerMode, kBlendPassThrough);
}

TEST(PresetSource, EntriesThatWouldNotShipAsWrittenAreRefused)
{
  struct Row {
    const char* name;
    const char* json;
    const char* error; // a part of the message
  };
  const Row rows[] = {
      {"misspelt entry", R"({"file": "A", "elemnts": []})", "unknown entry \"elemnts\""},
      {"no elements", R"({"file": "A", "elements": []})", "a preset needs elements"},
      {"unknown kind", R"({"file": "A", "elements": [{"kind": "Sun"}]})", "unknown element kind \"Sun\""},
      {"unknown parameter", R"({"file": "A", "elements": [{"kind": "Rays", "params": {"Rays": 3}}]})",
       "no parameter \"Rays\""},
      {"parameter out of range", R"({"file": "A", "elements": [{"kind": "Rays", "params": {"Ray Count": 49}}]})",
       "49 lies outside 1..48"},
      {"fraction for a count", R"({"file": "A", "elements": [{"kind": "Rays", "params": {"Ray Count": 4.5}}]})",
       "a whole number"},
      {"lens kinds draw their own colours", R"({"file": "A", "elements": [{"kind": "LensHalo", "glow": "#ffffff"}]})",
       "has no \"glow\""},
      {"Pass Through is the layer's", R"({"file": "A", "elements": [{"kind": "Blob", "blend": "PassThrough"}]})",
       "unknown blend mode"},
      {"colour by name", R"({"file": "A", "heat": "white", "elements": [{"kind": "Blob"}]})", "a colour"},
      {"light on the focus", R"({"file": "A", "light": 0.5, "elements": [{"kind": "Blob"}]})", "coincide"},
      {"two of a name", R"({"file": "A", "elements": [{"kind": "Blob"}]}, {"file": "A", "elements": [{"kind": "Ring"}]})",
       "two presets named \"A.xml\""},
  };
  for (const Row& row : rows) {
    SourceGroup group;
    QString error;
    EXPECT_FALSE(readText(QString::fromUtf8(row.json), &group, &error)) << row.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(row.error))) << row.name << ": " << error.toStdString();
  }
}

}  // namespace file_PresetSourceTest
