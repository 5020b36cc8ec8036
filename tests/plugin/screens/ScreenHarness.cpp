#include "ScreenHarness.h"

#include "support/PaintedTexts.h"

#include "filters/halvane/controller/Halvane.h"
#include "gui/ToolPalette.h"
#include "plugin/PluginUI.h"
#include "style/StyleCatalog.h"
#include "style/StyleScale.h"
#include "worker/ApplicationLifetime.h"
#include "worker/OrbelApplication.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>
#include <QWindow>

#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

namespace ScreenHarness {

namespace {

// Nothing on the window draws from a random source today; seeding keeps it
// so if something starts to.
constexpr unsigned kSeed = 87;

QtMessageHandler s_previousHandler = nullptr;

double linear(int channel)
{
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// A text as the user reads it: mnemonic markers are not drawn.
QString shownText(QString text)
{
  text.replace(QLatin1String("&&"), QString(QChar(0xe000)));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(0xe000), QLatin1Char('&'));
  return text;
}

using HalvaneTest::PaintedText;
using HalvaneTest::paintedTexts;

QString describe(const QWidget* w, const QString& text)
{
  return QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(w->metaObject()->className()), w->objectName(), text);
}

// The column a list shows (a combo box's pop-up may show any), 0 otherwise.
int columnOf(const QAbstractItemView* view)
{
  if (auto* list = qobject_cast<const QListView*>(view))
    return list->modelColumn();
  return 0;
}

// Shown, not scrolled out of its scroll area and not beyond the edge of
// its window or of the screen.
bool shown(const QWidget* w)
{
  if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
    return false;
  const QRegion visible = w->visibleRegion();
  // Covered whole by a widget stacked above it (a pinned dock group) is
  // not shown either.
  if (visible.isEmpty() || seenRegion(w).isEmpty())
    return false;
  const QWidget* top = w->window();
  const QRect inTop = visible.boundingRect().translated(w->mapTo(top, QPoint(0, 0)));
  const QScreen* screen = top->windowHandle() ? top->windowHandle()->screen() : QGuiApplication::primaryScreen();
  const QRect onScreen = QRect(top->mapToGlobal(QPoint(0, 0)), top->size()) & screen->geometry();
  return inTop.intersects(top->rect()) && inTop.translated(top->mapToGlobal(QPoint(0, 0))).intersects(onScreen);
}

// Text that is drawn by the widget itself (not by a child), as the check of
// contrast and clipping reads it.
QString textOf(const QWidget* w)
{
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (auto* t = qobject_cast<const QToolButton*>(w))
      if (t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull())
        return QString();
    return b->text();
  }
  if (auto* l = qobject_cast<const QLabel*>(w))
    return !l->pixmap(Qt::ReturnByValue).isNull() ? QString() : l->text();
  if (auto* c = qobject_cast<const QComboBox*>(w))
    return c->isEditable() ? QString() : c->currentText();
  if (auto* e = qobject_cast<const QLineEdit*>(w))
    return e->echoMode() == QLineEdit::Normal ? e->text() : QString();
  return QString();
}

// The widget as its window draws it now, parents' backgrounds included.
QImage look(QWidget* w)
{
  QWidget* top = w->window();
  return top->grab(QRect(w->mapTo(top, QPoint(0, 0)), w->size())).toImage();
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextReading compareText(const QImage& withText, const QImage& withoutText)
{
  TextReading out;
  const QImage a = withText.convertToFormat(QImage::Format_RGB32);
  const QImage b = withoutText.convertToFormat(QImage::Format_RGB32);
  if (a.size() != b.size())
    return out;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (ra[x] == rb[x])
        continue;
      ++out.pixels;
      const double r = contrastRatio(QColor(ra[x]), QColor(rb[x]));
      if (r > out.ratio) {
        out.ratio = r;
        out.text = QColor(ra[x]);
        out.background = QColor(rb[x]);
      }
    }
  }
  return out;
}

bool hasText(const QWidget* widget)
{
  return shown(widget) && !shownText(textOf(widget)).trimmed().isEmpty();
}

namespace {

// One reading of a widget's text: its look with the text, without it, and
// with it again once it is back.
void readOnce(QWidget* widget, QImage& with, QImage& without, QImage& again)
{
  const QString text = textOf(widget);
  if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
    const QIcon icon = b->icon();
    b->setIcon(QIcon());
    with = look(b);
    b->setText(QString());
    without = look(b);
    b->setText(text);
    again = look(b);
    b->setIcon(icon);
  } else if (auto* l = qobject_cast<QLabel*>(widget)) {
    with = look(l);
    l->setText(QString());
    without = look(l);
    l->setText(text);
    again = look(l);
  } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
    const int i = c->currentIndex();
    const QIcon icon = c->itemIcon(i);
    c->setItemIcon(i, QIcon());
    with = look(c);
    c->setItemText(i, QString());
    without = look(c);
    c->setItemText(i, text);
    again = look(c);
    c->setItemIcon(i, icon);
  } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
    // A selection's fill is not the text.
    const QString placeholder = e->placeholderText();
    e->setPlaceholderText(QString());
    e->deselect();
    with = look(e);
    e->setText(QString());
    without = look(e);
    e->setText(text);
    again = look(e);
    e->setPlaceholderText(placeholder);
  }
}

} // namespace

TextReading renderedText(QWidget* widget)
{
  // Only what the text changes may differ between the two looks: where the
  // widget's look with its text changed meanwhile (something settling after
  // the step before), the reading is taken again once events have run.
  QImage with, without, again;
  for (int attempt = 0; attempt < 10; ++attempt) {
    readOnce(widget, with, without, again);
    if (with == again)
      break;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return compareText(with, without);
}

TextReading weakestFragment(QWidget* textView)
{
  TextReading out;
  auto* edit = qobject_cast<QTextEdit*>(textView);
  if (!edit)
    return out;
  const QPalette& palette = edit->palette();
  const QPalette::ColorGroup group = edit->isEnabled() ? QPalette::Active : QPalette::Disabled;
  const QColor base = palette.color(group, QPalette::Base);
  out.ratio = 21.0;
  for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.text().trimmed().isEmpty())
        continue;
      const QTextCharFormat format = fragment.charFormat();
      const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                             : palette.color(group, QPalette::Text);
      const QColor behind = format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color() : base;
      ++out.pixels;
      const double r = contrastRatio(colour, behind);
      if (r < out.ratio) {
        out.ratio = r;
        out.text = colour;
        out.background = behind;
      }
    }
  return out;
}

QStringList unreadableTexts(QWidget* root, double minimum)
{
  QStringList out;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!shown(w))
      continue;
    TextReading reading;
    QString text;
    if (qobject_cast<QTextEdit*>(w)) {
      reading = weakestFragment(w);
      if (reading.pixels == 0)
        continue;
      text = qobject_cast<QTextEdit*>(w)->toPlainText().left(30);
    } else if (hasText(w)) {
      text = textOf(w);
      reading = renderedText(w);
    } else {
      continue;
    }
    if (reading.pixels == 0 || reading.ratio < minimum)
      out << QStringLiteral("%1: %2 (%3 on %4)")
                 .arg(describe(w, text))
                 .arg(reading.ratio, 0, 'f', 2)
                 .arg(reading.text.name(), reading.background.name());
  }
  return out;
}

std::vector<RowReading> renderedRows(QWidget* itemView)
{
  std::vector<RowReading> out;
  auto* view = qobject_cast<QAbstractItemView*>(itemView);
  if (!view || !view->model())
    return out;
  QAbstractItemModel* model = view->model();
  QWidget* port = view->viewport();
  const QImage with = look(port);
  std::vector<std::pair<QModelIndex, QVariant>> kept;
  for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
    const QModelIndex index = model->index(r, columnOf(view), view->rootIndex());
    const QRect rect = view->visualRect(index);
    if (!rect.intersects(port->rect()))
      continue;
    kept.emplace_back(index, index.data(Qt::DisplayRole));
  }
  bool cleared = true;
  for (const auto& k : kept)
    cleared = model->setData(k.first, QString(), Qt::DisplayRole) && cleared;
  const QImage without = look(port);
  for (const auto& k : kept)
    model->setData(k.first, k.second, Qt::DisplayRole);
  for (const auto& k : kept) {
    const QRect rect = view->visualRect(k.first) & port->rect();
    RowReading row;
    row.text = k.second.toString();
    row.reading = compareText(with.copy(rect), without.copy(rect));
    if (!cleared)
      row.reading.pixels = -1;
    out.push_back(row);
  }
  return out;
}

QImage grabScreen(const QWidget* widget)
{
  const QWidget* top = widget->window();
  const QPoint at = widget->mapTo(top, QPoint(0, 0));
  QScreen* screen = top->windowHandle() ? top->windowHandle()->screen() : QGuiApplication::primaryScreen();
  return screen->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height()).toImage();
}

QPoint mappedOrigin(const QWidget* widget)
{
  const QWidget* top = widget->window();
  const QPoint inTop = widget->mapTo(top, QPoint(0, 0));
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* connection =
      native ? static_cast<xcb_connection_t*>(native->nativeResourceForIntegration("connection")) : nullptr;
  // Asking for the window id of a window not made yet would make it.
  if (!connection || !top->testAttribute(Qt::WA_WState_Created) || !top->internalWinId())
    return top->mapToGlobal(inTop);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_translate_coordinates_cookie_t cookie =
      xcb_translate_coordinates(connection, xcb_window_t(top->internalWinId()), root, int16_t(inTop.x()), int16_t(inTop.y()));
  const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
      xcb_translate_coordinates_reply(connection, cookie, nullptr), &std::free);
  if (!reply)
    return top->mapToGlobal(inTop);
  return QPoint(reply->dst_x, reply->dst_y);
}

namespace {

bool comboCutsItsText(QComboBox* combo, QString* painted = nullptr)
{
  const QString text = combo->currentText();
  // Narrower than its hint a box may elide; at its hint or wider, the style
  // promised the room for its longest item.
  if (text.isEmpty() || combo->isEditable() || combo->width() < combo->sizeHint().width())
    return false;
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = false;
  option.currentText = text;
  const QRect field =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  // What the box paints: the runs spell the text (an etched disabled text
  // twice) and stay inside the label's field, which clips them.
  QString drawn;
  QRectF extent;
  for (const PaintedText& run : paintedTexts(combo)) {
    drawn += run.text;
    extent |= run.rect;
  }
  const QString whole = text.simplified();
  drawn = drawn.simplified();
  if (painted)
    *painted = drawn;
  if (drawn != whole && drawn != whole + whole && drawn != whole + QLatin1Char(' ') + whole)
    return true;
  return extent.left() < field.left() - 1 || extent.right() > field.right() + 2;
}

} // namespace

QStringList comboTextsCut(QWidget* root)
{
  QStringList out;
  for (QComboBox* combo : root->findChildren<QComboBox*>()) {
    QString painted;
    if (shown(combo) && comboCutsItsText(combo, &painted))
      out << QStringLiteral("%1 at %2 px painted \"%3\"")
                 .arg(describe(combo, combo->currentText()))
                 .arg(combo->width())
                 .arg(painted);
  }
  return out;
}

namespace {

// The rows of an item view that lie in its viewport, expanded children
// included, walked without recursion.
std::vector<QModelIndex> shownRows(const QAbstractItemView* view)
{
  std::vector<QModelIndex> out;
  const QAbstractItemModel* model = view->model();
  const QRect port = view->viewport()->rect();
  std::vector<QModelIndex> parents{view->rootIndex()};
  while (!parents.empty()) {
    const QModelIndex parent = parents.back();
    parents.pop_back();
    for (int r = 0; r < model->rowCount(parent); ++r) {
      const QModelIndex index = model->index(r, columnOf(view), parent);
      const QRect rect = view->visualRect(index);
      if (!rect.isValid() || rect.isEmpty())
        continue;
      if (rect.intersects(port))
        out.push_back(index);
      if (model->hasChildren(index))
        parents.push_back(index);
    }
  }
  return out;
}

// The tool tip the view shows over the row, as a help event there gets it.
QString rowToolTip(QAbstractItemView* view, const QModelIndex& index)
{
  const QPoint at = (view->visualRect(index) & view->viewport()->rect()).center();
  QToolTip::hideText();
  QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &help);
  const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return text;
}

} // namespace

TextReading paintedReading(QWidget* widget, const QRect& area)
{
  TextReading out;
  const QImage image = look(widget).convertToFormat(QImage::Format_RGB32);
  QRegion boxes;
  for (const PaintedText& run : paintedTexts(widget))
    if (area.contains(run.rect.center().toPoint()) && !run.text.trimmed().isEmpty())
      boxes |= run.rect.toAlignedRect() & area & image.rect();
  if (boxes.isEmpty())
    return out;
  std::map<QRgb, int> counts;
  for (const QRect& box : boxes)
    for (int y = box.top(); y <= box.bottom(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = box.left(); x <= box.right(); ++x)
        ++counts[row[x]];
    }
  const QRgb ground =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
          ->first;
  out.background = QColor(ground);
  out.text = out.background;
  for (const auto& [colour, count] : counts) {
    if (colour == ground)
      continue;
    out.pixels += count;
    const double r = contrastRatio(QColor(colour), out.background);
    if (r > out.ratio) {
      out.ratio = r;
      out.text = QColor(colour);
    }
  }
  return out;
}

std::vector<RowReading> paintedRows(QAbstractItemView* view)
{
  std::vector<RowReading> out;
  if (!view->model())
    return out;
  const QRect port = view->viewport()->rect();
  for (const QModelIndex& index : shownRows(view)) {
    RowReading row;
    row.text = index.data(Qt::DisplayRole).toString();
    // A row half scrolled out shows the rest when scrolled to.
    const QRect rect = view->visualRect(index);
    if (row.text.trimmed().isEmpty() || rect.top() < port.top() || rect.bottom() > port.bottom())
      continue;
    row.reading = paintedReading(view->viewport(), view->visualRect(index) & port);
    row.index = index;
    out.push_back(row);
  }
  return out;
}

QStringList clippedTexts(QWidget* root)
{
  QStringList out;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!shown(w))
      continue;
    const QFontMetrics fm = w->fontMetrics();
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      const QString text = label->text();
      if (text.isEmpty() || label->wordWrap() || !label->pixmap(Qt::ReturnByValue).isNull())
        continue;
      int need;
      if (label->textFormat() == Qt::RichText ||
          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        need = int(std::ceil(doc.idealWidth()));
      } else {
        need = fm.horizontalAdvance(shownText(text));
      }
      const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
      const bool elided = text.contains(QChar(0x2026)) && !label->toolTip().startsWith(text.left(text.size() - 1));
      if (need > room + 1 || elided)
        out << describe(w, text);
      continue;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      const QString text = shownText(textOf(w));
      if (text.trimmed().isEmpty())
        continue;
      int room = button->width();
      if (auto* push = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        if (!push->icon().isNull())
          room -= push->iconSize().width() + 4;
      } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
        room = style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                     &option, button)
                   .width();
      } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
          room -= tool->iconSize().width();
      }
      if (fm.horizontalAdvance(text) > room + 1)
        out << describe(w, text);
      continue;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      // What the bar paints, not a guess at its paddings: each tab shows
      // its text whole when the runs painted inside it spell the whole text
      // (not elided) and lie inside the tab and the bar.
      const std::vector<PaintedText> painted = paintedTexts(tabs);
      const QRect bar = tabs->rect();
      for (int i = 0; i < tabs->count(); ++i) {
        const QString text = shownText(tabs->tabText(i));
        const QRect rect = tabs->tabRect(i);
        if (text.isEmpty() || !rect.intersects(bar))
          continue;
        QString drawn;
        QRectF extent;
        for (const PaintedText& run : painted) {
          if (!rect.contains(run.rect.center().toPoint()))
            continue;
          drawn += run.text;
          extent |= run.rect;
        }
        const QRectF room = QRectF(rect & bar).adjusted(-1, -1, 1, 1);
        // A tab cut to its bar's width gives its whole text as its tool tip.
        const bool told = shownText(tabs->tabToolTip(i)) == text;
        if ((drawn.simplified() != text.simplified() || !room.contains(extent)) && !told)
          out << describe(w, text);
      }
      continue;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      if (comboCutsItsText(combo))
        out << describe(w, combo->currentText());
      continue;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
      if (view->textElideMode() == Qt::ElideNone || !view->model())
        continue;
      // What the delegate paints in each shown row: the whole text, or a
      // tool tip over the row that gives it.
      const std::vector<PaintedText> painted = paintedTexts(view->viewport());
      const QRect port = view->viewport()->rect();
      for (const QModelIndex& index : shownRows(view)) {
        const QRect rect = view->visualRect(index);
        const QString text = index.data(Qt::DisplayRole).toString();
        // A row half scrolled out shows the rest when scrolled to.
        if (text.trimmed().isEmpty() || rect.top() < port.top() || rect.bottom() > port.bottom())
          continue;
        QString drawn;
        for (const PaintedText& run : painted)
          if (rect.contains(run.rect.center().toPoint()))
            drawn += run.text;
        if (drawn.simplified().contains(text.simplified()) || rowToolTip(view, index).contains(text))
          continue;
        out << describe(w, text);
      }
    }
  }
  return out;
}

QStringList clippedTextsInLanguage(PluginUI& window, const QString& code)
{
  Orbel::OrbelApplication::instance()->switchLanguage(code);
  waitUntil([&] { return Orbel::OrbelApplication::instance()->currentLanguage() == code; });
  for (int i = 0; i < 10; ++i)
    QApplication::processEvents();
  QStringList out = clippedTexts(&window);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != &window && qobject_cast<QDialog*>(top) && top->isVisible())
      out << clippedTexts(top);
  return out;
}

std::vector<double> offeredScales()
{
  QComboBox combo;
  Orbel::Style::fillScaleCombo(&combo);
  std::vector<double> out;
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemData(i).toDouble() > 0)
      out.push_back(combo.itemData(i).toDouble());
  return out;
}

std::vector<std::string> everyLanguage()
{
  std::vector<std::string> codes{"en"};
  for (const QString& code : QStringLiteral(HALVANE_TRANSLATED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts))
    codes.push_back(code.toStdString());
  return codes;
}

bool waitUntil(const std::function<bool()>& condition, int limitMs)
{
  return HalvaneTest::waitFor(condition, limitMs);
}

QRegion seenRegion(const QWidget* widget)
{
  if (!widget->isVisible())
    return QRegion();
  // From geometry alone: the widget's own children draw inside it and count
  // as seen.
  QRegion seen(widget->rect());
  for (const QWidget* w = widget; w && !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    seen &= QRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
    const QObjectList& siblings = parent->children();
    for (int i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
      auto* above = qobject_cast<QWidget*>(siblings.at(i));
      if (!above || above->isWindow() || !above->isVisible())
        continue;
      seen -= QRect(widget->mapFrom(parent, above->pos()), above->size());
    }
  }
  return seen;
}

bool clickOnScreen(const QWidget* widget)
{
  const QPoint at = mappedOrigin(widget) + widget->rect().center();
  return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                       QString::number(at.y()), QStringLiteral("click"),
                                                       QStringLiteral("1")}) == 0;
}

bool hover(QWidget* widget)
{
  const QPoint centre = widget->rect().center();
  // A move inside the same widget sends no enter: leave it first.
  QCursor::setPos(widget->mapToGlobal(QPoint(-40, -40)));
  waitUntil([&] { return !widget->underMouse(); }, 2000);
  QTest::mouseMove(widget, centre);
  return waitUntil([&] { return widget->underMouse(); }, 5000);
}

void MainWindowScreens::SetUpTestSuite()
{
  // A display that is missing or refuses the connection would make Qt
  // abort on xcb: fall back to offscreen, where the cases skip.
  const char* display = std::getenv("DISPLAY");
  s_display = display && *display;
  ::setenv("QT_QPA_PLATFORM", s_display ? "xcb;offscreen" : "offscreen", 1);
  s_config = new HalvaneTest::ScratchDir;
  qputenv("XDG_CONFIG_HOME", s_config->path().toUtf8());
  // The test program lives outside the installed layout: point it at the
  // build's bundle, or the window finds no presets and says so.
  qputenv("HALVANE_RESOURCES_DIR", HALVANE_BUNDLE_DIR);
  QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
      .setValue(QStringLiteral("NoInternet"), true);
  ::setenv("ORBEL_LOG_RULES", "default=warning", 1);
  std::srand(kSeed);
  s_previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("is failed")))
      s_failures << text.trimmed();
    if (type >= QtCriticalMsg && s_previousHandler)
      s_previousHandler(type, context, text);
  });
  Orbel::createApplication();
  s_display = s_display && QGuiApplication::platformName() == QLatin1String("xcb");
}

void MainWindowScreens::TearDownTestSuite()
{
  Orbel::destroyApplication();
  qInstallMessageHandler(s_previousHandler);
  delete s_config;
  s_config = nullptr;
}

void MainWindowScreens::SetUp()
{
  if (!s_display)
    GTEST_SKIP() << "needs an X server (Xvfb)";
  // Each case starts from a first run: no window, panels or zoom kept by
  // the case before.
  forgetWindow();
  // On a display the platform's alerts are modal boxes: each is noted and
  // closed, so the session goes on.
  alerts = new QTimer(qApp);
  QObject::connect(alerts, &QTimer::timeout, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      alertTexts << box->text();
      box->done(QMessageBox::Ok);
    }
  });
  alerts->start(50);
}

void MainWindowScreens::TearDown()
{
  delete alerts;
  alerts = nullptr;
  for (const QString& text : alertTexts)
    std::printf("alert: %s\n", qPrintable(text));
}

void MainWindowScreens::forgetWindow()
{
  Orbel::SettingsGroupRW root = Orbel::OrbelApplication::instance()->settingsGroup(QString());
  for (const char* key : {"geometry", "isExpress", "showPresets", "Topbar/LockPanel", "Topbar/isExpanded",
                          "WorkSpace", "Halvane", "InitZoom"})
    root.remove(QLatin1String(key));
}

void MainWindowScreens::setSetting(const char* key, const QVariant& value)
{
  Orbel::OrbelApplication::instance()->settingsGroup(QString()).setValue(QLatin1String(key), value);
}

void MainWindowScreens::useTheme(const char* style, double scale)
{
  // A window closed just before leaves X events for its native children;
  // the next window's first modal box would run them after the children
  // are gone.
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
  setSetting("UIScale", scale);
  Orbel::Style::applyScaleFromSettings(Orbel::Style::createStyle(Orbel::Style::defaultStyleName()));
  setSetting("Style", QLatin1String(style));
}

void MainWindowScreens::openWindow(PluginUI& w, const QSize& size)
{
  if (size.isValid())
    w.resize(size);
  w.show();
  ASSERT_TRUE(waitUntil([&] { return w.workSpace().Filter() != nullptr && w.isVisible(); }, 20000));
  ASSERT_TRUE(waitUntil([&] { return w.toolPalette() && w.toolPalette()->isVisible(); }, 20000));
  // A few turns of the loop for the docks' deferred layout passes.
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
}

} // namespace ScreenHarness
