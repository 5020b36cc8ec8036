#include "GLTestSupport.h"

#include "platform/GLBinding.h"

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>

namespace GLTest {

namespace {

QMutex g_mutex;
LogCapture* g_innermost = nullptr;

} // namespace

void collectMessage(QtMsgType, const QMessageLogContext& context, const QString& text)
{
  QMutexLocker lock(&g_mutex);
  const QString line = QString::fromLatin1(context.category ? context.category : "") + QLatin1Char('|') + text;
  for (LogCapture* c = g_innermost; c; c = c->m_outer)
    c->m_messages.append(line);
}

void ensureApplication()
{
  if (qApp)
    return;
  // Asked to keep the display but given none, or one that refuses the
  // connection: Qt would abort on xcb, so it falls back to offscreen (where
  // the GL tests skip).
  const char* display = std::getenv("DISPLAY");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!display || !*display)
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  else if (!platform || !*platform)
    ::setenv("QT_QPA_PLATFORM", "xcb;offscreen", 1);
  static int argc = 1;
  static char name[] = "test_gpu";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

bool glAvailable()
{
  static const bool available = [] {
    ensureApplication();
    return Orbel::Platform::GLPixelFormat::choose({0}, nullptr) != nullptr;
  }();
  return available;
}

LogCapture::LogCapture()
{
  QMutexLocker lock(&g_mutex);
  m_outer = g_innermost;
  g_innermost = this;
  m_previous = qInstallMessageHandler(collectMessage);
}

LogCapture::~LogCapture()
{
  qInstallMessageHandler(m_previous);
  QMutexLocker lock(&g_mutex);
  g_innermost = m_outer;
}

QStringList LogCapture::messages() const
{
  QMutexLocker lock(&g_mutex);
  return m_messages;
}

QStringList LogCapture::texts(const char* category) const
{
  const QString prefix = QString::fromLatin1(category) + QLatin1Char('|');
  QStringList out;
  for (const QString& m : messages()) {
    if (m.startsWith(prefix))
      out.append(m.mid(prefix.size()));
  }
  return out;
}

} // namespace GLTest
