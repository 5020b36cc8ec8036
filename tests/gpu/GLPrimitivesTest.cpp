// The drawing routines, drawn into a 64 x 64 framebuffer object and read
// back, and the combiner state the draw modes set and put back.

#include "GLTestSupport.h"

#include "gpu/GLContext.h"
#include "gpu/GLPrimitives.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "gpu/Texture.h"

#include <GL/gl.h>

#include <QOpenGLFramebufferObject>

#include <cstring>
#include <memory>
#include <vector>

namespace file_GLPrimitivesTest {

using namespace OGL;
using Orbel::Detail::RectT;
using Pixel = std::vector<int>;

namespace {

constexpr int kSize = 64;

int envInt(GLenum name)
{
  GLint v = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, name, &v);
  return v;
}

class Primitives : public ::testing::Test
{
protected:
  void SetUp() override
  {
    HALVANE_REQUIRE_GL();
    caps = Orbel::GPU::GetGPUCaps(-1);
    if (caps->state == 0)
      caps->CheckRequired();
    ASSERT_EQ(caps->state, 1) << caps->message.toStdString();
    PixelFormat format;
    format.colorBits = 32;
    context = std::make_unique<Context>(format, nullptr);
    ASSERT_TRUE(Create(*context));
    MakeCurrent(context.get());
    fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(fbo->bind());
    target = std::make_unique<Orbel::GPU::GPUWidget>();
    target->currentContext = context.get();
    target->currentCaps = caps;
    ResetGLState(target.get());
    glViewport(0, 0, kSize, kSize);
    // View pixels with y down; z 0 at depth 0 and z -1 at depth 1.
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, kSize, kSize, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    clear(0, 0, 0);
  }
  void TearDown() override
  {
    if (!context)
      return;
    textures.clear();
    fbo.reset();
    target.reset();
    context->ReleaseTextures(false);
    DoneCurrent(context.get());
    context.reset();
  }

  void clear(int r, int g, int b)
  {
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // Red, green, blue of the view pixel (x, y).
  Pixel pixel(int x, int y)
  {
    uint8_t bgra[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, kSize - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    return {bgra[2], bgra[1], bgra[0]};
  }

  // A texture of w x h BGRA8 texels given as 32-bit 0xAARRGGBB values.
  Texture* texture(int w, int h, const std::vector<uint32_t>& texels, int test = 0, int wrap = 1)
  {
    textures.push_back(std::make_unique<Texture>());
    Texture* t = textures.back().get();
    t->Create(w, h, BGRA8, wrap, false, 0, 0);
    Texture::LockedRect lock;
    EXPECT_TRUE(t->LockWhole(lock, test));
    for (int i = 0; i < w * h; ++i)
      std::memcpy(lock.data + 4 * i, &texels[size_t(i)], 4);
    t->Unlock(lock);
    return t;
  }

  // A cell over view x0..x1, y0..y1 showing the texture's texels one to a pixel.
  static Cell cellOver(Texture* t, float x0, float y0, float x1, float y1)
  {
    Cell c;
    c.corners[0] = {x0, y0};
    c.corners[1] = {x1, y0};
    c.corners[2] = {x1, y1};
    c.corners[3] = {x0, y1};
    c.validWidth = int(x1 - x0);
    c.validHeight = int(y1 - y0);
    c.texture = t;
    return c;
  }

  void drawCells(int kind, const DrawModeArgs& args, const Cell& cell, PointF origin = {0, 0})
  {
    CellDrawMode mode(kind);
    ASSERT_TRUE(mode.Begin(target.get(), args));
    mode.Cell(target.get(), cell, origin);
    mode.End(target.get());
  }

  void expectDefaultState(const char* after)
  {
    SCOPED_TRACE(after);
    GLint v = 0;
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    glGetIntegerv(GL_BLEND_SRC, &v);
    EXPECT_EQ(v, GL_ONE);
    glGetIntegerv(GL_BLEND_DST, &v);
    EXPECT_EQ(v, GL_ZERO);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &v);
    EXPECT_EQ(v, GL_TEXTURE0);
    glGetIntegerv(GL_MATRIX_MODE, &v);
    EXPECT_EQ(v, GL_MODELVIEW);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
    for (int unit : {1, 0}) {
      OGL::glActiveTextureARB(GL_TEXTURE0 + unsigned(unit));
      EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "unit " << unit;
      glGetIntegerv(GL_TEXTURE_BINDING_2D, &v);
      EXPECT_EQ(v, 0) << "unit " << unit;
    }
    EXPECT_EQ(target->currentTexture, nullptr);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }

  Orbel::GPU::GPUCaps* caps = nullptr;
  std::unique_ptr<Context> context;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
  std::unique_ptr<Orbel::GPU::GPUWidget> target;
  std::vector<std::unique_ptr<Texture>> textures;
};

const uint32_t kRed = 0xffff0000u;
const uint32_t kBlue = 0xff0000ffu;

} // namespace

TEST_F(Primitives, EveryKindPutsTheStateBack)
{
  Texture* cells = texture(4, 4, std::vector<uint32_t>(16, 0x80204060u));
  Texture* pattern = texture(4, 4, std::vector<uint32_t>(16, kBlue), 0, 0);
  for (int kind = 0; kind <= 10; ++kind) {
    DrawModeArgs args;
    args.pattern = pattern;
    args.opacity = 0.5f;
    args.colour = kind == 8 ? QColor(0, 0, 0, 0) : QColor(10, 200, 30, 128);
    CellDrawMode mode(kind);
    const bool begun = mode.Begin(target.get(), args);
    EXPECT_EQ(begun, kind <= 9) << kind;
    if (!begun)
      continue;
    mode.Cell(target.get(), cellOver(cells, 0, 0, 4, 4), {0, 0});
    mode.End(target.get());
    expectDefaultState(("kind " + std::to_string(kind)).c_str());
  }
}

TEST_F(Primitives, OpacityDecidesTheAlphaCombiner)
{
  Texture* pattern = texture(4, 4, std::vector<uint32_t>(16, kBlue), 0, 0);
  struct Row
  {
    int kind;
    float opacity;
    TextureFormat cells;
    int unit;
    int combineAlpha;
    int source0Alpha;
  };
  const Row rows[] = {
      {2, 0.999995f, BGRA8, 0, GL_REPLACE, GL_TEXTURE},    {2, 0.5f, BGRA8, 0, GL_MODULATE, GL_TEXTURE},
      {2, 0.5f, BGRX8, 0, GL_REPLACE, GL_CONSTANT},        {7, 0.99999f, Luminance8, 0, GL_REPLACE, GL_CONSTANT},
      {1, 1.0f, BGRA8, 1, GL_REPLACE, GL_TEXTURE},         {1, 0.99999f, BGRA8, 1, GL_MODULATE, GL_TEXTURE},
      {1, 7.0f, BGRA8, 1, GL_REPLACE, GL_TEXTURE}, // clamped to 1
  };
  for (const Row& row : rows) {
    DrawModeArgs args;
    args.pattern = pattern;
    args.opacity = row.opacity;
    args.cellFormat = row.cells;
    CellDrawMode mode(row.kind);
    ASSERT_TRUE(mode.Begin(target.get(), args));
    OGL::glActiveTextureARB(GL_TEXTURE0 + unsigned(row.unit));
    EXPECT_EQ(envInt(GL_TEXTURE_ENV_MODE), GL_COMBINE);
    EXPECT_EQ(envInt(GL_COMBINE_ALPHA), row.combineAlpha) << row.kind << " at " << row.opacity;
    EXPECT_EQ(envInt(GL_SOURCE0_ALPHA), row.source0Alpha) << row.kind << " at " << row.opacity;
    mode.End(target.get());
  }
  // Too faint to draw: nothing begins and nothing changes.
  for (int kind : {1, 2, 7}) {
    DrawModeArgs args;
    args.pattern = pattern;
    args.opacity = 0.000001f;
    EXPECT_FALSE(CellDrawMode(kind).Begin(target.get(), args));
    expectDefaultState("faint");
  }
}

TEST_F(Primitives, AlphaOperandsTakeTheirAlphaForms)
{
  // Kind 3 shows the cell alpha as grey: colour from an alpha operand.
  CellDrawMode alpha(3);
  ASSERT_TRUE(alpha.Begin(target.get(), DrawModeArgs()));
  EXPECT_EQ(envInt(GL_OPERAND0_RGB), GL_SRC_ALPHA);
  EXPECT_EQ(envInt(GL_OPERAND1_ALPHA), GL_SRC_ALPHA); // unused: previous alpha
  alpha.End(target.get());
  // Kind 5 masks with the inverted cell alpha.
  DrawModeArgs args;
  args.colour = QColor(255, 0, 0, 255);
  CellDrawMode outside(5);
  ASSERT_TRUE(outside.Begin(target.get(), args));
  EXPECT_EQ(envInt(GL_OPERAND0_ALPHA), GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(envInt(GL_SOURCE1_ALPHA), GL_CONSTANT);
  outside.End(target.get());
}

TEST_F(Primitives, TransparentCellsAreSkippedWhereTheModeSaysSo)
{
  Texture* pattern = texture(32, 32, std::vector<uint32_t>(32 * 32, kBlue), 0, 0);
  Texture* transparent = texture(8, 8, std::vector<uint32_t>(64, 0u), 1);
  ASSERT_LT(transparent->uniformCode, 0);
  DrawModeArgs args;
  args.pattern = pattern;
  // The base image shows the pattern under a transparent cell.
  drawCells(0, args, cellOver(transparent, 0, 0, 8, 8));
  EXPECT_EQ(pixel(3, 3), (Pixel{0, 0, 255}));
  // Pattern and blended items draw nothing there.
  clear(0, 0, 0);
  drawCells(1, args, cellOver(transparent, 0, 0, 8, 8));
  drawCells(2, args, cellOver(transparent, 0, 0, 8, 8));
  EXPECT_EQ(pixel(3, 3), (Pixel{0, 0, 0}));
}

TEST_F(Primitives, BaseImageMixesTheCellOverThePattern)
{
  Texture* pattern = texture(32, 32, std::vector<uint32_t>(32 * 32, kBlue), 0, 0);
  // Opaque red, then half-transparent red.
  Texture* cells = texture(2, 1, {kRed, 0x80ff0000u});
  DrawModeArgs args;
  args.pattern = pattern;
  drawCells(0, args, cellOver(cells, 0, 0, 2, 1));
  EXPECT_EQ(pixel(0, 0), (Pixel{255, 0, 0}));
  const Pixel mixed = pixel(1, 0);
  EXPECT_NEAR(mixed[0], 128, 1);
  EXPECT_EQ(mixed[1], 0);
  EXPECT_NEAR(mixed[2], 127, 1);
}

TEST_F(Primitives, ThreeToneShowsBlackGreyAndWhite)
{
  Texture* cells = texture(4, 1, {0x00ff0000u, 0x8000ff00u, 0xff0000ffu, 0x01000000u});
  drawCells(4, DrawModeArgs(), cellOver(cells, 0, 0, 4, 1));
  EXPECT_EQ(pixel(0, 0), (Pixel{0, 0, 0}));
  EXPECT_EQ(pixel(1, 0), (Pixel{128, 128, 128}));
  EXPECT_EQ(pixel(2, 0), (Pixel{255, 255, 255}));
  EXPECT_EQ(pixel(3, 0), (Pixel{128, 128, 128}));
}

TEST_F(Primitives, ATransparentTintShowsThePatternThroughTheMask)
{
  Texture* pattern = texture(32, 32, std::vector<uint32_t>(32 * 32, kBlue), 0, 0);
  // Inside the mask where the cell is opaque.
  Texture* mask = texture(2, 1, {0xff000000u, 0x00000000u});
  DrawModeArgs args;
  args.pattern = pattern;
  args.colour = QColor(255, 0, 0, 0);
  clear(0, 255, 0);
  drawCells(6, args, cellOver(mask, 0, 0, 2, 1));
  EXPECT_EQ(pixel(0, 0), (Pixel{0, 0, 255}));
  EXPECT_EQ(pixel(1, 0), (Pixel{0, 255, 0}));
  // A visible tint colours the same place instead.
  args.colour = QColor(255, 0, 0, 255);
  clear(0, 255, 0);
  drawCells(6, args, cellOver(mask, 0, 0, 2, 1));
  EXPECT_EQ(pixel(0, 0), (Pixel{255, 0, 0}));
  EXPECT_EQ(pixel(1, 0), (Pixel{0, 255, 0}));
  // Outside the mask (kind 5) the other way round.
  clear(0, 255, 0);
  drawCells(5, args, cellOver(mask, 0, 0, 2, 1));
  EXPECT_EQ(pixel(0, 0), (Pixel{0, 255, 0}));
  EXPECT_EQ(pixel(1, 0), (Pixel{255, 0, 0}));
}

TEST_F(Primitives, LineStipple)
{
  struct Row
  {
    uint32_t word;
    int onUntil; // pixels 0..onUntil-1 drawn, then as many not; 0: solid
  };
  const Row rows[] = {{0x1ffffu, 0}, {0x000200ffu, 16}, {0x000000ffu, 8}, {0x000100ffu, 8}};
  const PointF line[2] = {{0, 10}, {63, 10}};
  for (const Row& row : rows) {
    clear(0, 0, 0);
    DrawLines(target.get(), line, 2, true, QColor(255, 255, 255), row.word, 1.0f);
    for (int x = 0; x < 48; ++x) {
      const bool on = row.onUntil == 0 || (x / row.onUntil) % 2 == 0;
      const Pixel expected = on ? Pixel{255, 255, 255} : Pixel{0, 0, 0};
      EXPECT_EQ(pixel(x, 10), expected) << std::hex << row.word << std::dec << " at " << x;
    }
    expectDefaultState("DrawLines");
  }
  // Pattern 0 draws nothing and touches no state.
  clear(0, 0, 0);
  glLineWidth(3.0f);
  DrawLines(target.get(), line, 2, true, QColor(255, 255, 255), 0x00050000u, 2.0f);
  GLfloat width = 0;
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_EQ(width, 3.0f);
  EXPECT_EQ(pixel(5, 10), (Pixel{0, 0, 0}));
  glLineWidth(1.0f);
  // A transparent colour draws nothing either.
  DrawLines(target.get(), line, 2, true, QColor(255, 255, 255, 0), 0xffffu, 1.0f);
  EXPECT_EQ(pixel(5, 10), (Pixel{0, 0, 0}));
}

TEST_F(Primitives, AnimatedLinesMoveTheStripesWithTime)
{
  // Four distinct columns, repeated.
  Texture* stripes = texture(4, 1, {0xff000000u, 0xffff0000u, 0xff00ff00u, 0xff0000ffu}, 0, 0);
  const PointF line[2] = {{0, 5}, {32, 5}};
  const Pixel columns[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  struct Row
  {
    uint64_t time;
    int shift;
  };
  for (const Row row : {Row{10000, 0}, Row{12500, 1}, Row{0, 0}, Row{7500, 3}}) {
    target->animationTime = row.time;
    clear(255, 255, 255);
    DrawAnimatedLines(target.get(), line, 2, true, stripes, QColor(255, 255, 255));
    for (int x = 4; x < 12; ++x)
      EXPECT_EQ(pixel(x, 5), columns[(x - row.shift + 4) % 4]) << "time " << row.time << " x " << x;
    GLfloat matrix[16];
    glGetFloatv(GL_TEXTURE_MATRIX, matrix);
    EXPECT_EQ(matrix[12], 0.0f);
    expectDefaultState("DrawAnimatedLines");
  }
}

TEST_F(Primitives, QuadsAndFansBlendByTheirAlpha)
{
  const PointF quad[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
  FillQuad(target.get(), quad, QColor(255, 0, 0, 128));
  const Pixel half = pixel(4, 4);
  EXPECT_NEAR(half[0], 128, 1);
  EXPECT_EQ(half[1], 0);
  expectDefaultState("FillQuad");
  FillQuad(target.get(), quad, QColor(0, 255, 0, 0));
  EXPECT_EQ(pixel(4, 4), half);

  // One triangle: below x + y = 60 only.
  const PointF rim[2] = {{40, 0}, {60, 0}};
  FillFan(target.get(), {40, 20}, rim, 2, QColor(0, 0, 255));
  EXPECT_EQ(pixel(45, 5), (Pixel{0, 0, 255}));
  EXPECT_EQ(pixel(58, 18), (Pixel{0, 0, 0}));
  expectDefaultState("FillFan");
}

TEST_F(Primitives, DepthMaskKeepsLaterDrawingOutOfTheMask)
{
  BeginDepthMask(target.get(), true, 0.0f);
  EXPECT_EQ(target->depthZ, -1.0f);
  FillMaskRects(target.get(), {RectT<int>(0, 0, 32, 64)});
  EndDepthMask(target.get());
  EXPECT_EQ(target->depthZ, 0.0f);
  const PointF all[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
  FillQuad(target.get(), all, QColor(255, 255, 255));
  EndClipping(target.get());
  EXPECT_EQ(pixel(10, 10), (Pixel{0, 0, 0}));
  EXPECT_EQ(pixel(40, 10), (Pixel{255, 255, 255}));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));

  // Clearing to 1 leaves the vertices at depth 0.
  BeginDepthMask(target.get(), true, 1.0f);
  EXPECT_EQ(target->depthZ, 0.0f);
  EndDepthMask(target.get());
  EndClipping(target.get());

  // Without depth bits nothing happens at all.
  context->format.depthBits = 0;
  BeginDepthMask(target.get(), true, 0.0f);
  EXPECT_EQ(target->depthZ, 0.0f);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  GLboolean writes[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
  glGetBooleanv(GL_COLOR_WRITEMASK, writes);
  EXPECT_TRUE(writes[0] && writes[3]);
}

TEST_F(Primitives, ContrastLinesStandOutOnAnyBackground)
{
  // Left half dark, right half light.
  clear(64, 64, 64);
  const PointF right[4] = {{32, 0}, {64, 0}, {64, 64}, {32, 64}};
  FillQuad(target.get(), right, QColor(191, 191, 191));
  const PointF line[2] = {{0, 20}, {63, 20}};
  DrawContrastLines(target.get(), line, 2, true, 0xffffu, 1.0f);
  if (caps->hasExtension(Orbel::GPU::kNV_blend_square)) {
    EXPECT_EQ(pixel(10, 20), (Pixel{255, 255, 255}));
    EXPECT_EQ(pixel(50, 20), (Pixel{0, 0, 0}));
  } else {
    EXPECT_EQ(pixel(10, 20), (Pixel{191, 191, 191}));
    EXPECT_EQ(pixel(50, 20), (Pixel{64, 64, 64}));
  }
  expectDefaultState("DrawContrastLines");
  const PointF dot = {5, 40};
  DrawContrastPoints(target.get(), &dot, 1);
  EXPECT_NE(pixel(5, 40), (Pixel{64, 64, 64}));
  expectDefaultState("DrawContrastPoints");
  DrawPoints(target.get(), &dot, 1, QColor(0, 0, 255));
  EXPECT_EQ(pixel(5, 40), (Pixel{0, 0, 255}));
}

}  // namespace file_GLPrimitivesTest
