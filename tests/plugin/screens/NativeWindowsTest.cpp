// The window's native child windows (the navigator's view makes its
// ancestors and their siblings native) across what a session does to them:
// the docking restored when the filter attaches, a tool chosen, the Options
// dialog opened and closed, the window closed and the next one built at
// once. Each native window a widget gets is the only one it has until it is
// destroyed: one made over another stays registered with the X connection
// after its widget is gone, and the events it still gets then reach a
// deleted window. The X connection reports no request on a window that is
// gone meanwhile, and the view's handling of pointer events walks no window
// tree of the server's. The Options dialog is closed with OK after changes
// of theme, scale and language too. CTest runs the cases on the bare server
// and again under a window manager.

#include "ScreenHarness.h"

#include "dataview/ImageWindow.h"
#include "plugin/OptionsUI.h"
#include "plugin/PluginUI.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <qpa/qplatformnativeinterface.h>
#include <QComboBox>
#include <QPushButton>
#include <QPlatformSurfaceEvent>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <xcb/xcb.h>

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

// Opens the Options dialog with a click on its button and hands it to
// inside, which closes it; the dialog runs its own loop, so inside runs from
// a timer there. True once the dialog has closed.
bool throughOptions(PluginUI& w, const std::function<void(OptionsUI*)>& inside)
{
  bool handed = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<OptionsUI*>(QApplication::activeModalWidget());
    if (!dialog || handed || !dialog->isVisible())
      return;
    handed = true;
    poll.stop();
    inside(dialog);
  });
  poll.start(50);
  return clickOnScreen(w.btnOption) &&
         waitUntil([&] { return handed && !QApplication::activeModalWidget(); }, 20000);
}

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
      EXPECT_TRUE(throughOptions(w, [](OptionsUI* dialog) { dialog->reject(); }));
    }
  }
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
  EXPECT_EQ(surfaces.replaced.join(QLatin1Char('\n')).toStdString(), std::string());
  EXPECT_EQ(xErrors.errors().join(QLatin1Char('\n')).toStdString(), std::string());
}

// The Options dialog closed with OK after a change of theme, scale or
// language, which rebuilds the window's styles and native windows while
// the dialog's own window goes: again each native window is the only one
// its widget holds, and the X connection reports no request on a window
// that is gone. Twelve changes in a row, as a user trying the settings
// makes them.
TEST_F(NativeWindows, OptionsClosedWithOkAfterEachChangeLeavesNoStaleWindow)
{
  SurfaceWatch surfaces;
  XErrorWatch xErrors;
  useTheme("ModernGray", 1.0);
  PluginUI w(nullptr, &result);
  openWindow(w, QSize(1280, 800));
  const std::vector<double> scales = offeredScales();
  ASSERT_GE(scales.size(), 2u);
  const double other = scales[1];
  struct Change
  {
    const char* style;
    double scale;
    const char* language;
  };
  const Change changes[] = {
      {"ModernStyle", 1.0, "en"}, {"ModernGray", 1.0, "en"},  {"ModernStyle", 1.0, "en"},
      {"ModernGray", other, "en"}, {"ModernGray", 1.0, "en"},  {"ModernGray", 1.0, "de"},
      {"ModernStyle", other, "fr"}, {"ModernGray", 1.0, "ru"}, {"ModernStyle", 1.0, "en"},
      {"ModernGray", other, "en"}, {"ModernStyle", 1.0, "jp"}, {"ModernGray", 1.0, "en"},
  };
  int round = 0;
  for (const Change& change : changes) {
    SCOPED_TRACE(++round);
    ASSERT_TRUE(throughOptions(w, [&](OptionsUI* dialog) {
      const auto choose = [dialog](const char* name, const QVariant& data) {
        auto* combo = dialog->findChild<QComboBox*>(QLatin1String(name));
        const int index = combo ? combo->findData(data) : -1;
        if (index >= 0)
          combo->setCurrentIndex(index);
        return index >= 0;
      };
      EXPECT_TRUE(choose("styleCombo", QLatin1String(change.style)));
      EXPECT_TRUE(choose("scaleCombo", change.scale));
      EXPECT_TRUE(choose("langCombo", QLatin1String(change.language)));
      // Clicked as a user does, through the window manager.
      auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOk"));
      ASSERT_TRUE(ok);
      EXPECT_TRUE(clickOnScreen(ok));
    }));
    // A round trip to the server, then the loop: its reports of the
    // requests before are in.
    mappedOrigin(&w);
    for (int i = 0; i < 20; ++i)
      QApplication::processEvents();
  }
  Orbel::OrbelApplication::instance()->switchLanguage(QStringLiteral("en"));
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
  EXPECT_EQ(surfaces.replaced.join(QLatin1Char('\n')).toStdString(), std::string());
  std::printf("%d X errors on a window that was gone, in %d changes closed with OK\n", int(xErrors.errors().size()),
              round);
  EXPECT_EQ(xErrors.errors().join(QLatin1Char('\n')).toStdString(), std::string());
}

// The sequence number the X connection's next request gets.
unsigned nextRequest(xcb_connection_t* connection)
{
  const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection);
  std::free(xcb_get_input_focus_reply(connection, cookie, nullptr));
  return cookie.sequence + 1;
}

// The view looks at every pointer event that reaches it: which of its
// viewports lies under the pointer is found from Qt's geometry, not from the
// server (what requests there are, cursor changes, come fewer than one an
// event). A walk of the server's window tree there (three
// round trips an event under a window manager) raced the manager's
// teardown of a closing dialog's frame and asked for a window that was
// gone.
TEST_F(NativeWindows, PointerEventsOverTheViewDoNotWalkTheServersWindowTree)
{
  useTheme("ModernGray", 1.0);
  PluginUI w(nullptr, &result);
  openWindow(w, QSize(1280, 800));
  QWidget* view = w.mainView->ViewWidget();
  ASSERT_TRUE(view && view->isVisible());
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* connection =
      native ? static_cast<xcb_connection_t*>(native->nativeResourceForIntegration("connection")) : nullptr;
  ASSERT_TRUE(connection);
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
  const QPoint local = view->rect().center();
  const QPoint global = view->mapToGlobal(local);
  const unsigned before = nextRequest(connection);
  constexpr int kEvents = 20;
  for (int i = 0; i < kEvents; ++i) {
    QEnterEvent enter(local, local, global);
    QApplication::sendEvent(view, &enter);
    QMouseEvent move(QEvent::MouseMove, local + QPoint(i % 3, 0), global + QPoint(i % 3, 0), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
  }
  const unsigned requests = nextRequest(connection) - before - 1;
  std::printf("%u requests for %d pointer events over the view\n", requests, 2 * kEvents);
  EXPECT_LT(requests, unsigned(2 * kEvents)) << "the view asks the server where the pointer is";
}

} // namespace

} // namespace file_NativeWindowsTest
