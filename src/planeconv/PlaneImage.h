#pragma once
// The bridge between planes and Qt's images: planes to ARGB32/RGB32 images
// and back, thumbnails whose longer side has a given size, a 2 x 2
// averaging scaler on whole 32-bit pixels, and cursors from the compiled-in
// images. Nothing keeps state: any thread may call them, except LoadCursor,
// which needs the GUI thread.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <QColor>
#include <QCursor>
#include <QImage>

namespace Orbel {
namespace DataStorage {

// Replaces the plane by the image's content: ARGB32 and RGB32 as 8-bit
// Blue, Green, Red, Alpha; a grayscale Indexed8 image as one 8-bit Gray
// channel of its displayed levels with Alpha 255; any other format through
// ARGB32 (with alpha) or RGB32. No profile. Always true.
bool PlaneFromQImage(PixelPlane& target, const QImage& image);
// ARGB32 when the plane has Alpha, else RGB32; colours converted into the
// default profile of the image's model when the plane's model or profile
// differs. A plane below 1 x 1 gives a null image. Always true.
bool PlaneToQImage(const PixelPlane& plane, QImage& image);
// The thumbnail whose longer side is size: a one-channel plane drawn black
// to white; large planes are sampled down to twice the size before any
// pixel is converted, then averaged. Always true.
bool MakeThumbnail(const PixelPlane& plane, int size, QImage& image);
// The channel drawn through the ramp from black to the colour, scaled the
// same way. Always true.
bool MakeThumbnailFilled(const DataChannel& channel, const QColor& color, int size, QImage& image);
// An RGB32 image of the channel through the ramp from a to b: each
// element's 8-bit level picks a ramp entry (16-bit: divided by 257; float:
// times 255, rounded, limited to 0..255, NaN as 0). A channel below 1 x 1
// or of another element type leaves the image alone.
void ChannelToQImage(const DataChannel& channel, const QColor& a, const QColor& b, QImage& image);
// The image scaled so that its longer side is size (a copy when it is).
QImage ScaleImageToSide(const QImage& image, int size);
// The image resampled to width x height (each at least 1) by averaging two
// pixels of two rows, byte by byte rounding down, in ARGB32 or RGB32.
QImage ScaleImageAveraged(const QImage& image, int width, int height);
// The cursor of the compiled-in image ":/cursors/<name>" (or
// ":/cursors/Resources/<name>") with the hot spot (-1, -1: the centre); the
// arrow cursor, with a critical message, when neither exists.
QCursor LoadCursor(const char* name, int hotX = -1, int hotY = -1);

// 256 opaque colours from a (entry 0) to b (entry 255).
void colorRamp(const QColor& a, const QColor& b, QRgb* ramp);
// (width, height) of a thumbnail of the size for a source of w x h.
QSize thumbnailSize(int w, int h, int size);

} // namespace DataStorage
} // namespace Orbel
