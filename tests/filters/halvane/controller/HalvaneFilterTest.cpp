// The light-effect filter object: its start state, the tool actions, the
// window's view options, the stroke histories behind undo and redo, and
// what it disposes of when destroyed.

#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/stardust/StrokeHistory.h"
#include "filters/halvane/window/TestApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>

#include <ostream>

namespace file_HalvaneFilterTest {

using namespace Orbel;
using namespace Orbel::Document::Filters;
using ns_Halvane::LightEffect;
using ns_Halvane::StrokeHistory;

namespace {

// Opens the protected state the window never touches directly.
class ProbeHalvane : public Halvane
{
public:
  void setCurrentTool(int id) { currentToolId = id; }
  void setPanels(QWidget* panel) { mainPanel = panel; }
  DataStorage::PixelPlane& dustPlane() { return fields.dustPlane; }
  DataStorage::DataChannel& mask() { return fields.maskChannel; }
  PlaneHistory& dust() { return fields.dustHistory; }
  ChannelHistory& masks() { return fields.maskHistory; }
};

// Collects the filter's construction markers from the default category.
class TraceCapture
{
public:
  TraceCapture() { previous = qInstallMessageHandler(&TraceCapture::handler); current() = this; }
  ~TraceCapture()
  {
    qInstallMessageHandler(previous);
    current() = nullptr;
  }
  QStringList lines;

private:
  static TraceCapture*& current()
  {
    static TraceCapture* capture = nullptr;
    return capture;
  }
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
  {
    if (current() && type == QtWarningMsg && qstrcmp(context.category, "default") == 0 && text.startsWith("HV."))
      current()->lines << text;
  }
  QtMessageHandler previous = nullptr;
};

class HalvaneFilter : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }
};

TEST_F(HalvaneFilter, StartsWithOneStripeElementPassThroughAndTheLightsToolChecked)
{
  TraceCapture trace;
  ProbeHalvane filter;
  EXPECT_EQ(trace.lines, QStringList({"HV.0\n", "HV.1\n", "HV.2\n", "HV.3\n", "HV.4\n", "HV.5\n", "HV.+\n"}));

  const LightEffect& effect = filter.CurrentEffect();
  ASSERT_EQ(effect.elements.size(), 1);
  ns_Halvane::LightElement expected;
  expected.kind = 4;
  expected.number = 0;
  ns_Halvane::InitElement(4, &expected);
  EXPECT_TRUE(effect.elements.front() == expected);
  EXPECT_TRUE(effect.elements.front().checked);
  // Not the Normal a default effect has.
  EXPECT_EQ(effect.layerMode, ns_Halvane::kBlendPassThrough);
  EXPECT_EQ(effect.layerResetMode, ns_Halvane::kBlendPassThrough);
  EXPECT_EQ(effect.dustMode, ns_Halvane::kBlendNormal);
  EXPECT_EQ(effect.dustResetMode, ns_Halvane::kBlendNormal);
  EXPECT_EQ(effect.lightPos, (Orbel::Detail::PointT<double>{0.25, 0.25}));
  EXPECT_EQ(effect.globGlow, QColor(255, 127, 0, 255));
  EXPECT_TRUE(effect.showBackground && effect.showEffect);

  LightEffect cleared;
  cleared.clear();
  EXPECT_TRUE(filter.LastRenderedEffect() == cleared);
  EXPECT_EQ(filter.PresetFilename(), QStringLiteral("---"));
  EXPECT_EQ(filter.KindNames().size(), ns_Halvane::kElementKindCount);
  EXPECT_EQ(filter.FilterName(), QStringLiteral("Halvane"));
  EXPECT_EQ(filter.FilterIcon(), QStringLiteral(":/filter/Halvane"));
  EXPECT_EQ(filter.JobModeValue(), 0);
  EXPECT_EQ(filter.DustHistory().Limit(), 25);
  EXPECT_EQ(filter.MaskHistory().Index(), -1);
  EXPECT_FALSE(filter.HasPanels());
}

TEST_F(HalvaneFilter, KindIconFilesCoverEveryKindAndNothingElse)
{
  EXPECT_STREQ(Halvane::KindIconFile(0), "blob_sm.png");
  EXPECT_STREQ(Halvane::KindIconFile(13), "LensEllipse_sm.png");
  EXPECT_EQ(Halvane::KindIconFile(-1), nullptr);
  EXPECT_EQ(Halvane::KindIconFile(14), nullptr);
  // Every kind has its compiled-in picture.
  Halvane filter;
  EXPECT_EQ(filter.KindIcons().keys(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(filter.KindNames().size(), ns_Halvane::kElementKindCount);
}

TEST_F(HalvaneFilter, ToolActionsFollowThePaletteRows)
{
  Halvane filter;
  const int ids[] = {1, 2, 4, 9, 5, 6, 10, 7, 8};
  ASSERT_EQ(filter.Tools().Count(), 9);
  for (int row = 0; row < 9; ++row) {
    SCOPED_TRACE(row);
    QAction* action = filter.GetAction(ids[row]);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(filter.GetActionId(action), ids[row]);
    EXPECT_EQ(action->parent(), &filter);
    EXPECT_TRUE(action->isCheckable());
    EXPECT_EQ(action->isSeparator(), ids[row] == 9 || ids[row] == 10);
    EXPECT_EQ(action->isChecked(), row == 0);
  }
  EXPECT_EQ(filter.GetAction(1)->text(), QStringLiteral("Lights Tool"));
  EXPECT_EQ(filter.GetAction(7)->statusTip(), QStringLiteral("HandTool_HINT"));
  EXPECT_EQ(filter.GetAction(3), nullptr);
  QAction stranger;
  EXPECT_EQ(filter.GetActionId(&stranger), 0);
  EXPECT_EQ(filter.GetActionId(nullptr), 0);

  const ToolEntry& dust = filter.Tools().At(filter.Tools().IndexOfId(2));
  ASSERT_EQ(dust.options.size(), 3u);
  EXPECT_EQ(dust.options[0].maximum, 2000);
  EXPECT_EQ(dust.FindOption(3), -1); // star dust has no hardness
  const ToolEntry& mask = filter.Tools().At(filter.Tools().IndexOfId(6));
  ASSERT_EQ(mask.options.size(), 4u);
  EXPECT_EQ(mask.options[mask.FindOption(3)].defaultValue, QVariant(80));

  QMenu* resets = filter.TransformResetMenu();
  ASSERT_NE(resets, nullptr);
  QList<QVariant> data;
  for (QAction* action : resets->actions())
    data << (action->isSeparator() ? QVariant(-1) : action->data());
  EXPECT_EQ(data, QList<QVariant>({1, -1, 2, 3, 4, 5}));
}

struct OptionRow
{
  const char* name;
  int id;
  QVariant value;
  bool accepted;
  QVariant readBack; // after the set
};

void PrintTo(const OptionRow& row, std::ostream* os)
{
  *os << row.name;
}

class ViewOptions : public HalvaneFilter, public testing::WithParamInterface<OptionRow>
{
};

TEST_P(ViewOptions, SetAcceptsOnlyItsTypeAndReadsBack)
{
  const OptionRow& row = GetParam();
  ProbeHalvane filter;
  const QVariant before = filter.GetViewOption(row.id);
  EXPECT_EQ(filter.SetViewOption(row.id, row.value), row.accepted);
  EXPECT_EQ(filter.GetViewOption(row.id), row.accepted ? row.readBack : before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ViewOptions,
    testing::Values(OptionRow{"PanelModeBool", 1, true, true, true}, OptionRow{"PanelModeIntRefused", 1, 1, false, {}},
                    OptionRow{"InvalidRefused", 1, QVariant(), false, {}},
                    OptionRow{"ResultReadyNotSettable", 3, true, false, {}},
                    OptionRow{"Option4AnyValue", 4, QStringLiteral("yes"), true, true},
                    OptionRow{"Option4Zero", 4, 0, true, false},
                    OptionRow{"UndoWithLightsToolRefused", 5, 1, false, {}},
                    OptionRow{"MaskHidden", 6, false, true, false},
                    OptionRow{"MaskIntRefused", 6, 0, false, {}},
                    OptionRow{"BackgroundHidden", 7, false, true, false},
                    OptionRow{"EffectHidden", 8, false, true, false},
                    OptionRow{"EffectStringRefused", 8, QStringLiteral("false"), false, {}},
                    OptionRow{"UnknownId", 2, true, false, QVariant()}),
    [](const testing::TestParamInfo<OptionRow>& info) { return std::string(info.param.name); });

TEST_F(HalvaneFilter, UnknownOptionReadsInvalid)
{
  Halvane filter;
  EXPECT_FALSE(filter.GetViewOption(2).isValid());
  EXPECT_FALSE(filter.GetViewOption(9).isValid());
}

TEST_F(HalvaneFilter, MaskOptionSetsTheMaskShownAndTellsIt)
{
  Halvane filter;
  QSignalSpy spy(&filter, &Halvane::showMaskChanged);
  EXPECT_TRUE(filter.SetViewOption(6, true)); // already shown: told again
  EXPECT_TRUE(filter.SetViewOption(6, false));
  ASSERT_EQ(spy.size(), 2);
  EXPECT_EQ(spy[0].front(), QVariant(true));
  EXPECT_EQ(spy[1].front(), QVariant(false));
  EXPECT_FALSE(filter.GetViewOption(6).toBool());
}

// Histories ----------------------------------------------------------------------

TEST(StrokeHistoryTest, PushAfterUndoDropsTheRedoStates)
{
  StrokeHistory<int> history;
  for (int state : {10, 11, 12, 13})
    history.push(state);
  ASSERT_TRUE(history.Undo());
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(history.Current(), 11);
  EXPECT_TRUE(history.CanRedo());
  history.push(20);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Count(), 3);
  EXPECT_EQ(history.Current(), 20);
  // Serials keep counting past the dropped ones.
  EXPECT_EQ(history.Serials(), QList<int>({1, 2, 5}));
  EXPECT_EQ(history.CurrentSerial(), 5);
}

TEST(StrokeHistoryTest, TheLimitDropsTheOldest)
{
  StrokeHistory<int> history;
  for (int state = 0; state < 25; ++state)
    history.push(state);
  EXPECT_EQ(history.Index(), 24);
  history.push(25);
  EXPECT_EQ(history.Count(), 25);
  EXPECT_EQ(history.Index(), 24);
  EXPECT_EQ(history.Serials().front(), 2);

  history.SetLimit(10);
  EXPECT_EQ(history.Count(), 10);
  EXPECT_EQ(history.Index(), 9);
  EXPECT_EQ(history.Current(), 25);
  history.SetLimit(2);
  EXPECT_EQ(history.Limit(), 3);
  EXPECT_EQ(history.Count(), 3);

  // Undone far back, then cut: the index stays on the oldest kept state.
  ASSERT_TRUE(history.Undo() && history.Undo());
  EXPECT_FALSE(history.Undo());
  history.SetLimit(20);
  EXPECT_EQ(history.Index(), 0);
}

TEST(StrokeHistoryTest, EmptyHistoryHasNoStepsAndItsLastSerial)
{
  StrokeHistory<int> history;
  EXPECT_EQ(history.Index(), -1);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.CurrentSerial(), 0);
  history.SetLimit(25);
  EXPECT_EQ(history.Index(), -1);
  history.push(1);
  history.push(2);
  history.clear();
  EXPECT_EQ(history.Index(), -1);
  EXPECT_EQ(history.CurrentSerial(), 2);
  history.push(3);
  EXPECT_EQ(history.CurrentSerial(), 3);
}

TEST_F(HalvaneFilter, StrokeUndoAndRedoMoveTheCurrentToolsHistory)
{
  ProbeHalvane filter;
  DataStorage::PixelPlane states[3];
  for (int i = 0; i < 3; ++i) {
    states[i] = DataStorage::PixelPlane(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::Float32,
                                        QSize(4 + i, 4));
    filter.dust().push(states[i]);
  }
  filter.setCurrentTool(Halvane::kStarDustTool);
  EXPECT_EQ(filter.GetViewOption(5), QVariant(1));
  EXPECT_FALSE(filter.SetViewOption(5, 2)); // nothing to redo
  EXPECT_FALSE(filter.SetViewOption(5, 3));
  ASSERT_TRUE(filter.SetViewOption(5, 1));
  EXPECT_EQ(filter.GetViewOption(5), QVariant(3));
  EXPECT_EQ(filter.dustPlane().size(), QSize(5, 4));
  EXPECT_EQ(filter.CurrentEffect().dustStateId, 2);

  // The eraser shares the star-dust history; the mask tools have their own.
  filter.setCurrentTool(Halvane::kEraserTool);
  ASSERT_TRUE(filter.SetViewOption(5, 1));
  EXPECT_EQ(filter.GetViewOption(5), QVariant(2));
  EXPECT_FALSE(filter.SetViewOption(5, 1));
  EXPECT_EQ(filter.CurrentEffect().dustStateId, 1);

  filter.setCurrentTool(Halvane::kMaskBrushTool);
  EXPECT_EQ(filter.GetViewOption(5), QVariant(0));
  filter.masks().push(DataStorage::DataChannel(QSize(3, 3), DataStorage::ElementTypes::UInt8));
  filter.masks().push(DataStorage::DataChannel(QSize(6, 6), DataStorage::ElementTypes::UInt8));
  ASSERT_TRUE(filter.SetViewOption(5, 1));
  EXPECT_EQ(filter.mask().size(), QSize(3, 3));
  EXPECT_EQ(filter.CurrentEffect().maskStateId, 1);
  EXPECT_EQ(filter.CurrentEffect().dustStateId, 1);

  filter.setCurrentTool(Halvane::kHandTool);
  EXPECT_EQ(filter.GetViewOption(5), QVariant(0));
  EXPECT_FALSE(filter.SetViewOption(5, 2));
}

TEST_F(HalvaneFilter, ExitWithoutAWorkSpaceDoesNothing)
{
  Halvane filter;
  filter.OnExitAccepted();
  filter.OnExitCanceled();
  filter.CancelIfBusy();
  EXPECT_EQ(filter.IsolationGroupId(), 0);
  EXPECT_FALSE(filter.GetViewOption(3).toBool());
}

TEST_F(HalvaneFilter, DestructionLeavesAdoptedPanelsAndDisposesOfOrphans)
{
  QWidget dock;
  QPointer<QWidget> adopted = new QWidget(&dock);
  QPointer<QWidget> orphan = new QWidget;
  {
    ProbeHalvane first;
    first.setPanels(adopted);
  }
  {
    ProbeHalvane second;
    second.setPanels(orphan);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(orphan.isNull());
  EXPECT_FALSE(adopted.isNull());
}

} // namespace

}  // namespace file_HalvaneFilterTest
