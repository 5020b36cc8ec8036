// The light-effect filter's core: construction, view options, actions and the
// tool palette. Its other jobs each have a file named after them beside this
// one.

#include "filters/halvane/controller/Halvane.h"

#include "dataview/MoveTool.h"
#include "dataview/PenTool.h"
#include "dataview/ZoomTool.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/render/EnginePasses.h"
#include "filters/halvane/window/FilterImages.h"
#include "filters/halvane/controller/HalvanePrivate.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/LightLineTool.h"
#include "filters/halvane/window/PointTool.h"
#include "gui/ToolPalette.h"
#include "planeconv/PlaneImage.h"
#include "style/StyleIcons.h"
#include "worker/OrbelApplication.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTimer>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

namespace {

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

} // namespace Orbel::Document::Filters
