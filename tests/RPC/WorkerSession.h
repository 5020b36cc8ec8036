#pragma once
// Runs a slave process (the worker, or the stream probe) against the host
// simulator in a scratch folder, with the RPC debug log on and its standard
// error caught in a file.

#include "host/HostSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <string>

namespace HalvaneTest {

class WorkerSession
{
public:
  explicit WorkerSession(const QString& program = workerPath())
  {
    options.workerPath = program.toStdString();
    options.directory = dir.path().toStdString();
    options.rpcLogPath = dir.file("rpc.log").toStdString();
    options.appLogPath = dir.file("app.log").toStdString();
    options.stderrPath = dir.file("stderr.txt").toStdString();
    // The shortened limits reach a worker only where a test asks for them.
    options.environment = {"ORBEL_RPC_LOG=1", "-HALVANE_TEST_HANDSHAKE_MS", "-HALVANE_TEST_REPLY_LIMIT_MS"};
    options.waitLimitMs = 60000;
  }

  Orbel::HostSim::HostSession& start()
  {
    session = std::make_unique<Orbel::HostSim::HostSession>(options);
    if (!session->spawnWorker())
      ADD_FAILURE() << (session->errors().empty() ? std::string("spawn failed") : session->errors().front());
    return *session;
  }

  // Handshake with Init(entryPoint), then serve until the worker is gone.
  bool runAfterInit(std::int32_t entryPoint = 0)
  {
    Orbel::HostSim::HostSession& s = start();
    s.sendInit(entryPoint);
    return s.run();
  }

  int exitStatus() const
  {
    const Orbel::HostSim::WorkerExit& e = session->workerExit();
    return e.reaped && e.exited && !e.killed ? e.status : -1000;
  }

  QByteArray rpcLog() const { return readFile(dir.file("rpc.log")); }
  QByteArray standardError() const { return readFile(dir.file("stderr.txt")); }

  ScratchDir dir;
  Orbel::HostSim::SessionOptions options;
  std::unique_ptr<Orbel::HostSim::HostSession> session;
};

inline int countOf(const QByteArray& haystack, const QByteArray& needle)
{
  return haystack.count(needle);
}

} // namespace HalvaneTest
