// The compiled-in English catalogues, loaded by the application object as the
// product loads them: the wording the interface shows for its source texts,
// and a build that offers every language with a catalogue and no other. This
// executable links no test catalogue: the languages are the shipped ones.

#include "document/combine/LayerCombiner.h"
#include "filters/halvane/elements/ElementNumbers.h"
#include "plugin/OptionsUI.h"
#include "style/StyleCatalog.h"
#include "worker/ApplicationLifetime.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <cctype>
#include <ostream>
#include <string>

namespace file_EnglishCatalogueTest {

namespace {

using Orbel::OrbelApplication;

QString hint(const char* title, const char* body)
{
  return QStringLiteral("<FONT COLOR=\"#18115A\"><b>%1</b></FONT><br><br>%2")
      .arg(QString::fromUtf8(title), QString::fromUtf8(body));
}

class EnglishCatalogue : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"));
    store.setValue(QStringLiteral("NoInternet"), true);
    store.setValue(QStringLiteral("LangNo"), QStringLiteral("en"));
    store.sync();
    ASSERT_TRUE(Orbel::createApplication());
  }
  static void TearDownTestSuite() { Orbel::destroyApplication(); }
};

struct Row
{
  const char* context;
  const char* source;
  const char* disambiguation;
  QString english;
};

void PrintTo(const Row& row, std::ostream* os)
{
  *os << row.context << " / " << row.source;
}

class EnglishWording : public EnglishCatalogue, public testing::WithParamInterface<Row>
{};

TEST_P(EnglishWording, IsWhatTheCatalogueGives)
{
  ASSERT_EQ(OrbelApplication::instance()->currentLanguage(), "en");
  const Row& row = GetParam();
  EXPECT_EQ(QCoreApplication::translate(row.context, row.source, row.disambiguation), row.english);
}

const char* const kNoDisambiguation = nullptr;

const Row kRows[] = {
    // The form of the filter's panels.
    {"HalvaneUIClass", "Geometry", kNoDisambiguation, "Position && Size"},
    {"HalvaneUIClass", "Aureole", kNoDisambiguation, "Halo"},
    {"HalvaneUIClass", "Load preset", kNoDisambiguation, "Apply Effect"},
    {"HalvaneUIClass", "\"Chess field\"", kNoDisambiguation, "Chess Field"},
    {"HalvaneUIClass", "Base", "DustTab", "General"},
    {"HalvaneUIClass", "Kind", "DustTab", "Extra"},
    {"HalvaneUIClass", "Element properties", kNoDisambiguation, "Element Properties"},
    {"HalvaneUIClass", "Opacity", kNoDisambiguation, "Opacity"},
    {"HalvaneUIClass", "Pass Through", kNoDisambiguation, "Pass Through"},
    {"HalvaneUIClass", "No", "Ring Type", "Entire"},
    {"HalvaneUIClass", "Ring 1", "Ring Type", "Hard Outline"},
    {"HalvaneUIClass", "Ring 2", "Ring Type", "Soft Outline"},
    {"HalvaneUIClass", "ring 2", "Ring Type", "Soft Outline"},
    {"HalvaneUIClass", "panelPresetList_HINT", kNoDisambiguation,
     hint("Effects ", "The panel offers a number of ready-to-use light effects (presets) that can be applied in "
                      "their initial version or can be modified. First you can train on available light effects "
                      "and then create your exclusive ones.<br>Each light effect is composed of simple elements. "
                      "Combine a number of elements and adjust their position and parameters.")},
    {"HalvaneUIClass", "boxElementGeometry_HINT", kNoDisambiguation,
     hint("Position & Size",
          "This group contains parameters for adjusting the location and size of the light element.")},
    // Element kinds and the other texts of the element list.
    {"LightElements", "Blob", kNoDisambiguation, "Sphere"},
    {"LightElements", "PolyStripe", kNoDisambiguation, "Light Beams"},
    {"LightElements", "LensEllipse", kNoDisambiguation, "Oval Light Spots"},
    {"LightElements", "SpikeBall", kNoDisambiguation, "SpikeBall"},
    {"LightElements", "LensBlick", kNoDisambiguation, "LensBlick"},
    {"LightElements", "Small icon", kNoDisambiguation, "Small Icons"},
    {"LightElements", "Preset is empty, there is nothing to save.", kNoDisambiguation,
     "The preset is empty, there is nothing to save."},
    // The kinds' own parameters.
    {"LightElementParams", "Aureole Width", kNoDisambiguation, "Halo Width"},
    {"LightElementParams", "Ring Wide", kNoDisambiguation, "Ring Width"},
    {"LightElementParams", "Side Count", kNoDisambiguation, "Sides"},
    {"LightElementParams", "Spot Edge", kNoDisambiguation, "Sharpen Edges"},
    {"LightElementParams", "Glare Count", kNoDisambiguation, "Glare Count"},
    {"LightElementParams", "Opacity", kNoDisambiguation, "Opacity"},
    // Built-in preset groups, all twelve.
    {"HalvanePresets", "01_Group", kNoDisambiguation, "Rainbow Lights"},
    {"HalvanePresets", "02_Group", kNoDisambiguation, "Glares and Spots"},
    {"HalvanePresets", "03_Group", kNoDisambiguation, "Shining Star"},
    {"HalvanePresets", "04_Group", kNoDisambiguation, "Cascade of Light"},
    {"HalvanePresets", "05_Group", kNoDisambiguation, "Sunset"},
    {"HalvanePresets", "06_Group", kNoDisambiguation, "Narrow Rays"},
    {"HalvanePresets", "07_Group", kNoDisambiguation, "Wide Rays"},
    {"HalvanePresets", "08_Group", kNoDisambiguation, "Surreal Disk"},
    {"HalvanePresets", "09_Group", kNoDisambiguation, "Color Filters"},
    {"HalvanePresets", "10_Group", kNoDisambiguation, "Moonlight"},
    {"HalvanePresets", "11_Group", kNoDisambiguation, "Sparkles"},
    {"HalvanePresets", "12_Group", kNoDisambiguation, "Alien Lights"},
    // Messages and dialogs of the preset library.
    {"Halvane", "Save path choosing", kNoDisambiguation, "Save Effect"},
    {"Halvane", "Import Halvane presets", kNoDisambiguation, "Import Effects"},
    {"Halvane", "Error: presets folder %1 not found", kNoDisambiguation, "Folder %1 not found!"},
    {"Halvane", "It is 'blank' preset", kNoDisambiguation, "It's a blank effect!"},
    {"PluginUIClass", "Warning", kNoDisambiguation, "Attention"},
    {"PluginUIClass", "To replace file's content by current state ?", kNoDisambiguation,
     "Do you want to overwrite the file?"},
    {"PluginUIClass", "Show/Hide Effects Panel", kNoDisambiguation, "Show/Hide Effects Panel"},
    // The shapes layer's panel.
    {"ShapesLayerUIClass", "Shape Fill", kNoDisambiguation, "Fill Shape"},
    {"ShapesLayerUIClass", "Defaults", kNoDisambiguation, "Default"},
    {"ShapesLayerUIClass", "Align with Layer", kNoDisambiguation, "Aligned"},
    {"ShapesLayerUIClass", "Intend First Line", kNoDisambiguation, "Intend First Line"},
    {"ShapesLayerUIClass", "MotionAngle_HINT", kNoDisambiguation,
     hint("Angle", "This parameter sets the inclination angle of the line, along which the effect will expand to "
                   "the image. At values = 0 or 180 the blurring will be horizontal. At value = 90 the blurring "
                   "will be vertical.")},
    // Style names.
    {"StyleName", "ModernStyle", kNoDisambiguation, "Light"},
    {"StyleName", "ModernGray", kNoDisambiguation, "Dark"},
    {"StyleName", "MidStyle", kNoDisambiguation, "Gray"},
    {"StyleName", "OrbelStyle", kNoDisambiguation, "Light"},
    // Layer blend modes.
    {"Combiners", "Color Burn", kNoDisambiguation, "Color Burn"},
    {"Combiners", "Linear Burn_HINT", kNoDisambiguation, "Linear Burn_HINT"},
    {"Combiners", "LinearBurn_HINT", kNoDisambiguation,
     hint("Linear Burn", "It works like <b>Color Burn</b> with a softer effect.")},
    {"Combiners", "Divide_HINT", kNoDisambiguation,
     hint("Divide", "The result color is obtained by dividing the color values of the lower pixels by the color "
                    "values of the upper pixels. If we apply to the image its copy, it will turn completely "
                    "white.  ")},
    // The news button.
    {"NewsButton", "Notifications", kNoDisambiguation, "Notifications"},
    {"NewsButton", "Notifications_HINT", kNoDisambiguation,
     hint("Notifications", "It opens the Notification Panel with the latest news about the program.")},
    {"NewsButton", "Notifications_hint", kNoDisambiguation, "Notifications_hint"},
};

INSTANTIATE_TEST_SUITE_P(Rows, EnglishWording, testing::ValuesIn(kRows), [](const auto& info) {
  std::string name = std::string(info.param.context) + "_" + std::to_string(info.index);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)))
      c = '_';
  return name;
});

// English and each language with a catalogue source, both catalogues; no
// other language.
TEST_F(EnglishCatalogue, CataloguesLieWhereTheApplicationLooksForThem)
{
  const QStringList shipped = QStringLiteral("en," HALVANE_TRANSLATED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const char* code : {"en", "de", "fr", "es", "it", "pt", "jp", "cn", "ru"}) {
    for (const char* stem : {"halvane_", "orbellib_"}) {
      const QString path = QStringLiteral(":/translate/Translations/") + QLatin1String(stem) + QLatin1String(code) +
                           QStringLiteral(".qm");
      EXPECT_EQ(QFile::exists(path), shipped.contains(QLatin1String(code))) << path.toStdString();
    }
  }
}

// The texts the interface builds from catalogue entries.
TEST_F(EnglishCatalogue, NamesBuiltFromEntries)
{
  using Orbel::Document::Filters::ns_Halvane::ElementDisplayName;
  EXPECT_EQ(ElementDisplayName(QStringLiteral("Blob"), 0), "Sphere");
  EXPECT_EQ(ElementDisplayName(QStringLiteral("Blob"), 1), "Sphere 2");
  EXPECT_EQ(ElementDisplayName(QStringLiteral("Ring"), 1), "Ring 2");
  EXPECT_EQ(ElementDisplayName(QStringLiteral("PhotonSpikeBall"), 2), "Light Explosion 3");

  using Orbel::Document::LayerCombiner;
  EXPECT_EQ(LayerCombiner::ModeName(21), "Screen");
  EXPECT_EQ(LayerCombiner::ModeHint(21),
            hint("Screen", "The upper layer brightens the lower, depending on its brightness. The black color on "
                           "the upper layer becomes transparent."));
}

// The build offers what it has: English alone; the theme names are English
// words, not the styles' names.
// A catalogue in the folder is offered by itself: the combo lists English and
// each language the build found a catalogue for, in the combo's own order.
TEST_F(EnglishCatalogue, OptionsDialogOffersEachLanguageWithACatalogue)
{
  const QStringList shipped = QStringLiteral(HALVANE_TRANSLATED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
  const char* const known[][2] = {
      {"en", "English"},   {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}, {"it", "Italiano"},
      {"pt", "Português"}, {"jp", "日本語"},  {"cn", "简体中文"}, {"ru", "Русский"},
  };
  QStringList expected;
  for (const auto& language : known)
    if (qstrcmp(language[0], "en") == 0 || shipped.contains(QLatin1String(language[0])))
      expected << QString::fromLatin1(language[0]) + QLatin1Char(' ') + QString::fromUtf8(language[1]);

  OptionsUI dialog(nullptr);
  QStringList offered;
  for (int i = 0; i < dialog.ui.langCombo->count(); ++i)
    offered << dialog.ui.langCombo->itemData(i).toString() + QLatin1Char(' ') + dialog.ui.langCombo->itemText(i);
  EXPECT_EQ(offered, expected);
  EXPECT_EQ(dialog.ui.langCombo->currentData().toString(), "en");
  EXPECT_TRUE(dialog.ui.langCombo->isEnabled());

  QStringList themes;
  for (int i = 0; i < dialog.ui.styleCombo->count(); ++i)
    themes << dialog.ui.styleCombo->itemText(i);
  EXPECT_EQ(themes, (QStringList{QStringLiteral("Light"), QStringLiteral("Dark")}));
}

} // namespace

}  // namespace file_EnglishCatalogueTest
