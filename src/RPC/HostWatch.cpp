#include "RPC/HostWatch.h"

#include "RPC/GlueMain.h"
#include "RPC/RpcLog.h"

#include <QCoreApplication>

#include <cstdlib>

namespace Orbel::Glue {

HostWatch::HostWatch()
{
  m_timer.setInterval(kIntervalMs);
  connect(&m_timer, &QTimer::timeout, this, &HostWatch::check);
}

void HostWatch::start()
{
  // No host is known before the handshake: the entry point called in the
  // caller's own process has nothing to watch.
  if (host_id != 0)
    m_timer.start();
}

void HostWatch::check()
{
  if (is_host_running())
    return;
  m_timer.stop();
  m_lost = true;
  // The lines go to the log once, at the end (endForLostHost).
  QCoreApplication::exit(ExitHostGone);
}

void HostWatch::endForLostHost()
{
  rpc_log("### Slave: host is not running anymore\n");
  rpc_error_unshown("Slave: host is not running anymore");
  std::exit(ExitHostGone);
}

} // namespace Orbel::Glue
