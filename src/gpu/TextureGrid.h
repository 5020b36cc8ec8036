#pragma once
// One level of an image pyramid as 128 x 128 textures, uploaded nearest
// the focus first within a per-frame budget measured in processor time,
// and the cache entry that turns the pyramid's pixels into texels: which texture format the
// tiles get, whether the pixels go through the monitor profile (a
// screen-format processor, its results kept in a converted cache of the
// whole pyramid) or through a converted palette, and how hidden channels
// read. Entries are shared by every grid showing the same source and
// channels, through a process-wide registry. GUI thread only.

#include "cmm/cProcessing.h"
#include "cmm/cProfile.h"
#include "cmm/cXForm.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataPalette.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PlanePyramid.h"
#include "gpu/GLPrimitives.h"
#include "gpu/Texture.h"
#include "gpu/TextureFormat.h"
#include "worker/DAffineTransform.h"
#include "worker/RectList.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orbel::DataStorage {
class DataPyramid;
}

namespace Orbel::GPU {

class FastViewport;

class cTextureGrid
{
public:
  using DataPyramid = DataStorage::DataPyramid;
  using ChannelSet = DataStorage::ChannelSet;
  using PixelFormat = DataStorage::PixelFormat;
  using ProfilePtr = CMM::cProfile::ptr_t;

  // How the pixels of one source with one channel set become texels.
  class sCacheEntry : public RefCounted<MultiThreadedLocks>
  {
  public:
    using ptr_t = Orbel::ptr_t<sCacheEntry>;

    explicit sCacheEntry(DataPyramid* source);
    ~sCacheEntry() override;

    // Chooses format, layouts, transform and read mode for the channels.
    void Setup(int32_t generation, ChannelSet channels, const ProfilePtr& displayProfile);
    // Records the source's pending update region in the converted cache,
    // once per generation.
    void ApplyUpdate(int32_t generation);
    // Fills buffer (rows pitch bytes apart) with the texels of the level
    // rectangle; false when the channels cannot be shown.
    bool ReadTile(int level, const Detail::RectT<int>& rect, uint8_t* buffer, int pitch);
    // Does the work of ReadTile for the whole region at once, on the jobs
    // pool: the level's tiles derived and, through the converted cache,
    // converted; the reads that follow find them done.
    void Prepare(int level, const RectList& region);
    // Whether the source has levels and the entry a texture format.
    bool IsUsable() const;

    DataPyramid* source = nullptr;
    ChannelSet channels;
    OGL::TextureFormat format = OGL::NoTextureFormat;
    PixelFormat texelFormat;
    uint32_t sourceWord = 0;
    uint32_t displayWord = 0;
    CMM::cXForm::ptr_t transform;
    CMM::cProcessing::ptr_t processor;
    PixelFormat sourceFormat;
    PixelFormat convertedFormat;
    // 0 direct read, 1 through the converted cache, 2 through the converted
    // palette.
    int32_t mode = 0;
    int32_t generation = 0;
    DataStorage::PlanePyramid converted;
    DataStorage::DataPalette palette;
    bool paletteStale = false;
    // An RGB source in colour with some of red, green and blue hidden.
    bool partialRGB = false;

  private:
    void ReadConverted(int level, const Detail::RectT<int>& rect, uint8_t* buffer, int pitch);
    // Converts the region's dirty part of the cache level, tiles in parallel.
    void ConvertRegion(int level, const RectList& region);
    // Removes the rectangle from the cache level's dirty regions.
    void MarkConverted(int level, const Detail::RectT<int>& rect);
    // Hidden channels read as 0, the level's as 8-bit values.
    void ReadPartial(int level, const Detail::RectT<int>& rect, uint8_t* buffer, int pitch);
    // Single inks shown as grey: 8-bit values, inverted.
    void ReadInks(int level, const Detail::RectT<int>& rect, uint8_t* buffer, int pitch);
    // The source palette copied into the entry's own.
    void TakePalette();
  };

  // Level pixels per cell side.
  static constexpr int kTileSize = 128;

  // One cell: bit 0 of state uploaded (the texture holds the cell's
  // current texels), bit 1 drawn in the current frame.
  struct sNodeInfo
  {
    int32_t state = 0;
    std::unique_ptr<OGL::Texture> texture;
    // View positions of the valid area's corners (top-left, top-right,
    // bottom-right, bottom-left), rounded to whole pixels.
    OGL::PointF corners[4];
    // Bounding box of the corners, at least one pixel; 0 outside the level.
    Detail::RectT<int> viewBox;
    int32_t validWidth = 0;
    int32_t validHeight = 0;
  };

  struct QueueItem
  {
    int32_t key;
    Detail::RectT<int> rect;
    int32_t cell;
  };

  cTextureGrid();
  ~cTextureGrid();
  cTextureGrid(const cTextureGrid&) = delete;
  cTextureGrid& operator=(const cTextureGrid&) = delete;

  // Once per frame before drawing: covers the cells of tileRect (in tiles)
  // of the level, levelToView mapping level pixels to view pixels, and
  // uploads what is due. The result is the number of cells still waiting:
  // non-zero asks the owner for another frame.
  int32_t Update(const Detail::RectT<int>& tileRect, int level, const DPoint& scale,
                 const DAffineTransform& levelToView, int minMode, int magMode, bool uniformTest);
  // Adds to the list the view boxes (clipped to rect) of the cells that
  // changed since they were last drawn.
  void CollectUndrawn(RectList& list, const Detail::RectT<int>& rect) const;
  // Draws the uploaded cells that meet the list into the viewport's widget
  // in the draw mode of the source kind (0 to 9), marking them drawn.
  void DrawCells(FastViewport* viewport, int32_t kind, float opacity, const RectList& rectList);
  // Every cell is uploaded again by the next Update; a new generation also
  // makes the next SetSource set the entry up again.
  void InvalidateAll(int32_t generation);
  // The cells under the source's pending update region are uploaded again.
  void InvalidateUpdated(int32_t generation);
  // Drops every cell's GL texture.
  void ReleaseGPU();
  bool HasGPUResources() const;

  // The processor-time clock of the budget (ticks of CLOCKS_PER_SEC, one
  // million a second); tests set their own, null restores it.
  static void SetClockForTests(long (*now)());

  // Makes sure the grid has the entry for the source and channels (looked
  // up again only after InvalidateAll); true when the source can be shown.
  bool SetSource(DataPyramid* source, ChannelSet requestedChannels, const ProfilePtr& displayProfile);
  // Drops the grid's entry; the registry lets go of it with its last grid.
  void ReleaseEntry();

  // An entry whose source has levels and whose format is not 8.
  bool HasSource() const;
  // The same, and the texels do not depend on the display profile.
  bool IsProfileIndependent() const;
  // The entry's texture format, 8 without an entry.
  OGL::TextureFormat Format() const;
  sCacheEntry* Entry() const { return entry.get(); }

  // The entries of the process in registry order (tests).
  static const std::vector<sCacheEntry::ptr_t>& Registry();

  Detail::RectT<int> levelRect;
  Detail::RectT<int> tileRect;
  int32_t level = -1;
  DPoint scale{0, 0};
  // View positions (truncated) of the level's top-left and bottom-right.
  Detail::RectT<int> levelCorners;
  int32_t minMode = 3;
  int32_t magMode = 0;
  // Columns x rows cells of tileRect in row order.
  int32_t columns = 0;
  int32_t rows = 0;
  std::vector<sNodeInfo> nodes;
  int32_t pending = 0;
  std::vector<QueueItem> queue;
  // Cells uploaded per frame; -1 until measured.
  int32_t budget = -1;
  bool sourceDirty = true;
  int32_t generation = -1;
  sCacheEntry::ptr_t entry;

private:
  void SetArea(const Detail::RectT<int>& tileRect, int level, const Detail::RectT<int>& levelRect,
               const DPoint& scale, const DAffineTransform& levelToView, int minMode, int magMode);
  void UpdateGeometry(const DAffineTransform& levelToView);
  void BuildQueue(int dx, int dy);
  void UploadNode(sNodeInfo& node, const Detail::RectT<int>& rect, bool uniformTest);
  // The tile of the cell at index i, clipped to the level.
  Detail::RectT<int> CellRect(int i) const;
};

} // namespace Orbel::GPU
