// The save-preset dialog run modally as its owner runs it: the group and
// path it hands back, the path rules (bare name into the proposed folder,
// the .xml suffix in any case, backslashes), the replace question, blank
// input, cancel and Escape, and the "..." button's chosen path.

#include "filters/halvane/window/TestApplication.h"
#include "support/TestSupport.h"

#include "filters/halvane/presets/NewPresetUI.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItem>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace file_NewPresetUITest {

using Orbel::Document::Filters::NewPresetUI;

namespace {

class NewPresetUITest : public testing::Test
{
protected:
  void SetUp() override
  {
    for (const char* name : {"Favourites", "Mine", "Night"})
      items.push_back(std::make_unique<QStandardItem>(QString::fromLatin1(name)));
    for (auto& item : items)
      dialog.groups.push_back(item.get());
    dialog.groupIndex = 1;
    dialog.filePath = scratch.file(QStringLiteral("proposed.xml"));
    dialog.fillControls();
  }

  // Runs the dialog; once it is up, types the text, picks the group and
  // clicks Save; answer (if set) handles a question box that comes up.
  int save(const QString& text, int group = 1, std::function<void(QMessageBox*)> answer = {})
  {
    QTimer::singleShot(0, [=] {
      dialog.ui.lineEdit->setText(text);
      dialog.ui.comboBox->setCurrentIndex(group);
      if (answer)
        QTimer::singleShot(0, [=] {
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          ASSERT_NE(box, nullptr);
          questions++;
          answer(box);
        });
      dialog.ui.btnSave->click();
      // A Save that leaves the dialog open is ended by Cancel.
      if (dialog.isVisible())
        QTimer::singleShot(0, [=] { dialog.ui.btnCancel->click(); });
    });
    return dialog.exec();
  }

  // The application comes before the dialog member.
  bool application = (HalvaneTest::ensureApplication(), true);
  HalvaneTest::ScratchDir scratch;
  std::vector<std::unique_ptr<QStandardItem>> items;
  NewPresetUI dialog;
  int questions = 0;
};

TEST_F(NewPresetUITest, FillsControlsFromMembers)
{
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Effect"));
  ASSERT_EQ(dialog.ui.comboBox->count(), 3);
  EXPECT_EQ(dialog.ui.comboBox->itemText(2), QStringLiteral("Night"));
  EXPECT_EQ(dialog.ui.comboBox->currentIndex(), 1);
  EXPECT_EQ(dialog.ui.lineEdit->text(), dialog.filePath);
  EXPECT_EQ(dialog.ui.lineEdit->cursorPosition(), dialog.filePath.size());
}

TEST_F(NewPresetUITest, SaveNormalisesThePathAndReturnsTheGroup)
{
  struct Case
  {
    QString typed;
    QString expected;
  };
  const Case cases[] = {
      {QStringLiteral("  glow  "), scratch.file(QStringLiteral("glow.xml"))},
      {QStringLiteral("Flare.XML"), scratch.file(QStringLiteral("Flare.XML"))},
      {scratch.path() + QStringLiteral("\\sub\\x"), scratch.file(QStringLiteral("sub/x.xml"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    dialog.filePath = scratch.file(QStringLiteral("proposed.xml"));
    EXPECT_EQ(save(c.typed, 2), QDialog::Accepted);
    EXPECT_EQ(dialog.filePath, c.expected);
    EXPECT_EQ(dialog.groupIndex, 2);
    EXPECT_EQ(dialog.ui.lineEdit->text(), c.expected);
  }
  EXPECT_EQ(questions, 0);
}

TEST_F(NewPresetUITest, ReplacingAnExistingFileAsksFirst)
{
  const QString existing = scratch.file(QStringLiteral("old.xml"));
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString proposed = scratch.path() + QStringLiteral("\\proposed.xml");
  dialog.filePath = proposed;

  // No: the dialog stays open and the path only lost its backslashes.
  EXPECT_EQ(save(QStringLiteral("old"), 2, [](QMessageBox* box) {
              EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
              box->button(QMessageBox::No)->click();
            }),
            QDialog::Rejected);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(dialog.filePath, scratch.file(QStringLiteral("proposed.xml")));
  EXPECT_EQ(dialog.groupIndex, 1);

  EXPECT_EQ(save(QStringLiteral("old"), 0, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }),
            QDialog::Accepted);
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(dialog.filePath, existing);
  EXPECT_EQ(dialog.groupIndex, 0);
}

TEST_F(NewPresetUITest, BlankInputCancelAndEscapeLeaveTheMembers)
{
  const QString proposed = dialog.filePath;
  EXPECT_EQ(save(QStringLiteral("   "), 2), QDialog::Rejected);
  EXPECT_EQ(dialog.filePath, proposed);
  EXPECT_EQ(dialog.groupIndex, 1);

  QTimer::singleShot(0, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(dialog.filePath, proposed);
}

TEST_F(NewPresetUITest, FileButtonPutsTheChosenPathIntoTheLineEdit)
{
  const QString proposed = dialog.filePath;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(chooser, nullptr);
      EXPECT_TRUE(chooser->testOption(QFileDialog::DontConfirmOverwrite));
      chooser->selectFile(scratch.file(QStringLiteral("chosen")));
      static_cast<QDialog*>(chooser)->accept();
    });
    dialog.ui.btnFile->click();
    dialog.reject();
  });
  dialog.exec();
  EXPECT_EQ(dialog.ui.lineEdit->text(), scratch.file(QStringLiteral("chosen.xml")));
  EXPECT_EQ(dialog.filePath, proposed);
}

} // namespace

}  // namespace file_NewPresetUITest
