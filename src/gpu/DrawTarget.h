#pragma once
// What the drawing routines read and keep between their calls while they
// draw into a context: the context and capability record made current, the
// animation clock, the pattern and colour of a running draw mode and the z
// of mask vertices. A GPU widget is one; a context's warm-up has its own.

#include <QColor>

#include <cstdint>

namespace Orbel::GPU {
class GPUCaps;
}

namespace OGL {

class Context;
class Texture;

struct DrawTarget
{
  Context* currentContext = nullptr;
  Orbel::GPU::GPUCaps* currentCaps = nullptr;
  uint64_t animationTime = 0;
  Texture* currentTexture = nullptr;
  QColor currentColor;
  float depthZ = 0.0f;
};

} // namespace OGL
