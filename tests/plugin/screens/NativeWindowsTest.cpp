// The window's native child windows (the navigator's view makes its
// ancestors and their siblings native) across what a session does to them:
// the docking restored when the filter attaches, a tool chosen, the Options
// dialog opened and closed, the window closed and the next one built at
// once. Each native window a widget gets is the only one it has until it is
// destroyed: one made over another stays registered with the X connection
// after its widget is gone, and the events it still gets then reach a
// deleted window. The X connection reports no request on a window that is
// gone meanwhile. CTest runs the case on the bare server and again under a
// window manager.

#include "ScreenHarness.h"

#include "plugin/OptionsUI.h"
#include "plugin/PluginUI.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <string>

namespace file_NativeWindowsTest {

namespace {

using namespace ScreenHarness;

// Notes every native window made for a window that still holds one.
class SurfaceWatch : public QObject
{
public:
  SurfaceWatch() { qApp->installEventFilter(this); }
  ~SurfaceWatch() override { qApp->removeEventFilter(this); }

  QStringList replaced;

protected:
  bool eventFilter(QObject* object, QEvent* event) override
  {
    if (event->type() != QEvent::PlatformSurface || !object->isWindowType())
      return false;
    auto* window = static_cast<QWindow*>(object);
    if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
        QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
      held.remove(window);
      return false;
    }
    if (held.contains(window))
      replaced << window->objectName();
    held.insert(window);
    connect(window, &QObject::destroyed, this, [this, window] { held.remove(window); });
    return false;
  }

private:
  QSet<QWindow*> held;
};

// Collects the X connection's reports of a request on a window that is gone
// (warnings, which the harness's handler passes over) while it lives.
class XErrorWatch
{
public:
  XErrorWatch()
  {
    s_errors.clear();
    s_chained = qInstallMessageHandler(note);
  }
  ~XErrorWatch() { qInstallMessageHandler(s_chained); }

  QStringList errors() const { return s_errors; }

private:
  static void note(QtMsgType type, const QMessageLogContext& context, const QString& text)
  {
    if (text.contains(QLatin1String("BadWindow")))
      s_errors << text.trimmed();
    if (s_chained)
      s_chained(type, context, text);
  }

  static inline QStringList s_errors;
  static inline QtMessageHandler s_chained = nullptr;
};

class NativeWindows : public MainWindowScreens
{
};

TEST_F(NativeWindows, EachWidgetHoldsOneNativeWindowAtATimeAcrossRebuilds)
{
  SurfaceWatch surfaces;
  XErrorWatch xErrors;
  // Two windows in a row at two scales: the second is built while the X
  // server still sends events for the first one's windows.
  for (double scale : {1.0, 1.5}) {
    SCOPED_TRACE(scale);
    useTheme("ModernGray", scale);
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      PluginUI w(nullptr, &result);
      openWindow(w, QSize(1280, 800));
      QToolButton* mask = nullptr;
      for (QToolButton* b : w.toolPalette()->findChildren<QToolButton*>())
        if (b->isVisible() && b->toolTip().contains(QLatin1String("Mask Brush")))
          mask = b;
      ASSERT_TRUE(mask);
      ASSERT_TRUE(clickOnScreen(mask));
      ASSERT_TRUE(waitUntil([&] { return mask->isChecked(); }));
      // The Options dialog runs its own loop: it is closed from a timer
      // inside it.
      bool closed = false;
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<OptionsUI*>(QApplication::activeModalWidget());
        if (!dialog || closed || !dialog->isVisible())
          return;
        closed = true;
        poll.stop();
        dialog->reject();
      });
      poll.start(50);
      ASSERT_TRUE(clickOnScreen(w.btnOption));
      EXPECT_TRUE(waitUntil([&] { return closed && !QApplication::activeModalWidget(); }, 20000));
    }
  }
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
  EXPECT_EQ(surfaces.replaced.join(QLatin1Char('\n')).toStdString(), std::string());
  EXPECT_EQ(xErrors.errors().join(QLatin1Char('\n')).toStdString(), std::string());
}

} // namespace

} // namespace file_NativeWindowsTest
