// Tagged history titles: the default part with its context and the
// per-language blocks.

#include "document/core/DocumentTestSupport.h"

#include "document/workspace/UndoRedoTree.h"

#include <gtest/gtest.h>

#include <string>

namespace file_UndoTitleTest {

using namespace Orbel::Document;

namespace {

struct TitleRow
{
  const char* name;
  QString title;
  int language;
  bool result;
  // What the outputs hold afterwards; they start as "ctx?" and "text?".
  QString context;
  QString text;
};

std::ostream& operator<<(std::ostream& os, const TitleRow& r)
{
  return os << r.name;
}

class ParseTitle : public testing::TestWithParam<TitleRow>
{
};

TEST_P(ParseTitle, SplitsTextAndContext)
{
  const TitleRow& row = GetParam();
  QString context = QStringLiteral("ctx?");
  QString text = QStringLiteral("text?");
  EXPECT_EQ(ParseUndoTitle(row.title, context, text, row.language), row.result);
  EXPECT_EQ(context, row.context);
  EXPECT_EQ(text, row.text);
}

const QString kTagged = QStringLiteral("Fill{TC}Tools{TT1}Remplir{TC1}Outils{/TT1}{TT2}F\u00fcllen{/TT2}");

const TitleRow kTitleRows[] = {
    {"DefaultWithContext", "Word{TC}Ctx", 0, true, "Ctx", "Word"},
    {"DefaultWithoutContext", "Move", 0, true, "UndoRedo", "Move"},
    {"NegativeLanguageIsTheDefault", "Word{TC}Ctx", -1, true, "Ctx", "Word"},
    {"EmptyContext", "Word{TC}", 0, true, "", "Word"},
    {"EmptyText", "{TC}Ctx", 0, true, "Ctx", ""},
    {"BlockForItsLanguage", "A{TT1}B{/TT1}", 1, true, "UndoRedo", "B"},
    {"DefaultBeforeTheFirstBlock", "A{TT1}B{/TT1}", 0, true, "UndoRedo", "A"},
    {"NoBlockForTheLanguage", "A{TT1}B{/TT1}", 2, false, "ctx?", "text?"},
    {"UntaggedTitleHasNoBlock", "Move", 3, false, "ctx?", "text?"},
    {"OpeningTagWithoutClosingTag", "A{TT1}B", 1, false, "ctx?", "text?"},
    {"ClosingTagOnlyBeforeTheOpeningTag", "A{/TT1}{TT1}B", 1, false, "ctx?", "text?"},
    {"EmptyTitle", "", 0, false, "UndoRedo", ""},
    {"EmptyTitleForALanguage", "", 2, false, "UndoRedo", ""},
    {"FullTitleDefault", kTagged, 0, true, "Tools", "Fill"},
    {"FullTitleBlockWithContext", kTagged, 1, true, "Outils", "Remplir"},
    {"FullTitleBlockWithoutContext", kTagged, 2, true, "UndoRedo", "F\u00fcllen"},
    {"ContextTagOfAnotherLanguageIsText", "A{TT2}B{TC1}C{/TT2}", 2, true, "UndoRedo", "B{TC1}C"},
    // The default part ends at the first language-1 block only.
    {"DefaultPartRunsOverOtherBlocks", "A{TT2}B{/TT2}", 0, true, "UndoRedo", "A{TT2}B{/TT2}"},
    {"TwoDigitLanguage", "A{TT12}B{TC12}C{/TT12}", 12, true, "C", "B"},
};

INSTANTIATE_TEST_SUITE_P(History, ParseTitle, testing::ValuesIn(kTitleRows),
                         [](const testing::TestParamInfo<TitleRow>& i) { return std::string(i.param.name); });

} // namespace

}  // namespace file_UndoTitleTest
