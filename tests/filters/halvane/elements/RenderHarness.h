#pragma once
// The light-render test harness shared by the element kinds' tests: a
// 1000 x 1000 float RGBA target under a fixed effect (focus at the centre,
// light at (750, 500), orange glow, white heat), one element at its kind's
// defaults; a double-precision reference image each kind's test paints from
// its own formulas; the comparison in alpha and colour x alpha; PNGs of both
// in build/test-output/halvane.
//
// A kind's test: add the element, render, paint the reference with
// paintNormal(x, y, value) for every pixel its formulas light, compare.

#include "datastorage/PixelPlane.h"
#include "filters/halvane/elements/ElementFrame.h"
#include "filters/halvane/elements/LightElement.h"
#include "worker/RectT.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace Orbel {
class RectList;
namespace DataStorage {
class ProgressData;
}
} // namespace Orbel

namespace HalvaneRenderTest {

using Orbel::Document::Filters::ns_Halvane::LightEffect;
using Orbel::Document::Filters::ns_Halvane::LightElement;

// Straight colour and alpha, row-major.
struct FloatImage {
  int width = 0, height = 0;
  std::vector<float> r, g, b, a;
  size_t index(int x, int y) const { return static_cast<size_t>(y) * width + x; }
  bool operator==(const FloatImage& o) const; // bit for bit
};

struct Colour {
  double r, g, b;
};

// The reference image in double precision, filled by blending lights with
// the Normal formula written from its definition.
struct ReferenceImage {
  int width = 0, height = 0;
  std::vector<double> r, g, b, a;

  ReferenceImage(int w, int h);
  size_t index(int x, int y) const { return static_cast<size_t>(y) * width + x; }
  // One light of intensity x (clamped to 0..1), glow turning to heat above
  // 0.5 unless keepBase, alpha x times opacity, source-over onto the pixel.
  void blendNormal(int px, int py, double x, const Colour& glow, const Colour& heat, double opacity,
                   bool keepBase = false);
};

// The element generator as its definition reads, in 64-bit arithmetic: the
// references draw their own sequences.
struct ReferenceRng {
  explicit ReferenceRng(uint64_t seed) : state(seed) {}
  int next() {
    state = (state * 214013 + 2531011) % 4294967296ull;
    return static_cast<int>((state / 65536) % 32768);
  }
  uint64_t state;
};

struct Difference {
  double alpha = 0.0;   // largest |alpha - reference alpha|
  double premult = 0.0; // largest |colour x alpha - reference|, over the channels
  int worstX = -1, worstY = -1;
};
Difference compare(const FloatImage& got, const ReferenceImage& want);

class RenderHarness {
public:
  static constexpr int kSize = 1000;

  explicit RenderHarness(int width = kSize, int height = kSize);

  // The frame's unit on this target: a quarter of the diagonal.
  double unit() const;
  // The centre of an element at the position on the light line.
  Orbel::Detail::PointT<double> centre(double position) const;
  // Pixel (x, y) in the local frame of an element, in double precision:
  // the move to its centre, the effect's angle and scale and the element's
  // undone.
  Orbel::Detail::PointT<double> localOf(const LightElement& e, double x, double y) const;
  // The other way: a local point of the element in image pixels.
  Orbel::Detail::PointT<double> imageOf(const LightElement& e, double u, double v) const;
  Colour glow() const; // the effect's globGlow as fractions
  Colour heat() const;

  // Appends an element of the kind at its defaults (InitElement), Normal.
  LightElement& addElement(int kind);

  // CoreRender over the whole target (or the run rectangle) with threads
  // forced on (4) or off.
  bool render(bool threads, Orbel::RectList* changed = nullptr,
              Orbel::DataStorage::ProgressData* progress = nullptr);
  bool render(bool threads, const Orbel::Detail::RectT<int>& run, Orbel::RectList* changed,
              Orbel::DataStorage::ProgressData* progress, bool loadExisting = false);

  FloatImage read() const;
  // Sets every pixel of the target to the values.
  void fill(float r, float g, float b, float a);

  LightEffect effect;
  Orbel::DataStorage::PixelPlane::ptr_t target;
};

// One element's render function called directly on chosen tiles, with the
// frames the renderer would build (and prepare) for the harness's effect;
// the blend calls are recorded instead of drawn.
class DirectRender {
public:
  struct Call {
    int index;
    bool keepBaseColour;
    float x;
  };

  explicit DirectRender(const RenderHarness& h, int element = 0);
  ~DirectRender();
  DirectRender(const DirectRender&) = delete;
  DirectRender& operator=(const DirectRender&) = delete;

  Orbel::Document::Filters::ns_Halvane::ElementFrame& frame() { return frames[size_t(element_)]; }
  // Replaces the frame's preparation record (taking ownership).
  void setPrepared(Orbel::Document::Filters::ns_Halvane::s_prepareData* record);
  // The kind's render function on the tile rectangle; calls holds its blend
  // calls afterwards.
  bool render(const Orbel::Detail::RectT<int>& tile);
  // The x of the call for pixel (x, y) of the last tile, or -1 without one.
  float valueAt(int x, int y) const;

  std::vector<Call> calls;
  std::vector<float> scratch;
  std::vector<Orbel::Document::Filters::ns_Halvane::ElementFrame> frames;

private:
  struct Context : Orbel::Document::Filters::ns_Halvane::ElementRenderContext {
    DirectRender* owner = nullptr;
  };
  static void record(Orbel::Document::Filters::ns_Halvane::ElementRenderContext* ctx, int index,
                     bool keepBaseColour, float x);

  const RenderHarness& harness_;
  int element_;
  Context ctx_;
  Orbel::Detail::RectT<int> lastTile_;
};

// The element make adds (and returns) rendered on a fresh harness filled
// with (0.2, 0.4, 0.6, backgroundAlpha) over a run whose edges cut tiles,
// once on the four-pixel group path and once with the scalar path forced:
// expects the same floats from both, and at least minimumLit changed pixels
// (none when the element's opacity is 0).
void ExpectGroupsEqualTheScalarWalk(const char* name, float backgroundAlpha, size_t minimumLit,
                                    const std::function<LightElement&(RenderHarness&)>& make);

// colour x alpha over black, 8 bits, as <name>.png in build/test-output/halvane.
void savePng(const QString& name, const FloatImage& image);
void savePng(const QString& name, const ReferenceImage& image);

// The kind's parameters at its defaults (InitElement).
QVariantMap defaultParams(int kind);

// The steps every kind's reference test shares.

// Saves the render as <name>.png and the reference as <name>-reference.png.
void savePair(const QString& name, const FloatImage& got, const ReferenceImage& want);
// savePair, then expects alpha and colour x alpha within tolerance.
void expectMatchesReference(const QString& name, const FloatImage& got, const ReferenceImage& want,
                            double tolerance);
// A second harness built by setUp, rendered with threads: expects the
// single-threaded image bit for bit. Fatal when that render draws nothing.
void expectThreadedSame(const std::function<void(RenderHarness&)>& setUp, const FloatImage& single);
// The reference of a kind whose value depends on the local point alone:
// every pixel whose value(u, v) is not negative blended Normal at full
// opacity; *lit counts those pixels.
ReferenceImage paintLocal(const RenderHarness& h, const LightElement& e,
                          const std::function<double(double u, double v)>& value, int* lit = nullptr);

} // namespace HalvaneRenderTest
