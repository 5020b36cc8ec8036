// The light-effect filter's attachment: to a work space and to its view, the
// exit of the filter, and the application events it watches while attached.

#include "filters/halvane/controller/Halvane.h"

#include "dataview/ImageWindow.h"
#include "document/snapshot/DocumentData.h"
#include "document/jobs/EvalProgressBar.h"
#include "document/snapshot/Layer.h"
#include "document/snapshot/LayerHelpers.h"
#include "document/workspace/UndoRedoTree.h"
#include "document/workspace/WorkSpace.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/controller/HalvanePrivate.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/ToolPalette.h"
#include "gui/colorButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTreeView>

namespace Orbel::Document::Filters {

QString Halvane::WhyNotApplicable(WorkSpace* ws) const
{
  QString why = ThreadFilterUI::WhyNotApplicable(ws);
  if (!why.isEmpty())
    return why;
  const auto reason = [](const char* text) { return QCoreApplication::translate("DocumentFilters", text); };
  const quint32 working = quint32(ws->SceneGraphState());
  const quint32 colour = working & 0x1ffe;
  const bool wholeModel = colour == 0x2 || colour == 0x1c || colour == 0x1e0 || colour == 0xe00 || colour == 0x1000;
  if (!wholeModel || (working & 0xc000) != 0)
    return reason("Not applicable to current channel set");

  const QList<int>& ids = ws->View().selection.selectedIds;
  if (ids.isEmpty())
    return reason("No layer selected");
  if (ids.size() != 1 || ids.front() == 0)
    return reason("More than one layer selected");
  const DocumentData* document = ws->Document().get();
  const Layer* layer = document ? document->FindLayer(ids.front()).get() : nullptr;
  if (!layer || layer->KindId() != 1)
    return reason("Layer data has non-raster type");
  if (!Helpers::TotalVisible(*document, ids.front()))
    return reason("Layer inaccessible");
  if (Helpers::TotalLocks(*document, ids.front()) & 0x10)
    return reason("All layer data locked");
  return QString();
}

void Halvane::OnConnectWorkSpace()
{
  ThreadFilterUI::OnConnectWorkSpace();
  WorkSpace* ws = GetWorkSpace();
  if (!ws || !ws->Document())
    return;
  workSpace = ws;

  isolationGroupId = ws->CreateIsolationGroup(QStringLiteral("Halvane"), FilterIcon(), metaObject()->className(), 1);
  qWarning("OnConnectWorkSpace(): CreateIsolationGroup( %d )\n", isolationGroupId);
  ws->BeginTransaction(FilterName(), FilterIcon(), 0x12);

  const int id = SourceLayerId();
  const DocumentData& document = *ws->Document();
  if (const Layer* layer = document.FindLayer(id).get()) {
    sourceX = layer->Position().x();
    sourceY = layer->Position().y();
  } else {
    sourceX = sourceY = 0;
  }
  sourceLocks = int(Helpers::TotalLocks(document, id));
  sceneResult = ValidateSceneResult(*ws);
  fields.sourcePyramid = sceneResult;

  fields.sourceHasTransparency = false;
  QSize resultSize;
  if (sceneResult->levelCount() > 0) {
    DataStorage::DataPyramid::Level& level0 = sceneResult->level(0);
    resultSize = level0.size();
    fields.sourceHasTransparency = level0.hasChannel(DataStorage::ChannelIds::Alpha);
    DataStorage::DataPyramid::Level& active = sceneResult->level(sceneResult->activeLevel());
    const QSize activeSize = active.size();
    const DataStorage::DataChannel::ptr_t alpha = active.channel(
        DataStorage::DataPyramid::Rect(0, 0, activeSize.width(), activeSize.height()), DataStorage::ChannelIds::Alpha);
    alignas(8) unsigned char value[8] = {};
    if (fields.sourceHasTransparency && alpha && alpha->isUniform(value)) {
      const DataStorage::ElementType type = active.channelType(active.channels().first());
      bool full = false;
      if (type == DataStorage::ElementTypes::UInt8)
        full = value[0] == 255;
      else if (type == DataStorage::ElementTypes::UInt16)
        full = *reinterpret_cast<const quint16*>(value) == 65535;
      else if (type == DataStorage::ElementTypes::Float32)
        full = *reinterpret_cast<const float*>(value) == 1.0f;
      else if (type == DataStorage::ElementTypes::Float64)
        full = *reinterpret_cast<const double*>(value) == 1.0;
      if (full)
        fields.sourceHasTransparency = false;
    }
  }
  DataStorage::DataPyramid mask(DataStorage::ChannelSet(0x4000), DataStorage::ElementTypes::UInt8, resultSize);
  maskPyramid.swap(mask);

  fields.dustHistory.SetLimit(kHistoryLimit);
  fields.maskHistory.SetLimit(kHistoryLimit);
  resultReady = false;
  viewOption4 = false;
  {
    std::lock_guard<std::mutex> lock(jobMutex);
    pendingJobs.clear();
  }
  fields.renderedEffect.clear();

  SetEnabled(true);
  jobMode.store(eTaskRunCache);
  PostJob(nullptr);
  // The first result's commit copies every tile of the layer: its blocks
  // are readied beside the cache pass, not touched by the commit itself.
  WarmCommitTiles();
}

void Halvane::OnDisconnectWorkSpace()
{
  if (workSpace && workSpace->Document() && isolationGroupId != 0)
    OnExitCanceled();
  // Nothing may run on the working data while it is released.
  SetEnabled(false);
  sceneResult = nullptr;
  fields.sourcePyramid = nullptr;
  for (DataStorage::PixelPlane* plane : {&fields.cachePlane, &fields.resultPlane, &fields.underPlane,
                                         &fields.lightPlane, &fields.dustPlane})
    *plane = DataStorage::PixelPlane();
  fields.maskChannel = DataStorage::DataChannel(QSize(), DataStorage::ElementTypes::Float32);
  DataStorage::DataPyramid empty;
  maskPyramid.swap(empty);
  fields.strokeBasePlane = DataStorage::PixelPlane();
  fields.dustStrokePlane = DataStorage::PixelPlane();
  fields.strokeCoverage = DataStorage::DataChannel(QSize(), DataStorage::ElementTypes::UInt16);
  fields.dustHistory.clear();
  fields.maskHistory.clear();
  fields.cacheValid = false;
  workSpace = nullptr;
  isolationGroupId = 0;
  jobMode.store(eTaskNone);
  ThreadFilterUI::OnDisconnectWorkSpace();
}

DataStorage::DataPyramid* Halvane::ValidateSceneResult(WorkSpace& ws)
{
  return &ws.ValidateSceneGraph(2);
}

void Halvane::OnAttachView()
{
  ThreadFilterUI::OnAttachView();
  if (sceneResult && sceneResult->levelCount() > 0) {
    if (GPU::FastViewport* viewport = GetViewport()) {
      const DPoint origin(0.0, 0.0);
      if (chessMask) {
        viewport->ConnectDataSource(&maskPyramid, &origin, 1, 1, nullptr, float(maskAlpha));
      } else {
        viewport->ConnectDataSource(&maskPyramid, &origin, 6, 1, nullptr, 1.0f);
        QColor tint = maskColor;
        tint.setAlphaF(maskAlpha);
        viewport->SetEffectColor(tint);
      }
      viewport->SetSourceVisible(&maskPyramid, showMask, true);
    }
  }
  // The palette's current tool serves the new view.
  const ToolEntry* current = toolTable.Current();
  if (current && current->action)
    OnToolPaletteTriggered(current->action);
  if (isolationGroupId != 0)
    PostCalcResult();
}

void Halvane::OnDetachView()
{
  if (DataView::ImageWindow* view = GetView())
    view->SetTool(nullptr);
  // Asked whatever the scene result holds now: the viewport must never keep
  // a pyramid that the next connection replaces or the filter destroys.
  GPU::FastViewport* viewport = GetViewport();
  if (viewport && viewport->IsConnected(&maskPyramid))
    viewport->DisconnectDataSource(&maskPyramid);
  ThreadFilterUI::OnDetachView();
}

bool Halvane::IsAttachedToDocument() const
{
  return workSpace && workSpace->Document();
}

void Halvane::DisablePanels()
{
  // While Apply or Cancel waits for the final render, an edit would be lost.
  if (!mainPanel)
    return;
  const Ui::HalvaneUIClass& f = *ui;
  for (QWidget* panel : {static_cast<QWidget*>(f.frameBaseUI), static_cast<QWidget*>(f.grpElementList),
                         static_cast<QWidget*>(f.grpElementOpt), static_cast<QWidget*>(f.grpPresetsMgr),
                         static_cast<QWidget*>(f.grpToolOption)})
    panel->setEnabled(false);
}

void Halvane::OnExitAccepted()
{
  if (!IsAttachedToDocument())
    return;
  DisablePanels();
  OnCalcResult();
  WaitIdle(QEventLoop::AllEvents);
  if (isolationGroupId != 0 && workSpace) {
    workSpace->CommitTransaction();
    workSpace->EndIsolationGroup(isolationGroupId, true);
    isolationGroupId = 0;
  }
}

void Halvane::OnExitCanceled()
{
  if (!IsAttachedToDocument())
    return;
  DisablePanels();
  if (IsBusy())
    SetEnabled(false);
  if (isolationGroupId == 0)
    return;
  const int group = isolationGroupId;
  isolationGroupId = 0;
  // Ending a group that is no longer open stops the process.
  const UndoRedoTree& history = workSpace->History();
  const UndoRedo* active = history.ActiveNode(history.CurrentVersion());
  if (active && active->id == group)
    workSpace->EndIsolationGroup(group, false);
}

void Halvane::EndColorPick()
{
  if (!pickButton)
    return;
  QAbstractButton* button = pickButton;
  button->unsetCursor();
  if (button->isCheckable() && button->isChecked())
    button->setChecked(false);
  if (auto* colour = qobject_cast<colorButton*>(button))
    colour->setAnimated(false);
  pickButton = nullptr;
  if (DataView::ImageWindow* view = GetView())
    view->SetTool(savedTool);
  savedTool = nullptr;
}

namespace {

constexpr char kPresetDragType[] = "application/x-qstandarditemmodeldatalist";

// A drag out of the element list: not from the preset tree, of a type the
// list's model takes and with an action it supports.
bool isElementDrag(const QDropEvent& event, const QListWidget& list)
{
  const QMimeData* data = event.mimeData();
  if (!data || data->hasFormat(QLatin1String(kPresetDragType)))
    return false;
  const QAbstractItemModel* model = list.model();
  bool typed = false;
  for (const QString& type : model->mimeTypes())
    typed = typed || data->hasFormat(type);
  return typed && (model->supportedDropActions() & event.dropAction());
}

bool isPresetDrag(const QDropEvent& event)
{
  return event.mimeData() && event.mimeData()->hasFormat(QLatin1String(kPresetDragType));
}

} // namespace

bool Halvane::eventFilter(QObject* watched, QEvent* event)
{
  if (!mainPanel)
    return false;
  DataView::ImageWindow* window = GetView();
  switch (event->type()) {
  case QEvent::MouseButtonPress:
    if (pickButton && watched->isWidgetType()) {
      const bool onView = window && (watched == window || watched == window->ViewWidget());
      if (!onView && !qobject_cast<colorButton*>(watched))
        EndColorPick();
    }
    return false;
  case QEvent::KeyPress: {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (pickButton) {
      if (key != Qt::Key_Escape)
        return false;
      EndColorPick();
      return true;
    }
    if (key != Qt::Key_Delete)
      return false;
    if (watched == ui->elementListW) {
      PostSlot(SLOT(OnBtnItemDelClicked()));
      return true;
    }
    if (watched == ui->treePresets) {
      PostSlot(SLOT(OnBtnPresetDelClicked()));
      return true;
    }
    return false;
  }
  case QEvent::Leave: {
    // The item the mouse was over keeps no hover look once it has left the
    // list: the view drops its hover item on a hover leave, repainting it.
    auto* view = qobject_cast<QAbstractItemView*>(watched->parent());
    if (view && (view == ui->elementListW || view == ui->treePresets) && watched == view->viewport()) {
      QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1));
      QCoreApplication::sendEvent(view->viewport(), &leave);
    }
    return false;
  }
  case QEvent::DragEnter:
  case QEvent::Drop: {
    auto* drop = static_cast<QDropEvent*>(event);
    const bool entering = event->type() == QEvent::DragEnter;
    bool accepted = false;
    if (watched == ui->btnListDel)
      accepted = ui->elementListW->count() > 1 && isElementDrag(*drop, *ui->elementListW);
    else if (watched == ui->btnPresetDel)
      accepted = isPresetDrag(*drop);
    if (!accepted)
      return false;
    if (entering) {
      drop->acceptProposedAction();
      return true;
    }
    if (watched == ui->btnListDel)
      OnBtnItemDelClicked();
    else
      OnBtnPresetDelClicked();
    // The source keeps what was dragged: the deletion above is the move.
    drop->setDropAction(Qt::IgnoreAction);
    return true;
  }
  case QEvent::ContextMenu: {
    if (!window || watched != window->ViewWidget() || !window->Tool())
      return false;
    const ToolEntry* current = toolTable.Current();
    if (!current)
      return false;
    if (!current->options.empty() && current->action && current->action->isEnabled()) {
      PostSlot(SLOT(ExecContextUI()));
      return true;
    }
    if (current->tool && current->tool == lightLineTool) {
      transformResetMenu->exec(QCursor::pos());
      return true;
    }
    return false;
  }
  default:
    return false;
  }
}

} // namespace Orbel::Document::Filters
