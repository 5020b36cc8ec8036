// The selector machine in this process, connected to the host simulator on a
// second thread: its states after each event, its terminations and the
// events it refuses.

#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueMachine.h"
#include "RPC/RpcSlaveBroker.h"
#include "host/HostSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

namespace file_GlueMachineTest {

using namespace HalvaneTest;
using namespace Orbel::Glue;
using Orbel::HostSim::HostSession;

namespace {

std::string exceptionText(const std::function<void()>& f)
{
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(none)";
}

class GlueMachineInProcess : public testing::Test
{
protected:
  void SetUp() override
  {
    Orbel::HostSim::SessionOptions options;
    options.directory = m_dir.path().toStdString();
    m_session = std::make_unique<HostSession>(options);
    ASSERT_TRUE(m_session->create());
    m_session->sendInit(0);
    HostSession& s = *m_session;
    m_master = std::thread([&s] { s.run(); });
    initMachine(s.sharedFilePath().c_str());
  }

  void TearDown() override
  {
    stopMachine();
    if (m_master.joinable())
      m_master.join();
  }

  // The simulator's thread ends with the slave's disconnect.
  int disconnects()
  {
    m_master.join();
    return m_session->disconnectPosts();
  }

  template <class State>
  static bool in()
  {
    return glueMachine() && glueMachine()->state_cast<const State*>() != nullptr;
  }

  ScratchDir m_dir;
  std::unique_ptr<HostSession> m_session;
  std::thread m_master;
};

} // namespace

TEST_F(GlueMachineInProcess, GoesBackToIdleAfterEachSelectorThatDoesNotEndIt)
{
  ASSERT_TRUE(in<State_Idle>());
  ASSERT_TRUE(in<State_Active>());
  auto round = [](auto event, auto check) {
    post_glue_event(event);
    EXPECT_TRUE(in<State_Entrypoint>());
    EXPECT_TRUE(check());
    EXPECT_FALSE(in<State_Idle>());
    post_glue_event(Ev_Return());
    EXPECT_TRUE(in<State_Idle>());
    EXPECT_FALSE(isMachineTerminated());
  };
  round(Ev_Parameters(), [] { return in<State_Parameters>(); });
  round(Ev_Prepare(), [] { return in<State_Prepare>(); });
  round(Ev_Start(), [] { return in<State_Start>(); });
  round(Ev_Continue(), [] { return in<State_Continue>(); });
  EXPECT_TRUE(pad()) << "the transport stays connected";

  // Finish ends the machine with its Return; the object stays.
  post_glue_event(Ev_Finish());
  EXPECT_TRUE(in<State_Finish>());
  post_glue_event(Ev_Return());
  EXPECT_TRUE(isMachineTerminated());
  EXPECT_NE(glueMachine(), nullptr);
  EXPECT_FALSE(pad()) << "the active state's exit released the transport";
  EXPECT_EQ(disconnects(), 1);
  stopMachine();
  EXPECT_EQ(glueMachine(), nullptr);
  EXPECT_TRUE(isMachineTerminated());
}

TEST_F(GlueMachineInProcess, AboutEndsItWithItsReturn)
{
  post_glue_event(Ev_About());
  EXPECT_TRUE(in<State_About>());
  post_glue_event(Ev_Return());
  EXPECT_TRUE(isMachineTerminated());
  EXPECT_EQ(disconnects(), 1);
}

TEST_F(GlueMachineInProcess, AlienCallEndsItWithItsReturn)
{
  post_glue_event(Ev_AlienCall());
  EXPECT_TRUE(in<State_AlienCall>());
  post_glue_event(Ev_Return());
  EXPECT_TRUE(isMachineTerminated());
  EXPECT_EQ(disconnects(), 1);
}

TEST_F(GlueMachineInProcess, EventsOutOfOrderAreUnconsumed)
{
  EXPECT_EQ(exceptionText([] { post_glue_event(Ev_Return()); }), "Unconsumed event");
  EXPECT_TRUE(in<State_Idle>()) << "a refused event changes nothing";
  post_glue_event(Ev_Parameters());
  EXPECT_EQ(exceptionText([] { post_glue_event(Ev_About()); }), "Unconsumed event");
  EXPECT_EQ(exceptionText([] { post_glue_event(Ev_Parameters()); }), "Unconsumed event");
  EXPECT_TRUE(in<State_Parameters>());
  post_glue_event(Ev_Return());
  EXPECT_TRUE(in<State_Idle>());
}

TEST_F(GlueMachineInProcess, StopLeavesEveryStateAndDisconnectsOnce)
{
  post_glue_event(Ev_Start());
  stopMachine();
  EXPECT_EQ(glueMachine(), nullptr);
  EXPECT_TRUE(isMachineTerminated());
  EXPECT_FALSE(pad());
  EXPECT_EQ(disconnects(), 1);
  stopMachine(); // nothing left to stop
}

TEST(GlueMachine, AFailingStartLeavesAMachineWithoutStates)
{
  EXPECT_EQ(exceptionText([] { initMachine("/nonexistent/halvane-pad"); }), "slave open failed");
  EXPECT_NE(glueMachine(), nullptr);
  EXPECT_TRUE(isMachineTerminated());
  EXPECT_EQ(exceptionText([] { post_glue_event(Ev_About()); }), "Unconsumed event");
  stopMachine();
  EXPECT_EQ(glueMachine(), nullptr);
  EXPECT_EQ(exceptionText([] { post_glue_event(Ev_About()); }), "Unconsumed event") << "no machine at all";
}

}  // namespace file_GlueMachineTest
