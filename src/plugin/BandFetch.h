#pragma once
// The host's bands are read on a thread of their own while the main thread
// builds the window and probes the view's card, so that neither waits for
// the other. The main thread makes no host call before it has taken the
// result (take), so the host still sees one request at a time, in the same
// order, and the plane holds the same samples.

#include "datastorage/PixelPlane.h"

#include <exception>
#include <functional>
#include <thread>

namespace Orbel::Plugin {

class BandFetch
{
public:
  using Read = std::function<bool(DataStorage::PixelPlane&)>;

  // Starts read on a fresh plane; where no thread can be had, take() reads
  // on the calling thread instead.
  explicit BandFetch(Read read);
  // Waits for the reading when take() did not (a window whose construction
  // failed before it took the bands).
  ~BandFetch();
  BandFetch(const BandFetch&) = delete;
  BandFetch& operator=(const BandFetch&) = delete;

  // Waits for the reading and hands its plane over; read's answer. An
  // exception read threw is thrown here, on the taking thread. Once only.
  bool take(DataStorage::PixelPlane& plane);

private:
  void run();

  Read m_read;
  DataStorage::PixelPlane m_plane;
  bool m_ok = false;
  std::exception_ptr m_error;
  std::thread m_thread;
};

} // namespace Orbel::Plugin
