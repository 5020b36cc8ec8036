// Every text of the main window reads in both themes and in every state a
// user can put its widget in: hovered and focused through real events,
// pressed, disabled, the current and the hovered row of an open combo box,
// a tool tip and the hints. Contrast is WCAG's, at least 4.5:1, measured on
// the pixels the style draws (the text against what is drawn behind it)
// and, for rich text, on the colours its fragments are painted with.

#include "ScreenHarness.h"

#include "plugin/PluginUI.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolTip>

namespace file_ThemeContrastTest {

using namespace ScreenHarness;

namespace {

constexpr double kMinimum = 4.5;

class ThemeContrast : public MainWindowScreens
{
protected:
  void expectReadable(const char* state, QWidget* w, const TextReading& r)
  {
    const QString what = QStringLiteral("%1 %2 %3 \"%4\": ")
                             .arg(QLatin1String(state), QLatin1String(w->metaObject()->className()), w->objectName(),
                                  w->property("text").toString());
    if (r.pixels == 0)
      failures << what + QStringLiteral("no mark at all");
    else if (r.ratio < kMinimum)
      failures << what + QStringLiteral("%1 (%2 on %3)").arg(r.ratio, 0, 'f', 2).arg(r.text.name(), r.background.name());
  }

  // A state the case means to read but could not bring about: reported
  // and counted, never passed over.
  void unreached(const char* state, QWidget* w)
  {
    missed << QStringLiteral("%1 %2 %3 \"%4\"")
                  .arg(QLatin1String(state), QLatin1String(w->metaObject()->className()), w->objectName(),
                       w->property("text").toString());
  }

  QStringList failures;
  QStringList missed;
};

std::vector<QWidget*> textWidgets(QWidget* root)
{
  std::vector<QWidget*> out;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (hasText(w))
      out.push_back(w);
  return out;
}

TEST_F(ThemeContrast, EveryTextReadsInEveryState)
{
  for (const char* style : {"ModernGray", "ModernStyle"}) {
    SCOPED_TRACE(style);
    failures.clear();
    missed.clear();
    useTheme(style, 1.0);
    PluginUI w(nullptr, &result);
    openWindow(w, QSize(1280, 800));
    w.activateWindow();
    waitUntil([&] { return w.isActiveWindow(); }, 5000);

    for (QWidget* t : textWidgets(&w)) {
      expectReadable("normal", t, renderedText(t));
      if (qobject_cast<QAbstractButton*>(t) || qobject_cast<QComboBox*>(t)) {
        if (hover(t))
          expectReadable("hover", t, renderedText(t));
        else
          unreached("hover", t);
      }
      if (t->focusPolicy() & Qt::TabFocus) {
        t->setFocus(Qt::TabFocusReason);
        if (waitUntil([&] { return t->hasFocus(); }, 2000))
          expectReadable("focus", t, renderedText(t));
        else
          unreached("focus", t);
      }
      if (auto* b = qobject_cast<QAbstractButton*>(t)) {
        b->setDown(true);
        expectReadable("pressed", t, renderedText(t));
        b->setDown(false);
      }
      // A box's editor is disabled with its box, never alone.
      QWidget* parent = t->parentWidget();
      QWidget* owner = qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ? parent : t;
      owner->setEnabled(false);
      expectReadable("disabled", t, renderedText(t));
      owner->setEnabled(true);
    }

    // The hints, as they read at the start.
    for (QWidget* t : w.findChildren<QWidget*>(QStringLiteral("PLtextInfo")))
      expectReadable("hints", t, weakestFragment(t));

    // A tool tip, as the tool palette shows it.
    QToolTip::showText(w.mapToGlobal(QPoint(100, 100)), QStringLiteral("Lights Tool"), &w);
    QWidget* tip = nullptr;
    ASSERT_TRUE(waitUntil([&] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
          tip = top;
      return tip != nullptr;
    }));
    expectReadable("tool tip", tip, renderedText(tip));
    QToolTip::hideText();

    // Each open combo box: the current row as it opens, then the row under
    // the pointer.
    for (QComboBox* combo : w.findChildren<QComboBox*>()) {
      if (!combo->isVisible() || combo->isEditable() || combo->count() < 2)
        continue;
      combo->showPopup();
      QAbstractItemView* view = combo->view();
      ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
      auto readRows = [&](const char* state) {
        for (const RowReading& row : renderedRows(view))
          if (row.reading.pixels >= 0 && !row.text.isEmpty())
            expectReadable(state, view, row.reading);
      };
      readRows("pop-up current");
      // Another row the pointer can make current: a separator cannot be.
      int other = -1;
      for (int r = 0; r < combo->count() && other < 0; ++r)
        if (r != combo->currentIndex() && (view->model()->index(r, combo->modelColumn()).flags() & Qt::ItemIsEnabled))
          other = r;
      ASSERT_GE(other, 0);
      const QRect rect = view->visualRect(view->model()->index(other, combo->modelColumn()));
      QTest::mouseMove(view->viewport(), rect.center());
      if (waitUntil([&] { return view->currentIndex().row() == other; }, 3000))
        readRows("pop-up hovered");
      else
        unreached("pop-up hovered", combo);
      combo->hidePopup();
      waitUntil([&] { return !view->isVisible(); });
    }
    EXPECT_EQ(failures.join(QLatin1Char('\n')).toStdString(), std::string());
    std::printf("%s: %d states not reached\n", style, int(missed.size()));
    EXPECT_EQ(missed.join(QLatin1Char('\n')).toStdString(), std::string()) << "states not reached";
  }
}

} // namespace

} // namespace file_ThemeContrastTest
