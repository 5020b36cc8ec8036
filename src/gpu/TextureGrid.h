#pragma once
// One level of an image pyramid as 128 x 128 textures, and the cache entry
// that turns the pyramid's pixels into texels: which texture format the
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
#include "gpu/TextureFormat.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"

#include <cstdint>
#include <vector>

namespace Orbel::DataStorage {
class DataPyramid;
}

namespace Orbel::GPU {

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
    // Removes the rectangle from the cache level's dirty regions.
    void MarkConverted(int level, const Detail::RectT<int>& rect);
    // Hidden channels read as 0, the level's as 8-bit values.
    void ReadPartial(int level, const Detail::RectT<int>& rect, uint8_t* buffer, int pitch);
    // Single inks shown as grey: 8-bit values, inverted.
    void ReadInks(int level, const Detail::RectT<int>& rect, uint8_t* buffer, int pitch);
    // The source palette copied into the entry's own.
    void TakePalette();
  };

  cTextureGrid();
  ~cTextureGrid();
  cTextureGrid(const cTextureGrid&) = delete;
  cTextureGrid& operator=(const cTextureGrid&) = delete;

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

  bool sourceDirty = true;
  int32_t generation = -1;
  sCacheEntry::ptr_t entry;
};

} // namespace Orbel::GPU
