#include "gpu/TextureGrid.h"

#include "datastorage/DataPyramid.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gpu/ViewRounding.h"
#include "worker/PixelFill.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace Orbel::GPU {

namespace {

using Rect = Detail::RectT<int>;

long (*g_testClock)() = nullptr;

long processorClock()
{
  return g_testClock ? g_testClock() : long(std::clock());
}

// The ticks of one frame's uploads: 33.3 ms of processor time.
constexpr int64_t kFrameTicks = 33333;

int32_t limitedRate(int64_t rate)
{
  rate = std::min<int64_t>(rate, 500);
  return rate < 6 ? 5 : int32_t(rate);
}

double roundedHalfAway(double v)
{
  return std::trunc(v < 0 ? v - 0.5 : v + 0.5);
}

bool same(double a, double b)
{
  return std::fabs(a - b) <= double(9.999999974752427e-7f);
}

int64_t ceilDiv(int64_t a, int64_t b)
{
  return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

int64_t floorDiv(int64_t a, int64_t b)
{
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

void cTextureGrid::SetClockForTests(long (*now)())
{
  g_testClock = now;
}

cTextureGrid::cTextureGrid() = default;

cTextureGrid::~cTextureGrid()
{
  ReleaseEntry();
}

Rect cTextureGrid::CellRect(int i) const
{
  const int c = tileRect.left + i % std::max(columns, 1);
  const int r = tileRect.top + i / std::max(columns, 1);
  return Rect(c * kTileSize, r * kTileSize, c * kTileSize + kTileSize, r * kTileSize + kTileSize)
      .intersected(levelRect);
}

int32_t cTextureGrid::Update(const Rect& tileRect_, int level_, const DPoint& scale_,
                             const DAffineTransform& levelToView, int minMode_, int magMode_, bool uniformTest)
{
  if (!HasSource() || level_ < 0 || level_ >= entry->source->levelCount())
    return 0;
  const QSize size = entry->source->level(level_).size();
  SetArea(tileRect_, level_, Rect(0, 0, size.width(), size.height()), scale_, levelToView, minMode_, magMode_);
  if (pending == 0)
    return 0;
  const long start = processorClock();

  if (!queue.empty() && budget >= 0) {
    const int32_t n = std::min<int32_t>(budget, int32_t(queue.size()));
    if (n <= 0)
      return pending;
    RectList region;
    for (int32_t i = 0; i < n; ++i)
      region.add(queue[size_t(i)].rect);
    entry->Prepare(level, region);
    for (int32_t i = 0; i < n; ++i)
      UploadNode(nodes[size_t(queue[size_t(i)].cell)], queue[size_t(i)].rect, uniformTest);
    if (n == budget) {
      const int64_t elapsed = int64_t(processorClock()) - start;
      if (elapsed != 0) {
        const int32_t rate = limitedRate(int64_t(n) * kFrameTicks / elapsed);
        if (rate > budget)
          budget = rate;
        else if (rate < budget && rate >= budget / 2)
          budget = (rate + budget) / 2;
      }
    }
    queue.erase(queue.begin(), queue.begin() + n);
    pending -= n;
    if (budget >= int32_t(queue.size()) && pending > budget * 3 / 2)
      BuildQueue(0, 0);
    return pending;
  }

  RectList region;
  for (int i = 0; i < int(nodes.size()); ++i) {
    const Rect rect = CellRect(i);
    if (!rect.isEmpty() && (nodes[size_t(i)].state & 1) == 0)
      region.add(rect);
  }
  entry->Prepare(level, region);
  for (int i = 0; i < int(nodes.size()); ++i) {
    const Rect rect = CellRect(i);
    if (!rect.isEmpty() && (nodes[size_t(i)].state & 1) == 0)
      UploadNode(nodes[size_t(i)], rect, uniformTest);
  }
  if (budget < 0) {
    const int64_t elapsed = int64_t(processorClock()) - start;
    if (elapsed > kFrameTicks)
      budget = limitedRate(int64_t(pending) * kFrameTicks / elapsed);
  }
  pending = 0;
  return 0;
}

void cTextureGrid::SetArea(const Rect& tileRect_, int level_, const Rect& levelRect_, const DPoint& scale_,
                           const DAffineTransform& levelToView, int minMode_, int magMode_)
{
  const Detail::PointT<double> a = levelToView.map(levelRect_.left, levelRect_.top);
  const Detail::PointT<double> b = levelToView.map(levelRect_.right, levelRect_.bottom);
  const Rect corners(toInt(a.x), toInt(a.y), toInt(b.x), toInt(b.y));

  if (tileRect_ == tileRect && level_ == level && minMode_ == minMode && magMode_ == magMode) {
    if (levelRect_ == levelRect && same(scale_.x, scale.x) && same(scale_.y, scale.y) && corners == levelCorners)
      return;
    levelRect = levelRect_;
    scale = scale_;
    levelCorners = corners;
    UpdateGeometry(levelToView);
    return;
  }
  levelRect = levelRect_;
  levelCorners = corners;

  const int newColumns = std::max(tileRect_.width(), 0);
  const int newRows = std::max(tileRect_.height(), 0);
  const int newCount = newColumns * newRows;
  if (columns < 1 || rows < 1) {
    tileRect = tileRect_;
    level = level_;
    scale = scale_;
    minMode = minMode_;
    magMode = magMode_;
    columns = newColumns;
    rows = newRows;
    nodes = std::vector<sNodeInfo>(size_t(newCount));
    for (sNodeInfo& node : nodes)
      node.texture = std::make_unique<OGL::Texture>();
    UpdateGeometry(levelToView);
    pending = newCount;
    BuildQueue(0, 0);
    return;
  }

  if (minMode_ != minMode || magMode_ != magMode) {
    minMode = minMode_;
    magMode = magMode_;
    for (sNodeInfo& node : nodes) {
      if (node.texture && node.texture->minMode != 3) {
        node.texture->SetMinFilterMode(minMode);
        node.texture->SetMagFilterMode(magMode);
      }
    }
    if (tileRect_ == tileRect && level_ == level) {
      scale = scale_;
      UpdateGeometry(levelToView);
      return;
    }
  }

  std::vector<sNodeInfo> old = std::move(nodes);
  const Rect oldTiles = tileRect;
  const int oldColumns = columns;
  nodes = std::vector<sNodeInfo>(size_t(newCount));
  const Rect overlap = oldTiles.intersected(tileRect_);

  if (level_ == level && !overlap.isEmpty()) {
    // Scrolling: the cells that stay keep their textures and uploads; the
    // GL names of the cells that left serve the cells that came in.
    int moved = 0;
    int movedUploaded = 0;
    int movedNamed = 0;
    for (int r = overlap.top; r < overlap.bottom; ++r) {
      for (int c = overlap.left; c < overlap.right; ++c) {
        sNodeInfo& from = old[size_t((r - oldTiles.top) * oldColumns + (c - oldTiles.left))];
        sNodeInfo& to = nodes[size_t((r - tileRect_.top) * newColumns + (c - tileRect_.left))];
        to.texture = std::move(from.texture);
        to.state = from.state & 1;
        ++moved;
        if (to.state & 1)
          ++movedUploaded;
        if (to.texture && to.texture->HasName())
          ++movedNamed;
      }
    }
    (void)moved;
    pending = newCount - movedUploaded;
    const int spares = std::min({newCount, int(old.size()), 256}) - movedNamed;
    std::vector<std::unique_ptr<OGL::Texture>> spare;
    for (sNodeInfo& cell : old) {
      if (!cell.texture || !cell.texture->HasName())
        continue;
      if (int(spare.size()) < spares)
        spare.push_back(std::move(cell.texture));
      else
        cell.texture->ReleaseName();
    }
    if (pending != 0) {
      for (sNodeInfo& cell : nodes) {
        if (!cell.texture) {
          if (!spare.empty()) {
            cell.texture = std::move(spare.back());
            spare.pop_back();
          } else {
            cell.texture = std::make_unique<OGL::Texture>();
          }
        } else if (!cell.texture->HasName() && !spare.empty()) {
          cell.texture = std::move(spare.back());
          spare.pop_back();
        }
      }
    }
    for (sNodeInfo& cell : nodes) {
      if (!cell.texture)
        cell.texture = std::make_unique<OGL::Texture>();
    }
    tileRect = tileRect_;
    level = level_;
    scale = scale_;
    columns = newColumns;
    rows = newRows;
    UpdateGeometry(levelToView);
    BuildQueue(oldTiles.left - tileRect_.left, oldTiles.top - tileRect_.top);
    return;
  }

  // Another level or no overlap: the textures are reused in storage order.
  const size_t kept = std::min(nodes.size(), old.size());
  for (size_t i = 0; i < kept; ++i) {
    nodes[i].texture = std::move(old[i].texture);
    if (!nodes[i].texture)
      nodes[i].texture = std::make_unique<OGL::Texture>();
  }
  for (size_t i = kept; i < old.size(); ++i) {
    if (old[i].texture)
      old[i].texture->ReleaseName();
  }
  for (size_t i = kept; i < nodes.size(); ++i)
    nodes[i].texture = std::make_unique<OGL::Texture>();
  pending = newCount;
  tileRect = tileRect_;
  level = level_;
  scale = scale_;
  columns = newColumns;
  rows = newRows;
  UpdateGeometry(levelToView);
  BuildQueue(0, 0);
}

void cTextureGrid::UpdateGeometry(const DAffineTransform& levelToView)
{
  for (int i = 0; i < int(nodes.size()); ++i) {
    sNodeInfo& node = nodes[size_t(i)];
    node.state &= ~2;
    const Rect rect = CellRect(i);
    if (rect.isEmpty()) {
      node.viewBox = Rect();
      continue;
    }
    node.validWidth = rect.width();
    node.validHeight = rect.height();
    const double xs[4] = {double(rect.left), double(rect.right), double(rect.right), double(rect.left)};
    const double ys[4] = {double(rect.top), double(rect.top), double(rect.bottom), double(rect.bottom)};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int k = 0; k < 4; ++k) {
      const Detail::PointT<double> p = levelToView.map(xs[k], ys[k]);
      const double x = roundedHalfAway(p.x);
      const double y = roundedHalfAway(p.y);
      node.corners[k] = OGL::PointF{float(x), float(y)};
      minX = k ? std::min(minX, x) : x;
      maxX = k ? std::max(maxX, x) : x;
      minY = k ? std::min(minY, y) : y;
      maxY = k ? std::max(maxY, y) : y;
    }
    Rect box(toInt(std::floor(minX)), toInt(std::floor(minY)), toInt(std::ceil(maxX)), toInt(std::ceil(maxY)));
    if (box.right == box.left && box.right < std::numeric_limits<int>::max())
      box.right = box.left + 1;
    if (box.bottom == box.top && box.bottom < std::numeric_limits<int>::max())
      box.bottom = box.top + 1;
    node.viewBox = box;
  }
}

void cTextureGrid::BuildQueue(int dx, int dy)
{
  queue.clear();
  if (budget < 0 || budget >= pending)
    return;
  const int focusRow = dy < 0 ? tileRect.bottom - 1 : dy > 0 ? tileRect.top : (tileRect.top + tileRect.bottom) / 2;
  const int focusColumn =
      dx < 0 ? tileRect.right - 1 : dx > 0 ? tileRect.left : (tileRect.left + tileRect.right) / 2;
  for (int i = 0; i < int(nodes.size()); ++i) {
    const Rect rect = CellRect(i);
    if (rect.isEmpty() || (nodes[size_t(i)].state & 1) != 0)
      continue;
    const int64_t r = tileRect.top + i / columns - focusRow;
    const int64_t c = tileRect.left + i % columns - focusColumn;
    queue.push_back(QueueItem{int32_t(std::min<int64_t>(r * r + c * c, std::numeric_limits<int32_t>::max())),
                              rect, i});
  }
  std::sort(queue.begin(), queue.end(), [](const QueueItem& a, const QueueItem& b) {
    if (a.key != b.key)
      return a.key < b.key;
    if (a.rect.top != b.rect.top)
      return a.rect.top < b.rect.top;
    return a.rect.left < b.rect.left;
  });
}

void cTextureGrid::UploadNode(sNodeInfo& node, const Rect& rect, bool uniformTest)
{
  OGL::TextureFormat format = entry->format;
  if (format == OGL::NoTextureFormat)
    format = OGL::Luminance8;
  OGL::Texture& texture = *node.texture;
  OGL::Texture::LockedRect lock;
  const int test = uniformTest ? 1 : 0;
  bool locked;
  if (!texture.HasName() || texture.format != format || texture.uniformCode != 0) {
    texture.Create(kTileSize, kTileSize, format, 1, false, minMode, magMode);
    locked = texture.LockWhole(lock, test);
  } else {
    const Rect whole(0, 0, texture.width, texture.height);
    locked = texture.LockRect(lock, &whole, test);
  }
  if (!locked)
    return;
  if (entry->ReadTile(level, rect, lock.data, lock.pitch)) {
    if (uniformTest) {
      // The texels outside the valid part repeat the first one, so that a
      // uniform tile at the level's edge still tests uniform.
      const int bytes = OGL::textureFormatBytes(format);
      Rect parts[4];
      const int count = Detail::subtractRect(Rect(0, 0, texture.width, texture.height),
                                             Rect(0, 0, rect.width(), rect.height()), parts);
      for (int k = 0; k < count; ++k)
        fillPixelRect(lock.data + std::ptrdiff_t(parts[k].top) * lock.pitch + std::ptrdiff_t(parts[k].left) * bytes,
                      lock.data, bytes, parts[k].width(), parts[k].height(), lock.pitch);
    }
  } else {
    lock.test = OGL::Texture::lockFailed;
  }
  texture.Unlock(lock);
  node.state = 1;
}

void cTextureGrid::CollectUndrawn(RectList& list, const Rect& rect) const
{
  for (const sNodeInfo& node : nodes) {
    if (!node.viewBox.isEmpty() && (node.state & 2) == 0)
      list.add(node.viewBox.intersected(rect));
  }
}

void cTextureGrid::InvalidateAll(int32_t generation_)
{
  sourceDirty = true;
  generation = generation_;
  queue.clear();
  pending = int32_t(nodes.size());
  for (sNodeInfo& node : nodes)
    node.state = 0;
}

void cTextureGrid::InvalidateUpdated(int32_t generation_)
{
  if (!HasSource()) {
    sourceDirty = true;
    generation = generation_;
    return;
  }
  if (sourceDirty)
    generation = generation_;
  else
    entry->ApplyUpdate(generation_);
  if (level < 0 || columns < 1)
    return;
  const int64_t s = int64_t(1) << std::min(level, 30);
  for (const Rect& r : entry->source->updatedRegion().rects) {
    const int64_t c0 = floorDiv(floorDiv(r.left, s), kTileSize);
    const int64_t r0 = floorDiv(floorDiv(r.top, s), kTileSize);
    const int64_t c1 = std::max(ceilDiv(ceilDiv(r.right, s), kTileSize), c0 + 1);
    const int64_t r1 = std::max(ceilDiv(ceilDiv(r.bottom, s), kTileSize), r0 + 1);
    for (int64_t row = std::max<int64_t>(r0, tileRect.top); row < std::min<int64_t>(r1, tileRect.bottom); ++row) {
      for (int64_t col = std::max<int64_t>(c0, tileRect.left); col < std::min<int64_t>(c1, tileRect.right);
           ++col) {
        sNodeInfo& node = nodes[size_t((row - tileRect.top) * columns + (col - tileRect.left))];
        if (node.state & 1) {
          node.state = 0;
          ++pending;
        }
      }
    }
  }
}

void cTextureGrid::ReleaseGPU()
{
  pending = int32_t(nodes.size());
  queue.clear();
  for (sNodeInfo& node : nodes) {
    node.state = 0;
    if (node.texture)
      node.texture->ReleaseName();
  }
}

bool cTextureGrid::HasGPUResources() const
{
  for (const sNodeInfo& node : nodes) {
    if (node.texture && node.texture->HasName())
      return true;
  }
  return false;
}

void cTextureGrid::DrawCells(FastViewport* viewport, int32_t kind, float opacity, const RectList& rectList)
{
  GPUWidget* target = viewport->Widget();
  OGL::DrawModeArgs args;
  switch (kind) {
  case 0:
    args.pattern = &viewport->TransparencyGridTexture();
    break;
  case 1:
    args.pattern = &viewport->MaskTexture();
    args.opacity = opacity;
    break;
  case 2:
  case 7:
    args.cellFormat = Format();
    args.opacity = opacity;
    break;
  case 5:
  case 6:
  case 8:
    args.colour = viewport->effectColor;
    args.pattern = &viewport->TransparencyGridTexture();
    break;
  default:
    break;
  }
  OGL::CellDrawMode mode(kind);
  if (!mode.Begin(target, args))
    return;
  // The pattern is anchored at the grid's first cell.
  const OGL::PointF origin = nodes.empty() ? OGL::PointF{0, 0} : nodes.front().corners[0];
  for (cTextureGrid::sNodeInfo& node : nodes) {
    if ((node.state & 1) == 0 || !node.texture || !node.texture->HasName() || !rectList.intersects(node.viewBox))
      continue;
    node.state |= 2;
    OGL::Cell cell;
    std::copy(std::begin(node.corners), std::end(node.corners), cell.corners);
    cell.validWidth = node.validWidth;
    cell.validHeight = node.validHeight;
    cell.texture = node.texture.get();
    mode.Cell(target, cell, origin);
  }
  mode.End(target);
}

} // namespace Orbel::GPU
