// The colour button with its dialog: which clicks open the dialog in each
// mode, the colour round trip through the dialog (accept, reject, the
// transparent "nothing chosen"), and the swatch converted for the screen.

#include "GuiTestSupport.h"
#include "ScreenProfileOverride.h"

#include "gui/DefaultColorDialog.h"
#include "gui/colorButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace file_ColorButtonTest {

using Orbel::GUI::DefaultColorDialog;

namespace {

class ColorButtonTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }
};

// Runs the action; each colour dialog it opens modally is handed to the
// answer, which must accept or reject it. Gives the number of dialogs opened.
int answerDialogs(const std::function<void()>& action, const std::function<void(DefaultColorDialog&)>& answer)
{
  int opened = 0;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<DefaultColorDialog*>(QApplication::activeModalWidget())) {
      ++opened;
      answer(*dialog);
    }
  });
  timer.start();
  action();
  timer.stop();
  return opened;
}

void doubleClick(QWidget& widget)
{
  QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

void rejectDialog(DefaultColorDialog& dialog)
{
  dialog.reject();
}

TEST_F(ColorButtonTest, DialogModesDecideWhichClicksOpenTheDialog)
{
  const struct
  {
    const char* name;
    int mode;
    int opensOnClick;
    int opensOnDoubleClick; // the double-click event alone
  } rows[] = {
      {"click", 0, 1, 0},
      {"double click", 1, 0, 1},
      {"never", 2, 0, 0},
      {"never, any other value", 7, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    colorButton button;
    button.resize(40, 20);
    button.setDialogMode(row.mode);
    EXPECT_EQ(button.dialogMode(), row.mode);
    QSignalSpy doubles(&button, &colorButton::mouseDblClickEvent);
    EXPECT_EQ(answerDialogs([&] { QTest::mouseClick(&button, Qt::LeftButton); }, rejectDialog), row.opensOnClick);
    EXPECT_EQ(answerDialogs([&] { doubleClick(button); }, rejectDialog), row.opensOnDoubleClick);
    EXPECT_EQ(doubles.count(), 1);
  }

  // Back to mode 0 after another mode: the click opens the dialog again, once.
  colorButton button;
  button.resize(40, 20);
  button.setDialogMode(1);
  button.setDialogMode(0);
  button.setDialogMode(0);
  EXPECT_EQ(answerDialogs([&] { QTest::mouseClick(&button, Qt::LeftButton); }, rejectDialog), 1);
}

TEST_F(ColorButtonTest, AltClickClearsTheColourAndStillOpensTheDialogInClickMode)
{
  colorButton button;
  button.resize(40, 20);
  button.setAllowTransparent(true);
  button.setColor(QColor(10, 20, 30));
  QSignalSpy changed(&button, &colorButton::valueChanged);
  EXPECT_EQ(answerDialogs([&] { QTest::mouseClick(&button, Qt::LeftButton, Qt::AltModifier); }, rejectDialog), 1);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
  EXPECT_EQ(button.color(), QColor(0, 0, 0, 0));
}

TEST_F(ColorButtonTest, DialogStartsAtTheColourAndAcceptedColourIsSet)
{
  colorButton button;
  button.setColor(QColor(10, 20, 30));
  QSignalSpy changed(&button, &colorButton::valueChanged);

  QString title;
  QColor start;
  EXPECT_EQ(answerDialogs([&] { button.showDialog(); },
                          [&](DefaultColorDialog& dialog) {
                            title = dialog.windowTitle();
                            start = dialog.currentColor();
                            dialog.setCurrentColor(QColor(50, 60, 70));
                            dialog.accept();
                          }),
            1);
  EXPECT_EQ(title, QStringLiteral("Select Color"));
  EXPECT_EQ(start, QColor(10, 20, 30));
  EXPECT_EQ(button.color(), QColor(50, 60, 70));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(QRgb(changed.at(0).at(0).toInt()), qRgb(50, 60, 70));

  // Rejected, or accepted on the colour already set: nothing changes.
  answerDialogs([&] { button.showDialog(); },
                [](DefaultColorDialog& dialog) {
                  dialog.setCurrentColor(QColor(1, 1, 1));
                  dialog.reject();
                });
  answerDialogs([&] { button.showDialog(); }, [](DefaultColorDialog& dialog) { dialog.accept(); });
  EXPECT_EQ(button.color(), QColor(50, 60, 70));
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(ColorButtonTest, TransparentBlackFromTheDialogAndDisabledButtonsChangeNothing)
{
  colorButton button;
  button.setAllowTransparent(true);
  button.setColor(QColor(10, 20, 30));
  QSignalSpy changed(&button, &colorButton::valueChanged);
  answerDialogs([&] { button.showDialog(); },
                [](DefaultColorDialog& dialog) {
                  dialog.setOption(QColorDialog::ShowAlphaChannel);
                  dialog.setCurrentColor(QColor(0, 0, 0, 0));
                  dialog.accept();
                });
  EXPECT_EQ(button.color(), QColor(10, 20, 30));
  EXPECT_EQ(changed.count(), 0);

  // Another colour with no alpha is a choice like any other.
  answerDialogs([&] { button.showDialog(); },
                [](DefaultColorDialog& dialog) {
                  dialog.setOption(QColorDialog::ShowAlphaChannel);
                  dialog.setCurrentColor(QColor(255, 0, 0, 0));
                  dialog.accept();
                });
  EXPECT_EQ(button.color(), QColor(255, 0, 0, 0));
  EXPECT_EQ(changed.count(), 1);

  button.setEnabled(false);
  EXPECT_EQ(answerDialogs([&] { button.showDialog(); }, rejectDialog), 0);
}

TEST_F(ColorButtonTest, SwatchShowsTheColourInTheScreenProfile)
{
  {
    colorButton srgb;
    srgb.setColor(QColor(200, 100, 50));
    EXPECT_EQ(srgb.displayedColor(), QColor(200, 100, 50)); // the sRGB screen converts nothing
  }

  GuiTest::ScreenProfileOverride linear;
  colorButton button;
  const auto expectShownAsOnTheScreen = [&](const QColor& c) {
    const QColor expected = Orbel::DataStorage::ColorExchange(c).toQColor(linear.profile);
    const QColor shown = button.displayedColor();
    EXPECT_EQ(shown.alpha(), 255);
    EXPECT_LE(std::abs(shown.red() - expected.red()), 1) << shown.name().toStdString();
    EXPECT_LE(std::abs(shown.green() - expected.green()), 1) << shown.name().toStdString();
    EXPECT_LE(std::abs(shown.blue() - expected.blue()), 1) << shown.name().toStdString();
  };
  // The colour it starts with is converted too.
  expectShownAsOnTheScreen(button.color());

  button.setColor(QColor(200, 100, 50, 128));
  expectShownAsOnTheScreen(QColor(200, 100, 50));
  // Linear light darkens the middle tones.
  EXPECT_LT(button.displayedColor().green(), 50);

  ColorButtonStyleOption option;
  button.initStyleOption(&option);
  EXPECT_EQ(option.displayColor, button.displayedColor());
  EXPECT_EQ(option.alpha, 128);
}

} // namespace

}  // namespace file_ColorButtonTest
