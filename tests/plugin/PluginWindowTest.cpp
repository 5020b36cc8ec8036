// The plug-in window built offscreen on a fake host image: its construction
// and settings, the panel arrangements, and the Apply and close paths.

#include "PluginWindowFixture.h"

#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "document/snapshot/DocumentData.h"
#include "filters/halvane/controller/Halvane.h"
#include "gui/DockList.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/RollupBar.h"
#include "gui/ToolPalette.h"
#include "gui/PopupDialog.h"
#include "plugin/Hotkeys.h"
#include "plugin/NewsButton.h"
#include "plugin/PluginUI.h"
#include "plugin/THalvaneActionSet.h"
#include "style/StyleCatalog.h"
#include "style/StyleScale.h"
#include "worker/ApplicationLifetime.h"
#include "worker/Logger.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace file_PluginWindowTest {

using Orbel::GUI::DockPanel;
using PluginTest::answerDialog;
using PluginTest::FakeHostImage;

namespace {

class PluginWindow : public PluginTest::WindowFixture
{
protected:
  // The filter's four panels as the panel builder gives them.
  void giveFilterPanels(PluginUI& w)
  {
    for (int i = 0; i < 4; ++i)
      panelWidgets.push_back(new QWidget(&w));
    w.setFilterPanels(panelWidgets, titles);
  }

  std::vector<QWidget*> panelWidgets;
  const std::vector<PluginUI::PanelTitle> titles = {{"HalvaneUIClass", "Elements"},
                                                    {"HalvaneUIClass", "Element properties"},
                                                    {"HalvaneUIClass", "Effects"},
                                                    {"HalvaneUIClass", "Tool Options"}};
};

DockPanel* panelById(PluginUI& w, const char* id)
{
  for (DockPanel* p : w.allPanels())
    if (p->idString() == id)
      return p;
  return nullptr;
}

// The light-effect filter with a result the render pass always marks: the
// scene graph composites nothing yet, so the passes run on a source of the
// image's size and each render paints a corner of the result.
class ReadyHalvane : public Orbel::Document::Filters::Halvane
{
protected:
  Orbel::DataStorage::DataPyramid* ValidateSceneResult(Orbel::Document::WorkSpace& ws) override
  {
    Orbel::DataStorage::DataPyramid* result = Halvane::ValidateSceneResult(ws);
    return result->levelCount() > 0 ? result : &source;
  }
  bool RunRenderPass(int flags, Orbel::DataStorage::DataPyramid::Level* level,
                     Orbel::DataStorage::ProgressData& record) override
  {
    if (!Halvane::RunRenderPass(flags, level, record))
      return false;
    const Orbel::RectList::Rect corner(0, 0, 4, 4);
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    fields.resultPlane.fill(corner, red, fields.resultPlane.pixelFormat());
    dirtyRegion.add(corner);
    return true;
  }

private:
  Orbel::DataStorage::DataPyramid source{Orbel::DataStorage::PixelPlane(
      Orbel::DataStorage::ChannelSets::RGBA, Orbel::DataStorage::ElementTypes::UInt8, QSize(40, 30))};
};

} // namespace

TEST_F(PluginWindow, FirstRunBuildsTheWindowOnTheHostImage)
{
  PluginUI w(nullptr, &result);
  EXPECT_EQ(result, -128);
  EXPECT_EQ(w.size(), QSize(800, 500));
  EXPECT_EQ(w.centralWidget(), w.centralWidget_plugin);
  EXPECT_EQ(w.stackedMainView->currentWidget(), w.pageMainView);

  // The host image is the work space's one-layer document, shown in the
  // image window and the navigator.
  ASSERT_TRUE(w.workSpace().Document());
  EXPECT_EQ(w.workSpace().Document()->Size(), QSize(40, 30));
  EXPECT_EQ(w.workSpace().GetImageWindow(), w.mainView);
  EXPECT_EQ(w.workSpace().GetViewport(), w.mainNavigator);
  EXPECT_TRUE(w.filter());
  EXPECT_EQ(w.workSpace().Filter(), nullptr) << "attached only after the first show";

  // The three own panels, hidden until the arrangement.
  struct Row
  {
    DockPanel* panel;
    const char* id;
    int areas;
    QWidget* widget;
    bool pinned;
  };
  for (const Row& r : {Row{w.navigatorPanel(), "Navigator", 3, w.mainNavigator, true},
                       Row{w.parametersPanel(), "Effect Parameters", 3, nullptr, false},
                       Row{w.hintsPanel(), "Hints", 11, w.PLtextInfo, false}}) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(r.panel->idString(), r.id);
    EXPECT_EQ(r.panel->allowedAreas(), r.areas);
    EXPECT_EQ(r.panel->widget(), r.widget);
    EXPECT_EQ(r.panel->isPinned(), r.pinned);
    EXPECT_FALSE(r.panel->isShown());
  }
  EXPECT_EQ(w.navigatorPanel()->title(), "Navigator");
  EXPECT_EQ(w.hintsPanel()->title(), "Hints");

  // The filter's palette with the presets toggle, hidden in Advanced mode.
  ASSERT_TRUE(w.toolPalette());
  EXPECT_EQ(w.toolPalette()->allowedAreas(), 63);
  EXPECT_TRUE(w.toolPalette()->actions().contains(w.presetsAction()));
  EXPECT_FALSE(w.presetsAction()->isVisible());
  EXPECT_TRUE(w.presetsAction()->isChecked());

  EXPECT_FALSE(w.isExpressMode());
  EXPECT_TRUE(w.btnAdvanced->isChecked());
  EXPECT_FALSE(w.btnExpress->isChecked());
  EXPECT_FALSE(w.btnWorkspace->isHidden());
  EXPECT_TRUE(w.fileButtonsFrame->isHidden());
  EXPECT_TRUE(w.topRollup->isExpanded());
  EXPECT_FALSE(w.topRollup->isRollupEnabled());
  EXPECT_EQ(w.topRollup->widget(), w.serviceTopPanel);
  EXPECT_EQ(w.btnOK->defaultAction(), w.actionSet()->applyAction());
}

TEST_F(PluginWindow, SettingsAreReadAtConstructionAndWrittenAtDestruction)
{
  setSetting("Topbar/LockPanel", false);
  setSetting("Topbar/isExpanded", false);
  setSetting("isExpress", true);
  setSetting("showPresets", false);
  {
    PluginUI w(nullptr, &result);
    EXPECT_TRUE(w.topRollup->isRollupEnabled());
    EXPECT_FALSE(w.topRollup->isExpanded());
    EXPECT_TRUE(w.isExpressMode());
    EXPECT_TRUE(w.btnExpress->isChecked());
    EXPECT_TRUE(w.btnWorkspace->isHidden());
    EXPECT_TRUE(w.presetsAction()->isVisible());
    EXPECT_FALSE(w.presetsAction()->isChecked());
    EXPECT_TRUE(w.filter()->GetViewOption(1).toBool());
    w.btnAdvanced->click();
    w.presetsAction()->trigger();
    w.topRollup->setExpanded(true);
  }
  EXPECT_EQ(setting("isExpress").toString(), "false");
  EXPECT_EQ(setting("showPresets").toString(), "true");
  EXPECT_EQ(setting("Topbar/isExpanded").toString(), "true");
  EXPECT_FALSE(setting("geometry").toByteArray().isEmpty());
}

TEST_F(PluginWindow, AnUnreadableHostImageThrowsAfterTheErrorBox)
{
  FakeHostImage bitmap(8, 8, 0); // bitmap mode: no format for it
  testing::internal::CaptureStderr();
  bool thrown = false;
  try {
    PluginUI w(nullptr, &result);
  } catch (const char* text) {
    thrown = std::string(text) == "getFromHost";
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(thrown);
  EXPECT_EQ(result, -128);
  EXPECT_NE(err.find("Error loading image data from host application"), std::string::npos) << err;
}

TEST_F(PluginWindow, FilterPanelsAreMadeOnceAndReplacedByOthers)
{
  PluginUI w(nullptr, &result);
  giveFilterPanels(w);
  ASSERT_EQ(w.filterPanels().size(), 4u);
  const std::vector<DockPanel*> first = w.filterPanels();
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(first[i]->idString(), titles[i].second);
    EXPECT_EQ(first[i]->widget(), panelWidgets[i]);
    EXPECT_EQ(first[i]->allowedAreas(), 3);
    EXPECT_EQ(first[i]->isPinned(), i == 2) << "only Effects is pinned";
    EXPECT_FALSE(first[i]->isShown());
  }
  w.setFilterPanels(panelWidgets, titles);
  EXPECT_EQ(w.filterPanels(), first);

  first[0]->show();
  const std::vector<PluginUI::PanelTitle> other = {{"HalvaneUIClass", "Elements"}};
  w.setFilterPanels({new QWidget(&w)}, other);
  ASSERT_EQ(w.filterPanels().size(), 1u);
  EXPECT_NE(w.filterPanels()[0], first[0]);
  EXPECT_FALSE(first[0]->isShown());
  w.setFilterPanels({}, {});
  EXPECT_TRUE(w.filterPanels().empty());
}

TEST_F(PluginWindow, FirstAdvancedStartArrangesTheDefaultPanelsAndSavesThem)
{
  PluginUI w(nullptr, &result);
  w.initSetFilter();
  // The filter's master panel and its four dock panels.
  ASSERT_TRUE(w.parametersPanel()->widget());
  EXPECT_EQ(w.parametersPanel()->widget()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
  std::vector<std::string> ids;
  for (DockPanel* p : w.filterPanels())
    ids.push_back(p->idString().toStdString());
  EXPECT_EQ(ids, (std::vector<std::string>{"Elements", "Element properties", "Effects", "Tool Options"}));
  EXPECT_TRUE(w.savedDockings().contains("Panels"));
  for (DockPanel* p : w.allPanels())
    EXPECT_TRUE(p->isShown()) << p->idString().constData();
  EXPECT_EQ(w.toolPalette()->parentWidget() != nullptr, true);
  EXPECT_FALSE(w.toolPalette()->isHidden());

  DockPanel* properties = panelById(w, "Element properties");
  DockPanel* toolOptions = panelById(w, "Tool Options");
  ASSERT_TRUE(properties->group());
  EXPECT_EQ(toolOptions->group(), properties->group()) << "Tool Options is a tab of Element properties' group";
  EXPECT_NE(panelById(w, "Elements")->group(), properties->group());
  EXPECT_NE(w.navigatorPanel()->group(), w.parametersPanel()->group());
  // Left column and right column are different lines.
  EXPECT_NE(w.navigatorPanel()->group()->parentWidget(), w.hintsPanel()->group()->parentWidget());

  // The filter was attached to the work space with its document.
  EXPECT_EQ(w.workSpace().Filter(), w.filter());
}

TEST_F(PluginWindow, ExpressAndBackRestoresTheAdvancedArrangement)
{
  PluginUI w(nullptr, &result);
  w.initSetFilter();
  DockPanel* effects = panelById(w, "Effects");

  w.btnExpress->click();
  EXPECT_TRUE(w.isExpressMode());
  EXPECT_TRUE(w.savedDockings().contains("AdvancedState"));
  EXPECT_FALSE(effects->isTabVisible());
  EXPECT_EQ(effects->widget()->maximumWidth(), 240);
  EXPECT_TRUE(effects->isShown());
  EXPECT_TRUE(w.navigatorPanel()->isTabVisible());
  EXPECT_FALSE(w.parametersPanel()->isTabVisible());
  EXPECT_FALSE(w.hintsPanel()->isTabVisible());
  EXPECT_TRUE(w.presetsAction()->isVisible());
  EXPECT_TRUE(w.btnShowMask->isHidden());
  EXPECT_TRUE(w.btnWorkspace->isHidden());
  for (int id : {5, 6, 10})
    EXPECT_FALSE(w.filter()->GetAction(id)->isVisible()) << id;
  EXPECT_FALSE(Orbel::GUI::DockList::dockDragEnabled());

  // Hiding the presets panel from the palette's toggle.
  w.presetsAction()->trigger();
  EXPECT_FALSE(w.presetsShown());
  EXPECT_FALSE(effects->isShown());

  w.btnAdvanced->click();
  EXPECT_FALSE(w.isExpressMode());
  EXPECT_TRUE(effects->isTabVisible());
  EXPECT_TRUE(effects->isShown());
  EXPECT_EQ(effects->widget()->maximumWidth(), 16777215);
  EXPECT_FALSE(w.presetsAction()->isVisible());
  EXPECT_FALSE(w.btnShowMask->isHidden());
  for (int id : {5, 6, 10})
    EXPECT_TRUE(w.filter()->GetAction(id)->isVisible()) << id;
  EXPECT_TRUE(Orbel::GUI::DockList::dockDragEnabled());
  EXPECT_EQ(panelById(w, "Tool Options")->group(), panelById(w, "Element properties")->group());
}

TEST_F(PluginWindow, ClosingInExpressModeKeepsTheSavedPanels)
{
  {
    PluginUI w(nullptr, &result);
    w.initSetFilter();
  }
  const QStringList saved = Orbel::OrbelApplication::instance()->settingsGroup("WorkSpace/Docking").childGroups();
  ASSERT_TRUE(saved.contains("Panels"));
  const QString before = Orbel::OrbelApplication::instance()->settingsGroup("WorkSpace/Docking/Panels").allKeys().join(',');
  {
    PluginUI w(nullptr, &result);
    w.initSetFilter(); // restores "Panels"
    w.btnExpress->click();
    panelById(w, "Elements")->hide();
  }
  EXPECT_EQ(Orbel::OrbelApplication::instance()->settingsGroup("WorkSpace/Docking/Panels").allKeys().join(','), before);
  EXPECT_EQ(setting("isExpress").toString(), "true");
}

// Apply before a result is ready does nothing; with one ready it writes
// the composited document back to the host and closes with result 0.
TEST_F(PluginWindow, ApplyWritesTheResultBackOnceReady)
{
  const auto previous = PluginUIDetail::replaceFilterFactory([] { return new ReadyHalvane; });
  PluginUI w(nullptr, &result);
  PluginUIDetail::replaceFilterFactory(previous);
  w.saveChanges();
  EXPECT_EQ(result, -128);
  EXPECT_EQ(host.tilesWritten, 0);

  w.initSetFilter();
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return w.filter()->GetViewOption(3).toBool() && !w.filter()->IsBusy(); }));
  w.saveChanges();
  host.flushOutput();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(host.tilesWritten, 3) << "one 40 x 30 tile per colour plane";
  // The composite of the document in the host's mode and depth: the corner
  // the render painted red reaches the host.
  for (int i : {0, 3, 3 * 40 + 3}) {
    EXPECT_EQ(host.output[0][i], 255) << i;
    EXPECT_EQ(host.output[1][i], 0) << i;
    EXPECT_EQ(host.output[2][i], 0) << i;
  }
  // Closing after a successful Apply asks nothing.
  EXPECT_TRUE(w.close());
}

// Closing with a ready result asks: Cancel keeps the window, Save that
// fails keeps it with -128, the third answer lets it close with -128.
TEST_F(PluginWindow, ClosingWithAReadyResultAsks)
{
  const auto previous = PluginUIDetail::replaceFilterFactory([] { return new ReadyHalvane; });
  PluginUI w(nullptr, &result);
  PluginUIDetail::replaceFilterFactory(previous);
  EXPECT_TRUE(w.confirmClose()) << "nothing to lose yet";
  w.initSetFilter();
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return w.filter()->GetViewOption(3).toBool() && !w.filter()->IsBusy(); }));

  answerDialog(QMessageBox::Cancel);
  EXPECT_FALSE(w.confirmClose());
  answerDialog(QMessageBox::Cancel);
  EXPECT_FALSE(w.close());

  host.failFrom = 0; // the host refuses every tile now
  testing::internal::CaptureStderr();
  answerDialog(QMessageBox::Save);
  EXPECT_FALSE(w.confirmClose());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Error saving image data back to host application"), std::string::npos) << err;
  EXPECT_EQ(result, -128);

  answerDialog(QMessageBox::Discard);
  EXPECT_TRUE(w.confirmClose());
  EXPECT_EQ(result, -128);
}

// The window's shortcuts, its work-spaces menu and the news button with its
// list are those of their modules, registered and hooked up in order.
TEST_F(PluginWindow, ShortcutsWorkSpacesAndNewsAreHookedUp)
{
  PluginUI w(nullptr, &result);
  std::vector<std::string> keys;
  for (const HotkeyEntry& e : hotkeyTable())
    keys.push_back(e.textKey);
  EXPECT_EQ(keys, (std::vector<std::string>{"Help", "About", "Apply Image", "Zoom In", "Zoom Out", "Undo", "Redo",
                                            "Zoom"}));
  EXPECT_EQ(hotkeyTable()[5].target, w.btnUndo);
  EXPECT_EQ(hotkeyTable()[7].target, w.filter()->GetAction(8));
  EXPECT_TRUE(w.btnUndo->toolTip().contains(QKeySequence("Ctrl+Z").toString(QKeySequence::NativeText)))
      << w.btnUndo->toolTip().toStdString();

  ASSERT_TRUE(w.workSpacesMenu());
  EXPECT_EQ(w.btnWorkspace->menu(), w.workSpacesMenu());
  EXPECT_EQ(w.workSpacesMenu()->actions().first()->data().toString(), "Last saved");

  ASSERT_TRUE(w.newsButton());
  EXPECT_GE(w.rightButtonsLayout->indexOf(w.newsButton()), 0);
  EXPECT_EQ(w.newsPopup()->layout()->count(), 1);
  emit w.news()->stateChanged(Orbel::GUI::NewsContainer::eUnread);
  EXPECT_TRUE(w.newsButton()->isHighlighted());
}

// The options command: an accepted dialog that unlocked the top bar makes
// its roll-up buttons usable; a rejected one changes nothing.
TEST_F(PluginWindow, OptionsFollowTheUnlockedTopBar)
{
  PluginUI w(nullptr, &result);
  ASSERT_FALSE(w.topRollup->isRollupEnabled());
  answerDialog(QDialog::Rejected);
  w.showOption();
  EXPECT_FALSE(w.topRollup->isRollupEnabled());

  QTimer::singleShot(0, [] {
    HalvaneTest::waitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
    setSetting("Topbar/LockPanel", false); // what the dialog's OK writes
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      dialog->done(QDialog::Accepted);
  });
  w.showOption();
  EXPECT_TRUE(w.topRollup->isRollupEnabled());
}

// The panels' remembered width is 290 at the interface scale, truncated;
// a panel whose widget already has that width keeps what it remembered.
TEST_F(PluginWindow, PanelWidthsFollowTheInterfaceScale)
{
  PluginUI w(nullptr, &result);
  giveFilterPanels(w);
  // The scale belongs to the application: the next test's window starts from
  // the one this test found.
  struct RestoreScale
  {
    QString style = QApplication::style()->objectName();
    double scale = Orbel::Style::scale();
    ~RestoreScale() { Orbel::Style::setScale(Orbel::Style::createStyle(style), scale); }
  } restore;
  struct Row
  {
    double scale;
    int width;
  };
  for (const Row& row : {Row{1.5, 435}, Row{1.25, 362}}) {
    SCOPED_TRACE(row.scale);
    Orbel::Style::Testing::setScreenSizeOverride(QSize(3840, 2160));
    Orbel::Style::setScale(Orbel::Style::createStyle("ModernGray"), row.scale);
    Orbel::Style::Testing::setScreenSizeOverride(QSize());
    ASSERT_DOUBLE_EQ(Orbel::Style::scale(), row.scale);
    panelWidgets[1]->resize(row.width, 50);
    w.filterPanels()[1]->setSavedSize(QSize(100, 77));
    w.resetPanelsSizeHint();
    for (DockPanel* p : w.allPanels()) {
      if (!p->widget())
        continue; // Effect Parameters has none yet
      if (p == w.filterPanels()[1])
        EXPECT_EQ(p->savedSize().width(), 100) << "its widget is already that wide";
      else
        EXPECT_EQ(p->savedSize().width(), row.width) << p->idString().constData();
    }
  }
}

// The first show attaches the filter, for every window of the process: a
// second Start in the same worker must not get a window without its filter.
TEST_F(PluginWindow, EachWindowAttachesItsFilterAfterItsFirstShow)
{
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    PluginUI w(nullptr, &result);
    EXPECT_EQ(w.workSpace().Filter(), nullptr);
    w.show();
    EXPECT_TRUE(HalvaneTest::waitFor([&] { return w.workSpace().Filter() == w.filter(); }));
    EXPECT_TRUE(w.savedDockings().contains("Panels"));
    EXPECT_TRUE(HalvaneTest::waitFor([&] { return !w.filter()->IsBusy(); }));
  }
}

}  // namespace file_PluginWindowTest
