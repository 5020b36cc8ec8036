#pragma once
// Reading and writing a rectangle of a plane as interleaved pixels in any
// PixelFormat, converting element types on the way. The work is split by
// rows of tiles and run on the jobs pool; the calls return when it is done.
//
// The buffer is addressed from the rectangle as passed: plane pixel (x, y)
// is at (y - rect.top) * stride + (x - rect.left) * pixelSize, also where the
// rectangle is clipped to the plane. A stride of 0 is the rectangle's width
// (before clipping) times the pixel size.

#include "datastorage/PixelFormat.h"
#include "worker/RectT.h"

#include <cstdint>

namespace Orbel {
namespace DataStorage {

class PixelPlane;

// Writes the plane's pixels into the buffer. A format entry whose channel
// the plane lacks is left as it was, except Alpha, which reads as opaque.
template<class Plane>
void tGetData(const Plane& plane, const Detail::RectT<int>& rect, void* buffer, std::uint32_t stride,
              const PixelFormat& format);

// Writes the buffer's pixels into the plane's channels that the format
// names (copy on write); other channels are untouched, format entries the
// plane lacks are skipped.
template<class Plane>
void tSetData(Plane& plane, const Detail::RectT<int>& rect, const void* buffer, std::uint32_t stride,
              const PixelFormat& format);

template<>
void tGetData<PixelPlane>(const PixelPlane& plane, const Detail::RectT<int>& rect, void* buffer,
                          std::uint32_t stride, const PixelFormat& format);
template<>
void tSetData<PixelPlane>(PixelPlane& plane, const Detail::RectT<int>& rect, const void* buffer,
                          std::uint32_t stride, const PixelFormat& format);

// Non-template entries; a null plane does nothing.
void getPixelData(const PixelPlane* plane, const Detail::RectT<int>& rect, void* buffer, std::uint32_t stride,
                  const PixelFormat& format);
void setPixelData(PixelPlane* plane, const Detail::RectT<int>& rect, const void* buffer, std::uint32_t stride,
                  const PixelFormat& format);

} // namespace DataStorage
} // namespace Orbel
