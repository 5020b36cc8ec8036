#pragma once
// A view context's first drawing, done ahead on a thread of its own. A GL
// driver that compiles its programs for each drawing state, per context, at
// the first draw in that state (Mesa's software rasteriser does) spends
// hundreds of milliseconds of the GUI thread in a view's first frames.
// Drawn here while the window is still being built, the host's image read
// and the first renders computed, those states find their programs made.
//
// The warm-up draws one state a step, through the view's own drawing
// routines and texture formats, into the context's offscreen surface, with
// the GL state saved around each step. It has the context only while the
// GUI thread does not: Take (from BeginGPU) waits for the step under way at
// most and keeps the context; Give (when the GUI thread is done with it)
// lets the warm-up go on. Its textures are gone at its end, so nothing of
// it reaches the window.

#include <condition_variable>
#include <mutex>
#include <thread>

class QThread;

namespace Orbel::GPU {
class GPUCaps;
}

namespace OGL {

class Context;
struct DrawTarget;

// Which frames a view draws first: full frames without the partial-repaint
// mask (the image view), or frames through the mask (the navigator, which
// clears its background in every frame). The warm-up draws their states
// first.
enum class WarmUpOrder { FullFramesFirst, MaskedFramesFirst };

class ContextWarmUp
{
public:
  // Starts drawing with the context (made, current nowhere) and the
  // capability record of its screen; from the GUI thread, which then does
  // not have the context until Take. Where no thread can be started it
  // draws nothing.
  ContextWarmUp(Context& context, Orbel::GPU::GPUCaps* caps, WarmUpOrder order);
  // Takes the context back, lets the warm-up delete its textures and ends
  // its thread.
  ~ContextWarmUp();
  ContextWarmUp(const ContextWarmUp&) = delete;
  ContextWarmUp& operator=(const ContextWarmUp&) = delete;

  // The GUI thread has the context when this returns (waiting for the
  // warm-up's step under way).
  void Take();
  // Lets the warm-up draw its next steps; nothing when it has drawn them
  // all or the GUI thread has it already given.
  void Give();
  // Every step is drawn and the textures are gone.
  bool Done() const;

private:
  void Run();
  void Give(std::unique_lock<std::mutex>& hold);

  Context& m_context;
  Orbel::GPU::GPUCaps* m_caps;
  WarmUpOrder m_order;
  QThread* m_home;
  std::thread m_thread;
  mutable std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_given = false;  // the warm-up may have the context
  bool m_held = false;   // the warm-up has it
  bool m_wanted = false; // the GUI thread waits for it
  bool m_ending = false; // only the clean-up is left to do
  bool m_done = false;
};

// The states the warm-up draws, one a step, on the calling thread's current
// context; each step saves and restores the GL state around itself. Its
// textures are made at the first step and deleted by Release (with the
// context current). For the warm-up and its tests.
class WarmUpScene
{
public:
  explicit WarmUpScene(WarmUpOrder order);
  ~WarmUpScene();
  WarmUpScene(const WarmUpScene&) = delete;
  WarmUpScene& operator=(const WarmUpScene&) = delete;

  static int StepCount();
  void Draw(DrawTarget* target, int step);
  void Release();

private:
  struct Textures;
  WarmUpOrder m_order;
  Textures* m_textures = nullptr;
};

} // namespace OGL
