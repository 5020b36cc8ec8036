// The blend modes whose result for a pixel depends on all its colour
// channels together. Each works out a result colour per pixel into a float
// working plane (the colour pass), then lets the six-plane compositing
// operation mix base, blend and that colour by the alphas and the opacity,
// in the same way the separable modes mix with their blend function.

#include "document/combine/LayerCombiner.h"
#include "document/combine/LumaChroma.h"
#include "document/combine/WorkingPlaneCache.h"

#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include <emmintrin.h>

namespace Orbel::Document {

using namespace DataStorage;
using namespace LumaChroma;

namespace {

using Point = Orbel::Detail::PointT<int>;
using Rect = Orbel::Detail::RectT<int>;

enum class ColorModel
{
  Gray,
  RGB,
  CMYK,
  Lab,
  Other // Indexed, or a set of no model
};

ColorModel modelOf(ChannelSet colors)
{
  switch (colors.bits()) {
  case ChannelSets::GrayModel:
    return ColorModel::Gray;
  case ChannelSets::RGBModel:
    return ColorModel::RGB;
  case ChannelSets::CMYKModel:
    return ColorModel::CMYK;
  case ChannelSets::LabModel:
    return ColorModel::Lab;
  default:
    return ColorModel::Other;
  }
}

// Stored element to its normalised value: integers multiplied by the float
// nearest 1/255 or 1/65535, floats as they are (not clamped).
inline float normalised(std::uint8_t v)
{
  return float(v) * 0.003921568859368563f;
}
inline float normalised(std::uint16_t v)
{
  return float(v) * 1.5259021893143654e-05f;
}
inline float normalised(float v)
{
  return v;
}

// Result values go into [0, 1]; NaN (only from float inputs far outside
// their range) becomes 0.
inline float unitClamp(float v)
{
  return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// Four consecutive elements, normalised as above.
inline __m128 normalised4(const std::uint8_t* p)
{
  std::int32_t bytes;
  std::memcpy(&bytes, p, 4);
  const __m128i zero = _mm_setzero_si128();
  const __m128i ints = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
  return _mm_mul_ps(_mm_cvtepi32_ps(ints), _mm_set1_ps(0.003921568859368563f));
}
inline __m128 normalised4(const std::uint16_t* p)
{
  const __m128i words = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
  const __m128i ints = _mm_unpacklo_epi16(words, _mm_setzero_si128());
  return _mm_mul_ps(_mm_cvtepi32_ps(ints), _mm_set1_ps(1.5259021893143654e-05f));
}
inline __m128 normalised4(const float* p)
{
  return _mm_loadu_ps(p);
}
inline __m128 unitClamp4(__m128 v)
{
  return _mm_and_ps(_mm_cmpgt_ps(v, _mm_setzero_ps()), _mm_min_ps(v, _mm_set1_ps(1.0f)));
}

// The arguments of one combiner call that the frame passes around.
struct Call
{
  PixelPlane* dst;
  const RectList* region;
  const ChannelSet* channels;
  const PixelPlane* base;
  const DataChannel* baseAlpha;
  const PixelPlane* blend;
  float opacity;
  const DataChannel* blendAlpha;
  const Point* blendOffset;
  const Point* blendAlphaOffset;
};

constexpr int kMaxIds = 4;

// Cursors on no channel yet, one per index.
template<class Cursor, std::size_t... I>
std::array<Cursor, sizeof...(I)> unattached(std::index_sequence<I...>)
{
  return {{((void)I, Cursor(nullptr))...}};
}

// The colour pass of one model and element type: the mode's rule on every
// pixel of the region that base and the placed blend both cover, written
// into the working plane's channels of the same ids. The channel count is a
// template argument so that a pixel's values stay in registers. A rule with
// a four-lane form (Rule::kLanes) takes four pixels of a run at a time, with
// the one-pixel form's values.
template<class T, int Count, class Rule>
void colourPass(const Call& c, PixelPlane* work, const ChannelId* ids)
{
  const bool lanes = Rule::kLanes && cpuSimdLevel() > 0;
  const Point off = *c.blendOffset;
  auto baseViews = unattached<DataChannel::TileReadOnly>(std::make_index_sequence<Count>());
  auto blendViews = unattached<DataChannel::TileReadOnly>(std::make_index_sequence<Count>());
  auto workViews = unattached<DataChannel::TileReadWrite>(std::make_index_sequence<Count>());
  for (int i = 0; i < Count; ++i) {
    baseViews[i].attach(c.base->channel(ids[i]));
    blendViews[i].attach(c.blend->channel(ids[i]));
    workViews[i].attach(work->writableChannel(ids[i]));
  }

  const Rect baseExtent(0, 0, c.base->width(), c.base->height());
  // A blend placed near the top of the int range ends there.
  const auto end = [](int origin, int extent) { return int(std::min<qint64>(qint64(origin) + extent, INT_MAX)); };
  const Rect blendExtent(off.x, off.y, end(off.x, c.blend->width()), end(off.y, c.blend->height()));

  float b[Count];
  float t[Count];
  float out[Count];
  const T* basePixels[Count];
  const T* blendPixels[Count];
  float* workPixels[Count];
  for (const Rect& member : c.region->rects) {
    const Rect area = member.intersected(baseExtent).intersected(blendExtent);
    if (area.isEmpty())
      continue;
    for (int ty = area.top >> 6; ty <= (area.bottom - 1) >> 6; ++ty)
      for (int tx = area.left >> 6; tx <= (area.right - 1) >> 6; ++tx) {
        const Rect piece = area.intersected(Rect(tx << 6, ty << 6, (tx + 1) << 6, (ty + 1) << 6));
        for (int i = 0; i < Count; ++i) {
          baseViews[i].switchToTile(tx, ty);
          workViews[i].switchToTile(tx, ty);
          basePixels[i] = reinterpret_cast<const T*>(baseViews[i].data());
          workPixels[i] = reinterpret_cast<float*>(workViews[i].data());
        }
        // The blend's tiles lie elsewhere: split the piece where the placed
        // blend's tile grid cuts it.
        for (int y0 = piece.top; y0 < piece.bottom;) {
          const int by0 = y0 - off.y;
          const int y1 = std::min(piece.bottom, y0 + (64 - (by0 & 63)));
          for (int x0 = piece.left; x0 < piece.right;) {
            const int bx0 = x0 - off.x;
            const int x1 = std::min(piece.right, x0 + (64 - (bx0 & 63)));
            for (int i = 0; i < Count; ++i) {
              blendViews[i].switchToTile(bx0 >> 6, by0 >> 6);
              blendPixels[i] = reinterpret_cast<const T*>(blendViews[i].data());
            }
            for (int y = y0; y < y1; ++y) {
              const int row = (y & 63) << 6;
              const int blendRow = ((y - off.y) & 63) << 6;
              int x = x0;
              if constexpr (Rule::kLanes) {
                // x0..x1 lies in one tile of base and of the placed blend:
                // the elements of a run follow each other in both.
                for (; lanes && x + 4 <= x1; x += 4) {
                  const int e = row + (x & 63);
                  const int be = blendRow + ((x - off.x) & 63);
                  __m128 b4[Count], t4[Count], out4[Count];
                  for (int i = 0; i < Count; ++i) {
                    b4[i] = normalised4(basePixels[i] + e);
                    t4[i] = normalised4(blendPixels[i] + be);
                  }
                  Rule::four(b4, t4, out4);
                  for (int i = 0; i < Count; ++i)
                    _mm_storeu_ps(workPixels[i] + e, unitClamp4(out4[i]));
                }
              }
              for (; x < x1; ++x) {
                const int e = row + (x & 63);
                const int be = blendRow + ((x - off.x) & 63);
                for (int i = 0; i < Count; ++i) {
                  b[i] = normalised(basePixels[i][e]);
                  t[i] = normalised(blendPixels[i][be]);
                }
                Rule::one(b, t, out);
                for (int i = 0; i < Count; ++i)
                  workPixels[i][e] = unitClamp(out[i]);
              }
            }
            x0 = x1;
          }
          y0 = y1;
        }
      }
  }
}

// What a mode gives the frame: its gray fall-back, and per model the ids its
// colour pass reads and writes with the rule that maps the normalised base
// and blend values of those ids to the result values.
//   static constexpr CombinerFunction grayFallback;
//   static constexpr std::array<ChannelId, n> ids(ColorModel);  (via idsOf)
//   template<ColorModel M> static void rule(const float* b, const float* t, float* out);
//   static void copies(const Call&, PixelPlane* work, ColorModel, bool colourPassRan);

struct IdList
{
  ChannelId ids[kMaxIds];
  int count;
};

template<int Count, class Rule>
void colourPassOfType(const Call& c, PixelPlane* work, ElementType type, const ChannelId* ids)
{
  switch (type) {
  case -1:
    colourPass<std::uint8_t, Count, Rule>(c, work, ids);
    break;
  case -2:
    colourPass<std::uint16_t, Count, Rule>(c, work, ids);
    break;
  default:
    colourPass<float, Count, Rule>(c, work, ids);
    break;
  }
}

// A mode's rule for one model as the colour pass calls it; the four-lane
// form where the mode has one for that model.
template<class Mode, ColorModel M>
struct PassRule
{
  static constexpr bool kLanes = Mode::template hasLanes<M>();

  static void one(const float* b, const float* t, float* out) { Mode::template rule<M>(b, t, out); }
  static void four(const __m128* b, const __m128* t, __m128* out)
  {
    if constexpr (kLanes)
      Mode::template rule4<M>(b, t, out);
  }
};

template<class Mode, ColorModel M>
void runColourPass(const Call& c, PixelPlane* work, ElementType type)
{
  const IdList list = Mode::ids(M);
  if (list.count == 0)
    return;
  // Every channel of the pass must be there with the element type read:
  // anything else would be read with the wrong element size.
  for (int i = 0; i < list.count; ++i) {
    const ChannelId id = list.ids[i];
    if (c.base->channelType(id) != type || c.blend->channelType(id) != type || work->channelType(id) != -3)
      return;
  }
  if (list.count == 4)
    colourPassOfType<4, PassRule<Mode, M>>(c, work, type, list.ids);
  else if (list.count == 3)
    colourPassOfType<3, PassRule<Mode, M>>(c, work, type, list.ids);
}

template<class Mode>
void combineNonSeparable(const Call& c, WorkingPlaneCache* planeCache)
{
  const ChannelSet colors = c.base->channels(ChannelSets::ColorChannels);
  const ColorModel model = modelOf(colors);
  if (model == ColorModel::Gray) {
    Mode::grayFallback(c.dst, c.region, c.channels, c.base, c.baseAlpha, c.blend, c.opacity, c.blendAlpha,
                       c.blendOffset, c.blendAlphaOffset, planeCache);
    return;
  }

  // A caller without a cache still gets a result; the plane is then made
  // for this call only.
  WorkingPlaneCache ownCache;
  WorkingPlaneCache& cache = planeCache ? *planeCache : ownCache;
  PixelPlane* work = GetWorkingPlane(cache, QStringLiteral("CmbFn_HSL"), -3, c.base->size(), colors, true);

  const ElementType common = c.base->channelType(0);
  bool colourPassRan = false;
  if (common == -1 || common == -2 || common == -3) {
    colourPassRan = true;
    switch (model) {
    case ColorModel::RGB:
      runColourPass<Mode, ColorModel::RGB>(c, work, common);
      break;
    case ColorModel::CMYK:
      runColourPass<Mode, ColorModel::CMYK>(c, work, common);
      break;
    case ColorModel::Lab:
      runColourPass<Mode, ColorModel::Lab>(c, work, common);
      break;
    default:
      colourPassRan = false;
      break;
    }
  }
  Mode::copies(c, work, model, colourPassRan);

  BaseDataProcessing::ptr_t op =
    createDataProcessingHSL(c.dst->colorChannelType(), c.base->colorChannelType(), c.baseAlpha->type(),
                            c.blend->colorChannelType(), c.blendAlpha->type(), -3);
  if (!op)
    return;
  op->setParameter(c.opacity);
  const ChannelSet ids = ChannelSet(*c.channels & ChannelSets::ColorChannels);
  for (ChannelId id = ids.first(); id >= 0; id = ids.next(id)) {
    if (!c.base->hasChannel(id) || !c.blend->hasChannel(id))
      continue;
    DataChannelTarget target;
    target.channel = c.dst->writableChannel(id);
    target.region = *c.region;
    if (!target.channel)
      continue;
    applyProcessing6(op.get(), target, {c.base->channel(id), 0, 0}, {c.baseAlpha, 0, 0},
                     {c.blend->channel(id), c.blendOffset->x, c.blendOffset->y},
                     {c.blendAlpha, c.blendAlphaOffset->x, c.blendAlphaOffset->y}, {work->channel(id), 0, 0});
  }
  op.reset();

  CombineAlphaChannel(c.dst, c.region, c.channels, c.baseAlpha,
                      {c.blendAlpha, c.blendAlphaOffset->x, c.blendAlphaOffset->y}, c.opacity);
}

// Darker Color and Lighter Color: the whole colour of lower (higher)
// luminance wins; a tie goes to the blend.
template<bool Lighter>
struct PickColor
{
  static void grayFallback(HALVANE_COMBINER_PARAMS)
  {
    if (Lighter)
      LayerCombiner::LightenCombine(dst, region, channels, base, baseAlpha, blend, opacity, blendAlpha, blendOffset,
                                    blendAlphaOffset, planeCache);
    else
      LayerCombiner::DarkenCombine(dst, region, channels, base, baseAlpha, blend, opacity, blendAlpha, blendOffset,
                                   blendAlphaOffset, planeCache);
  }

  static IdList ids(ColorModel model)
  {
    switch (model) {
    case ColorModel::RGB:
      return {{ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, 0}, 3};
    case ColorModel::CMYK:
      return {{ChannelIds::Cyan, ChannelIds::Magenta, ChannelIds::Yellow, ChannelIds::Black}, 4};
    case ColorModel::Lab:
      return {{ChannelIds::L, ChannelIds::A, ChannelIds::B, 0}, 3};
    default:
      return {{0, 0, 0, 0}, 0};
    }
  }

  static bool baseWins(float base, float blend) { return Lighter ? base > blend : base < blend; }

  template<ColorModel>
  static constexpr bool hasLanes()
  {
    return false;
  }

  static float luma(float r, float g, float b) { return (0.299f * r + 0.587f * g) + 0.114f * b; }

  template<ColorModel M>
  static void rule(const float* b, const float* t, float* out)
  {
    if constexpr (M == ColorModel::RGB) {
      const float* w = baseWins(luma(b[0], b[1], b[2]), luma(t[0], t[1], t[2])) ? b : t;
      out[0] = w[0];
      out[1] = w[1];
      out[2] = w[2];
    } else if constexpr (M == ColorModel::CMYK) {
      // Luminance of the light the inks let through; full black lets none.
      float cb[4], ct[4];
      for (int i = 0; i < 4; ++i) {
        cb[i] = 1.0f - b[i];
        ct[i] = 1.0f - t[i];
      }
      const float lb = luma(cb[0], cb[1], cb[2]) * cb[3];
      const float lt = luma(ct[0], ct[1], ct[2]) * ct[3];
      const float* w = baseWins(lb, lt) ? cb : ct;
      for (int i = 0; i < 4; ++i)
        out[i] = 1.0f - w[i];
    } else {
      const float* w = baseWins(b[0], t[0]) ? b : t;
      out[0] = w[0];
      out[1] = w[1];
      out[2] = w[2];
    }
  }

  static void copies(const Call&, PixelPlane*, ColorModel, bool) {}
};

// Lab's stored encodings as L, a, b and back.
inline float labL(float v)
{
  return 100.0f * v;
}
inline float labAB(float v)
{
  return 240.0f * v - 120.0f;
}

// The component modes share their channels: R, G, B; the complements of
// C, M, Y (Black is the blend's, copied); L, A, B. RgbRule maps normalised
// base and blend R, G, B to the result's.
template<class Derived>
struct ComponentMode
{
  static void grayFallback(HALVANE_COMBINER_PARAMS)
  {
    LayerCombiner::NormalCombine(dst, region, channels, base, baseAlpha, blend, opacity, blendAlpha, blendOffset,
                                 blendAlphaOffset, planeCache);
  }

  static IdList ids(ColorModel model)
  {
    switch (model) {
    case ColorModel::RGB:
      return {{ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, 0}, 3};
    case ColorModel::CMYK:
      return {{ChannelIds::Cyan, ChannelIds::Magenta, ChannelIds::Yellow, 0}, 3};
    case ColorModel::Lab:
      return Derived::kLabPass ? IdList{{ChannelIds::L, ChannelIds::A, ChannelIds::B, 0}, 3}
                               : IdList{{0, 0, 0, 0}, 0};
    default:
      return {{0, 0, 0, 0}, 0};
    }
  }

  template<ColorModel M>
  static constexpr bool hasLanes()
  {
    return M == ColorModel::RGB || M == ColorModel::CMYK;
  }

  // rule's RGB and CMYK forms on four pixels.
  template<ColorModel M>
  static void rule4(const __m128* b, const __m128* t, __m128* out)
  {
    if constexpr (M == ColorModel::RGB) {
      Derived::rgb4(b, t, out);
    } else {
      const __m128 one = _mm_set1_ps(1.0f);
      const __m128 cb[3] = {_mm_sub_ps(one, b[0]), _mm_sub_ps(one, b[1]), _mm_sub_ps(one, b[2])};
      const __m128 ct[3] = {_mm_sub_ps(one, t[0]), _mm_sub_ps(one, t[1]), _mm_sub_ps(one, t[2])};
      __m128 rgb[3];
      Derived::rgb4(cb, ct, rgb);
      for (int i = 0; i < 3; ++i)
        out[i] = _mm_sub_ps(one, rgb[i]);
    }
  }

  template<ColorModel M>
  static void rule(const float* b, const float* t, float* out)
  {
    if constexpr (M == ColorModel::RGB) {
      Derived::rgb(b, t, out);
    } else if constexpr (M == ColorModel::CMYK) {
      const float cb[3] = {1.0f - b[0], 1.0f - b[1], 1.0f - b[2]};
      const float ct[3] = {1.0f - t[0], 1.0f - t[1], 1.0f - t[2]};
      float rgb[3];
      Derived::rgb(cb, ct, rgb);
      for (int i = 0; i < 3; ++i)
        out[i] = 1.0f - rgb[i];
    } else {
      float lab[3];
      Derived::lab(b, t, lab);
      out[0] = lab[0] / 100.0f;
      out[1] = (lab[1] + 120.0f) / 240.0f;
      out[2] = (lab[2] + 120.0f) / 240.0f;
    }
  }

  // Black of a CMYK result is the blend's own, so it composites as in
  // Normal; runs whether or not the colour pass could run.
  static void copies(const Call& c, PixelPlane* work, ColorModel model, bool)
  {
    if (model != ColorModel::CMYK)
      return;
    if (DataChannel* black = work->writableChannel(ChannelIds::Black))
      black->copyPlaneRegions(*c.region, *c.blend, ChannelIds::Black, *c.blendOffset);
  }
};

// The base's luminance with the chroma of `hue` turned to the chroma
// length of `size` (a `hue` too short to have a hue keeps its own chroma):
// Hue and Saturation differ only in which layer gives which.
inline void rgbHueWithLength(const float* base, const float* hue, const float* size, float* out)
{
  const float y = luma(base[0], base[1], base[2]);
  float cb = chromaB(hue[0], hue[1], hue[2]);
  float cr = chromaR(hue[0], hue[1], hue[2]);
  const float c = length(cb, cr);
  if (c > 0.0001f)
    setChromaLength(cb, cr, c, length(chromaB(size[0], size[1], size[2]), chromaR(size[0], size[1], size[2])));
  fitAndConvert(y, cb, cr, out);
}

// rgbHueWithLength on four pixels; a lane whose `hue` has no hue keeps its
// own chroma.
inline void rgbHueWithLength4(const __m128* base, const __m128* hue, const __m128* size, __m128* out)
{
  const __m128 y = Lanes::luma(base[0], base[1], base[2]);
  __m128 cb = Lanes::chromaB(hue[0], hue[1], hue[2]);
  __m128 cr = Lanes::chromaR(hue[0], hue[1], hue[2]);
  const __m128 c = Lanes::length(cb, cr);
  const __m128 turned = _mm_cmpgt_ps(c, _mm_set1_ps(0.0001f));
  if (_mm_movemask_ps(turned) != 0) {
    __m128 u = cb, v = cr;
    const __m128 sizeB = Lanes::chromaB(size[0], size[1], size[2]);
    const __m128 sizeR = Lanes::chromaR(size[0], size[1], size[2]);
    Lanes::setChromaLength(u, v, c, Lanes::length(sizeB, sizeR));
    cb = Lanes::select(turned, u, cb);
    cr = Lanes::select(turned, v, cr);
  }
  Lanes::fitAndConvert(y, cb, cr, out);
}

inline void labHueWithLength(const float* base, const float* hue, const float* size, float minChroma, float* out)
{
  out[0] = labL(base[0]);
  float a = labAB(hue[1]);
  float bb = labAB(hue[2]);
  const float c = length(a, bb);
  if (c >= minChroma)
    setChromaLength(a, bb, c, length(labAB(size[1]), labAB(size[2])));
  out[1] = a;
  out[2] = bb;
}

// Hue: the blend's hue with the base's luminance and saturation.
struct HueMode : ComponentMode<HueMode>
{
  static constexpr bool kLabPass = true;

  static void rgb(const float* b, const float* t, float* out) { rgbHueWithLength(b, t, b, out); }
  static void rgb4(const __m128* b, const __m128* t, __m128* out) { rgbHueWithLength4(b, t, b, out); }
  static void lab(const float* b, const float* t, float* out) { labHueWithLength(b, t, b, 0.9f, out); }
};

// Saturation: the blend's chroma length along the base's hue; a base
// without hue keeps its colour.
struct SaturationMode : ComponentMode<SaturationMode>
{
  static constexpr bool kLabPass = true;

  static void rgb(const float* b, const float* t, float* out) { rgbHueWithLength(b, b, t, out); }
  static void rgb4(const __m128* b, const __m128* t, __m128* out) { rgbHueWithLength4(b, b, t, out); }
  static void lab(const float* b, const float* t, float* out) { labHueWithLength(b, b, t, 0.8f, out); }
};

// Color: the base's luminance with the blend's chroma. Lab needs no pass:
// its result is the base's L with the blend's A and B, copied.
struct ColorMode : ComponentMode<ColorMode>
{
  static constexpr bool kLabPass = false;

  static void rgb(const float* b, const float* t, float* out)
  {
    fitAndConvert(luma(b[0], b[1], b[2]), chromaB(t[0], t[1], t[2]), chromaR(t[0], t[1], t[2]), out);
  }
  static void rgb4(const __m128* b, const __m128* t, __m128* out)
  {
    Lanes::fitAndConvert(Lanes::luma(b[0], b[1], b[2]), Lanes::chromaB(t[0], t[1], t[2]),
                         Lanes::chromaR(t[0], t[1], t[2]), out);
  }

  static void lab(const float*, const float*, float*) {}

  static void copies(const Call& c, PixelPlane* work, ColorModel model, bool colourPassRan)
  {
    if (model != ColorModel::Lab) {
      ComponentMode::copies(c, work, model, colourPassRan);
      return;
    }
    const Point origin(0, 0);
    if (DataChannel* l = work->writableChannel(ChannelIds::L))
      l->copyPlaneRegions(*c.region, *c.base, ChannelIds::L, origin);
    for (ChannelId id : {ChannelIds::A, ChannelIds::B})
      if (DataChannel* ch = work->writableChannel(id))
        ch->copyPlaneRegions(*c.region, *c.blend, id, *c.blendOffset);
  }
};

// Luminosity: the blend's luminance with the base's chroma, the twin of
// Color. Lab needs no pass: the blend's L with the base's A and B, copied.
struct LuminosityMode : ComponentMode<LuminosityMode>
{
  static constexpr bool kLabPass = false;

  static void rgb(const float* b, const float* t, float* out)
  {
    fitAndConvert(luma(t[0], t[1], t[2]), chromaB(b[0], b[1], b[2]), chromaR(b[0], b[1], b[2]), out);
  }
  static void rgb4(const __m128* b, const __m128* t, __m128* out)
  {
    Lanes::fitAndConvert(Lanes::luma(t[0], t[1], t[2]), Lanes::chromaB(b[0], b[1], b[2]),
                         Lanes::chromaR(b[0], b[1], b[2]), out);
  }

  static void lab(const float*, const float*, float*) {}

  static void copies(const Call& c, PixelPlane* work, ColorModel model, bool colourPassRan)
  {
    if (model != ColorModel::Lab) {
      ComponentMode::copies(c, work, model, colourPassRan);
      return;
    }
    if (DataChannel* l = work->writableChannel(ChannelIds::L))
      l->copyPlaneRegions(*c.region, *c.blend, ChannelIds::L, *c.blendOffset);
    const Point origin(0, 0);
    for (ChannelId id : {ChannelIds::A, ChannelIds::B})
      if (DataChannel* ch = work->writableChannel(id))
        ch->copyPlaneRegions(*c.region, *c.base, id, origin);
  }
};

} // namespace

#define HALVANE_NON_SEPARABLE_COMBINER(Name, Mode)                                                                     \
  void LayerCombiner::Name(HALVANE_COMBINER_PARAMS)                                                                    \
  {                                                                                                                    \
    combineNonSeparable<Mode>({dst, region, channels, base, baseAlpha, blend, opacity, blendAlpha, blendOffset,        \
                               blendAlphaOffset},                                                                      \
                              planeCache);                                                                             \
  }

HALVANE_NON_SEPARABLE_COMBINER(DarkerColorCombine, PickColor<false>)
HALVANE_NON_SEPARABLE_COMBINER(LighterColorCombine, PickColor<true>)
HALVANE_NON_SEPARABLE_COMBINER(HueCombine, HueMode)
HALVANE_NON_SEPARABLE_COMBINER(SaturationCombine, SaturationMode)
HALVANE_NON_SEPARABLE_COMBINER(ColorCombine, ColorMode)
HALVANE_NON_SEPARABLE_COMBINER(LuminosityCombine, LuminosityMode)

#undef HALVANE_NON_SEPARABLE_COMBINER

} // namespace Orbel::Document
