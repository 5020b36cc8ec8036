#pragma once
// The window of the Start selector: the host's image as a one-layer document
// in a work space of its own, shown in the image window, with the
// light-effect filter's panels docked around it, a top bar of commands and
// the filter's tool palette. After the first show the filter gets its panels
// docked and is attached; Apply writes the composited result back to the
// host and closes the window; closing otherwise asks whether to save.
//
// The result word belongs to the entry point: -128 (cancelled) until an
// Apply succeeded. GUI thread only.

#include "datastorage/PixelPlane.h"
#include "document/workspace/WorkSpace.h"
#include "gui/OrbelMainWindow.h"
#include "gui/ToolPalette.h"
#include "plugin/PluginUIClass.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QButtonGroup;
class QMenu;
class QToolButton;
class THalvaneActionSet;
class WorkSpacesMenu;

namespace Orbel::Document::Filters {
class Halvane;
}

namespace Orbel::GUI {
class DockPanel;
class NewsButton;
class Notifications;
class PopupDialog;
} // namespace Orbel::GUI

namespace Orbel::Plugin {
class BandFetch;
}

namespace PluginUIDetail {
// Makes the window's filter; tests replace it with a filter whose passes
// they control (an empty one puts the real one back). Returns the previous.
using FilterFactory = std::function<Orbel::Document::Filters::Halvane*()>;
FilterFactory replaceFilterFactory(FilterFactory make);
} // namespace PluginUIDetail

class PluginUI : public Orbel::GUI::OrbelMainWindow, public Ui::PluginUIClass
{
  Q_OBJECT

public:
  // A filter panel's title: translation context and id, both the filter's.
  using PanelTitle = std::pair<const char*, const char*>;

  // Builds the window and loads the host image into its work space. When
  // the image cannot be read: an error box, the result -128 and the text
  // "getFromHost" thrown.
  PluginUI(QWidget* parent, std::int16_t* result);
  ~PluginUI() override;

  // The host's image inside rect (empty: all of it) into the plane.
  bool getFromHost(Orbel::DataStorage::PixelPlane& plane, const Orbel::Detail::RectT<int>& rect,
                   bool withTransparency);
  // Every channel of the plane to the host at rect.
  bool putImageToHost(const Orbel::DataStorage::PixelPlane& plane, const Orbel::Detail::RectT<int>& rect);
  // Returns once the filter's work thread is idle, cancelling its
  // computation first when asked; events other than user input go on.
  void waitForWorkThread(bool cancelFirst);
  // Whether the window may close: asks to save a finished result first.
  bool confirmClose();

  // Dock panels for the filter's panel widgets, one per title; the same
  // titles again change nothing, others replace the old panels.
  void setFilterPanels(const std::vector<QWidget*>& widgets, const std::vector<PanelTitle>& titles);
  // Sets the Express or Advanced mode (setMode) and arranges the panels for
  // it (arrange).
  void applyPanelMode(bool express, bool setMode, bool arrange);
  // The Advanced arrangement used when none was saved.
  void arrangeDefaultPanels();
  // Where a column cannot hold its panels at their size hints: the Hints
  // are kept at the foot of theirs, so that their header stays in view
  // below a panel taller than the window, and, with fold, panels are
  // folded (the Navigator, then the Effects panel on the left, the Hints on
  // the right).
  void fitPanelsToColumns(bool fold);
  // A first window (no size of the user's) grows from its form size, as far
  // as the screen allows, until the view is as wide as the columns beside
  // it together and the column of the effect's parameters holds its panels.
  void growForTheView();
  // Runs the layout passes posted so far.
  void layOutNow();
  // The parameters panel's fixed height at its current width: a row that
  // stacks its buttons in a narrow column needs the extra line.
  void fitParametersHeight();
  // Connects the Navigator's and the Effects panel's fold buttons to
  // onEndPanelUnfolded.
  void watchEndPanels();
  // The product and version, then the document's name, model, depth and
  // size.
  void updateTitle();
  // The controls that start work (top bar, tool palette, the effect's
  // panels, the menu actions) follow enabled; the Navigator and Hints stay
  // usable.
  void applyBusyState(bool enabled);

  // For the entry point's tests and the commands.
  Orbel::Document::WorkSpace& workSpace() { return m_workSpace; }
  const Orbel::ptr_t<Orbel::Document::Filters::Halvane>& filter() const { return m_filter; }
  Orbel::GUI::ToolPalette* toolPalette() const { return m_toolPalette; }
  Orbel::GUI::DockPanel* navigatorPanel() const { return m_navigatorPanel; }
  Orbel::GUI::DockPanel* parametersPanel() const { return m_parametersPanel; }
  Orbel::GUI::DockPanel* hintsPanel() const { return m_hintsPanel; }
  const std::vector<Orbel::GUI::DockPanel*>& filterPanels() const { return m_filterPanels; }
  // Navigator, Effect Parameters, Hints, then the filter's panels.
  std::vector<Orbel::GUI::DockPanel*> allPanels() const;
  bool isExpressMode() const { return isExpress; }
  bool presetsShown() const { return showPresets; }
  QAction* presetsAction() const { return m_presetsAction; }
  THalvaneActionSet* actionSet() const { return m_actionSet; }
  QMenu* workSpacesMenu() const { return m_worksMenu; }
  Orbel::GUI::PopupDialog* newsPopup() const { return m_newsPopup; }
  Orbel::GUI::NewsButton* newsButton() const { return m_newsButton; }
  Orbel::GUI::Notifications* news() const { return m_news; }

public slots:
  void setLang(const QString& code);
  void OnStyleChanged();
  void checkUndoRedo();
  void saveChanges();
  void initSetFilter();
  void resetPanelsSizeHint();
  void doExpress();
  void doAdvanced();
  void showPresetsTriggered(bool on);
  void showMaskChanged(bool on);
  void doUndo();
  void doRedo();
  void doShowBack();
  void doShowEfft();
  void doShowMask();
  void SetButtonModePalette(QToolButton* button);
  void zoomInit();
  void showOption();
  void showAbout();
  void onNotificationsPressed();
  void OnWorkSpaceBusyChanged();
  void menuWorksTriggered(QAction* action);
  void zoomIn();
  void zoomOut();
  void zoomFitToView();
  void zoomScaleToOne();
  // Presses the button of the progress bar the image window shows.
  void OnStopActionTriggered(bool);

private slots:
  // The Navigator or the Effects panel unfolded by the user: where its
  // column can then not hold both beside the effect's parameters, the other
  // one folds, so that the parameters keep their rows.
  void onEndPanelUnfolded(Orbel::GUI::DockPanel* unfolded, bool expanded);

protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  // The bands the constructor started reading, into the work space.
  void loadHostImage(Orbel::Plugin::BandFetch& bands);
  // Waits for the work thread with the undo/redo frame disabled, when it
  // is busy, then sets the view option.
  bool setViewOptionWaiting(int id, const QVariant& value);
  Orbel::GUI::DockPanel* findFilterPanel(const char* id) const;
  // One image viewport shown, and the image larger than the view.
  bool fitShrinks() const;

  // The filter's; docked here, so it goes with the window.
  QPointer<Orbel::GUI::ToolPalette> m_toolPalette;
  Orbel::ptr_t<Orbel::Document::Filters::Halvane> m_filter;
  Orbel::GUI::DockPanel* m_navigatorPanel = nullptr;
  Orbel::GUI::DockPanel* m_parametersPanel = nullptr;
  Orbel::GUI::DockPanel* m_hintsPanel = nullptr;
  std::vector<Orbel::GUI::DockPanel*> m_filterPanels;
  std::vector<PanelTitle> m_filterTitles;
  QMenu* m_worksMenu = nullptr;
  QMenu* m_deleteWorksMenu = nullptr;
  std::int16_t* m_result;
  // The host's image as it was read (sharing its tiles with the document
  // until the layer is written): Apply hands it back where the effect left
  // the pixels alone.
  Orbel::DataStorage::PixelPlane m_hostImage;
  Orbel::Document::WorkSpace m_workSpace;
  bool isExpress = false;
  bool showPresets = true;
  QAction* m_presetsAction = nullptr;
  THalvaneActionSet* m_actionSet = nullptr;
  WorkSpacesMenu* m_works = nullptr;
  // No parent: deleted by the destructor.
  Orbel::GUI::Notifications* m_news = nullptr;
  Orbel::GUI::NewsButton* m_newsButton = nullptr;
  QButtonGroup* m_modeButtons = nullptr;
  Orbel::GUI::PopupDialog* m_newsPopup = nullptr;
  // The panels were arranged after the first show: only then is there an
  // arrangement worth keeping.
  bool m_panelsArranged = false;
  bool m_shownOnce = false;
  // The window took the size the user left it at the last close.
  bool m_geometryRestored = false;
  // The busy bit last reacted to. Per window, like the first show: the
  // hover count it balances belongs to this window's view.
  bool m_lastBusy = false;
  // The tile memory of the next commit was readied, after the first result
  // was painted.
  bool m_commitTilesWarmed = false;
};
