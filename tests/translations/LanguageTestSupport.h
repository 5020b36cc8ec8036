#pragma once
// What the language cases share: the languages with a catalogue, and a case
// whose application starts in a stored language with its settings in a
// folder of its own (CTest runs the cases side by side), without the network.

#include "support/TestSupport.h"

#include <QSettings>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace LanguageTest {

// Every language with a translated catalogue, by its code.
std::vector<std::string> shippedLanguages();

class StoredLanguageCase : public testing::TestWithParam<std::string>
{
protected:
  explicit StoredLanguageCase(QString startLanguage) : m_startLanguage(std::move(startLanguage)) {}

  void SetUp() override;
  void TearDown() override;

private:
  QString m_startLanguage;
  HalvaneTest::ScratchDir m_scratch;
  std::vector<std::pair<QSettings::Scope, QString>> m_saved;
};

} // namespace LanguageTest
