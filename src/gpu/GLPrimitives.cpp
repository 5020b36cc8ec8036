#include "gpu/GLPrimitives.h"

#include "gpu/GLContext.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "gpu/Texture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace OGL {

namespace {

constexpr float kTexelShift = 0.033f;
constexpr float kPixelOffset = 0.375f;
constexpr float kByte = 1.0f / 255.0f;

// The operand an alpha combiner takes for a colour operand.
unsigned alphaOperand(unsigned operand)
{
  if (operand == GL_SRC_COLOR)
    return GL_SRC_ALPHA;
  if (operand == GL_ONE_MINUS_SRC_COLOR)
    return GL_ONE_MINUS_SRC_ALPHA;
  return operand;
}

struct Arg
{
  unsigned source;
  unsigned operand;
};

const Arg kPreviousColour{GL_PREVIOUS, GL_SRC_COLOR};
const Arg kPreviousAlpha{GL_PREVIOUS, GL_SRC_ALPHA};
const Arg kTextureColour{GL_TEXTURE, GL_SRC_COLOR};
const Arg kTextureAlpha{GL_TEXTURE, GL_SRC_ALPHA};
const Arg kTextureInverseAlpha{GL_TEXTURE, GL_ONE_MINUS_SRC_ALPHA};
const Arg kConstantColour{GL_CONSTANT, GL_SRC_COLOR};
const Arg kConstantAlpha{GL_CONSTANT, GL_SRC_ALPHA};

struct Function
{
  unsigned combine;
  Arg a0;
  Arg a1;
  Arg a2;
};

Function replace(Arg a, bool alpha)
{
  const Arg unused = alpha ? kPreviousAlpha : kPreviousColour;
  return {GL_REPLACE, a, unused, unused};
}
Function modulate(Arg a, Arg b, bool alpha)
{
  return {GL_MODULATE, a, b, alpha ? kPreviousAlpha : kPreviousColour};
}
Function interpolate(Arg a, Arg b, Arg c)
{
  return {GL_INTERPOLATE, a, b, c};
}

TexEnvStage stage(const Function& rgb, const Function& alpha)
{
  return {rgb.combine,   rgb.a0.source,   rgb.a0.operand,   rgb.a1.source,   rgb.a1.operand,   rgb.a2.source,
          rgb.a2.operand, 1.0f,           alpha.combine,    alpha.a0.source, alpha.a0.operand, alpha.a1.source,
          alpha.a1.operand, alpha.a2.source, alpha.a2.operand, 1.0f};
}

void activeUnit(int unit)
{
  if (glActiveTextureARB)
    glActiveTextureARB(GL_TEXTURE0 + unsigned(unit));
}

void texCoord(int unit, float s, float t)
{
  if (glMultiTexCoord2fARB)
    glMultiTexCoord2fARB(GL_TEXTURE0 + unsigned(unit), s, t);
  else if (unit == 0)
    glTexCoord2f(s, t);
}

void setConstant(float r, float g, float b, float a)
{
  const GLfloat c[4] = {r, g, b, a};
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, c);
}

void setConstant(const QColor& colour)
{
  setConstant(colour.red() * kByte, colour.green() * kByte, colour.blue() * kByte, colour.alpha() * kByte);
}

void setColour(const QColor& colour)
{
  glColor4f(colour.red() * kByte, colour.green() * kByte, colour.blue() * kByte, colour.alpha() * kByte);
}

// The colour's alpha in 0..1.
float alphaOf(const QColor& colour)
{
  return std::clamp(colour.alpha() * kByte, 0.0f, 1.0f);
}

void blendOver()
{
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void blendOff()
{
  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
}

// Environment REPLACE, no texture, texturing off on the active unit.
void resetUnit()
{
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_TEXTURE_2D);
}

bool transparentCell(const Cell& cell)
{
  return !cell.texture || cell.texture->uniformCode < 0;
}

bool hasBlendSquare(const Target* target)
{
  return target->currentCaps && target->currentCaps->hasExtension(Orbel::GPU::kNV_blend_square);
}

// Draws the same geometry so that a white source pushes each colour channel
// under it away from its background: to black from one half up, to white
// below (only inverted without the squaring blend).
template<class Draw>
void contrastSequence(const Target* target, Draw draw)
{
  if (hasBlendSquare(target)) {
    glBlendFunc(GL_DST_COLOR, GL_ONE);
    draw();
    glBlendFunc(GL_ZERO, GL_DST_COLOR);
    for (int i = 0; i < 8; ++i)
      draw();
  }
  glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
  draw();
}

void cellCoordinates(const Cell& cell, float& s0, float& t0, float& s1, float& t1)
{
  const float w = float(cell.texture ? cell.texture->width : 1);
  const float h = float(cell.texture ? cell.texture->height : 1);
  s0 = -kTexelShift / w;
  s1 = (float(cell.validWidth) - kTexelShift) / w;
  t0 = -kTexelShift / h;
  t1 = (float(cell.validHeight) - kTexelShift) / h;
}

// Top-left, top-right, bottom-left, bottom-right: the strip's order.
const int kStripCorners[4] = {0, 1, 3, 2};

void stripOfCell(const Cell& cell)
{
  float s0, t0, s1, t1;
  cellCoordinates(cell, s0, t0, s1, t1);
  glBegin(GL_TRIANGLE_STRIP);
  for (int corner : kStripCorners) {
    const bool right = corner == 1 || corner == 2;
    const bool bottom = corner == 2 || corner == 3;
    texCoord(0, right ? s1 : s0, bottom ? t1 : t0);
    glVertex2f(cell.corners[corner].x, cell.corners[corner].y);
  }
  glEnd();
}

void points(const PointF* p, int count)
{
  glBegin(GL_POINTS);
  for (int i = 0; i < count; ++i)
    glVertex2f(p[i].x + kPixelOffset, p[i].y + kPixelOffset);
  glEnd();
}

void lines(const PointF* p, int count, bool strip)
{
  glBegin(strip ? GL_LINE_STRIP : GL_LINES);
  for (int i = 0; i < count; ++i)
    glVertex2f(p[i].x + kPixelOffset, p[i].y + kPixelOffset);
  glEnd();
}

// Line stipple from a stipple word; false for pattern 0 (nothing drawn).
bool applyStipple(uint32_t stipple)
{
  const unsigned pattern = stipple & 0xffffu;
  if (pattern == 0)
    return false;
  if (pattern != 0xffffu) {
    const int factor = int((stipple >> 16) & 0xffu);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(factor == 0 ? 1 : factor, GLushort(pattern));
  }
  return true;
}

} // namespace

void ApplyTexEnvStage(Target*, const TexEnvStage& s)
{
  // The ARB and EXT combiners share their enum values, so one path serves
  // cards with either.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GLint(s.combineRGB));
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GLint(s.source0RGB));
  glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GLint(s.operand0RGB));
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GLint(s.source1RGB));
  glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GLint(s.operand1RGB));
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, GLint(s.source2RGB));
  glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, GLint(s.operand2RGB));
  glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, s.scaleRGB);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GLint(s.combineAlpha));
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GLint(s.source0Alpha));
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GLint(s.source1Alpha));
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_ALPHA, GLint(s.source2Alpha));
  glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GLint(alphaOperand(s.operand0Alpha)));
  glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GLint(alphaOperand(s.operand1Alpha)));
  glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_ALPHA, GLint(alphaOperand(s.operand2Alpha)));
  glTexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, s.scaleAlpha);
}

void DrawCell(Target*, const Cell& cell)
{
  if (cell.texture)
    cell.texture->Bind();
  stripOfCell(cell);
}

void DrawPatternCell(Target* target, const Cell& cell, PointF origin)
{
  activeUnit(1);
  if (cell.texture)
    cell.texture->Bind();
  float s0, t0, s1, t1;
  cellCoordinates(cell, s0, t0, s1, t1);
  const Texture* pattern = target->currentTexture;
  const float pw = float(pattern ? pattern->width : 1);
  const float ph = float(pattern ? pattern->height : 1);
  const PointF& topLeft = cell.corners[0];
  const PointF& bottomRight = cell.corners[2];
  const auto ps = [&](float x) { return float(std::fmod((x - origin.x) / pw, pw)) - kTexelShift / pw; };
  const auto pt = [&](float y) { return float(std::fmod((y - origin.y) / ph, ph)) - kTexelShift / ph; };
  glBegin(GL_TRIANGLE_STRIP);
  for (int corner : kStripCorners) {
    const bool right = corner == 1 || corner == 2;
    const bool bottom = corner == 2 || corner == 3;
    texCoord(0, ps(right ? bottomRight.x : topLeft.x), pt(bottom ? bottomRight.y : topLeft.y));
    texCoord(1, right ? s1 : s0, bottom ? t1 : t0);
    glVertex2f(cell.corners[corner].x, cell.corners[corner].y);
  }
  glEnd();
}

bool CellDrawMode::Begin(Target* target, const DrawModeArgs& args)
{
  const float opacity = std::clamp(args.opacity, 0.0f, 1.0f);
  if (m_kind < 0 || m_kind > 9 || ((m_kind == 1 || m_kind == 2 || m_kind == 7) && opacity < 1e-5f))
    return false;
  activeUnit(0);
  switch (m_kind) {
  case 0:
  case 1: {
    if (m_kind == 1 && opacity < 1e-5f)
      return false;
    if (m_kind == 1) {
      glEnable(GL_ALPHA_TEST);
      blendOver();
    }
    target->currentTexture = args.pattern;
    activeUnit(0);
    glEnable(GL_TEXTURE_2D);
    if (args.pattern)
      args.pattern->Bind();
    ApplyTexEnvStage(target, stage(replace(kTextureColour, false), replace(kTextureAlpha, true)));
    activeUnit(1);
    glEnable(GL_TEXTURE_2D);
    if (m_kind == 0) {
      ApplyTexEnvStage(target, stage(interpolate(kTextureColour, kPreviousColour, kTextureAlpha),
                                     replace(kPreviousAlpha, true)));
    } else if (opacity == 1.0f) {
      ApplyTexEnvStage(target, stage(replace(kPreviousColour, false), replace(kTextureAlpha, true)));
    } else {
      setConstant(1, 1, 1, opacity);
      ApplyTexEnvStage(target,
                       stage(replace(kPreviousColour, false), modulate(kTextureAlpha, kConstantAlpha, true)));
    }
    return true;
  }
  case 2:
  case 7: {
    if (opacity < 1e-5f)
      return false;
    glEnable(GL_ALPHA_TEST);
    blendOver();
    glEnable(GL_TEXTURE_2D);
    if (opacity > 0.99999f) {
      ApplyTexEnvStage(target, stage(replace(kTextureColour, false), replace(kTextureAlpha, true)));
    } else {
      setConstant(1, 1, 1, opacity);
      const Function alpha = textureFormatHasAlpha(args.cellFormat) ? modulate(kTextureAlpha, kConstantAlpha, true)
                                                                     : replace(kConstantAlpha, true);
      ApplyTexEnvStage(target, stage(replace(kTextureColour, false), alpha));
    }
    return true;
  }
  case 3:
    glEnable(GL_TEXTURE_2D);
    setConstant(1, 1, 1, 1);
    ApplyTexEnvStage(target, stage(replace(kTextureAlpha, false), replace(kConstantAlpha, true)));
    return true;
  case 4:
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_TEXTURE_2D);
    ApplyTexEnvStage(target, stage(replace(kConstantColour, false), replace(kTextureAlpha, true)));
    return true;
  case 5:
  case 6:
  case 8: {
    const Arg mask = m_kind == 5 ? kTextureInverseAlpha : kTextureAlpha;
    target->currentTexture = args.pattern;
    target->currentColor = args.colour;
    glEnable(GL_ALPHA_TEST);
    blendOver();
    m_transparentColour = alphaOf(args.colour) < 1e-5f;
    glEnable(GL_TEXTURE_2D);
    if (!m_transparentColour) {
      setConstant(args.colour);
      ApplyTexEnvStage(target, stage(replace(kConstantColour, false), modulate(mask, kConstantAlpha, true)));
    } else {
      // A transparent tint shows the pattern wherever the mask allows.
      if (args.pattern)
        args.pattern->Bind();
      ApplyTexEnvStage(target, stage(replace(kTextureColour, false), replace(kTextureAlpha, true)));
      activeUnit(1);
      glEnable(GL_TEXTURE_2D);
      ApplyTexEnvStage(target, stage(replace(kPreviousColour, false), replace(mask, true)));
    }
    return true;
  }
  case 9:
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    ApplyTexEnvStage(target, stage(replace(kTextureAlpha, false), replace(kTextureAlpha, true)));
    return true;
  default:
    return false;
  }
}

void CellDrawMode::Cell(Target* target, const OGL::Cell& cell, PointF origin)
{
  switch (m_kind) {
  case 0:
    DrawPatternCell(target, cell, origin);
    break;
  case 1:
    if (!transparentCell(cell))
      DrawPatternCell(target, cell, origin);
    break;
  case 2:
  case 7:
    if (!transparentCell(cell))
      DrawCell(target, cell);
    break;
  case 3:
    DrawCell(target, cell);
    break;
  case 4: {
    if (cell.texture)
      cell.texture->Bind();
    const QColor tones[3] = {QColor(Qt::darkGray), QColor(Qt::black), QColor(Qt::white)};
    const GLenum functions[3] = {GL_ALWAYS, GL_EQUAL, GL_EQUAL};
    const float references[3] = {0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
      setConstant(tones[i]);
      glAlphaFunc(functions[i], references[i]);
      stripOfCell(cell);
    }
    break;
  }
  case 5:
  case 6:
  case 8:
    if (m_transparentColour)
      DrawPatternCell(target, cell, origin);
    else
      DrawCell(target, cell);
    break;
  case 9:
    if (!transparentCell(cell)) {
      if (cell.texture)
        cell.texture->Bind();
      contrastSequence(target, [&] { stripOfCell(cell); });
    }
    break;
  default:
    break;
  }
}

void CellDrawMode::End(Target* target)
{
  switch (m_kind) {
  case 0:
  case 1:
    target->currentTexture = nullptr;
    activeUnit(1);
    resetUnit();
    activeUnit(0);
    resetUnit();
    if (m_kind == 1) {
      blendOff();
      glDisable(GL_ALPHA_TEST);
    }
    break;
  case 2:
  case 7:
    resetUnit();
    blendOff();
    glDisable(GL_ALPHA_TEST);
    break;
  case 3:
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    break;
  case 4:
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.0f);
    glDisable(GL_ALPHA_TEST);
    break;
  case 5:
  case 6:
  case 8:
    target->currentTexture = nullptr;
    if (m_transparentColour) {
      activeUnit(1);
      resetUnit();
      activeUnit(0);
    }
    resetUnit();
    blendOff();
    glDisable(GL_ALPHA_TEST);
    break;
  case 9:
    blendOff();
    resetUnit();
    glDisable(GL_ALPHA_TEST);
    break;
  default:
    break;
  }
}

void DrawPoints(Target*, const PointF* p, int count, const QColor& colour)
{
  const float alpha = alphaOf(colour);
  if (alpha < 1e-5f)
    return;
  setColour(colour);
  const bool translucent = alpha < 1.0f;
  if (translucent) {
    glEnable(GL_ALPHA_TEST);
    blendOver();
  }
  points(p, count);
  if (translucent) {
    glDisable(GL_ALPHA_TEST);
    blendOff();
  }
}

void DrawContrastPoints(Target* target, const PointF* p, int count)
{
  glColor4f(1, 1, 1, 1);
  glEnable(GL_BLEND);
  contrastSequence(target, [&] { points(p, count); });
  blendOff();
}

void DrawLines(Target*, const PointF* p, int count, bool strip, const QColor& colour, uint32_t stipple, float width)
{
  const float alpha = alphaOf(colour);
  if (alpha < 1e-5f || (stipple & 0xffffu) == 0)
    return;
  setColour(colour);
  const bool translucent = alpha < 1.0f;
  if (translucent) {
    glEnable(GL_ALPHA_TEST);
    blendOver();
  }
  applyStipple(stipple);
  glLineWidth(width);
  lines(p, count, strip);
  glLineWidth(1.0f);
  glDisable(GL_LINE_STIPPLE);
  if (translucent) {
    glDisable(GL_ALPHA_TEST);
    blendOff();
  }
}

void DrawContrastLines(Target* target, const PointF* p, int count, bool strip, uint32_t stipple, float width)
{
  if ((stipple & 0xffffu) == 0)
    return;
  glColor4f(1, 1, 1, 1);
  applyStipple(stipple);
  glLineWidth(width);
  glEnable(GL_BLEND);
  contrastSequence(target, [&] { lines(p, count, strip); });
  blendOff();
  glLineWidth(1.0f);
  glDisable(GL_LINE_STIPPLE);
}

void DrawAnimatedLines(Target* target, const PointF* p, int count, bool strip, Texture* stripes,
                       const QColor& colour)
{
  activeUnit(0);
  glEnable(GL_TEXTURE_2D);
  if (stripes)
    stripes->Bind();
  const bool plain = (colour.red() == 255 && colour.green() == 255 && colour.blue() == 255) ||
                     (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0);
  if (plain) {
    ApplyTexEnvStage(target, stage(replace(kTextureColour, false), replace(kTextureAlpha, true)));
  } else {
    setConstant(colour);
    ApplyTexEnvStage(target,
                     stage(modulate(kTextureColour, kConstantColour, false), replace(kTextureAlpha, true)));
  }
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glTranslatef(-float(target->animationTime % 10000) / 10000.0f, 0.0f, 0.0f);
  const float tw = float(stripes && stripes->width > 0 ? stripes->width : 1);
  const float th = float(stripes && stripes->height > 0 ? stripes->height : 1);
  glBegin(strip ? GL_LINE_STRIP : GL_LINES);
  for (int i = 0; i < count; ++i) {
    texCoord(0, p[i].x / tw, p[i].y / th);
    glVertex2f(p[i].x + kPixelOffset, p[i].y + kPixelOffset);
  }
  glEnd();
  resetUnit();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
}

void FillQuad(Target* target, const PointF corners[4], const QColor& colour)
{
  const float alpha = alphaOf(colour);
  if (alpha < 1e-5f)
    return;
  setColour(colour);
  const bool translucent = alpha < 1.0f;
  if (translucent) {
    glEnable(GL_ALPHA_TEST);
    blendOver();
  }
  glBegin(GL_TRIANGLE_STRIP);
  for (int i : {0, 1, 3, 2})
    glVertex3f(corners[i].x, corners[i].y, target->depthZ);
  glEnd();
  if (translucent) {
    glDisable(GL_ALPHA_TEST);
    blendOff();
  }
}

void FillFan(Target* target, PointF centre, const PointF* rim, int count, const QColor& colour)
{
  if (alphaOf(colour) < 1e-5f)
    return;
  setColour(colour);
  glEnable(GL_ALPHA_TEST);
  blendOver();
  glBegin(GL_TRIANGLE_FAN);
  glVertex2f(centre.x, centre.y);
  for (int i = 0; i < count; ++i)
    glVertex3f(rim[i].x, rim[i].y, target->depthZ);
  glEnd();
  blendOff();
  glDisable(GL_ALPHA_TEST);
}

void FillMaskRects(Target* target, const std::vector<Orbel::Detail::RectT<int>>& rects)
{
  glColor4f(0, 0, 0, 0);
  for (const auto& r : rects) {
    glBegin(GL_TRIANGLE_STRIP);
    glVertex3f(float(r.left), float(r.top), target->depthZ);
    glVertex3f(float(r.right), float(r.top), target->depthZ);
    glVertex3f(float(r.left), float(r.bottom), target->depthZ);
    glVertex3f(float(r.right), float(r.bottom), target->depthZ);
    glEnd();
  }
}

void BeginDepthMask(Target* target, bool clear, float clearDepth)
{
  const Context* context = target->currentContext;
  if (!context || context->format.depthBits == 0)
    return;
  glDepthMask(GL_TRUE);
  if (clear) {
    glClearDepth(clearDepth);
    glClear(GL_DEPTH_BUFFER_BIT | (context->format.stencilBits != 0 ? GL_STENCIL_BUFFER_BIT : 0));
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_NOTEQUAL);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  if (clearDepth == 0.0f)
    target->depthZ = -1.0f;
}

void EndDepthMask(Target* target)
{
  glDepthFunc(GL_EQUAL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_FALSE);
  target->depthZ = 0.0f;
}

void EndClipping(Target*)
{
  glDisable(GL_DEPTH_TEST);
}

} // namespace OGL
