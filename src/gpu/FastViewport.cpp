// The fast viewport's core: construction, the widget it paints into, visibility,
// and the colours and patterns it shows. Its other jobs each have a file named
// after them beside this one.

#include "gpu/FastViewport.h"

#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/DataPyramid.h"
#include "gpu/Decoration.h"
#include "gpu/GPUWidget.h"
#include "gpu/SelectionOutline.h"
#include "gpu/VirtualImage.h"
#include "planeconv/PlaneImage.h"
#include "style/ExtendedPalette.h"

#include <atomic>

namespace Orbel::GPU {

FastViewport::FastViewport(QObject* parent)
    : QObject(parent), labelColor(Style::extendedColor(33, QColor(255, 255, 255, 160))),
      m_labelDecoration(std::make_unique<Decoration>())
{
  setObjectName(QStringLiteral("FastViewport"));
  labelFont.setFamily(QStringLiteral("Verdana"));
  labelFont.setBold(true);
  labelFont.setItalic(false);
  labelFont.setPixelSize(30);
  labelFont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::PreferAntialias));
  m_labelDecoration->Reset(2, false, 1, 1.0f);
  m_labelDecoration->AddImage(DataStorage::PixelPlane(), Detail::RectT<int>(), DPoint{0, 0}, true, 1);
  m_labelDecoration->UpdateBounds();
  RestartFrameClock();
  if (auto* profiles = DataStorage::cManagerCMM_Profile::instance())
    connect(profiles, &DataStorage::cManagerCMM_Profile::ProfileChanged, this, &FastViewport::MonitorProfileChanged);
}

// Items go without GPU clean-up: their textures die with the context.
FastViewport::~FastViewport()
{
  StopTimer();
  if (IsConnected(m_labelDecoration.get()))
    DisconnectDecoration(m_labelDecoration.get());
}

int32_t FastViewport::NextGeneration()
{
  // Wraps past INT_MAX: the step is taken in unsigned arithmetic.
  static std::atomic<uint32_t> counter{0};
  uint32_t g = counter.fetch_add(1) + 1u;
  if (g == 0)
    g = counter.fetch_add(1) + 1u;
  return int32_t(g);
}

bool FastViewport::IsShown() const
{
  return m_widget && m_widget->testAttribute(Qt::WA_WState_Visible) && m_visible;
}

GPUWidget* FastViewport::Widget() const
{
  return m_widget.data();
}

void FastViewport::AttachWidget(GPUWidget* widget)
{
  if (widget == m_widget)
    return;
  ProfilePtr previous;
  if (m_widget) {
    disconnect(m_widget, nullptr, this, nullptr);
    if (m_widget->HasContext() && m_widget->BeginGPU()) {
      OnCleanupGPU(false);
      m_widget->EndGPU();
    }
    previous = m_monitorProfile;
    m_monitorProfile = ProfilePtr();
  }
  m_widget = widget;
  if (!widget)
    return;
  connect(widget, &GPUWidget::ScreenChanged, this, &FastViewport::OnScreenChanged);
  connect(widget, &GPUWidget::VisibleChanged, this, &FastViewport::OnVisibleChanged);
  connect(widget, &GPUWidget::CleanupGPU, this, &FastViewport::OnCleanupGPU);
  connect(widget, &GPUWidget::TestPaintGPU, this, &FastViewport::OnTestPaintGPU);
  connect(widget, &GPUWidget::PaintGPU, this, &FastViewport::OnPaintGPU);
  if (auto* profiles = DataStorage::cManagerCMM_Profile::instance())
    m_monitorProfile = profiles->GetProfile(profiles->ScreenProfileName(widget));
  if (m_monitorProfile.get() != previous.get())
    ProfileReplaced();
  widget->RequestUpdate();
}

void FastViewport::setVisible(bool set)
{
  if (set) {
    if (m_visible)
      return;
    m_visible = true;
    if (m_widget && m_widget->testAttribute(Qt::WA_WState_Visible)) {
      m_fullRepaint = true;
      if (m_viewState < 0)
        OnBaseImageChanged();
      Repaint(1);
    }
    return;
  }
  if (!m_visible)
    return;
  m_visible = false;
  if (m_widget)
    m_widget->RequestUpdate();
}

void FastViewport::OnVisibleChanged(bool shown)
{
  if (!m_visible)
    return;
  if (shown) {
    // The widget paints after a show anyway: no request of our own.
    m_fullRepaint = true;
    if (m_viewState < 0)
      OnBaseImageChanged();
    return;
  }
  m_viewState = -1;
  StopTimer();
}

void FastViewport::OnScreenChanged()
{
  m_fullRepaint = true;
}

void FastViewport::OnCleanupGPU(bool onlyVRAM_Objects)
{
  if (onlyVRAM_Objects || !m_widget || !m_widget->HasContext())
    return;
  for (auto& item : m_items)
    item->CleanupGPU(this);
  for (Decoration* decoration : m_decorations)
    decoration->CleanupGPU(this);
  m_outlineTexture.ReleaseName();
  m_outlineTextureReady = false;
  m_maskTexture.ReleaseName();
  m_maskTextureReady = false;
  m_transparencyGridTexture.ReleaseName();
  m_transparencyGridReady = false;
}

void FastViewport::MonitorProfileChanged(ProfilePtr rNewProfile, ProfilePtr rOldProfile)
{
  if (m_monitorProfile.get() != rOldProfile.get() || rNewProfile.get() == m_monitorProfile.get())
    return;
  m_monitorProfile = rNewProfile;
  ProfileReplaced();
}

void FastViewport::ProfileReplaced()
{
  int affected = 0;
  for (auto& item : m_items) {
    if (item->IsProfileIndependent())
      continue;
    item->InvalidateAll(NextGeneration());
    if (item->IsVisible())
      ++affected;
  }
  for (Decoration* decoration : m_decorations) {
    if (decoration->InvalidateProfileDependent() && (decoration->flags() & Decoration::HasVisibleShapes))
      ++affected;
  }
  if (affected > 0)
    RequestFullRepaint();
}

void FastViewport::SchemeChanged(int effect)
{
  if (IsShown())
    RequestFullRepaint();
  emit EffectSchemeChanged(effect);
}

bool FastViewport::PatternReady(int effect) const
{
  switch (effect) {
  case 1:
    return m_transparencyGridReady;
  case 2:
    return m_maskTextureReady;
  case 4:
    return m_outlineTextureReady;
  default:
    return false;
  }
}

void FastViewport::SetBackgroundColor(const QColor& color)
{
  if (color == m_backgroundColor)
    return;
  m_backgroundColor = color;
  SchemeChanged(0);
}

void FastViewport::SetTransparencyGrid(const EffectScheme& grid)
{
  if (grid == m_transparencyGrid)
    return;
  m_transparencyGrid = grid;
  m_transparencyGridReady = false;
  SchemeChanged(1);
}

void FastViewport::SetEffectScheme2(const EffectScheme& scheme)
{
  if (scheme == m_maskScheme)
    return;
  m_maskScheme = scheme;
  m_maskTextureReady = false;
  SchemeChanged(2);
}

void FastViewport::SetEffectColor(const QColor& color)
{
  if (color == effectColor)
    return;
  effectColor = color;
  SchemeChanged(3);
}

void FastViewport::SetEffectScheme4(const EffectScheme& scheme)
{
  if (scheme == m_outlineScheme)
    return;
  m_outlineScheme = scheme;
  m_outlineTextureReady = false;
  SchemeChanged(4);
}

} // namespace Orbel::GPU
