// Drawable formats, context creation and the stack of current contexts.

#include "GLTestSupport.h"

#include "gpu/GLContext.h"
#include "gpu/GPUCaps.h"
#include "platform/GLBinding.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>

#include <memory>

namespace file_GLContextTest {

using OGL::Context;
using OGL::PixelFormat;

namespace {

PixelFormat formatOf(int colorBits, int depthBits, int stencilBits, bool doubleBuffer = true)
{
  PixelFormat f;
  f.colorBits = colorBits;
  f.depthBits = depthBits;
  f.stencilBits = stencilBits;
  f.doubleBuffer = doubleBuffer;
  return f;
}

std::vector<std::pair<Context*, int>> stackOf()
{
  std::vector<std::pair<Context*, int>> out;
  for (const OGL::StackEntry& e : OGL::CurrentStack())
    out.emplace_back(e.context, e.count);
  return out;
}

QOpenGLContext* qtOf(const Context& c)
{
  return c.nativeContext ? c.nativeContext->qtContext() : nullptr;
}

} // namespace

TEST(PixelFormatAdjust, DepthAndStencilFollowTheColourDepth)
{
  struct Row
  {
    int color, depth, stencil;
    int wantDepth, wantStencil;
    const char* warning;
  };
  const Row rows[] = {
      {16, 24, 0, 16, 0, "Change Z-Buffer from 24 to 16 depth\n"},
      {32, 24, 12, 24, 8, "Change S-Buffer from 12 to 8 depth\n"},
      {32, 24, 8, 24, 8, nullptr},
      {32, -1, -1, 24, 0, nullptr},
      {24, -1, 0, 24, 0, nullptr},
      {16, -1, 0, 16, 0, nullptr},
      {16, 16, 0, 16, 0, nullptr},
  };
  for (const Row& row : rows) {
    PixelFormat f = formatOf(row.color, row.depth, row.stencil);
    GLTest::LogCapture log;
    OGL::AdjustBuffers(f);
    EXPECT_EQ(f.depthBits, row.wantDepth) << row.color << "/" << row.depth;
    EXPECT_EQ(f.stencilBits, row.wantStencil) << row.color << "/" << row.stencil;
    EXPECT_EQ(log.texts("lib.dv"), row.warning ? QStringList{QString::fromLatin1(row.warning)} : QStringList());
  }
}

TEST(PixelFormatAdjust, AttributeLists)
{
  struct Row
  {
    PixelFormat format;
    std::vector<int> list;
    int colorAfter, depthAfter;
  };
  const Row rows[] = {
      {formatOf(16, 16, 0), {76, 72, 8, 16, 5, 12, 16, 0}, 16, 16},
      // A colour depth below 16 is raised before the depth is chosen.
      {formatOf(8, -1, 0), {76, 72, 8, 16, 5, 12, 16, 0}, 16, 16},
      {formatOf(32, 24, 8, false), {76, 72, 8, 32, 13, 8, 12, 24, 0}, 32, 24},
      {formatOf(24, 0, 0), {76, 72, 8, 24, 5, 0}, 24, 0},
  };
  for (const Row& row : rows) {
    PixelFormat f = row.format;
    EXPECT_EQ(OGL::PixelFormatAttributes(f), row.list);
    EXPECT_EQ(f.colorBits, row.colorAfter);
    EXPECT_EQ(f.depthBits, row.depthAfter);
  }
}

TEST(PixelFormatScreen, ChannelSizesByDepth)
{
  struct Row
  {
    int depth;
    int r, g, b, a;
  };
  const Row rows[] = {{32, 8, 8, 8, 8}, {24, 8, 8, 8, 0}, {16, 5, 6, 5, 0}, {15, 0, 0, 0, 0}, {8, 0, 0, 0, 0}};
  for (const Row& row : rows) {
    PixelFormat f;
    GLTest::LogCapture log;
    OGL::SetChannelBits(f, row.depth, 1);
    EXPECT_EQ(std::vector<int>({f.redBits, f.greenBits, f.blueBits, f.alphaBits}),
              std::vector<int>({row.r, row.g, row.b, row.a}))
        << row.depth;
    const bool valid = row.depth == 32 || row.depth == 24 || row.depth == 16;
    EXPECT_EQ(log.texts("lib.dv"),
              valid ? QStringList() : QStringList{QStringLiteral("Invalid ColorBpp:%1 for screenNum: 1\n").arg(row.depth)});
  }
}

TEST(PixelFormatScreen, TheScreensSizeAndDepth)
{
  GLTest::ensureApplication();
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  GLTest::LogCapture log;
  const PixelFormat f = OGL::ScreenPixelFormat(7);
  EXPECT_EQ(log.texts("lib.dv").value(0), QStringLiteral("Invalid screenNum: 7, switch to parimary screenNum\n"));
  EXPECT_EQ(f.width, screen->geometry().width());
  EXPECT_EQ(f.height, screen->geometry().height());
  EXPECT_EQ(f.colorBits, screen->depth());
  const PixelFormat primary = OGL::ScreenPixelFormat(-1);
  EXPECT_EQ(primary.colorBits, f.colorBits);
  EXPECT_EQ(primary.redBits, f.redBits);
}

// The stack's bookkeeping needs no GL: a record without a native context is
// selected and unselected as a no-op.
TEST(ContextStack, CountsAndReplacesTheTop)
{
  Context a(PixelFormat(), nullptr);
  Context b(PixelFormat(), nullptr);
  ASSERT_TRUE(OGL::CurrentStack().empty());

  OGL::MakeCurrent(&a);
  OGL::MakeCurrent(&a);
  OGL::MakeCurrent(&a);
  EXPECT_EQ(stackOf(), (std::vector<std::pair<Context*, int>>{{&a, 3}}));
  OGL::DoneCurrent(&b); // not on top: nothing
  EXPECT_EQ(stackOf(), (std::vector<std::pair<Context*, int>>{{&a, 3}}));
  OGL::DoneCurrent(&a);
  OGL::PopCurrent();
  EXPECT_EQ(OGL::CurrentContext(), &a);
  OGL::PopCurrent();
  EXPECT_EQ(OGL::CurrentContext(), nullptr);
  OGL::PopCurrent(); // empty: nothing

  // B over A counted once replaces A.
  OGL::MakeCurrent(&a);
  OGL::MakeCurrent(&b);
  EXPECT_EQ(stackOf(), (std::vector<std::pair<Context*, int>>{{&b, 1}}));
  OGL::PopCurrent();
  EXPECT_TRUE(OGL::CurrentStack().empty());

  // Over A counted twice, B takes one level of A and goes above it.
  OGL::MakeCurrent(&a);
  OGL::MakeCurrent(&a);
  OGL::MakeCurrent(&b);
  EXPECT_EQ(stackOf(), (std::vector<std::pair<Context*, int>>{{&a, 1}, {&b, 1}}));
  OGL::DoneCurrent(&b);
  EXPECT_EQ(OGL::CurrentContext(), &a);
  // Null releases one level of the top and pushes nothing.
  OGL::MakeCurrent(nullptr);
  EXPECT_TRUE(OGL::CurrentStack().empty());
}

TEST(ContextStack, ADestroyedRecordLeavesNoEntry)
{
  Context a(PixelFormat(), nullptr);
  {
    Context b(PixelFormat(), nullptr);
    OGL::MakeCurrent(&a);
    OGL::MakeCurrent(&a);
    OGL::MakeCurrent(&b);
    OGL::MakeCurrent(&b);
    EXPECT_EQ(stackOf(), (std::vector<std::pair<Context*, int>>{{&a, 1}, {&b, 2}}));
  }
  EXPECT_EQ(stackOf(), (std::vector<std::pair<Context*, int>>{{&a, 1}}));
  OGL::PopCurrent();
  EXPECT_TRUE(OGL::CurrentStack().empty());
}

TEST(ContextCreate, GrantedFormatAndSwapInterval)
{
  HALVANE_REQUIRE_GL();
  struct Row
  {
    bool windowed, vsync;
    int interval;
  };
  for (const Row row : {Row{true, true, 0}, Row{true, false, 0}, Row{false, true, 1}, Row{false, false, 0}}) {
    PixelFormat f = formatOf(24, 16, 0);
    f.windowed = row.windowed;
    f.vsync = row.vsync;
    Context c(f, nullptr);
    ASSERT_TRUE(OGL::Create(c));
    ASSERT_TRUE(c.nativeContext);
    EXPECT_EQ(c.nativeContext->swapInterval(), row.interval);
    EXPECT_EQ(c.pendingReset, 2);
    EXPECT_GE(c.format.colorBits, 24);
    EXPECT_GT(c.format.depthBits, 0);
    EXPECT_EQ(c.format.redBits, (c.format.colorBits - c.format.alphaBits) / 3);
    EXPECT_EQ(c.format.greenBits, c.format.redBits);
  }
}

TEST(ContextStack, MakesTheNativeContextsCurrentAndRestoresThem)
{
  HALVANE_REQUIRE_GL();
  Context a(formatOf(24, 16, 0), nullptr);
  Context b(formatOf(24, 16, 0), nullptr);
  ASSERT_TRUE(OGL::Create(a));
  ASSERT_TRUE(OGL::Create(b));
  ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);

  for (int i = 0; i < 3; ++i)
    OGL::MakeCurrent(&a);
  EXPECT_EQ(QOpenGLContext::currentContext(), qtOf(a));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(QOpenGLContext::currentContext(), qtOf(a));
    OGL::PopCurrent();
  }
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);

  OGL::MakeCurrent(&a);
  OGL::MakeCurrent(&a);
  OGL::MakeCurrent(&b);
  EXPECT_EQ(QOpenGLContext::currentContext(), qtOf(b));
  OGL::DoneCurrent(&b);
  EXPECT_EQ(QOpenGLContext::currentContext(), qtOf(a));
  OGL::DoneCurrent(&a);
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);

  // B over A counted once: A is unselected before B is pushed.
  OGL::MakeCurrent(&a);
  OGL::MakeCurrent(&b);
  EXPECT_EQ(QOpenGLContext::currentContext(), qtOf(b));
  OGL::PopCurrent();
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  EXPECT_TRUE(OGL::CurrentStack().empty());
}

TEST(ContextFrame, BeginAndEndFrame)
{
  Context none(PixelFormat(), nullptr);
  EXPECT_FALSE(none.BeginFrame());
  EXPECT_FALSE(none.frameOpen);

  HALVANE_REQUIRE_GL();
  Context c(formatOf(24, 16, 0), nullptr);
  ASSERT_TRUE(OGL::Create(c));
  EXPECT_TRUE(c.BeginFrame());
  EXPECT_TRUE(c.frameOpen);
  c.EndFrame(true); // no widget: nothing to present, but the frame closes
  EXPECT_FALSE(c.frameOpen);

  PixelFormat sized = c.format;
  sized.width = 300;
  sized.height = 200;
  sized.depthBits = 99;
  c.Resize(sized);
  EXPECT_EQ(c.format.width, 300);
  EXPECT_EQ(c.format.height, 200);
  EXPECT_NE(c.format.depthBits, 99);
}

}  // namespace file_GLContextTest
