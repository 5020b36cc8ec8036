// The first window's size from the columns' needs, the frame and the work
// area, on a table of screens.

#include "plugin/FirstWindowSize.h"

#include <gtest/gtest.h>

#include <numeric>

namespace file_FirstWindowSizeTest {

using Orbel::Plugin::firstWindowFor;
using Orbel::Plugin::WindowNeeds;

namespace {

// openbox's frame, and the needs of the first window at 1.25 in English: a
// 1000 x 625 form, the tool palette and separators, two columns of 364 px
// that can give up 48 and 53.
const QMargins kFrame(1, 20, 1, 5);

WindowNeeds laptopNeeds(int extraHeight = 20)
{
  WindowNeeds needs;
  needs.current = QSize(1000, 625);
  needs.fixed = 41;
  needs.columns = {{364, 316}, {364, 311}};
  needs.extraHeight = extraHeight;
  return needs;
}

struct Row
{
  const char* name;
  WindowNeeds needs;
  QRect available;
  QPoint framePosition;
  QSize size;
  std::vector<int> columns;
  QPoint frameTopLeft;
};

} // namespace

TEST(FirstWindowSize, FitsTheWorkAreaAndLeavesTheViewItsShare)
{
  WindowNeeds wide = laptopNeeds();
  wide.columns = {{364, 364}, {375, 375}};
  WindowNeeds tall = laptopNeeds(400);
  WindowNeeds large = laptopNeeds();
  large.current = QSize(1700, 900);
  const Row rows[] = {
      // Room for the view as wide as everything beside it: 2 x 769.
      {"1920x1080: columns at their hints, the view half the window", laptopNeeds(), {0, 0, 1920, 1080}, {0, 0},
       {1538, 645}, {364, 364}, {0, 0}},
      // 1278 px at most; 60 % of it is 766 beside the view, 3 px less, taken
      // evenly.
      {"1280x800: the columns narrowed to give the view 40 %", laptopNeeds(), {0, 0, 1280, 800}, {0, 0},
       {1278, 645}, {362, 363}, {0, 0}},
      {"1366x768: the whole width, the columns at their hints", laptopNeeds(), {0, 0, 1366, 768}, {0, 0},
       {1364, 645}, {364, 364}, {0, 0}},
      {"columns that cannot narrow keep their minimum", wide, {0, 0, 1280, 800}, {0, 0}, {1278, 645}, {364, 375},
       {0, 0}},
      {"1280x800 less a 40 px panel: as tall as the work area", tall, {0, 0, 1280, 760}, {0, 0}, {1278, 735},
       {362, 363}, {0, 0}},
      {"a frame below the work area's foot moves up", laptopNeeds(), {0, 0, 1280, 760}, {0, 200}, {1278, 645},
       {362, 363}, {0, 90}},
      {"a work area that starts right of a side panel", laptopNeeds(), {48, 0, 1232, 800}, {0, 0}, {1230, 645},
       {348, 349}, {48, 0}},
      {"never smaller than the window is", large, {0, 0, 1280, 800}, {10, 10}, {1700, 900}, {364, 364}, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto first = firstWindowFor(row.needs, kFrame, row.available, row.framePosition);
    EXPECT_EQ(first.size, row.size);
    EXPECT_EQ(first.columns, row.columns);
    EXPECT_EQ(first.frameTopLeft, row.frameTopLeft);
    // The columns never below what their controls need.
    for (std::size_t i = 0; i < row.needs.columns.size(); ++i)
      EXPECT_GE(first.columns[i], row.needs.columns[i].minimum);
    // Where the columns could give up enough, the view has 40 % or more.
    const int beside = row.needs.fixed + std::accumulate(first.columns.begin(), first.columns.end(), 0);
    int least = row.needs.fixed;
    for (const auto& column : row.needs.columns)
      least += column.minimum;
    if (least * 5 <= first.size.width() * 3) {
      EXPECT_GE((first.size.width() - beside) * 5, first.size.width() * 2);
    }
  }
}

} // namespace file_FirstWindowSizeTest
