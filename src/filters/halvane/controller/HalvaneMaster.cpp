// The light-effect filter's master parameters and mask view: the two reset
// buttons of the master panel, the transform reset menu of the light line
// tool, and the display of the protective mask over the image.

#include "filters/halvane/controller/Halvane.h"

#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/LightLineTool.h"
#include "gpu/FastViewport.h"
#include "gui/OrbelParam.h"
#include "gui/colorButton.h"

#include <QAction>
#include <QRadioButton>

#include <algorithm>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

namespace {

const QColor kDefaultHeat(255, 255, 255, 255);
const QColor kDefaultGlow(255, 127, 0, 255);
const Orbel::Detail::PointT<double> kDefaultLight{0.25, 0.25};
const Orbel::Detail::PointT<double> kDefaultFocus{0.5, 0.5};
const Orbel::Detail::PointT<double> kUnitScale{1.0, 1.0};

QColor withAlpha(QColor colour, double alpha)
{
  colour.setAlphaF(alpha);
  return colour;
}

} // namespace

void Halvane::OnMasterReset1Clicked()
{
  LightEffect& e = fields.currentEffect;
  const bool lightAtDefaults = e.rootBright == 1.0 && e.globHeat == kDefaultHeat && e.globGlow == kDefaultGlow;
  const bool layerAtDefaults = e.layerOpacity == 1.0 && e.layerMode == e.layerResetMode;
  if (lightAtDefaults && layerAtDefaults)
    return;
  if (!lightAtDefaults) {
    e.rootBright = 1.0;
    e.globHeat = kDefaultHeat;
    e.globGlow = kDefaultGlow;
  }
  if (!layerAtDefaults) {
    e.layerOpacity = 1.0;
    e.layerMode = e.layerResetMode = kBlendPassThrough;
  }
  EffectToPanels(e);
  EffectChanged();
}

void Halvane::PlacementChanged()
{
  if (LightLineTool* tool = LineTool())
    tool->SetParams(LightLineParamsOf(fields.currentEffect));
  EffectChanged();
}

void Halvane::OnMasterReset2Clicked()
{
  LightEffect& e = fields.currentEffect;
  if (e.lightPos == kDefaultLight && e.focusPos == kDefaultFocus && e.rootAngle == 0.0 && e.rootScale == kUnitScale)
    return;
  e.lightPos = kDefaultLight;
  e.focusPos = kDefaultFocus;
  e.rootAngle = 0.0;
  e.rootScale = kUnitScale;
  PlacementChanged();
}

void Halvane::OnRoomMenuTriggered(QAction* action)
{
  if (!action)
    return;
  LightEffect& e = fields.currentEffect;
  switch (action->data().toInt()) {
  case 1:
    OnMasterReset2Clicked();
    return;
  case 2:
    if (e.rootScale == kUnitScale)
      return;
    e.rootScale = kUnitScale;
    break;
  case 3:
    if (e.lightPos == kDefaultLight && e.focusPos == kDefaultFocus)
      return;
    e.lightPos = kDefaultLight;
    e.focusPos = kDefaultFocus;
    break;
  case 4:
    if (e.rootScale.x == e.rootScale.y)
      return;
    e.rootScale.x = e.rootScale.y = std::max(e.rootScale.x, e.rootScale.y);
    break;
  case 5:
    if (e.rootAngle == 0.0)
      return;
    e.rootAngle = 0.0;
    break;
  default:
    return;
  }
  PlacementChanged();
}

void Halvane::OnMaskModeChanged()
{
  auto* widget = qobject_cast<QWidget*>(sender());
  if (!widget || !mainPanel)
    return;
  const QString name = widget->objectName();
  if (name == QLatin1String("opChess"))
    SetChessMask(ui->opChess->isChecked());
  else if (name == QLatin1String("maskColor"))
    SetMaskColor(ui->maskColor->color().rgb());
  else if (name == QLatin1String("maskAlpha"))
    SetMaskAlpha(ui->maskAlpha->doubleValue());
  else
    return;
  // Changing how the mask looks is asking to see it.
  if (!showMask)
    SetShowMask(true);
}

bool Halvane::HasMaskView() const
{
  return IsAttachedToDocument() && GetViewport();
}

void Halvane::SetChessMask(bool chess)
{
  chessMask = chess;
  if (!HasMaskView())
    return;
  GPU::FastViewport* viewport = GetViewport();
  if (chess) {
    viewport->SetSourceKind(&maskPyramid, 1, true);
    viewport->SetSourceOpacity(&maskPyramid, true, float(maskAlpha));
  } else {
    viewport->SetEffectColor(withAlpha(maskColor, maskAlpha));
    viewport->SetSourceKind(&maskPyramid, 6, true);
    viewport->SetSourceOpacity(&maskPyramid, true, 1.0f);
  }
}

void Halvane::SetMaskColor(QRgb rgb)
{
  maskColor = QColor(qRed(rgb), qGreen(rgb), qBlue(rgb), 255);
  if (HasMaskView())
    GetViewport()->SetEffectColor(withAlpha(maskColor, maskAlpha));
}

void Halvane::SetMaskAlpha(double alpha)
{
  maskAlpha = alpha;
  if (!HasMaskView())
    return;
  if (chessMask)
    GetViewport()->SetSourceOpacity(&maskPyramid, true, float(alpha));
  else
    GetViewport()->SetEffectColor(withAlpha(maskColor, alpha));
}

void Halvane::SetShowMask(bool show)
{
  showMask = show;
  if (HasMaskView() && GetViewport()->IsConnected(&maskPyramid))
    GetViewport()->SetSourceVisible(&maskPyramid, show, true);
  emit showMaskChanged(showMask);
}

void Halvane::SetUpMaskOptions()
{
  Ui::HalvaneUIClass& f = *ui;
  f.maskColor->setEnabled(!chessMask);
  f.maskColor->setAllowTransparent(false);
  // The bounds are single-precision constants, as the settings store them.
  f.maskAlpha->setRange(10, 90, double(0.1f), double(0.9f));
  (chessMask ? f.opChess : f.opColor)->setChecked(true);
  f.maskColor->setColor(maskColor);
  f.maskAlpha->setDoubleValue(maskAlpha);
  connect(f.opColor, SIGNAL(toggled(bool)), f.maskColor, SLOT(setEnabled(bool)));
  connect(f.opChess, SIGNAL(toggled(bool)), this, SLOT(OnMaskModeChanged()));
  connect(f.maskColor, SIGNAL(valueChanged(int)), this, SLOT(OnMaskModeChanged()));
  connect(f.maskAlpha, SIGNAL(valueChanged(double)), this, SLOT(OnMaskModeChanged()));
  qWarning("MPUI.4\n");
}

} // namespace Orbel::Document::Filters
