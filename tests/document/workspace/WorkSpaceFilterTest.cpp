// The work-space filter: identity from class information, the applicability
// texts, the proxy's forwarding, connecting and attaching through SetFilter
// (also when a filter moves between work spaces), the tool slot, and the
// changes a filter hears from the work space.

#include "WorkSpaceTestSupport.h"

#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "document/core/DocumentLog.h"
#include "document/workspace/WorkSpaceFilter.h"
#include "document/workspace/WorkSpaceTool.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Outside the file's own namespace: the tests expect these classes' names.
namespace FilterTest {

using namespace Orbel;
using namespace Orbel::Document;
using DocumentTest::openDocument;
using DocumentTest::makeDocument;

using Log = std::vector<std::string>;

// Records the hooks the work space and the view call, prefixed with a name.
class ProbeFilter : public WorkSpaceFilter
{
  Q_OBJECT

public:
  ProbeFilter(Log* log, std::string name, bool* destroyed = nullptr)
    : m_log(log), m_name(std::move(name)), m_destroyed(destroyed)
  {
  }
  ~ProbeFilter() override
  {
    if (m_destroyed)
      *m_destroyed = true;
  }

  void OnConnectWorkSpace() override { note("connect"); }
  void OnDisconnectWorkSpace() override { note("disconnect"); }
  void OnAttachView() override { note("attach"); }
  void OnDetachView() override { note("detach"); }
  QWidget* BuildPanels() override
  {
    note("panels");
    return nullptr;
  }
  bool HasPanels() const override { return hasPanels; }
  void OnWorkSpaceChanged(int changes) override { heard.push_back(changes); }

  void OnAttachNavigator(DataView::Navigator* n) override { note(n ? "navigator" : "navigator null"); }
  void OnDetachNavigator() override { note("navigator hidden"); }
  int UpdateCursor(int mode) override
  {
    note("cursor " + std::to_string(mode));
    return 0;
  }
  void Hook29() override { note("view hook"); }
  void OnSplitTabChanged(int index) override { note("tab " + std::to_string(index)); }
  void OnViewTimer() override { note("timer"); }
  void OnImageZoomed(double zoom) override { note("zoom " + std::to_string(zoom)); }
  void OnViewportMoved(const DPoint& p) override { note("moved " + std::to_string(p.x) + " " + std::to_string(p.y)); }
  void OnViewportSized(const ISize& s) override { note("sized " + std::to_string(s.width) + " " + std::to_string(s.height)); }
  void OnNavigatorSized(const ISize& s) override
  {
    note("navigator sized " + std::to_string(s.width) + " " + std::to_string(s.height));
  }
  void OnKeyPress(int key, Qt::KeyboardModifiers m, bool repeat, quint8* handled, qint64 time) override
  {
    note(keyText("press", key, m, repeat, time));
    *handled = 1;
  }
  void OnKeyRelease(int key, Qt::KeyboardModifiers m, bool repeat, quint8*, qint64 time) override
  {
    note(keyText("release", key, m, repeat, time));
  }

  bool hasPanels = false;
  std::vector<int> heard;

private:
  void note(const std::string& what) { m_log->push_back(m_name + " " + what); }
  static std::string keyText(const char* what, int key, Qt::KeyboardModifiers m, bool repeat, qint64 time)
  {
    return std::string(what) + " " + std::to_string(key) + " " + std::to_string(int(m)) + " " +
           (repeat ? "repeat" : "once") + " " + std::to_string(time);
  }

  Log* m_log;
  std::string m_name;
  bool* m_destroyed;
};

// Identities: one class per class-information case.
class Plain : public WorkSpaceFilter
{
  Q_OBJECT
};

class HostNamed : public WorkSpaceFilter
{
  Q_OBJECT
  Q_CLASSINFO("FilterName", "PhotoshopFilter")
};

class Untagged : public WorkSpaceFilter
{
  Q_OBJECT
  Q_CLASSINFO("FilterName", "Lens Light")
  Q_CLASSINFO("FilterIcon", ":/icons/lens.png")
  Q_CLASSINFO("FilterDescription", "Adds light")
};

class TaggedName : public WorkSpaceFilter
{
  Q_OBJECT
  Q_CLASSINFO("FilterName", "Lens Light{TC}FilterMenu{TT1}Lichter{TC1}Menu{/TT1}")
};

// Named like the light-effect filter's base by its class name alone.
class NamedAsThreadFilter : public WorkSpaceFilter
{
  Q_OBJECT

public:
  QString ClassName() const override { return QStringLiteral("Orbel::Document::Filters::ThreadFilterUI"); }
};

// Translates every text as "context|text", so a test sees which context
// was asked for.
class MarkingTranslator : public QTranslator
{
public:
  QString translate(const char* context, const char* source, const char*, int) const override
  {
    if (!source || !*source)
      return QString();
    return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
  }
  bool isEmpty() const override { return false; }
};

} // namespace FilterTest

namespace file_WorkSpaceFilterTest {

using namespace FilterTest; // and the names it uses

namespace {

class FilterBase : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
};

// Identity ---------------------------------------------------------------------

struct NameRow
{
  const char* name;
  std::function<WorkSpaceFilter*()> make;
  const char* property; // null: none set
  QString filterName;
};

void PrintTo(const NameRow& row, std::ostream* os)
{
  *os << row.name;
}

class FilterNames : public FilterBase, public testing::WithParamInterface<NameRow>
{
};

TEST_P(FilterNames, FromClassInformationTranslated)
{
  const NameRow& row = GetParam();
  MarkingTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  const WorkSpaceFilter::ptr_t filter(row.make());
  if (row.property)
    filter->setProperty("PhotoshopFilterName", QString::fromUtf8(row.property));
  EXPECT_EQ(filter->FilterName(), row.filterName);
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FilterNames,
    testing::Values(NameRow{"HostNameEmpty", [] { return new HostNamed; }, "", ""},
                    NameRow{"HostNameUnset", [] { return new HostNamed; }, nullptr, ""},
                    NameRow{"HostNameTakenUntranslated", [] { return new HostNamed; }, "Glow", "Glow"},
                    NameRow{"UntaggedInUndoContext", [] { return new Untagged; }, nullptr, "UndoRedo|Lens Light"},
                    NameRow{"TaggedInItsContext", [] { return new TaggedName; }, nullptr, "FilterMenu|Lens Light"},
                    NameRow{"NoNameEmpty", [] { return new Plain; }, nullptr, ""}),
    [](const testing::TestParamInfo<NameRow>& info) { return info.param.name; });

TEST_F(FilterBase, IconDescriptionClassNamesAndSettingsPath)
{
  MarkingTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  const WorkSpaceFilter::ptr_t plain(new Plain);
  const WorkSpaceFilter::ptr_t described(new Untagged);
  EXPECT_TRUE(plain->FilterIcon().isNull());
  EXPECT_EQ(described->FilterIcon(), ":/icons/lens.png");
  EXPECT_EQ(plain->FilterDescription(), "");
  EXPECT_EQ(described->FilterDescription(), "DocumentFilters|Adds light");
  QCoreApplication::removeTranslator(&translator);

  EXPECT_EQ(plain->ClassName(), "FilterTest::Plain");
  EXPECT_EQ(plain->ShortClassName(), "Plain");
  EXPECT_EQ(plain->SettingsPath(), "Filters/Parameters/Plain");
  const WorkSpaceFilter::ptr_t named(new NamedAsThreadFilter);
  EXPECT_EQ(named->ShortClassName(), "ThreadFilterUI");
  EXPECT_EQ(named->SettingsPath(), "Filters/Parameters/ThreadFilterUI");
}

TEST_F(FilterBase, WhyNotApplicableNamesTheWorkSpaceState)
{
  MarkingTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  const WorkSpaceFilter::ptr_t filter(new Plain);
  WorkSpace ws(3, true);
  openDocument(ws, makeDocument());
  EXPECT_EQ(filter->WhyNotApplicable(nullptr), "DocumentFilters|Work Space not defined");
  EXPECT_EQ(filter->WhyNotApplicable(&ws), "");
  ws.BeginTransaction("t", QString(), 0x12);
  EXPECT_EQ(filter->WhyNotApplicable(&ws), "DocumentFilters|Work Space in transaction");
  ws.RollbackTransaction();
  EXPECT_EQ(filter->WhyNotApplicable(&ws), "");
  QCoreApplication::removeTranslator(&translator);
}

TEST_F(FilterBase, DefaultsAndOneSharedAddonList)
{
  const WorkSpaceFilter::ptr_t a(new Plain);
  const WorkSpaceFilter::ptr_t b(new Untagged);
  EXPECT_TRUE(a->AddonsList().isEmpty());
  EXPECT_EQ(&a->AddonsList(), &b->AddonsList());
  EXPECT_TRUE(a->Hook33());
  EXPECT_FALSE(a->HasPanels());
  EXPECT_EQ(a->BuildPanels(), nullptr);
  EXPECT_EQ(a->GetWorkSpace(), nullptr);
  EXPECT_EQ(a->GetView(), nullptr);
  EXPECT_EQ(a->GetViewport(), nullptr);
}

// The proxy -------------------------------------------------------------------

TEST_F(FilterBase, ProxyForwardsEveryViewCallWithItsArguments)
{
  Log log;
  const WorkSpaceFilter::ptr_t filter(new ProbeFilter(&log, "f"));
  DataView::AbstractFilter& view = *filter->proxy;
  DataView::ImageWindow window;
  auto* navigator = reinterpret_cast<DataView::Navigator*>(&window); // only compared
  quint8 handled = 0;

  view.Attach(&window);
  EXPECT_EQ(filter->GetView(), &window);
  view.SetNavigator(navigator);
  EXPECT_EQ(view.navigator, navigator);
  view.UpdateCursor(2);
  view.ViewHook();
  view.OnSplitTabChanged(1);
  view.OnViewTimer();
  view.OnImageZoomed(0.5);
  view.OnViewportMoved(DPoint{1.5, -2.0});
  view.OnViewportSized(ISize{640, 480});
  view.OnNavigatorSized(ISize{200, 150});
  view.OnKeyPress(Qt::Key_A, Qt::ShiftModifier, true, &handled, 42);
  view.OnKeyRelease(Qt::Key_A, Qt::NoModifier, false, &handled, 43);
  view.ClearNavigator();
  EXPECT_EQ(view.navigator, nullptr);
  view.Detach();
  EXPECT_EQ(filter->GetView(), nullptr);

  EXPECT_EQ(handled, 1);
  const Log expected{"f attach",
                     "f navigator",
                     "f cursor 2",
                     "f view hook",
                     "f tab 1",
                     "f timer",
                     "f zoom 0.500000",
                     "f moved 1.500000 -2.000000",
                     "f sized 640 480",
                     "f navigator sized 200 150",
                     "f press 65 33554432 repeat 42",
                     "f release 65 0 once 43",
                     "f navigator hidden",
                     "f detach"};
  EXPECT_EQ(log, expected);
}

// Connecting and attaching ------------------------------------------------------

struct MoveRow
{
  const char* name;
  bool firstWindow;
  bool secondWindow;
  bool hasPanels;
  Log install;
  Log move;
  // Hand the second work space the first one's own slot, which the move
  // clears on the way.
  bool passFirstSlot = false;
};

void PrintTo(const MoveRow& row, std::ostream* os)
{
  *os << row.name;
}

class FilterMoves : public FilterBase, public testing::WithParamInterface<MoveRow>
{
};

TEST_P(FilterMoves, LeavesTheFirstBeforeConnectingToTheSecond)
{
  const MoveRow& row = GetParam();
  Log log;
  auto* probe = new ProbeFilter(&log, "f");
  probe->hasPanels = row.hasPanels;
  const WorkSpaceFilter::ptr_t filter(probe);
  DataView::ImageWindow window1, window2;
  WorkSpace first(3, true), second(3, true);
  if (row.firstWindow)
    first.SetImageWindow(&window1);
  if (row.secondWindow)
    second.SetImageWindow(&window2);

  first.SetFilter(filter);
  EXPECT_EQ(log, row.install);
  EXPECT_EQ(filter->GetWorkSpace(), &first);
  EXPECT_EQ(filter->GetView(), row.firstWindow ? &window1 : nullptr);
  EXPECT_EQ(window1.Filter(), row.firstWindow ? filter->proxy : nullptr);

  log.clear();
  second.SetFilter(row.passFirstSlot ? first.Filter() : filter);
  EXPECT_EQ(log, row.move);
  EXPECT_FALSE(first.Filter());
  EXPECT_EQ(second.Filter(), filter);
  EXPECT_EQ(filter->GetWorkSpace(), &second);
  EXPECT_EQ(filter->GetView(), row.secondWindow ? &window2 : nullptr);
  EXPECT_EQ(window1.Filter(), nullptr);
  EXPECT_EQ(window2.Filter(), row.secondWindow ? filter->proxy : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FilterMoves,
    testing::Values(
        MoveRow{"WindowToWindow", true, true, false,
                {"f connect", "f panels", "f attach"},
                {"f detach", "f disconnect", "f connect", "f panels", "f attach"}},
        MoveRow{"WithPanelsNoneBuilt", true, true, true,
                {"f connect", "f attach"},
                {"f detach", "f disconnect", "f connect", "f attach"}},
        MoveRow{"NoWindowsConnectOnly", false, false, false, {"f connect"}, {"f connect"}},
        MoveRow{"FromAWindowToNone", true, false, false,
                {"f connect", "f panels", "f attach"},
                {"f detach", "f disconnect", "f connect"}},
        MoveRow{"FromNoneToAWindow", false, true, false, {"f connect"}, {"f connect", "f panels", "f attach"}},
        MoveRow{"TheFirstWorkSpacesOwnSlot", true, true, false,
                {"f connect", "f panels", "f attach"},
                {"f detach", "f disconnect", "f connect", "f panels", "f attach"},
                true}),
    [](const testing::TestParamInfo<MoveRow>& info) { return info.param.name; });

TEST_F(FilterBase, SameFilterAgainOrNullWhenNoneChangesNothing)
{
  Log log;
  const WorkSpaceFilter::ptr_t filter(new ProbeFilter(&log, "f"));
  DataView::ImageWindow window;
  WorkSpace ws(3, true);
  ws.SetImageWindow(&window);

  ws.SetFilter(WorkSpaceFilter::ptr_t());
  EXPECT_TRUE(log.empty());
  ws.SetFilter(filter);
  log.clear();
  ws.SetFilter(filter);
  ws.SetFilter(ws.Filter());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(filter->GetView(), &window);
}

TEST_F(FilterBase, AWindowWithANavigatorShowsItToTheFilter)
{
  Log log;
  const WorkSpaceFilter::ptr_t filter(new ProbeFilter(&log, "f"));
  DataView::ImageWindow window;
  DataView::Navigator navigator;
  WorkSpace ws(3, true);
  ws.SetViewport(&navigator);
  ws.SetImageWindow(&window);
  ASSERT_EQ(window.GetNavigator(), &navigator);

  ws.SetFilter(filter);
  EXPECT_EQ(log, (Log{"f connect", "f panels", "f attach", "f navigator"}));
  EXPECT_EQ(filter->proxy->navigator, &navigator);
  log.clear();
  ws.SetFilter(WorkSpaceFilter::ptr_t());
  EXPECT_EQ(log, (Log{"f navigator hidden", "f detach", "f disconnect"}));
  EXPECT_EQ(filter->proxy->navigator, nullptr);
}

TEST_F(FilterBase, ReplacingDetachesAndReleasesTheOldFilter)
{
  Log log;
  bool destroyed = false;
  DataView::ImageWindow window;
  WorkSpace ws(3, true);
  ws.SetImageWindow(&window);
  ws.SetFilter(WorkSpaceFilter::ptr_t(new ProbeFilter(&log, "old", &destroyed)));
  const WorkSpaceFilter::ptr_t next(new ProbeFilter(&log, "new"));
  log.clear();

  ws.SetFilter(next);
  EXPECT_TRUE(destroyed);
  const Log expected{"old detach", "old disconnect", "new connect", "new panels", "new attach"};
  EXPECT_EQ(log, expected);

  log.clear();
  ws.SetFilter(WorkSpaceFilter::ptr_t());
  EXPECT_EQ(log, (Log{"new detach", "new disconnect"}));
  EXPECT_EQ(next->GetWorkSpace(), nullptr);
  EXPECT_EQ(window.Filter(), nullptr);
}

TEST_F(FilterBase, InstallingAFilterClearsTheToolSlot)
{
  Log log;
  DataView::ImageWindow window;
  WorkSpace ws(3, true);
  ws.SetImageWindow(&window);
  const WorkSpaceTool::ptr_t tool(new WorkSpaceTool);
  ws.SetTool(tool);
  ASSERT_EQ(window.Tool(), tool->proxy);
  ASSERT_EQ(WorkSpaceTool::ToolView(tool.get()), &window);

  ws.SetFilter(WorkSpaceFilter::ptr_t(new ProbeFilter(&log, "f")));
  EXPECT_FALSE(ws.Tool());
  EXPECT_EQ(window.Tool(), nullptr);
  EXPECT_EQ(WorkSpaceTool::ToolView(tool.get()), nullptr);
  EXPECT_EQ(tool->proxy->workSpace, nullptr);
  EXPECT_EQ(tool->refCount(), 1);
}

TEST_F(FilterBase, SetFilterLogsOldAndNewOnTheDocumentCategory)
{
  auto& category = const_cast<QLoggingCategory&>(docLog());
  const bool wasEnabled = category.isDebugEnabled();
  category.setEnabled(QtDebugMsg, true);
  WorkSpace ws(3, true);
  {
    DocumentTest::LogCapture capture;
    ws.SetFilter(WorkSpaceFilter::ptr_t(new Plain));
    ASSERT_EQ(capture.messages().size(), 1);
    const QString line = capture.messages().front();
    EXPECT_TRUE(line.startsWith("debug: SetFilter( old:")) << line.toStdString();
    EXPECT_TRUE(line.contains(", new:")) << line.toStdString();
  }
  category.setEnabled(QtDebugMsg, wasEnabled);
}

TEST_F(FilterBase, SetToolLogsOldAndNewOnTheDocumentCategory)
{
  auto& category = const_cast<QLoggingCategory&>(docLog());
  const bool wasEnabled = category.isDebugEnabled();
  category.setEnabled(QtDebugMsg, true);
  WorkSpace ws(3, true);
  {
    DocumentTest::LogCapture capture;
    ws.SetTool(WorkSpaceTool::ptr_t(new WorkSpaceTool));
    ws.SetTool(WorkSpaceTool::ptr_t());
    ASSERT_EQ(capture.messages().size(), 2);
    for (const QString& line : capture.messages()) {
      EXPECT_TRUE(line.startsWith("debug: SetTool( old:")) << line.toStdString();
      EXPECT_TRUE(line.contains(", new:")) << line.toStdString();
    }
  }
  category.setEnabled(QtDebugMsg, wasEnabled);
  EXPECT_FALSE(ws.Tool());
}

TEST_F(FilterBase, AttachToViewShowsTheFilterOrNone)
{
  Log log;
  const WorkSpaceFilter::ptr_t filter(new ProbeFilter(&log, "f"));
  DataView::ImageWindow window;

  WorkSpaceFilter::AttachToView(filter.get(), &window);
  EXPECT_EQ(window.Filter(), filter->proxy);
  EXPECT_EQ(filter->GetView(), &window);
  WorkSpaceFilter::AttachToView(filter.get(), nullptr);
  WorkSpaceFilter::AttachToView(nullptr, &window);
  EXPECT_EQ(window.Filter(), nullptr);
  EXPECT_EQ(filter->GetView(), nullptr);
  EXPECT_EQ(log, (Log{"f attach", "f detach"}));
}

// Obvious fault: a filter that outlived its work space kept a pointer to it,
// and installing it elsewhere then called into the dead work space.
TEST_F(FilterBase, AFilterOutlivingItsWorkSpaceMovesOnCleanly)
{
  Log log;
  const WorkSpaceFilter::ptr_t filter(new ProbeFilter(&log, "f"));
  {
    WorkSpace gone(3, true);
    gone.SetFilter(filter);
  }
  EXPECT_EQ(filter->GetWorkSpace(), nullptr);
  WorkSpace ws(3, true);
  log.clear();
  ws.SetFilter(filter);
  EXPECT_EQ(log, Log{"f connect"});
  EXPECT_EQ(filter->GetWorkSpace(), &ws);
}

// What the filter hears -------------------------------------------------------

struct HearRow
{
  const char* name;
  bool withView;
  std::function<void(WorkSpace&)> change;
  std::vector<int> heard;
  // Bits the work space did announce, so that silence means masked.
  int announced;
};

void PrintTo(const HearRow& row, std::ostream* os)
{
  *os << row.name;
}

class FilterHears : public FilterBase, public testing::WithParamInterface<HearRow>
{
};

TEST_P(FilterHears, TheMaskedChanges)
{
  const HearRow& row = GetParam();
  Log log;
  auto* probe = new ProbeFilter(&log, "f");
  const WorkSpaceFilter::ptr_t filter(probe);
  DataView::ImageWindow window;
  WorkSpace ws(3, true);
  openDocument(ws, makeDocument());
  if (row.withView)
    ws.SetImageWindow(&window);
  ws.SetFilter(filter);
  ASSERT_EQ(filter->GetView() != nullptr, row.withView);

  DocumentTest::Recorder rec(ws);
  row.change(ws);
  EXPECT_EQ(probe->heard, row.heard);
  ASSERT_FALSE(rec.changes.empty());
  EXPECT_EQ(rec.changes.back() & row.announced, row.announced) << std::hex << rec.changes.back();
}

void isolationGroup(WorkSpace& ws)
{
  ws.CreateIsolationGroup("Filter", "icon", "Filter", 1);
}

void rollbackToAnother(WorkSpace& ws)
{
  ws.BeginTransaction("t", QString(), 0x12);
  ws.LayerForWrite(ws.DocumentForWrite(), 3, -1);
  ws.RollbackTransaction();
}

void panelCommit(WorkSpace& ws)
{
  ws.BeginTransaction("t", QString(), 0x12);
  ws.NotifyChanges(0x80);
  ws.CommitTransaction();
}

void historyWithPanels(WorkSpace& ws)
{
  ws.NotifyChanges(0x404010);
}

INSTANTIATE_TEST_SUITE_P(Rows, FilterHears,
                         testing::Values(HearRow{"GroupWithView", true, isolationGroup, {0x8000}, 0x8000},
                                         HearRow{"GroupWithoutView", false, isolationGroup, {0x8000}, 0x8000},
                                         HearRow{"RollbackWithView", true, rollbackToAnother, {0x10}, 0x10},
                                         HearRow{"RollbackWithoutView", false, rollbackToAnother, {}, 0x10},
                                         HearRow{"PanelCommitWithView", true, panelCommit, {}, 0x4080},
                                         HearRow{"PanelCommitWithoutView", false, panelCommit, {}, 0x4080},
                                         HearRow{"AllViewBitsWithView", true, historyWithPanels, {0x400010},
                                                 0x400010}),
                         [](const testing::TestParamInfo<HearRow>& info) { return info.param.name; });

} // namespace

}  // namespace file_WorkSpaceFilterTest

#include "WorkSpaceFilterTest.moc"
