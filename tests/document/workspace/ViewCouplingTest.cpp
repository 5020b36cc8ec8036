// The work space coupled to the image window and the navigator: the draw
// items it connects, the colours it lends the view and gives back, the
// shown channels, the preview colours, the layer outlines, the resolution
// and guides, the window's zoom and pan, and letting go of both views.

#include "WorkSpaceTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

#include <ostream>
#include <string>
#include <vector>

namespace file_ViewCouplingTest {

using namespace Orbel;
using namespace Orbel::Document;
using DocumentTest::group;
using DocumentTest::openDocument;
using DocumentTest::leaf;
using DocumentTest::makeDocument;
using Orbel::DataStorage::DataPyramid;
using Orbel::Document::Detail::WorkSpaceTestSeam;
using Orbel::GPU::EffectScheme;
using Orbel::GPU::FastViewport;

namespace {

const EffectScheme kDefaultGrid{QColor(214, 214, 214), QColor(255, 255, 255), 8};
const QColor kDefaultEffect(255, 0, 0, 128);

// A filter that logs the hooks a window attachment calls.
class ViewFilter : public WorkSpaceFilter
{
public:
  explicit ViewFilter(std::vector<std::string>* log) : log(log) {}
  void OnAttachView() override { log->push_back("attach"); }
  void OnDetachView() override { log->push_back("detach"); }
  QWidget* BuildPanels() override
  {
    log->push_back("panels");
    return nullptr;
  }
  void OnViewportSized(const ISize& size) override
  {
    log->push_back("sized " + std::to_string(size.width) + "x" + std::to_string(size.height));
  }
  std::vector<std::string>* log;
};

DataPyramid rgba8(int w, int h)
{
  return DataPyramid(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, QSize(w, h));
}

// A document whose /STD section gives the resolution in pixels per inch.
DocumentData::ptr_t documentAt(double dpi)
{
  DocumentData::ptr_t doc = makeDocument();
  doc->SetChannelSet(DataStorage::ChannelSets::RGBA);
  MetaDataSection::Slot& section = doc->SectionForWrite("/STD");
  section->SetValue("XResolution", dpi);
  section->SetValue("YResolution", dpi);
  section->SetValue("ResolutionUnit", 2);
  return doc;
}

class ViewCoupling : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  Document::Detail::cSceneGraph& sg() { return *ws.SceneGraph(); }
  FastViewport& master() { return *window.MasterViewport(); }

  // Destroyed after the work space.
  DataView::ImageWindow window;
  DataView::Navigator navigator;
  WorkSpace ws{3, true};
};

TEST_F(ViewCoupling, AttachingConnectsTheCompositeAndFeedsTheOverlays)
{
  DocumentData::ptr_t doc = documentAt(150);
  doc->SectionForWrite("/ORBEL")->SetValue("Guidelines", QStringLiteral("5:6:0;"));
  openDocument(ws, doc);
  sg().workingChannels = 0x201c;
  std::vector<std::string> log;
  ws.SetFilter(WorkSpaceFilter::ptr_t(new ViewFilter(&log)));
  ASSERT_TRUE(log.empty());

  // A view becomes ready with a base image only while its window is shown.
  window.resize(100, 100);
  window.show();
  QCoreApplication::processEvents();
  sg().validateModes.clear();
  ws.SetImageWindow(&window);
  FastViewport::DrawItem* item = master().Item(&sg().displayPyramid);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Kind(), 0);
  EXPECT_EQ(item->Offset(), (DPoint{0, 0}));
  EXPECT_EQ(item->Opacity(), 1.0f);
  EXPECT_TRUE(item->IsVisible());
  EXPECT_EQ(item->Channels().bits(), 0x201cu);
  EXPECT_EQ(master().Items().size(), 1u);
  EXPECT_EQ(sg().mainView, &master());
  EXPECT_EQ(sg().validateModes, (std::vector<int>{2, 2}));

  DataView::ViewOverlays& overlays = *window.Overlays();
  EXPECT_EQ(overlays.GetGuideTool(), &ws.GetGuideTool());
  ASSERT_EQ(overlays.Guides().size(), 1u);
  EXPECT_EQ(overlays.Guides()[0].x, 5);
  EXPECT_EQ(overlays.Resolution(), (DPoint{150, 150}));
  // The filter installed earlier is attached, its panels not built; the
  // composite's arrival as base image gives it the image size.
  EXPECT_EQ(window.Filter(), ws.Filter()->proxy);
  EXPECT_EQ(log, (std::vector<std::string>{"sized 128x128", "attach"}));

  // The window's size, zoom and pan reach the scene graph.
  const Orbel::Detail::RectT<int> area{0, 0, 60, 50};
  master().SetViewportRect(&area);
  const DPoint centre{25, 20};
  const double two[2] = {2, 2};
  master().SetImagePivotScale(&centre, two, true);
  const DPoint right{40, 20};
  master().SetImagePivot(&right, true);
  EXPECT_EQ(sg().zooms, std::vector<double>{2.0});
  EXPECT_EQ(sg().pans, 2);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(ViewCoupling, LettingTheWindowGoGivesBackItsColoursAndItems)
{
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replaced" : "detached");
    DataView::ImageWindow first;
    DataView::ImageWindow second;
    WorkSpace space(3, true);
    openDocument(space, documentAt(72));
    Document::Detail::cSceneGraph& graph = *space.SceneGraph();
    graph.displayPyramid = rgba8(20, 20);
    graph.selectionPyramid = rgba8(20, 20);
    space.SetViewport(&navigator);
    space.SetImageWindow(&first);
    FastViewport& view = *first.MasterViewport();
    QSignalSpy schemes(&first, &DataView::ImageWindow::EffectSchemeChanged);

    // Mask on black without a selection: the grid goes grey, unsignalled.
    graph.workingMode = 2;
    graph.schemeMask = 2;
    graph.workingChannels = 0x6004;
    WorkSpaceTestSeam::UpdateCompositeView(space);
    EXPECT_EQ(view.GetTransparencyGrid(), (EffectScheme{Qt::black, Qt::black, 64}));
    EXPECT_EQ(schemes.count(), 0);
    // The user's new grid is kept for later; the view keeps its grey.
    const EffectScheme user{QColor(1, 2, 3), QColor(4, 5, 6), 16};
    view.SetTransparencyGrid(user);
    EXPECT_EQ(view.GetTransparencyGrid(), (EffectScheme{Qt::black, Qt::black, 64}));
    // An overlay connected by hand stands in for an extra channel's.
    const DPoint origin{0, 0};
    view.ConnectDataSource(&graph.selectionPyramid, &origin, 8, 1, nullptr, 1.0f);

    space.SetImageWindow(replace ? &second : nullptr);
    EXPECT_EQ(view.GetTransparencyGrid(), user);
    EXPECT_EQ(view.effectColor, kDefaultEffect);
    EXPECT_TRUE(view.Items().empty());
    EXPECT_EQ(first.GetNavigator(), nullptr);
    EXPECT_EQ(graph.mainView, replace ? second.MasterViewport() : nullptr);
    EXPECT_EQ(WorkSpaceTestSeam::Scheme(space), replace ? 2 : 4);
    // Its signals no longer reach the work space.
    const size_t zooms = graph.zooms.size();
    emit first.ImageZoomed(3.0);
    EXPECT_EQ(graph.zooms.size(), zooms);
    if (replace) {
      EXPECT_EQ(second.GetNavigator(), &navigator);
      EXPECT_TRUE(second.MasterViewport()->IsConnected(&graph.displayPyramid));
    }
  }
}

// The shown channels -------------------------------------------------------------

struct ShownRow
{
  const char* name;
  int shown;
  uint32_t working;
  bool force;
  // Channels of the composite's first level; 0 for none.
  uint32_t level;
  int sceneState;
  int expected;
};

std::ostream& operator<<(std::ostream& os, const ShownRow& row)
{
  return os << row.name;
}

class ShownChannels : public ViewCoupling, public testing::WithParamInterface<ShownRow>
{
};

TEST_P(ShownChannels, FollowTheWorkingChannels)
{
  const ShownRow& row = GetParam();
  openDocument(ws, documentAt(72));
  if (row.level)
    sg().displayPyramid =
        DataPyramid(DataStorage::ChannelSet(row.level), DataStorage::ElementTypes::UInt8, QSize(8, 8));
  sg().state = row.sceneState;
  sg().workingChannels = row.working;
  WorkSpaceTestSeam::ShownChannels(ws) = row.shown;
  WorkSpaceTestSeam::UpdateShownChannels(ws, row.force);
  EXPECT_EQ(ws.ShownChannels(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShownChannels,
    testing::Values(ShownRow{"RedOnlyStaysWhileRGB", 0x2004, 0x201c, false, 0, 4, 0x2004},
                    ShownRow{"LabReplacesIt", 0x2004, 0x2e00, false, 0, 4, 0x2e00},
                    ShownRow{"ForcedTakesTheWorkingColours", 0x2004, 0x201c, true, 0, 4, 0x201c},
                    ShownRow{"NoneShownTakesTheWorkingColours", 0, 0x201c, false, 0, 4, 0x201c},
                    ShownRow{"MaskAndSelectionComeFromTheWorkingChannels", 0x2008, 0xc01c, false, 0, 4, 0xe008},
                    // Mixed working colours are of no model, nor is a word
                    // without colours: equal models, so the document's.
                    ShownRow{"EqualModelsWithoutShownColours", 0x6000, 0x201e, false, 0, 4, 0x201c},
                    ShownRow{"NoWorkingColoursKeepTheShownOnesOfTheCompositesModel", 0x2008, 0x4000, false, 0x1c, 4,
                             0x6008},
                    // A level with alpha is no exact model set.
                    ShownRow{"NoWorkingColoursAndACompositeWithAlpha", 0x2008, 0x4000, false, 0x201c, 4, 0x601c},
                    ShownRow{"NoWorkingColoursNorComposite", 0x2008, 0x4000, false, 0, 4, 0x601c},
                    ShownRow{"SceneGraphInStateOneLeavesThemAlone", 0x2008, 0x2e00, true, 0, 1, 0x2008}),
    [](const testing::TestParamInfo<ShownRow>& info) { return info.param.name; });

TEST_F(ViewCoupling, ShownChannelsNeedADocument)
{
  sg().workingChannels = 0x201c;
  WorkSpaceTestSeam::ShownChannels(ws) = 0x2004;
  WorkSpaceTestSeam::UpdateShownChannels(ws, true);
  EXPECT_EQ(ws.ShownChannels(), 0x2004);
}

// The preview colours --------------------------------------------------------------

struct SchemeRow
{
  const char* name;
  int scheme;
  bool selection;
  int kind;
  bool visible;
  QColor effect;
  EffectScheme grid;
};

std::ostream& operator<<(std::ostream& os, const SchemeRow& row)
{
  return os << row.name;
}

class PreviewScheme : public ViewCoupling, public testing::WithParamInterface<SchemeRow>
{
};

TEST_P(PreviewScheme, KindVisibilityAndColours)
{
  const SchemeRow& row = GetParam();
  openDocument(ws, documentAt(72));
  sg().displayPyramid = rgba8(16, 16);
  sg().extraPyramid = rgba8(16, 16);
  ws.SetImageWindow(&window);
  sg().workingMode = 2;
  sg().schemeMask = row.scheme;
  sg().workingChannels = row.selection ? 0xe004 : 0x6004;
  QSignalSpy schemes(&window, &DataView::ImageWindow::EffectSchemeChanged);
  WorkSpaceTestSeam::UpdateCompositeView(ws);

  FastViewport::DrawItem* preview = master().Item(&sg().extraPyramid);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->Kind(), row.kind);
  EXPECT_EQ(preview->IsVisible(), row.visible);
  EXPECT_EQ(preview->Offset(), (DPoint{0, 0}));
  EXPECT_EQ(preview->Opacity(), 1.0f);
  EXPECT_EQ(master().effectColor, row.effect);
  EXPECT_EQ(master().GetTransparencyGrid(), row.grid);
  EXPECT_EQ(WorkSpaceTestSeam::Scheme(ws), row.scheme);
  EXPECT_EQ(schemes.count(), 0);

  // Back to the composite: the window's own colours, the preview hidden.
  sg().workingMode = 1;
  WorkSpaceTestSeam::UpdateCompositeView(ws);
  EXPECT_FALSE(master().Item(&sg().extraPyramid)->IsVisible());
  EXPECT_TRUE(master().Item(&sg().displayPyramid)->IsVisible());
  EXPECT_EQ(master().effectColor, kDefaultEffect);
  EXPECT_EQ(master().GetTransparencyGrid(), kDefaultGrid);
  EXPECT_EQ(WorkSpaceTestSeam::Scheme(ws), 4);
}

const EffectScheme kBlackGrid{QColor(0, 0, 0, 255), QColor(0, 0, 0, 255), 64};
const EffectScheme kWhiteGrid{QColor(255, 255, 255, 255), QColor(255, 255, 255, 255), 64};

INSTANTIATE_TEST_SUITE_P(
    Rows, PreviewScheme,
    testing::Values(SchemeRow{"Scheme0", 0, false, 5, true, kDefaultEffect, kDefaultGrid},
                    SchemeRow{"Scheme1", 1, false, 6, true, kDefaultEffect, kDefaultGrid},
                    SchemeRow{"Scheme2Selection", 2, true, 5, true, QColor(0, 0, 0, 255), kDefaultGrid},
                    SchemeRow{"Scheme2NoSelection", 2, false, 5, false, kDefaultEffect, kBlackGrid},
                    SchemeRow{"Scheme3Selection", 3, true, 5, true, QColor(255, 255, 255, 255), kDefaultGrid},
                    SchemeRow{"Scheme3NoSelection", 3, false, 5, false, kDefaultEffect, kWhiteGrid},
                    SchemeRow{"Scheme4", 4, false, 3, true, kDefaultEffect, kDefaultGrid},
                    SchemeRow{"Scheme5", 5, true, 4, true, kDefaultEffect, kDefaultGrid},
                    SchemeRow{"Scheme6", 6, false, 3, true, kDefaultEffect, kDefaultGrid},
                    SchemeRow{"SchemeNegative", -1, false, 3, true, kDefaultEffect, kDefaultGrid}),
    [](const testing::TestParamInfo<SchemeRow>& info) { return info.param.name; });

TEST_F(ViewCoupling, TheUsersColoursAreSavedWhileTheMaskViewKeepsItsGrey)
{
  openDocument(ws, documentAt(72));
  ws.SetImageWindow(&window);
  sg().workingMode = 2;
  sg().schemeMask = 3;
  sg().workingChannels = 0xe004;
  WorkSpaceTestSeam::UpdateCompositeView(ws);
  ASSERT_EQ(master().effectColor, QColor(255, 255, 255));

  // With the selection only the effect colour is put back.
  master().SetEffectColor(Qt::green);
  EXPECT_EQ(master().effectColor, QColor(255, 255, 255));
  const EffectScheme user{Qt::red, Qt::blue, 4};
  master().SetTransparencyGrid(user);
  EXPECT_EQ(master().GetTransparencyGrid(), user);

  // Without it, the grey grid only with exactly one colour channel.
  sg().workingChannels = 0x601c;
  master().SetTransparencyGrid(kDefaultGrid);
  EXPECT_EQ(master().GetTransparencyGrid(), kDefaultGrid);

  sg().workingMode = 1;
  WorkSpaceTestSeam::UpdateCompositeView(ws);
  EXPECT_EQ(master().effectColor, QColor(Qt::green));
  EXPECT_EQ(master().GetTransparencyGrid(), kDefaultGrid);
}

TEST_F(ViewCoupling, TheChannelOverlayShowsTheCurrentExtraChannel)
{
  DocumentData::ptr_t doc = documentAt(72);
  auto channel = make_ptr<ExtraChannel>();
  channel->id = 77;
  doc->GetExtraChannels().append(channel);
  doc->SetCurrentId(77);
  openDocument(ws, doc);
  sg().selectionPyramid = rgba8(8, 8);
  ws.SetImageWindow(&window);
  FastViewport::DrawItem* overlay = master().Item(&sg().selectionPyramid);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->Kind(), 8);
  EXPECT_TRUE(overlay->IsVisible());

  sg().workingMode = 3;
  WorkSpaceTestSeam::UpdateCompositeView(ws);
  EXPECT_FALSE(master().Item(&sg().selectionPyramid)->IsVisible());
  ws.View().currentId = 5;
  sg().workingMode = 1;
  WorkSpaceTestSeam::UpdateCompositeView(ws);
  EXPECT_FALSE(master().Item(&sg().selectionPyramid)->IsVisible());
}

// Layer outlines -------------------------------------------------------------

Layer::ptr_t outlined(int id, const Rect& bounds, QPoint at = QPoint())
{
  auto layer = leaf(id);
  layer->SetChannelMask(DataStorage::ChannelSets::RGBA);
  layer->SetPosition(at.x(), at.y());
  // Fresh, so the leaf keeps them instead of measuring its (absent) content.
  layer->SetBounds(bounds, true);
  return layer;
}

LayerGroup::ptr_t visibleGroup(int id, std::initializer_list<Layer::ptr_t> children, bool visible = true)
{
  auto g = group(id, children);
  g->SetChannelMask(DataStorage::ChannelSets::RGBA);
  if (!visible)
    g->SetFlags(g->Flags() & ~LayerFlags::Visible);
  return g;
}

using Bounds = DataView::ViewOverlays::SnapRect;

struct OutlineRow
{
  const char* name;
  std::function<LayerGroup::ptr_t()> tree;
  std::vector<Bounds> expected;
  // Opening gives every layer alpha: this one loses its channels after.
  int channelless = 0;
};

std::ostream& operator<<(std::ostream& os, const OutlineRow& row)
{
  return os << row.name;
}

class LayerOutlines : public ViewCoupling, public testing::WithParamInterface<OutlineRow>
{
};

TEST_P(LayerOutlines, OfTheContributingLayers)
{
  const OutlineRow& row = GetParam();
  DocumentData::ptr_t doc = documentAt(72);
  doc->SetSize(128, 96);
  doc->RootSlot() = row.tree();
  openDocument(ws, doc);
  if (row.channelless)
    doc->FindLayer(row.channelless)->SetChannelMask(0);
  ws.SetImageWindow(&window);
  EXPECT_EQ(window.Overlays()->SnapRects(), row.expected);
}

const Rect kCanvas(0, 0, 128, 96);

INSTANTIATE_TEST_SUITE_P(
    Rows, LayerOutlines,
    testing::Values(
        OutlineRow{"OneLayerCoveringTheCanvas", [] { return visibleGroup(0, {outlined(1, kCanvas)}); }, {}},
        OutlineRow{"TwoLayersCoveringTheCanvas",
                   [] { return visibleGroup(0, {outlined(1, kCanvas), outlined(2, kCanvas)}); },
                   {Bounds(0, 0, 128, 96), Bounds(0, 0, 128, 96)}},
        OutlineRow{"OneLayerMovedIsKept",
                   [] { return visibleGroup(0, {outlined(1, kCanvas, QPoint(1, 0))}); },
                   {Bounds(1, 0, 129, 96)}},
        OutlineRow{"AVisibleLayerInAHiddenGroup",
                   [] { return visibleGroup(0, {visibleGroup(5, {outlined(1, Rect(0, 0, 10, 10))}, false)}); },
                   {}},
        OutlineRow{"AVisibleGroupAddsOnlyItsLayers",
                   [] {
                     return visibleGroup(0, {visibleGroup(5, {outlined(1, Rect(0, 0, 20, 20), QPoint(10, 10))}),
                                             outlined(2, Rect(0, 0, 5, 5))});
                   },
                   {Bounds(10, 10, 30, 30), Bounds(0, 0, 5, 5)}},
        OutlineRow{"SiblingsOfASkippedGroupAreVisited",
                   [] {
                     return visibleGroup(0, {outlined(2, Rect(0, 0, 5, 5)),
                                             visibleGroup(5, {outlined(1, Rect(0, 0, 10, 10))}, false),
                                             outlined(3, Rect(0, 0, 6, 6))});
                   },
                   {Bounds(0, 0, 5, 5), Bounds(0, 0, 6, 6)}},
        OutlineRow{"HiddenAndChannellessLayers",
                   [] {
                     auto hidden = outlined(1, Rect(0, 0, 5, 5));
                     hidden->SetFlags(hidden->Flags() & ~LayerFlags::Visible);
                     return visibleGroup(0, {hidden, outlined(2, Rect(0, 0, 5, 5)), outlined(3, Rect())});
                   },
                   {},
                   2},
        OutlineRow{"AMaskCutsToItsData",
                   [] {
                     auto layer = outlined(1, Rect(0, 0, 100, 100));
                     layer->SetMask(make_ptr<DataStorage::DataChannel>(QSize(64, 64), DataStorage::ElementTypes::UInt8));
                     layer->SetMaskOffset(64, 0);
                     layer->SetDataBounds(Rect(0, 0, 10, 10), true);
                     return visibleGroup(0, {layer});
                   },
                   {Bounds(64, 0, 74, 10)}}),
    [](const testing::TestParamInfo<OutlineRow>& info) { return info.param.name; });

TEST_F(ViewCoupling, AnEmptyOutlineListIsNotReplacedByAnEmptyOne)
{
  DocumentData::ptr_t doc = documentAt(72);
  doc->RootSlot() = visibleGroup(0, {outlined(1, Rect(0, 0, 5, 5))});
  openDocument(ws, doc);
  ws.SetImageWindow(&window);
  DataView::ViewOverlays& overlays = *window.Overlays();
  ASSERT_EQ(overlays.SnapRects().size(), 1u);
  const int updates = overlays.SnapRectUpdates();
  ws.NotifyChanges(0x4000);
  EXPECT_EQ(overlays.SnapRectUpdates(), updates + 1);

  openDocument(ws, documentAt(72));
  ws.NotifyChanges(0x4000);
  EXPECT_TRUE(overlays.SnapRects().empty());
  ws.NotifyChanges(0x4000);
  EXPECT_EQ(overlays.SnapRectUpdates(), updates + 2);
}

// Resolution and navigation ------------------------------------------------------

TEST_F(ViewCoupling, ARollbackToAnotherResolutionSetsTheRulers)
{
  openDocument(ws, documentAt(300));
  ws.SetImageWindow(&window);
  DataView::ViewOverlays& overlays = *window.Overlays();
  ASSERT_EQ(overlays.Resolution(), (DPoint{300, 300}));

  for (double changed : {300.0, 100.0}) {
    ws.BeginTransaction("Resolution", QString(), 0x12);
    DocumentData::ptr_t& doc = ws.DocumentForWrite();
    DetachShared(doc);
    MetaDataSection::Slot& section = doc->SectionForWrite("/STD");
    DetachShared(section);
    section->SetValue("XResolution", changed);
    overlays.SetResolution(DPoint{1, 1});
    ws.RollbackTransaction();
    // Only a snapshot of another resolution reaches the rulers.
    EXPECT_EQ(overlays.Resolution(), changed == 300.0 ? (DPoint{1, 1}) : (DPoint{300, 300}));
  }
}

TEST_F(ViewCoupling, TheNavigatorShowsTheCompositeAndIsLinkedToTheWindow)
{
  openDocument(ws, documentAt(72));
  ws.SetImageWindow(&window);
  ws.SetViewport(&navigator);
  FastViewport& view = *navigator.Viewport();
  FastViewport::DrawItem* item = view.Item(&sg().displayPyramid);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Kind(), 0);
  EXPECT_EQ(sg().secondaryView, &view);
  EXPECT_EQ(window.GetNavigator(), &navigator);
  // The reduced copy the scene graph may connect goes with it.
  const DPoint origin{0, 0};
  view.ConnectDataSource(&sg().followPyramid, &origin, 0, 1, nullptr, 1.0f);

  ws.SetViewport(nullptr);
  EXPECT_TRUE(view.Items().empty());
  EXPECT_EQ(sg().secondaryView, nullptr);
  EXPECT_EQ(window.GetNavigator(), nullptr);
}

// Obvious fault: a work space destroyed while coupled left its pyramids as
// draw items of the views, which stop the process when a connected source
// is destroyed.
TEST_F(ViewCoupling, DestroyingTheWorkSpaceLetsBothViewsGo)
{
  std::vector<std::string> log;
  const WorkSpaceFilter::ptr_t filter(new ViewFilter(&log));
  {
    WorkSpace space(3, true);
    openDocument(space, documentAt(72));
    space.SetFilter(filter);
    space.SetImageWindow(&window);
    space.SetViewport(&navigator);
    ASSERT_FALSE(master().Items().empty());
  }
  EXPECT_TRUE(master().Items().empty());
  EXPECT_TRUE(navigator.Viewport()->Items().empty());
  EXPECT_EQ(window.Filter(), nullptr);
  EXPECT_EQ(log.back(), "detach");
}

TEST_F(ViewCoupling, AWindowDestroyedFirstIsForgotten)
{
  openDocument(ws, documentAt(72));
  {
    DataView::ImageWindow gone;
    ws.SetImageWindow(&gone);
  }
  EXPECT_EQ(ws.GetImageWindow(), nullptr);
  ws.SetImageWindow(&window);
  EXPECT_TRUE(master().IsConnected(&sg().displayPyramid));
}

} // namespace

}  // namespace file_ViewCouplingTest
