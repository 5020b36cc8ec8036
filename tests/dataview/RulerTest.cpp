// Rulers: the scale chosen per unit and zoom, where labelled ticks fall
// around the origin, the drawn ticks and marker, and the units menu.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/Ruler.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>

#include <cmath>
#include <memory>
#include <set>

namespace file_RulerTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

struct ScaleRow
{
  const char* name;
  int units;
  double u;
  double s;
  double step;
  int divisions;
  int subdivisions;
};

TEST(RulerScale, StepAndDivisionsPerUnitZoomAndInterfaceScale)
{
  const ScaleRow rows[] = {
    {"pixels zoom 1: 70 fit, row 50", 0, 1.0, 1.0, 50, 5, 2},
    {"pixels zoom 0.1: 700 cut to 70, times 10", 0, 0.1, 1.0, 500, 5, 2},
    {"pixels zoom 8: 8 fit, row 5", 0, 8.0, 1.0, 5, 5, 1},
    {"pixels at interface scale 2: 140 cut to 14", 0, 1.0, 2.0, 100, 2, 5},
    {"inches 72 dpi: none fits, sixteenths", 1, 72.0, 1.0, 1, 4, 4},
    {"millimetres 72 dpi", 2, 72 / 25.4, 1.0, 20, 2, 5},
    {"centimetres 72 dpi", 3, 72 / 2.54, 1.0, 2, 2, 1},
    {"centimetres of 40 px: step 1 in millimetres", 3, 40.0, 1.0, 1, 2, 5},
    {"points 72 dpi: row 36", 4, 1.0, 1.0, 36, 3, 4},
    {"points zoom 0.01: 7000 cut to 700, row 360", 4, 0.01, 1.0, 3600, 5, 2},
    {"picas 72 dpi: row 3", 5, 12.0, 1.0, 3, 3, 4},
    {"picas of 100 px: step 1 in points", 5, 100.0, 1.0, 1, 4, 3},
    {"percent of 3 px", 6, 3.0, 1.0, 20, 2, 5},
    {"unknown unit counts as decimal", 9, 1.0, 1.0, 50, 5, 2},
  };
  for (const ScaleRow& row : rows) {
    const Ruler::Scale scale = Ruler::ChooseScale(row.units, row.u, row.s);
    EXPECT_DOUBLE_EQ(scale.step, row.step) << row.name;
    EXPECT_EQ(scale.divisions, row.divisions) << row.name;
    EXPECT_EQ(scale.subdivisions, row.subdivisions) << row.name;
    EXPECT_DOUBLE_EQ(scale.major, row.u * row.step) << row.name;
  }
}

TEST(RulerScale, AUnitOfNoLengthHasNoScale)
{
  for (double u : {0.0, -1.0, std::nan("")}) {
    EXPECT_EQ(Ruler::ChooseScale(1, u, 1.0).major, 0.0) << u;
    EXPECT_TRUE(Ruler::LabelledTicks(0, u, Ruler::ChooseScale(1, u, 1.0), 300).empty()) << u;
  }
}

TEST(RulerScale, LabelledTicksCountAwayFromTheOriginWithPositiveNumbers)
{
  const Ruler::Scale pixels = Ruler::ChooseScale(0, 1.0, 1.0);
  struct Row
  {
    const char* name;
    double oc;
    std::vector<std::pair<double, double>> ticks;
  };
  const Row rows[] = {
    {"origin at 0", 0, {{-49, 50}, {1, 0}, {51, 50}, {101, 100}}},
    {"origin inside", 70.5, {{-28.5, 100}, {21.5, 50}, {71.5, 0}, {121.5, 50}}},
    {"origin left of the view", -120, {{-69, 50}, {-19, 100}, {31, 150}, {81, 200}, {131, 250}}},
    {"origin right of the view", 260, {{-39, 300}, {11, 250}, {61, 200}, {111, 150}}},
  };
  for (const Row& row : rows) {
    const auto ticks = Ruler::LabelledTicks(row.oc, 1.0, pixels, 150);
    ASSERT_EQ(ticks.size(), row.ticks.size()) << row.name;
    for (size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_DOUBLE_EQ(ticks[i].pos, row.ticks[i].first) << row.name << " tick " << i;
      EXPECT_DOUBLE_EQ(ticks[i].label, row.ticks[i].second) << row.name << " tick " << i;
    }
  }
}

class RulerWindow : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::showWindowOnImage(window, image, QSize(400, 300), true);
    window->SetImageZoom(1.0);
    ViewOverlays::RulerStyle style;
    style.background = Qt::white;
    style.marks = Qt::black;
    style.mouseMark = Qt::red;
    overlays().SetColors(style);
  }
  void TearDown() override
  {
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }
  ViewOverlays& overlays() { return *window->Overlays(); }
  void setUnits(int units)
  {
    ViewOverlays::RulerStyle style;
    overlays().GetColors(style);
    style.units = units;
    overlays().SetColors(style);
  }
  // The positions along the ruler where the line across it at depth
  // `across` (counted from the ruler's inner edge) is in the marks' colour.
  static std::set<int> marksAt(Ruler* ruler, int across)
  {
    const QImage picture = ruler->grab().toImage();
    std::set<int> found;
    const bool horizontal = ruler->Orientation() == 1;
    const int length = horizontal ? picture.width() : picture.height();
    for (int i = 0; i < length; ++i) {
      const QColor c = horizontal ? picture.pixelColor(i, across) : picture.pixelColor(across, i);
      if (c == Qt::black)
        found.insert(i);
    }
    return found;
  }
  // Labelled ticks at trunc(oc + 1 + k x spacing) and their division ticks.
  static std::set<int> expectedTicks(double oc, double spacing, int divisions, int length)
  {
    std::set<int> ticks;
    const double first = oc + 1 - (std::floor((oc + 1) / spacing) + 1) * spacing;
    for (double p = first; p < length + 1; p += spacing) {
      const int x = int(std::trunc(p));
      for (int i = 0; i < divisions; ++i) {
        const int t = int(x + i * spacing / divisions + 0.5);
        if (t >= 0 && t < length)
          ticks.insert(t);
      }
    }
    return ticks;
  }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
};

TEST_F(RulerWindow, DrawnTicksFollowUnitResolutionAndOrigin)
{
  struct Row
  {
    const char* name;
    int units;
    double dpi;
    QPoint origin;
    double spacing;
    int divisions;
  };
  const Row rows[] = {
    {"pixels", 0, 72, {0, 0}, 50, 5},
    {"pixels from a moved origin", 0, 72, {37, 12}, 50, 5},
    {"inches at 72 dpi", 1, 72, {0, 0}, 72, 4},
    {"inches at 144 dpi", 1, 144, {0, 0}, 144, 4},
    {"points at 72 dpi", 4, 72, {5, 0}, 36, 3},
  };
  GPU::FastViewport* view = window->MasterViewport();
  Ruler* rulers[] = {overlays().HorizontalRuler(), overlays().VerticalRuler()};
  for (const Row& row : rows) {
    setUnits(row.units);
    overlays().SetResolution(DPoint{row.dpi, row.dpi});
    overlays().SetOrigin(row.origin);
    overlays().Update(true, false, false, false);
    const DPoint topLeft = view->ImageToView(DPoint{0, 0}, nullptr);
    const ISize size = view->ViewportSize();
    for (Ruler* ruler : rulers) {
      const bool horizontal = ruler->Orientation() == 1;
      ASSERT_GT(horizontal ? ruler->width() : ruler->height(), 150);
      const double oc = horizontal ? topLeft.x + row.origin.x() : topLeft.y + row.origin.y();
      const int length = std::min(horizontal ? ruler->width() : ruler->height(), horizontal ? size.width : size.height);
      // Four pixels in from the inner edge: labelled and division ticks
      // reach there, subdivision ticks and labels do not.
      const int across = (horizontal ? ruler->height() : ruler->width()) - 4;
      std::set<int> drawn;
      for (int t : marksAt(ruler, across))
        if (t < length)
          drawn.insert(t);
      EXPECT_EQ(drawn, expectedTicks(oc, row.spacing, row.divisions, length))
        << row.name << (horizontal ? " horizontal" : " vertical");
    }
  }
}

TEST_F(RulerWindow, SubdivisionTicksOnlyWhenWideEnough)
{
  Ruler* ruler = overlays().HorizontalRuler();
  const int inner = ruler->height() - 3;
  const double oc = window->MasterViewport()->ImageToView(DPoint{0, 0}, nullptr).x;
  const int length = std::min(ruler->width(), window->MasterViewport()->ViewportSize().width);
  auto within = [length](const std::set<int>& all) {
    std::set<int> in;
    for (int t : all)
      if (t < length)
        in.insert(t);
    return in;
  };
  // Pixels at zoom 1: subdivision ticks every 5 pixels.
  EXPECT_EQ(within(marksAt(ruler, inner)), expectedTicks(oc, 50, 10, length));
  // Zoom 0.7: labels every 35 pixels, subdivisions 3.5 apart, too close.
  window->SetImageZoom(0.7);
  overlays().Update(true, false, false, false);
  EXPECT_EQ(marksAt(ruler, inner), marksAt(ruler, inner - 1));
}

TEST_F(RulerWindow, MarkerLineAtTheMouseUnlessItsCoordinateIsZero)
{
  Ruler* h = overlays().HorizontalRuler();
  Ruler* v = overlays().VerticalRuler();
  auto redAlong = [](Ruler* r) {
    const QImage picture = r->grab().toImage();
    std::set<int> found;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixelColor(x, y) == Qt::red)
          found.insert(r->Orientation() == 1 ? x : y);
    return found;
  };
  overlays().SetRulerMarker(h->mapToGlobal(QPoint(123, 0)));
  EXPECT_EQ(redAlong(h), std::set<int>{123});
  overlays().SetRulerMarker(v->mapToGlobal(QPoint(0, 77)));
  EXPECT_EQ(redAlong(v), std::set<int>{77});
  overlays().SetRulerMarker(QPoint(0, 0));
  EXPECT_TRUE(redAlong(h).empty());
  EXPECT_TRUE(redAlong(v).empty());
  // The marker alone keeps the cached scale.
  const qint64 key = h->Picture().cacheKey();
  overlays().SetRulerMarker(h->mapToGlobal(QPoint(40, 0)));
  h->grab();
  EXPECT_EQ(h->Picture().cacheKey(), key);
}

TEST_F(RulerWindow, UnitsMenuChangesTheUnitsOnce)
{
  Ruler* h = overlays().HorizontalRuler();
  Ruler* v = overlays().VerticalRuler();
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(h->UnitAction(i)->isCheckable());
    EXPECT_EQ(h->UnitAction(i)->data().toInt(), i);
    EXPECT_FALSE(h->UnitAction(i)->text().isEmpty());
  }
  QSignalSpy assistant(window.get(), SIGNAL(InternalAssistantChanged()));
  const int hBase = h->Repaints();
  const int vBase = v->Repaints();
  const int cBase = overlays().Corner()->Repaints();
  v->UnitAction(1)->trigger();
  ViewOverlays::RulerStyle style;
  overlays().GetColors(style);
  EXPECT_EQ(style.units, 1);
  EXPECT_EQ(style.mouseMark, QColor(Qt::red));
  EXPECT_EQ(assistant.count(), 1);
  EXPECT_EQ(h->Repaints(), hBase + 1);
  EXPECT_EQ(v->Repaints(), vBase + 1);
  EXPECT_EQ(overlays().Corner()->Repaints(), cBase + 1);
  h->CheckCurrentUnit();
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(h->UnitAction(i)->isChecked(), i == 1) << i;

  // The unit already chosen neither repaints nor emits.
  h->UnitAction(1)->trigger();
  EXPECT_EQ(assistant.count(), 1);
  EXPECT_EQ(h->Repaints(), hBase + 1);
  overlays().GetColors(style);
  EXPECT_EQ(style.units, 1);
}

// Keys pressed over a ruler go to the view widget; a press there starts no
// guide drag while ruler-guide dragging is off.
TEST_F(RulerWindow, KeysGoToTheViewAndPressesStartNoGuideDrag)
{
  struct KeySpy : QObject
  {
    QObject* view = nullptr;
    std::vector<std::tuple<int, int, Qt::KeyboardModifiers, QString, bool>> seen;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
      if (watched == view && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        seen.emplace_back(int(e->type()), k->key(), k->modifiers(), k->text(), k->isAutoRepeat());
      }
      return false;
    }
  } spy;
  spy.view = window->ViewWidget();
  qApp->installEventFilter(&spy);
  Ruler* h = overlays().HorizontalRuler();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), true, 3);
  QCoreApplication::sendEvent(h, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
  QCoreApplication::sendEvent(overlays().VerticalRuler(), &release);
  qApp->removeEventFilter(&spy);
  ASSERT_EQ(spy.seen.size(), 2u);
  EXPECT_EQ(spy.seen[0], std::make_tuple(int(QEvent::KeyPress), int(Qt::Key_A), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                         QString(), false));
  EXPECT_EQ(std::get<0>(spy.seen[1]), int(QEvent::KeyRelease));

  QMouseEvent down(QEvent::MouseButtonPress, QPointF(20, 5), h->mapToGlobal(QPoint(20, 5)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(h, &down);
  EXPECT_FALSE(h->DraggingGuide());
  EXPECT_FALSE(window->IsTemporaryToolActive());
}

} // namespace

}  // namespace file_RulerTest
