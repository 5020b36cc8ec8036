// halvane-window-probe: the worker with a watcher in each application it
// makes. Once the filter's window shows its preset tree, the watcher writes
// the tree to the file HALVANE_PROBE_REPORT names and closes the window, so
// a test sees what a user would see after Start without anyone clicking.
// Before that it draws the first preset's row and notes what its picture
// shows. Every message box that opens meanwhile is noted and dismissed. It
// sits beside halvane-worker in the build tree and so finds the resources by
// the same rule.

#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueMain.h"
#include "filters/halvane/presets/PresetItemRoles.h"
#include "plugin/EntryPoint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>

namespace {

using Orbel::Document::Filters::PresetItemDataRole;
using Orbel::Document::Filters::PresetItemKindRole;

constexpr qint64 kGiveUpMs = 60000;

// The share of a picture's pixels whose brightest channel lies in
// [low, high].
double shareBetween(const QPixmap& pixmap, int low, int high)
{
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  if (image.isNull())
    return 0.0;
  qint64 inside = 0;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int v = std::max({qRed(row[x]), qGreen(row[x]), qBlue(row[x])});
      inside += v >= low && v <= high;
    }
  }
  return double(inside) / (double(image.width()) * image.height());
}

// The share of a picture's pixels that are not near black.
double litShare(const QPixmap& pixmap) { return shareBetween(pixmap, 17, 255); }

QString treeReport(const QAbstractItemModel* model)
{
  QString text;
  for (int g = 0; g < model->rowCount(); ++g) {
    const QModelIndex group = model->index(g, 0);
    text += QStringLiteral("group\t%1\t%2\t%3\t%4\n")
                .arg(group.data(PresetItemKindRole).toInt())
                .arg(group.data().toString(), group.data(PresetItemDataRole).toString())
                .arg(model->rowCount(group));
    for (int p = 0; p < model->rowCount(group); ++p) {
      const QModelIndex preset = model->index(p, 0, group);
      const QPixmap picture = preset.data(Qt::DecorationRole).value<QPixmap>();
      text += QStringLiteral("preset\t%1\t%2\t%3\t%4x%5\t%6\n")
                  .arg(preset.data(PresetItemKindRole).toInt())
                  .arg(preset.data().toString(), preset.data(PresetItemDataRole).toString())
                  .arg(picture.width())
                  .arg(picture.height())
                  .arg(litShare(picture), 0, 'f', 4);
    }
  }
  return text;
}

// The first preset of the first group as the tree draws it: the group
// opened, the row scrolled to and the view's pixels taken, before anything
// has asked the model for the pictures. The picture is in the square at the
// row's left, on the row's grey ground: the report gives the square's
// shares of near-black pixels and of bright ones (a light on black has
// both, the ground alone neither).
QString drawnReport(QTreeView* tree)
{
  const QModelIndex group = tree->model()->index(0, 0);
  const QModelIndex preset = tree->model()->index(0, 0, group);
  if (!preset.isValid())
    return QStringLiteral("drawn\tnone\n");
  // Opened at once: an animated opening still paints the closed tree.
  const bool animated = tree->isAnimated();
  tree->setAnimated(false);
  tree->expand(group);
  tree->setAnimated(animated);
  tree->scrollTo(preset);
  const QRect row = tree->visualRect(preset);
  const QImage shown = tree->viewport()->grab().toImage();
  const QRect square = QRect(row.topLeft(), QSize(row.height(), row.height())) & shown.rect();
  const QPixmap picture = QPixmap::fromImage(shown.copy(square));
  return QStringLiteral("drawn\t%1\t%2\t%3\n")
      .arg(preset.data().toString())
      .arg(shareBetween(picture, 0, 16), 0, 'f', 4)
      .arg(shareBetween(picture, 129, 255), 0, 'f', 4);
}

QTreeView* shownPresetTree()
{
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == QLatin1String("treePresets") && w->isVisible())
      if (auto* tree = qobject_cast<QTreeView*>(w); tree->model())
        return tree;
  return nullptr;
}

void closeWindows()
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits("PluginUI"))
      w->close();
}

// Runs in every application object the worker makes (About and Start each
// make one).
void watch()
{
  auto* report = new QString;
  auto* clock = new QElapsedTimer;
  clock->start();
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QObject::destroyed, [report, clock] {
    delete report;
    delete clock;
  });
  QObject::connect(timer, &QTimer::timeout, [timer, report, clock] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *report += QStringLiteral("box\t%1\t%2\n").arg(box->windowTitle(), box->text());
      box->done(QMessageBox::Ok);
      return;
    }
    QTreeView* tree = shownPresetTree();
    const bool late = clock->elapsed() > kGiveUpMs;
    if (!tree && !late)
      return;
    *report += tree ? drawnReport(tree) + treeReport(tree->model()) : QStringLiteral("timeout\n");
    QFile file(QString::fromLocal8Bit(qgetenv("HALVANE_PROBE_REPORT")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      file.write(report->toUtf8());
    timer->stop();
    closeWindows();
  });
  timer->start(50);
}

} // namespace

int main(int argc, char** argv)
{
  qAddPreRoutine(watch);
  Orbel::Glue::setFilterEntryPoint(&slave_ENTRYPOINT);
  return GlueMain(argc, argv);
}
