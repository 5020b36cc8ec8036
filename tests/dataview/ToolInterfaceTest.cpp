// The tool interface's defaults and the window's side of its contract that
// holds without input: cursor modes on enter, leave and tab changes, the
// hover test and the cursor counters.

#include "dataview/AbstractFilter.h"
#include "dataview/AbstractTool.h"
#include "dataview/ImageWindow.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <vector>

namespace file_ToolInterfaceTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class CursorTool : public AbstractTool
{
public:
  explicit CursorTool(int mask = 1) : m_mask(mask) {}
  int ViewportMask() override { return m_mask; }
  void UpdateCursor(int mode) override { modes.push_back(mode); }

  std::vector<int> modes;

private:
  int m_mask;
};

class CursorFilter : public AbstractFilter
{
public:
  void Attach(ImageWindow* w) override { AbstractFilter::Attach(w); }
  void Detach() override { AbstractFilter::Detach(); }
  void SetNavigator(Navigator* n) override { AbstractFilter::SetNavigator(n); }
  void ClearNavigator() override { AbstractFilter::ClearNavigator(); }
  int UpdateCursor(int mode) override
  {
    modes.push_back(mode);
    return 0;
  }
  void ViewHook() override {}
  void OnSplitTabChanged(int) override {}
  void OnViewTimer() override {}
  void OnImageZoomed(double) override {}
  void OnViewportMoved(const DPoint&) override {}
  void OnViewportSized(const ISize&) override {}
  void OnNavigatorSized(const ISize&) override {}
  void OnKeyPress(int, Qt::KeyboardModifiers, bool, quint8*, qint64) override {}
  void OnKeyRelease(int, Qt::KeyboardModifiers, bool, quint8*, qint64) override {}

  std::vector<int> modes;
};

TEST(ToolInterface, DefaultsAndTheWindowLinks)
{
  DataViewTest::ensureApplication();
  CursorTool tool;
  EXPECT_EQ(tool.SnapMask(), 15);
  EXPECT_EQ(tool.AbstractTool::ViewportMask(), 1);
  EXPECT_FALSE(tool.AllowsPanWhileDragging());
  EXPECT_FALSE(tool.EffectiveSnapping());
  EXPECT_FALSE(tool.IsHovered());
  EXPECT_EQ(tool.MasterViewport(), nullptr);
  EXPECT_EQ(tool.CurrentViewport(), nullptr);

  ImageWindow window;
  window.SetTool(&tool);
  EXPECT_EQ(tool.window, &window);
  EXPECT_EQ(tool.snapWindow, &window);
  EXPECT_EQ(tool.MasterViewport(), window.MasterViewport());
  EXPECT_EQ(tool.CurrentViewport(), window.CurrentViewport());
  EXPECT_FALSE(tool.EffectiveSnapping());
  window.SetTool(nullptr);
  EXPECT_EQ(tool.window, nullptr);
  EXPECT_EQ(tool.snapWindow, nullptr);
}

TEST(ToolInterface, EnterLeaveAndTabChangesAskForCursorModes)
{
  DataViewTest::ensureApplication();
  struct Row
  {
    int mask;
    std::vector<int> modes; // after Enter, Leave, ViewportChanged(0), ViewportChanged(1)
  };
  const Row rows[] = {
    {1, {0, 2, 1, 2}},
    {2, {0, 2, 2, 1}},
    {3, {0, 2}}, // a tool of both viewports ignores tab changes
  };
  for (const Row& row : rows) {
    CursorTool tool(row.mask);
    const QPoint p(3, 4);
    tool.Enter(&p);
    tool.Leave(&p);
    tool.ViewportChanged(0);
    tool.ViewportChanged(1);
    EXPECT_EQ(tool.modes, row.modes) << "mask " << row.mask;
  }
}

TEST(ToolInterface, HoveredOnlyAsTheCurrentToolWithBothCountersPositive)
{
  DataViewTest::ensureApplication();
  ImageWindow window;
  CursorTool current, other;
  window.SetTool(&current);
  other.Attach(&window); // attached, but not the window's tool
  EXPECT_TRUE(current.IsHovered());
  EXPECT_FALSE(other.IsHovered());

  for (bool second : {false, true}) {
    window.UpdateHover(false, second);
    EXPECT_FALSE(current.IsHovered());
    window.UpdateHover(true, second);
    EXPECT_TRUE(current.IsHovered());
  }
  other.Detach();
  window.SetTool(nullptr);
}

// The counters' cursor requests go to a tool serving the viewport, never to
// the filter while a tool is set; without a tool, to the filter.
TEST(ToolInterface, CounterRequestsGoToTheServingToolElseTheFilter)
{
  DataViewTest::ensureApplication();
  struct Row
  {
    int toolMask; // 0: no tool
    std::vector<int> toolModes;
    std::vector<int> filterModes;
  };
  const Row rows[] = {
    {1, {2, 0, 2, 1}, {}},
    {2, {}, {}}, // serves only the second viewport: the stack's cursor is re-applied
    {0, {}, {2, 0, 2, 1}},
  };
  for (const Row& row : rows) {
    ImageWindow window;
    CursorFilter filter;
    CursorTool tool(row.toolMask);
    window.SetFilter(&filter);
    if (row.toolMask)
      window.SetTool(&tool);
    window.UpdateHover(false, false);
    window.UpdateHover(true, false);
    window.UpdateHover(false, true);
    window.UpdateHover(true, true);
    EXPECT_EQ(tool.modes, row.toolModes) << "mask " << row.toolMask;
    EXPECT_EQ(filter.modes, row.filterModes) << "mask " << row.toolMask;
    window.SetTool(nullptr);
    window.SetFilter(nullptr);
  }
}

} // namespace

}  // namespace file_ToolInterfaceTest
