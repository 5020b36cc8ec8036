// A view context made before its first show and warmed up off the GUI
// thread: its frames are the frames of a context made at the show, the
// warm-up never draws into the window, and a card or context that fails
// leaves the widget as it was.

#include "GLTestSupport.h"

#include "gpu/ContextWarmUp.h"
#include "gpu/GLContext.h"
#include "gpu/GLPrimitives.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "gpu/Texture.h"
#include "platform/GLBinding.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QTest>
#include <QWindow>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace file_ContextWarmUpTest {

using Orbel::GPU::GPUWidget;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// The GL state a frame begins with, in numbers: what the drawing routines
// rely on or leave behind. The viewport and scissor box are left out:
// every frame sets both before it draws.
std::vector<double> stateNumbers()
{
  std::vector<double> out;
  const auto flag = [&](GLenum cap) { out.push_back(glIsEnabled(cap) ? 1 : 0); };
  const auto integers = [&](GLenum name, int count) {
    GLint v[16] = {};
    glGetIntegerv(name, v);
    out.insert(out.end(), v, v + count);
  };
  const auto floats = [&](GLenum name, int count) {
    GLfloat v[16] = {};
    glGetFloatv(name, v);
    out.insert(out.end(), v, v + count);
  };
  for (GLenum cap : {GL_BLEND, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_LINE_STIPPLE,
                     GL_CULL_FACE, GL_LIGHTING, GL_COLOR_MATERIAL})
    flag(cap);
  for (GLenum name : {GL_BLEND_SRC, GL_BLEND_DST, GL_ALPHA_TEST_FUNC, GL_DEPTH_FUNC, GL_SHADE_MODEL,
                      GL_PACK_ALIGNMENT, GL_UNPACK_ALIGNMENT, GL_ACTIVE_TEXTURE, GL_MATRIX_MODE,
                      GL_ATTRIB_STACK_DEPTH, GL_CLIENT_ATTRIB_STACK_DEPTH, GL_MODELVIEW_STACK_DEPTH,
                      GL_PROJECTION_STACK_DEPTH, GL_DEPTH_WRITEMASK})
    integers(name, 1);
  integers(GL_COLOR_WRITEMASK, 4);
  for (GLenum name : {GL_ALPHA_TEST_REF, GL_DEPTH_CLEAR_VALUE, GL_LINE_WIDTH})
    floats(name, 1);
  floats(GL_COLOR_CLEAR_VALUE, 4);
  floats(GL_CURRENT_COLOR, 4);
  floats(GL_MODELVIEW_MATRIX, 16);
  floats(GL_PROJECTION_MATRIX, 16);
  GLint active = GL_TEXTURE0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  for (unsigned unit : {0u, 1u}) {
    OGL::glActiveTextureARB(GL_TEXTURE0 + unit);
    flag(GL_TEXTURE_2D);
    integers(GL_TEXTURE_BINDING_2D, 1);
    integers(GL_TEXTURE_STACK_DEPTH, 1);
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    out.push_back(mode);
    GLfloat colour[4] = {};
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
    out.insert(out.end(), colour, colour + 4);
    floats(GL_TEXTURE_MATRIX, 16);
  }
  OGL::glActiveTextureARB(GLenum(active));
  return out;
}

OGL::PointF at(float x, float y)
{
  return OGL::PointF{x, y};
}

void fillTexture(OGL::Texture& texture, OGL::TextureFormat format)
{
  texture.Create(128, 128, format, 1, false, 0, 0);
  OGL::Texture::LockedRect lock;
  ASSERT_TRUE(texture.LockWhole(lock, 0));
  for (int y = 0; y < lock.rows; ++y)
    for (int x = 0; x < lock.pitch; ++x)
      lock.data[size_t(y) * size_t(lock.pitch) + size_t(x)] = uint8_t(5 * x + 7 * y);
  texture.Unlock(lock);
}

void drawCell(GPUWidget* target, int kind, OGL::Texture& texture, OGL::Texture& pattern, float left, float top)
{
  OGL::Cell cell;
  cell.corners[0] = at(left, top);
  cell.corners[1] = at(left + 80, top);
  cell.corners[2] = at(left + 80, top + 80);
  cell.corners[3] = at(left, top + 80);
  cell.validWidth = texture.width;
  cell.validHeight = texture.height;
  cell.texture = &texture;
  OGL::DrawModeArgs args;
  args.pattern = &pattern;
  args.cellFormat = texture.format;
  args.colour = QColor(255, 0, 0, 153);
  OGL::CellDrawMode mode(kind);
  if (mode.Begin(target, args)) {
    mode.Cell(target, cell, at(0, 0));
    mode.End(target);
  }
}

// One frame of a fixed scene through the view's drawing routines, in the
// states the warm-up draws: an image cell over the checker pattern, the
// mask's tint, and through the partial-repaint mask a translucent quad, a
// decoration's cell and a black frame. What the frame began with and the
// pixels it left in the back buffer (before it is presented).
struct Frame
{
  std::vector<double> state;
  std::vector<uint32_t> pixels;
};

class ScenePainter
{
public:
  explicit ScenePainter(GPUWidget& w) : m_widget(&w)
  {
    QObject::connect(&w, &GPUWidget::TestPaintGPU, [](bool, int* paints, int* present) {
      *paints = 1;
      *present = 1;
    });
    QObject::connect(&w, &GPUWidget::PaintGPU, [this] { paint(); });
  }

  std::vector<Frame> frames;

private:
  void paint()
  {
    GPUWidget* w = m_widget;
    Frame frame;
    frame.state = stateNumbers();
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, kHeight, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    {
      OGL::Texture pattern, image, mask;
      OGL::makeCheckerTexture(pattern, 8, QColor(Qt::white), QColor(Qt::lightGray));
      fillTexture(image, OGL::BGRA8);
      fillTexture(mask, OGL::Alpha8);
      drawCell(w, 0, image, pattern, 4, 4);
      drawCell(w, 6, mask, pattern, 60, 20);
      OGL::BeginDepthMask(w, true, 1.0f);
      OGL::FillMaskRects(w, {Orbel::Detail::RectT<int>(20, 30, 150, 110)});
      OGL::EndDepthMask(w);
      const OGL::PointF quad[4] = {at(10, 10), at(120, 10), at(120, 100), at(10, 100)};
      OGL::FillQuad(w, quad, QColor(0, 0, 255, 128));
      drawCell(w, 2, image, pattern, 70, 36);
      const OGL::PointF border[5] = {at(3, 3), at(150, 3), at(150, 110), at(3, 110), at(3, 3)};
      OGL::DrawLines(w, border, 5, true, QColor(0, 0, 0), 0x1ffffu, 1.0f);
      OGL::EndClipping(w);
      glFinish();
      frame.pixels.resize(size_t(kWidth) * kHeight);
      glPixelStorei(GL_PACK_ALIGNMENT, 4);
      glReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_BYTE, frame.pixels.data());
    }
    frames.push_back(std::move(frame));
  }

  GPUWidget* m_widget;
};

bool showAndExpose(GPUWidget& w)
{
  w.resize(kWidth, kHeight);
  w.show();
  return QTest::qWaitForWindowExposed(&w);
}

// Waits, with a bound, until the widget's warm-up has drawn every state; the
// GUI thread does not hold the context meanwhile.
bool warmedUp(const GPUWidget& w)
{
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (w.WarmingUp()) {
    if (std::chrono::steady_clock::now() > until)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

int differingPixels(const Frame& a, const Frame& b)
{
  if (a.pixels.size() != b.pixels.size())
    return -1;
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    n += a.pixels[i] != b.pixels[i];
  return n;
}

// Makes the primary screen's record read as a failed card while it lives.
class FailedScreen
{
public:
  FailedScreen() : m_caps(Orbel::GPU::GetGPUCaps(-1)), m_state(m_caps->state), m_message(m_caps->message)
  {
    m_caps->state = -1;
    m_caps->message = QStringLiteral("Videocard <> not supported required caps:\n ARB_multitexture\n");
  }
  ~FailedScreen()
  {
    m_caps->state = m_state;
    m_caps->message = m_message;
  }

private:
  Orbel::GPU::GPUCaps* m_caps;
  int m_state;
  QString m_message;
};

} // namespace

TEST(ContextWarmUp, FramesOfAWarmedContextAreThoseOfAPlainOne)
{
  HALVANE_REQUIRE_GL();
  GPUWidget plain;
  ScenePainter plainFrames(plain);
  ASSERT_TRUE(showAndExpose(plain));
  ASSERT_TRUE(plain.HasContext());
  plain.RenderGPU();
  ASSERT_GE(plainFrames.frames.size(), 2u);

  GPUWidget warmed;
  ScenePainter warmedFrames(warmed);
  warmed.resize(kWidth, kHeight);
  ASSERT_TRUE(warmed.PrepareContext());
  OGL::Context* prepared = warmed.PreparedContext();
  ASSERT_NE(prepared, nullptr);
  ASSERT_TRUE(showAndExpose(warmed));
  // The show installs the context made ahead.
  EXPECT_EQ(warmed.ContextRecord(), prepared);
  EXPECT_EQ(warmed.PreparedContext(), nullptr);
  EXPECT_EQ(warmed.format.width, kWidth);
  EXPECT_EQ(prepared->format.width, kWidth);
  EXPECT_EQ(prepared->format.height, kHeight);
  // The first frame may come while the warm-up still has states to draw; it
  // goes on between frames.
  warmed.RenderGPU();
  ASSERT_TRUE(warmedUp(warmed));
  warmed.RenderGPU();
  // The first frames ever (the show's) and the last, after the warm-up.
  ASSERT_GE(warmedFrames.frames.size(), 2u);
  const Frame& firstPlain = plainFrames.frames.front();
  const Frame& firstWarmed = warmedFrames.frames.front();
  EXPECT_EQ(firstWarmed.state, firstPlain.state);
  EXPECT_EQ(warmedFrames.frames.back().state, plainFrames.frames.back().state);
  EXPECT_EQ(differingPixels(firstWarmed, firstPlain), 0);
  EXPECT_EQ(differingPixels(warmedFrames.frames.back(), firstPlain), 0);
  EXPECT_EQ(differingPixels(plainFrames.frames.back(), firstPlain), 0);
  // The scene is not one colour: a difference would show.
  const std::vector<uint32_t>& p = plainFrames.frames[0].pixels;
  EXPECT_GT(std::count_if(p.begin(), p.end(), [&](uint32_t v) { return v != p[0]; }), 1000);
}

TEST(ContextWarmUp, DrawsOffscreenAndNeverIntoTheWindow)
{
  HALVANE_REQUIRE_GL();
  GPUWidget w;
  w.resize(kWidth, kHeight);
  const QList<QWindow*> windowsBefore = QGuiApplication::allWindows();
  QWindow* handleBefore = w.windowHandle();
  ASSERT_TRUE(w.PrepareContext());
  ASSERT_TRUE(warmedUp(w));
  // No window was made or shown for it.
  EXPECT_EQ(w.windowHandle(), handleBefore);
  EXPECT_FALSE(w.isVisible());
  for (QWindow* window : QGuiApplication::allWindows()) {
    EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    EXPECT_FALSE(window->isExposed()) << window->objectName().toStdString();
  }
  // Only the context's own offscreen surface may have been added (a hidden
  // window where the system has no pixel buffers).
  EXPECT_LE(QGuiApplication::allWindows().size(), windowsBefore.size() + 1);
  OGL::Context* prepared = w.PreparedContext();
  ASSERT_NE(prepared, nullptr);
  EXPECT_EQ(prepared->nativeContext->view(), nullptr);
  // Its first frame still applies the default state; it left no texture.
  EXPECT_EQ(prepared->pendingReset, 2);
  EXPECT_TRUE(prepared->textureCache.isEmpty());
  EXPECT_EQ(prepared->warmUpCaps, nullptr);
  EXPECT_TRUE(OGL::CurrentStack().empty());
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);

  // A context drawn with by a warm-up is made current on its offscreen
  // surface even when its widget is shown.
  ASSERT_TRUE(showAndExpose(w));
  OGL::Context* context = w.ContextRecord();
  ASSERT_NE(context, nullptr);
  context->warmUpCaps = Orbel::GPU::GetGPUCaps(-1);
  OGL::MakeCurrent(context);
  ASSERT_NE(QOpenGLContext::currentContext(), nullptr);
  EXPECT_NE(QOpenGLContext::currentContext()->surface(), static_cast<QSurface*>(w.windowHandle()));
  OGL::DoneCurrent(context);
  context->warmUpCaps = nullptr;
  ASSERT_TRUE(w.BeginGPU());
  EXPECT_EQ(QOpenGLContext::currentContext()->surface(), static_cast<QSurface*>(w.windowHandle()));
  w.EndGPU();
}

TEST(ContextWarmUp, EveryStepRestoresTheFrameState)
{
  HALVANE_REQUIRE_GL();
  GPUWidget w;
  ASSERT_TRUE(showAndExpose(w));
  ASSERT_TRUE(w.BeginGPU());
  OGL::ResetGLState(&w);
  glViewport(3, 4, 50, 60);
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 2, 30, 40);
  const std::vector<double> before = stateNumbers();
  GLint viewport[4] = {}, scissor[4] = {};
  for (const OGL::WarmUpOrder order : {OGL::WarmUpOrder::FullFramesFirst, OGL::WarmUpOrder::MaskedFramesFirst}) {
    OGL::WarmUpScene scene(order);
    for (int step = 0; step < OGL::WarmUpScene::StepCount(); ++step) {
      scene.Draw(&w, step);
      EXPECT_EQ(stateNumbers(), before) << "step " << step;
      glGetIntegerv(GL_VIEWPORT, viewport);
      EXPECT_EQ(std::vector<int>(viewport, viewport + 4), std::vector<int>({3, 4, 50, 60})) << "step " << step;
      glGetIntegerv(GL_SCISSOR_BOX, scissor);
      EXPECT_EQ(std::vector<int>(scissor, scissor + 4), std::vector<int>({1, 2, 30, 40})) << "step " << step;
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "step " << step;
    }
    scene.Release();
  }
  EXPECT_TRUE(w.ContextRecord()->textureCache.isEmpty());
  glDisable(GL_SCISSOR_TEST);
  w.EndGPU();
}

TEST(ContextWarmUp, RefusalsLeaveTheShowAsItWas)
{
  HALVANE_REQUIRE_GL();
  {
    // A failed card: nothing is made; the show draws the message as before.
    FailedScreen failed;
    GPUWidget w;
    EXPECT_FALSE(w.PrepareContext());
    EXPECT_EQ(w.PreparedContext(), nullptr);
    w.resize(300, 80);
    w.show();
    EXPECT_FALSE(w.HasContext());
    EXPECT_FALSE(w.testAttribute(Qt::WA_PaintOnScreen));
  }
  GPUWidget w;
  w.resize(kWidth, kHeight);
  // Only from the widget's thread.
  bool fromAnother = true;
  std::thread other([&] { fromAnother = w.PrepareContext(); });
  other.join();
  EXPECT_FALSE(fromAnother);
  EXPECT_EQ(w.PreparedContext(), nullptr);
  // Once.
  ASSERT_TRUE(w.PrepareContext());
  OGL::Context* prepared = w.PreparedContext();
  EXPECT_FALSE(w.PrepareContext());
  EXPECT_EQ(w.PreparedContext(), prepared);
  // Not with a context shown.
  ASSERT_TRUE(showAndExpose(w));
  EXPECT_FALSE(w.PrepareContext());
  EXPECT_EQ(w.PreparedContext(), nullptr);
}

TEST(ContextWarmUp, AWidgetGoesWhileItsWarmUpDraws)
{
  HALVANE_REQUIRE_GL();
  GLTest::LogCapture log;
  {
    // Destroyed before its show.
    GPUWidget w;
    ASSERT_TRUE(w.PrepareContext());
  }
  {
    // Hidden while the warm-up still draws between frames, then shown again
    // with a fresh context.
    GPUWidget w;
    ScenePainter frames(w);
    w.resize(kWidth, kHeight);
    ASSERT_TRUE(w.PrepareContext());
    ASSERT_TRUE(showAndExpose(w));
    w.RenderGPU();
    w.hide();
    EXPECT_FALSE(w.HasContext());
    EXPECT_FALSE(w.WarmingUp());
    const size_t before = frames.frames.size();
    ASSERT_TRUE(showAndExpose(w));
    ASSERT_TRUE(w.HasContext());
    w.RenderGPU();
    ASSERT_GT(frames.frames.size(), before);
    EXPECT_EQ(differingPixels(frames.frames.front(), frames.frames.back()), 0);
  }
  EXPECT_TRUE(OGL::CurrentStack().empty());
  EXPECT_TRUE(log.texts("lib.dv").filter(QStringLiteral("MonotoneCache")).isEmpty()) << log.messages().join('\n').toStdString();
}

} // namespace file_ContextWarmUpTest
