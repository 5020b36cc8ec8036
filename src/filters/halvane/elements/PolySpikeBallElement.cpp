#include "filters/halvane/elements/PolySpikeBallElement.h"

#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/Lanes4.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Rect = Orbel::Detail::RectT<int>;

constexpr int kPolySpikeBallCode = 7;

// tan(theta - mid) x len / 2, written with the two angles' own sines and
// cosines.
float tangentWidth(float theta, float mid, float len) {
  const float cm = std::cos(mid), sm = std::sin(mid);
  const float ct = std::cos(theta), st = std::sin(theta);
  return (cm * st - sm * ct) * (len * 0.5f) / (cm * ct + st * sm);
}

// The spike's length: "Spike Length" percent of the unit.
float spikeLength(const ElementFrame& f, const QVariantMap& params) {
  return static_cast<float>(f.unit * params.value(QStringLiteral("Spike Length")).toInt() / 100.0);
}

} // namespace

int PolySpikeCount(const QVariantMap& params) {
  static const int maxSpikes = DescriptorIntMax(PolySpikeBallParams, "Spike Count");
  return CountParam(params, "Spike Count", maxSpikes);
}

float SpikeWidthPrev(float theta, float prevMid, float len) {
  float m = tangentWidth(theta, prevMid, len);
  if (m < 0.0f || m > len) // the bisector more than a quarter turn away
    m = len;
  return std::max(20.0f, m);
}

float SpikeWidthNext(float theta, float nextMid, float len) {
  float q = tangentWidth(theta, nextMid, len);
  if (q > 0.0f || q < -len)
    q = -len;
  return std::min(-20.0f, q);
}

float SpikeEdgeProfile(float x) {
  if (x > -1.0f)
    return x * 0.3536f * x + (x * 0.9664f + 1.0f);
  if (x > -2.4938f)
    return 0.2592f * x + 0.6464f;
  return 0.0f;
}

__m128 SpikeEdgeProfile4(__m128 x) {
  const __m128 curve = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(x, _mm_set1_ps(0.3536f)), x),
                                  _mm_add_ps(_mm_mul_ps(x, _mm_set1_ps(0.9664f)), _mm_set1_ps(1.0f)));
  const __m128 line = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(0.2592f), x), _mm_set1_ps(0.6464f));
  const __m128 onCurve = _mm_cmpgt_ps(x, _mm_set1_ps(-1.0f));
  const __m128 onLine = _mm_andnot_ps(onCurve, _mm_cmpgt_ps(x, _mm_set1_ps(-2.4938f)));
  return _mm_or_ps(_mm_and_ps(onCurve, curve), _mm_and_ps(onLine, line));
}

s_prepareData* PreparePolySpikeBall(const ElementFrame* frame, const QVariantMap* params) {
  const int n = PolySpikeCount(*params);
  auto* spikes = new s_preparePolySpikeBall(n);
  if (n == 0)
    return spikes;

  const float L = spikeLength(*frame, *params);
  const float dev = static_cast<float>(params->value(QStringLiteral("Deviation")).toInt()) / 100.0f;
  ElementRng rng = ElementRng::forKind(params->value(QStringLiteral("Seed")).toInt(), kPolySpikeBallCode);
  std::vector<float>& angles = spikes->angles;
  // Two draws per angle: a value in [0, pi), then a draw whose bit 16 of
  // the new state picks the half circle.
  for (float& angle : angles) {
    const float v = static_cast<float>(rng.next() % 31416) / 10000.0f;
    rng.next();
    angle = (rng.state() & 0x10000u) ? v : v + 3.1415927f;
  }
  std::sort(angles.begin(), angles.end());

  const size_t last = static_cast<size_t>(n) - 1;
  for (size_t j = 0; j <= last; ++j) {
    const float len = (static_cast<float>(rng.next() % 101) * dev / 100.0f + (1.0f - dev)) * L;
    const float theta = angles[j];
    const float prevMid = j > 0 ? (angles[j - 1] + theta) * 0.5f
                                : static_cast<float>((static_cast<double>(angles[0]) +
                                                      static_cast<double>(angles[last]) - kTwoPi) * 0.5);
    const float nextMid = j < last ? (theta + angles[j + 1]) * 0.5f
                                   : static_cast<float>((static_cast<double>(angles[last]) +
                                                         static_cast<double>(angles[0]) + kTwoPi) * 0.5);
    spikes->widthPrev[j] = SpikeWidthPrev(theta, prevMid, len);
    spikes->widthNext[j] = SpikeWidthNext(theta, nextMid, len);
    spikes->dirCos[j] = std::cos(theta);
    spikes->dirSin[j] = std::sin(theta);
    spikes->length[j] = len;
  }
  return spikes;
}

bool RenderPolySpikeBall(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const ElementFrame& f = *ctx->frame;
  const float L = spikeLength(f, *params);
  const float k = (static_cast<float>(params->value(QStringLiteral("Thick")).toInt()) / -100.0f + 1.1f) * 4.0f;
  // Soft edges (small k) reach up to 6.2 half-widths, a half-width up to L.
  const float H = std::max(L / (k * k), L);
  const BoxF box = MapRectBounds(*tileRect, f.toLocal);
  if (BoxOutsideSquare(box, H))
    return false;
  const int n = PolySpikeCount(*params);
  const auto* spikes = dynamic_cast<const s_preparePolySpikeBall*>(f.prepared);
  if (n == 0 || !spikes || spikes->length.size() != static_cast<size_t>(n))
    return false;

  const float b = static_cast<float>(f.brightness);
  // The edge profile is 0 from 2.4938 local half-widths on, and a local
  // half-width is at most the side's width: farther across (with a margin
  // for rounding) a spike needs no division. Without a positive k the edge
  // has no such end.
  const float acrossLimit = k > 0.0f ? 2.52f / k : std::numeric_limits<float>::infinity();
  // The spikes whose rectangle of possible light (along 0 .. len, across
  // +- that limit) meets the tile's local box, in record order.
  size_t listed[128]; // the descriptor's maximum: no allocation per tile
  std::vector<size_t> more;
  size_t* near = listed;
  if (static_cast<size_t>(n) > std::size(listed)) {
    more.resize(static_cast<size_t>(n));
    near = more.data();
  }
  size_t count = 0;
  for (size_t j = 0; j < static_cast<size_t>(n); ++j) {
    const float c = spikes->dirCos[j], s = spikes->dirSin[j], len = spikes->length[j];
    const float across = acrossLimit * std::max(spikes->widthPrev[j], -spikes->widthNext[j]);
    const float ex = std::fabs(s) * across + 1.0f, ey = std::fabs(c) * across + 1.0f; // + a unit of slack
    const float tipX = c * len, tipY = s * len;
    if (std::min(0.0f, tipX) - ex > box.maxX || std::max(0.0f, tipX) + ex < box.minX ||
        std::min(0.0f, tipY) - ey > box.maxY || std::max(0.0f, tipY) + ey < box.minY)
      continue;
    near[count++] = j;
  }
  if (count == 0)
    return false;

  const auto light = [&](float u, float v, float& x) {
    float acc = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      const size_t j = near[i];
      const float c = spikes->dirCos[j], s = spikes->dirSin[j], len = spikes->length[j];
      const float e = u * c + v * s; // along the axis
      const float a = v * c - u * s; // across, positive toward the following spike
      if (!(e < len)) // beyond the tip (a spike of length 0 has none)
        continue;
      if (std::fabs(a) > acrossLimit * std::max(spikes->widthPrev[j], -spikes->widthNext[j]))
        continue;
      float d;
      if (std::fabs(e) < kMinContribution && std::fabs(a) < kMinContribution) {
        // The centre itself, from every spike: also when rounding in the
        // placement puts its pixel a hair behind some of them.
        d = 1.0f;
      } else if (e < kMinContribution) {
        continue; // behind the spike, or beside its point
      } else {
        // |a| over the local half-width, which grows to the side's width
        // at 0.15 len and narrows to 0 at the tip.
        const float width = a >= 0.0f ? spikes->widthNext[j] : spikes->widthPrev[j];
        const float ratio = e < 0.15f * len ? (-a * len * 0.15f) / (width * e)
                                            : (-a * len * 0.85f) / (width * (len - e));
        d = ratio < 0.0f ? 0.0f : SpikeEdgeProfile(ratio * -k);
      }
      if (!(d >= kMinContribution))
        continue;
      acc = ScreenUnion(acc, (1.0f - e / len) * d * b);
    }
    x = acc;
    return acc >= kMinContribution;
  };
  // Four pixels take the spikes together, each lane light's steps: a spike
  // adds to a lane only where light would add it, and a spike that adds to
  // no lane is passed over.
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), cut = _mm_set1_ps(kMinContribution);
  const __m128 b4 = _mm_set1_ps(b), minusK = _mm_set1_ps(-k);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  const __m128 sign = _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(0x80000000u)));
  return WalkTileGroups(*tileRect, ctx, light, [&](__m128 u, __m128 v, __m128& x) {
    __m128 acc = zero;
    for (size_t i = 0; i < count; ++i) {
      const size_t j = near[i];
      const float len = spikes->length[j];
      const __m128 c = _mm_set1_ps(spikes->dirCos[j]), s = _mm_set1_ps(spikes->dirSin[j]), len4 = _mm_set1_ps(len);
      const __m128 e = _mm_add_ps(_mm_mul_ps(u, c), _mm_mul_ps(v, s));
      const __m128 a = _mm_sub_ps(_mm_mul_ps(v, c), _mm_mul_ps(u, s));
      const __m128 absA = _mm_and_ps(a, magnitude);
      const float limit = acrossLimit * std::max(spikes->widthPrev[j], -spikes->widthNext[j]);
      __m128 adds = _mm_and_ps(_mm_cmplt_ps(e, len4), _mm_cmpngt_ps(absA, _mm_set1_ps(limit)));
      if (_mm_movemask_ps(adds) == 0)
        continue;
      const __m128 centre = _mm_and_ps(_mm_cmplt_ps(_mm_and_ps(e, magnitude), cut), _mm_cmplt_ps(absA, cut));
      adds = _mm_and_ps(adds, _mm_or_ps(centre, _mm_cmpnlt_ps(e, cut)));
      if (_mm_movemask_ps(adds) == 0)
        continue;
      const __m128 width = SelectLanes(_mm_cmpge_ps(a, zero), _mm_set1_ps(spikes->widthNext[j]),
                                  _mm_set1_ps(spikes->widthPrev[j]));
      const __m128 minusALen = _mm_mul_ps(_mm_xor_ps(a, sign), len4);
      const __m128 nearBase = _mm_cmplt_ps(e, _mm_set1_ps(0.15f * len));
      const __m128 ratio =
          SelectLanes(nearBase, _mm_div_ps(_mm_mul_ps(minusALen, _mm_set1_ps(0.15f)), _mm_mul_ps(width, e)),
                 _mm_div_ps(_mm_mul_ps(minusALen, _mm_set1_ps(0.85f)), _mm_mul_ps(width, _mm_sub_ps(len4, e))));
      __m128 d = _mm_andnot_ps(_mm_cmplt_ps(ratio, zero), SpikeEdgeProfile4(_mm_mul_ps(ratio, minusK)));
      d = SelectLanes(centre, one, d);
      adds = _mm_and_ps(adds, _mm_cmpge_ps(d, cut));
      if (_mm_movemask_ps(adds) == 0)
        continue;
      __m128 q = _mm_mul_ps(_mm_mul_ps(_mm_sub_ps(one, _mm_div_ps(e, len4)), d), b4);
      q = _mm_max_ps(zero, _mm_min_ps(one, q)); // ScreenUnion's clamp, a NaN kept
      acc = SelectLanes(adds, _mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, q), acc), q), acc);
    }
    x = acc;
    return _mm_cmpge_ps(acc, cut);
  });
}

} // namespace Orbel::Document::Filters::ns_Halvane
