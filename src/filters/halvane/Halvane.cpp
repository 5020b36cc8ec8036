#include "filters/halvane/Halvane.h"

#include "dataview/ImageWindow.h"
#include "dataview/MoveTool.h"
#include "dataview/PenTool.h"
#include "dataview/ZoomTool.h"
#include "document/EvalProgressBar.h"
#include "document/DocumentData.h"
#include "document/Layer.h"
#include "document/LayerHelpers.h"
#include "document/UndoRedoTree.h"
#include "document/WorkSpace.h"
#include "filters/halvane/ElementKinds.h"
#include "filters/halvane/EnginePasses.h"
#include "filters/halvane/FilterImages.h"
#include "filters/halvane/HalvaneUIClass.h"
#include "filters/halvane/LightLineTool.h"
#include "filters/halvane/PointTool.h"
#include "gpu/GPUWidget.h"
#include "gui/colorButton.h"
#include "gui/ToolPalette.h"
#include "gpu/FastViewport.h"
#include "planeconv/PlaneImage.h"
#include "style/StyleIcons.h"
#include "worker/OrbelApplication.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTreeView>
#include <QMenu>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTimer>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

namespace {

constexpr int kHistoryLimit = 25;

// One row of the tool palette, in palette order.
struct ToolRowDef
{
  int id;
  const char* name; // null: a separator
  const char* hint;
  const char* icon;
  bool listed;
  int optionSet; // 0 none, 1 star dust, 2 eraser and mask brushes
};

// The palette's own tools are worded in "HalvaneTools"; the view tools take
// their names from "UndoRedo" and their hints from "DocumentTools", as the
// tool table looks them up.
constexpr ToolRowDef kToolRows[] = {
    {Halvane::kLightsTool,
     QT_TRANSLATE_NOOP("HalvaneTools", "Lights Tool"),
     QT_TRANSLATE_NOOP("HalvaneTools", "LightsTool_HINT"),
     "tools/move", true, 0},
    {Halvane::kStarDustTool,
     QT_TRANSLATE_NOOP("HalvaneTools", "Star Dust Tool"),
     QT_TRANSLATE_NOOP("HalvaneTools", "btnDustTool_HINT"),
     "tools/magic_brush", true, 1},
    {Halvane::kEraserTool,
     QT_TRANSLATE_NOOP("HalvaneTools", "Eraser"),
     QT_TRANSLATE_NOOP("HalvaneTools", "btnEraser_HINT"),
     "halvane/tools/erase_star", true, 2},
    {Halvane::kSeparator1, nullptr, nullptr, nullptr, true, 0},
    {Halvane::kMaskBrushTool,
     QT_TRANSLATE_NOOP("HalvaneTools", "Mask Brush"),
     QT_TRANSLATE_NOOP("HalvaneTools", "btnMaskBrush_HINT"),
     "halvane/tools/mask_brush", true, 2},
    {Halvane::kMaskEraserTool,
     QT_TRANSLATE_NOOP("HalvaneTools", "Mask Eraser"),
     QT_TRANSLATE_NOOP("HalvaneTools", "btnMaskEraser_HINT"),
     "halvane/tools/mask_erase", true, 2},
    {Halvane::kSeparator2, nullptr, nullptr, nullptr, true, 0},
    {Halvane::kHandTool,
     QT_TRANSLATE_NOOP("UndoRedo", "Hand Tool"),
     QT_TRANSLATE_NOOP("DocumentTools", "HandTool_HINT"),
     "tools/hand", false, 0},
    {Halvane::kZoomTool,
     QT_TRANSLATE_NOOP("UndoRedo", "Zoom Tool"),
     QT_TRANSLATE_NOOP("DocumentTools", "ZoomTool_HINT"),
     "tools/zoom", false, 0},
};

// Brush option ids: 2 size, 3 hardness, 4 spacing, 5 opacity.
std::vector<ToolOption> toolOptions(int optionSet)
{
  switch (optionSet) {
  case 1:
    return {ToolOption(2, 100, 1, 2000, 100), ToolOption(5, 100, 1, 100), ToolOption(4, 20, 1, 100)};
  case 2:
    return {ToolOption(2, 100, 1, 500, 100), ToolOption(3, 80, 0, 100), ToolOption(5, 100, 1, 100),
            ToolOption(4, 20, 1, 100)};
  default:
    return {};
  }
}

void clearPlane(DataStorage::PixelPlane& plane)
{
  const QSize size = plane.size();
  if (!size.isEmpty())
    plane.fill(Orbel::Detail::RectT<int>(0, 0, size.width(), size.height()), nullptr, plane.pixelFormat(0x7ffffffe));
}

bool isBoolValue(const QVariant& value)
{
  return value.userType() == QMetaType::Bool;
}

bool isIntValue(const QVariant& value)
{
  return value.userType() == QMetaType::Int;
}

} // namespace

const char* Halvane::KindIconFile(int kind)
{
  static const char* const files[kElementKindCount] = {
      "blob_sm.png",     "ring_sm.png",          "poligon_sm.png",         "stripe_sm.png",
      "polyStripe_sm.png", "particles_sm.png",   "SpikeBall_sm.png",       "PolySpikeBall_sm.png",
      "PhotonSpikeBall_sm.png", "Rays_sm.png",   "LensHalo_sm.png",        "LensSpot_sm.png",
      "LensBrick_sm.png", "LensEllipse_sm.png",
  };
  return kind >= 0 && kind < kElementKindCount ? files[kind] : nullptr;
}

Halvane::Halvane() : ThreadFilterUI(1), ui(std::make_unique<Ui::HalvaneUIClass>())
{
  lastJob.strokeNumber = -1;
  fields.dustHistory.SetLimit(kHistoryLimit);
  fields.maskHistory.SetLimit(kHistoryLimit);
  fields.workContext = this;
  ownPen = std::make_unique<DataView::PenTool>();
  ownHand = std::make_unique<DataView::MoveTool>();
  ownZoom = std::make_unique<DataView::ZoomTool>();
  ownLine = std::make_unique<LightLineTool>();
  ownPoint = std::make_unique<PointTool>();
  penTool = ownPen.get();
  handTool = ownHand.get();
  zoomTool = ownZoom.get();
  lightLineTool = ownLine.get();
  pointTool = ownPoint.get();
  fields.starDustParams = DefaultStarDust();

  qWarning("HV.0\n");
  QList<ElementKindEntry> kinds;
  GetElementKinds(&kinds, true);
  qWarning("HV.1\n");
  ensureFilterImages();
  for (const ElementKindEntry& kind : kinds) {
    kindNames.insert(kind.code, kind.name);
    const char* file = KindIconFile(kind.code);
    if (!file)
      continue;
    const QPixmap image(QStringLiteral(":/halvane/Resources/items/") + QLatin1String(file));
    if (!image.isNull())
      kindIcons.insert(kind.code, QIcon(image));
  }

  qWarning("HV.2\n");
  LightEffect& effect = fields.currentEffect;
  effect.clear();
  fields.renderedEffect.clear();
  numbers.ResetNumbers();
  effect.lightPos = {0.25, 0.25};
  effect.focusPos = {0.5, 0.5};
  effect.rootScale = {1.0, 1.0};
  effect.rootAngle = 0.0;
  effect.rootBright = 1.0;
  effect.globHeat = QColor(255, 255, 255, 255);
  effect.globGlow = QColor(255, 127, 0, 255);
  effect.layerOpacity = 1.0;
  effect.layerMode = kBlendPassThrough;
  effect.layerResetMode = kBlendPassThrough;
  effect.dustOpacity = 1.0;
  effect.dustMode = kBlendNormal;
  effect.dustResetMode = kBlendNormal;
  effect.dustStateId = 0;
  effect.maskStateId = 0;
  effect.showBackground = true;
  effect.showEffect = true;
  LightElement first;
  first.kind = 4;
  first.number = numbers.TakeNumber(4);
  first.checked = true;
  first.position = 1.0;
  first.scaleX = 1.0;
  first.scaleY = 1.0;
  first.angle = 0.0;
  first.opacity = 1.0;
  first.blendMode = kBlendNormal;
  first.brightness = 1.0;
  first.heatColor = QColor(Qt::transparent);
  first.glowColor = QColor(Qt::transparent);
  effect.elements.append(first);
  for (LightElement& element : effect.elements)
    InitElement(element.kind, &element);

  qWarning("HV.3\n");
  for (const ToolRowDef& row : kToolRows) {
    ToolEntry entry;
    entry.toolId = row.id;
    entry.settingsName = row.name;
    entry.hintName = row.hint;
    entry.paletteContext = row.listed;
    entry.options = toolOptions(row.optionSet);
    switch (row.id) {
    case kLightsTool:
      entry.tool = lightLineTool;
      break;
    case kStarDustTool:
    case kEraserTool:
    case kMaskBrushTool:
    case kMaskEraserTool:
      entry.tool = penTool;
      break;
    case kHandTool:
      entry.tool = handTool;
      break;
    case kZoomTool:
      entry.tool = zoomTool;
      break;
    default:
      break;
    }
    auto* action = new QAction(this);
    entry.action = action;
    if (row.name) {
      action->setIcon(Style::iconByPrefix(QLatin1String(row.icon), QSize(-1, -1)));
      entry.TranslateAction();
    } else {
      action->setSeparator(true);
    }
    action->setCheckable(true);
    toolTable.entries.push_back(std::move(entry));
  }
  toolTable.entries.front().action->setChecked(true);
  currentToolId = kLightsTool;

  ownLine->SetParams(LightLineParamsOf(fields.currentEffect));
  connect(ownLine.get(), SIGNAL(UpdateResult()), this, SLOT(OnFilterValueChanged()));
  connect(ownPen.get(), SIGNAL(key_pressed(bool, QPointF)), this, SLOT(pen_key_pressed(bool, QPointF)));
  connect(ownPen.get(), SIGNAL(mouse_moved(QPointF, QPointF)), this, SLOT(pen_mouse_moved(QPointF, QPointF)));
  connect(ownPoint.get(), SIGNAL(pointSelected(bool, QPoint)), this, SLOT(pointPicked(bool, QPoint)));

  eyedropperCursor = DataStorage::LoadCursor("EyeDrop_32x32.png", 2, 15);

  qWarning("HV.4\n");
  presetModel = new QStandardItemModel(this);
  LoadPresetLibrary();

  qWarning("HV.5\n");
  transformResetMenu = new QMenu();
  const auto addReset = [this](const char* text, int data) {
    QAction* action = transformResetMenu->addAction(QCoreApplication::translate("HalvaneUIClass", text));
    action->setData(data);
  };
  addReset("Reset Transform", 1);
  transformResetMenu->addSeparator();
  addReset("Reset Scale", 2);
  addReset("Reset Position", 3);
  addReset("Reset Aspect", 4);
  addReset("Reset Angle", 5);
  connect(transformResetMenu, SIGNAL(triggered(QAction*)), this, SLOT(OnRoomMenuTriggered(QAction*)));
  presetGroupMenu = new QMenu();

  if (OrbelApplication* app = OrbelApplication::instance()) {
    connect(app, &OrbelApplication::styleChanged, this, &Halvane::OnStyleChanged);
    connect(app, &OrbelApplication::styleScaleChanged, this, &Halvane::OnStyleChanged);
  }
  qWarning("HV.+\n");
}

Halvane::~Halvane()
{
  qWarning("~Halvane() exec\n");
  // The window detaches first, so the thread has normally stopped; should it
  // not have, it must not run the job operations on members being destroyed.
  StopThread();
  delete transformResetMenu;
  transformResetMenu = nullptr;
  if (mainPanel) {
    if (QCoreApplication* app = QCoreApplication::instance())
      app->removeEventFilter(this);
  }
  DisposePanels();
  delete presetGroupMenu;
  presetGroupMenu = nullptr;
  SavePresetLibrary();
}

bool Halvane::SetViewOption(int id, const QVariant& value)
{
  if (!value.isValid())
    return false;
  switch (id) {
  case 1:
    if (!isBoolValue(value))
      return false;
    windowMode = value.toBool();
    return true;
  case 4:
    viewOption4 = value.toBool();
    return true;
  case 5:
    return isIntValue(value) && StepStrokeHistory(value.toInt());
  case 6:
    if (!isBoolValue(value))
      return false;
    SetShowMask(value.toBool());
    return true;
  case 7:
  case 8:
    if (!isBoolValue(value))
      return false;
    (id == 7 ? fields.currentEffect.showBackground : fields.currentEffect.showEffect) = value.toBool();
    PostCalcResult();
    return true;
  default:
    return false;
  }
}

QVariant Halvane::GetViewOption(int id) const
{
  switch (id) {
  case 1:
    return windowMode;
  case 3:
    return resultReady;
  case 4:
    return viewOption4;
  case 5: {
    const auto steps = [](const auto& history) { return (history.CanUndo() ? 1 : 0) | (history.CanRedo() ? 2 : 0); };
    if (currentToolId == kStarDustTool || currentToolId == kEraserTool)
      return steps(fields.dustHistory);
    if (currentToolId == kMaskBrushTool || currentToolId == kMaskEraserTool)
      return steps(fields.maskHistory);
    return 0;
  }
  case 6:
    return showMask;
  case 7:
    return fields.currentEffect.showBackground;
  case 8:
    return fields.currentEffect.showEffect;
  default:
    return QVariant();
  }
}

bool Halvane::StepStrokeHistory(int direction)
{
  const auto step = [direction](auto& history) {
    if (direction == 2)
      return history.Redo();
    if (direction == 1)
      return history.Undo();
    return false;
  };
  if (currentToolId == kStarDustTool || currentToolId == kEraserTool) {
    if (!step(fields.dustHistory))
      return false;
    fields.dustPlane = fields.dustHistory.Current();
    fields.currentEffect.dustStateId = fields.dustHistory.CurrentSerial();
    PostCalcResult();
    return true;
  }
  if (currentToolId == kMaskBrushTool || currentToolId == kMaskEraserTool) {
    if (!step(fields.maskHistory))
      return false;
    fields.maskChannel = fields.maskHistory.Current();
    fields.currentEffect.maskStateId = fields.maskHistory.CurrentSerial();
    SetMaskPyramidFromChannel();
    PostCalcResult();
    return true;
  }
  return false;
}

void Halvane::SetMaskPyramidFromChannel()
{
  // Not connected: there is no mask display to follow.
  if (maskPyramid.levelCount() == 0 || fields.maskChannel.size().isEmpty())
    return;
  const QSize size = fields.maskChannel.size();
  maskPyramid.setChannel(fields.maskChannel, DataStorage::ChannelId(14), DataStorage::DataPyramid::Rect(0, 0, size.width(), size.height()),
                         DataStorage::DataPyramid::Point(0, 0));
  maskPyramid.flushUpdated();
}

void Halvane::PostCalcResult()
{
  PostSlot(SLOT(OnCalcResult()));
}

void Halvane::PostSlot(const char* slot)
{
  // A real zero timer, not a posted call: the slot may wait for the work
  // thread while processing events, and a wait entered from a posted call
  // never sees the thread's report (posted events are not delivered again
  // inside a posted-event dispatch), so both threads would wait for ever.
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  connect(timer, SIGNAL(timeout()), this, slot);
  connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
  timer->start(0);
}

void Halvane::CancelIfBusy()
{
  if (IsBusy())
    CancelEval();
}

QAction* Halvane::GetAction(int toolId) const
{
  const int index = toolTable.IndexOfId(toolId);
  return index < 0 ? nullptr : toolTable.At(index).action.data();
}

QWidget* Halvane::BindToolPalette()
{
  if (toolPalette)
    return toolPalette;
  auto* palette = new GUI::ToolPalette("ToolPalette", nullptr);
  toolPalette = palette;
  QAction* current = nullptr;
  for (int i = 0; i < toolTable.Count(); ++i) {
    QAction* action = toolTable.At(i).action;
    if (!action)
      continue;
    palette->addAction(action);
    if (action->isChecked())
      current = action;
  }
  if (current) {
    for (int i = 0; i < toolTable.Count(); ++i)
      if (QAction* action = toolTable.At(i).action)
        action->setChecked(false);
    current->setChecked(true);
  }
  connect(palette, SIGNAL(actionTriggered(QAction*)), this, SLOT(OnToolPaletteTriggered(QAction*)));
  return palette;
}

int Halvane::GetActionId(QAction* action) const
{
  const int index = toolTable.IndexOfAction(action);
  return index < 0 ? 0 : toolTable.At(index).toolId;
}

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

void Halvane::OnCalcResult()
{
  PanelsToEffect(fields.currentEffect);
  if (!IsAttachedToDocument())
    return;
  if (IsBusy()) {
    if (jobMode.load() == eTaskRun)
      SetEnabled(false); // the running pass is out of date
    else
      WaitIdle(QEventLoop::AllEvents);
  }
  SetEnabled(true);
  // After the wait: a cache pass that just ended has stamped the effect.
  fields.postEffect();
  jobMode.store(eTaskRun);
  PostJob(nullptr);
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


void Halvane::PutJob(const void* job)
{
  if (!job)
    return;
  std::lock_guard<std::mutex> lock(jobMutex);
  pendingJobs.push_back(*static_cast<const ToolJob*>(job));
}

bool Halvane::FetchJobs()
{
  const int mode = jobMode.load();
  if (mode == eTaskRunCache || mode == eTaskRun)
    return true;
  std::lock_guard<std::mutex> lock(jobMutex);
  if (pendingJobs.empty())
    return false;
  workingJobs.insert(workingJobs.end(), pendingJobs.begin(), pendingJobs.end());
  pendingJobs.clear();
  return true;
}

void Halvane::Report(int code, const void* data, std::unique_lock<std::mutex>& handover)
{
  handover.unlock();
  EmitSignalToGUI(code, data);
  handover.lock();
}

void Halvane::RunJobs()
{
  const int mode = jobMode.load();
  if (mode == eTaskNone)
    return;
  if (mode == eTaskPen) {
    RunToolTasks();
    return;
  }
  std::unique_lock<std::mutex> handover(handoverMutex);
  // The work thread has reset the progress record before this run.
  Report(-1, nullptr, handover);
  bool ok = false;
  if (mode == eTaskRun) {
    DataStorage::DataPyramid::Level* level =
        sceneResult && sceneResult->levelCount() > 0 ? &sceneResult->level(0) : nullptr;
    ok = RunRenderPass(0, level, progress);
  } else if (mode == eTaskRunCache) {
    ok = RunCachePass(progress);
  }
  Report(ok && IsEnabled() ? -2 : -3, nullptr, handover);
}

void Halvane::RunToolTasks()
{
  std::unique_lock<std::mutex> handover(handoverMutex);
  std::deque<ToolJob> jobs;
  {
    std::lock_guard<std::mutex> lock(jobMutex);
    workingJobs.push_front(lastJob);
    jobs = workingJobs;
  }
  // The first entry is where the previous run stopped.
  size_t done = 0;
  for (size_t i = 1; i < jobs.size() && IsEnabled(); ++i) {
    const ToolJob& previous = jobs[i - 1];
    const ToolJob& job = jobs[i];
    switch (job.taskKind) {
    case kTaskStrokeBegins:
      Report(-1, &job, handover);
      fields.spacingCarry = 0.0f;
      StampBrushDab(job);
      break;
    case kTaskStrokeContinues:
      if (inTransaction)
        StrokeSegment(previous, job);
      break;
    case kTaskStrokeEnds:
      if (inTransaction) {
        StrokeSegment(previous, job);
        if (IsEnabled()) {
          RenderAfterStroke(job, true);
          Report(-2, &job, handover);
        }
      }
      break;
    default:
      break;
    }
    done = i;
  }
  lastJob = jobs[done];
  {
    std::lock_guard<std::mutex> lock(jobMutex);
    workingJobs.clear();
  }
  if (inTransaction) {
    if (IsEnabled()) {
      RenderAfterStroke(lastJob, false);
      Report(-4, &lastJob, handover);
    } else {
      Report(-3, &lastJob, handover);
    }
  }
}

bool Halvane::RunCachePass(DataStorage::ProgressData& record)
{
  return ns_Halvane::RunCachePass(fields, &record);
}

bool Halvane::RunRenderPass(int, DataStorage::DataPyramid::Level* level, DataStorage::ProgressData& record)
{
  const QSize size = level ? level->size() : QSize(0, 0);
  const bool ok = ns_Halvane::RunRenderPass(fields, fields.postedEffect(),
                                            Orbel::Detail::RectT<int>(0, 0, size.width(), size.height()), &record);
  TakeStrokeRegion();
  return ok;
}

void Halvane::StampBrushDab(const ToolJob& job)
{
  ns_Halvane::StampBrushDab(fields, job);
}

void Halvane::StrokeSegment(const ToolJob& from, const ToolJob& to)
{
  ns_Halvane::StrokeSegment(fields, from, to);
}

void Halvane::RenderAfterStroke(const ToolJob& job, bool)
{
  ns_Halvane::RenderAfterStroke(fields, job);
  TakeStrokeRegion();
}

void Halvane::TakeStrokeRegion()
{
  dirtyRegion.merge(fields.strokeRegion);
  fields.strokeRegion = RectList();
}

int Halvane::SourceLayerId() const
{
  if (!workSpace)
    return 0;
  const QList<int>& ids = workSpace->View().selection.selectedIds;
  return ids.size() == 1 ? ids.front() : 0;
}

void Halvane::SignalFromWorkThread(int code, const void* data)
{
  std::lock_guard<std::mutex> handover(handoverMutex);
  const int mode = jobMode.load();
  if (mode == eTaskPen) {
    switch (code) {
    case -1:
      TransactionBegin(data);
      break;
    case -2:
      TransactionCommit(data);
      break;
    case -3:
      TransactionRollback(data);
      break;
    case -4:
      CommitStrokeRegion(data);
      break;
    default:
      break;
    }
    return;
  }
  if (mode != eTaskRunCache && mode != eTaskRun)
    return;
  const int busyState = mode == eTaskRunCache ? 10 : 6;
  DataView::ImageWindow* view = GetView();
  const auto setBrushActionsEnabled = [this](bool on) {
    for (int id : {kStarDustTool, kEraserTool, kMaskBrushTool, kMaskEraserTool})
      if (QAction* action = GetAction(id))
        action->setEnabled(on);
  };
  if (code == -1) {
    if (view) {
      if (progressBar) {
        progressBar->SetButtonMode(mode == eTaskRunCache ? 1 : 0);
        view->ShowProgress(progressBar, 500);
      }
      if (mode == eTaskRunCache) {
        view->SetTool(nullptr);
      } else {
        setBrushActionsEnabled(false);
        if (view->Tool() && view->Tool() == penTool)
          view->SetTool(nullptr);
      }
    }
    if (workSpace)
      workSpace->SetBusyState(true, busyState);
    TransactionBegin(data);
  } else if (code == -2 || code == -3) {
    if (mode == eTaskRunCache) {
      fields.currentEffect.dustStateId = fields.dustHistory.CurrentSerial();
      fields.currentEffect.maskStateId = fields.maskHistory.CurrentSerial();
    }
    if (code == -2)
      TransactionCommit(data);
    else
      TransactionRollback(data);
    if (view) {
      view->ShowProgress(nullptr, 1000);
      if (const ToolEntry* current = toolTable.Current())
        view->SetTool(current->tool);
      if (mode == eTaskRun)
        setBrushActionsEnabled(true);
    }
    if (workSpace)
      workSpace->SetBusyState(false, busyState);
    jobMode.store(eTaskNone);
    if (!IsEnabled())
      SetEnabled(true);
  }
}

bool Halvane::TransactionBegin(const void* data)
{
  qWarning("TransactionBegin().+\n");
  if (jobMode.load() == eTaskNone) {
    qWarning("TransactionBegin(eTaskNone).-\n");
    return false;
  }
  inTransaction = true;
  dirtyRegion = RectList();
  transactionRegion = RectList();
  fields.spacingCarry = 0.0f;
  fields.strokeRegion = RectList();
  fields.strokeBounds = Orbel::Detail::RectT<int>();
  if (!data) {
    qWarning("TransactionBegin().-\n");
    return true;
  }
  const auto& job = *static_cast<const ToolJob*>(data);
  const auto prepareStrokePlanes = [this](const DataStorage::PixelFormat& format, const QSize& size) {
    if (fields.strokeBasePlane.size() != size) {
      fields.strokeBasePlane = DataStorage::PixelPlane(format, size);
      fields.dustStrokePlane = DataStorage::PixelPlane(format, size);
    }
    const uint8_t zero[16] = {};
    if (DataStorage::DataChannel* alpha = fields.dustStrokePlane.writableChannel(DataStorage::ChannelIds::Alpha))
      alpha->fill(Orbel::Detail::RectT<int>(0, 0, size.width(), size.height()), zero);
    if (fields.strokeCoverage.size() != size)
      fields.strokeCoverage = DataStorage::DataChannel(size, DataStorage::ElementTypes::UInt16);
    fields.strokeCoverage.fill(Orbel::Detail::RectT<int>(0, 0, size.width(), size.height()), zero);
  };
  if (IsPenTool(job.toolKind)) {
    const DataStorage::PixelPlane& dust = fields.dustPlane;
    prepareStrokePlanes(dust.pixelFormat(0x7ffffffe), dust.size());
    fields.strokeBasePlane.copyFrom(dust, dust.channels(0x7ffffffe),
                                    DataStorage::PixelPlane::Rect(0, 0, dust.size().width(), dust.size().height()),
                                    DataStorage::PixelPlane::Point(0, 0));
    qWarning("TransactionBegin( eToolPen ).-\n");
  } else if (IsMaskTool(job.toolKind)) {
    const DataStorage::PixelPlane& dust = fields.dustPlane;
    prepareStrokePlanes(dust.pixelFormat(0x7ffffffe), fields.maskChannel.size());
    if (DataStorage::DataChannel* alpha = fields.strokeBasePlane.writableChannel(DataStorage::ChannelIds::Alpha))
      *alpha = fields.maskChannel;
    qWarning("TransactionBegin( eToolMask ).-\n");
  } else {
    qWarning("TransactionBegin().-\n");
  }
  return true;
}

void Halvane::CommitStrokeRegion(const void* data)
{
  if (jobMode.load() == eTaskNone || dirtyRegion.isEmpty() || !workSpace)
    return;
  // A pass queued just before the edit was cancelled can run, and report,
  // from the cancel's own event processing after the edit's transaction is
  // over: the edit's changes are gone with it, so there is nothing to write.
  if (!workSpace->History().InTransaction())
    return;
  const int id = SourceLayerId();
  if (DataStorage::PixelPlane* layer = workSpace->RasterLayerPlaneForWrite(id, 0))
    layer->convertRegionsFrom(fields.resultPlane, dirtyRegion,
                              DataStorage::PixelPlane::Point(-sourceX, -sourceY));
  const auto* job = static_cast<const ToolJob*>(data);
  if (job && IsMaskTool(job->toolKind) && maskPyramid.levelCount() > 0) {
    maskPyramid.setChannelRegions(fields.maskChannel, DataStorage::ChannelIds::Mask, dirtyRegion,
                                  DataStorage::DataPyramid::Point(0, 0));
    maskPyramid.flushUpdated();
  }
  transactionRegion.merge(dirtyRegion);
  workSpace->InvalidateLayer(id, dirtyRegion, true);
  dirtyRegion = RectList();
}

void Halvane::TransactionCommit(const void* data)
{
  qWarning("TransactionCommit().+\n");
  inTransaction = false;
  const int mode = jobMode.load();
  if (mode == eTaskNone || mode == eTaskRunCache) {
    qWarning("TransactionCommit( eTaskRunCache ).-\n");
    return;
  }
  if (!dirtyRegion.isEmpty())
    CommitStrokeRegion(data);
  if (transactionRegion.isEmpty()) {
    qWarning("TransactionCommit().isEmpty()-\n");
    return;
  }
  if (mode == eTaskRun) {
    resultReady = true;
    viewOption4 = false;
    qWarning("TransactionCommit( eTaskRun ).-\n");
    return;
  }
  if (mode != eTaskPen) {
    qWarning("TransactionCommit( eTask??? ).-\n");
    return;
  }
  const auto* job = static_cast<const ToolJob*>(data);
  if (!job || job->toolKind == 0) {
    qWarning("TransactionCommit( eToolNone ).-\n");
    return;
  }
  {
    std::lock_guard<std::mutex> lock(fields.strokeParamsMutex);
    fields.strokeParams.remove(job->strokeNumber);
  }
  if (job->toolKind >= kStarDustTool && job->toolKind <= kMaskEraserTool) {
    clearPlane(fields.strokeBasePlane);
    clearPlane(fields.dustStrokePlane);
    if (IsPenTool(job->toolKind)) {
      fields.dustHistory.push(fields.dustPlane);
      fields.currentEffect.dustStateId = fields.renderedEffect.dustStateId = fields.dustHistory.CurrentSerial();
    } else if (IsMaskTool(job->toolKind)) {
      fields.maskHistory.push(fields.maskChannel);
      fields.currentEffect.maskStateId = fields.renderedEffect.maskStateId = fields.maskHistory.CurrentSerial();
    }
    viewOption4 = false;
    emit stackStateChanged();
  }
  qWarning("TransactionCommit().-\n");
}

void Halvane::TransactionRollback(const void* data)
{
  qWarning("TransactionRollback().+\n");
  if (!inTransaction) {
    qWarning("TransactionRollback().-???\n");
    return;
  }
  inTransaction = false;
  const auto* job = static_cast<const ToolJob*>(data);
  if (jobMode.load() == eTaskPen) {
    if (job) {
      std::lock_guard<std::mutex> lock(fields.strokeParamsMutex);
      fields.strokeParams.remove(job->strokeNumber);
    }
    qWarning("TransactionRollback( eTaskPen ).-\n");
    return;
  }
  if (job && job->toolKind >= kStarDustTool && job->toolKind <= kMaskEraserTool) {
    clearPlane(fields.strokeBasePlane);
    clearPlane(fields.dustStrokePlane);
  }
  qWarning("TransactionRollback().-\n");
}

} // namespace Orbel::Document::Filters
