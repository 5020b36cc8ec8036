#pragma once
// Everything the image view puts on screen: the draw modes that show the
// cells of a texture grid by item kind, coloured, contrast and animated
// points and lines, filled quads and fans, the partial-repaint mask and the
// depth passes of clipping. Immediate-mode fixed-function GL with texture
// combiners; each routine draws with the target given (a GPU widget inside
// its frame, or a context's warm-up) and leaves the default GL state as it
// found it unless said otherwise.

#include "gpu/DrawTarget.h"
#include "gpu/TextureFormat.h"
#include "worker/RectT.h"

#include <QColor>

#include <cstdint>
#include <vector>

namespace OGL {

class Texture;

using Target = DrawTarget;
using PointF = Orbel::Detail::PointT<float>;

// The combiner settings of one texture unit. Arguments a function does not
// use are the previous unit's colour (alpha).
struct TexEnvStage
{
  unsigned combineRGB;
  unsigned source0RGB, operand0RGB;
  unsigned source1RGB, operand1RGB;
  unsigned source2RGB, operand2RGB;
  float scaleRGB;
  unsigned combineAlpha;
  unsigned source0Alpha, operand0Alpha;
  unsigned source1Alpha, operand1Alpha;
  unsigned source2Alpha, operand2Alpha;
  float scaleAlpha;
};

// Applies a stage on the active texture unit (alpha operands given as
// colour operands are read as their alpha forms).
void ApplyTexEnvStage(Target* target, const TexEnvStage& stage);

// One cell of a texture grid: view corners top-left, top-right,
// bottom-right, bottom-left; the valid texels of its texture.
struct Cell
{
  PointF corners[4];
  int validWidth = 0;
  int validHeight = 0;
  Texture* texture = nullptr;
};

// The cell with its own texture coordinates on the active unit (unit 0).
void DrawCell(Target* target, const Cell& cell);
// The cell on unit 1 over the pattern (currentTexture) on unit 0, anchored
// at the view point origin.
void DrawPatternCell(Target* target, const Cell& cell, PointF origin);

// What a draw mode begins with; which fields count depends on the kind.
struct DrawModeArgs
{
  Texture* pattern = nullptr;
  float opacity = 1.0f;
  TextureFormat cellFormat = BGRA8;
  QColor colour;
};

// The drawing of the cells of one item by its kind (0 to 9; others draw
// nothing): Begin, then Cell per cell, then End.
class CellDrawMode
{
public:
  explicit CellDrawMode(int kind) : m_kind(kind) {}

  // Whether anything is to be drawn; End is due only after true.
  bool Begin(Target* target, const DrawModeArgs& args);
  void Cell(Target* target, const OGL::Cell& cell, PointF origin);
  void End(Target* target);

private:
  int m_kind;
  bool m_transparentColour = false;
};

// A stipple word: bits 0-15 the line pattern, bits 16-23 its repeat (0 as 1).
void DrawPoints(Target* target, const PointF* points, int count, const QColor& colour);
void DrawContrastPoints(Target* target, const PointF* points, int count);
void DrawLines(Target* target, const PointF* points, int count, bool strip, const QColor& colour, uint32_t stipple,
               float width);
void DrawContrastLines(Target* target, const PointF* points, int count, bool strip, uint32_t stipple, float width);
// The marching outline: the stripe texture moves one width every 10 seconds
// of the target's animation time.
void DrawAnimatedLines(Target* target, const PointF* points, int count, bool strip, Texture* stripes,
                       const QColor& colour);
void FillQuad(Target* target, const PointF corners[4], const QColor& colour);
void FillFan(Target* target, PointF centre, const PointF* rim, int count, const QColor& colour);
void FillMaskRects(Target* target, const std::vector<Orbel::Detail::RectT<int>>& rects);

// Clipping through the depth buffer: the mask is written between Begin and
// End; what is drawn after End lands only where the mask left the cleared
// depth.
void BeginDepthMask(Target* target, bool clear, float clearDepth);
void EndDepthMask(Target* target);
void EndClipping(Target* target);

} // namespace OGL
