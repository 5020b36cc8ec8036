// The window's filter and tool slots: which calls the old and new occupants
// get, and that a filter change always takes the tool away.

#include "dataview/AbstractFilter.h"
#include "dataview/AbstractTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace file_ImageWindowSlotsTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

using Log = std::vector<std::string>;

class LoggingFilter : public AbstractFilter
{
public:
  LoggingFilter(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}

  void Attach(ImageWindow* w) override
  {
    AbstractFilter::Attach(w);
    note("attach");
  }
  void Detach() override
  {
    note("detach");
    AbstractFilter::Detach();
  }
  void SetNavigator(Navigator* n) override
  {
    AbstractFilter::SetNavigator(n);
    note("navigator");
  }
  void ClearNavigator() override
  {
    note("clear navigator");
    AbstractFilter::ClearNavigator();
  }
  int UpdateCursor(int) override { return 0; }
  void ViewHook() override {}
  void OnSplitTabChanged(int) override {}
  void OnViewTimer() override {}
  void OnImageZoomed(double) override {}
  void OnViewportMoved(const DPoint&) override {}
  void OnViewportSized(const ISize&) override {}
  void OnNavigatorSized(const ISize&) override {}
  void OnKeyPress(int, Qt::KeyboardModifiers, bool, quint8*, qint64) override {}
  void OnKeyRelease(int, Qt::KeyboardModifiers, bool, quint8*, qint64) override {}

private:
  void note(const char* what) { m_log.push_back(m_name + " " + what); }
  Log& m_log;
  std::string m_name;
};

class LoggingTool : public AbstractTool
{
public:
  LoggingTool(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}

  void UpdateCursor(int) override {}
  void Attach(ImageWindow* w) override
  {
    AbstractTool::Attach(w);
    note("attach");
  }
  void Detach() override
  {
    note("detach");
    AbstractTool::Detach();
  }
  void SetNavigator(Navigator* n) override
  {
    AbstractTool::SetNavigator(n);
    note("navigator");
  }
  void ClearNavigator() override
  {
    note("clear navigator");
    AbstractTool::ClearNavigator();
  }

private:
  void note(const char* what) { m_log.push_back(m_name + " " + what); }
  Log& m_log;
  std::string m_name;
};

// Only compared, never used.
Navigator* someNavigator(ImageWindow& window)
{
  return reinterpret_cast<Navigator*>(&window);
}

TEST(ImageWindowSlots, AFilterChangeTakesTheToolEvenWhenTheFilterStays)
{
  DataViewTest::ensureApplication();
  Log log;
  ImageWindow window;
  LoggingFilter f(log, "f"), g(log, "g");
  LoggingTool t(log, "t");

  window.SetFilter(&f);
  window.SetTool(&t);
  t.SetNavigator(someNavigator(window));
  log.clear();
  window.SetFilter(&f);
  EXPECT_EQ(log, (Log{"t clear navigator", "t detach"}));
  EXPECT_EQ(window.Tool(), nullptr);
  EXPECT_EQ(t.window, nullptr);
  EXPECT_EQ(window.Filter(), &f);
  EXPECT_EQ(f.window, &window);

  f.SetNavigator(someNavigator(window));
  log.clear();
  window.SetFilter(&g);
  EXPECT_EQ(log, (Log{"f clear navigator", "f detach", "g attach"}));
  EXPECT_EQ(f.window, nullptr);
  EXPECT_EQ(g.window, &window);

  log.clear();
  window.SetFilter(nullptr);
  EXPECT_EQ(log, (Log{"g detach"}));
  EXPECT_EQ(window.Filter(), nullptr);
  EXPECT_EQ(g.window, nullptr);
}

TEST(ImageWindowSlots, TheSameToolAgainIsNotAttachedTwice)
{
  DataViewTest::ensureApplication();
  Log log;
  ImageWindow window;
  LoggingTool t(log, "t"), u(log, "u");

  window.SetTool(&t);
  window.SetTool(&t);
  EXPECT_EQ(log, (Log{"t attach"}));

  log.clear();
  window.SetTool(&u);
  EXPECT_EQ(log, (Log{"t detach", "u attach"}));
  EXPECT_EQ(t.window, nullptr);
  EXPECT_EQ(u.window, &window);

  log.clear();
  window.SetTool(nullptr);
  EXPECT_EQ(log, (Log{"u detach"}));
  EXPECT_EQ(window.Tool(), nullptr);
}

// A filter or tool attached while the navigator is shown sees it at once,
// not only when the navigator is shown next.
TEST(ImageWindowSlots, ANewFilterOrToolIsShownTheLinkedNavigator)
{
  DataViewTest::ensureApplication();
  Log log;
  ImageWindow window;
  Navigator navigator;
  window.SetNavigator(&navigator);
  LoggingFilter f(log, "f");
  LoggingTool t(log, "t");

  window.SetFilter(&f);
  window.SetTool(&t);
  EXPECT_EQ(log, (Log{"f attach", "f navigator", "t attach", "t navigator"}));
  EXPECT_EQ(f.navigator, &navigator);
  EXPECT_EQ(t.navigator, &navigator);

  log.clear();
  window.SetFilter(nullptr);
  EXPECT_EQ(log, (Log{"t clear navigator", "t detach", "f clear navigator", "f detach"}));
}

} // namespace

}  // namespace file_ImageWindowSlotsTest
