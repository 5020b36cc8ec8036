#pragma once
// The worker's side of an exchange called directly from the test, with the
// host simulator answering from a second thread of this process. Read the
// simulator's state only after finish(): the two mappings of the pad lie at
// different addresses, so a race detector sees no order between them.

#include "RPC/GlueMain.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "host/HostSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace HalvaneTest {

class InProcessMaster
{
public:
  InProcessMaster()
  {
    options.directory = dir.path().toStdString();
    options.rpcLogPath = dir.file("rpc.log").toStdString();
    options.waitLimitMs = 20000;
    rpcLogPaths(options.rpcLogPath.c_str(), dir.file("app.log").toUtf8().constData());
  }

  ~InProcessMaster()
  {
    if (m_thread.joinable())
      finish();
    doneBroker();
  }

  Orbel::HostSim::HostSession& session()
  {
    if (!m_session) {
      m_session = std::make_unique<Orbel::HostSim::HostSession>(options);
      EXPECT_TRUE(m_session->create());
    }
    return *m_session;
  }

  // Handshake with the simulator serving from its own thread; the answer to
  // S2M_Inited lets the worker go on.
  void connect()
  {
    Orbel::HostSim::HostSession& s = session();
    s.queueCommand(M2S_Void);
    s.sendInit(0);
    m_thread = std::thread([this, &s] { m_ok = s.run(); });
    ASSERT_TRUE(initBroker(s.sharedFilePath().c_str()));
    ASSERT_TRUE(connectToMaster());
  }

  // Ends the conversation and waits for the simulator's thread; true when
  // the simulator found nothing wrong.
  bool finish()
  {
    disconnectFromMaster();
    m_thread.join();
    return m_ok;
  }

  std::string errors() const
  {
    std::string all;
    for (const std::string& e : m_session->errors())
      all += e + "\n";
    return all;
  }

  // The requests of the worker after the handshake, in order.
  std::vector<Orbel::HostSim::Message> requests() const
  {
    std::vector<Orbel::HostSim::Message> v;
    for (const Orbel::HostSim::Message& m : m_session->transcript())
      if (m.fromWorker && m.code != S2M_Inited)
        v.push_back(m);
    return v;
  }

  int count(std::int32_t code) const
  {
    int n = 0;
    for (const Orbel::HostSim::Message& m : m_session->transcript())
      n += m.code == code;
    return n;
  }

  QByteArray rpcLog() const { return readFile(dir.file("rpc.log")); }

  ScratchDir dir;
  Orbel::HostSim::SessionOptions options;

private:
  std::unique_ptr<Orbel::HostSim::HostSession> m_session;
  std::thread m_thread;
  bool m_ok = false;
};

} // namespace HalvaneTest
