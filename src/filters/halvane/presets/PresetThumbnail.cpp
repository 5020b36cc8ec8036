// The picture a preset file carries: the effect alone on black, framed so
// that it fills the picture whatever its placement on the user's image.

#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/presets/PresetServices.h"
#include "filters/halvane/presets/PresetThumbnail.h"
#include "planeconv/PlaneImage.h"
#include "worker/RectList.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

struct Framing {
  double largest = 0.0;   // M
  double positions = 0.0; // S
  int count = 0;          // n
};

Framing frameOf(const QList<LightElement>& elements, bool withStripes)
{
  Framing f;
  for (const LightElement& element : elements) {
    if (!element.checked || (!withStripes && element.kind == 3))
      continue;
    f.largest = std::max(f.largest, PresetElementExtent(element));
    f.positions += element.position;
    ++f.count;
  }
  return f;
}

} // namespace

double PresetElementExtent(const LightElement& element)
{
  const float b = element.kind >= 11 ? 1.0f : float(element.opacity * element.brightness);
  double e = double(std::sqrt(b)) * element.scaleX;
  const auto byParam = [&element](const char* name) {
    const auto it = element.params.constFind(QLatin1String(name));
    const int value = it == element.params.constEnd() ? 0 : it->toInt();
    return double(float(value) / 100.0f);
  };
  if (element.kind == 5)
    e *= byParam("Max Distance");
  else if (element.kind == 7)
    e *= byParam("Spike Length");
  return e;
}

LightEffect FramePresetEffect(const LightEffect& source, const QList<LightElement>& elements)
{
  LightEffect effect;
  effect.lightPos = source.lightPos;
  effect.focusPos = source.focusPos;
  effect.rootScale = source.rootScale;
  effect.rootAngle = source.rootAngle;
  effect.rootBright = source.rootBright;
  effect.globHeat = source.globHeat;
  effect.globGlow = source.globGlow;
  Framing f = frameOf(elements, false);
  if (f.count == 0)
    f = frameOf(elements, true);
  if (f.count == 0)
    return effect;
  const double k = 1.5 / ((effect.rootScale.x + effect.rootScale.y) * 0.5) / f.largest;
  // Elements without extent (or a zero scale) give no measure to frame by:
  // the scale stays.
  if (std::isfinite(k) && k > 0.0) {
    effect.rootScale.x *= k;
    effect.rootScale.y *= k;
  }
  const double dx = effect.lightPos.x - effect.focusPos.x;
  const double dy = effect.lightPos.y - effect.focusPos.y;
  const double q = 0.25 / std::max(std::abs(dx), std::abs(dy));
  const double a = f.positions / f.count;
  if (!std::isfinite(q)) {
    // A light line without length has no direction: both points go to the centre.
    effect.lightPos = {0.5, 0.5};
    effect.focusPos = {0.5, 0.5};
    return effect;
  }
  effect.lightPos = {0.5 + (1.0 - a) * q * dx, 0.5 + (1.0 - a) * q * dy};
  effect.focusPos = {0.5 - 1.5 * a * q * dx, 0.5 - 1.5 * a * q * dy};
  return effect;
}

} // namespace Orbel::Document::Filters::ns_Halvane

namespace Orbel::Document::Filters::ns_Halvane {

namespace {
namespace Ids = DataStorage::ChannelIds;
} // namespace

bool RenderPresetThumbnail(const LightEffect& effect, const QList<LightElement>& elements, QPixmap& pixmap,
                           int width, int height)
{
  const bool anyOn =
      std::any_of(elements.begin(), elements.end(), [](const LightElement& element) { return element.checked; });
  if (!anyOn) {
    pixmap = BlankPresetPicture();
    return true;
  }

  const LightEffect framed = FramePresetEffect(effect, elements);

  const bool defaultSize = width <= 0 || height <= 0;
  const QSize size = defaultSize ? QSize(300, 300) : QSize(width, height);

  DataStorage::cManagerCMM_Profile* profiles = DataStorage::cManagerCMM_Profile::instance();
  const DataStorage::PixelPlane::ProfilePtr srgb =
      profiles ? profiles->GetProfile(profiles->DefaultProfileName(DataStorage::ColorModelRGB))
               : DataStorage::PixelPlane::ProfilePtr();
  DataStorage::PixelPlane plane(
      DataStorage::PixelFormat(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::Float32), size, srgb);

  RectList changed;
  const Orbel::Detail::RectT<int> whole(0, 0, size.width(), size.height());
  if (!CoreRender(true, false, &framed, &elements, whole, &plane, &changed, nullptr))
    return false;

  // On black: the colours weighted by their alpha, then opaque.
  DataStorage::BaseDataProcessing::ptr_t mul = DataStorage::createDataProcessing_mul(
      DataStorage::ElementTypes::Float32, DataStorage::ElementTypes::Float32, DataStorage::ElementTypes::Float32);
  const DataStorage::DataChannel* alpha = plane.channel(Ids::Alpha);
  if (!mul || !alpha)
    return false;
  for (DataStorage::ChannelId id : {Ids::Red, Ids::Green, Ids::Blue}) {
    DataStorage::DataChannel* colour = plane.writableChannel(id);
    if (!colour)
      continue;
    DataStorage::DataChannelTarget target;
    target.channel = colour;
    target.region.add(whole);
    DataStorage::applyProcessing3(mul.get(), target, DataStorage::DataChannelSource{colour, 0, 0},
                                  DataStorage::DataChannelSource{alpha, 0, 0});
  }
  const float one = 1.0f;
  plane.writableChannel(Ids::Alpha)->fill(whole, &one);

  QImage image;
  DataStorage::PlaneToQImage(plane, image);
  if (defaultSize)
    image = image.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  pixmap = QPixmap::fromImage(image);
  return true;
}

} // namespace Orbel::Document::Filters::ns_Halvane
