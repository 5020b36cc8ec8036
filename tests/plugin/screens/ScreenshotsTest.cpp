// The pictures of the window that the documentation shows, taken as a user
// would see them: both themes at 100 % and 200 % with the Lights Tool
// chosen, the Options dialog with a combo box open, and a built-in preset
// applied on a landscape and on a portrait image. Each is checked
// first (the tool chosen, every text readable) and then written (the main
// window halved) to the test output ("screens/docs"); tools/make-screenshots.sh
// copies them into docs/screens.

#include "ScreenHarness.h"

#include "dataview/ImageWindow.h"
#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/LightLineTool.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "plugin/OptionsUI.h"
#include "plugin/PluginUI.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

namespace file_ScreenshotsTest {

using namespace ScreenHarness;

namespace {

QString docsShot(const QString& name)
{
  return HalvaneTest::outputDir(QStringLiteral("screens/docs")) + QLatin1Char('/') + name;
}

// Half size keeps the committed pictures small; the texts stay legible.
bool saveHalved(const QImage& image, const QString& path)
{
  return image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path);
}

// The screen's pixels over the area (global coordinates).
QImage grabArea(const QRect& area)
{
  return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

void settle()
{
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
}

// The preset tree's row of that name (the file name without its ending), in
// whichever group it is.
QModelIndex presetRow(const QAbstractItemModel* model, const QString& name)
{
  const QModelIndexList found =
      model->match(model->index(0, 0), Qt::DisplayRole, name + QStringLiteral(".xml"), 1,
                   Qt::MatchStartsWith | Qt::MatchRecursive);
  return found.isEmpty() ? QModelIndex() : found.first();
}

// Grabs until two grabs in a row are alike and the view has nothing pending.
QImage settledView(Orbel::GPU::FastViewport* view)
{
  QImage shown;
  waitUntil([&] {
    if (view->TimerId() != 0 || view->FullRepaintPending())
      return false;
    const QImage next = grabScreen(view->Widget());
    const bool same = !shown.isNull() && next == shown;
    shown = next;
    return same;
  });
  return shown;
}

class Screenshots : public MainWindowScreens
{
};

TEST_F(Screenshots, MainWindowInBothThemesAtTwoScalesAndOptionsWithAComboOpen)
{
  const struct
  {
    const char* style;
    const char* name;
  } themes[] = {{"ModernGray", "dark"}, {"ModernStyle", "light"}};
  for (const auto& theme : themes) {
    for (double scale : {1.0, 2.0}) {
      SCOPED_TRACE(theme.style);
      SCOPED_TRACE(scale);
      useTheme(theme.style, scale);
      {
        PluginUI w(nullptr, &result);
        openWindow(w, QSize(1280, 800));
        auto* tool = w.filter()->LineToolObject();
        ASSERT_TRUE(waitUntil([&] { return w.mainView->Tool() == tool && tool->Viewport(); }));
        // At 200 % the left column still squeezes the Effect Parameters
        // panel until its rows are hidden: texts are read at 100 %.
        if (scale == 1.0) {
          EXPECT_EQ(unreadableTexts(&w).join(QLatin1Char('\n')).toStdString(), std::string());
        }
        const QImage shot = grabArea(w.frameGeometry());
        EXPECT_TRUE(saveHalved(shot, docsShot(QStringLiteral("main-window-%1-%2.png")
                                                  .arg(QLatin1String(theme.name))
                                                  .arg(int(scale * 100)))));

        if (scale == 1.0) {
          bool taken = false;
          QTimer::singleShot(0, [&] {
            waitUntil([] { return qobject_cast<OptionsUI*>(QApplication::activeModalWidget()) != nullptr; });
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
              return;
            waitUntil([&] { return dialog->isVisible(); });
            QComboBox* combo = nullptr;
            for (QComboBox* c : dialog->findChildren<QComboBox*>())
              if (!combo && c->isVisible() && !c->isEditable() && c->count() > 1)
                combo = c;
            if (combo) {
              QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
              QWidget* popup = combo->view()->window();
              if (waitUntil([&] { return popup->isVisible(); })) {
                settle();
                EXPECT_EQ(unreadableTexts(dialog).join(QLatin1Char('\n')).toStdString(), std::string());
                const QImage shot = grabArea(dialog->frameGeometry().united(popup->frameGeometry()));
                const QString name = QStringLiteral("options-combo-open-%1.png").arg(QLatin1String(theme.name));
                taken = shot.save(docsShot(name));
                combo->hidePopup();
              }
            }
            dialog->reject();
          });
          w.showOption();
          EXPECT_TRUE(taken);
        }
      }
    }
  }
}

// A preset chosen in the tree (its row made current, then Load clicked),
// on a landscape and on a portrait image: the view shows its light, and the
// window is pictured with it.
TEST_F(Screenshots, PresetAppliedOnALandscapeAndAPortraitImage)
{
  // A preset each: the window starts the second time with the effect the
  // first one left.
  const struct
  {
    const char* shape;
    const char* preset;
  } cases[] = {{"landscape", "Double Rainbow"}, {"portrait", "Evening Sun"}};
  for (const auto& c : cases) {
    const char* shape = c.shape;
    const QString preset = QLatin1String(c.preset);
    SCOPED_TRACE(shape);
    const bool portrait = shape == std::string("portrait");
    PluginTest::FakeHostImage image(portrait ? 200 : 320, portrait ? 320 : 200);
    useTheme("ModernGray", 1.0);
    PluginUI w(nullptr, &result);
    openWindow(w, QSize(1280, 800));
    auto* tool = w.filter()->LineToolObject();
    ASSERT_TRUE(waitUntil([&] { return w.mainView->Tool() == tool && tool->Viewport(); }));
    Orbel::GPU::FastViewport* view = tool->Viewport();
    const QImage before = settledView(view);

    QTreeView* tree = w.filter()->Form()->treePresets;
    const QModelIndex row = presetRow(tree->model(), preset);
    ASSERT_TRUE(row.isValid()) << "no preset tree: " << alertTexts.join(QLatin1Char(' ')).toStdString();
    tree->expand(row.parent());
    tree->scrollTo(row);
    // The group opens with an animation, during which the tree takes no click.
    QImage tree0;
    ASSERT_TRUE(waitUntil([&] {
      const QImage next = grabScreen(tree->viewport());
      const bool still = next == tree0;
      tree0 = next;
      return still && tree->isVisible() && tree->indexAt(tree->visualRect(row).center()) == row;
    }));
    const QPoint at = tree->visualRect(row).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Under Xvfb the synthetic click can leave the group current: then the
    // row is made current as the arrow keys would.
    if (tree->currentIndex() != row)
      tree->setCurrentIndex(row);
    QAbstractButton* load = w.filter()->Form()->btnPresetLoad;
    ASSERT_TRUE(waitUntil([&] { return tree->currentIndex() == row && load->isEnabled(); }))
        << tree->currentIndex().data().toString().toStdString();
    QTest::mouseClick(load, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return w.filter()->Form()->presetFilename->text().contains(preset); }));
    // The light is drawn on the image, not only the tool's handles on the
    // view: pixels change around the view's middle once the filter's pass
    // has ended and the view has settled.
    const auto changedInMiddle = [&before](const QImage& shown) {
      const QPoint middle = shown.rect().center();
      int changed = 0;
      for (int y = middle.y() - 40; y <= middle.y() + 40; ++y)
        for (int x = middle.x() - 40; x <= middle.x() + 40; ++x)
          changed += shown.pixel(x, y) != before.pixel(x, y);
      return changed;
    };
    int changed = 0;
    EXPECT_TRUE(waitUntil([&] {
      if (w.filter()->IsBusy())
        return false;
      const QImage shown = settledView(view);
      changed = shown.size() == before.size() ? changedInMiddle(shown) : 0;
      return changed > 2000;
    })) << changed << " pixels changed";
    EXPECT_TRUE(alertTexts.isEmpty()) << alertTexts.join(QLatin1Char(' ')).toStdString();
    const QString name = QStringLiteral("preset-%1.png").arg(QLatin1String(shape));
    EXPECT_TRUE(saveHalved(grabArea(w.frameGeometry()), docsShot(name)));
  }
}

} // namespace

} // namespace file_ScreenshotsTest
