#include "RenderHarness.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "support/TestSupport.h"
#include "worker/RectList.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace HalvaneRenderTest {

using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::DataStorage::PixelPlane;
using Rect = Orbel::Detail::RectT<int>;
namespace Ids = Orbel::DataStorage::ChannelIds;

namespace {

const Orbel::DataStorage::ChannelId kIds[4] = {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha};

int to8(double v) {
  v = std::min(1.0, std::max(0.0, v));
  return static_cast<int>(v * 255.0 + 0.5);
}

template <class Image>
void saveImage(const QString& name, const Image& img) {
  QImage out(img.width, img.height, QImage::Format_RGB32);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const size_t i = img.index(x, y);
      const double a = img.a[i];
      out.setPixel(x, y, qRgb(to8(img.r[i] * a), to8(img.g[i] * a), to8(img.b[i] * a)));
    }
  out.save(HalvaneTest::outputDir(QStringLiteral("halvane")) + QLatin1Char('/') + name +
           QStringLiteral(".png"));
}

} // namespace

bool FloatImage::operator==(const FloatImage& o) const {
  const auto same = [](const std::vector<float>& x, const std::vector<float>& y) {
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(float)) == 0;
  };
  return width == o.width && height == o.height && same(r, o.r) && same(g, o.g) && same(b, o.b) &&
         same(a, o.a);
}

ReferenceImage::ReferenceImage(int w, int h)
    : width(w), height(h), r(size_t(w) * h), g(size_t(w) * h), b(size_t(w) * h), a(size_t(w) * h) {}

void ReferenceImage::blendNormal(int px, int py, double x, const Colour& glow, const Colour& heat,
                                 double opacity, bool keepBase) {
  x = std::min(1.0, std::max(0.0, x));
  double t = 0.0;
  if (!keepBase && x > 0.5)
    t = (2.0 * x - 1.0) * (2.0 * x - 1.0);
  const double cs[3] = {glow.r + (heat.r - glow.r) * t, glow.g + (heat.g - glow.g) * t,
                        glow.b + (heat.b - glow.b) * t};
  const size_t i = index(px, py);
  const double sa = x * opacity, da = a[i];
  const double n = sa + da * (1.0 - sa);
  double* channels[3] = {&r[i], &g[i], &b[i]};
  if (n > 0.0)
    for (int c = 0; c < 3; ++c)
      *channels[c] = (cs[c] * sa + *channels[c] * da * (1.0 - sa)) / n;
  a[i] = n;
}

Difference compare(const FloatImage& got, const ReferenceImage& want) {
  Difference d;
  for (int y = 0; y < want.height; ++y)
    for (int x = 0; x < want.width; ++x) {
      const size_t i = want.index(x, y);
      const double da = std::fabs(got.a[i] - want.a[i]);
      const double dc = std::max({std::fabs(double(got.r[i]) * got.a[i] - want.r[i] * want.a[i]),
                                  std::fabs(double(got.g[i]) * got.a[i] - want.g[i] * want.a[i]),
                                  std::fabs(double(got.b[i]) * got.a[i] - want.b[i] * want.a[i])});
      if (da > d.alpha || dc > d.premult) {
        d.worstX = x;
        d.worstY = y;
      }
      d.alpha = std::max(d.alpha, da);
      d.premult = std::max(d.premult, dc);
    }
  return d;
}

RenderHarness::RenderHarness(int width, int height)
    : target(new PixelPlane(Orbel::DataStorage::ChannelSets::RGBA, Orbel::DataStorage::ElementTypes::Float32,
                            QSize(width, height))) {
  effect.focusPos = {0.5, 0.5};
  effect.lightPos = {0.75, 0.5};
  effect.rootScale = {1.0, 1.0};
  effect.rootAngle = 0.0;
  effect.rootBright = 1.0;
  effect.globGlow = QColor(255, 127, 0);
  effect.globHeat = QColor(255, 255, 255);
}

double RenderHarness::unit() const {
  const double w = target->width(), h = target->height();
  return std::sqrt(w * w + h * h) / 4.0;
}

Orbel::Detail::PointT<double> RenderHarness::centre(double position) const {
  const double fx = target->width() * effect.focusPos.x, fy = target->height() * effect.focusPos.y;
  const double lx = target->width() * effect.lightPos.x, ly = target->height() * effect.lightPos.y;
  return {fx + position * (lx - fx), fy + position * (ly - fy)};
}

Orbel::Detail::PointT<double> RenderHarness::localOf(const LightElement& e, double x, double y) const {
  // A point (x, y) rotated by a (row vectors, y down) is
  // (x cos a - y sin a, x sin a + y cos a); undo each step in reverse.
  const auto unrotate = [](double& px, double& py, double degrees) {
    const double a = degrees * 3.141592653589793 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double qx = px * c + py * s, qy = -px * s + py * c;
    px = qx;
    py = qy;
  };
  const auto c = centre(e.position);
  double px = x - c.x, py = y - c.y;
  unrotate(px, py, effect.rootAngle);
  px /= effect.rootScale.x;
  py /= effect.rootScale.y;
  unrotate(px, py, e.angle);
  return {px / e.scaleX, py / e.scaleY};
}

Orbel::Detail::PointT<double> RenderHarness::imageOf(const LightElement& e, double u, double v) const {
  const auto rotate = [](double& px, double& py, double degrees) {
    const double a = degrees * 3.141592653589793 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double qx = px * c - py * s, qy = px * s + py * c;
    px = qx;
    py = qy;
  };
  double px = u * e.scaleX, py = v * e.scaleY;
  rotate(px, py, e.angle);
  px *= effect.rootScale.x;
  py *= effect.rootScale.y;
  rotate(px, py, effect.rootAngle);
  const auto c = centre(e.position);
  return {px + c.x, py + c.y};
}

Colour RenderHarness::glow() const {
  return {effect.globGlow.redF(), effect.globGlow.greenF(), effect.globGlow.blueF()};
}

Colour RenderHarness::heat() const {
  return {effect.globHeat.redF(), effect.globHeat.greenF(), effect.globHeat.blueF()};
}

LightElement& RenderHarness::addElement(int kind) {
  LightElement e;
  e.kind = kind;
  InitElement(kind, &e);
  e.blendMode = kBlendNormal;
  effect.elements.append(e);
  return effect.elements.last();
}

bool RenderHarness::render(bool threads, Orbel::RectList* changed,
                           Orbel::DataStorage::ProgressData* progress) {
  return render(threads, Rect(0, 0, target->width(), target->height()), changed, progress);
}

bool RenderHarness::render(bool threads, const Rect& run, Orbel::RectList* changed,
                           Orbel::DataStorage::ProgressData* progress, bool loadExisting) {
  Orbel::RectList ignored;
  SetRenderThreadCountForTests(threads ? 4 : 0);
  const bool ok = CoreRender(threads, loadExisting, &effect, &effect.elements, run, target.get(),
                             changed ? changed : &ignored, progress);
  SetRenderThreadCountForTests(0);
  return ok;
}

FloatImage RenderHarness::read() const {
  FloatImage img;
  img.width = target->width();
  img.height = target->height();
  std::vector<float>* planes[4] = {&img.r, &img.g, &img.b, &img.a};
  const Rect all(0, 0, img.width, img.height);
  for (int c = 0; c < 4; ++c) {
    planes[c]->resize(size_t(img.width) * img.height);
    Orbel::DataStorage::getData(*target->channel(kIds[c]), all, planes[c]->data(),
                                std::uint32_t(img.width * sizeof(float)));
  }
  return img;
}

void RenderHarness::fill(float r, float g, float b, float a) {
  const float values[4] = {r, g, b, a};
  const Rect all(0, 0, target->width(), target->height());
  for (int c = 0; c < 4; ++c)
    target->writableChannel(kIds[c])->fill(all, &values[c]);
}

DirectRender::DirectRender(const RenderHarness& h, int element)
    : scratch(size_t(kElementTileSize) * kElementTileSize), harness_(h), element_(element) {
  BuildElementFrames(h.effect, h.effect.elements, h.target->width(), h.target->height(), frames);
  PrepareElementFrames(h.effect.elements, frames);
  ctx_.owner = this;
  ctx_.frame = &frames[size_t(element)];
  ctx_.scratch = scratch.data();
}

DirectRender::~DirectRender() { ReleaseElementFrames(frames); }

void DirectRender::setPrepared(s_prepareData* record) {
  delete frame().prepared;
  frame().prepared = record;
}

void DirectRender::record(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  static_cast<Context*>(ctx)->owner->calls.push_back(Call{index, keepBaseColour, x});
}

bool DirectRender::render(const Rect& tile) {
  calls.clear();
  lastTile_ = tile;
  frame().blendFn = record;
  const QVariantMap& params = harness_.effect.elements[element_].params;
  return ElementKindTable[frame().kindIndex].render(&tile, &ctx_, &params);
}

float DirectRender::valueAt(int x, int y) const {
  const int index = (y - lastTile_.top) * kElementTileSize + (x - lastTile_.left);
  for (const Call& c : calls)
    if (c.index == index)
      return c.x;
  return -1.0f;
}

void savePng(const QString& name, const FloatImage& image) { saveImage(name, image); }
void savePng(const QString& name, const ReferenceImage& image) { saveImage(name, image); }

QVariantMap defaultParams(int kind) {
  LightElement e;
  InitElement(kind, &e);
  return e.params;
}

void savePair(const QString& name, const FloatImage& got, const ReferenceImage& want) {
  savePng(name, got);
  savePng(name + QStringLiteral("-reference"), want);
}

void expectMatchesReference(const QString& name, const FloatImage& got, const ReferenceImage& want,
                            double tolerance) {
  savePair(name, got, want);
  const Difference d = compare(got, want);
  EXPECT_LE(d.alpha, tolerance) << "worst at " << d.worstX << "," << d.worstY;
  EXPECT_LE(d.premult, tolerance) << "worst at " << d.worstX << "," << d.worstY;
}

void expectThreadedSame(const std::function<void(RenderHarness&)>& setUp, const FloatImage& single) {
  RenderHarness threaded;
  setUp(threaded);
  ASSERT_TRUE(threaded.render(true));
  EXPECT_TRUE(threaded.read() == single);
}

ReferenceImage paintLocal(const RenderHarness& h, const LightElement& e,
                          const std::function<double(double u, double v)>& value, int* lit) {
  ReferenceImage ref(h.target->width(), h.target->height());
  for (int y = 0; y < ref.height; ++y)
    for (int x = 0; x < ref.width; ++x) {
      const auto p = h.localOf(e, x, y);
      const double v = value(p.x, p.y);
      if (v >= 0) {
        ref.blendNormal(x, y, v, h.glow(), h.heat(), 1.0);
        if (lit)
          ++*lit;
      }
    }
  return ref;
}

void ExpectGroupsEqualTheScalarWalk(const char* name, float backgroundAlpha, size_t minimumLit,
                                    const std::function<LightElement&(RenderHarness&)>& make) {
  const Orbel::Detail::RectT<int> run(3, 5, 997, 990);
  double opacity = 0.0;
  const auto renderWith = [&](bool scalar) {
    const bool previous = Orbel::DataStorage::isScalarPathForced();
    Orbel::DataStorage::setScalarPathForced(scalar);
    RenderHarness h;
    opacity = make(h).opacity;
    h.fill(0.2f, 0.4f, 0.6f, backgroundAlpha);
    EXPECT_TRUE(h.render(false, run, nullptr, nullptr, true)) << name;
    Orbel::DataStorage::setScalarPathForced(previous);
    return h.read();
  };
  const FloatImage grouped = renderWith(false);
  const FloatImage scalar = renderWith(true);
  EXPECT_TRUE(grouped == scalar) << name;
  const size_t lit = static_cast<size_t>(
      std::count_if(grouped.a.begin(), grouped.a.end(), [&](float a) { return a != backgroundAlpha; }));
  if (opacity > 0.0)
    EXPECT_GT(lit, minimumLit) << name; // the element drew
  else
    EXPECT_EQ(lit, 0u) << name;
}

} // namespace HalvaneRenderTest
