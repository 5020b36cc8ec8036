// The colour benchmarks' main: the console rows, then the screen
// conversions' ratios beside LittleCMS.

#include "../support/RatioReporter.h"

int main(int argc, char** argv)
{
  return HalvaneBench::runWithRatios(
    argc, argv,
    {{"screen BGRA8, sRGB to AdobeRGB", "ColorConversion/ScreenBGRA8/ours", "ColorConversion/ScreenBGRA8/lcms2"},
     {"link route, sRGB to AdobeRGB", "ColorConversion/ScreenBGRA8/ours-link", "ColorConversion/ScreenBGRA8/lcms2"},
     {"screen BGRA8, sRGB to a wide LUT profile", "ColorConversion/ScreenBGRA8WideLut/ours",
      "ColorConversion/ScreenBGRA8WideLut/lcms2"}});
}
