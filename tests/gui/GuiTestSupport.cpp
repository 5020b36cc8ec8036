#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace GuiTest {

namespace {

class ApplicationEnvironment : public testing::Environment
{
public:
  void TearDown() override { app.reset(); }

  int argc = 1;
  char name[16] = "test_gui";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
};

ApplicationEnvironment* const g_environment = static_cast<ApplicationEnvironment*>(
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment));

} // namespace

void ensureApplication()
{
  if (!g_environment->app)
    g_environment->app = std::make_unique<QApplication>(g_environment->argc, g_environment->argv);
}

} // namespace GuiTest
