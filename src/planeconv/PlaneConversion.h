#pragma once
// Moving pixels between tiled planes and colour processors: choosing the
// processor for two planes, converting a rectangle tile by tile, reading and
// writing interleaved buffers through a processor, and gathering one row of
// several channel tiles into interleaved pixels and back. The processor's
// two format words give the interleaved layouts; the planes must hold every
// channel of the side they stand on. Everything runs on the calling thread;
// the scratch rows are per thread.

#include "cmm/cProcessing.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"

#include <cstddef>
#include <cstdint>

namespace Orbel {
namespace DataStorage {

using ProcessingPtr = CMM::cProcessing::ptr_t;

// The processor from the source's colour channels and profile to the
// destination's, or null when none is needed or none can be made. A plane
// without a profile stands for its model's default; neither plane changes.
ProcessingPtr makePlaneProcessing(const PixelPlane& source, const PixelPlane& destination);
// The same with a level's colour channels and its pyramid's profile.
ProcessingPtr makeLevelProcessing(DataPyramid::Level& source, const PixelPlane& destination);

// Converts the processor's channels of the source rectangle to the point of
// the destination (clipped to both planes). Uniform source tiles are
// converted once and spread by fills.
void convertPlaneRect(PixelPlane& destination, const PixelPlane& source, const CMM::cProcessing& processor,
                      const Detail::RectT<int>& rect, const Detail::PointT<int>& to);
void convertLevelRect(PixelPlane& destination, DataPyramid::Level& source, const CMM::cProcessing& processor,
                      const Detail::RectT<int>& rect, const Detail::PointT<int>& to);

// Reads the processor's input channels of the rectangle and writes the
// processed pixels (its output layout) into the buffer, addressed from the
// rectangle as passed; only pixels inside the plane are written. A stride
// of 0 is the rectangle's width times the output pixel size.
void getConvertedData(const PixelPlane& plane, const Detail::RectT<int>& rect, void* buffer, std::uint32_t stride,
                      const CMM::cProcessing& processor);
// Reads pixels of the processor's input layout from the buffer and writes
// the processed result into the plane's channels of its output layout.
void setConvertedData(PixelPlane& plane, const Detail::RectT<int>& rect, const void* buffer, std::uint32_t stride,
                      const CMM::cProcessing& processor);

// Bytes of one pixel of a CMM format word: bytes per element (0 is a
// float's 4) times the colour and extra channels.
int colorFormatPixelSize(std::uint32_t word);

// One write cursor per non-padding entry of the format, in entry order, on
// the tile of the plane's channel (made writable first); the cursor that
// was in the place before is closed.
void openChannelWriters(DataChannel::TileReadWrite* cursors, PixelPlane& plane, const PixelFormat& format,
                        int tileNumber, int mode);
// Gathers count pixels from the cursors' tiles, starting at the element
// offset, into the buffer in the format's layout (cursor k serves the k-th
// non-padding entry). The format's common element type must be 8-bit,
// 16-bit or float; otherwise nothing happens.
void interleaveRow(void* buffer, const DataChannel::TileReadOnly* cursors, const PixelFormat& format, int offset,
                   int count);
// Scatters the other way.
void deinterleaveRow(DataChannel::TileReadWrite* cursors, const void* buffer, const PixelFormat& format, int offset,
                     int count);

// The calling thread's scratch rows: 65,536 bytes each at first; a longer
// request replaces the buffer by one of exactly that length (the content is
// not kept). With zero, the requested length is cleared. They live as long
// as the thread.
void* scratchRowIn(std::size_t length, bool zero = false);
void* scratchRowOut(std::size_t length, bool zero = false);
// Their current lengths on the calling thread (0 before the first request).
std::size_t scratchRowInCapacity();
std::size_t scratchRowOutCapacity();

} // namespace DataStorage
} // namespace Orbel
