#pragma once
// The draw item of an image source: at each frame it picks the pyramid
// level that suits the zoom, keeps a texture grid over the visible part of
// that level, reports the view area it covers and the cells that changed,
// asks for further frames while uploads are pending, and draws its uploaded
// cells with the draw mode of its kind. A base image (kind 0) is drawn over
// the viewport's transparency grid and takes no offset.

#include "gpu/DrawItem.h"
#include "gpu/TextureGrid.h"

namespace Orbel::GPU {

class VirtualImage : public DrawItemWO
{
public:
  VirtualImage(FastViewport* viewport, DataStorage::DataPyramid* source, const DPoint* offset, int32_t kind,
               float opacity);
  ~VirtualImage() override;

  bool Prepare(FastViewport* viewport, RectList& changedRects, const Detail::RectT<int>& paintRect,
               bool animationTick, int32_t& animatedCount) override;
  bool Intersects(const RectList& rectList) override;
  void Draw(FastViewport* viewport, const RectList& rectList) override;
  bool HasGPUResources() override { return m_grid.HasGPUResources(); }
  void CleanupGPU(FastViewport*) override { m_grid.ReleaseGPU(); }
  ClipperItem* Clipper() override { return nullptr; }

  DataStorage::DataPyramid* Source() override { return m_source; }
  DPoint Offset() override { return m_offset; }
  void SetOffset(const DPoint& offset) override;
  int32_t Kind() override { return m_kind; }
  void SetKind(int32_t kind) override;
  float Opacity() override { return m_opacity; }
  void SetOpacity(float opacity) override { m_opacity = opacity; }
  bool IsVisible() override { return m_visible; }
  void SetVisible(bool visible) override { m_visible = visible; }
  DataStorage::ChannelSet Channels() override { return m_channels; }
  void SetChannels(DataStorage::ChannelSet channels) override { m_channels = channels; }
  bool IsProfileIndependent() override { return m_grid.IsProfileIndependent(); }
  void InvalidateAll(int32_t transaction) override { m_grid.InvalidateAll(transaction); }
  void InvalidateUpdated(int32_t transaction) override { m_grid.InvalidateUpdated(transaction); }

  const cTextureGrid& Grid() const { return m_grid; }
  // The view rectangle covered in the last Prepare (0 when nothing).
  const Detail::RectT<int>& CoveredRect() const { return m_coveredRect; }

private:
  // A base image takes no offset.
  void CheckBaseOffset();

  DataStorage::DataPyramid* m_source;
  DataStorage::ChannelSet m_channels;
  DPoint m_offset{0, 0};
  int32_t m_kind;
  float m_opacity;
  cTextureGrid m_grid;
  bool m_visible = true;
  Detail::RectT<int> m_coveredRect;
};

} // namespace Orbel::GPU
