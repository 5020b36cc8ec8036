#pragma once
// The bridge between the host's image planes and our pixel storage: the
// table of host image modes, the row conversions between the host's sample
// encodings and our element types, the inversion of the process-colour
// planes and the host plane numbers of our channel ids. Everything here is
// a pure function, so it is tested in process; the tile loops that move a
// whole channel through the filter record build on it.

#include "RPC/FilterRecord.h"
#include "cmm/cProfile.h"
#include "datastorage/PixelFormat.h"
#include "worker/RectT.h"

#include <QString>

#include <cstdint>
#include <mutex>

namespace Orbel {
namespace DataStorage {
class DataChannel;
}
namespace Glue {

// Colour model of a host image mode.
enum class HostColorModel { None, Gray, RGB, CMYK, Lab };

struct HostModeInfo
{
  std::uint32_t channels = 0; // channel-set mask of the colour planes
  int elementType = 0;        // -1 8-bit, -2 16-bit, -3 float; 0 unsupported
  int bitDepth = -1;          // -1 for an unsupported mode
  int colorPlanes = 0;
  HostColorModel model = HostColorModel::None;
};

// The host mode numbers this filter handles, as bits of mode - 1.
constexpr std::uint32_t kSupportedHostModes = 0x19F0D;

// The row of the mode table; an empty row (element type 0, bit depth -1)
// for an unsupported mode or a number outside 1..17.
HostModeInfo hostModeInfo(int imageMode);
bool isSupportedHostMode(int imageMode);

// Full scale of a host 16-bit sample; stored values above it read as it.
constexpr std::uint32_t kHost16Full = 32768;

// Host 16-bit (0..32768) <-> our 16-bit (0..65535), rounded to nearest both
// ways so that an untouched sample comes back from the host unchanged.
constexpr std::uint16_t host16ToU16(std::uint32_t h)
{
  if (h > kHost16Full)
    h = kHost16Full;
  return std::uint16_t((h * 65535u + 16384u) >> 15);
}
constexpr std::uint16_t u16ToHost16(std::uint16_t v) { return std::uint16_t((v * 32768u + 32767u) / 65535u); }
// Host 16-bit <-> 8-bit, rounded to nearest as well.
constexpr std::uint8_t host16ToU8(std::uint32_t h)
{
  if (h > kHost16Full)
    h = kHost16Full;
  return std::uint8_t((h * 255u + 16384u) >> 15);
}
constexpr std::uint16_t u8ToHost16(std::uint8_t v) { return std::uint16_t((v * 32768u + 127u) / 255u); }

// One row of count samples from the host's type into the destination type
// and back (types -1, -2, -3). False with a critical message, the row as it
// was, for a type code they do not handle.
bool convertRowFromHost(void* dst, const void* hostRow, int dstType, int hostType, int count);
bool convertRowToHost(void* hostRow, const void* src, int hostType, int srcType, int count);

// The host stores Cyan, Magenta, Yellow and Black inverted: after loading
// (in our element type: 255 - v, 65535 - v, 1 - v) and before writing (in
// the host's type: 255 - v, 32768 - v, 1 - v).
bool invertHostRow(void* row, int elementType, int count);
bool invertRowForHost(void* hostRow, int hostElementType, int count);

// The host plane of a channel id, given the mode's colour planes and
// whether that side (input or output) has a transparency plane. An id
// without a host plane is a programming error and stops the process.
std::int16_t hostPlaneIndex(int channelId, int colorPlanes, bool sideHasTransparency);

// Channel ids 5 to 8, the planes the host keeps inverted.
constexpr bool isProcessColorChannel(int channelId) { return channelId >= 5 && channelId <= 8; }

namespace HostCalls {
// Every call into the host record's callbacks is made under this one
// process-wide mutex; it is never taken recursively.
std::mutex& mutex();
} // namespace HostCalls

// --- the running selector's host image (the record must exist) ---

// The host's whole image, {0, 0, width, height}; from the 32-bit fields in
// a big document.
Detail::RectT<int> hostImageRect();
bool hostHasTransparency();
bool hostOutputWithoutTransparency();

// Replaces the channel by the host's samples of the channel id inside the
// rectangle (clipped to the image), in the channel's element type, tile by
// tile through advanceState. False (channel untouched) for an unsupported
// mode, a channel that is not 8-bit, 16-bit or float, an empty or outside
// rectangle, or a failed host call.
bool loadPlane(DataStorage::DataChannel& channel, int channelId, const Detail::RectT<int>& rect);
// Writes the channel (its origin at the rectangle's corner) into the host's
// output plane of the channel id. True without a host call for a plane the
// host does not take; false for the refusals of loadPlane.
bool putChannel(const DataStorage::DataChannel& channel, int channelId, const Detail::RectT<int>& rect);

namespace HostCalls {
// The record's advanceState under the mutex; paramErr without a record.
std::int16_t advanceState();
} // namespace HostCalls

// The pixel format of the host's mode, with Alpha when asked for or when the
// host has transparency; the empty format for an unsupported mode.
DataStorage::PixelFormat hostPixelFormat(bool withAlpha);

// The host document's title, empty when the host gives none.
QString hostDocumentTitle();

namespace HostCalls {
// The record's handle suite, each call under the mutex.
void disposeHandle(PIHandle handle);
std::int32_t getHandleSize(PIHandle handle);
char* lockHandle(PIHandle handle, bool moveHigh);
void unlockHandle(PIHandle handle);
} // namespace HostCalls

// The host image's colour profile: the host's embedded profile when it fits
// the image mode's colour model, else the built-in profile of that model;
// null for an RGB image without a usable embedded profile and for float
// images without one. Decided on the first call that finds a profile and
// kept for the rest of the process.
CMM::cProfile::ptr_t hostColorProfile();

// What hostColorProfile keeps: the profile, once there is one, and the lock
// that guards it.
struct HostProfileCache
{
  std::mutex mutex;
  CMM::cProfile::ptr_t profile;
};
// hostColorProfile's steps on a cache of the caller's own; hostColorProfile
// is this with the process-wide one.
CMM::cProfile::ptr_t hostColorProfile(HostProfileCache& cache);

} // namespace Glue
} // namespace Orbel
