// The flow layout: wrapping rows, the height for a width, squeezing rows into
// a low rectangle, aligning the block of rows, the one-row size, the smart
// spacing and the ownership of items.

#include "GuiTestSupport.h"

#include "gui/FlowLayout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <vector>

namespace file_FlowLayoutTest {

namespace {

// A fixed-size item whose given geometry can be read back.
QSpacerItem* fixedItem(int w, int h)
{
  return new QSpacerItem(w, h, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

struct PlacementRow
{
  const char* name;
  std::vector<QSize> items;
  int margin;
  int hSpacing;
  int vSpacing;
  Qt::Alignment alignment;
  QRect rect;
  std::vector<QPoint> expected;
};

void PrintTo(const PlacementRow& row, std::ostream* os)
{
  *os << row.name;
}

class FlowPlacementTest : public testing::TestWithParam<PlacementRow>
{
protected:
  void SetUp() override { GuiTest::ensureApplication(); }
};

TEST_P(FlowPlacementTest, PlacesItemsAtTheirPoints)
{
  const PlacementRow& row = GetParam();
  FlowLayout layout(row.margin, row.hSpacing, row.vSpacing);
  layout.setFlowAlignment(row.alignment);
  for (const QSize& s : row.items)
    layout.addItem(fixedItem(s.width(), s.height()));
  layout.setGeometry(row.rect);
  ASSERT_EQ(layout.count(), int(row.expected.size()));
  for (int i = 0; i < layout.count(); ++i) {
    EXPECT_EQ(layout.itemAt(i)->geometry().topLeft(), row.expected[size_t(i)]) << "item " << i;
    EXPECT_EQ(layout.itemAt(i)->geometry().size(), row.items[size_t(i)]) << "item " << i;
  }
}

const Qt::Alignment kLeftTop = Qt::AlignLeft | Qt::AlignTop;
const QSize k40x20(40, 20);

INSTANTIATE_TEST_SUITE_P(
    Rows, FlowPlacementTest,
    testing::Values(
        PlacementRow{"ThreeItemsWrapAfterTwo", {k40x20, k40x20, k40x20}, 0, 0, 0, kLeftTop, {0, 0, 100, 40},
                     {{0, 0}, {40, 0}, {0, 20}}},
        PlacementRow{"ItemEndingOnTheEdgeStays", {k40x20, {60, 20}, k40x20}, 0, 0, 0, kLeftTop, {0, 0, 100, 40},
                     {{0, 0}, {40, 0}, {0, 20}}},
        PlacementRow{"WideItemAloneAndUnshrunk", {{150, 20}, k40x20}, 0, 0, 0, kLeftTop, {0, 0, 100, 40},
                     {{0, 0}, {0, 20}}},
        PlacementRow{"LowRectanglePullsTheSecondRowUp", {k40x20, k40x20, k40x20}, 0, 0, 0, kLeftTop,
                     {0, 0, 100, 30}, {{0, 0}, {40, 0}, {0, 10}}},
        PlacementRow{"SqueezeSharedByTheGaps", {{100, 20}, {100, 20}, {100, 20}}, 0, 0, 4, kLeftTop,
                     {0, 0, 100, 50}, {{0, 0}, {0, 15}, {0, 30}}},
        PlacementRow{"OneRowNeverSqueezed", {k40x20, k40x20}, 0, 0, 0, Qt::AlignLeft | Qt::AlignBottom,
                     {0, 0, 100, 10}, {{0, 0}, {40, 0}}},
        PlacementRow{"RightAndVerticalCentre", {k40x20, k40x20}, 0, 0, 0, Qt::AlignRight | Qt::AlignVCenter,
                     {0, 0, 200, 60}, {{120, 20}, {160, 20}}},
        PlacementRow{"HorizontalCentreAndBottom", {k40x20, k40x20}, 0, 0, 0, Qt::AlignHCenter | Qt::AlignBottom,
                     {0, 0, 201, 60}, {{60, 40}, {100, 40}}},
        PlacementRow{"LeftWinsOverRight", {k40x20}, 0, 0, 0, Qt::AlignLeft | Qt::AlignRight | Qt::AlignTop,
                     {0, 0, 200, 60}, {{0, 0}}},
        PlacementRow{"MarginsAndSpacingsInAnOffsetRectangle", {k40x20, k40x20, k40x20}, 5, 3, 2, kLeftTop,
                     {10, 10, 100, 60}, {{15, 15}, {58, 15}, {15, 37}}}),
    [](const testing::TestParamInfo<PlacementRow>& info) { return std::string(info.param.name); });

class FlowLayoutTest : public testing::Test
{
protected:
  void SetUp() override { GuiTest::ensureApplication(); }

  static void addThree(FlowLayout& layout)
  {
    for (int i = 0; i < 3; ++i)
      layout.addItem(fixedItem(40, 20));
  }
};

TEST_F(FlowLayoutTest, HeightForWidthCountsTheRows)
{
  FlowLayout layout(0, 0, 0);
  EXPECT_TRUE(layout.hasHeightForWidth());
  EXPECT_EQ(layout.expandingDirections(), Qt::Orientations());
  EXPECT_EQ(layout.heightForWidth(100), 0);
  addThree(layout);
  EXPECT_EQ(layout.heightForWidth(100), 40);
  EXPECT_EQ(layout.heightForWidth(120), 20);
  EXPECT_EQ(layout.heightForWidth(30), 60);

  FlowLayout spaced(4, 2, 3);
  addThree(spaced);
  // Margins 4 + 4, rows 20 + 3 + 20.
  EXPECT_EQ(spaced.heightForWidth(100), 51);
}

TEST_F(FlowLayoutTest, MinimumSizeIsTheLargestItemPlusMargins)
{
  FlowLayout empty(0, 0, 0);
  EXPECT_EQ(empty.minimumSize(), QSize(-1, -1));
  FlowLayout emptyWithMargin(3, 0, 0);
  EXPECT_EQ(emptyWithMargin.minimumSize(), QSize(5, 5));

  FlowLayout layout(2, 0, 0);
  layout.addItem(fixedItem(40, 10));
  layout.addItem(fixedItem(10, 30));
  EXPECT_EQ(layout.minimumSize(), QSize(44, 34));
}

TEST_F(FlowLayoutTest, SizeHintAndMaximumAreOneRow)
{
  FlowLayout layout(1, 5, 0);
  layout.addItem(fixedItem(40, 10));
  layout.addItem(fixedItem(10, 30));
  EXPECT_EQ(layout.sizeHint(), QSize(40 + 10 + 2 * 5 + 2, 30 + 2));
  EXPECT_EQ(layout.maximumSize(), layout.sizeHint());

  // No spacing below 1, and none for a smart spacing without a parent.
  FlowLayout tight(0, 0, 0);
  tight.addItem(fixedItem(40, 10));
  EXPECT_EQ(tight.sizeHint(), QSize(40, 10));
  FlowLayout smart(0, -1, -1);
  smart.addItem(fixedItem(40, 10));
  smart.addItem(fixedItem(40, 10));
  EXPECT_EQ(smart.sizeHint(), QSize(80, 10));
}

// An item whose minimum size is negative in one direction.
class UnsizedItem : public QSpacerItem
{
public:
  UnsizedItem() : QSpacerItem(0, 0) {}
  QSize minimumSize() const override { return QSize(-1, 50); }
};

TEST_F(FlowLayoutTest, SizeHintLeavesUnsizedItemsOutButSpacesThem)
{
  FlowLayout layout(0, 4, 0);
  layout.addItem(fixedItem(40, 10));
  layout.addItem(new UnsizedItem);
  EXPECT_EQ(layout.sizeHint(), QSize(40 + 2 * 4, 10));
}

TEST_F(FlowLayoutTest, NegativeSpacingTakesTheParentLayoutsSpacing)
{
  QWidget host;
  auto* outer = new QVBoxLayout(&host);
  outer->setSpacing(7);
  auto* flow = new FlowLayout(0, -1, -1);
  outer->addLayout(flow);
  flow->addItem(fixedItem(10, 10));
  flow->addItem(fixedItem(10, 10));
  flow->addItem(fixedItem(10, 10));
  EXPECT_EQ(flow->sizeHint(), QSize(3 * (10 + 7), 10));
  flow->setGeometry(QRect(0, 0, 30, 100));
  EXPECT_EQ(flow->itemAt(1)->geometry().topLeft(), QPoint(17, 0));
  EXPECT_EQ(flow->itemAt(2)->geometry().topLeft(), QPoint(0, 17));
}

TEST_F(FlowLayoutTest, NegativeSpacingWithoutParentAsksTheStyleEvenForItemsWithoutWidget)
{
  const int h = QApplication::style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                     Qt::Horizontal);
  FlowLayout layout(0, -1, -1);
  layout.addItem(fixedItem(10, 10));
  layout.addItem(fixedItem(10, 10));
  layout.setGeometry(QRect(0, 0, 200, 10));
  EXPECT_EQ(layout.itemAt(1)->geometry().topLeft(), QPoint(10 + h, 0));
}

TEST_F(FlowLayoutTest, NegativeSpacingInAWidgetTakesItsStylesSpacing)
{
  QWidget host;
  auto* flow = new FlowLayout(0, -1, 0);
  host.setLayout(flow);
  auto* a = new QWidget;
  auto* b = new QWidget;
  a->setFixedSize(30, 10);
  b->setFixedSize(30, 10);
  flow->addWidget(a);
  flow->addWidget(b);
  int h = host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host);
  if (h == -1)
    h = a->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
  flow->setGeometry(QRect(0, 0, 300, 10));
  EXPECT_EQ(b->geometry(), QRect(30 + h, 0, 30, 10));
}

// Counts its own destruction.
class CountedItem : public QSpacerItem
{
public:
  explicit CountedItem(int* deaths) : QSpacerItem(10, 10), deaths(deaths) {}
  ~CountedItem() override { ++*deaths; }
  int* deaths;
};

TEST_F(FlowLayoutTest, OwnsItsItemsAndHandsTakenOnesOver)
{
  int deaths = 0;
  std::unique_ptr<QLayoutItem> taken;
  {
    FlowLayout layout(0, 0, 0);
    layout.addItem(new CountedItem(&deaths));
    layout.addItem(new CountedItem(&deaths));
    layout.addItem(new CountedItem(&deaths));
    EXPECT_EQ(layout.itemAt(-1), nullptr);
    EXPECT_EQ(layout.itemAt(3), nullptr);
    EXPECT_EQ(layout.takeAt(3), nullptr);
    EXPECT_EQ(layout.takeAt(-1), nullptr);
    taken.reset(layout.takeAt(1));
    EXPECT_NE(taken, nullptr);
    EXPECT_EQ(layout.count(), 2);
  }
  EXPECT_EQ(deaths, 2);
  taken.reset();
  EXPECT_EQ(deaths, 3);
}

} // namespace

}  // namespace file_FlowLayoutTest
