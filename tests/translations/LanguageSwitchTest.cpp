// Each shipped language through the application object as the options
// dialog switches to it: every panel of the filter and the options dialog
// show the wording of that language's catalogue source, and the choice is the
// language of the next start.

#include "filters/halvane/controller/PanelTestSupport.h"
#include "filters/halvane/controller/PresetTestSupport.h"
#include "translations/LanguageTestSupport.h"

#include "filters/halvane/presets/PresetFile.h"
#include "filters/halvane/presets/PresetItemRoles.h"
#include "gui/OrbelParam.h"
#include "plugin/AboutBox.h"
#include "plugin/OptionsUI.h"
#include "worker/ApplicationLifetime.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QToolButton>
#include <QXmlStreamReader>

#include <string>
#include <utility>
#include <vector>

namespace file_LanguageSwitchTest {

namespace {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;
using namespace Orbel::Document::Filters::ns_Halvane;

// The wording of one language as its catalogue sources hold it, by context,
// source text and disambiguation.
class CatalogueSource
{
public:
  explicit CatalogueSource(const QString& code)
  {
    for (const char* stem : {"halvane_", "orbellib_"}) {
      QFile file(QStringLiteral(HALVANE_CATALOGUE_DIR "/") + QLatin1String(stem) + code + QStringLiteral(".ts"));
      EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
      read(file);
    }
  }

  QString text(const char* context, const QString& source, const char* disambiguation = "") const
  {
    const QString key = keyOf(QLatin1String(context), source, QLatin1String(disambiguation));
    EXPECT_TRUE(m_texts.contains(key)) << context << " / " << source.toStdString();
    return m_texts.value(key);
  }

private:
  static QString keyOf(const QString& context, const QString& source, const QString& comment)
  {
    return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
  }

  void read(QFile& file)
  {
    QXmlStreamReader xml(&file);
    QString context, source, comment, translation;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement()) {
        if (xml.name() == QLatin1String("name"))
          context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
          source.clear(), comment.clear();
        else if (xml.name() == QLatin1String("source"))
          source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
          comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
          m_texts.insert(keyOf(context, source, comment), xml.readElementText());
      }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  }

  QHash<QString, QString> m_texts;
};

class TextHalvane : public HalvaneTest::PanelHalvane
{
public:
  QWidget* build()
  {
    QWidget* panel = BuildPanels();
    HalvaneTest::settle();
    return panel;
  }
};

// The filter with its panels, an effect of a sphere and two rings, the
// second ring current.
struct Window
{
  HalvaneTest::PresetEnvironment environment;
  HalvaneTest::Prompts prompts;
  TextHalvane* filter = new TextHalvane;
  WorkSpaceFilter::ptr_t hold{filter};

  Window() : Window({element(0, 0), element(1, 0), element(1, 1)}) {}
  // The last element current.
  explicit Window(const QList<LightElement>& elements)
  {
    filter->effect().elements = elements;
    EXPECT_NE(filter->build(), nullptr);
    filter->list()->setCurrentRow(elements.size() - 1);
    HalvaneTest::settle();
  }
  static LightElement element(int kind, int number)
  {
    LightElement e;
    e.kind = kind;
    e.number = number;
    InitElement(kind, &e);
    return e;
  }
};

struct Shown
{
  std::string what;
  QString text;
  QString expected;
};

QAction* actionWithData(QMenu* menu, int data)
{
  for (QAction* action : menu ? menu->actions() : QList<QAction*>())
    if (action->data().toInt() == data)
      return action;
  return nullptr;
}

QString textOf(QAction* action)
{
  return action ? action->text() : QStringLiteral("(no action)");
}

// What the panels, the menus, the tools, the preset groups and the options
// dialog show, beside the wording the catalogue gives for each.
std::vector<Shown> shownTexts(Window& w, const CatalogueSource& catalogue)
{
  Ui::HalvaneUIClass& f = w.filter->form();
  const QString ring = catalogue.text("LightElements", QStringLiteral("Ring"));
  std::vector<Shown> rows = {
      {"form button", f.btnListClear->text(), catalogue.text("HalvaneUIClass", QStringLiteral("Clear"))},
      {"element blend mode", f.itemMode->itemText(f.itemMode->findData(3)),
       catalogue.text("HalvaneUIClass", QStringLiteral("Multiply"))},
      {"effect blend mode", f.rootMode->itemText(0), catalogue.text("HalvaneUIClass", QStringLiteral("Pass Through"))},
      {"list sphere", f.elementListW->item(0)->text(), catalogue.text("LightElements", QStringLiteral("Blob"))},
      {"list second ring", f.elementListW->item(2)->text(), ring + QStringLiteral(" 2")},
      {"element name", f.elementName->text(), ring + QStringLiteral(" 2")},
      {"new-element menu", textOf(actionWithData(f.btnListNew->menu(), 4)),
       catalogue.text("LightElements", QStringLiteral("PolyStripe"))},
      {"draw mode", textOf(actionWithData(f.btnPresetMode->menu(), 3)),
       catalogue.text("LightElements", QStringLiteral("Large icon"))},
      {"ring fill", f.dustRing->itemText(1), catalogue.text("HalvaneUIClass", QStringLiteral("Ring 1"), "Ring Type")},
      {"reset menu", textOf(actionWithData(w.filter->TransformResetMenu(), 1)),
       catalogue.text("HalvaneUIClass", QStringLiteral("Reset Transform"))},
  };
  // The ring's own rows with a caption.
  const QList<LightElementParam>& params = w.filter->PanelKind().params;
  const QList<QWidget*> widgets = w.filter->ParamWidgets();
  for (int k = 0; k < params.size() && k < widgets.size(); ++k) {
    const LightElementParam& p = params[k];
    const QString name = QString::fromUtf8(p.name);
    if (p.type == kParamInt || p.type == kParamReal)
      rows.push_back({"parameter " + name.toStdString(), static_cast<OrbelParam*>(widgets[k])->text(),
                      catalogue.text("LightElementParams", name)});
  }
  for (const ToolEntry& entry : w.filter->Tools().entries) {
    if (!entry.settingsName || !entry.paletteContext)
      continue;
    rows.push_back({std::string("tool ") + entry.settingsName, entry.action->text(),
                    catalogue.text("HalvaneTools", QLatin1String(entry.settingsName))});
    rows.push_back({std::string("tool hint ") + entry.settingsName, entry.action->statusTip(),
                    catalogue.text("HalvaneTools", QLatin1String(entry.hintName))});
  }
  QStandardItemModel* model = w.filter->PresetModel();
  for (int r = 0; r < model->rowCount(); ++r) {
    const QStandardItem* item = model->item(r);
    const QString tag = item->data(PresetItemDataRole).toString();
    if (!item->isEditable() && item->data(PresetItemKindRole).toInt() == 1)
      rows.push_back({tag.toStdString(), item->text(), catalogue.text("HalvanePresets", tag.mid(7, 8))});
  }

  OptionsUI dialog(nullptr);
  rows.push_back({"options label", dialog.ui.langLabel->text(), catalogue.text("OptionsUIClass", QStringLiteral("Language"))});
  rows.push_back({"options button", dialog.ui.btnReset->text(), catalogue.text("OptionsUIClass", QStringLiteral("Default"))});
  rows.push_back({"theme", dialog.ui.styleCombo->itemText(dialog.ui.styleCombo->findData(QStringLiteral("ModernGray"))),
                  catalogue.text("StyleName", QStringLiteral("ModernGray"))});
  return rows;
}

void expectShown(const std::vector<Shown>& rows)
{
  for (const Shown& row : rows)
    EXPECT_EQ(row.text.toStdString(), row.expected.toStdString()) << row.what;
}

QString userLanguage()
{
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
      .value(QStringLiteral("LangNo"))
      .toString();
}

// Each case starts in English and switches.
class LanguageSwitch : public LanguageTest::StoredLanguageCase
{
protected:
  LanguageSwitch() : StoredLanguageCase(QStringLiteral("en")) {}
};

TEST_P(LanguageSwitch, ReTextsEveryPanelAndIsTheLanguageOfTheNextStart)
{
  const QString code = QString::fromStdString(GetParam());
  const CatalogueSource catalogue(code);
  const CatalogueSource english(QStringLiteral("en"));
  {
    Window w;
    expectShown(shownTexts(w, english));

    // As the options dialog's OK does it.
    OptionsUI dialog(nullptr);
    dialog.ui.langCombo->setCurrentIndex(dialog.ui.langCombo->findData(code));
    dialog.ui.btnOk->click();
    ASSERT_EQ(OrbelApplication::instance()->currentLanguage(), code);
    HalvaneTest::settle();
    expectShown(shownTexts(w, catalogue));
  }

  destroyApplication();
  EXPECT_EQ(userLanguage(), code);
  ASSERT_TRUE(createApplication());
  ASSERT_EQ(OrbelApplication::instance()->currentLanguage(), code);
  Window w;
  expectShown(shownTexts(w, catalogue));
}

// Texts made when they are needed, which a look at the panels cannot see:
// a new group's name, the import dialog's filter, the preset file errors,
// the About box, and the rows of the hidden lens kind a built-in preset holds.
TEST_P(LanguageSwitch, TextsMadeOnDemandAreInTheLanguage)
{
  const QString code = QString::fromStdString(GetParam());
  const CatalogueSource catalogue(code);
  OrbelApplication::instance()->switchLanguage(code);
  ASSERT_EQ(OrbelApplication::instance()->currentLanguage(), code);
  Window w;
  Ui::HalvaneUIClass& f = w.filter->form();

  f.btnPresetGrp->click();
  HalvaneTest::settle();
  QStandardItemModel* model = w.filter->PresetModel();
  EXPECT_EQ(model->item(model->rowCount() - 1)->text().toStdString(),
            catalogue.text("Halvane", QStringLiteral("New group")).toStdString());

  QString filter;
  w.prompts.files = [&](const QString&, const QString&, const QString& shown) {
    filter = shown;
    return QStringList();
  };
  f.btnPresetImp->click();
  EXPECT_EQ(filter.toStdString(), catalogue.text("Halvane", QStringLiteral("Presets (*.xml)")).toStdString());

  QString error;
  HalvaneTest::ScratchDir dir;
  PresetInfo preset;
  EXPECT_FALSE(ReadPresetFile(dir.file(QStringLiteral("none.xml")), &preset, &error));
  EXPECT_EQ(error.toStdString(), (catalogue.text("PresetFile", QStringLiteral("Not found '%1'"))
                                      .arg(dir.file(QStringLiteral("none.xml"))) + QLatin1Char('\n')).toStdString());

  testing::internal::CaptureStderr();
  Plugin::showAboutBox(nullptr);
  const std::string about = testing::internal::GetCapturedStderr();
  EXPECT_EQ(about.find("plugin (64bit)"), std::string::npos) << about;

  Window lens({Window::element(12, 0)});
  const QList<LightElementParam>& params = lens.filter->PanelKind().params;
  const QList<QWidget*> widgets = lens.filter->ParamWidgets();
  int glareRows = 0;
  for (int k = 0; k < params.size() && k < widgets.size(); ++k) {
    const QString name = QString::fromUtf8(params[k].name);
    if (!name.startsWith(QLatin1String("Glare ")))
      continue;
    ++glareRows;
    EXPECT_EQ(static_cast<OrbelParam*>(widgets[k])->text().toStdString(),
              catalogue.text("LightElementParams", name).toStdString());
    EXPECT_NE(static_cast<OrbelParam*>(widgets[k])->text(), name);
  }
  EXPECT_EQ(glareRows, 3);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageSwitch, testing::ValuesIn(LanguageTest::shippedLanguages()),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LanguageSwitch);

} // namespace

}  // namespace file_LanguageSwitchTest
