#include "StyleTestSupport.h"

#include "style/StyleLog.h"
#include "style/StyleScale.h"
#include "worker/OrbelApplication.h"

#include <QImage>
#include <QSettings>

namespace StyleTest {

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  if (type == QtWarningMsg)
    g_warnings << message;
  if (g_previous)
    g_previous(type, context, message);
}

} // namespace

void ensureApplication()
{
  if (qobject_cast<Orbel::OrbelApplication*>(QCoreApplication::instance()))
    return;
  QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
      .setValue(QStringLiteral("NoInternet"), true);
  static int argc = 1;
  static char name[] = "test_style";
  static char* argv[] = {name, nullptr};
  new Orbel::OrbelApplication(argc, argv, QStringLiteral("Halvane"));
}

void install(QStyle* style, double factor, const QSize& screen)
{
  ScreenSize size(screen);
  Orbel::Style::setScale(style, factor);
}

ScreenSize::ScreenSize(const QSize& size)
{
  Orbel::Style::Testing::setScreenSizeOverride(size);
}

ScreenSize::~ScreenSize()
{
  Orbel::Style::Testing::setScreenSizeOverride(QSize());
}

// The styles' warnings are off by default (only critical messages log).
QLoggingCategory& styleCategory()
{
  return const_cast<QLoggingCategory&>(Orbel::Style::styleLog());
}

bool g_wasEnabled = false;

WarningCapture::WarningCapture()
{
  g_warnings.clear();
  g_wasEnabled = styleCategory().isWarningEnabled();
  styleCategory().setEnabled(QtWarningMsg, true);
  g_previous = qInstallMessageHandler(collect);
}

WarningCapture::~WarningCapture()
{
  styleCategory().setEnabled(QtWarningMsg, g_wasEnabled);
  qInstallMessageHandler(g_previous);
}

QStringList WarningCapture::messages() const
{
  return g_warnings;
}

bool WarningCapture::contains(const QString& text) const
{
  for (const QString& message : g_warnings)
    if (message.contains(text))
      return true;
  return false;
}

QRgb centre(const QPixmap& pixmap)
{
  if (pixmap.isNull())
    return 0;
  const QImage image = pixmap.toImage();
  return image.pixel(image.width() / 2, image.height() / 2) & 0xffffff;
}

int count(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += test(image.pixel(x, y));
  return n;
}

} // namespace StyleTest
