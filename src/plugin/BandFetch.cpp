#include "plugin/BandFetch.h"

#include "platform/CocoaGlue.h"

#include <pthread.h>

#include <system_error>
#include <utility>

namespace Orbel::Plugin {

BandFetch::BandFetch(Read read) : m_read(std::move(read))
{
  try {
    m_thread = std::thread([this] {
      pthread_setname_np(pthread_self(), "HostBands");
      run();
    });
  } catch (const std::system_error&) {
    // No thread: take() reads on its own.
  }
}

BandFetch::~BandFetch()
{
  if (m_thread.joinable()) {
    m_thread.join();
    showQueuedAlerts();
  }
}

void BandFetch::run()
{
  try {
    m_ok = m_read(m_plane);
  } catch (...) {
    m_ok = false;
    m_error = std::current_exception();
  }
  m_read = nullptr;
}

bool BandFetch::take(DataStorage::PixelPlane& plane)
{
  if (m_thread.joinable()) {
    m_thread.join();
    // What the reading told the user, before anything else happens here.
    showQueuedAlerts();
  } else if (m_read) {
    run();
  }
  if (m_error)
    std::rethrow_exception(std::exchange(m_error, nullptr));
  plane.swap(m_plane);
  return std::exchange(m_ok, false);
}

} // namespace Orbel::Plugin
