// The image view without OpenGL: the order and visibility of its draw
// items, how they follow their sources and the monitor profile, its colour
// schemes and its coordinate mappings.

#include "GLTestSupport.h"

#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/DataPyramid.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace file_FastViewportTest {

using namespace Orbel;
using Orbel::DataStorage::DataPyramid;
using Orbel::GPU::EffectScheme;
using Orbel::GPU::FastViewport;
using Orbel::GPU::SourceItem;

namespace {

std::unique_ptr<DataPyramid> pyramid(int w, int h)
{
  return std::make_unique<DataPyramid>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, QSize(w, h));
}

// A viewport whose items record what the viewport tells them.
class RecordingView : public FastViewport
{
protected:
  std::unique_ptr<Orbel::GPU::DrawItemWO> CreateItem(int kind, DataPyramid* source, const DPoint* offset,
                                                     float opacity) override
  {
    return std::make_unique<SourceItem>(source, offset, kind, kind == 8 ? 1.0f : opacity);
  }
};

const SourceItem* rec(const FastViewport& view, const DataPyramid* source)
{
  return dynamic_cast<const SourceItem*>(view.Item(source));
}

// A viewport painting into a shown widget (with or without a GL context):
// only such a view applies itself to its base image.
struct ShownView
{
  ShownView()
  {
    GLTest::ensureApplication();
    widget = std::make_unique<Orbel::GPU::GPUWidget>();
    widget->resize(64, 64);
    widget->show();
    view.AttachWidget(widget.get());
    view.show();
  }

  std::unique_ptr<Orbel::GPU::GPUWidget> widget;
  RecordingView view;
};

std::vector<const DataPyramid*> order(const FastViewport& view)
{
  std::vector<const DataPyramid*> out;
  for (const auto& item : view.Items())
    out.push_back(item->Source());
  return out;
}

TEST(FastViewport, ItemsKeepTheirGroupsAndPlacement)
{
  RecordingView view;
  auto base = pyramid(8, 8), mask5 = pyramid(8, 8), above4 = pyramid(8, 8), below2 = pyramid(8, 8),
       sel = pyramid(8, 8);
  const DPoint origin{0, 0};
  view.ConnectDataSource(base.get(), &origin, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(sel.get(), &origin, 8, 1, nullptr, 1.0f);
  view.ConnectDataSource(mask5.get(), &origin, 5, 1, nullptr, 1.0f);
  // Same group as the reference: directly after it.
  view.ConnectDataSource(above4.get(), &origin, 4, 1, mask5.get(), 1.0f);
  // A lower group than the reference: the end of its own group.
  view.ConnectDataSource(below2.get(), &origin, 2, 0, mask5.get(), 1.0f);
  EXPECT_EQ(order(view),
            (std::vector<const DataPyramid*>{base.get(), below2.get(), mask5.get(), above4.get(), sel.get()}));

  // Moving to a kind of another group goes to the end of that group.
  view.SetSourceKind(below2.get(), 6, false);
  EXPECT_EQ(order(view),
            (std::vector<const DataPyramid*>{base.get(), mask5.get(), above4.get(), below2.get(), sel.get()}));
  // The same source twice is refused.
  view.ConnectDataSource(base.get(), &origin, 3, 1, nullptr, 0.5f);
  EXPECT_EQ(view.Items().size(), 5u);
  EXPECT_EQ(rec(view, base.get())->kind, 0);
  for (const auto* p : {base.get(), mask5.get(), above4.get(), below2.get(), sel.get()})
    view.DisconnectDataSource(const_cast<DataPyramid*>(p));
  EXPECT_TRUE(view.Items().empty());
}

TEST(FastViewport, OneBaseImageIsVisibleAtATime)
{
  ShownView shown;
  RecordingView& view = shown.view;
  QSignalSpy baseImage(&view, &FastViewport::SetBaseImage);
  auto first = pyramid(100, 50), second = pyramid(30, 20);
  view.ConnectDataSource(first.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(second.get(), nullptr, 0, 1, nullptr, 1.0f);
  EXPECT_FALSE(rec(view, second.get())->visible);
  EXPECT_EQ(view.BaseImageSize(), (ISize{100, 50}));

  view.SetSourceVisible(second.get(), true, true);
  EXPECT_FALSE(rec(view, first.get())->visible);
  EXPECT_EQ(view.BaseImageSize(), (ISize{30, 20}));

  // Hiding the shown one shows the other; disconnecting the shown one too.
  view.SetSourceVisible(second.get(), false, true);
  EXPECT_TRUE(rec(view, first.get())->visible);
  view.DisconnectDataSource(first.get());
  EXPECT_EQ(view.BaseImageSize(), (ISize{30, 20}));
  view.DisconnectDataSource(second.get());
  EXPECT_EQ(view.BaseImageSize(), (ISize{0, 0}));
  // Connected, shown, hidden and each disconnected while shown.
  EXPECT_EQ(baseImage.count(), 5);
}

TEST(FastViewport, SchemesSignalOnlyRealChanges)
{
  RecordingView view;
  QSignalSpy schemes(&view, &FastViewport::EffectSchemeChanged);
  view.SetEffectColor(QColor(255, 0, 0, 128));
  view.SetTransparencyGrid(EffectScheme{QColor(214, 214, 214), QColor(255, 255, 255), 8});
  EXPECT_EQ(schemes.count(), 0);

  view.SetTransparencyGrid(EffectScheme{QColor(214, 214, 214), QColor(255, 255, 255), 64});
  view.SetEffectColor(QColor(0, 0, 0));
  ASSERT_EQ(schemes.count(), 2);
  EXPECT_EQ(schemes[0][0].toInt(), 1);
  EXPECT_EQ(schemes[1][0].toInt(), 3);
  EXPECT_EQ(view.GetTransparencyGrid().size, 64);
  EXPECT_EQ(view.effectColor, QColor(0, 0, 0));

  // The other three schemes, at their starting values and then changed.
  schemes.clear();
  view.SetBackgroundColor(QColor(136, 136, 136));
  view.SetEffectScheme2(EffectScheme{QColor(240, 240, 200), QColor(15, 15, 15), 4});
  view.SetEffectScheme4(EffectScheme{QColor(255, 255, 255), QColor(0, 0, 0), 4});
  EXPECT_EQ(schemes.count(), 0);
  view.SetEffectScheme4(EffectScheme{QColor(255, 255, 0), QColor(0, 0, 0), 4});
  view.SetEffectScheme2(EffectScheme{QColor(240, 240, 200), QColor(15, 15, 15), 2});
  view.SetBackgroundColor(QColor(0, 0, 0));
  ASSERT_EQ(schemes.count(), 3);
  EXPECT_EQ(schemes[0][0].toInt(), 4);
  EXPECT_EQ(schemes[1][0].toInt(), 2);
  EXPECT_EQ(schemes[2][0].toInt(), 0);
  EXPECT_EQ(view.GetEffectScheme2().size, 2);
  EXPECT_EQ(view.GetEffectScheme4().color1, QColor(255, 255, 0));
  EXPECT_EQ(view.BackgroundColor(), QColor(0, 0, 0));
}

TEST(FastViewport, MappingsRoundAndTruncateAndTakeItemOffsets)
{
  RecordingView view;
  auto base = pyramid(100, 100), mask = pyramid(10, 10);
  const DPoint maskOffset{3, 4};
  view.ConnectDataSource(base.get(), &maskOffset, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(mask.get(), &maskOffset, 5, 1, nullptr, 1.0f);
  view.SetWidgetGlobalPos(QPoint(100, 200));
  const Detail::RectT<int> area{10, 20, 50, 60};
  view.SetViewportRect(&area);
  EXPECT_EQ(view.MapFromGlobal(QPoint(115, 225)), QPoint(5, 5));
  EXPECT_EQ(view.ViewportRect(), QRect(0, 0, 40, 40));

  // Zoom 2 on the top-left corner: offset 0.
  const DPoint corner{0, 0};
  const double two[2] = {2, 2};
  view.SetImagePivotScale(&corner, two, true);
  ASSERT_EQ(view.ImageToView(corner, nullptr), (DPoint{0, 0}));
  // Toward zero: view pixel -1 is image pixel 0, not -1.
  EXPECT_EQ(view.ViewPixelToImage(QPoint(-1, 5), nullptr), QPoint(0, 2));
  // Far out at zoom 64 the view coordinates saturate instead of wrapping.
  const double most[2] = {64, 64};
  view.SetImagePivotScale(&corner, most, true);
  EXPECT_EQ(view.ImageRectToViewRect({-2000000000, 0, 2000000000, 1}, nullptr),
            (Detail::RectT<int>(std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 64)));
  EXPECT_EQ(view.ViewPixelToImage(QPoint(0, 0), nullptr), QPoint(0, 0));
  view.SetImagePivotScale(&corner, two, true);
  // The base image takes no offset, another kind does.
  EXPECT_EQ(view.ViewPixelToImage(QPoint(9, 9), base.get()), QPoint(4, 4));
  EXPECT_EQ(view.ViewPixelToImage(QPoint(9, 9), mask.get()), QPoint(1, 0));

  // Zoom 0.25: the 25 x 25 image is centred, offset -7.5 rounded to -8.
  const double quarter[2] = {0.25, 0.25};
  view.SetImagePivotScale(&corner, quarter, true);
  ASSERT_EQ(view.ImageToView(corner, nullptr), (DPoint{8, 8}));
  // Corners rounded half away from zero (9.5 to 10); an axis without extent
  // is widened before rounding, and never degenerate before it.
  EXPECT_EQ(view.ImageRectToViewRect({4, 3, 6, 6}, nullptr), (Detail::RectT<int>(9, 9, 10, 10)));
  EXPECT_EQ(view.ImageRectToViewRect({-6, 0, 0, 0}, nullptr), (Detail::RectT<int>(7, 8, 8, 8)));
  const Detail::RectT<double> flat = view.ImageRectToView({-6, 0, 0, 0}, nullptr);
  EXPECT_GT(flat.bottom, flat.top);
  // A one-pixel rectangle at the smallest zoom (offset -20) maps to its
  // rounded corners, 20.5 and 20.51, though that leaves it empty.
  const double least[2] = {0.01, 0.01};
  view.SetImagePivotScale(&corner, least, true);
  EXPECT_EQ(view.ImageRectToViewRect({50, 50, 51, 51}, nullptr), (Detail::RectT<int>(21, 21, 21, 21)));
  view.DisconnectDataSource(mask.get());
  view.DisconnectDataSource(base.get());
}

// Requests on a 100 x 100 viewport showing a base image of the row's size
// (none when empty): the scale, offset and pivot they end with.
struct NavigationRow
{
  const char* name;
  ISize image;
  double scale[2];
  bool testZoomRange;
  DPoint pivot;
  DPoint wantScale;
  DPoint wantOffset;
  DPoint wantPivot;
};

std::ostream& operator<<(std::ostream& os, const NavigationRow& row)
{
  return os << row.name;
}

class FastViewportNavigation : public testing::TestWithParam<NavigationRow>
{
};

TEST_P(FastViewportNavigation, ScaleOffsetPivotAndRoundTrips)
{
  const NavigationRow& row = GetParam();
  RecordingView view;
  auto base = pyramid(row.image.width, row.image.height), mask = pyramid(10, 10);
  const DPoint maskOffset{3, -4};
  if (row.image.width > 0)
    view.ConnectDataSource(base.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(mask.get(), &maskOffset, 2, 1, nullptr, 1.0f);
  const Detail::RectT<int> area{0, 0, 100, 100};
  view.SetViewportRect(&area);
  view.SetImagePivotScale(&row.pivot, row.scale, row.testZoomRange);

  EXPECT_EQ(view.Scale(), row.wantScale);
  EXPECT_EQ(view.ImageToView(DPoint{0, 0}, nullptr), (DPoint{-row.wantOffset.x, -row.wantOffset.y}));
  EXPECT_NEAR(view.Pivot().x, row.wantPivot.x, 1e-6);
  EXPECT_NEAR(view.Pivot().y, row.wantPivot.y, 1e-6);
  for (const DPoint p : {DPoint{0, 0}, DPoint{3.25, 7.5}, DPoint{-11, 250.75}}) {
    const DPoint back = view.ViewToImage(view.ImageToView(p, nullptr), nullptr);
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
    const DPoint onMask = view.ImageToView(p, mask.get());
    EXPECT_EQ(onMask, view.ImageToView(DPoint{p.x + 3, p.y - 4}, nullptr));
    const DPoint backOnMask = view.ViewToImage(onMask, mask.get());
    EXPECT_NEAR(backOnMask.x, p.x, 1e-9);
    EXPECT_NEAR(backOnMask.y, p.y, 1e-9);
  }
  view.DisconnectDataSource(mask.get());
  if (row.image.width > 0)
    view.DisconnectDataSource(base.get());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FastViewportNavigation,
    testing::Values(
        // Whatever the pivot, a smaller image is centred on its own centre.
        NavigationRow{"SmallerImageIsCentred", {40, 30}, {1, 1}, true, {0, 0}, {1, 1}, {-30, -35}, {20, 15}},
        // No blank band left of a wider image; the other axis follows the pivot.
        NavigationRow{"PivotNearTheLeftEdge", {400, 300}, {2, 2}, true, {5, 150}, {2, 2}, {0, 250}, {25, 150}},
        NavigationRow{"PivotPastTheFarEdges", {400, 300}, {1, 1}, true, {1000, 1000}, {1, 1}, {300, 200}, {350, 250}},
        NavigationRow{"ClampedToTheLargestZoom", {10, 10}, {100, 100}, true, {5, 5}, {64, 64}, {270, 270}, {5, 5}},
        NavigationRow{"ClampedToTheSmallestZoom", {1000, 1000}, {0.0049, 0.0049}, true, {0, 0}, {0.01, 0.01},
                      {-45, -45}, {500, 500}},
        // Per axis: 1.23456 to 1.235; the offset 11.75 rounds to 12.
        NavigationRow{"RoundedToThreeDecimalsPerAxis", {100, 100}, {1.23456, 2}, true, {50, 50}, {1.235, 2},
                      {12, 50}, {124 / 2.47, 50}},
        // Unclamped: the horizontal value truncated, on both axes.
        NavigationRow{"UnclampedTakesTheHorizontalValue", {10, 10}, {1.2345678, 3}, false, {0, 0},
                      {1.234567, 1.234567}, {-44, -44}, {6 / 1.234567, 6 / 1.234567}},
        NavigationRow{"AlmostOneIsStoredAsOne", {10, 10}, {0.9999995, 5}, false, {0, 0}, {1, 1}, {-45, -45}, {5, 5}},
        // Without a base image the offset stays 0.
        NavigationRow{"NoBaseImage", {0, 0}, {2, 2}, true, {10, 10}, {2, 2}, {0, 0}, {25, 25}}),
    [](const testing::TestParamInfo<NavigationRow>& info) { return info.param.name; });

TEST(FastViewport, ViewSignalsWaitForABaseImageAndFollowIt)
{
  ShownView shown;
  RecordingView& view = shown.view;
  QSignalSpy baseImage(&view, &FastViewport::SetBaseImage);
  QSignalSpy zoomed(&view, &FastViewport::ImageZoomed);
  std::vector<DPoint> moved;
  std::vector<ISize> sized;
  QObject::connect(&view, &FastViewport::ViewportMoved, [&](DPoint p) { moved.push_back(p); });
  QObject::connect(&view, &FastViewport::ViewportSized, [&](ISize s) { sized.push_back(s); });
  auto first = pyramid(100, 80), second = pyramid(200, 160);

  // Before a base image: the view is only requested.
  const Detail::RectT<int> area{0, 0, 50, 40};
  view.SetViewportRect(&area);
  const DPoint pivot{30, 20};
  const double two[2] = {2, 2};
  view.SetPendingView(&pivot, two);
  EXPECT_EQ(view.Zoom(), 1.0);
  EXPECT_TRUE(view.IsViewChanged());
  EXPECT_EQ(view.ViewState(), 0);
  EXPECT_EQ(sized.size() + moved.size() + size_t(zoomed.count()), 0u);

  view.ConnectDataSource(first.get(), nullptr, 0, 1, nullptr, 1.0f);
  EXPECT_EQ(view.ViewState(), 1);
  EXPECT_EQ(baseImage.count(), 1);
  EXPECT_EQ(view.Zoom(), 2.0);
  EXPECT_EQ(view.Pivot(), pivot);
  EXPECT_FALSE(view.IsViewChanged());
  EXPECT_EQ(sized.size() + moved.size() + size_t(zoomed.count()), 0u);

  // A zoom reports the zoom only; a move the pivot, once.
  const double four[2] = {4, 4};
  view.SetImagePivotScale(&pivot, four, true);
  ASSERT_EQ(zoomed.count(), 1);
  EXPECT_EQ(zoomed[0][0].toDouble(), 4.0);
  EXPECT_TRUE(moved.empty());
  const DPoint elsewhere{40, 30};
  view.SetImagePivot(&elsewhere, true);
  view.SetImagePivot(&elsewhere, true);
  EXPECT_EQ(moved, std::vector<DPoint>{elsewhere});
  view.SetImagePivot(&pivot, true);

  // The same rectangle is no change; a new one re-applies the view.
  view.SetViewportRect(&area);
  EXPECT_TRUE(sized.empty());
  const Detail::RectT<int> wider{0, 0, 60, 40};
  view.SetViewportRect(&wider);
  EXPECT_EQ(sized, std::vector<ISize>{(ISize{60, 40})});
  view.SetViewportRect(&area);

  // A base image of another size keeps the relative position...
  view.ConnectDataSource(second.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.SetSourceVisible(second.get(), true, true);
  EXPECT_EQ(view.Pivot(), (DPoint{60, 40}));
  // ...unless a pivot for the new image was set.
  const DPoint pending{10, 10};
  view.SetPendingPivot(&pending);
  view.SetSourceVisible(second.get(), false, true);
  EXPECT_EQ(view.Pivot(), pending);

  // No base image left: the view returns to zoom 1 at the origin.
  view.DisconnectDataSource(second.get());
  view.DisconnectDataSource(first.get());
  EXPECT_EQ(view.Scale(), (DPoint{1, 1}));
  EXPECT_EQ(view.Pivot(), (DPoint{0, 0}));
  EXPECT_EQ(view.ImageToView(DPoint{5, 5}, nullptr), (DPoint{5, 5}));
}

TEST(FastViewport, FittingAndTheVisibleRectangle)
{
  RecordingView view;
  auto base = pyramid(100, 80);
  view.ConnectDataSource(base.get(), nullptr, 0, 1, nullptr, 1.0f);
  const Detail::RectT<int> area{0, 0, 50, 40};
  view.SetViewportRect(&area);

  view.FitToBaseImage(true);
  EXPECT_EQ(view.Scale(), (DPoint{0.5, 0.5}));
  EXPECT_EQ(view.Pivot(), (DPoint{50, 40}));
  EXPECT_EQ(view.BaseImageExtent(), (DPoint{50, 40}));
  EXPECT_EQ(view.VisibleImageRect(nullptr, true), (Detail::RectT<double>(0, 0, 100, 80)));

  // An empty rectangle changes nothing; one without width fits its height.
  const Detail::RectT<int> empty{5, 5, 5, 5};
  view.FitRect2Viewport(&empty, true);
  EXPECT_EQ(view.Zoom(), 0.5);
  const Detail::RectT<int> column{10, 0, 10, 20};
  view.FitRect2Viewport(&column, true);
  EXPECT_EQ(view.Zoom(), 2.0);
  // The zoom range holds only when asked for.
  const Detail::RectT<int> pixel{0, 0, 1, 1};
  const Detail::RectT<int> big{0, 0, 500, 400};
  view.SetViewportRect(&big);
  view.FitRect2Viewport(&pixel, true);
  EXPECT_EQ(view.Zoom(), 64.0);
  view.FitRect2Viewport(&pixel, false);
  EXPECT_EQ(view.Zoom(), 400.0);

  // At zoom 0.25 the image lies centred at view (13, 10): the visible
  // rectangle reaches past it unless clipped.
  view.SetViewportRect(&area);
  const DPoint centre{50, 40};
  const double quarter[2] = {0.25, 0.25};
  view.SetImagePivotScale(&centre, quarter, true);
  EXPECT_EQ(view.VisibleImageRect(nullptr, false), (Detail::RectT<double>(-52, -40, 148, 120)));
  EXPECT_EQ(view.VisibleImageRect(nullptr, true), (Detail::RectT<double>(0, 0, 100, 80)));
  const DAffineTransform m = view.ImageToViewTransform(nullptr);
  EXPECT_EQ(m.map(100, 80), (DPoint{38, 30}));
  EXPECT_EQ(view.ViewToImageDistance(10, 4), (DPoint{40, 16}));

  // Just below 1 unclamped: truncated to 0.999999 as requested, shown at 1.
  const double almostOne[2] = {0.9999995, 0.9999995};
  view.SetImagePivotScale(&centre, almostOne, false);
  EXPECT_EQ(view.Zoom(), 1.0);
  EXPECT_TRUE(view.IsViewChanged());

  // An empty viewport resets to zoom 1 on the image centre.
  const Detail::RectT<int> none{0, 0, 0, 0};
  view.SetViewportRect(&none);
  view.FitToBaseImage(true);
  EXPECT_EQ(view.Zoom(), 1.0);
  EXPECT_NEAR(view.Pivot().x, 50, 1e-5);
  EXPECT_NEAR(view.Pivot().y, 40, 1e-5);
  view.DisconnectDataSource(base.get());
}

TEST(FastViewport, KindChangesKeepOrReplaceTheItem)
{
  RecordingView view;
  auto base = pyramid(8, 8), mask = pyramid(8, 8), overlay = pyramid(8, 8);
  const DPoint off{2, 3};
  view.ConnectDataSource(base.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(mask.get(), &off, 5, 1, nullptr, 0.5f);
  view.ConnectDataSource(overlay.get(), &off, 2, 1, nullptr, 0.5f);
  view.SetSourceVisible(mask.get(), false, false);

  // Same group: the same item, in its place.
  const SourceItem* before = rec(view, mask.get());
  view.SetSourceKind(mask.get(), 6, true);
  EXPECT_EQ(rec(view, mask.get()), before);
  EXPECT_EQ(before->kind, 6);
  EXPECT_EQ(order(view), (std::vector<const DataPyramid*>{base.get(), overlay.get(), mask.get()}));

  // To the selection: a new item keeping offset and visibility.
  view.SetSourceKind(mask.get(), 8, true);
  const SourceItem* outline = rec(view, mask.get());
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->kind, 8);
  EXPECT_EQ(outline->offset, off);
  EXPECT_FALSE(outline->visible);
  EXPECT_EQ(order(view), (std::vector<const DataPyramid*>{base.get(), overlay.get(), mask.get()}));

  // Opacity is taken by kinds 1, 2 and 7 only.
  view.SetSourceOpacity(overlay.get(), true, 0.25f);
  EXPECT_EQ(rec(view, overlay.get())->opacity, 0.25f);
  view.SetSourceKind(overlay.get(), 5, false);
  view.SetSourceOpacity(overlay.get(), true, 0.75f);
  EXPECT_EQ(rec(view, overlay.get())->opacity, 0.25f);

  // A channel change rebuilds the item once; the same channels do nothing.
  view.SetSourceChannels(overlay.get(), DataStorage::ChannelSets::RGBModel, false);
  view.SetSourceChannels(overlay.get(), DataStorage::ChannelSets::RGBModel, false);
  EXPECT_EQ(rec(view, overlay.get())->allInvalidations, 1);
  EXPECT_EQ(rec(view, overlay.get())->transaction, 0);

  for (auto* p : {base.get(), mask.get(), overlay.get()})
    view.DisconnectDataSource(p);
}

TEST(FastViewport, ItemsFollowTheirSourcesSignals)
{
  GLTest::ensureApplication();
  ShownView shown;
  RecordingView& view = shown.view;
  QSignalSpy baseImage(&view, &FastViewport::SetBaseImage);
  auto base = pyramid(8, 8), hidden = pyramid(8, 8);
  view.ConnectDataSource(base.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(hidden.get(), nullptr, 0, 1, nullptr, 1.0f);
  baseImage.clear();
  const SourceItem* item = rec(view, base.get());

  emit base->Updated(7);
  EXPECT_EQ(item->updateInvalidations, 1);
  EXPECT_EQ(item->transaction, 7);
  emit base->PaletteChanged(8);
  emit base->ProfileChanged(9);
  EXPECT_EQ(item->allInvalidations, 2);
  EXPECT_EQ(item->transaction, 9);
  // A recreated visible base image is applied again; a hidden one is not.
  emit base->Recreated(10);
  emit hidden->Recreated(11);
  EXPECT_EQ(item->allInvalidations, 3);
  EXPECT_EQ(rec(view, hidden.get())->allInvalidations, 1);
  EXPECT_EQ(baseImage.count(), 1);

  // Senders that are no connected pyramid are reported.
  GLTest::LogCapture log;
  QMetaObject::invokeMethod(&view, "SourceUpdated", Q_ARG(int, 1));
  QMetaObject::invokeMethod(&view, "SourceRecreated", Q_ARG(int, 1));
  auto stranger = pyramid(4, 4);
  QObject::connect(stranger.get(), SIGNAL(PaletteChanged(int)), &view, SLOT(SourceFullRepaint(int)));
  QObject::connect(stranger.get(), SIGNAL(Updated(int)), &view, SLOT(SourceUpdated(int)));
  emit stranger->PaletteChanged(1);
  emit stranger->Updated(1);
  EXPECT_EQ(log.texts("lib.dv"), (QStringList{"Can't determine updated source sender\n",
                                              "Can't determine recreated source sender\n",
                                              "Data source not connected to this viewport\n"}));
  EXPECT_EQ(log.texts("lib.ds"), QStringList{"Data source not connected to this viewport\n"});
  QObject::disconnect(stranger.get(), nullptr, &view, nullptr);

  // A disconnected source reaches the view no more.
  view.DisconnectDataSource(base.get());
  GLTest::LogCapture quiet;
  emit base->Updated(12);
  EXPECT_TRUE(quiet.messages().isEmpty());
  view.DisconnectDataSource(hidden.get());
}

TEST(FastViewport, MonitorProfileChangesReachProfileDependentItems)
{
  using Orbel::CMM::cProfile;
  auto* profiles = DataStorage::cManagerCMM_Profile::instance();
  ASSERT_NE(profiles, nullptr);
  const cProfile::ptr_t srgb = profiles->GetProfile("*sRGB"), lab = profiles->GetProfile("*Lab");
  ASSERT_TRUE(srgb && lab);

  RecordingView view;
  auto image = pyramid(8, 8), selection = pyramid(8, 8);
  view.ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(selection.get(), nullptr, 8, 1, nullptr, 1.0f);
  auto change = [&](const cProfile::ptr_t& newProfile, const cProfile::ptr_t& oldProfile) {
    QMetaObject::invokeMethod(&view, "MonitorProfileChanged", Q_ARG(Orbel::CMM::cProfile::ptr_t, newProfile),
                              Q_ARG(Orbel::CMM::cProfile::ptr_t, oldProfile));
  };

  change(srgb, cProfile::ptr_t());
  EXPECT_EQ(view.MonitorProfile().get(), srgb.get());
  const SourceItem* item = rec(view, image.get());
  EXPECT_EQ(item->allInvalidations, 1);
  EXPECT_NE(item->transaction, 0);
  EXPECT_EQ(rec(view, selection.get())->allInvalidations, 0);

  // Another screen's change, and the same profile again, are ignored.
  change(lab, cProfile::ptr_t());
  change(srgb, srgb);
  EXPECT_EQ(view.MonitorProfile().get(), srgb.get());
  EXPECT_EQ(item->allInvalidations, 1);

  // Each change draws a new generation.
  const int32_t first = item->transaction;
  change(lab, srgb);
  EXPECT_EQ(item->allInvalidations, 2);
  EXPECT_NE(item->transaction, first);

  view.DisconnectDataSource(image.get());
  view.DisconnectDataSource(selection.get());
}

TEST(FastViewportDeathTest, ASourceDestroyedWhileConnectedStops)
{
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        RecordingView view;
        auto source = pyramid(4, 4);
        view.ConnectDataSource(source.get(), nullptr, 0, 1, nullptr, 1.0f);
        source.reset();
      },
      "Data source destroyed before disconnect from viewport");
  GTEST_FLAG_SET(death_test_style, style);
}

} // namespace

}  // namespace file_FastViewportTest
