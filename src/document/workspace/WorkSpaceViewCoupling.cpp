// The work space's view coupling: the image window and navigator, the shown
// channels, preview colours, ruler resolution and layer outlines.

#include "document/workspace/WorkSpace.h"

#include "datastorage/ColorExchange.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/ViewOverlays.h"
#include "document/snapshot/LayersBounds.h"
#include "document/workspace/WorkSpacePrivate.h"
#include "document/scenegraph/cSceneGraph.h"
#include "gpu/FastViewport.h"

#include <QSignalBlocker>

#include <cmath>

namespace Orbel::Document {

DataView::ImageWindow* WorkSpace::GetImageWindow() const
{
  return m_imageWindow;
}

DataView::Navigator* WorkSpace::GetViewport() const
{
  return m_viewport;
}

GPU::FastViewport* WorkSpace::MasterViewport() const
{
  return m_imageWindow ? m_imageWindow->MasterViewport() : nullptr;
}

void WorkSpace::RestoreViewColors(GPU::FastViewport* viewport) const
{
  viewport->SetEffectColor(m_effectColor);
  viewport->SetTransparencyGrid(GPU::EffectScheme{m_gridColor1, m_gridColor2, m_gridSize});
}

void WorkSpace::SetImageWindow(DataView::ImageWindow* window)
{
  if (window == m_imageWindow)
    return;
  Detail::cSceneGraph& sg = *m_sceneGraph;
  if (DataView::ImageWindow* old = m_imageWindow) {
    if (m_filter)
      WorkSpaceFilter::AttachToView(nullptr, old);
    else if (m_tool)
      WorkSpaceTool::AttachToolToView(nullptr, old);
    m_guideTool.CancelEdit();
    disconnect(old, nullptr, this, nullptr);
    if (GPU::FastViewport* viewport = old->MasterViewport()) {
      disconnect(viewport, nullptr, this, nullptr);
      m_scheme = 4;
      {
        const QSignalBlocker blocker(viewport);
        RestoreViewColors(viewport);
      }
      if (viewport->IsConnected(&sg.selectionPyramid))
        viewport->DisconnectDataSource(&sg.selectionPyramid);
      if (viewport->IsConnected(&sg.extraPyramid))
        viewport->DisconnectDataSource(&sg.extraPyramid);
      if (viewport->IsConnected(&sg.displayPyramid)) {
        viewport->DisconnectDataSource(&sg.displayPyramid);
        disconnect(this, nullptr, viewport, nullptr);
      }
    }
    sg.SetImageWindowData(nullptr);
    old->SetNavigator(nullptr);
    m_imageWindow = nullptr;
  }

  m_imageWindow = window;
  if (!window)
    return;
  connect(window, &DataView::ImageWindow::EffectSchemeChanged, this, &WorkSpace::ImageWindowEffectSchemeChanged);
  connect(window, &DataView::ImageWindow::SetBaseImage, this, &WorkSpace::ImageWindowSetBaseImage);
  connect(window, &DataView::ImageWindow::ImageZoomed, this, &WorkSpace::ImageWindowZoomed);
  connect(window, &DataView::ImageWindow::ViewportMoved, this, &WorkSpace::ImageWindowMoved);
  connect(window, &DataView::ImageWindow::ViewportSized, this, &WorkSpace::ImageWindowSized);

  GPU::FastViewport* viewport = window->MasterViewport();
  if (viewport) {
    m_effectColor = viewport->effectColor;
    const GPU::EffectScheme grid = viewport->GetTransparencyGrid();
    m_gridColor1 = grid.color1;
    m_gridColor2 = grid.color2;
    m_gridSize = grid.size;
  }
  sg.SetImageWindowData(viewport);
  sg.Validate(2);
  const DPoint origin{0, 0};
  if (viewport)
    viewport->ConnectDataSource(&sg.displayPyramid, &origin, 0, 1, nullptr, 1.0f);
  if (m_document) {
    UpdateShownChannels(true);
    sg.Validate(2);
    if (viewport)
      viewport->SetSourceChannels(&sg.displayPyramid, DataStorage::ChannelSet(uint32_t(m_shownChannels)), true);
    if (sg.workingMode != 1)
      UpdatePreviewScheme();
    UpdateChannelOverlay();
  }
  window->SetNavigator(m_viewport);
  if (m_filter)
    WorkSpaceFilter::AttachToView(m_filter.get(), window);
  else if (m_tool)
    WorkSpaceTool::AttachToolToView(m_tool.get(), window);
  window->Overlays()->SetGuideTool(&m_guideTool);

  UpdateViewResolution();
  Guides guides;
  ReadGuides(guides);
  window->Overlays()->SetGuides(guides);
  UpdateLayerBounds(LayerSelection());
}

void WorkSpace::SetViewport(DataView::Navigator* navigator)
{
  if (navigator == m_viewport)
    return;
  Detail::cSceneGraph& sg = *m_sceneGraph;
  if (DataView::Navigator* old = m_viewport) {
    GPU::FastViewport* viewport = old->Viewport();
    if (viewport->IsConnected(&m_navigatorImage))
      viewport->DisconnectDataSource(&m_navigatorImage);
    bool composite = false;
    for (DataStorage::DataPyramid* source : {&sg.displayPyramid, &sg.followPyramid}) {
      if (viewport->IsConnected(source)) {
        viewport->DisconnectDataSource(source);
        composite = true;
      }
    }
    if (composite)
      disconnect(this, nullptr, viewport, nullptr);
    sg.SetViewport(nullptr);
    if (m_imageWindow)
      m_imageWindow->SetNavigator(nullptr);
    m_viewport = nullptr;
  }

  m_viewport = navigator;
  if (!navigator)
    return;
  GPU::FastViewport* viewport = navigator->Viewport();
  sg.SetViewport(viewport);
  sg.Validate(2);
  const DPoint origin{0, 0};
  viewport->ConnectDataSource(&sg.displayPyramid, &origin, 0, 1, nullptr, 1.0f);
  if (m_navigatorImage.levelCount() > 0) {
    viewport->ConnectDataSource(&m_navigatorImage, &origin, 0, 1, nullptr, 1.0f);
    viewport->SetSourceVisible(&m_navigatorImage, true, true);
  }
  if (m_imageWindow)
    m_imageWindow->SetNavigator(navigator);
}

void WorkSpace::UpdateCompositeView()
{
  m_pendingViewUpdates &= ~(kPendingComposite | kPendingOverlay);
  Detail::cSceneGraph& sg = *m_sceneGraph;
  DataStorage::DataPyramid* composite = &sg.displayPyramid;
  if (sg.workingMode == 1) {
    if (m_viewport) {
      GPU::FastViewport* navigator = m_viewport->Viewport();
      if (m_navigatorImage.levelCount() == 0 && navigator->IsConnected(composite))
        navigator->SetSourceVisible(composite, true, true);
    }
    GPU::FastViewport* viewport = MasterViewport();
    if (!viewport)
      return;
    if (viewport->IsConnected(composite)) {
      m_scheme = 4;
      {
        const QSignalBlocker blocker(viewport);
        RestoreViewColors(viewport);
      }
      viewport->SetSourceVisible(composite, true, true);
    }
    viewport->SetSourceChannels(composite, DataStorage::ChannelSet(uint32_t(m_shownChannels)), true);
    if (viewport->IsConnected(&sg.extraPyramid))
      viewport->SetSourceVisible(&sg.extraPyramid, false, true);
  } else {
    if (!MasterViewport())
      return;
    UpdatePreviewScheme();
  }
  UpdateChannelOverlay();
}

void WorkSpace::UpdateChannelOverlay()
{
  m_pendingViewUpdates &= ~kPendingOverlay;
  GPU::FastViewport* viewport = MasterViewport();
  if (!viewport)
    return;
  Detail::cSceneGraph& sg = *m_sceneGraph;
  DataStorage::DataPyramid* overlay = &sg.selectionPyramid;
  const bool shown = m_document && m_document->FindChannel(m_view.currentId, false) && sg.workingMode != 3;
  if (shown) {
    if (!viewport->IsConnected(overlay)) {
      const DPoint origin{0, 0};
      viewport->ConnectDataSource(overlay, &origin, m_overlayKind, 1, nullptr, 1.0f);
    }
    viewport->SetSourceVisible(overlay, true, true);
  } else if (viewport->IsConnected(overlay)) {
    viewport->SetSourceVisible(overlay, false, true);
  }
}

void WorkSpace::UpdateShownChannels(bool force)
{
  const Detail::cSceneGraph& sg = *m_sceneGraph;
  if (!m_document || sg.state == 1)
    return;
  const uint32_t working = sg.workingChannels.bits();
  const uint32_t shown = uint32_t(m_shownChannels);
  const uint32_t documentColours = m_document->ChannelSet().bits() & kColourBits;
  uint32_t colours = 0;
  if (working & kColourBits) {
    if (force || shown == 0 || DataStorage::colorModelOfChannels(working) != DataStorage::colorModelOfChannels(shown))
      colours = working & kColourBits;
    else
      // The user's choice of channels stays while the model does.
      colours = (shown & kColourBits) ? (shown & kColourBits) : documentColours;
  } else {
    const DataStorage::DataPyramid& composite = sg.displayPyramid;
    const int levelModel =
        composite.levelCount() > 0 ? modelOfLevel(composite.level(0).channels().bits() & 0x1fffe) : 0;
    if (levelModel != 0 && levelModel == DataStorage::colorModelOfChannels(shown))
      colours = shown & kColourBits;
    else
      colours = documentColours;
  }
  m_shownChannels = int((working & 0x1c000) | colours | kAlphaChannel);
}

void WorkSpace::UpdatePreviewScheme()
{
  GPU::FastViewport* viewport = MasterViewport();
  if (!viewport)
    return;
  Detail::cSceneGraph& sg = *m_sceneGraph;
  static constexpr int kKinds[] = {5, 6, 5, 5, 3, 4};
  const int scheme = sg.SchemeValue();
  const int kind = scheme >= 0 && scheme <= 5 ? kKinds[scheme] : 3;
  DataStorage::DataPyramid* preview = &sg.extraPyramid;
  if (viewport->IsConnected(preview)) {
    viewport->SetSourceKind(preview, kind, false);
  } else {
    const DPoint origin{0, 0};
    viewport->ConnectDataSource(preview, &origin, kind, 1, nullptr, 1.0f);
  }
  m_scheme = scheme;
  bool visible = true;
  {
    const QSignalBlocker blocker(viewport);
    if (scheme == 2 || scheme == 3) {
      // Mask on black or on white: a selection is tinted with the grey,
      // anything else lies on a plain grey ground and is not drawn itself.
      const int g = scheme == 2 ? 0 : 255;
      const QColor grey(g, g, g, 255);
      if (sg.workingChannels.bits() & kSelectionChannel) {
        viewport->SetEffectColor(grey);
      } else {
        viewport->SetTransparencyGrid(GPU::EffectScheme{grey, grey, 64});
        visible = false;
      }
    } else {
      RestoreViewColors(viewport);
    }
  }
  viewport->SetSourceVisible(preview, visible, true);
}

void WorkSpace::UpdateViewResolution()
{
  if (!m_document || !m_imageWindow)
    return;
  DataView::ViewOverlays* overlays = m_imageWindow->Overlays();
  const QPointF dpi = m_document->Resolution();
  const DPoint current = overlays->Resolution();
  if (std::fabs(dpi.x() - current.x) > 1e-6 || std::fabs(dpi.y() - current.y) > 1e-6)
    overlays->SetResolution(DPoint{dpi.x(), dpi.y()});
}

void WorkSpace::UpdateLayerBounds(const LayerSelection& excluded)
{
  if (!m_imageWindow)
    return;
  std::vector<LayersBounds::Bounds> list;
  if (m_document && m_document->Root()) {
    LayersBounds visitor(false, true, excluded);
    m_document->Root()->Accept(visitor);
    list = std::move(visitor.bounds);
    // A single layer covering exactly the canvas outlines nothing the
    // canvas does not.
    const QSize size = m_document->Size();
    if (list.size() == 1 && int(list[0].left) == 0 && int(list[0].top) == 0 && int(list[0].right) == size.width() &&
        int(list[0].bottom) == size.height())
      list.clear();
  }
  DataView::ViewOverlays* overlays = m_imageWindow->Overlays();
  if (!list.empty() || !overlays->SnapRects().empty())
    overlays->SetSnapRects(list);
}

void WorkSpace::ImageWindowEffectSchemeChanged(int effect)
{
  GPU::FastViewport* viewport = MasterViewport();
  if (!viewport)
    return;
  if (effect == 1) {
    const GPU::EffectScheme grid = viewport->GetTransparencyGrid();
    m_gridColor1 = grid.color1;
    m_gridColor2 = grid.color2;
    m_gridSize = grid.size;
  } else if (effect == 3) {
    m_effectColor = viewport->effectColor;
  }
  if (m_scheme != 2 && m_scheme != 3)
    return;
  // The user's colours are kept for later; the mask view keeps its grey.
  const int g = m_scheme == 2 ? 0 : 255;
  const QColor grey(g, g, g, 255);
  const uint32_t working = m_sceneGraph->workingChannels.bits();
  const QSignalBlocker blocker(viewport);
  if (working & kSelectionChannel) {
    if (effect == 3)
      viewport->SetEffectColor(grey);
  } else if (effect == 1 && __builtin_popcount(working & kColourBits) == 1) {
    viewport->SetTransparencyGrid(GPU::EffectScheme{grey, grey, 64});
  }
}

void WorkSpace::ImageWindowSetBaseImage()
{
  if (!m_imageWindow || (!m_tool && !m_filter))
    return;
  const ISize size = m_imageWindow->BaseImageSize();
  // Only the filter is told of the base image's size: a work-space tool
  // has no hook for it.
  if (m_filter) {
    const WorkSpaceFilter::ptr_t filter = m_filter;
    filter->OnViewportSized(size);
  }
}

void WorkSpace::ImageWindowZoomed(double zoom)
{
  m_sceneGraph->ViewportZoomed(zoom);
}

void WorkSpace::ImageWindowMoved(DPoint)
{
  m_sceneGraph->ViewportPanned();
}

void WorkSpace::ImageWindowSized(ISize)
{
  m_sceneGraph->ViewportPanned();
}

} // namespace Orbel::Document
