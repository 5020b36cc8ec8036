#include "filters/halvane/elements/PhotonSpikeBallElement.h"

#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/Lanes4.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Point = Orbel::Detail::PointT<float>;

Point mapToImage(const DAffineTransform& toImage, float x, float y) { return MapPointF(toImage, Point(x, y)); }

float distance(Point a, Point b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)); }

// The two long sides of the beam's quadrilateral, then rungs across it at
// most about 32 pixels apart, so that every tile the beam covers is marked.
void markBeam(int index, Point p1, Point p2, Point p3, Point p4, SegmentTileGrid& grid, int tilesX,
              int tilesY) {
  MarkSegmentTiles(index, p1, p3, grid, tilesX, tilesY);
  MarkSegmentTiles(index, p2, p4, grid, tilesX, tilesY);
  const float la = distance(p1, p3), lb = distance(p2, p4);
  if (lb > la) {
    std::swap(p1, p2);
    std::swap(p3, p4);
  }
  const int m = TruncToInt(std::max(la, lb) + 31.0f) / 32;
  if (m <= 0)
    return;
  const float fm = static_cast<float>(m);
  for (int j = 0; j <= m; ++j) {
    const float fj = static_cast<float>(j);
    const Point a{p1.x + fj * (p3.x - p1.x) / fm, p1.y + fj * (p3.y - p1.y) / fm};
    const Point b{p2.x + fj * (p4.x - p2.x) / fm, p2.y + fj * (p4.y - p2.y) / fm};
    MarkSegmentTiles(index, a, b, grid, tilesX, tilesY);
  }
}

} // namespace

int PhotonSpikeCount(const QVariantMap& params) {
  static const int maxCount = DescriptorIntMax(PhotonSpikeBallParams, "Spike Count");
  return CountParam(params, "Spike Count", maxCount);
}

s_prepareData* PreparePhotonSpikeBall(const ElementFrame* frame, const QVariantMap* params) {
  const int n = PhotonSpikeCount(*params);
  const int SL = params->value(QStringLiteral("Spike Length")).toInt();
  const int deviation = params->value(QStringLiteral("Deviation")).toInt();
  const int SW = params->value(QStringLiteral("Spike Width")).toInt();
  const float g = static_cast<float>(params->value(QStringLiteral("Center")).toInt());
  const int seed = params->value(QStringLiteral("Seed")).toInt();

  auto* record = new s_preparePhotonSpikeBall(n);
  const int tilesX = SegmentTileCount(frame->imageSize.width);
  const int tilesY = SegmentTileCount(frame->imageSize.height);
  record->tiles.assign(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesY), {});
  if (n == 0)
    return record;

  const float L = static_cast<float>(frame->unit * SL / 100.0);
  const float sw = static_cast<float>(SW) / 100.0f;
  const float f = static_cast<float>(deviation) * 0.9f / 100.0f + 0.1f;
  ElementRng rng = ElementRng::forKind(seed, 8);
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    const float len = (static_cast<float>(rng.next() % 101) * f / 100.0f + (1.0f - f)) * L;
    record->length[i] = len;
    const float v = static_cast<float>(rng.next() % 31416) / 10000.0f;
    const float s = std::sin(v), c = std::cos(v);
    // The third draw only decides the side, by bit 16 of the new state.
    rng.next();
    record->dirCos[i] = c;
    record->dirSin[i] = (rng.state() & 0x10000u) ? s : -s;
    record->widthPos[i] = static_cast<float>(rng.next() % 91 + 10) * (sw * len) / 100.0f + 6.0f;
    record->widthNeg[i] = static_cast<float>(rng.next() % 91 + 10) * (sw * len) / 100.0f + 6.0f;
  }

  const DAffineTransform image = toImage(frame->toLocal);
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const float c = record->dirCos[k], s = record->dirSin[k], len = record->length[k];
    const float wp = record->widthPos[k], wn = record->widthNeg[k];
    // A beam far longer than the image (a huge scale) is marked by its
    // outline: its rungs would mostly lie beyond the image.
    const Orbel::Detail::PointT<double> q1 = image.map(-s * g, c * g), q2 = image.map(s * g, -c * g);
    const Orbel::Detail::PointT<double> q3 = image.map(c * len - s * wp, s * len + c * wp);
    const Orbel::Detail::PointT<double> q4 = image.map(c * len + s * wn, s * len - c * wn);
    if (IsWideBand({q1, q2, q3, q4}, tilesX, tilesY)) {
      MarkHullTiles(i, {q1, q2, q3, q4}, record->tiles, tilesX, tilesY);
      continue;
    }
    const Point p1 = mapToImage(image, -s * g, c * g);
    const Point p2 = mapToImage(image, s * g, -c * g);
    const Point p3 = mapToImage(image, c * len - s * wp, s * len + c * wp);
    const Point p4 = mapToImage(image, c * len + s * wn, s * len - c * wn);
    markBeam(i, p1, p2, p3, p4, record->tiles, tilesX, tilesY);
  }
  return record;
}

bool RenderPhotonSpikeBall(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                           const QVariantMap* params) {
  const ElementFrame& frame = *ctx->frame;
  const auto* record = dynamic_cast<const s_preparePhotonSpikeBall*>(frame.prepared);
  if (!record)
    return false;
  const float g = static_cast<float>(params->value(QStringLiteral("Center")).toInt());
  const float b = static_cast<float>(frame.brightness);

  const std::set<int>* listed = SegmentTilesAt(record->tiles, frame.imageSize.width, *tileRect);
  if (!listed)
    return false;
  const std::set<int>& beams = *listed;

  const auto light = [&](float u, float v, float& value) {
    const Point p(u, v);
    float acc = 0.0f;
    for (const int i : beams) {
      const size_t k = static_cast<size_t>(i);
      const float c = record->dirCos[k], s = record->dirSin[k], len = record->length[k];
      const float e = p.x * c + p.y * s; // along the beam
      if (e < 0.0f || e >= len)
        continue;
      const float t = e / len;
      const float a = c * p.y - s * p.x; // across, positive toward larger angles
      float M;
      if (e < kMinContribution) {
        // The beam's start is a point when "Center" is 0.
        M = std::fabs(a) < kMinContribution ? 1.0f : 0.0f;
      } else {
        // 1 - |a| / (g + t (w - g)): the half-width grows from g to w.
        M = 0.0f;
        if (a >= 0.0f) {
          const float N = t * (record->widthPos[k] - g);
          const float o = (a - g) / N;
          M = o <= 1.0f ? (1.0f - o) / (g / N + 1.0f) : 0.0f;
        }
        if (a <= 0.0f) {
          const float N = t * (record->widthNeg[k] - g);
          const float o = (a + g) / N;
          if (o >= -1.0f)
            M = (o + 1.0f) / (g / N + 1.0f);
        }
      }
      if (!(M >= kMinContribution))
        continue;
      const float fade = 1.0f - t;
      acc = ScreenUnion(acc, fade * fade * M * b);
    }
    value = acc;
    return acc >= kMinContribution;
  };
  // The same steps on four pixels, lane by lane; a beam that no lane lies
  // along is passed over.
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), cut = _mm_set1_ps(kMinContribution);
  const __m128 vg = _mm_set1_ps(g), vb = _mm_set1_ps(b);
  const auto light4 = [&](__m128 u, __m128 v, __m128& value) {
    __m128 acc = zero;
    for (const int i : beams) {
      const size_t k = static_cast<size_t>(i);
      const __m128 c = _mm_set1_ps(record->dirCos[k]), s = _mm_set1_ps(record->dirSin[k]);
      const __m128 len = _mm_set1_ps(record->length[k]);
      const __m128 e = _mm_add_ps(_mm_mul_ps(u, c), _mm_mul_ps(v, s));
      // Not (e < 0 or e >= len): a NaN goes on, as in the pixel's steps.
      const __m128 along = _mm_andnot_ps(_mm_or_ps(_mm_cmplt_ps(e, zero), _mm_cmpge_ps(e, len)),
                                         _mm_castsi128_ps(_mm_set1_epi32(-1)));
      if (_mm_movemask_ps(along) == 0)
        continue;
      const __m128 t = _mm_div_ps(e, len);
      const __m128 a = _mm_sub_ps(_mm_mul_ps(c, v), _mm_mul_ps(s, u));
      const __m128 absA = _mm_andnot_ps(_mm_set1_ps(-0.0f), a);
      const __m128 point = _mm_and_ps(_mm_cmplt_ps(absA, cut), one);
      const __m128 Np = _mm_mul_ps(t, _mm_set1_ps(record->widthPos[k] - g));
      const __m128 op = _mm_div_ps(_mm_sub_ps(a, vg), Np);
      const __m128 Mp = _mm_and_ps(_mm_cmple_ps(op, one),
                                   _mm_div_ps(_mm_sub_ps(one, op), _mm_add_ps(_mm_div_ps(vg, Np), one)));
      __m128 M = _mm_and_ps(_mm_cmpge_ps(a, zero), Mp);
      const __m128 Nn = _mm_mul_ps(t, _mm_set1_ps(record->widthNeg[k] - g));
      const __m128 on = _mm_div_ps(_mm_add_ps(a, vg), Nn);
      const __m128 Mn = _mm_div_ps(_mm_add_ps(on, one), _mm_add_ps(_mm_div_ps(vg, Nn), one));
      M = SelectLanes(_mm_and_ps(_mm_cmple_ps(a, zero), _mm_cmpge_ps(on, _mm_set1_ps(-1.0f))), Mn, M);
      M = SelectLanes(_mm_cmplt_ps(e, cut), point, M);
      const __m128 adds = _mm_and_ps(along, _mm_cmpge_ps(M, cut));
      if (_mm_movemask_ps(adds) == 0)
        continue;
      const __m128 fade = _mm_sub_ps(one, t);
      __m128 q = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(fade, fade), M), vb);
      // ScreenUnion: q below 0 is 0, above 1 is 1.
      q = _mm_andnot_ps(_mm_cmplt_ps(q, zero), q);
      q = SelectLanes(_mm_cmpgt_ps(q, one), one, q);
      acc = SelectLanes(adds, _mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, q), acc), q), acc);
    }
    value = acc;
    return _mm_cmpge_ps(acc, cut);
  };
  return WalkTileGroups(*tileRect, ctx, light, light4);
}

} // namespace Orbel::Document::Filters::ns_Halvane
