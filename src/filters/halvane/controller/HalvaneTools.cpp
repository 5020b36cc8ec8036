// The tool palette and the tool options: switching tools, the pen options
// and star-dust settings of the tool options panel with their reset, and
// pen strokes queued to the work thread.

#include "filters/halvane/controller/Halvane.h"

#include "dataview/ImageWindow.h"
#include "dataview/PenTool.h"
#include "filters/halvane/stardust/DustTypeIcons.h"
#include "filters/halvane/render/EffectCompose.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/colorButton.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

StarDustParams Halvane::DefaultStarDust()
{
  StarDustParams dust;
  dust.BaseColor = QColor(230, 180, 85, 255);
  dust.ColorDisp = 0.3;
  dust.BaseSize = 20;
  dust.SizeDisp = 0.5;
  dust.Rotation = 5;
  dust.AngleDisp = 0;
  dust.GlowPower = 2.0;
  dust.DustType = 0;
  dust.HeartRing = 0;
  dust.HeartCreamy = 0.5;
  dust.HeartCnLight = 0.5;
  dust.HeartPattern = 4;
  dust.HeartCurves = 0.0;
  return dust;
}

ToolEntry* Halvane::CurrentToolRow()
{
  return toolTable.Current();
}

QMap<int, QVariant> Halvane::StrokeSettingsOf(int strokeId)
{
  std::lock_guard<std::mutex> lock(fields.strokeParamsMutex);
  return fields.strokeParams.value(strokeId);
}

void Halvane::OnToolPaletteTriggered(QAction* action)
{
  if (!action || !action->isCheckable())
    return;
  const int index = toolTable.IndexOfAction(action);
  if (index < 0)
    return;
  if (mainPanel) {
    const int old = toolTable.IndexOfId(currentToolId);
    if (old >= 0 && !toolTable.At(old).options.empty())
      toolTable.At(old).ReadWidgets();
  }
  WaitIdle(QEventLoop::AllEvents);

  ToolEntry& row = toolTable.At(index);
  DataView::ImageWindow* view = GetView();
  if (!action->isChecked()) {
    currentToolId = 0;
    if (view && view->Tool())
      view->SetTool(nullptr);
    if (mainPanel) {
      ui->boxToolOption->hide();
      ui->boxDustOption->hide();
      ui->boxMaskOption->hide();
    }
    return;
  }
  for (ToolEntry& entry : toolTable.entries)
    if (entry.action && entry.action != action)
      entry.action->setChecked(false);
  if (mainPanel) {
    Ui::HalvaneUIClass& f = *ui;
    if (!row.options.empty()) {
      row.ApplyRanges();
      row.WriteWidgets();
      ApplyPenOptions();
    }
    for (QWidget* child : f.boxToolOption->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      child->setVisible(row.FindOptionByWidget(child) >= 0);
    f.boxToolOption->setVisible(!row.options.empty());
    f.boxDustOption->setVisible(row.toolId == kStarDustTool);
    f.boxMaskOption->setVisible(IsMaskTool(row.toolId));
  }
  currentToolId = row.toolId;
  if (view && IsAttachedToDocument())
    view->SetTool(action->isEnabled() ? row.tool : nullptr);
  emit stackStateChanged();
  emit ResetPanels();
}

void Halvane::ApplyPenOptions()
{
  const ToolEntry* row = toolTable.Current();
  if (!mainPanel || !row || !row->tool || row->tool != penTool)
    return;
  ownPen->SetBrush(ui->toolsPenSize->value(), currentToolId != kStarDustTool, 0,
                   float(ui->toolsPenHard->value()) / 100.0f);
}

void Halvane::OnToolValueChanged()
{
  if (!mainPanel)
    return;
  Ui::HalvaneUIClass& f = *ui;
  DataView::ImageWindow* view = GetView();
  if (view && view->Tool() && view->Tool() == penTool) {
    ownPen->SetBrushSize(f.toolsPenSize->value());
    ownPen->innerRatio = float(f.toolsPenHard->value()) / 100.0f;
    ownPen->UpdateBrushOutline();
  }
  if (currentToolId != kStarDustTool)
    return;
  StarDustParams& dust = fields.starDustParams;
  dust.BaseColor = f.dustBaseColor->color();
  dust.ColorDisp = f.dustColorDisp->doubleValue();
  dust.BaseSize = f.dustBaseSize->value();
  dust.SizeDisp = f.dustSizeDisp->doubleValue();
  dust.Rotation = f.dustBaseAngle->value();
  dust.AngleDisp = f.dustAngleDisp->value();
  dust.GlowPower = f.dustPower->doubleValue();
  dust.DustType = f.dustType->currentIndex();
  dust.HeartRing = f.dustRing->currentIndex();
  dust.HeartCreamy = f.dustHCreamy->doubleValue();
  dust.HeartCnLight = f.dustCnLight->doubleValue();
  dust.HeartPattern = f.dustPattern->value();
  dust.HeartCurves = f.dustCurves->doubleValue();
  ApplyDustTypeLayout(dust.DustType);
  RefreshDustTypeIcons();
}

void Halvane::ApplyDustTypeLayout(int t)
{
  Ui::HalvaneUIClass& f = *ui;
  f.frameDustRing->setVisible(t > 0);
  f.dustHCreamy->setVisible(t > 0);
  f.dustCnLight->setVisible(t > 0);
  f.dustPattern->setVisible(t > 1);
  f.dustCurves->setVisible(t == 4);
  if (t == 0)
    f.tabDustOpt->setCurrentIndex(0);
  f.tabDustOpt->setTabEnabled(f.tabDustOpt->indexOf(f.tabDustKind), t > 0);
}

void Halvane::StarDustToPanel()
{
  Ui::HalvaneUIClass& f = *ui;
  const StarDustParams& dust = fields.starDustParams;
  const auto quiet = [](QObject* widget, const auto& write) {
    const bool was = widget->blockSignals(true);
    write();
    widget->blockSignals(was);
  };
  quiet(f.dustBaseColor, [&] { f.dustBaseColor->setColor(dust.BaseColor); });
  quiet(f.dustColorDisp, [&] { f.dustColorDisp->setDoubleValue(dust.ColorDisp); });
  quiet(f.dustBaseSize, [&] { f.dustBaseSize->setIntValue(dust.BaseSize); });
  quiet(f.dustSizeDisp, [&] { f.dustSizeDisp->setDoubleValue(dust.SizeDisp); });
  quiet(f.dustBaseAngle, [&] { f.dustBaseAngle->setIntValue(dust.Rotation); });
  quiet(f.dustAngleDisp, [&] { f.dustAngleDisp->setIntValue(dust.AngleDisp); });
  quiet(f.dustPower, [&] { f.dustPower->setDoubleValue(dust.GlowPower); });
  quiet(f.dustType, [&] { f.dustType->setCurrentIndex(dust.DustType); });
  quiet(f.dustRing, [&] { f.dustRing->setCurrentIndex(dust.HeartRing); });
  quiet(f.dustHCreamy, [&] { f.dustHCreamy->setDoubleValue(dust.HeartCreamy); });
  quiet(f.dustCnLight, [&] { f.dustCnLight->setDoubleValue(dust.HeartCnLight); });
  quiet(f.dustPattern, [&] { f.dustPattern->setIntValue(dust.HeartPattern); });
  quiet(f.dustCurves, [&] { f.dustCurves->setDoubleValue(dust.HeartCurves); });
}

void Halvane::OnToolResetClicked()
{
  OnToolResetClicked(false);
}

void Halvane::OnToolResetClicked(bool fromContextMenu)
{
  ToolEntry* row = toolTable.Current();
  if (!row)
    return;
  if (!row->options.empty()) {
    row->ResetOptions();
    row->WriteWidgets();
    ApplyPenOptions();
  }
  if (row->toolId == kStarDustTool) {
    fields.starDustParams = DefaultStarDust();
    if (mainPanel) {
      StarDustToPanel();
      ApplyDustTypeLayout(fields.starDustParams.DustType);
      RefreshDustTypeIcons();
    }
  }
  if (fromContextMenu)
    return;
  LightEffect& effect = fields.currentEffect;
  if (effect.dustOpacity == 1.0 && effect.dustMode == effect.dustResetMode)
    return;
  effect.dustOpacity = 1.0;
  effect.dustMode = kBlendNormal;
  effect.dustResetMode = kBlendNormal;
  if (mainPanel) {
    // As a user edit: the panel reacts to the new values.
    ui->dustOpacity->setDoubleValue(1.0);
    const int item = ui->dustMode->findData(int(kBlendNormal));
    if (item >= 0)
      ui->dustMode->setCurrentIndex(item);
  }
  bool painted = false;
  {
    std::lock_guard<std::mutex> handover(handoverMutex);
    painted = !isChannelZero(fields.dustPlane.channel(DataStorage::ChannelIds::Alpha));
  }
  if (painted)
    OnCalcResult();
}

void Halvane::RefreshDustTypeIcons()
{
  if (!mainPanel)
    return;
  FillDustTypeIcons(fields);
  // The context panel's mirror shows the same previews.
  QComboBox* source = ui->dustType;
  QComboBox* mirror = ContextDustTypeMirror();
  if (mirror && mirror->count() == source->count())
    for (int i = 0; i < source->count(); ++i)
      mirror->setItemIcon(i, source->itemIcon(i));
}

void Halvane::pen_key_pressed(bool pressed, QPointF point)
{
  if (!qobject_cast<DataView::PenTool*>(sender()))
    return;
  ToolJob job;
  job.toolKind = currentToolId;
  job.x = point.x();
  job.y = point.y();
  if (!pressed) {
    job.taskKind = kTaskStrokeEnds;
    job.strokeNumber = strokeCounter;
    job.size = strokeSize;
    job.hardness = strokeHardness;
    job.spacing = strokeSpacing;
    PostJob(&job);
    return;
  }
  ToolEntry* row = toolTable.Current();
  if (!row || row->toolId != currentToolId)
    return;
  row->ReadWidgets();
  const auto option = [row](int id) {
    const int k = row->FindOption(id);
    return k < 0 ? 0 : row->options[size_t(k)].value.toInt();
  };
  ++strokeCounter;
  strokeSize = option(2);
  strokeOpacity = float(option(5)) / 100.0f;
  strokeHardness = currentToolId == kStarDustTool ? 1.0f : float(option(3)) / 100.0f;
  strokeSpacing = float(option(4)) / 100.0f;

  const LightEffect& effect = fields.currentEffect;
  QMap<int, QVariant> settings;
  settings.insert(1, currentToolId);
  settings.insert(2, strokeSize);
  settings.insert(3, strokeHardness);
  settings.insert(4, strokeSpacing);
  settings.insert(5, strokeOpacity);
  settings.insert(6, effect.showBackground);
  settings.insert(7, effect.showEffect);
  settings.insert(8, effect.layerMode);
  settings.insert(9, effect.layerOpacity);
  settings.insert(10, effect.dustMode);
  settings.insert(11, effect.dustOpacity);
  if (currentToolId == kStarDustTool) {
    const StarDustParams& dust = fields.starDustParams;
    settings.insert(kSnapBaseColor, dust.BaseColor);
    settings.insert(kSnapColorDisp, dust.ColorDisp);
    settings.insert(kSnapBaseSize, dust.BaseSize);
    settings.insert(kSnapSizeDisp, dust.SizeDisp);
    settings.insert(kSnapRotation, dust.Rotation);
    settings.insert(kSnapAngleDisp, dust.AngleDisp);
    settings.insert(kSnapGlowPower, dust.GlowPower);
    settings.insert(kSnapDustType, dust.DustType);
    settings.insert(kSnapHeartRing, dust.HeartRing);
    settings.insert(kSnapHeartCreamy, dust.HeartCreamy);
    settings.insert(kSnapHeartCnLight, dust.HeartCnLight);
    settings.insert(kSnapHeartPattern, dust.HeartPattern);
    settings.insert(kSnapHeartCurves, dust.HeartCurves);
  }
  {
    std::lock_guard<std::mutex> lock(fields.strokeParamsMutex);
    fields.strokeParams.insert(strokeCounter, settings);
  }
  // The stroke's render draws the light of the effect as it is now.
  fields.postEffect();
  jobMode.store(eTaskPen);
  if (!IsEnabled())
    SetEnabled(true);
  job.taskKind = kTaskStrokeBegins;
  job.strokeNumber = strokeCounter;
  job.size = strokeSize;
  job.hardness = strokeHardness;
  job.spacing = strokeSpacing;
  PostJob(&job);
}

void Halvane::pen_mouse_moved(QPointF, QPointF to)
{
  if (!qobject_cast<DataView::PenTool*>(sender()))
    return;
  ToolJob job;
  job.toolKind = currentToolId;
  job.taskKind = kTaskStrokeContinues;
  job.x = to.x();
  job.y = to.y();
  job.strokeNumber = strokeCounter;
  job.size = strokeSize;
  job.hardness = strokeHardness;
  job.spacing = strokeSpacing;
  PostJob(&job);
}

} // namespace Orbel::Document::Filters
