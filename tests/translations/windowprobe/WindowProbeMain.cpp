// halvane-texts-probe: the worker with a watcher added to every application
// object it makes. Once
// the plug-in window shows its panels, the watcher adds a sphere through the
// new-element menu as a user would, writes the texts the window then shows
// to the file named by HALVANE_WINDOW_PROBE_OUT, one "what<TAB>text" line
// each, and ends the window's event loop (the run ends as a cancel). Message
// boxes that come up meanwhile are written down and closed, so nothing waits
// for a person. After a minute without the panels it writes what it found.
// With HALVANE_WINDOW_PROBE_SHOT set it then makes the window 1500 x 1000,
// so that the Hints panel shows, and saves the window's pixels, 800 wide, to
// that PNG file (tools/language-shots.sh).

#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueMain.h"
#include "gui/OrbelParam.h"
#include "plugin/EntryPoint.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <cstdlib>

namespace {

template <class W>
W* widgetNamed(const char* name)
{
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == QLatin1String(name))
      if (W* found = qobject_cast<W*>(w))
        return found;
  return nullptr;
}

// The text of the first bold run of a rich-text document: a formatted
// hint starts with its title in bold.
QString firstBoldRun(const QTextDocument* document)
{
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().fontWeight() > QFont::Normal)
        return it.fragment().text();
  return QString();
}

class Watcher : public QObject
{
public:
  explicit Watcher(QObject* parent) : QObject(parent)
  {
    m_clock.start();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &Watcher::tick);
    timer->start(50);
  }

private:
  void tick()
  {
    if (m_done)
      return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      m_lines << QStringLiteral("box\t") + box->windowTitle() + QStringLiteral(" | ") + box->text();
      box->done(QMessageBox::Ok);
      return;
    }
    auto* list = widgetNamed<QListWidget>("elementListW");
    auto* newElement = widgetNamed<QToolButton>("btnListNew");
    auto* presets = widgetNamed<QTreeView>("treePresets");
    const bool timedOut = m_clock.elapsed() > 60000;
    if (m_stage == 0) {
      if (!list || !newElement || !newElement->menu() || !presets || !presets->model() ||
          presets->model()->rowCount() < 12) {
        if (timedOut)
          finish(QStringLiteral("timeout waiting for the panels"));
        return;
      }
      for (QAction* action : newElement->menu()->actions())
        if (action->data().toInt() == 0 && !action->isSeparator()) {
          action->trigger();
          break;
        }
      m_stage = 1;
      return;
    }
    if (m_stage == 1) {
      auto* rows = widgetNamed<QWidget>("frameItemOpt");
      const bool rowsShown = rows && !rows->findChildren<OrbelParam*>().isEmpty();
      if (list->count() > 0 && rowsShown) {
        if (!std::getenv("HALVANE_WINDOW_PROBE_SHOT"))
          return finish(QString());
        // Room for every panel of the right column, the Hints panel among them.
        if (auto* hints = widgetNamed<QTextEdit>("PLtextInfo"))
          hints->window()->resize(1500, 1000);
        m_stage = 2;
      } else if (timedOut) {
        finish(QStringLiteral("timeout waiting for the element's parameters"));
      }
      return;
    }
    auto* hints = widgetNamed<QTextEdit>("PLtextInfo");
    if (hints && hints->window()->width() >= 1500 && hints->isVisible() &&
        hints->viewport()->visibleRegion().boundingRect().height() >= 40) {
      // The screen's pixels, so that the image view's GL content is in.
      const QPixmap window = hints->screen()->grabWindow(hints->window()->winId());
      const QString shot = QString::fromLocal8Bit(std::getenv("HALVANE_WINDOW_PROBE_SHOT"));
      if (!window.scaledToWidth(800, Qt::SmoothTransformation).save(shot))
        m_lines << QStringLiteral("failure\tcannot write ") + shot;
      finish(QString());
    } else if (timedOut) {
      finish(QStringLiteral("timeout waiting for the Hints panel"));
    }
  }

  void finish(const QString& failure)
  {
    m_done = true;
    if (!failure.isEmpty())
      m_lines << QStringLiteral("failure\t") + failure;
    if (auto* button = widgetNamed<QToolButton>("btnListNew"); button && button->menu())
      for (QAction* action : button->menu()->actions())
        m_lines << QStringLiteral("menu\t") + action->text();
    if (auto* list = widgetNamed<QListWidget>("elementListW"))
      for (int i = 0; i < list->count(); ++i)
        m_lines << QStringLiteral("element\t") + list->item(i)->text();
    if (auto* rows = widgetNamed<QWidget>("frameItemOpt"))
      for (OrbelParam* param : rows->findChildren<OrbelParam*>())
        m_lines << QStringLiteral("param\t") + param->text();
    if (auto* presets = widgetNamed<QTreeView>("treePresets"); presets && presets->model())
      for (int r = 0; r < presets->model()->rowCount(); ++r)
        m_lines << QStringLiteral("group\t") + presets->model()->index(r, 0).data().toString();
    if (auto* hints = widgetNamed<QTextEdit>("PLtextInfo")) {
      const QString plain = hints->toPlainText().replace(QChar::LineSeparator, QLatin1Char(' '));
      m_lines << QStringLiteral("hint\t") + plain.simplified();
      m_lines << QStringLiteral("hint title\t") + firstBoldRun(hints->document());
    }
    QFile out(QString::fromLocal8Bit(std::getenv("HALVANE_WINDOW_PROBE_OUT")));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
      out.write((m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    QCoreApplication::quit();
  }

  QElapsedTimer m_clock;
  QStringList m_lines;
  int m_stage = 0;
  bool m_done = false;
};

// Runs from the constructor of every application object; About's has no
// window and its watcher goes with it.
void watchApplication()
{
  if (std::getenv("HALVANE_WINDOW_PROBE_OUT"))
    new Watcher(QCoreApplication::instance());
}

Q_COREAPP_STARTUP_FUNCTION(watchApplication)

} // namespace

int main(int argc, char** argv)
{
  Orbel::Glue::setFilterEntryPoint(&slave_ENTRYPOINT);
  return GlueMain(argc, argv);
}
