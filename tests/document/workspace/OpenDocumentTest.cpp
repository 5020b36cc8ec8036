// Opening a list of snapshots in a work space: what an open document loses,
// how each snapshot is completed (unshared, profile, metadata, layer names,
// missing thumbnails), the numbering of untitled entries, the checkpoints,
// the clean tag and the one announcement.

#include "document/layers/ShapesLayerTestSupport.h"
#include "WorkSpaceTestSupport.h"

#include "cmm/ProfileResources.h"
#include "cmm/cManagerCMM_Profile.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "document/workspace/ClipboardMimeData.h"
#include "document/workspace/InitValidations.h"
#include "document/layers/RenderCache.h"
#include "document/layers/TextOnPathLayer.h"
#include "document/jobs/ThumbnailThread.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace file_OpenDocumentTest {

using namespace Orbel;
using namespace Orbel::Document;
using DocumentTest::group;
using DocumentTest::makeDocument;
using DocumentTest::Recorder;

namespace {

namespace DS = Orbel::DataStorage;

Layer::ptr_t raster(int id, const char* name = "")
{
  auto layer = make_ptr<RasterLayer>();
  layer->SetId(id);
  layer->SetName(QString::fromUtf8(name));
  layer->SetChannelMask(DS::ChannelSets::RGBA);
  layer->SetPlane(make_ptr<DS::PixelPlane>(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, QSize(64, 64)));
  return layer;
}

QImage thumbnail()
{
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(Qt::white);
  return image;
}

DocumentData::ptr_t emptyDocument(quint32 channels = DS::ChannelSets::RGBA)
{
  auto doc = make_ptr<DocumentData>();
  doc->SetSize(128, 128);
  doc->SetChannelSet(DS::ChannelSet(channels));
  doc->RootSlot() = group(0, {});
  return doc;
}

snapshots_t listOf(std::vector<std::pair<DocumentData::ptr_t, QString>> entries, int current = -1)
{
  snapshots_t list;
  for (auto& [doc, title] : entries)
    list.entries.push_back({std::move(doc), title});
  list.currentIndex = current;
  return list;
}

// The one snapshot of a list, opened; the list lets go of it.
void open(WorkSpace& ws, DocumentData::ptr_t doc, bool clean = true)
{
  snapshots_t list = listOf({{std::move(doc), QString()}});
  ws.Open(list, QStringLiteral("doc"), clean);
}

using Record = std::pair<int, int>; // kind, id

std::vector<Record> records(const Document::Detail::cSceneGraph& sg, const DocumentData* of)
{
  std::vector<Record> out;
  for (const Document::Detail::cSceneGraph::ChangeRecord& r : sg.changes) {
    EXPECT_TRUE(r.object.refersTo(of)) << "record of another snapshot";
    out.emplace_back(r.kind, r.layerId);
  }
  return out;
}

class OpenDocument : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    DocumentTest::ensureApplication();
    CMM::InitProfileResources();
  }

  Document::Detail::cSceneGraph& sg() { return *ws.SceneGraph(); }
  const UndoRedo& root() const { return *ws.History().CurrentVersion().root; }

  DataView::ImageWindow window;
  WorkSpace ws{3, true};
};

// Replacing a document ---------------------------------------------------------

TEST_F(OpenDocument, AnEmptyListLeavesNoDocumentAndAnnouncesNothing)
{
  snapshots_t empty;
  {
    Recorder rec(ws);
    ws.Open(empty, QStringLiteral("none"), true);
    EXPECT_FALSE(ws.Document());
    EXPECT_TRUE(rec.changes.empty());
  }

  open(ws, makeDocument());
  ws.View().currentId = 4;
  ws.View().itemSets[1] = {2, 3};
  Recorder rec(ws);
  ws.Open(empty, QStringLiteral("none"), true);
  EXPECT_FALSE(ws.Document());
  EXPECT_EQ(ws.CleanTag(), 0);
  EXPECT_EQ(ws.View().currentId, 0);
  EXPECT_TRUE(ws.View().itemSets.empty());
  EXPECT_TRUE(root().entries.empty());
  EXPECT_TRUE(rec.changes.empty());
}

TEST_F(OpenDocument, ASecondOpenDiscardsTheFirstDocumentItsHistoryViewAndPendingChanges)
{
  ws.History().SetLimit(5);
  open(ws, makeDocument());
  const DocumentData::ptr_t first = ws.Document();
  ws.BeginTransaction(QStringLiteral("Edit"), QString(), 0);
  DetachShared(ws.DocumentForWrite());
  ws.DocumentForWrite()->SetCurrentId(3);
  ws.CommitTransaction();
  ws.View().selection.selectedIds = {2, 3};
  ws.View().selection.selectionMode = 1;
  ws.View().currentId = 3;
  ws.NotifyChanges(0x4); // gathered, not announced
  ASSERT_NE(ws.PendingChanges(), 0);
  ASSERT_EQ(root().entries.size(), 2u);

  auto second = makeDocument();
  second->SetCurrentId(5);
  second->Selection().selectedIds = {5};
  Recorder rec(ws);
  open(ws, second, false);

  ASSERT_TRUE(ws.Document());
  EXPECT_NE(ws.Document(), first);
  EXPECT_EQ(ws.Name(), "doc");
  EXPECT_EQ(ws.History().Limit(), 5);
  ASSERT_EQ(root().entries.size(), 1u);
  EXPECT_EQ(root().entries[0].title, "Open");
  EXPECT_EQ(root().entries[0].snapshot, ws.Document());
  EXPECT_EQ(ws.View().currentId, 5);
  EXPECT_EQ(ws.View().selection.selectedIds, QList<int>{5});
  EXPECT_EQ(ws.View().selection.selectionMode, 0);
  EXPECT_EQ(ws.PendingChanges(), 0);
  // The new document is announced as itself, not as a replacement.
  EXPECT_EQ(rec.changes, std::vector<int>{0x1047f5});
}

// The thumbnail thread stops taking jobs while tracked thumbnails change
// hands; the old document's records go with the graph's reset.
TEST_F(OpenDocument, AnOpenDocumentStopsTheThumbnailThreadWhenTrackingIsOn)
{
  for (const bool tracking : {true, false}) {
    SCOPED_TRACE(tracking ? "tracking" : "not tracking");
    WorkSpace space(3, tracking);
    // Without layers nothing is composited, so no thumbnail of the new
    // document is asked for meanwhile.
    const auto bare = [] {
      DocumentData::ptr_t doc = makeDocument();
      doc->RootSlot() = group(0, {});
      return doc;
    };
    open(space, bare());
    space.GetThumbnailThread()->SetEnabled(true);
    space.SceneGraph()->changes.push_back({0, space.Document().get(), 0});
    open(space, bare());
    EXPECT_EQ(space.GetThumbnailThread()->IsEnabled(), !tracking);
    for (const auto& r : space.SceneGraph()->changes)
      EXPECT_TRUE(r.object.refersTo(space.Document().get()));
  }
}

TEST_F(OpenDocument, AnOpenDocumentGivesUpTheClipboard)
{
  open(ws, makeDocument());
  auto* data = new ClipboardMimeData(&ws);
  QGuiApplication::clipboard()->setMimeData(data);
  const auto* held = qobject_cast<const ClipboardMimeData*>(QGuiApplication::clipboard()->mimeData());
  ASSERT_TRUE(held);
  open(ws, makeDocument());
  EXPECT_EQ(held->Owner(), nullptr);
  QGuiApplication::clipboard()->clear();
}

TEST_F(OpenDocument, TheWindowShowsTheGuidesAndOutlinesOfTheNewDocument)
{
  ws.SetImageWindow(&window);
  DataView::ViewOverlays& overlays = *window.Overlays();
  auto guided = makeDocument();
  auto outlined = DocumentTest::leaf(30);
  outlined->SetChannelMask(DS::ChannelSets::RGBA);
  // Fresh, so the leaf keeps them instead of measuring its (absent) content.
  outlined->SetBounds(Rect(2, 3, 10, 10), true);
  guided->RootSlot() = group(0, {outlined});
  guided->SectionForWrite("/ORBEL")->SetValue("Guidelines", QStringLiteral("5:6:0;7:8:1;"));
  open(ws, guided);
  ASSERT_EQ(overlays.Guides().size(), 2u);
  EXPECT_EQ(overlays.Guides()[0].x, 5);
  EXPECT_EQ(overlays.SnapRects().size(), 1u);

  open(ws, makeDocument());
  EXPECT_TRUE(overlays.Guides().empty());
  ws.SetImageWindow(nullptr);
}

namespace {

// Its redraw in the document's format fails as the storage does on a size it
// cannot hold.
class UnadaptableLayer : public RasterLayer
{
public:
  void AdaptToDocument(const DocumentData&, bool) override { throw std::runtime_error("DataChannel size out of range"); }
};

} // namespace

TEST_F(OpenDocument, ALayerThatCannotTakeTheDocumentsFormatIsLoggedAndTheOpenGoesOn)
{
  auto doc = emptyDocument();
  auto bad = make_ptr<UnadaptableLayer>();
  bad->SetId(5);
  bad->SetName(QStringLiteral("bad"));
  doc->RootSlot() = group(0, {bad, raster(6, "fine")});
  DocumentTest::LogCapture log;
  EXPECT_NO_THROW(open(ws, doc));
  ASSERT_TRUE(ws.Document());
  EXPECT_TRUE(log.messages().contains(QStringLiteral(
      "critical: InitValidations: layer 5 cannot take the document's format (DataChannel size out of range); it is "
      "left as it was")))
      << qPrintable(log.messages().join('\n'));
}

// Titles and checkpoints --------------------------------------------------------

struct TitleRow
{
  const char* name;
  std::vector<const char*> titles;
  std::vector<const char*> numbered;
};

void PrintTo(const TitleRow& row, std::ostream* os)
{
  *os << row.name;
}

class Titles : public OpenDocument, public testing::WithParamInterface<TitleRow>
{
};

TEST_P(Titles, UntitledEntriesAreNumberedAboveTheLargestTitleNumber)
{
  const TitleRow& row = GetParam();
  snapshots_t list;
  for (const char* title : row.titles)
    list.entries.push_back({emptyDocument(), QString::fromUtf8(title)});
  ws.Open(list, QString(), true);

  std::vector<std::string> titles;
  for (const snapshots_t::Entry& entry : list.entries)
    titles.push_back(entry.name.toStdString());
  EXPECT_EQ(titles, std::vector<std::string>(row.numbered.begin(), row.numbered.end()));

  // One checkpoint per titled entry, then "Open" with the current snapshot.
  std::vector<std::string> history;
  for (const HistoryEntry& entry : root().entries)
    history.push_back(entry.title.toStdString());
  std::vector<std::string> expected;
  for (const char* title : row.numbered) {
    if (*title)
      expected.push_back(title);
  }
  expected.push_back("Open");
  EXPECT_EQ(history, expected);
  EXPECT_EQ(root().entries.back().snapshot, list.entries.back().snapshot);
  EXPECT_EQ(ws.Document(), list.entries.back().snapshot);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Titles,
    testing::Values(TitleRow{"LargestNumberAfterABlank", {"x 3", "", "y 7", ""}, {"x 3", "8", "y 7", ""}},
                    TitleRow{"TwoUntitled", {"", ""}, {"1", ""}},
                    TitleRow{"NoBlankOrNoNumber", {"x4", "x 4b", "", ""}, {"x4", "x 4b", "1", ""}},
                    TitleRow{"NumberAfterTheLastBlankOnly", {"7 x", "a 2 5", "", ""}, {"7 x", "a 2 5", "6", ""}},
                    TitleRow{"ATitledLastEntryCounts", {"", "", "z 9"}, {"10", "11", "z 9"}},
                    TitleRow{"OneUntitledEntry", {""}, {""}}),
    [](const testing::TestParamInfo<TitleRow>& info) { return info.param.name; });

TEST_F(OpenDocument, TheCurrentEntryBecomesTheDocumentAndMarkCleanSetsTheCleanTag)
{
  for (const bool clean : {true, false}) {
    SCOPED_TRACE(clean ? "clean" : "changed");
    WorkSpace space(3, true);
    snapshots_t list = listOf({{emptyDocument(), QStringLiteral("a")}, {emptyDocument(), QStringLiteral("b")}}, 0);
    space.Open(list, QStringLiteral("doc"), clean);
    const DocumentData::ptr_t& current = list.entries[0].snapshot;
    ASSERT_EQ(space.Document(), current);
    EXPECT_EQ(space.CleanTag(), clean ? current->tag() : 0);
    const UndoRedo& node = *space.History().CurrentVersion().root;
    ASSERT_EQ(node.entries.size(), 3u);
    EXPECT_EQ(node.entries[0].snapshot, current);
    EXPECT_EQ(node.entries[2].title, "Open");
    EXPECT_EQ(node.entries[2].snapshot, current);
    EXPECT_EQ(space.SceneGraph()->documentModes, std::vector<int>{1});
  }
}

// Completing each snapshot ------------------------------------------------------

TEST_F(OpenDocument, ASharedSnapshotIsOpenedAsItsOwnCopy)
{
  auto shared = makeDocument();
  auto owned = makeDocument();
  const DocumentData* ownedAddress = owned.get();
  snapshots_t list = listOf({{shared, QStringLiteral("a")}, {std::move(owned), QString()}});
  ws.Open(list, QString(), true);
  EXPECT_NE(list.entries[0].snapshot, shared);
  EXPECT_EQ(list.entries[1].snapshot.get(), ownedAddress);
  // The caller's snapshot is not completed.
  EXPECT_FALSE(shared->Profile());
}

struct ProfileRow
{
  const char* name;
  quint32 channels;
  const char* profile; // "" none
};

void PrintTo(const ProfileRow& row, std::ostream* os)
{
  *os << row.name;
}

class Profiles : public OpenDocument, public testing::WithParamInterface<ProfileRow>
{
};

TEST_P(Profiles, ASnapshotWithoutProfileGetsItsModelsBuiltInProfile)
{
  const ProfileRow& row = GetParam();
  snapshots_t list = listOf({{emptyDocument(row.channels), QStringLiteral("a")}, {emptyDocument(row.channels), {}}});
  ws.Open(list, QString(), true);
  const QString name = QString::fromUtf8(row.profile);
  const CMM::cProfile::ptr_t expected = DS::cManagerCMM_Profile::instance()->GetProfile(name);
  ASSERT_EQ(!expected, name.isEmpty());
  for (const snapshots_t::Entry& entry : list.entries)
    EXPECT_EQ(entry.snapshot->Profile(), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Profiles,
                         testing::Values(ProfileRow{"Gray", 0x2, "*Gray22"}, ProfileRow{"RGB", 0x1c, "*sRGB"},
                                         ProfileRow{"RGBWithAlphaAndExtraChannels", 0x1c | 0x2000 | 0x30000, "*sRGB"},
                                         ProfileRow{"CMYK", 0x1e0, "*CMYK"}, ProfileRow{"Lab", 0xe00, "*Lab"},
                                         ProfileRow{"Indexed", 0x1000, "*sRGB"},
                                         ProfileRow{"RedAndGreenOnly", 0xc, ""},
                                         ProfileRow{"GrayAndRGB", 0x1e, ""}, ProfileRow{"AlphaOnly", 0x2000, ""}),
                         [](const testing::TestParamInfo<ProfileRow>& info) { return info.param.name; });

TEST_F(OpenDocument, AProfileAndMetadataOfTheSnapshotStayAndMissingMetadataIsMadeEmpty)
{
  auto lab = DS::cManagerCMM_Profile::instance()->GetProfile(QStringLiteral("*Lab"));
  auto kept = emptyDocument();
  kept->SetProfile(lab);
  auto metaData = make_ptr<MetaData>();
  metaData->SectionForWrite("/STD")->SetValue("Author", QStringLiteral("me"));
  kept->SetMetaData(metaData);
  auto bare = emptyDocument();
  ASSERT_FALSE(bare->GetMetaData());
  snapshots_t list = listOf({{std::move(kept), QStringLiteral("a")}, {std::move(bare), QString()}});
  ws.Open(list, QString(), true);

  EXPECT_EQ(list.entries[0].snapshot->Profile(), lab);
  EXPECT_EQ(list.entries[0].snapshot->GetMetaData(), metaData);
  const auto& made = list.entries[1].snapshot->GetMetaData();
  ASSERT_TRUE(made);
  const MetaDataSection::Slot& top = made->Section(nullptr);
  EXPECT_TRUE(!top || top->IsEmpty());
}

TEST_F(OpenDocument, UnnamedLayersGetDefaultNamesInVisitingOrderPerSnapshot)
{
  auto doc = emptyDocument();
  doc->RootSlot() = group(0, {raster(1, "Layer 1"), raster(2), group(10, {raster(3)}), group(20, {})});
  auto other = emptyDocument();
  other->RootSlot() = group(0, {raster(1, "Layer 8"), raster(2)});
  snapshots_t list = listOf({{std::move(doc), QStringLiteral("a")}, {std::move(other), QString()}});
  ws.Open(list, QString(), true);

  const DocumentData& first = *list.entries[0].snapshot;
  EXPECT_EQ(first.FindLayer(2)->Name(), "Layer 2");
  EXPECT_EQ(first.FindLayer(10)->Name(), "Group 1");
  EXPECT_EQ(first.FindLayer(3)->Name(), "Layer 3");
  EXPECT_EQ(first.FindLayer(20)->Name(), "Group 2");
  EXPECT_TRUE(first.Root()->Name().isEmpty());
  EXPECT_EQ(list.entries[1].snapshot->FindLayer(2)->Name(), "Layer 9");
  // Each layer was fitted to its document: the plane covers it, in the
  // document's profile.
  const DS::PixelPlane& plane = first.FindLayer(2)->Plane();
  EXPECT_EQ(plane.profile(), first.Profile());
  EXPECT_GE(plane.width(), 128);
  EXPECT_GE(plane.height(), 128);
}

// Text on a path ------------------------------------------------------------------

TextOnPathLayer::ptr_t textOnPath(int id, int link, const char* text)
{
  auto holder = make_ptr<TextOnPathLayer::sDataHolder>(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, nullptr);
  holder->link = link;
  holder->text = QString::fromUtf8(text);
  holder->fontFamily = QStringLiteral("DejaVu Sans");
  holder->pointSize = 20;
  auto layer = make_ptr<TextOnPathLayer>();
  layer->SetId(id);
  layer->SetName(QStringLiteral("Text"));
  layer->SetDataHolder(holder);
  return layer;
}

TEST_F(OpenDocument, TextOnPathLayersFollowTheFirstOutlineOfTheirShapesLayer)
{
  using ShapesTest::box;
  using ShapesTest::makeSet;
  // An open line first, then a box: only the line carries the text.
  auto shapes = ShapesTest::makeShapesLayer(
      {makeSet({{0, 0, 0}, {300, 0, 1}}), makeSet(box(0, 40, 50, 90))});
  shapes->SetId(5);
  shapes->SetName(QStringLiteral("Path"));
  shapes->SetPosition(10, 20);
  auto empty = ShapesTest::makeShapesLayer({});
  empty->SetId(11);
  empty->SetName(QStringLiteral("Empty"));
  const TextOnPathLayer::ptr_t linked = textOnPath(6, 5, "HIH");
  const TextOnPathLayer::ptr_t orphan = textOnPath(7, 9, "HI");
  const TextOnPathLayer::ptr_t onEmpty = textOnPath(8, 11, "HI");
  // Another snapshot's copy of the holder keeps what it had.
  const TextOnPathLayer::sDataHolder::ptr_t before = linked->Holder();

  auto doc = emptyDocument();
  doc->SetSize(400, 200);
  doc->RootSlot() = group(0, {linked, orphan, onEmpty, shapes, empty});
  open(ws, doc);

  const TextOnPathLayer::sDataHolder& holder = *linked->Holder();
  ASSERT_EQ(holder.path.size(), 2u);
  EXPECT_EQ(holder.path[0], QPointF(10, 20));
  EXPECT_EQ(holder.path[1], QPointF(310, 20));
  EXPECT_EQ(holder.link, 5);
  EXPECT_EQ(holder.needsRender, 0);
  EXPECT_NE(&holder, before.get());
  EXPECT_TRUE(before->path.empty());
  // Rendered standing on the line in document coordinates.
  const DS::DataChannel* alpha = holder.plane.channel(DS::ChannelIds::Alpha);
  ASSERT_TRUE(alpha);
  const Rect ink = alpha->contentBounds(Rect(0, 0, holder.plane.width(), holder.plane.height()));
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(linked->Position().y() + ink.bottom, 20, 1);
  EXPECT_NEAR(linked->Position().x() + ink.left, 11, 2);

  EXPECT_EQ(orphan->Holder()->link, 0);
  EXPECT_EQ(orphan->Holder()->text, "HI");
  EXPECT_EQ(onEmpty->Holder()->link, 11);
  EXPECT_TRUE(onEmpty->Holder()->path.empty());

  // Laid out again only when the holder asks for it.
  RenderCache cache;
  const QPoint placed = linked->Position();
  TextOnPathLayer::sDataHolder& own = *linked->HolderForWrite();
  own.pointSize = 40;
  ws.RelayoutTextOnPath(*linked, cache, true);
  EXPECT_EQ(linked->Position(), placed);
  TextOnPathLayer::SyncCache(own, TextOnPathLayer::SyncFont, cache);
  ws.RelayoutTextOnPath(*linked, cache, true);
  EXPECT_EQ(own.needsRender, 0);
  const Rect bigger = own.plane.channel(DS::ChannelIds::Alpha)
                          ->contentBounds(Rect(0, 0, own.plane.width(), own.plane.height()));
  EXPECT_GT(bigger.height(), ink.height() * 3 / 2);
  EXPECT_NEAR(linked->Position().y() + bigger.bottom, 20, 1);

  // The shapes layer moved down: opened again, the text follows it.
  shapes->SetPosition(10, 60);
  open(ws, doc);
  const TextOnPathLayer::sDataHolder& moved = *linked->Holder();
  ASSERT_EQ(moved.path.size(), 2u);
  EXPECT_EQ(moved.path[0], QPointF(10, 60));
  const Rect there = moved.plane.channel(DS::ChannelIds::Alpha)
                         ->contentBounds(Rect(0, 0, moved.plane.width(), moved.plane.height()));
  EXPECT_NEAR(linked->Position().y() + there.bottom, 60, 1);
}

// Missing thumbnails ------------------------------------------------------------

struct ThumbnailRow
{
  const char* name;
  bool rootThumbnail;
  bool group;        // group 10 without a thumbnail
  int rasterState;   // raster 2: 0 none, 1 without thumbnail, 2 with thumbnail and a mask without one
  bool channel;      // extra channel 7 without a thumbnail
  std::vector<Record> records;
};

void PrintTo(const ThumbnailRow& row, std::ostream* os)
{
  *os << row.name;
}

class MissingThumbnails : public OpenDocument, public testing::WithParamInterface<ThumbnailRow>
{
};

TEST_P(MissingThumbnails, AreReportedToTheSceneGraph)
{
  const ThumbnailRow& row = GetParam();
  auto doc = emptyDocument();
  if (row.rootThumbnail)
    doc->Root()->SetThumbnail(thumbnail(), false, QString());
  if (row.group)
    doc->Root()->InsertChild(group(10, {}), 0, 0);
  if (row.rasterState != 0) {
    Layer::ptr_t layer = raster(2, "Layer 1");
    if (row.rasterState == 2) {
      layer->SetThumbnail(thumbnail(), false, QString());
      layer->SetMask(make_ptr<DS::DataChannel>(QSize(64, 64), DS::ElementTypes::UInt8));
    }
    doc->Root()->InsertChild(layer, 0, 0);
  }
  if (row.channel) {
    auto channel = make_ptr<ExtraChannel>();
    channel->id = 7;
    doc->GetExtraChannels().push_back(channel);
  }

  InitValidations visitor(*doc, &sg());
  doc->Root()->Accept(visitor);
  EXPECT_EQ(records(sg(), doc.get()), row.records);

  // Without a scene graph nothing is reported.
  sg().changes.clear();
  InitValidations silent(*doc, nullptr);
  doc->Root()->Accept(silent);
  EXPECT_TRUE(sg().changes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MissingThumbnails,
    testing::Values(ThumbnailRow{"TheRoot", false, false, 0, false, {{0, 0}}},
                    ThumbnailRow{"AllPresent", true, false, 0, false, {}},
                    ThumbnailRow{"AGroupAsksForTheDocument", true, true, 0, false, {{0, 0}}},
                    ThumbnailRow{"ARasterLayer", true, false, 1, false, {{0, 0}, {0, 2}}},
                    ThumbnailRow{"AMask", true, false, 2, false, {{0, 0}, {1, 2}}},
                    ThumbnailRow{"AnExtraChannel", true, false, 0, true, {{2, 7}}},
                    ThumbnailRow{"RootChannelThenLayers", false, false, 2, true, {{0, 0}, {2, 7}, {1, 2}}}),
    [](const testing::TestParamInfo<ThumbnailRow>& info) { return info.param.name; });

// A document of a raster layer without a thumbnail, its root with one or not.
DocumentData::ptr_t documentMissingALayerThumbnail(bool rootThumbnail)
{
  auto doc = emptyDocument();
  doc->Root()->InsertChild(raster(2, "Layer 1"), 0, 0);
  if (rootThumbnail)
    doc->Root()->SetThumbnail(thumbnail(), false, QString());
  return doc;
}

struct ReportRow
{
  const char* name;
  const char* lastTitle;
  int currentIndex;
  int reporting; // the entry that becomes the document
  bool rootThumbnail;
  std::vector<Record> records;
};

void PrintTo(const ReportRow& row, std::ostream* os)
{
  *os << row.name;
}

class Reports : public OpenDocument, public testing::WithParamInterface<ReportRow>
{
};

TEST_P(Reports, OnlyTheSnapshotThatBecomesTheDocumentReports)
{
  const ReportRow& row = GetParam();
  snapshots_t list = listOf({{documentMissingALayerThumbnail(false), QStringLiteral("a")},
                             {documentMissingALayerThumbnail(row.rootThumbnail), QStringLiteral("b")},
                             {documentMissingALayerThumbnail(row.rootThumbnail), QString::fromUtf8(row.lastTitle)}},
                            row.currentIndex);
  ws.Open(list, QString(), true);
  ASSERT_EQ(ws.Document(), list.entries[size_t(row.reporting)].snapshot);
  EXPECT_EQ(records(sg(), ws.Document().get()), row.records);
  EXPECT_TRUE(ws.PendingViewUpdates() & 0x10);
}

// With a thumbnail on the root the document's own record goes; the
// layer's stays.
INSTANTIATE_TEST_SUITE_P(
    Rows, Reports,
    testing::Values(ReportRow{"TheListsIndex", "c", 1, 1, false, {{0, 0}, {0, 2}}},
                    ReportRow{"TheShownDocumentThumbnailIsNotAskedFor", "c", 1, 1, true, {{0, 2}}},
                    ReportRow{"AnUntitledLastEntryWhateverTheIndex", "", 1, 2, false, {{0, 0}, {0, 2}}},
                    ReportRow{"ANegativeIndexIsTheLast", "c", -1, 2, true, {{0, 2}}}),
    [](const testing::TestParamInfo<ReportRow>& info) { return info.param.name; });

TEST_F(OpenDocument, WithTrackingOffNothingIsRecorded)
{
  WorkSpace space(3, false);
  snapshots_t list = listOf({{documentMissingALayerThumbnail(false), QString()}});
  space.Open(list, QString(), true);
  EXPECT_TRUE(space.SceneGraph()->changes.empty());
  EXPECT_FALSE(space.PendingViewUpdates() & 0x10);
}

} // namespace

}  // namespace file_OpenDocumentTest
