// Every text of the main window reads in both themes, at every offered
// scale, in Advanced and in Express, and in every state a user can put its
// widget in: hovered and focused through real events, pressed, disabled,
// the current and the hovered row of an open combo box, the selected and
// the hovered row of a list, each item of each menu (hovered and disabled
// too), each tab, a tool tip and the hints; a selected row stands 3:1 from
// the rows beside it. Contrast is WCAG's, measured on
// the pixels the style draws (the text against what is drawn behind it)
// and, for rich text, on the colours its fragments are painted with: at
// least 4.5:1; a disabled text at least 3:1, and so much dimmer than the
// same text enabled that the two stand 1.8:1 apart, or a disabled panel
// looks enabled.

#include "ScreenHarness.h"

#include "plugin/PluginUI.h"
#include "worker/OrbelApplication.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDeadlineTimer>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace file_ThemeContrastTest {

using namespace ScreenHarness;

namespace {

constexpr double kMinimum = 4.5;
constexpr double kDisabledMinimum = 3.0;
constexpr double kDisabledApart = 1.8;
// A hovered menu item's fill against the menu's own: the dark theme's
// greys stand 1.45:1 apart, which reads as a highlight; a fill the eye
// cannot tell from the menu is a hover the user cannot see.
constexpr double kHighlightApart = 1.3;
// A selected row's ground against the rows beside it: WCAG's 3:1 for what
// is not text.
constexpr double kSelectionApart = 3.0;

QString nameOf(const char* state, const QWidget* w, const QString& text)
{
  return QStringLiteral("%1 %2 %3 \"%4\"")
      .arg(QLatin1String(state), QLatin1String(w->metaObject()->className()), w->objectName(), text);
}

QString colours(const TextReading& r)
{
  return QStringLiteral("%1 (%2 on %3)").arg(r.ratio, 0, 'f', 2).arg(r.text.name(), r.background.name());
}

// A theme and a language: colours do not depend on the language, but which
// widgets show text, and how long, do.
class ThemeContrast : public MainWindowScreens, public testing::WithParamInterface<std::tuple<std::string, std::string>>
{
protected:
  void expectReadable(const QString& what, const TextReading& r)
  {
    ++read;
    if (r.pixels == 0)
      failures << what + QStringLiteral(": no mark at all");
    else if (r.ratio < kMinimum)
      failures << what + QStringLiteral(": ") + colours(r);
  }
  void expectReadable(const char* state, QWidget* w, const TextReading& r)
  {
    expectReadable(nameOf(state, w, w->property("text").toString()), r);
  }

  // The same text disabled: readable still, and visibly not the enabled
  // text.
  void expectDisabled(const QString& what, const TextReading& enabled, const TextReading& disabled)
  {
    ++read;
    if (disabled.pixels == 0) {
      failures << what + QStringLiteral(": no mark at all");
      return;
    }
    if (disabled.ratio < kDisabledMinimum)
      failures << what + QStringLiteral(": ") + colours(disabled);
    const double apart = contrastRatio(enabled.text, disabled.text);
    if (enabled.pixels > 0 && (apart < kDisabledApart || disabled.ratio >= enabled.ratio))
      failures << what + QStringLiteral(": %1 from the enabled %2 (%3 against %4)")
                             .arg(apart, 0, 'f', 2)
                             .arg(enabled.text.name())
                             .arg(disabled.ratio, 0, 'f', 2)
                             .arg(enabled.ratio, 0, 'f', 2);
  }

  // A state the case means to read but could not bring about: reported
  // and counted, never passed over.
  void unreached(const QString& what) { missed << what; }
  void unreached(const char* state, QWidget* w) { unreached(nameOf(state, w, w->property("text").toString())); }

  void readWidgets(PluginUI& w);
  void readPopups(PluginUI& w);
  void readView(QAbstractItemView* view);
  void readViews(PluginUI& w);
  void readMenus(PluginUI& w);
  int readTabs(PluginUI& w);

  int read = 0;
  QStringList failures;
  QStringList missed;
};

// A control half scrolled out of its panel shows its text when scrolled
// to: it is read there, not here.
bool wholeInView(const QWidget* w)
{
  // From the geometry of the widget and its ancestors: a panel squeezed by
  // its column clips its rows without their visible regions saying so.
  return seenRegion(w) == QRegion(w->rect());
}

// Held weakly: a panel the walk makes rebuild itself takes its children
// with it.
std::vector<QPointer<QWidget>> textWidgets(QWidget* root)
{
  std::vector<QPointer<QWidget>> out;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (hasText(w) && wholeInView(w))
      out.emplace_back(w);
  return out;
}

// The commonest colour of the view's empty area below its last row, as the
// screen shows it; invalid when the rows fill the view.
QColor groundBelowRows(QAbstractItemView* view, const std::vector<RowReading>& rows)
{
  QWidget* port = view->viewport();
  int bottom = -1;
  for (const RowReading& row : rows)
    bottom = std::max(bottom, view->visualRect(row.index).bottom());
  const QImage shot = grabScreen(port);
  std::map<QRgb, int> counts;
  for (int y = bottom + 3; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      ++counts[shot.pixel(x, y)];
  if (counts.empty())
    return QColor();
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return QColor(most->first);
}

// Moves the real pointer to a point of the widget and waits until the
// widget has taken it and the condition holds.
bool pointAt(QWidget* widget, const QPoint& at, const std::function<bool()>& condition)
{
  QCursor::setPos(widget->mapToGlobal(QPoint(-40, -40)));
  waitUntil([&] { return !widget->underMouse(); }, 2000);
  QTest::mouseMove(widget, at);
  return waitUntil([&] { return widget->underMouse() && condition(); }, 5000);
}

// A menu grabs the pointer while it is open: what it has taken shows as its
// active item, and it takes none until the pointer has moved some way since
// it opened. A move made before the grab holds goes to the window below, so
// the pointer moves again until the item is taken, which on a loaded
// machine can take several tries.
bool pointAtItem(QMenu* menu, QAction* action)
{
  const QRect rect = menu->actionGeometry(action);
  const QDeadlineTimer deadline(20000);
  for (int attempt = 0; !deadline.hasExpired(); ++attempt) {
    QTest::mouseMove(menu, rect.topLeft() + QPoint(2 + attempt % 5, rect.height() / 2));
    QTest::mouseMove(menu, rect.center());
    if (waitUntil([&] { return menu->activeAction() == action; }, 1000))
      return true;
  }
  return false;
}

void ThemeContrast::readWidgets(PluginUI& w)
{
  for (const QPointer<QWidget>& held : textWidgets(&w)) {
    if (!held || !hasText(held) || !wholeInView(held))
      continue;
    QWidget* t = held;
    const TextReading normal = renderedText(t);
    expectReadable("normal", t, normal);
    // After a step that ran the event loop: false when the widget is gone.
    const auto readState = [&](const char* state, bool reached) {
      if (!held)
        return false;
      if (reached)
        expectReadable(state, t, renderedText(t));
      else
        unreached(state, t);
      return true;
    };
    if ((qobject_cast<QAbstractButton*>(t) || qobject_cast<QComboBox*>(t)) && !readState("hover", hover(t)))
      continue;
    if (t->focusPolicy() & Qt::TabFocus) {
      t->setFocus(Qt::TabFocusReason);
      if (!readState("focus", waitUntil([&] { return !held || t->hasFocus(); }, 2000)))
        continue;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(t)) {
      b->setDown(true);
      expectReadable("pressed", t, renderedText(t));
      b->setDown(false);
    }
    // A box's editor is disabled with its box, never alone.
    QWidget* parent = t->parentWidget();
    QWidget* owner = qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ? parent : t;
    const bool wasEnabled = owner->isEnabled();
    owner->setEnabled(false);
    expectDisabled(nameOf("disabled", t, t->property("text").toString()), normal, renderedText(t));
    owner->setEnabled(wasEnabled);
  }

  // The hints, as they read at the start.
  for (QWidget* t : w.findChildren<QWidget*>(QStringLiteral("PLtextInfo")))
    expectReadable("hints", t, weakestFragment(t));
}

// Each open combo box: the current row as it opens, then the row under the
// pointer.
void ThemeContrast::readPopups(PluginUI& w)
{
  for (QComboBox* combo : w.findChildren<QComboBox*>()) {
    if (!combo->isVisible() || combo->isEditable() || combo->count() < 2)
      continue;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    if (!waitUntil([&] { return view->isVisible(); })) {
      unreached("pop-up", combo);
      continue;
    }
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
    const QRect rect = other < 0 ? QRect() : view->visualRect(view->model()->index(other, combo->modelColumn()));
    if (other >= 0 && pointAt(view->viewport(), rect.center(), [&] { return view->currentIndex().row() == other; }))
      readRows("pop-up hovered");
    else
      unreached("pop-up hovered", combo);
    combo->hidePopup();
    waitUntil([&] { return !view->isVisible(); });
  }
}

// The window's lists and trees: every shown row, the selected one, a
// hovered one (not selected where the list has another), and all of them
// with the view disabled; in a tree of groups once with the group row
// selected as the window starts and once with a leaf row (a preset).
void ThemeContrast::readView(QAbstractItemView* view)
{
  const QString name = QStringLiteral("%1 %2").arg(QLatin1String(view->metaObject()->className()), view->objectName());
  const std::vector<RowReading> rows = paintedRows(view);
  QItemSelectionModel* selection = view->selectionModel();
  bool selectedSeen = false;
  int hoverRow = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool isSelected = selection->isSelected(rows[i].index);
    selectedSeen = selectedSeen || isSelected;
    const QString state = isSelected ? QStringLiteral("selected") : QStringLiteral("normal");
    expectReadable(QStringLiteral("%1 %2 row \"%3\"").arg(state, name, rows[i].text), rows[i].reading);
    if (hoverRow < 0 || (!isSelected && selection->isSelected(rows[std::size_t(hoverRow)].index)))
      hoverRow = int(i);
  }
  if (!selectedSeen)
    unreached(QStringLiteral("selected %1 row").arg(name));
  // A selection the eye finds: its ground stands apart from the rows beside
  // it as WCAG asks of what is not text.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!selection->isSelected(rows[i].index))
      continue;
    QColor ground;
    for (std::size_t j : {i + 1, i - 1})
      if (j < rows.size() && !selection->isSelected(rows[j].index) && rows[j].reading.pixels > 0)
        ground = rows[j].reading.background;
    // A list of one row: the list's own ground below it.
    if (!ground.isValid())
      ground = groundBelowRows(view, rows);
    if (!ground.isValid()) {
      unreached(QStringLiteral("a row beside the selected %1 row \"%2\"").arg(name, rows[i].text));
      continue;
    }
    ++read;
    const double apart = contrastRatio(rows[i].reading.background, ground);
    std::printf("selection of %s: %s on %s beside %s, %.2f apart\n", qPrintable(name),
                qPrintable(rows[i].reading.text.name()), qPrintable(rows[i].reading.background.name()),
                qPrintable(ground.name()), apart);
    if (apart < kSelectionApart)
      failures << QStringLiteral("selected %1 row \"%2\": %3 beside %4, %5 apart")
                      .arg(name, rows[i].text, rows[i].reading.background.name(), ground.name())
                      .arg(apart, 0, 'f', 2);
  }

  bool hovered = false;
  if (hoverRow >= 0) {
    const RowReading& row = rows[std::size_t(hoverRow)];
    const QModelIndex target = row.index;
    const QRect rect = view->visualRect(target) & view->viewport()->rect();
    if (target.isValid() && !rect.isEmpty() && pointAt(view->viewport(), rect.center(), [&] {
          return view->indexAt(view->viewport()->mapFromGlobal(QCursor::pos())) == target;
        })) {
      hovered = true;
      expectReadable(QStringLiteral("hovered %1 row \"%2\"").arg(name, row.text),
                     paintedReading(view->viewport(), rect));
    }
  }
  if (!hovered)
    unreached(QStringLiteral("hovered %1 row").arg(name));
  QCursor::setPos(view->window()->mapToGlobal(QPoint(-40, -40)));

  view->setEnabled(false);
  const std::vector<RowReading> off = paintedRows(view);
  view->setEnabled(true);
  for (std::size_t i = 0; i < rows.size() && i < off.size(); ++i)
    expectDisabled(QStringLiteral("disabled %1 row \"%2\"").arg(name, rows[i].text), rows[i].reading, off[i].reading);
}

void ThemeContrast::readViews(PluginUI& w)
{
  int views = 0;
  for (QAbstractItemView* view : w.findChildren<QAbstractItemView*>()) {
    if (view->window() != &w || !view->isVisible() || !view->model() || seenRegion(view).isEmpty())
      continue;
    ++views;
    readView(view);
    QAbstractItemModel* model = view->model();
    const QModelIndex current = view->currentIndex();
    if (current.isValid() && !model->hasChildren(current))
      continue;
    // The first leaf row the user could click, its group opened.
    QModelIndex leaf = current.isValid() ? current : model->index(0, 0, view->rootIndex());
    while (leaf.isValid() && model->hasChildren(leaf)) {
      // Opened at once: while a tree animates its rows it paints them as
      // a picture, with no text to read.
      if (auto* tree = qobject_cast<QTreeView*>(view)) {
        const bool animated = tree->isAnimated();
        tree->setAnimated(false);
        tree->expand(leaf);
        tree->setAnimated(animated);
      }
      leaf = model->index(0, 0, leaf);
    }
    if (!leaf.isValid()) {
      unreached(QStringLiteral("a leaf row of %1").arg(view->objectName()));
      continue;
    }
    view->setCurrentIndex(leaf);
    view->scrollTo(leaf);
    for (int i = 0; i < 10; ++i)
      QApplication::processEvents();
    readView(view);
  }
  if (views == 0)
    unreached(QStringLiteral("a shown list"));
}

// Every menu of the application, popped up over the window: each item, the
// item under the pointer (its highlight visible) and each item disabled.
void ThemeContrast::readMenus(PluginUI& w)
{
  int menus = 0;
  // A menu filled as it opens may replace its sub-menus.
  std::vector<QPointer<QMenu>> all;
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* menu = qobject_cast<QMenu*>(widget))
      all.emplace_back(menu);
  for (const QPointer<QMenu>& menu : all) {
    if (!menu || menu->isVisible())
      continue;
    menu->popup(w.mapToGlobal(QPoint(w.width() / 3, w.height() / 3)));
    if (!waitUntil([&] { return menu->isVisible(); })) {
      unreached(QStringLiteral("open menu %1").arg(menu->title()));
      continue;
    }
    for (int i = 0; i < 5; ++i)
      QApplication::processEvents();
    std::map<QAction*, TextReading> enabled;
    std::vector<QAction*> items;
    for (QAction* a : menu->actions())
      if (a->isVisible() && !a->isSeparator() && !a->text().isEmpty() && !menu->actionGeometry(a).isEmpty())
        items.push_back(a);
    if (items.empty()) {
      menu->hide();
      continue;
    }
    ++menus;
    const auto label = [&](const char* state, QAction* a) {
      return QStringLiteral("%1 menu item \"%2\"").arg(QLatin1String(state), a->text());
    };
    for (QAction* a : items) {
      const bool was = a->isEnabled();
      a->setEnabled(true);
      enabled[a] = paintedReading(menu, menu->actionGeometry(a));
      a->setEnabled(was);
      expectReadable(label("normal", a), enabled[a]);
    }
    for (QAction* a : items) {
      const QRect rect = menu->actionGeometry(a);
      const bool was = a->isEnabled();
      a->setEnabled(true);
      if (pointAtItem(menu, a)) {
        const TextReading lit = paintedReading(menu, rect);
        expectReadable(label("hovered", a), lit);
        const double apart = contrastRatio(lit.background, enabled[a].background);
        if (apart < kHighlightApart)
          failures << label("hovered", a) + QStringLiteral(": highlight %1 on the menu's %2 is %3 apart")
                                                .arg(lit.background.name(), enabled[a].background.name())
                                                .arg(apart, 0, 'f', 2);
      } else {
        unreached(label("hovered", a));
      }
      a->setEnabled(was);
    }
    QCursor::setPos(w.mapToGlobal(QPoint(-40, -40)));
    std::map<QAction*, bool> was;
    for (QAction* a : items) {
      was[a] = a->isEnabled();
      a->setEnabled(false);
    }
    for (int i = 0; i < 5; ++i)
      QApplication::processEvents();
    for (QAction* a : items)
      expectDisabled(label("disabled", a), enabled[a], paintedReading(menu, menu->actionGeometry(a)));
    for (QAction* a : items)
      a->setEnabled(was[a]);
    menu->hide();
    waitUntil([&] { return !menu->isVisible(); });
  }
  if (menus == 0)
    unreached(QStringLiteral("a menu"));
}

// Every shown tab bar: each tab (the current one and the others), a tab
// under the pointer, and each tab with the bar disabled. Gives the number of
// bars read.
int ThemeContrast::readTabs(PluginUI& w)
{
  int bars = 0;
  for (QTabBar* bar : w.findChildren<QTabBar*>()) {
    if (!bar->isVisible() || bar->count() == 0 || seenRegion(bar).isEmpty())
      continue;
    ++bars;
    std::vector<TextReading> on(std::size_t(bar->count()));
    int other = -1;
    for (int i = 0; i < bar->count(); ++i) {
      const QRect rect = bar->tabRect(i) & bar->rect();
      if (bar->tabText(i).isEmpty() || rect.isEmpty())
        continue;
      on[std::size_t(i)] = paintedReading(bar, rect);
      const char* state = i == bar->currentIndex() ? "current tab" : "tab";
      expectReadable(nameOf(state, bar, bar->tabText(i)), on[std::size_t(i)]);
      if (other < 0 || (other == bar->currentIndex() && i != other))
        other = i;
    }
    if (other >= 0) {
      const QRect rect = bar->tabRect(other) & bar->rect();
      if (pointAt(bar, rect.center(), [&] { return bar->tabAt(bar->mapFromGlobal(QCursor::pos())) == other; }))
        expectReadable(nameOf("hovered tab", bar, bar->tabText(other)), paintedReading(bar, rect));
      else
        unreached(nameOf("hovered tab", bar, bar->tabText(other)));
      QCursor::setPos(w.mapToGlobal(QPoint(-40, -40)));
    }
    bar->setEnabled(false);
    for (int i = 0; i < bar->count(); ++i) {
      const QRect rect = bar->tabRect(i) & bar->rect();
      if (!bar->tabText(i).isEmpty() && !rect.isEmpty())
        expectDisabled(nameOf("disabled tab", bar, bar->tabText(i)), on[std::size_t(i)], paintedReading(bar, rect));
    }
    bar->setEnabled(true);
  }
  return bars;
}

TEST_P(ThemeContrast, EveryTextReadsInEveryStateAtEveryScaleInEitherMode)
{
  const std::string style = std::get<0>(GetParam());
  const QString code = QString::fromStdString(std::get<1>(GetParam()));
  // Every offered scale in every language: a scale changes the glyphs'
  // sizes and their antialiased edges, a language which texts are shown.
  const std::vector<double> scales = offeredScales();
  ASSERT_FALSE(scales.empty());
  for (double scale : scales) {
    useTheme(style.c_str(), scale);
    PluginUI w(nullptr, &result);
    openWindow(w, QSize(1280, 800));
    Orbel::OrbelApplication::instance()->switchLanguage(code);
    ASSERT_TRUE(waitUntil([&] { return Orbel::OrbelApplication::instance()->currentLanguage() == code; }));
    w.activateWindow();
    waitUntil([&] { return w.isActiveWindow(); }, 5000);
    for (QToolButton* mode : {w.btnAdvanced, w.btnExpress}) {
      mode->click();
      // The preset tree too, which a first run keeps folded away.
      w.showPresetsTriggered(true);
      for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
      const QString at = QStringLiteral("%1 in %2 at %3 in %4:\n")
                             .arg(QString::fromStdString(style), code)
                             .arg(scale)
                             .arg(mode->objectName());
      failures.clear();
      missed.clear();
      read = 0;
      readWidgets(w);
      readPopups(w);
      readViews(w);
      readMenus(w);
      // Advanced shows the panels' tabs; Express has none.
      if (readTabs(w) == 0 && mode == w.btnAdvanced)
        unreached(QStringLiteral("a tab bar"));

      // A tool tip, as the tool palette shows it.
      QToolTip::showText(w.mapToGlobal(QPoint(100, 100)), QStringLiteral("Lights Tool"), &w);
      QWidget* tip = nullptr;
      if (waitUntil([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
              if (top->inherits("QTipLabel") && top->isVisible())
                tip = top;
            return tip != nullptr;
          }))
        expectReadable("tool tip", tip, renderedText(tip));
      else
        unreached(QStringLiteral("tool tip"));
      QToolTip::hideText();

      EXPECT_EQ(failures.join(QLatin1Char('\n')).toStdString(), std::string()) << at.toStdString();
      std::printf("%s%d texts read, %d failures, %d states not reached\n", qPrintable(at), read, int(failures.size()),
                  int(missed.size()));
      EXPECT_EQ(missed.join(QLatin1Char('\n')).toStdString(), std::string())
          << at.toStdString() << "states not reached";
    }
    Orbel::OrbelApplication::instance()->switchLanguage(QStringLiteral("en"));
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeContrast,
                         testing::Combine(testing::Values("ModernGray", "ModernStyle"),
                                          testing::ValuesIn(everyLanguage())),
                         [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param); });

} // namespace

} // namespace file_ThemeContrastTest
