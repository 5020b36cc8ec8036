// Strips of whole tile rows handed out over the jobs pool: every strip once,
// exactly the rectangle, one progress step per strip, and a cancel that stops
// the hand-out, on one thread and on several.

#include "filters/halvane/render/TileRowStrips.h"

#include "datastorage/TileWorkers.h"
#include "worker/ProgressData.h"

#include "StopAtStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace file_TileRowStripsTest {

using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::DataStorage::ProgressData;
using Rect = Orbel::Detail::RectT<int>;

namespace {

struct Workers {
  explicit Workers(unsigned n) { Orbel::DataStorage::setTileWorkers(n); }
  ~Workers() { Orbel::DataStorage::setTileWorkers(0); }
};

bool lessByTop(const Rect& a, const Rect& b) { return a.top < b.top; }

TEST(TileRowStrips, EveryStripOnceCoveringTheRectangleOnEveryThreadCount) {
  struct Row {
    const char* name;
    Rect rect;
    std::vector<Rect> strips;
  };
  const std::vector<Row> rows = {
      {"inside one tile row", Rect(3, 5, 90, 60), {Rect(3, 5, 90, 60)}},
      {"cut at both ends", Rect(10, 50, 200, 140),
       {Rect(10, 50, 200, 64), Rect(10, 64, 200, 128), Rect(10, 128, 200, 140)}},
      {"above the image", Rect(0, -70, 64, 10),
       {Rect(0, -70, 64, -64), Rect(0, -64, 64, 0), Rect(0, 0, 64, 10)}},
  };
  for (const unsigned workers : {1u, 4u, 0u})
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " on " + std::to_string(workers) + " workers");
      Workers set(workers);
      std::mutex mutex;
      std::vector<Rect> got;
      ProgressData progress;
      RunInTileRowStrips(row.rect, &progress, [&](const Rect& strip) {
        std::lock_guard<std::mutex> lock(mutex);
        got.push_back(strip);
      });
      std::sort(got.begin(), got.end(), lessByTop);
      EXPECT_EQ(got, row.strips);
      EXPECT_EQ(progress.total, int(row.strips.size()));
      EXPECT_EQ(progress.count.load(), int(row.strips.size()));
    }

  // Many strips: each taken exactly once.
  for (const unsigned workers : {1u, 8u}) {
    Workers set(workers);
    std::vector<std::atomic<int>> seen(200);
    RunInTileRowStrips(Rect(0, 0, 70, 200 * 64), nullptr,
                       [&](const Rect& strip) { seen[size_t(strip.top / 64)].fetch_add(1); });
    for (size_t i = 0; i < seen.size(); ++i)
      ASSERT_EQ(seen[i].load(), 1) << "strip " << i << " on " << workers << " workers";
  }

  int calls = 0;
  RunInTileRowStrips(Rect(5, 5, 5, 70), nullptr, [&](const Rect&) { ++calls; });
  EXPECT_EQ(calls, 0); // an empty rectangle
}

TEST(TileRowStrips, ACancelStopsHandingOutStripsOnEveryThreadCount) {
  for (const unsigned workers : {1u, 4u}) {
    SCOPED_TRACE(workers);
    Workers set(workers);
    HalvaneRenderTest::StopAtStep progress(3);
    std::atomic<int> ran{0};
    RunInTileRowStrips(Rect(0, 0, 64, 100 * 64), &progress, [&](const Rect&) { ran.fetch_add(1); });
    // The third step cancels; the other workers may each finish the strip they hold.
    EXPECT_GE(ran.load(), 3);
    EXPECT_LE(ran.load(), 3 + int(workers) - 1);

    ProgressData cancelled;
    cancelled.setCancelled(true);
    ran = 0;
    RunInTileRowStrips(Rect(0, 0, 64, 640), &cancelled, [&](const Rect&) { ran.fetch_add(1); });
    EXPECT_EQ(ran.load(), 0);
  }
}

} // namespace

}  // namespace file_TileRowStripsTest
