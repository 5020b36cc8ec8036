// The delegates of the filter's lists, painted into images offscreen: the
// element list's eye and separator, the preset tree's group rows (bold name,
// count, frame), lock markers and the large-picture band; clicks on the eye
// and on a group's glyph; row heights; the shape combo's item size.

#include "filters/halvane/window/IconDelegate.h"
#include "filters/halvane/window/ListViewDelegate.h"
#include "filters/halvane/presets/PresetItemRoles.h"
#include "filters/halvane/window/TestApplication.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <functional>
#include <vector>

namespace file_ListViewDelegateTest {

using Orbel::Document::Filters::PresetItemKindRole;

namespace {

const QColor kWindow(200, 200, 200);
const QColor kMidlight(150, 150, 250);
const QColor kLight(250, 250, 0);
const QColor kDark(0, 0, 120);
const QColor kMid(0, 160, 0);
const QColor kHighlight(255, 0, 255);
const QColor kMarker(0, 255, 255);
const QColor kEyeOn(0, 255, 0);
const QColor kEyeOff(255, 0, 0);
const QColor kGround(10, 20, 30);

QPixmap filled(const QSize& size, const QColor& colour)
{
  QPixmap pixmap(size);
  pixmap.fill(colour);
  return pixmap;
}

class RecordingDelegate : public ListViewDelegate
{
public:
  struct Display
  {
    QString text;
    QRect rect;
    bool bold;
    bool selected;
  };
  mutable std::vector<Display> displays;

  bool press(QEvent::Type type, const QPoint& at, QAbstractItemModel* model, const QStyleOptionViewItem& option,
             const QModelIndex& index)
  {
    QMouseEvent event(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    return editorEvent(&event, model, option, index);
  }

protected:
  // Text is recorded, not drawn, so that pixels show only the rest.
  void drawDisplay(QPainter*, const QStyleOptionViewItem& option, const QRect& rect, const QString& text) const override
  {
    displays.push_back({text, rect, option.font.bold(), bool(option.state & QStyle::State_Selected)});
  }
};

class ListDelegate : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }

  void SetUp() override
  {
    QIcon eye;
    eye.addPixmap(filled(QSize(16, 16), kEyeOn), QIcon::Normal, QIcon::On);
    eye.addPixmap(filled(QSize(16, 16), kEyeOff), QIcon::Normal, QIcon::Off);
    delegate.visibleIcon = eye;
    delegate.folderIcon = QIcon(filled(QSize(16, 16), Qt::gray));
    delegate.markerPixmap = filled(QSize(10, 10), kMarker);
  }

  QStyleOptionViewItem option(const QRect& rect) const
  {
    QStyleOptionViewItem o;
    o.rect = rect;
    o.state = QStyle::State_Enabled | QStyle::State_Active;
    QPalette palette;
    palette.setColor(QPalette::Window, kWindow);
    palette.setColor(QPalette::Midlight, kMidlight);
    palette.setColor(QPalette::Light, kLight);
    palette.setColor(QPalette::Dark, kDark);
    palette.setColor(QPalette::Mid, kMid);
    palette.setColor(QPalette::Highlight, kHighlight);
    o.palette = palette;
    o.decorationSize = QSize(16, 16);
    o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    o.decorationAlignment = Qt::AlignCenter;
    o.decorationPosition = QStyleOptionViewItem::Left;
    o.showDecorationSelected = true;
    return o;
  }

  QImage paint(const QStyleOptionViewItem& o, const QModelIndex& index)
  {
    QImage image(o.rect.size(), QImage::Format_ARGB32);
    image.fill(kGround);
    delegate.displays.clear();
    QPainter painter(&image);
    delegate.paint(&painter, o, index);
    return image;
  }

  // The number of pixels of the colour in the columns x0..x1.
  static int count(const QImage& image, const QColor& colour, int x0, int x1)
  {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = x0; x <= x1; ++x)
        n += image.pixelColor(x, y) == colour;
    return n;
  }

  QStandardItem* addGroup(int presets)
  {
    auto* group = new QStandardItem(QStringLiteral("Group"));
    group->setData(1, PresetItemKindRole);
    group->setEditable(false);
    for (int i = 0; i < presets; ++i) {
      auto* preset = new QStandardItem(QStringLiteral("p%1").arg(i));
      preset->setData(2, PresetItemKindRole);
      group->appendRow(preset);
    }
    model.appendRow(group);
    return group;
  }
  QStandardItem* addPreset(bool editable)
  {
    auto* preset = new QStandardItem(QStringLiteral("Preset"));
    preset->setData(2, PresetItemKindRole);
    preset->setEditable(editable);
    model.appendRow(preset);
    return preset;
  }

  RecordingDelegate delegate;
  QStandardItemModel model;
};

TEST_F(ListDelegate, RowHeightsFollowTheKindAndTheViewMode)
{
  delegate.setListKind(2);
  QStandardItem* preset = addPreset(true);
  QStandardItem* group = addGroup(1);
  const QStyleOptionViewItem o = option(QRect(0, 0, 180, 20));
  delegate.setDrawMode(0);
  const int h = delegate.sizeHint(o, preset->index()).height() - 1; // the display role's height
  ASSERT_GT(h, 0);
  struct Row
  {
    const char* name;
    int mode;
    bool group;
    int height;
  };
  const Row rows[] = {
      {"text only", 1, false, h + 9},
      {"small pictures", 2, false, 51},
      {"large pictures", 3, false, h + 105},
      {"group", 2, true, std::max(h + 4, 20) + 5},
      {"group in large mode", 3, true, std::max(h + 4, 20) + 5},
  };
  for (const Row& row : rows) {
    delegate.setDrawMode(row.mode);
    const QSize size = delegate.sizeHint(o, (row.group ? group : preset)->index());
    EXPECT_EQ(size, QSize(180, row.height)) << row.name;
  }
  // The element list keeps the base's hint.
  delegate.setListKind(1);
  EXPECT_EQ(delegate.sizeHint(o, preset->index()), QItemDelegate().sizeHint(o, preset->index()));
}

TEST_F(ListDelegate, AGroupRowShowsABoldNameItsCountAFrameAndTheLock)
{
  delegate.setListKind(2);
  delegate.setDrawMode(2);
  QStandardItem* group = addGroup(3);
  QStyleOptionViewItem o = option(QRect(0, 0, 200, 30));
  const QImage image = paint(o, group->index());

  ASSERT_EQ(delegate.displays.size(), 2u);
  EXPECT_EQ(delegate.displays[0].text, QStringLiteral("Group"));
  EXPECT_EQ(delegate.displays[1].text, QStringLiteral("(3)"));
  for (const auto& shown : delegate.displays)
    EXPECT_TRUE(shown.bold);
  // The count ends one pixel before the row's end, where the name was cut.
  EXPECT_EQ(delegate.displays[1].rect.right(), 198);
  EXPECT_EQ(delegate.displays[1].rect.left(), delegate.displays[0].rect.right() - 6);
  EXPECT_LT(delegate.displays[0].rect.right(), 200 - QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("(3)")));

  EXPECT_EQ(image.pixelColor(0, 5), kLight);   // left edge
  EXPECT_EQ(image.pixelColor(100, 0), kLight); // top edge
  EXPECT_EQ(image.pixelColor(199, 5), kDark);  // right edge
  EXPECT_EQ(image.pixelColor(100, 28), kDark); // bottom edge, one above the row's last line
  EXPECT_EQ(image.pixelColor(100, 26), kLight);
  EXPECT_EQ(image.pixelColor(100, 20), kWindow);
  // The lock marker at the right end, centred: columns 189..198, rows 9..18.
  EXPECT_EQ(image.pixelColor(189, 9), kMarker);
  EXPECT_EQ(image.pixelColor(198, 18), kMarker);
  EXPECT_EQ(count(image, kMarker, 0, 199), 100);
  // No separator under a group.
  EXPECT_EQ(count(image, kMid, 0, 199), 0);

  // Selected, it is filled as a selected preset row is, so that it stands
  // out from the rows beside it.
  o.state |= QStyle::State_Selected;
  EXPECT_EQ(paint(o, group->index()).pixelColor(100, 20), kHighlight);
}

TEST_F(ListDelegate, TheElementListShowsTheEyeAndASeparatorButNoLock)
{
  delegate.setListKind(1);
  auto* item = new QStandardItem(QStringLiteral("Ring"));
  item->setCheckable(true);
  item->setCheckState(Qt::Checked);
  item->setEditable(false);
  model.appendRow(item);
  const QStyleOptionViewItem o = option(QRect(0, 0, 150, 24));

  QImage image = paint(o, item->index());
  EXPECT_GT(count(image, kEyeOn, 0, 40), 100);
  EXPECT_EQ(count(image, kEyeOff, 0, 149), 0);
  EXPECT_EQ(image.pixelColor(75, 23), kMid);
  EXPECT_EQ(count(image, kMarker, 0, 149), 0);

  item->setCheckState(Qt::Unchecked);
  image = paint(o, item->index());
  EXPECT_GT(count(image, kEyeOff, 0, 40), 100);
  EXPECT_EQ(count(image, kEyeOn, 0, 149), 0);
}

TEST_F(ListDelegate, OnlyRowsTheUserCannotEditShowTheLockAndStopTheirTextEarlier)
{
  delegate.setListKind(2);
  delegate.setDrawMode(1);
  QStandardItem* own = addPreset(true);
  QStandardItem* builtIn = addPreset(false);
  const QStyleOptionViewItem o = option(QRect(0, 0, 200, 30));

  QImage image = paint(o, own->index());
  EXPECT_EQ(count(image, kMarker, 0, 199), 0);
  ASSERT_EQ(delegate.displays.size(), 1u);
  const int ownRight = delegate.displays[0].rect.right();
  EXPECT_FALSE(delegate.displays[0].bold);
  image = paint(o, builtIn->index());
  EXPECT_EQ(count(image, kMarker, 0, 199), 100);
  EXPECT_EQ(image.pixelColor(190, 10), kMarker);
  ASSERT_EQ(delegate.displays.size(), 1u);
  EXPECT_EQ(delegate.displays[0].rect.right(), ownRight - (10 - 5));
  // A separator under every preset.
  EXPECT_EQ(image.pixelColor(50, 29), kMid);
}

TEST_F(ListDelegate, ALargePictureFillsTheRowWidthCentredOnABlackBand)
{
  delegate.setListKind(2);
  delegate.setDrawMode(3);
  QStandardItem* preset = addPreset(true);
  preset->setData(filled(QSize(20, 5), Qt::red), Qt::DecorationRole);
  QStyleOptionViewItem o = option(QRect(0, 0, 200, 130));
  const QImage image = paint(o, preset->index());
  // Scaled to 200 x 50, rows 25..74 of the 100-pixel band.
  EXPECT_EQ(image.pixelColor(100, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(100, 24), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(100, 25), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(0, 50), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(199, 74), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(100, 75), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(100, 99), QColor(Qt::black));
  EXPECT_NE(image.pixelColor(100, 100), QColor(Qt::black));
  // The name sits under the band, its bottom two above the row's.
  ASSERT_EQ(delegate.displays.size(), 1u);
  EXPECT_EQ(delegate.displays[0].rect.bottom(), 128 - 2);
  EXPECT_EQ(delegate.displays[0].rect.left(), 4);

  // Selected: the white frame inside the picture's band.
  o.state |= QStyle::State_Selected;
  const QImage selected = paint(o, preset->index());
  EXPECT_EQ(selected.pixelColor(100, 1), QColor(Qt::white));
  EXPECT_EQ(selected.pixelColor(100, 3), QColor(85, 85, 85));
  EXPECT_FALSE(delegate.displays[0].selected); // never in the selection colours
}

// A saved preset's picture (500 x 500) in the small-picture mode: the row
// draws it within itself, never over the group row above or the rows below
// (a tree in which they seemed gone, with remnants of the picture, even
// after repaints).
TEST_F(ListDelegate, ARowPaintsOnlyWithinItsRectangleWhateverItsPictureSize)
{
  delegate.setListKind(2);
  for (const int mode : {1, 2, 3}) {
    SCOPED_TRACE(mode);
    delegate.setDrawMode(mode);
    QStandardItem* preset = addPreset(true);
    preset->setData(filled(QSize(500, 500), Qt::black), Qt::DecorationRole);
    const QRect row(0, 100, 200, mode == 3 ? 130 : 51);
    QStyleOptionViewItem o = option(row);
    QImage image(200, 400, QImage::Format_ARGB32);
    image.fill(kGround);
    {
      QPainter painter(&image);
      delegate.paint(&painter, o, preset->index());
    }
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        outside += !row.contains(x, y) && image.pixelColor(x, y) != kGround;
    EXPECT_EQ(outside, 0);
    if (mode != 1) {
      EXPECT_GT(count(image, Qt::black, 0, 199), 0) << "the picture is shown";
    }
  }
}

TEST_F(ListDelegate, AReleaseOnTheEyeSwitchesTheElementAPressIsOnlyConsumed)
{
  delegate.setListKind(1);
  auto* item = new QStandardItem(QStringLiteral("Ring"));
  item->setCheckable(true);
  item->setCheckState(Qt::Checked);
  model.appendRow(item);
  auto* plain = new QStandardItem(QStringLiteral("Plain"));
  plain->setCheckState(Qt::Checked); // shown, but not user checkable
  plain->setCheckable(false);
  model.appendRow(plain);
  const QStyleOptionViewItem o = option(QRect(0, 0, 150, 24));

  // Aim at the middle of the painted eye.
  const QImage image = paint(o, item->index());
  QPoint sum;
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == kEyeOn) {
        sum += QPoint(x, y);
        ++n;
      }
  ASSERT_GT(n, 0);
  const QPoint eye = sum / n;

  EXPECT_TRUE(delegate.press(QEvent::MouseButtonPress, eye, &model, o, item->index()));
  EXPECT_EQ(item->checkState(), Qt::Checked);
  EXPECT_TRUE(delegate.press(QEvent::MouseButtonRelease, eye, &model, o, item->index()));
  EXPECT_EQ(item->checkState(), Qt::Unchecked);
  EXPECT_TRUE(delegate.press(QEvent::MouseButtonRelease, eye, &model, o, item->index()));
  EXPECT_EQ(item->checkState(), Qt::Checked);

  const QStyleOptionViewItem second = option(QRect(0, 24, 150, 24));
  delegate.press(QEvent::MouseButtonPress, eye + QPoint(0, 24), &model, second, plain->index());
  delegate.press(QEvent::MouseButtonRelease, eye + QPoint(0, 24), &model, second, plain->index());
  EXPECT_EQ(plain->checkState(), Qt::Checked);
}

TEST_F(ListDelegate, APressOnAGroupsGlyphAsksOnceToExpand)
{
  delegate.setListKind(2);
  delegate.setDrawMode(2);
  QStandardItem* group = addGroup(2);
  QSignalSpy expand(&delegate, &ListViewDelegate::expandClicked);
  const QStyleOptionViewItem o = option(QRect(0, 40, 200, 30));
  const QPoint glyph(3 + 8, 40 + 1 + 8);

  EXPECT_TRUE(delegate.press(QEvent::MouseButtonPress, glyph, &model, o, group->index()));
  ASSERT_EQ(expand.size(), 1);
  EXPECT_EQ(expand.at(0).at(0).value<QModelIndex>(), group->index());
  EXPECT_TRUE(delegate.press(QEvent::MouseButtonRelease, glyph, &model, o, group->index()));
  EXPECT_EQ(expand.size(), 1);
  delegate.press(QEvent::MouseButtonPress, QPoint(150, 55), &model, o, group->index());
  EXPECT_EQ(expand.size(), 1);
}

// Each preset load replaces the rows a list shows: the delegate's record of
// cut names keeps only the rows its model still holds, however many loads
// a session makes, and still answers for the rows shown.
TEST(ListDelegateRecord, StaysBoundedAcrossManyPresetLoads)
{
  HalvaneTest::ensureApplication();
  constexpr int kRows = 12;
  constexpr int kLoads = 150;
  struct Row
  {
    const char* name;
    std::function<void(QStandardItemModel&)> empty;
  };
  const Row rows[] = {
      {"cleared (a reset)", [](QStandardItemModel& m) { m.clear(); }},
      {"rows removed", [](QStandardItemModel& m) { m.removeRows(0, m.rowCount()); }},
      {"rows removed one by one from the end",
       [](QStandardItemModel& m) {
         while (m.rowCount() > 0)
           m.removeRow(m.rowCount() - 1);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QStandardItemModel model;
    QListView view;
    ListViewDelegate delegate;
    delegate.setListKind(1);
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(60, 600); // narrow: every name is cut
    view.show();
    for (int load = 0; load < kLoads; ++load) {
      row.empty(model);
      for (int i = 0; i < kRows; ++i)
        model.appendRow(new QStandardItem(QStringLiteral("A long element name %1 of load %2").arg(i).arg(load)));
      QCoreApplication::processEvents(); // the view lays its rows out
      view.viewport()->grab();           // and paints each through the delegate
      ASSERT_LE(delegate.recordedRowCount(), kRows) << "load " << load;
    }
    EXPECT_EQ(delegate.recordedRowCount(), kRows) << "the rows shown are kept";
  }
}

TEST(IconDelegateTest, EveryItemIs64Square)
{
  HalvaneTest::ensureApplication();
  Orbel::Document::Filters::IconDelegate delegate;
  QStandardItemModel model(3, 1);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(delegate.sizeHint(QStyleOptionViewItem(), model.index(row, 0)), QSize(64, 64));
}

} // namespace

}  // namespace file_ListViewDelegateTest
