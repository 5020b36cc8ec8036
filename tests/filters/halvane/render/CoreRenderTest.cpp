#include "filters/halvane/elements/RenderHarness.h"

#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementBlend.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "worker/ProgressData.h"
#include "worker/RectList.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace file_CoreRenderTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::DataStorage::ProgressData;
using Rect = Orbel::Detail::RectT<int>;

namespace {

// Warnings of the "default" category, from any thread.
QMutex g_logMutex;
QStringList g_log;
void captureWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && QString::fromLatin1(context.category) == QLatin1String("default")) {
    QMutexLocker lock(&g_logMutex);
    g_log << text;
  }
}

class LogCapture {
public:
  LogCapture() {
    g_log.clear();
    m_previous = qInstallMessageHandler(captureWarnings);
  }
  ~LogCapture() { qInstallMessageHandler(m_previous); }
  QStringList lines() const {
    QMutexLocker lock(&g_logMutex);
    return g_log;
  }
  QStringList coreRects() const {
    QStringList out = lines().filter(QStringLiteral("CoreRect(): runRect"));
    out.sort();
    return out;
  }

private:
  QtMessageHandler m_previous;
};

bool allZero(const std::vector<float>& v) {
  return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
}

// Progress that records the total it was given and cancels itself after a
// number of steps.
class CancellingProgress : public ProgressData {
public:
  explicit CancellingProgress(int cancelAfter) : m_cancelAfter(cancelAfter) {}
  void step() override {
    if (m_steps.fetch_add(1) == 0)
      firstTotal = total;
    ProgressData::step();
    if (m_cancelAfter >= 0 && m_steps.load() >= m_cancelAfter)
      setCancelled(true);
  }
  int steps() const { return m_steps.load(); }
  int firstTotal = -1;

private:
  int m_cancelAfter;
  std::atomic<int> m_steps{0};
};

} // namespace

TEST(CoreRender, PositionPlacesTheCentreOnTheLightLine) {
  RenderHarness h;
  h.addElement(0).position = 0.5;
  h.addElement(0).position = 0.0;
  h.effect.rootAngle = 30.0;
  h.effect.elements[1].angle = -12.0;
  std::vector<ElementFrame> frames;
  ASSERT_EQ(BuildElementFrames(h.effect, h.effect.elements, 1000, 1000, frames), 2);
  // Halfway between the focus (500, 500) and the light point (750, 500).
  const auto halfway = frames[0].toLocal.map(625.0, 500.0);
  EXPECT_NEAR(halfway.x, 0.0, 1e-12);
  EXPECT_NEAR(halfway.y, 0.0, 1e-12);
  const auto focus = frames[1].toLocal.map(500.0, 500.0);
  EXPECT_NEAR(focus.x, 0.0, 1e-12);
  EXPECT_NEAR(focus.y, 0.0, 1e-12);
  // The rest of the frame.
  const ElementFrame& f = frames[0];
  EXPECT_EQ(f.imageSize.width, 1000);
  EXPECT_EQ(f.lightX, 750.0);
  EXPECT_EQ(f.focusY, 500.0);
  EXPECT_EQ(f.unit, std::sqrt(2e6) / 4);
  EXPECT_EQ(f.lineDX, 250.0);
  EXPECT_EQ(f.lineAngle, 0.0);
  EXPECT_EQ(f.blendFn, &BlendNormal);
  EXPECT_EQ(f.kindIndex, 0);
  EXPECT_EQ(f.localBounds.minX, static_cast<float>(MapRectBounds(Rect(0, 0, 1000, 1000), f.toLocal).minX));
  // A point one unit along the element's local x axis lands on the line
  // turned by the root angle plus the element angle.
  const Orbel::DAffineTransform toImage = InvertTransform(frames[1].toLocal);
  const auto p = toImage.map(1.0, 0.0);
  EXPECT_NEAR(p.x - 500.0, std::cos(18.0 * kDegreesToRadians), 1e-12);
  EXPECT_NEAR(p.y - 500.0, std::sin(18.0 * kDegreesToRadians), 1e-12);
}

TEST(CoreRender, FirstElementIsDrawnLastInEveryTile) {
  RenderHarness h;
  const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
  for (const QColor& c : colours) {
    LightElement& e = h.addElement(0);
    e.heatColor = c;
    e.glowColor = c;
    e.scaleX = e.scaleY = 10.0; // the core covers the whole target
  }
  ASSERT_TRUE(h.render(true));
  const FloatImage img = h.read();
  for (int y = 0; y < 1000; y += 61)
    for (int x = 0; x < 1000; x += 37) {
      const size_t i = img.index(x, y);
      ASSERT_EQ(img.r[i], 1.0f) << x << "," << y;
      ASSERT_EQ(img.g[i], 0.0f) << x << "," << y;
      ASSERT_EQ(img.a[i], 1.0f) << x << "," << y;
    }
  // Partly transparent aureoles show the order too: a red first element
  // over a blue one keeps some blue, never the other way round.
  RenderHarness two;
  two.addElement(0).heatColor = QColor(255, 0, 0);
  two.addElement(0).heatColor = QColor(0, 0, 255);
  for (LightElement& e : two.effect.elements)
    e.glowColor = e.heatColor;
  ASSERT_TRUE(two.render(false));
  const FloatImage mixed = two.read();
  const size_t aureole = mixed.index(750 - 300, 500);
  EXPECT_GT(mixed.r[aureole], mixed.b[aureole]);
  EXPECT_GT(mixed.b[aureole], 0.0f);
}

TEST(CoreRender, UncheckedAndUnplaceableElementsAreSkipped) {
  RenderHarness h;
  h.addElement(2).checked = false;
  h.addElement(0).kind = 99;    // no row has this code
  h.addElement(0).kind = -1;
  h.addElement(1).scaleX = 0.0; // singular placement
  h.addElement(0).scaleY = std::numeric_limits<double>::quiet_NaN();
  std::vector<ElementFrame> frames;
  EXPECT_EQ(BuildElementFrames(h.effect, h.effect.elements, 1000, 1000, frames), 0);
  ASSERT_EQ(frames.size(), 5u);
  for (const ElementFrame& f : frames) {
    EXPECT_FALSE(FrameIsDrawn(f));
    EXPECT_EQ(f.unit, 0.0);
    EXPECT_EQ(f.kindIndex, 0);
  }
  PrepareElementFrames(h.effect.elements, frames);
  for (const ElementFrame& f : frames)
    EXPECT_EQ(f.prepared, nullptr); // the polygon got no preparation call

  ProgressData progress;
  Orbel::RectList changed;
  EXPECT_TRUE(h.render(false, &changed, &progress));
  EXPECT_EQ(changed.bounds(), Rect(0, 0, 1000, 1000));
  EXPECT_TRUE(allZero(h.read().a));
  // Without a record the same call reports that nothing was drawn.
  EXPECT_FALSE(h.render(false, &changed, nullptr));
  EXPECT_TRUE(changed.isEmpty());

  // A drawable element beside them still draws.
  h.addElement(0);
  EXPECT_TRUE(h.render(true, &changed, nullptr));
  EXPECT_FALSE(allZero(h.read().a));
}

TEST(CoreRender, BlendModesOutsideTheTableDrawLikeNormal) {
  RenderHarness normal;
  normal.addElement(1).opacity = 0.6;
  normal.fill(0.2f, 0.4f, 0.6f, 0.5f);
  ASSERT_TRUE(normal.render(false, Rect(0, 0, 1000, 1000), nullptr, nullptr, true));
  const FloatImage want = normal.read();
  for (int mode : {0, 9, -1, 7}) {
    RenderHarness h;
    LightElement& e = h.addElement(1);
    e.opacity = 0.6;
    e.blendMode = mode;
    h.fill(0.2f, 0.4f, 0.6f, 0.5f);
    ASSERT_TRUE(h.render(false, Rect(0, 0, 1000, 1000), nullptr, nullptr, true));
    EXPECT_TRUE(h.read() == want) << mode;
  }
  RenderHarness screen;
  screen.addElement(1).blendMode = 4;
  std::vector<ElementFrame> frames;
  BuildElementFrames(screen.effect, screen.effect.elements, 1000, 1000, frames);
  EXPECT_EQ(frames[0].blendFn, &BlendScreen);
}

TEST(CoreRender, TransparentElementColoursTakeTheEffectsColours) {
  RenderHarness globalColours, ownColours;
  globalColours.addElement(0);
  LightElement& e = ownColours.addElement(0);
  e.heatColor = ownColours.effect.globHeat;
  e.glowColor = ownColours.effect.globGlow;
  ASSERT_TRUE(globalColours.render(false));
  ASSERT_TRUE(ownColours.render(false));
  EXPECT_TRUE(globalColours.read() == ownColours.read());

  // An element colour with alpha wins over the effect's.
  std::vector<ElementFrame> frames;
  e.glowColor = QColor(10, 20, 30, 1);
  BuildElementFrames(ownColours.effect, ownColours.effect.elements, 1000, 1000, frames);
  EXPECT_EQ(frames[0].glowColour, QColor(10, 20, 30, 1));
  EXPECT_EQ(frames[0].heatColour, ownColours.effect.globHeat);
}

TEST(CoreRender, TileQueueHandsOutEveryTileOnceRowByRow) {
  TileRange range;
  range.col0 = 2;
  range.col1 = 5;
  range.row0 = 1;
  range.row1 = 3;
  TileQueue queue(range);
  std::vector<std::pair<int, int>> got;
  int col = -1, row = -1;
  while (queue.next(col, row))
    got.emplace_back(col, row);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}}));
  EXPECT_FALSE(queue.next(col, row));

  // Taken from several threads at once: still every tile exactly once.
  range.col0 = 0;
  range.col1 = 100;
  range.row0 = 0;
  range.row1 = 50;
  TileQueue shared(range);
  std::vector<std::vector<int>> taken(4);
  std::vector<std::thread> threads;
  for (auto& mine : taken)
    threads.emplace_back([&shared, &mine] {
      int c = 0, r = 0;
      while (shared.next(c, r))
        mine.push_back(r * 100 + c);
    });
  for (std::thread& t : threads)
    t.join();
  std::vector<int> all;
  for (const auto& mine : taken)
    all.insert(all.end(), mine.begin(), mine.end());
  std::sort(all.begin(), all.end());
  std::vector<int> every(5000);
  std::iota(every.begin(), every.end(), 0);
  EXPECT_EQ(all, every);

  const TileRange empty = TileRangeOf(Rect(70, 70, 70, 70));
  EXPECT_EQ(empty.col0, 1);
  EXPECT_EQ(empty.cols(), 1);
  EXPECT_EQ(empty.rows(), 1);
  const TileRange some = TileRangeOf(Rect(63, 64, 129, 128));
  EXPECT_EQ(some.col0, 0);
  EXPECT_EQ(some.col1, 3);
  EXPECT_EQ(some.row0, 1);
  EXPECT_EQ(some.row1, 2);

  EXPECT_EQ(ClipToTarget(Rect(-100, -50, 200, 300), 1000, 1000), Rect(0, 0, 200, 300));
  EXPECT_EQ(ClipToTarget(Rect(-300, -300, -100, -100), 1000, 1000), Rect(0, 0, 0, 0));
  EXPECT_EQ(ClipToTarget(Rect(1200, 10, 1300, 20), 1000, 1000), Rect(1000, 10, 1000, 20));
}

// From 37 tiles on, min(cores, longer extent) workers each log the run
// rectangle they take tiles from.
TEST(CoreRender, ThirtySixTilesStayOnTheCallingThreadAndMoreAreShared) {
  struct Row {
    const char* name;
    Rect run;
    QStringList lines;
  };
  const std::vector<Row> rows = {
      {"6 x 6", Rect(0, 0, 384, 384),
       {"QThreadPool no started, use single thread\n", "CoreRect(): runRect = [0,0,384,384]\n"}},
      {"10 x 3", Rect(0, 0, 640, 192),
       {"QThreadPool no started, use single thread\n", "CoreRect(): runRect = [0,0,640,192]\n"}},
      {"13 x 3", Rect(0, 0, 832, 192),
       {"QThreadPool started with 4 threads\n", "CoreRect(): runRect = [0,0,832,192]\n",
        "CoreRect(): runRect = [0,0,832,192]\n", "CoreRect(): runRect = [0,0,832,192]\n",
        "CoreRect(): runRect = [0,0,832,192]\n"}},
      {"3 x 13 clipped", Rect(-20, 0, 192, 832),
       {"QThreadPool started with 4 threads\n", "CoreRect(): runRect = [0,0,192,832]\n",
        "CoreRect(): runRect = [0,0,192,832]\n", "CoreRect(): runRect = [0,0,192,832]\n",
        "CoreRect(): runRect = [0,0,192,832]\n"}},
  };
  for (const Row& row : rows) {
    RenderHarness h;
    h.addElement(0);
    LogCapture log;
    h.render(true, row.run, nullptr, nullptr);
    QStringList got = log.lines();
    ASSERT_FALSE(got.isEmpty()) << row.name;
    const QString first = got.takeFirst();
    got.sort();
    QStringList want = row.lines;
    const QString wantFirst = want.takeFirst();
    want.sort();
    EXPECT_EQ(first, wantFirst) << row.name;
    EXPECT_EQ(got, want) << row.name;
  }
}

// Every kind in one effect, so the workers switch kinds within a tile and
// take tiles in another order than one thread: still bit for bit.
TEST(CoreRender, EveryKindTogetherThreadedEqualsOneThread) {
  const auto setUp = [](RenderHarness& h) {
    for (int kind = 0; kind < 14; ++kind) {
      LightElement& e = h.addElement(kind);
      e.position = kind / 7.0 - 1.0;
    }
  };
  RenderHarness single;
  setUp(single);
  ASSERT_TRUE(single.render(false));
  expectThreadedSame(setUp, single.read());
}

TEST(CoreRender, ProgressTotalCountsEveryElementCallAndTile) {
  for (bool threads : {false, true}) {
    RenderHarness h;
    h.addElement(0);
    h.addElement(1);
    h.addElement(2).checked = false;
    CancellingProgress progress(-1);
    Orbel::RectList changed;
    // 16 x 16 tiles, two drawn elements.
    ASSERT_TRUE(h.render(threads, &changed, &progress));
    EXPECT_EQ(progress.firstTotal, 16 * 16 * 3);
    EXPECT_EQ(progress.steps(), 16 * 16 * 3);
    // A run reaching past the top left counts the tiles inside only.
    CancellingProgress clipped(-1);
    ASSERT_TRUE(h.render(threads, Rect(-100, -100, 200, 130), &changed, &clipped));
    EXPECT_EQ(clipped.firstTotal, 4 * 3 * 3);
    EXPECT_EQ(changed.bounds(), Rect(-100, -100, 200, 130));
  }
}

TEST(CoreRender, CancelBeforeTheCallWritesNothing) {
  RenderHarness h;
  h.addElement(0);
  ProgressData progress;
  progress.setCancelled(true);
  Orbel::RectList changed;
  EXPECT_FALSE(h.render(true, &changed, &progress));
  EXPECT_TRUE(changed.isEmpty());
  EXPECT_TRUE(allZero(h.read().a));
}

TEST(CoreRender, CancelDuringTheRunKeepsWrittenTiles) {
  RenderHarness h;
  LightElement& e = h.addElement(0);
  e.scaleX = e.scaleY = 10.0; // draws in every tile
  // Each tile takes two steps (its element, itself); the flag set at the
  // fourth step stops the run after the third tile's element call.
  CancellingProgress progress(4);
  Orbel::RectList changed;
  EXPECT_FALSE(h.render(false, &changed, &progress));
  EXPECT_TRUE(changed.isEmpty());
  EXPECT_EQ(progress.steps(), 4);
  const FloatImage img = h.read();
  EXPECT_GT(img.a[img.index(10, 10)], 0.0f);  // tile 0
  EXPECT_GT(img.a[img.index(70, 10)], 0.0f);  // tile 1
  EXPECT_EQ(img.a[img.index(130, 10)], 0.0f); // tile 2: cancelled after its element call
  EXPECT_EQ(img.a[img.index(10, 70)], 0.0f);
}

TEST(CoreRender, EmptyRunAndUntouchedTiles) {
  RenderHarness h;
  h.addElement(0);
  {
    LogCapture log;
    Orbel::RectList changed;
    EXPECT_FALSE(h.render(false, Rect(300, 300, 300, 400), &changed, nullptr));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(log.coreRects(), QStringList{"CoreRect(): runRect = [300,300,300,400]\n"});
    // Outside the target altogether: one tile, nothing drawn.
    CancellingProgress progress(-1);
    EXPECT_FALSE(h.render(true, Rect(-300, -300, -100, -100), &changed, &progress));
    EXPECT_EQ(progress.firstTotal, 2);
  }
  EXPECT_TRUE(allZero(h.read().a));

  // Tiles where nothing drew keep what the target held.
  h.fill(0.1f, 0.2f, 0.3f, 0.5f);
  ASSERT_TRUE(h.render(true));
  const FloatImage img = h.read();
  EXPECT_EQ(img.a[img.index(0, 0)], 0.5f);
  EXPECT_EQ(img.r[img.index(0, 999)], 0.1f);
  EXPECT_EQ(img.a[img.index(750, 500)], 1.0f);
}

namespace {

class Sleeper : public QRunnable {
public:
  explicit Sleeper(QSemaphore* release) : m_release(release) {}
  void run() override {
    started.release();
    m_release->tryAcquire(1, 10000);
    done = true;
  }
  QSemaphore started;
  std::atomic<bool> done{false};

private:
  QSemaphore* m_release;
};

class RenderJob : public QRunnable {
public:
  explicit RenderJob(RenderHarness* h) : m_h(h) {}
  void run() override {
    result.store(m_h->render(true), std::memory_order_release);
    finished.release();
  }
  QSemaphore finished;
  // Also what the test reads the render's pixels after (Qt's semaphore is
  // invisible to the thread sanitizer).
  std::atomic<bool> result{false};

private:
  RenderHarness* m_h;
};

} // namespace

TEST(CoreRender, WaitsForItsOwnWorkersOnly) {
  QSemaphore release;
  Sleeper sleeper(&release);
  sleeper.setAutoDelete(false);
  QThreadPool::globalInstance()->start(&sleeper);
  ASSERT_TRUE(sleeper.started.tryAcquire(1, 10000));

  RenderHarness h;
  h.addElement(0);
  EXPECT_TRUE(h.render(true));
  // The unrelated task is still waiting: the render did not wait for it.
  EXPECT_FALSE(sleeper.done);
  release.release();
  QThreadPool::globalInstance()->waitForDone(10000);
  EXPECT_TRUE(sleeper.done);
}

TEST(CoreRender, ARenderOnTheOnlyPoolThreadFinishes) {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int previous = pool->maxThreadCount();
  pool->setMaxThreadCount(1);
  RenderHarness h;
  h.addElement(0);
  RenderJob job(&h);
  job.setAutoDelete(false);
  pool->start(&job);
  const bool finished = job.finished.tryAcquire(1, 30000);
  pool->setMaxThreadCount(previous);
  ASSERT_TRUE(finished);
  EXPECT_TRUE(job.result.load(std::memory_order_acquire));
  pool->waitForDone(10000);

  RenderHarness single;
  single.addElement(0);
  ASSERT_TRUE(single.render(false));
  EXPECT_TRUE(single.read() == h.read());
}

}  // namespace file_CoreRenderTest
