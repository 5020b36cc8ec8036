#include "gpu/DrawItem.h"

#include "gpu/GLPrimitives.h"

#include <algorithm>
#include <cmath>

namespace Orbel::GPU {

namespace {

// Clears the three low bits: the multiple of 8 at or below v.
int itemAlignDown8(int v)
{
  return v & ~7;
}

} // namespace

DRect MapIntRect(const DAffineTransform& m, const Detail::RectT<int>& r)
{
  return DAffineTransform::MapRect(m, DRect(r.left, r.top, r.right, r.bottom));
}

ClipperItem::ClipperItem() = default;

ClipperItem::~ClipperItem() = default;

void ClipperItem::SetInclusive(bool inclusive)
{
  m_flags = inclusive ? m_flags | Inclusive : m_flags & ~Inclusive;
}

void ClipperItem::SetRegion(const DRect& region)
{
  m_region = region;
  m_flags |= MappedBoundsStale;
}

void ClipperItem::SetTransform(const DAffineTransform& transform)
{
  m_transform = transform;
  m_flags |= MappedBoundsStale;
}

void ClipperItem::AddPart(std::unique_ptr<ClipperPart> part)
{
  m_parts.push_back(std::move(part));
  m_flags |= PartsStale;
}

void ClipperItem::ClearParts()
{
  m_parts.clear();
  m_flags |= PartsStale;
}

void ClipperItem::UniteBounds(Detail::RectT<int>& bounds, const Detail::RectT<int>& whole)
{
  if (m_region.isEmpty())
    return;
  if (m_flags & MappedBoundsStale) {
    m_flags &= ~MappedBoundsStale;
    m_mappedBounds = DAffineTransform::MapRect(m_transform, m_region);
  }
  // Also when the empty bounds were cached by an earlier call: aligning
  // them would give a 16-pixel mask around the origin.
  if (m_mappedBounds.isEmpty())
    return;
  if (m_flags & PartsStale) {
    m_flags &= ~PartsStale;
    for (auto& part : m_parts)
      part->Update();
  }

  Detail::RectT<int> contribution = whole;
  if (m_flags & Inclusive) {
    // A part may have moved the region or the transform.
    if (m_flags & MappedBoundsStale) {
      m_flags &= ~MappedBoundsStale;
      m_mappedBounds = DAffineTransform::MapRect(m_transform, m_region);
    }
    contribution.left = itemAlignDown8(int(std::floor(m_mappedBounds.left)) - 1);
    contribution.top = itemAlignDown8(int(std::floor(m_mappedBounds.top)) - 1);
    contribution.right = itemAlignDown8(int(std::ceil(m_mappedBounds.right))) + 8;
    contribution.bottom = itemAlignDown8(int(std::ceil(m_mappedBounds.bottom))) + 8;
  }

  if (!bounds.isEmpty()) {
    if (!contribution.isEmpty())
      bounds = bounds.bounding(contribution);
  } else {
    bounds = contribution;
  }
}

void ClipperItem::DrawMask(FastViewport* viewport, const RectList& rects)
{
  for (auto& part : m_parts)
    part->Draw(viewport, rects);
}

PartialDrawMask::PartialDrawMask(GPUWidget* target) : m_target(target)
{
  m_flags = Inclusive | SharedClear;
}

void PartialDrawMask::SetRegions(const RectList& regions)
{
  m_regions.assign(regions);
  const Detail::RectT<int> b = m_regions.bounds();
  m_region = DRect(b.left, b.top, b.right, b.bottom);
  m_mappedBounds = m_region;
}

void PartialDrawMask::UniteBounds(Detail::RectT<int>&, const Detail::RectT<int>&) {}

void PartialDrawMask::DrawMask(FastViewport*, const RectList&)
{
  OGL::FillMaskRects(m_target, m_regions.rects);
}

bool PrepareEntry(FastViewport* viewport, std::vector<PaintEntry>& pass, DrawItemGPU* item,
                  const Detail::RectT<int>& visible, bool animationTick, int32_t& animatedCount, RectList& dirty)
{
  RectList own;
  if (!item->Prepare(viewport, own, visible, animationTick, animatedCount))
    return false;

  PaintEntry entry;
  entry.item = item;
  ClipperItem* clipper = item->Clipper();
  if (clipper && !clipper->Region().isEmpty()) {
    Detail::RectT<int> clipRect;
    clipper->UniteBounds(clipRect, visible);
    const Detail::RectT<int> ownBounds = own.bounds();
    if (clipper->isInclusive()) {
      if (clipRect.isEmpty() || clipRect.intersected(ownBounds).isEmpty())
        return false;
      entry.clipper = clipper;
      entry.clipRect = clipRect;
    } else if (!clipRect.isEmpty()) {
      const Detail::RectT<int> both = clipRect.intersected(ownBounds);
      if (!both.isEmpty()) {
        entry.clipper = clipper;
        entry.clipRect = both;
      }
    }
  }

  dirty.merge(own);
  pass.push_back(entry);
  return true;
}

void DrawPass(FastViewport* viewport, GPUWidget* target, const std::vector<PaintEntry>& pass, const RectList& dirty,
              ClipperItem*& current)
{
  for (const PaintEntry& entry : pass) {
    if (!entry.item->Intersects(dirty))
      continue;
    if (entry.clipper != current) {
      if (!entry.clipper) {
        OGL::EndClipping(target);
        current = nullptr;
      } else {
        const bool shared = current && current->hasSharedClear() && entry.clipper->hasSharedClear();
        OGL::BeginDepthMask(target, !shared, entry.clipper->isInclusive() ? 1.0f : 0.0f);
        RectList maskRects;
        maskRects.add(entry.clipRect);
        entry.clipper->DrawMask(viewport, maskRects);
        OGL::EndDepthMask(target);
        current = entry.clipper;
      }
    }
    entry.item->Draw(viewport, dirty);
  }
}

} // namespace Orbel::GPU
