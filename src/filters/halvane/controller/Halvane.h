#pragma once
// The light-effect filter: one object per plug-in window, attached to the
// window's work space. It owns the effect being edited (and the one last
// rendered), the tool table, the working planes and stroke histories of its
// calculations and the job queues of its work thread, and answers the
// window's view-option, tool-action and busy queries.
//
// Until BuildPanels (and in tests that never call it) the members that hold
// the panels are null, and every operation copes with their absence. GUI
// thread, except the job queue operations the work thread calls.

#include "datastorage/DataChannel.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/elements/ElementNumbers.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/elements/LightElement.h"
#include "filters/halvane/stardust/StrokeHistory.h"
#include "filters/halvane/render/StrokeWalker.h"
#include "filters/halvane/controller/ThreadFilterUI.h"
#include "filters/halvane/window/ToolTable.h"
#include "worker/RectList.h"

#include <QAbstractButton>
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QItemSelectionModel;
class QListWidgetItem;
class QMenu;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class ListViewDelegate;

namespace Ui {
class HalvaneUIClass;
}

namespace Orbel::DataView {
class AbstractTool;
class MoveTool;
class PenTool;
class ZoomTool;
}

namespace Orbel::GUI {
class ContextUiEvent;
}

namespace Orbel {
class SettingsGroupRO;
class SettingsGroupRW;
} // namespace Orbel

namespace Orbel::Document::Filters::ns_Halvane {
class LightLineTool;
class PointTool;
}

namespace Orbel::Document::Filters {

// One pen event queued to the work thread: the tool id, the phase (1 stroke
// start, 2 pen moved, 3 stroke end), the point, the stroke id and the brush.
using ToolJob = ns_Halvane::ToolStrokeJob;
using PlaneHistory = ns_Halvane::StrokeHistory<DataStorage::PixelPlane>;
using ChannelHistory = ns_Halvane::StrokeHistory<DataStorage::DataChannel>;

class Halvane : public ThreadFilterUI
{
  Q_OBJECT
  Q_CLASSINFO("FilterName", "Halvane")
  Q_CLASSINFO("FilterIcon", ":/filter/Halvane")
  Q_CLASSINFO("FilterDescription", "Halvane_HINT")

public:
  // Job modes; the names are those of the trace texts.
  enum JobMode : int
  {
    eTaskNone = 0,
    eTaskRunCache = 1,
    eTaskRun = 2,
    eTaskPen = 3,
  };

  // Tool ids of the palette rows.
  enum ToolId : int
  {
    kLightsTool = 1,
    kStarDustTool = 2,
    kEraserTool = 4,
    kMaskBrushTool = 5,
    kMaskEraserTool = 6,
    kHandTool = 7,
    kZoomTool = 8,
    kSeparator1 = 9,
    kSeparator2 = 10,
  };

  Halvane();
  ~Halvane() override;

  // Ids: 1 panel mode (bool), 3 result ready (read only), 4 changed since
  // the last save (any value, as bool), 5 stroke undo (1) and redo (2) of
  // the current tool, 6 mask shown, 7 background shown, 8 effect shown.
  // Setting with an invalid value, an unknown id or a value of the wrong
  // type changes nothing and gives false.
  bool SetViewOption(int id, const QVariant& value);
  // Invalid for an unknown id.
  QVariant GetViewOption(int id) const;
  void CancelIfBusy();
  // Readies, on the global pool's otherwise idle threads and without
  // waiting, the tile memory the next commit's copy of the layer takes:
  // the first commit of a connection, and the first change after a result
  // was shown, would otherwise pay the system's first touch of every block.
  // Called as the filter connects, and by the window once the first result
  // is on the screen; GUI thread.
  void WarmCommitTiles();
  // The action of the tool id, or null.
  QAction* GetAction(int toolId) const;
  // The tool id of the action's row, or 0.
  int GetActionId(QAction* action) const;

  // Beyond the base's reasons: the working channels are one whole colour
  // model without the mask or selection channel, and the one selected layer
  // is a visible raster layer not wholly locked.
  QString WhyNotApplicable(WorkSpace* ws) const override;
  // The whole working state kept between two starts of the window: the mask
  // view flags, the master values, the element list, every tool's options
  // and the star-dust settings. The flag is not used. Reading falls back to
  // the current values (or the tools' defaults) for anything missing, and
  // drops stored elements whose values are out of range.
  void SaveState(SettingsGroupRW& group, int flag) override;
  void RestoreState(const SettingsGroupRO& group) override;
  // With a document: opens an isolation group and a transaction that stay
  // open while attached, takes the source layer's data, makes the mask
  // display and posts the cache pass.
  void OnConnectWorkSpace() override;
  // Discards an open group's changes, releases the working data, stops the
  // work thread.
  void OnDisconnectWorkSpace() override;
  // Shows the mask in the master viewport (as a plain image with the mask
  // opacity for the chessboard look, else in the viewport's effect colour),
  // makes the current tool the view's tool and recalculates for the view.
  void OnAttachView() override;
  // Takes the tool and the mask display away from the view.
  void OnDetachView() override;
  // Watches the application's events once the panels exist: a mouse press
  // elsewhere or Escape ends a colour pick, Delete in the element list or
  // the preset tree deletes (posted), drags onto the delete buttons delete
  // the dragged element or preset, a context menu in the view opens the
  // tool's options or the transform reset menu. True when consumed.
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool Hook33() override { return false; }
  // Always false: the proxy then asks for the panels on every attachment,
  // and every call after the first returns the panels built then.
  bool HasPanels() const override { return false; }
  // The palette of the tool rows' actions (separators included), made on
  // the first call and again once it was destroyed; the current row's
  // action stays the one checked.
  QWidget* BindToolPalette() override;
  // Builds the panels once: the form, its items, ranges, values and
  // connections, the tool options bound to their controls. Returns the
  // master panel (the same one on every call).
  QWidget* BuildPanels() override;
  // The four dock panels ("Elements", "Element properties", "Effects",
  // "Tool Options") and their titles as (context, source text) for the
  // window to translate. Only after BuildPanels.
  bool GetPanels(std::vector<QWidget*>& panels, std::vector<std::pair<const char*, const char*>>& titles) const;

  // Read access for the window and the tests.
  const ns_Halvane::LightEffect& CurrentEffect() const { return fields.currentEffect; }
  const ns_Halvane::LightEffect& LastRenderedEffect() const { return fields.renderedEffect; }
  const ToolTable& Tools() const { return toolTable; }
  int CurrentToolId() const { return currentToolId; }
  const QMap<int, QString>& KindNames() const { return kindNames; }
  const QMap<int, QIcon>& KindIcons() const { return kindIcons; }
  QString PresetFilename() const { return presetFilename; }
  QMenu* TransformResetMenu() const { return transformResetMenu; }
  QStandardItemModel* PresetModel() const { return presetModel; }
  // The panels' form; its widgets exist once the panels are built.
  Ui::HalvaneUIClass* Form() const { return ui.get(); }
  const PlaneHistory& DustHistory() const { return fields.dustHistory; }
  DataView::PenTool* Pen() const { return ownPen.get(); }
  ns_Halvane::PointTool* Picker() const { return ownPoint.get(); }
  ns_Halvane::LightLineTool* LineToolObject() const { return ownLine.get(); }
  QAbstractButton* PickButton() const { return pickButton; }
  int StrokeCount() const { return strokeCounter; }
  // The settings stored for the stroke id (empty when none are).
  QMap<int, QVariant> StrokeSettingsOf(int strokeId);
  const ns_Halvane::StarDustParams& StarDustSettings() const { return fields.starDustParams; }
  // The star-dust settings of a fresh filter.
  static ns_Halvane::StarDustParams DefaultStarDust();
  // The open tool context panel, or null.
  QWidget* ContextPanel() const { return contextPanel; }
  const ChannelHistory& MaskHistory() const { return fields.maskHistory; }
  int JobModeValue() const { return jobMode; }
  int IsolationGroupId() const { return isolationGroupId; }
  bool SourceHasAlpha() const { return fields.sourceHasTransparency; }
  // 255 where the result is the source's own (UntouchedPixels.h); main
  // thread, while the work thread is idle.
  DataStorage::DataChannel UntouchedPixels() const;
  const DataStorage::DataPyramid& MaskPyramid() const { return maskPyramid; }
  DataStorage::DataPyramid* MaskSource() { return &maskPyramid; }

  // The index in the element list of the element the current list item
  // stands for (the first with its kind and number); -1 without panels, a
  // current item or a matching element.
  int CurrentElementIndex() const;
  // Copies every panel value into the effect: the master widgets, the light
  // line tool's placement and, when the panel shows its kind, the current
  // element. Nothing without panels.
  void PanelsToEffect(ns_Halvane::LightEffect& effect) const;
  // Shows the effect's master values and the current element (or, without
  // one, a fresh element under "No Element Selected") with the widgets'
  // signals blocked. Nothing without panels.
  void EffectToPanels(const ns_Halvane::LightEffect& effect);
  // Rebuilds the kind's own parameter rows for the element; the old rows are
  // hidden at once and deleted later.
  void BuildElementParams(const ns_Halvane::LightElement& element);
  // The kind whose parameter rows are built (code -1 when none) and their
  // widgets in descriptor order (null for a descriptor type without one).
  const ns_Halvane::LightElementInfo& PanelKind() const { return panelKind; }
  QList<QWidget*> ParamWidgets() const;
  const ns_Halvane::ElementNumbers& Numbers() const { return numbers; }

  // The mask display: shown or not, as a chessboard (its opacity the mask
  // opacity) or in the mask colour at that opacity. The fields always
  // change; the view follows when the work space holds a document and the
  // view has a viewport. The colour is kept opaque.
  void SetShowMask(bool show);
  void SetChessMask(bool chess);
  void SetMaskColor(QRgb rgb);
  void SetMaskAlpha(double alpha);
  bool IsMaskShown() const { return showMask; }

  // The preset library: twelve built-in groups with the valid files of
  // their subfolders of the presets folder, then the user's groups and
  // presets as the settings keep them. The constructor loads it, the
  // destructor saves the user's part.
  void LoadPresetLibrary();
  // One saved level: its groups (built-in ones found by tag among the top
  // level's items, others appended there) and its presets, which go into
  // `presets`.
  void LoadPresetLibraryGroup(const SettingsGroupRO& level, QStandardItem* presets, QStandardItem* groups,
                              const QStringList& tags);
  // The same with the level's keys (relative to it) already listed.
  void LoadPresetLibraryGroup(const SettingsGroupRO& level, const QStringList& keys, QStandardItem* presets,
                              QStandardItem* groups, const QStringList& tags);
  void SavePresetLibrary();
  void SavePresetLibraryGroup(SettingsGroupRW& level, const QModelIndex& parent);
  // Asks, then removes the preset's file or the files of the group's
  // presets; true when the caller shall remove the row.
  bool DeletePresetItem(const QModelIndex& index);
  // The save dialog for a new preset file: proposes a path from the current
  // item or the last save, lets the user pick the group; true when accepted
  // (path and group index then hold the choice).
  bool RunSavePresetDialog(QWidget* parent, QStandardItemModel* model, QString& path, QModelIndex& group,
                           const QModelIndex& current);
  QString PresetsFolder() const { return presetsFolder; }
  // The preset picture of the effect: the effect alone on black, rescaled
  // and recentred to fill the picture. Blank when no element is switched
  // on. A size of 0 or less renders 300 x 300 and scales to 200 x 200.
  // False, the pixmap untouched, when the render fails.
  static bool RenderPresetThumbnail(const ns_Halvane::LightEffect& effect,
                                    const QList<ns_Halvane::LightElement>& elements, QPixmap& pixmap, int width,
                                    int height);

  // The file of the kind's list icon under ":/halvane/Resources/items/";
  // null for a code that is no kind.
  static const char* KindIconFile(int kind);
  // The translated name of a blend mode (1 to 7), empty for another value.
  static QString BlendModeName(int mode);

  // The four dock panels' window titles in the current language; nothing
  // before the panels exist.
  void RetranslatePanelTitles();

signals:
  void ResetPanels();
  void showMaskChanged(bool showMask);
  void stackStateChanged();

public slots:
  void OnExitAccepted();
  void OnExitCanceled();
  // Renders the current effect: cancels a running render pass (or waits
  // for another calculation), then posts a new one. Only while attached to
  // a work space with a document.
  void OnCalcResult();
  // Ends a running colour pick: the pick button loses its cursor, check and
  // animation, and the view gets its tool from before the pick back.
  void EndColorPick();
  // Starts a colour pick for the button (the point tool becomes the view's
  // tool), or ends the running one when the button is its own. Only while
  // the work space holds a document and the view exists.
  void pickerClicked(QAbstractButton* button);
  // The point tool's pick: ends the pick and gives the pixel's colour
  // (opaque) to the pick button when it is a colour button. A transparent
  // pixel changes nothing. The pixel comes from the result plane for the
  // master view, else from the source plane.
  void pointPicked(bool isMasterView, QPoint point);
  // The palette's choice: the old tool's option values are kept, the new
  // tool's options, groups and view tool follow; the checked tool clicked
  // again leaves no tool chosen.
  void OnToolPaletteTriggered(QAction* action);
  void OnToolResetClicked(bool fromContextMenu);
  // The pen tool's stroke events, each queued to the work thread as a tool
  // job; a stroke start also stores the stroke's settings under a new id.
  void pen_key_pressed(bool pressed, QPointF point);
  void pen_mouse_moved(QPointF from, QPointF to);
  // The pen tool's brush from the panel's size and hardness.
  void ApplyPenOptions();
  // The shape previews of the dust-type combo (and of its context mirror).
  void RefreshDustTypeIcons();
  // The tool context panel: built for the current tool when none is open
  // (null without a view or for a tool without options), placed at the
  // pointer, kept on Return or any hiding and undone on Escape.
  QWidget* MakeContextUI();
  void dustTypeContextChanged(int index);
  void ResetContextUI();
  void AcceptContextUI(bool accepted);
  // The element list's buttons and menu: each change to the list goes
  // into the element list at the same row; the ones that change what is
  // drawn end in EffectChanged.
  virtual void OnBtnItemDelClicked();
  void OnBtnItemCopyClicked();
  void OnBtnItemUpClicked();
  void OnBtnItemDownClicked();
  void OnBtnItemClearClicked();
  void OnActionItemNewTriggered(QAction* action);
  // The current row changed: shows its element and rebuilds its rows
  // without recalculating.
  void OnItemIdChanged();
  // An item's check box (or text) changed.
  void OnItemChanged(QListWidgetItem* item);
  // After the user dragged rows: puts the elements into the rows' order.
  void OnItemMoveOrDrop();
  void OnItemValueChanged();
  void OnFilterValueChanged();
  // The current element back to the defaults of its kind; its position
  // only when the kind has its own.
  void OnItemResetClicked();
  // The master panel's resets: brightness, colours and the effect layer;
  // the placement. Nothing when all are at their defaults already.
  void OnMasterReset1Clicked();
  void OnMasterReset2Clicked();
  // A mask option changed (by the sender's name); it also shows the mask.
  void OnMaskModeChanged();
  // The preset panel's delete, the current tool's context panel and the
  // colour pick of a colour button; the preset panel, the context panel
  // and the point tool give them their work.
  virtual void OnBtnPresetDelClicked();
  virtual void ExecContextUI();
  virtual void pickerClicked();
  // The tool options, the preset panel and its group menu; the tool palette
  // and the preset panel give them their work.
  virtual void OnToolValueChanged();
  virtual void OnToolResetClicked();
  virtual void OnChkLockPosToggled(bool checked);
  virtual void OnActionDrawModeTriggered(QAction* action);
  virtual void OnBtnPresetAllClicked();
  virtual void OnBtnPresetImpClicked();
  virtual void OnBtnPresetLoadClicked();
  virtual void OnBtnPresetSaveClicked();
  virtual void OnBtnPresetGrpClicked();
  virtual void OnBtnPresetRenClicked();
  virtual void OnPresetList_itemChanged(QStandardItem* item);
  virtual void OnPresetList_rowsInserted(const QModelIndex& parent, int first, int last);
  virtual void OnPresetList_currentChanged(const QModelIndex& current, const QModelIndex& previous);
  virtual void OnPresetListItem_doubleClicked(const QModelIndex& index);
  virtual void OnPresetListItem_expandClicked(const QModelIndex& index);
  virtual void OnGroupMenu_aboutToShow();
  virtual void OnGroupMenu_triggered(QAction* action);

protected slots:
  // Re-applies every text that is not a static form text: combo items,
  // element list, menus, parameter rows, the transform reset menu, the tool
  // actions and the built-in preset groups' names.
  void Retranslate() override;

private slots:
  void OnStyleChanged();
  void OnRoomMenuTriggered(QAction* action);

protected:
  // Work thread, under its mutex: a pen job is queued; none queues nothing
  // (the job mode says what to run).
  void PutJob(const void* job) override;
  // Work thread, under its mutex: true at once for a cache or render pass;
  // otherwise moves the pending pen jobs to the working list.
  bool FetchJobs() override;
  // Work thread: the pass of the job mode, reported -1 then -2 (success) or
  // -3 (failure, cancel); pen jobs through RunToolTasks.
  void RunJobs() override;
  // Work thread: draws the working pen jobs, continuing from the last job;
  // a stroke begins with -1 and ends with -2, a run that ends inside a
  // stroke reports -4 (or -3 when cancelled).
  virtual void RunToolTasks();

  // GUI thread, while the work thread waits at its report.
  void SignalFromWorkThread(int code, const void* data) override;
  virtual bool TransactionBegin(const void* job);
  virtual void TransactionCommit(const void* job);
  virtual void TransactionRollback(const void* job);
  // Writes the result plane into the source layer over the dirty region
  // (and the mask into the mask display for a mask stroke).
  virtual void CommitStrokeRegion(const void* job);

  // The render engine's passes over the working data, on the work thread;
  // each adds what it changes to dirtyRegion. The render pass covers the
  // whole of the level given (nothing without one).
  virtual bool RunCachePass(DataStorage::ProgressData& record);
  virtual bool RunRenderPass(int flags, DataStorage::DataPyramid::Level* level, DataStorage::ProgressData& record);
  virtual void StampBrushDab(const ToolJob& job);
  virtual void StrokeSegment(const ToolJob& from, const ToolJob& to);
  virtual void RenderAfterStroke(const ToolJob& job, bool strokeEnded);
  // What the engine noted as changed becomes part of dirtyRegion.
  void TakeStrokeRegion();

  // Reports to the GUI thread and waits for it. The hand-over lock is given
  // up meanwhile: the GUI thread holds it while it handles the report.
  void Report(int code, const void* data, std::unique_lock<std::mutex>& handover);
  int SourceLayerId() const;
  static bool IsPenTool(int toolId) { return toolId == kStarDustTool || toolId == kEraserTool; }
  static bool IsMaskTool(int toolId) { return toolId == kMaskBrushTool || toolId == kMaskEraserTool; }

  // The work space's composited result, validated at full resolution.
  virtual DataStorage::DataPyramid* ValidateSceneResult(WorkSpace& ws);

  bool IsAttachedToDocument() const;
  // The panels' group widgets lose input while the filter finishes.
  void DisablePanels();
  // Stroke undo and redo through the current tool's history.
  bool StepStrokeHistory(int direction);
  void SetMaskPyramidFromChannel();
  void PostCalcResult();
  // Runs the slot (a SLOT() signature) of this filter from the event loop
  // once the current event has been handled.
  void PostSlot(const char* slot);

  // The common end of every change to the picture: the result is no longer
  // ready; with a document the panels go into the effect and a render pass
  // is posted, without one the panel values are only stored.
  virtual void EffectChanged();
  // Parts of the panel set-up: ranges, combo items and values of the master
  // and element controls and the star-dust layer, the element list's items
  // and the connections of all of them.
  // The panels nobody else took: no signal of theirs reaches the filter
  // any more, and the parentless ones are deleted.
  void DisposePanels();
  void SetUpMaskOptions();
  void SetUpToolOptions();
  void SetUpStarDustOptions();
  void SetUpPresetPanel();
  void SetUpMasterControls();
  void SetUpElementList();
  void SetUpElementControls();
  void SetUpDustLayerControls();
  // The element blend modes, after "Pass Through" and a separator for the
  // effect layer; item data the mode.
  static void FillBlendModes(QComboBox* box, bool withPassThrough);
  QListWidgetItem* MakeElementItem(const ns_Halvane::LightElement& element) const;
  void SetListButtonsEnabled(bool enabled);
  // Shows the element in the common element widgets and its name.
  void ShowElement(const ns_Halvane::LightElement& element, int index);
  // The light line tool when the filter has one.
  ns_Halvane::LightLineTool* LineTool() const;
  // After a placement reset: the tool takes the effect's placement, then
  // the effect is recalculated.
  void PlacementChanged();
  bool HasMaskView() const;

  // The panels' form (built with the panels), the preset model and menus.
  std::unique_ptr<Ui::HalvaneUIClass> ui;
  QStandardItemModel* presetModel = nullptr;
  QString presetsFolder;
  QIcon groupIcon;
  // The tree item whose file is being renamed (its change is the rename's own).
  static QStandardItem* renamingItem;
  QMenu* transformResetMenu = nullptr;
  QMenu* presetGroupMenu = nullptr;
  int treeDrawMode = 2;
  bool lockPosition = false;
  int isolationGroupId = 0;
  std::atomic<int> jobMode{eTaskNone};
  bool windowMode = false;
  bool showMask = true;
  bool chessMask = false;
  QColor maskColor{255, 0, 0, 255};
  double maskAlpha = 0.6;

  // The kind whose own parameter rows the panel shows and their widgets.
  ns_Halvane::LightElementInfo panelKind;
  QList<QPointer<QWidget>> paramWidgets;
  QPointer<QMenu> newElementMenu;
  // The form's holder and the dock panels; those still without a parent go
  // with the filter.
  QPointer<QWidget> panelHolder;
  QPointer<QWidget> dockPanels[4];
  QPointer<ListViewDelegate> presetDelegate;
  QPointer<QItemSelectionModel> presetSelection;
  QPointer<QMenu> drawModeMenu;
  // Set while the filter itself inserts, takes or clears list items: the
  // list's model then reports no drag of the user.
  static bool listUpdate;

  // The filter's own tools (the view may be given another tool through
  // these pointers); the pen tool serves the four brush rows.
  DataView::AbstractTool* penTool = nullptr;
  DataView::AbstractTool* handTool = nullptr;
  DataView::AbstractTool* zoomTool = nullptr;
  DataView::AbstractTool* lightLineTool = nullptr;
  DataView::AbstractTool* pointTool = nullptr;
  std::unique_ptr<DataView::PenTool> ownPen;
  std::unique_ptr<DataView::MoveTool> ownHand;
  std::unique_ptr<DataView::ZoomTool> ownZoom;
  std::unique_ptr<ns_Halvane::LightLineTool> ownLine;
  std::unique_ptr<ns_Halvane::PointTool> ownPoint;
  ToolTable toolTable;
  int currentToolId = 0;

  // Pen jobs: pending (posted, under the job mutex) and working (being
  // drawn); the last job drawn, from which the next run goes on.
  std::deque<ToolJob> pendingJobs;
  std::deque<ToolJob> workingJobs;
  ToolJob lastJob;
  std::mutex jobMutex;

  // Stroke state of the brush tools.
  int strokeCounter = 0;
  int strokeSize = 0;
  float strokeHardness = 0.0f;
  float strokeOpacity = 0.0f;
  float strokeSpacing = 0.0f;

  // The render engine's state: the working planes and the mask, the stroke
  // histories, the stroke buffers and settings registry, the current and
  // last rendered effects.
  ns_Halvane::HalvaneFields fields;

  QCursor eyedropperCursor;
  // The running colour pick: its button (null when none runs) and the view's
  // tool before it.
  QPointer<QAbstractButton> pickButton;
  DataView::AbstractTool* savedTool = nullptr;
  // The tool context panel while it is open.
  QPointer<QWidget> contextPanel;
  // The dust-type layout of the tool options panel.
  void ApplyDustTypeLayout(int dustType);
  // The star-dust settings into the panel's widgets, their signals blocked.
  void StarDustToPanel();
  // The tool row whose options the panel shows (the current one), or null.
  ToolEntry* CurrentToolRow();
  // The context panel's mirror of the dust-type combo, or null.
  static QComboBox* ContextDustTypeMirror();
  ns_Halvane::ElementNumbers numbers;
  QMap<int, QString> kindNames;
  QMap<int, QIcon> kindIcons;

  bool resultReady = false;
  bool viewOption4 = false;
  QString presetFilename = QStringLiteral("---");
  QString presetFilepath;

  // The source layer: position, inherited locks, whether its alpha counts.
  int sourceX = 0;
  int sourceY = 0;
  int sourceLocks = 0;

  WorkSpace* workSpace = nullptr;
  DataStorage::DataPyramid* sceneResult = nullptr;
  DataStorage::DataPyramid maskPyramid;
  RectList dirtyRegion;
  RectList transactionRegion;
  std::atomic<bool> inTransaction{false};

  // Held by the work thread while it runs a pass or pen jobs and by the GUI
  // thread while it handles a report or steps a history: the working data
  // changes hands only through it, which the thread sanitizer can see (Qt's
  // blocking queued call it cannot).
  std::mutex handoverMutex;
};

} // namespace Orbel::Document::Filters
