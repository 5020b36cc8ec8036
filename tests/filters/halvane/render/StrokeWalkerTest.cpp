#include "filters/halvane/render/StrokeWalker.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "document/jobs/WorkJobContext.h"
#include "filters/halvane/stardust/BrushStamp.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/stardust/StarDustBrush.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QSize>
#include <QtGlobal>

#include <atomic>
#include <cmath>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace file_StrokeWalkerTest {

using Orbel::DataStorage::DataChannel;
using Orbel::DataStorage::PixelFormat;
using Orbel::DataStorage::PixelPlane;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;
using Snapshot = QMap<int, QVariant>;

namespace {

struct Point {
  double x, y;
};

ToolStrokeJob job(int tool, int task, Point p, int size, float spacing, float hardness = 0.5f, int stroke = 1) {
  ToolStrokeJob j;
  j.toolKind = tool;
  j.taskKind = task;
  j.x = p.x;
  j.y = p.y;
  j.strokeNumber = stroke;
  j.size = size;
  j.hardness = hardness;
  j.spacing = spacing;
  return j;
}

std::vector<uint16_t> readChannel(const DataChannel& c) {
  std::vector<uint16_t> v(size_t(c.width()) * c.height());
  Orbel::DataStorage::getData(c, Rect(0, 0, c.width(), c.height()), v.data(), uint32_t(c.width() * 2));
  return v;
}

std::vector<float> readPlane(PixelPlane& plane) {
  std::vector<float> v(size_t(plane.width()) * plane.height() * 4);
  Orbel::DataStorage::getPixelData(&plane, Rect(0, 0, plane.width(), plane.height()), v.data(),
                                   uint32_t(plane.width() * 16), dustPixelFormat());
  return v;
}

// A filter record with a coverage channel and a star-dust plane of the size.
void prepare(HalvaneFields& f, int w, int h) {
  f.strokeCoverage = DataChannel(QSize(w, h), Orbel::DataStorage::ElementTypes::UInt16);
  f.dustStrokePlane = PixelPlane(PixelFormat::floatRGBA(), QSize(w, h));
}

// The dabs of a stroke along the pen's path, from the definition: one every
// step of arc length after the press point (the press dab itself is the
// controller's), where step = max(0.5, size x spacing).
std::vector<Point> dabsAlongPath(const std::vector<Point>& path, double step, double& remainder) {
  std::vector<Point> dabs;
  double walked = 0; // arc length at the start of the segment
  double next = step;
  for (size_t i = 1; i < path.size(); ++i) {
    const double dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
    const double len = std::hypot(dx, dy);
    while (next <= walked + len) {
      const double t = (next - walked) / len;
      dabs.push_back({path[i - 1].x + t * dx, path[i - 1].y + t * dy});
      next += step;
    }
    walked += len;
  }
  remainder = walked - (next - step);
  return dabs;
}

struct WalkRow {
  const char* name;
  int size;
  float spacing;
  std::vector<Point> path; // press point first
};
void PrintTo(const WalkRow& row, std::ostream* os) { *os << row.name; }

class StrokeWalk : public ::testing::TestWithParam<WalkRow> {};

TEST_P(StrokeWalk, DabsLieOneStepApartAlongThePath) {
  const WalkRow& row = GetParam();
  HalvaneFields f;
  f.spacingCarry = 0.0f; // a stroke begins
  std::vector<ToolStrokeJob> seen;
  auto record = [&seen](HalvaneFields&, const ToolStrokeJob& j) { seen.push_back(j); };
  for (size_t i = 1; i < row.path.size(); ++i)
    WalkStrokeSegment(f, job(kToolEraser, kTaskStrokeBegins + (i > 1), row.path[i - 1], row.size, row.spacing),
                      job(kToolEraser, kTaskStrokeContinues, row.path[i], row.size, row.spacing, 0.25f, 7), record);

  double remainder = 0;
  const std::vector<Point> want =
      dabsAlongPath(row.path, std::max(0.5, double(float(row.size) * row.spacing)), remainder);
  ASSERT_EQ(seen.size(), want.size());
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(seen[k].x, want[k].x, 1e-4) << "dab " << k;
    EXPECT_NEAR(seen[k].y, want[k].y, 1e-4) << "dab " << k;
    // Everything else comes from the current job.
    EXPECT_EQ(seen[k].strokeNumber, 7);
    EXPECT_EQ(seen[k].hardness, 0.25f);
    EXPECT_EQ(seen[k].taskKind, kTaskStrokeContinues);
  }
  EXPECT_NEAR(f.spacingCarry, remainder, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StrokeWalk,
    ::testing::Values(
        WalkRow{"Size100Spacing02Move50", 100, 0.2f, {{100, 100}, {150, 100}}},
        WalkRow{"SmallEventsSumToAStep", 20, 0.5f, {{0, 0}, {3, 0}, {6, 0}, {6, 5}, {6, 9}}},
        WalkRow{"StepNeverBelowHalfAPixel", 1, 0.01f, {{5, 5}, {7.2, 5}}},
        WalkRow{"TurnsCarryTheDistance", 30, 0.25f, {{10, 10}, {40, 50}, {45, 20}, {100, 80}}},
        WalkRow{"SameSpotBetweenMoves", 16, 0.5f, {{10, 10}, {13, 14}, {13, 14}, {19, 22}}},
        WalkRow{"ManyDabsUpwards", 9, 0.1f, {{300.5, 400.25}, {250.75, 210.5}}}),
    [](const ::testing::TestParamInfo<WalkRow>& info) { return std::string(info.param.name); });

TEST(StrokeWalk, SamePositionChangesNothing) {
  HalvaneFields f;
  f.spacingCarry = 3.5f;
  int dabs = 0;
  WalkStrokeSegment(f, job(kToolEraser, 1, {10, 10}, 2, 0.1f), job(kToolEraser, 2, {10, 10}, 2, 0.1f),
                    [&dabs](HalvaneFields&, const ToolStrokeJob&) { ++dabs; });
  EXPECT_EQ(dabs, 0);
  EXPECT_EQ(f.spacingCarry, 3.5f);
}

TEST(StrokeWalk, ExactNumbersOfTheNamedCase) {
  // Size 100, spacing 0.2, 50 pixels right after the press: dabs at 20 and
  // 40, carry 10.
  HalvaneFields f;
  std::vector<ToolStrokeJob> seen;
  WalkStrokeSegment(f, job(kToolMaskBrush, 1, {100, 60}, 100, 0.2f), job(kToolMaskBrush, 2, {150, 60}, 100, 0.2f),
                    [&seen](HalvaneFields&, const ToolStrokeJob& j) { seen.push_back(j); });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].x, 120.0);
  EXPECT_EQ(seen[1].x, 140.0);
  EXPECT_EQ(seen[1].y, 60.0);
  EXPECT_EQ(f.spacingCarry, 10.0f);
}

TEST(StrokeSegment, StampsTheCoverageAsSeparateDabsWould) {
  HalvaneFields walked, direct;
  prepare(walked, 200, 150);
  prepare(direct, 200, 150);
  const std::vector<Point> path = {{20, 30}, {90.5, 70.25}, {160, 40}};
  std::vector<Point> dabs;
  for (size_t i = 1; i < path.size(); ++i)
    WalkStrokeSegment(walked, job(kToolEraser, 2, path[i - 1], 12, 0.3f), job(kToolEraser, 2, path[i], 12, 0.3f),
                      [&dabs](HalvaneFields&, const ToolStrokeJob& j) { dabs.push_back({j.x, j.y}); });
  const float carry = walked.spacingCarry;
  walked.spacingCarry = 0.0f;
  for (size_t i = 1; i < path.size(); ++i)
    StrokeSegment(walked, job(kToolEraser, 2, path[i - 1], 12, 0.3f), job(kToolEraser, 2, path[i], 12, 0.3f));
  EXPECT_EQ(walked.spacingCarry, carry);
  ASSERT_GT(dabs.size(), 10u);
  for (const Point& p : dabs)
    StampMaskDab(direct, direct.strokeCoverage, float(p.x), float(p.y), 6.0f, 0.5f);
  EXPECT_EQ(readChannel(walked.strokeCoverage), readChannel(direct.strokeCoverage));
  EXPECT_EQ(walked.strokeBounds, direct.strokeBounds);
  EXPECT_EQ(walked.strokeRegion.rects, direct.strokeRegion.rects);
}

// A work context whose thread never gets a job.
class IdleContext : public Orbel::Document::WorkJobContext {
public:
  ~IdleContext() override { StopThread(); }

protected:
  void PutJob(const void*) override {}
  bool FetchJobs() override { return false; }
  void RunJobs() override {}
};

void ensureApplication() {
  static int argc = 1;
  static char name[] = "test_halvane";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance())
    new QApplication(argc, argv); // lives to the end of the process
}

TEST(StrokeSegment, StopsBeforeTheFirstDabOnceTheWorkIsDisabled) {
  ensureApplication();
  IdleContext context;
  HalvaneFields f;
  f.workContext = &context;
  f.spacingCarry = 2.0f;
  int dabs = 0;
  auto count = [&dabs](HalvaneFields&, const ToolStrokeJob&) { ++dabs; };
  const ToolStrokeJob a = job(kToolEraser, 1, {0, 0}, 10, 0.5f), b = job(kToolEraser, 2, {30, 0}, 10, 0.5f);

  WalkStrokeSegment(f, a, b, count); // no work thread: not enabled
  EXPECT_EQ(dabs, 0);
  EXPECT_EQ(f.spacingCarry, 2.0f);

  context.StartThread(nullptr, nullptr, true, QThread::NormalPriority);
  WalkStrokeSegment(f, a, b, count);
  EXPECT_EQ(dabs, 6); // 32 pixels walked in steps of 5
  EXPECT_EQ(f.spacingCarry, 2.0f);

  context.SetEnabled(false);
  WalkStrokeSegment(f, a, b, count);
  EXPECT_EQ(dabs, 6);
  EXPECT_EQ(f.spacingCarry, 2.0f);
}

// --- dab dispatch -----------------------------------------------------------

struct DispatchRow {
  const char* name;
  int tool;
  bool coverage; // stamps a soft dab
};
void PrintTo(const DispatchRow& row, std::ostream* os) { *os << row.name; }

class DabDispatch : public ::testing::TestWithParam<DispatchRow> {};

TEST_P(DabDispatch, ToolDecidesWhatTheDabDoes) {
  const DispatchRow& row = GetParam();
  HalvaneFields f, want;
  prepare(f, 100, 80);
  prepare(want, 100, 80);
  const ToolStrokeJob j = job(row.tool, 2, {40.3, 35.7}, 17, 0.2f, 0.6f);
  StampBrushDab(f, j);
  if (row.coverage)
    StampMaskDab(want, want.strokeCoverage, float(40.3), float(35.7), 8.5f, 0.6f);
  EXPECT_EQ(readChannel(f.strokeCoverage), readChannel(want.strokeCoverage));
  EXPECT_EQ(f.strokeBounds, want.strokeBounds);
  EXPECT_EQ(f.strokeBounds.isEmpty(), !row.coverage);
  EXPECT_EQ(f.dustRandomState, 1u); // no particle drawn
  EXPECT_EQ(readPlane(f.dustStrokePlane), std::vector<float>(100 * 80 * 4, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Tools, DabDispatch,
                         ::testing::Values(DispatchRow{"Eraser", kToolEraser, true},
                                           DispatchRow{"MaskBrush", kToolMaskBrush, true},
                                           DispatchRow{"MaskEraser", kToolMaskEraser, true},
                                           DispatchRow{"Lights", kToolLights, false},
                                           DispatchRow{"UnusedKind3", 3, false}, DispatchRow{"Hand", kToolHand, false},
                                           DispatchRow{"Zoom", kToolZoom, false}),
                         [](const ::testing::TestParamInfo<DispatchRow>& info) {
                           return std::string(info.param.name);
                         });

Snapshot fullSnapshot() {
  Snapshot s;
  s[1] = kToolStarDust;
  s[2] = 30;
  s[12] = QColor(200, 120, 40);
  s[13] = 0.3;
  s[14] = 12;
  s[15] = 0.4;
  s[16] = -20;
  s[17] = 15;
  s[18] = 1.8;
  s[19] = 1;
  s[20] = 1;
  s[21] = 0.6;
  s[22] = 0.7;
  s[23] = 5;
  s[24] = 0.1;
  return s;
}

// The record a snapshot stands for, written out field by field.
StarDustParams fromKeys(const Snapshot& s, bool shape) {
  StarDustParams p;
  p.BaseColor = s.value(12).value<QColor>();
  p.ColorDisp = s.value(13).toDouble();
  p.BaseSize = s.value(14).toInt();
  p.SizeDisp = s.value(15).toDouble();
  p.Rotation = s.value(16).toInt();
  p.AngleDisp = s.value(17).toInt();
  p.GlowPower = s.value(18).toDouble();
  p.DustType = shape ? s.value(19).toInt() : 0;
  p.HeartRing = shape ? s.value(20).toInt() : 0;
  p.HeartCreamy = shape ? s.value(21).toDouble() : 0.5;
  p.HeartCnLight = shape ? s.value(22).toDouble() : 0.5;
  p.HeartPattern = shape ? s.value(23).toInt() : 4;
  p.HeartCurves = shape ? s.value(24).toDouble() : 0.0;
  return p;
}

struct SnapshotRow {
  const char* name;
  int removeKey;   // 0: none
  int dustTypeKey; // value written to key 19 when above -100
  bool shape;
};
void PrintTo(const SnapshotRow& row, std::ostream* os) { *os << row.name; }

class StarDustDab : public ::testing::TestWithParam<SnapshotRow> {};

TEST_P(StarDustDab, DrawsWithTheStrokesSettings) {
  const SnapshotRow& row = GetParam();
  struct Quiet {
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    ~Quiet() { qInstallMessageHandler(previous); }
  } quiet;
  Snapshot s = fullSnapshot();
  if (row.removeKey)
    s.remove(row.removeKey);
  if (row.dustTypeKey > -100)
    s[19] = row.dustTypeKey;
  HalvaneFields f, want;
  prepare(f, 120, 90);
  prepare(want, 120, 90);
  f.strokeParams[4] = s;
  f.strokeParams[5] = Snapshot(); // another stroke's settings are not read
  StampBrushDab(f, job(kToolStarDust, 1, {60.25, 44.5}, 60, 0.2f, 1.0f, 4));
  brushDustDraw(want, fromKeys(s, row.shape), want.dustStrokePlane, 60.25f, 44.5f, 30.0f);
  EXPECT_EQ(f.dustRandomState, want.dustRandomState);
  EXPECT_NE(f.dustRandomState, 1u);
  EXPECT_EQ(readPlane(f.dustStrokePlane), readPlane(want.dustStrokePlane));
  EXPECT_EQ(f.strokeBounds, want.strokeBounds);
  EXPECT_EQ(f.dustMaskKey.kind, want.dustMaskKey.kind);
  EXPECT_EQ(readChannel(f.strokeCoverage), std::vector<uint16_t>(120 * 90, 0));
}

INSTANTIATE_TEST_SUITE_P(Snapshots, StarDustDab,
                         ::testing::Values(SnapshotRow{"AllKeys", 0, -100, true},
                                           SnapshotRow{"WithoutDustType", 19, -100, false},
                                           SnapshotRow{"NegativeDustType", 0, -1, false},
                                           SnapshotRow{"DustTypeZeroReadsTheShapeKeys", 0, 0, true},
                                           SnapshotRow{"WithoutGlowPower", 18, -100, true}),
                         [](const ::testing::TestParamInfo<SnapshotRow>& info) {
                           return std::string(info.param.name);
                         });

TEST(StarDustDab, AnUnknownStrokeDrawsWithAnEmptySnapshot) {
  HalvaneFields f, want;
  prepare(f, 64, 64);
  prepare(want, 64, 64);
  f.strokeParams[1] = fullSnapshot();
  StampBrushDab(f, job(kToolStarDust, 2, {30, 30}, 8, 0.2f, 1.0f, 99));
  brushDustDraw(want, fromKeys(Snapshot(), false), want.dustStrokePlane, 30.0f, 30.0f, 4.0f);
  EXPECT_EQ(f.dustRandomState, want.dustRandomState);
  EXPECT_EQ(readPlane(f.dustStrokePlane), readPlane(want.dustStrokePlane));
}

TEST(StarDustDab, SnapshotsWrittenMeanwhileByAnotherThread) {
  // The interface thread stores new strokes' settings while the work thread
  // stamps the current stroke.
  HalvaneFields f;
  prepare(f, 128, 128);
  f.strokeParams[1] = fullSnapshot();
  std::atomic<bool> stop{false};
  std::thread gui([&] {
    for (int n = 2; !stop.load(); ++n) {
      std::lock_guard<std::mutex> lock(f.strokeParamsMutex);
      f.strokeParams[n] = fullSnapshot();
      if (f.strokeParams.size() > 50)
        f.strokeParams.remove(n - 40);
    }
  });
  for (int i = 0; i < 40; ++i)
    StampBrushDab(f, job(kToolStarDust, 2, {20.0 + 2 * i, 64}, 20, 0.2f, 1.0f, 1));
  stop.store(true);
  gui.join();
  EXPECT_FALSE(f.strokeBounds.isEmpty());
}

} // namespace

}  // namespace file_StrokeWalkerTest
