#pragma once
// One logging rule ("lib.ds=debug", "qt*=off") and the rule-list arithmetic
// the logger runs on them.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

namespace Orbel {

// The text without leading and trailing white space (space, \t, \n, \v, \f, \r).
std::string_view trimSpaces(const char* text, std::size_t length);

struct LogRule
{
  // Levels in Qt's message-type numbering: the lowest type that stays on.
  enum Level { Debug = 0, Warning = 1, Critical = 2, Fatal = 3, Info = 4 };
  enum MatchKind { Exact = 0, Prefix = 1 };

  QByteArray pattern; // category name, or the leading part of names for a prefix rule
  int level = Critical;
  int matchKind = Exact;

  // Parses one rule; on failure appends "Logger ERROR: LogRule::parse() failed
  // on "<rule>"" to errors and leaves the rule as it was.
  bool parse(const char* text, std::size_t length, QString& errors);
  // Splits a rules text at ';' and line feeds ('#' starts a comment) and
  // appends every rule that parses to rules.
  static void parseList(const char* text, std::size_t length, std::vector<LogRule>& rules, QString& errors);

  // Whether this rule matches every category the other one matches.
  bool covers(const LogRule& other) const;
  bool matches(const char* categoryName) const;

  // "debug", "warning", "critical", "fatal", "info" or "<error>".
  static const char* levelWord(int level);
  // The rule as the log header lists it: pattern, "*" for a prefix rule, "=", level word.
  QByteArray text() const;

  bool operator==(const LogRule& o) const
  {
    return pattern == o.pattern && level == o.level && matchKind == o.matchKind;
  }
};

// Removes the rules whose effect a later rule overrides (forward pass) or an
// earlier covering rule already has (backward pass); the effect on every
// category stays the same.
void reduceLogRules(std::vector<LogRule>& rules);

} // namespace Orbel
