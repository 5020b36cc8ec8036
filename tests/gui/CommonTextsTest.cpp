// The standard buttons' texts: tool tip and status tip per entry, the home
// page entry naming the product, unknown ids emptying the texts, and a new
// interface language taking effect on the next call.

#include "GuiTestSupport.h"

#include "gui/CommonTexts.h"
#include "worker/ProductInfo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QToolButton>
#include <QTranslator>

namespace file_CommonTextsTest {

namespace {

using Orbel::GUI::commonTexts;

// Translates every text of the two contexts into "<lang>:<context>:<text>".
class TaggingTranslator : public QTranslator
{
public:
  explicit TaggingTranslator(const QString& lang) : m_lang(lang) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override
  {
    const QString c = QString::fromLatin1(context);
    if ((c != "CommonText" && c != "MacMenu") || !*source)
      return QString();
    return m_lang + ":" + c + ":" + QString::fromUtf8(source);
  }

private:
  QString m_lang;
};

// The application must exist before the fixture's button.
struct ApplicationFirst
{
  ApplicationFirst() { GuiTest::ensureApplication(); }
};

class CommonTextsTest : public testing::Test, ApplicationFirst
{
protected:
  QToolButton* captioned()
  {
    button.setText("caption");
    button.setToolTip("old tip");
    button.setStatusTip("old status");
    return &button;
  }

  QToolButton button;
};

TEST_F(CommonTextsTest, EachEntryGivesItsLabelAndHint)
{
  struct Row
  {
    int id;
    const char* label;
    const char* hint;
  };
  const Row rows[] = {
      {0, "", ""},
      {1, "Load image from file", "LoadImage_HINT"},
      {2, "Save result image into file", "SaveImage_HINT"},
      {3, "Print result image on printer", "Print_HINT"},
      {4, "Help", "Help_HINT"},
      {5, "About the program", "Info_HINT"},
      {6, "Apply the result to the image", "Apply_HINT"},
      {7, "Preferences", "BTN_OPTION_HINT"},
      {8, "Run", "Run_HINT"},
      {9, "Cancel the result", "Cancel_HINT"},
      {10, "Undo", "BTN_UNDO_HINT"},
      {11, "Redo", "BTN_REDO_HINT"},
      {13, "Batch processing", "BTN_BATCH_HINT"},
      {14, "Share", "BTN_SHARE_HINT"},
      {15, "", ""},
      {-1, "", ""},
      {1000, "", ""},
  };
  for (const Row& row : rows) {
    commonTexts(captioned(), row.id);
    EXPECT_EQ(button.text(), "") << row.id;
    EXPECT_EQ(button.toolTip(), row.label) << row.id;
    EXPECT_EQ(button.statusTip(), row.hint) << row.id;
  }

  commonTexts(captioned(), 12);
  EXPECT_EQ(button.text(), "");
  EXPECT_EQ(button.toolTip(), Orbel::productTitle() + " home page...");
  EXPECT_EQ(button.statusTip(), "");

  commonTexts(nullptr, 4); // texts translated and dropped
}

TEST_F(CommonTextsTest, ANewLanguageShowsOnTheNextCall)
{
  TaggingTranslator german("de");
  commonTexts(captioned(), 6);
  EXPECT_EQ(button.toolTip(), "Apply the result to the image");

  QCoreApplication::installTranslator(&german);
  commonTexts(&button, 6);
  EXPECT_EQ(button.toolTip(), "de:CommonText:Apply the result to the image");
  EXPECT_EQ(button.statusTip(), "de:CommonText:Apply_HINT");
  commonTexts(&button, 12);
  EXPECT_EQ(button.toolTip(), "de:MacMenu:" + Orbel::productTitle() + " home page...");
  EXPECT_EQ(button.statusTip(), "");

  TaggingTranslator french("fr");
  QCoreApplication::installTranslator(&french); // the latest one wins
  commonTexts(&button, 10);
  EXPECT_EQ(button.toolTip(), "fr:CommonText:Undo");
  EXPECT_EQ(button.statusTip(), "fr:CommonText:BTN_UNDO_HINT");
  QCoreApplication::removeTranslator(&french);
  QCoreApplication::removeTranslator(&german);
}

} // namespace

}  // namespace file_CommonTextsTest
