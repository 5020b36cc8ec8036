#include "gpu/VirtualImage.h"

#include "datastorage/DataPyramid.h"
#include "gpu/FastViewport.h"
#include "gpu/GLPrimitives.h"
#include "gpu/ViewRounding.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orbel::GPU {

namespace {

using Rect = Detail::RectT<int>;

const QLoggingCategory& virtualImageLog()
{
  static const QLoggingCategory category("lib.dv");
  return category;
}

constexpr double kNoOffset = double(9.999999974752427e-7f);

} // namespace

VirtualImage::VirtualImage(FastViewport*, DataStorage::DataPyramid* source, const DPoint* offset, int32_t kind,
                           float opacity)
    : m_source(source), m_kind(kind), m_opacity(opacity)
{
  if (source && source->levelCount() > 0)
    m_channels = source->level(0).channels(DataStorage::ChannelSet(0x1fffe));
  if (offset)
    m_offset = *offset;
  CheckBaseOffset();
}

VirtualImage::~VirtualImage() = default;

void VirtualImage::CheckBaseOffset()
{
  if (m_kind == 0 && (std::fabs(m_offset.x) > kNoOffset || std::fabs(m_offset.y) > kNoOffset)) {
    qCCritical(virtualImageLog(), "At base image, offset not allowed\n");
    m_offset = DPoint{0, 0};
  }
}

void VirtualImage::SetOffset(const DPoint& offset)
{
  m_offset = offset;
  CheckBaseOffset();
}

void VirtualImage::SetKind(int32_t kind)
{
  m_kind = kind;
  CheckBaseOffset();
}

bool VirtualImage::Prepare(FastViewport* viewport, RectList& changedRects, const Rect& paintRect, bool, int32_t&)
{
  m_coveredRect = Rect();
  if (!m_visible || !m_source || m_source->levelCount() == 0)
    return false;
  const DRect imageRect = viewport->VisibleImageRect(m_source, true);
  if (imageRect.isEmpty())
    return false;
  if (!m_grid.SetSource(m_source, m_channels, viewport->MonitorProfile()))
    return false;

  double zoom = viewport->Zoom();
  const int level = m_source->levelForZoom(zoom);
  const double factor = std::ldexp(1.0, level);
  const DRect levelArea(imageRect.left / factor, imageRect.top / factor, imageRect.right / factor,
                        imageRect.bottom / factor);
  const QSize levelSize = m_source->level(level).size();
  const Rect levelRect(std::max(toInt(std::floor(levelArea.left)), 0), std::max(toInt(std::floor(levelArea.top)), 0),
                       std::min(toInt(std::ceil(levelArea.right)), levelSize.width()),
                       std::min(toInt(std::ceil(levelArea.bottom)), levelSize.height()));
  if (levelRect.isEmpty())
    return false;

  const DPoint viewScale = viewport->Scale();
  const DPoint origin = viewport->ImageToView(DPoint{0, 0}, m_source);
  DAffineTransform levelToView;
  levelToView.m11 = viewScale.x * factor;
  levelToView.m22 = viewScale.y * factor;
  levelToView.m31 = origin.x;
  levelToView.m32 = origin.y;
  const DPoint scale{viewScale.x * factor, viewScale.y * factor};

  constexpr int kCell = cTextureGrid::kTileSize;
  Rect tiles(levelRect.left / kCell, levelRect.top / kCell, (levelRect.right + kCell - 1) / kCell,
             (levelRect.bottom + kCell - 1) / kCell);
  if (tiles.right == tiles.left)
    tiles.right = tiles.left + 1;
  if (tiles.bottom == tiles.top)
    tiles.bottom = tiles.top + 1;

  const int smoothing = m_source->smoothing();
  int minMode = 0;
  if (zoom < 1.0 && smoothing != 0)
    minMode = m_source->palette() ? int(m_source->palette()->flags) : 1;
  const int magMode = (smoothing >> 1) & 1;

  if (m_grid.Update(tiles, level, scale, levelToView, minMode, magMode, m_kind != 0) != 0)
    viewport->Repaint(1);

  const DRect mapped = DAffineTransform::MapRect(levelToView, levelArea);
  Rect covered(toInt(std::floor(mapped.left)), toInt(std::floor(mapped.top)), toInt(std::ceil(mapped.right)),
               toInt(std::ceil(mapped.bottom)));
  if (covered.right <= covered.left)
    covered.right = covered.left + 1;
  if (covered.bottom <= covered.top)
    covered.bottom = covered.top + 1;
  m_coveredRect = covered.isEmpty() ? covered : covered.intersected(paintRect);
  m_grid.CollectUndrawn(changedRects, paintRect);
  return true;
}

bool VirtualImage::Intersects(const RectList& rectList)
{
  return m_visible && rectList.intersects(m_coveredRect);
}

void VirtualImage::Draw(FastViewport* viewport, const RectList& rectList)
{
  if (m_kind < 0 || m_kind > 9)
    return;
  m_grid.DrawCells(viewport, m_kind, m_opacity, rectList);
}

} // namespace Orbel::GPU
