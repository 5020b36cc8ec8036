#include "filters/halvane/elements/ParticlesElement.h"

#include "filters/halvane/elements/ElementKinds.h"

#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Rect = Orbel::Detail::RectT<int>;
using PointF = Orbel::Detail::PointT<float>;

constexpr int kParticlesCode = 5;
constexpr int kTracksPerCount = 10;

} // namespace

int ParticleCount(const QVariantMap& params) {
  static const int maxCount = DescriptorIntMax(ParticlesParams, "Particle Count");
  return CountParam(params, "Particle Count", maxCount);
}

float ParticleHalfWidth(const QVariantMap& params) {
  return static_cast<float>(params.value(QStringLiteral("Aureole Width")).toInt() * 3.0 / 100.0);
}

void MarkParticleTrack(s_prepareParticles& tracks, int i, const DAffineTransform& toImage, float w,
                       int tilesX, int tilesY) {
  const size_t k = static_cast<size_t>(i);
  const float hx = tracks.start[k].first, hy = tracks.start[k].second;
  const float jx = tracks.end[k].first, jy = tracks.end[k].second;
  // At the centre the direction is 0 / 0: NaN points, which mark nothing.
  const float dc = std::sqrt(hx * hx + hy * hy);
  const float dx = hx / dc, dy = hy / dc;
  const float px = -dy, py = dx;
  const auto mark = [&](float side) {
    const PointF a(hx - w * dx + side * w * px, hy - w * dy + side * w * py);
    const PointF b(jx + w * dx + side * w * px, jy + w * dy + side * w * py);
    MarkSegmentTiles(i, MapPointF(toImage, a), MapPointF(toImage, b), tracks.tiles, tilesX, tilesY);
  };
  mark(1.0f);
  mark(-1.0f);
}

s_prepareData* PrepareParticles(const ElementFrame* frame, const QVariantMap* params) {
  const int count = ParticleCount(*params);
  const int n = count * kTracksPerCount;
  auto* tracks = new s_prepareParticles(n);
  const int tilesX = SegmentTileCount(frame->imageSize.width);
  const int tilesY = SegmentTileCount(frame->imageSize.height);
  tracks->tiles.resize(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesY));
  if (count == 0)
    return tracks;

  const double unit = frame->unit;
  const float U = static_cast<float>(unit);
  const float Rd = static_cast<float>(params->value(QStringLiteral("Max Distance")).toInt() * unit / 100.0);
  const float trackLength = static_cast<float>(params->value(QStringLiteral("Track Length")).toInt()) / 100.0f;
  const float lengthScale = static_cast<float>(unit * static_cast<double>(trackLength) * 10.0);
  const float dev = static_cast<float>(params->value(QStringLiteral("Deviation")).toInt()) / 100.0f;
  ElementRng rng = ElementRng::forKind(params->value(QStringLiteral("Seed")).toInt(), kParticlesCode);

  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Sums of eight draws each: a bell-shaped start within +-Rd.
    int sx = 0, sy = 0;
    for (int pair = 0; pair < 8; ++pair) {
      sx += rng.next() % 1025 - 512;
      sy += rng.next() % 1025 - 512;
    }
    const float x = static_cast<float>(sx) * (1.0f / 4096.0f) * Rd;
    const float y = static_cast<float>(sy) * (1.0f / 4096.0f) * Rd;
    const float dc = std::sqrt(x * x + y * y);
    const float lengthFactor = static_cast<float>(rng.next() % 101) * dev / 100.0f + (1.0f - dev);
    const float out = dc / U;
    const float L = (out * out + 0.01f) * lengthFactor * lengthScale;
    // Radially outward; a start at the centre has no direction (NaN end).
    const float dx = x / dc, dy = y / dc;
    tracks->start[k] = {x, y};
    tracks->end[k] = {x + L * dx, y + L * dy};
    tracks->length[k] = L;
    tracks->weight[k] = static_cast<float>(rng.next() % 101) / 200.0f + 0.5f;
  }

  const float w = ParticleHalfWidth(*params);
  const DAffineTransform image = toImage(frame->toLocal);
  for (int i = 0; i < n; ++i)
    MarkParticleTrack(*tracks, i, image, w, tilesX, tilesY);
  return tracks;
}

bool RenderParticles(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const ElementFrame& f = *ctx->frame;
  const auto* tracks = dynamic_cast<const s_prepareParticles*>(f.prepared);
  if (!tracks)
    return false;
  const std::set<int>* near = SegmentTilesAt(tracks->tiles, f.imageSize.width, *tileRect);
  if (!near)
    return false;
  const float w = ParticleHalfWidth(*params);
  const float b = static_cast<float>(f.brightness);
  return WalkTile(*tileRect, ctx, [&](float u, float v, float& x) {
    float acc = 0.0f;
    for (const int i : *near) {
      const size_t k = static_cast<size_t>(i);
      const float hx = tracks->start[k].first, hy = tracks->start[k].second;
      const float jx = tracks->end[k].first, jy = tracks->end[k].second;
      const float kx = jx - hx, ky = jy - hy;
      const float G = tracks->length[k];
      // Distance to the track as a segment.
      const float ehx = u - hx, ehy = v - hy;
      const float ejx = u - jx, ejy = v - jy;
      float n;
      if (ehx * kx + ehy * ky <= 0.0f)
        n = std::sqrt(ehx * ehx + ehy * ehy);
      else if (ejx * kx + ejy * ky >= 0.0f)
        n = std::sqrt(ejx * ejx + ejy * ejy);
      else
        n = std::fabs(ehx * ky - ehy * kx) / G;
      // Written so that a track without direction or length (NaN) adds
      // nothing.
      if (!(n < w) || !(G > 0.0f))
        continue;
      const float across = std::pow(n / w, 2.5f);
      if (across >= 1.0f)
        continue;
      const float g = 1.0f - across;
      if (g < kMinContribution)
        continue;
      // Brightest a fifth of the way along, 0 half a track length from there.
      const float cx = 0.8f * hx + 0.2f * jx, cy = 0.8f * hy + 0.2f * jy;
      const float ecx = u - cx, ecy = v - cy;
      const float along = 1.0f - 2.0f * std::sqrt(ecx * ecx + ecy * ecy) / G;
      acc = ScreenUnion(acc, along * g * (tracks->weight[k] * b));
    }
    x = acc;
    return acc >= kMinContribution;
  });
}

} // namespace Orbel::Document::Filters::ns_Halvane
