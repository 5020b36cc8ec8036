// The cache entries of the texture grids: the texel format of a source and
// channel set, the display conversion, the three read modes and the
// process-wide registry that lets grids share an entry.

// These two name Detail:: unqualified inside DataStorage: they come before
// any header that opens a DataStorage::Detail namespace.
#include "datastorage/PixelData.h"
#include "planeconv/PlaneConversion.h"

#include "gpu/TextureGrid.h"

#include "datastorage/ColorExchange.h"
#include "datastorage/ColorFormatFromPixelFormat.h"
#include "datastorage/PixelFormatFromColorFormat.h"
#include "cmm/cManagerCMM_XForm.h"
#include "cmm/tDefCMMProcessing.h"
#include "datastorage/ConvertSamples.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/TileWorkers.h"
#include "worker/ParallelFor.h"
#include "worker/PixelFill.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace Orbel::GPU {

namespace {

using DataStorage::ChannelId;
using DataStorage::ChannelSet;
using DataStorage::DataChannel;
using DataStorage::ElementType;
using DataStorage::PixelFormat;
namespace Ids = DataStorage::ChannelIds;
namespace Sets = DataStorage::ChannelSets;
namespace Types = DataStorage::ElementTypes;
using Rect = Detail::RectT<int>;

const QLoggingCategory& textureLog()
{
  static const QLoggingCategory category("lib.dv");
  return category;
}

constexpr uint32_t kScreenBGR = 394265;
constexpr uint32_t kScreenBGRA = 396441;
constexpr int kTile = DataChannel::TileSize;
// Tiles a converting thread takes at a time.
constexpr unsigned kTilesPerTake = 4;

// The colour model a channel set stands for: 0 none or mixed, 1 Gray, 2 RGB,
// 3 CMYK, 4 Lab, 5 Indexed.
int colourModel(ChannelSet set)
{
  const uint32_t c = set.bits() & Sets::ColorChannels;
  if (c == 0)
    return 0;
  if ((c & ~Sets::RGBModel.bits()) == 0)
    return 2;
  if ((c & ~Sets::LabModel.bits()) == 0)
    return 4;
  if ((c & ~Sets::CMYKModel.bits()) == 0)
    return 3;
  if (c == Sets::GrayModel.bits())
    return 1;
  if (c == Sets::IndexedModel.bits())
    return 5;
  return 0;
}

int channelCount(ChannelSet set)
{
  return __builtin_popcount(set.bits());
}

bool isInk(ChannelId id)
{
  return id >= Ids::Cyan && id <= Ids::Black;
}

// The ids of a format's entries that are no padding.
ChannelSet idsOf(const PixelFormat& format)
{
  return ChannelSet(format.channelSet().bits() & ~1u);
}

// The channel group whose dirty region stands for the id in a cache.
ChannelSet groupOf(ChannelId id)
{
  return id >= Ids::Gray && id <= Ids::Indexed ? Sets::ColorChannels : ChannelSet(1u << id);
}

PixelFormat eightBit(std::initializer_list<ChannelId> ids)
{
  PixelFormat f;
  for (ChannelId id : ids)
    f.append(id, Types::UInt8);
  return PixelFormat(f, ChannelSet(0));
}

// The registry: created on first use, released at exit.
std::vector<cTextureGrid::sCacheEntry::ptr_t>& registry()
{
  static std::mutex creation;
  static std::vector<cTextureGrid::sCacheEntry::ptr_t>* entries = nullptr;
  std::lock_guard<std::mutex> lock(creation);
  if (!entries) {
    static std::vector<cTextureGrid::sCacheEntry::ptr_t> storage;
    entries = &storage;
  }
  return *entries;
}

// An inverted ink sample in 8 bits: 255 - v, ((65535 - v) + 127) / 257,
// (1 - v) x 255 + 0.5 truncated. False for another element type.
bool invertedInk(const unsigned char* sample, ElementType type, uint8_t& out)
{
  switch (type) {
  case Types::UInt8:
    out = uint8_t(255 - *sample);
    return true;
  case Types::UInt16: {
    uint16_t v;
    std::memcpy(&v, sample, 2);
    out = uint8_t(((65535u - v) + 127u) / 257u);
    return true;
  }
  case Types::Float32: {
    float v;
    std::memcpy(&v, sample, 4);
    // Saturated: a sample outside 0..1 must not be cast out of range.
    out = DataStorage::Samples::floatToU8(1.0f - v);
    return true;
  }
  case Types::Float64: {
    double v;
    std::memcpy(&v, sample, 8);
    out = DataStorage::Samples::doubleToU8(1.0 - v);
    return true;
  }
  default:
    return false;
  }
}

// Copies the channel of the level over the rectangle into the texel byte at
// offset of every texel, converted to 8 bits and, for an ink, inverted.
// False (nothing written) for an element type that cannot be converted.
bool copyChannel(DataStorage::DataPyramid::Level& level, ChannelId id, const Rect& rect, uint8_t* buffer, int pitch,
                 int texelBytes, int offset, bool invert)
{
  const DataChannel::ptr_t channel = level.channel(rect, id);
  if (!channel)
    return true;
  const ElementType type = level.channelType(id);
  const int size = DataStorage::elementSize(type);
  if (invert ? !(type == Types::UInt8 || type == Types::UInt16 || type == Types::Float32 || type == Types::Float64)
             : !DataStorage::canConvertSamples(Types::UInt8, type)) {
    qCCritical(textureLog(), "can't convert memory for src type: %d, dst type: %d\n", type, int(Types::UInt8));
    return false;
  }
  for (int ty = rect.top / kTile; ty <= (rect.bottom - 1) / kTile; ++ty) {
    for (int tx = rect.left / kTile; tx <= (rect.right - 1) / kTile; ++tx) {
      const Rect piece = Rect(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile).intersected(rect);
      const int n = ty * level.tilesPerRow() + tx;
      uint8_t* out = buffer + std::ptrdiff_t(piece.top - rect.top) * pitch +
                     std::ptrdiff_t(piece.left - rect.left) * texelBytes + offset;
      if (channel->isTileUniform(n)) {
        unsigned char value[8] = {};
        channel->tileUniformValue(n, value);
        uint8_t v = 0;
        if (invert)
          invertedInk(value, type, v);
        else
          DataStorage::ConvertSamples(&v, value, Types::UInt8, type, 1);
        fillPixelRectStrided(out, &v, 1, piece.width(), piece.height(), texelBytes, pitch);
        continue;
      }
      DataChannel::TileReadOnly cursor(channel.get(), n);
      const unsigned char* tile = cursor.data();
      if (!tile)
        continue;
      const unsigned char* first =
          tile + (std::ptrdiff_t(piece.top & (kTile - 1)) * kTile + (piece.left & (kTile - 1))) * size;
      if (!invert) {
        DataStorage::ConvertSamplesStrided(out, first, Types::UInt8, type, piece.width(), piece.height(), texelBytes,
                                           size, pitch, std::ptrdiff_t(kTile) * size);
        continue;
      }
      for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x)
          invertedInk(first + (std::ptrdiff_t(y) * kTile + x) * size, type,
                      out[std::ptrdiff_t(y) * pitch + std::ptrdiff_t(x) * texelBytes]);
    }
  }
  return true;
}

} // namespace

cTextureGrid::sCacheEntry::sCacheEntry(DataPyramid* source_) : source(source_) {}

cTextureGrid::sCacheEntry::~sCacheEntry() = default;

bool cTextureGrid::sCacheEntry::IsUsable() const
{
  return source && source->levelCount() > 0 && format != OGL::NoTextureFormat;
}

void cTextureGrid::sCacheEntry::Setup(int32_t generation_, ChannelSet channels_, const ProfilePtr& displayProfile)
{
  generation = generation_;
  channels = channels_;
  partialRGB = false;

  PixelFormat full;
  if (source->levelCount() > 0)
    full = source->level(0).pixelFormat(ChannelSet(0x1fffe));
  // One extra channel at most: alpha before mask, selection and extra.
  bool extraKept = false;
  for (ChannelId id = Ids::Alpha; id <= Ids::Extra; ++id) {
    if (full.indexOf(id) < 0)
      continue;
    if (extraKept)
      full.remove(id);
    extraKept = true;
  }

  const ChannelSet colour(idsOf(full).bits() & Sets::ColorChannels);
  sourceFormat = full;
  if (colour != channels)
    sourceFormat = PixelFormat(full, ChannelSet(colour.bits() & ~channels.bits()));
  const bool hasAlpha = full.indexOf(Ids::Alpha) >= 0;

  format = OGL::NoTextureFormat;
  texelFormat.clear();
  sourceWord = displayWord = 0;
  const int model = colourModel(colour);
  if (model == 1) {
    format = hasAlpha ? OGL::LuminanceAlpha8 : OGL::Luminance8;
    texelFormat = hasAlpha ? eightBit({Ids::Gray, Ids::Alpha}) : eightBit({Ids::Gray});
  } else if (model >= 2 && model <= 4) {
    if (channelCount(channels) == 1) {
      const ChannelId c = channels.first();
      format = hasAlpha ? OGL::LuminanceAlpha8 : OGL::Luminance8;
      texelFormat = hasAlpha ? eightBit({c, Ids::Alpha}) : eightBit({c});
    } else if ((sourceWord = DataStorage::colorFormatFromPixelFormat(full)) != 0) {
      format = hasAlpha ? OGL::BGRA8 : OGL::BGRX8;
      const PixelFormat bgra = PixelFormat::makeBGRA8();
      texelFormat = hasAlpha ? bgra : PixelFormat(bgra, ChannelSet(1u << Ids::Alpha));
      displayWord = hasAlpha ? kScreenBGRA : kScreenBGR;
    }
  } else if (model == 5) {
    format = OGL::BGRA8;
    texelFormat = full;
    sourceWord = displayWord = DataStorage::colorFormatFromPixelFormat(PixelFormat::makeBGRA8());
  } else if (colour.isEmpty() && full.count == 1 && full.channels[0].id >= Ids::Alpha &&
             full.channels[0].id <= Ids::Extra) {
    format = OGL::Alpha8;
    texelFormat = full;
  }

  if (format == OGL::NoTextureFormat) {
    mode = 0;
    converted.clear();
    sourceWord = displayWord = 0;
    texelFormat.clear();
    processor.reset();
    transform.reset();
    qCCritical(textureLog(), "Unsupported channel set format\n");
    return;
  }

  const ProfilePtr& sourceProfile = source->profile();
  if (sourceWord != 0 && sourceProfile && displayProfile && sourceProfile.get() != displayProfile.get()) {
    CMM::cXForm::ptr_t xform;
    if (auto* manager = DataStorage::cManagerCMM_XForm::instance())
      xform = manager->GetXForm(sourceProfile, sourceWord, displayProfile, displayWord, ProfilePtr(), -1, -1, -1);
    if (xform.get() != transform.get()) {
      processor = xform ? DataStorage::makeScreenProcessor(xform) : CMM::cProcessing::ptr_t();
      transform = xform;
    }
  } else {
    processor.reset();
    transform.reset();
  }
  convertedFormat = displayWord ? DataStorage::pixelFormatFromColorFormat(displayWord) : PixelFormat();

  const bool hasPalette = bool(source->palette());
  if (processor && !hasPalette) {
    mode = 1;
    const QSize size = source->size();
    PixelFormat planeFormat;
    planeFormat.assignWithoutPadding(texelFormat);
    const ChannelSet texelIds = idsOf(texelFormat);
    if (converted.levelCount() > 0 && converted.level(0).plane.width() == size.width() &&
        converted.level(0).plane.height() == size.height() &&
        idsOf(converted.level(0).plane.pixelFormat()) == texelIds) {
      converted.invalidateAll(groupOf(texelFormat.channels[0].id));
    } else {
      converted.build(size, planeFormat, ProfilePtr(), -1);
    }
    return;
  }
  if (processor) {
    mode = 2;
    paletteStale = true;
  } else {
    mode = 0;
    paletteStale = hasPalette;
    partialRGB = idsOf(sourceFormat) != idsOf(full) && colour == Sets::RGBModel &&
                 (format == OGL::BGRX8 || format == OGL::BGRA8);
  }
  converted.clear();
}

void cTextureGrid::sCacheEntry::ApplyUpdate(int32_t generation_)
{
  if (generation_ == generation)
    return;
  generation = generation_;
  if (mode == 1 && !texelFormat.isEmpty())
    converted.addRegions(source->updatedRegion(), groupOf(texelFormat.channels[0].id));
}

void cTextureGrid::sCacheEntry::TakePalette()
{
  const DataStorage::DataPalette& own = *source->palette();
  palette.count = std::clamp<int64_t>(own.count, 0, DataStorage::DataPalette::kMaxEntries);
  palette.flags = own.flags;
  std::memcpy(palette.entries, own.entries, sizeof(palette.entries));
}

bool cTextureGrid::sCacheEntry::ReadTile(int level, const Rect& rect, uint8_t* buffer, int pitch)
{
  if (format == OGL::NoTextureFormat || !source || level < 0 || level >= source->levelCount())
    return false;
  DataPyramid::Level& sourceLevel = source->level(level);
  const bool hasPalette = bool(source->palette());
  if (mode == 2) {
    if (paletteStale) {
      paletteStale = false;
      if (hasPalette)
        TakePalette();
      processor->process(palette.entries, palette.entries, int32_t(palette.count));
    }
    sourceLevel.getChannelData(rect, buffer, pitch, palette);
  } else if (mode == 1) {
    ReadConverted(level, rect, buffer, pitch);
  } else if (partialRGB) {
    if (hasPalette) {
      if (paletteStale) {
        paletteStale = false;
        TakePalette();
        uint32_t keep = 0;
        if (channels.contains(Ids::Red))
          keep |= 0xff0000u;
        if (channels.contains(Ids::Green))
          keep |= 0x00ff00u;
        if (channels.contains(Ids::Blue))
          keep |= 0x0000ffu;
        for (uint32_t& c : palette.entries)
          c &= keep | 0xff000000u;
      }
      sourceLevel.getChannelData(rect, buffer, pitch, palette);
    } else {
      ReadPartial(level, rect, buffer, pitch);
    }
  } else if (hasPalette) {
    sourceLevel.getChannelData(rect, buffer, pitch, *source->palette());
  } else if ((channels.bits() & Sets::CMYKModel.bits()) != 0 &&
             (channels.bits() & (Sets::GrayModel.bits() | Sets::RGBModel.bits() | Sets::LabModel.bits() |
                                 Sets::IndexedModel.bits())) == 0) {
    ReadInks(level, rect, buffer, pitch);
  } else {
    sourceLevel.getData(rect, buffer, pitch, texelFormat);
  }
  return true;
}

void cTextureGrid::sCacheEntry::ReadConverted(int level, const Rect& rect, uint8_t* buffer, int pitch)
{
  if (level >= converted.levelCount())
    return;
  RectList one;
  one.add(rect);
  ConvertRegion(level, one);
  DataStorage::getPixelData(&converted.level(level).plane, rect, buffer, uint32_t(pitch), texelFormat);
}

void cTextureGrid::sCacheEntry::Prepare(int level, const RectList& region)
{
  if (format == OGL::NoTextureFormat || !source || level < 0 || level >= source->levelCount() || region.isEmpty())
    return;
  if (mode == 1) {
    ConvertRegion(level, region);
    return;
  }
  // The direct reads: the level's tiles derived in one go, on the jobs pool.
  DataPyramid::Level& sourceLevel = source->level(level);
  const Rect bounds = region.bounds();
  const ChannelSet present = sourceLevel.channels(Sets::ColorAndExtra);
  for (int e = 0; e < texelFormat.count; ++e)
    if (present.contains(texelFormat.channels[e].id))
      sourceLevel.refresh(bounds, texelFormat.channels[e].id);
}

void cTextureGrid::sCacheEntry::ConvertRegion(int level, const RectList& region)
{
  if (mode != 1 || level >= converted.levelCount())
    return;
  DataStorage::PlanePyramid::Level& cache = converted.level(level);
  DataPyramid::Level& sourceLevel = source->level(level);
  const ChannelId first = texelFormat.channels[0].id;
  const RectList dirty = cache.dirty.region(first);

  // The dirty pieces, one per tile and member, grouped by tile: a tile is
  // converted on one thread.
  struct Piece
  {
    int tile;
    Rect rect;
  };
  std::vector<Piece> pieces;
  Rect bounds;
  for (const Rect& wanted : region.rects)
    for (const Rect& member : dirty.rects) {
      const Rect clipped = member.intersected(wanted);
      if (clipped.isEmpty())
        continue;
      bounds = bounds.isEmpty() ? clipped : bounds.bounding(clipped);
      for (int ty = clipped.top / kTile; ty <= (clipped.bottom - 1) / kTile; ++ty)
        for (int tx = clipped.left / kTile; tx <= (clipped.right - 1) / kTile; ++tx)
          pieces.push_back({ty * sourceLevel.tilesPerRow() + tx,
                            Rect(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile).intersected(clipped)});
    }
  if (pieces.empty())
    return;
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.tile < b.tile; });
  std::vector<unsigned> groups; // where each tile's pieces start
  for (unsigned i = 0; i < pieces.size(); ++i)
    if (i == 0 || pieces[i].tile != pieces[i - 1].tile)
      groups.push_back(i);
  groups.push_back(unsigned(pieces.size()));

  // The source's tiles derived first, in one go (on the jobs pool when many).
  for (int e = 0; e < sourceFormat.count; ++e)
    if (sourceFormat.channels[e].id != Ids::None && sourceLevel.hasChannel(sourceFormat.channels[e].id))
      sourceLevel.refresh(bounds, sourceFormat.channels[e].id);

  // Hidden channels read as neutral: mid-grey for Lab, zero otherwise. The
  // pixel is made here once; every thread repeats it through its own row.
  std::vector<unsigned char> neutral;
  const ChannelSet levelColour(sourceLevel.channels().bits() & Sets::ColorChannels);
  if (levelColour != ChannelSet(idsOf(sourceFormat).bits() & Sets::ColorChannels)) {
    neutral.assign(std::size_t(sourceFormat.pixelSize), 0);
    if (colourModel(levelColour) == 4) {
      CMM::sCIELab grey;
      grey.L = 50.0f;
      // Written in the source's own layout: the gaps named again (they
      // stand in id order, as the level's channels do).
      uint32_t hidden = levelColour.bits() & ~idsOf(sourceFormat).bits();
      PixelFormat layout;
      for (int e = 0; e < sourceFormat.count; ++e) {
        ChannelId id = sourceFormat.channels[e].id;
        if (id == Ids::None && hidden != 0) {
          id = __builtin_ctz(hidden);
          hidden &= hidden - 1;
        }
        layout.append(id, sourceFormat.channels[e].type);
      }
      DataStorage::ColorExchange(grey).toPixel(PixelFormat(layout, ChannelSet(0)), source->profile(), neutral.data());
    }
  }
  // The channels the workers write are made the cache's own here, once;
  // their tiles are made private by the workers, each its own (a shared
  // tile is copied outside the channel's slot lock, and a tile that one
  // piece covers whole is not copied at all).
  DataChannel* targets[PixelFormat::MaxEntries] = {};
  for (int e = 0; e < texelFormat.count; ++e)
    if (texelFormat.channels[e].id != Ids::None)
      targets[e] = cache.plane.writableChannel(texelFormat.channels[e].id);

  // Each thread takes the next few tiles as it comes free: on a busy
  // machine a thread may get its core late, and equal shares would wait
  // for it.
  const unsigned tiles = unsigned(groups.size() - 1);
  const auto convertTiles = [&](unsigned, Takes& takes) {
    const std::size_t inBytes = std::size_t(sourceFormat.pixelSize) * DataChannel::TileElements;
    auto* in = static_cast<unsigned char*>(DataStorage::scratchRowIn(inBytes));
    auto* out = static_cast<unsigned char*>(
        DataStorage::scratchRowOut(std::size_t(convertedFormat.pixelSize) * DataChannel::TileElements));
    if (!neutral.empty())
      for (int i = 0; i < DataChannel::TileElements; ++i)
        std::memcpy(in + std::size_t(i) * neutral.size(), neutral.data(), neutral.size());
    std::vector<DataChannel::TileReadOnly> readers(PixelFormat::MaxEntries, DataChannel::TileReadOnly(nullptr));
    std::vector<DataChannel::TileReadWrite> writers(PixelFormat::MaxEntries, DataChannel::TileReadWrite(nullptr));
    auto closeWriters = [&] {
      for (auto& w : writers)
        w.attach(nullptr);
    };
    for (unsigned begin, end; takes.next(begin, end);)
      for (unsigned g = begin; g < end; ++g)
      for (unsigned i = groups[g]; i < groups[g + 1]; ++i) {
        const Rect& piece = pieces[i].rect;
        const int n = pieces[i].tile;
        const int uniform = sourceLevel.tileOf(readers.data(), sourceFormat, piece, n);
        if (uniform == sourceFormat.count) {
          DataStorage::interleaveRow(in, readers.data(), sourceFormat, 0, 1);
          processor->process(in, out, 1);
          closeWriters();
          for (int e = 0; e < texelFormat.count; ++e) {
            const int at = convertedFormat.indexOf(texelFormat.channels[e].id);
            if (targets[e] && at >= 0)
              targets[e]->setTileUniform(n, out + convertedFormat.offsets[at]);
          }
          continue;
        }
        const bool whole = groups[g + 1] - groups[g] == 1 && piece.width() == kTile && piece.height() == kTile;
        const DataChannel::Access access = whole ? DataChannel::Access::Overwrite : DataChannel::Access::Update;
        for (int e = 0, k = 0; e < texelFormat.count; ++e)
          if (targets[e])
            writers[std::size_t(k++)] = DataChannel::TileReadWrite(targets[e], n, DataChannel::QuickTest, access);
        const int x = piece.left & (kTile - 1);
        const int y = piece.top & (kTile - 1);
        if (piece.width() == kTile) {
          const int count = piece.height() * kTile;
          DataStorage::interleaveRow(in, readers.data(), sourceFormat, y * kTile, count);
          processor->process(in, out, count);
          DataStorage::deinterleaveRow(writers.data(), out, convertedFormat, y * kTile, count);
          continue;
        }
        for (int r = 0; r < piece.height(); ++r) {
          DataStorage::interleaveRow(in, readers.data(), sourceFormat, (y + r) * kTile + x, piece.width());
          processor->process(in, out, piece.width());
          DataStorage::deinterleaveRow(writers.data(), out, convertedFormat, (y + r) * kTile + x, piece.width());
        }
      }
    closeWriters();
    for (auto& r : readers)
      r.attach(nullptr);
  };
  ParallelTakes(tiles, kTilesPerTake, DataStorage::tileWorkerCount(), convertTiles);
  for (const Rect& wanted : region.rects)
    MarkConverted(level, wanted);
}

void cTextureGrid::sCacheEntry::MarkConverted(int level, const Rect& rect)
{
  DataStorage::ChannelRegions& dirty = converted.level(level).dirty;
  for (int e = 0; e < texelFormat.count; ++e) {
    const ChannelId id = texelFormat.channels[e].id;
    if (id != Ids::None)
      dirty.subtract(id, rect);
  }
}

void cTextureGrid::sCacheEntry::ReadPartial(int level, const Rect& rect, uint8_t* buffer, int pitch)
{
  DataPyramid::Level& sourceLevel = source->level(level);
  const int bytes = texelFormat.pixelSize;
  for (int e = 0; e < texelFormat.count; ++e) {
    const ChannelId id = texelFormat.channels[e].id;
    uint8_t* first = buffer + texelFormat.offsets[e];
    if (id >= Ids::Red && id <= Ids::Blue && !channels.contains(id)) {
      const uint8_t zero = 0;
      fillPixelRectStrided(first, &zero, 1, rect.width(), rect.height(), bytes, pitch);
    } else if (id != Ids::None && sourceLevel.hasChannel(id)) {
      if (!copyChannel(sourceLevel, id, rect, buffer, pitch, bytes, texelFormat.offsets[e], isInk(id)))
        return;
    } else if (id == Ids::Alpha) {
      const uint8_t opaque = 255;
      fillPixelRectStrided(first, &opaque, 1, rect.width(), rect.height(), bytes, pitch);
    }
  }
}

void cTextureGrid::sCacheEntry::ReadInks(int level, const Rect& rect, uint8_t* buffer, int pitch)
{
  DataPyramid::Level& sourceLevel = source->level(level);
  const int bytes = texelFormat.pixelSize;
  for (int e = 0; e < texelFormat.count; ++e) {
    const ChannelId id = texelFormat.channels[e].id;
    if (id != Ids::None && sourceLevel.hasChannel(id)) {
      if (!copyChannel(sourceLevel, id, rect, buffer, pitch, bytes, texelFormat.offsets[e], isInk(id)))
        return;
    } else if (id == Ids::Alpha) {
      const uint8_t opaque = 255;
      fillPixelRectStrided(buffer + texelFormat.offsets[e], &opaque, 1, rect.width(), rect.height(), bytes, pitch);
    }
  }
}

const std::vector<cTextureGrid::sCacheEntry::ptr_t>& cTextureGrid::Registry()
{
  return registry();
}

bool cTextureGrid::SetSource(DataPyramid* source, ChannelSet requestedChannels, const ProfilePtr& displayProfile)
{
  if (!sourceDirty)
    return HasSource();
  sourceDirty = false;
  if (!source)
    return HasSource();
  const ChannelSet srcColour(source->levelCount() > 0
                                 ? source->level(0).channels().bits() & Sets::ColorChannels
                                 : 0u);
  const ChannelSet wanted = colourModel(srcColour) == colourModel(requestedChannels)
                                ? ChannelSet(requestedChannels.bits() & Sets::ColorChannels)
                                : srcColour;
  std::vector<sCacheEntry::ptr_t>& entries = registry();
  sCacheEntry* found = nullptr;
  for (const auto& e : entries) {
    if (e->source == source &&
        (e->channels == wanted || (channelCount(wanted) == 1 && channelCount(e->channels) == 1))) {
      found = e.get();
      break;
    }
  }
  if (!found) {
    ReleaseEntry();
    sCacheEntry::ptr_t created(new sCacheEntry(source));
    created->Setup(0, wanted, displayProfile);
    entry = created;
    entries.push_back(created);
    return HasSource();
  }
  if (found != entry.get()) {
    ReleaseEntry();
    entry = found;
  }
  if ((generation != 0 && generation != entry->generation) || entry->channels != wanted)
    entry->Setup(generation, wanted, displayProfile);
  return HasSource();
}

void cTextureGrid::ReleaseEntry()
{
  if (!entry)
    return;
  // Only the registry and this grid hold it: it leaves the registry.
  if (entry->refCount() <= 2) {
    std::vector<sCacheEntry::ptr_t>& entries = registry();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const sCacheEntry::ptr_t& e) { return e.get() == entry.get(); });
    if (it != entries.end())
      entries.erase(it);
  }
  entry.reset();
}

bool cTextureGrid::HasSource() const
{
  return entry && entry->IsUsable();
}

bool cTextureGrid::IsProfileIndependent() const
{
  return HasSource() && entry->sourceWord == 0 && entry->displayWord == 0;
}

OGL::TextureFormat cTextureGrid::Format() const
{
  return entry ? entry->format : OGL::NoTextureFormat;
}

} // namespace Orbel::GPU
