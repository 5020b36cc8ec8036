// The skinned dialog (shadow pieces, title buttons, folding and spreading),
// the quit question answered by keys and buttons under both dialog kinds,
// skin pictures and the interface font's resolution.

#include "GuiTestSupport.h"

#include "gui/RoundedShadowdedDialog.h"
#include "gui/SkinResources.h"
#include "style/ModernStyle.h"
#include "worker/ProductInfo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace file_SkinnedDialogTest {

namespace {

using namespace Orbel::GUI;

class SkinnedDialogTest : public testing::Test
{
protected:
  void SetUp() override { GuiTest::ensureApplication(); }
};

TEST_F(SkinnedDialogTest, ShadowCoversOnlyTheLowerRightPieces)
{
  QImage image(120, 70, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    drawRoundedShadow(&painter, QRect(QPoint(0, 0), QPoint(99, 49)), 8, 6, 0.3);
  }
  const int solid = qRound(0.3 * 255);
  struct Probe
  {
    int x, y;
    int minAlpha, maxAlpha;
  };
  const Probe probes[] = {
      {100, 30, solid - 6, solid + 1}, // right strip, start of the fade
      {108, 30, 0, 3},                 // right strip, faded out
      {109, 30, 0, 0},                 // beyond the right strip
      {50, 50, solid - 6, solid + 1},  // bottom strip
      {50, 59, 0, 0},                  // below the bottom strip
      {95, 45, solid - 6, solid + 1},  // bottom-right corner, inside its radius
      {95, 18, solid - 6, solid + 1},  // top-right corner, inside its radius
      {97, 5, 0, 0},                   // above the top-right corner
      {3, 55, 0, 0},                   // left of the bottom-left corner
      {50, 25, 0, 0},                  // the body itself is not shadowed
      {2, 2, 0, 0},                    // nor its top-left
  };
  for (const Probe& p : probes) {
    const int alpha = qAlpha(image.pixel(p.x, p.y));
    EXPECT_GE(alpha, p.minAlpha) << p.x << "," << p.y;
    EXPECT_LE(alpha, p.maxAlpha) << p.x << "," << p.y;
  }
}

TEST_F(SkinnedDialogTest, TitleButtonsSitRightAlignedInTheTitleBar)
{
  RoundedShadowdedDialog dialog(nullptr, 7);
  dialog.resize(400, 200);
  dialog.show();
  ASSERT_TRUE(dialog.minimizeTitleButton() && dialog.maximizeTitleButton() && dialog.closeTitleButton());
  // contentsRect is (3, 3) to (379, 179).
  EXPECT_EQ(dialog.minimizeTitleButton()->geometry(), QRect(311, 9, 15, 15));
  EXPECT_EQ(dialog.maximizeTitleButton()->geometry(), QRect(334, 9, 15, 15));
  EXPECT_EQ(dialog.closeTitleButton()->geometry(), QRect(357, 9, 15, 15));
  EXPECT_EQ(dialog.contentWidget()->geometry(), QRect(3, 28, 377, 152));

  RoundedShadowdedDialog closeOnly(nullptr, 4);
  EXPECT_EQ(closeOnly.minimizeTitleButton(), nullptr);
  EXPECT_EQ(closeOnly.maximizeTitleButton(), nullptr);
  EXPECT_NE(closeOnly.closeTitleButton(), nullptr);
}

TEST_F(SkinnedDialogTest, FoldingAndSpreadingRestoreTheSize)
{
  RoundedShadowdedDialog dialog(nullptr, 7);
  dialog.resize(400, 300);
  dialog.show();
  dialog.minimizeTitleButton()->click();
  EXPECT_TRUE(dialog.isFolded());
  EXPECT_EQ(dialog.minimumHeight(), 48);
  EXPECT_EQ(dialog.maximumHeight(), 48);
  dialog.minimizeTitleButton()->click();
  EXPECT_FALSE(dialog.isFolded());
  EXPECT_EQ(dialog.minimumHeight(), 300);

  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  dialog.maximizeTitleButton()->click();
  EXPECT_TRUE(dialog.isSpread());
  EXPECT_EQ(dialog.geometry(), area.adjusted(3, 3, 20, 20));
  dialog.maximizeTitleButton()->click();
  EXPECT_FALSE(dialog.isSpread());
  EXPECT_EQ(dialog.size(), QSize(400, 300));
  EXPECT_TRUE(area.contains(dialog.geometry().center()));
}

TEST_F(SkinnedDialogTest, DraggingMovesTheDialogBySize)
{
  RoundedShadowdedDialog dialog(nullptr, 4);
  dialog.setGeometry(100, 100, 300, 200);
  dialog.show();
  const QPoint start = dialog.pos();
  QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(50, 10));
  EXPECT_EQ(dialog.cursor().shape(), Qt::OpenHandCursor);
  QMouseEvent move(QEvent::MouseMove, QPointF(70, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &move);
  EXPECT_EQ(dialog.pos(), start + QPoint(20, -5));
  EXPECT_EQ(dialog.size(), QSize(300, 200));
  QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(70, 5));
  EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
}

// Runs the quit question, acting on it from the event loop once it is up.
QMessageBox::StandardButton answerQuit(const QString& name, const std::function<void(QDialog*)>& act,
                                       QString* message = nullptr)
{
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Attention"));
    if (message)
      *message = dialog->findChild<QLabel*>()->text();
    act(dialog);
  });
  return showQuitDialog(nullptr, name);
}

QPushButton* buttonNamed(QDialog* dialog, const QString& text)
{
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->text() == text)
      return b;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

void expectQuitAnswers()
{
  const bool plugin = Orbel::productKind() == 1;
  const QString yes = plugin ? "&Apply" : "&Save";
  const QString no = plugin ? "&Don't apply" : "&Don't save";
  const QString verb = plugin ? "apply" : "save";

  QString message;
  auto key = [](Qt::Key k) { return [k](QDialog* d) { QTest::keyClick(d, k); }; };
  EXPECT_EQ(answerQuit("", key(Qt::Key_Escape), &message), QMessageBox::Cancel);
  EXPECT_EQ(message, QString("Do you want to %1 the changes?").arg(verb));
  EXPECT_EQ(answerQuit("Image", key(Qt::Key_Return), &message), QMessageBox::Save);
  EXPECT_EQ(message, QString("Do you want to %1 the changes to Image?").arg(verb));

  auto click = [](const QString& text) { return [text](QDialog* d) { buttonNamed(d, text)->click(); }; };
  EXPECT_EQ(answerQuit("x", click(no)), QMessageBox::Discard);
  EXPECT_EQ(answerQuit("x", click(yes)), QMessageBox::Save);
  EXPECT_EQ(answerQuit("x", click("Cancel")), QMessageBox::Cancel);
  EXPECT_EQ(answerQuit("x", [](QDialog* d) { d->close(); }), QMessageBox::Cancel);
}

TEST_F(SkinnedDialogTest, QuitQuestionAnswersByKeysAndButtons)
{
  ASSERT_FALSE(Orbel::Style::isModernStyle());
  expectQuitAnswers();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SkinnedDialogTest, QuitQuestionUnderTheModernStyleIsSkinned)
{
  const QString previous = QApplication::style()->objectName();
  QApplication::setStyle(new Orbel::Style::ModernStyle);
  bool skinned = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<RoundedShadowdedDialog*>(QApplication::activeModalWidget());
    skinned = dialog && dialog->closeTitleButton() && !dialog->minimizeTitleButton();
    if (dialog)
      dialog->closeTitleButton()->click();
    else if (QApplication::activeModalWidget())
      QApplication::activeModalWidget()->close();
  });
  EXPECT_EQ(showQuitDialog(nullptr, "Image"), QMessageBox::Cancel);
  EXPECT_TRUE(skinned);
  expectQuitAnswers();
  QApplication::setStyle(QStyleFactory::create(previous));
}

TEST_F(SkinnedDialogTest, SkinPicturesComeFromEitherFolder)
{
  const QImage a(":/png/Resources/testskin/both-normal.png");
  const QImage b(":/png/testskin/both-normal.png");
  ASSERT_FALSE(a.isNull());
  ASSERT_NE(a, b);
  // The first folder wins over the second.
  EXPECT_EQ(loadSkinPixmap("testskin/both-normal.png").toImage().convertToFormat(QImage::Format_ARGB32),
            a.convertToFormat(QImage::Format_ARGB32));
  EXPECT_FALSE(loadSkinPixmap("testskin/both-hot.png").isNull());
  EXPECT_TRUE(loadSkinPixmap("testskin/missing.png").isNull());

  const QIcon both = loadSkinIcon("testskin/both");
  ASSERT_FALSE(both.isNull());
  const QImage hot = both.pixmap(QSize(8, 6), QIcon::Active, QIcon::Off).toImage();
  const QImage normal = both.pixmap(QSize(8, 6), QIcon::Normal, QIcon::Off).toImage();
  EXPECT_NE(hot, normal);
  EXPECT_EQ(hot.convertToFormat(QImage::Format_ARGB32), QImage(":/png/testskin/both-hot.png").convertToFormat(QImage::Format_ARGB32));

  // Only the normal picture: Qt derives the disabled one.
  const QIcon only = loadSkinIcon("testskin/only");
  ASSERT_FALSE(only.isNull());
  EXPECT_FALSE(only.pixmap(QSize(8, 6), QIcon::Disabled, QIcon::Off).isNull());
  EXPECT_TRUE(loadSkinIcon("testskin/missing").isNull());
}

TEST_F(SkinnedDialogTest, InterfaceFontResolution)
{
  const QString fallback = QFontDatabase().font("Verdana", QString(), 10).family();
  const QString known = QFontDatabase().families().value(0);
  ASSERT_FALSE(known.isEmpty());
  EXPECT_EQ(Detail::resolveInterfaceFamily(known, ":/fonts/none.ttf"), known);
  EXPECT_EQ(Detail::resolveInterfaceFamily("No Such Family", ":/fonts/none.ttf"), fallback);

  const QString fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (QFile::exists(fontFile)) {
    EXPECT_EQ(Detail::resolveInterfaceFamily("No Such Family", fontFile), "DejaVu Sans Mono");
  }

  const QFont font = getRobotoFont();
  // The system has no Roboto: the compiled-in file stands in.
  EXPECT_TRUE(QFile::exists(":/fonts/Roboto-Regular.ttf"));
  EXPECT_EQ(font.family(), "Roboto");
  EXPECT_FALSE(font.italic());
  EXPECT_EQ(getRobotoFont().family(), font.family());
}

} // namespace

}  // namespace file_SkinnedDialogTest
