// A combo box's pop-up opens at its box, read from where the X server shows
// both windows: in the Options dialog (opened by a click on its button) the
// first time it opens and the times after, and in the main window's panels.
// CTest runs the cases on the bare server and again under a window manager.

#include "ScreenHarness.h"

#include "plugin/OptionsUI.h"
#include "plugin/PluginUI.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace file_PopupPlacementTest {

using namespace ScreenHarness;

namespace {

// How far the pop-up's edge may lie from its box, in pixels.
constexpr int kReach = 6;

// Where each shown combo box's pop-up lands when the user opens it with a
// click, against the box: entries for the pop-ups that open elsewhere.
QStringList misplacedPopups(QWidget* root)
{
  QStringList out;
  for (QComboBox* combo : root->findChildren<QComboBox*>()) {
    // An editable box (the zoom box) opens from its arrow, not its text.
    if (!combo->isVisible() || combo->isEditable() || combo->count() < 1 || combo->visibleRegion().isEmpty())
      continue;
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
    QWidget* popup = combo->view()->window();
    if (!waitUntil([&] { return popup->isVisible(); }, 5000)) {
      out << combo->objectName() + QStringLiteral(": no pop-up");
      continue;
    }
    // Both from the server: where the user sees them.
    const QRect box(mappedOrigin(combo), combo->size());
    const QRect shown(mappedOrigin(popup), popup->size());
    const bool level = shown.top() <= box.bottom() + kReach && shown.bottom() >= box.top() - kReach;
    const bool aligned = shown.left() <= box.right() && shown.right() >= box.left();
    if (!level || !aligned)
      out << QStringLiteral("%1: box at %2,%3 %4x%5, pop-up at %6,%7 %8x%9")
                 .arg(combo->objectName())
                 .arg(box.x())
                 .arg(box.y())
                 .arg(box.width())
                 .arg(box.height())
                 .arg(shown.x())
                 .arg(shown.y())
                 .arg(shown.width())
                 .arg(shown.height());
    combo->hidePopup();
    waitUntil([&] { return !popup->isVisible(); });
  }
  return out;
}

class PopupPlacement : public MainWindowScreens
{
};

TEST_F(PopupPlacement, ComboPopupsOpenAtTheirBoxFirstTimeAndLater)
{
  const struct
  {
    const char* style;
    double scale;
  } themes[] = {{"ModernGray", 1.0}, {"ModernStyle", 1.25}};
  for (const auto& theme : themes) {
    SCOPED_TRACE(theme.style);
    useTheme(theme.style, theme.scale);
    PluginUI w(nullptr, &result);
    openWindow(w, QSize(1280, 800));
    EXPECT_EQ(misplacedPopups(&w).join(QLatin1Char('\n')).toStdString(), std::string());

    for (int time = 1; time <= 2; ++time) {
      SCOPED_TRACE(time);
      QStringList found;
      bool seen = false, handled = false;
      // The click's dialog runs its own event loop: the checks run from a
      // timer inside it.
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<OptionsUI*>(QApplication::activeModalWidget());
        if (!dialog || handled)
          return;
        handled = true;
        poll.stop();
        seen = waitUntil([&] { return dialog->isVisible(); });
        found = misplacedPopups(dialog);
        dialog->reject();
      });
      poll.start(50);
      ASSERT_TRUE(clickOnScreen(w.btnOption));
      EXPECT_TRUE(waitUntil([&] { return handled && !QApplication::activeModalWidget(); }, 20000));
      EXPECT_TRUE(seen);
      EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), std::string());
    }
  }
}

} // namespace

} // namespace file_PopupPlacementTest
