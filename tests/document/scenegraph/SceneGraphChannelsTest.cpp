// The channels the user works on: colour channels of the cache's model or
// one extra channel (the working layer's alpha or mask, or the selection),
// refused sets with their messages, falling back when the layer cannot
// supply the channel, and the selection and extra-channel pyramids that
// show them after a validation.

#include "document/snapshot/LayerTestSupport.h"
#include "SceneGraphTestSupport.h"
#include "document/core/DocumentTestSupport.h"

#include "document/snapshot/DocumentData.h"
#include "document/scenegraph/cSceneGraph.h"

#include <gtest/gtest.h>

#include <QThread>

#include <ostream>

namespace file_SceneGraphChannelsTest {

namespace {

using namespace SceneGraphTest;
using DocumentTest::group;

constexpr int kLayerId = 2;
constexpr int kMaskedId = 3;
constexpr int kSelectionId = 7;

DataChannel::ptr_t channelOf(QSize size, Rect nonZero, unsigned seed)
{
  return makeMask(size, nonZero, seed);
}

ExtraChannel::ptr_t selectionOf(const DataChannel::ptr_t& data, QPoint offset)
{
  auto channel = make_ptr<ExtraChannel>();
  channel->id = kSelectionId;
  channel->SetChannel(data);
  channel->SetOffset(offset.x(), offset.y());
  return channel;
}

// A raster layer (own transparency) and a layer with a mask, above it.
DocumentData::ptr_t makeDoc(const ExtraChannel::ptr_t& selection = ExtraChannel::ptr_t())
{
  RasterLayer::ptr_t plain = makeLayer(QSize(64, 64), Rect(4, 4, 60, 60), 1);
  plain->SetId(kLayerId);
  RasterLayer::ptr_t masked = makeLayer(QSize(128, 128), kWhole, 2);
  masked->SetId(kMaskedId);
  masked->SetChannelMask(ChannelSet(kRGBA.bits() | 0x4000));
  masked->SetMask(makeMask(QSize(40, 30), Rect(0, 0, 40, 30), 3));
  masked->SetMaskOffset(70, 20);
  auto doc = make_ptr<DocumentData>();
  doc->SetSize(kSize.width(), kSize.height());
  doc->SetChannelSet(kRGBA);
  doc->RootSlot() = group(0, {masked, plain});
  if (selection)
    doc->GetExtraChannels().append(selection);
  return doc;
}

class Channels : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  void open(const DocumentData::ptr_t& d, int working, int selection = 0)
  {
    doc = d;
    graph.SetDocument(doc, selection, {working}, 1);
  }

  // Channel id of the pyramid's active level, as 8-bit elements.
  static double at(DataPyramid& pyramid, ChannelId id, int x, int y)
  {
    return element(pyramid.channel(id).get(), x, y);
  }

  DocumentData::ptr_t doc;
  cSceneGraph graph{int(QThread::NormalPriority), false};
};

struct WorkingRow
{
  const char* name;
  int workingLayer;
  bool withSelection;
  quint32 requested;
  bool changed;
  int mode;
  quint32 channels;
  int scheme;
  const char* message; // null: none
};

void PrintTo(const WorkingRow& row, std::ostream* os)
{
  *os << row.name;
}

class WorkingChannels : public Channels, public testing::WithParamInterface<WorkingRow>
{
};

TEST_P(WorkingChannels, AreCheckedAndKept)
{
  const WorkingRow& row = GetParam();
  open(makeDoc(row.withSelection ? selectionOf(channelOf(QSize(32, 32), Rect(0, 0, 8, 8), 4), QPoint()) : nullptr),
       row.workingLayer, row.withSelection ? kSelectionId : 0);
  ASSERT_EQ(graph.workingChannels, kRGBA);
  DocumentTest::LogCapture log;
  EXPECT_EQ(graph.SetWorkingChannels(ChannelSet(row.requested)), row.changed);
  EXPECT_EQ(graph.workingMode, row.mode);
  EXPECT_EQ(graph.workingChannels.bits(), row.channels);
  EXPECT_EQ(graph.SchemeValue(), row.scheme);
  const QStringList messages = log.messages();
  if (row.message) {
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String(row.message))) << messages[0].toStdString();
  } else {
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
  }
  if (row.mode != 1) {
    // The extra-channel pyramid: channel 13, 8-bit, the cache's size.
    ASSERT_EQ(graph.extraPyramid.levelCount() > 0, true);
    EXPECT_EQ(graph.extraPyramid.size(), kSize);
    EXPECT_EQ(graph.extraPyramid.level(0).channels().bits(), 0x2000u);
    EXPECT_EQ(graph.extraDirty.bounds(), kWhole);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WorkingChannels,
    testing::Values(
        WorkingRow{"RedAndBlue", kLayerId, false, 0x14, true, 1, 0x14, 4, nullptr},
        WorkingRow{"RedAndCyan", kLayerId, false, 0x24, false, 1, 0x201c, 4,
                   "Set working channels from different color space ( old: 2 , new: 0"},
        WorkingRow{"Lab", kLayerId, false, 0xe00, false, 1, 0x201c, 4,
                   "Set working channels from different color space ( old: 2 , new: 4"},
        WorkingRow{"Empty", kLayerId, false, 0x1, false, 1, 0x201c, 4, "Set empty working channels"},
        WorkingRow{"AlphaAndMask", kMaskedId, false, 0x6000, false, 1, 0x201c, 4,
                   "Working extra channels must be one"},
        WorkingRow{"Alpha", kLayerId, false, 0x2000, true, 2, 0x2000, 4, nullptr},
        WorkingRow{"Mask", kMaskedId, false, 0x4000, true, 2, 0x4000, 0, nullptr},
        WorkingRow{"MaskOfALayerWithout", kLayerId, false, 0x4000, false, 1, 0x201c, 4, nullptr},
        WorkingRow{"AlphaWithoutWorkingLayer", 0, false, 0x2000, false, 1, 0x201c, 4, nullptr},
        WorkingRow{"Selection", kLayerId, true, 0x8000, true, 3, 0x8000, 1, nullptr},
        WorkingRow{"NoSelection", kLayerId, false, 0x8000, false, 1, 0x201c, 4, nullptr},
        WorkingRow{"ExtraAlwaysFallsBack", kLayerId, true, 0x10000, false, 1, 0x201c, 4, nullptr}),
    [](const testing::TestParamInfo<WorkingRow>& info) { return info.param.name; });

TEST_F(Channels, AnotherWorkingLayerKeepsTheMaskOnlyWhenAskedAndPossible)
{
  open(makeDoc(), kMaskedId);
  ASSERT_TRUE(graph.ChangeWorkingChannels(ChannelSet(0x4000)));
  EXPECT_TRUE(graph.validatePending);
  EXPECT_FALSE(graph.ChangeWorkingChannels(ChannelSet(0x4000))) << "no change";

  // Another layer with a mask, kept only with keepMask.
  RasterLayer::ptr_t other = makeLayer(QSize(8, 8), Rect(0, 0, 8, 8), 5);
  other->SetId(4);
  other->SetMask(makeMask(QSize(8, 8), Rect(0, 0, 8, 8), 6));
  DocumentData::ptr_t next(doc->Clone());
  next->RootSlot() = group(0, {other, doc->FindLayer(kMaskedId), doc->FindLayer(kLayerId)});
  open(next, kMaskedId);
  EXPECT_EQ(graph.SetWorkingLayer(next->FindLayer(4).get(), true, false), 0);
  EXPECT_EQ(graph.workingMode, 2);
  EXPECT_EQ(graph.SetWorkingLayer(next->FindLayer(kMaskedId).get(), false, false), 4);
  EXPECT_EQ(graph.workingMode, 1);
  EXPECT_EQ(graph.workingChannels, kRGBA);

  // A layer without a mask cannot keep it even when asked.
  graph.SetWorkingChannels(ChannelSet(0x4000));
  ASSERT_EQ(graph.workingMode, 2);
  EXPECT_EQ(graph.SetWorkingLayer(next->FindLayer(kLayerId).get(), true, false), 4);
  EXPECT_EQ(graph.workingMode, 1);
}

TEST_F(Channels, TheExtraPyramidShowsTheWorkingMaskOrAlpha)
{
  open(makeDoc(), kMaskedId);
  graph.SetWorkingChannels(ChannelSet(0x4000));
  graph.Validate(2);
  ASSERT_EQ(graph.state, 4);
  const Layer& masked = *doc->FindLayer(kMaskedId);
  for (int y = 0; y < kSize.height(); y += 3)
    for (int x = 0; x < kSize.width(); x += 3) {
      const bool inside = x >= 70 && x < 110 && y >= 20 && y < 50;
      const double expected = inside ? element(masked.Mask().get(), x - 70, y - 20) : 0.0;
      ASSERT_EQ(at(graph.extraPyramid, ChannelIds::Alpha, x, y), expected) << x << ", " << y;
    }

  // The alpha of the working layer, placed in the document.
  graph.SetWorkingLayer(doc->FindLayer(kLayerId).get(), false, false);
  ASSERT_TRUE(graph.ChangeWorkingChannels(ChannelSet(0x2000)));
  graph.Validate(2);
  const RasterLayer& plain = static_cast<const RasterLayer&>(*doc->FindLayer(kLayerId));
  for (int y = 0; y < kSize.height(); y += 3)
    for (int x = 0; x < kSize.width(); x += 3) {
      const double expected = x < 64 && y < 64 ? element(plain.Plane().channel(ChannelIds::Alpha), x, y) : 0.0;
      ASSERT_EQ(at(graph.extraPyramid, ChannelIds::Alpha, x, y), expected) << x << ", " << y;
    }
}

TEST_F(Channels, TheSelectionPyramidFollowsTheSelectionChannel)
{
  const DataChannel::ptr_t data = channelOf(QSize(100, 100), Rect(0, 0, 100, 100), 8);
  ExtraChannel::ptr_t selection = selectionOf(data, QPoint(64, 0));
  open(makeDoc(selection), kLayerId, kSelectionId);
  EXPECT_EQ(graph.selectionPyramid.size(), kSize);
  graph.Validate(2);
  EXPECT_TRUE(graph.selectionDirty.isEmpty());
  EXPECT_EQ(graph.selectionBounds, Rect(64, 0, 128, 100));
  EXPECT_EQ(at(graph.selectionPyramid, ChannelIds::Selection, 70, 10), element(data.get(), 6, 10));
  EXPECT_EQ(at(graph.selectionPyramid, ChannelIds::Selection, 10, 10), 0.0);

  // The same channel with pixels changed in one tile: only that tile is
  // stale (the snapshot keeps its tree: the fast path).
  const auto withSelection = [&](const ExtraChannel::ptr_t& channel) {
    DocumentData::ptr_t next(doc->Clone());
    next->GetExtraChannels().clear();
    next->GetExtraChannels().append(channel);
    return next;
  };
  DataChannel::ptr_t changed(new DataChannel(*data));
  setElement(changed.get(), 10, 70, 0.0);
  ExtraChannel::ptr_t edited = selectionOf(changed, QPoint(64, 0));
  const int tag = graph.rootTag;
  EXPECT_EQ(graph.SetDocument(withSelection(edited), kSelectionId, {kLayerId}, 1), 0);
  EXPECT_EQ(graph.rootTag, tag);
  EXPECT_EQ(graph.selectionDirty.bounds(), Rect(64, 64, 128, 100));
  graph.Validate(2);
  EXPECT_EQ(at(graph.selectionPyramid, ChannelIds::Selection, 64 + 10, 70), 0.0);
  EXPECT_EQ(at(graph.selectionPyramid, ChannelIds::Selection, 64 + 11, 70), element(data.get(), 11, 70));

  // Moved: everything is stale; what the smaller bounds leave is cleared.
  ExtraChannel::ptr_t moved = selectionOf(channelOf(QSize(20, 20), Rect(0, 0, 20, 20), 9), QPoint(0, 0));
  EXPECT_EQ(graph.SetDocument(withSelection(moved), kSelectionId, {kLayerId}, 1), 0);
  EXPECT_EQ(graph.selectionDirty.bounds(), kWhole);
  graph.Validate(2);
  EXPECT_EQ(graph.selectionBounds, Rect(0, 0, 20, 20));
  EXPECT_EQ(at(graph.selectionPyramid, ChannelIds::Selection, 70, 10), 0.0);
  EXPECT_NE(at(graph.selectionPyramid, ChannelIds::Selection, 5, 5), 0.0);

  // Gone: a selection disappeared.
  DocumentData::ptr_t none(doc->Clone());
  none->GetExtraChannels().clear();
  EXPECT_EQ(graph.SetDocument(none, kSelectionId, {kLayerId}, 1), 8);
}

TEST_F(Channels, WorkingOnTheSelectionShowsItAndFallsBackWhenItGoes)
{
  const DataChannel::ptr_t data = channelOf(QSize(32, 32), Rect(0, 0, 32, 32), 10);
  open(makeDoc(selectionOf(data, QPoint(16, 16))), kLayerId, kSelectionId);
  ASSERT_TRUE(graph.ChangeWorkingChannels(ChannelSet(0x8000)));
  graph.Validate(2);
  EXPECT_EQ(at(graph.extraPyramid, ChannelIds::Alpha, 20, 30), element(data.get(), 4, 14));
  EXPECT_EQ(at(graph.extraPyramid, ChannelIds::Alpha, 8, 8), 0.0);

  DocumentData::ptr_t none(doc->Clone());
  none->GetExtraChannels().clear();
  EXPECT_EQ(graph.SetDocument(none, 0, {kLayerId}, 1), 4);
  EXPECT_EQ(graph.workingMode, 1);
  EXPECT_EQ(graph.workingChannels, kRGBA);
}

} // namespace

}  // namespace file_SceneGraphChannelsTest
