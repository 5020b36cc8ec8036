#include "gpu/ContextWarmUp.h"

#include "gpu/GLContext.h"
#include "gpu/GLPrimitives.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "gpu/Texture.h"
#include "platform/GLBinding.h"
#include "platform/ThreadName.h"

#include <QThread>

#include <GL/gl.h>

#include <system_error>

namespace OGL {

namespace {

constexpr int kFrameSize = 64;

// A cell texture as the texture grid makes them, with texels that are not
// one value (a uniform one would be shared, not drawn).
void makeCellTexture(Texture& texture, TextureFormat format, int minMode)
{
  texture.Create(128, 128, format, 1, false, minMode, 0);
  Texture::LockedRect lock;
  if (!texture.LockWhole(lock, 0))
    return;
  for (int y = 0; y < lock.rows; ++y) {
    uint8_t* row = lock.data + size_t(y) * size_t(lock.pitch);
    for (int x = 0; x < lock.pitch; ++x)
      row[x] = uint8_t(x + 3 * y);
  }
  texture.Unlock(lock);
}

// What a step draws: cells of an item kind, or one of the other routines.
enum class Shape { Cells, Frame, ContrastLines, FadedLines, Quad, FadedQuad };

// The cell textures: the image's (8-bit BGRA) and the mask's (8-bit alpha),
// each minified nearest and linear as the zoom decides.
enum CellTexture { ImageNearest, ImageLinear, MaskNearest, MaskLinear, kCellTextures };

struct Step
{
  bool masked;    // through the partial-repaint mask
  bool scissored; // cut at the image's edge (an image smaller than the view)
  Shape shape;
  int kind;       // of Cells
  CellTexture texture;
};

constexpr bool kWhole = false, kMasked = true;
constexpr bool kUncut = false, kCut = true;

// Every state, in the order the image view's frames first need them: the
// image over the transparency grid and the mask's tint in the first full
// frames, the decorations, the image's cells filtered at zooms below 1,
// then the partial frames through the mask, with the cells cut at the
// image's edge where it is smaller than the view.
constexpr Step kFullFramesFirst[] = {
    {kWhole, kUncut, Shape::Cells, 0, ImageNearest},  {kWhole, kUncut, Shape::Cells, 6, MaskNearest},
    {kWhole, kUncut, Shape::ContrastLines, 0, ImageNearest}, {kWhole, kUncut, Shape::Quad, 0, ImageNearest},
    {kWhole, kUncut, Shape::Frame, 0, ImageNearest},  {kWhole, kUncut, Shape::Cells, 2, ImageNearest},
    {kWhole, kUncut, Shape::Cells, 0, ImageLinear},   {kWhole, kUncut, Shape::Cells, 6, MaskLinear},
    {kMasked, kCut, Shape::Cells, 0, ImageLinear},    {kMasked, kCut, Shape::Cells, 6, MaskLinear},
    {kMasked, kUncut, Shape::ContrastLines, 0, ImageNearest}, {kMasked, kUncut, Shape::Cells, 2, ImageNearest},
    {kMasked, kUncut, Shape::Quad, 0, ImageNearest},  {kMasked, kUncut, Shape::Frame, 0, ImageNearest},
    {kWhole, kUncut, Shape::FadedLines, 0, ImageNearest}, {kWhole, kUncut, Shape::FadedQuad, 0, ImageNearest},
    {kMasked, kUncut, Shape::Cells, 0, ImageLinear},  {kMasked, kUncut, Shape::Cells, 6, MaskLinear},
    {kMasked, kCut, Shape::Cells, 0, ImageNearest},   {kMasked, kCut, Shape::Cells, 6, MaskNearest},
    {kMasked, kUncut, Shape::Cells, 0, ImageNearest}, {kMasked, kUncut, Shape::Cells, 6, MaskNearest},
    {kWhole, kCut, Shape::Cells, 0, ImageNearest},    {kWhole, kCut, Shape::Cells, 6, MaskNearest},
    {kWhole, kCut, Shape::Cells, 0, ImageLinear},     {kWhole, kCut, Shape::Cells, 6, MaskLinear},
    {kMasked, kUncut, Shape::FadedLines, 0, ImageNearest}, {kMasked, kUncut, Shape::FadedQuad, 0, ImageNearest},
};
// The same states for a view that clears and draws through the mask in
// every frame (the navigator): the frame around the image, the image's
// cells filtered and cut at its edge and its view rectangle through the
// mask first.
constexpr Step kMaskedFramesFirst[] = {
    {kWhole, kUncut, Shape::Frame, 0, ImageNearest},  {kMasked, kCut, Shape::Cells, 0, ImageLinear},
    {kMasked, kUncut, Shape::Quad, 0, ImageNearest},  {kMasked, kUncut, Shape::FadedQuad, 0, ImageNearest},
    {kMasked, kUncut, Shape::Frame, 0, ImageNearest}, {kMasked, kUncut, Shape::FadedLines, 0, ImageNearest},
    {kMasked, kCut, Shape::Cells, 0, ImageNearest},   {kMasked, kUncut, Shape::Cells, 0, ImageLinear},
    {kMasked, kUncut, Shape::Cells, 0, ImageNearest}, {kMasked, kUncut, Shape::ContrastLines, 0, ImageNearest},
    {kMasked, kCut, Shape::Cells, 6, MaskLinear},     {kMasked, kCut, Shape::Cells, 6, MaskNearest},
    {kMasked, kUncut, Shape::Cells, 6, MaskLinear},   {kMasked, kUncut, Shape::Cells, 6, MaskNearest},
    {kMasked, kUncut, Shape::Cells, 2, ImageNearest}, {kWhole, kUncut, Shape::Cells, 0, ImageNearest},
    {kWhole, kUncut, Shape::Cells, 0, ImageLinear},   {kWhole, kUncut, Shape::Cells, 6, MaskNearest},
    {kWhole, kUncut, Shape::Cells, 6, MaskLinear},    {kWhole, kUncut, Shape::Cells, 2, ImageNearest},
    {kWhole, kCut, Shape::Cells, 0, ImageNearest},    {kWhole, kCut, Shape::Cells, 6, MaskNearest},
    {kWhole, kCut, Shape::Cells, 0, ImageLinear},     {kWhole, kCut, Shape::Cells, 6, MaskLinear},
    {kWhole, kUncut, Shape::ContrastLines, 0, ImageNearest}, {kWhole, kUncut, Shape::Quad, 0, ImageNearest},
    {kWhole, kUncut, Shape::FadedLines, 0, ImageNearest}, {kWhole, kUncut, Shape::FadedQuad, 0, ImageNearest},
};
constexpr bool sameStep(const Step& a, const Step& b)
{
  return a.masked == b.masked && a.scissored == b.scissored && a.shape == b.shape && a.kind == b.kind &&
         a.texture == b.texture;
}

// Each order holds every state once.
template <size_t N>
constexpr bool sameStates(const Step (&a)[N], const Step (&b)[N])
{
  for (size_t i = 0; i < N; ++i) {
    int inA = 0, inB = 0;
    for (size_t j = 0; j < N; ++j) {
      inA += sameStep(a[i], a[j]);
      inB += sameStep(a[i], b[j]);
    }
    if (inA != 1 || inB != 1)
      return false;
  }
  return true;
}
static_assert(sameStates(kFullFramesFirst, kMaskedFramesFirst), "both orders hold every state once");

constexpr int kStepCount = int(sizeof kFullFramesFirst / sizeof kFullFramesFirst[0]);

} // namespace

struct WarmUpScene::Textures
{
  Texture pattern;
  Texture cells[kCellTextures];
};

WarmUpScene::WarmUpScene(WarmUpOrder order) : m_order(order) {}

WarmUpScene::~WarmUpScene()
{
  Release();
}

int WarmUpScene::StepCount()
{
  return kStepCount;
}

void WarmUpScene::Release()
{
  delete m_textures;
  m_textures = nullptr;
}

void WarmUpScene::Draw(DrawTarget* target, int index)
{
  if (index < 0 || index >= kStepCount)
    return;
  const Step& step = (m_order == WarmUpOrder::MaskedFramesFirst ? kMaskedFramesFirst : kFullFramesFirst)[index];
  // The frame state of whoever draws next in this context stays as it was.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  const int units = target->currentCaps && target->currentCaps->textureUnits > 0 ? target->currentCaps->textureUnits : 1;
  for (int unit = units - 1; unit >= 0; --unit) {
    if (glActiveTextureARB)
      glActiveTextureARB(GL_TEXTURE0 + unsigned(unit));
    else if (unit > 0)
      continue;
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
  }
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();

  if (!m_textures) {
    m_textures = new Textures;
    makeCheckerTexture(m_textures->pattern, 8, QColor(Qt::white), QColor(Qt::lightGray));
    makeCellTexture(m_textures->cells[ImageNearest], BGRA8, 0);
    makeCellTexture(m_textures->cells[ImageLinear], BGRA8, 1);
    makeCellTexture(m_textures->cells[MaskNearest], Alpha8, 0);
    makeCellTexture(m_textures->cells[MaskLinear], Alpha8, 1);
  }
  // Every frame draws from the default state of a new context.
  ResetGLState(target);
  glViewport(0, 0, kFrameSize, kFrameSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kFrameSize, kFrameSize, 0, 0, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  target->depthZ = 0.0f;
  if (step.scissored) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 40, 40);
  }
  if (step.masked) {
    BeginDepthMask(target, true, 1.0f);
    FillMaskRects(target, {Orbel::Detail::RectT<int>(0, 0, kFrameSize, kFrameSize)});
    EndDepthMask(target);
  }
  const PointF frame[5] = {{2, 2}, {60, 2}, {60, 60}, {2, 60}, {2, 2}};
  const PointF quad[4] = {{8, 8}, {40, 8}, {40, 40}, {8, 40}};
  switch (step.shape) {
  case Shape::Cells: {
    Texture& texture = m_textures->cells[step.texture];
    Cell cell;
    cell.corners[0] = quad[0];
    cell.corners[1] = quad[1];
    cell.corners[2] = quad[2];
    cell.corners[3] = quad[3];
    cell.validWidth = texture.width;
    cell.validHeight = texture.height;
    cell.texture = &texture;
    DrawModeArgs args;
    args.pattern = &m_textures->pattern;
    args.cellFormat = texture.format;
    args.colour = QColor(255, 0, 0, 153);
    CellDrawMode mode(step.kind);
    if (mode.Begin(target, args)) {
      mode.Cell(target, cell, PointF{0, 0});
      mode.End(target);
    }
    break;
  }
  case Shape::Frame:
    DrawLines(target, frame, 5, true, QColor(0, 0, 0), 0x1ffffu, 1.0f);
    break;
  case Shape::ContrastLines:
    DrawContrastLines(target, frame, 5, true, 0x1ffffu, 1.0f);
    break;
  case Shape::FadedLines:
    DrawLines(target, frame, 5, false, QColor(255, 255, 255, 128), 0x1ffffu, 1.0f);
    break;
  case Shape::Quad:
    FillQuad(target, quad, QColor(255, 255, 255));
    break;
  case Shape::FadedQuad:
    FillQuad(target, quad, QColor(255, 255, 255, 128));
    break;
  }
  if (step.masked)
    EndClipping(target);
  // The programs are made as the draws are issued; the rasteriser's
  // threads end their work here.
  glFinish();

  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  for (int unit = units - 1; unit >= 0; --unit) {
    if (glActiveTextureARB)
      glActiveTextureARB(GL_TEXTURE0 + unsigned(unit));
    else if (unit > 0)
      continue;
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
  }
  glPopClientAttrib();
  glPopAttrib();
}

ContextWarmUp::ContextWarmUp(Context& context, Orbel::GPU::GPUCaps* caps, WarmUpOrder order)
    : m_context(context), m_caps(caps), m_order(order), m_home(QThread::currentThread())
{
  if (!context.nativeContext || !caps) {
    m_done = true;
    return;
  }
  try {
    m_thread = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    m_done = true;
    return;
  }
  Give();
}

ContextWarmUp::~ContextWarmUp()
{
  std::unique_lock<std::mutex> hold(m_lock);
  if (m_thread.joinable()) {
    // The clean-up is the one step left; it needs the context once more.
    m_ending = true;
    if (!m_done)
      Give(hold);
    m_changed.wait(hold, [this] { return m_done && !m_held; });
    hold.unlock();
    m_thread.join();
  }
}

void ContextWarmUp::Give()
{
  std::unique_lock<std::mutex> hold(m_lock);
  Give(hold);
}

void ContextWarmUp::Give(std::unique_lock<std::mutex>&)
{
  if (m_done || m_given || !m_thread.joinable())
    return;
  // Without a thread the context may be taken by whichever thread asks
  // first: the warm-up's.
  m_context.warmUpCaps = m_caps;
  m_context.nativeContext->moveToThread(nullptr);
  m_given = true;
  m_changed.notify_all();
}

void ContextWarmUp::Take()
{
  std::unique_lock<std::mutex> hold(m_lock);
  m_wanted = true;
  m_changed.notify_all();
  m_changed.wait(hold, [this] { return !m_held; });
  m_wanted = false;
  if (m_given) {
    // Given but not taken yet: it comes back from no thread.
    m_given = false;
    m_context.warmUpCaps = nullptr;
    m_context.nativeContext->moveToThread(m_home);
  }
}

bool ContextWarmUp::Done() const
{
  std::lock_guard<std::mutex> hold(m_lock);
  return m_done;
}

void ContextWarmUp::Run()
{
  Orbel::Platform::setCurrentThreadName("GL warm-up");
  Orbel::Platform::GLNativeContext* native = m_context.nativeContext.get();
  WarmUpScene scene(m_order);
  int next = 0;
  std::unique_lock<std::mutex> hold(m_lock);
  while (!m_done) {
    m_changed.wait(hold, [this] { return m_given && !m_wanted; });
    m_held = true;
    hold.unlock();
    native->moveToThread(QThread::currentThread());
    MakeCurrent(&m_context);
    DrawTarget target;
    target.currentContext = &m_context;
    target.currentCaps = m_caps;
    const bool current = native->isCurrent();
    bool finished = !current;
    while (current && !finished) {
      hold.lock();
      const bool yield = m_wanted;
      const bool ending = m_ending;
      hold.unlock();
      if (ending || next >= WarmUpScene::StepCount()) {
        scene.Release();
        finished = true;
      } else if (yield) {
        break;
      } else {
        scene.Draw(&target, next++);
      }
    }
    DoneCurrent(&m_context);
    native->moveToThread(m_home);
    hold.lock();
    m_context.warmUpCaps = nullptr;
    m_given = false;
    m_held = false;
    m_done = finished;
    m_changed.notify_all();
  }
}

} // namespace OGL
