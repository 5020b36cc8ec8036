// A combo box's pop-up opens at its box, read from where its window is
// mapped on the screen: in the Options dialog the first time it opens and
// the times after, and in the main window's panels.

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
    const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    const QRect shown = popup->frameGeometry();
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
      bool seen = false;
      QTimer::singleShot(0, [&] {
        waitUntil([] { return qobject_cast<OptionsUI*>(QApplication::activeModalWidget()) != nullptr; });
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
          return;
        seen = waitUntil([&] { return dialog->isVisible(); });
        found = misplacedPopups(dialog);
        dialog->reject();
      });
      w.showOption();
      EXPECT_TRUE(seen);
      EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), std::string());
    }
  }
}

} // namespace

} // namespace file_PopupPlacementTest
