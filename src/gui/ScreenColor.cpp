#include "gui/ScreenColor.h"

#include "datastorage/ColorExchange.h"
#include "cmm/CreateTransform.h"
#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/PixelFormat.h"

namespace Orbel::GUI {

CMM::cProcessing::ptr_t screenColorConversion(const QWidget* widget)
{
  auto* profiles = DataStorage::cManagerCMM_Profile::instance();
  if (!profiles)
    return {};
  const DataStorage::PixelFormat format = DataStorage::PixelFormat::makeBGRA8();
  CMM::cProfile::ptr_t source;
  CMM::cProfile::ptr_t screen = profiles->GetProfile(profiles->ScreenProfileName(widget));
  // Colours go through one at a time: a precalculated grid would cost more
  // than it saves.
  return DataStorage::createColorConversion(format, source, format, screen, -1, -1, CMM::XFORM_NO_PRECALC);
}

QRgb convertForScreen(const CMM::cProcessing& conversion, QRgb colour)
{
  unsigned char pixel[4] = {static_cast<unsigned char>(qBlue(colour)), static_cast<unsigned char>(qGreen(colour)),
                            static_cast<unsigned char>(qRed(colour)), 255};
  conversion.process(pixel, pixel, 1);
  return qRgb(pixel[2], pixel[1], pixel[0]);
}

} // namespace Orbel::GUI
