// Guide edits of the image window as history steps of the work space: the
// document's guide tool creates a guide from a drag, an editing tool moves,
// turns and deletes it, and undo and redo give the window back exactly the
// guides of each step.

#include "WorkSpaceTestSupport.h"

#include "dataview/GuideTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <vector>

namespace file_GuideEditTest {

using namespace Orbel;
using namespace Orbel::Document;
using DocumentTest::makeDocument;
using DocumentTest::openDocument;
using Orbel::DataView::Guide;

namespace {

// A standalone guide tool committing as the document's own does.
class EditingTool : public DataView::GuideTool
{
public:
  explicit EditingTool(WorkSpace* ws) : GuideTool(false), ws(ws) {}
  void CommitGuides(const QString& title) override
  {
    ws->BeginTransaction(title, QString(), 5);
    ws->WriteGuides(Window()->Overlays()->Guides());
    ws->CommitTransaction();
  }
  WorkSpace* ws;
};

class GuideEdits : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
  void SetUp() override
  {
    window.resize(300, 300);
    window.show();
    QCoreApplication::processEvents();
    openDocument(ws, makeDocument());
    ws.SetImageWindow(&window);
    QCoreApplication::processEvents();
    window.SetImageZoom(2.0);
    window.SetImagePivot(DPoint{64, 64});
  }
  void TearDown() override
  {
    window.SetTool(nullptr);
    ws.SetImageWindow(nullptr);
  }
  std::vector<Guide>& guides() { return window.Overlays()->Guides(); }
  QPoint at(double x, double y)
  {
    const DPoint v = window.ImageToView(DPoint{x, y});
    return QPoint(int(std::lround(v.x)), int(std::lround(v.y)));
  }
  void drag(DataView::GuideTool& tool, const QPoint& from, const QPoint& to)
  {
    quint8 handled = 0;
    tool.MousePress(&from, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
    ASSERT_TRUE(handled);
    tool.MouseMove(&to, Qt::LeftButton, Qt::AltModifier, &handled, 0, nullptr);
    tool.MouseRelease(&to, Qt::NoButton, Qt::AltModifier, Qt::LeftButton, &handled, 0, nullptr);
  }
  void step(int by)
  {
    ws.History().CurrentVersion().root->currentIndex += by;
    ws.ApplyHistoryState();
    QCoreApplication::processEvents();
  }
  static void expectSame(const std::vector<Guide>& got, const std::vector<Guide>& expected, int at)
  {
    ASSERT_EQ(got.size(), expected.size()) << "step " << at;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].x, expected[i].x) << "step " << at;
      EXPECT_EQ(got[i].y, expected[i].y) << "step " << at;
      EXPECT_EQ(got[i].angle, expected[i].angle) << "step " << at;
    }
  }

  // Destroyed after the work space and the tool.
  DataView::ImageWindow window;
  WorkSpace ws{3, true};
  EditingTool editing{&ws};
};

TEST_F(GuideEdits, EachEditIsOneStepThatUndoAndRedoRestore)
{
  std::vector<std::vector<Guide>> states{guides()};
  const int start = ws.History().CurrentVersion().root->currentIndex;

  // The document's tool: a vertical guide dragged in from the ruler.
  GuideToolWS& create = ws.GetGuideTool();
  window.Overlays()->SetNewGuideVertical(1);
  window.SetTemporaryTool(&create);
  drag(create, at(10, 20), at(40, 20));
  states.push_back(guides());
  ASSERT_EQ(guides().size(), 1u);
  EXPECT_EQ(guides()[0].x, 40);
  EXPECT_EQ(guides()[0].angle, 90);

  window.SetTool(&editing);
  // Moved across.
  drag(editing, at(40, 30), at(50, 30));
  states.push_back(guides());
  EXPECT_EQ(guides()[0].x, 50);
  // Turned by its lower handle to 30 screen pixels right and 20 down of the
  // pivot at (50, 64): 33.69 degrees, in steps of 5 with Alt.
  editing.Hover(at(50, 30), Qt::NoModifier);
  const DPoint h = editing.Handle2();
  drag(editing, at(h.x, h.y), at(50, 64) + QPoint(30, 20));
  states.push_back(guides());
  EXPECT_FLOAT_EQ(guides()[0].angle, 35.0f);
  // Grabbed by its line and dragged out of the view: deleted.
  const double a = 35 * M_PI / 180;
  const QPoint line = at(50 + 20 * std::cos(a), 64 + 20 * std::sin(a));
  drag(editing, line, QPoint(-1000, line.y()));
  states.push_back(guides());
  EXPECT_TRUE(guides().empty());

  const auto& entries = ws.History().CurrentVersion().root->entries;
  ASSERT_EQ(int(entries.size()), start + 1 + 4);
  EXPECT_EQ(entries.back().title, "Delete Guideline");
  EXPECT_EQ(entries[size_t(start + 1)].title, "New Guidelines");

  for (int k = 3; k >= 0; --k) {
    step(-1);
    expectSame(guides(), states[size_t(k)], k);
  }
  for (int k = 1; k <= 4; ++k) {
    step(+1);
    expectSame(guides(), states[size_t(k)], k);
  }
}

} // namespace

}  // namespace file_GuideEditTest
