#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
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

} // namespace DocumentTest
