#include "filters/halvane/Halvane.h"

#include "document/UndoRedoTree.h"
#include "document/WorkSpace.h"
#include "filters/halvane/ElementKinds.h"
#include "planeconv/PlaneImage.h"
#include "style/StyleIcons.h"
#include "worker/OrbelApplication.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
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

constexpr ToolRowDef kToolRows[] = {
    {Halvane::kLightsTool, "Lights Tool", "LightsTool_HINT", "tools/move", true, 0},
    {Halvane::kStarDustTool, "Star Dust Tool", "btnDustTool_HINT", "tools/magic_brush", true, 1},
    {Halvane::kEraserTool, "Eraser", "btnEraser_HINT", "halvane/tools/erase_star", true, 2},
    {Halvane::kSeparator1, nullptr, nullptr, nullptr, true, 0},
    {Halvane::kMaskBrushTool, "Mask Brush", "btnMaskBrush_HINT", "halvane/tools/mask_brush", true, 2},
    {Halvane::kMaskEraserTool, "Mask Eraser", "btnMaskEraser_HINT", "halvane/tools/mask_erase", true, 2},
    {Halvane::kSeparator2, nullptr, nullptr, nullptr, true, 0},
    {Halvane::kHandTool, "Hand Tool", "HandTool_HINT", "tools/hand", false, 0},
    {Halvane::kZoomTool, "Zoom Tool", "ZoomTool_HINT", "tools/zoom", false, 0},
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

void setToolActionTexts(QAction* action, const ToolEntry& entry)
{
  if (!entry.settingsName)
    return;
  const char* nameContext = entry.paletteContext ? "HalvaneTools" : "UndoRedo";
  const char* hintContext = entry.paletteContext ? "HalvaneTools" : "DocumentTools";
  action->setText(QCoreApplication::translate(nameContext, entry.settingsName));
  action->setStatusTip(QCoreApplication::translate(hintContext, entry.hintName));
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

Halvane::Halvane() : ThreadFilterUI(1)
{
  lastJob.strokeNumber = -1;
  dustHistory.SetLimit(kHistoryLimit);
  maskHistory.SetLimit(kHistoryLimit);
  fields.workContext = this;

  qWarning("HV.0\n");
  QList<ElementKindEntry> kinds;
  GetElementKinds(&kinds, true);
  qWarning("HV.1\n");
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
    if (row.name) {
      action->setIcon(Style::iconByPrefix(QLatin1String(row.icon), QSize(-1, -1)));
      setToolActionTexts(action, entry);
    } else {
      action->setSeparator(true);
    }
    action->setCheckable(true);
    entry.action = action;
    toolTable.entries.push_back(std::move(entry));
  }
  toolTable.entries.front().action->setChecked(true);

  eyedropperCursor = DataStorage::LoadCursor("EyeDrop_32x32.png", 2, 15);

  qWarning("HV.4\n");
  presetModel = new QStandardItemModel(this);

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
  delete presetGroupMenu;
  presetGroupMenu = nullptr;
  if (mainPanel) {
    if (QCoreApplication* app = QCoreApplication::instance())
      app->removeEventFilter(this);
  }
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
    if (showMask != value.toBool()) {
      showMask = value.toBool();
      emit showMaskChanged(showMask);
    }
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
      return steps(dustHistory);
    if (currentToolId == kMaskBrushTool || currentToolId == kMaskEraserTool)
      return steps(maskHistory);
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
    if (!step(dustHistory))
      return false;
    workingPlanes[kDustPlane] = dustHistory.Current();
    fields.currentEffect.dustStateId = dustHistory.CurrentSerial();
    PostCalcResult();
    return true;
  }
  if (currentToolId == kMaskBrushTool || currentToolId == kMaskEraserTool) {
    if (!step(maskHistory))
      return false;
    maskChannel = maskHistory.Current();
    fields.currentEffect.maskStateId = maskHistory.CurrentSerial();
    SetMaskPyramidFromChannel();
    PostCalcResult();
    return true;
  }
  return false;
}

void Halvane::SetMaskPyramidFromChannel()
{
  // Not connected: there is no mask display to follow.
  if (maskPyramid.levelCount() == 0 || maskChannel.size().isEmpty())
    return;
  const QSize size = maskChannel.size();
  maskPyramid.setChannel(maskChannel, DataStorage::ChannelId(14), DataStorage::DataPyramid::Rect(0, 0, size.width(), size.height()),
                         DataStorage::DataPyramid::Point(0, 0));
  maskPyramid.flushUpdated();
}

void Halvane::PostCalcResult()
{
  QTimer::singleShot(0, this, &Halvane::OnCalcResult);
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

int Halvane::GetActionId(QAction* action) const
{
  const int index = toolTable.IndexOfAction(action);
  return index < 0 ? 0 : toolTable.At(index).toolId;
}

bool Halvane::IsAttachedToDocument() const
{
  return workSpace && workSpace->Document();
}

void Halvane::DisablePanels()
{
  // The panels' group widgets join here once the panels are built.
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
  // Copying the panels into the effect and posting the render pass come
  // with the panels and the calculation jobs.
}

void Halvane::OnStyleChanged()
{
  // The panels restyle themselves here once they are built; the tool icons
  // follow the style by themselves.
}

void Halvane::OnRoomMenuTriggered(QAction*)
{
  // The transform resets act on the light line tool's placement.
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

void Halvane::RunJobs() {}

} // namespace Orbel::Document::Filters
