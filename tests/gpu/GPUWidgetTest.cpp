// The GPU widget: its set-up, the thread guard, the show and hide protocol
// with and without a usable card, the frame protocol and the cursor stack.

#include "GLTestSupport.h"

#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "platform/GLBinding.h"

#include <QImage>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTest>

#include <GL/gl.h>

#include <thread>

namespace file_GPUWidgetTest {

using Orbel::GPU::GPUCaps;
using Orbel::GPU::GPUWidget;

namespace {

// Makes the primary screen's record read as a failed card while it lives,
// and puts the record back afterwards.
class FailedScreen
{
public:
  explicit FailedScreen(const QString& message) : m_caps(Orbel::GPU::GetGPUCaps(-1))
  {
    m_state = m_caps->state;
    m_message = m_caps->message;
    m_caps->state = -1;
    m_caps->message = message;
  }
  ~FailedScreen()
  {
    m_caps->state = m_state;
    m_caps->message = m_message;
  }

private:
  GPUCaps* m_caps;
  int m_state;
  QString m_message;
};

// Answers every TestPaintGPU with the values set, recording what it saw.
struct Painter
{
  int paints = 0;
  int present = 0;
  int asked = 0;
  bool lastForce = false;
  QOpenGLContext* currentDuringTest = nullptr;

  void attach(GPUWidget& w)
  {
    QObject::connect(&w, &GPUWidget::TestPaintGPU, [this](bool force, int* p, int* pr) {
      ++asked;
      lastForce = force;
      currentDuringTest = QOpenGLContext::currentContext();
      *p = paints;
      *pr = present;
    });
  }
};

bool showAndExpose(GPUWidget& w)
{
  w.resize(160, 120);
  w.show();
  return QTest::qWaitForWindowExposed(&w);
}

} // namespace

TEST(GPUWidgetSetup, AttributesPaletteAndDefaults)
{
  GLTest::ensureApplication();
  GPUWidget w;
  EXPECT_TRUE(w.testAttribute(Qt::WA_PaintOnScreen));
  EXPECT_TRUE(w.testAttribute(Qt::WA_NoSystemBackground));
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::MSWindowsOwnDC));
  EXPECT_TRUE(w.autoFillBackground());
  EXPECT_EQ(w.backgroundRole(), QPalette::Highlight);
  EXPECT_EQ(w.foregroundRole(), QPalette::HighlightedText);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    EXPECT_EQ(w.palette().color(g, QPalette::Highlight), QColor(Qt::blue));
    EXPECT_EQ(w.palette().color(g, QPalette::HighlightedText), QColor(Qt::white));
  }
  EXPECT_EQ(w.focusPolicy(), Qt::WheelFocus);
  EXPECT_EQ(w.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(w.font().pointSize(), 10);
  EXPECT_EQ(static_cast<QWidget&>(w).paintEngine(), nullptr);
  EXPECT_TRUE(w.forceRepaint);
  EXPECT_EQ(w.animationTime, 0u);
  EXPECT_FALSE(w.currentColor.isValid());
  EXPECT_EQ(w.depthZ, 0.0f);
  EXPECT_EQ(w.format.width, -1);
  EXPECT_EQ(w.format.colorBits, -1);
  EXPECT_EQ(w.format.depthBits, 24);
  EXPECT_EQ(w.format.stencilBits, 0);
  EXPECT_TRUE(w.format.windowed && w.format.doubleBuffer && w.format.vsync);
  EXPECT_FALSE(w.HasContext());
}

TEST(GPUWidgetThreads, GLWorkFromAnotherThreadIsRefused)
{
  GLTest::ensureApplication();
  GPUWidget w;
  GLTest::LogCapture log;
  bool answer = true;
  std::thread other([&] { answer = w.BeginGPU(); });
  other.join();
  EXPECT_FALSE(answer);
  EXPECT_EQ(log.texts("lib.dv"), QStringList{QStringLiteral("Attempt call GPU function from other thread\n")});
  // On its own thread a widget without a context answers false, silently.
  GLTest::LogCapture quiet;
  EXPECT_FALSE(w.BeginGPU());
  EXPECT_TRUE(quiet.messages().isEmpty());
}

TEST(GPUWidgetCursor, StackRestoresWhatWasThere)
{
  GLTest::ensureApplication();
  // A child: a window always keeps a cursor of its own.
  QWidget parent;
  GPUWidget& w = *new GPUWidget(&parent);
  w.PopCursor(); // empty: nothing
  w.RestoreCursor();
  EXPECT_FALSE(w.testAttribute(Qt::WA_SetCursor));

  // No cursor of its own before the first push: unset after the last pop.
  w.PushCursor();
  w.setCursor(Qt::CrossCursor);
  w.PushCursor();
  w.setCursor(Qt::SizeAllCursor);
  w.RestoreCursor();
  EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(w.cursorStack.size(), 2u);
  w.setCursor(Qt::SizeAllCursor);
  w.PopCursor();
  EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);
  w.PopCursor();
  EXPECT_FALSE(w.testAttribute(Qt::WA_SetCursor));
  EXPECT_TRUE(w.cursorStack.empty());

  // An own cursor before the pushes comes back.
  Orbel::GPU::SetWidgetCursor(&w, QCursor(Qt::IBeamCursor));
  w.PushCursor();
  w.setCursor(Qt::WaitCursor);
  w.PushCursor();
  w.setCursor(Qt::CrossCursor);
  w.PopCursor();
  w.PopCursor();
  EXPECT_TRUE(w.testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(w.cursor().shape(), Qt::IBeamCursor);

  w.UpdateBlankCursor();
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

TEST(GPUWidgetShow, AFailedCardShowsItsMessageInWhiteOnBlue)
{
  GLTest::ensureApplication();
  FailedScreen failed(QStringLiteral("Videocard <> not supported required caps:\n ARB_multitexture\n"));
  GPUWidget w;
  QSignalSpy visible(&w, &GPUWidget::VisibleChanged);
  w.resize(300, 80);
  w.show();
  EXPECT_FALSE(w.HasContext());
  EXPECT_EQ(w.ContextRecord(), nullptr);
  ASSERT_EQ(visible.count(), 1);
  EXPECT_TRUE(visible.at(0).at(0).toBool());
  // The normal paint path draws the message.
  EXPECT_FALSE(w.testAttribute(Qt::WA_PaintOnScreen));
  EXPECT_FALSE(w.testAttribute(Qt::WA_NoSystemBackground));

  const QImage image = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int blue = 0;
  int white = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      blue += p == qRgb(0, 0, 255);
      white += p == qRgb(255, 255, 255);
    }
  }
  EXPECT_GT(blue, image.width() * image.height() / 2);
  EXPECT_GT(white, 20); // the text

  // A hide that finds no context says nothing.
  w.hide();
  EXPECT_EQ(visible.count(), 1);
  // A second show on the failed screen fails again without a probe.
  w.show();
  EXPECT_FALSE(w.HasContext());
  EXPECT_EQ(visible.count(), 2);
}

TEST(GPUWidgetShow, ContextFollowsShowAndHide)
{
  HALVANE_REQUIRE_GL();
  GPUWidget w;
  QSignalSpy visible(&w, &GPUWidget::VisibleChanged);
  QSignalSpy cleanup(&w, &GPUWidget::CleanupGPU);
  ASSERT_TRUE(showAndExpose(w));
  ASSERT_TRUE(w.HasContext()) << Orbel::GPU::GetGPUCaps(-1)->message.toStdString();
  EXPECT_EQ(visible.count(), 1);
  EXPECT_TRUE(w.testAttribute(Qt::WA_PaintOnScreen));
  // Windowed: the drawable takes the widget's size, the rest the screen's.
  EXPECT_EQ(w.format.width, 160);
  EXPECT_EQ(w.format.height, 120);
  EXPECT_GE(w.format.colorBits, 16);
  OGL::Context* context = w.ContextRecord();
  EXPECT_EQ(context->widget, &w);

  ASSERT_TRUE(w.BeginGPU());
  EXPECT_EQ(w.currentContext, context);
  EXPECT_EQ(w.currentCaps, Orbel::GPU::GetGPUCaps(-1));
  EXPECT_EQ(QOpenGLContext::currentContext(), context->nativeContext->qtContext());
  // Bound to the widget's own window.
  EXPECT_EQ(context->nativeContext->view(), w.windowHandle());
  w.EndGPU();
  EXPECT_EQ(w.currentContext, nullptr);
  EXPECT_EQ(w.currentCaps, nullptr);
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);

  w.UpdateBlankCursor();
  EXPECT_EQ(w.cursor().shape(), Qt::BlankCursor);

  w.hide();
  EXPECT_FALSE(w.HasContext());
  ASSERT_EQ(visible.count(), 2);
  EXPECT_FALSE(visible.at(1).at(0).toBool());
  ASSERT_EQ(cleanup.count(), 1);
  EXPECT_FALSE(cleanup.at(0).at(0).toBool());
  EXPECT_TRUE(OGL::CurrentStack().empty());

  // Each show makes a fresh context, whose first frame repaints everything.
  Painter painter;
  painter.attach(w);
  w.forceRepaint = false;
  ASSERT_TRUE(showAndExpose(w));
  ASSERT_TRUE(w.HasContext());
  w.RenderGPU();
  EXPECT_TRUE(painter.lastForce);
  EXPECT_EQ(w.ContextRecord()->pendingReset, 0);
}

TEST(GPUWidgetFrame, PaintProtocol)
{
  HALVANE_REQUIRE_GL();
  GPUWidget w;
  Painter painter;
  painter.attach(w);
  QSignalSpy paint(&w, &GPUWidget::PaintGPU);
  ASSERT_TRUE(showAndExpose(w));
  ASSERT_TRUE(w.HasContext());
  OGL::Context* context = w.ContextRecord();
  w.forceRepaint = false;
  paint.clear();
  painter.asked = 0;
  context->pendingReset = 2;

  // Nothing to paint: no PaintGPU, the forced repaint the reset asked for stays.
  w.RenderGPU();
  EXPECT_EQ(painter.asked, 1);
  EXPECT_TRUE(painter.lastForce);
  EXPECT_EQ(context->pendingReset, 0);
  EXPECT_EQ(paint.count(), 0);
  EXPECT_TRUE(w.forceRepaint);
  EXPECT_EQ(painter.currentDuringTest, context->nativeContext->qtContext());
  EXPECT_FALSE(context->frameOpen);
  EXPECT_TRUE(OGL::CurrentStack().empty());

  painter.paints = 1;
  painter.present = 1;
  w.RenderGPU();
  EXPECT_EQ(paint.count(), 1);
  EXPECT_FALSE(w.forceRepaint);
  w.RenderGPU();
  EXPECT_FALSE(painter.lastForce);

  // Updates off: no frame at all.
  w.setUpdatesEnabled(false);
  w.RenderGPU();
  EXPECT_EQ(painter.asked, 3);
  w.setUpdatesEnabled(true);
}

TEST(GPUWidgetFrame, ResizeOfAWindowedWidget)
{
  HALVANE_REQUIRE_GL();
  GPUWidget w;
  QSignalSpy resized(&w, &GPUWidget::ResizeGPU);
  ASSERT_TRUE(showAndExpose(w));
  ASSERT_TRUE(w.HasContext());
  w.forceRepaint = false;
  resized.clear();
  // To its current size: ResizeGPU only.
  QResizeEvent same(QSize(160, 120), QSize(160, 120));
  QCoreApplication::sendEvent(&w, &same);
  ASSERT_EQ(resized.count(), 1);
  EXPECT_FALSE(w.forceRepaint);

  w.resize(200, 90);
  ASSERT_EQ(resized.count(), 2);
  EXPECT_EQ(resized.at(1).at(0).toInt(), 200);
  EXPECT_EQ(resized.at(1).at(1).toInt(), 90);
  EXPECT_TRUE(w.forceRepaint);
  EXPECT_EQ(w.format.width, 200);
  EXPECT_EQ(w.ContextRecord()->format.width, 200);
  EXPECT_EQ(w.ContextRecord()->format.height, 90);
}

TEST(GPUWidgetThreads, AnotherThreadLeavesTheCurrentContextAlone)
{
  HALVANE_REQUIRE_GL();
  GPUWidget w;
  ASSERT_TRUE(showAndExpose(w));
  ASSERT_TRUE(w.BeginGPU());
  OGL::Context* before = w.currentContext;
  bool answer = true;
  std::thread other([&] { answer = w.BeginGPU(); });
  other.join();
  EXPECT_FALSE(answer);
  EXPECT_EQ(w.currentContext, before);
  EXPECT_EQ(OGL::CurrentStack().size(), 1u);
  w.EndGPU();
}

TEST(GPUWidgetFrame, FirstFrameAppliesTheDefaultState)
{
  HALVANE_REQUIRE_GL();
  GPUWidget w;
  ASSERT_TRUE(showAndExpose(w));
  ASSERT_TRUE(w.BeginGPU());
  ASSERT_NE(OGL::glActiveTextureARB, nullptr);
  // Disturb some of the state, on two texture units.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glShadeModel(GL_SMOOTH);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_GREATER);
  glEnable(GL_ALPHA_TEST);
  glColor4f(0.5f, 0.25f, 0.0f, 0.5f);
  OGL::glActiveTextureARB(GL_TEXTURE1);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glMatrixMode(GL_PROJECTION);

  OGL::ResetGLState(&w);

  GLint value = 0;
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  glGetIntegerv(GL_BLEND_SRC, &value);
  EXPECT_EQ(value, GL_ONE);
  glGetIntegerv(GL_BLEND_DST, &value);
  EXPECT_EQ(value, GL_ZERO);
  glGetIntegerv(GL_SHADE_MODEL, &value);
  EXPECT_EQ(value, GL_FLAT);
  glGetIntegerv(GL_DEPTH_FUNC, &value);
  EXPECT_EQ(value, GL_LEQUAL);
  GLboolean depthMask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  EXPECT_EQ(depthMask, GL_FALSE);
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &value);
  EXPECT_EQ(value, GL_GREATER);
  glGetIntegerv(GL_MATRIX_MODE, &value);
  EXPECT_EQ(value, GL_MODELVIEW);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &value);
  EXPECT_EQ(value, GL_TEXTURE0);
  GLfloat colour[4] = {0, 0, 0, 0};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(std::vector<float>(colour, colour + 4), std::vector<float>({1, 1, 1, 1}));
  OGL::glActiveTextureARB(GL_TEXTURE1);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
  EXPECT_EQ(value, GL_REPLACE);
  OGL::glActiveTextureARB(GL_TEXTURE0);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  w.EndGPU();
}

}  // namespace file_GPUWidgetTest
