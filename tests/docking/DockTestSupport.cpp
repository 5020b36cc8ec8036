#include "DockTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace DockTest {

namespace {

class ApplicationEnvironment : public testing::Environment
{
public:
  void TearDown() override { app.reset(); }

  int argc = 1;
  char name[16] = "test_docking";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
};

ApplicationEnvironment* const g_environment = static_cast<ApplicationEnvironment*>(
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment));

} // namespace

void ensureApplication()
{
  if (!g_environment->app) {
    g_environment->app = std::make_unique<QApplication>(g_environment->argc, g_environment->argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  }
}

void showAt(QWidget* w, const QRect& geometry)
{
  w->setGeometry(geometry);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

TestDock::TestDock(QWidget* parent, int type, int areas) : BaseDock(parent, {}), type(type), areas(areas) {}

Orbel::GUI::PDockOptions TestDock::dockZone(const QPoint& globalPos, Orbel::GUI::fDockArea a, QWidget* dragged)
{
  ++zoneQuestions;
  Orbel::GUI::PDockOptions whole = BaseDock::dockZone(globalPos, a, dragged);
  if (!whole || !hasFixedZone)
    return whole;
  return std::make_shared<Orbel::GUI::DockOptions>(fixedZone.topLeft(), fixedZone.bottomRight());
}

void TestDock::dropFloating(Orbel::GUI::FloatingDock* source, const Orbel::GUI::PDockOptions& zone)
{
  drops.emplace_back(source, zone);
}

MetricStyle::MetricStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int MetricStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
  const auto found = metrics.find(int(metric));
  if (found != metrics.end())
    return found.value();
  return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace DockTest
