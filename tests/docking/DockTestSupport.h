#pragma once
// Helpers of the docking tests: one QApplication, a dock whose answers the
// test chooses and a style whose docking metrics the test sets.

#include "gui/BaseDock.h"

#include "support/WaitFor.h"

#include <QMap>
#include <QProxyStyle>
#include <QStyle>

#include <utility>
#include <vector>

namespace DockTest {

void ensureApplication();

using HalvaneTest::waitFor;

// A top-level widget shown at a fixed place of the offscreen screen.
void showAt(QWidget* w, const QRect& geometry);

// A dock that takes what the test says and records the drops it gets.
class TestDock : public Orbel::GUI::BaseDock
{
public:
  explicit TestDock(QWidget* parent = nullptr, int type = 6, int areas = 63);

  bool acceptsArea(Orbel::GUI::fDockArea a) const override { return (a & areas) != 0; }
  int dockType() const override { return type; }
  Orbel::GUI::PDockOptions dockZone(const QPoint& globalPos, Orbel::GUI::fDockArea a, QWidget* dragged) override;
  void dropFloating(Orbel::GUI::FloatingDock* source, const Orbel::GUI::PDockOptions& zone) override;

  int type;
  int areas;
  // When valid (or set with hasFixedZone), the zone answered for a point on
  // the dock instead of the whole dock.
  QRect fixedZone;
  bool hasFixedZone = false;
  std::vector<std::pair<Orbel::GUI::FloatingDock*, Orbel::GUI::PDockOptions>> drops;
  int zoneQuestions = 0;
};

// Fusion with the docking metrics the test chooses; unset metrics are
// Fusion's.
class MetricStyle : public QProxyStyle
{
public:
  MetricStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

  QMap<int, int> metrics;
};

} // namespace DockTest
