#include "worker/LogRule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace file_LogRuleTest {

using namespace Orbel;

namespace {

const char kErrorStart[] = "Logger ERROR: LogRule::parse() failed on ";

LogRule rule(const char* pattern, int level, int kind)
{
  LogRule r;
  r.pattern = pattern;
  r.level = level;
  r.matchKind = kind;
  return r;
}

LogRule exact(const char* pattern, int level = LogRule::Critical) { return rule(pattern, level, LogRule::Exact); }
LogRule prefix(const char* pattern, int level = LogRule::Critical) { return rule(pattern, level, LogRule::Prefix); }

std::string texts(const std::vector<LogRule>& rules)
{
  std::string s;
  for (const LogRule& r : rules)
    s += r.text().toStdString() + ";";
  return s;
}

std::vector<LogRule> defaults() { return {prefix("", LogRule::Critical), prefix("qt", LogRule::Info)}; }

std::vector<LogRule> parsed(const char* text, QString* errors = nullptr)
{
  std::vector<LogRule> rules;
  QString e;
  LogRule::parseList(text, std::strlen(text), rules, e);
  if (errors)
    *errors = e;
  return rules;
}

} // namespace

TEST(LogRule, TrimSpacesDropsTheSixWhiteSpaceCharacters)
{
  const char text[] = " \t\n\v\f\rlib.ds = on\r\n \t";
  EXPECT_EQ(trimSpaces(text, std::strlen(text)), "lib.ds = on");
  EXPECT_EQ(trimSpaces(" \t ", 3), "");
  EXPECT_EQ(trimSpaces("", 0), "");
}

TEST(LogRule, ParseAcceptsTheLevelWordsAndOneTrailingStar)
{
  struct Row { const char* text; const char* pattern; int level; int kind; };
  const Row rows[] = {
      {"lib.ds=debug", "lib.ds", LogRule::Debug, LogRule::Exact},
      {"lib.ds=true", "lib.ds", LogRule::Debug, LogRule::Exact},
      {"lib.ds=info", "lib.ds", LogRule::Info, LogRule::Exact},
      {"lib.ds=warning", "lib.ds", LogRule::Warning, LogRule::Exact},
      {"lib.ds=critical", "lib.ds", LogRule::Critical, LogRule::Exact},
      {"lib.ds=fatal", "lib.ds", LogRule::Fatal, LogRule::Exact},
      {"lib.ds=off", "lib.ds", LogRule::Fatal, LogRule::Exact},
      {"lib.ds=none", "lib.ds", LogRule::Fatal, LogRule::Exact},
      {"lib.ds=false", "lib.ds", LogRule::Fatal, LogRule::Exact},
      {"  lib.* \t=\t debug\r", "lib.", LogRule::Debug, LogRule::Prefix},
      {"*=critical", "", LogRule::Critical, LogRule::Prefix},
      {"qt*=off", "qt", LogRule::Fatal, LogRule::Prefix},
  };
  for (const Row& row : rows) {
    LogRule r;
    QString errors;
    ASSERT_TRUE(r.parse(row.text, std::strlen(row.text), errors)) << row.text;
    EXPECT_EQ(r, rule(row.pattern, row.level, row.kind)) << row.text;
    EXPECT_TRUE(errors.isEmpty());
  }
}

TEST(LogRule, ParseFailuresQuoteTheWholeRule)
{
  const char* const rows[] = {
      "lib.ds",             // no '='
      "lib.ds=debug=info",  // two '='
      "lib.ds==debug",      // two '=' in a row
      "lib.ds=",            // empty value
      "lib.ds=  ",          // value of spaces only
      "=debug",             // empty pattern
      " *x=debug",          // '*' not last
      "lib.**=debug",       // two '*'
      "lib.ds=Debug",       // not all lower case
      "lib.ds=DEBUG",
      "lib.ds=verbose",     // unknown word
      "   ",
  };
  for (const char* text : rows) {
    LogRule r = exact("unchanged", LogRule::Info);
    QString errors = "earlier|";
    EXPECT_FALSE(r.parse(text, std::strlen(text), errors)) << text;
    EXPECT_EQ(errors, QString("earlier|") + kErrorStart + "\"" + text + "\"") << "one entry, no line break";
    EXPECT_EQ(r, exact("unchanged", LogRule::Info));
  }
}

TEST(LogRule, ParseListSplitsAtSeparatorsAndCutsComments)
{
  struct Row { const char* name; const char* text; const char* rules; const char* errors; };
  const Row rows[] = {
      {"comment after a rule", "lib.ds=debug # all of it", "lib.ds=debug;", ""},
      {"only a comment", "   # lib.ds=debug", "", ""},
      {"comment cuts later rules", "a=debug;b=info#c=warning;d=off", "a=debug;b=info;", ""},
      {"two separators in a row", "a=debug;;b=info", "a=debug;b=info;", ""},
      {"leading and trailing separators", ";a=debug;\n", "a=debug;", ""},
      {"line feeds", "a=debug\nb*=off\r\nc=warning", "a=debug;b*=fatal;c=warning;", ""},
      {"spaces only between separators", "a=debug;   ;b=info", "a=debug;b=info;", "\"   \""},
      {"a bad rule among good ones", "a=debug;b=loud;c=info", "a=debug;c=info;", "\"b=loud\""},
      {"empty", "", "", ""},
  };
  for (const Row& row : rows) {
    QString errors;
    const std::vector<LogRule> rules = parsed(row.text, &errors);
    EXPECT_EQ(texts(rules), row.rules) << row.name;
    const QString expectedErrors = *row.errors ? QString(kErrorStart) + row.errors : QString();
    EXPECT_EQ(errors, expectedErrors) << row.name;
  }
}

TEST(LogRule, CoversAndMatches)
{
  struct Row { LogRule a; LogRule b; bool covers; };
  const Row rows[] = {
      {prefix(""), exact("lib.ds"), true},
      {prefix(""), prefix(""), true},
      {prefix("qt"), prefix("qt.core"), true},
      {prefix("qt"), exact("qt"), true},
      {prefix("qt"), exact("q"), false},
      {prefix("qt.core"), prefix("qt"), false},
      {prefix("lib.ds"), exact("lib.doc"), false},
      {exact("qt.core"), exact("qt.core"), true},
      {exact("qt.core"), prefix("qt.core"), false},
      {exact("qt"), exact("qt.core"), false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.a.covers(row.b), row.covers) << row.a.text().constData() << " covers " << row.b.text().constData();

  EXPECT_TRUE(prefix("").matches("default"));
  EXPECT_TRUE(prefix("qt").matches("qt.qpa.xcb"));
  EXPECT_TRUE(prefix("qt").matches("qt"));
  EXPECT_FALSE(prefix("qt.").matches("qt"));
  EXPECT_TRUE(exact("lib.ds").matches("lib.ds"));
  EXPECT_FALSE(exact("lib.ds").matches("lib.dss"));
  EXPECT_FALSE(exact("lib.ds").matches("lib.d"));
}

TEST(LogRule, ReductionKeepsTheEffect)
{
  struct Row { const char* name; const char* added; const char* reduced; };
  const Row rows[] = {
      {"no rules", "", "*=critical;qt*=info;"},
      {"everything critical covers both defaults", "*=critical", "*=critical;"},
      {"qt critical repeats the first default", "qt*=critical", "*=critical;"},
      {"one qt category at another level stays", "qt.core=debug", "*=critical;qt*=info;qt.core=debug;"},
      {"qt off", "qt*=off", "*=critical;qt*=fatal;"},
      {"a later rule for the same category wins", "lib.ds=debug;lib.ds=warning", "*=critical;qt*=info;lib.ds=warning;"},
      {"a later prefix overrides an exact rule", "lib.ds=debug;lib.*=info", "*=critical;qt*=info;lib.*=info;"},
      {"an exact rule does not override a prefix", "lib.*=info;lib=debug", "*=critical;qt*=info;lib.*=info;lib=debug;"},
      {"an exact rule at the level of its prefix goes", "lib.*=info;lib.ds=info", "*=critical;qt*=info;lib.*=info;"},
      {"a rule repeating the global level goes", "lib.ds=critical", "*=critical;qt*=info;"},
      {"a qt rule at qt's level goes", "qt.core=info", "*=critical;qt*=info;"},
      {"the nearest covering rule decides", "lib.*=info;lib.ds*=critical", "*=critical;qt*=info;lib.*=info;lib.ds*=critical;"},
  };
  for (const Row& row : rows) {
    std::vector<LogRule> rules = defaults();
    QString errors;
    LogRule::parseList(row.added, std::strlen(row.added), rules, errors);
    ASSERT_TRUE(errors.isEmpty()) << row.name;
    reduceLogRules(rules);
    EXPECT_EQ(texts(rules), row.reduced) << row.name;
  }
}

TEST(LogRule, TextNamesEveryLevel)
{
  EXPECT_EQ(prefix("", LogRule::Critical).text(), "*=critical");
  EXPECT_EQ(prefix("qt", LogRule::Info).text(), "qt*=info");
  EXPECT_EQ(exact("a", LogRule::Debug).text(), "a=debug");
  EXPECT_EQ(exact("a", LogRule::Warning).text(), "a=warning");
  EXPECT_EQ(exact("a", LogRule::Fatal).text(), "a=fatal");
  EXPECT_EQ(exact("a", 5).text(), "a=<error>");
  EXPECT_EQ(exact("a", -1).text(), "a=<error>");
}

}  // namespace file_LogRuleTest
