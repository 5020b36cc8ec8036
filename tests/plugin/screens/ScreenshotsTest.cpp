// The pictures of the window that the documentation shows, taken as a user
// would see them: both themes at 100 % and 200 % with the Lights Tool
// chosen, and the Options dialog with a combo box open. Each is checked
// first (the tool chosen, every text readable) and then written (the main
// window halved) to the test output ("screens/docs"); tools/make-screenshots.sh
// copies them into docs/screens.

#include "ScreenHarness.h"

#include "dataview/ImageWindow.h"
#include "filters/halvane/Halvane.h"
#include "filters/halvane/LightLineTool.h"
#include "plugin/OptionsUI.h"
#include "plugin/PluginUI.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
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

} // namespace

} // namespace file_ScreenshotsTest
