#include "cmm/WhitePoint.h"

#include "cmm/CmmLog.h"

#include <cmath>
#include <vector>

namespace Orbel::CMM {

namespace {

struct NamedWhite
{
  QString name;
  float x;
  float y;
};

const std::vector<NamedWhite>& NamedWhites()
{
  static const std::vector<NamedWhite> whites = [] {
    std::vector<NamedWhite> table;
    table.reserve(113);
    table.push_back({QStringLiteral("CIE illuminant A"), 0.4476f, 0.4074f});
    table.push_back({QStringLiteral("CIE illuminant C"), 0.3101f, 0.3162f});
    table.push_back({QStringLiteral("D65 (daylight)"), 0.3127f, 0.3291f});
    for (int k = 0; k < 110; ++k) {
      sCIExyY daylight;
      WhitePointFromTemp(uint32_t(4000 + 100 * k), daylight);
      table.push_back({QStringLiteral("D%1").arg(40 + k), daylight.x, daylight.y});
    }
    return table;
  }();
  return whites;
}

// Robertson's isotemperature lines (Wyszecki and Stiles): reciprocal
// temperature in mired, CIE 1960 u and v on the Planckian locus, slope t.
struct IsotemperatureLine
{
  double mired;
  double u;
  double v;
  double t;
};

constexpr IsotemperatureLine kRobertson[31] = {
    {0, 0.18006, 0.26352, -0.24341},    {10, 0.18066, 0.26589, -0.25479},
    {20, 0.18133, 0.26846, -0.26876},   {30, 0.18208, 0.27119, -0.28539},
    {40, 0.18293, 0.27407, -0.30470},   {50, 0.18388, 0.27709, -0.32675},
    {60, 0.18494, 0.28021, -0.35156},   {70, 0.18611, 0.28342, -0.37915},
    {80, 0.18740, 0.28668, -0.40955},   {90, 0.18880, 0.28997, -0.44278},
    {100, 0.19032, 0.29326, -0.47888},  {125, 0.19462, 0.30141, -0.58204},
    {150, 0.19962, 0.30921, -0.70471},  {175, 0.20525, 0.31647, -0.84901},
    {200, 0.21142, 0.32312, -1.0182},   {225, 0.21807, 0.32909, -1.2168},
    {250, 0.22511, 0.33439, -1.4512},   {275, 0.23247, 0.33904, -1.7298},
    {300, 0.24010, 0.34308, -2.0637},   {325, 0.24792, 0.34655, -2.4681},
    {350, 0.25591, 0.34951, -2.9641},   {375, 0.26400, 0.35200, -3.5814},
    {400, 0.27218, 0.35407, -4.3633},   {425, 0.28039, 0.35577, -5.3762},
    {450, 0.28863, 0.35714, -6.7262},   {475, 0.29685, 0.35823, -8.5955},
    {500, 0.30505, 0.35907, -11.324},   {525, 0.31320, 0.35968, -15.628},
    {550, 0.32129, 0.36011, -23.325},   {575, 0.32931, 0.36038, -40.770},
    {600, 0.33724, 0.36051, -116.45},
};

// Correlated colour temperature in kelvin; 0 when no line brackets the point.
double RobertsonTemperature(double x, double y)
{
  const double denominator = 6.0 * y - x + 1.5;
  const double u = 2.0 * x / denominator;
  const double v = 3.0 * y / denominator;
  double previousDistance = 0.0;
  for (int i = 0; i < 31; ++i) {
    const IsotemperatureLine& line = kRobertson[i];
    const double distance = ((v - line.v) - line.t * (u - line.u)) / std::sqrt(1.0 + line.t * line.t);
    if (i > 0 && previousDistance / distance < 0.0) {
      const double previousMired = kRobertson[i - 1].mired;
      const double mired = previousMired + (line.mired - previousMired) * previousDistance
                                               / (previousDistance - distance);
      return 1000000.0 / mired;
    }
    previousDistance = distance;
  }
  return 0.0;
}

} // namespace

bool WhitePointFromTemp(uint32_t kelvin, sCIExyY& out)
{
  const float t = static_cast<float>(kelvin);
  const float t2 = t * t;
  const float t3 = t2 * t;
  float x;
  if (kelvin >= 4000 && kelvin <= 7000) {
    x = -4.607f * (1e9f / t3) + 2.9678f * (1e6f / t2) + 0.09911f * (1000.0f / t) + 0.244063f;
  } else if (kelvin >= 7001 && kelvin <= 25000) {
    x = -2.0064f * (1e9f / t3) + 1.9018f * (1e6f / t2) + 0.24748f * (1000.0f / t) + 0.23704f;
  } else {
    qCCritical(cmmLog(), "WhitePointFromTemp: invalid temperature\n");
    return false;
  }
  out.x = x;
  out.y = -3.0f * (x * x) + 2.87f * x - 0.275f;
  out.Y = 1.0f;
  return true;
}

QString WhitePointName(const sCIExyY& white)
{
  for (const NamedWhite& entry : NamedWhites()) {
    const float dx = white.x - entry.x;
    const float dy = white.y - entry.y;
    if (dx * dx + dy * dy <= 5e-6f)
      return entry.name;
  }
  const double kelvin = RobertsonTemperature(white.x, white.y);
  if (!(kelvin > 0.0) || !std::isfinite(kelvin))
    return QString();
  return QStringLiteral("%1K").arg(std::llround(kelvin));
}

} // namespace Orbel::CMM
