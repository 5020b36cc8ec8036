// The multi-viewport: fits and their zoom rounding, the busy and suspend
// guards on its change signals, requests going to the viewport in use, and
// views copied between viewports of different image sizes.

#include "datastorage/DataPyramid.h"
#include "dataview/MultiViewport.h"
#include "ViewTestSupport.h"
#include "gpu/FastViewport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace file_MultiViewportTest {

using namespace Orbel;
using Orbel::DataView::MultiViewport;
using Orbel::GPU::FastViewport;

namespace {

using Pyramid = DataStorage::DataPyramid;

std::unique_ptr<Pyramid> image(int w, int h)
{
  return std::make_unique<Pyramid>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, QSize(w, h));
}

using Widgets = std::vector<std::unique_ptr<GPU::GPUWidget>>;

// A visible viewport of the given area showing the image, in a shown widget
// kept with the others.
FastViewport* viewport(Pyramid* source, int w, int h, Widgets& widgets)
{
  auto* v = new FastViewport();
  widgets.push_back(DataViewTest::showViewport(*v, QRect(0, 0, w, h)));
  const Detail::RectT<int> area{0, 0, w, h};
  v->SetViewportRect(&area);
  if (source)
    v->ConnectDataSource(source, nullptr, 0, 1, nullptr, 1.0f);
  return v;
}

struct Views
{
  MultiViewport mv;
  std::vector<std::unique_ptr<Pyramid>> images;
  Widgets widgets;

  Views(int iw, int ih, int vw, int vh)
  {
    images.push_back(image(iw, ih));
    mv.SetViewport(0, viewport(images.back().get(), vw, vh, widgets));
  }
  ~Views()
  {
    for (int i = 0; i < 2; ++i)
      if (FastViewport* v = mv.Viewport(i))
        for (auto& p : images)
          if (v->IsConnected(p.get()))
            v->DisconnectDataSource(p.get());
  }
};

TEST(MultiViewport, FitsRoundOrTruncateTheirZoom)
{
  struct Row
  {
    const char* name;
    int iw, ih, vw, vh;
    Detail::RectT<int> rect; // empty: the whole image
    bool clamp;
    double zoom;
  };
  const Row rows[] = {
    {"WidthlessRectFitsByHeight", 100, 100, 500, 400, {0, 0, 0, 100}, false, 4.0},
    {"WidthlessRectClamped", 100, 100, 500, 400, {0, 0, 0, 100}, true, 4.0},
    {"SizelessRectDoesNothing", 100, 100, 500, 400, {7, 7, 7, 7}, true, 1.0},
    {"SmallImageClampedTo64", 10, 10, 1000, 1000, {}, true, 64.0},
    {"SmallImageUnclamped", 10, 10, 1000, 1000, {}, false, 100.0},
    {"ThirdRoundedWithClamp", 300, 300, 100, 100, {}, true, 0.333},
    {"ThirdTruncatedWithout", 300, 300, 100, 100, {}, false, 0.333333},
  };
  for (const Row& row : rows) {
    Views views(row.iw, row.ih, row.vw, row.vh);
    const Detail::RectT<int> rect = row.rect == Detail::RectT<int>() ? views.mv.ImageRect() : row.rect;
    views.mv.FitRect2Viewport(rect, row.clamp);
    EXPECT_DOUBLE_EQ(views.mv.Zoom(), row.zoom) << row.name;
  }
}

TEST(MultiViewport, WidthHeightAndFilledFits)
{
  Views views(200, 100, 400, 400);
  MultiViewport& mv = views.mv;
  mv.FitWidth2Viewport();
  EXPECT_DOUBLE_EQ(mv.Zoom(), 2.0);
  EXPECT_DOUBLE_EQ(mv.Pivot().x, 100.0);
  mv.FitHeight2Viewport();
  EXPECT_DOUBLE_EQ(mv.Zoom(), 4.0);
  mv.SetImageZoom(1.0);
  mv.FitFilled2Viewport(); // the image must cover the view: by height
  EXPECT_DOUBLE_EQ(mv.Zoom(), 4.0);
  mv.Fit2Viewport();
  EXPECT_DOUBLE_EQ(mv.Zoom(), 2.0);
  mv.SetImagePivotZoom(DPoint{10, 10}, 3.0);
  mv.Reset();
  EXPECT_DOUBLE_EQ(mv.Zoom(), 1.0);
  EXPECT_EQ(mv.Pivot(), (DPoint{100, 50}));
}

TEST(MultiViewport, SignalsPassInSingleModeButNotFromInsideOrWhileSuspended)
{
  Views views(400, 400, 100, 100);
  MultiViewport& mv = views.mv;
  FastViewport* master = mv.Viewport(0);
  QSignalSpy zoomed(&mv, &MultiViewport::ImageZoomed);
  QSignalSpy moved(&mv, &MultiViewport::ViewportMoved);
  QSignalSpy sized(&mv, &MultiViewport::ViewportSized);
  QSignalSpy schemes(&mv, &MultiViewport::EffectSchemeChanged);

  // A request made from inside a change signal is dropped by the busy guard.
  bool nested = false;
  auto c = QObject::connect(&mv, &MultiViewport::ImageZoomed, [&] {
    if (!nested) {
      nested = true;
      mv.SetImageZoom(8.0);
    }
  });
  mv.SetImageZoom(2.0);
  QObject::disconnect(c);
  EXPECT_TRUE(nested);
  EXPECT_DOUBLE_EQ(mv.Zoom(), 2.0);
  EXPECT_EQ(zoomed.count(), 1);

  mv.SetImagePivot(DPoint{100, 120});
  EXPECT_EQ(moved.count(), 1);
  const Detail::RectT<int> area{0, 0, 120, 100};
  master->SetViewportRect(&area);
  EXPECT_EQ(sized.count(), 1);
  master->SetBackgroundColor(Qt::red);
  EXPECT_EQ(schemes.count(), 1);

  mv.SuspendSync();
  const DPoint p{0, 0};
  const double three[2] = {3, 3};
  master->SetImagePivotScale(&p, three, false);
  master->SetBackgroundColor(Qt::green);
  mv.ResumeSync();
  EXPECT_EQ(zoomed.count(), 1);
  EXPECT_EQ(schemes.count(), 1);
  EXPECT_DOUBLE_EQ(mv.Zoom(), 3.0);
}

TEST(MultiViewport, TabbedModeUsesTheCurrentViewportAndCopiesViewsByImageSize)
{
  Views views(400, 200, 100, 100);
  MultiViewport& mv = views.mv;
  views.images.push_back(image(200, 100));
  mv.SetViewport(1, viewport(views.images.back().get(), 100, 100, views.widgets));
  FastViewport* first = mv.Viewport(0);
  FastViewport* second = mv.Viewport(1);
  mv.SetImagePivotZoom(DPoint{300, 120}, 2.0);

  // The same relative position at the same displayed size.
  mv.CopyView(0, 1, false);
  EXPECT_DOUBLE_EQ(second->Zoom(), 4.0);
  EXPECT_NEAR(second->Pivot().x, 150.0, 0.25);
  EXPECT_NEAR(second->Pivot().y, 60.0, 0.25);

  mv.SetMode(1);
  mv.SetCurrentIndex(1);
  EXPECT_EQ(mv.TabIndex(), 1);
  mv.SetImageZoom(1.0);
  EXPECT_DOUBLE_EQ(second->Zoom(), 1.0);
  EXPECT_DOUBLE_EQ(first->Zoom(), 2.0);
  EXPECT_EQ(mv.BaseImageSize(), (ISize{200, 100}));
  EXPECT_EQ(mv.ImageViewportIndex(), 1);

  // The background colour follows viewport 0.
  first->SetBackgroundColor(Qt::blue);
  EXPECT_EQ(second->BackgroundColor(), QColor(Qt::blue));

  // Tabbed: a current viewport without an image means none.
  second->DisconnectDataSource(views.images.back().get());
  EXPECT_EQ(mv.ImageViewportIndex(), 2);
  EXPECT_FALSE(mv.HasImage());
  mv.SetMode(0);
  EXPECT_EQ(mv.ImageViewportIndex(), 0);
  EXPECT_EQ(mv.IndexOf(nullptr), 2);
  EXPECT_EQ(mv.IndexOf(second), 1);
}

// Split: viewport 1 follows viewport 0 through the flushed change signals,
// and the combined area's coordinates map back and forth.
TEST(MultiViewport, SplitModeKeepsTheSecondViewportInStep)
{
  Views views(400, 400, 100, 100);
  MultiViewport& mv = views.mv;
  views.images.push_back(image(400, 400));
  mv.SetViewport(1, viewport(views.images.back().get(), 100, 100, views.widgets));
  mv.SetMode(2);
  EXPECT_EQ(mv.ViewSize(), (ISize{200, 100}));

  QSignalSpy zoomed(&mv, &MultiViewport::ImageZoomed);
  mv.SetImagePivotZoom(DPoint{200, 200}, 2.0);
  EXPECT_EQ(zoomed.count(), 1);
  EXPECT_DOUBLE_EQ(mv.Viewport(1)->Zoom(), 2.0);
  EXPECT_EQ(mv.Pivot(), (DPoint{200, 200}));
  const DPoint v = mv.ImageToView(DPoint{210, 190});
  const DPoint back = mv.ViewToImage(v);
  EXPECT_NEAR(back.x, 210, 1e-9);
  EXPECT_NEAR(back.y, 190, 1e-9);
  // The combined view's centre shows the shared pivot.
  const DPoint centre = mv.ViewToImage(DPoint{100, 50});
  EXPECT_NEAR(centre.x, 200, 1.0);
  EXPECT_NEAR(centre.y, 200, 1.0);
}

} // namespace

}  // namespace file_MultiViewportTest
