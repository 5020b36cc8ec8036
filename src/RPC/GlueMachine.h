#pragma once
// The selector state machine. Its outermost state owns the connection to the
// master: entering it maps the shared file and performs the handshake,
// leaving it disconnects and releases the transport. The Return of About,
// Finish and an alien call terminates the machine, and with it the worker.

#include <boost/mpl/list.hpp>
#include <boost/statechart/event.hpp>
#include <boost/statechart/null_exception_translator.hpp>
#include <boost/statechart/simple_state.hpp>
#include <boost/statechart/state_machine.hpp>
#include <boost/statechart/termination.hpp>
#include <boost/statechart/transition.hpp>

namespace Orbel::Glue {

namespace sc = boost::statechart;

struct Ev_About : sc::event<Ev_About> { static constexpr const char* name = "Ev_About"; };
struct Ev_Parameters : sc::event<Ev_Parameters> { static constexpr const char* name = "Ev_Parameters"; };
struct Ev_Prepare : sc::event<Ev_Prepare> { static constexpr const char* name = "Ev_Prepare"; };
struct Ev_Start : sc::event<Ev_Start> { static constexpr const char* name = "Ev_Start"; };
struct Ev_Continue : sc::event<Ev_Continue> { static constexpr const char* name = "Ev_Continue"; };
struct Ev_Finish : sc::event<Ev_Finish> { static constexpr const char* name = "Ev_Finish"; };
struct Ev_AlienCall : sc::event<Ev_AlienCall> { static constexpr const char* name = "Ev_AlienCall"; };
struct Ev_Return : sc::event<Ev_Return> { static constexpr const char* name = "Ev_Return"; };

struct State_Active;
struct State_Idle;
struct State_Entrypoint;
struct State_About;
struct State_Parameters;
struct State_Prepare;
struct State_Start;
struct State_Continue;
struct State_Finish;
struct State_AlienCall;

// Exceptions are not translated: whatever a state or a reaction throws goes
// on to the worker loop.
class GlueMachine : public sc::state_machine<GlueMachine, State_Active, std::allocator<sc::none>,
                                             sc::null_exception_translator>
{
public:
  // An event out of order is a protocol error.
  void unconsumed_event(const sc::event_base&);
};

struct State_Active : sc::simple_state<State_Active, GlueMachine, State_Idle>
{
  State_Active();
  void exit();
};

struct State_Idle : sc::simple_state<State_Idle, State_Active>
{
  using reactions = boost::mpl::list<
      sc::transition<Ev_About, State_About>, sc::transition<Ev_Parameters, State_Parameters>,
      sc::transition<Ev_Prepare, State_Prepare>, sc::transition<Ev_Start, State_Start>,
      sc::transition<Ev_Continue, State_Continue>, sc::transition<Ev_Finish, State_Finish>,
      sc::transition<Ev_AlienCall, State_AlienCall>>;
};

// A command is being performed. The framework wants an initial inner state
// even though every transition names its own target.
struct State_Entrypoint : sc::simple_state<State_Entrypoint, State_Active, State_Start>
{
};

// Commands after which the worker goes on.
struct State_Parameters : sc::simple_state<State_Parameters, State_Entrypoint>
{
  using reactions = sc::transition<Ev_Return, State_Idle>;
};
struct State_Prepare : sc::simple_state<State_Prepare, State_Entrypoint>
{
  using reactions = sc::transition<Ev_Return, State_Idle>;
};
struct State_Start : sc::simple_state<State_Start, State_Entrypoint>
{
  using reactions = sc::transition<Ev_Return, State_Idle>;
};
struct State_Continue : sc::simple_state<State_Continue, State_Entrypoint>
{
  using reactions = sc::transition<Ev_Return, State_Idle>;
};

// Commands after which the worker ends.
struct State_About : sc::simple_state<State_About, State_Entrypoint>
{
  using reactions = sc::termination<Ev_Return>;
};
struct State_Finish : sc::simple_state<State_Finish, State_Entrypoint>
{
  using reactions = sc::termination<Ev_Return>;
};
struct State_AlienCall : sc::simple_state<State_AlienCall, State_Entrypoint>
{
  using reactions = sc::termination<Ev_Return>;
};

// The process's machine, or null (before initMachine, after stopMachine).
GlueMachine* glueMachine();

void logGlueEvent(const char* name);
void processGlueEvent(const sc::event_base& event);

// Logs the event and processes it at once; its reactions have run when this
// returns.
template <class Event>
void post_glue_event(const Event& event)
{
  logGlueEvent(Event::name);
  processGlueEvent(event);
}

} // namespace Orbel::Glue
