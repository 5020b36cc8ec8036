// The button row: the free width spread around its items, the items stacked
// and centred where they do not fit side by side, the height for a width and
// a minimum width of its widest item.

#include "GuiTestSupport.h"

#include "gui/ButtonRowLayout.h"

#include <gtest/gtest.h>

#include <QSpacerItem>

#include <vector>

namespace file_ButtonRowLayoutTest {

namespace {

// A fixed-size item that counts as shown, as a shown button does (a spacer
// always counts as empty).
struct FixedItem : QSpacerItem
{
  FixedItem(int w, int h) : QSpacerItem(w, h, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
  bool isEmpty() const override { return false; }
};

struct RowCase
{
  const char* name;
  std::vector<QSize> items;
  QRect rect;
  std::vector<QRect> expected;
  int heightForWidth;
};

void PrintTo(const RowCase& row, std::ostream* os)
{
  *os << row.name;
}

class ButtonRowTest : public testing::TestWithParam<RowCase>
{
protected:
  void SetUp() override { GuiTest::ensureApplication(); }
};

// Margins 0, 4, 0, 4 and no spacing, as the master panel's row has them.
void fill(Orbel::GUI::ButtonRowLayout& layout, const std::vector<QSize>& items)
{
  layout.setSpacing(0);
  layout.setContentsMargins(0, 4, 0, 4);
  for (const QSize& s : items)
    layout.addItem(new FixedItem(s.width(), s.height()));
}

TEST_P(ButtonRowTest, PlacesItemsAndAsksForTheirHeight)
{
  const RowCase& row = GetParam();
  Orbel::GUI::ButtonRowLayout layout;
  fill(layout, row.items);
  layout.setGeometry(row.rect);
  ASSERT_EQ(layout.count(), int(row.expected.size()));
  for (int i = 0; i < layout.count(); ++i)
    EXPECT_EQ(layout.itemAt(i)->geometry(), row.expected[std::size_t(i)]) << "item " << i;
  EXPECT_EQ(layout.heightForWidth(row.rect.width()), row.heightForWidth);
}

const RowCase rowCases[] = {
    // 300 - 180 = 120 free: 40 before, between and after.
    {"SideBySideWithTheFreeWidthSpread",
     {{80, 24}, {100, 24}},
     {0, 0, 300, 32},
     {{40, 4, 80, 24}, {160, 4, 100, 24}},
     32},
    // 121 free over three gaps: the first gap takes the remainder.
    {"RemainderToTheFirstGap",
     {{80, 24}, {100, 24}},
     {0, 0, 301, 32},
     {{41, 4, 80, 24}, {161, 4, 100, 24}},
     32},
    {"ExactlyTheirWidth", {{80, 24}, {100, 24}}, {10, 0, 180, 32}, {{10, 4, 80, 24}, {90, 4, 100, 24}}, 32},
    // One pixel short: one above the other, each centred, the top margin
    // between them.
    {"StackedWhereTheyDoNotFit",
     {{80, 24}, {100, 24}},
     {0, 0, 179, 60},
     {{49, 4, 80, 24}, {39, 32, 100, 24}},
     60},
    {"StackedNarrowerThanAnItem", {{80, 24}, {100, 24}}, {0, 0, 90, 60}, {{5, 4, 80, 24}, {0, 32, 90, 24}}, 60},
    {"OneItemCentred", {{80, 24}}, {0, 0, 100, 32}, {{10, 4, 80, 24}}, 32},
};

INSTANTIATE_TEST_SUITE_P(Rows, ButtonRowTest, testing::ValuesIn(rowCases),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(ButtonRowLayout, AsksForTheWidestItemAtLeastAndBothSideBySide)
{
  GuiTest::ensureApplication();
  Orbel::GUI::ButtonRowLayout layout;
  fill(layout, {{80, 24}, {100, 24}});
  EXPECT_EQ(layout.minimumSize(), QSize(100, 32));
  EXPECT_EQ(layout.sizeHint(), QSize(180, 32));
  EXPECT_TRUE(layout.hasHeightForWidth());
  EXPECT_TRUE(layout.fitsInOneLine(180));
  EXPECT_FALSE(layout.fitsInOneLine(179));
}

} // namespace

} // namespace file_ButtonRowLayoutTest
