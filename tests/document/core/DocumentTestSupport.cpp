#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "support/TestSupport.h"
#include "worker/ApplicationLifetime.h"
#include "worker/OrbelApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace DocumentTest {

namespace {

QMutex g_mutex;
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

const char* typeName(QtMsgType type)
{
  switch (type) {
  case QtDebugMsg: return "debug";
  case QtInfoMsg: return "info";
  case QtWarningMsg: return "warning";
  case QtCriticalMsg: return "critical";
  case QtFatalMsg: return "fatal";
  }
  return "?";
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (context.category && qstrcmp(context.category, "lib.doc") == 0) {
    QMutexLocker lock(&g_mutex);
    g_messages.append(QString::fromLatin1(typeName(type)) + QStringLiteral(": ") + text);
    return;
  }
  if (g_previous)
    g_previous(type, context, text);
}

class ApplicationEnvironment : public testing::Environment
{
public:
  void SetUp() override {}
  void TearDown() override { app.reset(); }

  int argc = 1;
  char name[16] = "test_document";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
};

ApplicationEnvironment* const g_environment = static_cast<ApplicationEnvironment*>(
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment));

} // namespace

LogCapture::LogCapture()
{
  {
    QMutexLocker lock(&g_mutex);
    g_messages.clear();
  }
  previous_ = qInstallMessageHandler(&handler);
  g_previous = previous_;
}

LogCapture::~LogCapture()
{
  qInstallMessageHandler(previous_);
  g_previous = nullptr;
}

QStringList LogCapture::messages() const
{
  QMutexLocker lock(&g_mutex);
  return g_messages;
}

void ensureApplication()
{
  if (!g_environment->app)
    g_environment->app = std::make_unique<QApplication>(g_environment->argc, g_environment->argv);
}

namespace {

// QSettings has no getter for its search paths: a store's file name is
// <path>/<organisation>/<application>.conf.
QString userSettingsPath()
{
  const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("o"), QStringLiteral("a"));
  return QFileInfo(QFileInfo(probe.fileName()).path()).path();
}

} // namespace

OrbelApplicationScope::OrbelApplicationScope() : m_scratch(std::make_unique<HalvaneTest::ScratchDir>())
{
  g_environment->app.reset();
  if (QCoreApplication::instance())
    return;
  // CTest runs the cases of one executable side by side: each scope keeps
  // its store apart.
  m_savedUserPath = userSettingsPath();
  const QString config = m_scratch->file(QStringLiteral("config"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
  QDir().mkpath(config + QStringLiteral("/ORBEL"));
  QFile conf(config + QStringLiteral("/ORBEL/Halvane.conf"));
  if (conf.open(QIODevice::WriteOnly))
    conf.write("[General]\nNoInternet=true\n");
  conf.close();
  m_made = Orbel::createApplication();
}

OrbelApplicationScope::~OrbelApplicationScope()
{
  if (m_made)
    Orbel::destroyApplication();
  if (!m_savedUserPath.isEmpty())
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_savedUserPath);
}

} // namespace DocumentTest

namespace DocumentTest {

std::unique_ptr<Orbel::GPU::GPUWidget> showViewport(Orbel::GPU::FastViewport& view, const QPoint& global)
{
  auto widget = std::make_unique<Orbel::GPU::GPUWidget>();
  widget->setGeometry(global.x(), global.y(), 400, 400);
  widget->show();
  view.AttachWidget(widget.get());
  view.show();
  return widget;
}

} // namespace DocumentTest
