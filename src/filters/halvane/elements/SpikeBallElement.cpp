#include "filters/halvane/elements/SpikeBallElement.h"

#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Rect = Orbel::Detail::RectT<int>;
using PointF = Orbel::Detail::PointT<float>;

// Scratch values below this are not blended.
constexpr float kMinSpikeValue = 0.001f;

// The tile grown by one pixel on every side, so that the 3 x 3 dabs of a
// ray passing just outside still reach the border pixels.
struct ClipBox {
  float X1, Y1, X2, Y2;
  bool contains(PointF p) const { return X1 <= p.x && p.x < X2 && Y1 <= p.y && p.y < Y2; }
};

// The piece of the ray from c (t = 0) to p (t = 1) inside the box, as
// t0 <= t1; false when the ray misses it. The centre and the tip count
// first, then the sides x = X1, x = X2, y = Y1, y = Y2, each crossed when
// exactly one end lies on its outer side: a ray parallel to a side never
// crosses it, so no division by zero.
bool clipRay(PointF c, PointF p, const ClipBox& box, bool centreInside, float& t0, float& t1) {
  float held[2];
  int count = 0;
  if (centreInside)
    held[count++] = 0.0f;
  else if ((p.x < box.X1 && c.x < box.X1) || (p.x > box.X2 && c.x > box.X2) ||
           (p.y < box.Y1 && c.y < box.Y1) || (p.y > box.Y2 && c.y > box.Y2))
    return false;
  if (box.contains(p))
    held[count++] = 1.0f;

  const auto crossX = [&](float X) {
    if (count == 2 || (p.x < X) == (c.x < X))
      return;
    const float t = (X - c.x) / (p.x - c.x);
    const float y = c.y + t * (p.y - c.y);
    if (box.Y1 <= y && y <= box.Y2)
      held[count++] = t;
  };
  const auto crossY = [&](float Y) {
    if (count == 2 || (p.y < Y) == (c.y < Y))
      return;
    const float t = (Y - c.y) / (p.y - c.y);
    const float x = c.x + t * (p.x - c.x);
    if (box.X1 <= x && x <= box.X2)
      held[count++] = t;
  };
  crossX(box.X1);
  crossX(box.X2);
  crossY(box.Y1);
  crossY(box.Y2);
  if (count < 2)
    return false;
  t0 = std::min(held[0], held[1]);
  t1 = std::max(held[0], held[1]);
  return true;
}

// Walks the ray piece in half-pixel steps, uniting a 3 x 3 dab of
// intensity sqrt(1 - t) x b / 2 per step into the scratch canvas.
void drawRay(PointF c, PointF p, float t0, float t1, const Rect& tile, float b, float* scratch) {
  const float dx = p.x - c.x, dy = p.y - c.y;
  const float step = 0.5f / std::sqrt(dx * dx + dy * dy);
  const float left = static_cast<float>(tile.left), top = static_cast<float>(tile.top);
  const int rows = tile.bottom - tile.top, cols = tile.right - tile.left;
  for (float t = t0; t <= t1;) {
    const float V = c.y + t * dy - top;
    const float Z = c.x + t * dx - left;
    const float k = std::sqrt(1.0f - t) * b * 0.5f;
    const int v = TruncToInt(V), z = TruncToInt(Z);
    const int row1 = std::min(rows, v + 2) - 1, col1 = std::min(cols, z + 2) - 1;
    for (int row = std::max(1, v) - 1; row <= row1; ++row) {
      const float dv = static_cast<float>(row) - V;
      for (int col = std::max(1, z) - 1; col <= col1; ++col) {
        const float dz = static_cast<float>(col) - Z;
        float& s = scratch[row * kElementTileSize + col];
        s = ScreenUnion(s, (1.0f - (dz * dz + dv * dv)) * k);
      }
    }
    const float next = t + step;
    if (next == t) // a ray so long that half a pixel is lost in t
      break;
    t = next;
  }
}

} // namespace

int SpikeBallRayCount(const QVariantMap& params) {
  static const int maxRays = DescriptorIntMax(SpikeBallParams, "Ray Count");
  return CountParam(params, "Ray Count", maxRays);
}

int SpikeBallInnerCount(const QVariantMap& params) {
  static const int maxInner = DescriptorIntMax(SpikeBallParams, "Inner Count");
  return CountParam(params, "Inner Count", maxInner);
}

bool RenderSpikeBall(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const ElementFrame& f = *ctx->frame;
  const int rayCount = SpikeBallRayCount(*params);
  const int innerCount = SpikeBallInnerCount(*params);
  const float rayWidth = static_cast<float>(params->value(QStringLiteral("Ray Width")).toInt());
  const float U = static_cast<float>(f.unit);
  if (BoxOutsideSquare(MapRectBounds(*tileRect, f.toLocal), U + 2.0f))
    return false;

  const DAffineTransform image = toImage(f.toLocal);
  const PointF c = MapPointF(image, PointF(0.0f, 0.0f));
  float* scratch = ctx->scratch;
  std::fill(scratch, scratch + kElementTileSize * kElementTileSize, 0.0f);
  if (rayCount == 0 || innerCount == 0)
    return false;

  const ClipBox box{static_cast<float>(tileRect->left - 1), static_cast<float>(tileRect->top - 1),
                    static_cast<float>(tileRect->right + 1), static_cast<float>(tileRect->bottom + 1)};
  const bool centreInside = box.contains(c);
  const float rayStep = static_cast<float>(kTwoPi / rayCount);
  const float fan = rayWidth / 100.0f * rayStep / static_cast<float>(innerCount);
  const float b = static_cast<float>(f.brightness);
  bool reached = false;
  for (int j = 0; j < rayCount; ++j) {
    for (int m = 0; m < innerCount; ++m) {
      const float angle = static_cast<float>(m) * fan + static_cast<float>(j) * rayStep;
      const PointF p = MapPointF(image, PointF(std::cos(angle) * U, std::sin(angle) * U));
      float t0, t1;
      if (!clipRay(c, p, box, centreInside, t0, t1))
        continue;
      reached = true;
      drawRay(c, p, t0, t1, *tileRect, b, scratch);
    }
  }
  if (!reached)
    return false;

  // One blend per pixel, in the glow colour: the canvas is the element's
  // whole light for this tile.
  WithBlend(f.blendFn, [&](auto blend) {
    const int width = tileRect->right - tileRect->left;
    int32_t lit[kElementTileSize];
    for (int y = tileRect->top; y < tileRect->bottom; ++y) {
      const int row = (y - tileRect->top) * kElementTileSize;
      for (int i = 0; i < width; ++i)
        lit[i] = scratch[row + i] >= kMinSpikeValue ? -1 : 0;
      blend.run(ctx, row, width, true, scratch + row, lit);
    }
  });
  return true;
}

s_prepareData* PrepareSpikeBall(const ElementFrame*, const QVariantMap*) { return nullptr; }

} // namespace Orbel::Document::Filters::ns_Halvane
