#pragma once
// What an image view draws: one interface for every draw item (source items
// and decorations), the source-item interface on top of it, the clippers
// that limit an item to (or keep it out of) a depth mask, and the two passes
// of a frame that prepare the items and then draw them through their
// clippers.

#include "datastorage/ChannelSet.h"
#include "worker/DAffineTransform.h"
#include "worker/RectList.h"
#include "worker/RectT.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace Orbel {

// A base that forbids copying; no data, no virtual operations.
class NotCopyable
{
protected:
  NotCopyable() = default;
  ~NotCopyable() = default;

public:
  NotCopyable(const NotCopyable&) = delete;
  NotCopyable& operator=(const NotCopyable&) = delete;
};

namespace DataStorage {
class DataPyramid;
}

} // namespace Orbel

namespace Orbel::GPU {

class FastViewport;
class GPUWidget;
class ClipperItem;

using DRect = Detail::RectT<double>;

// The bounding box of the integer rectangle's four mapped corners.
DRect MapIntRect(const DAffineTransform& m, const Detail::RectT<int>& r);

// Everything a viewport draws. Per frame the viewport calls Prepare on
// every item, then Intersects and Draw on those taking part; all on the GUI
// thread with the viewport's GL context current.
class DrawItemGPU : public NotCopyable
{
public:
  virtual ~DrawItemGPU() = default;

  // Brings the item up to date for the current view, adds to changedRects
  // the view rectangles to repaint because of it (clipped to paintRect),
  // adds 1 to animatedCount per animated element shown, and answers
  // whether the item takes part in this frame (false: the rectangles it
  // added do not count).
  virtual bool Prepare(FastViewport* viewport, RectList& changedRects, const Detail::RectT<int>& paintRect,
                       bool animationTick, int32_t& animatedCount) = 0;
  // Whether some of the item's pixels lie in the region.
  virtual bool Intersects(const RectList& rectList) = 0;
  // The GL drawing of the item, limited to the region as far as it can.
  virtual void Draw(FastViewport* viewport, const RectList& rectList) = 0;
  // True while the item holds GL texture objects.
  virtual bool HasGPUResources() = 0;
  // Releases every GL texture; later frames rebuild them.
  virtual void CleanupGPU(FastViewport* viewport) = 0;
  // The clipper the item is drawn through, or null.
  virtual ClipperItem* Clipper() = 0;
};

// The draw item of an image source connected to a viewport.
class DrawItemWO : public DrawItemGPU
{
public:
  ClipperItem* Clipper() override { return nullptr; }

  virtual DataStorage::DataPyramid* Source() = 0;
  // Position relative to the base image, in image pixels.
  virtual DPoint Offset() = 0;
  virtual void SetOffset(const DPoint& offset) = 0;
  virtual int32_t Kind() = 0;
  virtual void SetKind(int32_t kind) = 0;
  virtual float Opacity() = 0;
  virtual void SetOpacity(float opacity) = 0;
  virtual bool IsVisible() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual DataStorage::ChannelSet Channels() = 0;
  virtual void SetChannels(DataStorage::ChannelSet channels) = 0;
  // True when the pixels shown do not depend on the monitor profile.
  virtual bool IsProfileIndependent() = 0;
  // Rebuild everything shown / only what lies under the source's updated
  // region; the transaction comes from the source's signals.
  virtual void InvalidateAll(int32_t transaction) = 0;
  virtual void InvalidateUpdated(int32_t transaction) = 0;
};

// One piece of a clipper's mask: brought up to date before the clipper's
// bounds are used, drawn into the depth buffer with the clipper.
class ClipperPart
{
public:
  virtual ~ClipperPart() = default;
  virtual void Update() = 0;
  virtual void Draw(FastViewport* viewport, const RectList& rects) = 0;
};

// A mask written into the depth buffer just before the items it clips.
class ClipperItem : public QObject
{
  Q_OBJECT

public:
  enum Flag : int32_t {
    Inclusive = 1,       // items drawn only inside the mask (clear: only outside)
    MappedBoundsStale = 4,
    PartsStale = 8,
    SharedClear = 0x400, // two such masks in a row share one depth clear
  };

  ClipperItem();
  ~ClipperItem() override;

  int32_t flags() const { return m_flags; }
  bool isInclusive() const { return (m_flags & Inclusive) != 0; }
  bool hasSharedClear() const { return (m_flags & SharedClear) != 0; }
  void SetInclusive(bool inclusive);

  // The clip region in the clipper's own coordinates.
  const DRect& Region() const { return m_region; }
  void SetRegion(const DRect& region);
  // From the clipper's coordinates to view coordinates.
  const DAffineTransform& Transform() const { return m_transform; }
  void SetTransform(const DAffineTransform& transform);
  // The region mapped through the transform, as last computed.
  const DRect& MappedBounds() const { return m_mappedBounds; }

  void AddPart(std::unique_ptr<ClipperPart> part);
  void ClearParts();

  // Unites the view rectangle the mask may cover into bounds: for an
  // inclusive clipper the mapped region aligned outward to 8 pixels, for
  // an outside clipper the whole rectangle. Nothing for an empty region.
  virtual void UniteBounds(Detail::RectT<int>& bounds, const Detail::RectT<int>& whole);
  // Draws every part of the mask.
  virtual void DrawMask(FastViewport* viewport, const RectList& rects);

signals:
  void Invalidate();

protected:
  int32_t m_flags = MappedBoundsStale | PartsStale;
  DRect m_region;
  DRect m_mappedBounds;
  DAffineTransform m_transform;
  std::vector<std::unique_ptr<ClipperPart>> m_parts;
};

// The clipper of a partial repaint: a mask of view rectangles, drawn with
// the depth cleared to 1 and sharing the clear with another such mask.
class PartialDrawMask : public ClipperItem
{
  Q_OBJECT

public:
  // The mask is drawn into the target's frame.
  explicit PartialDrawMask(GPUWidget* target);

  // The region becomes a copy of the list; the region and the mapped bounds
  // become its bounding rectangle.
  void SetRegions(const RectList& regions);
  const RectList& Regions() const { return m_regions; }

  // The viewport sets the entries' rectangles itself.
  void UniteBounds(Detail::RectT<int>& bounds, const Detail::RectT<int>& whole) override;
  // Fills the stored rectangles, not the given ones.
  void DrawMask(FastViewport* viewport, const RectList& rects) override;

private:
  GPUWidget* m_target;
  RectList m_regions;
};

// One prepared item of a frame: the clipper it is drawn through (not owned)
// and the view rectangle of the clipper's mask.
struct PaintEntry
{
  DrawItemGPU* item = nullptr;
  ClipperItem* clipper = nullptr;
  Detail::RectT<int> clipRect;
};

// The test pass for one item: Prepare with a fresh list, the clipper's
// bounds, the item's rectangles merged into dirty and the entry appended to
// the pass. An item that does not take part, or whose inclusive clipper
// lies outside its rectangles, adds nothing. True when an entry was added.
bool PrepareEntry(FastViewport* viewport, std::vector<PaintEntry>& pass, DrawItemGPU* item,
                  const Detail::RectT<int>& visible, bool animationTick, int32_t& animatedCount, RectList& dirty);

// The paint pass: every entry whose item meets dirty is drawn, a clipper's
// mask written before the first of a run of entries sharing it. current is
// the clipper last applied (carried from pass to pass; null at the start
// of a frame); the caller ends clipping when it is left non-null.
void DrawPass(FastViewport* viewport, GPUWidget* target, const std::vector<PaintEntry>& pass, const RectList& dirty,
              ClipperItem*& current);

} // namespace Orbel::GPU
