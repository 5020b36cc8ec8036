#include "worker/LogRule.h"

#include <cstring>

namespace Orbel {

namespace {

bool isSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool levelFromWord(std::string_view word, int& level)
{
  struct Word { const char* text; int level; };
  static const Word words[] = {
      {"debug", LogRule::Debug},  {"true", LogRule::Debug},   {"info", LogRule::Info},
      {"warning", LogRule::Warning}, {"critical", LogRule::Critical}, {"fatal", LogRule::Fatal},
      {"off", LogRule::Fatal},    {"none", LogRule::Fatal},   {"false", LogRule::Fatal},
  };
  for (const Word& w : words) {
    if (word == w.text) {
      level = w.level;
      return true;
    }
  }
  return false;
}

} // namespace

std::string_view trimSpaces(const char* text, std::size_t length)
{
  std::size_t begin = 0;
  while (begin < length && isSpace(text[begin]))
    ++begin;
  std::size_t end = length;
  while (end > begin && isSpace(text[end - 1]))
    --end;
  return std::string_view(text + begin, end - begin);
}

bool LogRule::parse(const char* text, std::size_t length, QString& errors)
{
  const std::string_view rule(text, length);
  auto fail = [&] {
    errors += QStringLiteral("Logger ERROR: LogRule::parse() failed on \"") +
              QString::fromUtf8(text, int(length)) + QLatin1Char('"');
    return false;
  };

  const std::size_t eq = rule.find('=');
  if (eq == std::string_view::npos || rule.find('=', eq + 1) != std::string_view::npos)
    return fail();
  std::string_view name = trimSpaces(text, eq);
  const std::string_view value = trimSpaces(text + eq + 1, length - eq - 1);
  if (name.empty() || value.empty())
    return fail();

  int newLevel = Critical;
  if (!levelFromWord(value, newLevel))
    return fail();

  int kind = Exact;
  const std::size_t star = name.find('*');
  if (star != std::string_view::npos) {
    if (star != name.size() - 1)
      return fail();
    name.remove_suffix(1);
    kind = Prefix;
  }

  pattern = QByteArray(name.data(), int(name.size()));
  level = newLevel;
  matchKind = kind;
  return true;
}

void LogRule::parseList(const char* text, std::size_t length, std::vector<LogRule>& rules, QString& errors)
{
  std::string_view all(text, length);
  const std::size_t hash = all.find('#');
  if (hash != std::string_view::npos) {
    all = trimSpaces(text, hash);
    if (all.empty())
      return;
  }
  std::size_t start = 0;
  while (start <= all.size()) {
    std::size_t end = all.find_first_of(";\n", start);
    if (end == std::string_view::npos)
      end = all.size();
    if (end > start) {
      LogRule rule;
      if (rule.parse(all.data() + start, end - start, errors))
        rules.push_back(rule);
    }
    start = end + 1;
  }
}

bool LogRule::covers(const LogRule& other) const
{
  if (other.pattern.size() < pattern.size())
    return false;
  if (matchKind == Prefix)
    return other.pattern.startsWith(pattern);
  return other.matchKind == Exact && other.pattern == pattern;
}

bool LogRule::matches(const char* categoryName) const
{
  const std::size_t n = std::strlen(categoryName);
  if (matchKind == Prefix)
    return n >= std::size_t(pattern.size()) && std::memcmp(categoryName, pattern.constData(), pattern.size()) == 0;
  return n == std::size_t(pattern.size()) && std::memcmp(categoryName, pattern.constData(), n) == 0;
}

const char* LogRule::levelWord(int level)
{
  switch (level) {
  case Debug: return "debug";
  case Warning: return "warning";
  case Critical: return "critical";
  case Fatal: return "fatal";
  case Info: return "info";
  }
  return "<error>";
}

QByteArray LogRule::text() const
{
  QByteArray t = pattern;
  if (matchKind == Prefix)
    t += '*';
  t += '=';
  t += levelWord(level);
  return t;
}

void reduceLogRules(std::vector<LogRule>& rules)
{
  // A rule that a later rule covers never decides anything: the later one wins.
  for (std::size_t i = 0; i < rules.size();) {
    bool overridden = false;
    for (std::size_t j = i + 1; j < rules.size() && !overridden; ++j)
      overridden = rules[j].covers(rules[i]);
    if (overridden)
      rules.erase(rules.begin() + std::ptrdiff_t(i));
    else
      ++i;
  }
  // A rule that repeats the level of the nearest earlier rule covering it changes nothing.
  for (std::size_t i = rules.size(); i-- > 1;) {
    for (std::size_t j = i; j-- > 0;) {
      if (rules[j].covers(rules[i])) {
        if (rules[j].level == rules[i].level)
          rules.erase(rules.begin() + std::ptrdiff_t(i));
        break;
      }
    }
  }
}

} // namespace Orbel
