// The built-in presets as the build ships them: one file per description,
// written as the generator writes it; the groups, kinds, modes and colour
// settings they cover; pictures that the engine still renders the same; and
// a visible light over an image from every one of them.

#include "ShippedPresets.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/render/EnginePasses.h"
#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/presets/PresetEffect.h"
#include "filters/halvane/presets/PresetThumbnail.h"
#include "support/TestSupport.h"
#include "worker/RectList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace file_ShippedPresetsTest {

using namespace PresetsTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using HalvanePresets::SourceGroup;
using HalvanePresets::SourcePreset;
using Rect = Orbel::Detail::RectT<int>;

namespace {

void ensureApplication()
{
  static int argc = 1;
  static char name[] = "test_presets";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance())
    new QApplication(argc, argv);
}

QString shippedPath(const SourceGroup& group, const SourcePreset& preset)
{
  return shippedFolder() + QLatin1Char('/') + group.folder + QLatin1Char('/') + preset.fileName;
}

PresetInfo readShipped(const QString& path)
{
  PresetInfo preset;
  QString error;
  EXPECT_TRUE(ReadPresetFile(path, &preset, &error)) << error.toStdString();
  return preset;
}

// A preset file's text without its picture.
std::string withoutPicture(const QString& path)
{
  QByteArray text = HalvaneTest::readFile(path);
  const int start = text.indexOf("<image");
  const int end = text.indexOf("</image>");
  if (start >= 0 && end > start)
    text.remove(start, end + 8 - start);
  return text.toStdString();
}

QImage rgb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

// The effect as the Load command makes it from a preset (position not locked).
LightEffect applied(const PresetInfo& preset)
{
  LightEffect effect;
  ApplyPresetToEffect(preset, false, &effect);
  return effect;
}


// The light of an effect on a w x h image, drawn on a canvas three times as
// wide and high with the image in its middle, so that what falls beyond the
// image's edges is drawn too: the points move into the middle third and the
// scale shrinks with the canvas's diagonal, which leaves every element the
// same size in pixels.
struct Spill {
  double inside = 0.0; // share of the light that falls on the image
  double light = 0.0;    // all of it, on the image and beyond, per image pixel
  Rect lit;              // where it is bright, in image pixels
};

Spill spillOf(const LightEffect& effect, int w, int h)
{
  LightEffect canvas = effect;
  canvas.lightPos = {(1.0 + effect.lightPos.x) / 3.0, (1.0 + effect.lightPos.y) / 3.0};
  canvas.focusPos = {(1.0 + effect.focusPos.x) / 3.0, (1.0 + effect.focusPos.y) / 3.0};
  canvas.rootScale = {effect.rootScale.x / 3.0, effect.rootScale.y / 3.0};
  const int cw = 3 * w, ch = 3 * h;
  const Orbel::DataStorage::PixelFormat rgba(Orbel::DataStorage::ChannelSets::RGBA,
                                             Orbel::DataStorage::ElementTypes::Float32);
  Orbel::DataStorage::PixelPlane plane(rgba, QSize(cw, ch));
  const Rect whole(0, 0, cw, ch);
  Orbel::RectList changed;
  Spill spill;
  EXPECT_TRUE(CoreRender(true, false, &canvas, &canvas.elements, whole, &plane, &changed, nullptr));
  std::vector<float> px(size_t(cw) * ch * 4);
  Orbel::DataStorage::getPixelData(&plane, whole, px.data(), cw * 4 * sizeof(float), rgba);
  // The light as it shows on black (colour by alpha); "bright" is a tenth of white.
  double all = 0.0, in = 0.0;
  int left = cw, top = ch, right = -1, bottom = -1;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      const float* p = &px[(size_t(y) * cw + x) * 4];
      const double a = std::clamp(p[3], 0.0f, 1.0f);
      const double level = a * std::max({p[0], p[1], p[2], 0.0f});
      all += level;
      const bool onImage = x >= w && x < 2 * w && y >= h && y < 2 * h;
      if (onImage)
        in += level;
      if (level >= 0.1) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  spill.inside = all > 0.0 ? in / all : 0.0;
  spill.light = all / (double(w) * h);
  spill.lit = Rect(left - w, top - h, right + 1 - w, bottom + 1 - h);
  return spill;
}

} // namespace

TEST(ShippedPresets, EachDescriptionShipsAsTheFileTheGeneratorWrites)
{
  ensureApplication();
  HalvaneTest::ScratchDir scratch;
  for (const SourceGroup& group : sourceGroups()) {
    QStringList expected;
    for (const SourcePreset& preset : group.presets)
      expected << preset.fileName;
    QStringList shipped = QDir(shippedFolder() + QLatin1Char('/') + group.folder)
                              .entryList({QStringLiteral("*")}, QDir::Files | QDir::NoDotAndDotDot);
    expected.sort();
    shipped.sort();
    EXPECT_EQ(shipped, expected) << group.folder.toStdString() << ": run tools/make-presets.sh";

    for (const SourcePreset& preset : group.presets) {
      const QString path = shippedPath(group, preset);
      QString error;
      ASSERT_EQ(PresetXml::openAndCheck(path, &error), QStringLiteral("2.0")) << error.toStdString();
      PresetInfo record = HalvanePresets::PresetRecordOf(preset);
      record.thumbnail = readShipped(path).thumbnail;
      const QString again = scratch.file(preset.fileName);
      ASSERT_TRUE(WritePresetFile(again, record, &error)) << error.toStdString();
      EXPECT_EQ(withoutPicture(path), withoutPicture(again))
          << path.toStdString() << " differs from its description: run tools/make-presets.sh";
    }
  }
}

TEST(ShippedPresets, CoverTheTwelveGroupsEveryKindSeveralModesAndBothColourSettings)
{
  ensureApplication();
  const QList<SourceGroup>& groups = sourceGroups();
  ASSERT_EQ(groups.size(), 12);
  QSet<int> kinds, elementModes, layerModes;
  int ownColours = 0, effectColours = 0;
  for (int g = 0; g < 12; ++g) {
    EXPECT_EQ(groups[g].folder, QLatin1String(kGroups[g].folder));
    EXPECT_EQ(groups[g].title, QLatin1String(kGroups[g].english));
    EXPECT_GE(groups[g].presets.size(), 4) << kGroups[g].folder;
    for (const SourcePreset& source : groups[g].presets) {
      const PresetInfo preset = readShipped(shippedPath(groups[g], source));
      layerModes << preset.layerMode;
      for (const LightElement& e : preset.elements) {
        kinds << e.kind;
        elementModes << e.blendMode;
        // Colours of its own, or the effect's (transparent: follow globHeat
        // and globGlow); the lens kinds draw in colours of their own always.
        if (e.kind < 10)
          (e.heatColor.alpha() == 255 || e.glowColor.alpha() == 255 ? ownColours : effectColours) += 1;
      }
    }
  }
  QList<ElementKindEntry> offered;
  GetElementKinds(&offered, false);
  for (const ElementKindEntry& kind : offered)
    EXPECT_TRUE(kinds.contains(kind.code)) << "no preset uses " << kind.name.toStdString();
  EXPECT_GE(elementModes.size(), 4);
  EXPECT_GE(layerModes.size(), 2);
  EXPECT_GT(ownColours, 0);
  EXPECT_GT(effectColours, 0);
}

// Rendered afresh from the file, loaded as the Load command loads it; a preset
// whose elements or placement changed after its picture, or an engine that
// draws differently now, fails until tools/make-presets.sh runs again.
TEST(ShippedPresets, PicturesAreWhatTheEngineRendersNow)
{
  ensureApplication();
  for (const SourceGroup& group : sourceGroups()) {
    for (const SourcePreset& source : group.presets) {
      const QString path = shippedPath(group, source);
      const PresetInfo preset = readShipped(path);
      QPixmap fresh;
      ASSERT_TRUE(
          Orbel::Document::Filters::Halvane::RenderPresetThumbnail(applied(preset), preset.elements, fresh, 500, 500));
      const QImage want = rgb(fresh);
      const QImage got = rgb(preset.thumbnail);
      ASSERT_EQ(got.size(), QSize(500, 500)) << path.toStdString();
      // Within two levels, and at most one pixel in a thousand off by more than one.
      int worst = 0;
      qint64 off = 0;
      for (int y = 0; y < 500; ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < 500; ++x) {
          const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                  std::abs(qBlue(a[x]) - qBlue(b[x]))});
          worst = std::max(worst, d);
          off += d > 1;
        }
      }
      EXPECT_LE(worst, 2) << path.toStdString() << ": stale picture, run tools/make-presets.sh";
      EXPECT_LE(off, 250) << path.toStdString();
    }
  }
}

// Each preset, loaded as the Load command loads it, drawn by the render pass
// over the sample image in its own layer mode and opacity: a light a user
// sees, covering a fair part of the picture and bright somewhere.
TEST(ShippedPresets, EachDrawsAVisibleLightOverAnImage)
{
  ensureApplication();
  const QImage sample = QImage(sampleImage()).convertToFormat(QImage::Format_RGBA8888);
  ASSERT_FALSE(sample.isNull());
  const int w = sample.width(), h = sample.height();
  const Rect whole(0, 0, w, h);
  const Orbel::DataStorage::PixelFormat rgba(Orbel::DataStorage::ChannelSets::RGBA,
                                             Orbel::DataStorage::ElementTypes::Float32);
  std::vector<float> source(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * 4; ++x)
      source[size_t(y) * w * 4 + x] = sample.constScanLine(y)[x] / 255.0f;

  for (const SourceGroup& group : sourceGroups()) {
    for (const SourcePreset& source_ : group.presets) {
      const QString path = shippedPath(group, source_);
      auto owner = std::make_unique<HalvaneFields>();
      HalvaneFields& f = *owner;
      f.cachePlane = Orbel::DataStorage::PixelPlane(rgba, QSize(w, h));
      Orbel::DataStorage::setPixelData(&f.cachePlane, whole, source.data(), w * 4 * sizeof(float), rgba);
      f.resultPlane = f.underPlane = f.lightPlane = f.dustPlane = Orbel::DataStorage::PixelPlane(rgba, QSize(w, h));
      f.maskChannel = Orbel::DataStorage::DataChannel(QSize(w, h), Orbel::DataStorage::ElementTypes::Float32);
      f.cacheValid = true;
      f.currentEffect = applied(readShipped(path));
      ASSERT_TRUE(RunRenderPass(f, whole, nullptr)) << path.toStdString();

      std::vector<float> result(source.size());
      Orbel::DataStorage::getPixelData(&f.resultPlane, whole, result.data(), w * 4 * sizeof(float), rgba);
      qint64 changed = 0;
      float largest = 0.0f;
      for (size_t i = 0; i < result.size(); i += 4) {
        float d = 0.0f;
        for (size_t c = 0; c < 3; ++c)
          d = std::max(d, std::abs(result[i + c] - source[i + c]));
        largest = std::max(largest, d);
        changed += d >= 0.05f;
      }
      const double share = double(changed) / (double(w) * h);
      EXPECT_GE(share, 0.01) << path.toStdString();
      EXPECT_GE(largest, 0.3f) << path.toStdString();
    }
  }
}

// The picture frames each preset whole and centred; applied to a landscape, a
// portrait or a square image it must look the same: as much of its light on
// the image as the picture keeps in its frame, its bright part inside the
// image where the picture's is inside the frame, and not shrunk to a spot of
// what the picture shows.
TEST(ShippedPresets, EachLooksAsItsPictureOnLandscapePortraitAndSquareImages)
{
  ensureApplication();
  const QSize shapes[] = {{300, 200}, {200, 300}, {240, 240}};
  for (const SourceGroup& group : sourceGroups()) {
    for (const SourcePreset& source : group.presets) {
      const QString path = shippedPath(group, source);
      const LightEffect effect = applied(readShipped(path));
      // The picture's framing at a size where a pixel is a pixel of the square image below.
      const int side = 240;
      LightEffect framed = FramePresetEffect(effect, effect.elements);
      framed.elements = effect.elements;
      const Spill picture = spillOf(framed, side, side);
      const bool pictureInside = picture.lit.left >= 0 && picture.lit.top >= 0 && picture.lit.right <= side &&
                                 picture.lit.bottom <= side;
      for (const QSize& shape : shapes) {
        const Spill spill = spillOf(effect, shape.width(), shape.height());
        const std::string where =
            path.toStdString() + " on " + std::to_string(shape.width()) + "x" + std::to_string(shape.height());
        EXPECT_GE(spill.inside, 0.9 * std::min(picture.inside, 0.95)) << where;
        EXPECT_GE(spill.light, 0.35 * picture.light) << where;
        if (pictureInside) {
          EXPECT_GE(spill.lit.left, 0) << where;
          EXPECT_GE(spill.lit.top, 0) << where;
          EXPECT_LE(spill.lit.right, shape.width()) << where;
          EXPECT_LE(spill.lit.bottom, shape.height()) << where;
        }
      }
    }
  }
}

}  // namespace file_ShippedPresetsTest
