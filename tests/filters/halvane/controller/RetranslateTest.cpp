// The filter's texts follow the interface language: a language change
// re-texts the panels, the element names, the parameter rows, the menus, the
// tool actions and the built-in preset groups, each through its own context
// and source text; the user's own names stay as they are.

#include "filters/halvane/controller/PanelTestSupport.h"
#include "filters/halvane/controller/PresetTestSupport.h"
#include "filters/halvane/window/TestApplication.h"

#include "filters/halvane/elements/ElementKinds.h"
#include "gui/OrbelParam.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTranslator>

#include <string>
#include <vector>

namespace file_RetranslateTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;
using namespace Orbel::Document::Filters::ns_Halvane;
using HalvaneTest::settle;

namespace {

// Answers every lookup with "<context|source|disambiguation>".
class EchoTranslator : public QTranslator
{
public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int) const override
  {
    if (!source || !*source)
      return QString();
    return QStringLiteral("<%1|%2|%3>")
        .arg(QLatin1String(context), QString::fromUtf8(source), QLatin1String(disambiguation ? disambiguation : ""));
  }
};

QString echo(const char* context, const QString& source, const char* disambiguation = "")
{
  return QStringLiteral("<%1|%2|%3>").arg(QLatin1String(context), source, QLatin1String(disambiguation));
}

LightElement makeElement(int kind, int number)
{
  LightElement e;
  e.kind = kind;
  e.number = number;
  InitElement(kind, &e);
  return e;
}

class TextHalvane : public HalvaneTest::PanelHalvane
{
public:
  QWidget* build()
  {
    QWidget* panel = BuildPanels();
    settle();
    return panel;
  }
  // A colour row and a choice row as the element panel lays them out, for
  // the row types no kind offers yet. The colour row has no label.
  QComboBox* addColourAndChoiceRows()
  {
    LightElementParam colour = LightElementParam::makeColor("Tint", Qt::red);
    LightElementParam choice;
    choice.name = "Shape Kind";
    choice.type = kParamChoice;
    choice.items = {{0, QStringLiteral("Round")}, {1, QStringLiteral("Square")}};
    auto* row = new QWidget(ui->frameItemOpt);
    auto* label = new QLabel(QStringLiteral("Shape Kind"), row);
    label->setObjectName(QStringLiteral("5_Shape Kind_label"));
    auto* box = new QComboBox(row);
    for (const LightElementParam::Item& item : choice.items) {
      box->addItem(item.text, item.value);
      box->setItemData(box->count() - 1, item.text, Qt::UserRole + 1);
    }
    panelKind.params << colour << choice;
    paramWidgets << QPointer<QWidget>(new QWidget(ui->frameItemOpt)) << QPointer<QWidget>(box);
    return box;
  }
};

class Texts : public testing::Test
{
protected:
  // The worker's application object when this suite makes the first one,
  // so the language change arrives as the program sends it.
  static void SetUpTestSuite() { HalvaneTest::ensureWorkerApplication(); }

  void TearDown() override { QCoreApplication::removeTranslator(&translator); }

  void changeLanguage(bool echoed)
  {
    if (echoed)
      ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    else
      QCoreApplication::removeTranslator(&translator);
    if (OrbelApplication* app = OrbelApplication::instance())
      emit app->languageChanged(QStringLiteral("xx"));
    else
      QMetaObject::invokeMethod(filter, "Retranslate");
  }

  void buildWithRings()
  {
    filter->effect().elements = {makeElement(0, 0), makeElement(1, 0), makeElement(1, 1)};
    ASSERT_NE(filter->build(), nullptr);
    filter->list()->setCurrentRow(2);
    settle();
  }

  Ui::HalvaneUIClass& f() { return filter->form(); }

  HalvaneTest::PresetEnvironment environment;
  HalvaneTest::Prompts prompts;
  EchoTranslator translator;
  TextHalvane* filter = new TextHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
};

// The texts the language reaches, as (what, shown text, expected text).
struct Shown
{
  std::string what;
  QString text;
  QString expected;
};

void expectAll(const std::vector<Shown>& rows)
{
  for (const Shown& row : rows)
    EXPECT_EQ(row.text, row.expected) << row.what;
}

TEST_F(Texts, ALanguageChangeReTextsEveryPanelThroughItsContextAndKey)
{
  buildWithRings();
  ASSERT_EQ(filter->CurrentElementIndex(), 2);
  QComboBox* choice = filter->addColourAndChoiceRows();
  filter->changes = 0;
  changeLanguage(true);

  QMenu* newMenu = f().btnListNew->menu();
  ASSERT_NE(newMenu, nullptr);
  QAction* firstKind = newMenu->actions().value(0);
  ASSERT_NE(firstKind, nullptr);
  QAction* smallIcons = nullptr;
  for (QAction* a : f().btnPresetMode->menu()->actions())
    if (a->data().toInt() == 2)
      smallIcons = a;
  ASSERT_NE(smallIcons, nullptr);
  auto* shapeLabel = f().frameItemOpt->findChild<QLabel*>(QStringLiteral("5_Shape Kind_label"));

  const QString ring2 = echo("LightElements", QStringLiteral("Ring")) + QStringLiteral(" 2");
  expectAll({
      {"form text", f().btnListClear->text(), echo("HalvaneUIClass", QStringLiteral("Clear"))},
      {"rootMode 0", f().rootMode->itemText(0), echo("HalvaneUIClass", QStringLiteral("Pass Through"))},
      {"rootMode separator", f().rootMode->itemText(1), QString()},
      {"rootMode 2", f().rootMode->itemText(2), echo("HalvaneUIClass", QStringLiteral("Normal"))},
      {"itemMode last", f().itemMode->itemText(f().itemMode->count() - 1),
       echo("HalvaneUIClass", QStringLiteral("Lighten"))},
      {"dustMode 1", f().dustMode->itemText(1), echo("HalvaneUIClass", QStringLiteral("Plus"))},
      {"list 0", f().elementListW->item(0)->text(), echo("LightElements", QStringLiteral("Blob"))},
      {"list 1", f().elementListW->item(1)->text(), echo("LightElements", QStringLiteral("Ring"))},
      {"list 2", f().elementListW->item(2)->text(), ring2},
      {"element name", f().elementName->text(), ring2},
      {"new menu", firstKind->text(),
       echo("LightElements", filter->KindNames().value(firstKind->data().toInt()))},
      {"draw mode", smallIcons->text(), echo("LightElements", QStringLiteral("Small icon"))},
      {"choice label", shapeLabel ? shapeLabel->text() : QStringLiteral("(none)"),
       echo("LightElementParams", QStringLiteral("Shape Kind"))},
      {"choice item", choice->itemText(1), echo("LightElementParams", QStringLiteral("Square"))},
      {"ring 0", f().dustRing->itemText(0), echo("HalvaneUIClass", QStringLiteral("No"), "Ring Type")},
      {"ring 1", f().dustRing->itemText(1), echo("HalvaneUIClass", QStringLiteral("Ring 1"), "Ring Type")},
      {"ring 2", f().dustRing->itemText(2), echo("HalvaneUIClass", QStringLiteral("ring 2"), "Ring Type")},
      {"title 0", f().grpElementList->windowTitle(), echo("HalvaneUIClass", QStringLiteral("Elements"))},
      {"title 1", f().grpElementOptF->windowTitle(), echo("HalvaneUIClass", QStringLiteral("Element properties"))},
      {"title 2", f().grpPresetsMgr->windowTitle(), echo("HalvaneUIClass", QStringLiteral("Effects"))},
      {"title 3", f().grpToolOption->windowTitle(), echo("HalvaneUIClass", QStringLiteral("Tool Options"))},
  });
  EXPECT_EQ(f().rootMode->itemData(0).toInt(), 7);

  // The kind's own rows, each in the way its type shows a caption.
  const QList<LightElementParam>& params = filter->PanelKind().params;
  const QList<QWidget*> widgets = filter->ParamWidgets();
  int captions = 0;
  for (int k = 0; k < params.size() && k < widgets.size(); ++k) {
    const LightElementParam& p = params[k];
    QString text;
    if (p.type == kParamInt || p.type == kParamReal)
      text = static_cast<OrbelParam*>(widgets[k])->text();
    else if (p.type == kParamFraction)
      text = static_cast<OrbelParamDouble*>(widgets[k])->text();
    else if (p.type == kParamSwitch)
      text = static_cast<QCheckBox*>(widgets[k])->text();
    else
      continue;
    ++captions;
    EXPECT_EQ(text, echo("LightElementParams", QString::fromUtf8(p.name))) << p.name;
  }
  EXPECT_GT(captions, 0);

  // Context actions repeat their buttons' tips; "Move To" is the panel's own.
  for (QWidget* panel : {static_cast<QWidget*>(f().grpElementList), static_cast<QWidget*>(f().grpPresetsMgr)}) {
    for (QAction* action : panel->actions()) {
      if (auto* button = qobject_cast<QToolButton*>(action->parent())) {
        EXPECT_TRUE(button->toolTip().startsWith(QLatin1String("<HalvaneUIClass|"))) << button->toolTip().toStdString();
        EXPECT_EQ(action->text(), button->toolTip());
      } else if (panel == f().grpPresetsMgr && action->parent() == panel) {
        EXPECT_EQ(action->text(), echo("HalvaneUIClass", QStringLiteral("Move To")));
      }
    }
  }

  // Back to the source texts: the English wording of these keys.
  // Back in English, with its catalogue's wording.
  changeLanguage(false);
  expectAll({
      {"rootMode 0 back", f().rootMode->itemText(0), QStringLiteral("Pass Through")},
      {"list 2 back", f().elementListW->item(2)->text(), QStringLiteral("Ring 2")},
      {"name back", f().elementName->text(), QStringLiteral("Ring 2")},
      {"choice back", choice->itemText(0), QStringLiteral("Round")},
      {"ring 2 back", f().dustRing->itemText(2), QStringLiteral("Soft Outline")},
  });
  EXPECT_EQ(filter->changes, 0) << "new texts are no edit of the effect";
}

TEST_F(Texts, TheFilterWideTextsFollowTheLanguageBeforeThePanelsExist)
{
  auto* model = filter->PresetModel();
  model->appendRow(NewUserGroupItem(QStringLiteral("01_Group mine"), QIcon()));
  // A fixed group whose tag names no key keeps its text.
  model->appendRow(NewBuiltInGroupItem(QStringLiteral("Odd"), QStringLiteral("$ORBEL$"), QIcon()));
  changeLanguage(true);
  EXPECT_FALSE(filter->panelsExist());

  std::vector<Shown> rows;
  for (QAction* action : filter->TransformResetMenu()->actions()) {
    static const char* const resets[] = {"Reset Transform", "Reset Scale", "Reset Position", "Reset Aspect",
                                         "Reset Angle"};
    const int data = action->data().toInt();
    if (action->isSeparator())
      rows.push_back({"reset separator", action->text(), QString()});
    else
      rows.push_back({"reset " + std::to_string(data), action->text(),
                      echo("HalvaneUIClass", QLatin1String(resets[data - 1]))});
  }
  for (const ToolEntry& entry : filter->Tools().entries) {
    if (!entry.settingsName)
      continue;
    const std::string tool = entry.settingsName;
    rows.push_back({tool, entry.action->text(),
                    echo(entry.paletteContext ? "HalvaneTools" : "UndoRedo", QLatin1String(entry.settingsName))});
    rows.push_back({tool + " hint", entry.action->statusTip(),
                    echo(entry.paletteContext ? "HalvaneTools" : "DocumentTools", QLatin1String(entry.hintName))});
  }
  int groups = 0;
  for (int r = 0; r < model->rowCount(); ++r) {
    const QStandardItem* item = model->item(r);
    const QString tag = item->data(PresetItemDataRole).toString();
    if (item->isEditable())
      rows.push_back({"user group", item->text(), QStringLiteral("01_Group mine")});
    else if (tag == QLatin1String("$ORBEL$"))
      rows.push_back({"odd group", item->text(), QStringLiteral("Odd")});
    else if (item->data(PresetItemKindRole).toInt() == 1 && ++groups)
      rows.push_back({tag.toStdString(), item->text(), echo("HalvanePresets", tag.mid(7, 8))});
  }
  expectAll(rows);
  EXPECT_EQ(groups, 12);
  EXPECT_GT(filter->Tools().entries.size(), 5u);

  // The panels built afterwards start in the language, and follow it back.
  buildWithRings();
  EXPECT_EQ(f().elementListW->item(2)->text(), echo("LightElements", QStringLiteral("Ring")) + QStringLiteral(" 2"));
  changeLanguage(false);
  EXPECT_EQ(f().elementListW->item(2)->text(), QStringLiteral("Ring 2"));
  EXPECT_EQ(model->item(0)->text(), QStringLiteral("Rainbow Lights"));
  EXPECT_EQ(filter->TransformResetMenu()->actions().value(0)->text(), QStringLiteral("Reset Transform"));
}

TEST_F(Texts, WithoutACurrentElementTheNameSaysSo)
{
  filter->effect().elements.clear();
  ASSERT_NE(filter->build(), nullptr);
  ASSERT_EQ(filter->CurrentElementIndex(), -1);
  changeLanguage(true);
  EXPECT_EQ(f().elementName->text(), echo("LightElements", QStringLiteral("No Element Selected")));
}

} // namespace

}  // namespace file_RetranslateTest
