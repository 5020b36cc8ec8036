// The default colour dialog: an accepted dialog hands its colour to the
// parent's onColorSelected as an RGB colour value, a rejected one nothing.

#include "GuiTestSupport.h"

#include "gui/DefaultColorDialog.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

namespace file_DefaultColorDialogTest {

using Orbel::DataStorage::ColorExchange;
using Orbel::GUI::DefaultColorDialog;

namespace {

class ColourReceiver : public QWidget
{
  Q_OBJECT

public:
  std::vector<ColorExchange> received;

public slots:
  void onColorSelected(Orbel::DataStorage::ColorExchange colour) { received.push_back(colour); }
};

class DefaultColorDialogTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }
};

TEST_F(DefaultColorDialogTest, AcceptedColourReachesTheParentAsAnRgbValue)
{
  ColourReceiver parent;
  DefaultColorDialog dialog(QColor(200, 100, 50), &parent, QStringLiteral("Pick"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pick"));
  EXPECT_EQ(dialog.currentColor(), QColor(200, 100, 50));

  dialog.setOption(QColorDialog::ShowAlphaChannel);
  dialog.setCurrentColor(QColor(10, 20, 255, 40));
  dialog.accept();
  ASSERT_EQ(parent.received.size(), 1u);
  const ColorExchange& value = parent.received[0];
  EXPECT_EQ(value.colorModel, Orbel::DataStorage::ColorModelRGB);
  EXPECT_FALSE(value.profile);
  EXPECT_FLOAT_EQ(value.values[0], 10 / 255.0f);
  EXPECT_FLOAT_EQ(value.values[1], 20 / 255.0f);
  EXPECT_FLOAT_EQ(value.values[2], 1.0f);
  EXPECT_FLOAT_EQ(value.values[3], 40 / 255.0f);
  // Back into a QColor without a profile, it is the colour chosen.
  EXPECT_EQ(value.toQColor({}), QColor(10, 20, 255, 40));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DefaultColorDialogTest, RejectedDialogReportsNothing)
{
  ColourReceiver parent;
  DefaultColorDialog dialog(QColor(1, 2, 3), &parent, QString());
  dialog.setCurrentColor(QColor(9, 9, 9));
  dialog.reject();
  EXPECT_TRUE(parent.received.empty());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(DefaultColorDialogTest, ParentWithoutTheSlotOrNoParentStillWorks)
{
  QWidget plain;
  DefaultColorDialog orphaned(QColor(1, 2, 3), &plain, QString());
  orphaned.accept();
  EXPECT_EQ(orphaned.result(), QDialog::Accepted);

  DefaultColorDialog unparented(QColor(4, 5, 6), nullptr, QString());
  ColourReceiver receiver;
  QObject::connect(&unparented, SIGNAL(colorSelected(Orbel::DataStorage::ColorExchange)), &receiver,
                   SLOT(onColorSelected(Orbel::DataStorage::ColorExchange)));
  unparented.accept();
  ASSERT_EQ(receiver.received.size(), 1u);
  EXPECT_EQ(receiver.received[0].toQColor({}), QColor(4, 5, 6));
}

} // namespace

}  // namespace file_DefaultColorDialogTest

#include "DefaultColorDialogTest.moc"
