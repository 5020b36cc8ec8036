#pragma once
// The window's exchange of whole images with the host: the copy it edits is
// read channel by channel when the window is built, and Apply writes the
// composited result back in the host's own mode, depth and profile. The
// per-tile traffic is the glue's (loadPlane, putChannel); these functions
// decide the plane's format and which channels travel.

#include "datastorage/PixelPlane.h"
#include "worker/RectT.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace Orbel {
namespace DataStorage {
class DataPyramid;
}
namespace Plugin {

// What editing the host's image takes, in bytes: its planes as read and as
// written back (the host's depth, with transparency) and the filter's
// working planes (four float channels per pixel). Computed in 64 bits from
// the record's whole size; 0 for an empty image or a mode the window cannot
// read (loading reports that itself).
std::uint64_t hostImageBytesNeeded();

// Empty when the host's image fits in `available` bytes; otherwise the
// message for the user, naming the image's size and the memory it needs.
QString hostImageTooLarge(std::uint64_t available);

// A critical box where a user can see and close it; standard error
// otherwise, so a run without a display never blocks.
void showHostError(QWidget* parent, const QString& text);

// Replaces the plane by the host's image inside the rectangle (clipped to
// the host image; an empty rectangle stands for the whole image): the
// host's mode and depth, Alpha when asked for or when the host sends
// transparency, the host's colour profile. False for an unsupported mode or
// when the host refuses a tile; the plane then holds what was read so far.
bool getFromHost(DataStorage::PixelPlane& plane, const Detail::RectT<int>& rect, bool withTransparency);

// Writes every channel of the plane (ids 1 to 30) to the host, the plane's
// origin at the rectangle's corner; Alpha only when the host takes
// transparency back. True for a plane without such channels; false on the
// first channel the host refuses.
bool putImageToHost(const DataStorage::PixelPlane& plane, const Detail::RectT<int>& rect);

// What Apply hands back to the host exactly as it came: the host's image
// as it was read (the host's format, size and profile) and the pixels the
// effect and the strokes left alone (an 8-bit channel of that size, non-zero
// there).
struct UntouchedPixels
{
  const DataStorage::PixelPlane* hostImage = nullptr;
  const DataStorage::DataChannel* untouched = nullptr;
};

// Where `untouched` is not 0, `converted` takes the samples of `original`
// (the same channels, types and size), so no round trip through the working
// colour space rewrites them. Nothing when the sizes or formats differ.
void keepUntouchedSamples(DataStorage::PixelPlane& converted, const DataStorage::PixelPlane& original,
                          const DataStorage::DataChannel& untouched);

// Apply's write-back: the pyramid's full-resolution level converted into a
// plane of the host's format (without a transparency request), size and
// profile, the untouched pixels given the host's own samples back, then
// written over the whole host image. False, with nothing written, for a
// pyramid without levels or of another size than the host's.
bool writeResultToHost(DataStorage::DataPyramid& result, const UntouchedPixels& untouched = {});

// A host that is slow to answer: the wait cursor over the windows while an
// exchange has waited past the broker's threshold (true), gone when it ends
// (false). Heard on the GUI thread only; the bands read on a thread of their
// own come before any window is shown.
void showHostWait(bool waiting);

} // namespace Plugin
} // namespace Orbel
